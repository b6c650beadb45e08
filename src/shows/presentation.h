#pragma once
// The television presentation growing stale, and the reward when an ordered new look is ready.
#include <string_view>

namespace tb {

struct Game;

// Every day: decay on the package's days of the month, the Tuesday rating loss of a stale look
// (not at level "1"), the floor at 0, and the count-down of an ordered new look.
// `level` is the player's promotion level read when the day began.
void presentationfreshness(Game& g, std::string_view level);

// A presentation with no freshness yet ("-") starts at 70: the one place that value is written.
// True when it did.
bool StartPresentationFreshness(Game& g);

}  // namespace tb
