// The other wrestlers list: the fill of everybody outside the player's promotion with its sort
// by name and offer marks, a search, and a heading click, on the sample world and on one twenty
// times larger.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "data/maindata.h"
#include "people/other_wrestlers_model.h"
#include "people/pending_offers.h"

namespace {

namespace fs = std::filesystem;

using tb::bench::NewGame;

// A world with one pending offer for every tenth worker, so the blue mark has work to do.
bool OfferWorld(const fs::path& root, tb::Game& game) {
  if (!NewGame(root, game)) return false;
  for (std::size_t i = 0; i < game.roster.size(); i += 10) {
    game.negotiations.insert(game.negotiations.end(), tb::negotiation::kStride, "");
    game.negotiations[game.negotiations.size() - tb::negotiation::kStride + tb::negotiation::WorkerName] =
        game.roster.names[i];
  }
  return true;
}

// "Other Wrestlers" from the home menu: every outsider listed, sorted by name, offers marked.
void BM_OtherWrestlersFill(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("others", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!OfferWorld(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  tb::bench::QuietPrompter prompter;
  tb::OtherWrestlersModel model;
  for (auto _ : state) {
    model.OpenFromHome(game, prompter);
    benchmark::DoNotOptimize(model.Rows().data());
  }
  state.counters["rows"] = static_cast<double>(model.Rows().size());
  fs::remove_all(root);
}
BENCHMARK(BM_OtherWrestlersFill)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// A heading click on a filled list: "Draw", numbers by value.
void BM_OtherWrestlersSortByDraw(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("othersort", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!OfferWorld(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  tb::bench::QuietPrompter prompter;
  tb::OtherWrestlersModel model;
  model.OpenFromHome(game, prompter);
  for (auto _ : state) {
    model.ClickHeading(1);  // alternates ascending and descending
    benchmark::DoNotOptimize(model.Rows().data());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_OtherWrestlersSortByDraw)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// "OK" on the search panel with a name, a range and a list criterion.
void BM_OtherWrestlersSearch(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("othersearch", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!OfferWorld(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  tb::bench::QuietPrompter prompter;
  tb::GameFolder folder(root);
  tb::OtherWrestlersModel model;
  model.OpenFromHome(game, prompter);
  model.OpenPanel(game, folder);
  model.SetName("a");
  model.SetBar(tb::SearchRange::Draw, false, 20);
  model.Choose(tb::SearchChoice::Available, "Yes");
  for (auto _ : state) {
    model.Ok(game, prompter);
    benchmark::DoNotOptimize(model.Rows().data());
  }
  state.counters["rows"] = static_cast<double>(model.Rows().size());
  fs::remove_all(root);
}
BENCHMARK(BM_OtherWrestlersSearch)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
