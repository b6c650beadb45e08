/*
 * Turns the player's promotion record into money and the board's reactions to it. A level text
 * that is a single digit 1..6 indexes every table here; any other level gives no money and no debt
 * check. SetWeeklyShowTvMoney writes the TV money into maindata, and monthlyincomes reads it back
 * on the first of the month, adds it to the balance and clears the shows' merchandise tally.
 * FinanceReviewOf measures the balance against MonthStartBalance, so MonthlyFinanceReport has to
 * run before monthstartbalance overwrites that value.
 */
#include "world/monthly_money.h"

#include <cmath>
#include <string>

#include "data/news.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "world/fired.h"

namespace tb {

namespace {

// 1..6 for a level text, 0 for anything else.
int LevelNumber(const std::string& level) {
  // For example, "3" gives 3, while "10", "0" and "" all give 0.
  return level.size() == 1 && level[0] >= '1' && level[0] <= '6' ? level[0] - '0' : 0;
}

// Rates at momentum 100: sponsorship, online merchandise, merchandise production.
struct IncomeRates { long long sponsor, online, production; };
// Indexed by level - 1. Level 1 uses only its production rate, because its sponsorship is fixed in
// MonthlyIncomeOf and it gets no online sales.
constexpr IncomeRates kIncome[] = {{0, 0, 2000},         {10000, 20000, 7500},       {50000, 100000, 15000},
                                   {500000, 350000, 100000}, {2500000, 1000000, 500000}, {6000000, 3000000, 1250000}};

// m / 100 x K in whole dollars. The rates are multiples of 100, so whole momentum gives whole dollars.
long long Share(double m, long long k) { return std::llround(m * static_cast<double>(k) / 100.0); }

std::string Dollars(long long v) { return "$" + Thousands(static_cast<double>(v)); }

// The board's limits on debt: warning band [dismissal, warning), dismissal below.
struct DebtLimits { long long warning, dismissal; };
// Indexed by level - 1. At level 3, a balance of -700,000 draws the warning, -1,000,000 itself is
// still only a warning, and -1,000,001 brings dismissal.
constexpr DebtLimits kDebt[] = {{-400000, -500000},    {-100000, -500000},     {-500000, -1000000},
                                {-1000000, -5000000}, {-5000000, -10000000}, {-10000000, -15000000}};


// Factors of the weekly shows' TV money by level.
struct TvFactors { double aShow, bShow; };
// Indexed by level - 1. Level 1's factors are zero, so a level-1 promotion earns no TV money.
constexpr TvFactors kTvFactors[] = {{0, 0},         {25000, 10000},       {50000, 20000},
                                    {200000, 80000}, {2000000, 800000},   {20000000, 8000000}};
constexpr double kNewGameLevel2BShow = 8000;

}  // namespace

TvMoney WeeklyShowTvMoney(const std::string& level, const std::string& momentum, TvMoneyWhen when) {
  const int n = LevelNumber(level);
  if (n == 0) return {};
  TvFactors f = kTvFactors[n - 1];
  if (n == 2 && when == TvMoneyWhen::NewGame) f.bShow = kNewGameLevel2BShow;
  const double share = Val(momentum) / 100;  // divided first, as the money was always reckoned
  // For example, momentum "50" at level 3 gives 0.5 × 50,000 = 25,000 for the A-Show and 0.5 ×
  // 20,000 = 10,000 for the B-Show, each rounded down.
  return {static_cast<long long>(std::floor(share * f.aShow)), static_cast<long long>(std::floor(share * f.bShow))};
}

void SetWeeklyShowTvMoney(Game& g, std::size_t record, TvMoneyWhen when) {
  const TvMoney money =
      WeeklyShowTvMoney(At(g.promotions, record + prom::Level), At(g.promotions, record + prom::Momentum), when);
  Set(g.maindata, md::AShowTVMoney, Str(money.aShow));
  Set(g.maindata, md::BShowTVMoney, Str(money.bShow));
}

MonthlyIncome MonthlyIncomeOf(const std::string& levelText, double m) {
  const int level = LevelNumber(levelText);
  // Level 1 gets a flat sponsorship of 1,000 above momentum 60 and 500 otherwise. It pays
  // production at the momentum share of 2,000, so momentum 50 costs 1,000.
  if (level == 1) return {m > 60 ? 1000 : 500, 0, Share(m, kIncome[0].production)};
  if (level > 1)
    return {Share(m, kIncome[level - 1].sponsor), Share(m, kIncome[level - 1].online),
            Share(m, kIncome[level - 1].production)};
  return {};
}

void monthlyincomes(Game& g) {
  // Every other day returns before the tally is cleared at the end. On the first, the tally is
  // cleared even when there is no player record.
  if (g.date.number != "1") return;
  if (auto b = PlayerRecord(g)) {
    const List& p = g.promotions;
    const MonthlyIncome income = MonthlyIncomeOf(p[*b + prom::Level], Val(p[*b + prom::Momentum]));
    const long long s = income.sponsorship, o = income.online, c = income.production;
    long long t = 0;
    // TV money counts only with a TV deal, and only for named slots of type "TV". Slots 1 and 2
    // draw the A-Show amount; later slots draw the B-Show amount.
    if (p[*b + prom::TVDeal] != "None")
      for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
        if (p[*b + prom::SlotName(k)] != "" && p[*b + prom::SlotType(k)] == "TV")
          t += IntVal(At(g.maindata, k <= 2 ? md::AShowTVMoney : md::BShowTVMoney));
    // The shows' merchandise tally is reported below but is not added to the balance here.
    g.balance += s + t + o - c;
    const long long shows = IntVal(At(g.maindata, md::MonthMerchandise));
    // The merchandise result: show sales plus online sales minus production. For example, 3,000 +
    // 20,000 - 7,500 gives a profit of 15,500.
    const long long n = shows + o - c;

    NewsItem item{.Header = "Monthly Incomes"};
    item.TextLine[0] = s != 0 ? "We have received " + Dollars(s) + " from our sponsorships this month."
                              : "We did not receive any money from sponsorships this month.";
    item.TextLine[1] = t != 0 ? "We have received " + Dollars(t) + " from our TV deals this month."
                              : "We do not have any Television deals at the moment.";
    item.TextLine[3] = "We have received a total of " + Dollars(shows) + " from merchandise sales at shows and " +
                       Dollars(o) +
                       (IntVal(g.date.year) >= 2000 ? " from merchandise sales online this month."
                                                    : " from mail order merchandise sales this month.");
    item.TextLine[4] = "We have spent " + Dollars(c) + " on producing merchandise this month.";
    // A loss is told by its size: the sentence already says it is a loss.
    item.TextLine[5] = n < 0    ? "Overall, we made a loss on merchandise of " + Dollars(-n) + "."
                       : n == 0 ? "Overall, we broke even on merchandise."
                                : "Overall, we made a profit of " + Dollars(n) + " on merchandise.";
    AddToNewsList(g, item);
  }
  Set(g.maindata, md::MonthMerchandise, "0");
}

void bankbalancecheck(Game& g) {
  // Once EvaluationStatus is "x" (set by the dismissal below and by the owner's evaluation), no
  // further check runs, so dismissal happens only once.
  if ((g.date.number != "1" && g.date.number != "15") || At(g.maindata, md::EvaluationStatus) == "x") return;
  auto b = PlayerRecord(g);
  const int level = b ? LevelNumber(g.promotions[*b + prom::Level]) : 0;
  if (level == 0) return;
  const DebtLimits& limit = kDebt[level - 1];
  if (g.balance >= limit.dismissal && g.balance < limit.warning) {
    FrontOfficeMessage(g, "Serious Financial Problem",
                "Our finances are in serious trouble at the minute. Please make every effort to save money where "
                "you can.");
  } else if (g.balance < limit.dismissal) {
    Set(g.maindata, md::EvaluationStatus, "x");
    GetFired(g, "At an emergency board meeting last night, it was decided that due to the huge debts the company is "
                "now in, we have no option but to terminate your contract.");
  }
}

FinanceReview FinanceReviewOf(const Game& g) {
  const long long s = IntVal(At(g.maindata, md::MonthStartBalance), kLargestMoney);
  const long long b = g.balance;
  // a holds only the size of the month's change; its direction comes from comparing b and s.
  const long long a = b > s ? b - s : s - b;
  // The changes add up and are clamped once at the end, so a bonus is not lost against a cap.
  long long change = 0;
  // A drop costs 3 only after 180 days in charge, or when IndieStartDay is "-". A promotion the
  // player founded pays nothing for losses in its first 180 days.
  if (b < s && (IntVal(At(g.maindata, md::DaysInCharge)) >= 180 || At(g.maindata, md::IndieStartDay) == "-"))
    change -= 3;
  if (b > s) {
    // p is the gain as a whole percentage of the start balance. With s = 100,000 and b = 108,000,
    // p is 8, which adds 3. With s at 0 or below, any gain counts as 1 percent and adds 2.
    const long long p = s > 0 ? static_cast<long long>(std::floor(static_cast<double>(a) / s * 100)) : 1;
    change += p < 5 ? 2 : (p < 10 ? 3 : 4);
  }

  auto rec = PlayerRecord(g);
  const int level = rec ? LevelNumber(g.promotions[*rec + prom::Level]) : 0;
  const double bench = level ? Val(At(g.maindata, md::BalanceBenchmarkLevel(level))) : 0;
  struct Band { double times; int change; bool good; const char* verdict; };
  static constexpr Band kBands[] = {
      {4, 2, true, "We are extremely pleased with our current bank balance."},
      {3.5, 1, true, "We are very happy with our current bank balance."},
      {3, 0, true, "We are pleased with our current bank balance."},
      {2, 0, true, "We are satisfied with our current bank balance."},
      {1.5, -2, false, "We are a little apprehensive about our current bank balance."},
      {1, -4, false, "We are concerned about our current bank balance."},
  };
  const Band* band = nullptr;
  // The first band whose multiple of the level's benchmark the balance reaches wins, so the order
  // from 4× down to 1× matters. Below 1×, the verdict is "unhappy" with -8. With no level, bench
  // is 0 and any balance of 0 or more falls in the top band.
  for (const Band& x : kBands)
    if (static_cast<double>(b) >= x.times * bench) {
      band = &x;
      break;
    }
  std::string verdict = band ? band->verdict : "We are unhappy with our current bank balance.";
  bool good = band && band->good;
  change += band ? band->change : -8;
  // A negative balance overrides both the tone and the verdict and costs another 12 on top of the
  // band's change. With bench 0, a negative balance gets -8 - 12 = -20, plus -3 for a counted
  // drop.
  if (b < 0) {
    change -= 12;
    good = false;
    verdict = "We are extremely unhappy with our current financial situation.";
  }

  std::string month;
  if (a == 0) {
    // A good tone reads "In the past month..."; a bad tone reads "However, in the past month...".
    month = std::string(good ? "" : "However, ") + (good ? "In" : "in") + " the past month, our finances have remained even.";
  } else {
    const bool profit = b > s;
    const bool plain = profit == good;  // a profit told in good tone, a loss in bad tone
    // For example, a loss under a good verdict reads "However, in the past month, we made a loss
    // of ...".
    month = std::string(plain ? "In" : "However, in") + " the past month, we made a " + (profit ? "profit" : "loss") +
            " of " + Dollars(a) + ".";
  }
  return {change, std::move(verdict), std::move(month)};
}

void MonthlyFinanceReport(Game& g) {
  const FinanceReview review = FinanceReviewOf(g);
  FrontOfficeMessage(g, "Monthly Financial Report", review.verdict, review.month);
  // The rating moves only after the report has been filed with its verdict.
  ChangePromoterRating(g, review.change, "Monthly financial report");
}

// Must run after MonthlyFinanceReport on day 1, because the review measures against the value
// stored here.
void monthstartbalance(Game& g) { Set(g.maindata, md::MonthStartBalance, Str(g.balance)); }

}  // namespace tb
