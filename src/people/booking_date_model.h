#pragma once
// The one-off booking date screen: the information screen's book button prepares it for one
// wrestler (the approach), the player picks one of the show dates, and "Confirm" asks the
// booking rules (people/indie_bookings.h) and the player. The screen only shows what this holds.
#include <string>
#include <string_view>
#include <vector>

#include "people/indie_bookings.h"

namespace tb {

struct Game;
class Prompter;
class Rng;

inline constexpr char kBookingDateHelp[] = "Book wrestlers to work a one-off show for you, on a date of your choice.";

// The date's shows of the player's calendar and the one-off bookings already made for it.
std::string ShowDateSummary(const Game& g, std::string_view date);

// Where the information screen's book button leads.
enum class ApproachOutcome { Stay, Open };
// Where "Confirm" leads: the date screen stays for another date, or back to the information screen.
enum class ConfirmOutcome { Stay, BackToInfo };

class BookingDateModel {
 public:
  // The book button (on its `path`) for the wrestler the information screen shows. Prepares the
  // screen, then opens it or refuses with a message.
  ApproachOutcome Approach(const Game& g, Prompter& prompter, BookingPath path, const BookingContext& who);
  // The player chose date `index` of the list.
  void ChooseDate(const Game& g, int index);
  // "Confirm": the answer of whoever decides, the cost question, then the booking.
  ConfirmOutcome Confirm(Game& g, Prompter& prompter, Rng& rng);

  const std::vector<std::string>& Dates() const { return dates_; }
  int Selected() const { return selected_; }
  bool ConfirmEnabled() const { return selected_ >= 0; }
  const std::string& Heading() const { return heading_; }
  const std::string& Question() const { return question_; }
  const std::string& Balance() const { return balance_; }
  const std::string& FeeText() const { return feeText_; }
  const std::string& FlightText() const { return flightText_; }
  const std::string& Summary() const { return summary_; }
  const BookingContext& Booking() const { return booking_; }

 private:
  std::vector<std::string> dates_;
  int selected_ = -1;
  std::string heading_ = "Booking Wrestlers for Certain Dates";
  std::string question_, balance_, feeText_, flightText_ = "N/A", summary_;
  BookingContext booking_;
};

}  // namespace tb
