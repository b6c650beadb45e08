#pragma once
// The owner's watch over the promotion: the evaluation's weekly count-down, the reminder of a
// granted A-Show that is not on the schedule, and the length tags of the weekly show slots.
#include <string_view>

namespace tb {

struct Game;

// Saturdays: one week less of a running evaluation; the weekly review follows in the day's table.
void evaluationcountdown(Game& g);
// While an A-Show that was granted is not scheduled: the day count, the owner's reminder on the
// 30th day and a point of momentum lost every day after.
void ashowreminder(Game& g);
// Gives a weekly slot of the player's promotion its show length: `CodeToAdd` is a length tag
// "<PS1LEN=1>" .. "<SS2LEN=3>"; the slot's earlier length tags leave promotions.Tags and the new
// one is appended. A tag of no known slot is only appended; no player's record, no change.
void AddTVShowHours(Game& g, std::string_view CodeToAdd);

}  // namespace tb
