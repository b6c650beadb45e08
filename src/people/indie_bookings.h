#pragma once
// One-off bookings of outside wrestlers for the player's shows (3 entries each in `indydates`)
// and the refusals remembered for a date (`indydates2`).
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

// Refusals of one-off bookings remembered for a date (`indydates2`): worker, date, "unavailable".
namespace indy2 {
inline constexpr std::size_t kStride = 3;
inline constexpr std::size_t WorkerName = 0;
inline constexpr std::size_t Date = 1;
inline constexpr std::size_t Unavailable = 2;
}  // namespace indy2

// The summary of the outside wrestlers booked for a date: how many, who can wrestle, who
// cannot, and the total cost.
std::string HowManyIndieBookings(const Game& g, std::string_view fulldate);

// One-off bookings and refusals dated the day that ends leave their tables.
void bookingcleanup(Game& g);

}  // namespace tb
