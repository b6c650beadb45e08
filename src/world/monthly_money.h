#pragma once
// The money that arrives each month and the board that watches it: the monthly incomes, the
// twice-monthly look at the debts and the monthly financial report.
#include <string>

namespace tb {

struct Game;

// The monthly TV money of each televised A-Show and B-Show slot, set for a year at a time: the
// promotion's momentum / 100 x the factor of its level, rounded down; nothing for level 1 or a
// level that is not "1".."6". A level-2 B-Show's factor is 8,000 at the start of a new game and
// 10,000 from the first new year on (and for a loaded save that had none).
struct TvMoney { long long aShow = 0, bShow = 0; };
enum class TvMoneyWhen { NewGame, Later };
TvMoney WeeklyShowTvMoney(const std::string& level, const std::string& momentum, TvMoneyWhen when);
// Writes it into maindata.AShowTVMoney and maindata.BShowTVMoney for the record at `record`.
void SetWeeklyShowTvMoney(Game& g, std::size_t record, TvMoneyWhen when);

// The month's sponsorship, online merchandise sales and cost of producing merchandise of a
// promotion of this level and momentum (0..100); nothing for a level that is not "1".."6".
struct MonthlyIncome { long long sponsorship = 0, online = 0, production = 0; };
MonthlyIncome MonthlyIncomeOf(const std::string& level, double momentum);

// Day 1: sponsorship, TV money and merchandise for the player's promotion, told in one news item.
void monthlyincomes(Game& g);
// Days 1 and 15: a deep debt brings the front office's warning, a deeper one the dismissal.
void bankbalancecheck(Game& g);
// The board's monthly review of the balance as it stands: the rating change, the verdict on the
// balance and the sentence on the past month's profit or loss.
struct FinanceReview {
  long long change = 0;
  std::string verdict, month;
};
FinanceReview FinanceReviewOf(const Game& g);
// Day 1 after the first: the month's profit or loss and the board's verdict, which move the
// promoter rating, filed as "Monthly Financial Report".
void MonthlyFinanceReport(Game& g);
// Day 1, after the month's report: the balance the new month starts with.
void monthstartbalance(Game& g);

}  // namespace tb
