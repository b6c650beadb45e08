#include "shows/big_shows.h"

#include "data/game.h"
#include "data/maindata.h"

namespace tb {

void bigshowdayspromoted(Game& g) {
  if (At(g.maindata, md::NewPPVBuysLevel6) == "None") return;
  Set(g.maindata, md::NextBigShowDaysPromoted, Str(IntVal(At(g.maindata, md::NextBigShowDaysPromoted)) + 1));
}

}  // namespace tb
