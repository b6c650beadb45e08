#pragma once
// Short daily steps of the player's promotion: bad publicity and the caps of show figures.

namespace tb {

struct Game;
class Rng;

// On the 9th: an unhappy, well-known worker speaks out against the player's promotion.
void badpublicity(Game& g, Rng& rng);
// Ceilings of viewer and buy bases, then one more day since the last level change.
void capshowfigures(Game& g);

}  // namespace tb
