// The yearly count-down of careers and the monthly drift of abilities.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "calendar/world_upkeep.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;

// Only 1 January counts down: the same workers on 1 February or on 2 January keep their values, so
// the step must check both the day and the month.
TEST(RetirementCountdown, OnFirstJanuaryActiveCareersLoseAYear) {
  const List before{"1", "5", "0", "D", "R", "", "30"};
  // Each numeric count drops by one but stops at 0, and the markers "D" and "R" and an empty value
  // pass through unchanged.
  const List counted{"0", "4", "0", "D", "R", "", "29"};
  for (const auto& [date, want] : {std::pair{GameDate{"Monday", "1", "January", "2024"}, counted},
                                   std::pair{GameDate{"Thursday", "1", "February", "2024"}, before},
                                   std::pair{GameDate{"Tuesday", "2", "January", "2024"}, before}}) {
    Game g = DayWorld(date);
    for (const auto& y : before) AddWorker(g, {.name = "w" + y, .retire = y});
    retirementcountdown(g);
    EXPECT_EQ(g.roster.retire, want) << g.fulldate;
  }
}

// From the table, a count of 15 or more may raise a skill by one, counts of 4 and 14 take no step,
// and 3 or less may lower one. In these cases draws 1 and 6 pick ent, 3 picks hardcore and 2 picks
// neither, and values outside 5 to 99 are brought back inside that range.
TEST(SkillDrift, YoungCareersMayRiseToNinetyNineOldOnesFallToFive) {
  struct Case { const char* retire; const char* ent; const char* hardcore; int draw; const char* entAfter; const char* hardcoreAfter; };
  const Case cases[] = {
      {"15", "50", "50", 1, "51", "50"},
      {"15", "50", "50", 6, "51", "50"},
      {"20", "50", "50", 3, "50", "51"},
      {"20", "50", "50", 2, "50", "50"},
      {"20", "99", "99", 1, "99", "99"},
      {"20", "120", "130", 5, "99", "99"},  // held at the ceiling whatever the draw
      {"14", "50", "50", 1, "50", "50"},
      {"4", "50", "50", 3, "50", "50"},
      {"3", "50", "50", 1, "49", "50"},
      {"0", "50", "50", 3, "50", "49"},
      {"2", "4", "3", 5, "5", "5"},          // held at the floor whatever the draw
      {"3", "5", "5", 1, "5", "5"},
      {"D", "150", "1", 1, "150", "1"},      // announced and retired careers never drift
      {"R", "150", "1", 3, "150", "1"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({"Thursday", "2", "February", "2023"});
    const std::size_t i = AddWorker(g, {.name = "w", .retire = c.retire});
    g.roster.ent[i] = c.ent;
    g.roster.hardcore[i] = c.hardcore;
    test::ScriptedRng rng({0.99});
    rng.QueueDraw(c.draw, 10);
    skilldrift(g, rng);
    EXPECT_EQ(g.roster.ent[i], c.entAfter) << c.retire << " draw " << c.draw;
    EXPECT_EQ(g.roster.hardcore[i], c.hardcoreAfter) << c.retire << " draw " << c.draw;
  }
}

// The mid-career worker must take no draw, or the single queued draw would go to it and the young
// worker would not rise.
TEST(SkillDrift, OnlyOnDayTwoAndOnlyDriftingCareersDraw) {
  Game g = DayWorld({"Thursday", "2", "February", "2023"});
  const std::size_t mid = AddWorker(g, {.name = "mid", .retire = "10"});
  const std::size_t young = AddWorker(g, {.name = "young", .retire = "18"});
  for (std::size_t i : {mid, young}) g.roster.ent[i] = g.roster.hardcore[i] = "50";
  test::ScriptedRng rng({0.99});
  rng.QueueDraw(1, 10);  // the young worker's draw: the mid-career one takes none
  skilldrift(g, rng);
  EXPECT_EQ(g.roster.ent[young], "51");
  EXPECT_EQ(g.roster.ent[mid], "50");

  // On day 3 the unscripted rng would draw 1, which raises a young worker's ent, so ent staying at
  // 51 shows that no drift ran.
  g.date.number = "3";
  test::ScriptedRng ones;
  skilldrift(g, ones);
  EXPECT_EQ(g.roster.ent[young], "51");
}

}  // namespace
}  // namespace tb
