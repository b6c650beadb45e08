/*
 * Tests for OptionsModel. The fixture fills the game-state list, writes it as the pack's maindata
 * file and places picture files in the pack's Screens folder. Show loads the stored options into
 * the model and then sets where the screen was opened from. Each test drives picks, the picture
 * chooser, Confirm and Cancel through a FakePrompter with queued answers. It then checks the
 * model's fields, the colour roles, the in-memory list and the file on disk.
 */
#include <gtest/gtest.h>

#include "data/listfile.h"
#include "data/maindata.h"
#include "session/options_model.h"
#include "support/fakes.h"

namespace tb {
namespace {

// The scratch folder, game, roles and model are rebuilt for each test, so no test sees another's
// picks or files.
struct OptionsFixture : ::testing::Test {
  test::ScratchFolder scratch;
  Game game;
  ColourRoles roles;
  OptionsModel model;
  test::FakePrompter prompter;

  void SetUp() override {
    // Each entry gets a distinct "entryN" value, so an entry the options screen must leave alone
    // can be checked by value after a write.
    game.maindata.assign(md::kCurrentLength, "");
    for (std::size_t i = 0; i < md::kCurrentLength; ++i) game.maindata[i] = "entry" + std::to_string(i);
    List& m = game.maindata;
    Set(m, md::ImagesFolder, "Data Packs\\Pack\\Images\\");
    Set(m, md::ColourScheme, "TB Blue");
    Set(m, md::HeaderImage, "header_standard.jpg");
    Set(m, md::BackgroundImage1, "bg_normal1.jpg");
    Set(m, md::BackgroundImage2, "bg_normal2.jpg");
    Set(m, md::AutoProfilePicture, "On");
    Set(m, md::CommentarySpeed, "1");
    Set(m, md::Ticker, "On");
    Set(m, md::ResetWinsLosses, "1");
    game.scenario = "Pack";
    // The pack file starts as a copy of the list, so a Confirm that writes it can be compared
    // entry by entry with the list.
    scratch.WriteList("Data Packs/Pack/maindata.tb1", game.maindata);
    // The names differ in prefix, letter case and extension, and the chooser tests expect only
    // some of them to be listed.
    for (const char* f : {"bg_normal1.jpg", "bg_normal2.jpg", "header_standard.jpg", "header_red.gif",
                          "BG_upper.jpg", "bg_notes.txt", "bg_loud.BMP", "loading_standard.jpg"})
      scratch.WriteList(fs::path("Data Packs/Pack/Images/Screens") / f, {"x"});
    // Roles start on the stored scheme, which is the scheme Cancel is expected to restore.
    roles.ColourSchemeNames("TB Blue");
  }
  // Confirm's outcome depends on whereFrom: a StartScreen confirm writes the pack file, and a
  // MainMenu confirm does not.
  void Show(WhereFrom from = WhereFrom::MainMenu) {
    model.ShowOptions(game.maindata, scratch.folder(), roles);
    model.whereFrom = from;
  }
  const std::string& Entry(std::size_t i) const { return At(game.maindata, i); }
};

TEST_F(OptionsFixture, ShowOptionsFallsBackOnValuesOutsideTheLists) {
  struct Case { const char* ticker; const char* speed; const char* reset; const char* scheme;
                const char* wantTicker; const char* wantSpeed; const char* wantReset; const char* wantScheme; };
  // Matching is exact. "on", "magenta" and "TB Blue " (trailing space) fall back to "Off" and
  // "Attitude". Speed "10" is kept but "11" and "" fall back to "1", and reset "2" and "x" fall
  // back to "Never".
  const Case cases[] = {
      {"On", "10", "1", "Magenta", "On", "10", "On the 1st of January each year", "Magenta"},
      {"on", "11", "2", "magenta", "Off", "1", "Never", "Attitude"},
      {"", "", "", "", "Off", "1", "Never", "Attitude"},
      {"Off", "3", "x", "TB Blue ", "Off", "3", "Never", "Attitude"},
  };
  for (const Case& c : cases) {
    Set(game.maindata, md::Ticker, c.ticker);
    Set(game.maindata, md::CommentarySpeed, c.speed);
    Set(game.maindata, md::ResetWinsLosses, c.reset);
    Set(game.maindata, md::ColourScheme, c.scheme);
    Show();
    EXPECT_EQ(model.ticker, c.wantTicker);
    EXPECT_EQ(model.commSpeed, c.wantSpeed);
    EXPECT_EQ(model.resetWL, c.wantReset);
    EXPECT_EQ(model.scheme, c.wantScheme);
    EXPECT_EQ(roles.Scheme(), c.wantScheme);  // the sample shows the scheme in the list
  }
  // Show leaves the first background slot selected, with no heading preview and the plain
  // change-image caption.
  EXPECT_EQ(model.slot, kSlotBackground1);
  EXPECT_FALSE(model.headingPreview);
  EXPECT_EQ(model.ImageButtonCaption(), kChangeImage);
}

TEST_F(OptionsFixture, ConfirmFromTheStartScreenRewritesThePacksList) {
  Set(game.maindata, md::Ticker, "on");  // shown as "Off", so stored as "Off"
  Show(WhereFrom::StartScreen);
  model.PickScheme("Death Valley", roles);
  model.resetWL = std::string(kResetItems[1]);
  model.commSpeed = "7";
  // Picking the heading slot and then chooser item 0, "None", must store an empty header name on
  // close.
  model.PickSlot(kSlotHeading, game.maindata, scratch.folder());
  model.OpenChooser(game.maindata, scratch.folder());
  model.PickChooserItem(0, game.maindata, scratch.folder());  // "None"
  model.CloseChooser();
  // The answer is queued before Confirm, because Confirm asks exactly once.
  prompter.ExpectAsk(true);
  OptionsConfirmResult r = model.Confirm(game, scratch.folder(), prompter);
  EXPECT_TRUE(r.confirmed);
  EXPECT_TRUE(r.fileWritten);
  EXPECT_FALSE(r.tickerOn);
  ASSERT_EQ(prompter.shown.size(), 1u);
  // rfind at position 0 checks only that the prompt starts with this text.
  EXPECT_EQ(prompter.shown[0].text.rfind("Apply these changes to the Data Pack?\r\n\r\n", 0), 0u);

  List file;
  ASSERT_TRUE(ReadListFile(scratch.path() / "Data Packs/Pack/maindata.tb1", file));
  EXPECT_EQ(file, game.maindata);
  ASSERT_EQ(file.size(), md::kCurrentLength);
  EXPECT_EQ(file[md::ColourScheme], "Death Valley");
  EXPECT_EQ(file[md::ResetWinsLosses], "2");
  EXPECT_EQ(file[md::CommentarySpeed], "7");
  EXPECT_EQ(file[md::Ticker], "Off");
  EXPECT_EQ(file[md::HeaderImage], "");
  EXPECT_EQ(file[md::BackgroundImage1], "bg_normal1.jpg");
  EXPECT_EQ(file[md::Reserved330], "entry330");  // not an option of this screen
  // A successful write must leave no ".new" file behind.
  EXPECT_FALSE(fs::exists(scratch.path() / "Data Packs/Pack/maindata.tb1.new"));
}

TEST_F(OptionsFixture, ConfirmFromHomeWritesNoFileAndNoChangesNothing) {
  const List before = game.maindata;
  Show(WhereFrom::MainMenu);
  model.PickScheme("Bumblebee", roles);
  // A declined Confirm must leave the list untouched even though a scheme was picked.
  prompter.ExpectAsk(false);
  EXPECT_FALSE(model.Confirm(game, scratch.folder(), prompter).confirmed);
  EXPECT_EQ(game.maindata, before);

  prompter.ExpectAsk(true);
  OptionsConfirmResult r = model.Confirm(game, scratch.folder(), prompter);
  // The ticker stays on because the stored "On" is a valid value. From the main menu the change
  // goes only to the list, so the file keeps "TB Blue".
  EXPECT_TRUE(r.confirmed && r.tickerOn && !r.fileWritten);
  EXPECT_EQ(Entry(md::ColourScheme), "Bumblebee");
  EXPECT_EQ(prompter.shown.back().text,
            "Confirm these changes?\r\n\r\nThey will be saved when you next save this game.");
  List file;
  ReadListFile(scratch.path() / "Data Packs/Pack/maindata.tb1", file);
  EXPECT_EQ(file[md::ColourScheme], "TB Blue");
}

TEST_F(OptionsFixture, AFailedPackWriteIsReportedAndKeepsTheOptions) {
  game.scenario = "Gone";  // the pack folder has disappeared
  Show(WhereFrom::StartScreen);
  model.PickScheme("Magenta", roles);
  prompter.ExpectAsk(true);
  OptionsConfirmResult r = model.Confirm(game, scratch.folder(), prompter);
  EXPECT_TRUE(r.confirmed);
  EXPECT_FALSE(r.fileWritten);
  // The failed write gives exactly one message, yet the picked scheme still reaches the list.
  EXPECT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(Entry(md::ColourScheme), "Magenta");
  // Without a current pack the program's own Data\maindata.tb1 takes the options.
  EXPECT_EQ(OptionsFile(scratch.folder(), ""), scratch.path() / "Data" / "maindata.tb1");
  // ".." as a pack name yields no options file.
  EXPECT_FALSE(OptionsFile(scratch.folder(), "..").has_value());
}

TEST_F(OptionsFixture, CancelRestoresTheStoredSchemesRoles) {
  Show();
  model.PickScheme("Death Valley", roles);
  EXPECT_EQ(roles.Scheme(), "Death Valley");
  prompter.ExpectAsk(false);
  // A declined Cancel keeps the previewed scheme on the roles.
  EXPECT_FALSE(model.Cancel(game.maindata, roles, prompter));
  EXPECT_EQ(roles.Scheme(), "Death Valley");
  prompter.ExpectAsk(true);
  EXPECT_TRUE(model.Cancel(game.maindata, roles, prompter));
  EXPECT_EQ(roles.Scheme(), "TB Blue");
  EXPECT_EQ(prompter.shown.back().text, "Leave without making any changes?");

  // A stored name that is none of the twelve: the screens were painted with the default.
  Set(game.maindata, md::ColourScheme, "Neon");
  Show();
  // After Show the roles show the default, but Cancel below goes back to "TB Blue", not to the
  // painted "Attitude".
  EXPECT_EQ(roles.Scheme(), "Attitude");
  prompter.ExpectAsk(true);
  model.Cancel(game.maindata, roles, prompter);
  EXPECT_EQ(roles.Scheme(), "TB Blue");
}

TEST_F(OptionsFixture, ChooserOffersOnlyTheSlotsPicturesOfThePictureFolder) {
  Show();
  model.OpenChooser(game.maindata, scratch.folder());
  // Only the background pictures are listed, after "None": BG_upper.jpg, bg_notes.txt and the
  // other prefixes are left out, but the upper-case ".BMP" extension is accepted.
  EXPECT_EQ(model.chooser, (List{"None", "bg_loud.BMP", "bg_normal1.jpg", "bg_normal2.jpg"}));
  EXPECT_EQ(model.chooserIndex, 2);  // the slot's current picture
  // While the chooser is open, editing is disabled and the image button switches to its confirm
  // caption.
  EXPECT_FALSE(model.EditingEnabled());
  EXPECT_EQ(model.ImageButtonCaption(), kConfirmImage);
  model.CloseChooser();
  model.PickSlot(kSlotHeading, game.maindata, scratch.folder());
  EXPECT_TRUE(model.headingPreview);
  ASSERT_TRUE(model.preview.has_value());
  // Selecting the heading slot previews the stored header file.
  EXPECT_EQ(model.preview->filename(), "header_standard.jpg");
  model.OpenChooser(game.maindata, scratch.folder());
  EXPECT_EQ(model.chooser, (List{"None", "header_red.gif", "header_standard.jpg"}));
}

TEST_F(OptionsFixture, ChooserPreviewsAndStoresThePick) {
  Set(game.maindata, md::BackgroundImage2, "bg_missing.jpg");
  Show();
  model.PickSlot(kSlotBackground2, game.maindata, scratch.folder());
  EXPECT_FALSE(model.preview.has_value());  // a stored name without its file shows nothing
  model.OpenChooser(game.maindata, scratch.folder());
  // The stored name has no file, so it is not in the list and no item is selected.
  EXPECT_EQ(model.chooserIndex, -1);
  model.PickChooserItem(1, game.maindata, scratch.folder());
  EXPECT_EQ(model.preview->filename(), "bg_loud.BMP");
  model.PickChooserItem(99, game.maindata, scratch.folder());  // ignored
  model.CloseChooser();
  // CloseChooser stores the last valid pick in the slot's field.
  EXPECT_EQ(model.BGPic2, "bg_loud.BMP");
  EXPECT_TRUE(model.preview.has_value());  // keeps what the chooser showed last

  // Closing with nothing selected clears the slot.
  Set(game.maindata, md::BackgroundImage1, "bg_missing.jpg");
  Show();
  model.OpenChooser(game.maindata, scratch.folder());
  model.CloseChooser();
  EXPECT_EQ(model.BGPic1, "");
}

// With the chooser open, Confirm and Cancel return false without prompting, and slot changes are
// ignored.
TEST_F(OptionsFixture, NothingLeavesWhileTheChooserIsOpen) {
  Show();
  model.OpenChooser(game.maindata, scratch.folder());
  EXPECT_FALSE(model.Confirm(game, scratch.folder(), prompter).confirmed);
  EXPECT_FALSE(model.Cancel(game.maindata, roles, prompter));
  model.PickSlot(kSlotHeading, game.maindata, scratch.folder());
  EXPECT_EQ(model.slot, kSlotBackground1);
  EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tb
