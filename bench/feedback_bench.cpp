// The owner's feedback report as the "Feedback" menu item builds it, on the sample world and on
// one twenty times larger.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "world/feedback_model.h"

namespace {

namespace fs = std::filesystem;

void BM_FeedbackReport(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("feedback", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!tb::bench::NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  std::size_t length = 0;
  for (auto _ : state) length += tb::FeedbackText(tb::BuildFeedbackReport(game)).size();
  benchmark::DoNotOptimize(length);
  state.counters["workers"] = static_cast<double>(game.roster.size());
  fs::remove_all(root);
}
BENCHMARK(BM_FeedbackReport)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
