// The roster screen's list of views, every view's grid, its modes and the way back to it.
#include "people/roster_model.h"

#include <gtest/gtest.h>

#include "data/maindata.h"
#include "people/roster_fixture.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddToRoster;
using test::Column;
using test::RosterWorker;
using V = RosterView;
using Names = std::vector<std::string>;

// Without a split there are 33 entries; a split inserts three brand entries at indices 10 to 12,
// which moves Heavyweights from 10 to 13 and the total to 36.
TEST(RosterEntries, ThirtyThreeWithoutASplitThirtySixWithOneBrandsAtElevenToThirteen) {
  Game g = test::RosterGame();
  RosterModel m;
  m.FillRosterCombo(g);
  ASSERT_EQ(m.Entries().size(), 33u);
  EXPECT_EQ(m.Text(), "View All");
  EXPECT_EQ(m.Entries()[10], "View Heavyweights Only");
  EXPECT_EQ(m.Entries().back(), "Sort by Wins-Losses (Male)");

  test::SplitBrands(g);
  // Picking entry 5 before the refill shows that refilling resets the selection to 0.
  m.SelectIndex(5);
  m.FillRosterCombo(g);
  ASSERT_EQ(m.Entries().size(), 36u);
  EXPECT_EQ(m.Selected(), 0);
  EXPECT_EQ(m.Entries()[10], "View Red Roster Only");
  EXPECT_EQ(m.Entries()[11], "View Blue Roster Only");
  EXPECT_EQ(m.Entries()[12], "View Both-Brand Workers Only");
  EXPECT_EQ(m.Entries()[13], "View Heavyweights Only");
  // Every entry is a view.
  for (const auto& e : m.Entries()) EXPECT_TRUE(ViewOfEntry(e, m.brandname1, m.brandname2)) << e;
}

// The player's own workers only, in name order, draw and ability as stored; injured names red,
// the player's title holders yellow (a tag or trios title by its members, not its team name).
TEST(RosterEngine, ViewAllListsOwnWorkersByNameWithInjuriesAndTitleHoldersMarked) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Zed", .injury = "4", .pop = "9", .ent = "70"});
  AddToRoster(g, {.name = "Rival Guy", .promotion = "RIV"});
  AddToRoster(g, {.name = "Free Guy", .promotion = "Free Agent"});
  AddToRoster(g, {.name = "Amy", .pop = "100"});
  AddToRoster(g, {.name = "Moe", .pop = "80"});
  AddToRoster(g, {.name = "Tag One"});
  AddToRoster(g, {.name = "Trio Three"});
  AddToRoster(g, {.name = "Iron Pair"});
  // The tag and trios titles are the second and third added, so their members sit at offsets 20
  // and 40 of Championships. Moe is not marked even though he is written as member 3 of the tag
  // title, and Amy is not marked because her title belongs to the rival promotion.
  test::AddTitle(g, "ZCW", "World", "U", "Zed");
  test::AddTitle(g, "ZCW", "Tag", "M", "Iron Pair", "<TYP=TAG><GEN=M><TITLE>");
  g.Championships[20 + championships::HolderMember1] = "Tag One";
  g.Championships[20 + championships::HolderMember3] = "Moe";  // a tag title has no third member
  test::AddTitle(g, "ZCW", "Trios", "M", "The Three", "<TYP=TRIO><GEN=M><TITLE>");
  g.Championships[40 + championships::HolderMember3] = "Trio Three";
  test::AddTitle(g, "RIV", "Rival", "U", "Amy");

  // The rival and the free agent are left out; the draw column shows pop exactly as stored, such
  // as Zed's "9".
  const RosterGrid grid = BuildRosterView(g, V::All);
  EXPECT_EQ(Column(grid), (Names{"Amy", "Iron Pair", "Moe", "Tag One", "Trio Three", "Zed"}));
  EXPECT_EQ(Column(grid, 1), (Names{"100", "50", "80", "50", "50", "9"}));
  EXPECT_EQ(grid.header.size(), 3u);
  EXPECT_EQ(grid.header[1].text, "Draw");
  std::vector<bool> yellow, red;
  for (const auto& row : grid.rows) yellow.push_back(row[0].yellow), red.push_back(row[0].red);
  // Yellow goes to Tag One, Trio Three and Zed; red goes only to Zed, whose injury is "4".
  EXPECT_EQ(yellow, (std::vector<bool>{false, false, false, true, true, true}));
  EXPECT_EQ(red, (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_FALSE(grid.rows[0][1].yellow);

  EXPECT_EQ(Column(BuildRosterView(g, V::ByDraw)),
            (Names{"Amy", "Moe", "Iron Pair", "Tag One", "Trio Three", "Zed"}));  // 100, 80, ties by name, 9
  // The ability ranking follows ent here: Zed's 70 beats everyone else's default 50.
  EXPECT_EQ(Column(BuildRosterView(g, V::ByAbility)).front(), "Zed");
  EXPECT_EQ(Column(BuildRosterView(g, V::TitleHolders)), (Names{"Tag One", "Trio Three", "Zed"}));
}

TEST(RosterEngine, NoOwnWorkerLeavesTheHeaderRowAlone) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Rival Guy", .promotion = "RIV"});
  // Filters and sorts alike produce no rows here, but each still keeps its header with "Wrestler"
  // first.
  for (V v : {V::All, V::Faces, V::ByWages, V::Unavailable, V::ByContractExpiry, V::TitleHolders}) {
    const RosterGrid grid = BuildRosterView(g, v);
    EXPECT_TRUE(grid.rows.empty());
    EXPECT_EQ(grid.header[0].text, "Wrestler");
  }
}

TEST(RosterFilters, EachEntryComparesItsListExactly) {
  Game g = test::RosterGame();
  test::SplitBrands(g);
  // Some values differ from the matched words only by case, padding or a leading zero ("03",
  // "face", "heavy", "Male ", "brand 2"), and each such worker drops out of the view that word
  // would select.
  AddToRoster(g, {.name = "Ula", .brand = "Brand 1", .roles = "3", .weight = "Light"});
  AddToRoster(g, {.name = "Uma", .brand = "Brand 2", .gender = "Female", .roles = "03", .faceheel = "Heel"});
  AddToRoster(g, {.name = "Lou", .roles = "1", .weight = "heavy", .pop = "95"});
  AddToRoster(g, {.name = "Mgr", .brand = "Brand 1", .gender = "Female", .roles = "0", .faceheel = "face", .weight = ""});
  AddToRoster(g, {.name = "Ned", .brand = "brand 2", .gender = "Male ", .roles = "2"});
  AddToRoster(g, {.name = "Rex", .promotion = "RIV", .roles = "3"});
  struct Case {
    V view;
    Names names;
  };
  // Roles "3", "2", "1" and "0" select upper, mid, lower card and non-wrestling. Lou, on brand
  // "All", shows in both brand views as well as BothBrands. Rex, of the rival promotion, shows
  // nowhere.
  const Case cases[] = {
      {V::UpperCard, {"Ula"}},
      {V::MidCard, {"Ned"}},
      {V::LowerCard, {"Lou"}},
      {V::NonWrestling, {"Mgr"}},
      {V::Faces, {"Lou", "Ned", "Ula"}},
      {V::Heels, {"Uma"}},
      {V::Heavyweights, {"Ned", "Uma"}},
      {V::Lightweights, {"Ula"}},
      {V::Males, {"Lou", "Ula"}},
      {V::Females, {"Mgr", "Uma"}},
      {V::BothBrands, {"Lou"}},
      {V::Brand1, {"Lou", "Mgr", "Ula"}},
      {V::Brand2, {"Lou", "Uma"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Column(BuildRosterView(g, c.view)), c.names) << "view " << static_cast<int>(c.view);
}

TEST(RosterAttributeSorts, HighestFirstWithMoneyAndRatingWordsShownAfterTheSort) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Ann", .cond = "Inj", .morale = "40", .wages = "9500"});
  AddToRoster(g, {.name = "Bea", .injury = "3", .cond = "100", .morale = "85", .wages = "12500"});
  AddToRoster(g, {.name = "Cal", .cond = "55", .morale = "72", .wages = "1500000"});
  AddToRoster(g, {.name = "Dot", .cond = "9", .morale = "89", .wages = "950"});
  // Wages sort as numbers, so 1500000 leads and 950 comes last; the dollar text with thousands
  // separators is built after the sort and never affects the order.
  EXPECT_EQ(Column(BuildRosterView(g, V::ByWages)), (Names{"Cal", "Bea", "Ann", "Dot"}));
  EXPECT_EQ(Column(BuildRosterView(g, V::ByWages), 1), (Names{"$1,500,000", "$12,500", "$9,500", "$950"}));
  const RosterGrid morale = BuildRosterView(g, V::ByMorale);
  EXPECT_EQ(morale.header[1].text, "Morale");
  // Morale values 89, 85, 72 and 40 give Very Good, Very Good, Good and Low; Bea's row is red for
  // her injury even in a sort by morale.
  EXPECT_EQ(Column(morale), (Names{"Dot", "Bea", "Cal", "Ann"}));
  EXPECT_EQ(Column(morale, 1), (Names{"Very Good", "Very Good", "Good", "Low"}));
  EXPECT_TRUE(morale.rows[1][0].red);
  // "Inj" compares as text with the numbers and so stands above them.
  EXPECT_EQ(Column(BuildRosterView(g, V::ByCondition), 1), (Names{"Inj", "100", "55", "9"}));
  // The condition view uses layout C.
  EXPECT_EQ(BuildRosterView(g, V::ByCondition).layout, RosterLayout::C);

  // Momentum lists the win/loss rows, never in red; a row without momentum reads "Very Low".
  AppendWinLossRow(g, "Bea", "Male", "91");
  // Gone is not on the roster but is still listed, because momentum reads the win/loss rows; Bea's
  // injury does not turn this view red.
  AppendWinLossRow(g, "Gone", "Male", "50");
  // Only WLNames grows, so Short has no momentum value.
  g.WLNames.push_back("Short");
  const RosterGrid momentum = BuildRosterView(g, V::ByMomentum);
  EXPECT_EQ(Column(momentum), (Names{"Bea", "Gone", "Short"}));
  EXPECT_EQ(Column(momentum, 1), (Names{"Excellent", "Below Average", "Very Low"}));
  EXPECT_FALSE(momentum.rows[0][0].red);
}

// The band edges are 30, 50, 60, 70, 80 and 90; a fraction just below an edge, such as 29.5 or
// 49.5, stays in the lower band.
TEST(RosterAttributeSorts, RatingBandEdges) {
  const std::pair<const char*, const char*> cases[] = {
      {"29", "Very Low"}, {"30", "Low"},   {"49", "Low"},        {"50", "Below Average"}, {"59", "Below Average"},
      {"60", "OK"},       {"69", "OK"},    {"70", "Good"},       {"79", "Good"},          {"80", "Very Good"},
      {"89", "Very Good"}, {"90", "Excellent"}, {"100", "Excellent"}, {"29.5", "Very Low"}, {"49.5", "Low"},
      {"", "Very Low"}};
  for (const auto& [v, word] : cases) EXPECT_EQ(RatingBand(v), word) << v;
}

TEST(RosterWinLossSorts, HeaderByEntryExactGenderAndDifferences) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Hurt", .injury = "2"});
  AppendWinLossRow(g, "Hurt", "Male");
  AppendWinLossRow(g, "Fay", "Female");
  AppendWinLossRow(g, "Odd", "male");
  AppendWinLossRow(g, "Zero", "Male");
  // These overwrite the wins and losses, matched by position to Hurt, Fay, Odd and Zero.
  g.WLWins = {"3", "12", "9", "0"};
  g.WLLosses = {"7", "1", "2", "0"};
  struct Case {
    V view;
    const char* header;
    Names names, values;
  };
  // The gender filters are exact, so Odd's "male" appears only in the unfiltered views. The
  // difference is wins minus losses: Fay 12-1=11, Odd 9-2=7, Zero 0, Hurt 3-7=-4.
  const Case cases[] = {
      {V::ByWins, "Wins", {"Fay", "Odd", "Hurt", "Zero"}, {"12", "9", "3", "0"}},
      {V::ByWinsFemale, "Wins", {"Fay"}, {"12"}},
      {V::ByWinsMale, "Wins", {"Hurt", "Zero"}, {"3", "0"}},
      {V::ByLosses, "Losses", {"Hurt", "Odd", "Fay", "Zero"}, {"7", "2", "1", "0"}},
      {V::ByLossesMale, "Losses", {"Hurt", "Zero"}, {"7", "0"}},
      {V::ByWinsLosses, "Wins-Losses", {"Fay", "Odd", "Zero", "Hurt"}, {"11", "7", "0", "-4"}},
      {V::ByWinsLossesFemale, "Wins-Losses", {"Fay"}, {"11"}},
      {V::ByWinsLossesMale, "Wins-Losses", {"Zero", "Hurt"}, {"0", "-4"}},
  };
  for (const Case& c : cases) {
    const RosterGrid grid = BuildRosterView(g, c.view);
    SCOPED_TRACE(c.header);
    EXPECT_EQ(grid.header[1].text, c.header);
    EXPECT_EQ(Column(grid), c.names);
    EXPECT_EQ(Column(grid, 1), c.values);
  }
  // Hurt's roster row has injury "2", so his row is red and sits last in the difference order.
  EXPECT_TRUE(BuildRosterView(g, V::ByWinsLosses).rows.back()[0].red);
}

TEST(RosterSpecialViews, AvailabilityByDaysOut) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Ten", .injury = "10"});
  AddToRoster(g, {.name = "One", .injury = "1"});
  AddToRoster(g, {.name = "Nine", .injury = "9"});
  AddToRoster(g, {.name = "Two", .injury = "2"});
  AddToRoster(g, {.name = "Fit", .injury = "0"});
  AddToRoster(g, {.name = "Blank", .injury = ""});
  AddToRoster(g, {.name = "Zeroes", .injury = "00"});
  // Only injuries above zero days are listed, fewest days first and compared as numbers, so 9
  // comes before 10; one day is written in the singular.
  const RosterGrid out = BuildRosterView(g, V::Unavailable);
  EXPECT_EQ(out.header[1].text, "Estimated Return");
  EXPECT_EQ(Column(out), (Names{"One", "Two", "Nine", "Ten"}));
  EXPECT_EQ(Column(out, 1), (Names{"1 day", "2 days", "9 days", "10 days"}));
  EXPECT_FALSE(out.rows[0][0].red);
  // "" and "00" are neither fit nor out.
  EXPECT_EQ(Column(BuildRosterView(g, V::Available)), (Names{"Fit"}));
}

TEST(RosterSpecialViews, ContractsByYearMonthAndRosterOrderOverSixYears) {
  Game g = test::RosterGame();  // the game year is 2023
  AddToRoster(g, {.name = "Dec28", .expires = "December 2028"});
  AddToRoster(g, {.name = "Jan29", .expires = "January 2029"});
  AddToRoster(g, {.name = "Mar23b", .expires = "March 2023"});
  AddToRoster(g, {.name = "Owner", .expires = "January 2023", .codeline = "<OWNER>"});
  AddToRoster(g, {.name = "Jan23", .injury = "1", .expires = "January 2023"});
  AddToRoster(g, {.name = "Mar23a", .expires = "March 2023"});
  AddToRoster(g, {.name = "Feb24", .expires = "February 2024"});
  AddToRoster(g, {.name = "Free", .expires = "Free Agent"});
  AddToRoster(g, {.name = "Dec22", .expires = "December 2022"});
  AddToRoster(g, {.name = "Odd", .expires = "March  2024"});
  const RosterGrid grid = BuildRosterView(g, V::ByContractExpiry);
  EXPECT_EQ(grid.header[1].text, "Contract Expires");
  // Rows sort by year, then month, with equal dates in roster order (Mar23b was added before
  // Mar23a). Left out: Jan29, past the six years 2023 to 2028; Dec22, before the game year; the
  // free agent; the row whose codeline holds <OWNER>; and Odd, whose date has a double space.
  EXPECT_EQ(Column(grid), (Names{"Jan23", "Mar23b", "Mar23a", "Feb24", "Dec28"}));
  // Jan23 is red for its injury, and it is the only one of the ten workers missing from the
  // Available view, which leaves nine.
  EXPECT_TRUE(grid.rows[0][0].red);
  // The owner is listed by the other views.
  EXPECT_EQ(Column(BuildRosterView(g, V::Available)).size(), 9u);
}

// The screen's modes: booking mode survives a profile visit; the way back restores the view
// and the top row.
TEST(RosterScreenModel, BookingModeSurvivesAProfileVisitAndBackToBookingRestoresHome) {
  Game g = test::RosterGame();
  for (const char* n : {"A", "B", "C", "D", "E"}) AddToRoster(g, {.name = n});
  RosterModel m;
  m.OpenFromBooking(g);
  EXPECT_EQ(m.LastButtonCaption(), "Back To Booking");
  EXPECT_FALSE(m.BrandsEnabled());
  EXPECT_TRUE(m.ProfileReadOnly());
  ASSERT_TRUE(m.Select("Sort by Wages"));
  // Every worker earns 1000, so the wage tie falls back to name order, A to E.
  m.comboclick(g);
  EXPECT_EQ(m.ClickRow(0, 0), std::nullopt);  // the header row
  // Row 3, counting the header as row 0, is the third worker, C; the second argument is kept as
  // gridrow and later returned as the top row.
  EXPECT_EQ(m.ClickRow(3, 2), "C");
  EXPECT_EQ(m.combotext, "Sort by Wages");
  EXPECT_EQ(m.gridrow, 2);
  // Restoring rebuilds the remembered view and returns the remembered top row.
  EXPECT_EQ(m.RestoreRosterView(g), 2);
  EXPECT_EQ(m.Text(), "Sort by Wages");
  EXPECT_EQ(m.Grid().header[1].text, "Weekly Wages");
  EXPECT_EQ(m.LastButtonCaption(), "Back To Booking");
  // LastButton ends booking mode: the caption turns back to HOME and the brand controls are
  // enabled again.
  EXPECT_EQ(m.LastButton(), RosterExit::Booking);
  EXPECT_EQ(m.LastButtonCaption(), "HOME");
  EXPECT_TRUE(m.BrandsEnabled());
  m.OpenFromHome(g);
  EXPECT_EQ(m.LastButton(), RosterExit::Home);
  EXPECT_EQ(m.LastButtonCaption(), "HOME");
}

TEST(RosterScreenModel, TheRestoredTopRowIsTheLastRowWhenBeyondAndTheFirstViewWhenGone) {
  Game g = test::RosterGame();
  for (const char* n : {"A", "B", "C"}) AddToRoster(g, {.name = n});
  RosterModel m;
  m.OpenFromHome(g);
  // A remembered top row of 9 with only three rows comes back as 3, the last row.
  m.ClickRow(1, 9);
  EXPECT_EQ(m.RestoreRosterView(g), 3);  // three rows below the header
  // The remembered brand view is gone once the split ends.
  test::SplitBrands(g);
  m.FillRosterCombo(g);
  m.Select("View Red Roster Only");
  m.comboclick(g);
  m.ClickRow(2, 1);
  // Ending the split removes the Red entry, so the restore falls back to index 0, View All.
  g.promotions[test::OwnBase(g) + prom::RosterSplit] = "No";
  EXPECT_EQ(m.RestoreRosterView(g), 0);
  EXPECT_EQ(m.Text(), "View All");
}

// Brand entries built before a rename answer to no view: the grid stays, only marked again.
TEST(RosterScreenModel, AnOldBrandEntryAfterARenameChangesNothing) {
  Game g = test::RosterGame();
  test::SplitBrands(g);
  AddToRoster(g, {.name = "Solo", .brand = "Brand 2"});
  RosterModel m;
  m.OpenFromHome(g);
  m.Select("Sort by Morale");
  m.comboclick(g);
  m.brandname1 = "Crimson";  // the brand split screen renames without rebuilding the list
  m.Select("View Red Roster Only");
  test::AddTitle(g, "ZCW", "World", "U", "Solo");
  // The old entry text no longer maps to a brand view, so the Morale grid stays, but the marking
  // is redone and now shows Solo's new title in yellow.
  m.comboclick(g);
  EXPECT_EQ(m.Grid().header[1].text, "Morale");
  EXPECT_TRUE(m.Grid().rows[0][0].yellow);
  // Both brands named alike: the second entry shows Brand 1 too.
  test::SplitBrands(g, "Same", "Same");
  m.FillRosterCombo(g);
  // Index 11 is the second brand entry; it resolves to Brand 1, so Solo, on Brand 2, is not
  // listed.
  m.SelectIndex(11);
  m.comboclick(g);
  EXPECT_TRUE(m.Grid().rows.empty());
}

TEST(BrandSplitOpening, NoBrandsWhenANameIsDashOrEmptyAndTheDaysSentence) {
  Game g = test::RosterGame();
  test::ScratchFolder scratch;
  GameFolder folder(scratch.path());
  for (const char* missing : {"-", ""}) {
    // Brand 2 named "-" or left empty means no brands, whatever Brand 1 is called.
    test::SplitBrands(g, "Red", missing);
    const BrandSplitOpening o = PrepareBrandSplitScreen(g, folder);
    EXPECT_FALSE(o.hasBrands);
    EXPECT_TRUE(o.generalTextShown);
    EXPECT_EQ(o.generalText, "Your promotion does not currently have any Brands.");
    EXPECT_EQ(o.editBrandsCaption, "Create Brands");
    EXPECT_FALSE(o.splitEnabled);
    EXPECT_FALSE(o.draftEnabled);
    EXPECT_FALSE(o.logosAndNamesShown);
  }
  test::SplitBrands(g);
  g.promotions[test::OwnBase(g) + prom::Brand1LogoFile] = "red.jpg";  // named but missing
  struct Case {
    const char* split;
    const char* days;
    const char* status;
  };
  // The days sentence is left out for "-", is singular only for 1, and refers to the Split/Draft
  // while the split is active.
  const Case cases[] = {
      {"No", "-", "Your Brand Split is currently turned off."},
      {"No", "1", "Your Brand Split is currently turned off.\n\nIt has been 1 day since your last Brand Split ended."},
      {"No", "0", "Your Brand Split is currently turned off.\n\nIt has been 0 days since your last Brand Split ended."},
      {"Yes", "12",
       "Your Brand Split is currently Active.\n\nIt has been 12 days since your last Brand Split/Draft."},
  };
  for (const Case& c : cases) {
    g.promotions[test::OwnBase(g) + prom::RosterSplit] = c.split;
    g.maindata[md::DaysSinceBrandSplit] = c.days;
    const BrandSplitOpening o = PrepareBrandSplitScreen(g, folder);
    EXPECT_TRUE(o.hasBrands);
    EXPECT_EQ(o.statusText, c.status);
    EXPECT_EQ(o.splitCaption, std::string(c.split) == "Yes" ? "End Split" : "Instant Split");
    EXPECT_EQ(o.brand1Name, "Red");
    // The named logo file does not exist, so no logo is shown and the file name comes back empty.
    EXPECT_FALSE(o.logo1);
    EXPECT_EQ(o.brand1LogoFile, "");
  }
}

}  // namespace
}  // namespace tb
