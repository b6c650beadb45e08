/*
 * Keeps the player's win/loss table as five parallel lists inside Game, where one index names the
 * same row in WLNames, WLGenders, WLWins, WLLosses and momentum. Rows are found, renamed and
 * tallied by exact name, and are removed from every list at once so the indices stay in step.
 * Counts and momentum are kept as text and go through IntVal and Str on each change.
 */
#include "data/winloss.h"

#include <algorithm>

#include "data/game.h"

namespace tb {

std::vector<std::size_t> FindWinLossRow(const Game& g, std::string_view name) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < g.WLNames.size(); ++i)
    if (g.WLNames[i] == name) rows.push_back(i);
  return rows;
}

// All five lists grow together, so the new row's index is the old WLNames size in each of them,
// provided they were equally long.
void AppendWinLossRow(Game& g, const std::string& name, const std::string& gender, const std::string& momentum) {
  g.WLNames.push_back(name);
  g.WLGenders.push_back(gender);
  g.WLWins.push_back("0");
  g.WLLosses.push_back("0");
  g.momentum.push_back(momentum);
}

void RemoveWinLossRow(Game& g, std::string_view name) {
  // Walk backwards so that removing a row never skips the next one; a list shorter than
  // WLNames (a damaged save) is only cut where it has the entry.
  for (std::size_t i = g.WLNames.size(); i-- > 0;) {
    if (g.WLNames[i] != name) continue;
    for (List* l : {&g.WLNames, &g.WLGenders, &g.WLWins, &g.WLLosses, &g.momentum})
      if (i < l->size()) l->erase(l->begin() + static_cast<long>(i));
  }
}

void ClearWinLoss(Game& g) {
  for (List* l : {&g.WLNames, &g.WLGenders, &g.WLWins, &g.WLLosses, &g.momentum}) l->clear();
}

void RenameWinLossRows(Game& g, std::string_view from, const std::string& to) {
  for (std::string& x : g.WLNames)
    if (x == from) x = to;
}

// A row gains at most one win and one loss per call, however often its name repeats; a name in
// both lists gets both.
void TallyWinLoss(Game& g, const std::vector<std::string>& winners, const std::vector<std::string>& losers) {
  const auto anyOf = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (std::size_t i = 0; i < g.WLNames.size(); ++i) {
    if (anyOf(winners, g.WLNames[i])) Set(g.WLWins, i, Str(IntVal(At(g.WLWins, i)) + 1));
    if (anyOf(losers, g.WLNames[i])) Set(g.WLLosses, i, Str(IntVal(At(g.WLLosses, i)) + 1));
  }
}

void MoveWithin(std::string& value, long long delta, long long lo, long long hi) {
  value = Str(Clamp(IntVal(value) + delta, lo, hi));
}

void ChangeWorkerMomentum(Game& g, std::string_view name, long long delta, long long lo, long long hi) {
  // Stops at the shorter of WLNames and momentum, so a row with no momentum entry is skipped
  // instead of read out of range.
  for (std::size_t w = 0; w < g.WLNames.size() && w < g.momentum.size(); ++w)
    if (g.WLNames[w] == name) MoveWithin(g.momentum[w], delta, lo, hi);
}

}  // namespace tb
