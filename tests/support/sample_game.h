#pragma once
// A new game on the shipped sample pack, taking over the pack's first promotion, in a scratch
// folder that holds a copy of the shipped assets.
#include <optional>

#include "calendar/next_day.h"
#include "data/game.h"
#include "support/fakes.h"

namespace tb::test {

inline constexpr const char* kSamplePack = "Zenthar Circuit";

// The built world, or nullopt (with a test failure) when the pack cannot start a game.
std::optional<Game> NewSampleGame(const ScratchFolder& dir, Prompter& prompter, Rng& rng);

// Clicks "Next Day" up to the first day with a show; false when two weeks pass without one.
bool PlayToFirstShowDay(Game& g, DayPorts& ports);

}  // namespace tb::test
