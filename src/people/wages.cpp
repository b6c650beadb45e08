/*
 * Maps a draw value to an expected weekly wage through a fixed 101-entry table built once on first
 * use. PayIndex turns the popularity text into a bounded index, and ExpectedWage reads that entry.
 */
#include "people/wages.h"

namespace tb {

namespace {

List BuildTable() {
  List t;
  auto run = [&](int count, int wage) { for (int i = 0; i < count; ++i) t.push_back(Str(wage)); };
  run(24, 100);   // 0..23
  run(10, 150);   // 24..33
  run(10, 200);   // 34..43
  run(10, 300);   // 44..53
  run(5, 400);    // 54..58
  run(5, 500);    // 59..63
  run(5, 600);    // 64..68
  run(5, 750);    // 69..73
  for (int w : {1000, 1250, 1500, 1750, 2500, 3500, 4500, 6500, 7500, 8500, 10000, 12000, 14000, 16000,
                18000, 25000, 30000, 40000, 50000, 60000, 80000, 100000, 120000, 140000, 160000, 180000,
                200000})
    t.push_back(Str(w));  // 74..100
  return t;
}

}  // namespace

const List& PayStructureTable() {
  // The local static is built once on first call, so the returned reference stays valid.
  static const List table = BuildTable();
  return table;
}

std::size_t PayIndex(std::string_view pop, bool nonWorker) {
  // Bounded first so a huge popularity still rounds to a whole number that fits.
  const double p = Clamp(Val(pop), -1.0, static_cast<double>(kPayStructureSize + 3));
  // Examples: pop "50" gives 49 (300); a non-worker with 50 gives 47 (300); "9.5" gives 8.5,
  // rounded to 8 (100); "200" is clamped to 104 and then to 100 (200000).
  const long long index = WholeHalfEven(nonWorker && p >= 10 ? p - 3 : p - 1);
  return static_cast<std::size_t>(Clamp(index, 0LL, static_cast<long long>(kPayStructureSize - 1)));
}

const std::string& ExpectedWage(std::string_view pop, bool nonWorker) {
  return PayStructureTable()[PayIndex(pop, nonWorker)];
}

}  // namespace tb
