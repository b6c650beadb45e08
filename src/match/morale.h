#pragma once
// After the show: each played match moves the morale of those in it, the momentum of the
// player's wrestlers and, for some kinds, popularity; upset losers complain to the inbox.
#include <string>

namespace tb {

struct Game;

// The whole card in order; free slots and matches won by "DQ" are skipped.
void moralewinlose(Game& g);

// A gain caps at 100 and a loss floors at 0; neither checks the other end.
void MoraleGain(std::string& value, long long amount);
void MoraleLoss(std::string& value, long long amount);

}  // namespace tb
