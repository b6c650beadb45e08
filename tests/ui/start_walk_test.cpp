// From the start screen into a new game in the real window: clicks only, on the shipped pack.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "data/listfile.h"
#include "data/maindata.h"
#include "screenshots.h"
#include "session/save.h"
#include "session/screen_pictures.h"
#include "session/startup.h"
#include "support/sample_game.h"
#include "ui/app/main_window.h"
#include "ui/screens/choose_promotion_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/start_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"

namespace tb {
namespace {

// The pack that start-up is told was used last, that the chooser's "Use" must leave as the game's
// scenario, and whose "Data Packs" folder holds the screen pictures the load test compares
// against.
constexpr char kPack[] = "Zenthar Circuit";

// Each test starts here on the start screen. Assets are copied and start-up runs before the window
// exists, then the scheme and pictures are applied in start-up mode, as at program launch.
struct StartWalk : test::UiWorld {
  // Held in an optional so the window is built in the constructor body, only after start-up has
  // filled the game.
  std::optional<MainWindow> window;

  StartWalk() {
    scratch.CopyAssets();
    scratch.WriteList("Data/lastdatapack.tb1", {kPack});
    const StartupResult start = RunStartup(game, folder, prompter, scratch.path().string());
    // A failed start-up is recorded, but the window is still built, so the steps that follow
    // report where the walk goes wrong.
    EXPECT_TRUE(start.ok);
    window.emplace(ctx);
    SetColourScheme(ctx, window->Screens());
    SetBackgroundPics(ctx, window->Screens(), /*startup=*/true);
    window->show();
  }
  ScreenManager& Screens() { return window->Screens(); }
  template <typename T = QWidget>
  T* On(const char* screen, const char* name) {
    // Looks the control up by screen id, then by child name. A missing control fails the test and
    // comes back null.
    T* w = Screens().Find(QString::fromLatin1(screen))->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << screen << "." << name;
    return w;
  }
  // Only a control that shows can be clicked. The ASSERT ends only this helper, and the caller's
  // next screen check stops the walk.
  void Click(const char* screen, const char* name) {
    QWidget* w = On(screen, name);
    ASSERT_TRUE(w->isVisible()) << name;
    QTest::mouseClick(w, Qt::LeftButton);
  }
  void Shot(const char* file) {
    // ScreenshotFile("") is the folder plus a trailing slash, so "title.png" becomes
    // "<folder>/title.png".
    EXPECT_TRUE(window->grab().save(ScreenshotFile(QStringLiteral("")) + file));
  }
  // The loading pause is the real 3-second timer.
  void PassLoading() {
    // The loading pause is shown on the message screen in Loading mode. WaitPastLoading returns
    // false if the chooser never comes, and the message then names the screen it stopped on.
    ASSERT_EQ(Screens().CurrentId(), QString::fromLatin1(screen_id::kMessage));
    auto* message = Screens().Get<MessageScreen>(screen_id::kMessage);
    EXPECT_EQ(message->CurrentMode(), MessageScreen::Mode::Loading);
    EXPECT_EQ(message->LoadingTimer().interval(), 3000);
    ASSERT_TRUE(test::WaitPastLoading(Screens(), screen_id::kChoosePromotion)) << Screens().CurrentId().toStdString();
  }
  // Label10 confirms the choice. A recap message may come between it and home, and it is skipped
  // by its button. Home must then have the promotions and the calendar built.
  void ConfirmToHome() {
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

TEST(StartWalk, TakingOverAPromotionReachesHomeWithTheWorldBuilt) {
  StartWalk w;
  EXPECT_EQ(w.Screens().CurrentId(), QString::fromLatin1(screen_id::kStart));
  // The first click opens the new game box straight away.
  w.Click(screen_id::kStart, "ClickToPlay");
  auto* title = w.Screens().Get<StartScreen>(screen_id::kStart);
  EXPECT_EQ(title->Box(), StartBox::NewGame);
  EXPECT_EQ(w.On<QLabel>(screen_id::kStart, "BoxHeading")->text(), "START NEW GAME");
  w.Shot("title.png");

  // The chooser, and back with the pack in use.
  w.Click(screen_id::kStart, "BoxButton1");
  ASSERT_EQ(w.Screens().CurrentId(), QString::fromLatin1(screen_id::kDataPackChooser));
  w.Shot("chooser.png");
  w.Click(screen_id::kDataPackChooser, "UseButton");
  ASSERT_EQ(w.Screens().CurrentId(), QString::fromLatin1(screen_id::kStart));
  EXPECT_EQ(w.game.scenario, kPack);

  // The name is set directly, not typed. It ends up both in maindata and in Data/yourname.tb1.
  w.On<QLineEdit>(screen_id::kStart, "Text1")->setText("Ada Brawler");
  w.Click(screen_id::kStart, "BoxButton2");
  w.PassLoading();
  w.Shot("choose_promotion.png");
  // Read before confirming: with no other choice made, the front tile of the chooser's page is the
  // promotion taken over.
  const std::string chosen = w.Screens().Get<ChoosePromotionScreen>(screen_id::kChoosePromotion)
                                 ->Chooser()->PageTiles().front().initials;
  w.ConfirmToHome();
  EXPECT_EQ(At(w.game.maindata, md::OwnPromotion), chosen);
  EXPECT_EQ(At(w.game.maindata, md::PromoterName), "Ada Brawler");
  EXPECT_EQ(ReadLine(w.scratch.path() / "Data" / "yourname.tb1", 1), "Ada Brawler");
  // The walk must run without a single prompt.
  EXPECT_TRUE(w.prompter.Messages().empty());
}

TEST(StartWalk, FoundingAPromotionReachesHomeWithIt) {
  StartWalk w;
  w.Click(screen_id::kStart, "ClickToPlay");
  w.Click(screen_id::kStart, "BoxButton3");  // Start New Indie
  auto* title = w.Screens().Get<StartScreen>(screen_id::kStart);
  ASSERT_EQ(title->Box(), StartBox::IndieName);
  EXPECT_EQ(w.On<QLabel>(screen_id::kStart, "BoxHeading")->text(), "NEW INDIE - STEP 1/2");
  auto* name = w.On<QLineEdit>(screen_id::kStart, "Text1");
  EXPECT_EQ(name->maxLength(), 30);  // the new game box's limit on the first entry
  name->setText("Rock and Roll Wrestling");
  w.Click(screen_id::kStart, "BoxButton2");
  ASSERT_EQ(title->Box(), StartBox::IndieTitle);
  // Step 2's first entry holds initials, limited to 10.
  EXPECT_EQ(name->maxLength(), 10);
  w.Click(screen_id::kStart, "BoxButton3");  // Back
  ASSERT_EQ(title->Box(), StartBox::IndieName);
  // Going back gives the name entry a limit of 50, not the 30 it opened with, so each step sets
  // its own limit.
  EXPECT_EQ(name->maxLength(), 50);
  EXPECT_EQ(name->text(), "Rock and Roll Wrestling");
  w.Click(screen_id::kStart, "BoxButton2");
  ASSERT_EQ(title->Box(), StartBox::IndieTitle);
  EXPECT_EQ(w.On<QLabel>(screen_id::kStart, "BoxHeading")->text(), "NEW INDIE - STEP 2/2");
  // The initials come from the name's words: "Rock and Roll Wrestling" gives R, A, R, W,
  // upper-cased, which is "RARW". The belt names are built from them.
  EXPECT_EQ(w.On<QLineEdit>(screen_id::kStart, "Text1")->text(), "RARW");
  EXPECT_EQ(w.On<QLineEdit>(screen_id::kStart, "Text2")->text(), "RARW World Heavyweight Championship");
  // The championship names built from the initials follow the player's typing.
  auto* initials = w.On<QLineEdit>(screen_id::kStart, "Text1");
  // Selecting everything first makes the typed letters replace the initials. Each keystroke
  // updates Text2 and Text3.
  initials->selectAll();
  QTest::keyClicks(initials, "RRW");
  EXPECT_EQ(w.On<QLineEdit>(screen_id::kStart, "Text2")->text(), "RRW World Heavyweight Championship");
  EXPECT_EQ(w.On<QLineEdit>(screen_id::kStart, "Text3")->text(), "RRW World Heavyweight Champion");
  initials->selectAll();
  // Puts "RARW" back, so the founded promotion is checked under those initials.
  QTest::keyClicks(initials, "RARW");
  EXPECT_EQ(w.On<QLineEdit>(screen_id::kStart, "Text2")->text(), "RARW World Heavyweight Championship");
  w.Click(screen_id::kStart, "BoxButton2");
  w.PassLoading();
  // A founded promotion opens the chooser in Edit mode.
  EXPECT_EQ(w.Screens().Get<ChoosePromotionScreen>(screen_id::kChoosePromotion)->Chooser()->Mode(),
            ChooserMode::Edit);
  w.ConfirmToHome();
  EXPECT_EQ(At(w.game.maindata, md::OwnPromotion), "RARW");
  EXPECT_TRUE(w.prompter.Messages().empty());
}

// A game saved under another scheme and other pictures than the pack's comes back in them,
// whether it is continued or loaded: every screen, not only the one on show.
TEST(StartWalk, ContinueAndLoadOpenTheGameInItsOwnSchemeAndPictures) {
  // The two cases use different schemes and swap the two pictures, so each picture slot must take
  // its own file.
  struct Case { const char* way; const char* scheme; const char* bg1; const char* bg2; };
  const Case cases[] = {{"Continue", "Death Valley", "bg_steel.jpg", "bg_dusk.jpg"},
                        {"Load", "Bumblebee", "bg_dusk.jpg", "bg_steel.jpg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    StartWalk w;
    {
      test::FakePrompter quiet;
      test::ScriptedRng rng;
      // The saved game is made with its own quiet prompter, so its messages cannot reach
      // w.prompter.
      std::optional<Game> saved = test::NewSampleGame(w.scratch, quiet, rng);
      ASSERT_TRUE(saved);
      Set(saved->maindata, md::ColourScheme, c.scheme);
      Set(saved->maindata, md::BackgroundImage1, c.bg1);
      Set(saved->maindata, md::BackgroundImage2, c.bg2);
      ASSERT_TRUE(SaveGame(*saved, w.folder, "Career", w.clock).saved);
    }
    // If the window were already in the saved scheme, the test would pass without loading
    // anything.
    ASSERT_NE(w.ctx.roles.Scheme(), c.scheme);
    w.Click(screen_id::kStart, "ClickToPlay");
    if (std::string(c.way) == "Continue") {
      w.Click(screen_id::kStart, "Label13");
      w.Click(screen_id::kStart, "BoxButton2");
    } else {
      // The load list must hold exactly the one game saved above. Its row is clicked, then
      // BoxButton3 loads it.
      w.Click(screen_id::kStart, "Label4");
      auto* list = w.On<QListWidget>(screen_id::kStart, "List1");
      ASSERT_EQ(list->count(), 1);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
      w.Click(screen_id::kStart, "BoxButton3");
    }
    ASSERT_EQ(w.Screens().CurrentId(), QString::fromLatin1(screen_id::kHome));
    EXPECT_EQ(At(w.game.maindata, md::ColourScheme), c.scheme);
    // The colours the rules read are the ones painted.
    EXPECT_EQ(w.ctx.roles.Scheme(), c.scheme);
    // The screen on show is painted in them, and every other screen takes them as it is shown.
    EXPECT_EQ(w.Screens().Current()->styleSheet().toStdString(), SchemeStyleSheet(w.ctx.roles));
    // The manager's sheet is the one the other screens take as they are shown.
    EXPECT_EQ(w.Screens().StyleSheet().toStdString(), SchemeStyleSheet(w.ctx.roles));
    const fs::path screens = w.scratch.path() / "Data Packs" / kPack / "Images" / "Screens";
    for (const char* id : {screen_id::kHome, screen_id::kStart, screen_id::kOptions}) {
      // slot->background is 1 or 2, which picks the case's bg1 or bg2.
      const ScreenPictureSlots* slot = FindScreenPictures(id);
      ASSERT_TRUE(slot && slot->background) << id;
      const QPixmap shown = w.Screens().Find(id)->BackgroundPicture()->pixmap();
      const QImage wanted(QString::fromStdString((screens / (slot->background == 1 ? c.bg1 : c.bg2)).string()));
      ASSERT_FALSE(shown.isNull()) << id;
      // Converting to the file's format makes the comparison by pixels, not by storage format.
      EXPECT_EQ(shown.toImage().convertToFormat(wanted.format()), wanted) << id;
    }
    // For example, "loaded_Continue.png".
    w.Shot((std::string("loaded_") + c.way + ".png").c_str());
  }
}

}  // namespace
}  // namespace tb
