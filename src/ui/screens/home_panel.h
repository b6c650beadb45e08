#pragma once
// A panel that opens over the home screen (the calendar, the logo chooser): while it is open
// the home screen is frozen and only the active day button comes back when it closes.
// Another panel can be added by name: home->AddPanel(QStringLiteral("Name"), panel) and
// opened with home->OpenPanel(QStringLiteral("Name")).
#include <QWidget>

namespace tb {

class HomePanel : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // Called when the panel opens, after the home screen was frozen: fill it from the game.
  // Return false to stay closed (after a message).
  virtual bool Opened() { return true; }
  // The backdrop drawn behind the panel (the home screen's "BlackBG"), in the home screen's
  // coordinates; an empty rectangle draws none.
  virtual QRect Backdrop() const { return geometry().adjusted(-8, -8, 8, 8); }
 signals:
  // The panel is done: the home screen hides it and thaws.
  void closeRequested();
};

}  // namespace tb
