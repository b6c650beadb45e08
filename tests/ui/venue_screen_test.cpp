/*
 * Drives the venue screen in a real MainWindow built over a fresh World of fakes for each test.
 * The screen is reached either directly through OpenScreen or through GoToShowClicked from home.
 * The tests check the show line captions, the back button home, a cancelled show day, sorting the
 * venue grid and hiring from it, and a special event that replaces the grid with its own venue.
 * Each test seeds maindata, promotions and dates by hand, using ShowDayWorld and ListWorld, before
 * the window is built.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "data/maindata.h"
#include "data/promotion.h"
#include "shows/special_venues.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/app/widgets.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/go_to_show.h"
#include "ui/screens/venue_screen.h"
#include "screenshots.h"

namespace tb {
namespace {

// The same ports as UiWorld. Each test makes its own, so every case starts with an empty game and
// its own scratch folder.
struct World {
  Game game;
  test::ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  test::FakePrompter prompter;
  test::ScriptedRng rng;
  test::FixedClock clock;
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
};

// "<missing>" turns an absent label into a failed comparison that names the value, instead of a
// null dereference.
QString Caption(ScreenManager& screens, const char* name) {
  auto* l = screens.Current()->findChild<QLabel*>(QString::fromLatin1(name));
  return l ? l->text() : QStringLiteral("<missing>");
}

TEST(VenueScreen, ShowsTheShowLineAndGoesBackHome) {
  World w;
  // maindata has to be sized to kCurrentLength before Set can write any field.
  w.game.maindata.assign(md::kCurrentLength, "");
  Set(w.game.maindata, md::NextBigShowName, "Iron Harvest");
  Set(w.game.maindata, md::LastBigShowAttendance, "15250");
  w.game.show.nextshowtype = "Big Show";
  w.game.balance = -2500;
  MainWindow window(w.ctx, screen_id::kHome);
  auto& screens = window.Screens();
  ASSERT_TRUE(screens.OpenScreen(screen_id::kVenue));
  EXPECT_EQ(Caption(screens, "Label1"), QStringLiteral("Choose Venue"));
  // A Big Show gets the "(BS)" suffix. Numbers get thousands separators, and a negative balance
  // prints as "$-2,500" with the sign after the dollar.
  EXPECT_EQ(Caption(screens, "VenueScreenShowName"), QStringLiteral("Iron Harvest (BS)"));
  EXPECT_EQ(Caption(screens, "VenueScreenHeader2"), QStringLiteral("Last Big Show Attendance:"));
  EXPECT_EQ(Caption(screens, "VenueScreenLastAtt"), QStringLiteral("15,250"));
  EXPECT_EQ(Caption(screens, "VenueScreenBalance"), QStringLiteral("$-2,500"));

  auto* back = screens.Current()->findChild<ClickLabel*>(QStringLiteral("Label4"));
  ASSERT_NE(back, nullptr);
  QTest::mouseClick(back, Qt::LeftButton);
  // Form3 is the home screen's id.
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form3"));
}

// A Tuesday with the player's A-Show and `workers` fit wrestlers.
void ShowDayWorld(Game& g, int workers) {
  // Only the fields that this test's show-day checks read are filled; everything else stays empty.
  g.maindata.assign(md::kCurrentLength, "");
  Set(g.maindata, md::OwnPromotion, "ZWA");
  Set(g.maindata, md::PromoterRating, "50");
  Set(g.maindata, md::DayButtonCaption, "Go To Show");
  Set(g.maindata, md::TodayHeader, "Today's Show");
  Set(g.maindata, md::TodayShow1, "Tuesday Thunder");
  Set(g.maindata, md::TodayCalendarShow, "Tuesday Thunder");
  Set(g.maindata, md::WeeklySlot1LastAttendance, "4321");
  g.promotions.assign(kPromotionStride, "");
  g.promotions[prom::Initials] = "ZWA";
  g.promotions[prom::Level] = "2";
  g.promotions[prom::Slot1Name] = "Tuesday Thunder";
  g.promotions[prom::Slot1Day] = "Tuesday";
  g.promotions[prom::Slot1Brand] = "All";
  g.date = {"Tuesday", "3", "March", "2026"};
  g.RefreshFullDate();
  g.balance = 98000;
  // Each worker row sets field 0 to a name, field 3 to "ZWA", field 4 to the "All" brand and field
  // 20 to "0".
  for (int i = 0; i < workers; ++i) {
    std::array<std::string, Roster::kFields> w{};
    w[0] = "Worker " + std::to_string(i);
    w[3] = "ZWA";
    w[4] = "All";
    w[20] = "0";
    g.roster.Append(w);
  }
}

TEST(GoToShow, OpensTheVenueScreenOrStaysHomeAfterACancellation) {
  // Ten workers open the venue screen. Nine give one message, ShowDayEnd::Home and the "End Of
  // Day" header, while the window stays on home.
  for (int workers : {10, 9}) {
    SCOPED_TRACE(workers);
    World w;
    ShowDayWorld(w.game, workers);
    MainWindow window(w.ctx, screen_id::kHome);
    auto& screens = window.Screens();
    const ShowDayEnd end = GoToShowClicked(w.ctx, screens);
    if (workers == 10) {
      EXPECT_EQ(end, ShowDayEnd::Venue);
      // Form18 is the venue screen's id.
      EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form18"));
      EXPECT_EQ(Caption(screens, "VenueScreenShowName"), QStringLiteral("Tuesday Thunder (A)"));
      EXPECT_EQ(Caption(screens, "VenueScreenLastAtt"), QStringLiteral("4,321"));
      EXPECT_EQ(Caption(screens, "VenueScreenBalance"), QStringLiteral("$98,000"));
      EXPECT_TRUE(w.prompter.shown.empty());
    } else {
      EXPECT_EQ(end, ShowDayEnd::Home);
      EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form3"));
      EXPECT_EQ(w.prompter.Messages().size(), 1u);
      EXPECT_EQ(At(w.game.maindata, md::TodayHeader), "End Of Day");
    }
  }
}

// A level-2 promotion of the USA with three venues it may hire.
void ListWorld(World& w) {
  ShowDayWorld(w.game, 10);
  Set(w.game.maindata, md::VenuesFile, "Data\\venues.txt");
  w.game.promotions[prom::Region] = "USA";
  w.game.balance = 12000;
  w.game.show.nextshowtype = "Primary Show";
  // Venues come in groups of six: name, location, town, seats, region and owner. Abbey Loft is
  // owned by "ZWA".
  w.scratch.WriteList("Data/venues.txt", {"Cinder Hall", "Ashby, Iowa", "Ashby", "999", "USA", "None",
                                          "Beacon Rink", "Corran, Maine", "Corran", "1000", "USA", "None",
                                          "Abbey Loft", "Dunn, Ohio", "Dunn", "150", "USA", "ZWA"});
}

QStringList Column(QTableWidget* grid, int column) {
  QStringList out;
  for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, column)->text();
  return out;
}

TEST(VenueScreen, ListsSortsAndHiresTheClickedRow) {
  World w;
  ListWorld(w);
  MainWindow window(w.ctx, screen_id::kHome);
  window.show();
  auto& screens = window.Screens();
  ASSERT_TRUE(screens.OpenScreen(screen_id::kVenue));
  auto* grid = screens.Current()->findChild<WheelGrid*>(QStringLiteral("MSFlexGrid1"));
  ASSERT_NE(grid, nullptr);
  // The default order is by name, and the promotion's own "ZWA Office Parking Lot" is added with
  // 50 seats and $0 cost.
  EXPECT_EQ(Column(grid, 0), (QStringList{"Abbey Loft", "Beacon Rink", "Cinder Hall", "ZWA Office Parking Lot"}));
  EXPECT_EQ(Column(grid, 2), (QStringList{"150", "1,000", "999", "50"}));
  EXPECT_EQ(Column(grid, 3), (QStringList{"$750", "$7,000", "$5,994", "$0"}));
  EXPECT_FALSE(screens.Current()->findChild<QLabel*>(QStringLiteral("ProceedLabel"))->isVisible());

  // The first click on Label8 sorts by hire cost in ascending order: $0, $750, $5,994, $7,000.
  QTest::mouseClick(screens.Current()->findChild<ClickLabel*>(QStringLiteral("Label8")), Qt::LeftButton);
  EXPECT_EQ(Column(grid, 0), (QStringList{"ZWA Office Parking Lot", "Abbey Loft", "Cinder Hall", "Beacon Rink"}));
  EXPECT_FALSE(screens.Current()->findChild<QLabel*>(QStringLiteral("SortingVenuesLabel"))->isVisible());
  EXPECT_TRUE(grid->isVisible());

  // The board refuses the 1000 seats; the hire cost cell of the 999-seat row hires that venue.
  const auto clickCell = [&](int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
  };
  // In that ascending order, row 3 is Beacon Rink, so this clicks its cell in column 1.
  clickCell(3, 1);
  ASSERT_EQ(w.prompter.Messages().size(), 1u);
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form18"));
  // A refill by hire cost starts again at the first row, not at the refused one's place.
  QTest::mouseClick(screens.Current()->findChild<ClickLabel*>(QStringLiteral("Label8")), Qt::LeftButton);
  // A second click reverses the order to descending cost and resets the current row to 0.
  EXPECT_EQ(Column(grid, 0), (QStringList{"Beacon Rink", "Cinder Hall", "Abbey Loft", "ZWA Office Parking Lot"}));
  EXPECT_EQ(grid->currentRow(), 0);
  // The prompter answers yes to the hire question. Row 1, column 3 is Cinder Hall's $5,994 cost
  // cell.
  w.prompter.ExpectAsk(true);
  clickCell(1, 3);
  EXPECT_TRUE(w.prompter.AllAnswered());
  EXPECT_EQ(w.game.show.arenaname, "Cinder Hall");
  // livefrom joins the venue name and its location with a comma.
  EXPECT_EQ(w.game.show.livefrom, "Cinder Hall, Ashby, Iowa");
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form9"));
}

TEST(VenueScreen, ASpecialEventShowsItsVenueAndProceeds) {
  // The second special event; its promotion, show name and date are copied into the world so that
  // the venue screen recognises the day.
  const SpecialEvent& e = SpecialEvents().at(1);
  World w;
  ListWorld(w);
  Set(w.game.maindata, md::OwnPromotion, e.promotion);
  w.game.promotions[prom::Initials] = e.promotion;
  w.game.show.nextshowname = e.showName;
  w.game.date = {e.day, e.number, e.month, e.year};
  w.game.RefreshFullDate();
  w.shows.venues.backEnabled = false;  // as the day's second show
  MainWindow window(w.ctx, screen_id::kHome);
  window.show();
  auto& screens = window.Screens();
  // The screen is opened in second-show mode, and the back button stays disabled until Proceed is
  // clicked.
  ASSERT_TRUE(screens.OpenScreen(screen_id::kVenue, OpenOptions::Mode(kVenueModeSecondShow)));
  Screen* venue = screens.Current();
  const auto visible = [&](const char* name) { return venue->findChild<QWidget*>(QString::fromLatin1(name))->isVisible(); };
  EXPECT_TRUE(visible("BonusLabel1"));
  EXPECT_TRUE(visible("BonusLabel2"));
  EXPECT_TRUE(visible("SpecialVenuePic2"));
  // Only the event's second venue picture shows; the grid and Label5 are hidden.
  EXPECT_FALSE(visible("SpecialVenuePic1"));
  EXPECT_FALSE(visible("MSFlexGrid1"));
  EXPECT_FALSE(visible("Label5"));
  EXPECT_EQ(Caption(screens, "BonusLabel1"), Qs(e.venueLine));
  EXPECT_EQ(Caption(screens, "Label19"), Qs(e.text));
  auto* back = venue->findChild<ClickLabel*>(QStringLiteral("Label4"));
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(window.grab().toImage().save(ScreenshotFile(QStringLiteral("venue_special_event.png"))));

  // Proceed takes the event's arena without asking anything and moves on to Form9.
  QTest::mouseClick(venue->findChild<ClickLabel*>(QStringLiteral("ProceedLabel")), Qt::LeftButton);
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form9"));
  EXPECT_EQ(w.game.show.arenaname, e.arenaname);
  EXPECT_TRUE(w.prompter.shown.empty());
  EXPECT_TRUE(back->isEnabled());

  // Another day: the list and its hint come back.
  w.game.date.number = "1";
  ASSERT_TRUE(screens.OpenScreen(screen_id::kVenue));
  EXPECT_TRUE(visible("MSFlexGrid1"));
  EXPECT_FALSE(visible("ProceedLabel"));
  EXPECT_EQ(Caption(screens, "Label19"), QStringLiteral("Click on a column heading to sort by that column."));
}

}  // namespace
}  // namespace tb
