// The leak check of the screens' tests finds what a thread of Qt's still holds while the program
// exits: a pooled thread frees its per-thread record in its thread-local clean-up, after the pool
// has stopped waiting for it, so on a busy machine the program can end first.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <chrono>
#include <thread>

namespace tb {
namespace {

// Holds a pooled thread in its thread-local clean-up, after the pool saw it finish.
struct SlowToEnd {
  ~SlowToEnd() { std::this_thread::sleep_for(std::chrono::seconds(2)); }
};

// The leak check runs when the program ends, so this test passes or fails there.
TEST(ProgramExit, ARecordAPooledThreadHoldsWhileEndingIsNotReportedAsLost) {
#if defined(__has_feature)
#if !__has_feature(address_sanitizer)
  GTEST_SKIP() << "no leak check in this build";
#endif
#else
  GTEST_SKIP() << "no leak check in this build";
#endif
  QThreadPool pool;
  pool.start([] {
    thread_local SlowToEnd slow;
    (void)slow;
  });
  pool.waitForDone();
}

}  // namespace
}  // namespace tb
