#include "world/rivals.h"

#include <string>
#include <unordered_map>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

void rivalcardpositions(Game& g) {
  // One pass over the roster: each worker has one employer, so a lookup by initials gives the
  // same result as walking the roster once per promotion.
  const std::string& own = At(g.maindata, md::OwnPromotion);
  std::unordered_map<std::string, double> minDraw;
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    const std::string& key = g.promotions[b + prom::Initials];
    if (!key.empty() && key != own) minDraw.emplace(key, Val(g.promotions[b + prom::MinDraw]));
  }
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    auto it = minDraw.find(At(r.promotion, i));
    if (it == minDraw.end()) continue;
    if (At(r.ringstyle, i) == "Non-Worker" || At(r.retire, i) == "R" || At(r.roles, i) == "0") continue;
    const double m = it->second, p = Val(At(r.pop, i));
    Set(r.roles, i, p >= m ? "3" : (p >= m - 12 ? "2" : "1"));
  }
}

}  // namespace tb
