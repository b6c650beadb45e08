// The options screen in the game window: opened from the start screen or from home.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "data/listfile.h"
#include "data/maindata.h"
#include "ui/app/main_window.h"
#include "ui/screens/options_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"

namespace tb {
namespace {

// OptionsWorld is a UiWorld with a real main window. Its main data gets the options screen's
// fields and is written to the pack's maindata.tb1 before the scheme and background pictures are
// applied.
struct OptionsWorld : test::UiWorld {
  MainWindow window{ctx};
  ScreenManager& screens = window.Screens();
  // This is the file the constructor writes and PackFile reads back. The tests compare it after a
  // confirm: rewritten from the start screen, unchanged from the main menu.
  fs::path packFile = scratch.path() / "Data Packs" / "Pack" / "maindata.tb1";

  OptionsWorld() {
    // Every field is filled with "x" so the list has the full current length. The Sets below then
    // give real values to the fields the screen reads, with all three pictures empty.
    game.maindata.assign(md::kCurrentLength, "x");
    Set(game.maindata, md::ImagesFolder, "Data Packs\\Pack\\Images\\");
    Set(game.maindata, md::ColourScheme, "TB Blue");
    Set(game.maindata, md::BackgroundImage1, "");
    Set(game.maindata, md::BackgroundImage2, "");
    Set(game.maindata, md::HeaderImage, "");
    game.scenario = "Pack";
    // The pack file is written before anything is painted, so it starts equal to game.maindata.
    // That lets the second test prove a main-menu confirm leaves it untouched.
    scratch.WriteList("Data Packs/Pack/maindata.tb1", game.maindata);
    // The scheme is applied before the background pictures, so every screen is painted before any
    // test reads a pixel.
    SetColourScheme(ctx, screens);
    SetBackgroundPics(ctx, screens, true);
  }
  template <typename T = QWidget>
  T* Control(const char* name) {
    // Searches by object name only under the options screen, so a same-named control on another
    // screen is never returned.
    return screens.Find(screen_id::kOptions)->findChild<T*>(QString::fromLatin1(name));
  }
  void Click(const char* name) { QTest::mouseClick(Control(name), Qt::LeftButton); }
  // Renders the widget and reads the pixel at (3,3), which the tests treat as the widget's
  // background colour.
  QColor Back(const char* name) { return QColor(Control(name)->grab().toImage().pixel(3, 3)); }
  // Reads the file from disk on each call, so two calls can compare the file before and after an
  // action.
  List PackFile() const {
    List l;
    ReadListFile(packFile, l);
    return l;
  }
};

TEST(OptionsScreen, ConfirmFromTheStartScreenRepaintsAndRewritesThePack) {
  OptionsWorld w;
  OpenOptionsScreen(w.screens, WhereFrom::StartScreen);
  ASSERT_EQ(w.screens.CurrentId(), QLatin1String(screen_id::kOptions));
  EXPECT_EQ(w.Control<QComboBox>("Combo2")->currentText(), QStringLiteral("TB Blue"));

  // Choosing a scheme only previews it here. Label31 below still shows the applied TB Blue colour.
  w.Control<QComboBox>("Combo2")->setCurrentText(QStringLiteral("Death Valley"));
  // The sample shows the previewed scheme; the screen itself keeps the applied one until confirmed.
  EXPECT_EQ(w.Back("Label11"), QColor(0, 0, 0));
  EXPECT_EQ(w.Back("Label31"), QColor(0, 0, 0x80));
  w.Click("Label11");
  EXPECT_EQ(w.Back("Label12"), QColor(0x80, 0x80, 0));  // Death Valley's highlight

  // "Never" is stored as "2" in ResetWinsLosses, as checked after the confirm.
  w.Control<QComboBox>("WLCombo")->setCurrentText(QStringLiteral("Never"));
  // Confirming asks a yes/no question. The queued true answers it, and AllAnswered proves the
  // question was actually asked.
  w.prompter.ExpectAsk(true);
  w.Click("Label31");
  EXPECT_TRUE(w.prompter.AllAnswered());
  EXPECT_EQ(w.screens.CurrentId(), QLatin1String(screen_id::kStart));
  EXPECT_EQ(w.Back("Label31"), QColor(0, 0, 0));  // repainted in Death Valley's BGCol1
  const List file = w.PackFile();
  // The rewrite keeps every field, so the file stays at the full current length.
  ASSERT_EQ(file.size(), md::kCurrentLength);
  EXPECT_EQ(file[md::ColourScheme], "Death Valley");
  EXPECT_EQ(file[md::ResetWinsLosses], "2");
  EXPECT_EQ(file, w.game.maindata);
}

TEST(OptionsScreen, FromHomeCancelRestoresTheRolesAndConfirmWritesNoFile) {
  OptionsWorld w;
  // Taken before any change, to show that a confirm from the main menu writes nothing to disk.
  const List before = w.PackFile();
  // Opened during a game without a word of where from, it goes back home.
  w.screens.ShowScreen(screen_id::kHome);
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kOptions));
  // Opened by id alone from home, the model's origin becomes MainMenu, so leaving returns home.
  EXPECT_EQ(static_cast<OptionsScreen*>(w.screens.Current())->Model().whereFrom, WhereFrom::MainMenu);
  w.Control<QComboBox>("Combo2")->setCurrentText(QStringLiteral("Magenta"));
  // From the main menu the roles switch to the chosen scheme as soon as it is picked.
  EXPECT_EQ(w.ctx.roles.Scheme(), "Magenta");
  // Label2 cancels only after a yes. A no leaves the screen open with Magenta still in the roles.
  w.prompter.ExpectAsk(false);
  w.Click("Label2");
  EXPECT_EQ(w.screens.CurrentId(), QLatin1String(screen_id::kOptions));
  w.prompter.ExpectAsk(true);
  w.Click("Label2");
  EXPECT_EQ(w.screens.CurrentId(), QLatin1String(screen_id::kHome));
  // Cancelling restores the applied scheme both in the roles and in the main data.
  EXPECT_EQ(w.ctx.roles.Scheme(), "TB Blue");
  EXPECT_EQ(At(w.game.maindata, md::ColourScheme), "TB Blue");

  OpenOptionsScreen(w.screens, WhereFrom::MainMenu);
  w.Control<QComboBox>("Combo2")->setCurrentText(QStringLiteral("Bumblebee"));
  w.prompter.ExpectAsk(true);
  w.Click("Label31");
  EXPECT_EQ(w.screens.CurrentId(), QLatin1String(screen_id::kHome));
  EXPECT_EQ(At(w.game.maindata, md::ColourScheme), "Bumblebee");
  // The new scheme lives only in memory; the pack file still equals the snapshot.
  EXPECT_EQ(w.PackFile(), before);
}

TEST(OptionsScreen, ThePictureChooserCoversTheSampleAndLocksTheRest) {
  OptionsWorld w;
  // These go under the ImagesFolder set in OptionsWorld, in its Screens folder. The chooser's
  // count of 2 matches these two files.
  for (const char* f : {"bg_night.jpg", "header_plain.jpg"})
    w.scratch.WriteList(fs::path("Data Packs/Pack/Images/Screens") / f, {"x"});
  OpenOptionsScreen(w.screens, WhereFrom::MainMenu);
  // Label8 opens the chooser and its caption turns to "Confirm" while the list is open.
  w.Click("Label8");
  auto* chooser = w.Control<QListWidget>("List1");
  EXPECT_TRUE(chooser->isVisibleTo(w.screens.Current()));
  ASSERT_EQ(chooser->count(), 2);
  EXPECT_EQ(chooser->item(1)->text(), QStringLiteral("bg_night.jpg"));
  EXPECT_EQ(w.Control<QLabel>("Label8")->text(), QStringLiteral("Confirm"));
  // Every other control, including confirm (Label31) and cancel (Label2), is disabled until the
  // picture choice ends.
  for (const char* locked : {"AutoPicCombo", "TickerCombo", "CommSpeedCombo", "WLCombo", "Combo1", "Label31", "Label2"})
    EXPECT_FALSE(w.Control(locked)->isEnabled()) << locked;
  chooser->setCurrentRow(1);
  // A second click on Label8 takes the selected row, hides the list and re-enables the rest.
  w.Click("Label8");
  EXPECT_FALSE(chooser->isVisibleTo(w.screens.Current()));
  EXPECT_TRUE(w.Control("Label31")->isEnabled());
  // The chosen file name, not a path, is kept as the first background picture.
  EXPECT_EQ(static_cast<OptionsScreen*>(w.screens.Current())->Model().BGPic1, "bg_night.jpg");
  // The button sits under the visible preview.
  w.Control<QComboBox>("Combo1")->setCurrentText(QStringLiteral("Heading Background Image"));
  // After the heading image is picked in Combo1, the button moves to that preview's left edge and
  // sits below its bottom.
  QWidget* preview = w.Control("Image2");
  EXPECT_EQ(w.Control("Label8")->x(), preview->x());
  EXPECT_GT(w.Control("Label8")->y(), preview->geometry().bottom());
}

}  // namespace
}  // namespace tb
