// The championships screen: a page of title tiles (the list rebuilt from the titles and drawn,
// the People folder read once before, as the screen does on opening), and one title's history
// view, on the sample world and on one twenty times larger.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "people/profile_pic.h"
#include "world/champions_model.h"
#include "world/edit_championship_model.h"

namespace {

namespace fs = std::filesystem;
namespace ch = tb::championships;

using tb::bench::NewGame;

// The list rebuilt as a filter choice or a title change does, then page 1 drawn.
void BM_ChampionsPage(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("champions", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  tb::GameFolder folder(root);
  const tb::TitleFilters filters = tb::FillTitleCombos(game);
  // The People folder is read as the screen opens, not on each rebuild of the list.
  const std::vector<std::string> people = tb::PeoplePictures(game, folder);
  std::size_t shown = 0;
  for (auto _ : state) {
    const tb::TitleLists lists = tb::FillTempLists(game, folder, filters, people);
    const tb::ChampionsView v = tb::showchampionsscreen(game, folder, lists, {}, filters.promotion, tb::ChampionsMode::Home);
    shown += v.tiles[0].shown;
  }
  benchmark::DoNotOptimize(shown);
  state.counters["titles"] = static_cast<double>(tb::TitleCount(game.Championships));
  fs::remove_all(root);
}
BENCHMARK(BM_ChampionsPage)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// "Title History" of the player's first title: this game's lines and the pre-game file. The
// game's history is given every promotion's pack history, as a long game would gather.
void BM_TitleHistory(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("history", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!NewGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  tb::GameFolder folder(root);
  for (const auto& e : fs::directory_iterator(root / "Data Packs" / tb::bench::kSamplePack))
    if (e.path().extension() == ".history") {
      tb::List lines;
      tb::ReadListFile(e.path(), lines);
      const auto whole = static_cast<long>(lines.size() - lines.size() % tb::titlehistory::kStride);
      game.titlehistory.insert(game.titlehistory.end(), lines.begin(), lines.begin() + whole);
    }
  const std::string own = tb::At(game.maindata, tb::md::OwnPromotion);
  std::string address;
  for (std::size_t b = 0; b + ch::kStride <= game.Championships.size() && address.empty(); b += ch::kStride)
    if (game.Championships[b + ch::Promotion] == own) address = game.Championships[b + ch::ChampionTitle];
  std::size_t rows = 0;
  for (auto _ : state) rows = tb::historyof(game, folder, own, address).rows.size();
  benchmark::DoNotOptimize(rows);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["history_lines"] = static_cast<double>(game.titlehistory.size() / tb::titlehistory::kStride);
  fs::remove_all(root);
}
BENCHMARK(BM_TitleHistory)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
