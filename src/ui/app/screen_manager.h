#pragma once
// The one way between screens. Every page lives in one stack inside the main window; exactly
// one is visible.
//
//   screens.OpenScreen(screen_id::kRoster, OpenOptions::Help("...", "MSFlexGrid1"));
//   screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);   // a screen's "HOME"
//   screens.ShowScreen(screen_id::kBooking);                     // "Back To Booking" and the like
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <functional>

#include "ui/app/screen.h"

namespace tb {

// How a screen goes back home (the variants differ in the ticker and the unread count).
enum class HomeReturn {
  Standard,             // rebuild the ticker when it is on, refresh the momentum
  WithUnreadRecount,    // recount the unread messages first, then as Standard
  ResumeOnly,           // restart the ticker's timer without rebuilding its text
  NoTicker,             // leave the ticker alone (the options screen opened from home)
  TickerShownOrHidden,  // entering a new game: show or hide the ticker by the option
};

// What the home screen does when it is left or entered; the home screen implements it.
class HomeHooks {
 public:
  virtual ~HomeHooks() = default;
  virtual void StopTicker() = 0;
  // Runs the variant's steps (unread recount, ticker, momentum) before home is shown.
  virtual void EnterHome(HomeReturn how) = 0;
  // The window's close box was used while a game runs: true when the window may close.
  virtual bool MayCloseWindow() = 0;
};

struct OpenOptions {
  // The target's preparation (its own operations). Return false to refuse: the current screen
  // stays and, on the home screen, the ticker keeps running. Without it the target's OnOpen runs.
  std::function<bool(Screen&)> prepare;
  QString sideText;          // the target's help text, when given
  QString focus;             // objectName of the child that gets the focus ("" = the screen)
  QString mode;              // which view the opener wants (the target reads RequestedMode())
  bool keepTicker = false;   // the options screen lets the ticker run on behind it

  // Shorthands: OpenOptions::Help("..."), OpenOptions::Help("...", "MSFlexGrid1").
  static OpenOptions Help(const QString& text, const QString& focusChild = {}) {
    OpenOptions o;
    o.sideText = text;
    o.focus = focusChild;
    return o;
  }
  static OpenOptions Mode(const QString& view, const QString& text = QString(), const QString& focusChild = {}) {
    OpenOptions o = Help(text, focusChild);
    o.mode = view;
    return o;
  }
  static OpenOptions Prepared(std::function<bool(Screen&)> prep) {
    OpenOptions o;
    o.prepare = std::move(prep);
    return o;
  }
};

class ScreenManager : public QObject {
  Q_OBJECT
 public:
  ScreenManager(AppContext& ctx, QStackedWidget* stack);

  // Adds a screen (the manager owns it). A screen with the same id, such as the empty page
  // standing in for a screen not built yet, is replaced.
  void Register(Screen* screen);
  // The screen with that id; an empty page with a "HOME" button is made for an unknown id.
  Screen* Find(const QString& id);
  template <typename T>
  T* Get(const QString& id) { return qobject_cast<T*>(Find(id)); }
  bool IsRegistered(const QString& id) const { return pages_.contains(id); }

  Screen* Current() const;
  QString CurrentId() const;

  // Leaves the current screen for another: stop the ticker when leaving home, prepare the
  // target, set its help text, show it, focus it. False when the preparation refused.
  bool OpenScreen(const QString& id, const OpenOptions& options = {});
  // The one way back home.
  void ReturnToHomeScreen(HomeReturn how = HomeReturn::Standard);
  // Shows a screen in the current one's place and focuses it, with nothing else
  // ("Back To Booking", the start screen's way into a game, the news screen).
  void ShowScreen(const QString& id);

  // The colour scheme's style sheet. The screen on show takes it at once and every other screen
  // when it is next shown, so a change of scheme restyles the one screen the player sees rather
  // than every control of every screen.
  void SetStyleSheet(const QString& sheet);
  const QString& StyleSheet() const { return sheet_; }
  // Gives a screen the current style sheet when it still has an older one; the way onto every
  // screen calls it before the screen is prepared and shown.
  void BringStyleUpToDate(Screen* screen);

  void SetHome(HomeHooks* home) { home_ = home; }
  HomeHooks* Home() const { return home_; }
  // A game is running from the first time home is shown until SetGameRunning(false).
  bool GameRunning() const { return running_; }
  void SetGameRunning(bool running) { running_ = running; }
  // The window's close box: asks the home screen while a game runs.
  bool MayCloseWindow();
  // Ends the program (after "Exit Game" and the like have done their own steps).
  void RequestQuit() { emit quitRequested(); }

 signals:
  void quitRequested();
  void screenShown(const QString& id);

 private:
  void Switch(Screen* target, const QString& focus);

  AppContext& ctx_;
  QStackedWidget* stack_;
  QHash<QString, QPointer<Screen>> pages_;
  HomeHooks* home_ = nullptr;
  bool running_ = false;
  QString sheet_;
};

// Registers every screen the game has; defined in register_screens.cpp.
void RegisterScreens(ScreenManager& screens, AppContext& ctx);

}  // namespace tb
