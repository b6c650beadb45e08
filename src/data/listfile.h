#pragma once
// The one text format of every table file: one entry per line, CR LF after every entry.
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/text.h"

namespace tb {

namespace fs = std::filesystem;

// The most entries a list file may hold. Far above any real table: the largest the game ships is
// the sample pack's roster, 11,424 entries, and a world twenty times larger holds 228,480; yet a
// damaged file of 64 MB of nothing but line ends would be 64 million empty entries, over 2 GB
// held at once. A file of more entries is refused, and no list of it is built.
inline constexpr std::size_t kMostListEntries = 2'000'000;
// Why such a file is refused, after its name ("its file 'x.tb1' holds more than ...").
inline constexpr const char* kTooManyEntriesText = "holds more than 2,000,000 entries";

// Splits file content into `out`'s entries. A line ends at CR LF, a lone CR or a lone LF (packs
// edited on other systems); a last line without an end is still an entry; no extra entry after
// the final line end. False (and `out` empty) when the content holds more than kMostListEntries.
bool ParseListText(std::string_view content, List& out);
// The first position from `i` of `p`'s `n` bytes whose byte may end a line (one under 14: CR is 13,
// LF 10), or `n`. Eight bytes are looked at a time, as most lines run a dozen bytes or more: in a
// word holding such a byte the lowest one flagged is the first (a borrow flags only bytes above it).
inline std::size_t NextControlByte(const char* p, std::size_t i, std::size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (const std::uint64_t under14 = (w - 0x0E0E0E0E0E0E0E0EULL) & ~w & 0x8080808080808080ULL)
        return i + static_cast<std::size_t>(std::countr_zero(under14)) / 8;
    }
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) < 14) return i;
  return n;
}
// Calls visit(entry) for each entry ParseListText gives, in order, without building the list:
// a reader that spreads a large file over tables of its own copies each entry once (and that
// keeps them holds CountListEntries to kMostListEntries first, as ParseListText does). A `visit`
// that returns bool stops the walk by returning false.
template <typename Visit>
void ForEachListEntry(std::string_view content, Visit visit) {
  const auto goOn = [&](std::string_view entry) {
    if constexpr (std::is_same_v<std::invoke_result_t<Visit&, std::string_view>, bool>) return visit(entry);
    else return visit(entry), true;
  };
  std::size_t start = 0;
  for (std::size_t i = 0; (i = NextControlByte(content.data(), i, content.size())) < content.size(); ++i) {
    const char ch = content[i];
    if (ch != '\r' && ch != '\n') continue;
    if (!goOn(content.substr(start, i - start))) return;
    if (ch == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < content.size()) goOn(content.substr(start));
}
// The number of entries ParseListText would give, without building them: a save counts every
// file it writes and a load checks every file it reads.
std::size_t CountListEntries(std::string_view content);
// Entries joined with CR LF after each one; an empty list is "".
std::string FormatListText(const List& list);

// Empties `out` and reads the file. False (and `out` empty) when it cannot be opened, is no
// plain file or holds more than kMostListEntries. Every reader below reads plain files only: a
// pipe or a device in a file's place is never read (it would wait for ever), a link is followed;
// and a file over kLargestDataFile reads as absent, refused before it is read.
bool ReadListFile(const fs::path& path, List& out);
// Replaces the file's content with the list; flushes and reports whether every byte was written.
bool WriteListFile(const fs::path& path, const List& list);

// Parallel lists stored row by row (one line from each list, in order, per row).
// Returns false when the file cannot be opened or ends inside a row (the lists are then
// left empty, so a damaged file never yields lists of different lengths).
bool ReadParallelLists(const fs::path& path, const std::vector<List*>& lists);
// Writes rows up to the length of the first list; a shorter list contributes "".
bool WriteParallelLists(const fs::path& path, const std::vector<const List*>& lists);

// Writes the list beside the file and then puts it in the file's place, so a failed write never
// leaves a half-written file behind; false (and the old file untouched) on any failure.
bool ReplaceListFile(const fs::path& path, const List& list);

// Line `n` (from 1) of a file without keeping the rest, or "" when the file or line is missing.
std::string ReadLine(const fs::path& path, std::size_t n);
// The number of entries in a file (0 when it is missing, over kLargestDataFile or holds more
// than kMostListEntries).
std::size_t CountLines(const fs::path& path);

// Tests that never throw: a path that cannot be inspected counts as absent.
bool PathExists(const fs::path& path);
bool IsFile(const fs::path& path);
bool IsFolder(const fs::path& path);

// The most any file the game reads may hold (a pack's, a save's, the game folder's own): ten
// years of results history stay far below it, and a damaged file of gigabytes is refused before
// it is read.
inline constexpr std::uintmax_t kLargestDataFile = std::uintmax_t{64} << 20;
inline constexpr const char* kLargestDataFileText = "64 MB";

enum class FileRead {
  Ok,
  Missing,
  NotAFile,  // a folder, a link, a pipe or a device: never opened or followed
  TooLarge,  // over the limit
  Unreadable,
  TooManyEntries,  // a list file of more than kMostListEntries: never from ReadRegularFile
};
// Why a file was refused, said after its name ("... 'x.tb1' is larger than 64 MB"); "" for Ok.
std::string FileReadReason(FileRead read);
// Reads a regular file, never through a link, never a pipe (which would wait for a writer
// forever) and never one over `limit` bytes; `bytes` is empty unless the read is Ok.
FileRead ReadRegularFile(const fs::path& path, std::string& bytes, std::uintmax_t limit = kLargestDataFile);

// Writes a whole file's bytes; false on any failure.
bool WriteWholeFile(const fs::path& path, std::string_view bytes);
// Reads a whole plain file; false when it cannot be opened or read, or is no plain file.
bool ReadWholeFile(const fs::path& path, std::string& bytes);

// A list file read through ReadRegularFile (never a link or a pipe, bounded in size) and refused
// beyond kMostListEntries; `out` holds its entries only when the read is Ok. For every file a
// player's folders may hold, such as the files of a saved game.
FileRead ReadRegularListFile(const fs::path& path, List& out, std::uintmax_t limit = kLargestDataFile);
// The first `lines` entries of a list file read and refused as ReadRegularListFile reads and
// refuses it, for a file of which only its head is wanted (a save's header, the start of its
// game-state list): the rest is counted, never kept. `out` holds them only when the read is Ok.
FileRead ReadRegularLines(const fs::path& path, std::size_t lines, List& out);

}  // namespace tb
