/*
 * Reads and wears rows of the flat stipulation table, where a row's fields sit at base + field.
 * FindStipulation picks a row by its two keys, StipulationAllowsDq reads the DqAllowed flag of
 * that row, and WearStipulation works on a base the caller already holds.
 */
#include "data/stipulations.h"

#include "data/game.h"

namespace tb {

std::size_t StipulationRowCount(const List& table) { return table.size() / stipulations::kStride; }

std::optional<std::size_t> FindStipulation(const List& table, std::string_view matchType, std::string_view name) {
  std::optional<std::size_t> found;
  // The end is rounded down to whole rows, so r + field stays inside the vector.
  const std::size_t end = StipulationRowCount(table) * stipulations::kStride;
  for (std::size_t r = 0; r < end; r += stipulations::kStride)
    if (table[r + stipulations::MatchType] == matchType && table[r + stipulations::Name] == name) found = r;
  return found;
}

bool StipulationAllowsDq(const List& table, std::string_view matchType, std::string_view name) {
  const auto row = FindStipulation(table, matchType, name);
  return row && At(table, *row + stipulations::DqAllowed) == "Yes";
}

void WearStipulation(List& table, std::size_t base) {
  using namespace stipulations;
  // Wear "0" also leaves the value alone. Draw "3" with DrawWear "5" becomes "-2", and the second
  // step then writes "0".
  const auto wear = [&](std::size_t value, std::size_t by) {
    if (At(table, base + by) != "NA" && Val(At(table, base + by)) != 0) Set(table, base + value, StrNum(Val(At(table, base + value)) - Val(At(table, base + by))));
    if (Val(At(table, base + value)) < 0) Set(table, base + value, "0");
  };
  wear(Draw, DrawWear);
  wear(RatingBonus, RatingBonusWear);
}

}  // namespace tb
