/*
 * Checks two daily upkeep steps on the fixture world. badpublicity picks one unhappy, popular
 * worker of the player's promotion, files a news item about them, and cuts the promoter rating and
 * momentum. capshowfigures brings show viewers and pay-per-view buys down to their caps and
 * advances the days-since-level-change count.
 */
#include <gtest/gtest.h>

#include "calendar/daily_upkeep.h"
#include "calendar/day_fixture.h"
#include "data/news.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "home/home_model.h"
#include "data/promotion.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::Prom;
using test::SetProm;

// Of the four workers only Vex Arden qualifies: Happy's morale of 40 and Unknown's popularity of
// 54 sit just past the limits that Vex's 39 and 55 meet, and Rival belongs to another promotion.
TEST(DailyUpkeep, BadPublicityPicksAnUnhappyStarAndCostsRatingAndMomentum) {
  Game g = DayWorld({"Friday", "9", "June", "2006"});
  SetProm(g, 0, prom::MinDraw, "60");
  SetProm(g, 0, prom::Momentum, "7");
  g.maindata[md::PromoterRating] = "5";
  AddWorker(g, {.name = "Happy", .pop = "90", .morale = "40"});
  AddWorker(g, {.name = "Unknown", .pop = "54", .morale = "10"});
  AddWorker(g, {.name = "Rival", .promotion = "KGW", .pop = "90", .morale = "10"});
  AddWorker(g, {.name = "Vex Arden", .pop = "55", .morale = "39"});
  test::ScriptedRng rng;
  badpublicity(g, rng);
  // One news item takes twelve list entries, so a second item starts at index 12.
  ASSERT_EQ(g.newslist.size(), 12u);
  EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");
  EXPECT_EQ(g.newslist[inbox::EmailInfo3], "");  // filed as written
  EXPECT_EQ(g.newslist[inbox::MsgPart1],
            "Vex Arden has spoken to the dirt sheets and made some very negative comments about our promotion. Vex "
            "Arden spoke particularly about the way you badly misuse certain wrestlers. This is very bad publicity for us.");
  EXPECT_EQ(g.maindata[md::PromoterRating], "1");
  EXPECT_EQ(HomeStatusOf(g).rating, "1%");
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "0");

  // In 2007 at level 2, the same complaint is worded as tweets rather than talk to the dirt
  // sheets.
  g.date.year = "2007";
  SetProm(g, 0, prom::Level, "2");
  badpublicity(g, rng);
  EXPECT_EQ(g.newslist[12 + inbox::MsgPart1].rfind("Vex Arden has been Tweeting", 0), 0u);

  SetProm(g, 0, prom::Level, "1");  // small independents are spared
  badpublicity(g, rng);
  EXPECT_EQ(g.newslist.size(), 24u);
}

// Slots under the national TV deal are cut to 2500 viewers (2500.4 becomes 2500), the PPV slot to
// 1000000, and the PPV buys to 1000 under a PPV deal. A slot with no name, a regional TV deal, and
// buys without a PPV deal all keep their figures.
TEST(DailyUpkeep, CapsApplyOnlyAboveTheirCeilingsAndUnderTheirConditions) {
  Game g = DayWorld();
  SetProm(g, 0, prom::TVDeal, "National");
  // slot 1 TV, slot 2 TV at the cap, slot 3 PPV, slot 4 free
  const char* slots[4][3] = {{"Mon Show", "TV", "2500.4"}, {"Tue Show", "TV", "2500"},
                             {"Big Buys", "PPV", "1200000"}, {"", "TV", "9000"}};
  for (int k = 0; k < 4; ++k) {
    SetProm(g, 0, prom::SlotName(k + 1), slots[k][0]);
    SetProm(g, 0, prom::SlotType(k + 1), slots[k][1]);
    SetProm(g, 0, prom::SlotViewers(k + 1), slots[k][2]);
  }
  SetProm(g, 0, prom::PPVDeal, "Yes");
  SetProm(g, 0, prom::PPVBuys, "1500");
  SetProm(g, 1, prom::TVDeal, "Regional");  // a TV show without a national deal is not capped
  SetProm(g, 1, prom::Slot1Name, "Rival Show");
  SetProm(g, 1, prom::SlotType(1), "TV");
  SetProm(g, 1, prom::SlotViewers(1), "9000");
  SetProm(g, 1, prom::PPVDeal, "No");
  SetProm(g, 1, prom::PPVBuys, "5000");
  g.maindata[md::DaysSinceLevelChange] = "9";
  capshowfigures(g);
  EXPECT_EQ(Prom(g, 0, prom::SlotViewers(1)), "2500");
  EXPECT_EQ(Prom(g, 0, prom::SlotViewers(2)), "2500");
  EXPECT_EQ(Prom(g, 0, prom::SlotViewers(3)), "1000000");
  EXPECT_EQ(Prom(g, 0, prom::SlotViewers(4)), "9000");
  EXPECT_EQ(Prom(g, 0, prom::PPVBuys), "1000");
  EXPECT_EQ(Prom(g, 1, prom::SlotViewers(1)), "9000");
  EXPECT_EQ(Prom(g, 1, prom::PPVBuys), "5000");
  EXPECT_EQ(g.maindata[md::DaysSinceLevelChange], "10");
}
}  // namespace
}  // namespace tb
