// Three years of "Next Day" from a new game on the shipped sample pack.
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "calendar/next_day.h"
#include "data/championship.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "people/pending_offers.h"
#include "shows/show_day.h"
#include "support/fakes.h"
#include "support/sample_game.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

bool Within(const std::string& v, long long lo, long long hi) {
  const long long n = IntVal(v);
  return n >= lo && n <= hi;
}

// Every ranged value the day advance keeps in range, and every table a whole number of records.
void ExpectWorldWhole(const Game& g) {
  SCOPED_TRACE(g.fulldate);
  const List& m = g.maindata;
  EXPECT_EQ(m.size(), md::kCurrentLength);
  EXPECT_TRUE(Within(m[md::PromoterRating], 1, 100)) << m[md::PromoterRating];
  EXPECT_TRUE(Within(m[md::PresentationFreshness], 0, 100)) << m[md::PresentationFreshness];
  EXPECT_TRUE(Within(m[md::TurnFreshness], 0, 100)) << m[md::TurnFreshness];
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    if (m[md::FeudType(k)].empty()) continue;
    EXPECT_TRUE(Within(m[md::FeudHeat(k)], 0, 100)) << "feud " << k << " heat " << m[md::FeudHeat(k)];
    if (IntVal(m[md::FeudDays(k)]) >= 14) { EXPECT_GE(IntVal(m[md::FeudLife(k)]), 2) << "feud " << k; }
    EXPECT_TRUE(m[md::FeudState(k)] == "Hot" || m[md::FeudState(k)] == "Cold") << m[md::FeudState(k)];
  }

  EXPECT_EQ(g.promotions.size() % kPromotionStride, 0u);
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride)
    EXPECT_TRUE(Within(g.promotions[b + prom::Momentum], 0, 100)) << g.promotions[b] << " " << g.promotions[b + prom::Momentum];

  const Roster& r = g.roster;
  for (const List* l : r.Lists()) EXPECT_EQ(l->size(), r.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    for (const List* l : {&r.cond, &r.morale, &r.pop, &r.ent, &r.hardcore})
      EXPECT_TRUE(Within((*l)[i], 0, 100)) << r.names[i] << " " << (*l)[i];
    EXPECT_GE(IntVal(r.injury[i]), 0) << r.names[i];
    const std::string& y = r.retire[i];
    EXPECT_TRUE(y == "D" || y == "R" || (!y.empty() && IntVal(y) >= 0)) << r.names[i] << " " << y;
  }
  for (const List* l : {&g.WLGenders, &g.WLWins, &g.WLLosses, &g.momentum}) EXPECT_EQ(l->size(), g.WLNames.size());
  for (const auto& v : g.momentum) EXPECT_TRUE(Within(v, 0, 100)) << v;

  EXPECT_EQ(g.calendar.size(), cal::kEntries);
  const std::pair<const List*, std::size_t> strides[] = {
      {&g.Championships, 20}, {&g.titlehistory, titlehistory::kStride}, {&g.stipulations, 19}, {&g.DailyNewsList, newsitem::kStride},
      {&g.newslist, inbox::kStride}, {&g.negotiations, negotiation::kStride}, {&g.indydates, 3}, {&g.indydates2, 3},
      {&g.promrel, 12},       {&g.turns, 6},        {&g.weeklytop10, 3}};
  for (const auto& [table, stride] : strides) EXPECT_EQ(table->size() % stride, 0u) << "stride " << stride;
}

TEST(NextDayOnTheSamplePack, ThreeYearsFromANewGameKeepTheWorldWhole) {
  test::SampleGame sample(20261214);
  ASSERT_TRUE(sample.game);
  Game& g = *sample.game;
  ExpectWorldWhole(g);
  const GameDate start = g.date;
  const std::string endYear = Str(IntVal(start.year) + 3);
  int days = 0;  // to the same date three years on
  for (GameDate d = start; days < 1200 && !(d.year == endYear && d.month == start.month && d.number == start.number);
       d = DaysLater(d, 1))
    ++days;
  ASSERT_GE(days, 3 * 365);
  DayPorts ports{sample.rng};
  int showDays = 0;
  for (int click = 1; click <= days; ++click) {
    const bool showTomorrow = !At(g.calendar, cal::FirstShow).empty() || !At(g.calendar, cal::SecondShow).empty();
    DayEnd end = NextDay(g, ports);
    ASSERT_TRUE(end.advanced) << g.fulldate;
    ASSERT_EQ(end.showDay, showTomorrow) << g.fulldate;
    ASSERT_EQ(g.fulldate, FullDate(DaysLater(start, click)));
    ASSERT_EQ(g.calendar.front(), FullDate(DaysLater(g.date, 1)));
    if (end.showDay) {
      ++showDays;
      g.maindata[md::DayButtonCaption] = "Next Day";  // the player would run or cancel the show here
      g.maindata[md::TodayHeader] = "End Of Day";
    }
    // The news screen shows and removes them; the career's end is played past to keep the world turning.
    g.DailyNewsList.clear();
    if (g.date.number == "1" && g.date.month == "January") ExpectWorldWhole(g);
  }
  EXPECT_EQ(g.date.year, endYear);
  EXPECT_GT(showDays, 100);
  ExpectWorldWhole(g);
}

// A pack whose promotion announces its Big Show 60 days after the start, beyond the start's
// calendar: the day roll marks it when its date enters the calendar, and on its date it is the
// day's show and the show that runs.
TEST(NextDayOnTheSamplePack, ABigShowAnnouncedBeyondTheCalendarIsHeldOnItsDate) {
  test::ScratchFolder dir;
  dir.CopyAssets();
  const fs::path pack = dir.path() / "Data Packs" / test::kSamplePack;
  List packMain, fed;
  ASSERT_TRUE(ReadListFile(pack / "maindata.tb1", packMain));
  ASSERT_TRUE(ReadListFile(pack / "ARC.fed", fed));  // a Thursday show only: the date is a Friday
  const GameDate start{packMain[md::DateWeekday], packMain[md::DateDay], packMain[md::DateMonth], packMain[md::DateYear]};
  const std::string date = FullDate(DaysLater(start, 60));
  fed[prom::NextBigShowName] = "Spring Fayre";
  fed[prom::NextBigShowPromotion] = "2";
  fed[prom::NextBigShowDate] = date;
  fed[prom::NextBigShowDaysPromoted] = "12";
  ASSERT_TRUE(WriteListFile(pack / "ARC.fed", fed));

  test::FakePrompter prompter;
  StdRng rng(20261215);
  std::optional<Game> built = test::StartSampleGame(dir.folder(), prompter, rng, "ARC");
  ASSERT_TRUE(built);
  Game& g = *built;
  ASSERT_EQ(g.maindata[md::NextBigShowDate], date);
  EXPECT_EQ(CalendarIndex(g, date), cal::kDays);  // beyond the start's calendar
  DayPorts ports{rng};
  for (int click = 1; click <= 60; ++click) {
    if (!CanAdvanceDay(g)) {  // the player would run the day's weekly show here
      g.maindata[md::DayButtonCaption] = "Next Day";
      g.maindata[md::TodayHeader] = "End Of Day";
    }
    ASSERT_TRUE(NextDay(g, ports).advanced) << g.fulldate;
    g.DailyNewsList.clear();
    const std::size_t day = CalendarIndex(g, date);
    if (click == 18) {
      ASSERT_EQ(day, cal::kDays - 1) << "the date enters the calendar as its last day";
      EXPECT_EQ(g.calendar[day * cal::kStride + cal::SecondShow], "Spring Fayre");
    }
  }
  ASSERT_EQ(g.fulldate, date);
  EXPECT_EQ(g.maindata[md::TodayCalendarBigShow], "Spring Fayre");
  EXPECT_EQ(g.maindata[md::TodayShow1], "Spring Fayre");
  EXPECT_EQ(g.maindata[md::DayButtonCaption], "Go To Show");
  ChooseTodaysShow(g, *PlayerRecord(g));
  EXPECT_EQ(g.show.nextshowtype, kBigShow);
  EXPECT_EQ(g.show.nextshowname, "Spring Fayre");
}

}  // namespace
}  // namespace tb
