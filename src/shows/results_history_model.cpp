/*
 * Reads the results history file into its lines and indexes each show block by its info line.
 * ResultsHistory answers the year and show lists and turns one block into grid rows.
 * ResultsHistoryModel holds the screen's choices. Open reads the file and must come first, because
 * ChooseYear and ChooseShow only use the lines read then.
 */
#include "shows/results_history_model.h"

#include <algorithm>
#include <cmath>

#include "data/listfile.h"
#include "match/results.h"

namespace tb {

namespace {

constexpr std::string_view kInfo = "<INFO> ", kHeading = "<HEADING> ", kEnd = "<END>";

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

// The quotient is not rounded. For example, width 26800 in column 13400 divides exactly and gives
// 2. Width 20000 gives about 1.49, which is not exact, so it gives about 2.49.
double WrappedRowFactor(double width, double column) {
  // An empty text keeps its one line.
  if (column <= 0 || width <= 0) return 1;
  const double q = width / column;
  const long long w = std::llround(width), c = std::llround(column);
  return c > 0 && w % c == 0 ? q : q + 1;
}

bool ResultsHistory::Read(const fs::path& file) {
  blocks_.clear();
  if (!ReadListFile(file, lines_)) return false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string& l = lines_[i];
    // The label ends in "(<date>)", whose last five characters are the year and ")".
    if (!StartsWith(l, kInfo) || l.size() < kInfo.size() + 5) continue;
    // The label is everything after the prefix. The year is the four characters before the final
    // ")". Lines shorter than the prefix plus five are not indexed.
    blocks_.push_back({l.substr(kInfo.size()), l.substr(l.size() - 5, 4), i});
  }
  return true;
}

std::vector<std::string> ResultsHistory::Years() const {
  std::vector<std::string> years;
  for (const Block& b : blocks_)
    if (std::find(years.begin(), years.end(), b.year) == years.end()) years.push_back(b.year);
  return years;
}

std::vector<std::string> ResultsHistory::ShowsOf(const std::string& year) const {
  std::vector<std::string> shows;
  for (const Block& b : blocks_)
    if (b.year == year) shows.push_back(b.label);
  return shows;
}

std::vector<HistoryRow> ResultsHistory::Rows(const std::string& label, TextMeasure& measure) const {
  // The top row is always empty. A label that matches no block yields only that row.
  std::vector<HistoryRow> rows(1);
  const auto block = std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.label == label; });
  if (block == blocks_.end()) return rows;
  // The block ends at the next info line or the end of the file.
  std::size_t i = block->line + 1;
  // Returns null at the file's end or at the next info line, and otherwise advances past the line
  // it returns. This lets a block end without "<END>".
  const auto next = [&]() -> const std::string* {
    if (i >= lines_.size() || StartsWith(lines_[i], kInfo)) return nullptr;
    return &lines_[i++];
  };
  const auto wrapped = [&](const std::string& text, bool headingColour) {
    rows.push_back({text, headingColour, true, 0, WrappedRowFactor(measure.TextWidthTwips(text), kHistoryColumnTwips)});
  };
  for (int match = 1;; ++match) {
    const std::string* line = next();
    // A block cut off at any point returns the rows built so far, with no overall rating.
    if (!line) return rows;
    if (*line == kEnd) break;
    // Each match gets a number row (plain, not bold), then a wrapped heading in the heading colour
    // if present, then the wrapped result. After that comes the rating row (heading colour, not
    // bold) and a blank row.
    rows.push_back({"- Match " + std::to_string(match) + " -", false, false});
    if (Like(*line, "<HEADING> *")) {
      wrapped(line->substr(kHeading.size()), true);
      line = next();
      if (!line) return rows;
    }
    wrapped(*line, false);
    line = next();
    if (!line) return rows;
    rows.push_back({*line, true, false});
    rows.push_back({});
  }
  // The one line after "<END>" is the overall rating. If it is missing, nothing more is added.
  if (const std::string* overall = next()) {
    rows.push_back({*overall, false, true, 16});
    rows.push_back({});
  }
  return rows;
}

std::string HistoryBackCaption(HistoryBack back) { return back == HistoryBack::Home ? "HOME" : "Back To Booking"; }

bool ResultsHistoryModel::Open(const GameFolder& folder, Prompter& prompter, HistoryBack from, TextMeasure& measure) {
  // On a failed read the refusal is shown and the screen's lists keep their old values.
  if (!history.Read(folder.Root() / kResultsHistoryFile)) {
    prompter.Message(kNoHistoryYet, BoxIcon::None);
    return false;
  }
  back = from;
  years = history.Years();
  // With no years, year, shows and show are empty, and the grid gets only its empty top row.
  year = years.empty() ? "" : years.front();
  shows = history.ShowsOf(year);
  ChooseShow(shows.empty() ? "" : shows.front(), measure);
  return true;
}

void ResultsHistoryModel::ChooseYear(const GameFolder& folder, const std::string& chosen, TextMeasure& measure) {
  std::error_code ec;
  // The existence check does not re-read the file; the shows still come from the lines read by
  // Open.
  if (!fs::exists(folder.Root() / kResultsHistoryFile, ec)) return;
  year = chosen;
  shows = history.ShowsOf(chosen);
  // Reversed so that the newest show comes first. Open keeps file order instead.
  std::reverse(shows.begin(), shows.end());
  ChooseShow(shows.empty() ? "" : shows.front(), measure);
}

void ResultsHistoryModel::ChooseShow(const std::string& chosen, TextMeasure& measure) {
  show = chosen;
  rows = history.Rows(chosen, measure);
}

}  // namespace tb
