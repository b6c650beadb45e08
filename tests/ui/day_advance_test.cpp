/*
 * Drives day advances through the window. AdvanceDay is called thirty times over a quiet month to
 * see which days end on the news screen and which end at home. A Next Day click on a sample show
 * day must file a longest-reign record and update the home screen's unread count.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "ui/app/day_advance.h"
#include "ui/app/main_window.h"
#include "ui/app/screen_ids.h"
#include "ui/sample_show_day.h"
#include "ui/ui_world.h"
#include "ui/app/widgets.h"
#include "data/news.h"
#include "home/home_model.h"
#include "world/championship.h"
#include "data/promotion.h"

namespace tb {
namespace {

TEST(DayAdvance, ThirtyClicksInTheWindowEndOnNewsOrHome) {
  Game built = test::DayWorld();  // Sunday 1st January 2023
  test::SetProm(built, 0, prom::Slot1Name, "Thursday Thunder");
  test::SetProm(built, 0, prom::Slot1Day, "Thursday");
  // The Thursday show slot is set before the calendar is filled, so the filled calendar includes
  // the weekly show.
  FillCalendar(built);
  test::DayWindowWorld w(std::move(built));
  Game& game = w.game;
  AppContext& ctx = w.ctx;
  ScreenManager& screens = w.screens;
  for (int click = 0; click < 30; ++click) {
    DayEnd end = AdvanceDay(ctx, screens);
    ASSERT_TRUE(end.advanced);
    // Saturdays bring the owner's weekly review; the other days of this quiet month end at home.
    EXPECT_EQ(end.newsQueued, game.date.day == "Saturday") << game.fulldate;
    EXPECT_EQ(screens.CurrentId(), QString(end.newsQueued ? screen_id::kMessage : screen_id::kHome));
    if (end.newsQueued) {
      // Clearing the day's news and going home lets the next advance start from the home screen.
      game.DailyNewsList.clear();
      screens.ReturnToHomeScreen();
    }
    // After a show day the caption is reset to "Next Day" so that the following call can advance.
    if (end.showDay) game.maindata[md::DayButtonCaption] = "Next Day";  // the show was run
  }
  // Thirty advances from Sunday 1st reach the 31st, a Tuesday.
  EXPECT_EQ(game.fulldate, "Tuesday 31st January 2023");
  EXPECT_EQ(w.hooks.stops, 30);
  game.maindata[md::PromoterRating] = "1";  // dismissed: the day ends on the news screen
  AdvanceDay(ctx, screens);
  EXPECT_EQ(screens.CurrentId(), QString(screen_id::kMessage));
}

TEST(DayAdvance, ANewLongestReignIsFiledAndCountedOnTheHomeScreen) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  Game& g = w.game;
  namespace ch = championships;
  std::size_t title = g.Championships.size();
  // Picks the first singles title of the player's promotion that has a holder; title stays at
  // size() when none exists.
  for (std::size_t t = 0; t + ch::kStride <= g.Championships.size(); t += ch::kStride)
    if (g.Championships[t + ch::Promotion] == g.maindata[md::OwnPromotion] && g.Championships[t + ch::Holder] != "Vacant" &&
        Contains(g.Championships[t + ch::Tags], "<TYP=SING>")) {
      title = t;
      break;
    }
  ASSERT_LT(title, g.Championships.size());
  // The reign equals the record at 10 days. One more day makes the reign 11, which passes the
  // record and should file "New Record".
  g.Championships[title + ch::ReignDays] = "10";
  g.Championships[title + ch::RecordDays] = "10";
  g.Championships[title + ch::RecordHolder] = "An Earlier Champion";
  ASSERT_TRUE(CanAdvanceDay(g));
  w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  auto* home = w.screens.Get<HomeScreen>(screen_id::kHome);
  QLabel* unread = home->findChild<QLabel*>(QStringLiteral("Label21"));
  ASSERT_NE(unread, nullptr);
  const int before = UnreadCount(g.newslist);
  EXPECT_EQ(unread->text(), QString::fromStdString(UnreadCaption(g.newslist)));

  emit home->findChild<ClickLabel*>(QStringLiteral("Label1"))->clicked();
  // The expected message is built from the same record's holder and title name.
  const std::string record = g.Championships[title + ch::Holder] +
                             " has broken the previous record for the longest reign as " +
                             g.Championships[title + ch::ChampionTitle] + ".";
  bool filed = false;
  for (std::size_t m = 0; m + inbox::kStride <= g.newslist.size(); m += inbox::kStride)
    filed = filed || (g.newslist[m + inbox::SubjectText] == "New Record" && g.newslist[m + inbox::MsgPart1] == record);
  EXPECT_TRUE(filed) << record;
  EXPECT_EQ(g.Championships[title + ch::ReignDays], "11");
  // The recount on the way home refreshes the unread label checked below.
  if (w.screens.CurrentId() != QString(screen_id::kHome)) w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  EXPECT_GT(UnreadCount(g.newslist), before);
  EXPECT_EQ(unread->text(), QString::fromStdString(UnreadCaption(g.newslist)));
}

}  // namespace
}  // namespace tb
