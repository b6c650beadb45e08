#pragma once
// The money that arrives each month and the board that watches it: the monthly incomes, the
// twice-monthly look at the debts and the monthly financial report.
namespace tb {

struct Game;

// Day 1: sponsorship, TV money and merchandise for the player's promotion, told in one news item.
void monthlyincomes(Game& g);
// Days 1 and 15: a deep debt brings the front office's warning, a deeper one the dismissal.
void bankbalancecheck(Game& g);
// Day 1 after the first: the month's profit or loss and the board's verdict, which move the
// promoter rating, filed as "Monthly Financial Report".
void MonthlyFinanceReport(Game& g);
// Day 1, after the month's report: the balance the new month starts with.
void monthstartbalance(Game& g);

}  // namespace tb
