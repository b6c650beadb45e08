#pragma once
// A small world for the booking screen's side of a show: the player's promotion "ZWA", an empty
// card of five matches on an "All" show, and helpers to add wrestlers and book records directly.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "shows/card.h"
#include "support/fakes.h"

namespace tb::test {

struct WorkerSpec {
  std::string name;
  std::string gender = "Male";
  std::string ent = "50";
  std::string promotion = "ZWA";
  std::string brand = "All";
  std::string injury = "0";
  std::string retire = "No";
  std::string ringstyle = "Technical";
  std::string pop = "40";
};

class CardWorld : public ::testing::Test {
 public:
  Game g;
  FakePrompter p;

  void SetUp() override {
    g.maindata.assign(md::kCurrentLength, "");
    Set(g.maindata, md::OwnPromotion, "ZWA");
    g.promotions.assign(kPromotionStride, "");
    Set(g.promotions, prom::Initials, "ZWA");
    Set(g.promotions, prom::Level, "3");
    g.date = {"Tuesday", "3", "March", "2026"};
    g.RefreshFullDate();
    ResetCard(g);
    g.show.brand = "All";
    g.show.nextshowtype = "Primary Show";
    g.show.numofmatches = 5;
  }

  void AddWorker(const WorkerSpec& w) {
    std::array<std::string, Roster::kFields> v{};
    g.roster.Append(v);
    const std::size_t i = g.roster.size() - 1;
    Roster& r = g.roster;
    r.names[i] = w.name;
    r.gender[i] = w.gender;
    r.ent[i] = w.ent;
    r.pop[i] = w.pop;
    r.promotion[i] = w.promotion;
    r.brand[i] = w.brand;
    r.injury[i] = w.injury;
    r.retire[i] = w.retire;
    r.ringstyle[i] = w.ringstyle;
  }
  // `count` wrestlers named prefix + 2-digit number, of one gender.
  void AddWorkers(const std::string& prefix, int count, const std::string& gender = "Male") {
    for (int k = 1; k <= count; ++k) AddWorker({prefix + (k < 10 ? "0" : "") + std::to_string(k), gender});
  }
  void BookOutside(const std::string& name, const std::string& date) {
    g.indydates.insert(g.indydates.end(), {name, date, "100"});
  }
  // Writes fields of record n (1..10) as a booked match would hold them.
  void Book(int n, const std::string& type, const std::string& stip = "None", const std::string& title = "None") {
    const std::size_t b = card::MatchBase(n);
    Set(g.matches, b + card::Number, std::to_string(n));
    Set(g.matches, b + card::Type, type);
    Set(g.matches, b + card::Stipulation, stip);
    Set(g.matches, b + card::Title, title);
    Set(g.matches, b + card::Winner, "Auto");
    Set(g.matches, b + card::WinType, "Auto");
  }
  const std::string& Field(int n, std::size_t f) const { return At(g.matches, card::MatchBase(n) + f); }
};

}  // namespace tb::test
