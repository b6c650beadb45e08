#pragma once
// A played-show world: the booking world's player promotion "ZWA" at a level and minimum draw of
// the test's choosing, wrestlers with every field the simulation reads, and a scripted Rng.
#include <gtest/gtest.h>

#include <string>

#include "data/news.h"
#include "shows/card_fixture.h"

namespace tb::test {

struct Fighter {
  std::string name;
  std::string pop = "50", ent = "50", hardcore = "50", morale = "50", cond = "90", charisma = "50";
  std::string retire = "10";
  std::string promotion = "ZWA";
  std::string ringstyle = "Technical";
};

class ShowWorld : public CardWorld {
 public:
  ScriptedRng rng{{0.99}};  // every draw its highest value: no injury unless a test scripts one

  // The next draws: draw k of 1..n for each pair, then the highest value again.
  void Script(std::initializer_list<std::pair<int, int>> draws) {
    std::vector<double> v;
    for (auto [k, n] : draws) v.push_back((k - 0.5) / n);
    v.push_back(0.99);
    rng = ScriptedRng(v);
  }

  void SetUp() override {
    CardWorld::SetUp();
    Prom(prom::Level, "3");
    Prom(prom::MinDraw, "60");
  }
  void Prom(std::size_t f, std::string v) { Set(g.promotions, f, std::move(v)); }
  void Md(std::size_t pos, std::string v) { Set(g.maindata, pos, std::move(v)); }

  std::size_t Add(const Fighter& f) {
    AddWorker({.name = f.name, .promotion = f.promotion, .ringstyle = f.ringstyle, .pop = f.pop});
    const std::size_t i = g.roster.size() - 1;
    Roster& r = g.roster;
    r.ent[i] = f.ent;
    r.hardcore[i] = f.hardcore;
    r.morale[i] = f.morale;
    r.cond[i] = f.cond;
    r.charisma[i] = f.charisma;
    r.retire[i] = f.retire;
    return i;
  }
  // Books match n with its participants in places 1, 2, ...
  void BookWith(int n, const std::string& type, std::initializer_list<std::string> who,
                const std::string& stip = "None", const std::string& title = "None") {
    Book(n, type, stip, title);
    int k = 1;
    for (const std::string& w : who) Set(g.matches, card::MatchBase(n) + card::Participant(k++), w);
  }
  // Sets match n's winner (a participant or a side's name) and win type.
  void Win(int n, const std::string& w, const std::string& wintype = "Normal") {
    Set(g.matches, card::MatchBase(n) + card::Winner, w);
    Set(g.matches, card::MatchBase(n) + card::WinType, wintype);
  }
  // Names match n's sides, Team1Name first.
  void Teams(int n, std::initializer_list<std::string> names) {
    int k = 1;
    for (const std::string& s : names) Set(g.matches, card::MatchBase(n) + card::TeamName(k++), s);
  }
  // A stipulation row with the simulation's fields.
  void StipRow(const std::string& type, const std::string& name, std::string draw, std::string bonus,
               std::string danger = "0", std::string skill = "", std::string drawWear = "NA",
               std::string bonusWear = "NA") {
    Stipulation(type, name);
    const std::size_t r = g.stipulations.size() - stipulations::kStride;
    g.stipulations[r + stipulations::Draw] = std::move(draw);
    g.stipulations[r + stipulations::RatingBonus] = std::move(bonus);
    g.stipulations[r + stipulations::Danger] = std::move(danger);
    g.stipulations[r + stipulations::SkillRule] = std::move(skill);
    g.stipulations[r + stipulations::DrawWear] = std::move(drawWear);
    g.stipulations[r + stipulations::RatingBonusWear] = std::move(bonusWear);
  }
  const std::string& Rating(int n) const { return g.show.matchrating[static_cast<std::size_t>(n - 1)]; }
};

}  // namespace tb::test
