#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "calendar/end_of_day.h"
#include "data/news.h"
#include "data/maindata.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::SetProm;

TEST(EndOfDay, SmallTeamsAndStablesOnTheRosterAreDissolved) {
  Game g = DayWorld();
  AddWorker(g, {.name = "a", .tagteam = "Iron Pair", .stable = "Duo"});
  AddWorker(g, {.name = "b", .tagteam = "Iron Pair", .stable = "Duo"});
  AddWorker(g, {.name = "c", .tagteam = "Left Alone", .stable = "Trio"});
  AddWorker(g, {.name = "d", .promotion = "KGW", .tagteam = "Left Alone", .stable = "Trio"});  // gone elsewhere
  AddWorker(g, {.name = "e", .stable = "Trio"});
  AddWorker(g, {.name = "f", .stable = "Trio"});
  tagteamcleanup(g);
  EXPECT_EQ(g.roster.tagteam, (List{"Iron Pair", "Iron Pair", "no", "Left Alone", "no", "no"}));
  stablecleanup(g);
  EXPECT_EQ(g.roster.stable, (List{"no", "no", "Trio", "Trio", "Trio", "Trio"}));
}

TEST(EndOfDay, DismissalLimitsByLevelAndRating) {
  struct Case { const char* level; long long balance; const char* rating; const char* status; bool fired; const char* opening; };
  const Case cases[] = {
      {"1", -50000, "50", "No", false, ""},
      {"1", -50001, "50", "No", true, "Due to our dire financial state"},
      {"3", -249999, "50", "No", false, ""},
      {"3", 100000, "1", "No", true, "Due to your abysmal performance"},
      {"3", 100000, "2", "No", false, ""},
      {"6", -5000000, "1", "x", false, ""},  // already dismissed today
  };
  for (const auto& c : cases) {
    Game g = DayWorld();
    g.maindata[md::PromoterName] = "Kit Arlo";
    SetProm(g, 0, 3, c.level);
    g.balance = c.balance;
    g.maindata[md::PromoterRating] = c.rating;
    g.maindata[md::EvaluationStatus] = c.status;
    dismissalcheck(g);
    ASSERT_EQ(NewsItemCount(g), c.fired ? 1u : 0u) << c.level << " " << c.balance;
    if (!c.fired) continue;
    EXPECT_EQ(g.maindata[md::EvaluationStatus], "x");
    NewsItem n = FirstNewsItem(g);
    EXPECT_EQ(n.Header, "Kit Arlo Fired");
    EXPECT_EQ(n.ButtonCaption1, "End Game");
    EXPECT_EQ(n.TextLine[0].rfind(c.opening, 0), 0u);
  }
}

TEST(EndOfDay, NewYearTvMoneyAndResets) {
  Game g = DayWorld({"Sunday", "1", "January", "2023"});
  SetProm(g, 0, 3, "4");
  SetProm(g, 0, 45, "50");
  g.maindata[md::ResetWinsLosses] = "1";
  g.WLWins = {"5", "2"};
  g.WLLosses = {"1", "7"};
  newyearresets(g);
  EXPECT_EQ(g.maindata[md::AShowTVMoney], "100000");
  EXPECT_EQ(g.maindata[md::BShowTVMoney], "40000");
  EXPECT_EQ(g.maindata[md::BigEventBonus2Used], "N");
  EXPECT_EQ(g.WLWins, (List{"0", "0"}));
  SetProm(g, 0, 3, "1");
  g.maindata[md::ResetWinsLosses] = "0";
  g.WLWins = {"5"};
  newyearresets(g);
  EXPECT_EQ(g.maindata[md::AShowTVMoney], "0");
  EXPECT_EQ(g.WLWins, (List{"5"}));
}

TEST(EndOfDay, MonthlyRelationResetAndCounters) {
  Game g = DayWorld();
  g.promrel = {"ZWA", "KGW", "1", "2", "", "", "4", "x", "3", "-<a><b>", "1", "-<c>"};
  promrelreset(g);
  EXPECT_EQ(g.promrel, (List{"ZWA", "KGW", "1", "2", "", "", "5", "1", "0", "-", "0", "-"}));
  g.maindata[md::DaysSinceBrandSplit] = "-";
  brandsplitdays(g);
  EXPECT_EQ(g.maindata[md::DaysSinceBrandSplit], "1");
  g.balance = -1234;
  monthstartbalance(g);
  EXPECT_EQ(g.maindata[md::MonthStartBalance], "-1234");
}

}  // namespace
}  // namespace tb
