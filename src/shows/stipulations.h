#pragma once
// What booking offers a match after its type: the titles it may carry and the stipulations of the
// stipulation table, whose daily regain is here too. The table's layout and look-ups are
// data/stipulations.h.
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

// The titles a match may carry, in table order, without "None": promotion `promotion`'s titles of
// the kind and gender the match type wants (any gender for a mixed title or a battle royal), of
// the show's brand for the player's own titles, not already at stake on the card; a battle royal
// takes no title of the gender of a battle royal already on the card.
std::vector<std::string> TitlesOffered(const Game& g, std::string_view promotion, std::string_view matchType,
                                       std::string_view kindWanted, std::string_view genderWanted);

// Every day: stipulations win back draw and rating bonus up to their maxima.
void stipulationregain(Game& g);

}  // namespace tb
