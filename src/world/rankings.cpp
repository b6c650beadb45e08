/*
 * Builds the world ranking from the promotions table and shapes it for the rankings view.
 * CreateRankings makes one pass over the table per level, 6 down to 1, scoring each record with
 * RankingScore. RankOf and RankingRows each rebuild the whole ranking on every call, so they
 * follow the table as it is at that moment.
 */
#include "world/rankings.h"

#include <algorithm>
#include <vector>

#include "data/game.h"
#include "data/promotion.h"

namespace tb {

namespace {

// Levels up to 3 score base house plus TV attendance; higher levels score the viewers of slots 1
// and 2, counting each only when it is named and not of type House.
double RankingScore(const List& p, std::size_t b, int level) {
  if (level <= 3) return Val(At(p, b + prom::HouseAttendance)) + Val(At(p, b + prom::TVAttendance));
  double score = 0;
  for (std::size_t k : {1, 2})
    if (!At(p, b + prom::SlotName(k)).empty() && At(p, b + prom::SlotType(k)) != "House")
      score += Val(At(p, b + prom::SlotViewers(k)));
  return score;
}

}  // namespace

List CreateRankings(const Game& g) {
  struct Entry { std::string name; double score; };
  List out;
  for (int level = 6; level >= 1; --level) {
    std::vector<Entry> rows;
    for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride)
      if (g.promotions[b + prom::Level] == Str(level) && !g.promotions[b + prom::Name].empty())
        rows.push_back({g.promotions[b + prom::Name], RankingScore(g.promotions, b, level)});
    std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    for (auto& r : rows) out.push_back(std::move(r.name));
  }
  return out;
}

long long RankOf(const Game& g, const std::string& name) {
  const List ranking = CreateRankings(g);
  // Two promotions may share a name: the lower-placed one is the place given.
  auto it = std::find(ranking.rbegin(), ranking.rend(), name);
  // rend() minus the reverse iterator is the 1-based place from the front: in a list of five
  // names, a last match at index 2 gives 3.
  return it == ranking.rend() ? 0 : static_cast<long long>(ranking.rend() - it);
}

std::string OrdinalSuffix(long long n) {
  const long long last2 = n % 100, last = n % 10;
  if (last2 >= 11 && last2 <= 13) return "th";
  if (last == 1) return "st";
  if (last == 2) return "nd";
  if (last == 3) return "rd";
  return "th";
}

std::vector<RankingRow> RankingRows(const Game& g, const std::string& playerName) {
  std::vector<RankingRow> rows;
  long long n = 0;
  for (auto& name : CreateRankings(g)) {
    ++n;
    const bool player = name == playerName;
    rows.push_back({Str(n) + OrdinalSuffix(n), std::move(name), player});
  }
  return rows;
}

int RankingGridVisibleRows(std::size_t promotions) {
  // One row per promotion plus the header, capped: 12 promotions give 13 rows, 30 give 21.
  return static_cast<int>(std::min<std::size_t>(promotions + 1, kRankingGridMaxRows));
}

}  // namespace tb
