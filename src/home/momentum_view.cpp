/*
 * Formats the player's promotion momentum as a percentage for the home screen.
 */
#include "home/momentum_view.h"

#include "data/game.h"
#include "data/promotion.h"

namespace tb {

void RefreshMomentum(Game& g) {
  if (auto b = PlayerRecord(g)) g.momentumText = At(g.promotions, *b + prom::Momentum) + "%";
}

}  // namespace tb
