/*
 * Keeps one Screen per id, both in a hash and as a stack page, and makes a placeholder on first
 * use of an unknown id. OpenScreen lets the target prepare itself or refuse, while
 * ReturnToHomeScreen and ShowScreen switch without asking; all three end in Switch. A screen gets
 * the style sheet only when it is about to be prepared or seen.
 */
#include "ui/app/screen_manager.h"

#include "ui/app/placeholder_screen.h"

namespace tb {

ScreenManager::ScreenManager(AppContext& ctx, QStackedWidget* stack) : QObject(stack), ctx_(ctx), stack_(stack) {}

void ScreenManager::Register(Screen* screen) {
  const QString id = screen->Id();
  // The old page is deleted later rather than at once, and the new one becomes current in its
  // place if the old one was current.
  if (auto old = pages_.value(id); old && old != screen) {
    const bool wasCurrent = stack_->currentWidget() == old;
    stack_->removeWidget(old);
    old->deleteLater();
    stack_->addWidget(screen);
    if (wasCurrent) stack_->setCurrentWidget(screen);
  } else {
    stack_->addWidget(screen);
  }
  pages_.insert(id, screen);
  if (stack_->currentWidget() == screen) BringStyleUpToDate(screen);
}

Screen* ScreenManager::Find(const QString& id) {
  if (auto s = pages_.value(id)) return s;
  // The placeholder goes through Register, so a real screen registered later under the same id
  // replaces it.
  auto* page = new PlaceholderScreen(ctx_, *this, id);
  Register(page);
  return page;
}

Screen* ScreenManager::Current() const { return qobject_cast<Screen*>(stack_->currentWidget()); }

QString ScreenManager::CurrentId() const {
  auto* s = Current();
  return s ? s->Id() : QString();
}

bool ScreenManager::OpenScreen(const QString& id, const OpenOptions& options) {
  Screen* target = Find(id);
  const bool fromHome = CurrentId() == QLatin1String(screen_id::kHome);
  target->SetRequestedMode(options.mode);
  BringStyleUpToDate(target);  // the preparation may size controls by their style
  const bool ready = options.prepare ? options.prepare(*target) : target->OnOpen();
  if (!ready) return false;
  // Stopped only once the target has accepted, so a refusal leaves the ticker running.
  if (fromHome && !options.keepTicker && home_) home_->StopTicker();
  if (!options.sideText.isNull()) target->SetSideText(options.sideText);
  Switch(target, options.focus);
  return true;
}

void ScreenManager::ReturnToHomeScreen(HomeReturn how) {
  Screen* home = Find(screen_id::kHome);
  BringStyleUpToDate(home);  // entering home fills its panels, which may size controls by their style
  if (home_) home_->EnterHome(how);
  Switch(home, {});
}

void ScreenManager::ShowScreen(const QString& id) { Switch(Find(id), {}); }

void ScreenManager::Switch(Screen* target, const QString& focus) {
  Screen* current = Current();
  // Showing home for the first time marks a game as running, and from then on MayCloseWindow asks
  // the home screen.
  if (target->Id() == QLatin1String(screen_id::kHome)) running_ = true;
  BringStyleUpToDate(target);
  stack_->setCurrentWidget(target);
  QWidget* focusTarget = focus.isEmpty() ? nullptr : target->findChild<QWidget*>(focus);
  (focusTarget ? focusTarget : static_cast<QWidget*>(target))->setFocus();
  // The old page gets OnHidden only after the new one is current and focused. Reshowing the same
  // page skips OnHidden but still calls OnShown and emits screenShown.
  if (current && current != target) current->OnHidden();
  target->OnShown();
  emit screenShown(target->Id());
}

void ScreenManager::SetStyleSheet(const QString& sheet) {
  sheet_ = sheet;
  if (Screen* shown = Current()) BringStyleUpToDate(shown);
}

void ScreenManager::BringStyleUpToDate(Screen* screen) {
  if (screen->styleSheet() != sheet_) screen->setStyleSheet(sheet_);
}

bool ScreenManager::MayCloseWindow() {
  if (!running_ || !home_) return true;
  return home_->MayCloseWindow();
}

}  // namespace tb
