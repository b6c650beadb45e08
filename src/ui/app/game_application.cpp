#include "ui/app/game_application.h"

#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace tb {

bool GameApplication::notify(QObject* receiver, QEvent* event) {
  // The box runs an event loop inside the failed event; the game's timers, posted calls and input
  // would run on a world the failed work may have left half changed.
  if (failing_ && !ForTheBox(receiver, event)) return false;
  const char* failed = nullptr;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    failed = kOutOfMemoryMessage;
  } catch (...) {
    failed = kUnexpectedErrorMessage;
  }
  // Told outside the handler, so what the failed work held is released before the box opens.
  Fail(failed);
}

bool GameApplication::ForTheBox(const QObject* receiver, const QEvent* event) const {
  if (receiver->isWindowType()) return !gameWindows_.contains(receiver);
  for (const QObject* o = receiver; o; o = o->parent())
    if (o->isWidgetType()) return !gameWindows_.contains(static_cast<const QWidget*>(o)->window());
  // Outside every window: a timer of the game's screens is such an object; the rest (the windowing
  // system's sockets, say) is the event loop's own work, which the box needs.
  return event->type() != QEvent::Timer;
}

void GameApplication::Fail(const char* message) {
  std::fprintf(stderr, "%s\n", message);
  std::fflush(stderr);
  // A failure inside the box's own events: the message above is all that can be said.
  if (failing_.exchange(true)) std::_Exit(kUnhandledErrorExit);
  for (const QWidget* w : topLevelWidgets()) gameWindows_.insert(w);
  for (const QWindow* w : allWindows()) gameWindows_.insert(w);
  try {
    if (prompter_) prompter_->Message(message, BoxIcon::Critical);
  } catch (...) {
    // The box itself failed: the message above is all that can be said.
  }
  // Ends here: nothing that runs on a normal way out (a screen closing, a destructor) gets the chance
  // to write over the player's files with a world the failed work may have left half changed.
  std::_Exit(kUnhandledErrorExit);
}

}  // namespace tb
