#pragma once
// The card line-up view: the matches booked so far, listed for the line-up screen while a show is
// being booked. It reads the card alone and changes nothing.
#include <cstddef>
#include <string>
#include <vector>

namespace tb {

struct Game;

struct LineUpRow {
  enum class Style { Bold, Heading, TitleLine };  // Heading: regular weight; TitleLine: heading colour, wrapped
  std::string text;
  Style style = Style::Bold;
};

// Where the screen's button leads: nowhere ("OK") until the booking screen opens the line-up,
// then back to the booking.
enum class LineUpReturn { None, Booking };
// The button's caption: "OK" or "Back To Booking".
std::string LineUpButtonCaption(LineUpReturn back);

struct CardLineUp {
  std::string heading = "Match Line Up";
  LineUpReturn back = LineUpReturn::Booking;
  std::string side = "The matches that you've booked for this show so far.";
  std::vector<LineUpRow> rows;  // row 0 is blank; every listed match ends with a blank row
};

// The title line of a booked record: the stipulation's heading and the title at stake.
std::string MatchTitleLine(const Game& g, std::size_t base);
// The line-up of the card: every booked slot up to numofmatches but the one open in the wizard.
CardLineUp BuildCardLineUp(const Game& g);

}  // namespace tb
