/*
 * Reads a flat figure-history list as records of fh::kStride fields, ignoring a short tail that
 * cannot fill a record. A record that IsFigurePart accepts is a part of the last full move before
 * it, so both functions carry that move forward while walking. MovesText appends each part to its
 * move's line, and FigureHistoryFaults sums the parts, checks the values against their bounds and
 * checks that each figure's moves join up.
 */
#include "support/figure_moves.h"

#include <map>

#include "data/figure_history.h"

namespace tb::test {

namespace fh = figurehistory;

std::vector<std::string> MovesText(const List& h) {
  std::vector<std::string> out;
  for (std::size_t b = 0; b + fh::kStride <= h.size(); b += fh::kStride) {
    if (IsFigurePart(h, b)) {
      // A part that comes before any move still gets a line, so its text is not dropped.
      if (out.empty()) out.emplace_back("(no move)");
      out.back() += " | " + h[b + fh::Amount] + " " + h[b + fh::Cause];
      continue;
    }
    const std::string title = h[b + fh::Title].empty() ? "" : " " + h[b + fh::Title];
    out.push_back(h[b + fh::Figure] + title + " " + h[b + fh::Before] + " -> " + h[b + fh::After] + ": " + h[b + fh::Cause]);
  }
  return out;
}

std::vector<std::string> FigureHistoryFaults(const List& h) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> last;  // each figure's last value, by figure and title
  std::string move;                         // the move the parts that follow belong to
  double moved = 0, parts = 0;
  bool hasParts = false;
  // A move with no parts is never checked; for 70 -> 68 with parts -3 and +1, the parts sum to -2,
  // which equals moved, so no fault.
  const auto closeMove = [&] {
    if (hasParts && parts != moved) faults.push_back(move + ": its parts add up to " + StrNum(parts));
  };
  for (std::size_t b = 0; b + fh::kStride <= h.size(); b += fh::kStride) {
    if (IsFigurePart(h, b)) {
      // Once a move is read, move holds at least its separating spaces and is never empty again,
      // so only parts ahead of the first move fault here.
      if (move.empty()) faults.push_back("a part without its move: " + h[b + fh::Cause]);
      parts += Val(h[b + fh::Amount]);
      hasParts = true;
      continue;
    }
    closeMove();
    const std::string& kind = h[b + fh::Figure];
    move = h[b + fh::Date] + " " + kind + " " + h[b + fh::Title] + " " + h[b + fh::Before] + " -> " + h[b + fh::After] +
           ": " + h[b + fh::Cause];
    moved = Val(h[b + fh::After]) - Val(h[b + fh::Before]), parts = 0, hasParts = false;
    // Only the rating starts at 1; momentum and titles may reach 0.
    const double low = kind == fh::kRating ? 1 : 0;
    for (std::size_t f : {fh::Before, fh::After})
      if (Val(h[b + f]) < low || Val(h[b + f]) > 100) faults.push_back(move + ": a value outside the bounds");
    // The key keeps each title apart from the others and from the plain figures.
    const std::string key = kind + "|" + h[b + fh::Title];
    if (const auto it = last.find(key); it != last.end() && it->second != h[b + fh::Before])
      faults.push_back(move + ": the last move ended at " + it->second);
    last[key] = h[b + fh::After];
  }
  // The last move has no later move to close it.
  closeMove();
  return faults;
}

}  // namespace tb::test
