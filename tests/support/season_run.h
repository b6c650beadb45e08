#pragma once
// The season harness's run: the class that plays one run and the helpers the harness's files
// share. Only those files include it; tests read the harness through support/season.h, whose top
// says which file holds what.
#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/text.h"
#include "shows/show_screens_model.h"
#include "support/description_claims.h"
#include "support/fakes.h"
#include "support/season.h"
#include "world/owner.h"

namespace tb::test {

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

inline std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

inline std::string Money(long long v) { return MoneyText(static_cast<double>(v)); }

inline const std::string& Own(const Game& g) { return At(g.maindata, md::OwnPromotion); }

inline bool Digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline int Rating(const Game& g) { return static_cast<int>(IntVal(At(g.maindata, md::PromoterRating))); }

inline int OwnMomentum(const Game& g) {
  const auto r = PlayerRecord(g);
  return r ? static_cast<int>(IntVal(At(g.promotions, *r + prom::Momentum))) : 0;
}

inline std::string OwnLevel(const Game& g) {
  const auto r = PlayerRecord(g);
  return r ? At(g.promotions, *r + prom::Level) : "";
}

// A weekly show of the player's on the schedule.
inline bool OwnWeeklyShow(const Game& g) {
  const auto r = PlayerRecord(g);
  for (std::size_t k = 1; r && k <= prom::kWeeklySlots; ++k) {
    const std::string& name = At(g.promotions, *r + prom::SlotName(k));
    if (!name.empty() && name != "-") return true;
  }
  return false;
}

inline bool OwnPPVDeal(const Game& g) {
  const auto r = PlayerRecord(g);
  return r && At(g.promotions, *r + prom::PPVDeal) == "Yes";
}

// What makes a rival bigger: its level, its TV and pay-per-view deals and its weekly shows.
struct RivalShape {
  std::string level, tv, ppv;
  std::vector<std::string> shows;
};

inline long long RosterOf(const Game& g, const std::string& initials) {
  long long n = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.promotion[i] == initials && At(g.roster.retire, i) != "R") ++n;
  return n;
}

// A run's own game folder: the assets' folders linked in (copied where links cannot be made),
// so the run reads them in place and writes only its own files at the root.
GameFolder RunFolder(const GameFolder& assets, const ScratchFolder& dir);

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
  bool UnhappyStar(std::size_t i) const;
  void LetUnhappyStarGo();
  void ReadMonthlyReport();
  void AnswerBalanceVerdict(const std::string& verdict);
  std::string ChangeTrainingInvestment();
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
  void WatchOutsideBookings();
  void ReadHistoryBack();
  void ReadDescriptionsBack();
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
  bool economising_ = false;         // the owner's verdict on the balance answered with economies
  std::optional<int> trainingKept_;  // the Training Investment's entry before them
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
  // Every active wrestler's description at the start, with the figures it may be read by as they
  // stood then (AsWrittenFigures).
  std::map<std::string, Written> written_;
  std::set<std::string> leftBehind_;                 // "name|date" of Big Shows whose date passed
  std::map<std::string, std::string> ownContracts_;  // the player's workers and their contracts' ends, as the day left them
  std::set<std::string> outsideBooked_;              // "name|date" of the one-off bookings seen
};

}  // namespace tb::test
