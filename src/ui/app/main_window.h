#pragma once
// The game's one top-level window: 1274 x 691, holding every screen as a page.
#include <QMainWindow>
#include <QStackedWidget>

#include "ui/app/screen_manager.h"

namespace tb {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Builds the window and every registered screen, showing `first` (the start screen by default).
  explicit MainWindow(AppContext& ctx, const QString& first = screen_id::kStart);
  ScreenManager& Screens() { return *screens_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QStackedWidget* stack_;
  ScreenManager* screens_;
  bool leaving_ = false;
};

}  // namespace tb
