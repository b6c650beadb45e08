#pragma once
// The program's application object. Qt cannot carry an exception through its event loop, so one
// that no screen handled (the game out of memory, say) is caught here, where Qt hands out every
// event: the player is told, and the program ends at once without saving, so every saved game stays
// as it was. A save cut short this way is finished or undone at the next start, as after a crash.
// While the box is up nothing of the game runs: only the box's own events are delivered.
#include <QApplication>
#include <QSet>

#include <atomic>

#include "data/ports.h"

namespace tb {

inline constexpr const char* kOutOfMemoryMessage =
    "Turnbrawl has run out of memory and must close.\n\n"
    "Your saved games have not been changed; what happened since your last save is lost.";
inline constexpr const char* kUnexpectedErrorMessage =
    "Turnbrawl has met an error it cannot recover from and must close.\n\n"
    "Your saved games have not been changed; what happened since your last save is lost.";
// The program's exit status after such an error.
inline constexpr int kUnhandledErrorExit = 3;

class GameApplication : public QApplication {
 public:
  GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  // The box the message goes to; before it is set the message is only written to the error output.
  void SetPrompter(Prompter* prompter) { prompter_ = prompter; }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  [[noreturn]] void Fail(const char* message);
  // Whether an event for `receiver` is the box's own once the game has failed.
  bool ForTheBox(const QObject* receiver, const QEvent* event) const;

  Prompter* prompter_ = nullptr;
  std::atomic<bool> failing_{false};
  // The windows that were open when the game failed: the game's, none of them the box.
  QSet<const QObject*> gameWindows_;
};

}  // namespace tb
