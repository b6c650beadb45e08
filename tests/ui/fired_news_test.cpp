#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "calendar/news.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "ui/app/day_advance.h"
#include "ui/app/main_window.h"
#include "ui/app/screen_ids.h"
#include "ui/app/widgets.h"

namespace tb {
namespace {

struct Hooks : HomeHooks {
  void StopTicker() override {}
  void EnterHome(HomeReturn) override {}
  bool MayCloseWindow() override { return true; }
};

// A player dismissed on the first of the month reads the month's incomes first; the button of
// the dismissal item ends the program and takes the running game's temporary files with it.
TEST(FiredNews, TheDismissalItemsButtonEndsTheGame) {
  Game game = test::DayWorld({"Tuesday", "31", "January", "2023"});
  game.maindata[md::PromoterName] = "Kit Arlo";
  game.maindata[md::PromoterRating] = "1";
  game.maindata[md::MonthStartBalance] = "-";  // no monthly report to lift the rating first
  FillCalendar(game);
  test::ScratchFolder scratch;
  scratch.WriteList("temphistory.tb1", {"x"});
  scratch.WriteList("tempcriteria.tb1", {"x"});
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
  QSignalSpy quit(&screens, &ScreenManager::quitRequested);

  AdvanceDay(ctx, screens);
  ASSERT_EQ(screens.CurrentId(), QString(screen_id::kMessage));
  auto* screen = screens.Current();
  auto* heading = screen->findChild<QLabel*>(QStringLiteral("label1"));
  auto* button = screen->findChild<ClickLabel*>(QStringLiteral("ButtonLabel1"));
  ASSERT_NE(heading, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(heading->text(), QStringLiteral("Monthly Incomes"));

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(heading->text(), QStringLiteral("Kit Arlo Fired"));
  EXPECT_EQ(button->text(), QStringLiteral("End Game"));
  EXPECT_EQ(quit.count(), 0);
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "temphistory.tb1"));

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(quit.count(), 1);
  EXPECT_FALSE(screens.GameRunning());
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "temphistory.tb1"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "tempcriteria.tb1"));
  EXPECT_TRUE(prompter.shown.empty());  // no question: the career is over
}

}  // namespace
}  // namespace tb
