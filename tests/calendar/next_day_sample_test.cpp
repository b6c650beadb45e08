// Three years of "Next Day" from a new game on the shipped sample pack.
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "calendar/next_day.h"
#include "data/championship.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "people/pending_offers.h"
#include "support/fakes.h"
#include "support/sample_game.h"

namespace tb {
namespace {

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

}  // namespace
}  // namespace tb
