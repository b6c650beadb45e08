#pragma once
// A promotion with two brands and a roster big enough to split, for the brand and draft tests.
#include <string>

#include "calendar/day_fixture.h"
#include "world/championship.h"

namespace tb::test {

// Appends a worker of the draft's columns; returns the roster index.
struct DraftWorker {
  std::string name, promotion = "ZWA", pop = "50", ent = "50", gender = "Male", roles = "2", retire = "3",
              injury = "0", status = "";
};
inline std::size_t AddDraftWorker(Game& g, const DraftWorker& w) {
  const std::size_t i = AddWorker(g, {.name = w.name, .promotion = w.promotion, .pop = w.pop, .roles = w.roles,
                                      .retire = w.retire});
  g.roster.ent[i] = w.ent;
  g.roster.gender[i] = w.gender;
  g.roster.injury[i] = w.injury;
  g.roster.status[i] = w.status;
  g.roster.brand[i] = "All";
  g.roster.hardcore[i] = g.roster.charisma[i] = g.roster.micskills[i] = "40";
  return i;
}

// "ZWA" with the brands "Red" and "Blue", the split off, `wrestlers` wrestlers "W00", "W01", ...
// of rising draw; "KGW" is its developmental territory.
inline Game DraftWorld(int wrestlers) {
  Game g = DayWorld();
  SetProm(g, 0, prom::Brand1Name, "Red");
  SetProm(g, 0, prom::Brand2Name, "Blue");
  SetProm(g, 0, prom::RosterSplit, "No");
  SetProm(g, 0, prom::Momentum, "50");
  g.maindata[md::DaysSinceBrandSplit] = "-";
  for (int k = 0; k < wrestlers; ++k) {
    const std::string n = (k < 10 ? "W0" : "W") + Str(k);
    AddDraftWorker(g, {.name = n, .pop = Str(10 + k)});
  }
  g.promrel = {"ZWA", "KGW", "DEV", "-", "", "", "0", "0", "0", "-", "0", "-"};
  return g;
}

// Appends a title: singles holder, or the members of a team.
inline void AddDraftTitle(Game& g, const std::string& promotion, const std::string& championTitle,
                          const std::string& type, const std::string& level, const std::string& holder,
                          const std::string& m1 = "", const std::string& m2 = "", const std::string& m3 = "") {
  namespace ch = championships;
  const std::size_t b = g.Championships.size();
  g.Championships.resize(b + ch::kStride);
  g.Championships[b + ch::Promotion] = promotion;
  g.Championships[b + ch::Name] = championTitle;
  g.Championships[b + ch::ChampionTitle] = championTitle;
  g.Championships[b + ch::Holder] = holder;
  g.Championships[b + ch::HolderMember1] = m1;
  g.Championships[b + ch::HolderMember2] = m2;
  g.Championships[b + ch::HolderMember3] = m3;
  g.Championships[b + ch::Tags] = "<TYP=" + type + "><TITLE>";
  g.Championships[b + ch::CardLevel] = level;
}

}  // namespace tb::test
