/*
 * Checks the brand draft from start to finish. FillDraftFieldLists picks the eligible workers and
 * the numbers of picks offered. BuildCandidates turns names into grid rows with a position, a
 * bonus and marks, and SortCandidates orders that grid. CandidateText and PickAnnouncement word a
 * candidate, while EmptyBoard and PickOrder lay out the rounds. ChooseAutomaticPick makes the
 * computer's picks and keeps an AutoPickMemory between calls, and CompleteDraft applies the
 * finished board to the roster. Every world comes from DraftWorld: ZWA with the brands Red and
 * Blue, and KGW as its developmental territory.
 */
#include "world/draft.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "data/news.h"
#include "support/fakes.h"
#include "world/draft_fixture.h"

namespace tb {
namespace {

using test::AddDraftTitle;
using test::AddDraftWorker;
using test::DraftWorld;

// Both ends are included, so Range(5, 7) is {"5", "6", "7"}.
std::vector<std::string> Range(int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(Str(k));
  return out;
}

TEST(DraftField, PicksOfferedFollowTheFieldSize) {
  struct Case {
    int field;
    const char* remembered;
    std::vector<std::string> choices;
    const char* picks;
  };
  // Fields under 10 offer no pick counts. Otherwise the choices run from 5 to half the field,
  // rounded down and capped at 100: 27 gives 5..13, 28 gives 5..14 and 250 gives 5..100. With
  // nothing remembered, the default is the largest choice when that is 13 or less, and 10 when it
  // is 14 or more.
  const Case cases[] = {
      {9, "", {}, ""},
      {10, "", {"5"}, "5"},
      {11, "", {"5"}, "5"},
      {27, "", Range(5, 13), "13"},
      {28, "", Range(5, 14), "10"},
      {250, "", Range(5, 100), "10"},
      {40, "12", Range(5, 20), "12"},  // a remembered choice still offered stays
      {22, "12", Range(5, 11), "11"},  // no longer offered: the largest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const Game g = DraftWorld(c.field);
    const DraftField f =
        FillDraftFieldLists(g, {.wholeRoster = false, .checked = {}, .excluded = {}, .picks = c.remembered});
    EXPECT_EQ(f.eligible.size(), static_cast<std::size_t>(c.field));
    EXPECT_EQ(f.pickChoices, c.choices);
    EXPECT_EQ(f.picks, c.picks);
  }
}

TEST(DraftField, EligibilityPartnersAndExclusions) {
  Game g = DraftWorld(10);
  AddDraftWorker(g, {.name = "announcer", .roles = "0"});
  AddDraftWorker(g, {.name = "Legend", .retire = "R"});
  AddDraftWorker(g, {.name = "Dev Kid", .promotion = "KGW"});
  AddDraftWorker(g, {.name = "Dev Ref", .promotion = "KGW", .roles = "0"});
  AddDraftWorker(g, {.name = "Stranger", .promotion = "OTH"});
  // Owned either way round, or developmental; any other relation is not a partner.
  const List more{"OTH", "ZWA", "2", "3", "", "", "0", "0", "0", "-", "0", "-",
                  "ABC", "ZWA", "-", "OWN", "", "", "0", "0", "0", "-", "0", "-"};
  g.promrel.insert(g.promrel.end(), more.begin(), more.end());
  // Partners come out ordered by name. OTH's row does not qualify, so Stranger can never join the
  // field.
  EXPECT_EQ(DraftPartnerPromotions(g), (std::vector<std::string>{"ABC", "KGW"}));

  // Default options give only ZWA's ten wrestlers, leaving out the announcer with roles "0" and
  // the retired Legend.
  DraftField f = FillDraftFieldLists(g, {});
  EXPECT_EQ(f.eligible.size(), 10u);
  // The whole roster adds the announcer and Legend, giving 12. Checking KGW then adds both of its
  // workers, the referee included, giving 14.
  f = FillDraftFieldLists(g, {.wholeRoster = true, .checked = {}, .excluded = {}, .picks = ""});
  EXPECT_EQ(f.eligible.front(), "announcer");  // ordered by name without regard to case
  EXPECT_EQ(f.eligible.size(), 12u);
  f = FillDraftFieldLists(g, {.wholeRoster = true, .checked = {"KGW"}, .excluded = {}, .picks = ""});
  EXPECT_EQ(f.eligible.size(), 14u);

  // Exclusions leave the field; those whose owner leaves the field are forgotten, all at once.
  f = FillDraftFieldLists(g, {.wholeRoster = true, .checked = {"KGW"},
                              .excluded = {"Dev Kid", "Dev Ref", "Legend", "W03"}, .picks = ""});
  EXPECT_EQ(f.excluded, (std::vector<std::string>{"Dev Kid", "Dev Ref", "Legend", "W03"}));
  // Excluding four of the fourteen leaves ten.
  EXPECT_EQ(f.eligible.size(), 10u);
  f = FillDraftFieldLists(g, {.wholeRoster = false, .checked = {}, .excluded = f.excluded, .picks = ""});
  // Unchecking KGW forgets its two workers' exclusions, and dropping the whole roster forgets
  // Legend's, so only W03 stays excluded out of ten wrestlers.
  EXPECT_EQ(f.excluded, std::vector<std::string>{"W03"});
  EXPECT_EQ(f.eligible.size(), 9u);
}

TEST(DraftCandidates, ColumnsMarksAndPickBonus) {
  Game g = DraftWorld(0);
  AddDraftWorker(g, {.name = "Ace", .pop = "80", .ent = "61", .roles = "3"});
  AddDraftWorker(g, {.name = "Veteran", .roles = "1", .retire = "D"});
  AddDraftWorker(g, {.name = "Semi", .roles = "0", .retire = "S", .injury = "3", .status = "Broken arm"});
  AddDraftWorker(g, {.name = "Dev Champ", .promotion = "KGW"});
  AddDraftWorker(g, {.name = "Plain"});
  AddDraftTitle(g, "ZWA", "World Champion", "SING", "U", "Ace");
  AddDraftTitle(g, "ZWA", "Tag Team Champions", "TAG", "M", "Ace & Semi", "Semi", "Ace");
  AddDraftTitle(g, "ZWA", "Heritage Champion", "SING", "U", "Veteran");
  AddDraftTitle(g, "KGW", "Rising Star", "SING", "L", "Dev Champ");
  AddDraftTitle(g, "OTH", "Outside Champion", "SING", "U", "Plain");  // a third promotion's title
  AddDraftTitle(g, "ZWA", "Vacant Belt", "SING", "U", "Vacant");
  AddDraftTitle(g, "ZWA", "Odd Belt", "SING", "X", "Semi");  // gold, but no bonus

  // Grid rows keep the order of the names passed in, which the expectations index by.
  const auto grid = BuildCandidates(g, {"Ace", "Veteran", "Semi", "Dev Champ", "Plain"});
  struct Expect {
    const char* position;
    long long bonus;
    bool gold, red;
  };
  const Expect expected[] = {
      {"UC", 75, true, false},   // U singles 60 + M tag 15
      {"LC", -40, true, false},  // retirement announced -100 + U singles 60
      {"NW", -15, true, true},   // semi-retired -30 + M tag 15 + an odd card level 0
      {"MC", 10, true, false},   // a title of its own promotion counts
      {"MC", 0, false, false},
  };
  for (std::size_t i = 0; i < grid.size(); ++i) {
    SCOPED_TRACE(grid[i].name);
    EXPECT_EQ(grid[i].position, expected[i].position);
    EXPECT_EQ(grid[i].bonus, expected[i].bonus);
    EXPECT_EQ(grid[i].titleHolder, expected[i].gold);
    // The red mark here comes from Semi's injury. Gold marks any title held, even one with an odd
    // card level that adds no bonus.
    EXPECT_EQ(grid[i].unavailable, expected[i].red);
  }
  EXPECT_EQ(grid[0].promotion, "ZWA");
  EXPECT_EQ(grid[0].draw, "80");
  // The pick score adds the draw of 80, an ability of 30.5 (half of Ace's ent of 61) and the 75
  // bonus.
  EXPECT_DOUBLE_EQ(grid[0].PickScore(), 80 + 30.5 + 75);
}

TEST(DraftCandidates, SortingTogglesAndKeepsBonusesAndMarks) {
  Game g = DraftWorld(0);
  AddDraftWorker(g, {.name = "Bo", .pop = "9"});
  AddDraftWorker(g, {.name = "al", .pop = "70", .injury = "2"});
  AddDraftWorker(g, {.name = "Cy", .pop = "100"});
  AddDraftTitle(g, "ZWA", "World Champion", "SING", "U", "Cy");
  auto grid = BuildCandidates(g, {"al", "Bo", "Cy"});
  auto names = [&] {
    std::string s;
    for (const auto& c : grid) s += c.name + " ";
    return s;
  };
  DraftSort sort;  // the start counts as sorted by name, ascending
  SortCandidates(grid, sort, 0);
  // Since the start counts as sorted by name ascending, clicking the name heading first sorts it
  // descending, comparing without regard to case.
  EXPECT_EQ(names(), "Cy Bo al ");
  SortCandidates(grid, sort, 3);
  EXPECT_EQ(names(), "Bo al Cy ");  // draw compared as numbers: 9 < 70 < 100
  SortCandidates(grid, sort, 3);
  // A second click on the same heading reverses the order.
  EXPECT_EQ(names(), "Cy al Bo ");
  SortCandidates(grid, sort, 0);
  EXPECT_EQ(names(), "al Bo Cy ");
  SortCandidates(grid, sort, 3);
  EXPECT_EQ(names(), "Bo al Cy ");  // another heading sorts ascending again
  // Bonuses and marks travel with their rows through every sort: Cy keeps the title bonus and
  // gold, and "al" keeps its injury mark.
  EXPECT_EQ(grid[2].bonus, 60);
  EXPECT_TRUE(grid[2].titleHolder);
  EXPECT_TRUE(grid[1].unavailable);
  std::vector<DraftCandidate> empty;
  // Sorting an empty grid is allowed and leaves it empty.
  SortCandidates(empty, sort, 1);
  EXPECT_TRUE(empty.empty());
}

TEST(DraftCandidates, TheCandidateTextNamesTheBestTitleAndAvailability) {
  Game g = DraftWorld(0);
  AddDraftWorker(g, {.name = "Two"});
  AddDraftWorker(g, {.name = "Three", .injury = "4", .status = "Torn muscle"});
  AddDraftWorker(g, {.name = "None"});
  AddDraftTitle(g, "ZWA", "Lower Champion", "SING", "L", "Two");
  AddDraftTitle(g, "ZWA", "Tag Team Champions", "TAG", "U", "x", "Two", "Three");
  AddDraftTitle(g, "ZWA", "Midcard Champion", "SING", "M", "Three");
  AddDraftTitle(g, "ZWA", "Trios Champions", "TRIO", "LM", "y", "a", "b", "Three");
  AddDraftTitle(g, "ZWA", "Odd Champion", "SING", "Z", "Three");
  const auto grid = BuildCandidates(g, {"Two", "Three", "None"});
  const auto two = TitlesHeldBy(g, grid[0]);
  // The text is the name, a blank line, the best title with a count of the other titles, and then
  // availability. Two's upper tag title outranks its lower singles title.
  EXPECT_EQ(CandidateText(g, grid[0], two), "Two\n\n- One half of Tag Team Champions +1 other\n- Available to work");
  // The announcement names the first title in table order.
  EXPECT_EQ(PickAnnouncement(g, grid[0], two), "Lower Champion Two!");
  // Three holds four titles but only three are counted, the best named and two others. The injury
  // status text replaces "Available to work".
  EXPECT_EQ(CandidateText(g, grid[1], TitlesHeldBy(g, grid[1])),
            "Three\n\n- One half of Tag Team Champions +2 others\n- Torn muscle");
  EXPECT_EQ(CandidateText(g, grid[2], TitlesHeldBy(g, grid[2])), "None\n\n- Available to work");
  DraftCandidate outsider = grid[2];
  outsider.promotion = "KGW";
  // A candidate from another promotion without a title is announced with that promotion's
  // initials.
  EXPECT_EQ(PickAnnouncement(g, outsider, {}), "None from KGW!");
}

TEST(DraftBoard, OrdinalsAndPickOrder) {
  const auto board = EmptyBoard(100);
  const std::map<int, std::string> expected{{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},  {11, "11th"},
                                            {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},
                                            {100, "100th"}};
  // 11th to 13th take "th", while 21st, 22nd and 23rd take the usual endings.
  for (const auto& [n, text] : expected) EXPECT_EQ(board[static_cast<std::size_t>(n - 1)].ordinal, text);
  // Six entries, starting with brand 2 and alternating.
  EXPECT_EQ(PickOrder(2, 3), (std::vector<int>{2, 1, 2, 1, 2, 1}));
  EXPECT_TRUE(EmptyBoard(0).empty());
}

// ----- automatic picks -----

struct AutoCase {
  // Each case owns its game, grid and memory. The memory carries holds and the draft gender from
  // one Pick to the next.
  Game g = DraftWorld(0);
  std::vector<DraftCandidate> grid;
  AutoPickMemory memory;
  // Builds a scripted random source from `draws` for each call and returns the chosen grid index.
  std::size_t Pick(int round, int brand = 1, Picker p1 = Picker::Auto, Picker p2 = Picker::Auto,
                   std::vector<double> draws = {0.0}) {
    test::ScriptedRng rng(std::move(draws));
    return ChooseAutomaticPick(g, grid, round, brand, p1, p2, memory, rng);
  }
  std::string PickName(int round, int brand = 1, Picker p1 = Picker::Auto, Picker p2 = Picker::Auto,
                       std::vector<double> draws = {0.0}) {
    return grid[Pick(round, brand, p1, p2, std::move(draws))].name;
  }
};

TEST(AutomaticPick, RoundOnePrefersThePlayersTopSinglesChampions) {
  AutoCase a;
  AddDraftWorker(a.g, {.name = "Big", .pop = "95"});
  AddDraftWorker(a.g, {.name = "Champ85", .pop = "85"});
  AddDraftWorker(a.g, {.name = "Champ90", .pop = "90"});
  AddDraftWorker(a.g, {.name = "Queen", .pop = "99", .gender = "Female"});
  AddDraftWorker(a.g, {.name = "DevChamp", .promotion = "KGW", .pop = "98"});
  AddDraftTitle(a.g, "ZWA", "World", "SING", "U", "Champ85");
  AddDraftTitle(a.g, "ZWA", "Heritage", "SING", "U", "Champ90");
  AddDraftTitle(a.g, "ZWA", "Women's", "SING", "U", "Queen");
  AddDraftTitle(a.g, "KGW", "Dev", "SING", "U", "DevChamp");
  a.grid = BuildCandidates(a.g, {"Big", "Champ85", "Champ90", "Queen", "DevChamp"});
  a.memory.gender = "Male";
  // Of ZWA's male singles champions the higher draw wins. Queen is a woman, and DevChamp's title
  // belongs to KGW.
  EXPECT_EQ(a.PickName(1), "Champ90");
  // Removes Champ90 so that brand 2 gets the other champion.
  a.grid.erase(a.grid.begin() + 2);
  EXPECT_EQ(a.PickName(1, 2), "Champ85");
  // Removes Champ85, leaving Big, Queen and DevChamp.
  a.grid.erase(a.grid.begin() + 1);
  // No champion of the player's left: the best draw of the draft gender (not the other
  // promotion's champion, not the woman).
  EXPECT_EQ(a.PickName(1), "DevChamp");
  // Removes DevChamp, so the best male draw left is Big.
  a.grid.erase(a.grid.begin() + 2);
  EXPECT_EQ(a.PickName(1), "Big");
}

TEST(AutomaticPick, RoundOneTiesAndNobodyAboveZero) {
  AutoCase a;
  AddDraftWorker(a.g, {.name = "She", .pop = "0", .gender = "Female"});
  AddDraftWorker(a.g, {.name = "First88", .pop = "88"});
  AddDraftWorker(a.g, {.name = "Second88", .pop = "88"});
  a.grid = BuildCandidates(a.g, {"She", "First88", "Second88"});
  a.memory.gender = "Male";
  // Two equal draws of 88: the earlier row wins.
  EXPECT_EQ(a.PickName(1), "First88");
  for (auto& c : a.grid) c.draw = "0";
  EXPECT_EQ(a.PickName(1), "First88");  // nobody above 0: the first of the draft gender
  a.memory.gender = "Female";
  EXPECT_EQ(a.PickName(1), "She");
  a.grid.erase(a.grid.begin());
  EXPECT_EQ(a.PickName(1), "First88");  // nobody of the gender: the first candidate
}

TEST(AutomaticPick, LaterRoundsDrawFromThePoolAtTheFirstThresholdWithFour) {
  AutoCase a;
  // Scores 201, 199, 197, 196, 194 (ability 0, bonus 0).
  for (const char* pop : {"194", "201", "197", "199", "196"})
    AddDraftWorker(a.g, {.name = std::string("S") + pop, .pop = pop, .ent = "0"});
  // The pool keeps grid order, which follows the names list here rather than the scores.
  a.grid = BuildCandidates(a.g, {"S194", "S201", "S197", "S199", "S196"});
  // At 200 one name; at 195 four, in grid order; each taken for its quarter of [0, 1).
  const char* expected[] = {"S201", "S197", "S199", "S196"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(a.PickName(2, 1, Picker::Auto, Picker::You, {(k + 0.5) / 4}), expected[k]);
  // From round 7 the step is 7: 200, 193 takes all five.
  EXPECT_EQ(a.PickName(7, 1, Picker::Auto, Picker::You, {0.0}), "S194");
}

TEST(AutomaticPick, ThePoolReleasesHoldsAndGenderBelowZeroAndAlwaysEnds) {
  AutoCase a;
  AddDraftWorker(a.g, {.name = "M1", .pop = "30"});
  AddDraftWorker(a.g, {.name = "F1", .pop = "60", .gender = "Female"});
  AddDraftWorker(a.g, {.name = "F2", .pop = "50", .gender = "Female"});
  AddDraftWorker(a.g, {.name = "Held", .pop = "90"});
  AddDraftWorker(a.g, {.name = "Old", .pop = "10", .retire = "R"});  // score -90 + 25
  a.grid = BuildCandidates(a.g, {"M1", "F1", "F2", "Held", "Old"});
  // The draft gender is Male, brand 1 holds Held, and brand 2 holds nobody.
  a.memory = {"Male", "Held", ""};
  // Only one man qualifies and one is held: below 0 the hold and the gender are released, and
  // the pool at -5 holds the four best, the held wrestler among them.
  EXPECT_EQ(a.PickName(3, 2, Picker::Auto, Picker::Auto, {0.99}), "Held");
  EXPECT_EQ(a.memory.gender, "All");
  EXPECT_EQ(a.memory.target1, "");
  // Three candidates or fewer: the best score left, the earlier row on a tie.
  a.grid.resize(3);
  a.grid[2].draw = "60";
  a.grid[2].ability = "25";
  a.grid[1].ability = "25";
  EXPECT_EQ(a.PickName(5), "F1");
  a.grid.resize(1);
  // A single candidate is always taken, whatever the round.
  EXPECT_EQ(a.PickName(9), "M1");
}

TEST(AutomaticPick, APartnerOfTheTagChampionsIsHeld) {
  AutoCase a;
  AddDraftWorker(a.g, {.name = "Left", .pop = "199"});
  AddDraftWorker(a.g, {.name = "Right", .pop = "10"});
  AddDraftWorker(a.g, {.name = "Trio", .pop = "190"});
  for (const char* x : {"X1", "X2", "X3", "X4"}) AddDraftWorker(a.g, {.name = x, .pop = "190"});
  AddDraftTitle(a.g, "ZWA", "Tag", "TAG", "M", "Left & Right", "Left", "Right");
  AddDraftTitle(a.g, "ZWA", "Trios", "TRIO", "M", "Trio & Co", "Trio", "X1", "Right");
  a.grid = BuildCandidates(a.g, {"Left", "Right", "Trio", "X1", "X2", "X3", "X4"});
  // Brand 1 automatic against the player: always held for Brand 1.
  EXPECT_EQ(a.PickName(2, 1, Picker::Auto, Picker::You), "Left");
  EXPECT_EQ(a.memory.target1, "Right");
  // Its next automatic pick takes the partner whatever the scores, and lets go.
  EXPECT_EQ(a.PickName(3, 1, Picker::Auto, Picker::You), "Right");
  EXPECT_EQ(a.memory.target1, "");
  // Both automatic: 1..80 holds for the picking brand, 81..100 for the other.
  a.memory = {};
  // The first draw goes to the pool and the second decides the hold. 0.79 falls in 1..80, so the
  // hold goes to the picking brand 2 as target2.
  EXPECT_EQ(a.PickName(2, 2, Picker::Auto, Picker::Auto, {0.0, 0.79}), "Left");
  EXPECT_EQ(a.memory.target2, "Right");
  a.memory = {};
  // 0.80 falls just past 80, into 81..100, so the hold goes to the other brand as target1.
  a.PickName(2, 2, Picker::Auto, Picker::Auto, {0.0, 0.80});
  EXPECT_EQ(a.memory.target1, "Right");
  EXPECT_EQ(a.memory.target2, "");
  // A held partner whom the player took is dropped without a word.
  a.memory = {"All", "Gone", ""};
  // "Gone" is not in the grid, so the hold is cleared and the pick goes ahead normally.
  EXPECT_EQ(a.PickName(2, 1, Picker::Auto, Picker::You), "Left");
  EXPECT_EQ(a.memory.target1, "");
  // A trios champion holds nobody.
  a.memory = {};
  a.grid.erase(a.grid.begin());
  // With Left gone, Trio has the best score. Its trios title, which Right also holds, sets no
  // hold.
  EXPECT_EQ(a.PickName(2, 1, Picker::Auto, Picker::You), "Trio");
  EXPECT_EQ(a.memory.target1, "");
}

// ----- completion -----

TEST(DraftCompletion, BrandsOutsidersLotteryAndTheVerdict) {
  Game g = DraftWorld(12);
  g.maindata[md::DaysSinceBrandSplit] = "400";
  const std::size_t dev = AddDraftWorker(g, {.name = "Dev Kid", .promotion = "KGW", .gender = "Female"});
  const std::size_t devLeft = AddDraftWorker(g, {.name = "Dev Left", .promotion = "KGW"});
  // A morale value other than the drafted 100, to show that the player's own worker keeps it.
  g.roster.morale[0] = "33";
  g.roster.brand[1] = "Brand 1";
  test::AddDraftWorker(g, {.name = "Excluded"});
  g.roster.brand.back() = "Brand 2";
  // W00 is already in the win-loss and momentum lists, so only Dev Kid should be appended.
  g.WLNames = {"W00"};
  g.WLGenders = {"Male"};
  g.WLWins = {"4"};
  g.WLLosses = {"2"};
  g.momentum = {"60"};
  std::vector<DraftBoardRow> board = EmptyBoard(2);
  board[0].pick1 = "W00";
  board[0].pick2 = "W01";  // was on Brand 1
  board[1].pick1 = "Dev Kid";
  board[1].pick2 = "W02";
  std::vector<std::string> leftNames{"Dev Left"};
  for (int k = 3; k < 10; ++k) leftNames.push_back("W0" + Str(k));
  const auto left = BuildCandidates(g, leftNames);
  // The seed fixes the lottery draw, but the expectations check only the balance of the split.
  StdRng rng(5);
  CompleteDraft(g, board, left, true, rng);

  const Roster& r = g.roster;
  // W00 goes to brand 1 and W01 goes from Brand 1 to brand 2. Dev Kid moves from KGW to ZWA on
  // brand 1 with full morale, a 0-0 record and momentum 80.
  EXPECT_EQ(r.brand[0], "Brand 1");
  EXPECT_EQ(r.morale[0], "33");  // the player's own keeps morale and row
  EXPECT_EQ(r.brand[1], "Brand 2");
  EXPECT_EQ(r.brand[dev], "Brand 1");
  EXPECT_EQ(r.promotion[dev], "ZWA");
  EXPECT_EQ(r.morale[dev], "100");
  EXPECT_EQ(g.WLNames, (List{"W00", "Dev Kid"}));
  EXPECT_EQ(g.WLGenders.back(), "Female");
  EXPECT_EQ(g.WLWins.back(), "0");
  EXPECT_EQ(g.WLLosses.back(), "0");
  EXPECT_EQ(g.momentum.back(), "80");
  // Seven of the player's own in the lottery: four on one brand, three on the other.
  std::map<std::string, int> drawn;
  for (int k = 3; k < 10; ++k) ++drawn[r.brand[static_cast<std::size_t>(k)]];
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_EQ(std::abs(drawn["Brand 1"] - drawn["Brand 2"]), 1);
  EXPECT_EQ(r.brand[devLeft], "All");          // another promotion's leftover
  EXPECT_EQ(r.promotion[devLeft], "KGW");
  // W10 was never on the board or among the leftovers, so it keeps "All", as does the worker whose
  // brand was already set outside the draft.
  EXPECT_EQ(r.brand[10], "All");               // outside the field
  EXPECT_EQ(r.brand.back(), "Brand 2");
  EXPECT_EQ(test::Prom(g, 0, prom::RosterSplit), "Yes");
  EXPECT_EQ(g.maindata[md::DaysSinceBrandSplit], "0");
  EXPECT_EQ(test::Prom(g, 0, prom::Momentum), "60");  // 400 days: the start's nice boost
  EXPECT_EQ(g.newslist.size(), inbox::kStride);
}

TEST(DraftCompletion, WithoutTheLotteryTheLeftoversKeepTheirBrand) {
  Game g = DraftWorld(4);
  const auto left = BuildCandidates(g, {"W02", "W03"});
  StdRng rng(1);
  CompleteDraft(g, EmptyBoard(1), left, false, rng);
  // With the lottery off, the leftovers W02 and W03 keep "All". The split is still switched on
  // even though the board is empty.
  EXPECT_EQ(g.roster.brand, (List{"All", "All", "All", "All"}));
  EXPECT_EQ(test::Prom(g, 0, prom::RosterSplit), "Yes");
}

}  // namespace
}  // namespace tb
