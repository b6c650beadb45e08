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

}  // namespace
}  // namespace tb::test
