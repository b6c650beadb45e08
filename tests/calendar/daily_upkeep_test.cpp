#include <gtest/gtest.h>

#include "calendar/daily_upkeep.h"
#include "calendar/day_fixture.h"
#include "data/news.h"
#include "data/maindata.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::Prom;
using test::SetProm;

constexpr std::size_t kMomentum = 45, kMinDraw = 91;

TEST(DailyUpkeep, AShowReminderOnDayThirtyThenDailyMomentumLoss) {
  Game g = DayWorld();
  g.maindata[md::AShowOfferDays] = "0";
  SetProm(g, 0, kMomentum, "2");
  for (int day = 1; day <= 29; ++day) ashowreminder(g);
  EXPECT_TRUE(g.newslist.empty());
  EXPECT_EQ(Prom(g, 0, kMomentum), "2");
  ashowreminder(g);  // the 30th
  ASSERT_EQ(g.newslist.size(), 12u);
  EXPECT_EQ(g.newslist[inbox::SubjectText], "A-Show");
  EXPECT_EQ(g.newslist[inbox::FromText], "Ilsa Marrow");
  EXPECT_EQ(Prom(g, 0, kMomentum), "2");
  for (int day = 31; day <= 33; ++day) ashowreminder(g);
  EXPECT_EQ(Prom(g, 0, kMomentum), "0");  // never below 0
  EXPECT_EQ(g.newslist.size(), 12u);      // one reminder per grant
  g.maindata[md::AShowOfferDays] = "soon";  // unreadable counts as 0
  ashowreminder(g);
  EXPECT_EQ(g.maindata[md::AShowOfferDays], "1");
}

TEST(DailyUpkeep, RivalCardPositionsByDrawAgainstTheThreshold) {
  Game g = DayWorld();
  SetProm(g, 1, kMinDraw, "60");
  SetProm(g, 0, kMinDraw, "60");
  struct Case { test::Worker w; const char* want; };
  const Case cases[] = {
      {{.name = "a", .promotion = "KGW", .pop = "60", .roles = "1"}, "3"},
      {{.name = "b", .promotion = "KGW", .pop = "48", .roles = "1"}, "2"},
      {{.name = "c", .promotion = "KGW", .pop = "47", .roles = "3"}, "1"},
      {{.name = "d", .promotion = "KGW", .pop = "90", .roles = "0"}, "0"},
      {{.name = "e", .promotion = "KGW", .pop = "90", .roles = "1", .retire = "D"}, "3"},
      {{.name = "f", .promotion = "KGW", .pop = "90", .roles = "1", .retire = "R"}, "1"},
      {{.name = "g", .promotion = "KGW", .pop = "90", .roles = "1", .ringstyle = "Non-Worker"}, "1"},
      {{.name = "h", .promotion = "Free Agent", .pop = "90", .roles = "1"}, "1"},
      {{.name = "i", .promotion = "ZWA", .pop = "90", .roles = "1"}, "1"},
  };
  for (const auto& c : cases) AddWorker(g, c.w);
  rivalcardpositions(g);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(g.roster.roles[i], cases[i].want) << cases[i].w.name;
}

TEST(DailyUpkeep, BadPublicityPicksAnUnhappyStarAndCostsRatingAndMomentum) {
  Game g = DayWorld({"Friday", "9", "June", "2006"});
  SetProm(g, 0, kMinDraw, "60");
  SetProm(g, 0, kMomentum, "7");
  g.maindata[md::PromoterRating] = "5";
  AddWorker(g, {.name = "Happy", .pop = "90", .morale = "40"});
  AddWorker(g, {.name = "Unknown", .pop = "54", .morale = "10"});
  AddWorker(g, {.name = "Rival", .promotion = "KGW", .pop = "90", .morale = "10"});
  AddWorker(g, {.name = "Vex Arden", .pop = "55", .morale = "39"});
  test::ScriptedRng rng;
  badpublicity(g, rng);
  ASSERT_EQ(g.newslist.size(), 12u);
  EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");
  EXPECT_EQ(g.newslist[inbox::EmailInfo3], "");  // filed as written
  EXPECT_EQ(g.newslist[inbox::MsgPart1],
            "Vex Arden has spoken to the dirt sheets and made some very negative comments about our promotion. Vex "
            "Arden spoke particularly about the way you badly misuse certain wrestlers. This is very bad publicity for us.");
  EXPECT_EQ(g.maindata[md::PromoterRating], "1");
  EXPECT_EQ(g.ratingpluspercent, "1%");
  EXPECT_EQ(Prom(g, 0, kMomentum), "0");

  g.date.year = "2007";
  SetProm(g, 0, 3, "2");
  badpublicity(g, rng);
  EXPECT_EQ(g.newslist[12 + inbox::MsgPart1].rfind("Vex Arden has been Tweeting", 0), 0u);

  SetProm(g, 0, 3, "1");  // small independents are spared
  badpublicity(g, rng);
  EXPECT_EQ(g.newslist.size(), 24u);
}

TEST(DailyUpkeep, CapsApplyOnlyAboveTheirCeilingsAndUnderTheirConditions) {
  Game g = DayWorld();
  SetProm(g, 0, 11, "National");
  // slot 1 TV, slot 2 TV at the cap, slot 3 PPV, slot 4 free
  const char* slots[4][3] = {{"Mon Show", "TV", "2500.4"}, {"Tue Show", "TV", "2500"},
                             {"Big Buys", "PPV", "1200000"}, {"", "TV", "9000"}};
  for (int k = 0; k < 4; ++k) {
    SetProm(g, 0, 12 + 7 * k, slots[k][0]);
    SetProm(g, 0, 16 + 7 * k, slots[k][1]);
    SetProm(g, 0, 18 + 7 * k, slots[k][2]);
  }
  SetProm(g, 0, 46, "Yes");
  SetProm(g, 0, 47, "1500");
  SetProm(g, 1, 11, "Regional");  // a TV show without a national deal is not capped
  SetProm(g, 1, 12, "Rival Show");
  SetProm(g, 1, 16, "TV");
  SetProm(g, 1, 18, "9000");
  SetProm(g, 1, 46, "No");
  SetProm(g, 1, 47, "5000");
  g.maindata[md::DaysSinceLevelChange] = "9";
  capshowfigures(g);
  EXPECT_EQ(Prom(g, 0, 18), "2500");
  EXPECT_EQ(Prom(g, 0, 25), "2500");
  EXPECT_EQ(Prom(g, 0, 32), "1000000");
  EXPECT_EQ(Prom(g, 0, 39), "9000");
  EXPECT_EQ(Prom(g, 0, 47), "1000");
  EXPECT_EQ(Prom(g, 1, 18), "9000");
  EXPECT_EQ(Prom(g, 1, 47), "5000");
  EXPECT_EQ(g.maindata[md::DaysSinceLevelChange], "10");
}

}  // namespace
}  // namespace tb
