#include "session/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "save_fixture.h"
#include "session/save.h"
#include "support/fakes.h"
#include "support/not_plain.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

List MainData(std::size_t n, const std::string& tag) {
  List m(n, "-");
  m[md::DataPackName] = tag;
  return m;
}

// A scratch game folder with a default game-state file and, optionally, a pack.
struct Start {
  Start() { s.WriteList("Data/maindata.tb1", MainData(md::kMiddleLength, "default")); }
  void AddPack(const std::string& name, std::size_t wrestlerLines = 64) {
    const fs::path dir = fs::path("Data Packs") / name;
    s.WriteList(dir / "maindata.tb1", MainData(md::kMiddleLength, name));
    s.WriteList(dir / "wrestlers.tb1", List(wrestlerLines, "w"));
    List r(kPromotionStride, "-");
    r[prom::Level] = "3";
    s.WriteList(dir / "one.fed", r);
  }
  void LastPack(const std::string& text) { s.WriteList("Data/lastdatapack.tb1", {text}); }
  StartupResult Run() { return RunStartup(game, s.folder(), prompter, s.path().string()); }
  std::size_t Lines(const fs::path& rel) const { return CountLines(s.path() / rel); }

  test::ScratchFolder s;
  test::FakePrompter prompter;
  Game game;
};

TEST(Startup, MakesFoldersLoadsAndWritesBackTheDefaultList) {
  Start st;
  const StartupResult r = st.Run();
  ASSERT_TRUE(r.ok);
  for (const char* dir : {"Saved Games", "Data Packs", "Data", "Images", "Images/Screens"})
    EXPECT_TRUE(fs::is_directory(st.s.path() / dir)) << dir;
  EXPECT_EQ(st.game.scenario, "");
  ASSERT_EQ(st.game.maindata.size(), md::kCurrentLength);
  EXPECT_EQ(st.game.maindata[md::DataPackName], "default");
  EXPECT_EQ(st.Lines("Data/maindata.tb1"), md::kCurrentLength);
  EXPECT_EQ(st.game.matches, List(200, ""));
  EXPECT_TRUE(r.introOn);
  EXPECT_TRUE(st.prompter.shown.empty());
}

TEST(Startup, TheLastDataPackBecomesCurrentOnlyWhenItPasses) {
  struct Case {
    const char* what;
    std::string lastText;
    std::size_t wrestlerLines;
    std::string scenario;
  };
  const Case cases[] = {
      {"valid pack", "Harbour", 64, "Harbour"},
      {"valid pack, empty roster", "Harbour", 0, "Harbour"},
      {"roster of 33 lines", "Harbour", 33, ""},
      {"folder gone", "Elsewhere", 64, ""},
      {"empty line", "", 64, ""},
      {"parent folder", "..\\Data Packs\\Harbour", 64, ""},
      {"separator", "Data Packs/Harbour", 64, ""},
  };
  for (const auto& c : cases) {
    Start st;
    st.AddPack("Harbour", c.wrestlerLines);
    st.LastPack(c.lastText);
    ASSERT_TRUE(st.Run().ok) << c.what;
    EXPECT_EQ(st.game.scenario, c.scenario) << c.what;
    const std::string source = c.scenario.empty() ? "default" : c.scenario;
    EXPECT_EQ(At(st.game.maindata, md::DataPackName), source) << c.what;
    EXPECT_EQ(st.game.maindata.size(), md::kCurrentLength) << c.what;
    // Only the file that was read is written back.
    EXPECT_EQ(st.Lines("Data Packs/Harbour/maindata.tb1"), c.scenario.empty() ? 417u : 447u) << c.what;
    EXPECT_EQ(st.Lines("Data/maindata.tb1"), c.scenario.empty() ? 447u : 417u) << c.what;
  }
}

TEST(Startup, APackOutsideDataPacksIsNeverTouched) {
  Start st;
  // A folder that looks like a pack but lies beside the game folder's own folders.
  List old(238, "-");
  st.s.WriteList("Loose/maindata.tb1", MainData(md::kCurrentLength, "loose"));
  st.s.WriteList("Loose/wrestlers.tb1", {});
  st.s.WriteList("Loose/old.fed", old);
  for (const std::string& text : std::vector<std::string>{"..\\Loose", "../Loose", (st.s.path() / "Loose").string()}) {
    st.LastPack(text);
    ASSERT_TRUE(st.Run().ok);
    EXPECT_EQ(st.game.scenario, "") << text;
    EXPECT_EQ(st.Lines("Loose/old.fed"), 238u) << text;
  }
}

TEST(Startup, OldPromotionFilesAreConvertedBeforeTheCheck) {
  Start st;
  st.AddPack("Harbour");
  st.s.WriteList("Data Packs/Harbour/old.fed", List(271, "-"));
  st.LastPack("Harbour");
  ASSERT_TRUE(st.Run().ok);
  EXPECT_EQ(st.game.scenario, "Harbour");
  EXPECT_EQ(st.Lines("Data Packs/Harbour/old.fed"), kPromotionStride);
}

TEST(Startup, MissingDefaultListEndsTheProgram) {
  for (bool withPack : {false, true}) {
    Start st;
    if (withPack) {
      st.AddPack("Harbour");
      st.LastPack("Harbour");
    }
    fs::remove(st.s.path() / "Data" / "maindata.tb1");
    EXPECT_FALSE(st.Run().ok);
    EXPECT_EQ(st.prompter.Messages(), std::vector<std::string>{"File 'maindata.tb1' is missing from the Data folder!"});
    EXPECT_TRUE(st.game.maindata.empty());
    EXPECT_EQ(st.Lines("Data Packs/Harbour/maindata.tb1"), withPack ? 417u : 0u);
  }
}

TEST(Startup, OneLineFilesOfOlderVersionsMoveIntoData) {
  Start st;
  st.s.WriteList("lastsave.tb1", {"Old"});
  st.s.WriteList("Data/lastsave.tb1", {"Kept"});
  st.s.WriteList("nointro.tb1", {"."});
  const StartupResult r = st.Run();
  EXPECT_FALSE(r.introOn);
  EXPECT_FALSE(fs::exists(st.s.path() / "lastsave.tb1"));
  EXPECT_EQ(ReadLine(st.s.path() / "Data" / "lastsave.tb1", 1), "Kept");
  EXPECT_FALSE(fs::exists(st.s.path() / "nointro.tb1"));
  EXPECT_TRUE(fs::exists(st.s.path() / "Data" / "nointro.tb1"));

  Start again;
  again.s.WriteList("Data/nointro.tb1", {"."});
  EXPECT_FALSE(again.Run().introOn);
}

TEST(Startup, OldSaveFoldersMoveIntoSavedGames) {
  Start st;
  const fs::path root = st.s.path();
  const fs::path saved = root / "Saved Games";
  // Header beside its folder in Saved Games.
  st.s.WriteList("Saved Games/Ann.sav", {"outer"});
  st.s.WriteList("Saved Games/Ann/maindata.tb1", {"m"});
  // The same, with a header already inside the folder.
  st.s.WriteList("Saved Games/Bea.sav", {"outer"});
  st.s.WriteList("Saved Games/Bea/Bea.sav", {"inner"});
  // Header in the program's folder, folder in Saved Games.
  st.s.WriteList("Cal.sav", {"root"});
  fs::create_directories(saved / "Cal");
  // Header and folder both in the program's folder: every file moves, sub-folders too.
  st.s.WriteList("Dee.sav", {"dee"});
  st.s.WriteList("Dee/maindata.tb1", {"m"});
  st.s.WriteList("Dee/notes.txt", {"n"});
  st.s.WriteList("Dee/extra/pic.bmp", {"p"});
  // Headers without any folder of their name stay where they are.
  st.s.WriteList("Eve.sav", {"lonely"});
  st.s.WriteList("Saved Games/Fay.sav", {"lonely"});
  // A stray header named like one of the game's own folders moves nothing.
  st.s.WriteList("Data.sav", {"stray"});
  st.s.WriteList("Images.sav", {"stray"});

  ASSERT_TRUE(st.Run().ok);
  EXPECT_EQ(ReadLine(saved / "Ann" / "Ann.sav", 1), "outer");
  EXPECT_FALSE(fs::exists(saved / "Ann.sav"));
  EXPECT_EQ(ReadLine(saved / "Bea" / "Bea.sav", 1), "inner");
  EXPECT_FALSE(fs::exists(saved / "Bea.sav"));
  EXPECT_EQ(ReadLine(saved / "Cal" / "Cal.sav", 1), "root");
  EXPECT_FALSE(fs::exists(root / "Cal.sav"));
  EXPECT_EQ(ReadLine(saved / "Dee" / "Dee.sav", 1), "dee");
  EXPECT_EQ(ReadLine(saved / "Dee" / "maindata.tb1", 1), "m");
  EXPECT_EQ(ReadLine(saved / "Dee" / "notes.txt", 1), "n");
  EXPECT_EQ(ReadLine(saved / "Dee" / "extra" / "pic.bmp", 1), "p");
  EXPECT_FALSE(fs::exists(root / "Dee"));
  EXPECT_FALSE(fs::exists(root / "Dee.sav"));
  EXPECT_EQ(ReadLine(root / "Eve.sav", 1), "lonely");
  EXPECT_EQ(ReadLine(saved / "Fay.sav", 1), "lonely");
  EXPECT_EQ(st.Lines("Data/maindata.tb1"), md::kCurrentLength);
  EXPECT_TRUE(fs::is_directory(root / "Images" / "Screens"));
  EXPECT_TRUE(fs::exists(root / "Data.sav"));
  EXPECT_FALSE(fs::exists(saved / "Data"));
}

// Everything under `root` but the given entries, by relative path: what each entry is and
// what it holds (a link's target, a file's bytes, or for a long file its size and a digest of
// them, to keep a failure readable). Nothing when `root` is gone.
std::map<std::string, std::string> Tree(const fs::path& root, const std::vector<fs::path>& skip = {}) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (std::find(skip.begin(), skip.end(), p) != skip.end()) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string rel = p.lexically_relative(root).generic_string();
    if (it->is_symlink()) out[rel] = "link to " + fs::read_symlink(p).string();
    else if (it->is_directory()) out[rel] = "folder";
    else if (std::string bytes; ReadWholeFile(p, bytes))
      out[rel] = bytes.size() <= 64 ? "file " + bytes
                                    : "file of " + std::to_string(bytes.size()) + " bytes, digest " +
                                          std::to_string(std::hash<std::string>{}(bytes));
  }
  return out;
}

// "Saved Games" on a disk of its own: a rename between it and the rest of the game folder fails
// as it does between file systems, so a move must copy. Faults as FailingFiles makes them.
class SavedGamesOnAnotherDisk : public test::FailingFiles {
 public:
  explicit SavedGamesOnAnotherDisk(fs::path saved) : saved_(std::move(saved)) {}
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    if (OnSavedGames(from) != OnSavedGames(to)) return std::make_error_code(std::errc::cross_device_link);
    return FailingFiles::Rename(from, to);
  }

 private:
  bool OnSavedGames(const fs::path& p) const {
    const fs::path rel = p.lexically_relative(saved_);
    return !rel.empty() && *rel.begin() != "..";
  }
  fs::path saved_;
};

// An older version's save folder holding a link is moved without ever entering the link: the
// link moves as a link and nothing outside the moved folder changes. On one disk the folder
// moves whole at once; across disks it is copied, and a folder nested past the copy's limit keeps
// the whole save where it was. Each move returns at once.
TEST(Startup, OldSaveFolderMovesNeverFollowALink) {
  struct Row {
    const char* name;
    std::function<void(const fs::path& career)> add;
    bool copied;  // false: across disks nothing moves
  };
  const Row rows[] = {
      {"a link to a folder above it", [](const fs::path& c) { fs::create_directory_symlink("..", c / "up"); }, true},
      {"a link loop", [](const fs::path& c) {
         fs::create_directory_symlink(".", c / "self");
         fs::create_directories(c / "pics");
         fs::create_directory_symlink("../pics", c / "pics" / "back");
       }, true},
      {"a link to a file", [](const fs::path& c) { fs::create_symlink("../Data/keep.tb1", c / "keep.tb1"); }, true},
      {"folders nested past the limit", [](const fs::path& c) {
         fs::path deep = c;
         for (int i = 0; i < 12; ++i) deep /= "d";
         fs::create_directories(deep);
         WriteListFile(deep / "deep.tb1", {"deep"});
       }, false},
  };
  for (const Row& row : rows) {
    for (const bool otherDisk : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (otherDisk ? ", across disks" : ", on one disk"));
      test::ScratchFolder s;
      const fs::path root = s.path(), career = root / "Career", moved = root / "Saved Games" / "Career";
      s.WriteList("Career.sav", {"career"});
      s.WriteList("Career/maindata.tb1", {"m"});
      s.WriteList("Data/keep.tb1", {"keep"});
      s.WriteList("Saved Games/Other/maindata.tb1", {"other"});
      row.add(career);
      const auto inCareer = Tree(career);
      const std::vector<fs::path> notOutside = {career, moved, root / "Career.sav"};
      const auto outside = Tree(root, notOutside);

      const GameFolder folder = s.folder();
      SavedGamesOnAnotherDisk acrossDisks(folder.SavedGames());
      SaveFileSystem& files = otherDisk ? acrossDisks : DefaultSaveFiles();
      test::WithinDeadline([&] { MigrateOldSaveFolders(folder, files); });
      EXPECT_EQ(Tree(root, notOutside), outside);  // no working folder left either
      if (!otherDisk || row.copied) {
        EXPECT_FALSE(fs::exists(career));
        EXPECT_FALSE(fs::exists(root / "Career.sav"));
        std::map<std::string, std::string> found = Tree(moved);
        EXPECT_EQ(found["Career.sav"], "file career\r\n");
        found.erase("Career.sav");
        EXPECT_EQ(found, inCareer);
      } else {
        EXPECT_FALSE(fs::exists(moved));
        EXPECT_EQ(Tree(career), inCareer);
        EXPECT_EQ(ReadLine(root / "Career.sav", 1), "career");
      }
    }
  }
}

// Across disks a save folder is copied; a copy that fails part way (a full disk cutting a file,
// a failed sync, the finished copy's rename into place) lists no slot and leaves the old folder
// and its header as they were, so the next start moves them again, whole. A header joining its
// folder in "Saved Games" is written whole too, or stays where it was.
TEST(Startup, AnOldSaveFolderCopiedAcrossDisksIsWholeOrNotThere) {
  struct Row {
    const char* name;
    const char* failWriteOf = "";
    int failSync = 0;
    const char* failRenameTo = "";
  };
  const Row rows[] = {
      {"the history cut part way", "history.tb1"},
      {"a picture in a sub-folder", "pic.bmp"},
      {"the header", "Career.sav"},
      {"a sync", "", 2},
      {"the rename into place", "", 0, "Career"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::ScratchFolder s;
    const fs::path root = s.path(), career = root / "Career";
    s.WriteList("Career.sav", {"career"});
    s.WriteList("Career/maindata.tb1", {"m"});
    s.WriteList("Career/history.tb1", List(20000, "Harbour Brawl: Vex def. Orrin"));
    s.WriteList("Career/weeklytop10.tb1", {"Vex"});
    s.WriteList("Career/pics/pic.bmp", {"p"});
    // A header beside its folder, already in "Saved Games".
    s.WriteList("Cal.sav", {"cal"});
    fs::create_directories(root / "Saved Games" / "Cal");
    const auto before = Tree(career);
    const GameFolder folder = s.folder();

    SavedGamesOnAnotherDisk failing(folder.SavedGames());
    failing.failWriteOf = row.failWriteOf;
    failing.failSync = row.failSync;
    failing.failRenameTo = row.failRenameTo;
    const bool headerFails = std::string(row.failWriteOf) == "Career.sav";
    if (headerFails) failing.failWriteOf = ".sav";  // both headers
    MigrateOldSaveFolders(folder, failing);
    EXPECT_EQ(ListSaveSlots(folder), (std::vector<std::string>{"Cal"}));
    EXPECT_EQ(Tree(career), before);
    EXPECT_EQ(ReadLine(root / "Career.sav", 1), "career");
    std::map<std::string, std::string> savedGames = {{"Cal", "folder"}};  // no working folder is left
    if (headerFails) EXPECT_EQ(ReadLine(root / "Cal.sav", 1), "cal");
    else savedGames["Cal/Cal.sav"] = "file cal\r\n";
    EXPECT_EQ(Tree(root / "Saved Games"), savedGames);

    // The next start, with room on the disk.
    SavedGamesOnAnotherDisk room(folder.SavedGames());
    MigrateOldSaveFolders(folder, room);
    EXPECT_EQ(ListSaveSlots(folder), (std::vector<std::string>{"Cal", "Career"}));
    std::map<std::string, std::string> moved = Tree(root / "Saved Games" / "Career");
    EXPECT_EQ(moved["Career.sav"], "file career\r\n");
    moved.erase("Career.sav");
    EXPECT_EQ(moved, before);
    EXPECT_EQ(ReadLine(root / "Saved Games" / "Cal" / "Cal.sav", 1), "cal");
    for (const char* gone : {"Career", "Career.sav", "Cal.sav"}) EXPECT_FALSE(fs::exists(root / gone)) << gone;
  }
}

// A save of "Career" cut between its two renames (the newest world complete in ".Career.new", the
// one before set aside in ".Career.old") beside an older version's "Career" folder and header that
// an earlier start could not move: the cut save becomes the slot, and the older folder stays
// whole where it is, as beside any slot that is there. The move alone, before any recovery, takes
// either half of a cut save for the slot being there.
TEST(Startup, ACutSaveIsTheSlotAndNoOlderFolderMovesOverIt) {
  Start st;
  const fs::path root = st.s.path(), saved = root / "Saved Games";
  st.s.WriteList("Saved Games/.Career.new/maindata.tb1", {"newest"});
  st.s.WriteList("Saved Games/.Career.new/Career.sav", {"newest"});
  st.s.WriteList("Saved Games/.Career.old/maindata.tb1", {"before"});
  st.s.WriteList("Saved Games/.Career.old/Career.sav", {"before"});
  st.s.WriteList("Career/maindata.tb1", {"older version"});
  st.s.WriteList("Career/pics/pic.bmp", {"p"});
  st.s.WriteList("Career.sav", {"older version"});
  const auto older = Tree(root / "Career");
  ASSERT_TRUE(st.Run().ok);
  EXPECT_EQ(Tree(saved), (std::map<std::string, std::string>{{"Career", "folder"},
                                                             {"Career/Career.sav", "file newest\r\n"},
                                                             {"Career/maindata.tb1", "file newest\r\n"}}));
  EXPECT_EQ(Tree(root / "Career"), older);
  EXPECT_FALSE(fs::exists(root / "Career.sav"));

  for (const char* cut : {".Career.new", ".Career.old"}) {
    SCOPED_TRACE(cut);
    test::ScratchFolder s;
    const GameFolder folder = s.folder();
    s.WriteList(fs::path("Saved Games") / cut / "maindata.tb1", {"cut"});
    s.WriteList("Career/maindata.tb1", {"older version"});
    s.WriteList("Career.sav", {"older version"});
    MigrateOldSaveFolders(folder);
    EXPECT_FALSE(fs::exists(s.path() / "Saved Games" / "Career"));
    EXPECT_EQ(ReadLine(s.path() / "Career" / "maindata.tb1", 1), "older version");
    EXPECT_EQ(ReadLine(s.path() / "Career.sav", 1), "older version");
    RecoverInterruptedSaves(folder);
    EXPECT_EQ(ReadLine(s.path() / "Saved Games" / "Career" / "maindata.tb1", 1), "cut");
  }
}

// An older version's folder copied across disks leaves its name for a hidden one before it is
// deleted. A deletion cut short leaves only that hidden folder (what was not yet deleted, no
// header beside it), which the next start removes first, touching nothing else. A folder that
// cannot leave its name is not deleted at all: it stays whole, as beside any slot that is there.
TEST(Startup, AMovedOldFolderIsRemovedWholeOrNotAtAll) {
  {
    SCOPED_TRACE("a deletion cut short");
    Start st;
    ASSERT_TRUE(st.Run().ok);  // the game folder as a start leaves it
    const fs::path root = st.s.path();
    st.s.WriteList("Saved Games/Career/maindata.tb1", {"m"});
    st.s.WriteList("Saved Games/Career/Career.sav", {"career"});
    st.s.WriteList(".Career.moved/pics/pic.bmp", {"p"});  // the rest was deleted before the cut
    st.s.WriteList("Career.sav", {"career"});              // removed after its folder
    // Names like it that no move made.
    st.s.WriteList(".notes/keep.txt", {"keep"});
    st.s.WriteList("Dee.moved/keep.txt", {"keep"});
    st.s.WriteList(".Eve.moved", {"a file"});
    fs::create_directory_symlink("Data", root / ".Fay.moved");
    const std::vector<fs::path> handled = {root / ".Career.moved", root / "Career.sav"};
    const auto rest = Tree(root, handled);
    ASSERT_TRUE(st.Run().ok);
    EXPECT_FALSE(fs::exists(root / ".Career.moved"));
    EXPECT_FALSE(fs::exists(root / "Career.sav"));
    EXPECT_EQ(Tree(root, handled), rest);
  }
  {
    SCOPED_TRACE("the old folder cannot leave its name");
    test::ScratchFolder s;
    const fs::path root = s.path(), career = root / "Career";
    s.WriteList("Career.sav", {"career"});
    s.WriteList("Career/maindata.tb1", {"m"});
    s.WriteList("Career/pics/pic.bmp", {"p"});
    fs::create_directories(root / "Saved Games");
    const auto before = Tree(career);
    const GameFolder folder = s.folder();
    SavedGamesOnAnotherDisk failing(folder.SavedGames());
    failing.failRenameTo = ".Career.moved";
    failing.error = std::make_error_code(std::errc::permission_denied);
    MigrateOldSaveFolders(folder, failing);
    EXPECT_EQ(ListSaveSlots(folder), (std::vector<std::string>{"Career"}));
    EXPECT_EQ(Tree(career), before);
    EXPECT_FALSE(fs::exists(root / ".Career.moved"));

    SavedGamesOnAnotherDisk next(folder.SavedGames());
    MigrateOldSaveFolders(folder, next);
    EXPECT_EQ(Tree(career), before);
    EXPECT_FALSE(fs::exists(root / "Career.sav"));
    EXPECT_EQ(ReadLine(root / "Saved Games" / "Career" / "Career.sav", 1), "career");
  }
}

// Start-up ends naming why the game-state file it read cannot be used; only a file that is not
// there is called missing. A link to the file is read as the file, as it always was.
TEST(Startup, AGameStateFileThatCannotBeUsedIsNamedWithItsReason) {
  const std::string missing = kMissingMainDataMessage;
  const std::string refused = "File 'maindata.tb1' in the Data folder cannot be used: it ";
  struct Row {
    const char* name;
    std::function<void(const fs::path& file)> put;
    std::string message;  // "": start-up goes on
  };
  const Row rows[] = {
      {"not there", [](const fs::path& f) { fs::remove(f); }, missing},
      {"a link to nothing", [](const fs::path& f) {
         fs::remove(f);
         fs::create_symlink("gone.tb1", f);
       }, missing},
      {"a folder", [](const fs::path& f) { test::PutInPlace(f, test::InPlace::Folder); }, refused + "is not a plain file."},
      {"a pipe", [](const fs::path& f) { test::PutInPlace(f, test::InPlace::Pipe); }, refused + "is not a plain file."},
      {"over the size bound", [](const fs::path& f) { test::WriteListOverTheSizeBound(f, MainData(md::kCurrentLength, "big")); },
       refused + "is larger than 64 MB."},
      {"too many entries", [](const fs::path& f) { WriteWholeFile(f, std::string(kMostListEntries + 1, '\n')); },
       refused + "holds more than 2,000,000 entries."},
      {"a link to the file", [](const fs::path& f) { test::PutInPlace(f, test::InPlace::Link); }, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Start st;
    row.put(st.s.path() / "Data" / "maindata.tb1");
    const StartupResult result = test::WithinDeadline([&] { return st.Run(); });
    EXPECT_EQ(result.ok, row.message.empty());
    EXPECT_EQ(st.prompter.Messages(), row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
    EXPECT_EQ(st.game.maindata.size(), row.message.empty() ? md::kCurrentLength : 0u);
  }
}

// A pack file over the size bound is not read, however well its first lines read: the pack is not
// taken into use, at once, and start-up goes on with the game folder's own game-state file. The
// rest of the file is sparse: nothing is written.
TEST(Startup, APackFileOverTheSizeBoundLeavesThePackUnusedAtOnce) {
  Start st;
  st.AddPack("Harbour");
  st.LastPack("Harbour");
  const fs::path huge = st.s.path() / "Data Packs" / "Harbour" / "maindata.tb1";
  List main;
  ASSERT_TRUE(ReadListFile(huge, main));
  test::WriteListOverTheSizeBound(huge, main);
  const auto result = test::WithinDeadline([&] { return st.Run(); });
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(st.game.scenario, "");
  EXPECT_EQ(At(st.game.maindata, md::DataPackName), "default");
  EXPECT_TRUE(st.prompter.shown.empty());
}

TEST(Startup, InstallFolderWarning) {
  struct Case { const char* dir; bool warned; };
  const Case cases[] = {
      {"D:\\Games\\Program Files\\X", true},
      {"C:\\Program Files (x86)\\X", true},
      {"C:\\Program Files\\X", true},
      {"C:\\program files\\X", false},
      {"C:\\Program Files", false},
      {"/home/player/game", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsUnderProgramFiles(c.dir), c.warned) << c.dir;

  Start st;
  RunStartup(st.game, st.s.folder(), st.prompter, "C:\\Program Files\\Turnbrawl");
  EXPECT_EQ(st.prompter.Messages(), std::vector<std::string>{kProgramFilesMessage});
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

TEST(Startup, ShippedGameFolderStartsWithEachOfItsPacks) {
  test::ScratchFolder s;
  s.CopyAssets();
  std::vector<std::string> packs;
  for (const auto& e : std::filesystem::directory_iterator(s.path() / "Data Packs"))
    if (e.is_directory()) packs.push_back(e.path().filename().string());
  for (const auto& pack : packs) {
    s.WriteList("Data/lastdatapack.tb1", {pack});
    test::FakePrompter prompter;
    Game game;
    ASSERT_TRUE(RunStartup(game, s.folder(), prompter, s.path().string()).ok);
    EXPECT_EQ(game.scenario, pack);
    EXPECT_EQ(game.maindata.size(), md::kCurrentLength);
    EXPECT_TRUE(prompter.shown.empty());
  }
}

}  // namespace
}  // namespace tb
