#pragma once
// Rival promotions grow: television deals, weekly shows and levels.
namespace tb {

struct Game;
class Rng;

// The daily pass: once per growth cycle one rival may take a growth step; every day a rival
// whose A-Show 1 audience beats the next level's target rises one level.
void OtherFedsGrowth(Game& g, Rng& rng);

}  // namespace tb
