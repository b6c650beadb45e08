// The figures of an approach (contract valuation, asking price, the employer's head count, role
// group and demanded wage) for a worker of a rival promotion, on the sample world and on one
// twenty times larger.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "people/contract_offer.h"

namespace {

namespace fs = std::filesystem;

void BM_ApproachFigures(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("negotiation", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!tb::bench::NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  const std::string& own = game.maindata[tb::md::OwnPromotion];
  std::size_t worker = game.roster.size();
  for (std::size_t i = 0; i < game.roster.size(); ++i)
    if (game.roster.promotion[i] != own && game.roster.promotion[i] != "Free Agent") { worker = i; break; }
  if (worker == game.roster.size()) { state.SkipWithError("no rival worker"); fs::remove_all(root); return; }
  long long sum = 0;
  for (auto _ : state) sum += tb::WorkOutFigures(game, worker).numingroup;
  benchmark::DoNotOptimize(sum);
  state.counters["workers"] = static_cast<double>(game.roster.size());
  fs::remove_all(root);
}
BENCHMARK(BM_ApproachFigures)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
