#pragma once
// The base of every page of the game window.
//
// Adding a screen:
//   class RosterScreen : public Screen {
//    public:
//     RosterScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kRoster) {...}
//     bool OnOpen() override;   // fill from the game; false (after a message) refuses to open
//   };
// and one line in RegisterScreens (register_screens.cpp):  screens.Register(new RosterScreen(ctx, screens));
// Until a screen is registered, opening its id shows an empty page with a "HOME" button.
#include <QLabel>
#include <QWidget>

#include "ui/app/app_context.h"
#include "ui/app/screen_ids.h"

namespace tb {

inline constexpr int kWindowWidth = 1274;
inline constexpr int kWindowHeight = 691;

class ScreenManager;

// One page of the window (1274 x 691), created once and then only shown and hidden by the
// ScreenManager. Its objectName is the original control name ("Form3" for the home screen) and
// so are its children's, so that role tables and texts can be traced to widgets.
class Screen : public QWidget {
  Q_OBJECT
 public:
  Screen(AppContext& ctx, ScreenManager& screens, const QString& id, QWidget* parent = nullptr);

  QString Id() const { return objectName(); }

  // Called by OpenScreen before the page is shown: fill the page from the game. Return false
  // to refuse, after telling the player why through ctx.prompter; the current screen stays.
  virtual bool OnOpen() { return true; }
  // Called every time the page has become the visible one (OpenScreen, a way back, ShowScreen).
  virtual void OnShown() {}
  // Called when another page has taken its place.
  virtual void OnHidden() {}

  // The view the opener asked for (OpenOptions::mode), read in OnOpen: "" when none.
  const QString& RequestedMode() const { return mode_; }
  void SetRequestedMode(const QString& mode) { mode_ = mode; }

  // Sets the page's help text, the label named "SideLabel", when the page has one.
  void SetSideText(const QString& text);

  // The full-page background picture (behind every widget) and the heading picture along the
  // top. Both are empty labels until the styling fills them.
  QLabel* BackgroundPicture() const { return background_; }
  QLabel* HeadingPicture() const { return heading_; }

  AppContext& Context() const { return ctx_; }
  ScreenManager& Screens() const { return screens_; }

 protected:
  AppContext& ctx_;
  ScreenManager& screens_;

 private:
  QLabel* background_;
  QLabel* heading_;
  QString mode_;
};

}  // namespace tb
