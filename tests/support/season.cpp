#include "support/season.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif

#include "calendar/calendar.h"
#include "calendar/message_model.h"
#include "calendar/next_day.h"
#include "data/card.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "match/results.h"
#include "match/title_check.h"
#include "people/contract_model.h"
#include "people/contract_offer_model.h"
#include "people/contracts.h"
#include "people/indie_bookings.h"
#include "people/other_wrestlers_model.h"
#include "people/pending_offers.h"
#include "people/wrestler_info_model.h"
#include "session/choose_promotion_model.h"
#include "session/new_game.h"
#include "session/start_model.h"
#include "shows/after_show.h"
#include "shows/battle_royal_model.h"
#include "shows/big_shows.h"
#include "shows/big_shows_model.h"
#include "shows/booking_model.h"
#include "shows/booking_participants_model.h"
#include "shows/card_clearing_model.h"
#include "shows/confirm_show.h"
#include "shows/highlights_model.h"
#include "shows/results_history_model.h"
#include "shows/results_model.h"
#include "shows/show_day.h"
#include "shows/show_screens_model.h"
#include "shows/special_venues.h"
#include "shows/venues.h"
#include "shows/venues_model.h"
#include "shows/weekly_shows_model.h"
#include "support/fakes.h"
#include "support/finance_watch.h"
#include "support/sample_game.h"
#include "world/championship.h"
#include "world/feuds_model.h"
#include "world/fired.h"
#include "world/inbox.h"
#include "world/inbox_model.h"
#include "world/owner.h"

namespace tb::test {

namespace {

// Answers every question "Yes" (the venue's "Confirm Booking?", the clearing of a match) and
// cancels every input box (a side of four or five then takes its first member's name). The
// messages are counted by text, so the table can say what the road refused.
class HarnessPrompter final : public Prompter {
 public:
  void Message(const std::string& text, BoxIcon) override { last = text; }
  bool Ask(const std::string&, BoxIcon) override { return true; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
  std::string last;
};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

std::string Money(long long v) { return MoneyText(static_cast<double>(v)); }

const std::string& Own(const Game& g) { return At(g.maindata, md::OwnPromotion); }

bool Digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Rating(const Game& g) { return static_cast<int>(IntVal(At(g.maindata, md::PromoterRating))); }

int OwnMomentum(const Game& g) {
  const auto r = PlayerRecord(g);
  return r ? static_cast<int>(IntVal(At(g.promotions, *r + prom::Momentum))) : 0;
}

std::string OwnLevel(const Game& g) {
  const auto r = PlayerRecord(g);
  return r ? At(g.promotions, *r + prom::Level) : "";
}

// A weekly show of the player's on the schedule.
bool OwnWeeklyShow(const Game& g) {
  const auto r = PlayerRecord(g);
  for (std::size_t k = 1; r && k <= prom::kWeeklySlots; ++k) {
    const std::string& name = At(g.promotions, *r + prom::SlotName(k));
    if (!name.empty() && name != "-") return true;
  }
  return false;
}

bool OwnPPVDeal(const Game& g) {
  const auto r = PlayerRecord(g);
  return r && At(g.promotions, *r + prom::PPVDeal) == "Yes";
}

// What makes a rival bigger: its level, its TV and pay-per-view deals and its weekly shows.
struct RivalShape {
  std::string level, tv, ppv;
  std::vector<std::string> shows;
};

RivalShape ShapeOf(const List& p, std::size_t b) {
  RivalShape s{At(p, b + prom::Level), At(p, b + prom::TVDeal), At(p, b + prom::PPVDeal), {}};
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
    const std::string& name = At(p, b + prom::SlotName(k));
    if (!name.empty() && name != "-") s.shows.push_back(name);
  }
  return s;
}

long long RosterOf(const Game& g, const std::string& initials) {
  long long n = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.promotion[i] == initials && At(g.roster.retire, i) != "R") ++n;
  return n;
}

// The processor time of the calling thread: the runs of a set play side by side.
std::clock_t RunClock() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::clock_t>(t.tv_sec * CLOCKS_PER_SEC + t.tv_nsec / (1'000'000'000 / CLOCKS_PER_SEC));
}

// A run's own game folder: the assets' folders linked in (copied where links cannot be made),
// so the run reads them in place and writes only its own files at the root.
GameFolder RunFolder(const GameFolder& assets, const ScratchFolder& dir) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(assets.Root(), ec)) {
    const fs::path to = dir.path() / e.path().filename();
    std::error_code linked;
    if (e.is_directory()) fs::create_directory_symlink(fs::absolute(e.path()), to, linked);
    if (!e.is_directory() || linked) fs::copy(e.path(), to, fs::copy_options::recursive, ec);
  }
  return dir.folder();
}

// The sensible player's contracts: renewed once this few weeks are left, and no more than three
// ending in one month where he can help it (renewing some earlier, up to half a year before).
constexpr long long kRenewalWeeks = 10;
constexpr long long kEarliestRenewalWeeks = 26;
constexpr int kContractsEndingTogether = 3;

class Season {
 public:
  Season(const GameFolder& assets, const SeasonOptions& o)
      : folder_(RunFolder(assets, dir_)), o_(o), rng_(o.seed), choice_(o.seed * 7919 + 17) {}

  SeasonResult Play();

 private:
  bool Start();
  void Problem(const std::string& what);
  void HomeDecisions();
  void Choice(const std::string& what);
  void SetExpectedProduction();
  void RefreshPresentation();
  void AnswerInbox();
  int AnswerButton(std::size_t at);
  bool HoldsOwnTitle(const std::string& worker) const;
  bool InFeud(const std::string& worker) const;
  bool CardCanSpare(const std::string& worker) const;
  bool RosterCoversRelease(const std::string& worker) const;
  void LetUnhappyStarGo();
  void ReadMonthlyReport();
  void LetGoOf(const std::string& worker);
  std::string StripTitles(const std::string& worker);
  long long CommittedWeeklyBill() const;
  std::map<std::string, int> ContractEnds() const;
  int StaggeredShorterBy(const std::map<std::string, int>& ends, int atLeast = 0) const;
  long long WeeklyBillWithinMeans(long long committed) const;
  std::string MeansText(long long committed) const;
  void AnnounceBigShow();
  int FitRoster() const { return static_cast<int>(ActiveRosterCount(g_)); }
  int OutsideBookable() const;
  void SignWorkers();
  void ScheduleAShow();
  void KeepTitlesAndFeuds();
  void BookOutsideWorkers();
  bool PlayShowDay();
  void Observe(std::string_view step) {
    if (o_.eachStep) o_.eachStep(g_, day_, step);
  }
  void RenewContracts();
  // A worker of the player's whose renewal was let go as beyond means, in his contract's last week.
  bool LeavesThisWeek(const std::string& worker) const;
  void RememberBooked();
  void ReadNews();
  void Stop(const std::string& what);
  void CountFreeAgentsAtHome();
  // How a show's road ended: stopped on the way, the day's shows done, or the day's Big Show next.
  enum class ShowEnd { Stopped, Done, BigShowFollows };
  ShowEnd PlayFromVenue(bool firstOfDay);
  std::optional<std::size_t> PickVenue(bool bigShow);
  bool BookCard();
  bool BookPlannedCard(bool plain);
  bool BookCarelessCard();
  bool FillWithBattleRoyals();
  bool BookBattleRoyal(int slot);
  bool Pick(const std::string& entry);
  bool OpenMatch(int slot, const std::string& type, const std::string& title);
  bool BookMatch(int slot, const std::string& type, const std::string& title, const std::vector<std::string>& who);
  bool BookRandomMatch(int slot);
  void WatchDay(int day);
  void WatchRivals(int day);
  void WatchBigShow(bool afterDay);
  void WatchBigShowLeftBehind();
  void WatchRetirements(int day);
  void WatchContractEnds(int day);
  void ReadHistoryBack();
  int Draw(int n) { return n <= 0 ? 0 : choice_.Draw(n) - 1; }  // 0..n-1

  ScratchFolder dir_;  // the run's own folder, before the folder made of it
  GameFolder folder_;
  SeasonOptions o_;
  StdRng rng_;     // the game's own draws
  StdRng choice_;  // the policy's draws, apart from the game's
  HarnessPrompter prompter_;
  Game g_;
  ShowScreens s_;
  SeasonResult r_;
  std::string levelSet_;  // the level whose expected production was last chosen
  std::set<std::string> seenRequests_;
  std::set<std::string> asked_;  // "worker|date" approached for a one-off booking
  std::string month_;
  long long monthStartBalance_ = 0;
  int day_ = 0;
  int bigShowsNamed_ = 0;  // Big Shows the player had to name himself
  std::string evaluationStatus_;  // as the last day left it
  std::string level_;
  bool ppvDeal_ = false;  // the player's promotion holds a pay-per-view deal
  std::set<std::string> booked_;  // own workers the player put on a card
  struct Pending {
    std::string expires;  // the contract's end when the offer was made
    int attempts = 0;
    bool blocked = false;  // the board's refusal was reported
    bool beyondMeans = false;  // a renewal beyond the month's result was let go (and told)
  };
  std::map<std::string, Pending> renewing_;
  std::set<std::string> signing_;  // free agents the player offered a contract
  std::set<std::string> replacing_;  // unhappy stars who go once their replacement has signed
  struct LetGo {
    std::string name;
    int day = 0;
  };
  std::optional<LetGo> lastLetGo_;  // for what follows a release
  std::set<std::string> letGo_;     // every worker the player let go
  bool wantOfWrestlers_ = false;    // the day's road cancelled a show for want of wrestlers
  bool heldBack_ = false;           // a Big Show waits for wrestlers to fill it
  std::string bigShowDayFit_;       // the wrestlers the Big Show's day began with
  std::map<std::string, std::string> bigShowAnnouncedWith_;  // "name|date": the wrestlers seen when the player announced it
  long long rosterWanted_ = 0;     // a sample start's workers under contract at the start
  // The last monthly financial report as the inbox gave it: its date and the month's profit
  // (negative: a loss); the rises in wages offered since come off it.
  std::string reportDate_;
  std::optional<long long> monthResult_;
  long long risesSinceReport_ = 0;  // a month's worth of the weekly rises offered since the report
  std::map<std::string, RivalShape> rivalStart_;
  struct Repeated {
    std::size_t line = 0;  // in r_.problems
    int firstDay = 0, times = 1;
  };
  std::map<std::string, Repeated> problemSeen_;
  std::string bigShowAnnounced_;  // "name|date" of the Big Show announced as the day's show road began
  bool bigShowHeld_ = false;      // ... and held that day
  std::set<std::string> retiredSeen_;
  std::map<std::string, std::string> announcedAt_;  // a retirement announced: where he was
  std::map<std::string, int> yearsLeftAtStart_;      // every worker's years in the ring at the start
  std::set<std::string> leftBehind_;                 // "name|date" of Big Shows whose date passed
  std::map<std::string, std::string> ownContracts_;  // the player's workers and their contracts' ends, as the day left them
};

// A problem met again keeps its first line, which counts the repeats: one refusal that comes back
// every morning must not bury the others.
void Season::Problem(const std::string& what) {
  if (day_ >= o_.playerDays || r_.fired) return;
  const auto [seen, fresh] = problemSeen_.try_emplace(what, Repeated{r_.problems.size(), day_, 1});
  if (fresh) {
    r_.problems.push_back("day " + Str(day_) + ": " + what);
    return;
  }
  Repeated& p = seen->second;
  ++p.times;
  r_.problems[p.line] = "day " + Str(p.firstDay) + ": " + what + " (" + Str(p.times) + " times, the last on day " + Str(day_) + ")";
}

// The road stopped where the window leaves the player no way on: the run ends there.
void Season::Stop(const std::string& what) {
  r_.stops.push_back("day " + Str(day_) + ": " + what);
  r_.problems.push_back("day " + Str(day_) + ": STOP " + what);
}

bool Season::Start() {
  std::optional<Game> built;
  if (!o_.promotion.empty()) {
    built = StartSampleGame(folder_, prompter_, rng_, o_.promotion);
  } else {
    Game current;
    if (!ReadListFile(folder_.DataPacks() / kSamplePack / "maindata.tb1", current.maindata)) return false;
    current.scenario = kSamplePack;
    NewIndieAnswers a{.playerName = "Sam Hart", .promotionName = "Harbour Lights Wrestling Club", .region = o_.region,
                      .initials = "HLC", .titleName = "HLC Championship", .championTitle = "HLC Champion",
                      .titleGender = "Any"};
    auto session = StartNewIndie(current, folder_, prompter_, rng_, a);
    if (!session) return false;
    PromotionChooser chooser(*session, folder_);
    if (chooser.Confirm(prompter_, rng_) != ConfirmResult::Built) return false;
    built = std::move(session->game);
  }
  if (!built) return false;
  g_ = std::move(*built);
  return true;
}

// ---- The home screen ----------------------------------------------------------------------------

void Season::SetExpectedProduction() {
  const std::string level = OwnLevel(g_);
  if (level == levelSet_) return;
  levelSet_ = level;
  const std::array<int, 4> entries = SensibleProductionEntries(g_);
  for (int row = 0; row < 4; ++row)
    if (entries[static_cast<std::size_t>(row)] >= 0) ChooseProductionLevel(g_, row, entries[static_cast<std::size_t>(row)]);
  // The board refuses what the funds cannot carry: the newcomer steps down until it agrees.
  const auto r = PlayerRecord(g_);
  for (int guard = 0; r && guard < 20 && HomeRefusal(g_); ++guard) {
    Problem("the board refuses the expected production");
    for (int row = 0; row < 3; ++row) {
      const long long now = IntVal(At(g_.promotions, *r + (row == 0 ? prom::AShowProduction
                                                          : row == 1 ? prom::BShowProduction
                                                                     : prom::BigShowProduction)));
      if (now > 1) ChooseProductionLevel(g_, row, static_cast<int>(now) - 2);
    }
  }
}

// The sensible player's choices off the show road, kept for the report: "kind: what (what the
// screen showed)".
void Season::Choice(const std::string& what) {
  if (day_ < o_.playerDays && !r_.fired) r_.choices.push_back("day " + Str(day_) + ": " + what);
}

// Once a week the production screen: with television and the presentation's freshness under
// 50, the refresh's dearest package that costs no more than a tenth of the balance.
void Season::RefreshPresentation() {
  if (day_ % 7 != 0) return;
  WeeklyShowsModel m;
  DisplayShowsFrontScreen(m);
  OpenProduction(m, g_);
  const ProductionView view = ProductionOf(g_, folder_);
  if (!view.refreshEnabled || view.freshness.empty() || !std::isdigit(static_cast<unsigned char>(view.freshness[0])) ||
      Val(view.freshness) >= 50)
    return;
  OpenRefresh(m);
  const std::vector<std::string> entries = RefreshEntries(g_);
  int best = -1;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const std::size_t dollar = entries[k].find('$');
    const double price = dollar == std::string::npos ? 0 : Val(ReplaceAll(entries[k].substr(dollar + 1), ",", ""));
    if (price > 0 && price * 10 <= static_cast<double>(g_.balance)) best = static_cast<int>(k);
  }
  if (best < 0) {
    CancelRefresh(m, g_);
    return;
  }
  if (ConfirmRefresh(m, g_, prompter_, best))
    Choice("refresh: freshness " + view.freshness + ", bought \"" + entries[static_cast<std::size_t>(best)] + "\" of $" +
           Str(g_.balance) + " left");
}

bool Season::HoldsOwnTitle(const std::string& worker) const {
  const List& t = g_.Championships;
  for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride)
    if (t[b + championships::Promotion] == Own(g_)) {
      const std::vector<std::string> holders = TitleHolders(g_, Own(g_), t[b + championships::Name]);
      if (std::find(holders.begin(), holders.end(), worker) != holders.end()) return true;
    }
  return false;
}

bool Season::InFeud(const std::string& worker) const {
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    for (std::size_t at : {md::FeudWrestler1(k), md::FeudWrestler2(k), md::FeudWrestler3(k), md::FeudWrestler4(k)})
      if (At(g_.maindata, at) == worker) return true;
  return false;
}

// A release request is granted when the card can do without him: he holds no title, is in no feud,
// and the fit roster without him still fills a Big Show with two to spare.
bool Season::CardCanSpare(const std::string& worker) const {
  return static_cast<long long>(ActiveRosterCount(g_)) - 1 >= kBigShowMinimum + 2 && !HoldsOwnTitle(worker) && !InFeud(worker);
}

// The roster a release leaves: at least the fit workers the owner asks for, and an announced Big
// Show still filled by the fit roster and the outside workers booked for it (a founder still books
// them beside his roster five days or more before it).
bool Season::RosterCoversRelease(const std::string& worker) const {
  const Roster& ro = g_.roster;
  const auto i = ro.Find(worker);
  const bool fit = i && At(ro.injury, *i) == "0" && At(ro.ringstyle, *i) != "Non-Worker";
  const long long left = static_cast<long long>(ActiveRosterCount(g_)) - (fit ? 1 : 0);
  if (left < kOwnersRosterMinimum) return false;
  if (!BigShowAnnounced(g_)) return true;
  const std::string& date = At(g_.maindata, md::NextBigShowDate);
  if (left + OutsideWorkersBooked(g_, date) >= kBigShowMinimum) return true;
  const auto ahead = DaysAhead(g_, date);
  return r_.founded && (!ahead || *ahead >= 5);
}

// A star whose morale fell under 40 and who draws speaks ill of the promotion on the 9th, month
// after month: the sensible player reads his roster's morale and lets him go on the contract screen
// before then; the signing step replaces him the same day, never with one he let go. A champion
// goes too, stripped of his titles first (StripTitles): one kept for his belt spoke ill for a year
// and a half until the owner let the player go. A feud member goes too: a founder keeps three feuds
// among his workers, and those kept for their feuds spoke ill for years (bench/SEASONS.md). When
// the roster without him would be too thin (RosterCoversRelease), the replacement's offer goes
// first and he goes once it is signed.
void Season::LetUnhappyStarGo() {
  const auto rec = PlayerRecord(g_);
  if (!rec || IntVal(OwnLevel(g_)) < 2) return;
  const double minDraw = Val(At(g_.promotions, *rec + prom::MinDraw));
  const Roster& ro = g_.roster;
  std::vector<std::string> unhappy;
  for (std::size_t i = 0; i < ro.size(); ++i)
    if (At(ro.promotion, i) == Own(g_) && At(ro.retire, i) != "R" && Val(At(ro.morale, i)) < 40 && Val(At(ro.pop, i)) >= minDraw - 5 &&
        !Contains(At(ro.codeline, i), "<OWNER>"))
      unhappy.push_back(ro.names[i]);
  // One who cheered up, left or won a title waits for no replacement.
  std::erase_if(replacing_, [&](const std::string& name) { return std::find(unhappy.begin(), unhappy.end(), name) == unhappy.end(); });
  for (const std::string& name : unhappy) {
    const auto i = ro.Find(name);
    const std::string seen = "morale " + At(ro.morale, *i) + ", draw " + At(ro.pop, *i);
    if (!RosterCoversRelease(name)) {
      if (replacing_.insert(name).second)
        Choice("replacement first: " + name + " (" + seen + "; " + Str(ActiveRosterCount(g_)) + " fit)");
      continue;
    }
    const int rating = Rating(g_), momentum = OwnMomentum(g_);
    const std::string titles = StripTitles(name);
    ContractModel m;
    if (!m.ViewContract(g_, prompter_, name)) continue;
    if (m.GiveRelease(g_, prompter_) != ContractExit::Roster) continue;
    replacing_.erase(name);
    lastLetGo_ = LetGo{name, day_};
    LetGoOf(name);
    Choice("let go: " + name + titles + " (" + seen + "; " + Str(ActiveRosterCount(g_)) + " fit left, rating " + Str(rating) + " to " +
           Str(Rating(g_)) + ", momentum " + Str(momentum) + " to " + Str(OwnMomentum(g_)) + "; \"" + FirstLine(prompter_.last) + "\")");
  }
}

// An unhappy champion is stripped on the championships screen before he goes; the card crowns
// another in the ring. The titles vacated, for the report.
std::string Season::StripTitles(const std::string& worker) {
  std::string vacated;
  const List& t = g_.Championships;
  for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride) {
    if (t[b + championships::Promotion] != Own(g_)) continue;
    const std::vector<std::string> holders = TitleHolders(g_, Own(g_), t[b + championships::Name]);
    if (std::find(holders.begin(), holders.end(), worker) == holders.end()) continue;
    const std::string title = t[b + championships::Name];
    if (VacateTitleAction(g_, prompter_, Own(g_), std::string(t[b + championships::ChampionTitle])))
      vacated += ", stripped of the " + title;
    else
      Problem("the title " + title + " could not be vacated (" + FirstLine(prompter_.last) + ")");
  }
  return vacated;
}

void Season::LetGoOf(const std::string& worker) {
  letGo_.insert(worker);
  if (day_ < o_.playerDays && !r_.fired) ++r_.releases;
}

// The newest monthly financial report in the inbox: "... we made a profit of $X." (or a loss, or
// "remained even").
void Season::ReadMonthlyReport() {
  const List& n = g_.newslist;
  for (std::size_t i = n.size() / inbox::kStride; i-- > 0;) {
    const std::size_t at = i * inbox::kStride;
    if (n[at + inbox::SubjectText] != "Monthly Financial Report") continue;
    if (n[at + inbox::DateSent] == reportDate_) return;
    reportDate_ = n[at + inbox::DateSent];
    const std::string& text = n[at + inbox::MsgPart2];
    const std::size_t dollar = text.find('$');
    const long long sum = dollar == std::string::npos ? 0 : IntVal(ReplaceAll(text.substr(dollar + 1), ",", ""));
    monthResult_ = Contains(text, " loss of ") ? -sum : sum;
    risesSinceReport_ = 0;
    return;
  }
}

// The weekly wage bill with every offer still waiting for an answer: a signing's wages, a
// renewal's rise.
long long Season::CommittedWeeklyBill() const {
  long long bill = WeeklyWageBill(g_);
  const List& n = g_.negotiations;
  for (std::size_t b = 0; b + negotiation::kStride <= n.size(); b += negotiation::kStride) {
    const auto i = g_.roster.Find(n[b + negotiation::WorkerName]);
    const long long offered = std::max(IntVal(n[b + negotiation::Wages]), 0LL);
    const bool ours = i && At(g_.roster.promotion, *i) == Own(g_);
    bill += ours ? std::max(offered - IntVal(At(g_.roster.wages, *i)), 0LL) : offered;
  }
  return bill;
}

// The player's contracts (the owner's has no end) by the month they end; one with an offer waiting
// for an answer by the end the offer gives it.
std::map<std::string, int> Season::ContractEnds() const {
  std::map<std::string, int> ends;
  const Roster& ro = g_.roster;
  std::map<std::string, std::string> offered;
  const List& n = g_.negotiations;
  for (std::size_t b = 0; b + negotiation::kStride <= n.size(); b += negotiation::kStride)
    offered[n[b + negotiation::WorkerName]] = n[b + negotiation::Expires];
  for (std::size_t i = 0; i < ro.size(); ++i)
    if (At(ro.promotion, i) == Own(g_) && At(ro.retire, i) != "R" && !Contains(At(ro.codeline, i), "<OWNER>")) {
      const auto o = offered.find(ro.names[i]);
      ++ends[o != offered.end() ? o->second : At(ro.expires, i)];
      if (o != offered.end()) offered.erase(o);
    }
  for (const auto& [name, end] : offered) ++ends[end];  // signings waiting
  return ends;
}

// How many entries shorter than the longest (`atLeast` or more) the length is whose end month (a
// contract offered today) holds fewer than three of his contracts, the longest such; -1 when none
// does.
int Season::StaggeredShorterBy(const std::map<std::string, int>& ends, int atLeast) const {
  const int lengths = static_cast<int>(ContractLengths(IntVal(OwnLevel(g_))).size());
  for (int years = lengths - atLeast; years >= 1; --years) {
    const auto e = ends.find(g_.date.month + " " + Str(IntVal(g_.date.year) + years));
    if (e == ends.end() || e->second < kContractsEndingTogether) return lengths - years;
  }
  return -1;
}

// The weekly wage bill the sensible player lets himself reach: what the balance carries, or the
// bill with what last month's result leaves (less the rises offered since), whichever is more.
// After a month at a loss, no rise at all unless the balance carries a year of such months.
long long Season::WeeklyBillWithinMeans(long long committed) const {
  if (monthResult_ && *monthResult_ < 0 && g_.balance < -*monthResult_ * 12) return committed;
  const long long byMonth = monthResult_ ? committed + std::max(*monthResult_ - risesSinceReport_, 0LL) * 12 / 52 : 0;
  return std::max(CarriedWeeklyWages(g_.balance), byMonth);
}

// What a wage decision was judged on, for the report.
std::string Season::MeansText(long long committed) const {
  return "balance " + Money(g_.balance) + ", bill " + Money(committed) + " a week of " + Money(WeeklyBillWithinMeans(committed)) +
         (monthResult_ ? ", last month " + Money(*monthResult_) : std::string());
}

// The inbox as the window shows it: it opens on the newest message, and one that waits for an
// answer is answered there; then the newest still waiting is opened from its row, until none
// waits. Each kind has the answer a click gives it (AnswerButton).
void Season::AnswerInbox() {
  InboxModel inbox;
  inbox.showinbox(g_, folder_);
  for (std::size_t guard = g_.newslist.size() / inbox::kStride + 1; guard > 0; --guard) {
    if (inbox.State() != InboxState::Answering) {
      const std::vector<InboxRow>& rows = inbox.Rows();
      const auto waiting = std::find_if(rows.begin(), rows.end(), [&](const InboxRow& r) { return WaitsForAnswer(g_.newslist, r.index); });
      if (waiting == rows.end()) return;
      const std::string subject = waiting->subject;
      if (!inbox.OpenCell(g_, folder_, static_cast<int>(waiting - rows.begin()) + 1, 1) || inbox.State() != InboxState::Answering) {
        Problem("the message \"" + subject + "\" could not be opened");
        return;
      }
    }
    const std::size_t at = inbox.Rows()[static_cast<std::size_t>(inbox.CurrentRow() - 1)].index;
    const List& n = g_.newslist;
    const std::string type = n[at + inbox::MsgType], worker = n[at + inbox::EmailInfo1], asked = FirstLine(n[at + inbox::MsgPart1]);
    const int button = AnswerButton(at);
    inbox.Answer(g_, prompter_, rng_, folder_, button);
    if (type == "RELEASE" && button == 2) {
      LetGoOf(worker);
      Choice("release granted: " + worker + " (\"" + asked + "\")");
    }
    if (type == "SIGNEE" && button == 2)
      if (const auto i = g_.roster.Find(worker); i && At(g_.roster.promotion, *i) == Own(g_) && day_ < o_.playerDays && !r_.fired) {
        ++r_.workersSigned;
        const auto left = yearsLeftAtStart_.find(worker);
        r_.signings.push_back({worker, left != yearsLeftAtStart_.end() ? left->second : 0});
      }
  }
}

// The green (2) or red (3) answer the player gives a message: a release the card can do without
// is granted (a signing replaces him), else refused; a buy-out offer is declined and a trainee
// let go; the founder completes the signings he sought and withdraws any other.
int Season::AnswerButton(std::size_t at) {
  const List& n = g_.newslist;
  const std::string& type = n[at + inbox::MsgType];
  const std::string& worker = n[at + inbox::EmailInfo1];
  if (type == "RELEASE") return o_.policy == BookingPolicy::Sensible && CardCanSpare(worker) ? 2 : 3;
  if (type == "SIGNEE") return signing_.count(worker) ? 2 : 3;
  return 3;
}

// The outside workers the player could book for a coming show beside his fit roster, as his
// booking plans count them: a founder books them beside his roster, a sample start only while his
// contracts cannot fill a show.
int Season::OutsideBookable() const {
  const bool besideRoster = r_.founded && o_.policy == BookingPolicy::Sensible;
  const bool books = besideRoster || RosterOf(g_, Own(g_)) < kRegularShowMinimum;
  return books ? static_cast<int>(OutsideCandidates(g_, o_.policy != BookingPolicy::Careless, besideRoster).size()) : 0;
}

// Whenever no Big Show is announced the player announces one on the Big Shows screen: a founder,
// while he has no weekly show, on the first date two weeks ahead (the careless one on any date
// offered) with the least advertising, as every policy of his, the sensible one every six weeks
// once his A-Show is on the schedule (kFounderBigShowSpacing); the sensible player of a sample
// start at the pace his board asks for (BigShowSpacing), on a day of no other show of his, with the
// advertising his balance carries. The sensible player of every start announces one only while
// his fit roster and the outside workers he could book (OutsideBookable) fill it with two to
// spare; a wait for wrestlers is counted once.
void Season::AnnounceBigShow() {
  const bool founded = o_.promotion.empty();
  if (!founded && o_.policy != BookingPolicy::Sensible) return;
  const std::string& next = At(g_.maindata, md::NextBigShowName);
  if (!next.empty() && next != "None") return;
  // Only one he can fill with two to spare: his fit roster and the outside workers he could book.
  if (o_.policy == BookingPolicy::Sensible && FitRoster() + OutsideBookable() < kBigShowMinimum + 2) {
    if (!heldBack_ && day_ < o_.playerDays && !r_.fired) ++r_.bigShowsNotAnnounced;
    heldBack_ = true;
    return;
  }
  BigShowsModel m;
  m.Open(g_, folder_);
  m.ClickAnnounce(g_, folder_, prompter_);
  if (m.View() != BigShowsView::Announce || m.Dates().empty() || m.Levels().empty()) {
    Problem("no Big Show could be announced (" + prompter_.last + ")");
    return;
  }
  // The board wants two weeks between Big Shows, counted from the last one to the date's place
  // in the list: the sensible player picks the first date two weeks ahead that also allows. A
  // sensible founder whose weekly A-Show is on the schedule holds one every six weeks.
  const bool paced = !founded || (o_.policy == BookingPolicy::Sensible && OwnWeeklyShow(g_));
  const int spacing = founded ? kFounderBigShowSpacing : BigShowSpacing(OwnLevel(g_));
  const int index = o_.policy == BookingPolicy::Careless ? Draw(static_cast<int>(m.Dates().size()))
                    : paced                               ? SensibleBigShowDate(g_, m.Dates(), spacing)
                                                          : SensibleBigShowDate(g_, m.Dates());
  // Too soon after the last one: a later morning announces it.
  if (paced && DaysAhead(g_, m.Dates()[static_cast<std::size_t>(index)]).value_or(0) +
                       IntVal(At(g_.maindata, md::DaysSinceBigShow)) < spacing) {
    m.ClickCancel(g_, folder_);
    return;
  }
  m.ChooseDate(g_, folder_, index);
  // A month whose default name was the last Big Show's offers none: the player names it.
  if (m.Name().empty()) m.SetName("Big Show " + std::to_string(++bigShowsNamed_));
  m.SetLevel(founded ? 0 : SensibleAdvertising(g_, m.Levels()));
  m.ClickConfirm(g_, folder_, prompter_);
  if (At(g_.maindata, md::NextBigShowName).empty() || At(g_.maindata, md::NextBigShowName) == "None") {
    Problem("the Big Show was not announced (" + prompter_.last + ")");
    return;
  }
  heldBack_ = false;
  bigShowAnnouncedWith_[At(g_.maindata, md::NextBigShowName) + "|" + At(g_.maindata, md::NextBigShowDate)] =
      Str(FitRoster()) + " fit and " + Str(OutsideBookable()) + " outside workers bookable";
  if (!founded)
    Choice("Big Show announced: " + At(g_.maindata, md::NextBigShowName) + " on " + At(g_.maindata, md::NextBigShowDate) +
           ", advertising " + m.Levels()[static_cast<std::size_t>(m.LevelIndex())]);
}

// Once the game lets the founder offer contracts, he signs free agents through the other
// wrestlers screen and the contract offer screen (SigningSearch, OfferSigning) until ten fit
// workers are under contract or waiting to answer. At a sample start the player keeps his roster
// at its starting size the same way (a star who left or retired is replaced). One more is signed
// for each unhappy star who waits for his replacement. Each within his means (WeeklyBillWithinMeans).
void Season::SignWorkers() {
  if (o_.policy != BookingPolicy::Sensible || IntVal(OwnLevel(g_)) < 2) return;
  int waiting = 0;
  const List& n = g_.negotiations;
  for (std::size_t b = 0; b + negotiation::kStride <= n.size(); b += negotiation::kStride)
    waiting += signing_.count(n[b + negotiation::WorkerName]) ? 1 : 0;
  long long bill = CommittedWeeklyBill();
  int wanted = (r_.founded ? kSignedRosterWanted - FitRoster() : static_cast<int>(rosterWanted_ - RosterOf(g_, Own(g_)))) - waiting +
               static_cast<int>(replacing_.size());
  if (wanted <= 0) return;
  const long long carried = WeeklyBillWithinMeans(bill);
  std::map<std::string, int> ends = ContractEnds();
  for (const std::string& name : SigningSearch(g_, folder_, prompter_)) {
    if (wanted <= 0) break;
    // Whom he let go he passes over, though the search lists him.
    if (HasNegotiation(g_.negotiations, name) || letGo_.count(name)) continue;
    const long long perHead = (carried - bill) / wanted;
    if (perHead < 100) {
      if (r_.founded) Problem("no wages left for a signing ($" + Str(bill) + " a week of $" + Str(carried) + ")");
      break;
    }
    const int shorterBy = std::max(StaggeredShorterBy(ends), 0);
    const Signing s = OfferSigning(g_, folder_, prompter_, rng_, name, perHead, shorterBy);
    if (!s.offered) {
      if (!s.reply.empty()) Problem("no contract offered to " + name + " (" + FirstLine(s.reply) + ")");
      continue;
    }
    ++ends[g_.date.month + " " + Str(IntVal(g_.date.year) + IntVal(s.length))];
    signing_.insert(name);
    if (letGo_.count(name) && day_ < o_.playerDays && !r_.fired) ++r_.reSignings;
    bill += s.wages;
    --wanted;
    risesSinceReport_ += s.wages * 52 / 12;
    if (!r_.founded || !replacing_.empty())
      Choice("signing offered: " + name + " for " + s.length + " at $" + Str(s.wages) + " a week" +
             (replacing_.empty() ? std::string() : " (to replace " + *replacing_.begin() + ")") + " (\"" + FirstLine(s.reply) + "\")");
  }
}

// The weekly A-Show the game grants goes on the schedule through the weekly shows screen once
// the roster can fill it, and at the latest before the owner's reminder starts to cost momentum.
void Season::ScheduleAShow() {
  if (!r_.founded || o_.policy != BookingPolicy::Sensible) return;
  const std::string& offered = At(g_.maindata, md::AShowOfferDays);
  if (offered == "-" || (ActiveRosterCount(g_) < kRegularShowMinimum && IntVal(offered) < kAShowLatestDay)) return;
  if (!ScheduleWeeklyAShow(g_, folder_, prompter_)) Problem("the A-Show could not be scheduled (" + FirstLine(prompter_.last) + ")");
}

// With a roster of his own, the player answers the weekly review's lines on titles and feuds:
// a title whose holder signed for another promotion or retired (and so can no longer defend it),
// or whose contract runs out within the week with no renewal he can afford, is vacated on the
// champions screen, for the card to crown one of his own (a champion who leaves with the belt
// takes the promotion's momentum with him); and feuds between his best workers are started on the
// feuds screen while fewer than three run.
bool Season::LeavesThisWeek(const std::string& worker) const {
  const auto i = g_.roster.Find(worker);
  const auto p = renewing_.find(worker);
  return i && p != renewing_.end() && p->second.beyondMeans && At(g_.roster.promotion, *i) == Own(g_) &&
         p->second.expires == At(g_.roster.expires, *i) && WeeksLeft(g_.date, At(g_.roster.expires, *i)) <= 1;
}

void Season::KeepTitlesAndFeuds() {
  if (o_.policy != BookingPolicy::Sensible || IntVal(OwnLevel(g_)) < 2 || ActiveRosterCount(g_) < kRegularShowMinimum)
    return;
  const List& t = g_.Championships;
  for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride) {
    if (t[b + championships::Promotion] != Own(g_) || t[b + championships::Holder] == "Vacant") continue;
    const std::vector<std::string> holders = TitleHolders(g_, Own(g_), t[b + championships::Name]);
    std::string gone;
    for (const std::string& h : holders) {
      const auto i = g_.roster.Find(h);
      if (!i || At(g_.roster.retire, *i) == "R") gone = h + " retired";
      else if (At(g_.roster.promotion, *i) != Own(g_) && At(g_.roster.promotion, *i) != "Free Agent")
        gone = h + " signed for " + At(g_.roster.promotion, *i);
      else if (LeavesThisWeek(h))
        gone = h + "'s contract runs out";
    }
    if (gone.empty()) continue;
    const std::string title = t[b + championships::Name];
    if (!VacateTitleAction(g_, prompter_, Own(g_), std::string(t[b + championships::ChampionTitle])))
      Problem("the title " + title + " could not be vacated (" + FirstLine(prompter_.last) + ")");
    else if (!r_.founded || gone.find(" retired") != std::string::npos)
      Choice("title vacated: " + title + " (" + gone + ")");
  }
  for (int guard = 0; guard < kFounderFeuds && RunningFeuds(g_) < kFounderFeuds; ++guard) {
    if (!StartSensibleFeud(g_, folder_)) break;
    if (!r_.founded) Choice("feud started (" + Str(RunningFeuds(g_)) + " running)");
  }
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

void Season::HomeDecisions() {
  // A dismissed player's game is over: the harness only lets the world turn on.
  if (r_.fired) return;
  // The production is set before a Big Show is announced: the board judges the announcement by it.
  if (o_.policy == BookingPolicy::Sensible) {
    SetExpectedProduction();
    RefreshPresentation();
    ReadMonthlyReport();
  }
  if (o_.policy != BookingPolicy::Careless) AnswerInbox();
  if (o_.policy == BookingPolicy::Sensible) LetUnhappyStarGo();
  if (o_.policy == BookingPolicy::Sensible && day_ % 7 == 0) RenewContracts();
  SignWorkers();
  ScheduleAShow();
  KeepTitlesAndFeuds();
  AnnounceBigShow();
  BookOutsideWorkers();
}

// The workers the sensible player books, champions first, are offered the longest contract on the
// contract screen once fewer than ten weeks are left, of a length whose end month holds fewer than
// three of his contracts if one does; a refused offer is made again a little higher and a year
// shorter. A month's contracts beyond three are renewed earlier, up to half a year before their
// end, each on a day a length gives a month that holds fewer than three. No offer takes the weekly
// bill (with the offers waiting for an answer) beyond his means, what the balance carries or last
// month's result leaves (WeeklyBillWithinMeans): the contract runs out.
void Season::RenewContracts() {
  const Roster& ro = g_.roster;
  // Answers that came in: a changed end date is an accepted offer.
  for (auto it = renewing_.begin(); it != renewing_.end();) {
    const auto i = ro.Find(it->first);
    if (!i || At(ro.promotion, *i) != Own(g_)) {
      it = renewing_.erase(it);
      continue;
    }
    if (At(ro.expires, *i) != it->second.expires) {
      if (day_ < o_.playerDays && !r_.fired) ++r_.renewalsAccepted;
      it = renewing_.erase(it);
      continue;
    }
    ++it;
  }
  std::set<std::string> champions;
  const List& t = g_.Championships;
  for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride)
    if (t[b + championships::Promotion] == Own(g_))
      for (const std::string& h : TitleHolders(g_, Own(g_), t[b + championships::Name])) champions.insert(h);
  std::vector<std::size_t> order;
  for (const std::string& name : booked_)
    if (const auto i = ro.Find(name); i && At(ro.promotion, *i) == Own(g_)) order.push_back(*i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const bool ca = champions.count(ro.names[a]) > 0, cb = champions.count(ro.names[b]) > 0;
    return ca != cb ? ca : Val(At(ro.pop, a)) > Val(At(ro.pop, b));
  });
  std::map<std::string, int> ends = ContractEnds();
  std::map<std::string, int> ranked;  // of each month's contracts, those met in the order so far
  for (std::size_t i : order) {
    const std::string name = ro.names[i];
    const std::string expires = At(ro.expires, i);
    const int rank = ranked[expires]++;
    const long long weeks = WeeksLeft(g_.date, expires);
    if (HasNegotiation(g_.negotiations, name) || weeks > kEarliestRenewalWeeks) continue;
    // A refused offer comes again a little higher and a year shorter: he may not want to be tied.
    const auto known = renewing_.find(name);
    const int attempts = known != renewing_.end() && known->second.expires == expires ? known->second.attempts : 0;
    const int stagger = StaggeredShorterBy(ends, attempts);
    // Beyond the first three of a month, a contract is renewed early, on a day whose end a length
    // away holds fewer than three: the ends spread over the months.
    if (weeks > kRenewalWeeks &&
        (ends[expires] <= kContractsEndingTogether || rank < kContractsEndingTogether || stagger < 0))
      continue;
    Pending& p = renewing_[name];
    if (p.expires != expires) p = Pending{expires, 0};
    const double over[] = {0.1, 0.25, 0.45};
    const long long wages = IntVal(At(ro.wages, i));
    // The bill with his new wage instead of today's stays within the means.
    const long long committed = CommittedWeeklyBill();
    const long long affordable = WeeklyBillWithinMeans(committed) - committed + wages;
    const int shorterBy = stagger >= 0 ? stagger : p.attempts;
    Renewal done = RenewContract(g_, prompter_, rng_, name, over[std::min(p.attempts, 2)], affordable, shorterBy);
    // The board blocks a wage beyond what the balance carries: the demand itself, then no more.
    if (!done.offered) done = RenewContract(g_, prompter_, rng_, name, 0, affordable, shorterBy);
    ++p.attempts;
    if (done.offered) {
      risesSinceReport_ += std::max(done.wages - wages, 0LL) * 52 / 12;
      --ends[expires];
      ++ends[g_.date.month + " " + Str(IntVal(g_.date.year) + IntVal(done.length))];
    }
    if (!done.offered && done.wages > affordable) {
      if (!p.beyondMeans)
        Choice("renewal let go: " + name + " asked for $" + Str(done.wages) + " a week (now $" + Str(wages) + "; " +
               MeansText(committed) + ") (\"" + FirstLine(done.demandsText) + "\")");
      p.beyondMeans = true;
      continue;
    }
    if (done.offered && day_ < o_.playerDays && !r_.fired) ++r_.renewalsOffered;
    if (done.offered)
      Choice(std::string(weeks > kRenewalWeeks ? "renewal early: " : "renewal: ") + name + " for " + done.length + " at $" +
             Str(done.wages) + " a week (now $" + Str(wages) + "; " + MeansText(committed) + ") (\"" + FirstLine(done.demandsText) + "\")");
    if (!done.offered && !p.blocked) {
      p.blocked = true;
      Problem("no renewal offered to " + name + " (" + FirstLine(prompter_.last) + ")");
    }
  }
}

// The news screen's "OK" through the day's items. The dismissal item ends the player's game; the
// harness then only watches the world turn on, and the items queue up unread for nobody.
void Season::ReadNews() {
  for (std::size_t guard = NewsItemCount(g_) + 1; guard > 0 && NewsItemCount(g_) > 0; --guard)
    if (DismissNews(g_) == NewsNext::EndGame) {
      g_.DailyNewsList.clear();
      break;
    }
}

void Season::RememberBooked() {
  const Roster& ro = g_.roster;
  for (const WorkerRow& w : s_.booking.workers)
    if (w.booked == "Yes")
      if (const auto i = ro.Find(w.name); i && At(ro.promotion, *i) == Own(g_)) booked_.insert(w.name);
}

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

// ---- The show road ------------------------------------------------------------------------------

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

// ---- What the table reports ---------------------------------------------------------------------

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

SeasonResult Season::Play() {
  r_.policy = PolicyName(o_.policy);
  r_.seed = o_.seed;
  if (!Start()) {
    r_.promotion = o_.promotion.empty() ? "new indie" : o_.promotion;
    r_.problems.push_back("the game could not start");
    r_.stops.push_back("the game could not start");
    r_.firstYear = r_;
    return r_;
  }
  r_.promotion = Own(g_);
  r_.founded = o_.promotion.empty();
  rosterWanted_ = RosterOf(g_, Own(g_));
  if (const auto rec = PlayerRecord(g_)) r_.region = At(g_.promotions, *rec + prom::Region);
  level_ = OwnLevel(g_);
  ppvDeal_ = OwnPPVDeal(g_);
  r_.level = static_cast<int>(IntVal(level_));
  r_.debtLimit = DebtLimitOf(level_).value_or(0);
  r_.ratingStart = r_.ratingEnd = r_.ratingLow = Rating(g_);
  r_.momentumStart = r_.momentumEnd = r_.momentumLow = OwnMomentum(g_);
  r_.balanceStart = r_.balanceLow = r_.balanceEnd = g_.balance;
  evaluationStatus_ = At(g_.maindata, md::EvaluationStatus);
  month_ = g_.date.month;
  monthStartBalance_ = g_.balance;
  WatchRivals(0);
  WatchRetirements(0);
  for (std::size_t i = 0; i < g_.roster.size(); ++i)
    if (Digits(At(g_.roster.retire, i))) yearsLeftAtStart_[g_.roster.names[i]] = static_cast<int>(IntVal(At(g_.roster.retire, i)));

  DayPorts ports{rng_, &folder_};
  const std::clock_t started = RunClock();
  const int days = std::max(o_.playerDays, o_.rivalDays);
  bool yearKept = false;
  for (day_ = 0; day_ < days; ++day_) {
    if (o_.eachDay) o_.eachDay(g_, day_);
    HomeDecisions();
    Observe("home decisions");
    WatchBigShow(false);
    if (!CanAdvanceDay(g_) && !PlayShowDay()) {
      Stop("the show road stopped and \"Go To Show\" stays up" +
           (r_.problems.size() > r_.stops.size() ? " (" + r_.problems.back() + ")" : std::string()));
      break;
    }
    const bool watched = day_ < o_.playerDays && !r_.fired;
    WatchFinanceReviews(watched ? &r_.financeReviews : nullptr);
    WatchDrains(watched ? &r_.drains : nullptr);
    const StepObserver observer = [this](const Game&, std::string_view step) { Observe(step); };
    WatchSteps(o_.eachStep ? &observer : nullptr);
    const bool advanced = NextDay(g_, ports, DayStepsWatchingFinanceReview()).advanced;
    WatchSteps(nullptr);
    WatchFinanceReviews(nullptr);
    WatchDrains(nullptr);
    if (!advanced) {
      Stop("\"Next Day\" refused");
      break;
    }
    ReadNews();
    WatchBigShow(true);
    WatchBigShowLeftBehind();
    WatchRetirements(day_ + 1);
    WatchDay(day_ + 1);
    if ((day_ + 1) % 7 == 0) WatchRivals(day_ + 1);
    if (day_ + 1 == 365) {
      r_.firstYear = r_;
      yearKept = true;
      r_.playerYearSeconds = static_cast<double>(RunClock() - started) / CLOCKS_PER_SEC;
    }
    if (day_ + 1 == o_.playerDays) r_.runSeconds = static_cast<double>(RunClock() - started) / CLOCKS_PER_SEC;
  }
  r_.days = std::min(day_, o_.playerDays);
  if (r_.runSeconds == 0) r_.runSeconds = static_cast<double>(RunClock() - started) / CLOCKS_PER_SEC;
  if (r_.freeAgentsAtHome < 0) CountFreeAgentsAtHome();
  // Every year of the run has its count, a year with no retirement too.
  r_.retirementsByYear.resize(std::max(r_.retirementsByYear.size(), static_cast<std::size_t>((days + 364) / 365)));
  ReadHistoryBack();
  if (!yearKept) r_.firstYear = r_;
  return r_;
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

// A column of the table: at least `width` wide, and one blank after a longer entry.
std::string Pad(std::string text, std::size_t width) {
  text.append(text.size() < width ? width - text.size() : 1, ' ');
  return text;
}

// Counts joined by commas: "3,12,13".
std::string Joined(const std::vector<int>& counts) {
  std::string out;
  for (int n : counts) out += (out.empty() ? "" : ",") + Str(n);
  return out;
}

std::string DrainsLine(const DrainSums& d) {
  std::string line;
  for (std::size_t k = 0; k < kDrains; ++k)
    line += std::string(k ? ", " : "") + DrainName(static_cast<Drain>(k)) + " " + Str(d.rating[k]) + " (" + Str(d.momentum[k]) + ")";
  return line;
}


}  // namespace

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

long long WeeklyWageBill(const Game& g) {
  const Roster& ro = g.roster;
  long long bill = 0;
  for (std::size_t i = 0; i < ro.size(); ++i)
    if (At(ro.promotion, i) == Own(g)) bill += std::max(IntVal(At(ro.wages, i)), 0LL);
  return bill;
}

long long CarriedWeeklyWages(long long balance) { return std::max(balance, 0LL) / 26; }

std::vector<std::string> SigningSearch(Game& g, const GameFolder& folder, Prompter& prompter) {
  OtherWrestlersModel list;
  list.OpenFromHome(g, prompter);
  list.AdvancedSearchButton(g, folder, prompter);
  if (list.Mode() != OtherWrestlersMode::Panel) return {};
  list.Reset();
  const auto rec = PlayerRecord(g);
  const std::string region = rec ? At(g.promotions, *rec + prom::Region) : "";
  if (!list.Choose(SearchChoice::BasedIn, region)) list.Choose(SearchChoice::BasedIn, "Other");
  list.Choose(SearchChoice::Promotion, "Free Agent");
  list.Choose(SearchChoice::RingStyle, "Worker");
  list.Choose(SearchChoice::Retired, "No");
  list.Choose(SearchChoice::Available, "Yes");
  // The draw a level can ask: a worker of more is "not interested in signing".
  const long long level = rec ? IntVal(At(g.promotions, *rec + prom::Level)) : 1;
  list.SetBar(SearchRange::Draw, true, level <= 1 ? 74 : level == 2 ? 79 : level == 3 ? 84 : level == 4 ? 94 : 100);
  list.Ok(g, prompter);
  if (list.Mode() != OtherWrestlersMode::List) return {};
  list.ClickHeading(1);
  list.ClickHeading(1);  // the draw, highest first
  std::vector<std::string> names;
  for (int row = 0; static_cast<std::size_t>(row) < list.Rows().size(); ++row)
    if (const auto name = list.NameAt(row); name && !list.Rows()[static_cast<std::size_t>(row)].offer) names.push_back(*name);
  return names;
}

Signing OfferSigning(Game& g, const GameFolder& folder, Prompter& prompter, Rng& rng, const std::string& worker,
                     long long maxWage, int shorterBy) {
  Signing out;
  WrestlerInfoModel info;
  if (!info.Open(g, folder, worker) || !info.Info().standing.signEnabled) return out;
  ContractOfferModel m;
  if (m.SignClick(g, prompter, info.Info().standing.signAction, worker) != SignOutcome::ContractOffer) return out;
  if (m.Mode() != ContractOfferMode::Contract) {
    m.Cancel();  // a buy-out is no signing of a free agent
    return out;
  }
  // What the screen says he wants: the wage and the role.
  const long long wants = IntVal(m.figures.expwage);
  if (wants > maxWage) {
    m.Cancel();
    return out;
  }
  m.MoveBar(static_cast<int>((wants + m.ScrollMultiple - 1) / m.ScrollMultiple));
  const std::string& group = m.figures.wrgroup;
  m.ChooseRole(group == "upper" ? 3 : group == "mid" ? 2 : group == "lower" ? 1 : 0);
  const int length = std::max(0, static_cast<int>(m.Lengths().size()) - 1 - shorterBy);
  m.ChooseLength(length);
  out.length = m.Lengths()[static_cast<std::size_t>(length)];
  out.wages = m.offeredwages;
  out.role = m.RoleIndex();
  m.Confirm(g, prompter, rng);
  out.reply = m.Message();
  out.offered = HasNegotiation(g.negotiations, worker);
  return out;
}

bool ScheduleWeeklyAShow(Game& g, const GameFolder& folder, Prompter& prompter) {
  WeeklyShowsModel m;
  DisplayShowsFrontScreen(m);
  ClickSlot(m, g, folder, prompter, 1);
  if (m.view != ShowsView::DaySelector || m.days.empty() || m.days.front() == kBackEntry) return false;
  ChooseDay(m, g, m.days.front());
  return At(g.maindata, md::AShowOfferDays) == "-";
}

int RunningFeuds(const Game& g) {
  int n = 0;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) n += At(g.maindata, md::FeudType(k)).empty() ? 0 : 1;
  return n;
}

bool StartSensibleFeud(Game& g, const GameFolder& folder) {
  FeudsModel m;
  OpenFeuds(m, g, folder, FeudsReturn::Home);
  OpenFeudStart(m, g);
  const Roster& ro = g.roster;
  for (const char* gender : {"Male", "Female"}) {
    ChangeFeudKind(m, g, false, gender);
    std::vector<std::size_t> fit;
    for (const std::string& name : m.pickList)
      if (const auto i = ro.Find(name); i && At(ro.ringstyle, *i) != "Non-Worker" && At(ro.retire, *i) != "R" && At(ro.injury, *i) == "0")
        fit.push_back(*i);
    if (fit.size() < 2) continue;
    std::stable_sort(fit.begin(), fit.end(), [&](std::size_t a, std::size_t b) { return Val(At(ro.pop, a)) > Val(At(ro.pop, b)); });
    const std::string first = ro.names[fit[0]], second = ro.names[fit[1]];
    if (PickFeudWrestler(m, first) && PickFeudWrestler(m, second) && ConfirmFeudStart(m, g, folder)) return true;
    ChangeFeudKind(m, g, false, gender);
  }
  return false;
}

int SensibleBigShowDate(const Game& g, const std::vector<std::string>& dates, int spacing) {
  const long long sinceLast = IntVal(At(g.maindata, md::DaysSinceBigShow));
  const auto showThatDay = [&](const std::string& date) {
    for (std::size_t c = 0; c + cal::kStride <= g.calendar.size(); c += cal::kStride)
      if (g.calendar[c + cal::DayDate] == date) return !g.calendar[c + cal::FirstShow].empty();
    return false;
  };
  const auto fits = [&](int index) {
    const std::string& date = dates[static_cast<std::size_t>(index)];
    const long long ahead = DaysAhead(g, date).value_or(99);
    return ahead >= 14 && sinceLast + index >= 14 && sinceLast + ahead >= spacing && !showThatDay(date);
  };
  for (int index = 0; index < static_cast<int>(dates.size()); ++index)
    if (fits(index)) return index;
  // No such day: the first that leaves the board's two weeks.
  int index = 0;
  while (index + 1 < static_cast<int>(dates.size()) &&
         (DaysAhead(g, dates[static_cast<std::size_t>(index)]).value_or(99) < 14 || sinceLast + index < 14))
    ++index;
  return index;
}

int SensibleAdvertising(const Game& g, const std::vector<std::string>& levels) {
  // The form lists the levels in their order, "1" first, at the price the show is charged.
  const int level = static_cast<int>(IntVal(OwnLevel(g)));
  int best = 0;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const long long price = AdvertisingCost(level, Str(static_cast<long long>(k + 1)));
    if (price > 0 && static_cast<double>(price) * 20 <= static_cast<double>(g.balance)) best = static_cast<int>(k);
  }
  return best;
}

std::array<int, 4> SensibleProductionEntries(Game& g) {
  ExpectedProdVals(g);
  const int expected[4] = {g.expectedProd.ExpValA, g.expectedProd.ExpValB, g.expectedProd.ExpValBS, g.expectedProd.ExpValH};
  std::array<int, 4> entries{};
  for (std::size_t row = 0; row < 4; ++row) entries[row] = expected[row] - 1;
  return entries;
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

Renewal RenewContract(Game& g, Prompter& prompter, Rng& rng, const std::string& worker, double overDemand, long long maxWages,
                      int shorterBy) {
  Renewal out;
  ContractModel m;
  if (!m.ViewContract(g, prompter, worker) || !m.OfferNewContract(g, prompter)) return out;
  out.demandsText = m.Career();
  const ContractDemands& d = m.Demands();
  // The bar moves in steps of $100: the first step at or above the wage wanted.
  const double want = Val(d.expectedwage) * (1 + overDemand);
  m.MoveBar(static_cast<int>(std::ceil(want / 100)));
  const int demanded = d.cardgroup == "Upper" ? 3 : d.cardgroup == "Mid" ? 2 : d.cardgroup == "Lower" ? 1 : 0;
  m.ChooseRole(std::max(demanded, RoleCodeOf(m.RoleText())));
  const int length = std::max(0, static_cast<int>(m.Lengths().size()) - 1 - shorterBy);
  m.ChooseLength(length);
  out.length = m.Lengths()[static_cast<std::size_t>(length)];
  out.wages = m.NumWages();
  out.role = m.RoleIndex();
  if (maxWages >= 0 && out.wages > maxWages) {
    m.CancelNegotiations();
    return out;
  }
  const ResigningVerdict v = m.MakeOffer(g, prompter, rng);
  out.offered = v.result == ResigningResult::Filed || v.result == ResigningResult::Answered;
  out.reply = v.reply;
  return out;
}

namespace {

// The sensible card, or the plain one (no titles, no feuds) of the middling player: the booking
// screen's workers ranked, then the matches planned step by step (titles, feuds, the rest, and the
// fillers of a thin roster), a team match giving way to singles when the roster is too thin.
class CardPlanner {
 public:
  CardPlanner(const Game& g, const BookingModel& booking, bool plain);
  SensibleCard Plan();

 private:
  struct Worker {
    std::string name, gender;
    double worth = 0;  // the draw value, or the in-ring ability on a card of outside workers
  };
  struct PlannedSlot {
    PlannedMatch match;
    double strength = 0;
  };

  void PlanMatches(bool teams);
  void DefendTitles(bool teams);
  void FightForVacantTitles();
  void BookFeuds(bool teams);
  void PairTheRest();
  void FillWithIntergenderMatches();
  void FillWithNonWrestlers();
  SensibleCard Card();

  bool Free(const std::string& name) const;
  std::string GenderOf(const std::string& name) const;
  bool OneGender(const std::vector<std::string>& who) const;
  std::vector<std::string> Best(const std::string& gender, std::size_t count) const;
  void Add(std::string type, std::string title, std::vector<std::string> who);
  int Shortest() const { return booking_.optionCounts[0]; }
  int Planned() const { return static_cast<int>(plans_.size()); }

  const Game& g_;
  const BookingModel& booking_;
  bool plain_;
  std::vector<Worker> pool_, nonWorkers_;
  std::set<std::string> used_;
  std::vector<PlannedSlot> plans_;
};

CardPlanner::CardPlanner(const Game& g, const BookingModel& booking, bool plain) : g_(g), booking_(booking), plain_(plain) {
  const Roster& ro = g.roster;
  // A card of outside workers only (a founder without a roster) ranks them by in-ring ability, as
  // he hired them.
  const bool byAbility = !plain && RosterOf(g, Own(g)) == 0;
  for (const WorkerRow& w : booking.workers) {
    const auto i = ro.Find(w.name);
    if (!i) continue;
    (At(ro.ringstyle, *i) == "Non-Worker" ? nonWorkers_ : pool_).push_back({w.name, w.gender, Val(At(byAbility ? ro.ent : ro.pop, *i))});
  }
  const auto byWorth = [](const Worker& a, const Worker& b) { return a.worth > b.worth; };
  std::stable_sort(pool_.begin(), pool_.end(), byWorth);
  std::stable_sort(nonWorkers_.begin(), nonWorkers_.end(), byWorth);
}

SensibleCard CardPlanner::Plan() {
  // A roster too thin for the team matches of titles and feuds books singles instead.
  for (bool teams : {true, false}) {
    PlanMatches(teams);
    if (Planned() >= Shortest()) break;
  }
  return Card();
}

void CardPlanner::PlanMatches(bool teams) {
  used_.clear();
  plans_.clear();
  if (!plain_) {
    DefendTitles(teams);
    FightForVacantTitles();
    BookFeuds(teams);
  }
  PairTheRest();
  FillWithIntergenderMatches();
  FillWithNonWrestlers();
}

bool CardPlanner::Free(const std::string& name) const {
  return !name.empty() && !used_.count(name) &&
         std::any_of(pool_.begin(), pool_.end(), [&](const Worker& w) { return w.name == name; });
}

std::string CardPlanner::GenderOf(const std::string& name) const {
  for (const Worker& w : pool_)
    if (w.name == name) return w.gender;
  return std::string();
}

bool CardPlanner::OneGender(const std::vector<std::string>& who) const {
  const std::string gender = GenderOf(who[0]);
  return std::all_of(who.begin(), who.end(), [&](const std::string& w) { return GenderOf(w) == gender; });
}

// The best free workers of a gender, the named ones excepted; none unless there are `count`.
std::vector<std::string> CardPlanner::Best(const std::string& gender, std::size_t count) const {
  std::vector<std::string> out;
  for (const Worker& w : pool_)
    if (out.size() < count && w.gender == gender && !used_.count(w.name)) out.push_back(w.name);
  return out.size() == count ? out : std::vector<std::string>{};
}

void CardPlanner::Add(std::string type, std::string title, std::vector<std::string> who) {
  double sum = 0;
  for (const std::string& n : who) {
    used_.insert(n);
    for (const Worker& w : pool_)
      if (w.name == n) sum += w.worth;
  }
  const double strength = (who.empty() ? 0 : sum / static_cast<double>(who.size())) + (title == "None" ? 0 : 10);
  plans_.push_back({{std::move(type), std::move(title), std::move(who)}, strength});
}

// Champions defend against the best free worker(s) of their gender.
void CardPlanner::DefendTitles(bool teams) {
  const List& t = g_.Championships;
  for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride) {
    if (t[b + championships::Promotion] != Own(g_) || t[b + championships::Holder] == "Vacant") continue;
    const std::string& tags = t[b + championships::Tags];
    const std::string& name = t[b + championships::Name];
    std::vector<std::string> holders = TitleHolders(g_, Own(g_), name);
    if (holders.empty() || !std::all_of(holders.begin(), holders.end(), [&](const std::string& h) { return Free(h); })) continue;
    if (!OneGender(holders)) continue;
    const std::string gender = GenderOf(holders[0]);
    const bool female = gender == "Female";
    std::string type;
    if (Contains(tags, "<TYP=SING>")) type = female ? "Women's Match" : "Singles";
    else if (!teams) continue;
    else if (Contains(tags, "<TYP=TAG>")) type = female ? "Women's Tag Team" : "Tag Team";
    else if (Contains(tags, "<TYP=TRIO>")) type = female ? "Women's 6 Person Tag" : "6 Man Tag";
    else continue;
    for (const std::string& h : holders) used_.insert(h);
    std::vector<std::string> challengers = Best(gender, holders.size());
    for (const std::string& h : holders) used_.erase(h);
    if (challengers.empty()) continue;
    std::vector<std::string> who = holders;
    who.insert(who.end(), challengers.begin(), challengers.end());
    Add(type, name, who);
  }
}

// A vacant singles title is fought for by the best two free workers of its gender.
void CardPlanner::FightForVacantTitles() {
  const List& t = g_.Championships;
  for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride) {
    const std::string& tags = t[b + championships::Tags];
    if (t[b + championships::Promotion] != Own(g_) || t[b + championships::Holder] != "Vacant" ||
        !Contains(tags, "<TYP=SING>"))
      continue;
    std::vector<std::string> who;
    for (const char* gender : {"Male", "Female"})
      if (who.empty() && !(Contains(tags, "<GEN=M>") && gender[0] == 'F') && !(Contains(tags, "<GEN=F>") && gender[0] == 'M'))
        who = Best(gender, 2);
    if (!who.empty()) Add(GenderOf(who[0]) == "Female" ? "Women's Match" : "Singles", t[b + championships::Name], who);
  }
}

// Feuds are booked, a tag team feud only while team matches are planned.
void CardPlanner::BookFeuds(bool teams) {
  const List& m = g_.maindata;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    const std::string& type = At(m, md::FeudType(k));
    std::vector<std::string> who;
    if (type == "Singles") who = {At(m, md::FeudWrestler1(k)), At(m, md::FeudWrestler2(k))};
    else if (type == "Tag Team" && teams)
      who = {At(m, md::FeudWrestler1(k)), At(m, md::FeudWrestler2(k)), At(m, md::FeudWrestler3(k)), At(m, md::FeudWrestler4(k))};
    if (who.empty() || !std::all_of(who.begin(), who.end(), [&](const std::string& w) { return Free(w); })) continue;
    if (!OneGender(who)) continue;
    const bool female = GenderOf(who[0]) == "Female";
    Add(type == "Singles" ? (female ? "Women's Match" : "Singles") : (female ? "Women's Tag Team" : "Tag Team"), "None", who);
  }
}

// The best of the rest meet one another, up to the longest card.
void CardPlanner::PairTheRest() {
  while (Planned() < booking_.optionCounts.back()) {
    std::vector<std::string> pair;
    std::string gender;
    for (const Worker& w : pool_) {
      if (used_.count(w.name)) continue;
      for (const Worker& v : pool_)
        if (v.name != w.name && v.gender == w.gender && !used_.count(v.name)) {
          pair = {w.name, v.name};
          gender = w.gender;
          break;
        }
      if (!pair.empty()) break;
    }
    if (pair.empty()) return;
    Add(gender == "Female" ? "Women's Match" : "Singles", "None", pair);
  }
}

// A brand too thin for the shortest card puts its last man and woman in an intergender match.
void CardPlanner::FillWithIntergenderMatches() {
  while (Planned() < Shortest()) {
    const std::vector<std::string> man = Best("Male", 1), woman = Best("Female", 1);
    if (man.empty() || woman.empty()) return;
    Add("Intergender Match", "None", {man[0], woman[0]});
  }
}

// Still short: the grid offers the non-wrestlers too, so the last worker meets one of them (or
// two of them meet), which the window allows rather than leave the show unbooked.
void CardPlanner::FillWithNonWrestlers() {
  while (Planned() < Shortest()) {
    std::vector<Worker> left;
    for (const Worker& w : pool_)
      if (!used_.count(w.name)) left.push_back(w);
    for (const Worker& w : nonWorkers_)
      if (!used_.count(w.name)) left.push_back(w);
    if (left.size() < 2) return;
    const Worker& a = left[0];
    const auto same = std::find_if(left.begin() + 1, left.end(), [&](const Worker& w) { return w.gender == a.gender; });
    const Worker& b = same != left.end() ? *same : left[1];
    Add(a.gender != b.gender ? "Intergender Match" : a.gender == "Female" ? "Women's Match" : "Singles", "None",
        a.gender == "Male" || a.gender == b.gender ? std::vector<std::string>{a.name, b.name} : std::vector<std::string>{b.name, a.name});
  }
}

// As many matches as the card can hold, title matches kept first, the strongest last.
SensibleCard CardPlanner::Card() {
  const std::array<int, 4>& counts = booking_.optionCounts;
  int option = 0;
  for (int k = 0; k < 4; ++k)
    if (counts[static_cast<std::size_t>(k)] <= Planned()) option = k;
  std::stable_sort(plans_.begin(), plans_.end(),
                   [](const PlannedSlot& a, const PlannedSlot& b) { return a.match.title != "None" && b.match.title == "None"; });
  plans_.resize(std::min<std::size_t>(plans_.size(), static_cast<std::size_t>(counts[static_cast<std::size_t>(option)])));
  std::stable_sort(plans_.begin(), plans_.end(), [](const PlannedSlot& a, const PlannedSlot& b) { return a.strength < b.strength; });
  SensibleCard card{.option = option, .matches = {}};
  for (PlannedSlot& p : plans_) card.matches.push_back(std::move(p.match));
  return card;
}

}  // namespace

SensibleCard PlanSensibleCard(const Game& g, const BookingModel& booking) { return CardPlanner(g, booking, false).Plan(); }
SensibleCard PlanPlainCard(const Game& g, const BookingModel& booking) { return CardPlanner(g, booking, true).Plan(); }

const char* PolicyName(BookingPolicy policy) {
  return policy == BookingPolicy::Sensible ? "sensible" : policy == BookingPolicy::Middling ? "middling" : "careless";
}

SeasonResult PlaySeason(const GameFolder& folder, const SeasonOptions& options) {
  Season season(folder, options);
  return season.Play();
}

std::vector<std::string> SamplePromotionInitials(const GameFolder& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder.DataPacks() / kSamplePack, ec))
    if (e.path().extension() == ".fed") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> FoundingRegions(const GameFolder& folder) {
  Game g;
  g.scenario = kSamplePack;
  return NewIndieQuestions(g, folder, "").Countries();
}

namespace {

unsigned Processors() {
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

// The runs of a set play side by side, one a processor: each has its own folder, game and draws.
// The results keep the set's order.
std::vector<SeasonResult> PlayRuns(const GameFolder& folder, const std::vector<SeasonOptions>& options) {
  std::vector<SeasonResult> runs(options.size());
  std::vector<std::exception_ptr> failed(options.size());
  std::atomic<std::size_t> next{0};
  const auto play = [&] {
    for (std::size_t i = next++; i < options.size(); i = next++) {
      try {
        runs[i] = PlaySeason(folder, options[i]);
      } catch (...) {
        failed[i] = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> others;
    for (std::size_t k = 1; k < std::min<std::size_t>(Processors(), options.size()); ++k) others.emplace_back(play);
    play();
  }
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
  return runs;
}

}  // namespace

std::vector<SeasonResult> PlayEveryStart(const GameFolder& folder, BookingPolicy policy, const std::vector<std::uint64_t>& seeds,
                                         int days) {
  std::vector<SeasonOptions> runs;
  for (const std::uint64_t seed : seeds) {
    for (const std::string& p : SamplePromotionInitials(folder))
      runs.push_back({.promotion = p, .seed = seed, .policy = policy, .playerDays = days, .rivalDays = days});
    for (const std::string& region : FoundingRegions(folder))
      runs.push_back({.promotion = "", .region = region, .seed = seed, .policy = policy, .playerDays = days, .rivalDays = days});
  }
  return PlayRuns(folder, runs);
}

std::vector<SeedFigures> FiguresBySeed(const std::vector<SeasonResult>& runs) {
  std::vector<SeedFigures> seeds;
  for (const SeasonResult& r : runs) {
    auto f = std::find_if(seeds.begin(), seeds.end(), [&](const SeedFigures& s) { return s.seed == r.seed; });
    if (f == seeds.end()) f = seeds.insert(seeds.end(), SeedFigures{.seed = r.seed, .dismissals = {}});
    ++f->runs;
    f->kept += r.fired ? 0 : 1;
    if (r.founded) {
      ++f->founders;
      f->foundersKept += r.fired ? 0 : 1;
      f->foundersDismissedWithinTwoYears += r.fired && r.firedDay <= 730 ? 1 : 0;
    }
    if (r.Start() == "founded/Japan") {
      f->japanFounderDays = r.fired ? r.firedDay : r.days;
      f->japanFounderKept = !r.fired;
    }
    f->bigShowsHeld += r.bigShowsHeld;
    f->bigShowsCancelled += r.bigShowsCancelled;
    f->bigShowsCancelledForWant += r.bigShowsCancelledForWant;
    f->bigShowsNotAnnounced += r.bigShowsNotAnnounced;
    f->releases += r.releases;
    f->reSignings += r.reSignings;
    f->daysAt100TwoYears += r.daysAt100TwoYears;
    for (const int fit : r.evaluationsFit) {
      ++f->evaluations;
      f->evaluationsUnderMinimum += fit < kOwnersRosterMinimum ? 1 : 0;
      int& fewest = f->fewestFitAtAFounderEvaluation;
      if (r.founded) fewest = fewest < 0 ? fit : std::min(fewest, fit);
    }
    if (r.fired) f->dismissals.push_back(r.Start() + " d" + Str(r.firedDay) + " " + r.firedHow);
    for (std::size_t year = 1; year < 5; ++year) {
      const int retired = year < r.retirementsByYear.size() ? r.retirementsByYear[year] : 0;
      f->retirementsYears2To5 += retired;
      int& fewest = f->fewestRetirementsInARunYear;
      fewest = fewest < 0 ? retired : std::min(fewest, retired);
    }
  }
  return seeds;
}

std::string SeedsTable(const std::vector<SeasonResult>& runs) {
  std::ostringstream out;
  out << Pad("seed", 5) << Pad("kept", 8) << Pad("founders kept", 14) << Pad("founders out by day 730", 24)
      << Pad("Japan founder", 14) << Pad("retired a run-year, years 2-5", 31) << "fewest in a run-year\n";
  for (const SeedFigures& f : FiguresBySeed(runs)) {
    char mean[16];
    std::snprintf(mean, sizeof mean, "%.1f", f.RetirementsPerRunYear());
    out << Pad(Str(static_cast<long long>(f.seed)), 5) << Pad(Str(f.kept) + "/" + Str(f.runs), 8)
        << Pad(Str(f.foundersKept) + "/" + Str(f.founders), 14) << Pad(Str(f.foundersDismissedWithinTwoYears), 24)
        << Pad(f.japanFounderKept ? "kept" : f.japanFounderDays > 0 ? "day " + Str(f.japanFounderDays) : "-", 14) << Pad(mean, 31)
        << f.fewestRetirementsInARunYear << "\n";
  }
  out << "\n" << Pad("seed", 5) << Pad("BS held/cx/want/held back", 26) << Pad("released/re-signed", 19)
      << Pad("evaluations/under min/fewest fit (founders)", 44) << Pad("d@100 2y a start", 17) << "dismissals\n";
  for (const SeedFigures& f : FiguresBySeed(runs)) {
    std::string gone;
    for (const std::string& d : f.dismissals) gone += (gone.empty() ? "" : ", ") + d;
    out << Pad(Str(static_cast<long long>(f.seed)), 5)
        << Pad(Str(f.bigShowsHeld) + "/" + Str(f.bigShowsCancelled) + "/" + Str(f.bigShowsCancelledForWant) + "/" +
                   Str(f.bigShowsNotAnnounced),
               26)
        << Pad(Str(f.releases) + "/" + Str(f.reSignings), 19)
        << Pad(Str(f.evaluations) + "/" + Str(f.evaluationsUnderMinimum) + "/" +
                   (f.fewestFitAtAFounderEvaluation < 0 ? std::string("-") : Str(f.fewestFitAtAFounderEvaluation)),
               44)
        << Pad(Str(f.runs ? f.daysAt100TwoYears / f.runs : 0), 17) << (gone.empty() ? "-" : gone) << "\n";
  }
  return out.str();
}

std::string FoundersTable(const std::vector<SeasonResult>& runs) {
  std::map<std::string, std::pair<int, int>> kept;  // region: kept, runs
  std::map<std::string, std::string> days;
  std::vector<std::string> order;
  for (const SeasonResult& r : runs) {
    if (!r.founded) continue;
    auto [it, fresh] = kept.try_emplace(r.region);
    if (fresh) order.push_back(r.region);
    ++it->second.second;
    it->second.first += r.fired ? 0 : 1;
    if (r.fired) days[r.region] += (days[r.region].empty() ? "" : ", ") + ("d" + Str(r.firedDay) + " seed " + Str(static_cast<long long>(r.seed)));
  }
  std::ostringstream out;
  out << Pad("region", 8) << Pad("kept", 7) << "dismissed\n";
  for (const std::string& region : order)
    out << Pad(region, 8) << Pad(Str(kept[region].first) + "/" + Str(kept[region].second), 7)
        << (days[region].empty() ? "-" : days[region]) << "\n";
  return out.str();
}

std::vector<SeasonResult> PlayAllSeasons(const GameFolder& folder, BookingPolicy policy, int seeds) {
  std::vector<std::string> promotions = SamplePromotionInitials(folder);
  std::vector<SeasonOptions> runs;
  for (const std::string& p : promotions)
    for (int seed = 1; seed <= seeds; ++seed)
      runs.push_back({.promotion = p, .seed = static_cast<std::uint64_t>(seed), .policy = policy});
  for (const std::string& region : FoundingRegions(folder))
    for (int seed = 1; seed <= seeds; ++seed)
      runs.push_back({.promotion = "", .region = region, .seed = static_cast<std::uint64_t>(seed), .policy = policy});
  return PlayRuns(folder, runs);
}

double SeasonResult::FinanceReviewAverage() const {
  if (financeReviews.empty()) return 0;
  long long sum = 0;
  for (int c : financeReviews) sum += c;
  return static_cast<double>(sum) / static_cast<double>(financeReviews.size());
}

std::string SeasonTable(const std::vector<SeasonResult>& runs) {
  std::ostringstream out;
  const auto pct = [](double share) { return Str(static_cast<long long>(share * 100 + 0.5)) + "%"; };
  out << Pad("run", 23) << Pad("fired", 20) << Pad("warned", 8) << Pad("levels", 20) << Pad("rating s/low/end", 17)
      << Pad("momentum s/low/end", 19) << Pad("balance start", 15) << Pad("lowest", 14) << Pad("year 1 end", 15) << Pad("end", 15)
      << Pad("profit mo", 10) << Pad("review/mo", 10) << Pad("shows", 8) << Pad("crowd", 6) << Pad("advised halls", 14) << Pad("release", 8)
      << Pad("renewed/offered lost", 21) << Pad("BS held/cx", 11) << Pad("stops", 6) << Pad("FA home end/low", 16) << Pad("d@100", 6) << "cpu s\n";
  for (const SeasonResult& r : runs) {
    out << Pad(r.promotion + (r.founded ? " " + r.region : "") + " L" + Str(r.level) + " " + r.policy.substr(0, 4) + " " +
                   Str(static_cast<long long>(r.seed)),
               23);
    out << Pad(r.fired ? "day " + Str(r.firedDay) + " " + r.firedHow : r.stops.empty() ? "no" : "stuck d" + Str(r.days), 20);
    // The days from the evaluation last opened to the dismissal; "!" when too few to be a warning.
    out << Pad(!r.fired ? (r.evaluated ? "(d" + Str(r.firstEvaluationDay) + ")" : "-")
               : r.evaluated ? Str(r.WarningDays()) + "d" + (r.warnedBeforeFired ? "" : "!") : "none!", 8);
    std::string levels;
    for (const std::string& l : r.levelChanges) levels += (levels.empty() ? "" : ",") + l;
    if (r.ppvDealDay > 0) levels += (levels.empty() ? "" : ",") + std::string("PPV d") + Str(r.ppvDealDay);
    out << Pad(levels.empty() ? "-" : levels, 20);
    out << Pad(Str(r.ratingStart) + "/" + Str(r.ratingLow) + "/" + Str(r.ratingEnd), 17);
    out << Pad(Str(r.momentumStart) + "/" + Str(r.momentumLow) + "/" + Str(r.momentumEnd), 19);
    out << Pad(Money(r.balanceStart), 15) << Pad(Money(r.balanceLow), 14) << Pad(Money(r.firstYear.balanceEnd), 15)
        << Pad(Money(r.balanceEnd), 15);
    out << Pad(Str(r.profitableMonths) + "/" + Str(r.months), 10);
    char review[16];
    std::snprintf(review, sizeof review, "%+.1f", r.FinanceReviewAverage());
    out << Pad(review, 10);
    out << Pad(Str(r.shows) + (r.showsNotPlayed ? "-" + Str(r.showsNotPlayed) : ""), 8);
    out << Pad(pct(r.CrowdShare()), 6);
    out << Pad(r.advisedShows ? pct(r.AdvisedCrowdShare()) + " of " + Str(r.advisedShows) : "-", 14);
    out << Pad(Str(r.releaseRequestsTotal), 8);
    out << Pad(Str(r.renewalsAccepted) + "/" + Str(r.renewalsOffered) + " " + Str(r.contractsLost), 21);
    out << Pad(Str(r.bigShowsHeld) + "/" + Str(r.bigShowsCancelled), 11);
    out << Pad(Str(static_cast<long long>(r.stops.size())), 6) << Pad(Str(r.freeAgentsAtHome) + "/" + Str(r.freeAgentsAtHomeLow), 16)
        << Pad(Str(r.daysAt100), 6);
    char secs[16];
    std::snprintf(secs, sizeof secs, "%.2f", r.runSeconds);
    out << secs << "\n";
  }
  out << "\nrivals: momentum start/low/high/end, weeks within 20-95 and at 100 of weeks watched, workers start/lowest/end, growth\n";
  for (const SeasonResult& r : runs) {
    out << r.promotion << (r.founded ? " " + r.region : "") << " " << r.policy << " " << r.seed << ":";
    for (const RivalSummary& x : r.rivals) {
      out << " " << x.initials << " " << x.momentumStart << "/" << x.momentumLow << "/" << x.momentumHigh << "/"
          << x.momentumEnd << " " << x.weeksInRange << "+" << x.weeksAt100 << "@100/" << x.weeks << "wk " << x.rosterStart
          << "/" << x.rosterLow << "/" << x.rosterEnd << "w";
      for (const std::string& grown : x.growth) out << " +" << grown;
      out << ";";
    }
    out << "\n";
    if (r.workersSigned > 0)
      out << "  signed " << r.workersSigned << " (" << r.firstYear.workersSigned << " in year 1), wages "
          << Money(r.wagesAWeek * 52 / 12) << " a month at the end\n";
    for (const std::string& p : r.problems) out << "  " << p << "\n";
    for (const std::string& p : r.stops) out << "  stop: " << p << "\n";
  }
  out << "\ndrains: the rating (momentum) each step moved over the player's span\n";
  for (const SeasonResult& r : runs) out << r.Start() << " " << r.policy << " " << r.seed << ": " << DrainsLine(r.drains) << "\n";
  // The choices beyond the show road, by kind: how often, and the first of each.
  bool any = false;
  for (const SeasonResult& r : runs) {
    if (r.choices.empty()) continue;
    if (!any) out << "\nchoices: how many of each kind, and the first (the day and what the screen showed)\n";
    any = true;
    std::map<std::string, std::pair<int, std::string>> kinds;
    for (const std::string& c : r.choices) {
      const std::size_t colon = c.find(": "), end = c.find(':', colon + 2);
      auto& [count, first] = kinds[c.substr(colon + 2, end - colon - 2)];
      if (count++ == 0) first = c;
    }
    out << r.Start() << " " << r.policy << " " << r.seed << ":\n";
    for (const auto& [kind, seen] : kinds) out << "  " << seen.first << "x " << seen.second << "\n";
  }
  return out.str();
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

int SeasonResult::VeteransAmongFirstSignings(std::size_t n) const {
  int veterans = 0;
  for (std::size_t k = 0; k < signings.size() && k < n; ++k) veterans += signings[k].yearsLeftAtStart >= 1 && signings[k].yearsLeftAtStart <= 4;
  return veterans;
}

std::string SigningsTable(const std::vector<SeasonResult>& runs) {
  std::ostringstream out;
  out << Pad("start", 16) << Pad("seed", 5) << Pad("veterans", 9) << "first ten signings (years left at the start)\n";
  for (const SeasonResult& r : runs) {
    if (!r.founded) continue;
    std::string names;
    for (std::size_t k = 0; k < r.signings.size() && k < 10; ++k)
      names += (names.empty() ? "" : ", ") + r.signings[k].name + " (" + Str(r.signings[k].yearsLeftAtStart) + ")";
    out << Pad(r.Start(), 16) << Pad(Str(static_cast<long long>(r.seed)), 5)
        << Pad(Str(r.VeteransAmongFirstSignings()) + "/" + Str(static_cast<long long>(std::min<std::size_t>(r.signings.size(), 10))), 9)
        << (names.empty() ? "-" : names) << "\n";
  }
  return out.str();
}

std::string CareerTable(const std::vector<SeasonResult>& runs) {
  std::ostringstream out;
  out << Pad("start", 16) << Pad("seed", 5) << Pad("kept", 20) << Pad("d@100", 6) << Pad("BS held/cx/want/back", 21)
      << Pad("rel/re-signed", 14) << Pad("evaluations: fit", 24)
      << Pad("publicity/expiries", 19) << Pad("ends by year/ran out", 21) << Pad("history", 16) << Pad("stops", 6)
      << "retired by year (where they announced it)\n";
  for (const SeasonResult& r : runs) {
    const std::string years = Joined(r.retirementsByYear);
    std::string from;
    for (const auto& [where, n] : r.retiredFrom) from += (from.empty() ? "" : " ") + where + " " + Str(n);
    out << Pad(r.Start(), 16) << Pad(Str(static_cast<long long>(r.seed)), 5)
        << Pad(r.fired ? "day " + Str(r.firedDay) + " " + r.firedHow : "yes", 20) << Pad(Str(r.daysAt100), 6)
        << Pad(Str(r.bigShowsHeld) + "/" + Str(r.bigShowsCancelled) + "/" + Str(r.bigShowsCancelledForWant) + "/" +
                   Str(r.bigShowsNotAnnounced),
               21)
        << Pad(Str(r.releases) + "/" + Str(r.reSignings), 14) << Pad(Str(static_cast<long long>(r.evaluationsFit.size())) +
                                                                        (r.evaluationsFit.empty() ? "" : ": " + Joined(r.evaluationsFit)),
                                                                    24)
        << Pad(Str(r.drains.momentum[static_cast<std::size_t>(Drain::Publicity)]) + "/" +
                   Str(r.drains.momentum[static_cast<std::size_t>(Drain::Expiries)]),
               19)
        << Pad(Joined(r.contractsEndingInOneMonth) + "/" + Str(r.contractsRunOutInADay), 21)
        << Pad(Str(static_cast<long long>(r.historyShows.size())) + " shows " + Str((r.historyBytes + 512) / 1024) + " KB", 16)
        << Pad(Str(static_cast<long long>(r.stops.size())), 6) << (years.empty() ? "-" : years) << " (" << from << ")\n";
  }
  return out.str();
}

std::string DrainsTable(const std::vector<SeasonResult>& runs) {
  std::map<std::string, std::pair<DrainSums, int>> byStart;
  std::vector<std::string> order;
  for (const SeasonResult& r : runs) {
    auto [it, fresh] = byStart.try_emplace(r.Start());
    if (fresh) order.push_back(r.Start());
    for (std::size_t d = 0; d < kDrains; ++d) {
      it->second.first.rating[d] += r.drains.rating[d];
      it->second.first.momentum[d] += r.drains.momentum[d];
    }
    ++it->second.second;
  }
  std::ostringstream out;
  out << Pad("start", 16) << Pad("runs", 5);
  for (std::size_t d = 0; d < kDrains; ++d) out << Pad(DrainName(static_cast<Drain>(d)), 18);
  out << "\n";
  for (const std::string& start : order) {
    const auto& [sums, n] = byStart[start];
    out << Pad(start, 16) << Pad(Str(n), 5);
    for (std::size_t d = 0; d < kDrains; ++d) out << Pad(Str(sums.rating[d]) + " (" + Str(sums.momentum[d]) + ")", 18);
    out << "\n";
  }
  return out.str();
}

}  // namespace tb::test
