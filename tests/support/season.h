#pragma once
// A season harness: plays two game years headless through the real
// "Next Day" table and the real show road (Go To Show, the venue list, the booking wizard,
// Confirm Show, the results and their OK, the inbox answers), booking every show by a named
// policy, and sums up what a player would have seen.
//
// Usage:
//   test::ScratchFolder dir; dir.CopyAssets();
//   SeasonResult r = PlaySeason(dir.folder(), {.promotion = "ARC", .seed = 1, .policy = BookingPolicy::Sensible});
// Each run plays in a folder of its own beside the assets (which it only reads), so that the
// results history and the saved search it writes are its own.
//   std::cout << SeasonTable({r});
// `.promotion = ""` founds a new indie promotion instead of taking over a sample one, based in
// `.region` (one of the countries the founding screen offers, FoundingRegions).
// The whole report (every sample promotion and a new indie, three seeds, every policy, two
// years; then the sensible player's five years on the targets' nine seeds):
//   TB_SEASON_REPORT=1 build/default/tests/rules_tests --gtest_filter='SeasonReport.*'
// (then ten years of the sensible player at every start, seed 1).
// The targets the shipped world must meet (tests/calendar/season_test.cpp; each runs with the
// suite, and one out of reach checks its nearest target, with the figures beside it):
//   build/default/tests/rules_tests --gtest_filter='SeasonTargets.*'
// The policies, the columns and today's figures: bench/SEASONS.md; the rounds of measurement that
// led to them: bench/SEASONS-HISTORY.md.
//
// The harness's files, each for one job:
//   season_run.h          the run's class, and the helpers the files below share
//   season_run.cpp        a run: its start, its days, its records (problems, stops, choices); and
//                         sets of runs played side by side
//   season_decisions.cpp  the player's decisions at home, each through its screen: production,
//                         the presentation, the inbox, unhappy stars let go, the money he judges
//                         wages by, signings, renewals, Big Shows announced, titles and feuds
//   season_road.cpp       the show road's steps: "Go To Show", the venue, the booking wizard,
//                         "Confirm Show", the results
//   season_card.cpp       the card planner
//   season_outside.cpp    the outside bookings: whom he asks, for which shows, and the asking
//   season_counters.cpp   the counters: what each day adds to the run's figures
//   season_tables.cpp     the report's tables
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/ports.h"
#include "support/finance_watch.h"

namespace tb {
struct Game;
struct VenueRow;
struct BookingModel;
}  // namespace tb

namespace tb::test {

enum class BookingPolicy {
  // What the game tells a newcomer: venues from what the window shows (the owner's advice, the
  // crowds of earlier shows), production at the expected level set before a Big Show is
  // announced, the best workers of the card's needs, champions defending, feuds booked, the
  // contracts of the workers it books renewed through the contract screen within what the balance
  // carries and for the longest length (no rise after a losing month unless the balance carries a
  // year of such months), requests answered, the presentation refreshed, an unhappy star let go
  // before he speaks ill (a champion stripped of his title first) and replaced, never by one he let
  // go, his replacement signed first where the roster would be too thin without him, the roster
  // kept at its size by signing (a founder's two over the owner's minimum), a Big Show announced
  // only when his fit roster and the outside workers he could book fill it with two to spare (a
  // founder's every six weeks once his weekly A-Show is on the schedule), the
  // titles of retired champions and of departing ones (whose renewal was beyond its means) vacated.
  Sensible,
  // The largest venue, a random card, production left where it starts, the inbox left alone.
  Careless,
  // The venue one size above the owner's advice, a plain card of the best fit workers (no
  // feuds, no titles), production left where it starts, the inbox answered, no renewals.
  Middling,
};
const char* PolicyName(BookingPolicy policy);

struct SeasonOptions {
  std::string promotion;   // the sample promotion taken over; "" founds a new indie promotion
  std::string region = "USA";  // where a founded promotion is based
  std::uint64_t seed = 1;
  BookingPolicy policy = BookingPolicy::Sensible;
  int playerDays = 730;    // the player's two years: the figures of the player's promotion
  int rivalDays = 730;     // the rivals are watched this long (the game goes on after a dismissal)
  // A test's change to the world at the start of each day (before the player's decisions), for a
  // fixture that needs the world in a state the shipped assets reach only by chance.
  std::function<void(Game&, int day)> eachDay = nullptr;
  // A probe's look at the world after each step of the day: the player's decisions at home
  // ("home decisions"), "Go To Show", each show put on (its name; a day's Big Show after its weekly
  // show is a step of its own, after the weekly show's), and each "Next Day" step that ran (its
  // name in the day's table).
  std::function<void(const Game&, int day, std::string_view step)> eachStep = nullptr;
  // The sensible player answers the owner's verdict on the balance with economies: at "concerned"
  // or worse the Training Investment one level lower, production one level under the expected and
  // his Big Shows advertised at the lowest level, restored at "pleased" or better. Measured on the
  // seeds and kept off: more founders were dismissed with it (bench/SEASONS.md).
  bool economiesOnTheBalanceVerdict = false;
};

// Five years: the span of the long-career target.
inline constexpr int kFiveYears = 1825;

struct RivalSummary {
  std::string initials;
  int momentumLow = 100, momentumHigh = 0, momentumStart = 0, momentumEnd = 0;
  int weeks = 0, weeksInRange = 0;  // weekly readings, and those within 20..95
  int weeksAt100 = 0;
  std::vector<std::string> growth;  // "TV deal on <date>", "show <name> on <date>", "level 3 on <date>"
  long long rosterLow = 0, rosterEnd = 0, rosterStart = 0;  // workers under contract
};

// An evaluation opened this many days or more before a dismissal counts as a warning: the
// player had at least one more weekly review to turn things round.
inline constexpr int kFairWarningDays = 7;

// What a player saw of his own promotion over a span of the run.
struct SeasonFigures {
  bool fired = false;
  int firedDay = 0;        // days after the start
  std::string firedHow;    // "evaluation", "rating 1", "debts"
  bool evaluated = false;  // the owner opened an evaluation
  int firstEvaluationDay = 0;
  int lastEvaluationDay = 0;      // the last evaluation opened (before a dismissal)
  bool warnedBeforeFired = false;  // an evaluation opened kFairWarningDays or more before it
  int WarningDays() const { return fired && evaluated ? firedDay - lastEvaluationDay : -1; }

  int ratingStart = 0, ratingEnd = 0, ratingLow = 100;
  int momentumStart = 0, momentumEnd = 0, momentumLow = 100;
  long long balanceStart = 0, balanceLow = 0, balanceEnd = 0;  // the low includes the dismissal day
  long long debtLimit = 0;
  int months = 0, profitableMonths = 0;
  std::vector<std::string> levelChanges;  // "L3 d200"
  int ppvDealDay = 0;                     // the day the pay-per-view deal came; 0: none came

  int daysAt100 = 0;       // days that ended with the rating at 100

  int shows = 0;                   // played
  int showsNotPlayed = 0;          // cancelled, no venue or no card
  long long attendance = 0, seats = 0;
  int advisedShows = 0;                              // played at a hall of the owner's size
  long long advisedAttendance = 0, advisedSeats = 0;
  std::array<int, 12> releaseRequests{};  // per twelfth of the span
  int releaseRequestsFirstFortnight = 0;
  int releaseRequestsTotal = 0;
  int renewalsOffered = 0, renewalsAccepted = 0, contractsLost = 0;  // of the workers it books
  int bigShowsHeld = 0;            // the player's Big Shows played
  int bigShowsCancelled = 0;       // announced ones that went without being played
  int bigShowsCancelledForWant = 0;  // of those, cancelled on the day for want of wrestlers
  int bigShowsNotAnnounced = 0;    // held back while too few wrestlers could fill one (once a wait)
  int releases = 0;                // workers the player let go: unhappy stars, release requests granted
  int letGoBookedOutside = 0;      // nights a worker he had let go was booked as an outside worker
  std::vector<int> evaluationsFit;  // the fit workers under contract the day each evaluation opened
  int daysAt100TwoYears = 0;       // days at rating 100 within the first two years
  int workersSigned = 0;           // free agents a founder signed
  long long wagesAWeek = 0;        // the weekly wage bill at the end of the span
  // The player's contracts that end together: in each year of the span, the most whose end the
  // roster gave as one month (read weekly); and the most that ran out on one 1st of the month.
  std::vector<int> contractsEndingInOneMonth;
  int contractsRunOutInADay = 0;
  DrainSums drains;                // what the month-by-month steps took from the rating and momentum

  double CrowdShare() const { return seats ? static_cast<double>(attendance) / static_cast<double>(seats) : 0; }
  double AdvisedCrowdShare() const {
    return advisedSeats ? static_cast<double>(advisedAttendance) / static_cast<double>(advisedSeats) : 0;
  }
};

// The figures are those of the whole run; `firstYear` holds them as they stood after 365 days.
struct SeasonResult : SeasonFigures {
  std::string promotion;  // the player's initials
  std::string policy;
  std::uint64_t seed = 0;
  int level = 0;          // at the start
  bool founded = false;   // a new indie promotion rather than a sample one
  std::string region;     // the player's promotion's country
  // The start a target holds for: the sample promotion's initials, or "founded/<region>".
  std::string Start() const { return founded ? "founded/" + region : promotion; }
  int days = 0;           // days the player's run covered

  SeasonFigures firstYear;
  std::vector<RivalSummary> rivals;
  std::vector<std::string> problems;  // the road refused: what and when, every one
  std::vector<std::string> stops;     // a show the road could not put on, or a day that could not go on
  std::vector<std::string> choices;   // the sensible player's choices beyond the show road: day, what, what the screen showed
  // Contracts offered to a worker he had let go, read from the choices: each "signing offered:",
  // "renewal:" or "renewal early:" line that names one whom an earlier "let go:" or "release
  // granted:" line named.
  int ReSignings() const;
  int freeAgentsAtHome = -1;          // bookable free agents based at home at the end
  int freeAgentsAtHomeLow = -1;       // the fewest of each week's count and the end's
  std::vector<int> financeReviews;    // the board's monthly reviews' rating changes, before the bounds
  double FinanceReviewAverage() const;
  // Retirements across the world over the whole run (the rivals' span too), by year of the run,
  // and by where each worker was when he announced it ("Free Agent" among them).
  std::vector<int> retirementsByYear;
  std::map<std::string, int> retiredFrom;
  // The results history as the run left it, read back: the shows its screen lists and its size.
  std::vector<std::string> historyShows;
  long long historyBytes = 0;
  // The free agents a founder signed, in order, each with the years he had left in the ring at the
  // start (a veteran: 1-4).
  struct Signed {
    std::string name;
    int yearsLeftAtStart = 0;
  };
  std::vector<Signed> signings;
  int VeteransAmongFirstSignings(std::size_t n = 10) const;
  // The shipped descriptions of the wrestlers read back against the figures a run of five years or
  // more left them (ReadDescriptionsAfterPlay, support/description_claims.h): the texts and the
  // claims read, and what fails them (a problem of the source, no claim read, each claim the figures
  // deny then: "<name>: <what>").
  int descriptionsRead = 0, descriptionClaimsRead = 0;
  std::vector<std::string> descriptionFaults;
  double playerYearSeconds = 0;  // processor time of the player's first year
  double runSeconds = 0;         // processor time of the whole run
};

// The sensible player's choices, for a walk that makes them on the real screens too.
// The production level to choose for each row of the production screen (A-Show, B-Show, Big
// Show, house show) as a 0-based entry of its list: the level the fans expect; -1 for none.
std::array<int, 4> SensibleProductionEntries(Game& g);
// The venue of the list the venue screen shows, chosen from what the window shows: a hall a fifth
// larger than the last crowd of this show (the venue screen's heading), else the size the owner
// advised for the show in the inbox, else a fifth larger than the largest crowd of the promotion's
// other shows, else the smallest hall; never the parking lot while another is affordable.
std::optional<std::size_t> SensibleVenue(const Game& g, const std::vector<VenueRow>& rows, bool bigShow);
// The middling player's: the smallest hall one size above the owner's advice (his e-mail, or his
// words for the last crowd); the largest affordable when the advice names no upper end, and the
// smallest when there is neither advice nor an earlier crowd of the show.
std::optional<std::size_t> MiddlingVenue(const Game& g, const std::vector<VenueRow>& rows, bool bigShow);

// The seats the owner's advice names, as a player reads them from the inbox: nullopt when the
// inbox holds no venue advice for the show.
struct SeatBand {
  double from = 0, to = 0;  // to 0: no upper bound
};
std::optional<SeatBand> AdvisedSeats(const Game& g, const std::string& showName);

// A renewal on the contract screen: "View Contract", "Offer New Contract", the wage bar a tenth
// over the demand, the role demanded (or the current one when higher), the longest length the
// level offers (`shorterBy` entries shorter, at least one year), "Make Offer". The wage a worker
// expects follows his draw, which rises with his momentum up to the level's ceiling: the longest
// contract keeps today's wage for the years the draw climbs.
struct Renewal {
  bool offered = false;
  long long wages = 0;       // as the bar showed it
  int role = 0;
  std::string length;        // as the length list showed it: "1 Year" .. "5 Years"
  std::string demandsText;   // what the screen said he expects
  std::string reply;         // the verdict's text, or the refusal's
};
// With `maxWages` (0 or more), no offer above it: the negotiations are cancelled, the wages the
// bar showed kept in the result.
Renewal RenewContract(Game& g, Prompter& prompter, Rng& rng, const std::string& worker, double overDemand = 0.1,
                      long long maxWages = -1, int shorterBy = 0);

// A coming show that a promotion without a roster books outside workers for: the sensible
// player asks his champions first, then the best free agents his level can ask (draw value up to
// 75) among those of his own country, whom he need not fly in (the founder, who books a whole
// card of them, the best by in-ring ability; anyone else by draw), five to fourteen days ahead (the
// nearer the date, the likelier "unavailable"), until two more than the show needs are booked;
// the careless one anyone for the coming week. None while the roster fills a show. A founder who
// signed a roster (`besideRoster`) books them beside its fit workers for a show they cannot fill
// alone with two to spare (a Big Show, or any show in a week of injuries). A worker he let go is
// asked like any free agent: a night puts him on no roster of the player's, where he would speak
// ill, and passing such workers over cost a two-year target its margin (bench/SEASONS.md); the
// report counts those nights (SeasonFigures::letGoBookedOutside).
struct OutsideBookingPlan {
  std::string date;                     // as the date screen offers it
  int wanted = 0;                       // workers booked for the date
  std::vector<std::string> candidates;  // in the order asked
};
std::vector<OutsideBookingPlan> OutsideBookingPlans(const Game& g, bool sensible, bool besideRoster = false);
// The outside workers those plans ask, in the order asked.
std::vector<std::string> OutsideCandidates(const Game& g, bool sensible, bool besideRoster = false);
// Outside workers booked for `date`.
int OutsideWorkersBooked(const Game& g, const std::string& date);
// No more are asked for one show on one day.
inline constexpr int kOutsideAsksPerShow = 20;

// A founded promotion's roster, once the game lets it offer contracts (level 2): the sensible
// founder signs free agents until this many fit workers are under contract or waiting to answer,
// two more than the owner asks, so that an injury or two opens no evaluation; an injured one is
// replaced. Fourteen cost a founder at level 2 more wages than his shows brought
// (bench/SEASONS-HISTORY.md).
inline constexpr int kSignedRosterWanted = 12;
// At level 2 or more the owner opens an evaluation at his weekly review when fewer fit workers than
// this are under contract: no release of the sensible player's leaves fewer.
inline constexpr int kOwnersRosterMinimum = 10;
// The wages the player pays each week, as the front office's weekly message gives them.
long long WeeklyWageBill(const Game& g);
// The weekly wage bill a balance carries: half a year of it.
long long CarriedWeeklyWages(long long balance);
// The other wrestlers screen's advanced search for a signing: free agents based in the player's
// country who wrestle, are fit and not retired, of a draw his level can ask (none from 75 at
// level 1, 80 at level 2, 85 at level 3, 95 at level 4), sorted by draw, highest first; the
// names in the list's order, those already offered a contract (shown in blue) left out.
std::vector<std::string> SigningSearch(Game& g, const GameFolder& folder, Prompter& prompter);
// The information screen's sign button and the contract offer screen: the bar at the wage the
// screen says he wants, the role he wants, the longest length offered (`shorterBy` entries
// shorter, at least one year), "Offer Contract". No offer (the screen cancelled) when he wants
// more than `maxWage` a week.
struct Signing {
  bool offered = false;
  long long wages = 0;  // as the bar showed it
  int role = 0;
  std::string length;   // as the length list showed it
  std::string reply;    // the screen's words: the refusal, or "will consider"
};
Signing OfferSigning(Game& g, const GameFolder& folder, Prompter& prompter, Rng& rng, const std::string& worker,
                     long long maxWage, int shorterBy = 0);
// The weekly shows screen: the first A-Show slot, the first weekday offered. True when the
// show is on the schedule.
bool ScheduleWeeklyAShow(Game& g, const GameFolder& folder, Prompter& prompter);
// The feuds of the player's promotion.
int RunningFeuds(const Game& g);
// The feuds screen's new feud: a singles feud between the two best fit workers by draw who are in
// no feud, men first, else women. False when no two are left.
bool StartSensibleFeud(Game& g, const GameFolder& folder);
// The feuds a founder keeps running once he has a roster (the weekly review rewards three hot ones).
inline constexpr int kFounderFeuds = 3;
// The granted A-Show waits for a roster at most this many days (the owner's reminder comes on
// the 30th).
inline constexpr int kAShowLatestDay = 25;

// The entry of the Big Show form's dates to announce on: the first two weeks ahead that also
// leaves `spacing` days since the last Big Show (the board wants two weeks) and holds no other
// show of the player's.
int SensibleBigShowDate(const Game& g, const std::vector<std::string>& dates, int spacing = 14);
// The days from one Big Show to the next of a promotion with weekly shows, at the board's pace:
// the weekly review asks for one after 40 days at level 6 and after 100 at levels 1, 4 and 5 (at
// levels 2 and 3 it asks for none). A founder without weekly shows holds one a fortnight.
inline int BigShowSpacing(const std::string& level) { return level == "6" ? 40 : 100; }
// A sensible founder's, once his weekly A-Show is on the schedule: his Big Shows, rated a little
// under the fans' hopes from level 3, cost momentum one by one, and a fortnightly one beside the
// weekly show took the founder in Japan from 100 to under 50 in years 3-5
// (bench/SEASONS-HISTORY.md).
inline constexpr int kFounderBigShowSpacing = 42;
// The entry of the form's advertising list: the dearest that costs no more than a twentieth of
// the balance, else the least.
int SensibleAdvertising(const Game& g, const std::vector<std::string>& levels);

struct PlannedMatch {
  std::string type, title;          // entries of the wizard's lists ("Singles", "None", a title)
  std::vector<std::string> who;     // the participants in the wizard's order
};
struct SensibleCard {
  int option = 0;                     // the number-of-matches option (0-based)
  std::vector<PlannedMatch> matches;  // slot by slot, the strongest last
};
// The card for the booking screen as it opens: champions defending against the best free
// worker(s) of their gender, feuds booked, the rest the best workers by draw value in singles (by
// in-ring ability on a card of outside workers only, as the founder hired them).
SensibleCard PlanSensibleCard(const Game& g, const BookingModel& booking);
// The middling player's plain card: the best fit workers by draw value in singles matches, no
// titles and no feuds.
SensibleCard PlanPlainCard(const Game& g, const BookingModel& booking);

// Plays one run from a game folder that holds the shipped assets, which the run only reads: it
// plays in a folder of its own (see the top).
SeasonResult PlaySeason(const GameFolder& folder, const SeasonOptions& options);

// The sample promotions of the shipped pack, by initials.
std::vector<std::string> SamplePromotionInitials(const GameFolder& folder);

// The countries the founding screen offers (those of the small venues), as it lists them.
std::vector<std::string> FoundingRegions(const GameFolder& folder);

// Runs played side by side, one a processor, their results in the order given. When runs throw,
// the others play on to their end, and then the first of them in that order is thrown again as a
// std::runtime_error naming its start, seed and policy and saying what it threw.
std::vector<SeasonResult> PlayRuns(const GameFolder& folder, const std::vector<SeasonOptions>& options);
// Every sample promotion and a new indie in each founding region, seeds 1..`seeds`, for one
// policy (two years each).
std::vector<SeasonResult> PlayAllSeasons(const GameFolder& folder, BookingPolicy policy, int seeds = 3);
// Every start (the sample promotions, then a founder in each region) with each seed, `days` long,
// seed after seed, the other options as `like`; all the runs play side by side.
std::vector<SeasonResult> PlayEveryStart(const GameFolder& folder, BookingPolicy policy, const std::vector<std::uint64_t>& seeds,
                                         int days, const SeasonOptions& like = {});

// A set of runs played once per process, however it ends: its results, or the text of what it
// threw, which every reader gets thrown again (a std::runtime_error) without a second play. (A
// function-local static whose initialiser throws is initialised anew at the next call: each target
// reading the set would play it all again.) Keep one as a function-local static.
template <typename T>
class PlayedOnce {
 public:
  template <typename Play>
  explicit PlayedOnce(Play play) {
    try {
      value_.emplace(play());
    } catch (const std::exception& e) {
      error_ = e.what();
    } catch (...) {
      error_ = "an exception of no standard type";
    }
  }
  const T& Get() const {
    if (!value_) throw std::runtime_error("the set of runs threw when it was played: " + error_);
    return *value_;
  }

 private:
  std::optional<T> value_;
  std::string error_;
};

// The five-year figures of each seed's runs (every start), in the order the seeds first come.
struct SeedFigures {
  std::uint64_t seed = 0;
  int runs = 0, kept = 0;  // kept: not dismissed
  int founders = 0, foundersKept = 0, foundersDismissedWithinTwoYears = 0;
  int japanFounderDays = 0;  // the days the founder in Japan lasted (his whole span when kept on); 0: no such run
  bool japanFounderKept = false;
  // Retirements across the world in years 2-5 of every run (year 1 retires those the content announced).
  int retirementsYears2To5 = 0, fewestRetirementsInARunYear = -1;
  double RetirementsPerRunYear() const { return runs ? retirementsYears2To5 / (4.0 * runs) : 0; }
  int bigShowsHeld = 0, bigShowsCancelled = 0, bigShowsCancelledForWant = 0, bigShowsNotAnnounced = 0;
  int releases = 0, reSignings = 0, letGoBookedOutside = 0;
  int evaluations = 0, evaluationsUnderMinimum = 0;  // opened with fewer fit workers than the owner's minimum
  int fewestFitAtAFounderEvaluation = -1;            // -1: no founder was evaluated
  int daysAt100TwoYears = 0;                         // summed over the runs
  std::vector<std::string> dismissals;               // "HLW d1713 evaluation"
};
std::vector<SeedFigures> FiguresBySeed(const std::vector<SeasonResult>& runs);
// One line per seed: its starts kept on, the founders kept on and those dismissed within two
// years, the founder in Japan's last day, and the retirements per run-year over years 2-5 (the
// mean, and the fewest of any run-year); then a line per seed of the player's margins: the Big
// Shows held, cancelled (for want of wrestlers) and held back, the releases, re-signings and nights
// booked of those he let go, the evaluations (opened under the owner's minimum; the fewest fit at
// a founder's), the days at rating 100 over two years a start, and each dismissal.
std::string SeedsTable(const std::vector<SeasonResult>& runs);
// The founders by region over the runs' seeds: kept on of runs, and each dismissal's day.
std::string FoundersTable(const std::vector<SeasonResult>& runs);

// The table of runs: one line per run, then each run's rivals and every problem of its road,
// then each run's drains and the sensible player's choices.
std::string SeasonTable(const std::vector<SeasonResult>& runs);
// The drains of the runs summed per start: the rating (momentum) each drain moved.
std::string DrainsTable(const std::vector<SeasonResult>& runs);
// Each founder's first ten signings: how many were veterans at the start, and their names.
std::string SigningsTable(const std::vector<SeasonResult>& runs);
// The day an announced Big Show's date text names, as a count that orders dates; nullopt when the
// text names no day, month and year. The weekday is not read: a misspelt one or none still dates it.
std::optional<long long> AnnouncedDay(const std::string& date);
// A career at a glance, one line per run: kept on or the dismissal, days at rating 100, the Big
// Shows held and cancelled, the releases, re-signings and nights booked of those he let go, the
// evaluations, the momentum bad publicity and expiries took, the most contracts ending in one month
// in each year and run out on one day, the results history's shows and size, and the retirements
// per year.
std::string CareerTable(const std::vector<SeasonResult>& runs);

}  // namespace tb::test
