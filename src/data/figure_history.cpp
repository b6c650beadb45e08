/*
 * Writes and reads the player's figure record, a flat list of 7-field lines in which each move
 * line may be followed by part lines that hold only an amount and a cause. RecordFigureChange and
 * RecordFigureSum write through AppendMove, which first trims the oldest moves with MakeRoom.
 * RecordFigureSum then appends the parts, any dropped fraction and any bounds' cut, so that they
 * add up to the move. The readers walk whole strides, and FigureHistoryFromLines rebuilds the
 * older 6-field layout by grouping chained lines into moves.
 */
#include "data/figure_history.h"

#include <iterator>

#include "data/game.h"

namespace tb {

namespace fh = figurehistory;

namespace {

// A signed amount as a part holds it: "+2", "-1", "+0.5".
std::string SignedAmount(double amount) { return (amount > 0 ? "+" : "") + StrNum(amount); }

// Makes room for one more move: a damaged tail (not a whole line) goes, then the oldest moves
// with their parts until fewer than the bound are left.
void MakeRoom(List& h) {
  // Truncating to a multiple of kStride drops a partial last line: 15 entries become 14, two whole
  // lines.
  h.resize(h.size() / fh::kStride * fh::kStride);
  if (h.size() / fh::kStride < fh::kMostMoves) return;  // fewer lines than the bound: fewer moves too
  std::size_t moves = FigureMoveCount(h);
  std::size_t cut = 0;
  // Each pass removes one line at cut and the part lines after it, counting a move only when that
  // line is not a part. The loop stops once fewer than kMostMoves remain, so after the append
  // there are at most kMostMoves.
  while (moves >= fh::kMostMoves && cut < h.size()) {
    if (!IsFigurePart(h, cut)) --moves;
    cut += fh::kStride;
    while (cut < h.size() && IsFigurePart(h, cut)) cut += fh::kStride;
  }
  h.erase(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(cut));
}

void AppendMove(Game& g, WatchedFigure figure, std::string_view before, std::string_view after, std::string_view cause) {
  MakeRoom(g.figurehistory);
  g.figurehistory.insert(g.figurehistory.end(), {g.fulldate, std::string(figure.kind), std::string(figure.title),
                                                 std::string(before), std::string(after), "", std::string(cause)});
}

void AppendPart(List& h, std::string amount, std::string cause) {
  h.insert(h.end(), {"", "", "", "", "", std::move(amount), std::move(cause)});
}

}  // namespace

void RecordFigureChange(Game& g, WatchedFigure figure, std::string_view before, std::string_view after,
                        std::string_view cause) {
  if (before == after) return;
  AppendMove(g, figure, before, after, cause);
}

long long FigureParts::Sum() const {
  long long sum = 0;
  for (const FigurePart& p : parts_) sum += p.amount;
  return sum;
}

void RecordFigureSum(Game& g, WatchedFigure figure, const FigureSum& sum, const FigureParts& parts) {
  if (sum.before == sum.after) return;
  AppendMove(g, figure, sum.before, sum.after, parts.Cause());
  for (const FigurePart& p : parts.Parts()) AppendPart(g.figurehistory, SignedAmount(static_cast<double>(p.amount)), p.cause);
  // With before "41.6" and start 41 from a whole-point writer, dropped is 41 - 41.6 = -0.6,
  // recorded as a part so that the parts still sum from the before text.
  if (const double dropped = sum.start - Val(sum.before); dropped != 0)
    AppendPart(g.figurehistory, SignedAmount(dropped), "a fraction dropped, the sum counts whole points");
  // Whatever the parts do not explain is the bounds' cut: start 95, parts +10 and after 100 give
  // 100 - 95 - 10 = -5.
  const double cut = Val(sum.after) - sum.start - static_cast<double>(parts.Sum());
  if (cut != 0)
    AppendPart(g.figurehistory, SignedAmount(cut), "kept within " + Str(sum.bounds.low) + "-" + Str(sum.bounds.high));
}

std::size_t FigureMoveCount(const List& h) {
  std::size_t moves = 0;
  for (std::size_t b = 0; b + fh::kStride <= h.size(); b += fh::kStride) moves += !IsFigurePart(h, b);
  return moves;
}

std::optional<std::string> LastRecordedValue(const List& h, WatchedFigure figure) {
  // Walks the lines newest first, so the latest move of the figure wins; the n-- > 0 test stops at
  // zero without unsigned wrap-around.
  for (std::size_t n = h.size() / fh::kStride; n-- > 0;) {
    const std::size_t b = n * fh::kStride;
    if (!IsFigurePart(h, b) && h[b + fh::Figure] == figure.kind && h[b + fh::Title] == figure.title)
      return h[b + fh::After];
  }
  return std::nullopt;
}

bool IsWholeFigureHistory(const List& h) {
  if (h.size() % fh::kStride != 0) return false;
  for (std::size_t b = 0; b < h.size(); b += fh::kStride) {
    if (!IsFigurePart(h, b)) continue;
    // A part on the first line would have no move to belong to.
    if (b == 0) return false;
    for (std::size_t f : {fh::Date, fh::Figure, fh::Title, fh::Before, fh::After})
      if (!h[b + f].empty()) return false;
  }
  return true;
}

namespace {

namespace fl = figurelines;

// The lead of a cause, "Weekly review" of "Weekly review: the locker room is happy"; "" when
// it has none.
std::string_view Lead(std::string_view cause) {
  const std::size_t colon = cause.find(": ");
  return colon == std::string_view::npos ? std::string_view() : cause.substr(0, colon);
}

// "... kept within 1-100": the bounds' cut of the sum before it.
bool BoundsCut(std::string_view cause) {
  const std::size_t at = cause.rfind("kept within ");
  return at != std::string_view::npos && Like(cause.substr(at), "kept within #*-#*");
}

}  // namespace

List FigureHistoryFromLines(const List& lines) {
  List out;
  const std::size_t count = lines.size() / fl::kStride;
  for (std::size_t first = 0; first < count;) {
    const auto line = [&](std::size_t n, std::size_t f) -> const std::string& { return lines[n * fl::kStride + f]; };
    const std::string_view lead = Lead(line(first, fl::Cause));
    std::size_t end = first + 1;
    // A run goes on while a line has the first line's date, figure and title, chains from the line
    // before it, and either shares the first line's lead or is a bounds' cut.
    for (; end < count; ++end) {
      const bool sameFigure = line(end, fl::Date) == line(first, fl::Date) && line(end, fl::Figure) == line(first, fl::Figure) &&
                              line(end, fl::Title) == line(first, fl::Title) && line(end, fl::Before) == line(end - 1, fl::After);
      const std::string_view cause = line(end, fl::Cause);
      if (!sameFigure || !((!lead.empty() && Lead(cause) == lead) || BoundsCut(cause))) break;
    }
    // A single line stays a move without parts; a longer run whose last after equals its first
    // before moved nothing and is dropped.
    if (end == first + 1) {
      out.insert(out.end(), {line(first, fl::Date), line(first, fl::Figure), line(first, fl::Title), line(first, fl::Before),
                             line(first, fl::After), "", line(first, fl::Cause)});
    } else if (line(first, fl::Before) != line(end - 1, fl::After)) {
      // One sum: its lead is the move's cause when its lines share one, and each line a part.
      bool shared = !lead.empty();
      for (std::size_t n = first; n < end; ++n) shared = shared && Lead(line(n, fl::Cause)) == lead;
      out.insert(out.end(), {line(first, fl::Date), line(first, fl::Figure), line(first, fl::Title), line(first, fl::Before),
                             line(end - 1, fl::After), "", shared ? std::string(lead) : line(first, fl::Cause)});
      for (std::size_t n = first; n < end; ++n) {
        const std::string& cause = line(n, fl::Cause);
        const double amount = Val(line(n, fl::After)) - Val(line(n, fl::Before));
        // When the lead is shared, it and its ": " are cut from each part's cause, leaving "the
        // locker room is happy"; a line that moved by zero adds no part.
        if (amount != 0) AppendPart(out, SignedAmount(amount), shared ? cause.substr(lead.size() + 2) : cause);
      }
    }
    first = end;
  }
  return out;
}

}  // namespace tb
