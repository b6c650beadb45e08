#pragma once
// The yearly resets at the end of the first day of a year.
namespace tb {

struct Game;

// 1 January: win/loss reset when chosen, Big Show bonuses, the year's TV money.
void newyearresets(Game& g);

}  // namespace tb
