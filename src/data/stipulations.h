#pragma once
// The stipulation table (Game::stipulations): rows of 19 texts, one per pair of match type and
// stipulation name, in table order. Keys are compared exactly.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/text.h"

namespace tb {

struct Game;

namespace stipulations {
inline constexpr std::size_t kStride = 19;
enum Field : std::size_t {
  MatchType = 0,
  Name = 1,
  Heading = 2,
  DqAllowed = 3,       // "Yes" = the winner step asks for the win type
  GenericReports = 4,
  Flag5 = 5,
  FeudReports = 6,
  Danger = 7,
  Draw = 8,
  RatingBonus = 9,
  DrawMax = 10,
  RatingBonusMax = 11,
  DrawWear = 12,
  RatingBonusWear = 13,
  DrawRegain = 14,
  RatingBonusRegain = 15,
  Promotions = 16,     // "No", one key, or keys each between "<" and ">"
  SkillRule = 17,
  TitleOnly = 18,      // "No", "Yes" (only with a title at stake), anything else = never offered
};
}  // namespace stipulations

// Number of whole rows (a damaged tail is not counted).
std::size_t StipulationRowCount(const List& table);
// The base of the last row whose match type and name equal the keys, or nullopt.
std::optional<std::size_t> FindStipulation(const List& table, std::string_view matchType, std::string_view name);
// Whether a match of this type and stipulation lets the player choose the win type. A pair with
// no row allows no disqualification, so the winner step can always finish the booking.
bool StipulationAllowsDq(const List& table, std::string_view matchType, std::string_view name);
// One use of the row at `base` by a played match: the draw and rating appeal fall by their wear
// ("NA": none), then neither stays below 0.
void WearStipulation(List& table, std::size_t base);

}  // namespace tb
