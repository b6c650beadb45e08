#pragma once
// "Confirm" on the choose/edit promotions screen: turns what the reading of the data pack left
// in a NewGameSession into the starting world (chosen promotions and their championships,
// starting feuds, the player's side, start date and 42-day calendar, start facts, wages,
// minimum draws, the owner's welcome).
#include <optional>
#include <vector>

#include "session/new_game.h"
#include "session/recap.h"

namespace tb {

inline constexpr const char* kTwoPromotionsNeeded = "You must include at least 2 promotions in the game.";

struct BuiltGame {
  // The slides to show before the home screen; nullopt goes straight home.
  std::optional<std::vector<RecapSlide>> recap;
};

// Builds the starting world into `s.game`. Refuses with a message (and leaves the session as it
// was) when fewer than two of the pack's promotions take part, when the promotion to take over
// is not among them, or when a file of a taking-part promotion cannot be used. The caller then
// swaps `s.game` in as the running game.
std::optional<BuiltGame> BuildNewGame(NewGameSession& s, const GameFolder& folder, Prompter& prompter, Rng& rng);

}  // namespace tb
