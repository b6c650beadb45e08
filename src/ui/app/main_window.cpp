/*
 * Builds the window around a stacked widget that the ScreenManager fills and switches, and lets it
 * close only after a quit request or with the manager's consent.
 */
#include "ui/app/main_window.h"

#include <QApplication>
#include <QCloseEvent>

namespace tb {

MainWindow::MainWindow(AppContext& ctx, const QString& first) {
  setWindowTitle(QStringLiteral("Turnbrawl: Zenthar Edition"));
  setFixedSize(kWindowWidth, kWindowHeight);
  stack_ = new QStackedWidget(this);
  stack_->setObjectName(QStringLiteral("Screens"));
  setCentralWidget(stack_);
  screens_ = new ScreenManager(ctx, stack_);
  RegisterScreens(*screens_, ctx);
  screens_->ShowScreen(first);
  connect(screens_, &ScreenManager::quitRequested, this, [this] {
    // Set before close() so that closeEvent accepts at once instead of asking the home screen
    // again.
    leaving_ = true;
    close();
    QCoreApplication::quit();
  });
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (leaving_ || screens_->MayCloseWindow()) {
    leaving_ = true;
    e->accept();
  } else {
    e->ignore();
  }
}

}  // namespace tb
