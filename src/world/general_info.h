#pragma once
// The checks of the promotion information view's edits that hang on the promotion itself: a
// training camp needs a promotion above level 1, a talk show segment a televised A-Show.
#include <optional>
#include <string>

namespace tb {

struct Game;

// Why the player may not name or fund a training camp: a level-1 promotion has none. nullopt
// when he may (or has no promotion record, where nothing is edited anyway).
std::optional<std::string> TrainingCampRefusal(const Game& g);
// Why the player may not set up a talk show segment: it needs an A-Show on TV or pay-per-view.
std::optional<std::string> TalkShowRefusal(const Game& g);

}  // namespace tb
