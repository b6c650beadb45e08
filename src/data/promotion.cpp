#include "data/promotion.h"

#include "data/listfile.h"

namespace tb {

std::optional<std::size_t> FindPromotion(const List& promotions, std::string_view initials) {
  for (std::size_t start = 0; start < promotions.size(); start += kPromotionStride) {
    if (promotions[start + prom::Initials] == initials) return start;
  }
  return std::nullopt;
}

bool ReadPromotionFile(const std::filesystem::path& path, List& record) {
  if (ReadListFile(path, record) && record.size() == kPromotionStride) return true;
  record.clear();
  return false;
}

}  // namespace tb
