#include <QApplication>
#include <chrono>
#include <filesystem>

#include "data/game.h"
#include "data/ports.h"
#include "ui/app/main_window.h"
#include "ui/platform/qt_prompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tb::Game game;
  tb::GameFolder folder(std::filesystem::current_path());
  tb::QtPrompter prompter;
  tb::StdRng rng(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  tb::SystemClock clock;
  tb::AppContext ctx{game, folder, prompter, rng, clock};
  tb::MainWindow window(ctx);
  prompter.SetParent(&window);
  window.show();
  return app.exec();
}
