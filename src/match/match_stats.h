#pragma once
// The statistics of every booked match when a show is confirmed: participant averages, star
// power, stipulation appeal and wear, condition loss and injuries, feud heat, the match rating,
// title prestige and defences, and the card totals the show's figures are built from.
#include <array>
#include <string>

#include "data/ports.h"
#include "data/show_run.h"

namespace tb {

struct Game;

// Nearest whole number, halves to the even one (as stored integers are rounded).
long long RoundEven(double value);

// The morale or condition bonus of an average (50..54: 1, ..., 95 and above: 10; below 50: 0).
int AverageBonus(double average);

// The rating before it is stored, from the averages of one match: 0.65 x (ent + hardcore), a
// tenth of the stipulation bonus, the feud heat and the charisma, the morale and condition
// bonuses, -8 for a chosen disqualification, floored at 1; above 100 it is 100 one time in four
// and 99 otherwise.
struct MatchAverages {
  double pop = 0, ent = 0, morale = 0, cond = 0, charisma = 0, hardcore = 0;
};
double MatchRating(const MatchAverages& a, int stipRatingBonus, int feudHeat, bool dq, Rng& rng);

// The draw bonus of a match (0..17): average draw A against the minimum draw M, the title value
// V (nullopt: no title record at stake) and the stipulation draw S. `mainTable` for a Big Show,
// a Primary Show and a level-1 House Show.
int DrawBonus(bool mainTable, double A, int M, const double* V, int S);

// Plays the statistics of every booked match in card order; returns the card's totals. Ratings
// go to show.matchrating (battle royals keep the one given at booking).
CardTotals matchstats(Game& g, Rng& rng);

}  // namespace tb
