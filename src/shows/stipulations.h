#pragma once
// The stipulation table's rules: which stipulations booking offers, and their daily regain. The
// table's layout and look-ups are data/stipulations.h.
#include <string>
#include <string_view>
#include <vector>

#include "data/stipulations.h"

namespace tb {

// Whether a row's promotions field lets the promotion with key `initials` book it: "No", the key
// itself, or the key between angle brackets. The key is compared as plain text.
bool PromotionMayUse(std::string_view promotionsField, std::string_view initials);
// The names offered for a match type after the title step, in table order, without "None".
std::vector<std::string> StipulationsOffered(const List& table, std::string_view matchType,
                                             std::string_view ownPromotion, std::string_view titleName);

// Every day: stipulations win back draw and rating bonus up to their maxima.
void stipulationregain(Game& g);

}  // namespace tb
