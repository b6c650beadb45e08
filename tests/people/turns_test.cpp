// A planned turn: one plan per worker, its fields as he stands when it is planned.
#include "people/turns.h"

#include <gtest/gtest.h>

#include "people/roster_fixture.h"

namespace tb {
namespace {

TEST(TurnPlan, OnePlanPerWorkerAsHeStandsNow) {
  Game g = test::RosterGame();
  test::SplitBrands(g);
  test::AddToRoster(g, {.name = "Vex", .brand = "Brand 2", .faceheel = "Heel", .pop = "75"});
  g.roster.tagteam.back() = "Storm";
  ASSERT_TRUE(PlanTurn(g, "Vex"));
  EXPECT_EQ(g.turns, (List{"Vex", "Heel", "Face", "Upper", "Storm", "Brand 2"}));
  // A second plan for him, or a plan for nobody, would be carried out twice or never.
  EXPECT_FALSE(PlanTurn(g, "Vex"));
  EXPECT_FALSE(PlanTurn(g, "Nobody"));
  EXPECT_EQ(g.turns.size(), turns::kStride);
}

}  // namespace
}  // namespace tb
