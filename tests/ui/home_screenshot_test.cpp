// The home screen of a new game on the shipped sample pack, drawn offscreen and saved as a
// picture under the build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "session/game_builder.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "session/new_game.h"
#include "session/choose_promotion_model.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/screens/home_screen.h"
#include "ui/style/styler.h"
#include "screenshots.h"

namespace tb {
namespace {

TEST(HomeScreenOnTheSamplePack, ANewGameShowsDateBalanceRatingMomentumAndTicker) {
  test::ScratchFolder dir;
  // The game is built in a scratch copy of the assets.
  dir.CopyAssets();
  GameFolder folder = dir.folder();
  Game current;
  ASSERT_TRUE(ReadListFile(dir.path() / "Data Packs" / "Zenthar Circuit" / "maindata.tb1", current.maindata));
  current.scenario = "Zenthar Circuit";
  test::FakePrompter prompter;
  prompter.lenient = true;
  test::ScriptedRng rng({0.3, 0.7, 0.1});
  auto session = StartNewGame(current, folder, prompter, rng, "Sam Hart");
  ASSERT_TRUE(session);
  PromotionChooser chooser(*session, folder);
  // When the new game leaves no promotion selected, the first tile is picked so Confirm has one to
  // build.
  if (session->SelectedFedInitials.empty()) chooser.SelectTile(0);
  ASSERT_EQ(chooser.Confirm(prompter, rng), ConfirmResult::Built);

  Game& game = session->game;
  test::FixedClock clock;
  // Hour 18 gives the evening greeting checked on the ticker below.
  clock.now.hour = 18;
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  MainWindow window(ctx, screen_id::kHome);
  // Colours and backgrounds are set before the return home, so the picture shows them.
  SetColourScheme(ctx, window.Screens());
  SetBackgroundPics(ctx, window.Screens());
  window.Screens().ReturnToHomeScreen(HomeReturn::TickerShownOrHidden);
  auto& home = *window.Screens().Get<HomeScreen>(screen_id::kHome);
  window.show();
  // Two hundred ticks move the ticker on so its label has text to show.
  for (int i = 0; i < 200; ++i) home.TickerTick();

  auto text = [&](const char* name) { return home.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  EXPECT_FALSE(text("fulldate").isEmpty());
  EXPECT_FALSE(text("balance2").isEmpty());
  EXPECT_TRUE(text("ratingpluspercent").endsWith(QLatin1Char('%')));
  EXPECT_TRUE(text("momentum").endsWith(QLatin1Char('%')));
  // The ticker checks hold only when the pack turns the ticker on; rfind at 0 tests that the text
  // starts with the greeting.
  if (At(game.maindata, md::Ticker) == "On") {
    EXPECT_EQ(home.Ticker().Text().rfind("Good evening, Sam.", 0), 0u);
    EXPECT_FALSE(text("TickerLabel").isEmpty());
  }

  const QImage shot = window.grab().toImage();
  // A fixed size makes any change to the window's layout size fail here, before the picture is
  // saved.
  EXPECT_EQ(shot.size(), QSize(1274, 691));
  EXPECT_TRUE(shot.save(ScreenshotFile(QStringLiteral("home_new_game.png"))));
}

}  // namespace
}  // namespace tb
