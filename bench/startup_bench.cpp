// Start-up on the shipped game folder, and on one whose pack holds twenty times the promotions
// and wrestlers, so that growth in its cost shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "big_world.h"
#include "data/game.h"
#include "data/listfile.h"
#include "session/pack_chooser_model.h"
#include "session/start_load.h"
#include "session/start_model.h"
#include "session/startup.h"

namespace {

namespace fs = std::filesystem;

using tb::bench::QuietPrompter;

// A copy of the shipped game folder with its first pack as the last one used, grown `scale` times.
fs::path PrepareFolder(int scale) {
  const fs::path root = fs::temp_directory_path() / ("tb-bench-" + std::to_string(::getpid()) + "-" + std::to_string(scale));
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(TB_ASSETS_DIR, root, fs::copy_options::recursive);
  fs::path pack;
  for (const auto& e : fs::directory_iterator(root / "Data Packs"))
    if (e.is_directory()) { pack = e.path(); break; }
  if (pack.empty()) return root;
  tb::WriteListFile(root / "Data" / "lastdatapack.tb1", {pack.filename().string()});
  if (scale > 1) {
    tb::List roster, grown;
    tb::ReadListFile(pack / "wrestlers.tb1", roster);
    for (int i = 0; i < scale; ++i) grown.insert(grown.end(), roster.begin(), roster.end());
    tb::WriteListFile(pack / "wrestlers.tb1", grown);
    for (const auto& e : fs::directory_iterator(pack)) {
      if (e.path().extension() != ".fed") continue;
      for (int i = 1; i < scale; ++i) {
        fs::path copy = e.path();
        copy.replace_filename(e.path().stem().string() + "x" + std::to_string(i) + ".fed");
        fs::copy_file(e.path(), copy, fs::copy_options::overwrite_existing);
      }
    }
  }
  return root;
}

void BM_Startup(benchmark::State& state) {
  const fs::path root = PrepareFolder(static_cast<int>(state.range(0)));
  tb::GameFolder folder(root);
  QuietPrompter prompter;
  for (auto _ : state) {
    tb::Game game;
    benchmark::DoNotOptimize(tb::RunStartup(game, folder, prompter, root.string()));
  }
  fs::remove_all(root);
}
BENCHMARK(BM_Startup)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// A prepared folder after start-up, as the start screen finds it.
struct Started {
  explicit Started(int scale) : root(PrepareFolder(scale)), folder(root) {
    tb::RunStartup(game, folder, prompter, root.string());
  }
  ~Started() { fs::remove_all(root); }
  fs::path root;
  tb::GameFolder folder;
  QuietPrompter prompter;
  tb::Game game;
};

// The first click on the start screen once started: the menu's picture, the greeting tip, and
// whether "CONTINUE" is offered.
void BM_FirstTitleClick(benchmark::State& state) {
  Started s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tb::MenuBackgroundPath(s.game.maindata, s.folder));
    benchmark::DoNotOptimize(tb::StartGreeting(s.folder));
    if (tb::UsableLastSave(s.folder)) benchmark::DoNotOptimize(tb::ShowContinueBox(s.folder));
  }
}
BENCHMARK(BM_FirstTitleClick)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// "Use This Data Pack" on the chooser: the list as it opens, the pack chosen, then the full
// check and the pack taken into use.
void BM_UseThisDataPack(benchmark::State& state) {
  Started s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    tb::PackChooser chooser;
    chooser.Refresh(s.folder, s.game.scenario);
    chooser.Select(s.folder, chooser.Selected().value_or(0));
    if (!chooser.Use(s.game, s.folder, s.prompter)) { state.SkipWithError("the pack was refused"); break; }
  }
}
BENCHMARK(BM_UseThisDataPack)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
