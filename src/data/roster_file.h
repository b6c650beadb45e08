#pragma once
// The roster file "wrestlers.tb1": 32 lines per worker in the order of Roster::Lists(); in data
// version "1.3" 31 lines, without the picture line and with the base country in the last line.
#include <filesystem>
#include <string_view>

#include "data/roster.h"

namespace tb {

namespace fs = std::filesystem;

inline constexpr std::size_t kRosterRecordLines = Roster::kFields;
inline constexpr std::size_t kRosterRecordLinesV13 = Roster::kFields - 1;

enum class RosterRead {
  Ok,
  Missing,  // the file cannot be opened
  Damaged,  // it ends inside a record; nothing is taken from it
  TooManyEntries,  // more than kMostListEntries: nothing is taken from it
};

// The base-country tags a code line may carry.
inline constexpr const char* kBaseTags[4] = {"<BASE=USA>", "<BASE=UK>", "<BASE=JAP>", "<BASE=OTH>"};
// The base-country tag of "UK", "USA", "Japan" or "Other"; "" for anything else.
std::string_view BaseTagOfCountry(std::string_view country);

// Lines per record for a list whose maindata.DataVersion is `dataVersion`.
std::size_t RosterRecordLines(std::string_view dataVersion);

// Empties the roster and reads the file; the layout comes from `dataVersion` alone ("1.3" gives
// "None" pictures). A file that ends inside a record leaves the roster empty.
RosterRead ReadRosterFile(const fs::path& path, std::string_view dataVersion, Roster& roster);
// The same from the file's bytes already read.
RosterRead RosterFromText(std::string_view text, std::string_view dataVersion, Roster& roster);

// Gives every worker without a base-country tag one from an old country word in `longname`
// (which then becomes the ring name), and role "0" when retired or not a worker. Returns true
// when the last worker had no base tag before the conversion (an empty roster counts as such).
bool ConvertBaseTags(Roster& roster);

// Writes every worker in the current 32-line layout; false when any byte could not be written.
bool WriteRosterFile(const fs::path& path, const Roster& roster);

}  // namespace tb
