#pragma once
// The figures' history as the tests read it.
#include <string>
#include <vector>

#include "data/text.h"

namespace tb::test {

// One text a move: "Rating 99 -> 100: Weekly review", a title's with its name ("Title Crown
// 70 -> 68: ..."), then each of its parts, " | +2 the locker room is happy".
std::vector<std::string> MovesText(const List& history);

// What the record must hold, each fault in a sentence: every value a move shows within its
// figure's bounds (the rating 1-100, the momentum 0-100, a title 0-100), each move's parts adding
// up to it, and each move of a figure starting where its last one ended.
std::vector<std::string> FigureHistoryFaults(const List& history);

}  // namespace tb::test
