// The bound of a guarded read: a call still running when it passes ends the test program at once,
// naming the row, so nothing the call reads can outlive the test that owns it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>

#include "support/not_plain.h"

namespace tb {
namespace {

using namespace std::chrono_literals;

TEST(WithinDeadline, ACallPastItsBoundEndsTheProgramNamingTheRow) {
  // A program of many threads forks unsafely: the dying part runs in a fresh start of this row.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EQ(test::WithinDeadline([] { return 7; }), 7);
  EXPECT_EQ(test::WithinDeadline(test::kHangDeadline, [] { return 8; }), 8);
  // The call waits on a local of this row for ever: left running, it would read that local after
  // the row had returned.
  EXPECT_EXIT(
      {
        std::promise<int> never;
        std::future<int> value = never.get_future();
        test::WithinDeadline(10ms, [&] { return value.get(); });
        std::fputs("the row went on past the bound\n", stderr);
      },
      ::testing::ExitedWithCode(test::kStuckExitCode),
      "WithinDeadline[.]ACallPastItsBoundEndsTheProgramNamingTheRow: a guarded call was still running");
}

}  // namespace
}  // namespace tb
