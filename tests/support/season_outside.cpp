// The season harness's outside workers, booked for a night through the one-off booking's rules: whom
// the player asks, for which shows, and the asking itself.
#include "support/season_run.h"

#include "data/calendar.h"
#include "data/championship.h"
#include "people/indie_bookings.h"
#include "shows/booking_participants_model.h"
#include "shows/show_day.h"

namespace tb::test {

// The outside workers the player could book for a coming show beside his fit roster, as his
// booking plans count them: a founder books them beside his roster, a sample start only while his
// contracts cannot fill a show.
int Season::OutsideBookable() const {
  const bool besideRoster = r_.founded && o_.policy == BookingPolicy::Sensible;
  const bool books = besideRoster || RosterOf(g_, Own(g_)) < kRegularShowMinimum;
  return books ? static_cast<int>(OutsideCandidates(g_, o_.policy != BookingPolicy::Careless, besideRoster).size()) : 0;
}

// A promotion without a roster books outside workers for its coming shows, one at a time through
// the one-off booking's rules as the information screen's book button and the date screen ask
// them (OutsideBookingPlans); the careless one asks his candidates in a random order.
void Season::BookOutsideWorkers() {
  const bool sensible = o_.policy != BookingPolicy::Careless;
  for (OutsideBookingPlan& plan : OutsideBookingPlans(g_, sensible, r_.founded && o_.policy == BookingPolicy::Sensible)) {
    const std::string& date = plan.date;
    std::vector<std::string>& candidates = plan.candidates;
    if (!sensible)
      for (std::size_t k = candidates.size(); k > 1; --k) std::swap(candidates[k - 1], candidates[static_cast<std::size_t>(Draw(static_cast<int>(k)))]);
    int asked = 0, refused = 0;
    for (const std::string& name : candidates) {
      if (OutsideWorkersBooked(g_, date) >= plan.wanted || asked >= kOutsideAsksPerShow) break;
      if (!asked_.insert(name + "|" + date).second) continue;
      const auto i = g_.roster.Find(name);
      if (!i) continue;
      const PromotionStanding standing = StandingOf(g_, At(g_.roster.promotion, *i));
      if (!standing.bookEnabled) continue;
      BookingContext who = BookingContextOf(g_, *i);
      if (const auto no = ApproachRefusal(g_, standing.bookPath, who)) {
        if (!no->text.empty()) prompter_.Message(no->text, no->icon);
        continue;
      }
      const std::vector<std::string> dates = BookableShowDates(g_);
      if (std::find(dates.begin(), dates.end(), date) == dates.end()) continue;
      const BookingPrice price = PriceOfBooking(g_, standing.bookPath, who);
      who.fee = price.fee;
      who.flightCost = price.flight.stored;
      who.date = date;
      ++asked;
      // Every question of the date screen is answered "Yes".
      if (AnswerBooking(g_, prompter_, rng_, who).agreed && BookOneOff(g_, who))
        prompter_.Message(BookingConfirmation(g_, date), BoxIcon::None);
      else
        ++refused;
    }
    if (OutsideWorkersBooked(g_, date) < plan.wanted - 2)
      Problem("only " + Str(OutsideWorkersBooked(g_, date)) + " outside workers for " + date + " (" + Str(refused) +
              " of " + Str(asked) + " refused, the last: " + FirstLine(prompter_.last) + ")");
  }
}

int OutsideWorkersBooked(const Game& g, const std::string& date) {
  int n = 0;
  for (std::size_t k = 0; k + indy::kStride <= g.indydates.size(); k += indy::kStride)
    n += g.indydates[k + indy::Date] == date ? 1 : 0;
  return n;
}

std::vector<std::string> OutsideCandidates(const Game& g, bool sensible, bool besideRoster) {
  const Roster& ro = g.roster;
  const auto rec = PlayerRecord(g);
  const std::string region = rec ? At(g.promotions, *rec + prom::Region) : "";
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < ro.size(); ++i)
    if (At(ro.promotion, i) == "Free Agent" && At(ro.ringstyle, i) != "Non-Worker" && At(ro.retire, i) != "R" &&
        At(ro.injury, i) == "0" && (!sensible || (IntVal(At(ro.pop, i)) <= 75 && IntVal(SetFlightCost(region, At(ro.codeline, i)).stored) == 0)))
      candidates.push_back(i);
  // A founder with no roster of his own hires a whole card: the best in-ring ability (the
  // information screen) first. Hired by draw, his cards rated under the fans' hopes show after
  // show, and his momentum never came back to where he climbs.
  const bool byAbility = sensible && besideRoster && RosterOf(g, Own(g)) == 0;
  if (sensible) {
    // The promotion's champions first, so that they defend; then the best by draw value (or ability).
    std::set<std::string> champions;
    const List& t = g.Championships;
    for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride)
      if (t[b + championships::Promotion] == Own(g))
        for (const std::string& h : TitleHolders(g, Own(g), t[b + championships::Name])) champions.insert(h);
    std::stable_sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t c) {
      const bool ca = champions.count(ro.names[a]) > 0, cc = champions.count(ro.names[c]) > 0;
      const auto& key = byAbility ? ro.ent : ro.pop;
      return ca != cc ? ca : Val(At(key, a)) > Val(At(key, c));
    });
  }
  std::vector<std::string> names;
  for (std::size_t i : candidates) names.push_back(ro.names[i]);
  return names;
}

std::vector<OutsideBookingPlan> OutsideBookingPlans(const Game& g, bool sensible, bool besideRoster) {
  std::vector<OutsideBookingPlan> plans;
  // Beside a roster only its fit workers count: an injured one takes no place on the card.
  const long long roster = besideRoster ? ActiveRosterCount(g) : RosterOf(g, Own(g));
  // Beside a roster two to spare, as a show with no outside worker booked is lost to one injury.
  const int spare = besideRoster ? 2 : 0;
  if (roster >= (besideRoster ? kBigShowMinimum + spare : kRegularShowMinimum)) return plans;
  const std::vector<std::string> names = OutsideCandidates(g, sensible, besideRoster);
  for (std::size_t d = 1; d < cal::kDays; ++d) {
    const std::size_t b = d * cal::kStride;
    const std::string date = At(g.calendar, b + cal::DayDate);
    if (date.empty() || (At(g.calendar, b + cal::FirstShow).empty() && At(g.calendar, b + cal::SecondShow).empty()))
      continue;
    const auto ahead = DaysAhead(g, date);
    if (!ahead || (sensible ? *ahead < 5 || *ahead > 14 : *ahead > 7)) continue;
    const int needs = date == At(g.maindata, md::NextBigShowDate) ? kBigShowMinimum : kRegularShowMinimum;
    // The fit workers of his own roster take their places on the card.
    const int fit = besideRoster ? static_cast<int>(ActiveRosterCount(g)) : 0;
    if (besideRoster && fit >= needs + spare) continue;
    const int wanted = needs + 2 - fit;
    plans.push_back({date, wanted, names});
  }
  return plans;
}

}  // namespace tb::test
