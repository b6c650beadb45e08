#pragma once
// The history of the figures the player watches (Game::figurehistory): every real move of the
// promoter rating, of the player's promotion's momentum and of the value of each of the player's
// titles, with its date, the value before and after as the table holds them, and its cause in a
// short sentence. One writer appends the lines; it draws no number, files no news or mail and
// reads no clock. The figures' own writers (data/maindata.h, data/promotion.h,
// data/championship.h) call it; rivals' moves are not recorded.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/text.h"

namespace tb {

struct Game;

namespace figurehistory {
inline constexpr std::size_t kStride = 6;
enum Field : std::size_t {
  Date = 0,    // Game::fulldate when the figure moved
  Figure = 1,  // kRating, kMomentum or kTitle
  Title = 2,   // the title's name for kTitle, "" otherwise
  Before = 3,  // the value as the table held it before the move
  After = 4,   // and after it
  Cause = 5,   // why, in the game's own words
};
// The markers of the Figure field.
inline constexpr std::string_view kRating = "Rating";
inline constexpr std::string_view kMomentum = "Momentum";
inline constexpr std::string_view kTitle = "Title";
// The most lines kept: the oldest go when a new line would pass it. A sensible player's year
// records 270-350 lines at the busiest promotion (ZPG) and 100-240 at a founded one in its first
// three years, so this keeps eight years and more.
inline constexpr std::size_t kMostLines = 3000;
}  // namespace figurehistory
static_assert(figurehistory::Cause + 1 == figurehistory::kStride);

// Which figure a line is about: the rating, the momentum, or the title called `title`.
struct WatchedFigure {
  std::string_view kind;    // figurehistory::kRating, kMomentum or kTitle
  std::string_view title;   // the title's name for kTitle
};
inline WatchedFigure RatingFigure() { return {figurehistory::kRating, {}}; }
inline WatchedFigure MomentumFigure() { return {figurehistory::kMomentum, {}}; }
inline WatchedFigure TitleFigure(std::string_view name) { return {figurehistory::kTitle, name}; }

// Appends one line dated today for `figure` moving from `before` to `after` because of `cause`.
// Nothing is recorded when the two texts are equal. When the table would pass
// figurehistory::kMostLines, its oldest lines are dropped first.
void RecordFigureChange(Game& g, WatchedFigure figure, std::string_view before, std::string_view after,
                        std::string_view cause);

// One part of a move that is applied as a sum, and why.
struct FigurePart {
  long long amount = 0;
  std::string cause;
};
// The parts of a sum applied in one write, and the cause told when the figure's bounds cut it.
struct FigureParts {
  std::vector<FigurePart> parts;
  std::string bound;  // e.g. "Weekly review: kept within 1-100"
  long long Sum() const;
};

// Records a sum's move from `before` to `after` (texts as the table holds them): a line per
// non-zero part, each from where the last one ended, then a line `parts.bound` from the sum to
// `after` when the bounds cut it, so that the lines add up to the move. The parts count from
// IntVal(before), as the figures' sums do. Nothing is recorded when the figure did not move.
void RecordFigureParts(Game& g, WatchedFigure figure, std::string_view before, std::string_view after,
                       const FigureParts& parts);

// The number of whole lines in the table.
inline std::size_t FigureChangeCount(const List& lines) { return lines.size() / figurehistory::kStride; }

}  // namespace tb
