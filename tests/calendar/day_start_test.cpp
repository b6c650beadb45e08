/*
 * Checks two day-start steps. One turns the calendar's two show slots into the day's button
 * caption, header and show names. The other advances the counters of days in charge and days since
 * the last shows.
 */
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "calendar/day_start.h"
#include "data/maindata.h"

namespace tb {
namespace {

using test::DayWorld;

// A lone second show still fills TodayShow1, while the calendar copies keep the first and second
// shows apart.
TEST(DayStart, TodaysShowsSetTheDayStateForEachCase) {
  struct Case { const char* first; const char* second; const char* caption; const char* header; const char* s1; const char* s2; };
  const Case cases[] = {
      {"", "", "Next Day", "No Shows Today", "", ""},
      {"Thursday Thunder", "", "Go To Show", "Today's Show", "Thursday Thunder", ""},
      {"", "Winter Brawl", "Go To Show", "Today's Show", "Winter Brawl", ""},
      {"Thursday Thunder", "Winter Brawl", "Go To Shows", "Today's Shows", "Thursday Thunder", "Winter Brawl"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld();
    FillCalendar(g);
    g.calendar[cal::FirstShow] = c.first;
    g.calendar[cal::SecondShow] = c.second;
    todaysshows(g);
    todaycalendarshows(g);
    EXPECT_EQ(g.maindata[md::DayButtonCaption], c.caption);
    EXPECT_EQ(g.maindata[md::TodayHeader], c.header);
    EXPECT_EQ(g.maindata[md::TodayShow1], c.s1);
    EXPECT_EQ(g.maindata[md::TodayShow2], c.s2);
    EXPECT_EQ(g.maindata[md::TodayCalendarShow], c.first);
    EXPECT_EQ(g.maindata[md::TodayCalendarBigShow], c.second);
  }
}

// A count of "-" starts again at 1, "Unknown" is left as it is, and numbers go up by one.
TEST(DayStart, DayCountersKeepTheirMarkers) {
  Game g = DayWorld();
  g.maindata[md::DaysInCharge] = "Unknown";
  g.maindata[md::DaysSinceBigShow] = "4";
  g.maindata[md::DaysSinceShow] = "-";
  daycounters(g);
  EXPECT_EQ(g.maindata[md::DaysInCharge], "Unknown");
  EXPECT_EQ(g.maindata[md::DaysSinceBigShow], "5");
  EXPECT_EQ(g.maindata[md::DaysSinceShow], "1");
  g.maindata[md::DaysInCharge] = "41";
  daycounters(g);
  EXPECT_EQ(g.maindata[md::DaysInCharge], "42");
  EXPECT_EQ(g.maindata[md::DaysSinceShow], "2");
}
}  // namespace
}  // namespace tb
