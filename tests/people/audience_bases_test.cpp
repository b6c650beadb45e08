// Momentum acting on the promotions' buy, viewer and attendance bases.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/promotion.h"
#include "people/audience_bases.h"

namespace tb {
namespace {

using test::DayWorld;
using test::Prom;
using test::SetProm;

// The rival KGW (record 1) with the given momentum, a buy deal and every kind of slot.
Game AudienceWorld(GameDate date, const char* momentum) {
  // Builds promotion record 1 with a PPV deal of 200 buys, a national TV deal, and four slots of
  // 1000 viewers each: named TV, PPV and House slots, and a TV slot with no name. It also sets the
  // house, TV and big-show attendances.
  Game g = DayWorld(date);
  SetProm(g, 1, prom::Momentum, momentum);
  SetProm(g, 1, prom::PPVDeal, "Yes");
  SetProm(g, 1, prom::PPVBuys, "200");
  SetProm(g, 1, prom::TVDeal, "National");
  const char* types[] = {"TV", "PPV", "House", "TV"};
  for (std::size_t k = 1; k <= 4; ++k) {
    SetProm(g, 1, prom::SlotName(k), k == 4 ? "" : "Slot " + Str(static_cast<long long>(k)));
    SetProm(g, 1, prom::SlotType(k), types[k - 1]);
    SetProm(g, 1, prom::SlotViewers(k), "1000");
  }
  SetProm(g, 1, prom::HouseAttendance, "1200");
  SetProm(g, 1, prom::TVAttendance, "300");
  SetProm(g, 1, prom::BigShowAttendance, "28");
  return g;
}

// Momentum below 70 lowers the bases and 80 or more raises them, while 70 to 79.9 leaves them
// alone. At 40, buys go 200 to 194, viewers 1000 to 995 and house attendance 1200 to 1193. At 100,
// these become 204, 1005 and 1206. Buys and viewers are written with three decimals, and
// attendances as whole numbers.
TEST(AudienceBases, MomentumBandsMoveEachBase) {
  struct Case {
    const char* momentum; const char* buys; const char* tv; const char* ppv; const char* house; const char* tvAtt;
    const char* bigShow;
  };
  const Case cases[] = {
      {"40", "194.000", "995.000", "995.000", "1193", "295", "50"},  // 28 - 5 = 23: floors 25 and 50
      {"50", "195.000", "996.000", "996.000", "1194", "296", "50"},
      {"69.9", "198.000", "999.000", "999.000", "1198", "299", "27"},
      {"70", "200.000", "1000.000", "1000.000", "1200", "300", "28"},
      {"79.9", "200.000", "1000.000", "1000.000", "1200", "300", "28"},
      {"80", "201.000", "1002.000", "1002.000", "1202", "301", "29"},
      {"92", "203.000", "1004.000", "1004.000", "1204", "303", "31"},
      {"100", "204.000", "1005.000", "1005.000", "1206", "305", "33"},
      {"abc", "194.000", "995.000", "995.000", "1193", "295", "50"},  // unreadable: the lowest band
  };
  for (const auto& c : cases) {
    // 15 April 2023 is both the fifteenth and a Saturday, so every base moves in one call.
    Game g = AudienceWorld({"Saturday", "15", "April", "2023"}, c.momentum);
    effectratings(g);
    EXPECT_EQ(Prom(g, 1, prom::PPVBuys), c.buys) << c.momentum;
    EXPECT_EQ(Prom(g, 1, prom::SlotViewers(1)), c.tv) << c.momentum;
    EXPECT_EQ(Prom(g, 1, prom::SlotViewers(2)), c.ppv) << c.momentum;
    EXPECT_EQ(Prom(g, 1, prom::SlotViewers(3)), "1000") << "a house slot is never moved";
    EXPECT_EQ(Prom(g, 1, prom::SlotViewers(4)), "1000") << "a slot without a name is never moved";
    EXPECT_EQ(Prom(g, 1, prom::HouseAttendance), c.house) << c.momentum;
    EXPECT_EQ(Prom(g, 1, prom::TVAttendance), c.tvAtt) << c.momentum;
    EXPECT_EQ(Prom(g, 1, prom::BigShowAttendance), c.bigShow) << c.momentum;
  }
}

// The fifteenth falling on a Monday moves only the buys, and Saturday the 20th moves everything
// but the buys. On Friday the 19th, the whole promotions list is compared to prove that no field
// changed.
TEST(AudienceBases, TheBuyBaseMovesOnTheFifteenthAndTheRestOnSaturdays) {
  Game fifteenth = AudienceWorld({"Monday", "15", "May", "2023"}, "40");
  effectratings(fifteenth);
  EXPECT_EQ(Prom(fifteenth, 1, prom::PPVBuys), "194.000");
  EXPECT_EQ(Prom(fifteenth, 1, prom::SlotViewers(1)), "1000");
  EXPECT_EQ(Prom(fifteenth, 1, prom::HouseAttendance), "1200");

  Game saturday = AudienceWorld({"Saturday", "20", "May", "2023"}, "40");
  effectratings(saturday);
  EXPECT_EQ(Prom(saturday, 1, prom::PPVBuys), "200");
  EXPECT_EQ(Prom(saturday, 1, prom::SlotViewers(1)), "995.000");

  Game other = AudienceWorld({"Friday", "19", "May", "2023"}, "40");
  const List before = other.promotions;
  effectratings(other);
  EXPECT_EQ(other.promotions, before);
}

// A lower-case "yes" deal, a regional TV deal and a PPV slot at 10.02 each test one rule. Record 0
// starts with empty bases and is pushed up to the floors of 1 buy, 5 viewers, 25 house and 50
// big-show attendance. Record 2 is left untouched.
TEST(AudienceBases, DealsDecideWhichBasesMoveAndFloorsHold) {
  Game g = AudienceWorld({"Saturday", "15", "April", "2023"}, "40");
  SetProm(g, 1, prom::PPVDeal, "yes");
  SetProm(g, 1, prom::TVDeal, "Regional");
  SetProm(g, 1, prom::SlotViewers(2), "10.02");
  SetProm(g, 0, prom::Momentum, "40");  // the player's record with no bases at all
  SetProm(g, 0, prom::PPVDeal, "Yes");
  SetProm(g, 0, prom::TVDeal, "National");
  SetProm(g, 0, prom::SlotName(1), "Player TV");
  SetProm(g, 0, prom::SlotType(1), "TV");
  SetProm(g, 0, prom::SlotViewers(1), "5.01");
  Set(g.promotions, 2 * kPromotionStride + prom::Momentum, "40");  // a record without a key: skipped
  Set(g.promotions, 3 * kPromotionStride - 1, "");
  effectratings(g);
  EXPECT_EQ(Prom(g, 1, prom::PPVBuys), "200") << "a deal of \"yes\" is not a deal";
  EXPECT_EQ(Prom(g, 1, prom::SlotViewers(1)), "1000") << "a TV slot without a national deal";
  EXPECT_EQ(Prom(g, 1, prom::SlotViewers(2)), "10") << "a PPV slot moves whatever the deal, floor 10";
  EXPECT_EQ(Prom(g, 0, prom::PPVBuys), "1");
  EXPECT_EQ(Prom(g, 0, prom::SlotViewers(1)), "5");
  EXPECT_EQ(Prom(g, 0, prom::HouseAttendance), "25");
  EXPECT_EQ(Prom(g, 0, prom::BigShowAttendance), "50");
  EXPECT_EQ(Prom(g, 2, prom::HouseAttendance), "");
}

}  // namespace
}  // namespace tb
