#pragma once
// The promotion's climb through the six levels by goals, and the goal panel's view of the next one.
#include <optional>
#include <string>

namespace tb {

struct Game;

// What the Weekly Shows screen's goal panel shows: the next goal, how to reach it and the bar.
struct GoalView {
  std::string nextGoal;
  std::string howTo;
  long long current = 0, required = 0;
  int barWidth = 0;  // the bar's fill in twips, 0..10000 (its frame is 10005 wide)
};

// The bar's fill for a measure: 0 with nothing gathered (never divided by a required 0), full
// once the measure reaches the required value, else the percentage rounded half to even.
int UpdateProgressBar(long long current, long long required);

// The promotion's climb through the levels. With `makeChanges` (once a day) the progress points
// move with momentum and the current goal, when reached, takes effect: deals, slots, levels, an
// e-mail and news. Without it only the current goal is worked out for the goal panel. Both modes
// end with the momentum and rating clamps. nullopt when the player's promotion has no record or
// its level selects no goal (the panel keeps what it showed).
std::optional<GoalView> ProgressYourPromotion(Game& g, bool makeChanges);

}  // namespace tb
