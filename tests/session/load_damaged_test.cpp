// Damaged slots, one row each: every file of a slot of this version cut, emptied, deleted or
// replaced; swapped files, odd names and numbers, leftovers of an interrupted save; and a few
// older saves. Each row is refused with a message naming the file, or it loads a game that plays
// two weeks and then saves and loads as the same game. The running game and the other slot are
// never touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "data/figure_history.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "round_trip.h"
#include "save_fixture.h"
#include "session/load.h"
#include "session/save.h"
#include "support/fakes.h"
#include "support/sample_game.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

// What a row must end in. A save of this version is refused whenever a file differs from what
// was saved; an older one may load whatever its layout allows.
enum class Want { Refused, Loaded, Either };

struct DamageRow {
  std::string name;
  std::string file;  // the file a refusal must name ("" when none is damaged)
  std::function<void(const fs::path& slot, const fs::path& other)> damage;
  Want want = Want::Refused;
  std::function<void(Game&)> beforeSave = nullptr;  // a game whose save holds odd values
  bool older = false;                               // written without the entry counts
  bool sanitized = false;                           // one of the rows the sanitizer build runs
  std::string why = "";                             // the reason a refusal must give ("": any)
};

void CutToHalf(const fs::path& p) {
  std::string b;
  ReadWholeFile(p, b);
  WriteWholeFile(p, b.substr(0, b.size() / 2));
}

// Keeps the first half of the workers in whole records: a roster that still reads.
void HalfTheWorkers(const fs::path& p) {
  List l;
  ReadListFile(p, l);
  l.resize(l.size() / Roster::kFields / 2 * Roster::kFields);
  WriteListFile(p, l);
}

void Garbage(const fs::path& p) {
  fs::remove(p);
  std::string b(10 << 20, '\0');
  std::mt19937 bits(7);
  for (char& c : b) c = static_cast<char>(bits());
  WriteWholeFile(p, b);
}

void MakeFifo(const fs::path& p) {
  fs::remove(p);
#if !defined(_WIN32)
  ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
#endif
}

// Every number of the game-state list.
void EveryNumber(Game& g, const std::string& value) {
  for (std::string& e : g.maindata)
    if (!e.empty() && e.find_first_not_of("0123456789.") == std::string::npos) e = value;
}

// The saves of the table skip the waits for the disk: a hundred and fifty saves would otherwise
// spend half a minute on them, and no row turns off the power.
class UnsyncedSaveFiles : public SaveFileSystem {
 public:
  std::error_code WriteFile(const fs::path& path, std::string_view bytes) override {
    return WriteWholeFile(path, bytes) ? std::error_code() : std::make_error_code(std::errc::io_error);
  }
  std::error_code SyncFile(const fs::path&) override { return {}; }
  std::error_code SyncFolder(const fs::path&) override { return {}; }
};

// The rows for a slot of these files, each with its number of entries (a file too short to be
// cut, or already empty, is unchanged by that damage and loads).
std::vector<DamageRow> DamageRows(const std::map<std::string, std::size_t>& entries) {
  std::vector<DamageRow> rows;
  std::vector<std::string> files;
  for (const auto& entry : entries) {
    const std::string f = entry.first;  // a copy the rows' lambdas capture
    const std::size_t n = entry.second;
    files.push_back(f);
    const bool few = f == slotfile::kWrestlers || f == slotfile::kMaindata;
    const Want cut = n >= 2 ? Want::Refused : Want::Loaded, empty = n > 0 ? Want::Refused : Want::Loaded;
    rows.push_back({f + " cut to half", f, [f](const fs::path& s, const fs::path&) { CutToHalf(s / f); }, cut, {}, false, few});
    rows.push_back({f + " emptied", f, [f](const fs::path& s, const fs::path&) { WriteWholeFile(s / f, ""); }, empty});
    rows.push_back({f + " deleted", f, [f](const fs::path& s, const fs::path&) { fs::remove(s / f); }});
    rows.push_back({f + " a folder", f, [f](const fs::path& s, const fs::path&) {
                      fs::remove(s / f);
                      fs::create_directory(s / f);
                    }});
    rows.push_back({f + " a pipe", f, [f](const fs::path& s, const fs::path&) { MakeFifo(s / f); }, Want::Refused, {}, false, few});
    rows.push_back({f + " a link to the other slot", f, [f](const fs::path& s, const fs::path& o) {
                      fs::remove(s / f);
                      fs::create_symlink(o / f, s / f);
                    }, Want::Refused, {}, false, few});
    rows.push_back({f + " 10 MB of garbage", f, [f](const fs::path& s, const fs::path&) { Garbage(s / f); }});
  }
  // Older saves, without the entry counts: checked by layout, type and size only.
  const std::size_t perFile = rows.size() / files.size();
  for (const char* f : {slotfile::kMaindata, slotfile::kPromotions, slotfile::kWrestlers, slotfile::kChampionships}) {
    const std::size_t first = perFile * static_cast<std::size_t>(std::find(files.begin(), files.end(), f) - files.begin());
    for (std::size_t k = first; k < first + perFile && k < rows.size(); ++k) {
      DamageRow r = rows[k];
      r.name = "older save, " + r.name;
      r.older = true;
      r.want = Want::Either;
      r.sanitized = false;
      rows.push_back(r);
    }
  }
  // A slot of this version stays one without its count file: the damage beside it is not let in.
  rows.push_back({"entrycounts.tb1 deleted, half the workers cut and championships emptied", slotfile::kEntryCounts,
                  [](const fs::path& s, const fs::path&) {
                    fs::remove(s / slotfile::kEntryCounts);
                    HalfTheWorkers(s / slotfile::kWrestlers);
                    WriteWholeFile(s / slotfile::kChampionships, "");
                  }, Want::Refused, {}, false, true});
  // A save of the version before the mark: its counts are checked, and it loads when they hold.
  rows.push_back({"counted save of version 1.5", "", [](const fs::path& s, const fs::path&) { UnmarkSave(s); },
                  Want::Loaded});
  rows.push_back({"counted save of version 1.5, half the roster cut", slotfile::kWrestlers,
                  [](const fs::path& s, const fs::path&) {
                    UnmarkSave(s);
                    CutToHalf(s / slotfile::kWrestlers);
                  }});
  auto none = [](const fs::path&, const fs::path&) {};
  rows.push_back({"the header a pipe, listed on the start screen", "", [](const fs::path& s, const fs::path&) {
                    MakeFifo(s / "Damaged.sav");
                    List header;
                    EXPECT_FALSE(ReadSaveHeader(GameFolder(s.parent_path().parent_path()), "Damaged", header));
                  }, Want::Loaded, {}, true});
  const std::string champs = slotfile::kChampionships, history = slotfile::kTitleHistory;
  rows.push_back({"championships and titlehistory swapped", champs, [=](const fs::path& s, const fs::path&) {
                    fs::rename(s / champs, s / "swap");
                    fs::rename(s / history, s / champs);
                    fs::rename(s / "swap", s / history);
                  }, Want::Refused, {}, false, true});
  rows.push_back({"the slot folder a link to the other slot", "", [](const fs::path& s, const fs::path& o) {
                    fs::remove_all(s);
                    fs::create_directory_symlink(o, s);
                  }});
  rows.push_back({"a line break inside a worker's name", slotfile::kWrestlers, none, Want::Refused,
                  [](Game& g) { g.roster.names[0] += "\r\nSecond Line"; }});
  rows.push_back({"separators inside a worker's name", "", none, Want::Loaded,
                  [](Game& g) { g.roster.names[0] += ", the | <Best>"; }});
  rows.push_back({"numbers as text", "", none, Want::Loaded, [](Game& g) { EveryNumber(g, "lots"); }});
  rows.push_back({"numbers huge", "", none, Want::Loaded, [](Game& g) { EveryNumber(g, "99999999999999999999"); },
                  false, true});
  rows.push_back({"numbers negative", "", none, Want::Loaded, [](Game& g) { EveryNumber(g, "-99999"); }, false, true});
  rows.push_back({"an unfinished new slot beside it", "", [](const fs::path& s, const fs::path&) {
                    fs::copy(s, s.parent_path() / ".Damaged.tmp");
                    CutToHalf(s.parent_path() / ".Damaged.tmp" / slotfile::kWrestlers);
                  }, Want::Loaded});
  rows.push_back({"a save cut short after the old slot was set aside", "", [](const fs::path& s, const fs::path&) {
                    fs::rename(s, s.parent_path() / ".Damaged.new");
                  }, Want::Loaded, {}, false, true});
  rows.push_back({"a save cut short with only the old slot left", "", [](const fs::path& s, const fs::path&) {
                    fs::rename(s, s.parent_path() / ".Damaged.old");
                  }, Want::Loaded});
  rows.push_back({"a load's unfinished rewrite inside the slot", "", [](const fs::path& s, const fs::path&) {
                    WriteWholeFile(s / ".maindata.tb1.tmp", "half");
                  }, Want::Loaded});
  for (const bool older : {false, true}) {
    rows.push_back({std::string(older ? "older save, " : "") + "history.tb1 over 64 MB", slotfile::kHistory,
                    [](const fs::path& s, const fs::path&) {
                      fs::resize_file(s / slotfile::kHistory, kLargestDataFile + 1);  // sparse: no disk used
                    }, Want::Refused, {}, older, older});
  }
  // An older save holding the figures' history is checked by its stride; a counted one whose
  // record starts with a part (its count unchanged) is refused by its layout.
  rows.push_back({"older save, figuremoves.tb1 one entry short", slotfile::kFigureMoves,
                  [](const fs::path& s, const fs::path&) {
                    List l;
                    ReadListFile(s / slotfile::kFigureMoves, l);
                    l.pop_back();
                    WriteListFile(s / slotfile::kFigureMoves, l);
                  }, Want::Refused, {}, true});
  rows.push_back({"figuremoves.tb1 starting with a part", slotfile::kFigureMoves,
                  [](const fs::path& s, const fs::path&) {
                    List l;
                    ReadListFile(s / slotfile::kFigureMoves, l);
                    l[figurehistory::Amount] = "+1";
                    WriteListFile(s / slotfile::kFigureMoves, l);
                  }, Want::Refused, {}, false, true});
  // A file of one entry over the bound (a damaged file of line ends, at its smallest) is refused
  // by its own reason, whichever reader takes it: the entry counts, a table, the roster.
  const std::pair<const char*, bool> overTheBound[] = {{slotfile::kEntryCounts, false}, {slotfile::kTurns, true},
                                                       {slotfile::kMaindata, true}, {slotfile::kWrestlers, true}};
  for (const auto& [file, older] : overTheBound) {
    const std::string f = file;
    rows.push_back({std::string(older ? "older save, " : "") + f + " one entry over the bound", f,
                    [f](const fs::path& s, const fs::path&) { OneEntryOverTheBound(s / f); }, Want::Refused, {}, older,
                    f == slotfile::kTurns, kTooManyEntriesText});
  }
  return rows;
}

TEST(LoadDamagedSlot, EachDamageIsRefusedByNameOrLoadsAGameThatPlaysAndSavesAgain) {
  SampleGame sample(404);
  ASSERT_TRUE(sample.game);
  const GameFolder folder = sample.dir.folder();
  DayPorts ports{sample.rng, nullptr};
  PlayDaysPastShows(*sample.game, ports, 14);
  if (HasFatalFailure()) return;
  sample.dir.WriteList("temphistory.tb1", {"<INFO> Opening Night", "<END>"});
  // A few moves of the figures' history, one with parts, so that its file has whole lines to cut.
  FigureParts parts("Weekly review");
  parts.Add(1, "the locker room is happy");
  parts.Add(1, "a feud at boiling point");
  RecordFigureSum(*sample.game, RatingFigure(), {"40", 40, "42", kRatingBounds}, parts);
  RecordFigureChange(*sample.game, MomentumFigure(), "60", "57", "Friday Fury: too many empty seats");
  const Game base = *sample.game;
  FixedClock clock;
  UnsyncedSaveFiles disk;
  Game other = base;
  ASSERT_TRUE(SaveGame(other, folder, "Other", clock, disk).saved);
  const fs::path otherDir = folder.SavedGames() / "Other", slotDir = folder.SavedGames() / "Damaged";
  const auto otherBytes = SlotBytes(otherDir);
  std::map<std::string, std::size_t> entries;
  for (const auto& [name, bytes] : otherBytes)
    entries[name == "Other.sav" ? "Damaged.sav" : name] = CountListEntries(bytes);

  for (const DamageRow& row : DamageRows(entries)) {
#if defined(TB_SANITIZED_BUILD)
    if (!row.sanitized) continue;
#endif
    SCOPED_TRACE(row.name);
    for (const char* leftover : {"Damaged", ".Damaged.tmp", ".Damaged.new", ".Damaged.old"})
      fs::remove_all(folder.SavedGames() / leftover);
    Game saved = base;
    if (row.beforeSave) row.beforeSave(saved);
    ASSERT_TRUE(SaveGame(saved, folder, "Damaged", clock, disk).saved);
    if (row.older) MakeOlderSave(slotDir);
    row.damage(slotDir, otherDir);

    Game running = base;
    const LoadOutcome out = LoadGame(running, folder, "Damaged", disk);
    std::string result;
    EXPECT_NE(row.want, out.loaded ? Want::Refused : Want::Loaded) << out.message;
    if (!out.loaded) {
      result = "refused: " + out.message;
      if (!row.file.empty()) {
        EXPECT_NE(out.message.find("'" + row.file + "'"), std::string::npos) << out.message;
      }
      EXPECT_NE(out.message.find("cannot be"), std::string::npos) << out.message;
      EXPECT_NE(out.message.find(row.why), std::string::npos) << out.message;
      EXPECT_TRUE(SavedTableDifferences(base, running).empty());
      EXPECT_EQ(running.maindata, base.maindata);
    } else {
      result = "loaded safely";
      EXPECT_FALSE(running.roster.names.empty());
      EXPECT_FALSE(running.promotions.empty());
      EXPECT_FALSE(running.calendar.empty());
      EXPECT_EQ(running.maindata.size(), md::kCurrentLength);
      PlayDaysPastShows(running, ports, 14);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(SaveGame(running, folder, "Damaged", clock, disk).saved);
      Game again;
      const LoadOutcome second = LoadGame(again, folder, "Damaged", disk);
      ASSERT_TRUE(second.loaded) << second.message;
      for (const std::string& d : SavedTableDifferences(running, again)) ADD_FAILURE() << d;
    }
    EXPECT_EQ(SlotBytes(otherDir), otherBytes);
    std::cout << "| " << row.name << " | " << result << " |\n";
  }
}

}  // namespace
}  // namespace tb::test
