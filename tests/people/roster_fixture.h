#pragma once
// A small roster for the roster screen's tests: the player's promotion "ZCW" (level 3, minimum
// draw 60) from the home screen's fixture, with workers added one by one.
#include <string>
#include <vector>

#include "data/promotion.h"
#include "data/winloss.h"
#include "home/home_fixture.h"
#include "people/roster_model.h"

namespace tb::test {

// The fields a test sets; the rest take an ordinary fit face of ZCW.
struct RosterWorker {
  std::string name;
  std::string promotion = "ZCW", brand = "All", gender = "Male", roles = "2", faceheel = "Face", weight = "Heavy",
              ringstyle = "Brawler", retire = "5", injury = "0", cond = "100", pop = "50", ent = "50",
              micskills = "50", charisma = "50", hardcore = "50", morale = "70", wages = "1000",
              expires = "Free Agent", codeline = "";
};

inline void AddToRoster(Game& g, const RosterWorker& w) {
  Roster& r = g.roster;
  r.Append({w.name});
  r.promotion.back() = w.promotion;
  r.brand.back() = w.brand;
  r.gender.back() = w.gender;
  r.roles.back() = w.roles;
  r.faceheel.back() = w.faceheel;
  r.weight.back() = w.weight;
  r.ringstyle.back() = w.ringstyle;
  r.retire.back() = w.retire;
  r.injury.back() = w.injury;
  r.cond.back() = w.cond;
  r.pop.back() = w.pop;
  r.ent.back() = w.ent;
  r.micskills.back() = w.micskills;
  r.charisma.back() = w.charisma;
  r.hardcore.back() = w.hardcore;
  r.morale.back() = w.morale;
  r.wages.back() = w.wages;
  r.expires.back() = w.expires;
  r.codeline.back() = w.codeline;
}

inline Game RosterGame() {
  Game g = HomeGame();
  g.promotions[OwnBase(g) + prom::MinDraw] = "60";
  g.promotions[OwnBase(g) + prom::Brand1Name] = "-";
  g.promotions[OwnBase(g) + prom::Brand2Name] = "-";
  return g;
}

inline void SplitBrands(Game& g, const std::string& b1 = "Red", const std::string& b2 = "Blue") {
  g.promotions[OwnBase(g) + prom::RosterSplit] = "Yes";
  g.promotions[OwnBase(g) + prom::Brand1Name] = b1;
  g.promotions[OwnBase(g) + prom::Brand2Name] = b2;
}

// Column `c` of every row, top to bottom.
inline std::vector<std::string> Column(const RosterGrid& grid, std::size_t c = 0) {
  std::vector<std::string> out;
  for (const auto& row : grid.rows) out.push_back(row.at(c).text);
  return out;
}

}  // namespace tb::test
