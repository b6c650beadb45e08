// Saving and loading a game of the shipped sample world, and of one twenty times larger, so that
// growth in their cost shows. A save includes syncing every file to disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "big_world.h"
#include "data/date.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/roster_file.h"
#include "session/load.h"
#include "session/save.h"
#include "session/start_load.h"

namespace {

namespace fs = std::filesystem;

class StillClock final : public tb::Clock {
 public:
  tb::LocalDateTime Now() override { return {}; }
};

// A game folder copied from the shipped one, and a running game made of its first pack's
// promotions, titles and wrestlers (each repeated `scale` times under new keys).
struct World {
  fs::path root;
  tb::Game game;
  bool ok = false;
};

World MakeWorld(int scale) {
  World w;
  w.root = fs::temp_directory_path() / ("tb-bench-save-" + std::to_string(::getpid()) + "-" + std::to_string(scale));
  fs::remove_all(w.root);
  fs::create_directories(w.root);
  fs::copy(TB_ASSETS_DIR, w.root, fs::copy_options::recursive);
  fs::path pack;
  for (const auto& e : fs::directory_iterator(w.root / "Data Packs"))
    if (e.is_directory()) { pack = e.path(); break; }
  if (pack.empty()) return w;
  tb::Game& g = w.game;
  tb::ReadListFile(pack / "maindata.tb1", g.maindata);
  g.maindata.resize(tb::md::kCurrentLength, "-");
  tb::Set(g.maindata, tb::md::DataVersion, "1.5");
  tb::Set(g.maindata, tb::md::SaveName, "-");
  g.scenario = pack.filename().string();
  tb::ReadListFile(w.root / "Data" / "stipulations.tb1", g.stipulations);
  tb::Roster base;
  tb::ReadRosterFile(pack / "wrestlers.tb1", "1.5", base);
  for (int copy = 0; copy < scale; ++copy) {
    const std::string suffix = copy == 0 ? "" : " " + std::to_string(copy);
    for (const auto& e : fs::directory_iterator(pack)) {
      if (e.path().extension() != ".fed") continue;
      tb::List rec, titles;
      tb::ReadListFile(e.path(), rec);
      if (rec.size() != tb::kPromotionStride) continue;
      rec[tb::prom::Initials] += suffix;
      g.promotions.insert(g.promotions.end(), rec.begin(), rec.end());
      fs::path t = e.path();
      tb::ReadListFile(t.replace_extension(".titles"), titles);
      if (titles.size() % 20 == 0) g.Championships.insert(g.Championships.end(), titles.begin(), titles.end());
    }
    for (std::size_t i = 0; i < base.size(); ++i) {
      std::array<std::string, tb::Roster::kFields> v;
      const auto lists = base.Lists();
      for (std::size_t f = 0; f < v.size(); ++f) v[f] = tb::At(*lists[f], i);
      v[0] += suffix;
      g.roster.Append(v);
    }
  }
  if (g.promotions.empty()) return w;
  const std::string own = g.promotions[tb::prom::Initials];
  tb::Set(g.maindata, tb::md::OwnPromotion, own);
  g.date = {tb::At(g.maindata, tb::md::DateWeekday), tb::At(g.maindata, tb::md::DateDay),
            tb::At(g.maindata, tb::md::DateMonth), tb::At(g.maindata, tb::md::DateYear)};
  tb::GameDate d = g.date;
  for (int i = 0; i < 42; ++i) {
    g.calendar.insert(g.calendar.end(), {tb::FullDate(d), "", ""});
    tb::datechange(d);
  }
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    if (g.roster.promotion[i] != own) continue;
    g.WLNames.push_back(g.roster.names[i]);
    g.WLGenders.push_back(g.roster.gender[i]);
    g.WLWins.push_back("0");
    g.WLLosses.push_back("0");
    g.momentum.push_back("70");
  }
  w.ok = true;
  return w;
}

void BM_SaveGame(benchmark::State& state) {
  World w = MakeWorld(static_cast<int>(state.range(0)));
  if (!w.ok) { state.SkipWithError("no sample pack"); return; }
  tb::GameFolder folder(w.root);
  StillClock clock;
  for (auto _ : state) {
    const tb::SaveOutcome out = tb::SaveGame(w.game, folder, "Bench", clock);
    if (!out.saved) { state.SkipWithError(out.error.c_str()); break; }
  }
  fs::remove_all(w.root);
}
BENCHMARK(BM_SaveGame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
  World w = MakeWorld(static_cast<int>(state.range(0)));
  if (!w.ok) { state.SkipWithError("no sample pack"); return; }
  tb::GameFolder folder(w.root);
  StillClock clock;
  tb::SaveGame(w.game, folder, "Bench", clock);
  for (auto _ : state) {
    tb::Game game;
    const tb::LoadOutcome out = tb::LoadGame(game, folder, "Bench");
    if (!out.loaded) { state.SkipWithError(out.message.c_str()); break; }
    benchmark::DoNotOptimize(game.roster.size());
  }
  fs::remove_all(w.root);
}
BENCHMARK(BM_LoadGame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// "Load This Saved Game" on the start screen: the load box's list, the slot's details as its
// row is clicked, then the load that refuses with a message.
void BM_LoadThisSavedGame(benchmark::State& state) {
  World w = MakeWorld(static_cast<int>(state.range(0)));
  if (!w.ok) { state.SkipWithError("no sample pack"); return; }
  tb::GameFolder folder(w.root);
  StillClock clock;
  tb::SaveGame(w.game, folder, "Bench", clock);
  tb::bench::QuietPrompter prompter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tb::ShowLoadGameBox(folder));
    benchmark::DoNotOptimize(tb::SaveDetailsText(folder, "Bench"));
    tb::Game game;
    if (!tb::LoadSavedGame(game, folder, "Bench", prompter)) { state.SkipWithError("the save was refused"); break; }
    benchmark::DoNotOptimize(game.roster.size());
  }
  fs::remove_all(w.root);
}
BENCHMARK(BM_LoadThisSavedGame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
