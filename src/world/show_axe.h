#pragma once
// The network axes the player's national TV shows whose audience fell below its floor.
namespace tb {

struct Game;

// Tests B-Show 2, B-Show 1, then A-Show 2 and, only when that stayed, A-Show 1. An axed B-Show
// leaves the calendar and costs 30 rating points; an axed A-Show costs 50 and the job. Nothing
// calls it on the day advance.
void growandend(Game& g);

}  // namespace tb
