#pragma once
// The promotion's Big Shows.
namespace tb {

struct Game;

// Every day: one more day of promotion of the next Big Show.
void bigshowdayspromoted(Game& g);

}  // namespace tb
