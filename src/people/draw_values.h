#pragma once
// The monthly drift of draw values: the player's workers follow their momentum, talking skills
// and the size of the promotion; everyone else follows his morale, under a ceiling by gender.
namespace tb {

struct Game;
class Rng;

// On the 17th: every worker's `pop` drifts by one of the two rules.
void changedrawvalues(Game& g, Rng& rng);

}  // namespace tb
