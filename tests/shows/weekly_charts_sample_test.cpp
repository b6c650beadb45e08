// The weekly charts of a new game on the shipped sample pack, as the home menu's "Viewers" and
// "Attendances" open them.
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "calendar/next_day.h"
#include "data/maindata.h"
#include "shows/weekly_shows_model.h"
#include "support/fakes.h"
#include "support/sample_game.h"

namespace tb {
namespace {

TEST(WeeklyChartsOnTheSamplePack, AfterTheFirstFullWeekViewersAndAttendancesOpenTheirOwnChartWithRows) {
  test::SampleGame sample(20261215);
  ASSERT_TRUE(sample.game);
  Game& g = *sample.game;
  DayPorts ports{sample.rng};
  // Up to the end of the first full calendar week (the charts start on the first Sunday).
  int weeksEnded = 0;
  for (int click = 1; click <= 21 && weeksEnded == 0; ++click) {
    const std::string before = At(g.maindata, md::LastWeekLabel);
    DayEnd end = NextDay(g, ports);
    ASSERT_TRUE(end.advanced) << g.fulldate;
    if (end.showDay) {  // the player cancels the show: only the rivals' shows fill the charts
      g.maindata[md::DayButtonCaption] = "Next Day";
      g.maindata[md::TodayHeader] = "End Of Day";
    }
    g.DailyNewsList.clear();
    if (At(g.maindata, md::LastWeekLabel) != before) ++weeksEnded;
  }
  ASSERT_GE(weeksEnded, 1);

  for (ShowsChart chart : {ShowsChart::Viewership, ShowsChart::Attendances}) {
    SCOPED_TRACE(chart == ShowsChart::Viewership ? "Viewers" : "Attendances");
    test::FakePrompter prompter;
    WeeklyShowsModel m;
    OpenRankings(m, g, prompter, chart);
    EXPECT_TRUE(m.weekCompleted);
    EXPECT_EQ(m.chart, chart);
    EXPECT_TRUE(prompter.Messages().empty());
    const ChartTable t = ChartOf(g, chart);
    EXPECT_EQ(t.title, chart == ShowsChart::Viewership ? "Top National Viewerships Of The Week"
                                                       : "Top Independent Attendances Of The Week");
    ASSERT_FALSE(t.rows.empty());
    EXPECT_FALSE(t.rows.front()[1].empty());
    EXPECT_FALSE(t.rows.front()[2].empty());
  }
}

}  // namespace
}  // namespace tb
