/*
 * Checks OtherFedsGrowth, which counts days in md::RivalGrowthDays and, on the six days after the
 * count passes 120, lets rival promotions draw to grow one level. A win also changes the TV deal,
 * slots and attendance and resets the counter. Separately, a rival whose A-Show viewers beat the
 * next level's target rises one level per call. ScriptedRng supplies each draw, so every outcome
 * is fixed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "support/fakes.h"
#include "world/rival_growth.h"

namespace tb {
namespace {

using test::DayWorld;
using test::Prom;
using test::ScriptedRng;
using test::SetProm;

// R(k, n) is the midpoint of the k-th of n equal bands: R(1, 10) is 0.05 and wins a growth draw
// here, while R(2, 10) is 0.15 and loses.
double R(int k, int n) { return (k - 0.5) / n; }
// Record 1 is the rival, initials KGW; record 0 is the player's promotion.
constexpr std::size_t kRival = 1;

// A drawing day (the counter reaches 121) on which the rival wins the draw.
Game GrowthWorld(const std::string& level, const std::string& momentum) {
  Game g = DayWorld();
  g.maindata[md::RivalGrowthDays] = "120";
  g.maindata[md::NewAShowViewersLevel1to4] = "150";
  g.maindata[md::NewAShowViewersLevel5] = "250";
  g.maindata[md::NewAShowViewersLevel6] = "350";
  g.maindata[md::NewBShowViewers] = "120";
  g.maindata[md::ViewersTargetLevel5] = "200";
  g.maindata[md::ViewersTargetLevel6] = "400";
  SetProm(g, kRival, prom::Level, level);
  SetProm(g, kRival, prom::Momentum, momentum);
  SetProm(g, kRival, prom::HouseAttendance, "1000");
  SetProm(g, kRival, prom::TVAttendance, "1000");
  SetProm(g, kRival, prom::BigShowAttendance, "1000");
  return g;
}

void Grow(Game& g, std::vector<double> draws = {R(1, 10)}) {
  ScriptedRng rng(std::move(draws));
  OtherFedsGrowth(g, rng);
}

TEST(RivalGrowth, TheCounterOpensSixDrawingDays) {
  struct Case { const char* start; double draw; const char* after; bool grew; };
  // From 119 the count only reaches 120; new values 121 to 126 are drawing days, and a win or the
  // sixth such day sets it back to 0.
  const Case cases[] = {
      {"119", R(1, 10), "120", false},  // no draw yet
      {"120", R(1, 10), "0", true},     // the first drawing day, won
      {"120", R(2, 10), "121", false},  // drawn and lost
      {"125", R(2, 10), "0", false},    // the last drawing day ends the cycle
      {"", R(1, 10), "1", false},       // no number counts on from 0
  };
  for (const Case& c : cases) {
    Game g = GrowthWorld("2", "95");
    g.maindata[md::RivalGrowthDays] = c.start;
    Grow(g, {c.draw});
    EXPECT_EQ(g.maindata[md::RivalGrowthDays], c.after) << c.start;
    EXPECT_EQ(Prom(g, kRival, prom::Level), c.grew ? "3" : "2") << c.start;
  }
}

TEST(RivalGrowth, OneWinnerPerCycleInListOrder) {
  Game g = GrowthWorld("2", "95");
  g.promotions.resize(4 * kPromotionStride);
  SetProm(g, 2, prom::Initials, "");  // a blank record neither draws nor grows
  SetProm(g, 2, prom::Level, "2");
  SetProm(g, 2, prom::Momentum, "95");
  SetProm(g, 3, prom::Initials, "PCW");
  SetProm(g, 3, prom::Level, "2");
  SetProm(g, 3, prom::Momentum, "95");
  SetProm(g, 0, prom::Momentum, "95");  // the player's promotion never draws
  SetProm(g, 0, prom::Level, "2");
  // Two winning draws are supplied, yet only record 1 grows, while record 2's empty initials,
  // record 0 and record 3 all stay at level 2.
  Grow(g, {R(1, 10), R(1, 10)});
  EXPECT_EQ(Prom(g, 0, prom::Level), "2");
  EXPECT_EQ(Prom(g, kRival, prom::Level), "3");
  EXPECT_EQ(Prom(g, 2, prom::Level), "2");
  EXPECT_EQ(Prom(g, 3, prom::Level), "2");
}

TEST(RivalGrowth, MomentumGateAndCap) {
  struct Case { const char* momentum; const char* level; const char* wantMomentum; };
  // Momentum must be above 90 to grow; a win adds 7, capped at 100 (91 to 98, 95 to 100), and the
  // counter resets even when 90 blocks growth.
  const Case cases[] = {{"90", "2", "90"}, {"91", "3", "98"}, {"93", "3", "100"}, {"95", "3", "100"}};
  for (const Case& c : cases) {
    Game g = GrowthWorld("2", c.momentum);
    Grow(g);
    EXPECT_EQ(Prom(g, kRival, prom::Level), c.level) << c.momentum;
    EXPECT_EQ(Prom(g, kRival, prom::Momentum), c.wantMomentum) << c.momentum;
    EXPECT_EQ(g.maindata[md::RivalGrowthDays], "0") << c.momentum;
  }
}

TEST(RivalGrowth, StepsByLevel) {
  {  // level 1: local TV under the initials, no house show
    Game g = GrowthWorld("1", "95");
    SetProm(g, kRival, prom::Slot1Name, "Own Name");
    SetProm(g, kRival, prom::Slot1Day, "Monday");
    Grow(g);
    EXPECT_EQ(Prom(g, kRival, prom::Level), "2");
    EXPECT_EQ(Prom(g, kRival, prom::TVDeal), "Local");
    EXPECT_EQ(Prom(g, kRival, prom::Slot1Name), "KGW TV");
    EXPECT_EQ(Prom(g, kRival, prom::Slot1Day), "Monday");
    EXPECT_EQ(Prom(g, kRival, prom::Slot1Type), "TV");
    // From level 1, the three attendances rise by 100, 150 and 200.
    EXPECT_EQ(Prom(g, kRival, prom::HouseAttendance), "1100");
    EXPECT_EQ(Prom(g, kRival, prom::TVAttendance), "1150");
    EXPECT_EQ(Prom(g, kRival, prom::BigShowAttendance), "1200");
    EXPECT_EQ(Prom(g, kRival, prom::Slot3Name), "");
  }
  {  // level 3: national TV, level 4 (not treated as 4 again), a house show in slot 3
    Game g = GrowthWorld("3", "95");
    SetProm(g, kRival, prom::Slot1Name, "Own Name");
    SetProm(g, kRival, prom::Slot1Day, "Saturday");
    Grow(g);
    EXPECT_EQ(Prom(g, kRival, prom::Level), "4");
    EXPECT_EQ(Prom(g, kRival, prom::TVDeal), "National");
    EXPECT_EQ(Prom(g, kRival, prom::Slot1Name), "Own Name");
    // Slot 1 takes the level 1-to-4 A-Show viewers, 150, and house attendance rises by 150 here,
    // not 100.
    EXPECT_EQ(Prom(g, kRival, prom::Slot1Viewers), "150");
    EXPECT_EQ(Prom(g, kRival, prom::HouseAttendance), "1150");
    EXPECT_EQ(Prom(g, kRival, prom::BigShowAttendance), "1200");
    const std::vector<std::string> slot3(g.promotions.begin() + kPromotionStride + prom::SlotBase(3),
                                         g.promotions.begin() + kPromotionStride + prom::SlotBase(3) + prom::kSlotStride);
    // Slot 3's seven fields in order, read as one kSlotStride block from SlotBase(3) within record
    // 1.
    EXPECT_EQ(slot3, (std::vector<std::string>{"House Show", "Friday", "NA", "All", "House", "70", "100"}));
  }
  {  // level 4 with national TV and a B-Show: nothing
    Game g = GrowthWorld("4", "95");
    SetProm(g, kRival, prom::TVDeal, "National");
    SetProm(g, kRival, prom::Slot4Name, "Late");
    const List before = g.promotions;
    Grow(g);
    EXPECT_EQ(g.promotions, before);
  }
  {  // level 6: the first slot that is not a TV show; a house show turns into the initials' TV
    Game g = GrowthWorld("6", "95");
    for (std::size_t k : {1, 3, 4}) {
      SetProm(g, kRival, prom::SlotName(k), "S" + std::to_string(k));
      SetProm(g, kRival, prom::SlotType(k), "TV");
    }
    SetProm(g, kRival, prom::Slot1Day, "Saturday");
    SetProm(g, kRival, prom::Slot3Day, "Friday");
    SetProm(g, kRival, prom::Slot4Day, "Tuesday");
    SetProm(g, kRival, prom::Slot2Name, "House Show");
    SetProm(g, kRival, prom::Slot2Type, "House");
    Grow(g);
    EXPECT_EQ(Prom(g, kRival, prom::Slot2Name), "KGW TV");
    EXPECT_EQ(Prom(g, kRival, prom::Slot2Day), "Wednesday");
    EXPECT_EQ(Prom(g, kRival, prom::Slot2Type), "TV");
    // Slots 1, 3 and 4 hold Saturday, Friday and Tuesday, so slot 2 takes Wednesday and the
    // level-6 viewers, 350.
    EXPECT_EQ(Prom(g, kRival, prom::Slot2Viewers), "350");
    const List after = g.promotions;
    g.maindata[md::RivalGrowthDays] = "120";
    Grow(g);  // all TV now: nothing more
    EXPECT_EQ(g.promotions, after);
  }
}

TEST(RivalGrowth, TheDayRuleSkipsNamedSlotsOnly) {
  // Level 1: slot 1 without a weekday takes the first free one; an unnamed slot's day is free.
  Game g = GrowthWorld("1", "95");
  SetProm(g, kRival, prom::Slot3Name, "B");
  SetProm(g, kRival, prom::Slot3Day, "Saturday");
  SetProm(g, kRival, prom::Slot4Day, "Friday");
  Grow(g);
  // Saturday, held by named slot 3, is passed over, but Friday is given although unnamed slot 4
  // lists it.
  EXPECT_EQ(Prom(g, kRival, prom::Slot1Day), "Friday");

  Game h = GrowthWorld("5", "95");
  Grow(h);
  // With no slot named, a level-5 rival's slot 2 gets Saturday and the level-5 viewers, 250.
  EXPECT_EQ(Prom(h, kRival, prom::Slot2Day), "Saturday");
  EXPECT_EQ(Prom(h, kRival, prom::Slot2Viewers), "250");
}

TEST(RivalGrowth, RiseByAudienceOneLevelADay) {
  Game g = GrowthWorld("4", "50");
  g.maindata[md::RivalGrowthDays] = "0";
  SetProm(g, kRival, prom::Slot1Viewers, "200");  // equal to the target
  Grow(g);
  // Counter 0 rules out a draw; 200 viewers only equal the level-5 target of 200, which is not
  // enough.
  EXPECT_EQ(Prom(g, kRival, prom::Level), "4");
  SetProm(g, kRival, prom::Slot1Viewers, "500");
  SetProm(g, 0, prom::Level, "4");
  SetProm(g, 0, prom::Slot1Viewers, "500");
  Grow(g);
  // 500 beats 200, giving level 5; the next call compares against 400 and rises again, while the
  // player's record stays at 4.
  EXPECT_EQ(Prom(g, kRival, prom::Level), "5");
  Grow(g);
  EXPECT_EQ(Prom(g, kRival, prom::Level), "6");
  EXPECT_EQ(Prom(g, 0, prom::Level), "4");

  Game n = GrowthWorld("3", "95");  // national TV above the level-5 target rises the same day
  // The 300 viewers granted on national TV already beat the level-5 target of 200.
  n.maindata[md::NewAShowViewersLevel1to4] = "300";
  Grow(n);
  EXPECT_EQ(Prom(n, kRival, prom::Level), "5");
}

}  // namespace
}  // namespace tb
