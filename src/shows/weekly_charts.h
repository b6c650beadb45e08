#pragma once
// The weekly charts: when a Sunday ends, the week's show figures become the ten best TV figures
// and the ten best attendances (maindata.TvTop1Show .. AttendanceTop10Figure).
#include <cstddef>

namespace tb {

struct Game;

// A record of this week's show figures in `weeklytop10`: "TV Rating" or "Attendance" (older
// lists: "Attendence"), the show's label, the figure as plain decimal text.
namespace top10 {
inline constexpr std::size_t kStride = 3;
inline constexpr std::size_t Category = 0, Show = 1, Value = 2;
}  // namespace top10

// On the Sunday that ends: last week's label; true when the charts only start now (nothing
// to build this week).
bool weeklycharts(Game& g);
// Rebuilds both charts from `weeklytop10` and empties it for the new week.
void filltop10(Game& g);
// Mondays: "W/C " and the date as the label of the running week.
void newweeklabel(Game& g);

}  // namespace tb
