#pragma once
// One-off bookings of outside wrestlers for the player's shows (3 entries each in `indydates`)
// and the refusals remembered for a date (`indydates2`).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/text.h"

namespace tb {

struct Game;
class Prompter;
class Rng;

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

// The fee of a one-off booking by draw value, 99 entries: index d - 1 for draw value d.
const List& BookingFeesTable();
// The fee (as the table writes it) of a wrestler of this draw value; draw values outside 1..99
// cost as 1 or 99 would.
const std::string& BookingFee(std::string_view pop);

// Who is being booked for one show, as the information screen found him and the approach and
// the date screen completed it; the booking rules take and return it.
struct BookingContext {
  std::string wrestler;             // the ring name, the roster key
  std::string standing = "None";    // his promotion towards the player's: "None", "DEV-OWNED", "DEV-UNOWNED",
                                    // "OWNED", "OWNER", "DEV-NONE", or a working grade "1".."3"
  std::string monthCount = "0";     // how many of that promotion's workers the player used this month
  std::string baseCountry = "None"; // "USA", "UK", "Japan", "Other", or "None" without a base tag
  std::string drawValue;            // pop as shown
  std::string fee;                  // the booking fee in whole dollars ("0" for a use)
  std::string flightCost;           // the flight cost in whole dollars ("0" for none)
  std::string date;                 // the chosen show date
};

// The standing of a promotion towards the player's and what it allows on the information
// screen's two action buttons.
struct PromotionStanding {
  std::string relation = "None";
  std::string monthCount = "0";  // the count of the record that decided, "0" without one
  std::string signCaption = "Approach To Sign";
  bool signEnabled = true;
  std::string bookCaption = "Approach To Book";
  bool bookEnabled = true;
};
// Every record of the pair acts in table order, so the last one that applies decides. A free
// agent stands in no relation.
PromotionStanding StandingOf(const Game& g, std::string_view promotion);

// The flight of a wrestler with these base tags to a promotion of this region: the text shown
// and the whole dollars charged. No cost ("N/A", "0") at home and wherever no fare applies.
struct FlightCost {
  std::string shown = "N/A";
  std::string stored = "0";
};
FlightCost SetFlightCost(std::string_view region, std::string_view codeline);

// The base country word of a tag string, the last of the four tags found; "None" without one.
std::string BaseCountryOf(std::string_view codeline);

// The days from the game date to `fulldate`, counted within the calendar's 42 days; nullopt for
// a date outside them.
std::optional<int> DaysAhead(const Game& g, std::string_view fulldate);

// Whether a wrestler of this draw value takes a one-off booking from a promotion of this level at
// all: above the level's cap he is "not interested" whatever else holds.
bool WithinBookingDrawCap(std::string_view level, double drawValue);

// The wrestler's own answer to a one-off booking for booking.date: his employer's weekly shows,
// injury, short notice (remembered in `indydates2`), national contracts and his interest in the
// player's promotion. Each refusal is shown as it is found. `verdict` comes in as the
// confirmation's own checks left it; `retry` is set when only the date was wrong.
void DecideIndieBooking(Game& g, Prompter& prompter, Rng& rng, const BookingContext& booking, bool& verdict,
                        bool& retry);

// The summary of the outside wrestlers booked for a date: how many, who can wrestle, who
// cannot, and the total cost.
std::string HowManyIndieBookings(const Game& g, std::string_view fulldate);

// One-off bookings and refusals dated the day that ends leave their tables.
void bookingcleanup(Game& g);

}  // namespace tb
