#include "session/start_load.h"

#include <gtest/gtest.h>

#include "data/listfile.h"
#include "data/maindata.h"
#include "save_fixture.h"
#include "session/load.h"
#include "support/not_plain.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

TEST(StartLoad, ContinueNeedsTheLastSavesFolderAndHeader) {
  ScratchFolder f;
  const GameFolder folder = f.folder();
  EXPECT_FALSE(UsableLastSave(folder));  // no Data\lastsave.tb1
  struct Case { const char* last; bool folderExists, header; bool usable; };
  const Case cases[] = {{"Slot1", true, true, true}, {"Slot1", true, false, false}, {"Slot1", false, false, false},
                        {"No Data", true, true, false}, {"..", true, true, false}};
  for (const Case& c : cases) {
    ScratchFolder s;
    s.WriteList("Data/lastsave.tb1", {c.last});
    if (c.folderExists) fs::create_directories(s.path() / "Saved Games" / c.last);
    if (c.header) s.WriteList(fs::path("Saved Games") / c.last / (std::string(c.last) + ".sav"), {c.last, "A (B) C", "1/2/2024", "10:11:12"});
    EXPECT_EQ(UsableLastSave(s.folder()).has_value(), c.usable) << c.last << c.folderExists << c.header;
  }
}

TEST(StartLoad, BoxTextsAndARefusedSlot) {
  ScratchFolder f;
  const GameFolder folder = f.folder();
  EXPECT_EQ(ShowLoadGameBox(folder).text, "You don't have any saved games yet.");
  f.WriteList("Data/lastsave.tb1", {"Slot1"});
  f.WriteList("Saved Games/Slot1/Slot1.sav", {"Slot1", "Ada Quill (ZWF) Monday 2nd January 2023", " 5/3/2024 ", " 09:07 "});
  List m(447, "-");
  m[md::DataPackName] = "Sample";
  f.WriteList("Saved Games/Slot1/maindata.tb1", m);

  const ContinueBox box = ShowContinueBox(folder);
  EXPECT_EQ(box.savedAt, "Saved at  09:07  on  5/3/2024 ");
  EXPECT_EQ(box.details, "Ada Quill (ZWF) Monday 2nd January 2023\r\n\r\nSave File: Slot1");
  EXPECT_EQ(ShowLoadGameBox(folder).slotNames, (std::vector<std::string>{"Slot1"}));
  EXPECT_EQ(SaveDetailsText(folder, "Slot1"),
            "Game Info:\r\nAda Quill (ZWF) Monday 2nd January 2023\r\n- Saved on: 5/3/2024 at 09:07.\r\n"
            "- Uses the image files in Data Pack 'Sample' (not found).");
  fs::create_directories(f.path() / "Data Packs/Sample");
  EXPECT_NE(SaveDetailsText(folder, "Slot1").find("(found OK)."), std::string::npos);

  // The slot holds only a header and a game-state list: refused with a message, game kept.
  FakePrompter prompter;
  Game game = SmallGame();
  const Game before = game;
  EXPECT_FALSE(ContinueGame(game, folder, prompter));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_NE(prompter.Messages()[0].find("cannot be loaded"), std::string::npos);
  EXPECT_EQ(game.maindata, before.maindata);
}

TEST(StartLoad, ContinueLoadsTheLastSave) {
  ScratchFolder f;
  WriteGameFolderData(f);
  Game game = SmallGame();
  FixedClock clock;
  ASSERT_TRUE(SaveGame(game, f.folder(), "Slot1", clock).saved);
  FakePrompter prompter;
  Game loaded;
  ASSERT_TRUE(ContinueGame(loaded, f.folder(), prompter));
  EXPECT_EQ(loaded.maindata[md::SaveName], "Slot1");
  EXPECT_TRUE(prompter.Messages().empty());
}

// A pipe (which a plain read would wait on for ever), a folder or a link in place of a file that
// the load list or the Continue box reads: the screen never waits, shows the slot as one that
// cannot be read, and never offers to continue it.

// A slot named in Data\lastsave.tb1 with its header and game-state list.
void WriteSlot1(const ScratchFolder& f) {
  f.WriteList("Data/lastsave.tb1", {"Slot1"});
  f.WriteList("Saved Games/Slot1/Slot1.sav", {"Slot1", "Ada Quill (ZWF) Monday 2nd January 2023", "5/3/2024", "09:07"});
  List m(447, "-");
  m[md::DataPackName] = "Sample";
  f.WriteList("Saved Games/Slot1/maindata.tb1", m);
}

TEST(StartLoad, ALoadListSlotWhoseFileIsNotPlainReadsAsUnreadableAtOnce) {
  for (const auto& [name, what] : Rows({"Slot1.sav", "maindata.tb1"})) {
    SCOPED_TRACE(name + " as " + InPlaceName(what));
    ScratchFolder f;
    WriteSlot1(f);
    const fs::path file = f.path() / "Saved Games/Slot1" / name;
    PutInPlace(file, what);
    const GameFolder folder = f.folder();
    const auto details = WithinDeadline(
        [&] {
          const LoadBox box = ShowLoadGameBox(folder);
          return box.slotNames.empty() ? std::string() : SaveDetailsText(folder, box.slotNames[0]);
        });
    EXPECT_EQ(details, "Game Info:\r\nThis saved game cannot be read: its file '" + name +
                            "' is not a plain file.");
  }
}

TEST(StartLoad, ContinueIsNotOfferedWhenTheLastSaveOrItsHeaderIsNotPlainAndNeverWaits) {
  for (const auto& [name, what] : Rows({"Data/lastsave.tb1", "Saved Games/Slot1/Slot1.sav"})) {
    SCOPED_TRACE(name + " as " + InPlaceName(what));
    ScratchFolder f;
    WriteSlot1(f);
    const fs::path file = f.path() / name;
    PutInPlace(file, what);
    const GameFolder folder = f.folder();
    FakePrompter prompter;
    Game game = SmallGame();
    const Game before = game;
    const bool offered = WithinDeadline([&] { return UsableLastSave(folder).has_value(); });
    EXPECT_FALSE(offered);
    // Whatever reaches the box or the load all the same is told and changes nothing.
    const auto loaded = WithinDeadline(
        [&] {
          ShowContinueBox(folder);
          return ContinueGame(game, folder, prompter);
        });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(game.maindata, before.maindata);
  }
}

// A file of the slot one entry over the entry bound (a damaged file of line ends, at its
// smallest) is refused by name in the load list, and never offers to continue the slot when the
// start screen's check reads it; the rest of the slot is as before.
TEST(StartLoad, ASlotFileOneEntryOverTheBoundIsRefusedByNameAndNotContinued) {
  struct Row { const char* file; bool offered; const char* named; };  // named: "" when the details read as usual
  const Row rows[] = {{"Data/lastsave.tb1", false, ""},
                      {"Saved Games/Slot1/Slot1.sav", false, "Slot1.sav"},
                      {"Saved Games/Slot1/maindata.tb1", true, "maindata.tb1"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    ScratchFolder f;
    WriteSlot1(f);
    OneEntryOverTheBound(f.path() / row.file);
    const GameFolder folder = f.folder();
    EXPECT_EQ(UsableLastSave(folder).has_value(), row.offered);
    const std::string details = SaveDetailsText(folder, "Slot1");
    if (*row.named)
      EXPECT_EQ(details, "Game Info:\r\nThis saved game cannot be read: its file '" + std::string(row.named) + "' " +
                             kTooManyEntriesText + ".");
    else
      EXPECT_EQ(details, "Game Info:\r\nAda Quill (ZWF) Monday 2nd January 2023\r\n- Saved on: 5/3/2024 at 09:07.\r\n"
                         "- Uses the image files in Data Pack 'Sample' (not found).");
  }
}

}  // namespace
}  // namespace tb::test
