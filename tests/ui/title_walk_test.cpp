// From the title screen into a new game in the real window: clicks only, on the shipped pack.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "data/listfile.h"
#include "data/maindata.h"
#include "session/startup.h"
#include "ui/app/main_window.h"
#include "ui/screens/choose_promotion_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/title_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"

namespace tb {
namespace {

// The pack name that the constructor writes as the last data pack, so startup loads it; the first
// test also expects game.scenario to equal it after the chooser's Use button.
constexpr char kPack[] = "Zenthar Circuit";

// UiWorld plus the real main window; the window is optional so that it can be built only after
// RunStartup has filled the game it shows.
struct TitleWalk : test::UiWorld {
  std::optional<MainWindow> window;

  TitleWalk() {
    // The order matters: assets and the last-pack list must be in the scratch folder before
    // RunStartup reads them, and the colour scheme and background pictures need the window's
    // screens to exist.
    scratch.CopyAssets();
    scratch.WriteList("Data/lastdatapack.tb1", {kPack});
    const StartupResult start = RunStartup(game, folder, prompter, scratch.path().string());
    EXPECT_TRUE(start.ok);
    window.emplace(ctx);
    SetColourScheme(ctx, window->Screens());
    SetBackgroundPics(ctx, window->Screens(), /*startup=*/true);
    window->show();
  }
  ScreenManager& Screens() { return window->Screens(); }
  template <typename T = QWidget>
  T* On(const char* screen, const char* name) {
    // Looks up the screen by its id and then its child by objectName; a missing child is reported
    // as "screen.name" and null is returned.
    T* w = Screens().Find(QString::fromLatin1(screen))->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << screen << "." << name;
    return w;
  }
  void Click(const char* screen, const char* name) {
    QWidget* w = On(screen, name);
    // A hidden widget fails the test and ends Click before it sends a click that no one could make
    // by hand.
    ASSERT_TRUE(w->isVisible()) << name;
    QTest::mouseClick(w, Qt::LeftButton);
  }
  void Shot(const char* file) {
    // The screenshot folder is created first, because saving the grab into a folder that does not
    // exist fails.
    QDir().mkpath(QStringLiteral(TB_SCREENSHOT_DIR));
    EXPECT_TRUE(window->grab().save(QStringLiteral(TB_SCREENSHOT_DIR "/") + file));
  }
  void WaitFor(const char* id) {
    // Polls for up to 6000 ms, which leaves room after the 3000 ms loading timer that PassLoading
    // checks.
    QTRY_COMPARE_WITH_TIMEOUT(Screens().CurrentId(), QString::fromLatin1(id), 6000);
  }
  // The loading pause is the real 3-second timer.
  void PassLoading() {
    // This must be called right after the click that starts loading, while the loading message is
    // still on show.
    ASSERT_EQ(Screens().CurrentId(), QString::fromLatin1(screen_id::kMessage));
    auto* message = Screens().Get<MessageScreen>(screen_id::kMessage);
    EXPECT_EQ(message->CurrentMode(), MessageScreen::Mode::Loading);
    EXPECT_EQ(message->LoadingTimer().interval(), 3000);
    WaitFor(screen_id::kChoosePromotion);
  }
  void ConfirmToHome() {
    // Label10 confirms the choice. A recap message may come before home; it is skipped with its
    // own button, and then the built world is checked.
    Click(screen_id::kChoosePromotion, "Label10");
    if (Screens().CurrentId() == QLatin1String(screen_id::kMessage)) {
      EXPECT_EQ(Screens().Get<MessageScreen>(screen_id::kMessage)->CurrentMode(), MessageScreen::Mode::Recap);
      Click(screen_id::kMessage, "skiprecapbutton");
    }
    EXPECT_EQ(Screens().CurrentId(), QString::fromLatin1(screen_id::kHome));
    EXPECT_FALSE(game.promotions.empty());
    EXPECT_FALSE(game.calendar.empty());
  }
};

TEST(TitleWalk, TakingOverAPromotionReachesHomeWithTheWorldBuilt) {
  TitleWalk w;
  EXPECT_EQ(w.Screens().CurrentId(), QString::fromLatin1(screen_id::kTitle));
  w.Click(screen_id::kTitle, "ClickToPlay");
  auto* title = w.Screens().Get<TitleScreen>(screen_id::kTitle);
  // ClickToPlay opens the New Game box on the same screen.
  EXPECT_EQ(title->Box(), TitleBox::NewGame);
  EXPECT_EQ(w.On<QLabel>(screen_id::kTitle, "BoxHeading")->text(), "START NEW GAME");
  w.Shot("title.png");

  // The chooser, and back with the pack in use.
  w.Click(screen_id::kTitle, "BoxButton1");
  ASSERT_EQ(w.Screens().CurrentId(), QString::fromLatin1(screen_id::kDataPackChooser));
  w.Shot("chooser.png");
  w.Click(screen_id::kDataPackChooser, "UseButton");
  ASSERT_EQ(w.Screens().CurrentId(), QString::fromLatin1(screen_id::kTitle));
  EXPECT_EQ(w.game.scenario, kPack);

  w.On<QLineEdit>(screen_id::kTitle, "Text1")->setText("Ada Brawler");
  w.Click(screen_id::kTitle, "BoxButton2");
  w.PassLoading();
  w.Shot("choose_promotion.png");
  // The initials of the first tile on the shown page; the test expects this promotion to become
  // the player's own once confirmed.
  const std::string chosen = w.Screens().Get<ChoosePromotionScreen>(screen_id::kChoosePromotion)
                                 ->Chooser()->PageTiles().front().initials;
  w.ConfirmToHome();
  EXPECT_EQ(At(w.game.maindata, md::OwnPromotion), chosen);
  EXPECT_EQ(At(w.game.maindata, md::PromoterName), "Ada Brawler");
  // The promoter's name is also written to the first line of yourname.tb1 in the scratch folder.
  EXPECT_EQ(ReadLine(w.scratch.path() / "Data" / "yourname.tb1", 1), "Ada Brawler");
  EXPECT_TRUE(w.prompter.Messages().empty());
}

TEST(TitleWalk, FoundingAPromotionReachesHomeWithIt) {
  TitleWalk w;
  w.Click(screen_id::kTitle, "ClickToPlay");
  w.Click(screen_id::kTitle, "BoxButton3");  // Start New Indie
  auto* title = w.Screens().Get<TitleScreen>(screen_id::kTitle);
  ASSERT_EQ(title->Box(), TitleBox::IndieName);
  EXPECT_EQ(w.On<QLabel>(screen_id::kTitle, "BoxHeading")->text(), "NEW INDIE - STEP 1/2");
  w.On<QLineEdit>(screen_id::kTitle, "Text1")->setText("Rock and Roll Wrestling");
  w.Click(screen_id::kTitle, "BoxButton2");
  ASSERT_EQ(title->Box(), TitleBox::IndieTitle);
  EXPECT_EQ(w.On<QLabel>(screen_id::kTitle, "BoxHeading")->text(), "NEW INDIE - STEP 2/2");
  // Step 2 fills defaults from step 1: the initials of "Rock and Roll Wrestling" are R, A, R, W,
  // giving "RARW", and the title is those initials followed by " World Heavyweight Championship".
  EXPECT_EQ(w.On<QLineEdit>(screen_id::kTitle, "Text1")->text(), "RARW");
  EXPECT_EQ(w.On<QLineEdit>(screen_id::kTitle, "Text2")->text(), "RARW World Heavyweight Championship");
  w.Click(screen_id::kTitle, "BoxButton2");
  w.PassLoading();
  // A founded promotion opens the chooser in Edit mode rather than as a list to pick from.
  EXPECT_EQ(w.Screens().Get<ChoosePromotionScreen>(screen_id::kChoosePromotion)->Chooser()->Mode(),
            ChooserMode::Edit);
  w.ConfirmToHome();
  EXPECT_EQ(At(w.game.maindata, md::OwnPromotion), "RARW");
  EXPECT_TRUE(w.prompter.Messages().empty());
}

}  // namespace
}  // namespace tb
