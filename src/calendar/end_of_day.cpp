#include "calendar/end_of_day.h"

#include <string>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

namespace {

// The weekly shows' yearly TV money factors of a level.
struct LevelFigures { double aShow, bShow; };
constexpr LevelFigures kLevels[] = {{0, 0}, {25000, 10000}, {50000, 20000}, {200000, 80000}, {2000000, 800000},
                                    {20000000, 8000000}};

const LevelFigures* FiguresOf(const std::string& level) {
  if (level.size() != 1 || level[0] < '1' || level[0] > '6') return nullptr;
  return &kLevels[level[0] - '1'];
}

}  // namespace

void newyearresets(Game& g) {
  if (At(g.maindata, md::ResetWinsLosses) == "1") {
    for (auto& w : g.WLWins) w = "0";
    for (auto& l : g.WLLosses) l = "0";
  }
  for (std::size_t pos : {md::BigEventBonus1Used, md::BigEventBonus2Used, md::BigEventBonus3Used}) Set(g.maindata, pos, "N");
  Set(g.maindata, md::AShowTVMoney, "0");
  Set(g.maindata, md::BShowTVMoney, "0");
  auto b = PlayerRecord(g);
  if (!b) return;
  const LevelFigures* f = FiguresOf(g.promotions[*b + prom::Level]);
  if (!f || f->aShow == 0) return;
  const double share = Val(g.promotions[*b + prom::Momentum]) / 100;
  Set(g.maindata, md::AShowTVMoney, Str(static_cast<long long>(share * f->aShow)));
  Set(g.maindata, md::BShowTVMoney, Str(static_cast<long long>(share * f->bShow)));
}

}  // namespace tb
