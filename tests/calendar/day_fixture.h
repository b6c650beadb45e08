#pragma once
// A small world for the day-advance tests: the player's promotion and one rival, no workers.
#include <string>

#include "data/game.h"

namespace tb::test {

inline constexpr std::size_t kRecord = 164;

// Sets a field of the promotion record at index `rec` (0 = the player's).
inline void SetProm(Game& g, std::size_t rec, std::size_t offset, std::string v) {
  Set(g.promotions, rec * kRecord + offset, std::move(v));
}
inline const std::string& Prom(const Game& g, std::size_t rec, std::size_t offset) {
  return At(g.promotions, rec * kRecord + offset);
}

// Appends a worker with the fields that the day's steps read; the rest stay "".
struct Worker {
  std::string name, promotion = "ZWA", pop = "50", morale = "70", roles = "2", ringstyle = "Basic Wrestler",
              retire = "3", tagteam = "no", stable = "no";
};
inline std::size_t AddWorker(Game& g, const Worker& w) {
  std::array<std::string, Roster::kFields> v{};
  g.roster.Append(v);
  const std::size_t i = g.roster.size() - 1;
  g.roster.names[i] = w.name;
  g.roster.promotion[i] = w.promotion;
  g.roster.pop[i] = w.pop;
  g.roster.morale[i] = w.morale;
  g.roster.roles[i] = w.roles;
  g.roster.ringstyle[i] = w.ringstyle;
  g.roster.retire[i] = w.retire;
  g.roster.tagteam[i] = w.tagteam;
  g.roster.stable[i] = w.stable;
  return i;
}

inline Game DayWorld(GameDate date = {"Sunday", "1", "January", "2023"}) {
  Game g;
  g.maindata.assign(447, "");
  g.maindata[0] = "ZWA";
  g.maindata[252] = "-";       // IndieStartDay: an existing promotion was taken over
  g.maindata[6] = "50";        // PromoterRating
  g.maindata[7] = "No";        // EvaluationStatus
  g.maindata[412] = "70";      // PresentationFreshness
  g.maindata[413] = "2";       // PresentationPackage
  g.maindata[414] = "-";       // NewLookDaysLeft
  g.maindata[418] = "-";       // AShowOfferDays
  g.promotions.assign(2 * kRecord, "");
  SetProm(g, 0, 0, "ZWA");
  SetProm(g, 0, 3, "3");
  SetProm(g, 0, 7, "Ilsa Marrow");
  SetProm(g, 1, 0, "KGW");
  SetProm(g, 1, 3, "2");
  g.date = date;
  g.RefreshFullDate();
  return g;
}

}  // namespace tb::test
