#pragma once
// The game window over a new game on the shipped sample pack, for walks that start at the first
// show day's "Go To Show".
#include <optional>

#include "calendar/next_day.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "ui/app/main_window.h"

namespace tb::test {

struct SampleShowDayWindow {
  ScratchFolder dir;
  GameFolder folder = dir.folder();
  FakePrompter prompter;
  ScriptedRng rng{{0.3, 0.7, 0.1}};
  FixedClock clock;
  std::optional<Game> built = NewSampleGame(dir, prompter, rng);
  Game game = built ? std::move(*built) : Game{};
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  MainWindow window{ctx, screen_id::kHome};
  ScreenManager& screens = window.Screens();

  // Plays Next Day up to the first day with a show and returns to the home screen; false when
  // the first two weeks hold no show.
  bool ReachFirstShowDay() {
    DayPorts ports{rng, &folder};
    for (int day = 0; day < 14 && CanAdvanceDay(game); ++day) NextDay(game, ports);
    screens.ReturnToHomeScreen();
    return !CanAdvanceDay(game);
  }
};

}  // namespace tb::test
