#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "data/maindata.h"
#include "data/promotion.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/app/widgets.h"
#include "ui/screens/go_to_show.h"

namespace tb {
namespace {

struct World {
  Game game;
  test::ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  test::FakePrompter prompter;
  test::ScriptedRng rng;
  test::FixedClock clock;
  AppContext ctx{game, folder, prompter, rng, clock};
};

QString Caption(ScreenManager& screens, const char* name) {
  auto* l = screens.Current()->findChild<QLabel*>(QString::fromLatin1(name));
  return l ? l->text() : QStringLiteral("<missing>");
}

TEST(VenueScreen, ShowsTheShowLineAndGoesBackHome) {
  World w;
  w.game.maindata.assign(md::kCurrentLength, "");
  Set(w.game.maindata, md::NextBigShowName, "Iron Harvest");
  Set(w.game.maindata, md::LastBigShowAttendance, "15250");
  w.game.show.nextshowtype = "Big Show";
  w.game.balance = -2500;
  MainWindow window(w.ctx, screen_id::kHome);
  auto& screens = window.Screens();
  ASSERT_TRUE(screens.OpenScreen(screen_id::kVenue));
  EXPECT_EQ(Caption(screens, "Label1"), QStringLiteral("Choose Venue"));
  EXPECT_EQ(Caption(screens, "VenueScreenShowName"), QStringLiteral("Iron Harvest (BS)"));
  EXPECT_EQ(Caption(screens, "VenueScreenHeader2"), QStringLiteral("Last Big Show Attendance:"));
  EXPECT_EQ(Caption(screens, "VenueScreenLastAtt"), QStringLiteral("15,250"));
  EXPECT_EQ(Caption(screens, "VenueScreenBalance"), QStringLiteral("$-2,500"));

  auto* back = screens.Current()->findChild<ClickLabel*>(QStringLiteral("Label4"));
  ASSERT_NE(back, nullptr);
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form3"));
}

// A Tuesday with the player's A-Show and `workers` fit wrestlers.
void ShowDayWorld(Game& g, int workers) {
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
  for (int workers : {10, 9}) {
    SCOPED_TRACE(workers);
    World w;
    ShowDayWorld(w.game, workers);
    MainWindow window(w.ctx, screen_id::kHome);
    auto& screens = window.Screens();
    const ShowDayEnd end = GoToShowClicked(w.ctx, screens);
    if (workers == 10) {
      EXPECT_EQ(end, ShowDayEnd::Venue);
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

}  // namespace
}  // namespace tb
