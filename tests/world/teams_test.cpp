/*
 * Tests end-of-day cleanup on a six-worker roster: tagteamcleanup clears c's team, because c's
 * only partner d works for another promotion, and stablecleanup then dissolves the two-member
 * stable but keeps the four-member one.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "world/teams.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;

TEST(EndOfDay, SmallTeamsAndStablesOnTheRosterAreDissolved) {
  Game g = DayWorld();
  AddWorker(g, {.name = "a", .tagteam = "Iron Pair", .stable = "Duo"});
  AddWorker(g, {.name = "b", .tagteam = "Iron Pair", .stable = "Duo"});
  AddWorker(g, {.name = "c", .tagteam = "Left Alone", .stable = "Trio"});
  AddWorker(g, {.name = "d", .promotion = "KGW", .tagteam = "Left Alone", .stable = "Trio"});  // gone elsewhere
  AddWorker(g, {.name = "e", .stable = "Trio"});
  AddWorker(g, {.name = "f", .stable = "Trio"});
  tagteamcleanup(g);
  // Only c's entry changes; d's own team name stays as it was.
  EXPECT_EQ(g.roster.tagteam, (List{"Iron Pair", "Iron Pair", "no", "Left Alone", "no", "no"}));
  stablecleanup(g);
  EXPECT_EQ(g.roster.stable, (List{"no", "no", "Trio", "Trio", "Trio", "Trio"}));
}

}  // namespace
}  // namespace tb
