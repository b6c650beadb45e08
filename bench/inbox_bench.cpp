// The inbox screen opened on a thousand messages, and a worker renamed by the profile's editor,
// on the sample world and on one twenty times larger.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "data/news.h"
#include "people/profile.h"
#include "world/inbox_model.h"

namespace {

namespace fs = std::filesystem;

using tb::bench::NewGame;

// The home screen's inbox button: the grid rebuilt newest first and the newest message opened.
void BM_InboxOpen(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("inbox", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  for (int k = 0; k < 1000; ++k)
    tb::FrontOfficeMessage(game, "Report " + std::to_string(k), "A paragraph of news.", "A second paragraph.");
  tb::GameFolder folder(root);
  tb::InboxModel model;
  for (auto _ : state) {
    model.SetFedOwner(game, folder);
    model.showinbox(game, folder);
    benchmark::DoNotOptimize(model.Rows().size());
  }
  state.counters["messages"] = static_cast<double>(game.newslist.size() / tb::inbox::kStride);
  fs::remove_all(root);
}
BENCHMARK(BM_InboxOpen)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// "Confirm Changes" with a new ring name: the checks and the rename through the world, then
// the name back, so every iteration renames twice (s_per_rename is one of them).
void BM_RenameWorker(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("rename", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  const std::string name = game.roster.names.front();
  const std::string other = name + " II";
  for (auto _ : state) {
    for (const auto& [from, to] : {std::pair{name, other}, std::pair{other, name}}) {
      tb::WorkerEdit edit{.longName = "Bench Long Name", .ringName = to, .shortName = "B", .desc = "d", .finisher = "F"};
      benchmark::DoNotOptimize(tb::ValidateWorkerEdit(game, from, edit).size());
      tb::RenameWorker(game, from, to);
      for (std::string& n : game.roster.names)
        if (n == from) n = to;
    }
  }
  state.counters["s_per_rename"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["workers"] = static_cast<double>(game.roster.size());
  fs::remove_all(root);
}
BENCHMARK(BM_RenameWorker)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
