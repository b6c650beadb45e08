#pragma once
// Replies to the player's contract offers, arriving on the first to the fourth day of waiting.

namespace tb {

struct Game;
class Rng;

void contractofferreplies(Game& g, Rng& rng);

}  // namespace tb
