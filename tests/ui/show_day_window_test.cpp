// A show day in the real window: a new game on the shipped sample pack, days advanced until
// the first show day, then "Go To Show" on the home screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "calendar/next_day.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "ui/app/main_window.h"
#include "ui/app/widgets.h"

namespace tb {
namespace {

TEST(ShowDayWindow, FirstShowDayOfANewGameOpensTheVenueScreen) {
  test::ScratchFolder dir;
  GameFolder folder = dir.folder();
  test::FakePrompter prompter;
  test::ScriptedRng rng({0.3, 0.7, 0.1});
  test::FixedClock clock;
  auto sample = test::NewSampleGame(dir, prompter, rng);
  ASSERT_TRUE(sample);
  Game& game = *sample;

  AppContext ctx{game, folder, prompter, rng, clock};
  MainWindow window(ctx, screen_id::kHome);
  ScreenManager& screens = window.Screens();
  DayPorts ports{rng, &folder};
  for (int day = 0; day < 14 && CanAdvanceDay(game); ++day) NextDay(game, ports);
  ASSERT_FALSE(CanAdvanceDay(game)) << "no show in the first two weeks";
  screens.ReturnToHomeScreen();

  auto* goToShow = screens.Current()->findChild<ClickLabel*>(QStringLiteral("GoToShow"));
  ASSERT_NE(goToShow, nullptr);
  ASSERT_TRUE(goToShow->isEnabled());
  prompter.shown.clear();
  QTest::mouseClick(goToShow, Qt::LeftButton);
  ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form18")) << (prompter.shown.empty() ? "" : prompter.shown[0].text);

  const auto caption = [&](const char* name) {
    auto* l = screens.Current()->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QString();
  };
  EXPECT_EQ(caption("Label1"), QStringLiteral("Choose Venue"));
  const QString kind = caption("VenueScreenHeader2");
  EXPECT_TRUE(kind == QStringLiteral("Last Week's Attendance:") || kind == QStringLiteral("Last House Show Attendance:") ||
              kind == QStringLiteral("Last Big Show Attendance:"))
      << kind.toStdString();
  EXPECT_FALSE(caption("VenueScreenShowName").isEmpty());
  EXPECT_FALSE(caption("VenueScreenLastAtt").isEmpty());
  EXPECT_TRUE(caption("VenueScreenBalance").startsWith(QLatin1Char('$')));
  EXPECT_EQ(QString::fromStdString(game.show.nextshowname).isEmpty(), false);
}

}  // namespace
}  // namespace tb
