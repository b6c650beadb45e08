#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "data/news.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "ui/app/day_advance.h"
#include "ui/app/main_window.h"
#include "ui/app/screen_ids.h"
#include "ui/app/widgets.h"
#include "ui/ui_world.h"

namespace tb {
namespace {

// A player dismissed on the first of the month reads the month's incomes first; the button of
// the dismissal item ends the program and takes the running game's temporary files with it.
TEST(FiredNews, TheDismissalItemsButtonEndsTheGame) {
  Game built = test::DayWorld({"Tuesday", "31", "January", "2023"});
  built.maindata[md::PromoterName] = "Kit Arlo";
  built.maindata[md::PromoterRating] = "1";
  built.maindata[md::MonthStartBalance] = "-";  // no monthly report to lift the rating first
  FillCalendar(built);
  test::DayWindowWorld w(std::move(built));
  w.scratch.WriteList("temphistory.tb1", {"x"});
  w.scratch.WriteList("tempcriteria.tb1", {"x"});
  test::ScratchFolder& scratch = w.scratch;
  test::FakePrompter& prompter = w.prompter;
  ScreenManager& screens = w.screens;
  AppContext& ctx = w.ctx;
  QSignalSpy quit(&screens, &ScreenManager::quitRequested);

  AdvanceDay(ctx, screens);
  ASSERT_EQ(screens.CurrentId(), QString(screen_id::kMessage));
  auto* screen = screens.Current();
  auto* heading = screen->findChild<QLabel*>(QStringLiteral("Label1"));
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
