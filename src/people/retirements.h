#pragma once
// Careers ending: on the first of each month those who announced their retirement retire, and
// those with no years left may announce theirs. Each step is reported to the player's inbox.
namespace tb {

struct Game;
class Rng;

// Day 1: every "D" becomes "R"; then every "0" becomes "D" with a chance of 1 in 20.
void retirements(Game& g, Rng& rng);

}  // namespace tb
