/*
 * Tests one click of NextDay through the day-step table. Most tests run the real table with every
 * routine silenced except the date change, and check the names it traces: which steps fire, on
 * which dates, and in what order. Other tests run the full table on a filled calendar and check
 * the effects: week labels, charts, show days that refuse a second click, the unsaved-click
 * counter, ticker restarts, and a year on an empty or damaged world. RecordingSteps, TraceOf, Pos
 * and InOrder build on each other to turn one click into an ordered list of step names and query
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "calendar/next_day.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "data/promotion.h"

namespace tb {
namespace {

using test::DayWorld;

// The real table with every routine silenced except the date step, so triggers see real dates.
std::vector<DayStep> RecordingSteps() {
  // The copy keeps every step's name, position and trigger; only the routines are cleared. The
  // traces below still list silenced steps whose conditions hold, so triggers can be tested
  // without their effects.
  std::vector<DayStep> steps = DaySteps();
  for (auto& s : steps)
    if (std::string_view(s.name) != "datechange") s.run = nullptr;
  return steps;
}

std::vector<std::string> TraceOf(Game& g, Rng& rng) {
  DayPorts ports{rng};
  std::vector<std::string> trace;
  const auto steps = RecordingSteps();
  // One click with the silenced table; the trace collects the name of each step that fired, in the
  // order it ran.
  NextDay(g, ports, steps, &trace);
  return trace;
}

// Positions of names in the trace; -1 when absent.
int Pos(const std::vector<std::string>& trace, std::string_view name) {
  auto it = std::find(trace.begin(), trace.end(), name);
  // Only the first occurrence counts, so a step that fires twice still gets its first position.
  return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
}

// Each name must be present, and its first position must come strictly after the previous name's.
// Because an absent name gets -1, it fails the check: for trace {a, b, c}, {a, c} gives positions
// 0 then 2 and passes, while {c, a} gives 2 then 0 and fails.
bool InOrder(const std::vector<std::string>& trace, std::initializer_list<std::string_view> names) {
  int last = -1;
  for (auto n : names) {
    const int p = Pos(trace, n);
    if (p <= last) return false;
    last = p;
  }
  return true;
}

TEST(NextDay, FirstOfTheMonthRunsTheMonthlyStepsInOrder) {
  Game g = DayWorld({"Tuesday", "31", "January", "2023"});
  // A numeric balance, unlike the new game's "-" used below, lets the monthly finance report run.
  g.maindata[md::MonthStartBalance] = "1000";
  test::ScriptedRng rng;
  const auto trace = TraceOf(g, rng);
  EXPECT_EQ(g.fulldate, "Wednesday 1st February 2023");
  EXPECT_TRUE(InOrder(trace, {"todaysshows", "calendarroll", "bookingcleanup", "datechange", "monthlyincomes",
                              "contractexpire", "bankbalancecheck", "trainingcamp", "retirements", "promrelreset",
                              "MonthlyFinanceReport", "monthstartbalance", "dismissalcheck"}));
  EXPECT_EQ(Pos(trace, "retirementcountdown"), -1);  // only in January
  EXPECT_EQ(trace.back(), "dismissalcheck");
}

TEST(NextDay, NewYearCountsDownBeforeRetirementsAndSkipsTheFirstReport) {
  Game g = DayWorld({"Saturday", "31", "December", "2022"});
  g.maindata[md::MonthStartBalance] = "-";  // a new game: the first day 1 only records the balance
  test::ScriptedRng rng;
  const auto trace = TraceOf(g, rng);
  EXPECT_TRUE(InOrder(trace, {"retirementcountdown", "retirements", "newyearresets", "monthstartbalance"}));
  EXPECT_EQ(Pos(trace, "MonthlyFinanceReport"), -1);
}

TEST(NextDay, SundayCopiesTheWeekLabelBeforeMondayWritesANewOne) {
  Game g = DayWorld({"Sunday", "8", "January", "2023"});
  // With the charts started and this week's label set, Sunday's charts run and the label is copied
  // to last week before Monday's date change writes the new one.
  g.maindata[md::ThisWeekLabel] = "W/C Monday 2nd January 2023";
  g.maindata[md::WeeklyChartsStarted] = "yes";
  FillCalendar(g);
  test::ScriptedRng rng;
  DayPorts ports{rng};
  std::vector<std::string> trace;
  NextDay(g, ports, DaySteps(), &trace);
  EXPECT_TRUE(InOrder(trace, {"weeklycharts", "filltop10", "datechange", "newweeklabel"}));
  EXPECT_EQ(g.maindata[md::LastWeekLabel], "W/C Monday 2nd January 2023");
  EXPECT_EQ(g.maindata[md::ThisWeekLabel], "W/C Monday 9th January 2023");
}

TEST(NextDay, FirstChartsSundayOnlyStartsTheCharts) {
  Game g = DayWorld({"Sunday", "8", "January", "2023"});
  // A pre-filled chart shows that the first charts Sunday clears the table and skips filltop10.
  g.weeklytop10 = {"TV Rating", "Show", "2.5"};
  test::ScriptedRng rng;
  DayPorts ports{rng};
  std::vector<std::string> trace;
  NextDay(g, ports, DaySteps(), &trace);
  EXPECT_EQ(g.maindata[md::WeeklyChartsStarted], "yes");
  EXPECT_TRUE(g.weeklytop10.empty());
  EXPECT_NE(Pos(trace, "weeklycharts"), -1);
  EXPECT_EQ(Pos(trace, "filltop10"), -1);
}

TEST(NextDay, DayOfMonthStepsRunOnceOnTheirDays) {
  struct Case { GameDate from; const char* step; int times; };
  // Each case is a single click from its date, e.g. from the 9th and from the 19th
  // generatewrestler runs once, and from the 10th it does not run; the December 31st cases pick
  // between viewersswitch and streamingnotice by year.
  const Case cases[] = {
      {{"Monday", "9", "January", "2023"}, "generatewrestler", 1},
      {{"Thursday", "19", "January", "2023"}, "generatewrestler", 1},
      {{"Tuesday", "10", "January", "2023"}, "generatewrestler", 0},
      {{"Friday", "6", "January", "2023"}, "contractwarning", 1},
      {{"Friday", "13", "January", "2023"}, "contractwarning", 1},
      {{"Saturday", "7", "January", "2023"}, "contractwarning", 0},
      {{"Thursday", "5", "January", "2023"}, "rivalcardpositions", 1},
      {{"Sunday", "8", "January", "2023"}, "badpublicity", 1},
      {{"Sunday", "24", "December", "2023"}, "christmasmessage", 1},
      {{"Sunday", "24", "November", "2023"}, "christmasmessage", 0},
      {{"Tuesday", "31", "December", "2013"}, "viewersswitch", 1},
      {{"Wednesday", "31", "December", "2014"}, "streamingnotice", 1},
      {{"Wednesday", "31", "December", "2014"}, "viewersswitch", 0},
  };
  for (const auto& c : cases) {
    Game g = DayWorld(c.from);
    test::ScriptedRng rng;
    const auto trace = TraceOf(g, rng);
    // Counting, not finding, catches a step that fires twice in one click.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), c.step), c.times) << c.step << " after " << FullDate(c.from);
  }
}

TEST(NextDay, WorkerUpkeepRunsAtItsRowsOnItsDays) {
  // The traces below come from the silenced table, so this first confirms that each named upkeep
  // step has a real routine in the full table.
  for (const DayStep& s : DaySteps())
    for (std::string_view filled : {"changedrawvalues", "effectratings", "generatewrestler", "beltvalues", "retirements",
                                    "recordreignupdate", "filltop10", "trainingcamp"})
      if (s.name == filled) {
        EXPECT_NE(s.run, nullptr) << filled;
      }
  struct Case { GameDate from; std::vector<std::string_view> order; };
  const Case cases[] = {
      {{"Thursday", "16", "March", "2023"},
       {"datechange", "changedrawvalues", "effectratings", "beltvalues", "recordreignupdate"}},
      {{"Thursday", "9", "March", "2023"}, {"effectratings", "generatewrestler", "beltvalues", "recordreignupdate"}},
      {{"Tuesday", "28", "February", "2023"}, {"datechange", "trainingcamp", "retirements", "recordreignupdate"}},
      {{"Sunday", "12", "March", "2023"}, {"weeklycharts", "filltop10", "datechange", "recordreignupdate"}},
  };
  for (const auto& c : cases) {
    Game g = DayWorld(c.from);
    // With the charts started and a training level of 1, filltop10 and trainingcamp are free to
    // fire on their days.
    g.maindata[md::WeeklyChartsStarted] = "yes";
    g.maindata[md::TrainingCampLevel] = "1";
    test::ScriptedRng rng;
    const auto trace = TraceOf(g, rng);
    // This works like InOrder but reports each name that is missing or out of place; an absent
    // first name gives -1, which fails the comparison against the starting -1.
    int last = -1;
    for (std::string_view name : c.order) {
      const int p = Pos(trace, name);
      EXPECT_GT(p, last) << name << " after " << FullDate(c.from);
      last = p;
    }
    // Monthly steps missing from a case's order must not fire at all on that date.
    for (std::string_view monthly : {"changedrawvalues", "generatewrestler", "retirements"})
      if (std::find(c.order.begin(), c.order.end(), monthly) == c.order.end()) {
        EXPECT_EQ(Pos(trace, monthly), -1) << monthly << " after " << FullDate(c.from);
      }
  }
}

TEST(NextDay, RivalSigningIsDrawnOncePerDayAtOneInFour) {
  Game g = DayWorld();
  test::ScriptedRng rng({0.30});  // Draw(4) = 2: no signing
  EXPECT_EQ(Pos(TraceOf(g, rng), "OtherFedsSign"), -1);
  test::ScriptedRng lucky({0.10});  // Draw(4) = 1
  EXPECT_NE(Pos(TraceOf(g, lucky), "OtherFedsSign"), -1);
}

TEST(NextDay, StateConditionsGateTheirSteps) {
  Game g = DayWorld({"Friday", "14", "January", "2023"});  // entering Saturday the 15th
  // Each value in this first pass keeps its gated step out of the trace, while an EvaluationStatus
  // other than "No" lets evaluationcountdown run.
  g.maindata[md::EvaluationStatus] = "x";
  g.maindata[md::AShowOfferDays] = "-";
  g.maindata[md::TrainingCampLevel] = "0";
  g.maindata[md::PPVDealBuysLevel5] = "None";
  g.maindata[md::TurnFreshness] = "6";
  test::ScriptedRng rng;
  auto trace = TraceOf(g, rng);
  for (const char* absent : {"bankbalancecheck", "WeeklyReview", "ashowreminder", "bigshowdayspromoted", "turnfreshnessloss"})
    EXPECT_EQ(Pos(trace, absent), -1) << absent;
  EXPECT_NE(Pos(trace, "evaluationcountdown"), -1);
  // The world is rebuilt so that nothing from the first click carries over; only the gating values
  // change.
  g = DayWorld({"Friday", "14", "January", "2023"});
  g.maindata[md::EvaluationStatus] = "No";
  g.maindata[md::AShowOfferDays] = "3";
  g.maindata[md::TurnFreshness] = "5";
  trace = TraceOf(g, rng);
  for (const char* present : {"bankbalancecheck", "WeeklyReview", "ashowreminder", "bigshowdayspromoted", "turnfreshnessloss"})
    EXPECT_NE(Pos(trace, present), -1) << present;
}

TEST(NextDay, OnlyAShowCaptionHoldsTheDay) {
  struct Case { const char* caption; bool advances; };
  // Only an exact match of "Go To Show" or "Go To Shows" holds the day; a different case or a
  // trailing space lets the day advance.
  const Case cases[] = {{"Next Day", true}, {"Go To Show", false}, {"Go To Shows", false},
                        // A damaged entry never leaves the player without a way forward.
                        {"", true}, {"go to show", true}, {"Go To Show ", true}};
  Game g = DayWorld({"Friday", "14", "January", "2023"});
  for (const Case& c : cases) {
    g.maindata[md::DayButtonCaption] = c.caption;
    EXPECT_EQ(CanAdvanceDay(g), c.advances) << '"' << c.caption << '"';
  }
}

TEST(NextDay, ThirtyClicksMoveTheDateRollTheCalendarAndStopOnShowDays) {
  Game g = DayWorld();  // Sunday 1st January 2023
  // A Thursday weekly show in the first slot of promotion 0, so that show days in this January
  // fall on the 5th, 12th, 19th and 26th.
  test::SetProm(g, 0, prom::Slot1Name, "Thursday Thunder");
  test::SetProm(g, 0, prom::Slot1Day, "Thursday");
  // Set to zero so that the field counts successful clicks from here.
  g.maindata[md::UnsavedChanges] = "0";
  FillCalendar(g);
  test::ScriptedRng rng({0.9});
  DayPorts ports{rng};
  int clicks = 0, showDays = 0;
  while (clicks < 30) {
    DayEnd end = NextDay(g, ports);
    ASSERT_TRUE(end.advanced);
    ++clicks;
    // The calendar keeps its size and always starts with tomorrow, so each click drops a day and
    // appends one.
    ASSERT_EQ(g.calendar.size(), 126u);
    ASSERT_EQ(g.calendar.front(), FullDate(DaysLater(g.date, 1)));
    EXPECT_EQ(end.showDay, g.date.day == "Thursday") << g.fulldate;
    if (end.showDay) {
      ++showDays;
      EXPECT_EQ(g.maindata[md::TodayShow1], "Thursday Thunder");
      // The caption set by the show day makes the next click fail until it is reset.
      EXPECT_FALSE(NextDay(g, ports).advanced);  // the show comes first
      g.maindata[md::DayButtonCaption] = "Next Day";  // the show was run
    }
  }
  // Thirty advancing clicks from Sunday 1st land on Tuesday 31st; the four refused clicks do not
  // move the date.
  EXPECT_EQ(g.fulldate, "Tuesday 31st January 2023");
  EXPECT_EQ(showDays, 4);
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "30");  // one per click, refused clicks excluded
  g.maindata[md::Ticker] = "On";
  // This click enters 1st February; the monthly incomes queue news, which leaves the ticker to the
  // news screen.
  DayEnd monthStart = NextDay(g, ports);  // the monthly incomes are news: the news screen restarts it
  EXPECT_TRUE(monthStart.newsQueued);
  EXPECT_FALSE(monthStart.restartTicker);
  g.DailyNewsList.clear();  // the news screen was read
  // With no news waiting, the next click restarts the ticker itself.
  EXPECT_TRUE(NextDay(g, ports).restartTicker);
  g.maindata[md::DayButtonCaption] = "Next Day";  // Thursday's show was run
  // A rating of 1 gets the player dismissed on this click, so news is queued and the ticker is not
  // restarted.
  g.maindata[md::PromoterRating] = "1";  // dismissed: the day ends on the news screen
  DayEnd fired = NextDay(g, ports);
  EXPECT_TRUE(fired.newsQueued);
  EXPECT_FALSE(fired.restartTicker);
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

TEST(NextDay, AYearOnAnEmptyOrDamagedWorldNeverFailsAndKeepsTheWindow) {
  // A Game with no tables and no date at all; the damaged world below holds a garbage calendar,
  // partial negotiation and inbox records, and five stray promotion fields.
  Game empty;  // no tables at all, no date
  Game damaged = test::DayWorld({"Monday", "30", "December", "2013"});
  damaged.calendar = {"garbage"};
  damaged.negotiations = {"half", "a", "record"};
  damaged.newslist = {"x"};
  damaged.promotions.resize(damaged.promotions.size() + 5, "?");  // a partial record at the end
  test::ScriptedRng rng({0.05, 0.5, 0.95});
  DayPorts ports{rng};
  for (Game* g : {&empty, &damaged}) {
    for (int i = 0; i < 366; ++i) {
      DayEnd end = NextDay(*g, ports);
      // A refused click is answered by resetting the caption, but it still uses one of the 366
      // iterations.
      if (!end.advanced) g->maindata[md::DayButtonCaption] = "Next Day";
      // Even a world that starts empty or broken ends each click with a calendar of full size.
      ASSERT_EQ(g->calendar.size(), 126u);
    }
  }
  // 366 clicks from Monday 30th December 2013 reach Wednesday 31st December 2014 only if every
  // click advanced, because 2014 is not a leap year.
  EXPECT_EQ(damaged.fulldate, "Wednesday 31st December 2014");
}

}  // namespace
}  // namespace tb
