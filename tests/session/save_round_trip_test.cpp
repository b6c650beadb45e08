// A world played for a year, saved and loaded into a fresh game, comes back table for table; a
// save whose every game-state number is huge loads and plays without an overflow.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/card.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "round_trip.h"
#include "save_fixture.h"
#include "session/load.h"
#include "session/save.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "world/championship.h"
#include "world/feud.h"
#include "world/rival_growth.h"
#include "world/teams.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> OwnWorkersOf(const Game& g, const std::string& gender) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.promotion[i] == At(g.maindata, md::OwnPromotion) && At(g.roster.gender, i) == gender)
      out.push_back(g.roster.names[i]);
  return out;
}

// The player's changes of a first week: a tag team, a feud, a vacated title; and the first rival
// grown to its house show (the growth step that gives a named weekly "House" slot).
void MakeTheWorldMove(Game& g, FakePrompter& prompter) {
  const std::vector<std::string> men = OwnWorkersOf(g, "Male");
  ASSERT_GE(men.size(), 4u);
  SetWorkerTeam(g, TeamKind::TagTeam, men[0], "Round Trip Duo");
  SetWorkerTeam(g, TeamKind::TagTeam, men[1], "Round Trip Duo");
  FeudChoice feud;
  feud.picks = {men[2], men[3], "", ""};
  ASSERT_NE(StartFeud(g, feud), 0u);

  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t t = 0; t < g.Championships.size(); t += championships::kStride) {
    if (g.Championships[t + championships::Promotion] != own ||
        g.Championships[t + championships::Holder] == "Vacant")
      continue;
    prompter.ExpectAsk(true);
    ASSERT_TRUE(VacateTitleAction(g, prompter, own, g.Championships[t + championships::ChampionTitle]));
    break;
  }

  std::size_t rival = 0;
  while (rival < g.promotions.size() && g.promotions[rival + prom::Initials] == own) rival += kPromotionStride;
  ASSERT_LT(rival, g.promotions.size());
  Set(g.promotions, rival + prom::Level, "3");
  Set(g.promotions, rival + prom::Momentum, "95");
  Set(g.promotions, rival + prom::Slot3Name, "");
  Set(g.promotions, rival + prom::Slot4Name, "");
  Set(g.maindata, md::RivalGrowthDays, "200");
  ScriptedRng growthDraw({0.0});
  OtherFedsGrowth(g, growthDraw);
  ASSERT_EQ(At(g.promotions, rival + prom::Slot3Type), "House");
  ASSERT_FALSE(At(g.promotions, rival + prom::Slot3Name).empty());
}

TEST(SaveRoundTrip, AYearPlayedLoadsAsTheSameGame) {
  SampleGame sample(2031);
  ASSERT_TRUE(sample.game);
  Game& game = *sample.game;
  MakeTheWorldMove(game, sample.prompter);
  DayPorts ports{sample.rng, nullptr};
  const List titlesBefore = game.Championships;
  PlayDaysPastShows(game, ports, 365);
  if (HasFatalFailure()) return;
  EXPECT_NE(game.Championships, titlesBefore) << "no title changed in the year";

  FixedClock clock;
  const GameFolder folder = sample.dir.folder();
  ASSERT_TRUE(SaveGame(game, folder, "Year1", clock).saved);
  Game loaded;
  const LoadOutcome out = LoadGame(loaded, folder, "Year1");
  ASSERT_TRUE(out.loaded) << out.message;
  const std::vector<std::string> diffs = SavedTableDifferences(game, loaded);
  for (const std::string& d : diffs) ADD_FAILURE() << d;

  // The files the tables do not hold (results history, criteria) come back too: the loaded game
  // saved again writes the same bytes, its own name and header aside.
  ASSERT_TRUE(SaveGame(loaded, folder, "Year2", clock).saved);
  auto first = SlotBytes(folder.SavedGames() / "Year1");
  auto second = SlotBytes(folder.SavedGames() / "Year2");
  for (auto* files : {&first, &second})
    for (const char* name : {"Year1.sav", "Year2.sav", slotfile::kMaindata, slotfile::kEntryCounts}) files->erase(name);
  EXPECT_EQ(second, first);
}

// A damaged game state of numbers far beyond any the game makes loads, and sixty days are played
// from it without an overflow (the sanitizer build runs this too).
TEST(SaveRoundTrip, HugeGameStateNumbersPlaySixtyDays) {
  SampleGame sample(77);
  ASSERT_TRUE(sample.game);
  FixedClock clock;
  const GameFolder folder = sample.dir.folder();
  ASSERT_TRUE(SaveGame(*sample.game, folder, "Huge", clock).saved);
  const fs::path file = folder.SavedGames() / "Huge" / slotfile::kMaindata;
  List m;
  ASSERT_TRUE(ReadListFile(file, m));
  int replaced = 0;
  for (std::size_t i = 0; i < m.size(); ++i) {
    const std::string& e = m[i];
    const bool number = !e.empty() && e.find_first_not_of("0123456789.-") == std::string::npos &&
                        e.find_first_of("0123456789") != std::string::npos;
    if (number && i != md::DateDay && i != md::DateYear) {
      m[i] = "100000000000000000000";
      ++replaced;
    }
  }
  ASSERT_GT(replaced, 50);
  ASSERT_TRUE(WriteListFile(file, m));

  Game loaded;
  const LoadOutcome out = LoadGame(loaded, folder, "Huge");
  ASSERT_TRUE(out.loaded) << out.message;
  DayPorts ports{sample.rng, nullptr};
  PlayDaysPastShows(loaded, ports, 60);
}

// A large promotion passes a billion dollars within two seasons; its balance, and the month's
// opening balance the board's review reads, come back as saved rather than held at the bound of
// other file numbers.
TEST(SaveRoundTrip, ABalancePastABillionLoadsAsSaved) {
  SampleGame sample(78);
  ASSERT_TRUE(sample.game);
  FixedClock clock;
  const GameFolder folder = sample.dir.folder();
  sample.game->balance = 1'350'766'926;
  Set(sample.game->maindata, md::MonthStartBalance, "1290000000");
  ASSERT_TRUE(SaveGame(*sample.game, folder, "Rich", clock).saved);
  EXPECT_EQ(sample.game->balance, 1'350'766'926);

  Game loaded;
  const LoadOutcome out = LoadGame(loaded, folder, "Rich");
  ASSERT_TRUE(out.loaded) << out.message;
  EXPECT_EQ(loaded.balance, 1'350'766'926);
  EXPECT_EQ(IntVal(At(loaded.maindata, md::MonthStartBalance), kLargestMoney), 1'290'000'000);
}

// Ten years of a busy promotion's results history (four weekly shows and a Big Show a month, ten
// full matches each, every name at its longest) stay far below the size a slot file may have.
TEST(SaveRoundTrip, TenYearsOfResultsHistoryStayFarBelowTheFileBound) {
  const std::string name(30, 'W');
  List show = {"<INFO> " + std::string(60, 'S') + " (Wednesday 31st December 2036)"};
  for (int m = 0; m < card::kMatchCount; ++m) {
    show.push_back("<HEADING> " + std::string(80, 'H'));
    show.push_back(name + " & " + name + " & " + name + " & " + name + " defeated " + name + " & " + name +
                   " & " + name + " & " + name + " to win the " + std::string(60, 'T'));
    show.push_back("100.00");
  }
  show.push_back("<END>");
  const std::uintmax_t showsInTenYears = 10 * (53 * 4 + 12);
  EXPECT_LT(FormatListText(show).size() * showsInTenYears, kLargestDataFile / 4);
}

}  // namespace
}  // namespace tb::test
