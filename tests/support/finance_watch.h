#pragma once
// The "Next Day" table with the board's monthly finance review watched: a season run reads how
// much of the promoter's rating came from the money rather than the shows.
#include <span>
#include <vector>

#include "calendar/next_day.h"

namespace tb::test {

// The day's steps as the game runs them, the monthly finance review's rating change (before the
// rating's bounds) appended to the sink while one is set; the review's own step runs unchanged.
std::span<const DayStep> DayStepsWatchingFinanceReview();

// Where the reviews' rating changes go; nullptr stops the watch. One sink per thread.
void WatchFinanceReviews(std::vector<int>* sink);

}  // namespace tb::test
