#pragma once
// A running game for screen tests: an empty game, a scratch game folder and fake ports.
#include "support/fakes.h"
#include "ui/app/app_context.h"
#include "ui/app/main_window.h"
#include "ui/screens/home_screen.h"
#include "world/home_fixture.h"

namespace tb::test {

struct UiWorld {
  Game game;
  ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  FakePrompter prompter;
  ScriptedRng rng;
  FixedClock clock;
  AppContext ctx{game, folder, prompter, rng, clock};
};

// The game window on the home screen of a small built game.
struct HomeWindowWorld {
  Game game = HomeGame();
  ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  FakePrompter prompter;
  ScriptedRng rng;
  FixedClock clock;
  AppContext ctx{game, folder, prompter, rng, clock};
  MainWindow window{ctx, screen_id::kHome};
  ScreenManager& screens = window.Screens();
  HomeScreen& home = *screens.Get<HomeScreen>(screen_id::kHome);
};

}  // namespace tb::test
