// The weekly charts built from the week's show figures.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "shows/weekly_charts.h"

namespace tb {
namespace {

using test::DayWorld;

// Places 1 to 10 of a chart: show, figure, show, figure, ...
List Chart(const Game& g, std::size_t (*show)(std::size_t), std::size_t (*figure)(std::size_t)) {
  List out;
  // Each place is a pair of main-data entries found through the given index functions, read into
  // show then figure, for kChartPlaces places.
  for (std::size_t n = 1; n <= md::kChartPlaces; ++n) {
    out.push_back(g.maindata[show(n)]);
    out.push_back(g.maindata[figure(n)]);
  }
  return out;
}
List TvChart(const Game& g) { return Chart(g, md::TvTopShow, md::TvTopFigure); }
List AttendanceChart(const Game& g) { return Chart(g, md::AttendanceTopShow, md::AttendanceTopFigure); }

TEST(WeeklyCharts, TheTenBestFiguresRankAsNumbers) {
  Game g = DayWorld({"Monday", "9", "January", "2013"});
  const char* figures[] = {"950", "2500", "3.5", "3.25", "12", "7", "abc", "40", "3.5", "1", "0.5", "100"};
  // Twelve TV Rating triples (type, show, figure), including the non-numbers "abc" and "0.5" and
  // the tie between S2 and S8 at 3.5.
  for (int k = 0; k < 12; ++k) g.weeklytop10.insert(g.weeklytop10.end(), {"TV Rating", "S" + Str(k), figures[k]});
  // Only "Attendence" and "Attendance" reach the attendance chart. "Attendances" and "TV" are
  // ignored, and the trailing "TV Rating", "Cut" pair has no figure.
  g.weeklytop10.insert(g.weeklytop10.end(), {"Attendence", "Old spelling", "300", "Attendance", "Hall", "450",
                                             "Attendances", "Typo", "999", "TV", "Other", "5", "TV Rating", "Cut"});
  // Entries 51 to 90 are pre-filled, so the blank places expected below show that filltop10 clears
  // earlier values.
  for (std::size_t e = 51; e <= 90; ++e) g.maindata[e] = "last week";
  filltop10(g);
  // Equal figures keep their order; "0.5" and "abc" (no number, last) drop out.
  EXPECT_EQ(TvChart(g), (List{"S1", "2500", "S0", "950", "S11", "100", "S7", "40", "S4", "12", "S5", "7", "S2", "3.5",
                              "S8", "3.5", "S3", "3.25", "S9", "1"}));
  List attendance(20, "");
  attendance[0] = "Hall", attendance[1] = "450", attendance[2] = "Old spelling", attendance[3] = "300";
  EXPECT_EQ(AttendanceChart(g), attendance);
  // The week's list is emptied once the charts are filled.
  EXPECT_TRUE(g.weeklytop10.empty());
}

TEST(WeeklyCharts, FromTwentyFourteenTvFiguresAreViewers) {
  // For 2013 the figure is copied exactly as written. For 2014 the TV figures are rewritten as
  // viewer counts, while the attendance figure is left alone.
  for (const char* year : {"2013", "2014"}) {
    Game g = DayWorld({"Monday", "6", "January", year});
    g.weeklytop10 = {"TV Rating", "Big", "1000000", "TV Rating", "Small", "45", "Attendance", "Hall", "1000"};
    filltop10(g);
    const bool viewers = std::string(year) == "2014";
    EXPECT_EQ(g.maindata[md::TvTopFigure(1)], viewers ? "1,000,000" : "1000000") << year;
    EXPECT_EQ(g.maindata[md::TvTopFigure(2)], viewers ? "045" : "45") << year;
    EXPECT_EQ(g.maindata[md::AttendanceTopFigure(1)], "1000") << year;
  }
}

TEST(WeeklyCharts, AFigureThatIsNoNumberRanksLast) {
  Game g = DayWorld();
  // "0" still ranks as a number ahead of "n/a" and the empty figure. Those two follow in their
  // given order.
  g.weeklytop10 = {"Attendance", "Unreadable", "n/a", "Attendance", "Empty hall", "0", "Attendance", "Blank", ""};
  filltop10(g);
  EXPECT_EQ(AttendanceChart(g), (List{"Empty hall", "0", "Unreadable", "n/a", "Blank", "", "", "", "", "", "", "", "",
                                      "", "", "", "", "", "", ""}));
}

TEST(WeeklyCharts, AnEmptyWeekEmptiesTheCharts) {
  Game g = DayWorld();
  // With no figures for the week, every place of both charts is blanked.
  for (std::size_t e = 51; e <= 90; ++e) g.maindata[e] = "last week";
  filltop10(g);
  EXPECT_EQ(TvChart(g), List(20, ""));
  EXPECT_EQ(AttendanceChart(g), List(20, ""));
}

}  // namespace
}  // namespace tb
