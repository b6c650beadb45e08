/*
 * Checks that bigshowdayspromoted adds one to NextBigShowDaysPromoted per call while
 * PPVDealBuysLevel5 holds an amount, and leaves the count unchanged when that field is "None".
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "shows/big_shows.h"

namespace tb {
namespace {

using test::DayWorld;

TEST(BigShowCounter, RunsEveryDayUnlessThePackHasNoLevelSix) {
  Game g = DayWorld();
  g.maindata[md::NextBigShowDaysPromoted] = "0";
  g.maindata[md::PPVDealBuysLevel5] = "250000";
  bigshowdayspromoted(g);
  bigshowdayspromoted(g);
  EXPECT_EQ(g.maindata[md::NextBigShowDaysPromoted], "2");
  g.maindata[md::PPVDealBuysLevel5] = "None";
  bigshowdayspromoted(g);
  EXPECT_EQ(g.maindata[md::NextBigShowDaysPromoted], "2");
}

}  // namespace
}  // namespace tb
