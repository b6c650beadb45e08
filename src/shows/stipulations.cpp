#include "shows/stipulations.h"

#include "data/game.h"

namespace tb {

std::size_t StipulationRowCount(const List& table) { return table.size() / stipulations::kStride; }

std::optional<std::size_t> FindStipulation(const List& table, std::string_view matchType, std::string_view name) {
  std::optional<std::size_t> found;
  const std::size_t end = StipulationRowCount(table) * stipulations::kStride;
  for (std::size_t r = 0; r < end; r += stipulations::kStride)
    if (table[r + stipulations::MatchType] == matchType && table[r + stipulations::Name] == name) found = r;
  return found;
}

bool StipulationAllowsDq(const List& table, std::string_view matchType, std::string_view name) {
  const auto row = FindStipulation(table, matchType, name);
  return row && At(table, *row + stipulations::DqAllowed) == "Yes";
}

bool PromotionMayUse(std::string_view field, std::string_view initials) {
  if (field == "No" || field == initials) return true;
  // Plain-text search for "<key>": a key typed by the player may hold "*", "#" or "[".
  return Contains(field, "<" + std::string(initials) + ">");
}

void WearStipulation(List& table, std::size_t base) {
  using namespace stipulations;
  const auto wear = [&](std::size_t value, std::size_t by) {
    if (At(table, base + by) != "NA" && Val(At(table, base + by)) != 0) Set(table, base + value, StrNum(Val(At(table, base + value)) - Val(At(table, base + by))));
    if (Val(At(table, base + value)) < 0) Set(table, base + value, "0");
  };
  wear(Draw, DrawWear);
  wear(RatingBonus, RatingBonusWear);
}

std::vector<std::string> StipulationsOffered(const List& table, std::string_view matchType,
                                             std::string_view ownPromotion, std::string_view titleName) {
  std::vector<std::string> out;
  const std::size_t end = StipulationRowCount(table) * stipulations::kStride;
  for (std::size_t r = 0; r < end; r += stipulations::kStride) {
    const std::string& name = table[r + stipulations::Name];
    const std::string& titleOnly = table[r + stipulations::TitleOnly];
    if (table[r + stipulations::MatchType] != matchType) continue;
    if (name == "None" || name == "Tag Team") continue;
    if (!PromotionMayUse(table[r + stipulations::Promotions], ownPromotion)) continue;
    if (!(titleOnly == "No" || (titleOnly == "Yes" && titleName != "None"))) continue;
    out.push_back(name);
  }
  return out;
}

void stipulationregain(Game& g) {
  List& s = g.stipulations;
  for (std::size_t r = 0; r + stipulations::kStride <= s.size(); r += stipulations::kStride) {
    if (s[r + stipulations::MatchType].empty()) continue;
    const auto regain = [&](std::size_t value, std::size_t regainBy, std::size_t max) {
      if (s[r + regainBy] != "NA") s[r + value] = StrNum(Val(s[r + value]) + Val(s[r + regainBy]));
      if (Val(s[r + value]) > Val(s[r + max])) s[r + value] = s[r + max];
    };
    regain(stipulations::Draw, stipulations::DrawRegain, stipulations::DrawMax);
    regain(stipulations::RatingBonus, stipulations::RatingBonusRegain, stipulations::RatingBonusMax);
  }
}

}  // namespace tb
