#include "session/load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>

#include "data/calendar.h"
#include "data/figure_history.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/stipulations.h"
#include "home/home_model.h"
#include "people/pending_offers.h"
#include "save_fixture.h"
#include "session/save.h"
#include "support/figure_moves.h"
#include "support/not_plain.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

void ExpectSameTables(const Game& a, const Game& b) {
  EXPECT_EQ(a.maindata, b.maindata);
  EXPECT_EQ(a.promotions, b.promotions);
  for (std::size_t i = 0; i < Roster::kFields; ++i) EXPECT_EQ(*a.roster.Lists()[i], *b.roster.Lists()[i]) << i;
  EXPECT_EQ(a.Championships, b.Championships);
  EXPECT_EQ(a.titlehistory, b.titlehistory);
  EXPECT_EQ(a.stipulations, b.stipulations);
  EXPECT_EQ(a.calendar, b.calendar);
  EXPECT_EQ(a.newslist, b.newslist);
  EXPECT_EQ(a.negotiations, b.negotiations);
  EXPECT_EQ(a.indydates, b.indydates);
  EXPECT_EQ(a.indydates2, b.indydates2);
  EXPECT_EQ(a.promrel, b.promrel);
  EXPECT_EQ(a.turns, b.turns);
  EXPECT_EQ(a.weeklytop10, b.weeklytop10);
  EXPECT_EQ(a.WLNames, b.WLNames);
  EXPECT_EQ(a.WLGenders, b.WLGenders);
  EXPECT_EQ(a.WLWins, b.WLWins);
  EXPECT_EQ(a.WLLosses, b.WLLosses);
  EXPECT_EQ(a.momentum, b.momentum);
  EXPECT_EQ(a.figurehistory, b.figurehistory);
  EXPECT_EQ(a.date, b.date);
  EXPECT_EQ(a.fulldate, b.fulldate);
  EXPECT_EQ(a.balance, b.balance);
  EXPECT_EQ(a.scenario, b.scenario);
}

class LoadTest : public ::testing::Test {
 protected:
  ScratchFolder f;
  GameFolder folder = f.folder();
  FixedClock clock;
  Game game = SmallGame();
  fs::path Dir(const std::string& slot) const { return f.path() / "Saved Games" / slot; }
  void SetUp() override { WriteGameFolderData(f); }
  void Save(const std::string& slot = "Slot1") { ASSERT_TRUE(SaveGame(game, folder, slot, clock).saved); }
  // A save as older versions wrote it: without the file of entry counts.
  void SaveOlder(const std::string& slot = "Slot1") {
    Save(slot);
    MakeOlderSave(Dir(slot));
  }
};

TEST_F(LoadTest, ASavedGameLoadsEqualAndSavesAgainByteForByte) {
  f.WriteList("Data/stipulations.tb1", game.stipulations);  // nothing to merge
  f.WriteList("temphistory.tb1", {"first show"});
  FigureParts parts("Friday Fury");
  parts.Add(6, "three records beaten");
  RecordFigureSum(game, RatingFigure(), {"97", 97, "100", kRatingBounds}, parts);
  RecordFigureChange(game, TitleFigure("Zenthar Crown"), "80", "79", "Title upkeep: the champion no longer wrestles");
  Save();
  auto first = SlotBytes(Dir("Slot1"));

  Game loaded;
  const LoadOutcome out = LoadGame(loaded, folder, "Slot1");
  ASSERT_TRUE(out.loaded) << out.message;
  ExpectSameTables(loaded, game);
  EXPECT_EQ(HomeStatusOf(loaded).balance, "12,345");
  EXPECT_EQ(ReadLine(f.path() / "Data/lastdatapack.tb1", 1), "Sample");
  EXPECT_EQ(ReadLine(f.path() / "temphistory.tb1", 1), "first show");

  clock.now.minute = 42;
  ASSERT_TRUE(SaveGame(loaded, folder, "Slot1", clock).saved);
  auto second = SlotBytes(Dir("Slot1"));
  EXPECT_NE(second["Slot1.sav"], first["Slot1.sav"]);  // the clock lines only
  second.erase("Slot1.sav");
  auto expected = first;
  expected.erase("Slot1.sav");
  EXPECT_EQ(second, expected);
}

TEST_F(LoadTest, MomentumOutOfStepWithTheWinLossRowsIsCutOrPadded) {
  SaveOlder("Slot1");
  fs::remove(Dir("Slot1") / "winloss.tb1");  // rebuilt as two rows from the roster
  for (auto [file, expected] : {std::pair{List{"90"}, List{"90", "70"}}, std::pair{List{"1", "2", "3"}, List{"1", "2"}}}) {
    ASSERT_TRUE(WriteListFile(Dir("Slot1") / "momentum.tb1", file));
    Game loaded;
    ASSERT_TRUE(LoadGame(loaded, folder, "Slot1").loaded);
    EXPECT_EQ(loaded.momentum, expected);
  }
}

TEST_F(LoadTest, ARenamedSlotLoadsUnderItsNewNameAndOptionalFilesFallBack) {
  SaveOlder("Before");
  fs::rename(Dir("Before"), Dir("After"));
  fs::remove(Dir("After") / "winloss.tb1");
  fs::remove(Dir("After") / "momentum.tb1");
  fs::remove(Dir("After") / "promrel.tb1");
  f.WriteList("temphistory.tb1", {"the previous game's history"});
  Game loaded;
  ASSERT_TRUE(LoadGame(loaded, folder, "After").loaded);
  EXPECT_EQ(loaded.maindata[md::SaveName], "After");
  EXPECT_EQ(loaded.WLNames, (List{"Vex Morrow", "Lyra Stone"}));  // the player's workers in roster order
  EXPECT_EQ(loaded.WLWins, (List{"0", "0"}));
  EXPECT_EQ(loaded.WLLosses, (List{"0", "0"}));
  EXPECT_EQ(loaded.momentum, (List{"70", "70"}));
  EXPECT_TRUE(loaded.promrel.empty());
  EXPECT_FALSE(fs::exists(f.path() / "temphistory.tb1"));

  // A slot whose save was cut short between its two renames is completed, then loaded.
  fs::rename(Dir("After"), f.path() / "Saved Games" / ".After.new");
  ASSERT_TRUE(LoadGame(loaded, folder, "After").loaded);
  EXPECT_TRUE(fs::exists(Dir("After") / "maindata.tb1"));
}

// Slots saved before the figures' history was kept load with none, whatever the running game
// held, and the load adds no file of it to the slot.
TEST_F(LoadTest, SlotsWithoutTheFigureHistoryLoadWithAnEmptyOne) {
  struct Row {
    const char* name;
    bool counted;  // saved by the build before the history, which wrote the entry counts
  };
  for (const Row& row : {Row{"older save without entry counts", false}, Row{"counted save without the file", true}}) {
    SCOPED_TRACE(row.name);
    game.figurehistory.clear();
    Save();
    fs::remove(Dir("Slot1") / slotfile::kFigureMoves);
    if (row.counted) {
      List counts;
      ASSERT_TRUE(ReadListFile(Dir("Slot1") / "entrycounts.tb1", counts));
      const auto it = std::find(counts.begin(), counts.end(), slotfile::kFigureMoves);
      ASSERT_NE(it, counts.end());
      counts.erase(it, it + 2);
      ASSERT_TRUE(WriteListFile(Dir("Slot1") / "entrycounts.tb1", counts));
    } else {
      MakeOlderSave(Dir("Slot1"));
    }
    Game running = game;
    RecordFigureChange(running, RatingFigure(), "40", "41", "Weekly review: a good week");
    const LoadOutcome out = LoadGame(running, folder, "Slot1");
    ASSERT_TRUE(out.loaded) << out.message;
    EXPECT_TRUE(running.figurehistory.empty());
    EXPECT_FALSE(fs::exists(Dir("Slot1") / slotfile::kFigureMoves));
    EXPECT_FALSE(fs::exists(Dir("Slot1") / slotfile::kFigureLines));
  }
}

// A slot saved while the history was kept a line per part (figurehistory.tb1, six entries a
// line) loads with its history as moves, its sums whole; its file named by the name, never
// guessed from its length. Damaged, it is refused by name and the running game keeps its own.
TEST_F(LoadTest, ASlotOfTheLineLayoutLoadsWithItsHistoryAsMoves) {
  const List lines = {"Monday 2nd", "Rating", "", "99",  "101", "Weekly review: the locker room is happy",
                      "Monday 2nd", "Rating", "", "101", "100", "Weekly review: kept within 1-100",
                      "Tuesday 3rd", "Title", "Zenthar Crown", "80", "79", "Title upkeep: the champion no longer wrestles"};
  struct Row {
    const char* name;
    bool counted;  // with the entry counts, as the build that wrote this layout saved
    bool cut;      // one entry short, the counts written to match
  };
  for (const Row& row : {Row{"counted", true, false}, Row{"older save without entry counts", false, false},
                         Row{"one entry short", true, true}}) {
    SCOPED_TRACE(row.name);
    Save();
    const fs::path slot = Dir("Slot1");
    fs::remove(slot / slotfile::kFigureMoves);
    List file = lines;
    if (row.cut) file.pop_back();
    ASSERT_TRUE(WriteListFile(slot / slotfile::kFigureLines, file));
    List counts;
    ASSERT_TRUE(ReadListFile(slot / slotfile::kEntryCounts, counts));
    const auto it = std::find(counts.begin(), counts.end(), slotfile::kFigureMoves);
    ASSERT_NE(it, counts.end());
    *it = slotfile::kFigureLines;
    *(it + 1) = std::to_string(file.size());
    ASSERT_TRUE(WriteListFile(slot / slotfile::kEntryCounts, counts));
    if (!row.counted) MakeOlderSave(slot);

    Game running = game;
    RecordFigureChange(running, RatingFigure(), "40", "41", "Weekly review: a good week");
    const List before = running.figurehistory;
    const LoadOutcome out = LoadGame(running, folder, "Slot1");
    if (row.cut) {
      EXPECT_FALSE(out.loaded);
      EXPECT_NE(out.message.find("'figurehistory.tb1'"), std::string::npos) << out.message;
      EXPECT_EQ(running.figurehistory, before);
      continue;
    }
    ASSERT_TRUE(out.loaded) << out.message;
    EXPECT_EQ(MovesText(running.figurehistory),
              (std::vector<std::string>{"Rating 99 -> 100: Weekly review | +2 the locker room is happy | -1 kept within 1-100",
                                        "Title Zenthar Crown 80 -> 79: Title upkeep: the champion no longer wrestles"}));
    // The next save writes the history in its own layout only.
    ASSERT_TRUE(SaveGame(running, folder, "Slot2", clock).saved);
    EXPECT_FALSE(fs::exists(Dir("Slot2") / slotfile::kFigureLines));
    Game again;
    ASSERT_TRUE(LoadGame(again, folder, "Slot2").loaded);
    EXPECT_EQ(again.figurehistory, running.figurehistory);
  }
}

// Only recording a move trims the record to its bound: a save and a load keep every line.
TEST_F(LoadTest, TheFigureHistoryPastItsBoundIsSavedAndLoadedWhole) {
  for (std::size_t n = 0; n < figurehistory::kMostMoves + 2; ++n) {
    game.figurehistory.insert(game.figurehistory.end(),
                              {"d", "Rating", "", std::to_string(n), std::to_string(n + 1), "", "Weekly review"});
    game.figurehistory.insert(game.figurehistory.end(), {"", "", "", "", "", "+1", "the locker room is happy"});
  }
  Save();
  List file;
  ASSERT_TRUE(ReadListFile(Dir("Slot1") / slotfile::kFigureMoves, file));
  EXPECT_EQ(file, game.figurehistory);
  Game loaded;
  ASSERT_TRUE(LoadGame(loaded, folder, "Slot1").loaded);
  EXPECT_EQ(loaded.figurehistory, game.figurehistory);
}

TEST_F(LoadTest, StipulationsMergeKeepsTheSavesValues) {
  Save();
  List before;
  ReadListFile(f.path() / "Data/stipulations.tb1", before);
  Game loaded;
  ASSERT_TRUE(LoadGame(loaded, folder, "Slot1").loaded);
  ASSERT_EQ(loaded.stipulations.size(), 38u);
  EXPECT_EQ(loaded.stipulations[2], "0");          // the save's Cage Match values
  EXPECT_EQ(loaded.stipulations[19 + 1], "Ladder Match");  // new in the game folder, at the end
  List after;
  ReadListFile(f.path() / "Data/stipulations.tb1", after);
  EXPECT_EQ(after, before);

  const List ladder(loaded.stipulations.begin() + 19, loaded.stipulations.end());
  List table = ladder;
  table.insert(table.end(), ladder.begin(), ladder.end());  // the same key twice
  table.push_back("partial");
  List target(loaded.stipulations.begin(), loaded.stipulations.begin() + stipulations::kStride);
  MergeStipulations(target, table);
  EXPECT_EQ(target.size(), 38u);
}

TEST_F(LoadTest, NegotiationsRepairRemovesOnlyMarkedRecordsOnce) {
  auto offer = [](const std::string& who, const std::string& outcome, const std::string& reply) {
    List r = Record(negotiation::kStride, "1");
    r[negotiation::WorkerName] = who;
    r[negotiation::Outcome] = outcome;
    r[negotiation::ReplyText] = reply;
    return r;
  };
  List negs;
  for (const List& r : {offer("A", "2", "x"), offer("B", "5", "B has accepted your offer of a new contract."),
                        offer("C", "5", "C declined."), offer("D", "4", "D has accepted your offer of a new contract.")})
    negs.insert(negs.end(), r.begin(), r.end());
  game.negotiations = negs;
  SaveOlder();
  fs::remove(Dir("Slot1") / "neglistfix25jun2022.tb1");

  Game loaded;
  ASSERT_TRUE(LoadGame(loaded, folder, "Slot1").loaded);
  ASSERT_EQ(loaded.negotiations.size(), 30u);
  EXPECT_EQ(loaded.negotiations[0], "A");
  EXPECT_EQ(loaded.negotiations[10], "C");
  EXPECT_EQ(loaded.negotiations[20], "D");
  EXPECT_EQ(ReadLine(Dir("Slot1") / "neglistfix25jun2022.tb1", 1), "Checked and corrected.");
  // The repair is done once per slot: a second load keeps everything.
  ASSERT_TRUE(LoadGame(loaded, folder, "Slot1").loaded);
  EXPECT_EQ(loaded.negotiations.size(), 40u);
}

// Damaged slots, and a slot whose history the disk has no room to copy, are refused with the
// file's name and leave the running game and its history as they were: the next save writes
// that history whole.
TEST_F(LoadTest, DamagedSlotsAreRefusedAndTheRunningGameKept) {
  Save();
  FailingFiles noRoom;  // the game folder's copy of the history stops half way, as a full disk stops it
  noRoom.failWriteOf = slotfile::kTempHistory;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* file;
    SaveFileSystem* files = &DefaultSaveFiles();
    const char* why = "";  // the refusal's reason, when the row names it
  };
  auto replaceLine = [](const fs::path& p, std::size_t i, const std::string& v) {
    List l;
    ReadListFile(p, l);
    l[i] = v;
    WriteListFile(p, l);
  };
  auto truncate = [](const fs::path& p, std::size_t drop) {
    List l;
    ReadListFile(p, l);
    l.resize(l.size() - drop);
    WriteListFile(p, l);
  };
  const Case cases[] = {
      {"missing inbox", [](const fs::path& d) { fs::remove(d / "inbox.tb1"); }, "inbox.tb1"},
      {"missing championships", [](const fs::path& d) { fs::remove(d / "championships.tb1"); }, "championships.tb1"},
      {"truncated roster", [&](const fs::path& d) { truncate(d / "wrestlers.tb1", 5); }, "wrestlers.tb1"},
      {"stride broken", [&](const fs::path& d) { truncate(d / "titlehistory.tb1", 1); }, "titlehistory.tb1"},
      {"winloss ends in a row", [&](const fs::path& d) { truncate(d / "winloss.tb1", 1); }, "winloss.tb1"},
      {"empty calendar", [](const fs::path& d) { WriteListFile(d / "calendar.tb1", {}); }, "calendar.tb1"},
      {"unknown promotion key", [&](const fs::path& d) { replaceLine(d / "maindata.tb1", md::OwnPromotion, "NOPE"); },
       "promotions.tb1"},
      {"hostile pack name", [&](const fs::path& d) { replaceLine(d / "maindata.tb1", md::DataPackName, "..\\..\\x"); },
       "maindata.tb1"},
      {"hostile pictures", [&](const fs::path& d) { replaceLine(d / "maindata.tb1", md::ImagesFolder, "/etc/"); },
       "maindata.tb1"},
      {"hostile venues", [&](const fs::path& d) { replaceLine(d / "maindata.tb1", md::VenuesFile, "Data\\..\\..\\v.txt"); },
       "maindata.tb1"},
      {"bad date", [&](const fs::path& d) { replaceLine(d / "maindata.tb1", md::DateMonth, "Smarch"); }, "maindata.tb1"},
      {"odd game-state length", [&](const fs::path& d) { truncate(d / "maindata.tb1", 100); }, "maindata.tb1"},
      {"promotions stride", [&](const fs::path& d) { truncate(d / "promotions.tb1", 1); }, "promotions.tb1"},
      {"no room to copy the history", [](const fs::path& d) { WriteListFile(d / "history.tb1", List(100, "show")); },
       "history.tb1", &noRoom,
       "its file 'history.tb1' could not be copied: the disk may be full. Your current game has not been changed."},
  };
  Game running = SmallGame();
  running.maindata[md::PromoterName] = "Running Game";
  f.WriteList("temphistory.tb1", {"running history"});  // not the slot's: a load copies the slot's
  for (const Case& c : cases) {
    ScratchFolder copy;
    fs::copy(f.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.damage(copy.path() / "Saved Games/Slot1");
    const auto before = SlotBytes(copy.path() / "Saved Games/Slot1");
    Game g = running;
    const LoadOutcome out = LoadGame(g, copy.folder(), "Slot1", *c.files);
    EXPECT_FALSE(out.loaded) << c.name;
    EXPECT_NE(out.message.find(std::string("'") + c.file + "'"), std::string::npos) << c.name << ": " << out.message;
    EXPECT_NE(out.message.find(c.why), std::string::npos) << c.name << ": " << out.message;
    ExpectSameTables(g, running);
    EXPECT_EQ(SlotBytes(copy.path() / "Saved Games/Slot1"), before) << c.name;
    std::string history;
    EXPECT_TRUE(ReadWholeFile(copy.path() / "temphistory.tb1", history)) << c.name;
    EXPECT_EQ(history, "running history\r\n") << c.name;
    ASSERT_TRUE(SaveGame(g, copy.folder(), "Next", clock).saved) << c.name;
    EXPECT_EQ(SlotBytes(copy.path() / "Saved Games/Next")["history.tb1"], history) << c.name;
  }
  Game g = running;
  EXPECT_FALSE(LoadGame(g, folder, "Nowhere").loaded);
  EXPECT_FALSE(LoadGame(g, folder, "..").loaded);
}

// A history copy refused for another cause than space names that cause, never a full disk: a
// read-only game folder (made by the file layer: the tests run with every permission) or a
// folder where the copy belongs. The running game keeps its tables and its history.
TEST_F(LoadTest, ARefusedHistoryCopyNamesItsCause) {
  // Each row's game folder holds another history than the slot's, so the copy is tried.
  f.WriteList("temphistory.tb1", {"saved history"});
  Save();
  struct Row {
    const char* name;
    std::error_code error;  // the file layer's; none: the real one, with a folder in the file's place
    const char* reason = nullptr;  // nullptr: the game folder's file named with the system's words
  };
  const auto isADirectory = std::make_error_code(std::errc::is_a_directory);
  const Row rows[] = {
      {"a full disk", std::make_error_code(std::errc::no_space_on_device), "the disk may be full"},
#if defined(EDQUOT)
      {"a used-up quota", std::error_code(EDQUOT, std::generic_category()), "the disk may be full"},
#endif
      {"a read-only game folder", std::make_error_code(std::errc::read_only_file_system)},
      {"a folder in the file's place", {}},
  };
  Game running = SmallGame();
  running.maindata[md::PromoterName] = "Running Game";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder copy;
    fs::copy(f.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path history = copy.path() / slotfile::kTempHistory;
    FailingFiles failing;
    failing.failWriteOf = slotfile::kTempHistory;
    failing.error = row.error;
    if (row.error) {
      WriteListFile(history, {"running history"});
    } else {
      fs::remove(history);
      fs::create_directory(history);
    }
    Game g = running;
    const LoadOutcome out = LoadGame(g, copy.folder(), "Slot1", row.error ? failing : DefaultSaveFiles());
    EXPECT_FALSE(out.loaded);
    const std::string reason =
        row.reason ? row.reason
                   : "the game folder's file 'temphistory.tb1' cannot be written (" +
                         (row.error ? row.error : isADirectory).message() + ")";
    EXPECT_EQ(out.message, "The saved game 'Slot1' cannot be loaded: its file 'history.tb1' could not be copied: " +
                               reason + ". Your current game has not been changed.");
    ExpectSameTables(g, running);
    if (row.error) EXPECT_EQ(ReadLine(history, 1), "running history");
    else EXPECT_TRUE(fs::is_directory(history));
  }
}

// A load leaves the game folder's results history as it is when it holds the slot's bytes, and
// copies it otherwise: a copy the disk refuses shows that it was tried. A pipe in the file's place
// is never read.
TEST_F(LoadTest, TheHistoryIsCopiedOnlyWhenTheGameFolderHoldsOtherBytes) {
  f.WriteList("temphistory.tb1", {"Harbour Brawl: Vex def. Orrin", "Night of Tides: Lyra def. Vex"});
  Save();
  std::string saved;
  ASSERT_TRUE(ReadWholeFile(Dir("Slot1") / "history.tb1", saved));
  std::string sameSize = saved;
  sameSize[0] = '#';
  struct Row {
    const char* name;
    std::function<void(const fs::path& history)> put;
    bool copied;
  };
  const Row rows[] = {
      {"the slot's bytes", [&](const fs::path& h) { WriteWholeFile(h, saved); }, false},
      {"as many other bytes", [&](const fs::path& h) { WriteWholeFile(h, sameSize); }, true},
      {"the slot's and more", [&](const fs::path& h) { WriteWholeFile(h, saved + "More\r\n"); }, true},
      {"the slot's cut short", [&](const fs::path& h) { WriteWholeFile(h, saved.substr(0, saved.size() - 2)); }, true},
      {"none", [](const fs::path& h) { fs::remove(h); }, true},
      {"a pipe", [](const fs::path& h) { ASSERT_TRUE(MakePipe(h)); }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder copy;
    fs::copy(f.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path history = copy.path() / slotfile::kTempHistory;
    row.put(history);
    FailingFiles readOnly;
    readOnly.failWriteOf = slotfile::kTempHistory;
    readOnly.error = std::make_error_code(std::errc::read_only_file_system);
    Game g;
    const LoadOutcome out = WithinDeadline([&] { return LoadGame(g, copy.folder(), "Slot1", readOnly); });
    EXPECT_EQ(out.loaded, !row.copied) << out.message;
    if (!row.copied) {
      std::string kept;
      EXPECT_TRUE(ReadWholeFile(history, kept));
      EXPECT_EQ(kept, saved);
    }
  }
}

TEST_F(LoadTest, MendedValuesOfOlderSaves) {
  game.maindata[md::RecordLowTv] = "0";
  game.maindata[md::RecordLowTvDetails] = "old";
  game.maindata[md::VenuesFile] = "venues.txt";
  game.maindata[md::AShowTVMoney] = "-";
  game.maindata[md::PresentationFreshness] = "-";
  game.promotions[prom::Momentum] = "50";
  SaveOlder();
  Game loaded;
  ASSERT_TRUE(LoadGame(loaded, folder, "Slot1").loaded);
  EXPECT_EQ(loaded.maindata[md::RecordLowTv], "1000000000");
  EXPECT_EQ(loaded.maindata[md::RecordLowTvDetails], "");
  EXPECT_EQ(loaded.maindata[md::VenuesFile], "Data\\venues.txt");
  EXPECT_EQ(loaded.maindata[md::AShowTVMoney], "25000");  // level 3 at momentum 50
  EXPECT_EQ(loaded.maindata[md::BShowTVMoney], "10000");
  EXPECT_EQ(loaded.maindata[md::PresentationFreshness], "70");
  EXPECT_EQ(loaded.maindata[md::PresentationPackage], "2");
}

// The announced Big Show of a save is one the game can hold. Older versions let a show dated
// beyond the calendar enter it unmarked and pass unheld: such a show is marked at load, and a
// passed one is cleared without the cost, rating, momentum and message of a cancel.
TEST_F(LoadTest, AnAnnouncedBigShowIsMarkedOrItsPassedDateClearedAtLoad) {
  // The fixture's calendar runs from the game date, Monday 2nd January 2023.
  const std::string inWindow = game.calendar[20 * cal::kStride + cal::DayDate];
  struct Case { const char* what; std::string date; bool marked; std::string name, expectDate, day20; };
  const Case cases[] = {
      {"entered the calendar unmarked", inWindow, false, "Old Glory", inWindow, "Old Glory"},
      {"marked, as this version saves it", inWindow, true, "Old Glory", inWindow, "Old Glory"},
      {"today", game.fulldate, false, "Old Glory", game.fulldate, ""},
      {"beyond the calendar", "Sunday 26th March 2023", false, "Old Glory", "Sunday 26th March 2023", ""},
      {"passed yesterday", "Sunday 1st January 2023", false, "None", "", ""},
      {"passed last month", "Sunday 18th December 2022", false, "None", "", ""},
  };
  const List inbox = game.newslist;
  f.WriteList("Data/stipulations.tb1", game.stipulations);  // nothing to merge
  for (const Case& c : cases) {
    Game saved = game;
    List& m = saved.maindata;
    m[md::NextBigShowName] = "Old Glory";
    m[md::NextBigShowDate] = c.date;
    m[md::NextBigShowPromotion] = "3";
    m[md::NextBigShowDaysPromoted] = "40";  // a cancel would cost money, rating and momentum
    m[md::NextBigShowLogo] = "zwf_big1.jpg";
    if (c.marked) saved.calendar[20 * cal::kStride + cal::SecondShow] = "Old Glory";
    ASSERT_TRUE(SaveGame(saved, folder, "Slot1", clock).saved) << c.what;
    Game loaded;
    ASSERT_TRUE(LoadGame(loaded, folder, "Slot1").loaded) << c.what;
    const List& l = loaded.maindata;
    EXPECT_EQ(l[md::NextBigShowName], c.name) << c.what;
    EXPECT_EQ(l[md::NextBigShowDate], c.expectDate) << c.what;
    EXPECT_EQ(loaded.calendar[20 * cal::kStride + cal::SecondShow], c.day20) << c.what;
    if (c.name == "None") {
      EXPECT_EQ(l[md::NextBigShowDaysPromoted], "0") << c.what;
      EXPECT_EQ(l[md::NextBigShowLogo], "NA") << c.what;
    } else {
      EXPECT_EQ(l[md::NextBigShowDaysPromoted], "40") << c.what;
    }
    EXPECT_EQ(loaded.balance, saved.balance) << c.what;
    EXPECT_EQ(l[md::PromoterRating], m[md::PromoterRating]) << c.what;
    EXPECT_EQ(loaded.promotions, saved.promotions) << c.what;
    EXPECT_EQ(loaded.newslist, inbox) << c.what;
    if (c.marked) ExpectSameTables(loaded, saved);
  }
}

TEST(TvMoneyDefaults, ByLevelAndMomentum) {
  struct Case { const char* level; const char* momentum; const char* a; const char* b; const char* expectA; const char* expectB; };
  const Case cases[] = {
      {"3", "100", "-", "-", "50000", "20000"}, {"1", "80", "-", "-", "0", "0"},
      {"3", "50", "7", "-", "25000", "10000"},  {"6", "33", "-", "1", "6600000", "2640000"},
      {"3", "50", "7", "8", "7", "8"},           {"x", "50", "-", "-", "0", "0"},
      {"2", "29", "-", "-", "7249", "2900"},     {"3", "57", "-", "-", "28499", "11399"},
  };
  for (const Case& c : cases) {
    Game g = SmallGame();
    g.promotions[prom::Level] = c.level;
    g.promotions[prom::Momentum] = c.momentum;
    g.maindata[md::AShowTVMoney] = c.a;
    g.maindata[md::BShowTVMoney] = c.b;
    TvMoneyDefaults(g);
    EXPECT_EQ(g.maindata[md::AShowTVMoney], c.expectA) << c.level << " " << c.momentum;
    EXPECT_EQ(g.maindata[md::BShowTVMoney], c.expectB) << c.level << " " << c.momentum;
  }
}

}  // namespace
}  // namespace tb::test
