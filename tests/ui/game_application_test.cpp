// An exception that no screen handled reaches the application object: the player is told, and
// the program ends at once, saving nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>

#include "ui/app/game_application.h"

namespace tb {
namespace {

// Writes each box to the error output, where the test reads it from the ended process.
class ErrorOutputPrompter final : public Prompter {
 public:
  void Message(const std::string& text, BoxIcon) override { std::fprintf(stderr, "box: %s\n", text.c_str()); }
  bool Ask(const std::string&, BoxIcon) override { return false; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
};

// An object whose handling of an event lets out what a screen's work might throw.
class Thrower final : public QObject {
 public:
  explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) raise_();
    return QObject::event(e);
  }

 private:
  std::function<void()> raise_;
};

void DeliverThrowing(std::function<void()> raise) {
  static ErrorOutputPrompter prompter;
  auto* app = dynamic_cast<GameApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  app->SetPrompter(&prompter);
  Thrower thrower(std::move(raise));
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&thrower, &event);
}

TEST(GameApplication, AnExceptionOutOfAnEventIsToldAndEndsTheProgram) {
  // The process is started afresh for each case: the one running the tests holds Qt's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(DeliverThrowing([] { throw std::bad_alloc(); }), testing::ExitedWithCode(kUnhandledErrorExit),
              "box: Turnbrawl has run out of memory and must close");
  EXPECT_EXIT(DeliverThrowing([] { throw std::runtime_error("stoi"); }), testing::ExitedWithCode(kUnhandledErrorExit),
              "box: Turnbrawl has met an error it cannot recover from and must close");
}

}  // namespace
}  // namespace tb
