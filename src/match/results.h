#pragma once
// The results of a played show: each match's result line with the win/loss tallies and the feud
// results it settles, the match of the night, the results grid and the show's block of the
// results history.
#include <cstddef>
#include <string>
#include <vector>

#include "data/ports.h"
#include "data/show_run.h"
#include "data/text.h"

namespace tb {

struct Game;

// "The match of the night was ..." for the best-rated slot (ties go to the later slot).
std::string MatchOfTheNight(const Game& g);

// The result line of the match at `base`; counts its wins and losses in the win/loss table and,
// for singles and tag team matches between feuding sides, records the feud result.
std::string RecordMatchResult(Game& g, std::size_t base);

// Builds the results screen's rows and the show's history block in Game::run, names the match of
// the night (Game::show.BestMatchEmailText) and caps the overall rating at 100. The block is not
// written anywhere: AppendResultsHistory does that.
void makeresultsscreen(Game& g);

// Lines of a fitted row whose text is `width` twips wide in a column of `column` twips: the
// rounded quotient (halves to even), one more when the division leaves a remainder.
int FittedLineCount(double width, double column);
inline constexpr double kResultsColumnTwips = 13400;
// The height of each results row in lines: fitted rows by the width of their text in the
// booking screen's font, the others one line. The battle royal details grids are 13300 twips wide.
std::vector<int> ResultsRowLines(const std::vector<ResultsRow>& rows, TextMeasure& measure,
                                 double column = kResultsColumnTwips);
inline constexpr double kDetailsColumnTwips = 13300;

// Appends the block to the results history file of the running game, creating the file when
// there is none; the earlier blocks are never touched. False when the file cannot be written.
bool AppendResultsHistory(const GameFolder& folder, const List& block);
inline constexpr const char* kResultsHistoryFile = "temphistory.tb1";
// The refusal of the history view before the first show.
inline constexpr const char* kNoHistoryYet = "You don't have any results history yet, check back after a show.";

}  // namespace tb
