#pragma once
// Runs the timed work of a benchmark on a fresh copy of its starting world in each iteration. The
// copy is made and released with the timer paused: giving back a world of thousands of strings
// costs as much as some of the work itself, and is not part of it.
#include <benchmark/benchmark.h>

#include <optional>

namespace tb::bench {

// `work` gets the iteration's copy of `start` and returns false to stop (after SkipWithError).
template <typename Start, typename Work>
void OnUntimedCopies(benchmark::State& state, const Start& start, Work work) {
  std::optional<Start> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy.emplace(start);
    state.ResumeTiming();
    const bool goOn = work(*copy);
    state.PauseTiming();
    copy.reset();
    state.ResumeTiming();
    if (!goOn) break;
  }
}

}  // namespace tb::bench
