// The season harness's player at home, each decision through the screen a player would use: the
// production, the presentation, the inbox's answers, unhappy stars let go, the money he judges
// wages by, signings and renewals, Big Shows announced, the A-Show scheduled, titles and feuds kept.
#include "support/season_run.h"

#include <cmath>
#include <cctype>

#include "data/calendar.h"
#include "data/championship.h"
#include "data/news.h"
#include "data/roster.h"
#include "data/show_run.h"
#include "people/contract_model.h"
#include "people/contract_offer_model.h"
#include "people/contracts.h"
#include "people/indie_bookings.h"
#include "people/other_wrestlers_model.h"
#include "people/pending_offers.h"
#include "people/wrestler_info_model.h"
#include "shows/big_shows.h"
#include "shows/big_shows_model.h"
#include "shows/booking_participants_model.h"
#include "shows/confirm_show.h"
#include "shows/show_day.h"
#include "shows/weekly_shows.h"
#include "shows/weekly_shows_model.h"
#include "world/championship.h"
#include "world/feuds_model.h"
#include "world/general_info_model.h"
#include "world/inbox.h"
#include "world/inbox_model.h"
#include "world/info_edit_panel_model.h"

namespace tb::test {

namespace {

// The sensible player's contracts: renewed once this few weeks are left, and no more than three
// ending in one month where he can help it (renewing some earlier, up to half a year before).
constexpr long long kRenewalWeeks = 10;
constexpr long long kEarliestRenewalWeeks = 26;
constexpr int kContractsEndingTogether = 3;

}  // namespace

// While the owner's verdict on the balance is answered with economies (AnswerBalanceVerdict), one
// level under the expected, the lowest being the first.
void Season::SetExpectedProduction() {
  const std::string level = OwnLevel(g_) + (economising_ ? ", economies" : "");
  if (level == levelSet_) return;
  levelSet_ = level;
  const std::array<int, 4> entries = SensibleProductionEntries(g_);
  const int under = economising_ ? 1 : 0;
  for (int row = 0; row < 4; ++row)
    if (entries[static_cast<std::size_t>(row)] >= 0)
      ChooseProductionLevel(g_, row, std::max(entries[static_cast<std::size_t>(row)] - under, 0));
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
// among his workers, and those kept for their feuds spoke ill for years (bench/SEASONS-HISTORY.md).
// When the roster without him would be too thin (RosterCoversRelease), the replacement's offer goes
// first and he goes once it is signed.
void Season::LetUnhappyStarGo() {
  const Roster& ro = g_.roster;
  std::vector<std::string> unhappy;
  for (std::size_t i = 0; i < ro.size(); ++i)
    if (UnhappyStar(i)) unhappy.push_back(ro.names[i]);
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

// A star of his who speaks ill on the 9th: morale under 40 and a draw the month's bad publicity
// could name. From level 2, where a replacement can be signed.
bool Season::UnhappyStar(std::size_t i) const {
  const auto rec = PlayerRecord(g_);
  if (!rec || IntVal(OwnLevel(g_)) < 2) return false;
  const double minDraw = Val(At(g_.promotions, *rec + prom::MinDraw));
  const Roster& ro = g_.roster;
  return At(ro.promotion, i) == Own(g_) && At(ro.retire, i) != "R" && Val(At(ro.morale, i)) < 40 && Val(At(ro.pop, i)) >= minDraw - 5 &&
         !Contains(At(ro.codeline, i), "<OWNER>");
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
    AnswerBalanceVerdict(FirstLine(n[at + inbox::MsgPart1]));
    return;
  }
}

// The owner's verdict on the balance in the monthly report costs rating below the level's
// benchmark (2 a month "a little apprehensive", 4 "concerned", 8 "unhappy", 12 more below zero).
// With SeasonOptions::economiesOnTheBalanceVerdict, at "concerned" or worse the sensible player
// economises where the window lets him: the Training Investment one level lower on the promotion
// screen, production one level under the expected, his Big Shows advertised at the lowest level;
// at "pleased" or better he restores them.
void Season::AnswerBalanceVerdict(const std::string& verdict) {
  const bool bad = Contains(verdict, "concerned") || Contains(verdict, "unhappy");
  const bool good = !bad && (Contains(verdict, "pleased") || Contains(verdict, "happy"));
  if (!o_.economiesOnTheBalanceVerdict || (!bad && !good) || bad == economising_) return;
  economising_ = bad;
  const std::string training = ChangeTrainingInvestment();
  Choice(std::string(bad ? "economies: " : "economies ended: ") + verdict + " (" + training +
         (bad ? "production one level under the expected, Big Shows advertised at the lowest)"
              : "production at the expected, Big Shows advertised as the balance carries)"));
}

// The promotion screen's Training Investment: its Edit button, one entry lower in the investment
// list (the entry it held is kept), or back to the entry kept; "OK". None at level 1, which has no
// camp. What changed, for the report.
std::string Season::ChangeTrainingInvestment() {
  const GeneralInfo info = showgeneralinfo(g_);
  for (int edit = 1; edit <= 10; ++edit) {
    if (InfoEditKindOf(info, edit) != InfoEditKind::TrainingCampInvestment) continue;
    std::optional<InfoEditPanel> panel = OpenInfoEdit(g_, info, edit, prompter_);
    if (!panel || panel->combo1.empty()) return "";
    const std::string was = panel->Choice1();
    if (economising_) {
      trainingKept_ = panel->combo1Index;
      panel->combo1Index = std::max(panel->combo1Index - 1, 0);
    } else if (trainingKept_) {
      panel->combo1Index = std::min(*trainingKept_, static_cast<int>(panel->combo1.size()) - 1);
      trainingKept_.reset();
    }
    if (panel->Choice1() == was) return "";
    if (!CommitInfoEdit(g_, prompter_, *panel)) {
      Problem("the Training Investment could not be changed (" + FirstLine(prompter_.last) + ")");
      return "";
    }
    return "training investment " + was + " to " + panel->Choice1() + ", ";
  }
  return "";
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
    // A champion whose request he grants is stripped of his titles first, as one he lets go himself.
    const std::string titles = type == "RELEASE" && button == 2 ? StripTitles(worker) : std::string();
    inbox.Answer(g_, prompter_, rng_, folder_, button);
    if (type == "RELEASE" && button == 2) {
      LetGoOf(worker);
      Choice("release granted: " + worker + titles + " (\"" + asked + "\")");
    }
    if (type == "SIGNEE" && button == 2)
      if (const auto i = g_.roster.Find(worker); i && At(g_.roster.promotion, *i) == Own(g_) && day_ < o_.playerDays && !r_.fired) {
        ++r_.workersSigned;
        const auto left = yearsLeftAtStart_.find(worker);
        r_.signings.push_back({worker, left != yearsLeftAtStart_.end() ? left->second : 0});
      }
  }
}

// The green (2) or red (3) answer the player gives a message: a release request is granted when
// the card can do without him (a signing replaces him), or when he is an unhappy star whom the
// player would let go himself that morning (LetUnhappyStarGo; a champion is stripped first), else
// refused; a buy-out offer is declined and a trainee let go; the founder completes the signings he
// sought and withdraws any other.
int Season::AnswerButton(std::size_t at) {
  const List& n = g_.newslist;
  const std::string& type = n[at + inbox::MsgType];
  const std::string& worker = n[at + inbox::EmailInfo1];
  if (type == "RELEASE") {
    const auto i = g_.roster.Find(worker);
    const bool letsGoHimself = i && UnhappyStar(*i) && RosterCoversRelease(worker);
    return o_.policy == BookingPolicy::Sensible && (CardCanSpare(worker) || letsGoHimself) ? 2 : 3;
  }
  if (type == "SIGNEE") return signing_.count(worker) ? 2 : 3;
  return 3;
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
  m.SetLevel(founded || economising_ ? 0 : SensibleAdvertising(g_, m.Levels()));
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
// wrestlers screen and the contract offer screen (SigningSearch, OfferSigning) until
// kSignedRosterWanted (12) fit workers are under contract or waiting to answer, two over the
// owner's minimum (kOwnersRosterMinimum). At a sample start the player keeps his roster at its
// starting size the same way (a star who left or retired is replaced). One more is signed for each
// unhappy star who waits for his replacement. Each within his means (WeeklyBillWithinMeans).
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
    bill += s.wages;
    --wanted;
    risesSinceReport_ += s.wages * 52 / 12;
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

void Season::HomeDecisions() {
  // A dismissed player's game is over: the harness only lets the world turn on.
  if (r_.fired) return;
  // The production is set before a Big Show is announced: the board judges the announcement by it.
  if (o_.policy == BookingPolicy::Sensible) {
    ReadMonthlyReport();
    SetExpectedProduction();
    RefreshPresentation();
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

}  // namespace tb::test
