#pragma once
// The owner's reminder of a granted A-Show that is not on the schedule: a day step.

namespace tb {

struct Game;

// While an A-Show that was granted is not scheduled: the day count, the owner's reminder on the
// 30th day and a point of momentum lost every day after.
void ashowreminder(Game& g);

}  // namespace tb
