// Turn pool, feud heat and stipulation regain.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "calendar/world_upkeep.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::DayWorld;
using test::Prom;
using test::SetProm;

// A pool of 6 costs nothing and a pool of 1 to 5 costs one point of momentum. A pool of 0 costs a
// point and adds the Front Office advice, and momentum already at 0 stays there with no advice.
TEST(TurnFreshness, ALowPoolCostsMomentumAndASpentOneBringsAdvice) {
  struct Case { const char* pool; const char* momentum; const char* after; bool advice; };
  const Case cases[] = {
      {"6", "40", "40", false}, {"5", "40", "39", false}, {"1", "40", "39", false},
      {"0", "40", "39", true},  {"3", "0", "0", false},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({"Tuesday", "3", "January", "2023"});
    g.maindata[md::TurnFreshness] = c.pool;
    SetProm(g, 0, prom::Momentum, c.momentum);
    turnfreshnessloss(g);
    EXPECT_EQ(Prom(g, 0, prom::Momentum), c.after) << c.pool;
    ASSERT_EQ(g.newslist.size(), c.advice ? inbox::kStride : 0u) << c.pool;
    if (c.advice) {
      EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");
      EXPECT_EQ(g.newslist[inbox::SubjectText], "Turns");
      EXPECT_EQ(g.newslist[inbox::MsgPart1],
                "We would recommend that you don't do anymore heel or face turns for a few months. If done too "
                "frequently, they will lose effect.");
    }
  }
}

// The weekday name is taken as given, so the same 2 January regains only when it is named Monday
// or Wednesday. A pool of 99 rises to 100, which is the cap.
TEST(TurnFreshness, ThePoolRegainsOnMondaysAndWednesdaysUpToAHundred) {
  struct Case { const char* day; const char* pool; const char* after; };
  const Case cases[] = {{"Monday", "40", "41"},  {"Wednesday", "0", "1"}, {"Monday", "99", "100"},
                        {"Monday", "100", "100"}, {"Tuesday", "40", "40"}, {"Sunday", "0", "0"}};
  for (const auto& c : cases) {
    Game g = DayWorld({c.day, "2", "January", "2023"});
    g.maindata[md::TurnFreshness] = c.pool;
    turnfreshnessregain(g);
    EXPECT_EQ(g.maindata[md::TurnFreshness], c.after) << c.day << " " << c.pool;
  }
}

// These are the five feud fields that the tests set and compare; SetFeud fixes the names of both
// wrestlers and both teams.
struct Feud { const char* type; const char* days; const char* life; const char* heat; const char* state; };
void SetFeud(Game& g, std::size_t k, const Feud& f) {
  auto& m = g.maindata;
  m[md::FeudType(k)] = f.type;
  m[md::FeudDays(k)] = f.days;
  m[md::FeudLife(k)] = f.life;
  m[md::FeudHeat(k)] = f.heat;
  m[md::FeudState(k)] = f.state;
  m[md::FeudWrestler1(k)] = "Ada Vale";
  m[md::FeudWrestler2(k)] = "Bo Thorne";
  m[md::FeudTeam1Name(k)] = "Iron Pair";
  m[md::FeudTeam2Name(k)] = "Salt Kings";
}
// The pointers point into g's maindata strings, so they hold only while g lives and those entries
// are not rewritten.
Feud GetFeud(const Game& g, std::size_t k) {
  const auto& m = g.maindata;
  return {m[md::FeudType(k)].c_str(), m[md::FeudDays(k)].c_str(), m[md::FeudLife(k)].c_str(),
          m[md::FeudHeat(k)].c_str(), m[md::FeudState(k)].c_str()};
}

// From the cases, an active slot gains a day on each call, and from 14 days on it wears a point of
// life, never below 2; an empty life becomes 2. A cold feud past its early days loses 10 heat,
// never below 1. A hot feud cools only on Tuesday or Friday and loses heat the same day, and a
// slot with no type is skipped entirely.
TEST(FeudDecay, FeudsAgeWearAndLoseHeatOnceCold) {
  struct Case { const char* day; Feud before; Feud after; };
  const Case cases[] = {
      {"Monday", {"Singles", "13", "10", "60", "Hot"}, {"Singles", "14", "9", "60", "Hot"}},   // first wear
      {"Monday", {"Singles", "5", "10", "60", "Hot"}, {"Singles", "6", "10", "60", "Hot"}},
      {"Monday", {"Singles", "5", "10", "60", "Cold"}, {"Singles", "6", "10", "60", "Cold"}},  // young: keeps heat
      {"Monday", {"Tag Team", "30", "2", "55", "Cold"}, {"Tag Team", "31", "2", "45", "Cold"}},
      {"Monday", {"Singles", "30", "", "5", "Cold"}, {"Singles", "31", "2", "1", "Cold"}},     // never below 1 or 2
      {"Monday", {"", "30", "10", "60", "Hot"}, {"", "30", "10", "60", "Hot"}},                // free slot
      {"Wednesday", {"Singles", "20", "3", "60", "Hot"}, {"Singles", "21", "2", "60", "Hot"}}, // not a cooling day
      {"Tuesday", {"Singles", "20", "3", "60", "Hot"}, {"Singles", "21", "2", "50", "Cold"}},  // cools, loses heat at once
      {"Friday", {"Tag Team", "13", "3", "60", "Hot"}, {"Tag Team", "14", "2", "50", "Cold"}},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({c.day, "2", "January", "2023"});
    SetFeud(g, 1, c.before);
    test::ScriptedRng rng;  // every draw a 1: any feud that may cool does
    feuddecay(g, rng);
    const Feud got = GetFeud(g, 1);
    SCOPED_TRACE(std::string(c.day) + " " + c.before.type + " " + c.before.days);
    EXPECT_STREQ(got.days, c.after.days);
    EXPECT_STREQ(got.life, c.after.life);
    EXPECT_STREQ(got.heat, c.after.heat);
    EXPECT_STREQ(got.state, c.after.state);
  }
}

TEST(FeudDecay, AHotFeudCoolsOnTuesdaysAndFridaysWithOneChanceInLife) {
  // r = 0.11 draws 1 of 9 but 2 of 10: it cools only when the draw is over the worn life of 9.
  for (const char* day : {"Tuesday", "Friday"}) {
    // 1/9 is about 0.1111, so 0.11 falls inside the first ninth and cools the feud, while 0.112
    // falls past it and leaves the feud hot. Life wears from 10 to 9 either way.
    for (double r : {0.11, 0.112}) {
      Game g = DayWorld({day, "3", "January", "2023"});
      SetFeud(g, 1, {"Singles", "20", "10", "60", "Hot"});
      test::ScriptedRng rng({r});
      feuddecay(g, rng);
      EXPECT_STREQ(GetFeud(g, 1).life, "9");
      EXPECT_STREQ(GetFeud(g, 1).state, r < 0.111 ? "Cold" : "Hot") << day << " " << r;
      EXPECT_STREQ(GetFeud(g, 1).heat, r < 0.111 ? "50" : "60");  // cooled today: loses heat today
    }
  }
}

// The record is compared with the cooling feud's days after today's increment and is replaced only
// when those days are strictly more. The new name joins the two wrestlers for a singles feud and
// the two teams for a tag feud.
TEST(FeudDecay, CoolingPastTheRecordReplacesIt) {
  struct Case { const char* type; const char* days; const char* recordDays; const char* recordName; };
  const Case cases[] = {
      {"Singles", "39", "40", "Old vs Record"},           // cools on day 40: equal, unchanged
      {"Singles", "40", "41", "Ada Vale vs Bo Thorne"},   // day 41 beats 40
      {"Tag Team", "40", "41", "Iron Pair vs Salt Kings"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({"Friday", "6", "January", "2023"});
    g.maindata[md::RecordHotFeudDays] = "40";
    g.maindata[md::RecordHotFeudName] = "Old vs Record";
    SetFeud(g, 3, {c.type, c.days, "5", "70", "Hot"});
    test::ScriptedRng rng;
    feuddecay(g, rng);
    ASSERT_STREQ(GetFeud(g, 3).state, "Cold");
    EXPECT_EQ(g.maindata[md::RecordHotFeudDays], c.recordDays) << c.type << " " << c.days;
    EXPECT_EQ(g.maindata[md::RecordHotFeudName], c.recordName) << c.type << " " << c.days;
  }
}

// With slot 2 cut off three fields past its type, feuddecay leaves the vector's size and slot 2's
// days alone. It still ages slot 1 and takes its heat from 70 to 60.
TEST(FeudDecay, ASlotBeyondTheStoredStateIsNeverWritten) {
  Game g = DayWorld({"Friday", "6", "January", "2023"});
  SetFeud(g, 1, {"Singles", "20", "5", "70", "Cold"});
  g.maindata.resize(md::FeudType(2) + 3);  // slot 2 cut short
  g.maindata[md::FeudType(2)] = "Singles";
  g.maindata[md::FeudDays(2)] = "20";
  const std::size_t size = g.maindata.size();
  test::ScriptedRng rng;
  feuddecay(g, rng);
  EXPECT_EQ(g.maindata.size(), size);
  EXPECT_EQ(g.maindata[md::FeudDays(2)], "20");
  EXPECT_STREQ(GetFeud(g, 1).heat, "60");
}

// One stipulation row with the given draw/bonus values; the rest of the row is filler.
List Row(const char* type, const char* draw, const char* drawMax, const char* drawRegain, const char* bonus,
         const char* bonusMax, const char* bonusRegain) {
  // A row holds 19 fields, and the indices place the current, maximum and regain values of draw
  // and bonus.
  List r(19, "x");
  r[0] = type;
  r[8] = draw;
  r[9] = bonus;
  r[10] = drawMax;
  r[11] = bonusMax;
  r[14] = drawRegain;
  r[15] = bonusRegain;
  return r;
}

// Regain adds to each value and caps it at its maximum, so 9.5 plus 1 gives 10 and 7 plus 3 gives
// 8. NA adds nothing, but a value over its maximum is still lowered. Fractional steps add as
// written, so 1 plus 0.5 gives 1.5.
TEST(StipulationRegain, ValuesRegainUpToTheirMaxima) {
  struct Case { List before; const char* draw; const char* bonus; };
  const Case cases[] = {
      {Row("Cage", "5", "10", "1", "2", "8", "2"), "6", "4"},
      {Row("Cage", "9.5", "10", "1", "7", "8", "3"), "10", "8"},   // capped at the max, as stored
      {Row("Cage", "12", "10", "NA", "9", "8", "NA"), "10", "8"},  // no regain, still brought down
      {Row("Cage", "4", "10", "NA", "3", "8", "NA"), "4", "3"},
      {Row("Cage", "1", "10", "0.5", "1", "8", "0.25"), "1.5", "1.25"},
      {Row("", "1", "10", "5", "1", "8", "5"), "1", "1"},          // no row
  };
  for (const auto& c : cases) {
    Game g = DayWorld();
    g.stipulations = c.before;
    stipulationregain(g);
    EXPECT_EQ(g.stipulations[8], c.draw) << c.before[8];
    EXPECT_EQ(g.stipulations[9], c.bonus) << c.before[9];
  }
  // Eighteen entries are one short of a row, so nothing is read or changed.
  Game partial = DayWorld();
  partial.stipulations = List(18, "5");  // not a whole row: left alone
  stipulationregain(partial);
  EXPECT_EQ(partial.stipulations, List(18, "5"));
}

}  // namespace
}  // namespace tb
