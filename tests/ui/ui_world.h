#pragma once
// A running game for screen tests: an empty game, a scratch game folder and fake ports.
#include "support/fakes.h"
#include "ui/app/app_context.h"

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

}  // namespace tb::test
