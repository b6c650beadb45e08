#pragma once
// The promotions the game runs by itself.
namespace tb {

struct Game;

// On the 6th: rival workers sorted into lower, mid and upper card by draw value.
void rivalcardpositions(Game& g);

}  // namespace tb
