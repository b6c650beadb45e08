#pragma once
// The "Next Day" table with the board's monthly finance review watched: a season run reads how
// much of the promoter's rating came from the money rather than the shows, and what the other
// steps that move the rating month by month took or gave (the drains). A probe may also look at
// the world after each step that ran.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "calendar/next_day.h"

namespace tb::test {

// The day's steps as the game runs them, the monthly finance review's rating change (before the
// rating's bounds) appended to the sink while one is set; the review's own step runs unchanged.
std::span<const DayStep> DayStepsWatchingFinanceReview();

// Called after each of the day's steps that ran, with its name, while set; nullptr stops it. One
// observer per thread.
using StepObserver = std::function<void(const Game&, std::string_view step)>;
void WatchSteps(const StepObserver* observer);

// Where the reviews' rating changes go; nullptr stops the watch. One sink per thread.
void WatchFinanceReviews(std::vector<int>* sink);

// The steps that drain (or feed) the player's rating and momentum month after month.
enum class Drain : std::size_t {
  FinanceReview,  // the board's monthly review of the balance
  Presentation,   // a stale TV presentation
  Expiries,       // contracts that run out, retirements included
  Publicity,      // bad publicity from an unhappy star
  WeeklyReview,   // the weekly review, for comparison
};
inline constexpr std::size_t kDrains = 5;
const char* DrainName(Drain d);
// The changes each step made to the rating and the player's momentum, as the player saw them
// (within the rating's bounds), summed.
struct DrainSums {
  std::array<long long, kDrains> rating{}, momentum{};
};
// Where the drained steps' changes are added (by DayStepsWatchingFinanceReview's steps);
// nullptr stops the watch. One sink per thread.
void WatchDrains(DrainSums* sink);

}  // namespace tb::test
