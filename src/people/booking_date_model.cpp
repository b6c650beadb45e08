/*
 * Keeps the state of the one-off booking date screen and runs its three actions. Approach must
 * come first: it fills booking_, the date list, the price texts and the question, then lets
 * ApproachRefusal decide whether the screen opens. ChooseDate keeps selected_, booking_.date and
 * the summary in step. Confirm needs a chosen date; it asks AnswerBooking, has the player confirm
 * the cost in wording chosen by whoever decided, and then books through BookOneOff.
 */
#include "people/booking_date_model.h"

#include "data/calendar.h"
#include "data/game.h"
#include "data/ports.h"

namespace tb {

namespace {

// Line breaks for message text; two in a row make a blank line.
constexpr char kNl[] = "\r\n";

}  // namespace

std::string ShowDateSummary(const Game& g, std::string_view date) {
  std::string text;
  if (date.empty()) return text + kNl + kNl + "You have no Independent Bookings for that date.";
  // The first calendar day (tomorrow) is never offered.
  for (std::size_t d = 1; d < cal::kDays; ++d) {
    const std::size_t b = d * cal::kStride;
    if (At(g.calendar, b + cal::DayDate) != date) continue;
    const std::string &first = At(g.calendar, b + cal::FirstShow), &second = At(g.calendar, b + cal::SecondShow);
    if (first.empty() && second.empty()) {
      text = "You don't have a show scheduled for that date.";
    } else {
      text = "Shows scheduled for this date:";
      if (!first.empty()) text += std::string(kNl) + kNl + first;
      // If only the second show exists, it gets the blank line; if both exist, it follows the
      // first on the next line.
      if (!second.empty()) text += (first.empty() ? std::string(kNl) + kNl : std::string(kNl)) + second;
    }
    break;
  }
  std::string names;
  // Every one-off booking on that date is gathered, for example "A, B".
  for (std::size_t b = 0; b + indy::kStride <= g.indydates.size(); b += indy::kStride)
    if (g.indydates[b + indy::Date] == date)
      names += (names.empty() ? "" : ", ") + g.indydates[b + indy::WorkerName];
  if (!names.empty())
    return text + kNl + kNl + "Your other Independent Bookings on that date:" + kNl + kNl + names;
  return text + kNl + kNl + "You have no Independent Bookings for that date.";
}

ApproachOutcome BookingDateModel::Approach(const Game& g, Prompter& prompter, BookingPath path,
                                           const BookingContext& who) {
  // The screen is prepared for him whatever the answer turns out to be.
  booking_ = who;
  // The date is cleared, so no date from `who` survives. ChooseDate(g, 0) then selects the first
  // bookable date, or clears the selection when the list is empty.
  booking_.date.clear();
  dates_ = BookableShowDates(g);
  ChooseDate(g, 0);
  heading_ = who.wrestler;
  balance_ = MoneyText(static_cast<double>(g.balance));
  // For a name not on the roster, the screen is filled but not opened, and no price is worked out.
  if (!g.roster.Find(who.wrestler)) return ApproachOutcome::Stay;

  const BookingPrice price = PriceOfBooking(g, path, who);
  booking_.fee = price.fee;
  booking_.flightCost = price.flight.stored;
  feeText_ = MoneyText(Val(price.fee));
  flightText_ = price.flight.shown;
  const auto refusal = ApproachRefusal(g, path, who);
  // A path his standing does not offer leaves the question as it was.
  if (!refusal || !refusal->text.empty())
    question_ = path == BookingPath::Book ? "What date would you like to book " + who.wrestler + " for?"
                                          : "What date would you like to use " + who.wrestler + "?";
  if (!refusal) return ApproachOutcome::Open;
  if (!refusal->text.empty()) prompter.Message(refusal->text, refusal->icon);
  return ApproachOutcome::Stay;
}

void BookingDateModel::ChooseDate(const Game& g, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= dates_.size()) {
    selected_ = -1;
    booking_.date.clear();
    summary_ = ShowDateSummary(g, "");
    return;
  }
  selected_ = index;
  booking_.date = dates_[static_cast<std::size_t>(index)];
  summary_ = ShowDateSummary(g, booking_.date);
}

ConfirmOutcome BookingDateModel::Confirm(Game& g, Prompter& prompter, Rng& rng) {
  if (selected_ < 0 || booking_.date.empty()) return ConfirmOutcome::Stay;
  const std::string &w = booking_.wrestler, &date = booking_.date;
  const BookingAnswer answer = AnswerBooking(g, prompter, rng, booking_);
  // A declined answer keeps the date screen only when a retry is offered.
  if (!answer.agreed) return answer.retry ? ConfirmOutcome::Stay : ConfirmOutcome::BackToInfo;
  const long long total = BookingTotal(booking_);
  const std::string cost = Thousands(static_cast<double>(total));
  std::string q;
  switch (answer.by) {
    case BookingDecider::Player:
      q = "Confirm you wish to use " + w + " on " + date + "?";
      // A total of 0 drops the cost sentence.
      if (total != 0) q += " This will cost a total of $" + cost + " to fly them in.";
      if (!prompter.Ask(q + kNl + kNl + "Confirm Booking?", BoxIcon::None)) return ConfirmOutcome::Stay;
      break;
    case BookingDecider::Partner:
      q = At(g.roster.promotion, *g.roster.Find(w)) + " have agreed to let you use " + w + " on " + date;
      // The partner's reply names the worker's roster promotion. A zero flight cost ends the
      // sentence with a plain period.
      q += IntVal(booking_.flightCost) == 0 ? std::string(".") : ", provided you cover the flight cost of $" + cost + ".";
      if (!prompter.Ask(q + kNl + kNl + "Confirm deal?", BoxIcon::None)) return ConfirmOutcome::Stay;
      break;
    case BookingDecider::Wrestler:
      if (!prompter.Ask(w + " has agreed to work a show for you on " + date + ". This will cost a total of $" + cost + "." +
                            kNl + kNl + "Confirm Booking?",
                        BoxIcon::None)) {
        // In this case declining cancels and returns to the information screen, where the other
        // two deciders stay for another date.
        prompter.Message("Booking Cancelled.", BoxIcon::None);
        return ConfirmOutcome::BackToInfo;
      }
      break;
  }
  // The confirmation is shown only when BookOneOff reports success; either way the screen goes
  // back to the information screen.
  if (BookOneOff(g, booking_)) prompter.Message(BookingConfirmation(g, date), BoxIcon::None);
  return ConfirmOutcome::BackToInfo;
}

}  // namespace tb
