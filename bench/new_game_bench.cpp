// A new game on the sample pack, and "Next Day" clicked through a game year from it, each on
// the shipped world and on one twenty times larger, so that growth in their cost shows.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "calendar/next_day.h"
#include "data/game.h"
#include "untimed_copy.h"

namespace {

namespace fs = std::filesystem;

using tb::bench::NewGame;

void BM_NewGame(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("newgame", static_cast<int>(state.range(0)));
  for (auto _ : state) {
    tb::Game game;
    if (!tb::bench::NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); break; }
    benchmark::DoNotOptimize(game.roster.size());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_NewGame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// 365 clicks of "Next Day"; a day with shows is taken as played (the show itself is measured
// elsewhere), so the year always completes. Reports the mean cost of one day as well.
void BM_NextDayYear(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("nextday", static_cast<int>(state.range(0)));
  tb::Game start;
  if (!tb::bench::NewGame(root, start)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  tb::GameFolder folder(root);
  // Every year starts from the same draws.
  struct Year {
    tb::Game game;
    tb::StdRng rng{11};
  };
  const Year first{start};
  tb::bench::OnUntimedCopies(state, first, [&](Year& year) {
    tb::Game& game = year.game;
    tb::DayPorts ports{year.rng, &folder};
    int advanced = 0;
    for (int day = 0; day < 365; ++day) {
      if (!tb::CanAdvanceDay(game)) tb::Set(game.maindata, tb::md::DayButtonCaption, "Next Day");
      advanced += tb::NextDay(game, ports).advanced;
    }
    if (advanced != 365) { state.SkipWithError("a day did not advance"); return false; }
    return true;
  });
  state.counters["s_per_day"] = benchmark::Counter(365.0 * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["workers"] = static_cast<double>(start.roster.size());
  fs::remove_all(root);
}
BENCHMARK(BM_NextDayYear)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
