/*
 * Tests the monthly finance report and the month-start balance. ReportDay builds a Game on 1 March
 * whose level-3 benchmark is 50,000, and Review runs MonthlyFinanceReport, checks the twelve-field
 * message it adds to newslist, and returns the verdict sentence, the month sentence and the new
 * promoter rating. The cases show balance bands measured in multiples of the benchmark, a profit
 * bonus, a loss penalty that a newly founded promotion is spared, and a rating kept within 1 to
 * 100. monthstartbalance is tested on its own.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "world/monthly_money.h"
#include "data/news.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "home/home_model.h"

namespace tb {
namespace {

using test::DayWorld;
using test::SetProm;

// A level-3 promotion with a benchmark of 50,000, rating 50, reviewed on 1 March.
Game ReportDay(long long start, long long balance) {
  Game g = DayWorld({"Wednesday", "1", "March", "2023"});
  SetProm(g, 0, prom::Level, "3");
  g.maindata[md::BalanceBenchmarkLevel(3)] = "50000";
  g.maindata[md::DaysInCharge] = "400";
  g.maindata[md::MonthStartBalance] = Str(start);
  // The month's result is this balance minus the stored MonthStartBalance text.
  g.balance = balance;
  return g;
}

struct Report { std::string verdict, month, rating; };
// Each report must add one twelve-field message from the Front Office dated today, and the home
// status must show the new rating followed by "%".
Report Review(Game& g) {
  MonthlyFinanceReport(g);
  EXPECT_EQ(g.newslist.size(), 12u);
  EXPECT_EQ(At(g.newslist, inbox::FromText), "Front Office");
  EXPECT_EQ(At(g.newslist, inbox::SubjectText), "Monthly Financial Report");
  EXPECT_EQ(At(g.newslist, inbox::DateSent), g.fulldate);
  EXPECT_EQ(At(g.newslist, inbox::MsgType), "INFO");
  EXPECT_EQ(At(g.newslist, inbox::EmailInfo3), "");
  EXPECT_EQ(HomeStatusOf(g).rating, g.maindata[md::PromoterRating] + "%");
  return {At(g.newslist, inbox::MsgPart1), At(g.newslist, inbox::MsgPart2), g.maindata[md::PromoterRating]};
}

// The verdict bands against B = 50,000, with an even month so only the verdict moves the rating.
TEST(MonthlyFinanceReport, VerdictBandsAroundTheBenchmark) {
  // With B = 50,000 the starting rating of 50 moves by the verdict alone: under B -8, from B -4,
  // from 1.5B -2, from 2B 0, from 3B 0, from 3.5B +1 and from 4B +2, while a negative balance
  // gives -20. For example, 75,000 is 1.5B, so the rating is 48.
  struct Case { long long balance; const char* rating; const char* verdict; bool good; };
  const Case cases[] = {
      {49999, "42", "We are unhappy with our current bank balance.", false},
      {50000, "46", "We are concerned about our current bank balance.", false},
      {74999, "46", "We are concerned about our current bank balance.", false},
      {75000, "48", "We are a little apprehensive about our current bank balance.", false},
      {99999, "48", "We are a little apprehensive about our current bank balance.", false},
      {100000, "50", "We are satisfied with our current bank balance.", true},
      {149999, "50", "We are satisfied with our current bank balance.", true},
      {150000, "50", "We are pleased with our current bank balance.", true},
      {175000, "51", "We are very happy with our current bank balance.", true},
      {199999, "51", "We are very happy with our current bank balance.", true},
      {200000, "52", "We are extremely pleased with our current bank balance.", true},
      {0, "42", "We are unhappy with our current bank balance.", false},
      {-1, "30", "We are extremely unhappy with our current financial situation.", false},
  };
  for (const auto& c : cases) {
    Game g = ReportDay(c.balance, c.balance);
    const Report r = Review(g);
    EXPECT_EQ(r.verdict, c.verdict) << c.balance;
    EXPECT_EQ(r.rating, c.rating) << c.balance;
    // Only the good bands, from 2B up, drop the leading "However, " from the month sentence.
    EXPECT_EQ(r.month, c.good ? "In the past month, our finances have remained even."
                              : "However, in the past month, our finances have remained even.")
        << c.balance;
  }
}

// Profit bonus by percentage of the starting balance, loss penalty, and the month sentence's tone.
TEST(MonthlyFinanceReport, MonthResultMovesTheRating) {
  // The profit bonus follows the profit as a share of the starting balance: 5% gives +3, 10% gives
  // +4 and 4.999% gives +2. A starting balance of zero or less gets +2, and a loss costs 3.
  struct Case { long long start, balance; const char* rating; const char* month; };
  const Case cases[] = {
      // satisfied band (good tone): only the month result moves the rating
      {100000, 105000, "53", "In the past month, we made a profit of $5,000."},
      {100000, 110000, "54", "In the past month, we made a profit of $10,000."},
      {100000, 104999, "52", "In the past month, we made a profit of $4,999."},
      {0, 120000, "52", "In the past month, we made a profit of $120,000."},
      {-5000, 120000, "52", "In the past month, we made a profit of $125,000."},
      {130000, 120000, "47", "However, in the past month, we made a loss of $10,000."},
      // bad tone: a profit is told with "However", a loss plainly
      {10000, 20000, "46", "However, in the past month, we made a profit of $10,000."},  // +4 -8
      {30000, 20000, "39", "In the past month, we made a loss of $10,000."},               // -3 -8
      {10000, -1, "27", "In the past month, we made a loss of $10,001."},                  // -3 -8 -12
  };
  for (const auto& c : cases) {
    Game g = ReportDay(c.start, c.balance);
    const Report r = Review(g);
    EXPECT_EQ(r.rating, c.rating) << c.start << " -> " << c.balance;
    EXPECT_EQ(r.month, c.month) << c.start << " -> " << c.balance;
  }
}

// The loss penalty is skipped only when IndieStartDay is not "-" and DaysInCharge is under 180:
// 179 keeps 50, 180 gives 47. A "-" start or an unreadable day count always pays the penalty.
TEST(MonthlyFinanceReport, AFoundedPromotionIsSparedLossesForHalfAYear) {
  struct Case { const char* indieStart; const char* days; const char* rating; };
  const Case cases[] = {
      {"14 March", "100", "50"}, {"14 March", "179", "50"}, {"14 March", "180", "47"},
      {"-", "0", "47"},  {"-", "Unknown", "47"},
  };
  for (const auto& c : cases) {
    Game g = ReportDay(140000, 120000);  // a loss, in the satisfied band
    g.maindata[md::IndieStartDay] = c.indieStart;
    g.maindata[md::DaysInCharge] = c.days;
    EXPECT_EQ(Review(g).rating, c.rating) << c.indieStart << " " << c.days;
  }
}

// Every change is summed and only the total is held to 1 to 100: 3 - 23 gives 1, and 99 + 6 gives
// 100.
TEST(MonthlyFinanceReport, ChangesAddUpBeforeOneClamp) {
  struct Case { const char* before; long long start, balance; const char* after; };
  const Case cases[] = {
      {"3", 10000, -1, "1"},          // -3 -8 -12
      {"99", 10000, 200000, "100"},   // +4 +2
      {"99", 200000, 200000, "100"},  // +2 alone
      {"100", 300000, 100000, "97"},  // a loss: -3, satisfied band
  };
  for (const auto& c : cases) {
    Game g = ReportDay(c.start, c.balance);
    g.maindata[md::PromoterRating] = c.before;
    EXPECT_EQ(Review(g).rating, c.after) << c.before;
  }
}

TEST(MonthlyFinanceReport, AMissingBenchmarkPutsEveryNonNegativeBalanceInTheTopBand) {
  // With the benchmark "-" or empty, even a zero balance gets the top verdict and its +2.
  for (const char* bench : {"-", ""}) {
    Game g = ReportDay(0, 0);
    g.maindata[md::BalanceBenchmarkLevel(3)] = bench;
    const Report r = Review(g);
    EXPECT_EQ(r.verdict, "We are extremely pleased with our current bank balance.");
    EXPECT_EQ(r.rating, "52");
  }
}

TEST(MonthStartBalance, TheNewMonthStartsFromTheBalanceAsItStands) {
  Game g = DayWorld();
  g.balance = -1234;
  // The balance is stored as plain decimal text, sign included.
  monthstartbalance(g);
  EXPECT_EQ(g.maindata[md::MonthStartBalance], "-1234");
}

}  // namespace
}  // namespace tb
