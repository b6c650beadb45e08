/*
 * Sets the results screen's button mode and caption, fills the expected production levels from the
 * player's promotion level using a six-row table, and removes lines from the front of the
 * commentary script as the highlights play.
 */
#include "data/show_run.h"

#include <algorithm>

#include "data/game.h"
#include "data/promotion.h"

namespace tb {

void SetResultsLineUp(Game& g) { g.run.resultsMode = ResultsMode::LineUp; }

void SetResultsOk(Game& g) {
  g.run.resultsMode = ResultsMode::Ok;
  // The caption is cleared so that a caption left over from an earlier Details mode is not kept.
  g.run.detailsCaption.clear();
}

void SetResultsDetailsCaption(Game& g, std::string caption) {
  g.run.resultsMode = ResultsMode::Details;
  g.run.detailsCaption = std::move(caption);
}

std::string ResultsButtonCaption(const ShowRun& run) {
  switch (run.resultsMode) {
    case ResultsMode::LineUp: return "Back To Booking";
    case ResultsMode::Ok: return "OK";
    case ResultsMode::Details: return run.detailsCaption;
  }
  return "OK";
}

namespace {

// Row l-1 holds level l, in the order ExpValA, ExpValB, ExpValBS, ExpValH; level 4 gives {10, 8,
// 12, 6}.
constexpr ExpectedProduction kLevels[] = {{2, 1, 3, 1},   {3, 2, 5, 2},    {6, 4, 7, 3},
                                          {10, 8, 12, 6}, {12, 10, 16, 8}, {14, 12, 17, 10}};

}  // namespace

void ExpectedProdVals(Game& g) {
  const auto p = PlayerRecord(g);
  // Without a player record, the values already held stay as they are.
  if (!p) return;
  const std::string& level = At(g.promotions, *p + prom::Level);
  // The level's text must equal "1".."6" exactly, so "04" matches no row.
  for (int l = 1; l <= 6; ++l)
    if (level == Str(l)) g.expectedProd = kLevels[l - 1];
}

std::string HouseShowProductionOf(const Game& g, std::size_t r) {
  const std::string& own = At(g.promotions, r + prom::HouseShowProduction);
  if (own != "-") return own;
  const long long level = IntVal(At(g.promotions, r + prom::Level));
  // Level 3 gives row {6, 4, 7, 3} and so "3"; level 0 or 7 gives "1".
  return level >= 1 && level <= 6 ? Str(kLevels[level - 1].ExpValH) : "1";
}

void DropCommentaryBlanks(Game& g, std::string_view blank) {
  List& c = g.commentary;
  // Erases up to the first non-blank line, so a script made only of blank lines ends up empty.
  c.erase(c.begin(), std::find_if(c.begin(), c.end(), [&](const std::string& l) { return l != blank; }));
}

void TakeCommentaryLine(Game& g) {
  if (!g.commentary.empty()) g.commentary.erase(g.commentary.begin());
}

}  // namespace tb
