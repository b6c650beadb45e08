/*
 * Runs the yearly resets: wins and losses when maindata asks for it, the three Big Show bonus
 * flags, both show TV money totals and then the player's weekly TV money.
 */
#include "calendar/end_of_day.h"

#include <string>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "world/monthly_money.h"

namespace tb {

void newyearresets(Game& g) {
  if (At(g.maindata, md::ResetWinsLosses) == "1") {
    for (auto& w : g.WLWins) w = "0";
    for (auto& l : g.WLLosses) l = "0";
  }
  for (std::size_t pos : {md::BigEventBonus1Used, md::BigEventBonus2Used, md::BigEventBonus3Used}) Set(g.maindata, pos, "N");
  Set(g.maindata, md::AShowTVMoney, "0");
  Set(g.maindata, md::BShowTVMoney, "0");
  // Skipped when there is no player record; the weekly figure is set with TvMoneyWhen::Later.
  if (auto b = PlayerRecord(g)) SetWeeklyShowTvMoney(g, *b, TvMoneyWhen::Later);
}

}  // namespace tb
