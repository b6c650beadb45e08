// The season harness's show road, step by step as the window plays a show day: "Go To Show", the
// venue each policy picks from the venue screen's list, the booking wizard slot by slot (a battle
// royal for a slot the card leaves empty), "Confirm Show", the results and their "OK".
#include "support/season_run.h"

#include <cctype>

#include "calendar/next_day.h"
#include "data/card.h"
#include "data/news.h"
#include "data/show_context.h"
#include "shows/after_show.h"
#include "shows/battle_royal_model.h"
#include "shows/booking_model.h"
#include "shows/booking_participants_model.h"
#include "shows/card_clearing_model.h"
#include "shows/confirm_show.h"
#include "shows/continuation_model.h"
#include "shows/results_model.h"
#include "shows/show_day.h"
#include "shows/venues.h"
#include "shows/venues_model.h"

namespace tb::test {

void Season::RememberBooked() {
  const Roster& ro = g_.roster;
  for (const WorkerRow& w : s_.booking.workers)
    if (w.booked == "Yes")
      if (const auto i = ro.Find(w.name); i && At(ro.promotion, *i) == Own(g_)) booked_.insert(w.name);
}

std::optional<std::size_t> Season::PickVenue(bool bigShow) {
  if (o_.policy == BookingPolicy::Sensible) return SensibleVenue(g_, s_.venues.rows, bigShow);
  if (o_.policy == BookingPolicy::Middling) return MiddlingVenue(g_, s_.venues.rows, bigShow);
  const std::vector<VenueRow>& rows = s_.venues.rows;
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) order[i] = i;
  // The biggest hall the money allows.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return Val(rows[a].capacity) > Val(rows[b].capacity); });
  for (std::size_t i : order)
    if (!HireRefusal(g_, rows[i].hirecost)) return i;
  return std::nullopt;
}

// A click on an entry the wizard's list shows; false when it shows no such entry.
bool Season::Pick(const std::string& entry) {
  const BookingModel& b = s_.booking;
  if (std::find(b.List1.begin(), b.List1.end(), entry) == b.List1.end()) return false;
  ListClicked(g_, s_, prompter_, entry);
  return true;
}

// The slot clicked, then the wizard's type, title and no stipulation.
bool Season::OpenMatch(int slot, const std::string& type, const std::string& title) {
  SlotClicked(g_, s_, slot);
  const BookingModel& b = s_.booking;
  bool ok = b.step == WizardStep::MatchType && Pick(type);
  ok = ok && b.step == WizardStep::Title && Pick(title);
  return ok && b.step == WizardStep::Stipulation && Pick("None");
}

bool Season::BookMatch(int slot, const std::string& type, const std::string& title, const std::vector<std::string>& who) {
  BookingModel& b = s_.booking;
  bool ok = OpenMatch(slot, type, title) && b.step == WizardStep::Participants;
  for (std::size_t k = 0; ok && k < who.size(); ++k)
    ok = Pick(who[k]) || Pick(who[k] + kChampionMark);
  if (ok && b.step == WizardStep::Winners) ok = Pick("Auto");
  if (!ok || !MatchBooked(g_.matches, slot)) {
    if (b.step != WizardStep::None) DropMatchBeingShown(g_, s_);
    return false;
  }
  return true;
}

bool Season::BookRandomMatch(int slot) {
  SlotClicked(g_, s_, slot);
  BookingModel& b = s_.booking;
  if (b.step != WizardStep::MatchType) return false;
  // Any type but a battle royal (its own set-up screen) that the free workers can fill, leaving
  // enough of them for a singles match in each slot still to book.
  long long men = 0, women = 0;
  for (const WorkerRow& w : b.workers)
    if (w.booked == "No") (w.gender == "Male" ? men : women) += 1;
  const long long later = 2LL * (g_.show.numofmatches - slot);
  std::vector<std::string> types;
  for (const std::string& t : b.List1) {
    const MatchTypeInfo* info = FindMatchType(t);
    if (!info || info->ParticipantsNeeded == 0) continue;
    const auto m = std::count(info->genders.begin(), info->genders.end(), 'M');
    const auto f = std::count(info->genders.begin(), info->genders.end(), 'F');
    if (m <= men && f <= women && men + women - m - f >= later) types.push_back(t);
  }
  if (types.empty()) {
    DropMatchBeingShown(g_, s_);
    return false;
  }
  ListClicked(g_, s_, prompter_, types[static_cast<std::size_t>(Draw(static_cast<int>(types.size())))]);
  for (int guard = 0; guard < 16 && b.step != WizardStep::None && !b.List1.empty(); ++guard)
    ListClicked(g_, s_, prompter_, b.List1[static_cast<std::size_t>(Draw(static_cast<int>(b.List1.size())))]);
  if (!MatchBooked(g_.matches, slot)) {
    if (b.step != WizardStep::None) DropMatchBeingShown(g_, s_);
    return false;
  }
  return true;
}

bool Season::BookCarelessCard() {
  // A card that cannot be filled is cleared and booked again, with fewer matches at the end.
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (attempt > 0 && !ClearShow(g_, s_, prompter_)) break;
    ChooseNumberOfMatches(g_, s_, attempt < 3 ? Draw(4) : 0);
    for (int n = 1; n <= g_.show.numofmatches; ++n)
      for (int tries = 0; tries < 4 && !MatchBooked(g_.matches, n); ++tries) BookRandomMatch(n);
    if (CanConfirmShow(g_)) return true;
  }
  return false;
}

bool Season::BookPlannedCard(bool plain) {
  const SensibleCard card = plain ? PlanPlainCard(g_, s_.booking) : PlanSensibleCard(g_, s_.booking);
  ChooseNumberOfMatches(g_, s_, card.option);
  int slot = 1;
  for (const PlannedMatch& p : card.matches) {
    if (slot > g_.show.numofmatches) break;
    if (BookMatch(slot, p.type, p.title, p.who) || BookMatch(slot, p.type, "None", p.who)) ++slot;
    else Problem("the wizard refused " + p.type + " " + p.who[0]);
  }
  return CanConfirmShow(g_);
}

// A slot the card leaves empty takes a battle royal, as the booking screen lets a player fill it:
// "Battle Royal", no title, no stipulation, the gender with more fit wrestlers on the list, every
// wrestler of it entered (a wrestler booked in another match may enter too), the results left to
// the show. A second battle royal is of the other gender.
bool Season::BookBattleRoyal(int slot) {
  BookingModel& b = s_.booking;
  BattleRoyalScreenModel& m = s_.battleRoyal;
  const bool ok = OpenMatch(slot, "Battle Royal", "None");
  if (!ok || (m.stage != BattleRoyalStage::GenderQuestion && m.stage != BattleRoyalStage::EntryQuestion)) {
    if (b.step != WizardStep::None) DropMatchBeingShown(g_, s_);
    return false;
  }
  if (m.stage == BattleRoyalStage::GenderQuestion) {
    int men = 0, women = 0;
    for (const WorkerRow& w : b.workers)
      if (const auto i = g_.roster.Find(w.name); i && At(g_.roster.ringstyle, *i) != "Non-Worker") (w.gender == "Male" ? men : women) += 1;
    if (men >= women) Option1Clicked(g_, s_);
    else Option2Clicked(g_, s_);
  }
  if (m.stage == BattleRoyalStage::EntryQuestion) Option2Clicked(g_, s_);  // "Enter All Workers"
  if (m.stage == BattleRoyalStage::Lists) ConfirmClicked(g_, s_, prompter_);
  if (m.stage == BattleRoyalStage::ResultChoices && ConfirmClicked(g_, s_, prompter_) == BattleRoyalNext::Booking &&
      MatchBooked(g_.matches, slot))
    return true;
  if (m.stage == BattleRoyalStage::Lists || m.stage == BattleRoyalStage::ResultChoices) CancelClicked(g_, s_, prompter_);
  if (b.step != WizardStep::None) DropMatchBeingShown(g_, s_);
  return false;
}

bool Season::FillWithBattleRoyals() {
  for (int n = 1; n <= g_.show.numofmatches && !CanConfirmShow(g_); ++n)
    if (!MatchBooked(g_.matches, n) && BookBattleRoyal(n)) Problem("a battle royal filled match " + Str(n) + " of " + g_.show.nextshowname);
  return CanConfirmShow(g_);
}

bool Season::BookCard() {
  bool ok = o_.policy == BookingPolicy::Careless ? BookCarelessCard() : BookPlannedCard(o_.policy == BookingPolicy::Middling);
  if (!ok) ok = FillWithBattleRoyals();
  if (ok) RememberBooked();
  return ok;
}

// From the venue screen to the end of one show.
Season::ShowEnd Season::PlayFromVenue(bool firstOfDay) {
  const bool bigShow = g_.show.nextshowtype == kBigShow;
  if (firstOfDay) OpenVenueScreenForShow(g_, s_, folder_);
  else SpecialEventLayout(g_, s_);
  // The owner's size for today, for the table only: the policies never read it.
  const auto advice = TodaysVenueAdvice(g_, bigShow);
  if (s_.venues.specialEvent != 0) {
    if (!ProceedWithSpecialVenue(g_, s_)) return ShowEnd::Stopped;
  } else {
    const auto row = PickVenue(bigShow);
    if (!row || ChooseVenue(g_, s_, prompter_, *row) != VenueChoice::Confirmed) {
      Problem("no venue for " + g_.show.nextshowname + (prompter_.last.empty() ? "" : " (" + FirstLine(prompter_.last) + ")"));
      return ShowEnd::Stopped;
    }
  }
  if (!BookCard()) {
    Problem("no card for " + g_.show.nextshowname);
    return ShowEnd::Stopped;
  }
  if (!ConfirmShow(g_, rng_, nullptr, folder_.Data()).played) {
    Problem("Confirm Show refused " + g_.show.nextshowname);
    return ShowEnd::Stopped;
  }
  // The results step, as the window's: the show settled and added to the results history.
  if (!SettleAndRecordResults(g_, rng_, folder_)) Problem("the results history could not be written");
  if (bigShow) bigShowHeld_ = true;
  if (day_ < o_.playerDays && !r_.fired) {
    ++r_.shows;
    r_.bigShowsHeld += bigShow ? 1 : 0;
    r_.attendance += IntVal(g_.show.attendence);
    r_.seats += IntVal(g_.show.capacity);
    const double seats = Val(g_.show.capacity);
    if (advice && seats >= advice->fromSeats && (advice->toSeats <= 0 || seats <= advice->toSeats)) {
      ++r_.advisedShows;
      r_.advisedAttendance += IntVal(g_.show.attendence);
      r_.advisedSeats += IntVal(g_.show.capacity);
    }
  }
  const ResultsClick click = ResultsButtonClicked(g_, s_, AnyOtherTurns);
  if (click.next == ResultsNext::Eliminations) {
    const Continuation c = ContinueAfterBattleRoyalShow(g_, s_, AnyOtherTurns);
    if (c.next == DayGoesOn::BigShowVenue) return ShowEnd::BigShowFollows;
  }
  return click.next == ResultsNext::BigShowVenue ? ShowEnd::BigShowFollows : ShowEnd::Done;
}

// The show day as the window plays it; false when the road stopped with "Go To Show" still up
// (the venue screen's Back leaves it so), where a player would be stuck.
bool Season::PlayShowDay() {
  for (int guard = 0; guard < 4 && !CanAdvanceDay(g_); ++guard) {
    const GoToShowResult go = GoToShow(g_, prompter_);
    Observe("Go To Show");
    if (go.end == ShowDayEnd::NoShow) break;
    if (prompter_.last.find("enough wrestlers available") != std::string::npos) wantOfWrestlers_ = true;
    if (go.end == ShowDayEnd::Home) {
      if (day_ < o_.playerDays && !r_.fired) ++r_.showsNotPlayed;
      Problem("cancelled: " + FirstLine(prompter_.last));
      continue;
    }
    // Each show of the day is a step of its own, named after it: a Big Show after the weekly show too.
    ShowEnd end = ShowEnd::BigShowFollows;
    for (bool first = true; end == ShowEnd::BigShowFollows; first = false) {
      const std::string show = g_.show.nextshowname;
      end = PlayFromVenue(first);
      Observe(show);
    }
    if (end == ShowEnd::Stopped) {
      // A show the window would have let a player put on is never given up: one the road could
      // not put on is a stop, on which every target fails.
      if (day_ < o_.playerDays && !r_.fired) {
        ++r_.showsNotPlayed;
        r_.stops.push_back("day " + Str(day_) + ": " + g_.show.nextshowname + " could not be put on" +
                           (r_.problems.empty() ? std::string() : " (" + r_.problems.back() + ")"));
      }
      break;
    }
  }
  return CanAdvanceDay(g_);
}

std::optional<SeatBand> AdvisedSeats(const Game& g, const std::string& showName) {
  // The owner's words: "less than 500 capacity", "between 1,000 and 1,500 capacity", "at least
  // 100,000 capacity"; the newest e-mail about the show counts.
  const List& n = g.newslist;
  const std::string subject = "Venue for " + showName;
  for (std::size_t i = n.size() / inbox::kStride; i-- > 0;) {
    const std::size_t at = i * inbox::kStride;
    if (n[at + inbox::SubjectText] != subject) continue;
    const std::string& text = n[at + inbox::MsgPart2];
    std::vector<double> numbers;
    for (std::size_t k = 0; k < text.size();) {
      if (!std::isdigit(static_cast<unsigned char>(text[k]))) {
        ++k;
        continue;
      }
      std::string digits;
      for (; k < text.size() && (std::isdigit(static_cast<unsigned char>(text[k])) || text[k] == ','); ++k)
        if (text[k] != ',') digits += text[k];
      numbers.push_back(Val(digits));
    }
    if (numbers.empty()) continue;
    if (Contains(text, "less than")) return SeatBand{0, numbers[0]};
    if (Contains(text, "at least")) return SeatBand{numbers[0], 0};
    if (numbers.size() >= 2) return SeatBand{numbers[0], numbers[1]};
  }
  return std::nullopt;
}

namespace {

// The name of today's show as the venue screen's heading gives it, without its "(A)"-like mark.
std::string VenueShowName(const Game& g) {
  std::string name = VenueScreenHeading(g).showName;
  if (const auto mark = name.rfind(" ("); mark != std::string::npos && name.back() == ')') name.resize(mark);
  return name.empty() ? g.show.nextshowname : name;
}

// The last crowd of this show as the venue screen's heading shows it; nullopt for "Unknown".
std::optional<double> LastCrowdShown(const Game& g) {
  const std::string shown = VenueScreenHeading(g).lastAttendance;
  if (shown.empty() || !std::isdigit(static_cast<unsigned char>(shown[0]))) return std::nullopt;
  const double crowd = Val(ReplaceAll(shown, ",", ""));
  return crowd > 0 ? std::optional<double>(crowd) : std::nullopt;
}

// The rows the player would hire: affordable, the parking lot only when nothing else is.
std::vector<std::size_t> HireableBySize(const Game& g, const std::vector<VenueRow>& rows) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!HireRefusal(g, rows[i].hirecost) && !rows[i].parkingLot) order.push_back(i);
  if (order.empty())
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!HireRefusal(g, rows[i].hirecost)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return Val(rows[a].capacity) < Val(rows[b].capacity); });
  return order;
}

// The smallest hall of at least `seats`, else the largest there is.
std::optional<std::size_t> SmallestFrom(const Game& g, const std::vector<VenueRow>& rows, double seats) {
  const std::vector<std::size_t> order = HireableBySize(g, rows);
  if (order.empty()) return std::nullopt;
  for (std::size_t i : order)
    if (Val(rows[i].capacity) >= seats) return i;
  return order.back();
}

}  // namespace

std::optional<std::size_t> SensibleVenue(const Game& g, const std::vector<VenueRow>& rows, bool) {
  if (const auto crowd = LastCrowdShown(g)) return SmallestFrom(g, rows, *crowd * 1.2);
  if (const auto band = AdvisedSeats(g, VenueShowName(g))) {
    // The smallest hall within the advice, else the one nearest to it.
    const std::vector<std::size_t> order = HireableBySize(g, rows);
    if (order.empty()) return std::nullopt;
    const double hi = band->to > 0 ? band->to : 1e12;
    const auto distance = [&](std::size_t i) {
      const double c = std::max(Val(rows[i].capacity), 1.0);
      return c < band->from ? band->from / c : (c > hi ? c / hi : 1.0);
    };
    return *std::min_element(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
  }
  // A new show: the largest crowd the promotion's other shows drew, as their venue screens showed it.
  double seen = 0;
  const List& m = g.maindata;
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) seen = std::max(seen, Val(At(m, md::WeeklySlotLastAttendance(k))));
  for (std::size_t at : {md::LastBigShowAttendance, md::LastHouseShowAttendance}) seen = std::max(seen, Val(At(m, at)));
  return SmallestFrom(g, rows, seen * 1.2);
}

std::optional<std::size_t> MiddlingVenue(const Game& g, const std::vector<VenueRow>& rows, bool) {
  std::optional<SeatBand> band = AdvisedSeats(g, VenueShowName(g));
  if (!band)
    if (const auto crowd = LastCrowdShown(g)) {
      const VenueAdvice words = SuggestedVenueSize(*crowd);
      band = SeatBand{words.fromSeats, words.toSeats};
    }
  if (!band || band->to <= 0) {
    const std::vector<std::size_t> order = HireableBySize(g, rows);
    if (order.empty()) return std::nullopt;
    return band ? order.back() : order.front();
  }
  // One size above: the smallest hall beyond the advice's upper end.
  const std::vector<std::size_t> order = HireableBySize(g, rows);
  for (std::size_t i : order)
    if (Val(rows[i].capacity) > band->to) return i;
  return order.empty() ? std::nullopt : std::optional<std::size_t>(order.back());
}

}  // namespace tb::test
