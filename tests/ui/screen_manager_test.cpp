/*
 * Checks the game window's title, fixed size and first screen, and two ways the screen manager
 * opens pages. An unbuilt page still opens, showing the help text it is given in its side label. A
 * registered page whose OnOpen returns false is refused, and the screen on show stays. World
 * builds the context's parts before ctx, which holds them by reference.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "support/fakes.h"
#include "ui/app/main_window.h"

namespace tb {
namespace {

struct World {
  Game game;
  test::ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  test::FakePrompter prompter;
  test::ScriptedRng rng;
  test::FixedClock clock;
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
};

// A page that refuses to open, as a screen does when its checks fail.
class Refusing : public Screen {
 public:
  Refusing(AppContext& ctx, ScreenManager& s) : Screen(ctx, s, QStringLiteral("Form99")) {}
  // Returning false is the refusal that OpenScreen reports and that leaves the current screen on
  // show.
  bool OnOpen() override { return false; }
};

TEST(MainWindow, IsTheFixedSizeGameWindow) {
  World w;
  MainWindow window(w.ctx);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Turnbrawl: Zenthar Edition"));
  EXPECT_EQ(window.size(), QSize(1274, 691));
  // Without a start screen the window opens on Form1.
  EXPECT_EQ(window.Screens().CurrentId(), QStringLiteral("Form1"));
}

TEST(ScreenManager, UnbuiltScreensAreEmptyPagesWithAWayBack) {
  World w;
  MainWindow window(w.ctx);
  auto& screens = window.Screens();
  ASSERT_TRUE(screens.OpenScreen(screen_id::kFeedback, OpenOptions::Help(QStringLiteral("help"))));
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form23"));
  auto* side = screens.Current()->findChild<QLabel*>(QStringLiteral("SideLabel"));
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->text(), QStringLiteral("help"));
  // A refusal keeps the current screen.
  screens.Register(new Refusing(w.ctx, screens));
  EXPECT_FALSE(screens.OpenScreen(QStringLiteral("Form99")));
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form23"));
}

}  // namespace
}  // namespace tb
