#pragma once
// The shows the rival promotions hold on each day, scored from their rosters.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tb {

struct Game;
class Rng;

// The roster indexes of each promotion's workers, in roster order, built in one pass.
using RosterByEmployer = std::unordered_map<std::string, std::vector<std::size_t>>;
RosterByEmployer IndexRosterByEmployer(const Game& g);

// A figure written as plain decimal text: no exponent, at most 15 significant digits.
std::string PlainDecimal(double value);

// The points a weekly show earns from its roster before the random nudge: the roster count, the
// workers at or above the upper-card threshold, those up to 15 below it, and the roster's average
// ability and morale (rounded down).
int RivalRosterPoints(int rosterCount, int upperCard, int nearCard, int averageAbility, int averageMorale);

// Every rival whose show falls on today holds it: score, this week's results, momentum,
// the slot's quality and the roster's morale.
void OtherFedsShows(Game& g, Rng& rng);

}  // namespace tb
