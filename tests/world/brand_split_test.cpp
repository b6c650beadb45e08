#include "world/brand_split.h"

#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/maindata.h"

namespace tb {
namespace {

TEST(BrandSplit, DaysSinceTheSplitCountFromADash) {
  Game g = test::DayWorld();
  g.maindata[md::DaysSinceBrandSplit] = "-";
  brandsplitdays(g);
  EXPECT_EQ(g.maindata[md::DaysSinceBrandSplit], "1");
  brandsplitdays(g);
  EXPECT_EQ(g.maindata[md::DaysSinceBrandSplit], "2");
}

}  // namespace
}  // namespace tb
