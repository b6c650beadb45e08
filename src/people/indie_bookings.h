#pragma once
// One-off bookings of outside wrestlers for the player's shows (3 entries each in `indydates`).
#include <cstddef>
#include <string>
#include <string_view>

namespace tb {

struct Game;

namespace indy {
inline constexpr std::size_t kStride = 3;
inline constexpr std::size_t WorkerName = 0;
inline constexpr std::size_t Date = 1;
inline constexpr std::size_t Cost = 2;
}  // namespace indy

// The summary of the outside wrestlers booked for a date: how many, who can wrestle, who
// cannot, and the total cost.
std::string HowManyIndieBookings(const Game& g, std::string_view fulldate);

}  // namespace tb
