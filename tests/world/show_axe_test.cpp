/*
 * Tests the show-axing in growandend. A TV slot of the player's promotion whose viewers fall
 * strictly below its level's floor has its slot cleared and promoter rating cut. Every calendar
 * entry on that slot's weekday is emptied and a message is sent; one case ends the career.
 * AxeWorld passes every condition, so each case flips one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "world/fired.h"
#include "world/show_axe.h"

namespace tb {
namespace {

using test::DayWorld;
using test::Prom;
using test::SetProm;

// The player's promotion at level 5, 61 days after its last change, on a Monday; every TV slot
// named "S<k>" on the given days with viewers 100 against floors of 200.
Game AxeWorld(const std::vector<std::string>& days = {"Friday", "Saturday", "Tuesday", "Wednesday"}) {
  Game g = DayWorld({"Monday", "3", "June", "2024"});
  // 61 days passes the check; the "60 days" case shows 60 does not.
  g.maindata[md::DaysSinceLevelChange] = "61";
  g.maindata[md::PromoterRating] = "50";
  for (std::size_t pos : {md::AShowAxeViewersLevel5, md::BShowAxeViewersLevel5, md::AShowAxeViewersLevel6, md::BShowAxeViewersLevel6})
    g.maindata[pos] = "200";
  SetProm(g, 0, prom::Level, "5");
  for (std::size_t k = 1; k <= 4; ++k) {
    SetProm(g, 0, prom::SlotName(k), "S" + std::to_string(k));
    SetProm(g, 0, prom::SlotDay(k), days[k - 1]);
    SetProm(g, 0, prom::SlotType(k), "TV");
    SetProm(g, 0, prom::SlotViewers(k), "300");
  }
  // The calendar is triples of date, show and a third field. The second Tuesday holds "Big", which
  // no slot names, so clearing by weekday can be seen.
  g.calendar = {"Tuesday, June 4th 2024", "S3", "", "Wednesday, June 5th 2024", "S4", "", "Tuesday, June 11th 2024", "Big", ""};
  return g;
}

// Each inbox message takes 12 fields.
std::size_t Messages(const Game& g) { return g.newslist.size() / 12; }

TEST(ShowAxe, StrictThresholdsAndTheirConditions) {
  struct Case { const char* name; std::function<void(Game&)> setup; bool axed; };
  // Axing needs viewers strictly below 200, more than 60 days, a day other than the slot's own,
  // level 5 or 6, a TV slot and the player's own promotion.
  const Case cases[] = {
      {"below the floor", [](Game&) {}, true},
      {"equal to the floor", [](Game& g) { SetProm(g, 0, prom::Slot3Viewers, "200"); }, false},
      {"60 days", [](Game& g) { g.maindata[md::DaysSinceLevelChange] = "60"; }, false},
      {"on its own weekday", [](Game& g) { g.date.day = "Tuesday"; }, false},
      {"level 4", [](Game& g) { SetProm(g, 0, prom::Level, "4"); }, false},
      {"level 6", [](Game& g) { SetProm(g, 0, prom::Level, "6"); }, true},
      {"PPV", [](Game& g) { SetProm(g, 0, prom::Slot3Type, "PPV"); }, false},
      {"a rival's slot", [](Game& g) { g.maindata[md::OwnPromotion] = "KGW"; }, false},
  };
  for (const Case& c : cases) {
    Game g = AxeWorld();
    SetProm(g, 0, prom::Slot3Viewers, "100");
    c.setup(g);
    growandend(g);
    EXPECT_EQ(Prom(g, 0, prom::Slot3Name).empty(), c.axed) << c.name;
  }
}

TEST(ShowAxe, TwoBShowsCostThirtyEachAndLeaveTheCalendar) {
  Game g = AxeWorld();
  SetProm(g, 0, prom::Slot3Viewers, "100");
  SetProm(g, 0, prom::Slot4Viewers, "100");
  growandend(g);
  EXPECT_EQ(g.maindata[md::PromoterRating], "1");  // 50 -> 20 -> 1
  ASSERT_EQ(Messages(g), 2u);
  EXPECT_EQ(g.newslist[inbox::SubjectText], "S4 Axed");
  EXPECT_EQ(g.newslist[inbox::MsgPart1], "Our Wednesday show, S4 has been axed due to low ratings. This is not good for the company.");
  EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");
  EXPECT_EQ(g.newslist[12 + inbox::SubjectText], "S3 Axed");
  // Axing S3 (Tuesday) and S4 (Wednesday) empties the show on every Tuesday and Wednesday,
  // including "Big" on June 11.
  EXPECT_EQ(g.calendar, (List{"Tuesday, June 4th 2024", "", "", "Wednesday, June 5th 2024", "", "", "Tuesday, June 11th 2024", "", ""}));
  for (std::size_t f = 0; f < prom::kSlotStride; ++f) EXPECT_EQ(Prom(g, 0, prom::SlotBase(4) + f), "");
  // These axes leave the career running, and neither adds a daily news item.
  EXPECT_NE(g.maindata[md::EvaluationStatus], "x");
  EXPECT_TRUE(g.DailyNewsList.empty());
}

TEST(ShowAxe, OneAShowAPassEndsTheGame) {
  // Slot 2 is axed with the harsher sentence, a termination letter follows, and EvaluationStatus
  // "x" ends the game. Slot 1, also at 100, keeps its name.
  Game g = AxeWorld({"Saturday", "Tuesday", "Friday", "Thursday"});
  SetProm(g, 0, prom::Slot1Viewers, "100");
  SetProm(g, 0, prom::Slot2Viewers, "100");
  growandend(g);
  EXPECT_EQ(Prom(g, 0, prom::Slot2Name), "");
  EXPECT_EQ(Prom(g, 0, prom::Slot1Name), "S1");
  ASSERT_EQ(Messages(g), 2u);
  EXPECT_EQ(g.newslist[inbox::MsgPart1], "Our Tuesday show, S2 has been axed due to low ratings. This is a major setback for the company.");
  EXPECT_EQ(g.newslist[12 + inbox::FromText], "Board Of Directors");
  EXPECT_EQ(g.newslist[12 + inbox::SubjectText], "Contract Terminated");
  EXPECT_EQ(g.newslist[12 + inbox::EmailInfo3], "");
  EXPECT_EQ(g.maindata[md::EvaluationStatus], "x");
  EXPECT_EQ(g.maindata[md::PromoterRating], "1");
  // The A-Show's days leave the calendar too, and the career ends.
  EXPECT_EQ(g.calendar[1], "");
  EXPECT_EQ(g.calendar[7], "");
  EXPECT_TRUE(IsFiredHeading(g, FirstNewsItem(g).Header));
}

TEST(ShowAxe, ASlotWithoutAWeekdayClearsNoCalendarDay) {
  // An axed slot with no weekday clears no calendar entry.
  Game g = AxeWorld({"Saturday", "Tuesday", "", "Thursday"});
  SetProm(g, 0, prom::Slot3Viewers, "100");
  growandend(g);
  EXPECT_EQ(Prom(g, 0, prom::Slot3Name), "");
  EXPECT_EQ(g.calendar[1], "S3");
  EXPECT_EQ(g.calendar[4], "S4");
}

}  // namespace
}  // namespace tb
