/*
 * Backs the random and clock ports with the standard library, and checks that stored paths stay
 * inside the game folder.
 */
#include "data/ports.h"

#include <chrono>
#include <ctime>

namespace tb {

int Rng::Draw(int n) {
  if (n < 1) return 1;
  // Next is below 1, so n * Next() falls in [0, n). The clamp catches rounding up to n. For
  // example, n = 6 and r = 0.5 give 3 + 1 = 4.
  int v = static_cast<int>(n * Next()) + 1;
  return v > n ? n : v;
}

double StdRng::Next() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

LocalDateTime SystemClock::Now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalDateTime d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  // tm counts Sunday as 0, so it is turned into 7 to match Monday 1 through Sunday 7.
  d.weekday = tm.tm_wday == 0 ? 7 : tm.tm_wday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  return d;
}

bool GameFolder::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

std::optional<fs::path> GameFolder::Resolve(std::string_view stored) const {
  if (stored.empty()) return std::nullopt;
  if (stored[0] == '\\' || stored[0] == '/') return std::nullopt;
  fs::path out = root_;
  std::size_t start = 0;
  bool any = false;
  // The `<=` lets the part after the last separator be read. Empty parts and "." are skipped, so
  // "a//b/" resolves to root/a/b. A drive "C:" fails on its colon, and ".." is refused outright.
  while (start <= stored.size()) {
    std::size_t i = stored.find_first_of("\\/", start);
    std::string_view part = stored.substr(start, i == std::string_view::npos ? std::string_view::npos : i - start);
    if (!part.empty() && part != ".") {
      if (!IsPlainName(part)) return std::nullopt;
      out /= std::string(part);
      any = true;
    }
    if (i == std::string_view::npos) break;
    start = i + 1;
  }
  // Text made only of separators and dots, like "./", names nothing, so it is refused.
  if (!any) return std::nullopt;
  return out;
}

}  // namespace tb
