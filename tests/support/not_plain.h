#pragma once
// Something other than a plain file where the game reads one, and a deadline for the call that
// reads it, so that a hang fails its test by name well before the test runner's limit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace tb::test {

// Puts a named pipe at `path` (replacing whatever was there).
inline bool MakePipe(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path.parent_path(), ec);
#if defined(_WIN32)
  return false;
#else
  return ::mkfifo(path.c_str(), 0644) == 0;
#endif
}

// What a test puts in place of a file: a named pipe (a plain read waits on it for ever), a folder,
// or a link to the file's own content moved beside it (a link is never followed).
enum class InPlace { Pipe, Folder, Link };

inline std::string InPlaceName(InPlace what) {
  return what == InPlace::Pipe ? "a pipe" : what == InPlace::Folder ? "a folder" : "a link";
}

inline void PutInPlace(const std::filesystem::path& file, InPlace what) {
  namespace fs = std::filesystem;
  switch (what) {
    case InPlace::Pipe: ASSERT_TRUE(MakePipe(file)); return;
    case InPlace::Folder: fs::remove(file); fs::create_directories(file); return;
    case InPlace::Link: {
      fs::path real = file;
      real += ".real";
      fs::rename(file, real);
      fs::create_symlink(real.filename(), file);
      return;
    }
  }
}

// Every file with every kind of thing put in its place, one row each.
inline std::vector<std::pair<std::string, InPlace>> Rows(std::initializer_list<const char*> files) {
  std::vector<std::pair<std::string, InPlace>> rows;
  for (const char* f : files)
    for (InPlace what : {InPlace::Pipe, InPlace::Folder, InPlace::Link}) rows.emplace_back(f, what);
  return rows;
}

// How long a guarded call may take. The calls refuse a pipe, a folder or an oversized file on its
// kind or size before reading, so they return in milliseconds; one that reads a pipe waits for
// ever instead, and this bound only decides how soon that fails. Far above what the busiest machine
// makes of a few milliseconds (the sanitizer build slows them tenfold, a load of 30 on 8 cores
// fourfold more), yet a table of six rows that all wait still fails inside the test runner's limit.
inline constexpr std::chrono::seconds kHangDeadline{30};
// The exit code of a test program ended by a guarded call that passed its bound.
inline constexpr int kStuckExitCode = 3;

// Ends the test program at once, naming the running test: a guarded call still running at its
// bound may hold references into the test's locals, so nothing may run after the test returns.
[[noreturn]] inline void EndStuckTest(std::chrono::milliseconds bound) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "(no test)";
  std::fprintf(stderr, "Failure: %s: a guarded call was still running after %lld ms; ending the test program\n",
               name.c_str(), static_cast<long long>(bound.count()));
  std::fflush(nullptr);
  std::_Exit(kStuckExitCode);
}

// The call's result. When it has not returned within `bound`, the test fails and the test program
// ends then and there (EndStuckTest), so nothing the call reads outlives the test.
template <typename Call>
auto WithinDeadline(std::chrono::milliseconds bound, Call call) -> decltype(call()) {
  auto done = std::async(std::launch::async, std::move(call));
  if (done.wait_for(bound) != std::future_status::ready) EndStuckTest(bound);
  return done.get();
}

template <typename Call>
auto WithinDeadline(Call call) -> decltype(call()) {
  return WithinDeadline(kHangDeadline, std::move(call));
}

}  // namespace tb::test
