#include "shows/stipulations.h"

#include "data/game.h"

namespace tb {

bool PromotionMayUse(std::string_view field, std::string_view initials) {
  if (field == "No" || field == initials) return true;
  // Plain-text search for "<key>": a key typed by the player may hold "*", "#" or "[".
  return Contains(field, "<" + std::string(initials) + ">");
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
