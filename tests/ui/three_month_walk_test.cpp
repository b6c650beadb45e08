// Three game months played in the real window by clicks with the sensible choices, once for a
// founded promotion and once for a sample promotion taken over with its monthly Big Show: every
// show day, weekly review, news page and monthly report is passed, and a screen that offers no
// way forward fails the walk with its name.
#include <gtest/gtest.h>

#include <functional>

#include "data/maindata.h"
#include "month_walk.h"

namespace tb {
namespace {

struct Career {
  const char* name;
  std::function<void(test::MonthWalk&)> enter;  // from the start screen to home
  bool announceBigShows;  // whenever none is announced
  int minShows;
  int minBigShows;
};

void PrintTo(const Career& c, std::ostream* os) { *os << c.name; }

const Career kCareers[] = {
    // No roster and no weekly show of its own: the founder announces a Big Show whenever none is
    // announced and books outside workers for it.
    {"Founded", [](test::MonthWalk& w) { test::FoundByClicks(w, "Harbour City Wrestling"); }, true, 5, 5},
    // Level 4: two weekly shows, and a Big Show in every other month of its schedule; the player
    // announces one for the other months.
    {"TakenOverWithABigShow", [](test::MonthWalk& w) { test::TakeOverByClicks(w, "HKP"); }, true, 24, 3},
};

class ThreeMonthWalk : public ::testing::TestWithParam<Career> {};

TEST_P(ThreeMonthWalk, EveryScreenOffersAWayOnAndThePlayerKeepsHisJob) {
  const Career& career = GetParam();
  test::MonthWalk w;
  w.shotPrefix = QStringLiteral("three_months_") + QLatin1String(career.name);
  w.shotFirstNews = true;
  w.announceBigShows = career.announceBigShows;
  career.enter(w);
  if (::testing::Test::HasFatalFailure()) return;
  test::SetExpectedProduction(w);
  if (::testing::Test::HasFatalFailure()) return;

  const std::string startDate = w.game.fulldate, startRating = At(w.game.maindata, md::PromoterRating);
  const long long startBalance = w.game.balance;
  test::WalkFigures f;
  int monthsTurned = 0;
  // Up to the first day of the fourth month, and at most 100 days.
  while (monthsTurned < 3 && f.days < 100 && !w.Fired()) {
    const std::string month = w.game.date.month;
    test::PlayDay(w, f);
    if (::testing::Test::HasFatalFailure()) return;
    if (w.game.date.month != month) ++monthsTurned;
  }

  EXPECT_FALSE(w.Fired()) << "fired on " << w.game.fulldate << " after " << f.days << " days";
  EXPECT_EQ(monthsTurned, 3) << "months played in " << f.days << " days";
  EXPECT_GE(f.weeklyReviews, 12);
  EXPECT_GE(f.monthlyReports, 3);
  EXPECT_GE(f.shows, career.minShows);
  EXPECT_GE(f.bigShows, career.minBigShows);
  w.Shot(w.shotPrefix + QStringLiteral("_home"));
  std::printf("%s: %s to %s, %d days, %d shows (%d Big Shows), %d news pages (%d weekly reviews, %d monthly "
              "reports), %d inbox answers, %d of %d outside workers asked booked, rating %s -> %s, balance %lld -> %lld\n%s",
              career.name, startDate.c_str(), w.game.fulldate.c_str(), f.days, f.shows, f.bigShows, f.newsPages,
              f.weeklyReviews, f.monthlyReports, f.answered, f.outsideBooked, f.outsideAsked, startRating.c_str(),
              At(w.game.maindata, md::PromoterRating).c_str(), startBalance, w.game.balance, f.log.c_str());
}

INSTANTIATE_TEST_SUITE_P(Careers, ThreeMonthWalk, ::testing::ValuesIn(kCareers),
                         [](const ::testing::TestParamInfo<Career>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tb
