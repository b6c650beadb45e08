#pragma once
// The winners the game decides: every booked match whose winner was left at "Auto" gets one,
// drawn with odds that favour the side with the higher score (draw value, -10 for a
// non-wrestler, +5 for a holder of the title at stake). A winner the player named is kept.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

// One side of a match: its display name and score.
struct RankedSide {
  std::string name;
  int score = 0;
};

// Sorts the sides by score, highest first; sides with equal scores keep their side order.
void RankSides(std::vector<RankedSide>& sides);

// The winning row (0-based, after ranking) of a two-sided match with score gap `gap` for draw
// `drawOf(n)`; and of a match of 3, 4 or 6 sides. The draw is made inside, once.
int TwoSidedWinnerRow(int gap, Rng& rng);
int MultiWayWinnerRow(int sides, int gap, Rng& rng);

// Scores of participant places 1..10 of the match at `base` (0 where no worker is named).
std::array<int, 10> ScoreParticipants(const Game& g, std::size_t base);

// The automatic winner of a battle royal slot (0 or 1): sorts its entrants by draw value,
// highest first, and draws among the best of those who may win. "" when nobody may.
std::string BattleRoyalAutoWinner(Game& g, int slot, Rng& rng);

// Settles winners and win types for the whole card: an "Auto" win type becomes "Normal"; an
// "Auto" winner is decided (and the match is then won clean, never by disqualification).
void choosewinner(Game& g, Rng& rng);

}  // namespace tb
