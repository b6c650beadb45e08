/*
 * Checks the values newyearresets sets at the turn of the year.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "calendar/end_of_day.h"
#include "data/news.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::SetProm;

// At level 4 the A and B show TV money become 100000 and 40000, and the wins list is zeroed
// because ResetWinsLosses is 1. At level 1 the TV money is 0, and with the flag at 0 the wins
// stay.
TEST(EndOfDay, NewYearTvMoneyAndResets) {
  Game g = DayWorld({"Sunday", "1", "January", "2023"});
  SetProm(g, 0, prom::Level, "4");
  SetProm(g, 0, prom::Momentum, "50");
  g.maindata[md::ResetWinsLosses] = "1";
  g.WLWins = {"5", "2"};
  g.WLLosses = {"1", "7"};
  newyearresets(g);
  EXPECT_EQ(g.maindata[md::AShowTVMoney], "100000");
  EXPECT_EQ(g.maindata[md::BShowTVMoney], "40000");
  EXPECT_EQ(g.maindata[md::BigEventBonus2Used], "N");
  EXPECT_EQ(g.WLWins, (List{"0", "0"}));
  SetProm(g, 0, prom::Level, "1");
  g.maindata[md::ResetWinsLosses] = "0";
  g.WLWins = {"5"};
  newyearresets(g);
  EXPECT_EQ(g.maindata[md::AShowTVMoney], "0");
  EXPECT_EQ(g.WLWins, (List{"5"}));
}
}  // namespace
}  // namespace tb
