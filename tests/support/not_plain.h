#pragma once
// Something other than a plain file where the game reads one, and a deadline for the call that
// reads it, so that a hang fails its test by name well before the test runner's limit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <initializer_list>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

// The call's result when it returned before the deadline; nullopt when it did not. A call still
// waiting then is released by opening and closing the write end of each of `pipes` (its reader
// sees an empty file), so it never keeps the test process waiting after the test.
template <typename Call>
auto WithinDeadline(Call call, const std::vector<std::filesystem::path>& pipes = {})
    -> std::optional<decltype(call())> {
  using namespace std::chrono_literals;
  auto done = std::async(std::launch::async, std::move(call));
  if (done.wait_for(kHangDeadline) == std::future_status::ready) return done.get();
  // A reader may reach several pipes one after another: keep releasing until it returns.
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (done.wait_for(10ms) != std::future_status::ready && std::chrono::steady_clock::now() < giveUp) {
#if !defined(_WIN32)
    for (const auto& p : pipes) {
      const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);  // fails while nobody reads
      if (fd >= 0) ::close(fd);
    }
#endif
  }
  if (done.wait_for(0s) != std::future_status::ready) {
    // Still stuck: leave it behind rather than wait in the future's destructor.
    new std::future<decltype(call())>(std::move(done));
    return std::nullopt;
  }
  done.get();
  return std::nullopt;
}

}  // namespace tb::test
