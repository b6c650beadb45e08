// Saving and loading a game of the shipped sample world, and of one twenty times larger, so that
// growth in their cost shows. A save includes syncing every file to disk (and runs once more
// without the syncs, to follow the work alone). Each also runs on a slot of a played year: its
// results history is carried into the slot by the save, and the load finds the same bytes in the
// game folder it was saved from, so it leaves them there; and on that slot with the figures'
// history full to its bound. Each save reports the slot's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "big_world.h"
#include "calendar/next_day.h"
#include "data/date.h"
#include "data/figure_history.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/roster_file.h"
#include "match/results.h"
#include "session/load.h"
#include "session/save.h"
#include "session/start_load.h"
#include "shows/after_show.h"
#include "shows/confirm_show.h"

namespace {

namespace fs = std::filesystem;

class StillClock final : public tb::Clock {
 public:
  tb::LocalDateTime Now() override { return {}; }
};

// The results history of a year of "Next Day" on the sample world, as the game appends it after
// each show: on every day the player has a show, a ten-match card confirmed and taken to its
// results. A year is a year on either world (only the player's shows are kept), so the larger
// world's slot carries the same file. Empty when the year could not be played.
const std::string& PlayedYearHistory() {
  static const std::string history = [] {
    const fs::path root = tb::bench::PrepareGameFolder("history", 1);
    std::string text;
    tb::Game g;
    if (tb::bench::NewGame(root, g)) {
      tb::GameFolder folder(root);
      tb::StdRng rng(12);
      tb::DayPorts ports{rng, &folder};
      bool played = true;
      for (int day = 0; day < 365 && played; ++day) {
        if (!tb::CanAdvanceDay(g)) {
          g.run.confirmed = false;  // as choosing the day's venue does
          if (tb::bench::BookTenMatches(g) && tb::ConfirmShow(g, rng, nullptr, folder.Data()).played) {
            played = tb::SettleAndRecordResults(g, rng, folder);
          }
          tb::Set(g.maindata, tb::md::DayButtonCaption, "Next Day");
        }
        played = played && tb::NextDay(g, ports).advanced;
      }
      std::ifstream in(root / tb::kResultsHistoryFile, std::ios::binary);
      if (played && in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove_all(root);
    return text;
  }();
  return history;
}

// A game folder copied from the shipped one, and a running game made of its first pack's
// promotions, titles and wrestlers (each repeated `scale` times under new keys).
struct World {
  fs::path root;
  tb::Game game;
  bool ok = false;
};

// The figures' history at its bound, its moves and parts as long as a year of play writes them
// (139 bytes a move with its parts and 1.2 parts a move here; 137 and 1.1 on the mean of a year at
// four starts, 146 and 1.2 at the busiest): title upkeeps of one to three parts, title matches
// and short reigns named for their show, show totals and weekly reviews.
void FillFigureHistory(tb::Game& g) {
  struct Move {
    tb::WatchedFigure figure;
    const char* cause;
    std::vector<tb::FigurePart> parts;  // none: a single write
  };
  const std::vector<Move> cycle = {
      {tb::TitleFigure("Zenith World Championship"), "Title upkeep", {{3, "the champion's charisma"}}},
      {tb::TitleFigure("Vortex Grand Championship"), "Title upkeep",
       {{-4, "the champion draws less than the title asks"}, {-3, "defended too often"}, {2, "the champion's charisma"}}},
      {tb::TitleFigure("Zenith Women's Championship"), "Title upkeep",
       {{-5, "the champion lacks charisma"}, {2, "the champion draws more than the title asks"}}},
      {tb::TitleFigure("Zenith Frontier Championship"), "Title upkeep", {{2, "the champion draws more than the title asks"}}},
      {tb::TitleFigure("Vortex Grand Championship"), "Zenith Vortex: title match rated 90 or more", {}},
      {tb::TitleFigure("Zenith Crossroads Championship"), "Apex Overdrive: lost value, the reign was short", {}},
      {tb::RatingFigure(), "Zenith Vortex", {{2, "the show's standing"}}},
      {tb::MomentumFigure(), "Zenith Vortex", {{2, "the show's standing"}, {-1, "too many empty seats"}}},
      {tb::RatingFigure(), "Weekly review", {{1, "a feud at boiling point"}}},
      {tb::MomentumFigure(), "Apex Overdrive", {{1, "the show's standing"}}},
  };
  // Dated as play dates them: the bench's world holds no date text of its own.
  const std::string today = g.fulldate;
  g.fulldate = "Wednesday 10th September 2025";
  for (std::size_t n = 0; n < tb::figurehistory::kMostMoves; ++n) {
    const Move& m = cycle[n % cycle.size()];
    const long long before = 40 + static_cast<long long>(n % 50);
    if (m.parts.empty()) {
      tb::RecordFigureChange(g, m.figure, std::to_string(before), std::to_string(before + 2), m.cause);
      continue;
    }
    tb::FigureParts parts(m.cause);
    for (const tb::FigurePart& p : m.parts) parts.Add(p.amount, p.cause);
    tb::RecordFigureSum(g, m.figure,
                        {std::to_string(before), static_cast<double>(before), std::to_string(before + parts.Sum()), tb::kRatingBounds},
                        parts);
  }
  g.fulldate = today;
}

enum class Slot { Fresh, PlayedYear, FullHistory };

World MakeWorld(int scale, Slot slot) {
  const bool playedYear = slot != Slot::Fresh;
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
  if (playedYear) {
    const std::string& history = PlayedYearHistory();
    std::ofstream out(w.root / tb::kResultsHistoryFile, std::ios::binary);
    out << history;
    if (history.empty() || !out.flush()) return w;
  }
  if (slot == Slot::FullHistory) FillFigureHistory(g);
  w.ok = true;
  return w;
}

// The save's file work without its waits for the disk: every file is written and renamed as
// usual, but nothing is synced, so the figure follows the work, not the disk's other writers.
class UnsyncedFiles final : public tb::SaveFileSystem {
 public:
  std::error_code SyncFile(const fs::path&) override { return {}; }
  std::error_code SyncFolder(const fs::path&) override { return {}; }
};

// The bytes of every file of the slot, in KB.
double SlotKb(const tb::GameFolder& folder) {
  double bytes = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder.SavedGames() / "Bench", ec), end; !ec && it != end; it.increment(ec))
    bytes += static_cast<double>(it->file_size(ec));
  return bytes / 1024;
}

void SaveSlot(benchmark::State& state, Slot slot, tb::SaveFileSystem& files = tb::DefaultSaveFiles()) {
  World w = MakeWorld(static_cast<int>(state.range(0)), slot);
  if (!w.ok) { state.SkipWithError("no sample pack or no played year"); return; }
  tb::GameFolder folder(w.root);
  StillClock clock;
  for (auto _ : state) {
    const tb::SaveOutcome out = tb::SaveGame(w.game, folder, "Bench", clock, files);
    if (!out.saved) { state.SkipWithError(out.error.c_str()); break; }
  }
  state.counters["slot_kb"] = SlotKb(folder);
  fs::remove_all(w.root);
}
void BM_SaveGame(benchmark::State& state) { SaveSlot(state, Slot::Fresh); }
BENCHMARK(BM_SaveGame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
void BM_SavePlayedYear(benchmark::State& state) { SaveSlot(state, Slot::PlayedYear); }
BENCHMARK(BM_SavePlayedYear)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
void BM_SavePlayedYearUnsynced(benchmark::State& state) {
  UnsyncedFiles files;
  SaveSlot(state, Slot::PlayedYear, files);
}
BENCHMARK(BM_SavePlayedYearUnsynced)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
void BM_SavePlayedYearFullHistory(benchmark::State& state) { SaveSlot(state, Slot::FullHistory); }
BENCHMARK(BM_SavePlayedYearFullHistory)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void LoadSlot(benchmark::State& state, Slot slot) {
  World w = MakeWorld(static_cast<int>(state.range(0)), slot);
  if (!w.ok) { state.SkipWithError("no sample pack or no played year"); return; }
  tb::GameFolder folder(w.root);
  StillClock clock;
  tb::SaveGame(w.game, folder, "Bench", clock);
  for (auto _ : state) {
    tb::Game game;
    const tb::LoadOutcome out = tb::LoadGame(game, folder, "Bench");
    if (!out.loaded) { state.SkipWithError(out.message.c_str()); break; }
    benchmark::DoNotOptimize(game.roster.size());
  }
  std::error_code ec;
  const auto history = fs::file_size(folder.SavedGames() / "Bench" / tb::slotfile::kHistory, ec);
  state.counters["history_kb"] = ec ? 0.0 : static_cast<double>(history) / 1024;
  state.counters["slot_kb"] = SlotKb(folder);
  fs::remove_all(w.root);
}
void BM_LoadGame(benchmark::State& state) { LoadSlot(state, Slot::Fresh); }
BENCHMARK(BM_LoadGame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
void BM_LoadPlayedYear(benchmark::State& state) { LoadSlot(state, Slot::PlayedYear); }
BENCHMARK(BM_LoadPlayedYear)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
void BM_LoadPlayedYearFullHistory(benchmark::State& state) { LoadSlot(state, Slot::FullHistory); }
BENCHMARK(BM_LoadPlayedYearFullHistory)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// "Load This Saved Game" on the start screen: the load box's list, the slot's details as its
// row is clicked, then the load that refuses with a message.
void BM_LoadThisSavedGame(benchmark::State& state) {
  World w = MakeWorld(static_cast<int>(state.range(0)), Slot::Fresh);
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
