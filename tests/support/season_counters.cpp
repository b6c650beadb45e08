// The season harness's counters: what each day of a run adds to its figures (the dismissal and
// evaluations, the rating and money, release requests, contracts, rivals, Big Shows, retirements,
// free agents at home, the results history).
#include "support/season_run.h"

#include "data/date.h"
#include "data/listfile.h"
#include "data/news.h"
#include "match/results.h"
#include "people/indie_bookings.h"
#include "shows/big_shows.h"
#include "shows/results_history_model.h"
#include "support/description_claims.h"
#include "support/sample_game.h"
#include "world/fired.h"

namespace tb::test {

namespace {

RivalShape ShapeOf(const List& p, std::size_t b) {
  RivalShape s{At(p, b + prom::Level), At(p, b + prom::TVDeal), At(p, b + prom::PPVDeal), {}};
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
    const std::string& name = At(p, b + prom::SlotName(k));
    if (!name.empty() && name != "-") s.shows.push_back(name);
  }
  return s;
}

}  // namespace

void Season::CountFreeAgentsAtHome() {
  const Roster& ro = g_.roster;
  const auto rec = PlayerRecord(g_);
  const std::string region = rec ? At(g_.promotions, *rec + prom::Region) : "";
  const std::string level = OwnLevel(g_);
  int n = 0;
  // A free agent stands in no relation, so "Approach To Book" is always offered; the booking
  // rule then turns away a draw above the level's cap.
  for (std::size_t i = 0; i < ro.size(); ++i)
    if (At(ro.promotion, i) == "Free Agent" && At(ro.retire, i) != "R" && At(ro.injury, i) == "0" &&
        At(ro.ringstyle, i) != "Non-Worker" && IntVal(SetFlightCost(region, At(ro.codeline, i)).stored) == 0 &&
        WithinBookingDrawCap(level, Val(At(ro.pop, i))))
      ++n;
  r_.freeAgentsAtHome = n;
  r_.freeAgentsAtHomeLow = r_.freeAgentsAtHomeLow < 0 ? n : std::min(r_.freeAgentsAtHomeLow, n);
}

void Season::WatchDay(int day) {
  if (day > o_.playerDays) return;
  const List& m = g_.maindata;
  const std::string& status = At(m, md::EvaluationStatus);
  if (!r_.fired && status == "Yes" && evaluationStatus_ != "Yes") {
    if (!r_.evaluated) r_.firstEvaluationDay = day;
    r_.evaluated = true;
    r_.lastEvaluationDay = day;
    r_.evaluationsFit.push_back(static_cast<int>(ActiveRosterCount(g_)));
    // What follows a release is reported with it.
    if (lastLetGo_ && day - lastLetGo_->day <= 28)
      Problem("the owner's evaluation opened " + Str(day - lastLetGo_->day) + " days after " + lastLetGo_->name + " was let go (" +
              Str(ActiveRosterCount(g_)) + " fit)");
  }
  evaluationStatus_ = status;
  if (r_.fired) return;
  // The dismissal day's balance counts: it is what the player left behind.
  r_.balanceLow = std::min(r_.balanceLow, g_.balance);
  if (status == "x") {
    r_.fired = true;
    r_.firedDay = day;
    r_.warnedBeforeFired = r_.evaluated && day - r_.lastEvaluationDay >= kFairWarningDays;
    r_.firedHow = g_.balance < r_.debtLimit ? "debts" : Rating(g_) <= 1 ? "rating 1" : "evaluation";
    CountFreeAgentsAtHome();
    return;
  }
  r_.ratingLow = std::min(r_.ratingLow, Rating(g_));
  if (Rating(g_) >= 100) {
    ++r_.daysAt100;
    if (day <= 730) ++r_.daysAt100TwoYears;
  }
  r_.momentumLow = std::min(r_.momentumLow, OwnMomentum(g_));
  r_.ratingEnd = Rating(g_);
  r_.momentumEnd = OwnMomentum(g_);
  r_.balanceEnd = g_.balance;
  if (r_.founded) r_.wagesAWeek = WeeklyWageBill(g_);
  if (const std::string level = OwnLevel(g_); level != level_) {
    r_.levelChanges.push_back("L" + level + " d" + Str(day));
    level_ = level;
    r_.debtLimit = DebtLimitOf(level).value_or(r_.debtLimit);
  }
  if (const bool ppv = OwnPPVDeal(g_); ppv != ppvDeal_) {
    if (ppv && r_.ppvDealDay == 0) r_.ppvDealDay = day;
    ppvDeal_ = ppv;
  }
  // New release requests, by the twelfth of the span they came in.
  const List& n = g_.newslist;
  for (std::size_t at = 0; at + inbox::kStride <= n.size(); at += inbox::kStride) {
    if (n[at + inbox::MsgType] != "RELEASE") continue;
    const std::string key = n[at + inbox::MsgPart1] + "|" + n[at + inbox::DateSent];
    if (!seenRequests_.insert(key).second) continue;
    ++r_.releaseRequests[static_cast<std::size_t>(std::min(day * 12 / std::max(o_.playerDays, 1), 11))];
    ++r_.releaseRequestsTotal;
    if (day < 14) ++r_.releaseRequestsFirstFortnight;
  }
  // Workers the player booked who left his roster (an expired contract, a release, a retirement).
  if (day % 7 == 0)
    for (auto it = booked_.begin(); it != booked_.end();) {
      const auto i = g_.roster.Find(*it);
      if (!i || At(g_.roster.promotion, *i) != Own(g_) || At(g_.roster.retire, *i) == "R") {
        ++r_.contractsLost;
        it = booked_.erase(it);
      } else {
        ++it;
      }
    }
  if (g_.date.month != month_) {
    if (!month_.empty()) {
      ++r_.months;
      if (g_.balance > monthStartBalance_) ++r_.profitableMonths;
    }
    month_ = g_.date.month;
    monthStartBalance_ = g_.balance;
  }
  if (day % 7 == 0 || day == o_.playerDays) CountFreeAgentsAtHome();
  WatchContractEnds(day);
}

// The player's contracts (the owner's has no end) by the month they end: how many share one, read
// weekly, and how many of those the roster held the day before ran out on a 1st.
void Season::WatchContractEnds(int day) {
  const Roster& ro = g_.roster;
  std::map<std::string, std::string> now;
  for (std::size_t i = 0; i < ro.size(); ++i)
    if (At(ro.promotion, i) == Own(g_) && At(ro.retire, i) != "R" && !Contains(At(ro.codeline, i), "<OWNER>"))
      now.emplace(ro.names[i], At(ro.expires, i));
  if (g_.date.number == "1") {
    const std::string ending = g_.date.month + " " + g_.date.year;
    int ran = 0;
    for (const auto& [name, expires] : ownContracts_) ran += expires == ending && !now.count(name) ? 1 : 0;
    r_.contractsRunOutInADay = std::max(r_.contractsRunOutInADay, ran);
  }
  if (day % 7 == 0) {
    std::vector<int>& most = r_.contractsEndingInOneMonth;
    const auto year = static_cast<std::size_t>((day - 1) / 365);
    if (most.size() <= year) most.resize(year + 1);
    std::map<std::string, int> byEnd;
    for (const auto& [name, expires] : now) most[year] = std::max(most[year], ++byEnd[expires]);
  }
  ownContracts_ = std::move(now);
}

void Season::WatchRivals(int day) {
  const List& p = g_.promotions;
  for (std::size_t b = 0; b + kPromotionStride <= p.size(); b += kPromotionStride) {
    const std::string& key = p[b + prom::Initials];
    if (key == Own(g_)) continue;
    auto it = std::find_if(r_.rivals.begin(), r_.rivals.end(), [&](const RivalSummary& x) { return x.initials == key; });
    if (it == r_.rivals.end()) {
      r_.rivals.push_back(RivalSummary{.initials = key, .growth = {}});
      it = r_.rivals.end() - 1;
      it->momentumStart = static_cast<int>(IntVal(p[b + prom::Momentum]));
      it->rosterLow = it->rosterStart = RosterOf(g_, key);
      rivalStart_[key] = ShapeOf(p, b);
    }
    RivalSummary& x = *it;
    const int mo = static_cast<int>(IntVal(p[b + prom::Momentum]));
    x.momentumLow = std::min(x.momentumLow, mo);
    x.momentumHigh = std::max(x.momentumHigh, mo);
    x.momentumEnd = mo;
    ++x.weeks;
    if (mo >= 20 && mo <= 95) ++x.weeksInRange;
    if (mo >= 100) ++x.weeksAt100;
    x.rosterEnd = RosterOf(g_, key);
    x.rosterLow = std::min(x.rosterLow, x.rosterEnd);
    RivalShape& was = rivalStart_[key];
    const RivalShape now = ShapeOf(p, b);
    const std::string when = " (day " + Str(day) + ")";
    if (IntVal(now.level) > IntVal(was.level)) x.growth.push_back("level " + now.level + when);
    if (now.tv != was.tv && was.tv == "None") x.growth.push_back("TV deal" + when);
    if (now.ppv == "Yes" && was.ppv != "Yes") x.growth.push_back("pay-per-view" + when);
    for (const std::string& show : now.shows)
      if (std::find(was.shows.begin(), was.shows.end(), show) == was.shows.end()) x.growth.push_back("show " + show + when);
    was = now;
  }
}

// The Big Show announced as the show road begins; once the day is over, one that went without
// being played was cancelled (by the player, the board or the road).
void Season::WatchBigShow(bool afterDay) {
  const List& m = g_.maindata;
  const std::string now = BigShowAnnounced(g_) ? At(m, md::NextBigShowName) + "|" + At(m, md::NextBigShowDate) : "";
  if (!afterDay) {
    bigShowAnnounced_ = now;
    bigShowHeld_ = false;
    wantOfWrestlers_ = false;
    const std::string& date = At(m, md::NextBigShowDate);
    bigShowDayFit_ = "on the day " + Str(FitRoster()) + " fit and " + Str(OutsideWorkersBooked(g_, date)) + " outside workers booked";
    return;
  }
  if (bigShowAnnounced_.empty() || now == bigShowAnnounced_ || bigShowHeld_ || day_ >= o_.playerDays || r_.fired) return;
  ++r_.bigShowsCancelled;
  if (!wantOfWrestlers_) return;
  ++r_.bigShowsCancelledForWant;
  // What was foreseen when it was announced beside what the day brought.
  const auto seen = bigShowAnnouncedWith_.find(bigShowAnnounced_);
  Problem("the Big Show " + bigShowAnnounced_.substr(0, bigShowAnnounced_.find('|')) + " was cancelled for want of wrestlers (" +
          (seen != bigShowAnnouncedWith_.end() ? "announced with " + seen->second + "; " : std::string()) + bigShowDayFit_ + ")");
}

// An announced Big Show whose date has passed without the show held or cancelled (a cancellation
// names "None") was left behind: the calendar never held it. It fails the targets as a stop does,
// though the days go on. Read from the game's own fields, not through the Big Shows rules, so that
// a fault there cannot hide it.
void Season::WatchBigShowLeftBehind() {
  if (day_ >= o_.playerDays || r_.fired) return;
  const std::string& name = At(g_.maindata, md::NextBigShowName);
  const std::string& date = At(g_.maindata, md::NextBigShowDate);
  if (name.empty() || name == "None") return;
  const auto announced = AnnouncedDay(date), today = AnnouncedDay(FullDate(g_.date));
  if (!announced || !today || *announced >= *today || !leftBehind_.insert(name + "|" + date).second) return;
  const std::string what = "the Big Show " + name + " announced for " + date + " was left behind";
  r_.stops.push_back("day " + Str(day_) + ": " + what);
  Problem(what);
}

// The one-off bookings the day's decisions made, read from the game's table of them: those of a
// worker he had let go are counted, whoever chose whom to ask.
void Season::WatchOutsideBookings() {
  const List& d = g_.indydates;
  for (std::size_t b = 0; b + indy::kStride <= d.size(); b += indy::kStride)
    if (outsideBooked_.insert(d[b + indy::WorkerName] + "|" + d[b + indy::Date]).second && letGo_.count(d[b + indy::WorkerName]) &&
        day_ < o_.playerDays && !r_.fired)
      ++r_.letGoBookedOutside;
}

// Retirements across the world: a worker seen retired for the first time, counted in the run's
// year, with the promotion he announced it at ("D" on the roster the month before).
void Season::WatchRetirements(int day) {
  const Roster& ro = g_.roster;
  for (std::size_t i = 0; i < ro.size(); ++i) {
    const std::string& retire = At(ro.retire, i);
    if (retire == "D") announcedAt_.try_emplace(ro.names[i], At(ro.promotion, i));
    if (retire != "R" || !retiredSeen_.insert(ro.names[i]).second || day == 0) continue;
    const auto year = static_cast<std::size_t>((day - 1) / 365);
    if (r_.retirementsByYear.size() <= year) r_.retirementsByYear.resize(year + 1);
    ++r_.retirementsByYear[year];
    const auto at = announcedAt_.find(ro.names[i]);
    ++r_.retiredFrom[at != announcedAt_.end() ? at->second : At(ro.promotion, i)];
  }
}

// The run's results history read back as its screen reads it.
void Season::ReadHistoryBack() {
  const fs::path file = folder_.Root() / kResultsHistoryFile;
  ResultsHistory history;
  if (!history.Read(file)) return;
  for (const std::string& year : history.Years())
    for (const std::string& show : history.ShowsOf(year)) r_.historyShows.push_back(show);
  std::error_code ec;
  const auto bytes = fs::file_size(file, ec);
  r_.historyBytes = ec ? 0 : static_cast<long long>(bytes);
}

void Season::ReadDescriptionsBack() {
  if (o_.playerDays < kFiveYears) return;  // the descriptions are held to five years of play
  // The generator's tables and the halls' towns are the shipped ones, read once for every run.
  static const DescriptionSource source = ReadDescriptionSource(DescriptionsSource());
  static const std::map<std::string, std::string> townCountries = [] {
    List v;
    ReadListFile(fs::path(TB_ASSETS_DIR) / "Data Packs" / kSamplePack / "venues.txt", v);
    return TownCountries(v);
  }();
  const DescriptionsAfterPlay read = ReadDescriptionsAfterPlay(source, written_, g_.roster, townCountries);
  r_.descriptionsRead = read.descriptions;
  r_.descriptionClaimsRead = read.claims;
  r_.descriptionFaults = read.Faults();
}

std::optional<long long> AnnouncedDay(const std::string& date) {
  const std::vector<std::string> w = Split(date, ' ');
  for (std::size_t k = 1; k + 1 < w.size(); ++k) {
    const int month = MonthIndex(w[k]);
    std::string number = w[k - 1];
    while (!number.empty() && (number.back() < '0' || number.back() > '9')) number.pop_back();
    if (month == 0 || !Digits(number) || !Digits(w[k + 1])) continue;
    return (IntVal(w[k + 1]) * 13 + month) * 32 + IntVal(number);
  }
  return std::nullopt;
}

}  // namespace tb::test
