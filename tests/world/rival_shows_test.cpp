/*
 * Checks OtherFedsShows, which holds the show of each rival slot that falls on today. It scores
 * the show from the rival's roster plus a final nudge draw and moves worker morale, momentum and
 * the slot's quality. It may then append a triple of kind, "Name (Day, Initials)" and figure to
 * g.weeklytop10. Each worker takes one draw before the nudge, so scripted draws list one per
 * worker and then one more. PlainDecimal writes figures as plain digits.
 */
#include <gtest/gtest.h>

#include <functional>

#include "calendar/day_fixture.h"
#include "data/promotion.h"
#include "support/fakes.h"
#include "world/rival_shows.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::Prom;
using test::SetProm;
using test::ScriptedRng;

// r for a draw of k out of n.
double R(int k, int n) { return (k - 0.5) / n; }

constexpr std::size_t kRival = 1;

// KGW holds a weekly TV show in slot 1 on Friday before a crowd base of 100.
Game ShowWorld(const std::string& day = "Friday") {
  Game g = DayWorld({day, "5", "January", "2023"});
  SetProm(g, kRival, prom::SlotName(1), "Grind");
  SetProm(g, kRival, prom::SlotDay(1), "Friday");
  SetProm(g, kRival, prom::SlotType(1), "TV");
  SetProm(g, kRival, prom::SlotQuality(1), "50");
  SetProm(g, kRival, prom::TVAttendance, "100");
  SetProm(g, kRival, prom::HouseAttendance, "1000");
  SetProm(g, kRival, prom::Momentum, "50");
  SetProm(g, kRival, prom::MinDraw, "100");
  return g;
}

// Names come from the roster size so they never repeat; ent is the ability the score reads, and 90
// earns 20 points.
void AddWorkers(Game& g, int n, std::string pop = "0", std::string ent = "90", std::string morale = "0") {
  for (int i = 0; i < n; ++i) {
    std::size_t w = AddWorker(g, {.name = "w" + std::to_string(g.roster.size()), .promotion = "KGW", .pop = pop, .morale = morale});
    g.roster.ent[w] = ent;
  }
}

// A roster earning 95 (31 workers, 8 upper, 16 near, ability and morale 90) and draws that
// nudge its score up by 5.
ScriptedRng TopRoster(Game& g) {
  AddWorkers(g, 8, "100", "90", "90");
  AddWorkers(g, 16, "90", "90", "90");
  AddWorkers(g, 7, "0", "90", "90");
  // One R(4, 6) per worker, then R(10, 10) as the +5 nudge.
  std::vector<double> draws(31, R(4, 6));
  draws.push_back(R(10, 10));
  return ScriptedRng(draws);
}

std::vector<std::string> Top10(const Game& g) { return g.weeklytop10; }

TEST(RivalShows, WhichShowIsHeldToday) {
  struct Case {
    const char* name;
    std::function<void(Game&)> setup;
    std::vector<double> draws;
    std::vector<std::string> want;  // weeklytop10 afterwards
  };
  const Case cases[] = {
      {"slot 1 on its day", [](Game&) {}, {R(3, 6), R(1, 10)}, {"Attendance", "Grind (Friday, KGW)", "160"}},
      {"the player's promotion never", [](Game& g) { SetProm(g, kRival, prom::Initials, "ZWA"); }, {}, {}},
      {"empty name holds nothing", [](Game& g) { SetProm(g, kRival, prom::SlotName(1), ""); }, {}, {}},
      {"slots 1 and 3 on one day hold slot 3",
       [](Game& g) {
         SetProm(g, kRival, prom::SlotName(3), "Grind B");
         SetProm(g, kRival, prom::SlotDay(3), "Friday");
         SetProm(g, kRival, prom::SlotType(3), "TV");
       },
       {R(3, 6), R(1, 10)}, {"Attendance", "Grind B (Friday, KGW)", "160"}},
      {"level 1 house show on a 6 replaces the weekly show",
       [](Game& g) { SetProm(g, kRival, prom::Level, "1"); }, {R(6, 6), R(31, 31), R(10, 10)},
       {"Attendance", "House Show (Friday, KGW)", "1000"}},
      {"level 1 without the 6 holds its weekly show",
       [](Game& g) { SetProm(g, kRival, prom::Level, "1"); }, {R(5, 6), R(3, 6), R(1, 10)},
       {"Attendance", "Grind (Friday, KGW)", "160"}},
      {"level 1 already listed this week holds nothing",
       [](Game& g) {
         SetProm(g, kRival, prom::Level, "1");
         g.weeklytop10 = {"Attendance", "Grind (Monday, KGW)", "300"};
       },
       {R(6, 6)}, {"Attendance", "Grind (Monday, KGW)", "300"}},
      {"initials holding a pattern character are plain text",
       [](Game& g) {
         SetProm(g, kRival, prom::Level, "1");
         SetProm(g, kRival, prom::Initials, "K?W");
         // The worker follows the rename so K?W keeps its roster; the KGW entry from Monday does
         // not match K?W, so the show is held and appended.
         g.roster.promotion[0] = "K?W";
         g.weeklytop10 = {"Attendance", "Grind (Monday, KGW)", "300"};
       },
       {R(5, 6), R(3, 6), R(1, 10)}, {"Attendance", "Grind (Monday, KGW)", "300", "Attendance", "Grind (Friday, K?W)", "160"}},
      {"level 2 already listed still holds its show",
       [](Game& g) { g.weeklytop10 = {"Attendance", "Grind (Monday, KGW)", "300"}; }, {R(3, 6), R(1, 10)},
       {"Attendance", "Grind (Monday, KGW)", "300", "Attendance", "Grind (Friday, KGW)", "160"}},
  };
  for (const Case& c : cases) {
    Game g = ShowWorld();
    AddWorkers(g, 1, "0", "0", "50");
    c.setup(g);
    // Cases that hold nothing still get one draw, so the rng is never built empty.
    ScriptedRng rng(c.draws.empty() ? std::vector<double>{R(1, 1)} : c.draws);
    OtherFedsShows(g, rng);
    EXPECT_EQ(Top10(g), c.want) << c.name;
  }
}

TEST(RivalShows, SlotThreeHeldLeavesSlotOneAlone) {
  Game g = ShowWorld();
  SetProm(g, kRival, prom::SlotName(3), "Grind B");
  SetProm(g, kRival, prom::SlotDay(3), "Friday");
  SetProm(g, kRival, prom::SlotType(3), "TV");
  SetProm(g, kRival, prom::SlotQuality(3), "50");
  ScriptedRng rng({R(1, 10)});  // nobody on the roster: score 10, a B-Show's -3
  OtherFedsShows(g, rng);
  // Only the held slot's quality moves: slot 1 keeps 50, while slot 3 and momentum both drop by 3.
  EXPECT_EQ(Prom(g, kRival, prom::SlotQuality(1)), "50");
  EXPECT_EQ(Prom(g, kRival, prom::SlotQuality(3)), "47");
  EXPECT_EQ(Prom(g, kRival, prom::Momentum), "47");
  EXPECT_TRUE(g.weeklytop10.empty());  // no workers, nothing listed
}

// Ability 90 brings 20 points; the roster tables add the rest; a nudge of -1 (draw 1).
TEST(RivalShows, ScoreFromTheRoster) {
  struct Case { const char* name; int plain, upper; int want; };
  const Case cases[] = {
      {"30 workers 8 points", 30, 0, 20 + 8 - 1},
      {"31 workers 10 points", 31, 0, 20 + 10 - 1},
      {"5 upper card 20 points", 0, 5, 20 + 20 - 1},      // five workers earn no roster points
      {"6 upper card 23 points", 0, 6, 20 + 23 + 1 - 1},  // six earn one
      {"7 upper card 23 points", 0, 7, 20 + 23 + 1 - 1},
  };
  for (const Case& c : cases) {
    Game g = ShowWorld();
    // With a base of 10000 the figure is score × 100 + 150, so the score reads off exactly: a
    // score of 29 shows as 3050.
    SetProm(g, kRival, prom::TVAttendance, "10000");  // the score shows in the hundreds
    AddWorkers(g, c.plain);
    AddWorkers(g, c.upper, "100");
    std::vector<double> draws(static_cast<std::size_t>(c.plain + c.upper), R(4, 6));
    draws.push_back(R(1, 10));
    ScriptedRng rng(draws);
    OtherFedsShows(g, rng);
    ASSERT_EQ(g.weeklytop10.size(), 3u) << c.name;
    EXPECT_EQ(g.weeklytop10[2], std::to_string(c.want * 100 + 150)) << c.name;
  }
}

TEST(RivalShows, ScoreStaysWithinTenToNinetyFiveAndRoundsDownLate) {
  Game g = ShowWorld();
  ScriptedRng rng = TopRoster(g);
  OtherFedsShows(g, rng);
  // 95% of the base 100, plus 150.
  EXPECT_EQ(g.weeklytop10.at(2), "245");

  Game empty = ShowWorld();
  AddWorkers(empty, 1, "0", "0", "0");
  ScriptedRng low({R(1, 6), R(1, 10)});
  OtherFedsShows(empty, low);
  EXPECT_EQ(empty.weeklytop10.at(2), "160");  // 10

  // 29% of a base of 100 is 28 after the late rounding: 31 workers at ability 90 give 30, less 1.
  Game late = ShowWorld();
  AddWorkers(late, 31);
  std::vector<double> d2(31, R(4, 6));
  d2.push_back(R(1, 10));
  ScriptedRng r2(d2);
  OtherFedsShows(late, r2);
  EXPECT_EQ(late.weeklytop10.at(2), "178");
}

TEST(RivalShows, MoraleDriftsWithinOneToHundred) {
  Game g = ShowWorld();
  AddWorkers(g, 1, "0", "0", "1");
  AddWorkers(g, 1, "0", "0", "99");
  AddWorkers(g, 1, "0", "0", "50");
  // With draws 1, 6 and 2 of six, morale 1 stays at 1, 99 rises to the cap 100 and 50 falls to 49;
  // R(5, 10) is the nudge.
  ScriptedRng rng({R(1, 6), R(6, 6), R(2, 6), R(5, 10)});
  OtherFedsShows(g, rng);
  EXPECT_EQ(g.roster.morale[0], "1");
  EXPECT_EQ(g.roster.morale[1], "100");
  EXPECT_EQ(g.roster.morale[2], "49");
}

TEST(RivalShows, ListingByTypeLevelDealAndYear) {
  struct Case {
    const char* name;
    std::string level, deal, type, year;
    std::vector<std::string> want;
  };
  // Score 29 before a viewer base of 3.5.
  const Case cases[] = {
      {"PPV unlisted", "2", "", "PPV", "2023", {}},
      {"house slot at level 2", "2", "", "House", "2023", {"Attendance", "Grind (Friday, KGW)", "440"}},
      {"regional level 5 lists nothing", "5", "Regional", "TV", "2023", {}},
      {"national level 5 house slot lists nothing", "5", "National", "House", "2023", {}},
      {"2013 rating", "5", "National", "TV", "2013", {"TV Rating", "Grind (Friday, KGW)", "0.01"}},
      {"2014 viewers", "5", "National", "TV", "2014", {"TV Rating", "Grind (Friday, KGW)", "10150"}},
  };
  // The level-2 house slot lists 1000 × 29% + 150 = 440; at level 5 only a national TV slot is
  // listed, as a TV Rating; a PPV slot lists nothing.
  for (const Case& c : cases) {
    Game g = ShowWorld();
    // For 2014 the rating comes out just under 10150 in floating point, and PlainDecimal shows
    // 10150; for 2013 the figure is 0.01.
    g.date.year = c.year;
    SetProm(g, kRival, prom::Level, c.level);
    SetProm(g, kRival, prom::TVDeal, c.deal);
    SetProm(g, kRival, prom::SlotType(1), c.type);
    SetProm(g, kRival, prom::SlotViewers(1), "3.5");
    AddWorkers(g, 31, "0", "90", "0");
    std::vector<double> draws(31, R(4, 6));
    draws.push_back(R(1, 10));
    ScriptedRng rng(draws);
    OtherFedsShows(g, rng);
    EXPECT_EQ(g.weeklytop10, c.want) << c.name;
    // Listed or not, the show moved momentum, quality (29: -5) and morale.
    EXPECT_EQ(Prom(g, kRival, prom::Momentum), "45") << c.name;
    EXPECT_EQ(Prom(g, kRival, prom::SlotQuality(1)), "45") << c.name;
    // Morale 0 ends at the floor 1.
    EXPECT_EQ(g.roster.morale[0], "1") << c.name;
  }
}

TEST(RivalShows, MomentumAndQualityStayInBounds) {
  Game high = ShowWorld();
  SetProm(high, kRival, prom::Momentum, "98");
  SetProm(high, kRival, prom::SlotQuality(1), "");
  ScriptedRng rng = TopRoster(high);
  OtherFedsShows(high, rng);
  EXPECT_EQ(Prom(high, kRival, prom::Momentum), "100");
  // From 98, the top score's gain stops at 100, and an empty quality comes out as 5.
  EXPECT_EQ(Prom(high, kRival, prom::SlotQuality(1)), "5");

  Game low = ShowWorld();
  SetProm(low, kRival, prom::Momentum, "3");
  SetProm(low, kRival, prom::SlotQuality(1), "2");
  ScriptedRng r2({R(1, 10)});
  OtherFedsShows(low, r2);
  EXPECT_EQ(Prom(low, kRival, prom::Momentum), "0");
  // Score 10 takes 3, so momentum 3 stops at 0 and quality 2 stops at 1.
  EXPECT_EQ(Prom(low, kRival, prom::SlotQuality(1)), "1");
  // A rival's moves are not the player's history.
  EXPECT_TRUE(high.figurehistory.empty());
  EXPECT_TRUE(low.figurehistory.empty());
}

TEST(RivalShows, HouseShowOfARivalWithoutWorkersIsNotListed) {
  Game g = ShowWorld("Saturday");
  SetProm(g, kRival, prom::Level, "1");
  // The 6 brings the house show even on Saturday, away from slot 1's Friday.
  ScriptedRng rng({R(6, 6), R(1, 31), R(1, 10)});
  OtherFedsShows(g, rng);
  EXPECT_TRUE(g.weeklytop10.empty());
  EXPECT_EQ(Prom(g, kRival, prom::Momentum), "48");  // held all the same: 64 moves it by -2
}

TEST(RivalShows, PlainDecimalText) {
  // The nearest double below 10150 prints as 10150, 1.5e15 prints without an exponent, and
  // fractions keep only the digits they need.
  EXPECT_EQ(PlainDecimal(10149.999999999998), "10150");
  EXPECT_EQ(PlainDecimal(1.5e15), "1500000000000000");
  EXPECT_EQ(PlainDecimal(0.25), "0.25");
  EXPECT_EQ(PlainDecimal(123456.789), "123456.789");
}

}  // namespace
}  // namespace tb
