#pragma once
// The roster screen's written output: the quick analysis of the roster shown in place of the
// grid, and the promotion report, a plain-text file of titles, feuds, roster and coming shows.
#include <string>
#include <string_view>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

// The analysis of the player's own roster, paragraphs separated by an empty line. The split
// flag and brand names are those the roster screen last took from the promotion record.
std::string AnalyseRoster(const Game& g, std::string_view rostersplityesno, std::string_view brandname1,
                          std::string_view brandname2);

inline constexpr char kPromotionReportFile[] = "Promotion Report.rtf";

// The report's lines (each written with CR LF), in the game's code page. `today` is the
// real-world date of the first line; the split report lists Brand 1, Brand 2 and the dual-brand
// workers where the plain one lists the whole roster.
List PromotionReportLines(const Game& g, std::string_view today, std::string_view rostersplityesno,
                          std::string_view brandname1, std::string_view brandname2);

// One roster listing of the report: by role, then men and women by draw value.
enum class ListingSpacing { Standard, Brand1Male, Brand1Female };
void WriteRosterListing(const Game& g, List& out, bool emptyLineFirst, const std::string& heading,
                        const char* brandFilter, ListingSpacing male, ListingSpacing female);

// "14 December 2026": the report's date, the same whatever the machine's settings.
std::string ReportDate(const LocalDateTime& now);

// "Output": writes the report at the game folder's root, replacing an earlier one, and tells
// the player where it is; a report that cannot be written is reported with the reason and
// leaves any earlier report as it was. True when written.
bool printtoafile(const Game& g, const GameFolder& folder, Clock& clock, Prompter& prompter,
                  std::string_view rostersplityesno, std::string_view brandname1, std::string_view brandname2);

}  // namespace tb
