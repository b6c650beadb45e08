// A game month of a mid-level sample promotion played in the real window by clicks: taken over
// from the start screen, production set to what the fans expect, every show booked the sensible
// way, "Confirm Show", the results' "OK", the news, the inbox answered, and "Next Day" on the home
// screen. The player keeps his job and the shows are played.
#include <gtest/gtest.h>

#include "data/maindata.h"
#include "month_walk.h"

namespace tb {
namespace {

constexpr char kPromotion[] = "HKP";  // level 4: two weekly shows and a Big Show a month

TEST(SensibleMonthWalk, AMidLevelPromotionBookedSensiblyKeepsThePlayerEmployedForAMonth) {
  test::MonthWalk w;
  w.shotPrefix = QStringLiteral("sensible_month");
  test::TakeOverByClicks(w, kPromotion);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(At(w.game.maindata, md::OwnPromotion), kPromotion);
  test::SetExpectedProduction(w);
  if (::testing::Test::HasFatalFailure()) return;

  const std::string startMonth = w.game.date.month;
  const std::string startRating = At(w.game.maindata, md::PromoterRating);
  const long long startBalance = w.game.balance;
  test::WalkFigures f;
  // Up to the first day of the next month (at least four weeks on), and at most 35 days.
  while (f.days < 35 && !w.Fired()) {
    test::PlayDay(w, f);
    if (::testing::Test::HasFatalFailure()) return;
    if (f.days >= 28 && w.game.date.month != startMonth) break;
  }

  EXPECT_FALSE(w.Fired()) << "fired on " << w.game.fulldate << " after " << f.days << " days";
  EXPECT_GE(f.shows, 8) << "shows played";
  EXPECT_TRUE(f.firstResultsHeading.endsWith(QStringLiteral(" Results")));
  if (w.Current() != QLatin1String(screen_id::kHome)) w.Screens().ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  w.Shot(QStringLiteral("sensible_month_home"));
  std::printf("%s: %d days to %s, %d shows, %d inbox answers, rating %s -> %s, momentum %s, balance %lld -> %lld\n%s",
              kPromotion, f.days, w.game.fulldate.c_str(), f.shows, f.answered, startRating.c_str(),
              At(w.game.maindata, md::PromoterRating).c_str(), w.Text("momentum").toStdString().c_str(), startBalance,
              w.game.balance, f.log.c_str());
}

}  // namespace
}  // namespace tb
