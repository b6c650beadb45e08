#pragma once
// The history of the figures the player watches (Game::figurehistory): every real move of the
// promoter rating, of the player's promotion's momentum and of the value of each of the player's
// titles. A move is one write: its date, the value the table held before it and the value it held
// after it, and its cause in a short sentence. A sum applied in one write (the weekly review, the
// title upkeep, a show's totals) is one move whose parts follow it, each a signed amount with its
// cause, the bounds' cut among them, adding up to the move; so every value the record shows is one
// the figure held. The moves of one figure chain: each one's before is the last one's after.
//
// One writer appends the lines; it draws no number, files no news or mail and reads no clock. The
// figures' own writers (data/maindata.h, data/promotion.h, data/championship.h) call it and decide
// what to record: rivals' moves are not recorded.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/text.h"

namespace tb {

struct Game;

namespace figurehistory {
// A line is a move or a part. A part belongs to the move before it and holds only its amount
// and cause; the record never starts with one.
inline constexpr std::size_t kStride = 7;
enum Field : std::size_t {
  Date = 0,    // a move: Game::fulldate when the figure moved; a part: ""
  Figure = 1,  // a move: kRating, kMomentum or kTitle; a part: ""
  Title = 2,   // a title's move: the title's name; otherwise ""
  Before = 3,  // a move: the value the table held before it; a part: ""
  After = 4,   // a move: the value the table held after it; a part: ""
  Amount = 5,  // a part: its signed amount ("+2", "-1"); a move: "", which tells the two apart
  Cause = 6,   // why, in the game's own words
};
// The markers of the Figure field.
inline constexpr std::string_view kRating = "Rating";
inline constexpr std::string_view kMomentum = "Momentum";
inline constexpr std::string_view kTitle = "Title";
// The most moves kept: the oldest go, with their parts, when a new move would pass it. A
// sensible player's year records 270-350 moves at the busiest promotion (ZPG) and 100-240 at a
// founded one in its first three years, so this keeps eight years and more.
inline constexpr std::size_t kMostMoves = 3000;
}  // namespace figurehistory
static_assert(figurehistory::Cause + 1 == figurehistory::kStride);

// The layout that slots saved before a sum's parts were kept with their move hold: a line per
// move, a sum recorded part by part from the old value with the bounds' cut as a line of its own.
namespace figurelines {
inline constexpr std::size_t kStride = 6;
enum Field : std::size_t { Date = 0, Figure = 1, Title = 2, Before = 3, After = 4, Cause = 5 };
}  // namespace figurelines
static_assert(figurelines::Cause + 1 == figurelines::kStride);

// Which figure a move is about: the rating, the momentum, or the title called `title`.
struct WatchedFigure {
  std::string_view kind;    // figurehistory::kRating, kMomentum or kTitle
  std::string_view title;   // the title's name for kTitle
};
inline WatchedFigure RatingFigure() { return {figurehistory::kRating, {}}; }
inline WatchedFigure MomentumFigure() { return {figurehistory::kMomentum, {}}; }
inline WatchedFigure TitleFigure(std::string_view name) { return {figurehistory::kTitle, name}; }

// Appends one move dated today for `figure` from `before` to `after` because of `cause`.
// Nothing is recorded when the two texts are equal. When the record would pass
// figurehistory::kMostMoves, its oldest moves are dropped first, each with its parts.
void RecordFigureChange(Game& g, WatchedFigure figure, std::string_view before, std::string_view after,
                        std::string_view cause);

// One part of a sum, and why.
struct FigurePart {
  long long amount = 0;
  std::string cause;
};
// A sum applied in one write: the move's cause ("Weekly review") and its parts.
class FigureParts {
 public:
  explicit FigureParts(std::string cause) : cause_(std::move(cause)) {}
  // A part that moves nothing is not kept.
  void Add(long long amount, std::string cause) {
    if (amount != 0) parts_.push_back({amount, std::move(cause)});
  }
  long long Sum() const;
  const std::string& Cause() const { return cause_; }
  const std::vector<FigurePart>& Parts() const { return parts_; }

 private:
  std::string cause_;
  std::vector<FigurePart> parts_;
};

// The bounds a sum keeps a figure within; what they cut is a part of the move, "kept within 1-100".
struct FigureBounds {
  long long low = 0, high = 0;
  template <class T>
  constexpr T Keep(T value) const { return Clamp(value, static_cast<T>(low), static_cast<T>(high)); }
};
inline constexpr FigureBounds kRatingBounds{1, 100};
inline constexpr FigureBounds kMomentumBounds{0, 100};
// A title's sums (its upkeep, a title match); a new champion's reaction alone may leave it at 0.
inline constexpr FigureBounds kTitleBounds{1, 100};

// How a sum moved a figure: from `before` (the text the table held) to `after`, its parts added to
// `start`: the whole number of `before` for a writer that counts in whole points, else `before`.
struct FigureSum {
  std::string_view before;
  double start = 0;
  std::string_view after;
  FigureBounds bounds;
};
// Records a sum's move from its before to its after with its parts, then, each as a part of its
// own so that the parts add up to the move, the fraction of the value before that the sum left
// out, and the bounds' cut. Nothing is recorded when the figure did not move.
void RecordFigureSum(Game& g, WatchedFigure figure, const FigureSum& sum, const FigureParts& parts);

// True when the line at `base` is a part of the move before it.
inline bool IsFigurePart(const List& h, std::size_t base) { return !h[base + figurehistory::Amount].empty(); }
// The number of moves in the record (a damaged tail aside).
std::size_t FigureMoveCount(const List& h);
// The value the last recorded move of `figure` ended at; nullopt when the record holds none.
std::optional<std::string> LastRecordedValue(const List& h, WatchedFigure figure);

// True when `h` is a record this layout can hold: whole lines, no part without its move, and a
// part that holds only its amount and cause.
bool IsWholeFigureHistory(const List& h);
// A record of the older layout (figurelines, whole lines) in this one. A run of lines of one
// figure and day that chain and share the cause's lead ("Weekly review: ...", "<show>: ..."), or
// end in a bound's cut ("... kept within 1-100"), was one sum: it becomes one move, its lines its
// parts; a run that ends where it began leaves nothing.
List FigureHistoryFromLines(const List& lines);

}  // namespace tb
