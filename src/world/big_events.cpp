/*
 * Holds the fixed table of three big events and matches a show name against one, ignoring case:
 * the exact name, the name after the promotion's prefix, or either followed by a blank and a short
 * edition.
 */
#include "world/big_events.h"

#include <string>

#include "data/text.h"

namespace tb {

const std::array<BigEvent, 3>& BigEvents() {
  static constexpr std::array<BigEvent, 3> kEvents{{
      {"spring ascension", 6, "*spring ascension backlash*", 5, 4},
      {"new year's reckoning", 4, "", 2.5, 2},
      {"summit showdown", 4, "", 2.5, 1.5},
  }};
  return kEvents;
}

bool QualifiesForBigEvent(std::string_view showName, const BigEvent& e) {
  const std::string name = ToLower(showName);
  // The exclusion is tested first, so a name matching it never qualifies even when it fits the
  // name rules below.
  if (*e.exclusion && Like(name, e.exclusion)) return false;
  const std::string plain = e.name;
  const std::string prefixed = ToLower(kBigEventPromotion) + " " + plain;
  if (name == plain || name == prefixed) return true;
  // Pattern texts are ours; the show name is only ever the text matched.
  const auto edition = [&](const std::string& base) {
    // Example: "summit showdown 2024" has 20 characters against 15 + 1 + 4 allowed and starts with
    // "summit showdown ", so it qualifies.
    return name.size() <= base.size() + 1 + static_cast<std::size_t>(e.suffixAllowance) &&
           name.size() > base.size() && name.compare(0, base.size() + 1, base + " ") == 0;
  };
  return edition(plain) || edition(prefixed);
}

}  // namespace tb
