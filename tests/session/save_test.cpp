/*
 * Tests of SaveGame, SaveOutcomeText, RecoverInterruptedSaves, ListSaveSlots and ValidSaveChar
 * against a scratch game folder. The SaveTest fixture gives each test a small game and a clock
 * fixed at one moment, so the slot header's date and time are predictable. Slot files are read
 * back through ReadSlot and SlotFiles and compared as lists or as sets of names. File-layer
 * substitutes passed as SaveGame's last argument either inject a failing write, sync or rename, or
 * record the order of operations. The failure and recovery tests check that the slot left on disk
 * is the old save or the new one, never a mix.
 */
#include "session/save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "save_fixture.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

// The result of ReadListFile is not checked, so callers compare only the list that comes back.
List ReadSlot(const ScratchFolder& f, const std::string& slot, const std::string& file) {
  List l;
  ReadListFile(f.path() / "Saved Games" / slot / file, l);
  return l;
}

// Holds bare file names, not paths, in a set so that comparisons ignore directory order;
// std::filesystem::directory_iterator throws if the slot folder does not exist.
std::set<std::string> SlotFiles(const ScratchFolder& f, const std::string& slot) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(f.path() / "Saved Games" / slot)) out.insert(e.path().filename().string());
  return out;
}

class SaveTest : public ::testing::Test {
 protected:
  ScratchFolder f;
  // Initialised from f, so f must stay declared above it; members are built in declaration order.
  GameFolder folder = f.folder();
  FixedClock clock;
  Game game = SmallGame();
  // The first test expects the header to show this moment as "05/03/2024" and "09:07:03": day
  // first, each part zero-padded.
  void SetUp() override { clock.now = {2024, 3, 5, 2, 9, 7, 3}; }
};

TEST_F(SaveTest, FirstSaveWritesEverySlotFileAndStampsTheGame) {
  f.WriteList("tempcriteria.tb1", {"criteria"});
  f.WriteList("temphistory.tb1", {"show 1"});
  f.WriteList("Data Packs/Sample/zwf.history", {"Zenthar Crown", "1999", "won"});
  game.yourfedfile = "zwf.fed";
  game.date = {"Tuesday", "3", "January", "2023"};

  // No file layer is passed, so the default one does the real writes.
  const SaveOutcome out = SaveGame(game, folder, "Slot1", clock);
  ASSERT_TRUE(out.saved) << out.error;
  EXPECT_EQ(SaveOutcomeText(out), "Save successful.");

  // Twenty-three names: the header, named after the slot, plus every table file; anything extra or
  // missing fails the test.
  EXPECT_EQ(SlotFiles(f, "Slot1"),
            (std::set<std::string>{"Slot1.sav", "maindata.tb1", "promotions.tb1", "championships.tb1",
                                   "wrestlers.tb1", "calendar.tb1", "titlehistory.tb1", "inbox.tb1", "neglist.tb1",
                                   "indydates.tb1", "indydates2.tb1", "stipulations.tb1", "turns.tb1",
                                   "weeklytop10.tb1", "promrel.tb1", "winloss.tb1", "momentum.tb1", "history.tb1",
                                   "criteria.tb1", "pregametitlehistory.tb1", "neglistfix25jun2022.tb1", "figuremoves.tb1",
                                   "entrycounts.tb1"}));
  // The header holds the slot name, a description built from the game (the date set above appears
  // with an ordinal, "3" becoming "3rd"), then the clock's date and time.
  EXPECT_EQ(ReadSlot(f, "Slot1", "Slot1.sav"),
            (List{"Slot1", "Ada Quill (ZWF) Tuesday 3rd January 2023", "05/03/2024", "09:07:03"}));
  const List m = ReadSlot(f, "Slot1", "maindata.tb1");
  // The game-state list is written at its full length of 447 entries, so the indexes below are in
  // range.
  ASSERT_EQ(m.size(), 447u);
  EXPECT_EQ(m[md::DateWeekday], "Tuesday");
  EXPECT_EQ(m[md::DateDay], "3");
  EXPECT_EQ(m[md::SaveName], "Slot1");
  EXPECT_EQ(m[md::UnsavedChanges], "0");
  EXPECT_EQ(m[md::DataVersion], "1.6");  // a save that carries its entry counts
  const List p = ReadSlot(f, "Slot1", "promotions.tb1");
  EXPECT_EQ(p[prom::Balance], "12345");                     // the player's record
  EXPECT_EQ(p[kPromotionStride + prom::Balance], "0");      // a rival's is left alone
  // Each wrestler takes 32 entries, so three wrestlers give 96, and entry 32 is the first entry of
  // the second wrestler.
  EXPECT_EQ(ReadSlot(f, "Slot1", "wrestlers.tb1").size(), 3u * 32u);
  EXPECT_EQ(ReadSlot(f, "Slot1", "wrestlers.tb1")[32], "Lyra Stone");
  // Two records of four entries each: a name, a gender and two counts.
  EXPECT_EQ(ReadSlot(f, "Slot1", "winloss.tb1"),
            (List{"Vex Morrow", "Male", "4", "1", "Lyra Stone", "Female", "0", "2"}));
  EXPECT_EQ(ReadSlot(f, "Slot1", "pregametitlehistory.tb1").size(), 3u);
  // The marker is written fresh, although nothing in this test created it.
  EXPECT_EQ(ReadSlot(f, "Slot1", "neglistfix25jun2022.tb1"), (List{"Checked and corrected."}));
  EXPECT_FALSE(fs::exists(f.path() / "tempcriteria.tb1"));  // moved into the slot
  // The slot name on the first line of this file is what Continue later offers.
  EXPECT_EQ(ReadLine(f.path() / "Data" / "lastsave.tb1", 1), "Slot1");
  // The in-memory game is stamped as well as the file on disk.
  EXPECT_EQ(game.maindata[md::SaveName], "Slot1");
}

// Empty tables still produce their files, as zero-byte files rather than missing ones.
TEST_F(SaveTest, EmptyTablesGiveEmptyFiles) {
  game.negotiations.clear();
  game.turns.clear();
  ASSERT_TRUE(SaveGame(game, folder, "Slot1", clock).saved);
  EXPECT_EQ(fs::file_size(f.path() / "Saved Games/Slot1/neglist.tb1"), 0u);
  EXPECT_EQ(fs::file_size(f.path() / "Saved Games/Slot1/turns.tb1"), 0u);
}

// Saving over a slot of another game leaves nothing of that game; the running game's own
// criteria and pre-game history travel with it into the new slot.
TEST_F(SaveTest, SavingOverAnotherGamesSlotLeavesNothingOfIt) {
  // The first save gives the running game a slot of its own, whose criteria and pre-game history
  // are then replaced with recognisable content.
  ASSERT_TRUE(SaveGame(game, folder, "Mine", clock).saved);
  f.WriteList("Saved Games/Mine/criteria.tb1", {"my search"});
  f.WriteList("Saved Games/Mine/pregametitlehistory.tb1", {"my history"});
  f.WriteList("Saved Games/Other/Other.sav", {"Other"});
  for (const char* n : {"criteria.tb1", "pregametitlehistory.tb1", "history.tb1", "neglistfix25jun2022.tb1",
                        "stray.tb1"})
    f.WriteList(fs::path("Saved Games/Other") / n, {"theirs"});

  // No fed history file is set up in this test, so the other game's history.tb1 must not survive;
  // the header is renamed after the new slot.
  ASSERT_TRUE(SaveGame(game, folder, "Other", clock).saved);
  const auto files = SlotFiles(f, "Other");
  EXPECT_FALSE(files.count("history.tb1"));
  EXPECT_FALSE(files.count("stray.tb1"));
  EXPECT_EQ(ReadSlot(f, "Other", "criteria.tb1"), (List{"my search"}));
  EXPECT_EQ(ReadSlot(f, "Other", "pregametitlehistory.tb1"), (List{"my history"}));
  EXPECT_EQ(ReadSlot(f, "Other", "neglistfix25jun2022.tb1"), (List{"Checked and corrected."}));
  EXPECT_FALSE(files.count("Mine.sav"));
  EXPECT_TRUE(files.count("Other.sav"));
}

TEST_F(SaveTest, AFailedWriteKeepsThePreviousSaveAndIsReported) {
  ASSERT_TRUE(SaveGame(game, folder, "Slot1", clock).saved);
  // The byte snapshot of the whole slot is what each failed save must leave unchanged.
  const auto before = SlotBytes(f.path() / "Saved Games/Slot1");
  // A copy taken before the edits below, so the rename-failure case can prove the old values came
  // back.
  const Game saved = game;
  // Changing the game first makes a completed new save differ from the old one; otherwise equal
  // bytes would prove nothing.
  game.balance = 999;
  game.maindata[md::PromoterRating] = "80";

  struct Fault { int write, sync; };
  // Each case fails one numbered step, counted from 1 (1 is the header, the first file); 0 leaves
  // that kind of step alone. The cases cover an early and a late write and the first and a late
  // sync.
  for (const Fault fault : {Fault{1, 0}, Fault{5, 0}, Fault{14, 0}, Fault{0, 1}, Fault{0, 14}}) {
    FailingFiles files;
    files.failWrite = fault.write;
    files.failSync = fault.sync;
    const SaveOutcome out = SaveGame(game, folder, "Slot1", clock, files);
    EXPECT_FALSE(out.saved);
    EXPECT_NE(SaveOutcomeText(out), "Save successful.");
    EXPECT_NE(out.error.find("previous save has been kept"), std::string::npos);
    const auto after = SlotBytes(f.path() / "Saved Games/Slot1");
    EXPECT_EQ(after, before) << "write " << fault.write << " sync " << fault.sync;
    EXPECT_EQ(ListSaveSlots(folder), (std::vector<std::string>{"Slot1"}));  // no working folders left
    // The stamp from the first save remains; a failed save changes neither the slot name nor the
    // unsaved-changes flag.
    EXPECT_EQ(game.maindata[md::SaveName], "Slot1");
    EXPECT_EQ(game.maindata[md::UnsavedChanges], "0");
  }
  // The swap itself failing puts the old slot back.
  FailingFiles files;
  // Only a rename whose target is the slot folder fails, so every file is written and synced
  // before the final step goes wrong.
  files.failRenameTo = "Slot1";
  EXPECT_FALSE(SaveGame(game, folder, "Slot1", clock, files).saved);
  // PromoterRating was set to "80" above, so finding the earlier value shows the old slot was put
  // back.
  EXPECT_EQ(At(ReadSlot(f, "Slot1", "maindata.tb1"), md::PromoterRating), saved.maindata[md::PromoterRating]);
  EXPECT_EQ(At(ReadSlot(f, "Slot1", "promotions.tb1"), prom::Balance), "12345");
}

// A refused write names its cause: "(is the disk full?)" only when space ran out (a full disk or
// a used-up quota), otherwise the file system's own reason, such as a read-only folder or a
// folder in the file's place (made by the file layer: the tests run with every permission).
TEST_F(SaveTest, AFailedWriteNamesItsCause) {
  ASSERT_TRUE(SaveGame(game, folder, "Slot1", clock).saved);
  const auto before = SlotBytes(f.path() / "Saved Games/Slot1");
  struct Row {
    const char* name;
    std::error_code error;
    bool onSync = false;
    const char* reason = nullptr;  // nullptr: the system's own words for the error
  };
  // A quota error is only tested where the platform defines EDQUOT.
  const Row rows[] = {
      {"a full disk", std::make_error_code(std::errc::no_space_on_device), false, "is the disk full?"},
#if defined(EDQUOT)
      {"a used-up quota", std::error_code(EDQUOT, std::system_category()), false, "is the disk full?"},
#endif
      {"a full disk at the sync", std::make_error_code(std::errc::no_space_on_device), true, "is the disk full?"},
      {"a read-only folder", std::make_error_code(std::errc::read_only_file_system)},
      {"a folder in the file's place", std::make_error_code(std::errc::is_a_directory)},
      {"a failing disk at the sync", std::make_error_code(std::errc::io_error), true},
  };
  for (const Row& row : rows) {
    FailingFiles files;
    files.error = row.error;
    (row.onSync ? files.failSync : files.failWrite) = 1;  // the slot's header, its first file
    const SaveOutcome out = SaveGame(game, folder, "Slot1", clock, files);
    EXPECT_FALSE(out.saved) << row.name;
    // When no reason is given, the expected text uses the platform's own message for the error
    // code, so the test follows the system's wording.
    const std::string reason = row.reason ? row.reason : row.error.message();
    // The whole sentence is compared: the failing file, the cause in brackets, then the kept-save
    // notice.
    EXPECT_EQ(SaveOutcomeText(out), "The game could not be saved: the file \"Slot1.sav\" could not be written (" +
                                        reason + "). Your previous save has been kept.")
        << row.name;
    EXPECT_EQ(SlotBytes(f.path() / "Saved Games/Slot1"), before) << row.name;
  }
}

// Records each file operation by the names it touches, in order.
class RecordingFiles : public SaveFileSystem {
 public:
  // One entry per operation, "write", "sync" or "rename", followed by file names only.
  std::vector<std::string> log;
  // Each override logs and then forwards to the base class, so the save behaves exactly as with
  // the default layer.
  std::error_code WriteFile(const fs::path& p, std::string_view bytes) override {
    log.push_back("write " + p.filename().string());
    return SaveFileSystem::WriteFile(p, bytes);
  }
  std::error_code SyncFile(const fs::path& p) override {
    log.push_back("sync " + p.filename().string());
    return SaveFileSystem::SyncFile(p);
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    log.push_back("rename " + from.filename().string() + " to " + to.filename().string());
    return SaveFileSystem::Rename(from, to);
  }
};

// Data\lastsave.tb1 is written as a slot file is: whole beside its place, synced, then renamed
// into it, so a power cut cannot lose the slot CONTINUE offers.
TEST_F(SaveTest, LastSaveIsSyncedBeforeItIsRenamedIntoPlace) {
  RecordingFiles files;
  ASSERT_TRUE(SaveGame(game, folder, "Slot1", clock, files).saved);
  EXPECT_EQ(ReadLine(f.path() / "Data" / "lastsave.tb1", 1), "Slot1");
  // The test does not fix the temporary name lastsave.tb1 is written under, so it finds the rename
  // into lastsave.tb1 and reads the source name from that entry.
  const auto rename = std::find_if(files.log.begin(), files.log.end(), [](const std::string& op) {
    return op.starts_with("rename ") && op.ends_with(" to lastsave.tb1");
  });
  ASSERT_NE(rename, files.log.end());
  // Strips the 7-character "rename " prefix and the target suffix: "rename X to lastsave.tb1"
  // gives "X".
  const std::string written = rename->substr(7, rename->size() - 7 - std::string(" to lastsave.tb1").size());
  std::vector<std::string> steps;
  // The leading space makes the match start at a name boundary, so operations on other files are
  // not collected.
  for (const std::string& op : files.log)
    if (op.find(" " + written) != std::string::npos) steps.push_back(op);
  // Exactly three operations on that name, in this order; a rename before the sync would fail the
  // test.
  EXPECT_EQ(steps, (std::vector<std::string>{"write " + written, "sync " + written, *rename}));
}

TEST_F(SaveTest, UnusableSlotNamesAreRefused) {
  // Refused names: empty, parent references, a separator, and a leading dot, which is the form the
  // working folders take.
  for (const char* name : {"", "..", "../x", "a/b", ".hidden"}) {
    const SaveOutcome out = SaveGame(game, folder, name, clock);
    EXPECT_FALSE(out.saved) << name;
    EXPECT_FALSE(out.error.empty());
  }
  // This is where "Saved Games/../x" would land, so its absence shows nothing was written outside
  // the saves folder.
  EXPECT_FALSE(fs::exists(f.path() / "x"));
}

// A crash at each moment of a save leaves one whole slot behind after recovery.
TEST_F(SaveTest, RecoveryFinishesOrUndoesAnInterruptedSave) {
  // expect is nullptr when no folder should remain; otherwise the one survivor must be "S", and
  // its marker names the folder it came from.
  struct Case { const char* name; std::vector<std::string> folders; const char* expect; };
  const Case cases[] = {
      {"still writing", {".S.tmp"}, nullptr},
      {"written, old not yet moved", {"S", ".S.new"}, "S"},
      {"old moved aside", {".S.new", ".S.old"}, ".S.new"},
      {"new in place, old not removed", {"S", ".S.old"}, "S"},
      {"only the old left", {".S.old"}, ".S.old"},
  };
  for (const Case& c : cases) {
    ScratchFolder sf;
    // Each folder gets a marker holding its own name, so the survivor's origin can be read back:
    // in the case {".S.new", ".S.old"}, the marker ".S.new" means the new copy was promoted.
    for (const std::string& d : c.folders) sf.WriteList(fs::path("Saved Games") / d / "marker.tb1", {d});
    RecoverInterruptedSaves(sf.folder());
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(sf.path() / "Saved Games")) all.push_back(e.path().filename().string());
    if (!c.expect) {
      EXPECT_TRUE(all.empty()) << c.name;
    } else {
      EXPECT_EQ(all, (std::vector<std::string>{"S"})) << c.name;
      EXPECT_EQ(ReadLine(sf.path() / "Saved Games/S/marker.tb1", 1), c.expect) << c.name;
    }
  }
}

TEST(SaveSlots, ListingSkipsWorkingFoldersAndFiles) {
  ScratchFolder f;
  EXPECT_TRUE(ListSaveSlots(f.folder()).empty());  // no "Saved Games" yet
  for (const char* d : {"b2", "A1", ".A1.new", "My Old Save"}) fs::create_directories(f.path() / "Saved Games" / d);
  f.WriteList("Saved Games/readme.tb1", {"x"});
  // Working folders with a dot prefix and loose files are skipped; the order is plain byte order,
  // so "My Old Save" sorts before "b2".
  EXPECT_EQ(ListSaveSlots(f.folder()), (std::vector<std::string>{"A1", "My Old Save", "b2"}));
}

TEST(SaveSlots, ValidSaveCharIsAsciiLettersAndDigits) {
  // The ends of each range are accepted.
  for (char c : std::string("09AZaz")) EXPECT_TRUE(ValidSaveChar(c)) << c;
  // Space, punctuation, both slashes and bytes above 0x7F are refused; the character is printed as
  // a number because some of these cannot be printed.
  for (char c : std::string(" !._-/\\\x80\xe9")) EXPECT_FALSE(ValidSaveChar(c)) << int(c);
}

}  // namespace
}  // namespace tb::test
