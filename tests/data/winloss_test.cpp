/*
 * Checks that a Game's win-loss lists stay parallel: removing a row by name drops the same index
 * from the names, wins, losses, genders and momentum lists, and FindWinLossRow then reports the
 * new positions.
 */
#include <gtest/gtest.h>

#include "data/game.h"
#include "data/winloss.h"

namespace tb {
namespace {

TEST(WinLoss, RemovingARowKeepsTheListsInStep) {
  Game g;
  // Each appended row starts with wins "0" and momentum "70", as the expected lists below show.
  for (const char* n : {"A", "B", "C", "D", "E"}) AppendWinLossRow(g, n, "Male");
  g.WLWins[3] = "4";
  g.momentum[4] = "91";
  // C sits at index 2. Removing it moves D's wins "4" down to index 2 and E's momentum "91" down
  // to index 3.
  RemoveWinLossRow(g, "C");
  EXPECT_EQ(g.WLNames, (List{"A", "B", "D", "E"}));
  EXPECT_EQ(g.WLWins, (List{"0", "0", "4", "0"}));
  EXPECT_EQ(g.momentum, (List{"70", "70", "70", "91"}));
  EXPECT_EQ(g.WLGenders.size(), 4u);
  EXPECT_EQ(g.WLLosses.size(), 4u);
  EXPECT_TRUE(FindWinLossRow(g, "C").empty());
  EXPECT_EQ(FindWinLossRow(g, "E"), (std::vector<std::size_t>{3}));
  // A name that is not in the lists leaves every list untouched.
  RemoveWinLossRow(g, "Nobody");
  EXPECT_EQ(g.WLNames.size(), 4u);
  ClearWinLoss(g);
  EXPECT_TRUE(g.WLNames.empty() && g.momentum.empty() && g.WLWins.empty());
}

}  // namespace
}  // namespace tb
