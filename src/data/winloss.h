#pragma once
// The player's win/loss table: five parallel lists in Game (WLNames, WLGenders, WLWins,
// WLLosses, momentum), one row per worker of the player's roster, found by exact name.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

struct Game;

// Every row whose name equals `name` (normally none or one).
std::vector<std::size_t> FindWinLossRow(const Game& g, std::string_view name);
// A new row at the end: name, gender, "0" wins, "0" losses and the starting momentum.
void AppendWinLossRow(Game& g, const std::string& name, const std::string& gender, const std::string& momentum = "70");
// Removes that worker's rows from all five lists; later rows move up in order.
void RemoveWinLossRow(Game& g, std::string_view name);
// Empties all five lists.
void ClearWinLoss(Game& g);

}  // namespace tb
