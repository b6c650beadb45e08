// The start screen's slow clicks timed in the game window (offscreen), from the click to the
// repainted window: the first click, "Use This Data Pack" and "Load This Saved Game", the last
// two bringing another colour scheme than the one shown. Each iteration builds a fresh window,
// so every click meets screens that have not been shown yet, as the player's does. On the
// shipped sample world and on one twenty times larger.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <optional>

#include "big_world.h"
#include "data/maindata.h"
#include "session/save.h"
#include "session/schemes.h"
#include "session/startup.h"
#include "ui/app/main_window.h"
#include "ui/screens/start_screen.h"
#include "ui/style/styler.h"

namespace {

namespace fs = std::filesystem;
using namespace tb;

// The event loop's pass after a click: posted layouts, polishing and the window's repaint.
void Settle() { QApplication::processEvents(); }

// A scheme other than `shown`.
std::string OtherScheme(const std::string& shown) {
  for (const ColourScheme& s : ColourSchemes())
    if (s.name != shown) return std::string(s.name);
  return shown;
}

// The program as main() starts it in a game folder, showing the start screen's prompt.
struct Program {
  explicit Program(const fs::path& root) : folder(root) {
    ok = RunStartup(game, folder, prompter, root.string()).ok;
    window.emplace(ctx);
    SetColourScheme(ctx, window->Screens());
    SetBackgroundPics(ctx, window->Screens(), /*startup=*/true);
    Start()->StartIntro(false);
    window->show();
    Settle();
  }
  ScreenManager& Screens() { return window->Screens(); }
  StartScreen* Start() { return Screens().Get<StartScreen>(screen_id::kStart); }
  QWidget* On(const char* screen, const char* name) {
    return Screens().Find(QString::fromLatin1(screen))->findChild<QWidget*>(QString::fromLatin1(name));
  }
  void Click(const char* screen, const char* name) {
    QTest::mouseClick(On(screen, name), Qt::LeftButton);
    Settle();
  }
  // Shows another scheme than the one `coming` brings, as a pack or save chosen by the player may.
  void ShowSchemeOtherThan(const std::string& coming) {
    Set(game.maindata, md::ColourScheme, OtherScheme(coming));
    SetColourScheme(ctx, Screens());
    SetBackgroundPics(ctx, Screens());
    Settle();
  }

  Game game;
  GameFolder folder;
  bench::QuietPrompter prompter;
  StdRng rng{7};
  SystemClock clock;
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  std::optional<MainWindow> window;
  bool ok = false;
};

// Times one click per iteration in a freshly started program: `prepare` (untimed) brings it to
// the click, then `button` on `screen` is clicked, and `done` tells whether the click did its work.
void TimeClick(benchmark::State& state, const fs::path& root, const std::function<bool(Program&)>& prepare,
               const char* screen, const char* button, const std::function<bool(Program&)>& done) {
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Program> p(std::in_place, root);
    if (!p->ok || !prepare(*p)) { state.SkipWithError("the program did not come to the click"); break; }
    state.ResumeTiming();
    p->Click(screen, button);
    state.PauseTiming();
    if (!done(*p)) { state.SkipWithError("the click did not do its work"); break; }
    p.reset();
    state.ResumeTiming();
  }
  fs::remove_all(root);
}

void BM_FirstStartClickInWindow(benchmark::State& state) {
  TimeClick(
      state, bench::PrepareGameFolder("first-click", static_cast<int>(state.range(0))), [](Program&) { return true; },
      screen_id::kStart, "ClickToPlay", [](Program& p) { return p.Start()->Box() == StartBox::NewGame; });
}
BENCHMARK(BM_FirstStartClickInWindow)->Arg(1)->Arg(20)->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_UseThisDataPackInWindow(benchmark::State& state) {
  const fs::path root = bench::PrepareGameFolder("use-pack", static_cast<int>(state.range(0)));
  List packData;
  ReadListFile(root / "Data Packs" / bench::kSamplePack / "maindata.tb1", packData);
  const std::string packScheme = At(packData, md::ColourScheme);
  TimeClick(
      state, root,
      [&](Program& p) {
        p.Click(screen_id::kStart, "ClickToPlay");
        p.Click(screen_id::kStart, "BoxButton1");  // "Change"
        p.ShowSchemeOtherThan(packScheme);
        return p.Screens().CurrentId() == QLatin1String(screen_id::kDataPackChooser);
      },
      screen_id::kDataPackChooser, "UseButton",
      [&](Program& p) {
        return p.Screens().CurrentId() == QLatin1String(screen_id::kStart) && p.ctx.roles.Scheme() == packScheme;
      });
}
BENCHMARK(BM_UseThisDataPackInWindow)->Arg(1)->Arg(20)->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_LoadThisSavedGameInWindow(benchmark::State& state) {
  const fs::path root = bench::PrepareGameFolder("load-save", static_cast<int>(state.range(0)));
  const std::string savedScheme = "Death Valley";
  {
    Game saved;
    SystemClock clock;
    if (!bench::NewGame(root, saved)) { state.SkipWithError("no new game"); return; }
    Set(saved.maindata, md::ColourScheme, savedScheme);
    if (!SaveGame(saved, GameFolder(root), "Bench", clock).saved) { state.SkipWithError("no save"); return; }
  }
  TimeClick(
      state, root,
      [&](Program& p) {
        p.Click(screen_id::kStart, "ClickToPlay");
        p.Click(screen_id::kStart, "Label4");  // "LOAD"
        auto* list = static_cast<QListWidget*>(p.On(screen_id::kStart, "List1"));
        if (list->count() < 1) return false;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        p.ShowSchemeOtherThan(savedScheme);
        return true;
      },
      screen_id::kStart, "BoxButton3",  // "Load This Saved Game"
      [&](Program& p) {
        return p.Screens().CurrentId() == QLatin1String(screen_id::kHome) && p.ctx.roles.Scheme() == savedScheme;
      });
}
BENCHMARK(BM_LoadThisSavedGameInWindow)->Arg(1)->Arg(20)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
