#include "match/match_stats.h"

#include "match/show_fixture.h"
#include "support/figure_moves.h"

namespace tb {
namespace {

using test::Fighter;

class MatchStats : public test::ShowWorld {};

// The worked example: ent 80/70, hardcore 40/60 rated on entertainment only, charisma 70,
// morale 72, condition 88: 0.65 x 75 + 7 + 5 + 8 = 68.75.
TEST_F(MatchStats, WorkedExampleAndDisqualification) {
  for (const auto& [winType, expected] : {std::pair{"Normal", "68"}, std::pair{"DQ", "60"}}) {
    SCOPED_TRACE(winType);
    SetUp();
    Add({.name = "Ash", .ent = "80", .hardcore = "40", .morale = "72", .cond = "88", .charisma = "70"});
    Add({.name = "Bo", .ent = "70", .hardcore = "60", .morale = "72", .cond = "88", .charisma = "70"});
    StipRow("Singles", "None", "0", "0", "0", "No");
    BookWith(1, "Singles", {"Ash", "Bo"});
    Set(g.matches, card::WinType, winType);
    matchstats(g, rng);
    EXPECT_EQ(Rating(1), expected);
  }
}

TEST_F(MatchStats, ConditionAndRatingCaps) {
  MatchAverages a;
  a.cond = 49.5;
  EXPECT_DOUBLE_EQ(MatchRating(a, 0, 0, false, rng), 1);  // -10.5, floored at 1
  a.ent = 40;
  EXPECT_DOUBLE_EQ(MatchRating(a, 0, 0, false, rng), 26 - 10.5);
  a.cond = 50;
  EXPECT_DOUBLE_EQ(MatchRating(a, 0, 0, false, rng), 27);
  // Above 100: one chance in four of 100, else 99.
  a = {.ent = 100, .morale = 95, .cond = 95, .charisma = 100, .hardcore = 100};
  Script({{1, 4}});
  EXPECT_DOUBLE_EQ(MatchRating(a, 0, 0, false, rng), 100);
  Script({{2, 4}});
  EXPECT_DOUBLE_EQ(MatchRating(a, 0, 0, false, rng), 99);
}

TEST_F(MatchStats, TitleValueMovesWithTheRatingWithinOneToHundred) {
  Title("ZWA", "Crown", "<TYP=SING>", "All", "Ash");
  Set(g.Championships, championships::Value, "99");
  Set(g.Championships, championships::Defences, "4");
  Title("ZWA", "Plate", "<TYP=SING>", "All", "Vacant");
  Set(g.Championships, championships::kStride + championships::Value, "2");
  Add({.name = "Ash", .ent = "100", .hardcore = "100", .morale = "95", .cond = "95", .charisma = "100"});
  Add({.name = "Bo", .ent = "100", .hardcore = "100", .morale = "95", .cond = "95", .charisma = "100"});
  Add({.name = "Cy", .ent = "20", .hardcore = "20"});
  Add({.name = "Di", .ent = "20", .hardcore = "20"});
  BookWith(1, "Singles", {"Ash", "Bo"}, "None", "Crown");
  BookWith(2, "Singles", {"Cy", "Di"}, "None", "Plate");
  const CardTotals t = matchstats(g, rng);
  EXPECT_EQ(At(g.Championships, championships::Value), "100");
  EXPECT_EQ(At(g.Championships, championships::Defences), "5");
  EXPECT_EQ(At(g.Championships, championships::kStride + championships::Value), "1");
  EXPECT_EQ(At(g.Championships, championships::kStride + championships::Defences), "");  // vacant: no defence
  EXPECT_EQ(t.TitleMatchCount, 2);
  EXPECT_DOUBLE_EQ(t.TotalTitleValue, 101);
}

// A title match's move: the match's change and the bounds' cut are parts of one move named for
// the show, never the bounds alone as its cause. A title at 0 (a new champion's reaction) comes
// back to 1 whatever the rating.
TEST_F(MatchStats, ATitleMatchsMoveHasTheBoundsCutAsAPart) {
  // Their matches rate 99, 80 and 41.
  const Fighter strong{.name = "", .ent = "100", .hardcore = "100", .morale = "95", .cond = "95", .charisma = "100"};
  const Fighter middling{.name = ""};
  const Fighter weak{.name = "", .ent = "20", .hardcore = "20"};
  struct Case {
    const char* name;
    const char* value;
    Fighter fighters;
    const char* after;
    std::vector<std::string> moves;
  };
  const std::vector<Case> cases = {
      {"under 70 at 0", "0", weak, "1",
       {"Title Crown 0 -> 1: Friday Fury: title match | -2 title match rated under 70 | +3 kept within 1-100"}},
      {"70 to 89 at 0", "0", middling, "1", {"Title Crown 0 -> 1: Friday Fury: title match | +1 kept within 1-100"}},
      {"90 or more at 99", "99", strong, "100",
       {"Title Crown 99 -> 100: Friday Fury: title match | +2 title match rated 90 or more | -1 kept within 1-100"}},
      {"under 70 at 50", "50", weak, "48", {"Title Crown 50 -> 48: Friday Fury: title match | -2 title match rated under 70"}},
      {"70 to 89 at 50", "50", middling, "50", {}},
      // The match counts the value as it stands: a fraction an edited file left is kept.
      {"a fraction", "70.5", strong, "72.5",
       {"Title Crown 70.5 -> 72.5: Friday Fury: title match | +2 title match rated 90 or more"}},
  };
  for (const Case& c : cases) {
    SetUp();
    g.show.nextshowname = "Friday Fury";
    Title("ZWA", "Crown", "<TYP=SING>", "All", "Ash");
    Set(g.Championships, championships::Value, c.value);
    for (const char* name : {"Ash", "Bo"}) {
      Fighter f = c.fighters;
      f.name = name;
      Add(f);
    }
    BookWith(1, "Singles", {"Ash", "Bo"}, "None", "Crown");
    matchstats(g, rng);
    EXPECT_EQ(At(g.Championships, championships::Value), c.after) << c.name;
    EXPECT_EQ(test::MovesText(g.figurehistory), c.moves) << c.name;
    EXPECT_EQ(test::FigureHistoryFaults(g.figurehistory), std::vector<std::string>{}) << c.name;
  }
}

TEST_F(MatchStats, DrawBonusTables) {
  const double v82 = 82;
  EXPECT_EQ(DrawBonus(false, 56, 60, &v82, 65), 17);  // 17 + 3 + 3, capped
  EXPECT_EQ(DrawBonus(true, 54, 60, nullptr, 0), 8);
  EXPECT_EQ(DrawBonus(false, 54, 60, nullptr, 0), 15);
  EXPECT_EQ(DrawBonus(true, 39, 60, nullptr, 0), 0);

  // A house show takes the main table at level 1 only.
  for (const auto& [level, bonus] : {std::pair{"1", 8}, std::pair{"2", 15}}) {
    SCOPED_TRACE(level);
    SetUp();
    Prom(prom::Level, level);
    g.show.nextshowtype = "House Show";
    Add({.name = "Ash", .pop = "54"});
    Add({.name = "Bo", .pop = "54"});
    BookWith(1, "Singles", {"Ash", "Bo"});
    EXPECT_EQ(matchstats(g, rng).MainEventDrawBonus, bonus);
  }
}

TEST_F(MatchStats, FeudHeatOfTheSlotsTheMatchContinues) {
  // Slot 1: a tag feud, team 1 Ash & Bo against Cy & Di; heat 40.
  Md(md::FeudType(1), "Tag Team");
  Md(md::FeudHeat(1), "40");
  Md(md::FeudWrestler1(1), "Ash");
  Md(md::FeudWrestler2(1), "Bo");
  Md(md::FeudWrestler3(1), "Cy");
  Md(md::FeudWrestler4(1), "Di");
  for (const char* n : {"Ash", "Bo", "Cy", "Di"}) Add({.name = n});
  BookWith(1, "Singles", {"Ash", "Bo"});           // the slot's order: its heat
  BookWith(2, "Singles", {"Bo", "Ash"});           // reversed, and the slot is no singles feud
  BookWith(3, "Tag Team", {"Di", "Ash", "Cy", "Bo"});  // any sides, any order
  const CardTotals t = matchstats(g, rng);
  EXPECT_EQ(t.TotalFeudHeat, 80);
  EXPECT_EQ(Rating(1), Str(std::stoll(Rating(2)) + 4));
}

TEST_F(MatchStats, WearConditionLossAndInjuryRoll) {
  // Row 1 of the key worn to the floor; row 2 of the same key not worn ("NA") but applied too.
  StipRow("Singles", "Cage", "2", "1", "20", "", "5", "5");
  StipRow("Singles", "Cage", "30", "12", "0", "", "NA", "NA");
  Add({.name = "Old", .cond = "30", .retire = "R"});   // reads 0 years: loss 38, capped 12
  Add({.name = "Kid", .cond = "100", .retire = "5"});
  BookWith(1, "Singles", {"Old", "Kid"}, "Cage");
  const CardTotals t = matchstats(g, rng);
  const tb::List& s = g.stipulations;
  EXPECT_EQ(s[stipulations::Draw], "0");
  EXPECT_EQ(s[stipulations::RatingBonus], "0");
  EXPECT_EQ(s[stipulations::kStride + stipulations::Draw], "30");
  EXPECT_DOUBLE_EQ(t.TotalStipDraw, 32);
  EXPECT_EQ(t.TotalStipRatingBonus, 13);
  EXPECT_EQ(g.roster.cond[0], "18");  // 30 - 12, then the danger-0 row takes nothing
  EXPECT_EQ(g.roster.cond[1], "88");  // 100 - Int(10 x 30 / 9), capped at 12
  EXPECT_TRUE(g.newslist.empty());
}

TEST_F(MatchStats, ConditionStaysInRangeAndAnInjuryIsDrawnAtTheOdds) {
  StipRow("Singles", "Ladder", "0", "0", "20");
  Add({.name = "Frail", .cond = "15", .retire = "0"});
  Add({.name = "Young", .cond = "95", .retire = "40"});  // negative loss: the condition rises
  BookWith(1, "Singles", {"Frail", "Young"}, "Ladder");
  // Frail: odds 140 - 20 - 30 - 75 = 15, the draw 1 injures; the injury draws follow.
  Script({{1, 15}, {9, 151}, {2, 2}});
  matchstats(g, rng);
  EXPECT_EQ(g.roster.cond[0], "Inj");
  EXPECT_EQ(g.roster.injury[0], "30");
  EXPECT_EQ(g.roster.cond[1], "100");
  ASSERT_EQ(g.newslist.size(), inbox::kStride);
  EXPECT_EQ(g.newslist[inbox::SubjectText], "Frail Injured");
}

TEST_F(MatchStats, BattleRoyalAddsStarPowerButKeepsItsRating) {
  Book(1, "Battle Royal");
  g.show.BattleRoyalNum1 = "0";
  auto& rows = g.battleroyals.royals[0].entrants;
  for (const char* pop : {"70", "55", "40", "51"}) {
    EntrantRow r{};
    r[entrant::Pop] = pop;
    r[entrant::Ent] = "61";
    rows.push_back(r);
  }
  g.show.matchrating[0] = "61";
  const CardTotals t = matchstats(g, rng);
  EXPECT_EQ(t.StarPower, 10 + 3 + 3);
  EXPECT_DOUBLE_EQ(t.TotalMatchAvgPop, 54);  // Int(216 / 4)
  EXPECT_EQ(Rating(1), "61");
}

}  // namespace
}  // namespace tb
