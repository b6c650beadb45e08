/*
 * Handles one-off bookings of outside wrestlers for the player's shows. Bookings live in
 * `indydates` and remembered refusals in `indydates2`, both flat tables of three-field records.
 * BookingContextOf and StandingOf describe who is asked; ApproachRefusal decides whether a date
 * can be picked at all, and PriceOfBooking fills in fee and flight. AnswerBooking checks the date,
 * then lets the player, a partner promotion (PartnerRefusals) or the wrestler himself
 * (DecideIndieBooking) answer. BookOneOff re-runs the date and partner checks before it writes the
 * record and charges the balance, and bookingcleanup drops both tables' records for the day that
 * ends.
 */
#include "people/indie_bookings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "data/calendar.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/roster_file.h"
#include "data/text.h"

namespace tb {

namespace {
// RemoveDated reads both tables through the `indy` layout, so the refusal table must keep the date
// at the same index and use the same stride.
static_assert(indy::Date == indy2::Date && indy::kStride == indy2::kStride);

// Drops the records of `date` from a table of one-off bookings or of their refusals.
void RemoveDated(List& table, const std::string& date) {
  List kept;
  kept.reserve(table.size());
  // Walks whole records only. With 7 entries, records start at 0 and 3, and entry 6 is left over
  // for the tail step below.
  std::size_t b = 0;
  for (; b + indy::kStride <= table.size(); b += indy::kStride)
    if (table[b + indy::Date] != date) kept.insert(kept.end(), table.begin() + b, table.begin() + b + indy::kStride);
  kept.insert(kept.end(), table.begin() + b, table.end());  // a partial tail stays as it was
  table = std::move(kept);
}

// The working grades "1" to "3", as StandingOf copies them into `relation` from our side of a pair
// record.
bool IsGrade(std::string_view standing) { return standing == "1" || standing == "2" || standing == "3"; }

// Takes the names by value because it sorts its own copy. It returns "- A, B, C", or an empty
// string when there are no names.
std::string NameList(std::vector<std::string> names) {
  // Alphabetical without regard to case, as the lists on the screen keep themselves.
  std::sort(names.begin(), names.end(), NameLess);
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "- " : ", ") + names[i];
  return out;
}
}  // namespace

// Built once, on the first call, as a function-local static. It holds one fee text for each draw
// value 1..99.
const List& BookingFeesTable() {
  static const List table = [] {
    // Fee steps: every draw value from `from` up costs `fee`, until the next step.
    struct Step { int from; int fee; };
    static constexpr Step kSteps[] = {
        {1, 50},    {20, 75},   {25, 100},  {35, 125},  {40, 150},  {45, 200},  {50, 250},  {55, 300},
        {60, 400},  {65, 500},  {70, 650},  {75, 750},  {76, 850},  {77, 1000}, {78, 1250}, {79, 1500},
        {80, 2000}, {81, 2200}, {82, 2500}, {83, 2750}, {84, 3000}, {85, 3500}, {86, 4000}, {87, 5000},
        {88, 6500}, {89, 8000}, {90, 10000}, {91, 12000}, {92, 14000}, {93, 16000}, {94, 18000},
        {95, 20000}, {96, 22000}, {97, 24000}, {98, 26000}, {99, 28000}};
    List t;
    std::size_t step = 0;
    for (int d = 1; d <= 99; ++d) {
      while (step + 1 < std::size(kSteps) && kSteps[step + 1].from <= d) ++step;
      t.push_back(Str(kSteps[step].fee));
    }
    return t;
  }();
  return table;
}

const std::string& BookingFee(std::string_view pop) {
  // Clamps, then rounds to the nearest whole value. A pop of "0" becomes 1, giving index 0 and fee
  // "50". A pop of "77.6" becomes 78, giving index 77 and fee "1250".
  const long long d = std::llround(Clamp(Val(pop), 1.0, 99.0));
  return BookingFeesTable()[static_cast<std::size_t>(d - 1)];
}

// Looks only at records dated `fulldate` whose worker is still on the roster, so both the counts
// and the cost leave out departed workers.
std::string HowManyIndieBookings(const Game& g, std::string_view fulldate) {
  std::vector<std::string> active, others;
  double cost = 0;
  for (std::size_t i = 0; i + indy::kStride <= g.indydates.size(); i += indy::kStride) {
    if (g.indydates[i + indy::Date] != fulldate) continue;
    const std::string& name = g.indydates[i + indy::WorkerName];
    auto w = g.roster.Find(name);
    if (!w) continue;  // somebody no longer in the world is neither counted nor charged
    cost += Val(g.indydates[i + indy::Cost]);
    // A worker can wrestle only when he is not a "Non-Worker", his injury field is exactly "0",
    // and he is not marked "R" in retire. Anyone else, injured workers included, is listed with
    // the others.
    const bool fit = At(g.roster.ringstyle, *w) != "Non-Worker" && At(g.roster.injury, *w) == "0" &&
                     At(g.roster.retire, *w) != "R";
    (fit ? active : others).push_back(name);
  }
  const std::size_t people = active.size() + others.size();
  const std::string nl = "\r\n";
  std::string s = "You have a total of " + Str(static_cast<long long>(people)) +
                  (people == 1 ? " person booked for this date." : " people booked for this date.");
  s += nl + nl + Str(static_cast<long long>(active.size())) +
       (active.size() == 1 ? " active worker available to wrestle." : " active workers available to wrestle.");
  s += nl + nl + NameList(active);
  s += nl + nl + "(Minimum for Big Shows: 14, Other Shows: 10)";
  s += nl + nl + Str(static_cast<long long>(others.size())) +
       (others.size() == 1 ? " non-worker or retired." : " non-workers or retired.");
  s += nl + nl + NameList(others);
  s += nl + nl + "Total Bookings Cost: $" + Thousands(cost) + ".";
  return s;
}

// Every record of the pair that matches a case overwrites the fields it sets, so the last matching
// record in table order wins. Records with an unrecognised side are skipped by `continue` and
// leave `monthCount` alone.
PromotionStanding StandingOf(const Game& g, std::string_view promotion) {
  PromotionStanding s;
  if (promotion == "Free Agent") return s;
  for (const PairSides& r : PairRecords(g.promrel, At(g.maindata, md::OwnPromotion), promotion)) {
    const std::string &our = r.ourSide, &their = r.theirSide;
    // Our side "DEV" is the player's developmental link. The partner's side "UMB" makes the worker
    // one the player may simply use; any other value means the player has to approach.
    if (our == "DEV") {
      s.relation = their == "UMB" ? "DEV-OWNED" : "DEV-UNOWNED";
      s.signAction = SignAction::CallUp;
      s.signCaption = "Call Up";
      s.bookCaption = their == "UMB" ? "Use" : "Approach To Use";
      s.bookPath = their == "UMB" ? BookingPath::Use : BookingPath::ApproachToUse;
    } else if (our == "UMB") {
      s.relation = "OWNED";
      s.signEnabled = false;
      s.bookCaption = "Request To Use";
      s.bookPath = BookingPath::RequestToUse;
    } else if (our == "OWN") {
      s.relation = "OWNER";
      s.signAction = SignAction::Acquire;
      s.signCaption = "Acquire Contract";
      s.bookCaption = "Use";
      s.bookPath = BookingPath::Use;
    } else if (our == "-" && their == "DEV") {
      s.relation = "DEV-NONE";
      s.signEnabled = s.bookEnabled = false;
    } else if (our == "1" || our == "2" || our == "3") {
      s.relation = our;
      s.bookCaption = "Approach To Use";
      s.bookPath = BookingPath::ApproachToUse;
    } else {
      continue;
    }
    // Takes the count from the record that decided; an empty count reads as "0".
    s.monthCount = r.usedCount.empty() ? "0" : r.usedCount;
  }
  return s;
}

namespace {
// The order matters to BaseCountryOf. The last tag found wins, so "Other" beats "Japan", "Japan"
// beats "UK" and "UK" beats "USA".
constexpr const char* kCountries[] = {"USA", "UK", "Japan", "Other"};
}  // namespace

FlightCost SetFlightCost(std::string_view region, std::string_view codeline) {
  // A country whose base tag is empty never counts as the wrestler's base.
  auto based = [&](std::string_view country) {
    const std::string_view tag = BaseTagOfCountry(country);
    return !tag.empty() && Contains(codeline, tag);
  };
  if (based(region)) return {};  // a flight within the player's own country costs nothing
  // The fares between two countries, in the order they are tried; a later one that applies wins.
  struct Fare { const char *a, *b, *shown, *stored; };
  static constexpr Fare kFares[] = {{"UK", "USA", "$1,000", "1000"},   {"Japan", "UK", "$1,130", "1130"},
                                    {"Other", "UK", "$1,200", "1200"}, {"Japan", "USA", "$690", "690"},
                                    {"Other", "USA", "$1,200", "1200"}, {"Other", "Japan", "$880", "880"}};
  FlightCost f;
  // Tries each fare in both directions. For region "Japan" and a wrestler based only in the UK,
  // only {Japan, UK} applies, so the flight is "$1,130" shown and "1130" stored.
  for (const Fare& fare : kFares)
    if ((region == fare.a && based(fare.b)) || (region == fare.b && based(fare.a))) f = {fare.shown, fare.stored};
  return f;
}

// With more than one base tag present, the later one in kCountries wins. If none is present the
// result is "None".
std::string BaseCountryOf(std::string_view codeline) {
  std::string base = "None";
  for (const char* country : kCountries)
    if (Contains(codeline, BaseTagOfCountry(country))) base = country;
  return base;
}

// Advances a copy of the game date one day at a time, so n = 1 is the next day and today is never
// matched. The search stops after cal::kDays steps.
std::optional<int> DaysAhead(const Game& g, std::string_view fulldate) {
  GameDate d = g.date;
  for (int n = 1; n <= static_cast<int>(cal::kDays); ++n) {
    datechange(d);
    if (FullDate(d) == fulldate) return n;
  }
  return std::nullopt;
}

// Leaves `fee`, `flightCost` and `date` at their defaults, to be filled by PriceOfBooking and the
// chosen date.
BookingContext BookingContextOf(const Game& g, std::size_t i) {
  const Roster& r = g.roster;
  const PromotionStanding standing = StandingOf(g, At(r.promotion, i));
  BookingContext b;
  b.wrestler = At(r.names, i);
  b.standing = standing.relation;
  b.monthCount = standing.monthCount;
  b.baseCountry = BaseCountryOf(At(r.codeline, i));
  b.drawValue = At(r.pop, i);
  return b;
}

std::vector<std::string> BookableShowDates(const Game& g) {
  std::vector<std::string> dates;
  // Starts at calendar row 1, so row 0 is never offered. A row qualifies when it has a date and at
  // least one of its two show slots is filled.
  for (std::size_t d = 1; d < cal::kDays; ++d) {
    const std::size_t b = d * cal::kStride;
    const std::string& date = At(g.calendar, b + cal::DayDate);
    if (!date.empty() && (!At(g.calendar, b + cal::FirstShow).empty() || !At(g.calendar, b + cal::SecondShow).empty()))
      dates.push_back(date);
  }
  return dates;
}

// A name missing from the roster gives a refusal with empty text, so the book button does nothing
// without showing a message.
std::optional<BookingRefusal> ApproachRefusal(const Game& g, BookingPath path, const BookingContext& who) {
  const auto i = g.roster.Find(who.wrestler);
  if (!i) return BookingRefusal{};
  const Roster& r = g.roster;
  const std::string& w = who.wrestler;
  const std::string& employer = At(r.promotion, *i);
  const bool noShows = BookableShowDates(g).empty();
  if (path == BookingPath::Book) {
    if (noShows) return BookingRefusal{kNoUpcomingShows, BoxIcon::Warning};
    // Free agents always accept. Any other worker refuses when his indybookings field reads "no",
    // ignoring case.
    if (employer != "Free Agent" && ToLower(At(r.indybookings, *i)) == "no")
      return BookingRefusal{w + " does not accept independent bookings."};
    return std::nullopt;
  }
  const std::string& standing = who.standing;
  // The Use path skips all grade, role and monthly checks, leaving only the no-shows test below.
  // On the other paths those checks come before it, so a partner's refusal is shown instead of the
  // no-shows warning.
  if (path != BookingPath::Use) {
    const bool offered = (path == BookingPath::ApproachToUse && (IsGrade(standing) || standing == "DEV-UNOWNED")) ||
                         (path == BookingPath::RequestToUse && standing == "OWNED");
    if (!offered) return BookingRefusal{};
    const std::string& role = At(r.roles, *i);
    const std::string declined = employer + " have declined your request to use " + w + ".";
    // Grade "1" lends only roles "0" and "1", and grade "2" lends any role except "3". The monthly
    // limit of three applies to every offered standing, "OWNED" and "DEV-UNOWNED" included.
    if (standing == "1" && role != "0" && role != "1")
      return BookingRefusal{declined + " They are only willing to let their lower carders work for you."};
    if (standing == "2" && role == "3")
      return BookingRefusal{declined + " They are not willing to let their upper carders work for you."};
    if (IntVal(who.monthCount) >= 3)
      return BookingRefusal{declined + " They have allowed you to request use of 3 " + employer +
                            " wrestlers this month and will not consider requests for any other wrestlers until next month."};
  }
  if (noShows) return BookingRefusal{kNoUpcomingShows, BoxIcon::Warning};
  return std::nullopt;
}

// An unknown name leaves the default price: fee "0" and no flight. Every path pays the flight, but
// only Book pays a fee. The fee is taken from the roster's pop, not from `who.drawValue`.
BookingPrice PriceOfBooking(const Game& g, BookingPath path, const BookingContext& who) {
  BookingPrice price;
  const auto i = g.roster.Find(who.wrestler);
  if (!i) return price;
  const auto mine = PlayerRecord(g);
  // Without a player record, the region passed on is empty.
  price.flight = SetFlightCost(mine ? At(g.promotions, *mine + prom::Region) : "", At(g.roster.codeline, *i));
  if (path == BookingPath::Book) price.fee = BookingFee(At(g.roster.pop, *i));
  return price;
}

// For example, fee "250" and flight "1000" give 1250. Both texts are plain digits, as the fee
// table and the fare table store them.
long long BookingTotal(const BookingContext& booking) { return IntVal(booking.fee) + IntVal(booking.flightCost); }

std::optional<DateRefusal> BookedDateRefusal(const Game& g, const BookingContext& booking) {
  const std::string &w = booking.wrestler, &date = booking.date;
  // The booking table is searched first, so an existing booking wins over a remembered refusal.
  // Only the refusal sets `retry`, and its text takes the stored word, e.g. "is unavailable on
  // this date."
  for (std::size_t b = 0; b + indy::kStride <= g.indydates.size(); b += indy::kStride)
    if (g.indydates[b + indy::WorkerName] == w && g.indydates[b + indy::Date] == date)
      return DateRefusal{w + " is already booked to work for your promotion on this date."};
  for (std::size_t b = 0; b + indy2::kStride <= g.indydates2.size(); b += indy2::kStride)
    if (g.indydates2[b + indy2::WorkerName] == w && g.indydates2[b + indy2::Date] == date)
      return DateRefusal{w + " is " + g.indydates2[b + indy2::Unavailable] + " on this date.", true};
  return std::nullopt;
}

BookingDecider DeciderOf(const Game& g, const BookingContext& booking) {
  // Unknown names, "None", "DEV-UNOWNED", "OWNED" and "DEV-NONE" are all answered by the wrestler
  // himself.
  if (!g.roster.Find(booking.wrestler)) return BookingDecider::Wrestler;
  const std::string& standing = booking.standing;
  if (standing == "DEV-OWNED" || standing == "OWNER") return BookingDecider::Player;
  if (IsGrade(standing)) return BookingDecider::Partner;
  return BookingDecider::Wrestler;
}

std::vector<std::string> PartnerRefusals(const Game& g, const BookingContext& booking) {
  std::vector<std::string> refusals;
  const auto i = g.roster.Find(booking.wrestler);
  if (!i) return refusals;
  // The partner keeps him for its own televised weekly shows on that weekday.
  const auto e = FindPromotion(g.promotions, At(g.roster.promotion, *i));
  if (!e) return refusals;
  const std::string& theirs = At(g.roster.brand, *i);
  const std::string pronoun = At(g.roster.gender, *i) == "Female" ? "she" : "he";
  // Checks both weekly slots of the employer. House slots, empty slots and slots whose day does
  // not match the `day + " *"` pattern against the date are skipped.
  for (std::size_t k = 1; k <= 2; ++k) {
    const std::string& show = At(g.promotions, *e + prom::SlotName(k));
    const std::string& day = At(g.promotions, *e + prom::SlotDay(k));
    const std::string& brand = At(g.promotions, *e + prom::SlotBrand(k));
    if (At(g.promotions, *e + prom::SlotType(k)) == "House" || show.empty() || !Like(booking.date, day + " *")) continue;
    // Brands clash when either side is "All" or the two are equal. For example, a "Raw" slot does
    // not need a "SD" worker.
    if (brand != "All" && theirs != "All" && brand != theirs) continue;
    refusals.push_back(At(g.promotions, *e + prom::Initials) + " are unable to let " + booking.wrestler + " work for you on a " +
                       day + " as " + pronoun + " is required to be available for " + show + ".");
  }
  return refusals;
}

BookingAnswer AnswerBooking(Game& g, Prompter& prompter, Rng& rng, const BookingContext& booking) {
  BookingAnswer answer;
  bool verdict = true;
  // After a date refusal, `by` keeps its Wrestler default. DecideIndieBooking then still runs with
  // `verdict` already false, so only its weekly-show conflicts are shown.
  if (const auto no = BookedDateRefusal(g, booking)) {
    verdict = false;
    answer.retry = no->retry;
    prompter.Message(no->text, BoxIcon::None);
  } else {
    answer.by = DeciderOf(g, booking);
  }
  // A player-owned worker is agreed at once, with no further checks or messages.
  if (answer.by == BookingDecider::Player) {
    answer.agreed = true;
    return answer;
  }
  if (answer.by == BookingDecider::Partner) {
    const std::vector<std::string> refusals = PartnerRefusals(g, booking);
    for (const std::string& text : refusals) prompter.Message(text, BoxIcon::None);
    // Every partner refusal is shown. Any refusal means the answer is no, with the date screen
    // kept open for another date.
    answer.agreed = refusals.empty();
    answer.retry = !answer.agreed;
    return answer;
  }
  // After a refusal of the date his employer's weekly shows are still named.
  DecideIndieBooking(g, prompter, rng, booking, verdict, answer.retry);
  answer.agreed = verdict;
  return answer;
}

bool BookOneOff(Game& g, const BookingContext& booking) {
  const auto i = g.roster.Find(booking.wrestler);
  // Repeats the date checks, and below the partner's, so nothing is written or charged for a
  // booking that would now be refused.
  if (!i || BookedDateRefusal(g, booking)) return false;
  if (DeciderOf(g, booking) == BookingDecider::Partner) {
    if (!PartnerRefusals(g, booking).empty()) return false;
    // A partner lend is recorded against the pair, which feeds the monthly count that
    // ApproachRefusal limits to three.
    RecordWorkerUsed(g.promrel, At(g.maindata, md::OwnPromotion), At(g.roster.promotion, *i), booking.wrestler);
  }
  const long long total = BookingTotal(booking);
  // The record is sized to the stride so the flat table stays aligned. With fee "250" and flight
  // "1000", the record's cost is "1250" and the balance drops by 1250.
  List record(indy::kStride);
  record[indy::WorkerName] = booking.wrestler;
  record[indy::Date] = booking.date;
  record[indy::Cost] = Str(total);
  g.indydates.insert(g.indydates.end(), record.begin(), record.end());
  g.balance -= total;
  return true;
}

std::string BookingConfirmation(const Game& g, std::string_view fulldate) {
  return "Booking Confirmed for " + std::string(fulldate) + ".\r\n\r\n" + HowManyIndieBookings(g, fulldate);
}

void DecideIndieBooking(Game& g, Prompter& prompter, Rng& rng, const BookingContext& booking, bool& verdict,
                        bool& retry) {
  const std::string& w = booking.wrestler;
  const auto i = g.roster.Find(w);
  if (!i) {
    verdict = false;
    return;
  }
  // Checks run in a fixed order: weekly-show conflicts, injury, short notice, national contracts,
  // the draw cap, then momentum. Each refusal ends the decision except the weekly-show one, which
  // returns at the `verdict` test below.
  const Roster& r = g.roster;
  const std::string& employer = At(r.promotion, *i);
  const std::string pronoun = At(r.gender, *i) == "Female" ? "she" : "he";
  auto refuse = [&](const std::string& text) {
    verdict = false;
    prompter.Message(text, BoxIcon::None);
  };
  const auto e = employer == "Free Agent" ? std::nullopt : FindPromotion(g.promotions, employer);
  const std::size_t p = e.value_or(0);  // read only where e holds a promotion
  const std::string& own = At(g.maindata, md::OwnPromotion);
  // His employer's weekly shows on that weekday come first, even after an earlier refusal.
  bool member = false;
  if (employer != "Free Agent") {
    bool conflict = false;
    if (e) {
      // Stops at the first clashing slot, so at most one weekly-show message is shown. Unlike
      // PartnerRefusals, House slots are not skipped here.
      for (std::size_t k = 1; k <= 2 && !conflict; ++k) {
        const std::string& show = At(g.promotions, p + prom::SlotName(k));
        const std::string& brand = At(g.promotions, p + prom::SlotBrand(k));
        if (show.empty() || !Like(booking.date, At(g.promotions, p + prom::SlotDay(k)) + " *")) continue;
        if (brand != "All" && At(r.brand, *i) != "All" && brand != At(r.brand, *i)) continue;
        conflict = true;
        refuse(At(g.promotions, p + prom::Name) + " cannot let you use " + w + " on that date as " + pronoun +
               " is required to be available for " + show + ".");
      }
    }
    const std::string& multi = At(r.multiproms, *i);
    // Matches the player's promotion as a whole item of the comma-separated list. With multiproms
    // "A,B" and own promotion "B", the "*,B" pattern matches.
    if (!conflict) member = multi == own || Like(multi, own + ",*") || Like(multi, "*," + own) || Like(multi, "*," + own + ",*");
  }
  if (!verdict) return;
  // A date outside the calendar counts as cal::kDays ahead.
  const int days = DaysAhead(g, booking.date).value_or(static_cast<int>(cal::kDays));
  // Refuses when the date is no further ahead than the injury value. For example, injury "5" and a
  // date 3 days ahead is refused and the date screen is kept open.
  if (days <= IntVal(At(r.injury, *i))) {
    refuse(w + " will be unavailable on the date you have chosen.");
    retry = true;
    return;
  }
  // A worker who also belongs to the player's promotion skips the short-notice, contract, draw-cap
  // and interest checks.
  if (member) return;
  // If Draw(n) yields 1..n, as Uniform in new_workers relies on, a date 3 or fewer days ahead is
  // always refused, and one 30 days ahead is refused 3 times in 30.
  if (rng.Draw(days) <= 3) {
    refuse(w + " is unavailable to work that date. Please choose another date.");
    retry = true;
    // Remembered so BookedDateRefusal turns away the same worker and date at once, with retry,
    // until bookingcleanup removes the record on that day.
    g.indydates2.insert(g.indydates2.end(), {w, booking.date, "unavailable"});
    return;
  }
  const auto mine = PlayerRecord(g);
  const std::string level = mine ? At(g.promotions, *mine + prom::Level) : "";
  // Applies only when the player's promotion is at level 4 or above, the wrestler's employer has
  // no relation to it, and that employer is known.
  if (IntVal(level) >= 4 && booking.standing == "None" && e) {
    const std::string& theirLevel = At(g.promotions, p + prom::Level);
    if (theirLevel == "6" || theirLevel == "5") {
      refuse(w + " has a " + employer + " contract, and " + At(g.promotions, p + prom::Owner) + " does not allow " +
             At(g.promotions, p + prom::Initials) + " workers to do independent bookings for other National promotions.");
      return;
    }
  }
  const std::string notInterested = w + " is not interested in working for your promotion.";
  const double v = Val(booking.drawValue);
  if (!WithinBookingDrawCap(level, v)) {
    refuse(notInterested);
    return;
  }
  // Momentum sets the odds of refusal. At 65, a home worker is refused on Draw(2) == 1 and a
  // foreign one on Draw(3) == 1. At 55, a foreign worker is always refused, and a home worker with
  // draw 85 is refused too. Below 50, a home worker with draw 60 is still refused on Draw(2) == 1.
  const double m = mine ? Val(At(g.promotions, *mine + prom::Momentum)) : 0;
  const bool home = mine && booking.baseCountry == At(g.promotions, *mine + prom::Region);
  bool refused = false;
  if (m >= 80) refused = false;
  else if (m >= 70) refused = !home && rng.Draw(2) == 1;
  else if (m >= 60) refused = rng.Draw(home ? 2 : 3) == 1;
  else if (m >= 50) refused = !home || v > 80 || (v > 70 && rng.Draw(2) == 1);
  else refused = !home || v > 75 || rng.Draw(2) == 1;
  if (refused) refuse(notInterested);
}

// Only levels "1" to "4" have a cap; any other level, empty included, has none. For example, at
// level "2" a draw of 80 passes and 80.5 does not.
bool WithinBookingDrawCap(std::string_view level, double drawValue) {
  return !((level == "1" && drawValue > 75) || (level == "2" && drawValue > 80) || (level == "3" && drawValue > 85) ||
           (level == "4" && drawValue > 95));
}

// Uses g.fulldate, so records dated any other day stay in both tables.
void bookingcleanup(Game& g) {
  RemoveDated(g.indydates, g.fulldate);
  RemoveDated(g.indydates2, g.fulldate);
}

}  // namespace tb
