#pragma once
// The show lengths of the player's weekly show slots, kept as length tags in promotions.Tags.
#include <string_view>

namespace tb {

struct Game;

// Gives a weekly slot of the player's promotion its show length: `CodeToAdd` is a length tag
// "<PS1LEN=1>" .. "<SS2LEN=3>"; the slot's earlier length tags leave promotions.Tags and the new
// one is appended. A tag of no known slot is only appended; no player's record, no change.
void AddTVShowHours(Game& g, std::string_view CodeToAdd);

}  // namespace tb
