#include "data/promotion.h"

namespace tb {

std::optional<std::size_t> FindPromotion(const List& promotions, std::string_view initials) {
  for (std::size_t start = 0; start < promotions.size(); start += kPromotionStride) {
    if (promotions[start + prom::Initials] == initials) return start;
  }
  return std::nullopt;
}

}  // namespace tb
