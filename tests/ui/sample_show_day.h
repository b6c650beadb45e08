#pragma once
// The game window over a new game on the shipped sample pack, for walks that start at the first
// show day's "Go To Show".
#include <QImage>
#include <QLabel>
#include <functional>
#include <optional>

#include "calendar/next_day.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "data/maindata.h"
#include "ui/app/main_window.h"
#include "ui/style/styler.h"
#include "screenshots.h"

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

  // A visible child of the screen on show, by its objectName; nullptr when hidden or missing.
  QWidget* Shown(const char* name) {
    auto* c = screens.Current()->findChild<QWidget*>(QString::fromLatin1(name));
    return c && c->isVisible() ? c : nullptr;
  }
  // The caption of a visible label of the screen on show ("" when there is none).
  QString Caption(const char* name) {
    auto* l = qobject_cast<QLabel*>(Shown(name));
    return l ? l->text() : QString();
  }

  // Paints every screen in `scheme` (then runs `repaint`, for a screen that draws its own
  // colours) and saves the window as "<view>-<scheme>.png" among the screenshots; the picture,
  // null when it could not be saved.
  QImage ShotInScheme(const ColourScheme& scheme, const std::string& view, const std::function<void()>& repaint = {}) {
    Set(game.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(ctx, screens);
    SetBackgroundPics(ctx, screens);
    if (repaint) repaint();
    const QString file = SchemeShotFile(QString::fromStdString(view), scheme.name);
    const QImage shot = window.grab().toImage();
    return shot.save(file) ? shot : QImage();
  }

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
