#pragma once
// The player's win/loss table: five parallel lists in Game (WLNames, WLGenders, WLWins,
// WLLosses, momentum), one row per worker of the player's roster, found by exact name.
#include <cstddef>
#include <limits>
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

// Every row of `from` takes the name `to` (a worker renamed).
void RenameWinLossRows(Game& g, std::string_view from, const std::string& to);
// One more win on each row whose name is among `winners`, one more loss on each among `losers`.
void TallyWinLoss(Game& g, const std::vector<std::string>& winners, const std::vector<std::string>& losers);

// No bound on that side of MoveWithin.
inline constexpr long long kNoFloor = std::numeric_limits<long long>::min();
inline constexpr long long kNoCeiling = std::numeric_limits<long long>::max();
// A stored figure (morale, momentum) moved by `delta` and kept within lo..hi: each rule keeps
// its own bounds.
void MoveWithin(std::string& value, long long delta, long long lo, long long hi);
// The momentum of every win/loss row of that name moved by `delta` within lo..hi.
void ChangeWorkerMomentum(Game& g, std::string_view name, long long delta, long long lo, long long hi);

}  // namespace tb
