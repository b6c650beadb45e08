#pragma once
// One-off bookings of outside wrestlers for the player's shows (3 entries each in `indydates`)
// and the refusals remembered for a date (`indydates2`).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"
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

// What the information screen's book button does: book an outside worker for his fee, use a
// worker of a promotion the player owns or whose developmental partner owns him, ask a partner
// to lend one, or ask the promotion that owns the player's.
enum class BookingPath { Book, Use, ApproachToUse, RequestToUse };

// The standing of a promotion towards the player's and what it allows on the information
// screen's two action buttons.
// What the sign button does: approach the worker for a contract, call him up from the player's
// developmental, or take over the contract of a promotion the player owns.
enum class SignAction { Approach, CallUp, Acquire };
struct PromotionStanding {
  std::string relation = "None";
  std::string monthCount = "0";  // the count of the record that decided, "0" without one
  SignAction signAction = SignAction::Approach;
  std::string signCaption = "Approach To Sign";  // by signAction
  bool signEnabled = true;
  std::string bookCaption = "Approach To Book";
  BookingPath bookPath = BookingPath::Book;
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

// The booking of roster entry `i` as the information screen starts it: his name, his employer's
// standing and this month's count, his base country and draw value.
BookingContext BookingContextOf(const Game& g, std::size_t i);

inline constexpr char kNoUpcomingShows[] = "You have no upcoming shows!";

// The dates a one-off booking can be made for: every day of the player's calendar with a show,
// in order, but tomorrow.
std::vector<std::string> BookableShowDates(const Game& g);

// A refusal to be shown: its text (empty: refused without a word) and the box's icon.
struct BookingRefusal {
  std::string text;
  BoxIcon icon = BoxIcon::None;
};

// Why the book button on `path` opens no date screen for `who`: no upcoming show, a worker who
// takes no independent bookings, a partner that lends none of his grade and role or has lent
// three this month, or (silently) a path his standing does not offer or a name not in the world.
std::optional<BookingRefusal> ApproachRefusal(const Game& g, BookingPath path, const BookingContext& who);

// What a booking on `path` costs: the fee by draw value (nothing for a use) and the flight from
// his base to the player's region.
struct BookingPrice {
  std::string fee = "0";
  FlightCost flight;
};
BookingPrice PriceOfBooking(const Game& g, BookingPath path, const BookingContext& who);

// The fee and the flight together, in whole dollars.
long long BookingTotal(const BookingContext& booking);

// Why nobody is asked about booking.date: he is booked for it already, or he said he is
// unavailable then (`retry`: another date may do).
struct DateRefusal {
  std::string text;
  bool retry = false;
};
std::optional<DateRefusal> BookedDateRefusal(const Game& g, const BookingContext& booking);

// Who answers a booking: the player himself for a worker of a promotion he owns or whose
// developmental partner owns him, the partner for a worker it may lend by grade, else the worker.
enum class BookingDecider { Player, Partner, Wrestler };
BookingDecider DeciderOf(const Game& g, const BookingContext& booking);

// The partner's refusals to lend him on booking.date, one for each of its weekly shows on that
// weekday that needs him (by brand); empty when it agrees.
std::vector<std::string> PartnerRefusals(const Game& g, const BookingContext& booking);

// The answer to a one-off booking, each refusal shown as it is found: the date checks, then the
// decider's (the partner's consent, or the wrestler's own answer). `retry`: the date screen stays
// for another date.
struct BookingAnswer {
  bool agreed = false;
  bool retry = false;
  BookingDecider by = BookingDecider::Wrestler;
};
BookingAnswer AnswerBooking(Game& g, Prompter& prompter, Rng& rng, const BookingContext& booking);

// Books him for booking.date once the answer was yes: refused (nothing written) by the date
// checks or the partner's; otherwise a lend counts towards the partner's monthly three, and the
// booking is recorded and charged.
bool BookOneOff(Game& g, const BookingContext& booking);

// The message of a booking made for `fulldate`.
std::string BookingConfirmation(const Game& g, std::string_view fulldate);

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
