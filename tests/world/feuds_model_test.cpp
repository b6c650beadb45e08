/*
 * Tests the feud screen model: the list view with its paging, labels, heat bars and pictures; the
 * start panel where wrestlers are picked; and the details panel with its text and its end-feud
 * flow. Each test builds a Game with ListWorld, fills feud slots with PutFeud, and calls OpenFeuds
 * on a FeudsModel before any other model call. The view is then rebuilt with FeudsListView after
 * each action. Panels are opened with OpenFeudStart or OpenFeudDetails and closed with
 * CloseFeudPanel, and a FakePrompter queues the yes/no answers to the questions the model asks. A
 * ScratchFolder supplies the folder the model takes as its files location.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "world/feuds_model.h"

namespace tb {
namespace {

using test::AddWorker;

// The player's promotion with n male workers "W01".. and two women, a rival's wrestler and a
// free agent.
Game ListWorld(int n = 24) {
  Game g = test::DayWorld({"Monday", "2", "January", "2023"});
  // A relative images folder and automatic profile pictures on make the list look for pictures
  // under Images/People inside the scratch folder, which the picture test relies on.
  g.maindata[md::ImagesFolder] = "Images\\";
  g.maindata[md::AutoProfilePicture] = "On";
  auto add = [&g](const std::string& name, const char* prom, const char* gender) {
    g.roster.gender[AddWorker(g, {.name = name, .promotion = prom})] = gender;
  };
  // Names are zero-padded below 10, giving W01 to W09 and then W10 onward, so they sort in number
  // order.
  for (int i = 1; i <= n; ++i) add((i < 10 ? "W0" : "W") + std::to_string(i), "ZWA", "Male");
  add("Zoe", "ZWA", "Female");
  add("Yan", "ZWA", "Female");
  add("Rival", "KGW", "Male");
  add("Loose", "Free Agent", "Male");
  return g;
}

// Wrestler 1 is W0k or Wk and wrestler 2 is W(10+k); a tag feud adds W(20 + k%5) and Zoe. For
// example, k=2 gives W02 and W12 against W22 and Zoe. Wins and last winner are set to "0", which
// the details panel treats as a feud made in the game.
void PutFeud(Game& g, std::size_t k, const char* type, const char* heat = "40", const char* state = "Hot") {
  auto& m = g.maindata;
  const std::string n = std::to_string(k);
  m[md::FeudType(k)] = type;
  m[md::FeudDays(k)] = "3";
  m[md::FeudStartDate(k)] = "Monday 2nd January 2023";
  m[md::FeudHeat(k)] = heat;
  m[md::FeudState(k)] = state;
  m[md::FeudWrestler1(k)] = "W" + std::string(k < 10 ? "0" : "") + n;
  m[md::FeudWrestler2(k)] = "W" + std::to_string(10 + k);
  m[md::FeudWrestler3(k)] = std::string(type) == "Singles" ? "" : "W" + std::to_string(20 + (k % 5));
  m[md::FeudWrestler4(k)] = std::string(type) == "Singles" ? "" : "Zoe";
  m[md::FeudTeam1Name(k)] = "T" + n;
  m[md::FeudTeam2Name(k)] = "U" + n;
  m[md::FeudSide1Wins(k)] = "0";
  m[md::FeudSide2Wins(k)] = "0";
  m[md::FeudLastWinner(k)] = "0";
}

// Five rows fit on a page: the page button is enabled only past five feuds, and Add is disabled
// once all ten slots are taken.
TEST(FeudsList, PagesLabelsAndButtons) {
  struct Case { int feuds; int page; const char* label; bool pageEnabled; bool add; int rows; };
  const Case cases[] = {
      {0, 1, "There are no current feuds", false, true, 0},
      {1, 1, "Showing 1 to 1 of a total of 1 feud", false, true, 1},
      {5, 1, "Showing 1 to 5 of a total of 5 feuds", false, true, 5},
      {7, 1, "Showing 1 to 5 of a total of 7 feuds", true, true, 5},
      {7, 2, "Showing 6 to 7 of a total of 7 feuds", true, true, 2},
      {10, 2, "Showing 6 to 10 of a total of 10 feuds", true, false, 5},
  };
  test::ScratchFolder dir;
  for (const auto& c : cases) {
    Game g = ListWorld();
    // The single feud is put in slot 7 to show that the list does not depend on slot 1 being used;
    // its heading is W07 vs W17.
    for (int k = 1; k <= c.feuds; ++k) PutFeud(g, static_cast<std::size_t>(c.feuds == 1 ? 7 : k), "Singles");
    FeudsModel model;
    OpenFeuds(model, g, dir.folder(), FeudsReturn::Home);
    if (c.page == 2) TurnFeudsPage(model, g, dir.folder());
    const FeudsView v = FeudsListView(model, g, dir.folder());
    SCOPED_TRACE(std::to_string(c.feuds) + " feuds, page " + std::to_string(c.page));
    EXPECT_EQ(v.pageLabel, c.label);
    EXPECT_EQ(v.pageEnabled, c.pageEnabled);
    EXPECT_EQ(v.pageCaption, c.page == 1 ? "Next Page" : "Prev Page");
    EXPECT_EQ(v.addEnabled, c.add);
    for (int r = 0; r < kFeudRows; ++r) EXPECT_EQ(v.rows[static_cast<std::size_t>(r)].shown, r < c.rows) << r;
    // rfind with position 0 returning 0 checks that the help text starts with the given words.
    EXPECT_EQ(v.help.rfind(c.feuds ? "Click a feud" : "Here you can create some feuds", 0), 0u) << v.help;
    if (c.feuds == 1) {
      EXPECT_EQ(v.rows[0].heading, "W07 vs W17");
    }
  }
  // Two roster entries are moved to the rival promotion, and the expectation shows that what is
  // left cannot make a feud.
  Game one = ListWorld(1);
  one.roster.promotion[1] = one.roster.promotion[2] = "KGW";
  FeudsModel model;
  // Opening from Booking changes the help text and the back caption; turning the page restores the
  // standard help.
  OpenFeuds(model, one, dir.folder(), FeudsReturn::Booking);
  const FeudsView v = FeudsListView(model, one, dir.folder());
  EXPECT_FALSE(v.addEnabled);  // one worker cannot feud
  EXPECT_EQ(v.help, "View your current feuds while you book the show.");
  EXPECT_EQ(v.backCaption, "Back To Booking");
  TurnFeudsPage(model, one, dir.folder());  // back to the standard help
  EXPECT_EQ(FeudsListView(model, one, dir.folder()).help.rfind("Here you can", 0), 0u);
}

// Width is heat times 101.25 with the fraction dropped: 1 gives 101, 55 gives 5568.75 and so 5568,
// and 100 gives 10125. The colour is Cold for a Cold state and Warm for a Hot one, except that a
// heat of exactly the text "100" is Hot in either state; "100.0" stays Warm.
TEST(FeudsList, HeatBarsWidthAndColour) {
  struct Case { const char* heat; const char* state; int width; FeudBar bar; };
  const Case cases[] = {
      {"0", "Hot", 0, FeudBar::Warm},       {"1", "Hot", 101, FeudBar::Warm}, {"55", "Hot", 5568, FeudBar::Warm},
      {"40", "Cold", 4050, FeudBar::Cold},  {"100", "Cold", 10125, FeudBar::Hot}, {"100", "Hot", 10125, FeudBar::Hot},
      {"100.0", "Hot", 10125, FeudBar::Warm},
  };
  test::ScratchFolder dir;
  for (const auto& c : cases) {
    Game g = ListWorld();
    PutFeud(g, 2, "Tag Team", c.heat, c.state);
    FeudsModel model;
    OpenFeuds(model, g, dir.folder(), FeudsReturn::Home);
    // The only feud shows in row 0 even though it sits in slot 2, and as a tag feud it is headed
    // by its team names.
    const FeudRowView row = FeudsListView(model, g, dir.folder()).rows[0];
    EXPECT_EQ(row.barTwips, c.width) << c.heat << " " << c.state;
    EXPECT_EQ(row.bar, c.bar) << c.heat << " " << c.state;
    EXPECT_EQ(row.heading, "T2 vs U2");
  }
}

// A singles row shows pictures only in the two middle positions. A tag row shows all four pictures
// or none: row 1 shows none because Zoe has no file, and row 2 shows all four because each of its
// wrestlers has one.
TEST(FeudsList, PicturesOfSinglesAndTagFeuds) {
  test::ScratchFolder dir;
  std::filesystem::create_directories(dir.path() / "Images" / "People");
  for (const char* n : {"W01", "W11", "W02", "W12", "W22", "W03", "W13", "W23"})
    std::ofstream(dir.path() / "Images" / "People" / (std::string(n) + ".jpg")) << "x";
  Game g = ListWorld();
  PutFeud(g, 1, "Singles");
  PutFeud(g, 2, "Tag Team");  // W02 & W12 v W22 & Zoe: Zoe has no picture
  PutFeud(g, 3, "Tag Team");
  g.maindata[md::FeudWrestler4(3)] = "W03";
  FeudsModel model;
  OpenFeuds(model, g, dir.folder(), FeudsReturn::Home);
  const FeudsView v = FeudsListView(model, g, dir.folder());
  EXPECT_EQ(v.rows[0].picShown, (std::array<bool, 4>{false, true, true, false}));
  EXPECT_EQ(v.rows[0].pictures[1]->filename(), "W01.jpg");
  EXPECT_EQ(v.rows[0].pictures[2]->filename(), "W11.jpg");
  EXPECT_EQ(v.rows[1].picShown, (std::array<bool, 4>{}));
  EXPECT_EQ(v.rows[2].picShown, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(v.rows[2].pictures[2]->filename(), "W23.jpg");
}

// Page 2 holds only slot 6. Once that feud ends, five remain, so leaving the review panel must
// drop back to page 1 rather than show an empty page.
TEST(FeudsList, EndingAFeudFromPage2WithSixLeftShowsPage1) {
  test::ScratchFolder dir;
  Game g = ListWorld();
  for (std::size_t k = 1; k <= 6; ++k) PutFeud(g, k, "Singles");
  FeudsModel model;
  OpenFeuds(model, g, dir.folder(), FeudsReturn::Home);
  TurnFeudsPage(model, g, dir.folder());
  ASSERT_TRUE(OpenFeudDetails(model, g, 1));
  test::FakePrompter ask;
  // Yes to the question that confirms ending the feud.
  ask.ExpectAsk(true);
  ASSERT_TRUE(EndShownFeud(model, g, dir.folder(), ask));
  ASSERT_EQ(model.panel, FeudPanel::Review);
  ask.ExpectAsk(false);  // "Back" asks nothing: the queued answer stays
  ASSERT_TRUE(CloseFeudPanel(model, g, dir.folder(), ask));
  EXPECT_FALSE(ask.AllAnswered());
  EXPECT_EQ(model.page, 1);
  EXPECT_EQ(FeudsListView(model, g, dir.folder()).pageLabel, "Showing 1 to 5 of a total of 5 feuds");
}

// Only workers of the player's promotion with the chosen gender, and not in a taken slot, are
// offered. W01 is taken and W02 is still left out, and the list comes back sorted by name (Yan
// before Zoe later, though Zoe was added first).
TEST(FeudStartPanel, PickListCaptionsAndConfirm) {
  test::ScratchFolder dir;
  Game g = ListWorld(4);
  PutFeud(g, 1, "Singles");  // W01 v W11 (W11 is nobody here)
  g.maindata[md::FeudWrestler4(6)] = "W02";  // named in a free slot: still left out
  g.roster.injury[2] = "5";
  g.roster.roles[3] = "0";
  FeudsModel model;
  OpenFeuds(model, g, dir.folder(), FeudsReturn::Home);
  OpenFeudStart(model, g);
  EXPECT_EQ(model.pickList, (std::vector<std::string>{"W03", "W04"}));  // injured, role "0" offered
  EXPECT_EQ(FeudPickCaption(model), "Select wrestlers from the list to add to the feud");
  // A name that is not on the pick list is refused.
  EXPECT_FALSE(PickFeudWrestler(model, "Rival"));
  ASSERT_TRUE(PickFeudWrestler(model, "W04"));
  // For a singles feud the first pick is followed by a blank line and "vs", and the second pick is
  // added after another blank line.
  EXPECT_EQ(FeudPickCaption(model), "W04\r\n\r\nvs");
  EXPECT_FALSE(FeudPicksComplete(model.choice));
  ASSERT_TRUE(PickFeudWrestler(model, "W03"));
  EXPECT_EQ(FeudPickCaption(model), "W04\r\n\r\nvs\r\n\r\nW03");
  EXPECT_TRUE(FeudPicksComplete(model.choice));
  // The pick list is disabled once the choice is complete.
  EXPECT_FALSE(FeudPickListEnabled(model));

  // The bool chooses a tag feud; false gives singles.
  ChangeFeudKind(model, g, false, "Female");  // a change clears the picks
  EXPECT_EQ(model.pickList, (std::vector<std::string>{"Yan", "Zoe"}));
  EXPECT_EQ(model.choice.picks, (std::array<std::string, 4>{}));
  ChangeFeudKind(model, g, true, "Female");
  for (const char* n : {"Zoe", "Yan"}) ASSERT_TRUE(PickFeudWrestler(model, n));
  EXPECT_EQ(FeudPickCaption(model), "Zoe &\r\nYan\r\nvs");
  EXPECT_FALSE(FeudPickListEnabled(model));  // two women cannot make a tag feud
  // An incomplete choice cannot be confirmed, so the feud is not started.
  EXPECT_FALSE(ConfirmFeudStart(model, g, dir.folder()));

  ChangeFeudKind(model, g, true, "Male");
  for (const char* n : {"W03", "W04"}) ASSERT_TRUE(PickFeudWrestler(model, n));
  test::FakePrompter ask;
  ask.ExpectAsk(false);  // "Lose all changes made to this feud?" No: the picks stay
  // A No answer keeps the start panel open and returns false.
  EXPECT_FALSE(CloseFeudPanel(model, g, dir.folder(), ask));
  EXPECT_EQ(model.panel, FeudPanel::Start);
  EXPECT_EQ(model.choice.picks[1], "W04");

  ChangeFeudKind(model, g, false, "Male");
  for (const char* n : {"W04", "W03"}) ASSERT_TRUE(PickFeudWrestler(model, n));
  // Confirming writes the feud, returns to the list panel and adds a second entry after the
  // existing W01 vs W11.
  ASSERT_TRUE(ConfirmFeudStart(model, g, dir.folder()));
  EXPECT_EQ(model.panel, FeudPanel::List);
  ASSERT_EQ(model.feuds.size(), 2u);
  EXPECT_EQ(model.feuds[1].name, "W04 vs W03");
  // W03 and W04 are now both feuding and W01 and W02 stay excluded, so no male worker is left to
  // offer.
  OpenFeudStart(model, g);
  EXPECT_TRUE(model.pickList.empty());
  EXPECT_EQ(FeudPickCaption(model), "You don't have any wrestlers you can add to this feud");
}

// Tag picks alternate between the two sides: the first and third picks get " &", the second pick
// is followed by "vs", and the fourth ends the caption. ListWorld(6) leaves W04 and W06 unpicked.
TEST(FeudStartPanel, ATagFeudIsCompleteAtItsFourthPick) {
  test::ScratchFolder dir;
  Game g = ListWorld(6);
  FeudsModel model;
  OpenFeuds(model, g, dir.folder(), FeudsReturn::Home);
  OpenFeudStart(model, g);
  ChangeFeudKind(model, g, true, "Male");
  const char* captions[] = {"W05 &", "W05 &\r\nW01\r\nvs", "W05 &\r\nW01\r\nvs\r\nW03 &",
                            "W05 &\r\nW01\r\nvs\r\nW03 &\r\nW02"};
  const char* order[] = {"W05", "W01", "W03", "W02"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(FeudPicksComplete(model.choice)) << i;
    ASSERT_TRUE(PickFeudWrestler(model, order[i]));
    EXPECT_EQ(FeudPickCaption(model), captions[i]);
  }
  EXPECT_TRUE(FeudPicksComplete(model.choice));
  EXPECT_FALSE(FeudPickListEnabled(model));  // two names remain, but the feud is complete
  EXPECT_FALSE(PickFeudWrestler(model, "W04"));
  ASSERT_TRUE(ConfirmFeudStart(model, g, dir.folder()));
  EXPECT_EQ(model.feuds[0].name, "W05 & W01 vs W03 & W02");
  EXPECT_EQ(model.feuds[0].type, "Tag Team");
}

// Rows map to slots page by page: row 3 on page 1 is slot 3 (shownFeud 2, counted from zero), and
// row 3 on page 2 is slot 8 (shownFeud 7). Page 2 has only three rows, so row 4 is refused.
TEST(FeudDetails, RowsFindTheirFeudAndShowItsLines) {
  test::ScratchFolder dir;
  Game g = ListWorld();
  for (std::size_t k = 1; k <= 8; ++k) PutFeud(g, k, "Singles");
  g.maindata[md::FeudDays(3)] = "0";
  g.maindata[md::FeudDays(8)] = "1";
  g.maindata[md::FeudSide1Wins(8)] = "3";
  g.maindata[md::FeudSide2Wins(8)] = "1";
  g.maindata[md::FeudLastWinner(8)] = "2";
  // A "-" in side-1 wins marks a feud from the data pack, whose details leave out the match lines.
  g.maindata[md::FeudSide1Wins(5)] = "-";
  FeudsModel model;
  OpenFeuds(model, g, dir.folder(), FeudsReturn::Home);
  ASSERT_TRUE(OpenFeudDetails(model, g, 3));
  EXPECT_EQ(model.shownFeud, 2u);
  EXPECT_EQ(model.panelText,
            "W03 vs W13\r\n\r\nFeud Started: Monday 2nd January 2023\r\nFeud Duration: 0 days\r\n"
            "Feud Heat: 40% (Hot)\r\nTotal Matches: 0\r\nWins for W03: 0\r\nWins for W13: 0\r\nLast Win: No matches yet");
  // Details cannot be opened while another panel is open.
  EXPECT_FALSE(OpenFeudDetails(model, g, 1));  // a panel is open
  test::FakePrompter ask;
  // Closing the details panel asks no question, so the empty prompter is enough.
  ASSERT_TRUE(CloseFeudPanel(model, g, dir.folder(), ask));
  ASSERT_TRUE(OpenFeudDetails(model, g, 5));
  EXPECT_EQ(model.panelText.find("Total Matches"), std::string::npos);  // a data pack feud: three lines
  ASSERT_TRUE(CloseFeudPanel(model, g, dir.folder(), ask));
  TurnFeudsPage(model, g, dir.folder());
  EXPECT_FALSE(OpenFeudDetails(model, g, 4));
  ASSERT_TRUE(OpenFeudDetails(model, g, 3));
  EXPECT_EQ(model.shownFeud, 7u);
  // Days "1" reads "1 day" and "0" reads "0 days". Total Matches is 3 + 1 = 4, and last winner "2"
  // names side 2's wrestler, W18.
  EXPECT_NE(model.panelText.find("Feud Duration: 1 day\r\n"), std::string::npos);
  EXPECT_NE(model.panelText.find("Total Matches: 4\r\nWins for W08: 3\r\nWins for W18: 1\r\nLast Win: W18"),
            std::string::npos);

  ask.ExpectAsk(false);  // No: nothing ends
  // A No answer must leave maindata exactly as it was and keep the details panel open.
  const List before = g.maindata;
  EXPECT_FALSE(EndShownFeud(model, g, dir.folder(), ask));
  EXPECT_EQ(g.maindata, before);
  EXPECT_EQ(model.panel, FeudPanel::Details);

  // Two slots with one display name both show their blocks.
  EXPECT_EQ(FeudDetailsText(g, "Singles", "W08 vs W18").find("Feud Started"), 14u);
  g.maindata[md::FeudWrestler1(1)] = "W08";
  g.maindata[md::FeudWrestler2(1)] = "W18";
  // The heading "W08 vs W18" is ten characters followed by two line breaks, which is why "Feud
  // Started" was found at offset 14 on the line above. Slot 1 now shares that display name.
  const std::string twice = FeudDetailsText(g, "Singles", "W08 vs W18");
  // Searching from the first block's "Last Win" finds another "Feud Started" only if the second
  // matching slot was also written out.
  EXPECT_NE(twice.find("Feud Started", twice.find("Last Win")), std::string::npos);
}

}  // namespace
}  // namespace tb
