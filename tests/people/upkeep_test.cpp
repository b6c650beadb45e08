// Condition recovery, the training camp, the turn pool, the count-down of careers and the drift
// of abilities.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "home/home_model.h"
#include "people/upkeep.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::Prom;
using test::SetProm;

// Fit workers gain by years left: 5 gives +1, 6 to 10 give +2, 11 to 20 give +3, 21 and up give
// +4, and R or D give +1. The total is held at 100, so 98 plus 4 gives 100. A nonzero or empty
// injury leaves the condition untouched, even 150. The value "worn" counts as 0, so 8 years gives
// 2.
TEST(ConditionRecovery, FitWorkersGainByYearsLeftUpToAHundred) {
  struct Case { const char* retire; const char* injury; const char* cond; const char* after; };
  const Case cases[] = {
      {"5", "0", "50", "51"},  {"6", "0", "50", "52"},  {"10", "0", "50", "52"},  {"11", "0", "50", "53"},
      {"20", "0", "50", "53"}, {"21", "0", "50", "54"}, {"R", "0", "50", "51"},   {"D", "0", "50", "51"},
      {"25", "0", "98", "100"}, {"25", "3", "50", "50"}, {"25", "", "50", "50"},  {"25", "2", "150", "150"},
      {"8", "0", "worn", "2"},
  };
  Game g = DayWorld();
  for (const auto& c : cases) {
    const std::size_t i = AddWorker(g, {.name = c.retire, .retire = c.retire});
    g.roster.injury[i] = c.injury;
    g.roster.cond[i] = c.cond;
  }
  conditionrecovery(g);
  // Checks by case index, so this relies on DayWorld starting with an empty roster.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(g.roster.cond[i], cases[i].after) << cases[i].retire << " injury " << cases[i].injury;
}

// The camp costs money and may yield a prospect only on Wednesday, and nothing happens on
// Thursday. The cost depends on promotion level and investment: level 1 at 1 costs 500, 3 at 2
// costs 5000, 4 at 2 costs 8000, and 6 at 3 costs 30000, which takes the balance to -20000.
// Unknown level 9 costs nothing. Investment 0 costs nothing and brings no prospect.
TEST(TrainingCamp, WeeklyCostAndTheChanceOfAProspect) {
  struct Case {
    const char* day; const char* level; const char* invest; const char* trainee; int draw;
    long long cost; bool prospect;
  };
  const Case cases[] = {
      {"Wednesday", "6", "3", "", 1, 30000, true},  // below zero is allowed
      {"Wednesday", "1", "1", "", 1, 500, true},
      {"Wednesday", "1", "1", "", 2, 500, false},
      {"Wednesday", "3", "2", "", 2, 5000, false},
      {"Wednesday", "4", "2", "New Prospect", 1, 8000, false},            // an open offer blocks the prospect
      {"Wednesday", "4", "2", "New Prospect (Expired)", 1, 8000, true},
      {"Wednesday", "9", "2", "", 1, 0, true},                            // no such level: nothing to pay
      {"Wednesday", "2", "0", "", 1, 0, false},
      {"Thursday", "2", "3", "", 1, 0, false},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({c.day, "4", "January", "2023"});
    SetProm(g, 0, prom::Level, c.level);
    g.maindata[md::TrainingCampLevel] = c.invest;
    g.balance = 10000;
    // Files an open TRAINEE inbox record when the case names one. "New Prospect" blocks a new
    // prospect, and the "(Expired)" subject does not.
    if (*c.trainee) FileInboxRecord(g, {.SubjectText = c.trainee, .MsgType = "TRAINEE"});
    test::ScriptedRng rng({0.99});
    // The prospect draw is out of 5 at investment 1 and out of 3 otherwise. Draw 1 brings a
    // prospect and draw 2 does not.
    const int n = std::string(c.invest) == "1" ? 5 : 3;
    rng.QueueDraw(c.draw, n);
    SCOPED_TRACE(std::string(c.day) + " level " + c.level + " invest " + c.invest);
    EXPECT_EQ(trainingcamp(g, rng), c.prospect);
    EXPECT_EQ(g.balance, 10000 - c.cost);
    // The home screen's balance must show the same new total, rounded through Thousands.
    EXPECT_EQ(HomeStatusOf(g).balance, Thousands(static_cast<double>(10000 - c.cost)));
  }
}

// A pool below 6 costs one point of momentum, so 40 becomes 39, and momentum 0 stays 0. Only an
// empty pool files the Front Office advice, as one inbox record of kStride fields.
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

// The pool gains 1 on Mondays and Wednesdays and is held at 100. Other days leave it as is.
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

// Only on 1 January do numeric years fall by one, and 0 stays 0. D, R and empty are left alone,
// and other dates change nothing.
TEST(RetirementCountdown, OnFirstJanuaryActiveCareersLoseAYear) {
  const List before{"1", "5", "0", "D", "R", "", "30"};
  const List counted{"0", "4", "0", "D", "R", "", "29"};
  for (const auto& [date, want] : {std::pair{GameDate{"Monday", "1", "January", "2024"}, counted},
                                   std::pair{GameDate{"Thursday", "1", "February", "2024"}, before},
                                   std::pair{GameDate{"Tuesday", "2", "January", "2024"}, before}}) {
    Game g = DayWorld(date);
    for (const auto& y : before) AddWorker(g, {.name = "w" + y, .retire = y});
    retirementcountdown(g);
    EXPECT_EQ(g.roster.retire, want) << g.fulldate;
  }
}

// Draws are out of 10. At 15 years or more, ent rises on draws 1 and 6 and hardcore on draw 3.
// From 14 down to 4 nothing drifts. At 3 or less, ent falls on draw 1 and hardcore on draw 3.
// Values are pulled into 5..99 whatever the draw.
TEST(SkillDrift, YoungCareersMayRiseToNinetyNineOldOnesFallToFive) {
  struct Case { const char* retire; const char* ent; const char* hardcore; int draw; const char* entAfter; const char* hardcoreAfter; };
  const Case cases[] = {
      {"15", "50", "50", 1, "51", "50"},
      {"15", "50", "50", 6, "51", "50"},
      {"20", "50", "50", 3, "50", "51"},
      {"20", "50", "50", 2, "50", "50"},
      {"20", "99", "99", 1, "99", "99"},
      {"20", "120", "130", 5, "99", "99"},  // held at the ceiling whatever the draw
      {"14", "50", "50", 1, "50", "50"},
      {"4", "50", "50", 3, "50", "50"},
      {"3", "50", "50", 1, "49", "50"},
      {"0", "50", "50", 3, "50", "49"},
      {"2", "4", "3", 5, "5", "5"},          // held at the floor whatever the draw
      {"3", "5", "5", 1, "5", "5"},
      {"D", "150", "1", 1, "150", "1"},      // announced and retired careers never drift
      {"R", "150", "1", 3, "150", "1"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({"Thursday", "2", "February", "2023"});
    const std::size_t i = AddWorker(g, {.name = "w", .retire = c.retire});
    g.roster.ent[i] = c.ent;
    g.roster.hardcore[i] = c.hardcore;
    test::ScriptedRng rng({0.99});
    rng.QueueDraw(c.draw, 10);
    skilldrift(g, rng);
    EXPECT_EQ(g.roster.ent[i], c.entAfter) << c.retire << " draw " << c.draw;
    EXPECT_EQ(g.roster.hardcore[i], c.hardcoreAfter) << c.retire << " draw " << c.draw;
  }
}

TEST(SkillDrift, OnlyOnDayTwoAndOnlyDriftingCareersDraw) {
  Game g = DayWorld({"Thursday", "2", "February", "2023"});
  const std::size_t mid = AddWorker(g, {.name = "mid", .retire = "10"});
  const std::size_t young = AddWorker(g, {.name = "young", .retire = "18"});
  for (std::size_t i : {mid, young}) g.roster.ent[i] = g.roster.hardcore[i] = "50";
  test::ScriptedRng rng({0.99});
  // Only the young worker takes a draw, so one queued draw covers both workers.
  rng.QueueDraw(1, 10);  // the young worker's draw: the mid-career one takes none
  skilldrift(g, rng);
  EXPECT_EQ(g.roster.ent[young], "51");
  EXPECT_EQ(g.roster.ent[mid], "50");

  // On day 3 skilldrift changes nothing, even with no draws scripted.
  g.date.number = "3";
  test::ScriptedRng ones;
  skilldrift(g, ones);
  EXPECT_EQ(g.roster.ent[young], "51");
}

}  // namespace
}  // namespace tb
