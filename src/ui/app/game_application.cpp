#include "ui/app/game_application.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace tb {

bool GameApplication::notify(QObject* receiver, QEvent* event) {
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

void GameApplication::Fail(const char* message) {
  std::fprintf(stderr, "%s\n", message);
  std::fflush(stderr);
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
