/*
 * Checks the board's money checks against the promotion's level. bankbalancecheck runs only on
 * days 1 and 15: it sends a warning message to the inbox below one limit and fires the player with
 * a news item below a lower one. dismissalcheck fires the player below a separate daily limit.
 * NextDay runs these within one day. Setting EvaluationStatus to "x" marks the dismissal, and once
 * it is set no later check warns or fires again.
 */
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "world/fired.h"
#include "world/monthly_money.h"
#include "data/news.h"
#include "calendar/next_day.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::DayWorld;
using test::SetProm;

constexpr const char* kDebtMessage =
    "At an emergency board meeting last night, it was decided that due to the huge debts the company is now in, we "
    "have no option but to terminate your contract.";
constexpr const char* kBrokeMessage =
    "Due to our dire financial state, an emergency meeting was called last night and it was decided that your "
    "contract should be terminated with immediate effect.";

// Builds a day world on the given day of the month, with the promoter's name used in the "Fired"
// header, the first promotion's level and the bank balance.
Game BoardDay(const char* level, long long balance, const char* number = "15") {
  Game g = DayWorld({"Wednesday", number, "March", "2023"});
  g.maindata[md::PromoterName] = "Kit Arlo";
  SetProm(g, 0, prom::Level, level);
  g.balance = balance;
  return g;
}

// The board's limits per level: its warning band's upper bound, its dismissal limit, and the
// daily check's limit at the end of the day.
struct Limits { const char* level; long long warnBelow, fireBelow, dailyBelow; };
// For example, at level 2 a balance of -100000 passes, -100001 warns, -500000 still warns and
// -500001 fires. The daily check fires only below -100000.
constexpr Limits kLimits[] = {
    {"1", -400000, -500000, -50000},       {"2", -100000, -500000, -100000},
    {"3", -500000, -1000000, -250000},     {"4", -1000000, -5000000, -500000},
    {"5", -5000000, -10000000, -1000000},  {"6", -10000000, -15000000, -2000000},
};

TEST(BankBalanceCheck, WarningAndDismissalAtTheirBoundaries) {
  enum Outcome { kNothing, kWarning, kFired };
  for (const Limits& l : kLimits) {
    const std::pair<long long, Outcome> cases[] = {
        {l.warnBelow, kNothing}, {l.warnBelow - 1, kWarning}, {l.fireBelow, kWarning}, {l.fireBelow - 1, kFired}};
    for (const auto& [balance, want] : cases) {
      SCOPED_TRACE(std::string("level ") + l.level + " balance " + std::to_string(balance));
      Game g = BoardDay(l.level, balance);
      bankbalancecheck(g);
      EXPECT_EQ(g.newslist.size(), want == kWarning ? 12u : 0u);
      if (want == kWarning) {
        EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");
        EXPECT_EQ(g.newslist[inbox::SubjectText], "Serious Financial Problem");
        EXPECT_EQ(g.newslist[inbox::DateSent], g.fulldate);
      }
      // Dismissal sends no inbox warning. It sets the status to "x" and queues one news item,
      // while a warning leaves the status at "No".
      EXPECT_EQ(g.maindata[md::EvaluationStatus], want == kFired ? "x" : "No");
      ASSERT_EQ(NewsItemCount(g), want == kFired ? 1u : 0u);
      if (want == kFired) {
        EXPECT_EQ(FirstNewsItem(g).Header, "Kit Arlo Fired");
        EXPECT_EQ(FirstNewsItem(g).TextLine[0], kDebtMessage);
      }
      // Neither check touches the balance.
      EXPECT_EQ(g.balance, balance);
    }
  }
}

TEST(BankBalanceCheck, OnlyOnDaysOneAndFifteenAndNeverAfterADismissal) {
  for (const char* number : {"1", "2", "14", "15", "16", "31"}) {
    Game g = BoardDay("2", -200000, number);
    bankbalancecheck(g);
    // At level 2 a balance of -200000 warns only on days 1 and 15.
    const bool boardDay = std::string(number) == "1" || std::string(number) == "15";
    EXPECT_EQ(g.newslist.size(), boardDay ? 12u : 0u) << number;
  }
  // Both balances, one in the warning band and one past the dismissal limit, are silenced by an
  // earlier dismissal.
  for (long long balance : {-200000LL, -600000LL}) {
    Game g = BoardDay("2", balance);
    g.maindata[md::EvaluationStatus] = "x";
    bankbalancecheck(g);
    EXPECT_TRUE(g.newslist.empty());
    EXPECT_EQ(NewsItemCount(g), 0u);
  }
  Game unknown = BoardDay("9", -99999999);  // a level outside the table sets no limits
  bankbalancecheck(unknown);
  EXPECT_TRUE(unknown.newslist.empty());
  EXPECT_EQ(unknown.maindata[md::EvaluationStatus], "No");
}

TEST(DismissalCheck, DebtLimitOfEveryLevelHoldsAtTheBoundary) {
  for (const Limits& l : kLimits) {
    for (long long balance : {l.dailyBelow, l.dailyBelow - 1}) {
      Game g = BoardDay(l.level, balance);
      dismissalcheck(g);
      const bool fired = balance < l.dailyBelow;
      ASSERT_EQ(NewsItemCount(g), fired ? 1u : 0u) << l.level << " " << balance;
      if (fired) {
        // The daily check's news item uses a different text from the board meeting's.
        EXPECT_EQ(FirstNewsItem(g).TextLine[0], kBrokeMessage);
      }
    }
  }
}

// The board dismisses the player on day 1; the rest of the day still runs and queues its news,
// the end-of-day check adds no second dismissal, and the dismissal item is shown last.
TEST(Dismissal, TheFiredItemIsTheLastOfTheDayAndComesOnce) {
  // The last day of the month, so NextDay moves to day 1, when the monthly incomes come in and the
  // board meets. At level 2, -600000 is below the dismissal limit.
  Game g = DayWorld({"Tuesday", "31", "January", "2023"});
  g.maindata[md::PromoterName] = "Kit Arlo";
  g.maindata[md::MonthStartBalance] = "0";
  SetProm(g, 0, prom::Level, "2");
  g.balance = -600000;
  FillCalendar(g);
  test::ScriptedRng rng({0.9});
  DayPorts ports{rng};
  const DayEnd end = NextDay(g, ports);
  ASSERT_TRUE(end.advanced);
  EXPECT_TRUE(end.newsQueued);
  ASSERT_GE(NewsItemCount(g), 2u);
  EXPECT_EQ(FirstNewsItem(g).Header, "Monthly Incomes");
  std::size_t fired = 0;
  NewsItem last;
  // Drains the news queue from the front, counting dismissal headers and remembering the last
  // item.
  while (NewsItemCount(g) > 0) {
    last = FirstNewsItem(g);
    if (last.Header == "Kit Arlo Fired") ++fired;
    RemoveFirstNewsItem(g);
  }
  EXPECT_EQ(fired, 1u);
  EXPECT_EQ(last.Header, "Kit Arlo Fired");
  // The debt text shows that the board meeting did the firing. The end-of-day check found the
  // status already "x" and added nothing, even though -600000 is also below level 2's daily limit.
  EXPECT_EQ(last.TextLine[0], kDebtMessage);
  EXPECT_EQ(g.maindata[md::EvaluationStatus], "x");
}

}  // namespace
}  // namespace tb
