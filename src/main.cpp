#include <chrono>
#include <filesystem>

#include "data/game.h"
#include "data/ports.h"
#include "session/startup.h"
#include "ui/app/game_application.h"
#include "ui/app/main_window.h"
#include "ui/platform/qt_prompter.h"
#include "ui/screens/start_screen.h"
#include "ui/style/styler.h"

int main(int argc, char** argv) {
  tb::GameApplication app(argc, argv);
  tb::Game game;
  // The game folder is the current directory.
  const std::filesystem::path here = std::filesystem::current_path();
  tb::GameFolder folder(here);
  tb::QtPrompter prompter;
  // One generator for the whole run, seeded once.
  tb::StdRng rng(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  tb::SystemClock clock;

  const tb::StartupResult start = tb::RunStartup(game, folder, prompter, here.string());
  if (!start.ok) return 1;

  tb::ShowScreens shows;
  tb::AppContext ctx{game, shows, folder, prompter, rng, clock};
  tb::MainWindow window(ctx);
  // Every screen takes the stored colour scheme and pictures; the title keeps its own picture.
  tb::SetColourScheme(ctx, window.Screens());
  tb::SetBackgroundPics(ctx, window.Screens(), /*startup=*/true);
  // The start screen plays its intro, or shows the prompt at once when the intro is off.
  if (auto* title = window.Screens().Get<tb::StartScreen>(tb::screen_id::kStart)) title->StartIntro(start.introOn);
  prompter.SetParent(&window);
  app.SetPrompter(&prompter);
  window.show();
  return app.exec();
}
