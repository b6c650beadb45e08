#pragma once
// The home screen (Form3): date, balance, rating and momentum, today's show, the next Big
// Show, the inbox button, the menu to every other screen, the news ticker, and the panels that
// open over it (calendar, logo chooser, save slots).
#include <QHash>
#include <QTimer>
#include <vector>

#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"
#include "ui/screens/home_panel.h"
#include "home/home_menu.h"
#include "home/ticker.h"

class QLabel;

namespace tb {

class WheelGrid;
class CalendarPanel;
class LogoChooserPanel;
class SavePanel;

class HomeScreen : public Screen, public HomeHooks {
  Q_OBJECT
 public:
  HomeScreen(AppContext& ctx, ScreenManager& screens);

  // Every label, picture and button from the game's state.
  void RefreshFromGame();
  void RefreshUnreadCount();

  // The ticker: rebuilt from the game and started when the option is "On"; stopped; resumed
  // without a rebuild.
  void StartTicker();
  void StopTicker() override;
  void ResumeTicker();
  bool TickerRunning() const { return timer_.isActive(); }
  const TickerScroller& Ticker() const { return ticker_; }
  // One scroll step, as the 150 ms timer does.
  void TickerTick();

  void EnterHome(HomeReturn how) override;
  bool MayCloseWindow() override;

  // Freeze and thaw the screen around a panel. Thawing enables only the active day button.
  void DisableHomeScreen();
  void EnableHomeScreen();
  bool Frozen() const { return frozen_; }

  // Panels: add one under a name; open it (false when it refused or is unknown).
  void AddPanel(const QString& name, HomePanel* panel);
  bool OpenPanel(const QString& name);
  HomePanel* Panel(const QString& name) const { return panels_.value(name); }
  HomePanel* OpenedPanel() const { return open_; }
  // "Save": the save slots panel over the frozen screen.
  void OpenSavePanel();

  // The menu as the player uses it (also what the tests drive).
  const HomeMenu& Menu() const { return menu_; }
  void HoverHeader(MenuColumn c);
  void HoverItem(const QString& control);
  void HoverBackground();
  void ClickItem(const QString& control);
  void ExitGame();
  // The change history opened on the rating or the momentum (ignored while a panel is open).
  void OpenChangeHistory(std::size_t choice);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The menu's headers and items report the pointer's leaving them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStatus();
  void BuildMenu();
  void BuildButtons();
  void BuildPanels();
  void ApplyMenu();
  void ApplyDayButtons();
  void ClosePanel();
  bool OpenFromMenu(const char* id, const QString& mode, const QString& sideText, const QString& focus = {});

  HomeMenu menu_;
  TickerScroller ticker_;
  QTimer timer_;
  bool frozen_ = false;
  QHash<QString, QLabel*> w_;                  // every named control, by objectName
  std::vector<ClickLabel*> headers_, items_;  // in MenuHeaders()/MenuItems() order
  QHash<QString, HomePanel*> panels_;
  HomePanel* open_ = nullptr;
  QWidget* blackBG_ = nullptr;
  SavePanel* savePanel_ = nullptr;
};

}  // namespace tb
