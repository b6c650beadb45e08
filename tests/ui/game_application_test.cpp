// An exception that no screen handled reaches the application object: the player is told, and
// the program ends at once, saving nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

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

// Writes the box to the error output and keeps the event loop turning a while, as the real box's
// exec() does until the player closes it.
class SpinningPrompter final : public Prompter {
 public:
  void Message(const std::string& text, BoxIcon) override {
    std::fprintf(stderr, "box: %s\n", text.c_str());
    QElapsedTimer up;
    up.start();
    while (up.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  bool Ask(const std::string&, BoxIcon) override { return false; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
};

void DeliverThrowing(std::function<void()> raise, Prompter& prompter) {
  auto* app = dynamic_cast<GameApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  app->SetPrompter(&prompter);
  Thrower thrower(std::move(raise));
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&thrower, &event);
}

void DeliverThrowing(std::function<void()> raise) {
  static ErrorOutputPrompter prompter;
  DeliverThrowing(std::move(raise), prompter);
}

TEST(GameApplication, AnExceptionOutOfAnEventIsToldAndEndsTheProgram) {
  // The process is started afresh for each case: the one running the tests holds Qt's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(DeliverThrowing([] { throw std::bad_alloc(); }), testing::ExitedWithCode(kUnhandledErrorExit),
              "box: Turnbrawl has run out of memory and must close");
  EXPECT_EXIT(DeliverThrowing([] { throw std::runtime_error("stoi"); }), testing::ExitedWithCode(kUnhandledErrorExit),
              "box: Turnbrawl has met an error it cannot recover from and must close");
}

// The game's window, a timer of its screens that has been running, and a call the failed work
// posted to the window: none of them runs again once the box is up.
void FailWhileTheGameRuns() {
  QWidget window;
  QTimer timer;
  bool ran = false;
  QObject::connect(&timer, &QTimer::timeout, [&ran] {
    ran = true;
    std::fprintf(stderr, "the game ran\n");
  });
  timer.start(10);
  for (int turn = 0; !ran && turn < 1000; ++turn) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  SpinningPrompter box;
  DeliverThrowing(
      [&window] {
        QMetaObject::invokeMethod(&window, [] { std::fprintf(stderr, "the game ran\n"); }, Qt::QueuedConnection);
        throw std::bad_alloc();
      },
      box);
}

// The ended process's error output: the game ran before the box, and not once after it.
class RanBeforeTheBoxOnly final : public testing::MatcherInterface<const std::string&> {
 public:
  bool MatchAndExplain(const std::string& out, testing::MatchResultListener*) const override {
    const std::size_t box = out.find("box: Turnbrawl has run out of memory");
    return box != std::string::npos && out.find("the game ran") < box &&
           out.find("the game ran", box) == std::string::npos;
  }
  void DescribeTo(std::ostream* os) const override { *os << "the game ran before the box and never after it"; }
};

TEST(GameApplication, NothingOfTheGameRunsWhileTheBoxIsUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FailWhileTheGameRuns(), testing::ExitedWithCode(kUnhandledErrorExit),
              testing::MakeMatcher(new RanBeforeTheBoxOnly));
}

}  // namespace
}  // namespace tb
