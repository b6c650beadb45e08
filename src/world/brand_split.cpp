#include "world/brand_split.h"

#include "data/game.h"
#include "data/maindata.h"

namespace tb {

void brandsplitdays(Game& g) {
  Set(g.maindata, md::DaysSinceBrandSplit, Str(IntVal(At(g.maindata, md::DaysSinceBrandSplit)) + 1));
}

}  // namespace tb
