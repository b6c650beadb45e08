#include "people/booking_date_model.h"

#include "data/calendar.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/promrel.h"

namespace tb {

namespace {

constexpr char kNl[] = "\r\n";

bool IsGrade(std::string_view standing) { return standing == "1" || standing == "2" || standing == "3"; }

std::string Pronoun(const Game& g, std::size_t i) { return At(g.roster.gender, i) == "Female" ? "she" : "he"; }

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
      if (!second.empty()) text += (first.empty() ? std::string(kNl) + kNl : std::string(kNl)) + second;
    }
    break;
  }
  std::string names;
  for (std::size_t b = 0; b + indy::kStride <= g.indydates.size(); b += indy::kStride)
    if (g.indydates[b + indy::Date] == date)
      names += (names.empty() ? "" : ", ") + g.indydates[b + indy::WorkerName];
  if (!names.empty())
    return text + kNl + kNl + "Your other Independent Bookings on that date:" + kNl + kNl + names;
  return text + kNl + kNl + "You have no Independent Bookings for that date.";
}

ApproachOutcome BookingDateModel::Approach(const Game& g, Prompter& prompter, const std::string& bookCaption,
                                           const BookingContext& who) {
  // The screen is prepared for him whatever the answer turns out to be.
  booking_ = who;
  booking_.date.clear();
  dates_.clear();
  for (std::size_t d = 1; d < cal::kDays; ++d) {
    const std::size_t b = d * cal::kStride;
    const std::string& date = At(g.calendar, b + cal::DayDate);
    if (!date.empty() && (!At(g.calendar, b + cal::FirstShow).empty() || !At(g.calendar, b + cal::SecondShow).empty()))
      dates_.push_back(date);
  }
  ChooseDate(g, 0);
  heading_ = who.wrestler;
  balance_ = MoneyText(static_cast<double>(g.balance));

  const auto i = g.roster.Find(who.wrestler);
  if (!i) return ApproachOutcome::Stay;
  const Roster& r = g.roster;
  const std::string& w = who.wrestler;
  const std::string& employer = At(r.promotion, *i);
  const auto mine = PlayerRecord(g);
  const FlightCost flight = SetFlightCost(mine ? At(g.promotions, *mine + prom::Region) : "", At(r.codeline, *i));
  booking_.flightCost = flight.stored;
  flightText_ = flight.shown;
  auto refuse = [&](const std::string& text, BoxIcon icon) {
    prompter.Message(text, icon);
    return ApproachOutcome::Stay;
  };

  if (bookCaption == "Approach To Book") {
    question_ = "What date would you like to book " + w + " for?";
    booking_.fee = BookingFee(At(r.pop, *i));
    feeText_ = MoneyText(Val(booking_.fee));
    if (dates_.empty()) return refuse(kNoUpcomingShows, BoxIcon::Warning);
    if (employer != "Free Agent" && ToLower(At(r.indybookings, *i)) == "no")
      return refuse(w + " does not accept independent bookings.", BoxIcon::None);
    return ApproachOutcome::Open;
  }

  // A use costs no fee.
  booking_.fee = "0";
  feeText_ = MoneyText(0);
  const std::string& standing = who.standing;
  if (bookCaption != "Use") {
    const bool agrees = (bookCaption == "Approach To Use" && (IsGrade(standing) || standing == "DEV-UNOWNED")) ||
                        (bookCaption == "Request To Use" && standing == "OWNED");
    if (!agrees) return ApproachOutcome::Stay;
    const std::string& role = At(r.roles, *i);
    const std::string declined = employer + " have declined your request to use " + w + ".";
    question_ = "What date would you like to use " + w + "?";
    if (standing == "1" && role != "0" && role != "1")
      return refuse(declined + " They are only willing to let their lower carders work for you.", BoxIcon::None);
    if (standing == "2" && role == "3")
      return refuse(declined + " They are not willing to let their upper carders work for you.", BoxIcon::None);
    if (IntVal(who.monthCount) >= 3)
      return refuse(declined + " They have allowed you to request use of 3 " + employer +
                        " wrestlers this month and will not consider requests for any other wrestlers until next month.",
                    BoxIcon::None);
  }
  question_ = "What date would you like to use " + w + "?";
  if (dates_.empty()) return refuse(kNoUpcomingShows, BoxIcon::Warning);
  return ApproachOutcome::Open;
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

void BookingDateModel::RecordBooking(Game& g, Prompter& prompter, const std::string& total) {
  const std::string& date = booking_.date;
  g.indydates.insert(g.indydates.end(), {booking_.wrestler, date, total});
  prompter.Message("Booking Confirmed for " + date + "." + kNl + kNl + HowManyIndieBookings(g, date), BoxIcon::None);
  g.balance -= IntVal(total);
}

ConfirmOutcome BookingDateModel::Confirm(Game& g, Prompter& prompter, Rng& rng) {
  if (selected_ < 0 || booking_.date.empty()) return ConfirmOutcome::Stay;
  const std::string &w = booking_.wrestler, &date = booking_.date;
  auto say = [&](const std::string& text) { prompter.Message(text, BoxIcon::None); };
  bool verdict = true, retry = false;
  for (std::size_t b = 0; b + indy::kStride <= g.indydates.size(); b += indy::kStride)
    if (g.indydates[b + indy::WorkerName] == w && g.indydates[b + indy::Date] == date) {
      verdict = false;
      say(w + " is already booked to work for your promotion on this date.");
      break;
    }
  for (std::size_t b = 0; verdict && b + indy2::kStride <= g.indydates2.size(); b += indy2::kStride)
    if (g.indydates2[b + indy2::WorkerName] == w && g.indydates2[b + indy2::Date] == date) {
      verdict = false;
      retry = true;
      say(w + " is " + g.indydates2[b + indy2::Unavailable] + " on this date.");
    }

  const std::string& standing = booking_.standing;
  const long long total = IntVal(booking_.fee) + IntVal(booking_.flightCost);
  const std::string totalText = Str(total);
  const auto i = g.roster.Find(w);
  if (verdict && i && (standing == "DEV-OWNED" || standing == "OWNER")) {
    std::string q = "Confirm you wish to use " + w + " on " + date + "?";
    if (total != 0) q += " This will cost a total of $" + Thousands(static_cast<double>(total)) + " to fly them in.";
    if (!prompter.Ask(q + kNl + kNl + "Confirm Booking?", BoxIcon::None)) return ConfirmOutcome::Stay;
    RecordBooking(g, prompter, totalText);
    return ConfirmOutcome::BackToInfo;
  }
  if (verdict && i && IsGrade(standing)) {
    // The partner keeps him for its own televised weekly shows on that weekday.
    const std::string& partner = At(g.roster.promotion, *i);
    bool consent = true;
    if (const auto e = FindPromotion(g.promotions, partner)) {
      for (std::size_t k = 1; k <= 2; ++k) {
        const std::string& show = At(g.promotions, *e + prom::SlotName(k));
        const std::string& day = At(g.promotions, *e + prom::SlotDay(k));
        const std::string& brand = At(g.promotions, *e + prom::SlotBrand(k));
        const std::string& theirs = At(g.roster.brand, *i);
        if (At(g.promotions, *e + prom::SlotType(k)) == "House" || show.empty() || !Like(date, day + " *")) continue;
        if (brand != "All" && theirs != "All" && brand != theirs) continue;
        consent = false;
        say(At(g.promotions, *e + prom::Initials) + " are unable to let " + w + " work for you on a " + day + " as " +
            Pronoun(g, *i) + " is required to be available for " + show + ".");
      }
    }
    if (!consent) return ConfirmOutcome::Stay;
    std::string q = partner + " have agreed to let you use " + w + " on " + date;
    q += IntVal(booking_.flightCost) == 0
             ? std::string(".")
             : ", provided you cover the flight cost of $" + Thousands(static_cast<double>(total)) + ".";
    if (!prompter.Ask(q + kNl + kNl + "Confirm deal?", BoxIcon::None)) return ConfirmOutcome::Stay;
    RecordWorkerUsed(g.promrel, At(g.maindata, md::OwnPromotion), partner, w);
    RecordBooking(g, prompter, totalText);
    return ConfirmOutcome::BackToInfo;
  }
  DecideIndieBooking(g, prompter, rng, booking_, verdict, retry);
  if (!verdict) return retry ? ConfirmOutcome::Stay : ConfirmOutcome::BackToInfo;
  if (!prompter.Ask(w + " has agreed to work a show for you on " + date + ". This will cost a total of $" +
                        Thousands(static_cast<double>(total)) + "." + kNl + kNl + "Confirm Booking?",
                    BoxIcon::None)) {
    say("Booking Cancelled.");
    return ConfirmOutcome::BackToInfo;
  }
  RecordBooking(g, prompter, totalText);
  return ConfirmOutcome::BackToInfo;
}

}  // namespace tb
