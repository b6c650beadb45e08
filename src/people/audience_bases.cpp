/*
 * Changes every promotion's audience bases by its momentum band, on the 15th and on Saturdays.
 * Band turns momentum into an index 0..9, and that index picks a rate from the tables below, where
 * band 5 is neutral. ScaleBase changes a buy or viewer base by a share of itself and holds it at a
 * floor. MoveAttendance moves an attendance base by a whole step, down below band 5 and up above
 * it.
 */
#include "people/audience_bases.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/game.h"
#include "data/promotion.h"

namespace tb {

namespace {

// Bands 0..9 by momentum, closed below: below 50, 50, 55, 60, 65, 70 (neutral), 80, 85, 90, 95.
int Band(double momentum) {
  // Band counts the thresholds reached: momentum 72 passes the first five and gives band 5; 49
  // gives 0; 95 or more gives 9.
  static constexpr double kFrom[] = {50, 55, 60, 65, 70, 80, 85, 90, 95};
  int band = 0;
  for (double from : kFrom)
    if (momentum >= from) ++band;
  return band;
}

constexpr double kBuys[10] = {-0.03, -0.025, -0.02, -0.015, -0.01, 0, 0.005, 0.01, 0.015, 0.02};
constexpr double kViewers[10] = {-0.005, -0.004, -0.003, -0.002, -0.001, 0, 0.002, 0.003, 0.004, 0.005};
// Attendance: the share of the base and the least whole step, taken off below band 5, added above.
constexpr double kShare[10] = {0.006, 0.005, 0.004, 0.003, 0.002, 0, 0.002, 0.003, 0.004, 0.005};
constexpr double kLeast[10] = {5, 4, 3, 2, 1, 0, 1, 2, 3, 5};

// A base changed by a share of itself, written with three decimals and held at its floor.
void ScaleBase(List& p, std::size_t at, double share, double floor) {
  // Example: base 100 with share -0.03 is written as 97.000. A result below the floor becomes the
  // floor as a whole number.
  const double v = Val(p[at]);
  std::string text = ThreeDecimals(v + v * share);
  p[at] = Val(text) < floor ? Str(static_cast<long long>(floor)) : std::move(text);
}

void MoveAttendance(List& p, std::size_t at, int band, const char* floorText) {
  // The neutral band leaves the base as it is, except that a base under 25 is replaced by
  // floorText.
  if (band == 5) {
    if (Val(p[at]) < 25) p[at] = floorText;
    return;
  }
  const double v = Val(p[at]);
  // Example: base 1000 in band 2 gives floor(4) against a least step of 3, so 996. Base 200 in
  // band 0 gives floor(1.2) = 1, so the least step of 5 applies.
  const double step = std::max(std::floor(v * kShare[band]), kLeast[band]);
  const double moved = band < 5 ? v - step : v + step;
  p[at] = moved < 25 ? std::string(floorText) : StrNum(moved);
}

}  // namespace

void effectratings(Game& g) {
  // Both flags hold when the 15th is a Saturday, so the buy base and all weekly bases change in
  // one call.
  const bool monthly = g.date.number == "15", weekly = g.date.day == "Saturday";
  if (!monthly && !weekly) return;
  List& p = g.promotions;
  // A trailing record shorter than the stride is skipped.
  for (std::size_t b = 0; b + kPromotionStride <= p.size(); b += kPromotionStride) {
    if (p[b + prom::Initials].empty()) continue;
    const int band = Band(Val(p[b + prom::Momentum]));
    if (monthly && p[b + prom::PPVDeal] == "Yes") ScaleBase(p, b + prom::PPVBuys, kBuys[band], 1);
    if (!weekly) continue;
    const bool national = p[b + prom::TVDeal] == "National";
    // Slots with no name are skipped. A TV slot changes only under a national deal, with floor 5;
    // a PPV slot has floor 10.
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      if (p[b + prom::SlotName(k)].empty()) continue;
      const std::string& type = p[b + prom::SlotType(k)];
      if (type == "TV" && national) ScaleBase(p, b + prom::SlotViewers(k), kViewers[band], 5);
      else if (type == "PPV") ScaleBase(p, b + prom::SlotViewers(k), kViewers[band], 10);
    }
    MoveAttendance(p, b + prom::HouseAttendance, band, "25");
    MoveAttendance(p, b + prom::TVAttendance, band, "25");
    MoveAttendance(p, b + prom::BigShowAttendance, band, "50");
  }
}

}  // namespace tb
