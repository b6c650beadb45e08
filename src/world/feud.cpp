#include "world/feud.h"

#include <algorithm>
#include <unordered_set>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/roster.h"

namespace tb {

bool FeudSlotFree(const List& m, std::size_t k) { return At(m, md::FeudType(k)).empty(); }

std::string FeudSide1Name(const List& m, std::size_t k) {
  return At(m, md::FeudType(k)) == "Tag Team" ? At(m, md::FeudTeam1Name(k)) : At(m, md::FeudWrestler1(k));
}

std::string FeudSide2Name(const List& m, std::size_t k) {
  return At(m, md::FeudType(k)) == "Tag Team" ? At(m, md::FeudTeam2Name(k)) : At(m, md::FeudWrestler2(k));
}

std::string FeudDisplayName(const List& m, std::size_t k) { return FeudSide1Name(m, k) + " vs " + FeudSide2Name(m, k); }

void LoadStartingFeuds(List& m, const List& lines, const Roster& roster, const std::string& own) {
  std::unordered_set<std::string> ownWorkers;
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (At(roster.promotion, i) == own) ownWorkers.insert(roster.names[i]);
  auto onRoster = [&](const std::string& n) { return ownWorkers.count(n) > 0; };

  const std::size_t feuds = lines.size() / md::kFeudStride;  // a cut-off last feud is ignored
  for (std::size_t k = 1; k <= md::kFeudSlots && k <= feuds; ++k) {
    const std::size_t from = (k - 1) * md::kFeudStride, b = md::FeudBase(k);
    for (std::size_t f = 0; f < md::kFeudStride; ++f) Set(m, b + f, lines[from + f]);
    Set(m, md::FeudSide1Wins(k), "-");
    Set(m, md::FeudSide2Wins(k), "-");
    const std::string &w3 = m[md::FeudWrestler3(k)], &w4 = m[md::FeudWrestler4(k)];
    const bool ok = onRoster(m[md::FeudWrestler1(k)]) && onRoster(m[md::FeudWrestler2(k)]) &&
                    (w3 == "-" || onRoster(w3)) && (w4 == "-" || onRoster(w4));
    if (!ok)
      for (std::size_t f = 0; f < md::kFeudStride; ++f) m[b + f] = "";
  }
}

bool NoteHotFeudRecord(List& m, std::size_t k) {
  if (IntVal(At(m, md::FeudDays(k))) <= IntVal(At(m, md::RecordHotFeudDays))) return false;
  const bool singles = At(m, md::FeudType(k)) == "Singles";
  Set(m, md::RecordHotFeudDays, At(m, md::FeudDays(k)));
  Set(m, md::RecordHotFeudName, singles ? At(m, md::FeudWrestler1(k)) + " vs " + At(m, md::FeudWrestler2(k))
                                        : At(m, md::FeudTeam1Name(k)) + " vs " + At(m, md::FeudTeam2Name(k)));
  return true;
}

void feuddecay(Game& g, Rng& rng) {
  List& m = g.maindata;
  const bool coolingDay = g.date.day == "Tuesday" || g.date.day == "Friday";
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    // A slot the game-state list does not hold is left alone, never written.
    if (md::FeudTeam2Name(k) >= m.size() || m[md::FeudType(k)].empty()) continue;
    const long long days = IntVal(m[md::FeudDays(k)]) + 1;
    m[md::FeudDays(k)] = Str(days);
    if (days < 14) continue;
    const long long life = std::max(IntVal(m[md::FeudLife(k)]) - 1, 2LL);
    m[md::FeudLife(k)] = Str(life);
    if (m[md::FeudState(k)] != "Cold") {
      if (coolingDay && rng.Draw(static_cast<int>(std::min(life, 1000000LL))) == 1) {
        m[md::FeudState(k)] = "Cold";
        NoteHotFeudRecord(m, k);
      }
    }
    // Tested again after the draw: a feud that went Cold today loses heat today.
    if (m[md::FeudState(k)] == "Cold") m[md::FeudHeat(k)] = Str(Clamp(IntVal(m[md::FeudHeat(k)]) - 10, 1LL, 100LL));
  }
}

}  // namespace tb
