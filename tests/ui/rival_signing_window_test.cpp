// A rival's signing reaches the player as a news screen with the rival's logo and the worker's
// picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPixmap>

#include "data/maindata.h"
#include "data/news.h"
#include "ui/app/screen_ids.h"
#include "ui/app/widgets.h"
#include "calendar/next_day.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "ui/app/main_window.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/message_screen.h"
#include "screenshots.h"

namespace tb {
namespace {

// A new sample game in the real window, on a seeded generator.
struct SeededWindow {
  test::ScratchFolder dir;
  GameFolder folder = dir.folder();
  test::FakePrompter prompter;
  StdRng rng{33};
  test::FixedClock clock;
  // The fixed seed 33 above feeds both the building of the sample game and every later day, so
  // each run takes the same path toward a rival's signing.
  std::optional<Game> built = test::NewSampleGame(dir, prompter, rng);
  // An empty result leaves a default Game so the fixture can still be built; the test then stops
  // at ASSERT_TRUE(w.built) before touching it.
  Game game = built ? std::move(*built) : Game{};
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  MainWindow window{ctx, screen_id::kHome};
  ScreenManager& screens = window.Screens();
};

// A null label gives false instead of a crash. isVisibleTo checks against the screen rather than
// the desktop, and an empty pixmap counts as no picture.
bool HasPicture(QWidget* screen, QLabel* label) {
  return label && label->isVisibleTo(screen) && !label->pixmap().isNull();
}

// The test needs the fixture's member order: each of folder, built, game, ctx and window reads
// members declared before it, so moving a line above what it uses hands it an unbuilt object.
TEST(RivalSigningWindow, NextDayUntilARivalSignsShowsTheNewsWithLogoAndPicture) {
  SeededWindow w;
  ASSERT_TRUE(w.built);
  Game& g = w.game;
  w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  auto* home = w.screens.Get<HomeScreen>(screen_id::kHome);
  auto* message = w.screens.Get<MessageScreen>(screen_id::kMessage);
  ASSERT_NE(message, nullptr);
  ClickLabel* ok = message->findChild<ClickLabel*>(QStringLiteral("ButtonLabel1"));
  ASSERT_NE(ok, nullptr);

  bool seen = false;
  for (int day = 0; day < 120 && !seen; ++day) {
    if (!CanAdvanceDay(g)) g.maindata[md::DayButtonCaption] = "Next Day";  // a show day counts as played
    emit home->findChild<ClickLabel*>(QStringLiteral("Label1"))->clicked();
    // Each OK click dismisses one news item. The loop runs while the news screen stays up, and the
    // cap of 50 keeps a screen that never closes from hanging the test.
    for (int items = 0; items < 50 && w.screens.CurrentId() == QString(screen_id::kMessage); ++items) {
      // Read before the OK click, so the item checked is the one on screen now.
      const NewsItem item = FirstNewsItem(g);
      if (item.ScreenLayout == "OtherFedSigns" && !seen) {
        seen = true;
        const QString text = message->findChild<QLabel*>(QStringLiteral("NewsLabel"))->text();
        EXPECT_TRUE(text.contains(QString::fromStdString(item.TextLine[4]))) << item.TextLine[4];
        EXPECT_TRUE(text.contains(QString::fromStdString(item.TextLine[5]))) << item.TextLine[5];
        // Without these checks, an empty line would pass the contains tests above.
        EXPECT_FALSE(item.TextLine[4].empty());
        EXPECT_FALSE(item.TextLine[5].empty());
        EXPECT_TRUE(HasPicture(message, message->findChild<QLabel*>(QStringLiteral("PromLogo"))));
        EXPECT_TRUE(HasPicture(message, message->findChild<QLabel*>(QStringLiteral("ProfilePic"))));
        const QString dir = ScreenshotDir();
        ASSERT_TRUE(QDir().mkpath(dir));
        EXPECT_TRUE(w.window.grab().save(dir + QStringLiteral("/rival_signing_news.png")));
      }
      emit ok->clicked();
    }
    // Once the signing has been seen, the rest of that day's news must lead back home.
    if (seen) { EXPECT_EQ(w.screens.CurrentId(), QString(screen_id::kHome)); }
    // Any other screen is closed here, so the next day's Label1 click lands on the home screen.
    if (w.screens.CurrentId() != QString(screen_id::kHome)) w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace tb
