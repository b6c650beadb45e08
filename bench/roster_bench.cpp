// The roster screen's views and the promotion report, on the sample world and on one twenty
// times larger.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "people/roster_model.h"
#include "people/roster_report.h"

namespace {

namespace fs = std::filesystem;

using tb::bench::NewGame;

// Every view once per iteration; the mean of one view is reported as s_per_view.
void BM_RosterViews(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("roster", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  constexpr int kViews = static_cast<int>(tb::RosterView::ByWinsLossesMale) + 1;
  std::size_t rows = 0;
  for (auto _ : state)
    for (int v = 0; v < kViews; ++v) rows += tb::BuildRosterView(game, static_cast<tb::RosterView>(v)).rows.size();
  benchmark::DoNotOptimize(rows);
  state.counters["s_per_view"] = benchmark::Counter(static_cast<double>(kViews) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["workers"] = static_cast<double>(game.roster.size());
  fs::remove_all(root);
}
BENCHMARK(BM_RosterViews)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// "Output": the report built and written into the game folder.
void BM_PromotionReport(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("report", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  tb::GameFolder folder(root);
  tb::SystemClock clock;
  tb::bench::QuietPrompter prompter;
  for (auto _ : state)
    if (!tb::printtoafile(game, folder, clock, prompter, "No", "-", "-")) { state.SkipWithError("not written"); break; }
  fs::remove_all(root);
}
BENCHMARK(BM_PromotionReport)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
