/*
 * Loads the roster file by splitting its text into entries and dealing them, round-robin, into the
 * roster's field lists. The "1.3" layout gets a "None" picture inserted at each record's third
 * line. ConvertBaseTags upgrades records that lack a base-country tag after loading. Writing
 * passes the same lists, in the same order, to the parallel-list writer.
 */
#include "data/roster_file.h"

#include <algorithm>

#include "data/listfile.h"

namespace tb {

namespace {

constexpr std::size_t kProfilePicLine = 2;  // index of ProfilePic in Roster::Lists()

// The wildcard pattern matches "<BASE=" anywhere in the code line.
bool HasBaseTag(std::string_view codeline) { return Like(codeline, "*<BASE=*"); }

}  // namespace

std::string_view BaseTagOfCountry(std::string_view country) {
  if (country == "USA") return kBaseTags[0];
  if (country == "UK") return kBaseTags[1];
  if (country == "Japan") return kBaseTags[2];
  if (country == "Other") return kBaseTags[3];
  return "";
}

std::size_t RosterRecordLines(std::string_view dataVersion) {
  // Only the exact text "1.3" selects 31 lines; any other value, "" included, gives 32.
  return dataVersion == "1.3" ? kRosterRecordLinesV13 : kRosterRecordLines;
}

RosterRead ReadRosterFile(const fs::path& path, std::string_view dataVersion, Roster& roster) {
  roster.clear();
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return RosterRead::Missing;
  return RosterFromText(bytes, dataVersion, roster);
}

RosterRead RosterFromText(std::string_view text, std::string_view dataVersion, Roster& roster) {
  roster.clear();
  const std::size_t stride = RosterRecordLines(dataVersion);
  const std::size_t entries = CountListEntries(text);
  // Both checks run before anything is pushed, so on failure the roster stays as cleared above.
  // With 31-line records, 62 entries give 2 workers and 63 entries are Damaged.
  if (entries > kMostListEntries) return RosterRead::TooManyEntries;
  if (entries % stride != 0) return RosterRead::Damaged;
  const bool v13 = stride == kRosterRecordLinesV13;
  auto lists = roster.Lists();
  for (List* l : lists) l->reserve(entries / stride);
  // Each line goes straight to its field's list: no list of the whole file is built first.
  std::size_t field = 0;
  ForEachListEntry(text, [&](std::string_view line) {
    // In the "1.3" layout, on reaching the picture slot, "None" is pushed there and the current
    // line moves on to slot 3 (promotion).
    if (v13 && field == kProfilePicLine) lists[field++]->push_back("None");
    lists[field]->emplace_back(line);
    // The field wraps after 32 lists, so each 31-line record in the "1.3" layout still fills all
    // 32.
    field = field + 1 == Roster::kFields ? 0 : field + 1;
  });
  return RosterRead::Ok;
}

bool ConvertBaseTags(Roster& roster) {
  std::size_t n = roster.size();
  // Using the shortest length keeps every indexed list in range below.
  for (const List* l : roster.Lists()) n = std::min(n, l->size());  // never trust equal lengths blindly
  // This is read before the loop rewrites any code lines.
  const bool lastLacked = n == 0 || !HasBaseTag(At(roster.codeline, n - 1));
  for (std::size_t i = 0; i < n; ++i) {
    if (HasBaseTag(roster.codeline[i])) continue;
    // The tag replaces the whole code line, and only a known country word gives one. Even without
    // a tag, the lines below still rewrite `longname` and `roles`.
    if (const std::string_view tag = BaseTagOfCountry(roster.longname[i]); !tag.empty()) roster.codeline[i] = tag;
    roster.longname[i] = roster.names[i];
    if (roster.retire[i] == "R" || roster.ringstyle[i] == "Non-Worker") roster.roles[i] = "0";
  }
  return lastLacked;
}

bool WriteRosterFile(const fs::path& path, const Roster& roster) {
  const auto lists = roster.Lists();
  return WriteParallelLists(path, std::vector<const List*>(lists.begin(), lists.end()));
}

}  // namespace tb
