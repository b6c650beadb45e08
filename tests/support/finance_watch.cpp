/*
 * Wraps the game's day steps in two layers of plain function pointers. A step named in kWatched
 * first gets WatchedStep<K>, which records the finance review's change and the rating and momentum
 * each step moved into the thread's sinks. Then every step that runs gets ObservedStep<place>,
 * which calls the thread's observer after the step. Pointers carry no state, so each wrapper is
 * its own template instance that finds the step it wraps in a global array by its index. The table
 * is built once, on the first call, and the Watch functions only set or clear the sinks.
 */
#include "support/finance_watch.h"

#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "world/monthly_money.h"

namespace tb::test {
namespace {

thread_local std::vector<int>* gFinanceSink = nullptr;
thread_local DrainSums* gDrainSink = nullptr;

struct Watched {
  const char* step;
  Drain drain;
};
// Expiries is named twice, so contract expiry and retirements add into one sum.
constexpr Watched kWatched[] = {{"MonthlyFinanceReport", Drain::FinanceReview}, {"presentationfreshness", Drain::Presentation},
                                {"contractexpire", Drain::Expiries},            {"retirements", Drain::Expiries},
                                {"badpublicity", Drain::Publicity},             {"WeeklyReview", Drain::WeeklyReview}};
constexpr std::size_t kWatchedSteps = std::size(kWatched);
StepFn gOriginal[kWatchedSteps] = {};

long long RatingOf(const Game& g) { return IntVal(At(g.maindata, md::PromoterRating)); }
long long MomentumOf(const Game& g) {
  const auto r = PlayerRecord(g);
  // With no player record the momentum reads 0 both before and after, so the step adds nothing.
  return r ? IntVal(At(g.promotions, *r + prom::Momentum)) : 0;
}

// One wrapper per watched step (a step's body is a plain function pointer).
template <std::size_t K>
void WatchedStep(DayContext& c) {
  // The review's change before the rating's bounds clip it: a rating held at 100 by the shows
  // still shows what the money alone would have done.
  if (kWatched[K].drain == Drain::FinanceReview && gFinanceSink)
    gFinanceSink->push_back(static_cast<int>(FinanceReviewOf(c.g).change));
  // The step's share is the value after it minus the value before; a rating of 60 that ends at 57
  // adds -3.
  const long long rating = RatingOf(c.g), momentum = MomentumOf(c.g);
  gOriginal[K](c);
  if (gDrainSink) {
    const auto d = static_cast<std::size_t>(kWatched[K].drain);
    gDrainSink->rating[d] += RatingOf(c.g) - rating;
    gDrainSink->momentum[d] += MomentumOf(c.g) - momentum;
  }
}

template <std::size_t... K>
constexpr std::array<StepFn, kWatchedSteps> Wrappers(std::index_sequence<K...>) {
  return {&WatchedStep<K>...};
}

// Every step that runs is observed: one wrapper per place in the table, up to this many places.
constexpr std::size_t kMostSteps = 96;
// Each place holds the step's run after any watch wrapper, so the observer sees the world after
// the drains were summed.
StepFn gStepRun[kMostSteps] = {};
const char* gStepName[kMostSteps] = {};
thread_local const StepObserver* gStepObserver = nullptr;

template <std::size_t K>
void ObservedStep(DayContext& c) {
  gStepRun[K](c);
  if (gStepObserver) (*gStepObserver)(c.g, gStepName[K]);
}

template <std::size_t... K>
constexpr std::array<StepFn, kMostSteps> ObservedWrappers(std::index_sequence<K...>) {
  return {&ObservedStep<K>...};
}

}  // namespace

std::span<const DayStep> DayStepsWatchingFinanceReview() {
  // Built once, on first use; the global arrays it fills are then only read.
  static const std::vector<DayStep> steps = [] {
    constexpr std::array<StepFn, kWatchedSteps> wrappers = Wrappers(std::make_index_sequence<kWatchedSteps>());
    constexpr std::array<StepFn, kMostSteps> observed = ObservedWrappers(std::make_index_sequence<kMostSteps>());
    std::vector<DayStep> s = DaySteps();
    // Each place needs its own instance of ObservedStep, and only kMostSteps of them exist.
    if (s.size() > kMostSteps) throw std::logic_error("the day has more steps than the watch has places for");
    for (std::size_t place = 0; place < s.size(); ++place) {
      DayStep& step = s[place];
      // A step with no run is left as it is and is not observed.
      if (!step.run) continue;
      for (std::size_t k = 0; k < kWatchedSteps; ++k)
        if (std::strcmp(step.name, kWatched[k].step) == 0) {
          gOriginal[k] = step.run;
          step.run = wrappers[k];
        }
      gStepRun[place] = step.run;
      gStepName[place] = step.name;
      step.run = observed[place];
    }
    return s;
  }();
  return steps;
}

void WatchSteps(const StepObserver* observer) { gStepObserver = observer; }

void WatchFinanceReviews(std::vector<int>* sink) { gFinanceSink = sink; }

void WatchDrains(DrainSums* sink) { gDrainSink = sink; }

const char* DrainName(Drain d) {
  switch (d) {
    case Drain::FinanceReview: return "finance review";
    case Drain::Presentation: return "presentation";
    case Drain::Expiries: return "expiries";
    case Drain::Publicity: return "publicity";
    case Drain::WeeklyReview: return "weekly review";
  }
  // Only a value outside the enum reaches this line.
  return "";
}

}  // namespace tb::test
