#pragma once
// On about one day in four a rival promotion signs a worker: a free agent, or a worker bought
// out of his contract (for the player's worker, an offer reaches the inbox). Every signing
// makes the news.
#include <cstddef>
#include <string>
#include <string_view>

namespace tb {

struct Game;
class Rng;
class GameFolder;

// The key of the promotion whose developmental territory `key` is, the later `promrel` record
// winning; "" for none.
std::string DevelopmentalParent(const Game& g, const std::string& key);

// How many times a rival is entered in the draw of the signing promotion, by level and the
// number of its fit workers; 0 for level 1.
int SigningWeight(std::string_view level, std::size_t fitWorkers);

// `folder` finds the pictures of the news item; without one the item is plain text.
void OtherFedsSign(Game& g, Rng& rng, const GameFolder* folder);

}  // namespace tb
