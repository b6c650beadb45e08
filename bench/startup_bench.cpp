// Start-up on the shipped game folder, and on one whose pack holds twenty times the promotions
// and wrestlers, so that growth in its cost shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "big_world.h"
#include "data/game.h"
#include "data/listfile.h"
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

}  // namespace
