#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "shows/stipulations.h"

namespace tb {
namespace {

using test::DayWorld;

// One stipulation row with the given draw/bonus values; the rest of the row is filler.
List Row(const char* type, const char* draw, const char* drawMax, const char* drawRegain, const char* bonus,
         const char* bonusMax, const char* bonusRegain) {
  List r(stipulations::kStride, "x");
  r[stipulations::MatchType] = type;
  r[stipulations::Draw] = draw;
  r[stipulations::RatingBonus] = bonus;
  r[stipulations::DrawMax] = drawMax;
  r[stipulations::RatingBonusMax] = bonusMax;
  r[stipulations::DrawRegain] = drawRegain;
  r[stipulations::RatingBonusRegain] = bonusRegain;
  return r;
}

TEST(StipulationRegain, ValuesRegainUpToTheirMaxima) {
  struct Case { List before; const char* draw; const char* bonus; };
  const Case cases[] = {
      {Row("Cage", "5", "10", "1", "2", "8", "2"), "6", "4"},
      {Row("Cage", "9.5", "10", "1", "7", "8", "3"), "10", "8"},   // capped at the max, as stored
      {Row("Cage", "12", "10", "NA", "9", "8", "NA"), "10", "8"},  // no regain, still brought down
      {Row("Cage", "4", "10", "NA", "3", "8", "NA"), "4", "3"},
      {Row("Cage", "1", "10", "0.5", "1", "8", "0.25"), "1.5", "1.25"},
      {Row("", "1", "10", "5", "1", "8", "5"), "1", "1"},          // no row
  };
  for (const auto& c : cases) {
    Game g = DayWorld();
    g.stipulations = c.before;
    stipulationregain(g);
    EXPECT_EQ(g.stipulations[8], c.draw) << c.before[8];
    EXPECT_EQ(g.stipulations[9], c.bonus) << c.before[9];
  }
  Game partial = DayWorld();
  partial.stipulations = List(18, "5");  // not a whole row: left alone
  stipulationregain(partial);
  EXPECT_EQ(partial.stipulations, List(18, "5"));
}
}  // namespace
}  // namespace tb
