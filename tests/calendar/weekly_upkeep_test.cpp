// Evaluation count-down, condition recovery, the Big Show promotion counter and the training camp.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "calendar/world_upkeep.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::SetProm;

// Only status "Yes" on a Saturday takes a week off (6 becomes 5); "No", the other statuses and a
// Friday all leave 6.
TEST(EvaluationCountdown, OnlyARunningEvaluationOnSaturdaysCounts) {
  struct Case { const char* day; const char* status; const char* after; };
  const Case cases[] = {{"Saturday", "Yes", "5"}, {"Saturday", "No", "6"}, {"Saturday", "s", "6"},
                        {"Saturday", "x", "6"},   {"Friday", "Yes", "6"}};
  for (const auto& c : cases) {
    // The countdown goes by the weekday given here, not by the date: the Friday case shares the
    // 7th with the Saturday ones yet expects no change.
    Game g = DayWorld({c.day, "7", "January", "2023"});
    g.maindata[md::EvaluationStatus] = c.status;
    g.maindata[md::EvaluationWeeksLeft] = "6";
    evaluationcountdown(g);
    EXPECT_EQ(g.maindata[md::EvaluationWeeksLeft], c.after) << c.day << " " << c.status;
  }
}

TEST(ConditionRecovery, FitWorkersGainByYearsLeftUpToAHundred) {
  struct Case { const char* retire; const char* injury; const char* cond; const char* after; };
  // Fit workers gain 1 with up to 5 years left, 2 up to 10, 3 up to 20, then 4; "R" and "D" gain
  // 1. The gain stops at 100 (98 gives 100); any injury value but "0", even an empty one, blocks
  // it; a condition that is no number counts as 0, so "worn" with 8 years becomes 2.
  const Case cases[] = {
      {"5", "0", "50", "51"},  {"6", "0", "50", "52"},  {"10", "0", "50", "52"},  {"11", "0", "50", "53"},
      {"20", "0", "50", "53"}, {"21", "0", "50", "54"}, {"R", "0", "50", "51"},   {"D", "0", "50", "51"},
      {"25", "0", "98", "100"}, {"25", "3", "50", "50"}, {"25", "", "50", "50"},  {"25", "2", "150", "150"},
      {"8", "0", "worn", "2"},
  };
  // The checks index the roster by case number, so this relies on DayWorld holding no workers and
  // AddWorker appending in order.
  Game g = DayWorld();
  for (const auto& c : cases) {
    const std::size_t i = AddWorker(g, {.name = c.retire, .retire = c.retire});
    g.roster.injury[i] = c.injury;
    g.roster.cond[i] = c.cond;
  }
  conditionrecovery(g);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(g.roster.cond[i], cases[i].after) << cases[i].retire << " injury " << cases[i].injury;
}

TEST(BigShowCounter, RunsEveryDayUnlessThePackHasNoLevelSix) {
  Game g = DayWorld();
  g.maindata[md::NextBigShowDaysPromoted] = "0";
  g.maindata[md::NewPPVBuysLevel6] = "250000";
  // Each call adds one day, 0 to 2 here; once the level-six buy figure reads "None", a call leaves
  // the count alone.
  bigshowdayspromoted(g);
  bigshowdayspromoted(g);
  EXPECT_EQ(g.maindata[md::NextBigShowDaysPromoted], "2");
  g.maindata[md::NewPPVBuysLevel6] = "None";
  bigshowdayspromoted(g);
  EXPECT_EQ(g.maindata[md::NextBigShowDaysPromoted], "2");
}

TEST(TrainingCamp, WeeklyCostAndTheChanceOfAProspect) {
  struct Case {
    const char* day; const char* level; const char* invest; const char* trainee; int draw;
    long long cost; bool prospect;
  };
  // Costs traced: level 1 at investment 1 is 500, level 3 at 2 is 5000, level 4 at 2 is 8000,
  // level 6 at 3 is 30000; a level outside the table costs nothing.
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
    g.balance2 = "untouched";
    if (*c.trainee) FileInboxRecord(g, {.SubjectText = c.trainee, .MsgType = "TRAINEE"});
    test::ScriptedRng rng({0.99});
    const int n = std::string(c.invest) == "1" ? 5 : 3;
    rng.QueueDraw(c.draw, n);
    SCOPED_TRACE(std::string(c.day) + " level " + c.level + " invest " + c.invest);
    EXPECT_EQ(trainingcamp(g, rng), c.prospect);
    EXPECT_EQ(g.balance, 10000 - c.cost);
    // balance2 gets the formatted balance on every Wednesday with investment, even when nothing is
    // paid (level 9); otherwise it keeps "untouched".
    const bool campDay = std::string(c.day) == "Wednesday" && std::string(c.invest) != "0";
    EXPECT_EQ(g.balance2, campDay ? Thousands(static_cast<double>(g.balance)) : "untouched");
  }
}

}  // namespace
}  // namespace tb
