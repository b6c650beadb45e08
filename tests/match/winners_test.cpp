#include "match/winners.h"

#include "match/show_fixture.h"

namespace tb {
namespace {

class Winners : public test::ShowWorld {
 public:
  const std::string& Winner(int n = 1) const { return Field(n, card::Winner); }
  void Pops(std::initializer_list<std::pair<const char*, const char*>> who) {
    for (auto [name, pop] : who) Add({.name = name, .pop = pop});
  }
};

// Two-sided bands at their edges: the draw that still gives the favourite the match, and the
// one that gives it to the other side.
TEST_F(Winners, TwoSidedBandEdges) {
  struct Case { int gap, n; };
  for (const Case c : {Case{4, 2}, {5, 4}, {9, 4}, {10, 7}, {14, 7}, {15, 11}, {19, 11}, {20, 26}}) {
    SCOPED_TRACE("gap " + std::to_string(c.gap));
    Script({{c.n - 1, c.n}});
    EXPECT_EQ(TwoSidedWinnerRow(c.gap, rng), 0);
    Script({{c.n, c.n}});
    EXPECT_EQ(TwoSidedWinnerRow(c.gap, rng), 1);
  }
  Script({{1, 2}});
  EXPECT_EQ(TwoSidedWinnerRow(0, rng), 0);
}

TEST_F(Winners, SinglesFavouriteAndPlayerChoicesKept) {
  Pops({{"Hi", "70"}, {"Lo", "60"}, {"Pick", "10"}, {"Other", "90"}});
  BookWith(1, "Singles", {"Lo", "Hi"});
  Set(g.matches, card::WinType, "DQ");  // a decided match is always clean
  BookWith(2, "Singles", {"Pick", "Other"});
  Set(g.matches, card::MatchBase(2) + card::Winner, "Pick");
  Set(g.matches, card::MatchBase(3) + card::Winner, "Auto");  // a free slot is left alone
  Script({{6, 7}});  // gap 10: 6 in 7 for the favourite
  choosewinner(g, rng);
  EXPECT_EQ(Winner(1), "Hi");
  EXPECT_EQ(Field(1, card::WinType), "Normal");
  EXPECT_EQ(Winner(2), "Pick");
  EXPECT_EQ(Field(2, card::WinType), "Normal");
  EXPECT_EQ(Field(3, card::Number), "");
  EXPECT_EQ(Field(3, card::WinType), "");
}

// A place that names nobody on the roster scores 0, not what an earlier match left there.
TEST_F(Winners, AnUnknownParticipantScoresNothing) {
  Pops({{"Star", "90"}, {"Jobber", "10"}});
  BookWith(1, "Singles", {"Star", "Jobber"});
  BookWith(2, "Singles", {"Ghost", "Jobber"});
  Script({{1, 26}, {1, 7}});  // the favourite of each match wins
  choosewinner(g, rng);
  EXPECT_EQ(Winner(1), "Star");
  EXPECT_EQ(Winner(2), "Jobber");
}

TEST_F(Winners, ScoresCountNonWorkersAndTheTitleHolders) {
  Add({.name = "Suit", .pop = "8", .ringstyle = "Non-Worker"});
  Pops({{"Champ", "60"}, {"Mate", "61"}});
  Title("ZWA", "Tag Gold", "<TYP=TAG>", "All", "Champs");
  Set(g.Championships, championships::HolderMember1, "Champ");
  Set(g.Championships, championships::HolderMember2, "Mate");
  BookWith(1, "Tag Team", {"Champ", "Mate", "Suit", "Champ"}, "None", "Tag Gold");
  const auto s = ScoreParticipants(g, 0);
  EXPECT_EQ(s[0], 65);
  EXPECT_EQ(s[1], 66);
  EXPECT_EQ(s[2], -2);
  EXPECT_EQ(s[3], 65);
  BookWith(2, "Singles", {"Champ", "Suit"});  // no title at stake: no bonus
  EXPECT_EQ(ScoreParticipants(g, card::MatchBase(2))[0], 60);
}

TEST_F(Winners, TeamSidesAverageRoundingDown) {
  Pops({{"A1", "71"}, {"A2", "72"}, {"B1", "-3"}, {"B2", "0"}});
  BookWith(1, "Tag Team", {"A1", "A2", "B1", "B2"});
  Set(g.matches, card::TeamName(1), "Team A");
  Set(g.matches, card::TeamName(2), "Team B");
  // 71 against -2: a gap of 73, the favourite wins on 1..25 of 26.
  Script({{26, 26}});
  choosewinner(g, rng);
  EXPECT_EQ(Winner(), "Team B");
}

TEST_F(Winners, HandicapAndIntergenderBands) {
  struct Case { const char* pairPop; const char* singlePop; int k, n; const char* winner; };
  // Pairs of equal members against a single of 80: d = 2p - 80.
  for (const Case c : {Case{"70", "80", 7, 10, "Single"}, {"70", "80", 8, 10, "Pair"}, {"70", "79", 4, 10, "Single"},
                       {"70", "79", 5, 10, "Pair"}, {"75", "80", 5, 10, "Pair"}, {"75", "79", 2, 10, "Single"},
                       {"75", "79", 3, 10, "Pair"}, {"80", "80", 3, 10, "Pair"}, {"80", "79", 1, 21, "Single"},
                       {"80", "79", 2, 21, "Pair"}}) {
    SCOPED_TRACE(std::string(c.pairPop) + " v " + c.singlePop);
    SetUp();
    Pops({{"P1", c.pairPop}, {"P2", c.pairPop}, {"Single", c.singlePop}});
    BookWith(1, "2 on 1 Handicap Match", {"P1", "P2", "Single"});
    Set(g.matches, card::TeamName(1), "Pair");
    Script({{c.k, c.n}});
    choosewinner(g, rng);
    EXPECT_EQ(Winner(), c.winner);
  }
  struct Inter { const char* man; const char* woman; int k; const char* winner; };
  for (const Inter c : {Inter{"70", "60", 1, "Him"}, {"60", "60", 1, "Her"}, {"60", "60", 2, "Him"},
                        {"10", "60", 3, "Her"}, {"10", "60", 4, "Him"}}) {
    SCOPED_TRACE(std::string(c.man) + " v " + c.woman);
    SetUp();
    Pops({{"Him", c.man}, {"Her", c.woman}});
    BookWith(1, "Intergender Match", {"Him", "Her"});
    Script({{c.k, 10}});
    choosewinner(g, rng);
    EXPECT_EQ(Winner(), c.winner);
  }
}

TEST_F(Winners, MultiWayRowsByBand) {
  // Three sides at a gap of 20: 25, 12 and 1 in 38.
  EXPECT_EQ((Script({{25, 38}}), MultiWayWinnerRow(3, 20, rng)), 0);
  EXPECT_EQ((Script({{26, 38}}), MultiWayWinnerRow(3, 20, rng)), 1);
  EXPECT_EQ((Script({{38, 38}}), MultiWayWinnerRow(3, 20, rng)), 2);
  EXPECT_EQ((Script({{4, 4}}), MultiWayWinnerRow(4, 4, rng)), 3);
  EXPECT_EQ((Script({{7, 10}}), MultiWayWinnerRow(4, 5, rng)), 1);
  EXPECT_EQ((Script({{8, 10}}), MultiWayWinnerRow(4, 9, rng)), 2);
  EXPECT_EQ((Script({{56, 99}}), MultiWayWinnerRow(6, 30, rng)), 2);
  EXPECT_EQ((Script({{98, 99}}), MultiWayWinnerRow(6, 30, rng)), 4);
  EXPECT_EQ((Script({{37, 40}}), MultiWayWinnerRow(6, 10, rng)), 4);

  // A 4 way tag: the team name is written; sides of 71 (71 and 72) and three of 60: gap 11.
  Pops({{"A1", "71"}, {"A2", "72"}, {"B1", "60"}, {"B2", "60"}, {"C1", "60"}, {"C2", "60"}, {"D1", "60"}, {"D2", "60"}});
  BookWith(1, "4 Way Tag Team", {"B1", "B2", "A1", "A2", "C1", "C2", "D1", "D2"});
  for (int k = 1; k <= 4; ++k) Set(g.matches, card::TeamName(k), "Team " + std::to_string(k));
  Script({{6, 13}});
  choosewinner(g, rng);
  EXPECT_EQ(Winner(), "Team 2");
}

TEST_F(Winners, BattleRoyalPools) {
  auto entrants = [&](int slot, std::initializer_list<const char*> pops) {
    auto& rows = g.battleroyals.royals[static_cast<std::size_t>(slot)].entrants;
    rows.clear();
    int k = 0;
    for (const char* pop : pops) {
      EntrantRow r{};
      r[entrant::Name] = "E" + std::to_string(++k) + "/" + pop;
      r[entrant::Pop] = pop;
      rows.push_back(r);
    }
  };
  Book(1, "Battle Royal");
  g.show.BattleRoyalNum1 = "0";
  // Four entrants of whom one is far above: all four in the pool, sorted by draw value.
  entrants(0, {"55", "95", "50", "60"});
  Script({{4, 4}});
  EXPECT_EQ(BattleRoyalAutoWinner(g, 0, rng), "E3/50");
  EXPECT_EQ(g.battleroyals.royals[0].entrants[0][entrant::Pop], "95");
  // Ten entrants: 2 at 90, then +4 at 85: a pool of six.
  entrants(0, {"95", "92", "88", "86", "84", "80", "75", "70", "60", "50"});
  Script({{6, 6}});
  EXPECT_EQ(BattleRoyalAutoWinner(g, 0, rng), "E6/80");
  // Counted twice: 95, 95, 95, 60 would give a pool of six; it stays within the entrants.
  entrants(0, {"95", "95", "95", "60"});
  Script({{4, 4}});
  EXPECT_EQ(BattleRoyalAutoWinner(g, 0, rng), "E4/60");
  // The runner-up the player fixed never wins.
  g.battleroyals.royals[0].runner = "E4/60";
  Script({{3, 3}});
  EXPECT_EQ(BattleRoyalAutoWinner(g, 0, rng), "E3/95");

  // Two battle royals on one card are decided from their own entrants.
  g.battleroyals.royals[0].runner = "Auto";
  Book(2, "Battle Royal");
  g.show.BattleRoyalNum2 = "20";
  entrants(1, {"10", "20", "30", "40"});
  Script({{1, 4}, {1, 4}});
  choosewinner(g, rng);
  EXPECT_EQ(Winner(1), "E1/95");
  EXPECT_EQ(Winner(2), "E4/40");
}

}  // namespace
}  // namespace tb
