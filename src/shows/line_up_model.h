#pragma once
// The card line-up view: the matches booked so far, listed for the line-up screen while a show is
// being booked. It reads the card alone and changes nothing.
#include <cstddef>
#include <string>
#include <vector>

#include "data/card.h"

namespace tb {

struct Game;

struct LineUpRow {
  enum class Style { Bold, Heading, TitleLine };  // Heading: regular weight; TitleLine: heading colour, wrapped
  std::string text;
  Style style = Style::Bold;
};

struct CardLineUp {
  std::string heading = "Match Line Up";
  std::string side = "The matches that you've booked for this show so far.";
  std::vector<LineUpRow> rows;  // row 0 is blank; every listed match ends with a blank row
};

// Who faces whom in the record at `base`: its participants or side names by match type, or one
// "Featuring N Participants" for a battle royal.
std::vector<std::string> MatchSides(const Game& g, std::size_t base);
// The line-up of the card: every booked slot up to numofmatches but the one open in the wizard.
CardLineUp BuildCardLineUp(const Game& g);

}  // namespace tb
