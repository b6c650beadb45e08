#pragma once
// The owner's watch over the promotion: the evaluation's weekly count-down and the reminder of a
// granted A-Show that is not on the schedule.
namespace tb {

struct Game;

// Saturdays: one week less of a running evaluation; the weekly review follows in the day's table.
void evaluationcountdown(Game& g);
// While an A-Show that was granted is not scheduled: the day count, the owner's reminder on the
// 30th day and a point of momentum lost every day after.
void ashowreminder(Game& g);

}  // namespace tb
