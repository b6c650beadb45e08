#pragma once
// The ranking of every promotion of the world: by level, largest first, then by audience.
#include <string>
#include <vector>

#include "data/text.h"

namespace tb {

struct Game;

// The names of the ranked promotions, best first: levels "6" down to "1" (other levels and
// empty names are left out); within a level by score, highest first (levels 1-3: the two base
// attendances; 4-6: the viewers of the televised A-Shows). Equal scores keep table order.
List CreateRankings(const Game& g);

// The 1-based place of the promotion of this name in today's rankings (the last place when
// names repeat); 0 when it is not ranked.
long long RankOf(const Game& g, const std::string& name);

// "st", "nd", "rd" or "th" for a position (11, 12 and 13 take "th").
std::string OrdinalSuffix(long long n);

// A row of the rankings view: "1st", the promotion's name, and whether it is the player's
// promotion (shown in the highlight colour).
struct RankingRow {
  std::string position, name;
  bool player = false;
};
// Today's rankings as the view shows them; `playerName` is the name of the player's promotion.
std::vector<RankingRow> RankingRows(const Game& g, const std::string& playerName);
// The rows the rankings grid shows at once (its header included): all of them up to 21, then 21
// and the rest by scrolling.
inline constexpr int kRankingGridMaxRows = 21;
int RankingGridVisibleRows(std::size_t promotions);

}  // namespace tb
