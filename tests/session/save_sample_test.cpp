// A new game on the shipped sample pack, saved, loaded and saved again.
#include <gtest/gtest.h>

#include <map>

#include "session/game_builder.h"
#include "data/listfile.h"
#include "session/load.h"
#include "data/maindata.h"
#include "session/new_game.h"
#include "session/choose_promotion_model.h"
#include "session/save.h"
#include "calendar/next_day.h"
#include "shows/weekly_shows_model.h"
#include "support/sample_game.h"
#include "save_fixture.h"
#include "support/fakes.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

TEST(SaveSamplePack, ANewGameRoundTripsByteForByte) {
  ScratchFolder dir;
  dir.CopyAssets();
  const std::string pack = "Zenthar Circuit";
  Game current;
  ASSERT_TRUE(ReadListFile(dir.path() / "Data Packs" / pack / "maindata.tb1", current.maindata));
  current.scenario = pack;
  FakePrompter prompter;
  ScriptedRng rng({0.4, 0.6, 0.2});
  auto session = StartNewGame(current, dir.folder(), prompter, rng, "Sam Hart");
  ASSERT_TRUE(session);
  PromotionChooser chooser(*session, dir.folder());
  ASSERT_EQ(chooser.Confirm(prompter, rng), ConfirmResult::Built);
  Game game = session->game;

  FixedClock clock;
  ASSERT_TRUE(SaveGame(game, dir.folder(), "Sample1", clock).saved);
  auto first = SlotBytes(dir.path() / "Saved Games/Sample1");

  Game loaded;
  const LoadOutcome out = LoadGame(loaded, dir.folder(), "Sample1");
  ASSERT_TRUE(out.loaded) << out.message;
  EXPECT_EQ(loaded.maindata, game.maindata);
  EXPECT_EQ(loaded.promotions, game.promotions);
  EXPECT_EQ(loaded.roster.names, game.roster.names);
  EXPECT_EQ(loaded.roster.codeline, game.roster.codeline);
  EXPECT_EQ(loaded.roster.longname, game.roster.longname);
  EXPECT_EQ(loaded.Championships, game.Championships);
  EXPECT_EQ(loaded.calendar, game.calendar);
  EXPECT_EQ(loaded.stipulations, game.stipulations);
  EXPECT_EQ(loaded.newslist, game.newslist);
  EXPECT_EQ(loaded.titlehistory, game.titlehistory);
  EXPECT_EQ(loaded.WLNames, game.WLNames);
  EXPECT_EQ(loaded.momentum, game.momentum);
  EXPECT_EQ(loaded.promrel, game.promrel);
  EXPECT_EQ(loaded.balance, game.balance);
  EXPECT_EQ(loaded.date, game.date);

  clock.now.minute = 30;
  ASSERT_TRUE(SaveGame(loaded, dir.folder(), "Sample1", clock).saved);
  auto second = SlotBytes(dir.path() / "Saved Games/Sample1");
  first.erase("Sample1.sav");
  second.erase("Sample1.sav");
  EXPECT_EQ(second, first);
}

// A month played, saved and loaded: the board answers "HOME" on the loaded game as it did on
// the played one, for the production levels the player had and for the dearest ones.
TEST(SaveSamplePack, AMonthPlayedLoadsWithTheBoardsAnswerUnchanged) {
  ScratchFolder dir;
  FakePrompter prompter;
  StdRng rng(45);
  auto sample = NewSampleGame(dir, prompter, rng);
  ASSERT_TRUE(sample);
  Game& game = *sample;
  DayPorts ports{rng};
  for (int day = 0; day < 31; ++day) {
    ASSERT_TRUE(NextDay(game, ports).advanced) << game.fulldate;
    game.maindata[md::DayButtonCaption] = "Next Day";  // the shows of the month are played past
    game.maindata[md::TodayHeader] = "End Of Day";
    game.DailyNewsList.clear();
  }
  FixedClock clock;
  ASSERT_TRUE(SaveGame(game, dir.folder(), "Month1", clock).saved);
  Game loaded;
  const LoadOutcome out = LoadGame(loaded, dir.folder(), "Month1");
  ASSERT_TRUE(out.loaded) << out.message;
  EXPECT_EQ(loaded.balance, game.balance);
  EXPECT_EQ(loaded.promotions, game.promotions);
  EXPECT_EQ(HomeRefusal(loaded), HomeRefusal(game));
  const std::size_t own = *PlayerRecord(game);
  for (Game* g : {&game, &loaded}) Set(g->promotions, own + prom::BigShowProduction, "20");
  EXPECT_EQ(HomeRefusal(loaded), HomeRefusal(game));
}

}  // namespace
}  // namespace tb::test
