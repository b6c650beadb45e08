#pragma once
// A running game for screen tests: an empty game, a scratch game folder and fake ports.
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <utility>

#include "support/fakes.h"
#include "support/not_plain.h"
#include "ui/app/app_context.h"
#include "ui/app/main_window.h"
#include "ui/app/widgets.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/message_screen.h"
#include "home/home_fixture.h"

namespace tb::test {

// The hang bound in the toolkit's milliseconds: every wait of a window test that only guards
// against a hang (a window shown or made active, a screen reached) waits this long.
inline constexpr int kHangDeadlineMs =
    static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(kHangDeadline).count());

// Waits for the screen that follows the loading picture: the picture's own timer
// (MessageScreen::kLoadingMs) runs first, then the work after it has the whole hang bound.
// False when the screen on show is still another one then.
inline bool WaitPastLoading(ScreenManager& screens, const char* next) {
  return QTest::qWaitFor([&] { return screens.CurrentId() == QLatin1String(next); },
                         MessageScreen::kLoadingMs + kHangDeadlineMs);
}

// A child of the screen on show, by its objectName.
template <typename T = QWidget>
T* ShownChild(ScreenManager& screens, const char* name) {
  return screens.Current()->findChild<T*>(QString::fromLatin1(name));
}
// A mouse click on a button of the screen on show.
inline void ClickShown(ScreenManager& screens, const char* name) {
  auto* b = ShownChild<ClickLabel>(screens, name);
  ASSERT_NE(b, nullptr) << name;
  QTest::mouseClick(b, Qt::LeftButton);
}

struct UiWorld {
  Game game;
  ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  FakePrompter prompter;
  ScriptedRng rng;
  FixedClock clock;
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
};

// The game window on the home screen of a small built game.
struct HomeWindowWorld {
  Game game = HomeGame();
  ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  FakePrompter prompter;
  ScriptedRng rng;
  FixedClock clock;
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  MainWindow window{ctx, screen_id::kHome};
  ScreenManager& screens = window.Screens();
  HomeScreen& home = *screens.Get<HomeScreen>(screen_id::kHome);
};

// Home hooks that only count their calls.
struct CountingHomeHooks : HomeHooks {
  int stops = 0, entries = 0;
  void StopTicker() override { ++stops; }
  void EnterHome(HomeReturn) override { ++entries; }
  bool MayCloseWindow() override { return true; }
};

// The game window on the home page of a day-advance world (built by the test, calendar
// filled), with counting home hooks: for clicking "Next Day" in the window.
struct DayWindowWorld {
  explicit DayWindowWorld(Game built) : game(std::move(built)) {
    screens.SetHome(&hooks);
    screens.ReturnToHomeScreen();
  }
  Game game;
  ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  FakePrompter prompter;
  ScriptedRng rng{{0.9}};
  FixedClock clock;
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  CountingHomeHooks hooks;  // outlives the window, which may call it while closing
  MainWindow window{ctx};
  ScreenManager& screens = window.Screens();
};

}  // namespace tb::test
