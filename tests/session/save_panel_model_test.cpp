/*
 * Drives SavePanelModel through Open, Select, Save, New and Delete against a scratch game folder,
 * a fake prompter that records every box shown and answers queued input or yes/no questions, and a
 * fixed clock. Each test builds the fixture's small game and some slot folders with header files.
 * It then checks the panel's current-save line, message text, enabled buttons and highlighted
 * slot, the boxes the prompter recorded, and the files left on disk. Every test calls Open first;
 * the later calls act on the slot that Open or Select highlights.
 */
#include "session/save_panel_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/listfile.h"
#include "data/maindata.h"
#include "save_fixture.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

class SavePanelTest : public ::testing::Test {
 protected:
  ScratchFolder f;
  GameFolder folder = f.folder();
  FakePrompter prompter;
  FixedClock clock;
  Game game = SmallGame();
  // C++ initialises members in declaration order, so the panel must stay declared after the four
  // members it is built from.
  SavePanelModel panel{game, folder, prompter, clock};

  // Writes a four-line header, Saved Games/<name>/<name>.sav, holding the slot name, a
  // description, a date and a time. The panel trims the padding, as the expected "Saved on
  // 1/1/2024 at 10:00." shows.
  void Slot(const std::string& name) { f.WriteList(fs::path("Saved Games") / name / (name + ".sav"), {name, "Someone (X) date", " 1/1/2024 ", " 10:00 "}); }
};

// SmallGame sets SaveName to "-", which counts as unsaved. With no slots, Save and Delete stay
// disabled, yet Open still creates the Saved Games folder.
TEST_F(SavePanelTest, AnUnsavedGameOpensWithNothingChosen) {
  panel.Open();
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_EQ(panel.CurrentSaveLine(), "Current Save File: Unsaved");
  EXPECT_EQ(panel.MessageText(), "You have no existing save files. Click on New to create a new one.");
  EXPECT_FALSE(panel.SaveEnabled());
  EXPECT_FALSE(panel.DeleteEnabled());
  EXPECT_TRUE(fs::is_directory(f.path() / "Saved Games"));
}

// With "Alpha" and "Mine" on disk, the running game's slot is found at index 1 and becomes
// whichsave. ReadLine counts from 1, so SaveName is read at md::SaveName + 1.
TEST_F(SavePanelTest, ASavedGameOpensOnItsOwnSlot) {
  Slot("Alpha");
  Slot("Mine");
  game.maindata[md::SaveName] = "Mine";
  panel.Open();
  EXPECT_EQ(panel.CurrentSaveLine(), "Current Save File: Mine");
  EXPECT_EQ(panel.Highlighted(), 1u);
  EXPECT_EQ(game.whichsave, "Mine");
  EXPECT_EQ(panel.MessageText(), "Someone (X) date\r\nSaved on 1/1/2024 at 10:00.");
  EXPECT_TRUE(panel.SaveEnabled());

  panel.Save();
  EXPECT_EQ(prompter.Messages(), (std::vector<std::string>{"Save successful."}));
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_EQ(ReadLine(f.path() / "Saved Games/Mine/maindata.tb1", md::SaveName + 1), "Mine");
}

// Each case gets its own scratch folder and game, so no case sees another's slots. SCOPED_TRACE
// sits after Save, so it labels only the expectations below it.
TEST_F(SavePanelTest, SaveWritesIntoTheChosenFolderWhateverItsHeaderSays) {
  // A copied slot keeps the header of the slot it was copied from; line 1 may even name another
  // game's slot. "Save" writes into the folder chosen in the list, and the header takes its name.
  struct Case { const char* headerLine1; bool otherExists; };
  const Case cases[] = {{"Career", true}, {"Career", false}, {"Elsewhere", false}};
  for (const Case& c : cases) {
    ScratchFolder scratch;
    const GameFolder gf = scratch.folder();
    const fs::path saved = scratch.path() / "Saved Games";
    scratch.WriteList("Saved Games/CareerCopy/CareerCopy.sav", {c.headerLine1, "Someone", " 1/1/2024 ", " 10:00 "});
    if (c.otherExists) scratch.WriteList("Saved Games/Career/Career.sav", {"Career", "Other game", " 1/1/2024 ", " 9:00 "});
    Game g = SmallGame();
    FakePrompter p;
    SavePanelModel panel(g, gf, p, clock);
    panel.Open();
    const std::vector<std::string> slots = panel.Slots();
    const auto copy = std::find(slots.begin(), slots.end(), "CareerCopy");
    ASSERT_NE(copy, slots.end());
    panel.Select(static_cast<std::size_t>(copy - slots.begin()));
    panel.Save();
    SCOPED_TRACE(c.headerLine1);
    EXPECT_EQ(p.Messages(), (std::vector<std::string>{"Save successful."}));
    EXPECT_EQ(p.shown.back().icon, BoxIcon::None);
    EXPECT_EQ(ReadLine(saved / "CareerCopy/CareerCopy.sav", 1), "CareerCopy");
    EXPECT_EQ(ReadLine(saved / "CareerCopy/maindata.tb1", md::SaveName + 1), "CareerCopy");
    EXPECT_EQ(g.maindata[md::SaveName], "CareerCopy");
    // If Save had followed the header's name, a Career folder would appear in the case where it
    // did not exist, and the count would be 2.
    EXPECT_EQ(ListSaveSlots(gf).size(), c.otherExists ? 2u : 1u);  // no folder named after the header
    if (c.otherExists) {
      EXPECT_FALSE(fs::exists(saved / "Career/maindata.tb1"));  // the other game is untouched
      EXPECT_EQ(ReadLine(saved / "Career/Career.sav", 2), "Other game");
    }
  }
}

// "Broken" lists before "Good", so it sits at index 0. Selecting Good first shows that a damaged
// slot leaves whichsave on the last good one. The damage box is then shown once, and Save is
// disabled and writes nothing.
TEST_F(SavePanelTest, ASlotWithoutHeaderIsReportedAndNotSaved) {
  Slot("Good");
  fs::create_directories(f.path() / "Saved Games/Broken");
  panel.Open();
  panel.Select(1);  // "Good"
  panel.Select(0);  // "Broken"
  EXPECT_EQ(prompter.Messages(), (std::vector<std::string>{
                                     "This save file is damaged - cannot find the Broken.sav file.\r\n\r\nPlease create a new save."}));
  EXPECT_EQ(game.whichsave, "Good");
  EXPECT_FALSE(panel.SaveEnabled());  // "Save" would write into another slot than the one highlighted
  panel.Save();
  EXPECT_FALSE(fs::exists(f.path() / "Saved Games/Good/maindata.tb1"));
}

TEST_F(SavePanelTest, NewNamesAreCheckedBeforeSaving) {
  Slot("Slot1");
  struct Case { std::optional<std::string> answer; int warnings; const char* warning; };
  // One box for a bad name, however many bad characters it holds, naming what is allowed.
  const char* symbols =
      "The name for your saved game cannot contain symbols or spaces: use only the letters A to Z and a to z and the "
      "digits 0 to 9.";
  // A cancel, an empty answer or a bare line end shows no box. Every bad name shows exactly one
  // box. Existing names match whatever their case, after surrounding spaces and a line end are
  // dropped. The two long names are one over and far over kSaveNameLimit.
  const Case cases[] = {
      {std::nullopt, 0, ""},
      {"", 0, ""},
      {"\r\n", 0, ""},
      {"My Save", 1, symbols},
      {"My Save!", 1, symbols},
      {"../bad:*?\"", 1, symbols},
      // Typed as the player sees them; the input box hands them over in Windows-1252, where
      // each of these is one byte from 0x80 up.
      {"Caf\u00e9", 1, symbols},
      {"Save\u00a31", 1, symbols},
      {"My\u00a0Save", 1, symbols},
      {"\u00bf\u00bf", 1, symbols},
      {"Zo\u00eb\u2019s", 1, symbols},
      {"Tenchi\u5929", 1, symbols},  // outside Windows-1252
      {"None", 1, "Save name cannot be \"None\": the game uses that word with a meaning of its own. Please choose "
                  "another name."},
      {"Slot1", 1, "There is already a saved game with this name."},
      {"SLOT1", 1, "There is already a saved game with this name."},
      {" Slot1\r\n", 1, "There is already a saved game with this name."},  // a pasted line end is dropped
      // Longer than the box takes (a box without the limit hands it all over): once a folder
      // that could not be written.
      {std::string(31, 'a'), 1, kSaveNameTooLong},
      {std::string(300, 'a'), 1, kSaveNameTooLong},
  };
  for (const Case& c : cases) {
    // Clearing the recorded boxes and reopening each time makes Messages count only this case's
    // warnings.
    prompter.shown.clear();
    panel.Open();
    prompter.ExpectInput(c.answer);
    panel.New();
    const auto messages = prompter.Messages();
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(c.warnings)) << c.answer.value_or("<cancel>");
    for (const auto& m : messages) EXPECT_EQ(m, c.warning) << c.answer.value_or("<cancel>");
    EXPECT_TRUE(panel.IsOpen());
    // The first box of each case is the input box, which must be opened with the name limit.
    EXPECT_EQ(prompter.shown.front().limit, kSaveNameLimit);
  }
  // After all the rejected names, the folder still holds only the slot written at the start.
  EXPECT_EQ(ListSaveSlots(folder), (std::vector<std::string>{"Slot1"}));

  prompter.shown.clear();
  // The trailing line end is dropped, so the slot folder and header are named "Season2".
  prompter.ExpectInput("Season2\r\n");
  panel.New();
  EXPECT_EQ(prompter.Messages(), (std::vector<std::string>{"Save successful."}));
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_EQ(game.maindata[md::SaveName], "Season2");
  EXPECT_EQ(ReadLine(f.path() / "Saved Games/Season2/Season2.sav", 1), "Season2");
}

// A name of exactly kSaveNameLimit characters is accepted; one more is rejected in the test above.
TEST_F(SavePanelTest, ANameOfThirtyCharactersIsSaved) {
  const std::string name(kSaveNameLimit, 'S');
  panel.Open();
  prompter.ExpectInput(name);
  panel.New();
  EXPECT_EQ(prompter.Messages(), (std::vector<std::string>{"Save successful."}));
  EXPECT_EQ(ListSaveSlots(folder), (std::vector<std::string>{name}));
}

// The slot in use cannot be deleted. A refused confirmation leaves the folder in place. A
// confirmed one removes the folder and highlights the running game's slot again, with the panel
// still open.
TEST_F(SavePanelTest, DeleteAsksAndKeepsTheRunningGamesSlot) {
  Slot("Mine");
  Slot("Old");
  game.maindata[md::SaveName] = "Mine";
  panel.Open();
  panel.Delete();  // the running game's slot is highlighted
  EXPECT_EQ(prompter.Messages().back(), "Cannot delete the saved game currently in use!");

  panel.Select(1);
  prompter.ExpectAsk(false);
  panel.Delete();
  // The question box comes just before the reply message, so it is second from the end.
  EXPECT_EQ(prompter.shown[prompter.shown.size() - 2].text, "Are you sure you want to delete the saved game 'Old'?");
  EXPECT_EQ(prompter.shown[prompter.shown.size() - 2].icon, BoxIcon::None);
  EXPECT_EQ(prompter.Messages().back(), "Delete cancelled.");
  EXPECT_EQ(prompter.shown.back().icon, BoxIcon::None);
  EXPECT_TRUE(fs::exists(f.path() / "Saved Games/Old"));

  prompter.ExpectAsk(true);
  panel.Delete();
  EXPECT_EQ(prompter.Messages().back(), "All data in this save slot has now been erased.");
  EXPECT_EQ(prompter.shown.back().icon, BoxIcon::None);
  EXPECT_FALSE(fs::exists(f.path() / "Saved Games/Old"));
  EXPECT_EQ(panel.Slots(), (std::vector<std::string>{"Mine"}));
  EXPECT_EQ(panel.Highlighted(), 0u);  // the running game's slot, chosen again
  EXPECT_TRUE(panel.IsOpen());
}

// Deleting removes the slot folder with everything under it, subfolders included. With no slot
// left, the message changes and both Save and Delete are disabled.
TEST_F(SavePanelTest, DeletingTheLastSlotLeavesNoneToChoose) {
  Slot("Only");
  f.WriteList("Saved Games/Only/sub/extra.tb1", {"x"});  // a folder inside goes too
  panel.Open();
  panel.Select(0);
  prompter.ExpectAsk(true);
  panel.Delete();
  EXPECT_EQ(panel.MessageText(), "There are no existing saves left.");
  EXPECT_FALSE(panel.SaveEnabled());
  EXPECT_FALSE(panel.DeleteEnabled());
  EXPECT_FALSE(fs::exists(f.path() / "Saved Games/Only"));
}

// Here every write fails. New then reports exactly one box that is not the success message. The
// panel stays open, no slot is listed, and the game's SaveName stays "-".
TEST_F(SavePanelTest, AFailedSaveIsReportedAndThePanelStaysOpen) {
  class Failing : public SaveFileSystem {
    std::error_code WriteFile(const fs::path&, std::string_view) override {
      return std::make_error_code(std::errc::io_error);
    }
  } failing;
  SavePanelModel p(game, folder, prompter, clock, failing);
  p.Open();
  prompter.ExpectInput("Fresh");
  p.New();
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_NE(prompter.Messages()[0], "Save successful.");
  EXPECT_TRUE(p.IsOpen());
  EXPECT_TRUE(p.Slots().empty());
  EXPECT_EQ(game.maindata[md::SaveName], "-");
}

}  // namespace
}  // namespace tb::test
