// The battle royal screen, the card view, the side views and clearing in the real window, driven
// by clicks from the booking screen.
#include <gtest/gtest.h>

#include "data/news.h"
#include "shows/results_model.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

#include "calendar/message_model.h"
#include "match/battle_royal.h"
#include "shows/battle_royal_model.h"
#include "shows/continuation_model.h"
#include "ui/app/show_end.h"
#include "ui/booking_window.h"
#include "ui/style/styler.h"
#include "screenshots.h"

namespace tb {
namespace {

using Names = std::vector<std::string>;

// Booking window fixture. It has five women and then four men, so roster indices 0–4 are Ann…Eve
// and 5–8 are Al…Dan. It opens the booking screen with five matches chosen.
struct RoyalWindow : test::BookingWindow {
  RoyalWindow() {
    g.show.nextshowname = "Tuesday Thunder";
    for (const char* n : {"Ann", "Bea", "Cy", "Dot", "Eve"}) Worker(n, "Female");
    for (const char* n : {"Al", "Bo", "Cal", "Dan"}) Worker(n, "Male");
    // Every worker starts with "no" team. Indices 0 and 1 (Ann, Bea) form Night Shift, and indices
    // 5 and 6 (Al, Bo) form Iron Pair.
    g.roster.tagteam.assign(g.roster.size(), "no");
    g.roster.tagteam[0] = g.roster.tagteam[1] = "Night Shift";
    g.roster.tagteam[5] = g.roster.tagteam[6] = "Iron Pair";
    // The colour scheme and the booking screen's preparation must both come before OpenScreen,
    // which the test expects to succeed.
    SetColourScheme(ctx, screens);
    PrepareBookingScreen(g, shows);
    EXPECT_TRUE(screens.OpenScreen(screen_id::kBooking));
    window.show();
    ClickOn("option1");  // five matches
  }
  // Books a battle royal in `slot` up to the set-up screen.
  void StartRoyal(const char* slot) {
    // The three answers after the slot click are match type, title and kind of battle royal, and
    // they are clicked in that order.
    ClickOn(slot);
    ClickEntry(QStringLiteral("Battle Royal"));
    ClickEntry(QStringLiteral("None"));  // no title
    ClickEntry(QStringLiteral("None"));  // plain battle royal
  }
};

TEST(BattleRoyalWindow, SetUpByClicksAndBackToTheBookingScreen) {
  RoyalWindow w;
  w.StartRoyal("match2");
  // Form21 is the battle royal set-up screen. Because the first battle royal has no gender yet,
  // the gender question comes first, and choose-manually and cancel stay hidden.
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form21"));
  EXPECT_EQ(w.Text("Label1"), QStringLiteral("Battle Royal Setup"));
  EXPECT_EQ(w.Text("Label3"), QString::fromLatin1(kGenderQuestion));
  EXPECT_EQ(w.Text("option2"), QStringLiteral("Female"));
  EXPECT_FALSE(w.Child("option3")->isVisible());
  EXPECT_FALSE(w.Child("CancelLabel")->isVisible());
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("battle_royal_gender.png"))));

  w.ClickOn("option2");  // women
  w.ClickOn("option3");  // choose manually
  EXPECT_EQ(w.Entries("List1"), (QStringList{"Ann", "Bea", "Cy", "Dot", "Eve"}));
  EXPECT_EQ(w.Text("Label2"), QStringLiteral("Number Of Participants Chosen:  0"));
  // The women are picked in the order Eve, Bea, Ann, yet List2 lists them as Ann, Bea, Eve. The
  // chosen list keeps the order of the source list, not the order of the clicks.
  for (const char* n : {"Eve", "Bea", "Ann"}) w.ClickEntry(QString::fromLatin1(n), "List1");
  EXPECT_EQ(w.Entries("List2"), (QStringList{"Ann", "Bea", "Eve"}));
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("battle_royal_lists.png"))));

  // Lenient mode is set before a confirm that raises a message, so the message can be read back
  // from Messages() below.
  w.p.lenient = true;
  w.ClickOn("ConfirmLabel");  // three are too few
  EXPECT_EQ(w.p.Messages().back(), "You must have at least 4 participants in this Battle Royal.");
  // Adding Dot brings the count to four, which meets the minimum, so the next confirm moves on to
  // the results step.
  w.ClickEntry(QStringLiteral("Dot"), "List1");
  w.ClickOn("ConfirmLabel");
  EXPECT_EQ(w.Text("ConfirmLabel"), QStringLiteral("Confirm Match"));
  EXPECT_FALSE(w.Child("List2")->isVisible());
  EXPECT_FALSE(w.Child("BRChoicesCombo3")->isVisible());
  auto* runner = w.Child<QComboBox>("BRChoicesCombo2");
  // The runner-up combo is asserted non-empty so that setCurrentText below has an entry to choose.
  ASSERT_EQ(runner->count(), 5);
  runner->setCurrentText(QStringLiteral("Dot"));
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("battle_royal_results.png"))));

  w.ClickOn("ConfirmLabel");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form9"));
  // The booking summary takes the participant count and the chosen runner-up from the confirmed
  // set-up.
  EXPECT_EQ(w.Text("Label20"), QStringLiteral(" 4 Participants\n\nRunner Up: Dot"));
  EXPECT_EQ(w.Text("matchtype"), QStringLiteral("Battle Royal"));
  EXPECT_TRUE(w.Child("match1")->isEnabled());
  // Slot 2's match type is stored at MatchBase(2) + card::Type in the card's flat list.
  EXPECT_EQ(w.g.matches[card::MatchBase(2) + card::Type], "Battle Royal");
  // Label18 opens the card view (Form15), and its Label2 leads back to booking.
  w.ClickOn("Label18");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form15"));
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("card_line_up.png"))));
  w.ClickOn("Label2");

  // The second battle royal of the card is the men's, without a question.
  w.StartRoyal("match4");
  // With the first battle royal already taken by women, the second is set to Male without asking.
  // The set-up opens straight on the entry choice.
  EXPECT_EQ(w.Text("option1"), QStringLiteral("Enter All"));
  EXPECT_EQ(w.g.show.BattleRoyalGender2, "Male");
  w.ClickOn("option1");
  // The cancel asks for confirmation. Answering yes returns to booking, and BattleRoyalNum2 is
  // checked afterwards.
  w.p.ExpectAsk(true);
  w.ClickOn("CancelLabel");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form9"));
  EXPECT_EQ(w.g.show.BattleRoyalNum2, "500");
  EXPECT_EQ(w.Text("Label13"), QStringLiteral("Click on a match number above to book or delete the match."));
}

// A control that cannot be used looks it: disabled, and its caption drawn in its style's
// disabled colour.
bool Greyed(RoyalWindow& w, const char* name) {
  // The style class is looked up from the widget's style property. A widget without one never
  // counts as greyed.
  QWidget* c = w.Child(name);
  const StyleClass* style = FindStyleClass(c->property(kStyleProperty).toString().toStdString());
  if (!style) return false;
  const QColor greyed = QColor::fromRgb(static_cast<QRgb>(DisabledTextColour(w.ctx.roles, *style, IsActive(c))));
  const QImage shot = c->grab().toImage();
  // Every pixel is scanned for the style's disabled colour. The result is true only if that colour
  // appears and the widget is also disabled, so a disabled widget drawn in another colour is not
  // greyed.
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (QColor(shot.pixel(x, y)) == greyed) return !c->isEnabled();
  return false;
}

TEST(BattleRoyalWindow, SideViewsReturnToTheUnchangedBooking) {
  RoyalWindow w;
  w.ClickOn("match1");
  w.ClickEntry(QStringLiteral("Singles"));
  // The booking list is captured here so each side view can be checked to return it unchanged.
  const QStringList entries = w.Entries();
  const auto greyed = [&](const char* name) { return Greyed(w, name); };
  EXPECT_FALSE(greyed("Label5"));  // "History"
  EXPECT_FALSE(greyed("Label16"));
  // The slots while the wizard runs, and Confirm Show until the card is complete.
  for (const char* off : {"match1", "match2", "Label19"}) EXPECT_TRUE(greyed(off)) << off;

  // Label17 opens the champions screen (Form4) in its from-booking form: the way back is
  // relabelled, and Label15 is hidden.
  w.ClickOn("Label17");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  EXPECT_EQ(w.Text("Label14"), QStringLiteral("Back To Booking"));
  EXPECT_TRUE(greyed("Label16"));  // no new titles while booking
  EXPECT_FALSE(w.Child("Label15")->isVisible());
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("champions_from_booking.png"))));
  w.ClickOn("Label14");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form9"));
  EXPECT_EQ(w.Entries(), entries);
  EXPECT_EQ(w.Text("Label13"), QStringLiteral("Choose Title"));

  // Label6 opens the teams screen (Form24) in read-only mode.
  w.ClickOn("Label6");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form24"));
  EXPECT_EQ(w.Text("Label2"), QStringLiteral("Back To Booking"));
  // Team names are listed in name order after a placeholder. Row 1 is Iron Pair, whose members are
  // roster indices 5 and 6, that is Al and Bo.
  EXPECT_EQ(w.Entries("teamnames"), (QStringList{"- Choose an Option -", "Iron Pair", "Night Shift"}));
  EXPECT_EQ(w.Child<QListWidget>("teamnames")->currentRow(), 1);
  EXPECT_EQ(w.Entries("TeamMembersList"), (QStringList{"Al", "Bo"}));
  // All four edit buttons are greyed while booking, and the side text says so.
  for (const char* edit : {"button1", "button2", "button3", "button4"}) EXPECT_TRUE(greyed(edit)) << edit;
  EXPECT_TRUE(w.Text("SideLabel").endsWith(QStringLiteral("These cannot be edited while booking.")));
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("teams_from_booking.png"))));
  w.ClickOn("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form9"));
  EXPECT_EQ(w.Entries(), entries);

  // The feuds screen opened from booking shows its own heading, and with no feuds the page label
  // says so.
  w.ClickOn("Label16");  // "Feuds"
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form11"));
  EXPECT_EQ(w.Text("Label33"), QStringLiteral("Back To Booking"));
  EXPECT_EQ(w.Text("Label3"), QStringLiteral("View your current feuds while you book the show."));
  EXPECT_EQ(w.Text("pagenumberlab"), QStringLiteral("There are no current feuds"));
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("feuds_from_booking.png"))));
  w.ClickOn("Label33");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form9"));
  EXPECT_EQ(w.Entries(), entries);
  EXPECT_EQ(w.Text("Label13"), QStringLiteral("Choose Title"));
  // After returning to booking, the feuds screen's own back label is HOME again, so a later visit
  // from home is not left pointing at booking.
  EXPECT_EQ(w.screens.Find(screen_id::kFeuds)->findChild<QLabel*>(QStringLiteral("Label33"))->text(),
            QStringLiteral("HOME"));

  // The champions screen opened from home again has its own way back.
  auto* champions = w.screens.Find(screen_id::kChampionships);
  // The champions screen opened directly shows HOME and Label15 again. This proves the
  // from-booking state did not stick.
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kChampionships));
  EXPECT_EQ(w.Text("Label14"), QStringLiteral("HOME"));
  EXPECT_TRUE(champions->findChild<QWidget*>(QStringLiteral("Label15"))->isVisible());
  // ShowScreen goes back to booking before the card view is checked.
  w.screens.ShowScreen(screen_id::kBooking);

  w.ClickOn("Label18");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form15"));
  EXPECT_EQ(w.Text("Label2"), QStringLiteral("Back To Booking"));
  EXPECT_EQ(w.Child<QTableWidget>("MSFlexGrid1")->rowCount(), 2);  // slot 1 is still being booked
  w.ClickOn("Label2");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form9"));
}

TEST(BattleRoyalWindow, ClearMatchAndClearShowByClicks) {
  RoyalWindow w;
  // Slot 3 is started as a singles match and then cleared with Label3 after a yes answer. Its card
  // entry empties and the entry list hides.
  w.ClickOn("match3");
  w.ClickEntry(QStringLiteral("Singles"));
  w.p.ExpectAsk(true);
  w.ClickOn("Label3");
  EXPECT_EQ(w.g.matches[card::MatchBase(3)], "");
  EXPECT_FALSE(w.Child("List1")->isVisible());
  // With five matches chosen, slot 5 stays usable and slot 6 does not.
  EXPECT_TRUE(w.Child("match5")->isEnabled());
  EXPECT_FALSE(w.Child("match6")->isEnabled());

  // Label4 clears the whole show after a confirmation: all 200 card fields are reset, and the
  // match-count question (option1) is shown again.
  w.ClickOn("match2");
  w.p.ExpectAsk(true);
  w.ClickOn("Label4");
  EXPECT_TRUE(w.Child("option1")->isVisible());
  EXPECT_EQ(w.g.matches, List(200, ""));
  // AllAnswered confirms that both expected confirmations were used.
  EXPECT_TRUE(w.p.AllAnswered());
}

TEST(BattleRoyalWindow, EliminationsOkEndsTheDayOrOpensTheBigShowsVenue) {
  RoyalWindow w;
  using Role = ResultsRow::Role;
  // The rows' roles decide how they are painted: the Red row gets a red foreground, and the
  // headings do not.
  w.g.battleroyals.royals[0].details = {{"Battle Royal Match Details", Role::Heading},
                                        {"Ann is eliminated by Bea", Role::Red},
                                        {"Bea wins the Battle Royal", Role::Heading}};
  w.g.show.BattleRoyalGender1 = "Female";
  // Preparing the view comes before every OpenScreen of the eliminations in this test.
  PrepareEliminationsView(w.g, w.shows, "Battle Royal Details");
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBattleRoyal));
  auto* grid = w.Child<QTableWidget>("MSFlexGrid2");
  EXPECT_TRUE(grid->isVisible());
  EXPECT_FALSE(w.Child("MSFlexGrid2a")->isVisible());
  EXPECT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->item(1, 0)->foreground().color(), QColor(255, 0, 0));
  // Under the starting scheme the grid has no background brush.
  EXPECT_EQ(grid->item(0, 0)->background().style(), Qt::NoBrush);
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("battle_royal_eliminations.png"))));
  // Switching to TB Red only shows once the grid is painted again, which clicking the gender
  // button does. The first cell then has a black background.
  Set(w.g.maindata, md::ColourScheme, "TB Red");
  w.ClickOn("FemaleButton");  // shows the grid again, painted for the scheme
  EXPECT_EQ(grid->item(0, 0)->background().color(), QColor(0, 0, 0));
  // Only the first battle royal has details and it is female, so FemaleButton stays enabled and
  // MaleButton is disabled.
  EXPECT_TRUE(w.Child("FemaleButton")->isEnabled());
  EXPECT_FALSE(w.Child("MaleButton")->isEnabled());
  // With no news queued and no big show due, the eliminations' OK ends on Form3.
  w.ClickOn("Label14");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));

  // With news queued the day ends on the news screen, under the show's side text.
  AddToNewsList(w.g, NewsItem{.Header = "Monthly Report"});
  PrepareEliminationsView(w.g, w.shows, "Battle Royal Details");
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBattleRoyal));
  w.ClickOn("Label14");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form19"));
  EXPECT_EQ(w.Text("SideLabel"), QString::fromLatin1(kShowSideText));
  // The news is cleared so the next step tests only the big-show branch.
  w.g.DailyNewsList.clear();

  // Setting the next big show to today's date makes OK open the big show's venue screen (Form18)
  // and set the next show type to Big Show.
  Set(w.g.maindata, md::NextBigShowDate, w.g.fulldate);
  Set(w.g.maindata, md::NextBigShowName, "Winter Reckoning");
  PrepareEliminationsView(w.g, w.shows, "Battle Royal Details");
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBattleRoyal));
  w.ClickOn("Label14");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form18"));
  EXPECT_EQ(w.Text("Label1"), QString::fromLatin1(kBigShowVenueHeading));
  EXPECT_EQ(w.Text("VenueScreenShowName"), QStringLiteral("Winter Reckoning (BS)"));
  EXPECT_TRUE(Greyed(w, "Label4"));  // the Big Show can no longer be abandoned
  EXPECT_EQ(w.g.show.nextshowtype, "Big Show");
}

// After a card with a battle royal the results' "OK" opens the eliminations; the day's remaining
// planned turns wait for the eliminations' own OK, which ends the day.
TEST(BattleRoyalWindow, ResultsOkLeadsToTheEliminationsAndTheTurnsAfterThem) {
  RoyalWindow w;
  w.g.battleroyals.royals[0].details = {{"Battle Royal Match Details"}, {"Bea wins the Battle Royal"}};
  w.g.show.BattleRoyalGender1 = "Female";
  // Six turn values are queued. They must survive the results' OK and be used only by the
  // eliminations' OK.
  w.g.turns = {"Ann", "Face", "Heel", "Lower", "no", "All"};
  Set(w.g.maindata, md::TurnFreshness, "100");
  w.g.run.resultsHeading = "Tuesday Thunder Results";
  // Two empty result rows are enough to open the results view, and the details caption is set
  // separately.
  w.g.run.results.assign(2, ResultsRow{});
  SetResultsDetailsCaption(w.g, "Battle Royal Details");
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kLineUp, OpenOptions::Mode(QString::fromLatin1(kLineUpModeResults))));
  EXPECT_EQ(w.Text("Label1"), QStringLiteral("Tuesday Thunder Results"));
  EXPECT_EQ(w.Text("Label2"), QStringLiteral("Battle Royal Details"));
  w.ClickOn("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form21"));
  EXPECT_EQ(w.Text("Label1"), QStringLiteral("Battle Royal Details"));
  // The results' OK leaves the turns in place.
  EXPECT_EQ(w.g.turns.size(), 6u);
  // The show's totals are reported in the news, which the eliminations' OK opens.
  ASSERT_EQ(w.g.DailyNewsList.size(), newsitem::kStride);
  w.ClickOn("Label14");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form19"));
  // The eliminations' OK uses up all the queued turns and opens the news (Form19). The resulting
  // news list has 12 entries, with the turn's first value, Ann, at index 2.
  EXPECT_TRUE(w.g.turns.empty());
  ASSERT_EQ(w.g.newslist.size(), 12u);
  EXPECT_EQ(w.g.newslist[2], "Ann");
}

// A played card with a men's Cascade Royale and a women's plain battle royal: the results' button
// names both, and each tab shows its own styled grid in every scheme.
TEST(BattleRoyalWindow, TheDetailsOfTwoToldBattleRoyalsInEveryScheme) {
  RoyalWindow w;
  // The lambda takes a 0-based slot and fills card match slot + 1. The winner is names[1], and the
  // slot number holds the match's base index as text. Each entrant's sixth field is "Yes" only for
  // the plain stipulation "None".
  const auto royal = [&](int slot, const std::string& stip, const std::string& gender, const Names& names) {
    const std::size_t b = card::MatchBase(slot + 1);
    w.g.matches[b + card::Number] = std::to_string(slot + 1);
    w.g.matches[b + card::Type] = "Battle Royal";
    w.g.matches[b + card::Stipulation] = stip;
    w.g.matches[b + card::Winner] = names[1];
    SlotNumber(w.g, slot) = std::to_string(b);
    SlotGender(w.g, slot) = gender;
    BattleRoyalSlot& s = w.g.battleroyals.royals[static_cast<std::size_t>(slot)];
    s.entrants.clear();
    for (const std::string& n : names)
      s.entrants.push_back({n, gender, "Technical", "50", "Yes", stip == "None" ? "Yes" : "No", "No", "0", "0", "50"});
    s.numberchosen = static_cast<int>(names.size());
  };
  royal(0, kTimedEntryVariant, "Male", {"Al", "Bo", "Cal", "Dan", "Ed Longname-Winterbourne", "Fyodor"});
  royal(1, "None", "Female", {"Ann", "Bea", "Cy", "Dot", "Eve"});
  // A fixed seed makes RunBattleRoyals write the same details on every run, so the texts and rows
  // checked below stay stable.
  StdRng rng(4);
  RunBattleRoyals(w.g, rng);
  w.g.run.resultsHeading = "Tuesday Thunder Results";
  w.g.run.results.assign(2, ResultsRow{});
  for (const char* scheme : {"TB Blue", "TB Red", "Bumblebee", "Death Valley"}) {
    SCOPED_TRACE(scheme);
    Set(w.g.maindata, md::ColourScheme, scheme);
    SetColourScheme(w.ctx, w.screens);
    ASSERT_TRUE(w.screens.OpenScreen(screen_id::kLineUp, OpenOptions::Mode(QString::fromLatin1(kLineUpModeResults))));
    // With two told battle royals, both the button and the heading use the plural caption.
    EXPECT_EQ(w.Text("Label2"), QStringLiteral("Battle Royals Details"));
    w.ClickOn("Label2");
    ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form21"));
    EXPECT_EQ(w.Text("Label1"), QStringLiteral("Battle Royals Details"));
    auto* men = w.Child<QTableWidget>("MSFlexGrid2");
    auto* women = w.Child<QTableWidget>("MSFlexGrid2a");
    ASSERT_TRUE(men->isVisible());
    EXPECT_EQ(men->item(1, 0)->text(), QStringLiteral("Cascade Royale Match Details"));
    // The details heading row is drawn in 18-point type and is taller than an ordinary row.
    EXPECT_EQ(men->item(1, 0)->font().pointSizeF(), 18.0);
    EXPECT_GT(men->rowHeight(1), men->rowHeight(3));  // the heading row is 495 twips high
    // The file name drops a leading "TB " scheme prefix. For example, "TB Blue" gives
    // "/battle_royal_details_Blue", while "Bumblebee" is kept whole.
    const std::string name = std::string("/battle_royal_details_") + (scheme[0] == 'T' ? scheme + 3 : scheme);
    EXPECT_TRUE(w.window.grab().toImage().save(QString::fromStdString(ScreenshotDir().toStdString() + "/" + name + "_men.png")));
    w.ClickOn("FemaleButton");
    ASSERT_TRUE(women->isVisible());
    EXPECT_FALSE(men->isVisible());
    EXPECT_EQ(women->item(1, 0)->text(), QStringLiteral("Battle Royal Match Details"));
    const auto& rows = w.g.battleroyals.royals[1].details;
    // Only the rows marked Red are checked for the red foreground.
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].role != ResultsRow::Role::Red) continue;
      EXPECT_EQ(women->item(static_cast<int>(r), 0)->foreground().color(), QColor(255, 0, 0));
    }
    // Under "TB Red" and "Bumblebee" the grids keep a back colour of their own.
    const std::string s(scheme);
    const QBrush back = women->item(0, 0)->background();
    // A brush with no style is compared as an invalid QColor, so schemes without a back colour
    // expect QColor() rather than a specific colour.
    EXPECT_EQ(back.style() == Qt::NoBrush ? QColor() : back.color(),
              s == "TB Red" ? QColor(0, 0, 0) : s == "Bumblebee" ? QColor(255, 128, 0) : QColor());
    EXPECT_TRUE(w.window.grab().toImage().save(QString::fromStdString(ScreenshotDir().toStdString() + "/" + name + "_women.png")));
  }
}

// Two battle royals of one gender on the card: each button reaches one of the two grids.
TEST(BattleRoyalWindow, EliminationsOfTwoBattleRoyalsOfOneGender) {
  RoyalWindow w;
  using Role = ResultsRow::Role;
  w.g.battleroyals.royals[0].details = {{"Battle Royal Match Details", Role::Heading},
                                        {"Al wins the Battle Royal", Role::Heading}};
  w.g.battleroyals.royals[1].details = {{"Battle Royal Match Details", Role::Heading},
                                        {"Bo is eliminated by Cal", Role::Red},
                                        {"Cal wins the Battle Royal", Role::Heading}};
  w.g.show.BattleRoyalGender1 = "Male";
  w.g.show.BattleRoyalGender2 = "Male";
  // Two battle royals of the same gender relabel the two buttons "Male 1" and "Male 2". The first
  // grid shows first.
  PrepareEliminationsView(w.g, w.shows, "Battle Royals Details");
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBattleRoyal));
  auto* grid1 = w.Child<QTableWidget>("MSFlexGrid2");
  auto* grid2 = w.Child<QTableWidget>("MSFlexGrid2a");
  EXPECT_EQ(w.Text("MaleButton"), QStringLiteral("Male 1"));
  EXPECT_EQ(w.Text("FemaleButton"), QStringLiteral("Male 2"));
  EXPECT_TRUE(grid1->isVisible());
  EXPECT_FALSE(grid2->isVisible());
  w.ClickOn("FemaleButton");
  EXPECT_FALSE(grid1->isVisible());
  ASSERT_TRUE(grid2->isVisible());
  EXPECT_EQ(grid2->item(2, 0)->text(), QStringLiteral("Cal wins the Battle Royal"));
  // Each scheme is applied and the second grid is repainted by clicking its button. Spaces in the
  // scheme name become hyphens in the screenshot's file name.
  for (const ColourScheme& scheme : ColourSchemes()) {
    Set(w.g.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(w.ctx, w.screens);
    w.ClickOn("FemaleButton");
    QString file = QString::fromLatin1(scheme.name.data(), static_cast<int>(scheme.name.size()));
    file.replace(QLatin1Char(' '), QLatin1Char('-'));
    EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("battle_royal_two_male-")) + file +
                                               QStringLiteral(".png")));
  }
  // MaleButton brings back the first grid, which shows the first battle royal's own details.
  w.ClickOn("MaleButton");
  EXPECT_TRUE(grid1->isVisible());
  EXPECT_FALSE(grid2->isVisible());
  EXPECT_EQ(grid1->item(1, 0)->text(), QStringLiteral("Al wins the Battle Royal"));
}

// A Jackpot Battle Royale's suit rows name five entrants; long names wrap onto taller rows.
TEST(BattleRoyalWindow, ASuitsRowOfLongNamesWraps) {
  RoyalWindow w;
  const std::size_t b = card::MatchBase(1);
  w.g.matches[b + card::Number] = "1";
  w.g.matches[b + card::Type] = "Battle Royal";
  w.g.matches[b + card::Stipulation] = kExactCountVariant;
  w.g.matches[b + card::Winner] = "Maximilian Featherstonehaugh-Bartholomew 1";
  // This slot's entry is "0", whereas the two-royal test stores the match's base index as text.
  SlotNumber(w.g, 0) = "0";
  SlotGender(w.g, 0) = "Male";
  BattleRoyalSlot& s = w.g.battleroyals.royals[0];
  // The 21 entrants all have long names, so the row naming several entrants is too wide for one
  // line.
  for (int k = 1; k <= 21; ++k)
    s.entrants.push_back({"Maximilian Featherstonehaugh-Bartholomew " + std::to_string(k), "Male", "Technical", "50",
                          "Yes", "No", "No", "0", "0", "50"});
  s.numberchosen = 21;
  StdRng rng(8);
  RunBattleRoyals(w.g, rng);
  // The check requires row 3 to be marked fitted before the view is built, so that its height
  // check below means something.
  ASSERT_TRUE(s.details.at(3).fitted);
  PrepareEliminationsView(w.g, w.shows, "Battle Royal Details");
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBattleRoyal));
  auto* grid = w.Child<QTableWidget>("MSFlexGrid2");
  EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("Jackpot Battle Royale Details"));
  // A row that wraps is at least twice the grid's default row height.
  EXPECT_GE(grid->rowHeight(3), 2 * grid->verticalHeader()->defaultSectionSize());
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("battle_royal_details_jackpot.png"))));
}

}  // namespace
}  // namespace tb
