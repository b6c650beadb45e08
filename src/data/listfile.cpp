#include "data/listfile.h"

#include "data/ports.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#if !defined(_WIN32)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tb {

bool ParseListText(std::string_view c, List& out) {
  out.clear();
  const std::size_t entries = CountListEntries(c);
  if (entries > kMostListEntries) return false;
  // Sized once: growing a list of a large file step by step moves every entry again and again.
  out.reserve(entries);
  ForEachListEntry(c, [&](std::string_view entry) { out.emplace_back(entry); });
  return true;
}

namespace {

// Counts entries in text that may come in pieces (a file read a block at a time). A CR LF
// ends one entry even when the CR and the LF fall in different pieces.
class EntryCounter {
 public:
  void Add(std::string_view text) {
    if (text.empty()) return;
    // Each byte is looked at beside the one before it, with no state carried from byte to
    // byte, so the compiler can take many at a time: every save and load counts megabytes.
    const char* c = text.data();
    std::size_t ends = (c[0] == '\r') | (c[0] == '\n' && !afterCr_);
    for (std::size_t i = 1; i < text.size(); ++i) ends += (c[i] == '\r') | ((c[i] == '\n') & (c[i - 1] != '\r'));
    ends_ += ends;
    afterCr_ = text.back() == '\r';
    open_ = text.back() != '\r' && text.back() != '\n';
  }
  // A last line without a line end is an entry too.
  std::size_t Count() const { return ends_ + (open_ ? 1 : 0); }

 private:
  std::size_t ends_ = 0;
  bool afterCr_ = false;
  bool open_ = false;  // characters since the last line end
};

}  // namespace

std::size_t CountListEntries(std::string_view content) {
  EntryCounter counter;
  counter.Add(content);
  return counter.Count();
}

std::string FormatListText(const List& list) {
  std::size_t n = 0;
  for (const auto& e : list) n += e.size() + 2;
  std::string out;
  out.reserve(n);
  for (const auto& e : list) { out += e; out += kCrLf; }
  return out;
}

namespace {

// Reads a file a block at a time, and only a plain file: a pipe or a device in a file's place is
// never read, since a read would wait for a writer (or go on) for ever. Links are followed, as a
// player's game folder may hold them; a saved game's files are read by ReadRegularFile, which
// refuses links too. A file over kLargestDataFile is refused before a byte is read (and one that
// grows past it while read is refused there), so no reader holds or walks gigabytes. `block` is
// called with each block and returns false to stop; the result is false when the file cannot be
// opened, is not a plain file, is too large or a read fails.
template <typename Block>
bool ForEachBlock(const fs::path& path, Block block) {
  char buf[1 << 16];
  std::uintmax_t total = 0;
#if defined(_WIN32)
  if (!IsFile(path)) return false;
  std::error_code ec;
  if (fs::file_size(path, ec) > kLargestDataFile || ec) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  while (in) {
    in.read(buf, sizeof buf);
    const auto got = static_cast<std::size_t>(in.gcount());
    if ((total += got) > kLargestDataFile) return false;
    if (got > 0 && !block(std::string_view(buf, got))) return true;
  }
  return !in.bad();
#else
  // Non-blocking, so that opening a pipe returns at once; the type and size are then checked on
  // the open file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<std::uintmax_t>(info.st_size) <= kLargestDataFile;
  while (ok) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || (n > 0 && (total += static_cast<std::uintmax_t>(n)) > kLargestDataFile)) ok = false;
    if (!ok || n == 0 || !block(std::string_view(buf, static_cast<std::size_t>(n)))) break;
  }
  ::close(fd);
  return ok;
#endif
}

#if !defined(_WIN32)
// Reads the whole of an open file, which must be a plain file of at most `limit` bytes, straight
// into `bytes` (sized from its length and a byte more, so the end is found without growing it; one
// that grows while read is followed up to the limit), and closes it. `bytes` is empty unless the
// read is Ok.
FileRead ReadOpenFile(int fd, std::string& bytes, std::uintmax_t limit) {
  FileRead result = FileRead::Ok;
  struct stat info {};
  std::size_t done = 0;
  if (::fstat(fd, &info) != 0) result = FileRead::Unreadable;
  else if (!S_ISREG(info.st_mode)) result = FileRead::NotAFile;
  else if (static_cast<std::uintmax_t>(info.st_size) > limit) result = FileRead::TooLarge;
  if (result == FileRead::Ok) {
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
      if (done == bytes.size()) {
        if (bytes.size() > limit) { result = FileRead::TooLarge; break; }
        bytes.resize(std::min<std::uintmax_t>(limit + 1, bytes.size() + (1 << 16)));  // the file grew
      }
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) { result = FileRead::Unreadable; break; }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
  }
  bytes.resize(result == FileRead::Ok ? done : 0);
  ::close(fd);
  return result;
}
#endif

}  // namespace

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  bytes.clear();
#if defined(_WIN32)
  const bool ok = ForEachBlock(path, [&](std::string_view b) { bytes.append(b); return true; });
  if (!ok) bytes.clear();
  return ok;
#else
  // Read in one piece rather than block by block: every table, and each commentary script at every
  // finish, is read so. Non-blocking, so that opening a pipe returns at once (ReadOpenFile then
  // refuses it); a link is followed.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  return fd >= 0 && ReadOpenFile(fd, bytes, kLargestDataFile) == FileRead::Ok;
#endif
}

std::string FileReadReason(FileRead read) {
  switch (read) {
    case FileRead::Ok: return "";
    case FileRead::Missing: return "is missing";
    case FileRead::NotAFile: return "is not a plain file";
    // Appended, not `+`: gcc 12 misreads the move of the joined temporary as a copy past its end
    // (-Warray-bounds), a known false report of that compiler.
    case FileRead::TooLarge: return std::string("is larger than ").append(kLargestDataFileText);
    case FileRead::Unreadable: return "cannot be read";
    case FileRead::TooManyEntries: return kTooManyEntriesText;
  }
  return "cannot be read";
}

FileRead ReadRegularFile(const fs::path& path, std::string& bytes, std::uintmax_t limit) {
  bytes.clear();
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(path, ec);
  if (st.type() == fs::file_type::not_found) return FileRead::Missing;
  if (ec) return FileRead::Unreadable;
  if (st.type() != fs::file_type::regular) return FileRead::NotAFile;
#if defined(_WIN32)
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return FileRead::Unreadable;
  if (size > limit) return FileRead::TooLarge;
  if (!ReadWholeFile(path, bytes)) return FileRead::Unreadable;
  if (bytes.size() > limit) {
    bytes.clear();
    return FileRead::TooLarge;
  }
  return FileRead::Ok;
#else
  // Checked again on the open file: the name may have been replaced since it was looked at.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ELOOP ? FileRead::NotAFile : FileRead::Unreadable;
  return ReadOpenFile(fd, bytes, limit);
#endif
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

bool ReadListFile(const fs::path& path, List& out) {
  out.clear();
  std::string bytes;
  return ReadWholeFile(path, bytes) && ParseListText(bytes, out);
}

bool WriteListFile(const fs::path& path, const List& list) {
  return WriteWholeFile(path, FormatListText(list));
}

bool ReadParallelLists(const fs::path& path, const std::vector<List*>& lists) {
  for (List* l : lists) l->clear();
  List flat;
  if (!ReadListFile(path, flat)) return false;
  const std::size_t k = lists.size();
  if (k == 0) return flat.empty();
  if (flat.size() % k != 0) return false;
  const std::size_t rows = flat.size() / k;
  for (List* l : lists) l->reserve(rows);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t j = 0; j < k; ++j) lists[j]->push_back(std::move(flat[r * k + j]));
  return true;
}

bool WriteParallelLists(const fs::path& path, const std::vector<const List*>& lists) {
  List flat;
  if (!lists.empty()) {
    const std::size_t rows = lists[0]->size();
    flat.reserve(rows * lists.size());
    for (std::size_t r = 0; r < rows; ++r)
      for (const List* l : lists) flat.push_back(At(*l, r));
  }
  return WriteListFile(path, flat);
}

namespace {

// Walks the file's lines without keeping them; `visit` returns false to stop early.
// Returns false when the file cannot be opened.
template <typename Visit>
bool ForEachLine(const fs::path& path, Visit visit) {
  std::string line;
  bool inLine = false;   // characters seen since the last line end
  bool afterCr = false;  // the last character was a CR (a following LF belongs to it)
  bool stopped = false;
  const bool opened = ForEachBlock(path, [&](std::string_view buf) {
    for (const char ch : buf) {
      if (ch == '\n' && afterCr) { afterCr = false; continue; }
      afterCr = ch == '\r';
      if (ch == '\r' || ch == '\n') {
        if (!visit(line)) return !(stopped = true);
        line.clear();
        inLine = false;
      } else {
        line.push_back(ch);
        inLine = true;
      }
    }
    return true;
  });
  if (!opened) return false;
  if (inLine && !stopped) visit(line);
  return true;
}

}  // namespace

std::string ReadLine(const fs::path& path, std::size_t n) {
  if (n == 0) return "";
  std::string found;
  std::size_t at = 0;
  ForEachLine(path, [&](std::string& line) {
    if (++at < n) return true;
    found = std::move(line);
    return false;
  });
  return found;
}

std::size_t CountLines(const fs::path& path) {
  // Read a block at a time: only the number is wanted, so the file is never held whole.
  EntryCounter counter;
  if (!ForEachBlock(path, [&](std::string_view b) { counter.Add(b); return true; })) return 0;
  return counter.Count() > kMostListEntries ? 0 : counter.Count();
}

bool PathExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool ReplaceListFile(const fs::path& path, const List& list) {
  fs::path temp = path;
  temp += ".new";
  if (!WriteListFile(temp, list)) {
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (!ec) return true;
  std::error_code ignored;
  fs::remove(temp, ignored);
  return false;
}

FileRead ReadRegularListFile(const fs::path& path, List& out, std::uintmax_t limit) {
  out.clear();
  std::string bytes;
  const FileRead read = ReadRegularFile(path, bytes, limit);
  if (read == FileRead::Ok && !ParseListText(bytes, out)) return FileRead::TooManyEntries;
  return read;
}

FileRead ReadRegularLines(const fs::path& path, std::size_t lines, List& out) {
  out.clear();
  std::string bytes;
  const FileRead read = ReadRegularFile(path, bytes);
  if (read != FileRead::Ok) return read;
  if (CountListEntries(bytes) > kMostListEntries) return FileRead::TooManyEntries;
  ForEachListEntry(bytes, [&](std::string_view entry) {
    if (out.size() < lines) out.emplace_back(entry);
  });
  return FileRead::Ok;
}

}  // namespace tb
