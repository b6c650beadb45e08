#pragma once
// A season harness: plays a game year (and the rivals a second one) headless through the real
// "Next Day" table and the real show road (Go To Show, the venue list, the booking wizard,
// Confirm Show, the results and their OK, the inbox answers), booking every show by a named
// policy, and sums up what a player would have seen.
//
// Usage:
//   test::ScratchFolder dir; dir.CopyAssets();
//   SeasonResult r = PlaySeason(dir.folder(), {.promotion = "ARC", .seed = 1, .policy = BookingPolicy::Sensible});
//   std::cout << SeasonTable({r});
// `.promotion = ""` founds a new indie promotion instead of taking over a sample one.
// The whole report (every sample promotion and a new indie, three seeds, both policies):
//   TB_SEASON_REPORT=1 build/default/tests/rules_tests --gtest_filter='SeasonReport.*'
// The targets the shipped world must meet (tests/calendar/season_test.cpp, disabled until met):
//   build/default/tests/rules_tests --gtest_also_run_disabled_tests --gtest_filter='*SeasonTargets.*'
// The policies, the columns and the figures of every run: bench/SEASONS.md.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb {
struct Game;
struct VenueRow;
struct BookingModel;
}  // namespace tb

namespace tb::test {

enum class BookingPolicy {
  // What the game tells a newcomer: the owner's venue size, production at the expected level,
  // the best workers of the card's needs, champions defending, feuds booked, requests answered.
  Sensible,
  // The largest venue, a random card, production left where it starts, the inbox left alone.
  Careless,
};
const char* PolicyName(BookingPolicy policy);

struct SeasonOptions {
  std::string promotion;   // the sample promotion taken over; "" founds a new indie promotion
  std::uint64_t seed = 1;
  BookingPolicy policy = BookingPolicy::Sensible;
  int playerDays = 365;    // the player's year: the figures of the player's promotion
  int rivalDays = 730;     // the rivals are watched this long (the game goes on after a dismissal)
};

struct RivalSummary {
  std::string initials;
  int momentumLow = 100, momentumHigh = 0, momentumStart = 0, momentumEnd = 0;
  int weeks = 0, weeksInRange = 0;  // weekly readings, and those within 20..95
  std::vector<std::string> growth;  // "TV deal on <date>", "show <name> on <date>", "level 3 on <date>"
  long long rosterLow = 0, rosterEnd = 0;  // workers under contract
};

struct SeasonResult {
  std::string promotion;  // the player's initials
  std::string policy;
  std::uint64_t seed = 0;
  int level = 0;          // at the start

  bool fired = false;
  int firedDay = 0;        // days after the start
  std::string firedHow;    // "evaluation", "rating 1", "debts"
  bool evaluated = false;  // the owner opened an evaluation
  int firstEvaluationDay = 0;
  bool warnedBeforeFired = false;

  int ratingStart = 0, ratingEnd = 0, ratingLow = 100;
  int momentumStart = 0, momentumEnd = 0, momentumLow = 100;
  long long balanceStart = 0, balanceLow = 0, balanceEnd = 0;
  long long debtLimit = 0;
  int months = 0, profitableMonths = 0;

  int shows = 0;                   // played
  int showsNotPlayed = 0;          // cancelled, no venue or no card
  long long attendance = 0, seats = 0;
  std::array<int, 12> releaseRequests{};  // per month of the year
  int releaseRequestsFirstFortnight = 0;

  std::vector<RivalSummary> rivals;
  std::vector<std::string> problems;  // the road refused: what and when (the first few)
  double playerYearSeconds = 0;  // processor time of the player's year (a loaded machine stretches wall time)

  double CrowdShare() const { return seats ? static_cast<double>(attendance) / static_cast<double>(seats) : 0; }
};

// The sensible player's choices, for a walk that makes them on the real screens too.
// The production level to choose for each row of the production screen (A-Show, B-Show, Big
// Show, house show) as a 0-based entry of its list: the level the fans expect; -1 for none.
std::array<int, 4> SensibleProductionEntries(Game& g);
// The venue of the list the venue screen shows: the smallest within the owner's advice for the
// show, else the nearest to it, never the parking lot while another is affordable.
std::optional<std::size_t> SensibleVenue(const Game& g, const std::vector<VenueRow>& rows, bool bigShow);

// The entry of the Big Show form's dates to announce on: the first two weeks ahead that also
// leaves two weeks since the last Big Show.
int SensibleBigShowDate(const Game& g, const std::vector<std::string>& dates);

struct PlannedMatch {
  std::string type, title;          // entries of the wizard's lists ("Singles", "None", a title)
  std::vector<std::string> who;     // the participants in the wizard's order
};
struct SensibleCard {
  int option = 0;                     // the number-of-matches option (0-based)
  std::vector<PlannedMatch> matches;  // slot by slot, the strongest last
};
// The card for the booking screen as it opens: champions defending against the best free
// worker(s) of their gender, feuds booked, the rest the best workers by draw value in singles.
SensibleCard PlanSensibleCard(const Game& g, const BookingModel& booking);

// Plays one run in a game folder that holds the shipped assets (read only).
SeasonResult PlaySeason(const GameFolder& folder, const SeasonOptions& options);

// The sample promotions of the shipped pack, by initials.
std::vector<std::string> SamplePromotionInitials(const GameFolder& folder);

// Every sample promotion and a new indie, seeds 1..`seeds`, for one policy.
std::vector<SeasonResult> PlayAllSeasons(const GameFolder& folder, BookingPolicy policy, int seeds = 3);

// The table of runs: one line per run, then each run's rivals.
std::string SeasonTable(const std::vector<SeasonResult>& runs);

}  // namespace tb::test
