// The season harness: a game year played through the real day table and show road by a booking
// policy, and the targets the shipped world must meet under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>

#include "support/fakes.h"
#include "support/season.h"

namespace tb {
namespace {

using test::BookingPolicy;
using test::PlaySeason;
using test::SeasonResult;

// One copy of the shipped assets for every run of the process; the runs only read it.
const GameFolder& Assets() {
  static const auto dir = [] {
    auto d = std::make_unique<test::ScratchFolder>();
    d->CopyAssets();
    return d;
  }();
  static const GameFolder folder = dir->folder();
  return folder;
}

bool HasProblem(const SeasonResult& r, const std::string& words) {
  return std::any_of(r.problems.begin(), r.problems.end(), [&](const std::string& p) { return p.find(words) != std::string::npos; });
}

// ---- The harness's own mechanics ----------------------------------------------------------------

TEST(Season, ASensibleYearPlaysItsShowsThroughTheWholeRoad) {
  const SeasonResult r = PlaySeason(Assets(), {.promotion = "ARC", .seed = 1, .policy = BookingPolicy::Sensible});
  EXPECT_EQ(r.promotion, "ARC");
  EXPECT_GT(r.shows, 0);
  EXPECT_GT(r.seats, 0);
  EXPECT_GT(r.attendance, 0);
  // Every card the policy planned went through the booking wizard and was confirmed.
  EXPECT_FALSE(HasProblem(r, "wizard refused")) << test::SeasonTable({r});
  EXPECT_FALSE(HasProblem(r, "no card")) << test::SeasonTable({r});
  EXPECT_FALSE(HasProblem(r, "Confirm Show refused")) << test::SeasonTable({r});
  // Six rivals watched weekly over two years.
  ASSERT_EQ(r.rivals.size(), 6u);
  for (const auto& x : r.rivals) EXPECT_EQ(x.weeks, 105) << x.initials;
}

TEST(Season, ACarelessYearPlaysRandomCards) {
  const SeasonResult r = PlaySeason(Assets(), {.promotion = "HKP", .seed = 2, .policy = BookingPolicy::Careless});
  EXPECT_GT(r.shows, 0);
  EXPECT_FALSE(HasProblem(r, "Confirm Show refused")) << test::SeasonTable({r});
}

TEST(Season, AFoundedPromotionAnnouncesBigShowsAndBooksOutsideWorkers) {
  const SeasonResult r = PlaySeason(Assets(), {.promotion = "", .seed = 1, .policy = BookingPolicy::Sensible, .playerDays = 60, .rivalDays = 60});
  EXPECT_EQ(r.level, 1);
  EXPECT_FALSE(HasProblem(r, "no Big Show could be announced")) << test::SeasonTable({r});
  EXPECT_FALSE(HasProblem(r, "was not announced")) << test::SeasonTable({r});
  EXPECT_GT(r.shows + r.showsNotPlayed, 0) << test::SeasonTable({r});
}

TEST(Season, ARunIsTheSameForTheSameSeed) {
  const test::SeasonOptions o{.promotion = "DGC", .seed = 3, .policy = BookingPolicy::Careless, .playerDays = 90, .rivalDays = 90};
  const SeasonResult a = PlaySeason(Assets(), o), b = PlaySeason(Assets(), o);
  EXPECT_EQ(a.balanceEnd, b.balanceEnd);
  EXPECT_EQ(a.ratingEnd, b.ratingEnd);
  EXPECT_EQ(a.attendance, b.attendance);
  EXPECT_EQ(a.firedDay, b.firedDay);
}

TEST(Season, TheTableHasALinePerRunAndTheRivalsOfEach) {
  SeasonResult r;
  r.promotion = "ARC";
  r.policy = "sensible";
  r.seed = 2;
  r.level = 3;
  r.fired = true;
  r.firedDay = 14;
  r.firedHow = "rating 1";
  r.attendance = 600;
  r.seats = 1200;
  r.releaseRequests[0] = 3;
  r.releaseRequestsFirstFortnight = 2;
  r.rivals.push_back({.initials = "ZPG", .momentumLow = 0, .momentumHigh = 74, .momentumStart = 74, .momentumEnd = 0,
                      .weeks = 105, .weeksInRange = 5, .growth = {"TV deal (day 300)"}, .rosterLow = 40, .rosterEnd = 47});
  const std::string table = test::SeasonTable({r});
  EXPECT_NE(table.find("ARC L3 sens 2"), std::string::npos) << table;
  EXPECT_NE(table.find("day 14 rating 1!"), std::string::npos) << table;  // "!": no warning came first
  EXPECT_NE(table.find("50%"), std::string::npos) << table;
  EXPECT_NE(table.find("3 0 0 0 0 0 0 0 0 0 0 0 (2)"), std::string::npos) << table;
  EXPECT_NE(table.find("ZPG 74/0/74/0 5/105wk 40/47w +TV deal (day 300);"), std::string::npos) << table;
}

// ---- The whole report ---------------------------------------------------------------------------

const std::vector<SeasonResult>& AllRuns(BookingPolicy policy) {
  static std::map<BookingPolicy, std::vector<SeasonResult>> runs;
  auto it = runs.find(policy);
  if (it == runs.end()) it = runs.emplace(policy, test::PlayAllSeasons(Assets(), policy)).first;
  return it->second;
}

// TB_SEASON_REPORT=1 rules_tests --gtest_filter='SeasonReport.*' prints every run of both policies.
TEST(SeasonReport, EveryRunOfBothPolicies) {
  if (!std::getenv("TB_SEASON_REPORT")) GTEST_SKIP() << "set TB_SEASON_REPORT=1 to play and print every run";
  for (BookingPolicy p : {BookingPolicy::Sensible, BookingPolicy::Careless})
    std::cout << "\n== " << test::PolicyName(p) << " ==\n" << test::SeasonTable(AllRuns(p));
}

// ---- The targets of the shipped world -----------------------------------------------------------
// Three seeds for each sample promotion and a new indie promotion. The targets the shipped content
// meets run with the suite; those it does not meet yet stay disabled until it does.

// The targets are figures of the shipped content, the same in every build. The sanitizer build
// plays the harness through the mechanics tests above and leaves the figures (and the year's
// timing, which it slows tenfold) to the normal build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
#define TB_SKIP_FIGURES_WHEN_SANITIZED() \
  if (kSanitized) GTEST_SKIP() << "figures of the shipped content: the normal build checks them"

std::string Line(const SeasonResult& r) { return r.promotion + " seed " + std::to_string(r.seed); }

template <typename Pred>
int Count(const std::vector<SeasonResult>& runs, Pred pred) {
  return static_cast<int>(std::count_if(runs.begin(), runs.end(), pred));
}

TEST(SeasonTargets, SensiblePlayerIsNeverFiredAndRarelyEvaluated) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  const auto& runs = AllRuns(BookingPolicy::Sensible);
  for (const SeasonResult& r : runs) EXPECT_FALSE(r.fired) << Line(r) << " fired on day " << r.firedDay << " (" << r.firedHow << ")";
  EXPECT_GT(Count(runs, [](const SeasonResult& r) { return !r.evaluated; }) * 2, static_cast<int>(runs.size()))
      << test::SeasonTable(runs);
}

TEST(SeasonTargets, SensiblePlayerEndsTheYearRatedAtLeastForty) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  const auto& runs = AllRuns(BookingPolicy::Sensible);
  EXPECT_GT(Count(runs, [](const SeasonResult& r) { return !r.fired && r.ratingEnd >= 40; }) * 2, static_cast<int>(runs.size()))
      << test::SeasonTable(runs);
}

TEST(SeasonTargets, SensibleMonthsMakeAProfitAtEveryLevel) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  std::map<int, std::pair<int, int>> byLevel;  // level: profitable months, months
  for (const SeasonResult& r : AllRuns(BookingPolicy::Sensible)) {
    byLevel[r.level].first += r.profitableMonths;
    byLevel[r.level].second += r.months;
  }
  for (const auto& [level, months] : byLevel)
    EXPECT_GT(months.first * 2, months.second) << "level " << level << ": " << months.first << " of " << months.second << " months in profit";
}

TEST(SeasonTargets, SensibleBalanceNeverFallsBelowTheFiringLimit) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  for (const SeasonResult& r : AllRuns(BookingPolicy::Sensible))
    EXPECT_GE(r.balanceLow, r.debtLimit) << Line(r);
}

TEST(SeasonTargets, NoReleaseRequestInTheFirstFortnight) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  for (const SeasonResult& r : AllRuns(BookingPolicy::Sensible)) EXPECT_EQ(r.releaseRequestsFirstFortnight, 0) << Line(r);
}

TEST(SeasonTargets, SensibleCrowdsFillAtLeastHalfTheSeats) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  for (const SeasonResult& r : AllRuns(BookingPolicy::Sensible)) {
    EXPECT_GT(r.shows, 0) << Line(r);
    EXPECT_GE(r.CrowdShare(), 0.5) << Line(r);
  }
}

TEST(SeasonTargets, CarelessPlayerIsWarnedBeforeADismissalForPerformance) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  for (const SeasonResult& r : AllRuns(BookingPolicy::Careless)) {
    if (r.fired && r.firedHow != "debts") {
      EXPECT_TRUE(r.warnedBeforeFired) << Line(r) << " fired on day " << r.firedDay << " unwarned";
    }
  }
}

TEST(SeasonTargets, CarelessPlayerLosesMoneyAndRating) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  for (const SeasonResult& r : AllRuns(BookingPolicy::Careless)) {
    EXPECT_LT(r.balanceEnd, r.balanceStart) << Line(r);
    EXPECT_LT(r.ratingEnd, r.ratingStart) << Line(r);
  }
}

TEST(DISABLED_SeasonTargets, RivalsLiveForTwoYears) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  for (BookingPolicy p : {BookingPolicy::Sensible, BookingPolicy::Careless})
    for (const SeasonResult& r : AllRuns(p)) {
      bool grew = false;
      for (const auto& x : r.rivals) {
        EXPECT_GT(x.weeksInRange * 2, x.weeks) << Line(r) << ": " << x.initials << " momentum " << x.momentumLow << ".." << x.momentumHigh;
        EXPECT_GT(x.rosterLow, 0) << Line(r) << ": " << x.initials << "'s roster emptied";
        grew = grew || !x.growth.empty();
      }
      EXPECT_TRUE(grew) << Line(r) << " (" << test::PolicyName(p) << "): no rival gained a show, a TV deal or a level";
    }
}

TEST(SeasonTargets, AYearOfOneRunTakesUnderASecond) {
  TB_SKIP_FIGURES_WHEN_SANITIZED();
  for (BookingPolicy p : {BookingPolicy::Sensible, BookingPolicy::Careless})
    for (const SeasonResult& r : AllRuns(p)) EXPECT_LT(r.playerYearSeconds, 1.0) << Line(r) << " " << test::PolicyName(p);
}

}  // namespace
}  // namespace tb
