#pragma once
// A new game on the shipped sample pack, taking over the pack's first promotion, in a scratch
// folder that holds a copy of the shipped assets.
#include <cstdint>
#include <optional>
#include <string>

#include "calendar/next_day.h"
#include "data/game.h"
#include "data/ports.h"
#include "support/fakes.h"

namespace tb::test {

inline constexpr const char* kSamplePack = "Zenthar Circuit";

// The built world, or nullopt (with a test failure) when the pack cannot start a game.
std::optional<Game> NewSampleGame(const ScratchFolder& dir, Prompter& prompter, Rng& rng);
// The same in a game folder that already holds the shipped assets, taking over the promotion
// with these initials ("" for the pack's first).
std::optional<Game> StartSampleGame(const GameFolder& folder, Prompter& prompter, Rng& rng,
                                    const std::string& initials = "");

// A new game on the sample pack with the scratch folder, prompter and seeded generator that
// started it; `game` is empty (with a test failure) when the pack could not start one.
struct SampleGame {
  explicit SampleGame(std::uint64_t seed);
  ScratchFolder dir;
  FakePrompter prompter;
  StdRng rng;
  std::optional<Game> game;
};

// Clicks "Next Day" up to the first day with a show; false when two weeks pass without one.
bool PlayToFirstShowDay(Game& g, DayPorts& ports);

// The card as the booking wizard leaves it: `matches` singles between the player's fit workers,
// in roster order, winners and finishes left to the show. False when too few are fit.
bool BookSinglesCard(Game& g, int matches);

}  // namespace tb::test
