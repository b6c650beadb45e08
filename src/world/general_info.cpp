#include "world/general_info.h"

#include "data/game.h"
#include "data/promotion.h"

namespace tb {

std::optional<std::string> TrainingCampRefusal(const Game& g) {
  const auto b = PlayerRecord(g);
  if (!b || At(g.promotions, *b + prom::Level) != "1") return std::nullopt;
  return "You must be at least a Level 2 Promotion to open a Training Camp.";
}

std::optional<std::string> TalkShowRefusal(const Game& g) {
  const auto b = PlayerRecord(g);
  if (!b) return std::nullopt;
  for (std::size_t k : {1, 2}) {
    const std::string& type = At(g.promotions, *b + prom::SlotType(k));
    if (type == "TV" || type == "PPV") return std::nullopt;
  }
  return "You need a primary television show before you can have a Talk Show Segment!";
}

}  // namespace tb
