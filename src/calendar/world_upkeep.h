#pragma once
// The slow upkeep of the world between shows: the owner's evaluation count-down, condition
// recovery, the Big Show promotion counter, the training camp, turn freshness, feud heat,
// stipulation regain, the yearly count-down of careers and the monthly drift of abilities.
namespace tb {

struct Game;
class Rng;

// Saturdays: one week less of a running evaluation; the weekly review follows in the day's table.
void evaluationcountdown(Game& g);
// Every day: fit workers recover condition, faster the longer their career still runs (0..100).
void conditionrecovery(Game& g);
// Every day: one more day of promotion of the next Big Show.
void bigshowdayspromoted(Game& g);
// Wednesdays: the camp's weekly cost and its chance of a prospect. Returns true when a prospect
// is due (the caller files it).
bool trainingcamp(Game& g, Rng& rng);
// Every day: a spent turn pool costs momentum and brings the front office's advice.
void turnfreshnessloss(Game& g);
// Mondays and Wednesdays: the turn pool regains a point (at most 100).
void turnfreshnessregain(Game& g);
// Every day: feuds age, wear, may cool on Tuesdays and Fridays, and lose heat once cold.
void feuddecay(Game& g, Rng& rng);
// Every day: stipulations win back draw and rating bonus up to their maxima.
void stipulationregain(Game& g);
// 1 January: one year less for every active career.
void retirementcountdown(Game& g);
// Day 2: young careers may gain a point of ability (at most 99), old ones lose one (at least 5).
void skilldrift(Game& g, Rng& rng);

}  // namespace tb
