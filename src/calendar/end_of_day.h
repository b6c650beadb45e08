#pragma once
// The last steps of a day: team clean-ups, the monthly and yearly resets, the dismissal check.
namespace tb {

struct Game;

// Day 10: a tag team with one member left on the player's roster is dissolved.
void tagteamcleanup(Game& g);
// Day 17: a stable with fewer than three members on the player's roster is dissolved.
void stablecleanup(Game& g);
// Day 1: the monthly counts of workers used between promotions start again.
void promrelreset(Game& g);
// Every day: one more day since the brand split ("-" becomes "1").
void brandsplitdays(Game& g);
// 1 January: win/loss reset when chosen, Big Show bonuses, the year's TV money.
void newyearresets(Game& g);
// Day 1, after the month's report: the balance the new month starts with.
void monthstartbalance(Game& g);
// Every day: debts beyond the level's limit, or a rating of 1, end the career.
void dismissalcheck(Game& g);

}  // namespace tb
