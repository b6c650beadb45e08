/*
 * Checks rivalcardpositions, which sets each rival worker's card role from pop measured against
 * the promotion's MinDraw.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "support/fakes.h"
#include "world/rivals.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::SetProm;

TEST(DailyUpkeep, RivalCardPositionsByDrawAgainstTheThreshold) {
  Game g = DayWorld();
  SetProm(g, 1, prom::MinDraw, "60");
  SetProm(g, 0, prom::MinDraw, "60");
  struct Case { test::Worker w; const char* want; };
  // With MinDraw 60, pop 60 gives "3", 48 gives "2" and 47 gives "1". Role "0" stays. A retirement
  // of "D" is still ranked, but "R", non-workers, free agents and ZWA's workers get "1".
  const Case cases[] = {
      {{.name = "a", .promotion = "KGW", .pop = "60", .roles = "1"}, "3"},
      {{.name = "b", .promotion = "KGW", .pop = "48", .roles = "1"}, "2"},
      {{.name = "c", .promotion = "KGW", .pop = "47", .roles = "3"}, "1"},
      {{.name = "d", .promotion = "KGW", .pop = "90", .roles = "0"}, "0"},
      {{.name = "e", .promotion = "KGW", .pop = "90", .roles = "1", .retire = "D"}, "3"},
      {{.name = "f", .promotion = "KGW", .pop = "90", .roles = "1", .retire = "R"}, "1"},
      {{.name = "g", .promotion = "KGW", .pop = "90", .roles = "1", .ringstyle = "Non-Worker"}, "1"},
      {{.name = "h", .promotion = "Free Agent", .pop = "90", .roles = "1"}, "1"},
      {{.name = "i", .promotion = "ZWA", .pop = "90", .roles = "1"}, "1"},
  };
  for (const auto& c : cases) AddWorker(g, c.w);
  rivalcardpositions(g);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(g.roster.roles[i], cases[i].want) << cases[i].w.name;
}

}  // namespace
}  // namespace tb
