#include "people/wages.h"

#include <cmath>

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

// Rounds to the nearest whole number, a half to the even neighbour.
double RoundHalfEven(double x) {
  double f = std::floor(x), d = x - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

const List& PayStructureTable() {
  static const List table = BuildTable();
  return table;
}

std::size_t PayIndex(std::string_view pop, bool nonWorker) {
  double p = Val(pop);
  double index = RoundHalfEven(nonWorker && p >= 10 ? p - 3 : p - 1);
  return static_cast<std::size_t>(Clamp(index, 0.0, static_cast<double>(kPayStructureSize - 1)));
}

const std::string& ExpectedWage(std::string_view pop, bool nonWorker) {
  return PayStructureTable()[PayIndex(pop, nonWorker)];
}

}  // namespace tb
