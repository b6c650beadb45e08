#include "data/show_run.h"

#include "data/game.h"
#include "data/promotion.h"

namespace tb {

void SetResultsLineUp(Game& g) { g.run.resultsMode = ResultsMode::LineUp; }

void SetResultsOk(Game& g) {
  g.run.resultsMode = ResultsMode::Ok;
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

void ExpectedProdVals(Game& g) {
  const auto p = PlayerRecord(g);
  if (!p) return;
  static constexpr ExpectedProduction kLevels[] = {{2, 1, 3, 1},   {3, 2, 5, 2},    {6, 4, 7, 3},
                                                   {10, 8, 12, 6}, {12, 10, 16, 8}, {14, 12, 17, 10}};
  const std::string& level = At(g.promotions, *p + prom::Level);
  for (int l = 1; l <= 6; ++l)
    if (level == Str(l)) g.expectedProd = kLevels[l - 1];
}

}  // namespace tb
