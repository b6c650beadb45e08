#pragma once
// The results history screen without its widgets: the results of every show of the game, as
// appended to "temphistory.tb1" after each show, chosen by year and then by show. A show's block
// is its info line ("<INFO> " and the show's label, which ends in the year and ")"), per match
// an optional "<HEADING> " line, a result line and a rating line, then "<END>" and the overall
// rating line.
#include <optional>
#include <string>
#include <vector>

#include "data/ports.h"
#include "data/text.h"

namespace tb {

// One row of the results grid.
struct HistoryRow {
  std::string text;
  bool headingColour = false;  // the scheme's heading colour
  bool bold = true;            // the grid's own font is bold
  int pointSize = 0;           // 0: the grid's own size
  double heightFactor = 1;     // times the grid's row height; wrapped rows grow with their text
};

// A wrapped row's height factor for text `width` twips wide in a column of `column` twips: w / c
// when the rounded width is a whole multiple of the column, else w / c + 1.
double WrappedRowFactor(double width, double column);
inline constexpr double kHistoryColumnTwips = 13400;

// The file's lines with the start of every show block indexed: read once when the screen opens.
class ResultsHistory {
 public:
  // False when the file cannot be read.
  bool Read(const fs::path& file);
  // Every year once, in the order it first appears.
  std::vector<std::string> Years() const;
  // The labels of a year's shows in file order.
  std::vector<std::string> ShowsOf(const std::string& year) const;
  // The rows of the first block with this label: an empty top row, per match its number, heading,
  // result, rating and an empty row, then the overall rating (bold, 16 points) and an empty row.
  // A block cut short shows what it holds, up to the next block or the file's end.
  std::vector<HistoryRow> Rows(const std::string& label, TextMeasure& measure) const;

 private:
  List lines_;
  struct Block {
    std::string label, year;
    std::size_t line = 0;  // the info line
  };
  std::vector<Block> blocks_;
};

// Where the screen's button leads: "HOME" from the home menu, "Back To Booking" from the booking.
enum class HistoryBack { Home, Booking };
std::string HistoryBackCaption(HistoryBack back);

struct ResultsHistoryModel {
  HistoryBack back = HistoryBack::Home;
  std::vector<std::string> years, shows;
  std::string year, show;  // the choices on view ("" when the lists are empty)
  std::vector<HistoryRow> rows;
  ResultsHistory history;

  // The openers: the years, the first year's shows in the order played, the first of them on
  // view. False, after the refusal, when the game has no history yet.
  bool Open(const GameFolder& folder, Prompter& prompter, HistoryBack from, TextMeasure& measure);
  // A year chosen: its shows newest first, the newest on view. Nothing when the file has gone.
  void ChooseYear(const GameFolder& folder, const std::string& chosen, TextMeasure& measure);
  // A show chosen from the list.
  void ChooseShow(const std::string& chosen, TextMeasure& measure);
};

}  // namespace tb
