#pragma once
// A new game on the shipped sample pack, taking over the pack's first promotion, in a scratch
// folder that holds a copy of the shipped assets.
#include <optional>
#include <string>

#include "calendar/next_day.h"
#include "data/game.h"
#include "support/fakes.h"

namespace tb::test {

inline constexpr const char* kSamplePack = "Zenthar Circuit";

// The built world, or nullopt (with a test failure) when the pack cannot start a game.
std::optional<Game> NewSampleGame(const ScratchFolder& dir, Prompter& prompter, Rng& rng);
// The same in a game folder that already holds the shipped assets, taking over the promotion
// with these initials ("" for the pack's first).
std::optional<Game> StartSampleGame(const GameFolder& folder, Prompter& prompter, Rng& rng,
                                    const std::string& initials = "");

// Clicks "Next Day" up to the first day with a show; false when two weeks pass without one.
bool PlayToFirstShowDay(Game& g, DayPorts& ports);

}  // namespace tb::test
