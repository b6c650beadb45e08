// A year of "Next Day" from a new game on the shipped sample pack.
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "calendar/next_day.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/new_game.h"
#include "data/promotion.h"
#include "data/promotion_chooser.h"
#include "support/fakes.h"

namespace tb {
namespace {

TEST(NextDayOnTheSamplePack, AYearFromANewGameKeepsTheWorldWhole) {
  test::ScratchFolder dir;
  dir.CopyAssets();
  Game current;
  ASSERT_TRUE(ReadListFile(dir.path() / "Data Packs" / "Zenthar Circuit" / "maindata.tb1", current.maindata));
  current.scenario = "Zenthar Circuit";
  test::FakePrompter p;
  StdRng rng(20261214);
  auto s = StartNewGame(current, dir.folder(), p, rng, "Sam Hart");
  ASSERT_TRUE(s);
  PromotionChooser chooser(*s, dir.folder());
  ASSERT_EQ(chooser.Confirm(p, rng), ConfirmResult::Built);
  Game& g = s->game;
  const GameDate start = g.date;
  DayPorts ports{rng};
  int showDays = 0;
  for (int click = 1; click <= 365; ++click) {
    const bool showTomorrow = !At(g.calendar, cal::FirstShow).empty() || !At(g.calendar, cal::SecondShow).empty();
    DayEnd end = NextDay(g, ports);
    ASSERT_TRUE(end.advanced) << g.fulldate;
    ASSERT_EQ(end.showDay, showTomorrow) << g.fulldate;
    ASSERT_EQ(g.fulldate, FullDate(DaysLater(start, click)));
    ASSERT_EQ(g.calendar.size(), cal::kEntries);
    ASSERT_EQ(g.calendar.front(), FullDate(DaysLater(g.date, 1)));
    if (end.showDay) {
      ++showDays;
      g.maindata[md::DayButtonCaption] = "Next Day";  // the player would run the show here
      g.maindata[md::TodayHeader] = "End Of Day";
    }
    g.DailyNewsList.clear();  // the news screen shows and removes them
    if (g.maindata[md::EvaluationStatus] == "x") break;
  }
  EXPECT_GT(showDays, 0);
  const long long rating = IntVal(g.maindata[md::PromoterRating]);
  EXPECT_TRUE(rating >= 1 && rating <= 100) << rating;
  const long long fresh = IntVal(g.maindata[md::PresentationFreshness]);
  EXPECT_TRUE(fresh >= 0 && fresh <= 100) << fresh;
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    const long long m = IntVal(g.promotions[b + prom::Momentum]);
    EXPECT_TRUE(m >= 0 && m <= 100) << g.promotions[b] << " " << m;
  }
  EXPECT_EQ(g.promotions.size() % kPromotionStride, 0u);
  EXPECT_EQ(g.newslist.size() % 12, 0u);
  EXPECT_EQ(g.negotiations.size() % 10, 0u);
  EXPECT_EQ(g.promrel.size() % 12, 0u);
  for (const List* l : g.roster.Lists()) EXPECT_EQ(l->size(), g.roster.size());
}

}  // namespace
}  // namespace tb
