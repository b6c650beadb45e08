#pragma once
// Hiring a venue for the player's show: the money checks that the venue screen and anyone else
// choosing a venue ask first.
#include <optional>
#include <string>
#include <string_view>

namespace tb {

struct Game;

// Why a venue of this hire cost (plain digits) may not be hired: the funds do not cover it, or
// the board blocks spending more than half the balance on one. A venue that costs "0" is always
// allowed.
std::optional<std::string> HireRefusal(const Game& g, std::string_view hirecost);

}  // namespace tb
