#include "data/figure_history.h"

#include <iterator>

#include "data/game.h"

namespace tb {

void RecordFigureChange(Game& g, WatchedFigure figure, std::string_view before, std::string_view after,
                        std::string_view cause) {
  if (before == after) return;
  List& h = g.figurehistory;
  // A damaged tail (not a whole line) is dropped with the oldest lines, so that the table stays
  // in whole lines.
  h.resize(FigureChangeCount(h) * figurehistory::kStride);
  if (FigureChangeCount(h) >= figurehistory::kMostLines) {
    const std::size_t drop = (FigureChangeCount(h) - figurehistory::kMostLines + 1) * figurehistory::kStride;
    h.erase(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  h.insert(h.end(), {g.fulldate, std::string(figure.kind), std::string(figure.title), std::string(before),
                     std::string(after), std::string(cause)});
}

long long FigureParts::Sum() const {
  long long sum = 0;
  for (const FigurePart& p : parts) sum += p.amount;
  return sum;
}

void RecordFigureParts(Game& g, WatchedFigure figure, std::string_view before, std::string_view after,
                       const FigureParts& parts) {
  if (before == after) return;
  long long running = IntVal(before);
  std::string from(before);
  for (const FigurePart& p : parts.parts) {
    if (p.amount == 0) continue;
    running += p.amount;
    std::string to = Str(running);
    RecordFigureChange(g, figure, from, to, p.cause);
    from = std::move(to);
  }
  RecordFigureChange(g, figure, from, after, parts.bound);
}

}  // namespace tb
