#pragma once
// The daily and yearly upkeep of the workers: condition recovery, the training camp, the turn
// pool, the count-down of careers, the monthly drift of abilities and the injury count-down.
namespace tb {

struct Game;
class Rng;

// Every day: fit workers recover condition, faster the longer their career still runs (0..100).
void conditionrecovery(Game& g);
// Wednesdays: the camp's weekly cost and its chance of a prospect. Returns true when a prospect
// is due (the caller files it).
bool trainingcamp(Game& g, Rng& rng);
// Every day: a spent turn pool costs momentum and brings the front office's advice.
void turnfreshnessloss(Game& g);
// Mondays and Wednesdays: the turn pool regains a point (at most 100).
void turnfreshnessregain(Game& g);
// 1 January: one year less for every active career.
void retirementcountdown(Game& g);
// Day 2: young careers may gain a point of ability (at most 99), old ones lose one (at least 5).
void skilldrift(Game& g, Rng& rng);
// Every day: every injured worker of the world is a day nearer his return; at 0 he is fit again
// (status cleared, a condition of "Inj" back to 85). The player's returning workers get a message
// each, and those three days from returning one "Upcoming Returns".
void injurychange(Game& g);

}  // namespace tb
