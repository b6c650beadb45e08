#include <gtest/gtest.h>

#include <QApplication>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "ui/app/day_advance.h"
#include "ui/app/main_window.h"
#include "ui/app/screen_ids.h"

namespace tb {
namespace {

struct Hooks : HomeHooks {
  int stops = 0, entries = 0;
  void StopTicker() override { ++stops; }
  void EnterHome(HomeReturn) override { ++entries; }
  bool MayCloseWindow() override { return true; }
};

TEST(DayAdvance, ThirtyClicksInTheWindowEndOnNewsOrHome) {
  Game game = test::DayWorld();  // Sunday 1st January 2023
  test::SetProm(game, 0, 12, "Thursday Thunder");
  test::SetProm(game, 0, 13, "Thursday");
  FillCalendar(game);
  test::ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  test::FakePrompter prompter;
  test::ScriptedRng rng({0.9});
  test::FixedClock clock;
  AppContext ctx{game, folder, prompter, rng, clock};
  MainWindow window(ctx);
  auto& screens = window.Screens();
  Hooks hooks;
  screens.SetHome(&hooks);
  screens.ReturnToHomeScreen();
  for (int click = 0; click < 30; ++click) {
    DayEnd end = AdvanceDay(ctx, screens);
    ASSERT_TRUE(end.advanced);
    EXPECT_EQ(screens.CurrentId(), QString(screen_id::kHome));
    if (end.showDay) game.maindata[md::DayButtonCaption] = "Next Day";  // the show was run
  }
  EXPECT_EQ(game.fulldate, "Tuesday 31st January 2023");
  EXPECT_EQ(hooks.stops, 30);
  game.maindata[md::PromoterRating] = "1";  // dismissed: the day ends on the news screen
  AdvanceDay(ctx, screens);
  EXPECT_EQ(screens.CurrentId(), QString(screen_id::kMessage));
}

}  // namespace
}  // namespace tb
