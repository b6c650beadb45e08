// A show day in the real window: a new game on the shipped sample pack, days advanced until
// the first show day, then "Go To Show" on the home screen, the promotion's venue list (saved as
// a picture under the build folder) and a hired venue on the way to booking.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "ui/sample_show_day.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"
#include "screenshots.h"

namespace tb {
namespace {

TEST(ShowDayWindow, FirstShowDayOfANewGameOpensTheVenueScreenAndHiresAVenue) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  Game& game = w.game;
  test::FakePrompter& prompter = w.prompter;
  ScreenManager& screens = w.screens;
  SetColourScheme(w.ctx, screens);
  SetBackgroundPics(w.ctx, screens);
  w.window.show();
  ASSERT_TRUE(w.ReachFirstShowDay()) << "no show in the first two weeks";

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

  auto* grid = screens.Current()->findChild<WheelGrid*>(QStringLiteral("MSFlexGrid1"));
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->rowCount(), 1) << "the pack offers its first promotion no venue";
  EXPECT_EQ(static_cast<std::size_t>(grid->rowCount()), w.shows.venues.rows.size());
  EXPECT_GT(game.show.HighestCapacity, 0);
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("venue_list.png"))));

  // The cheapest venue: sort by hire cost and take the top row, the free parking lot.
  QTest::mouseClick(screens.Current()->findChild<ClickLabel*>(QStringLiteral("Label8")), Qt::LeftButton);
  EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("$0"));
  prompter.ExpectAsk(true);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
  EXPECT_TRUE(prompter.AllAnswered());
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form9"));
  EXPECT_EQ(game.show.hirecost, "0");
  EXPECT_EQ(game.show.dateofshow, game.fulldate);
}

}  // namespace
}  // namespace tb
