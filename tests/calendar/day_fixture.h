#pragma once
// A small world for the day-advance tests: the player's promotion and one rival, no workers.
#include <string>

#include "data/game.h"
#include "data/promotion.h"
#include "data/maindata.h"

namespace tb::test {

// Sets a field of the promotion record at index `rec` (0 = the player's).
inline void SetProm(Game& g, std::size_t rec, std::size_t offset, std::string v) {
  Set(g.promotions, rec * kPromotionStride + offset, std::move(v));
}
inline const std::string& Prom(const Game& g, std::size_t rec, std::size_t offset) {
  return At(g.promotions, rec * kPromotionStride + offset);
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
  g.maindata.assign(md::kCurrentLength, "");
  g.maindata[md::OwnPromotion] = "ZWA";
  g.maindata[md::IndieStartDay] = "-";  // an existing promotion was taken over
  g.maindata[md::PromoterRating] = "50";
  g.maindata[md::EvaluationStatus] = "No";
  g.maindata[md::PresentationFreshness] = "70";
  g.maindata[md::PresentationPackage] = "2";
  g.maindata[md::NewLookDaysLeft] = "-";
  g.maindata[md::AShowOfferDays] = "-";
  g.promotions.assign(2 * kPromotionStride, "");
  SetProm(g, 0, prom::Initials, "ZWA");
  SetProm(g, 0, prom::Level, "3");
  SetProm(g, 0, prom::Owner, "Ilsa Marrow");
  SetProm(g, 1, prom::Initials, "KGW");
  SetProm(g, 1, prom::Level, "2");
  g.date = date;
  g.RefreshFullDate();
  return g;
}

}  // namespace tb::test
