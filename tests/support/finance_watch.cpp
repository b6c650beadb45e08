#include "support/finance_watch.h"

#include <cstring>

#include "data/game.h"
#include "world/monthly_money.h"

namespace tb::test {
namespace {

thread_local std::vector<int>* gFinanceSink = nullptr;
StepFn gFinanceReview = nullptr;

// The review's change before the rating's bounds clip it: a rating held at 100 by the shows
// still shows what the money alone would have done.
void WatchedFinanceReview(DayContext& c) {
  if (gFinanceSink) gFinanceSink->push_back(static_cast<int>(FinanceReviewOf(c.g).change));
  gFinanceReview(c);
}

}  // namespace

std::span<const DayStep> DayStepsWatchingFinanceReview() {
  static const std::vector<DayStep> steps = [] {
    std::vector<DayStep> s = DaySteps();
    for (DayStep& step : s)
      if (std::strcmp(step.name, "MonthlyFinanceReport") == 0 && step.run) {
        gFinanceReview = step.run;
        step.run = WatchedFinanceReview;
      }
    return s;
  }();
  return steps;
}

void WatchFinanceReviews(std::vector<int>* sink) { gFinanceSink = sink; }

}  // namespace tb::test
