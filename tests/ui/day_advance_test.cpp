#include <gtest/gtest.h>

#include <QApplication>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "ui/app/day_advance.h"
#include "ui/app/main_window.h"
#include "ui/app/screen_ids.h"
#include "ui/ui_world.h"

namespace tb {
namespace {

TEST(DayAdvance, ThirtyClicksInTheWindowEndOnNewsOrHome) {
  Game built = test::DayWorld();  // Sunday 1st January 2023
  test::SetProm(built, 0, 12, "Thursday Thunder");
  test::SetProm(built, 0, 13, "Thursday");
  FillCalendar(built);
  test::DayWindowWorld w(std::move(built));
  Game& game = w.game;
  AppContext& ctx = w.ctx;
  ScreenManager& screens = w.screens;
  for (int click = 0; click < 30; ++click) {
    DayEnd end = AdvanceDay(ctx, screens);
    ASSERT_TRUE(end.advanced);
    EXPECT_EQ(screens.CurrentId(), QString(screen_id::kHome));
    if (end.showDay) game.maindata[md::DayButtonCaption] = "Next Day";  // the show was run
  }
  EXPECT_EQ(game.fulldate, "Tuesday 31st January 2023");
  EXPECT_EQ(w.hooks.stops, 30);
  game.maindata[md::PromoterRating] = "1";  // dismissed: the day ends on the news screen
  AdvanceDay(ctx, screens);
  EXPECT_EQ(screens.CurrentId(), QString(screen_id::kMessage));
}

}  // namespace
}  // namespace tb
