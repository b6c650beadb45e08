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

inline Game DayWorld(GameDate date = {"Sunday", "1", "January", "2023"}) {
  Game g;
  g.maindata.assign(447, "");
  g.maindata[0] = "ZWA";
  g.maindata[252] = "-";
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
