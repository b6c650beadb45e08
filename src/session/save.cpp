#include "session/save.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

// ---- the file layer ------------------------------------------------------------------------

namespace {
// The error left by a failed C library or system call.
std::error_code LastError() { return {errno, std::generic_category()}; }
}  // namespace

// Creates or truncates the file and writes all the bytes. It does not force them to disk, which is
// left to SyncFile. The first error is the one returned, and later failures from flush or close do
// not overwrite it.
std::error_code SaveFileSystem::WriteFile(const fs::path& path, std::string_view bytes) {
#if defined(_WIN32)
  std::FILE* f = _wfopen(path.c_str(), L"wb");
  if (!f) return LastError();
  std::error_code ec;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) ec = LastError();
  if (std::fflush(f) != 0 && !ec) ec = LastError();
  if (std::fclose(f) != 0 && !ec) ec = LastError();
  return ec;
#else
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return LastError();
  std::error_code ec;
  std::size_t done = 0;
  // Partial writes are resumed from done. A write cut short by EINTR is retried. A write that
  // returns zero bytes would loop forever, so it becomes an I/O error.
  while (!ec && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ec = LastError();
    else if (n == 0) ec = std::make_error_code(std::errc::io_error);
    else done += static_cast<std::size_t>(n);
  }
#if defined(__linux__)
  if (!ec) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);  // a hint: begin writing now
#endif
  if (::close(fd) != 0 && !ec) ec = LastError();
  return ec;
#endif
}

// Reopens the file by path and forces its contents to disk, through _commit on Windows and fsync
// elsewhere.
std::error_code SaveFileSystem::SyncFile(const fs::path& path) {
#if defined(_WIN32)
  std::FILE* f = _wfopen(path.c_str(), L"r+b");
  if (!f) return LastError();
  std::error_code ec;
  if (_commit(_fileno(f)) != 0) ec = LastError();
  if (std::fclose(f) != 0 && !ec) ec = LastError();
  return ec;
#else
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code ec;
  if (::fsync(fd) != 0) ec = LastError();
  if (::close(fd) != 0 && !ec) ec = LastError();
  return ec;
#endif
}

std::error_code SaveFileSystem::Rename(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return ec;
}

std::error_code SaveFileSystem::SyncFolder(const fs::path& folder) {
#if defined(_WIN32)
  return {};  // renames are durable once they return
#else
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code ec;
  if (::fsync(fd) != 0) ec = LastError();
  if (::close(fd) != 0 && !ec) ec = LastError();
  return ec;
#endif
}

SaveFileSystem& DefaultSaveFiles() {
  static SaveFileSystem files;  // stateless
  return files;
}

// Quota exhaustion counts as a full disk only where EDQUOT exists. On Windows only
// no_space_on_device counts.
bool IsOutOfSpace(const std::error_code& error) {
  if (error == std::errc::no_space_on_device) return true;
#if !defined(_WIN32) && defined(EDQUOT)
  // No portable name for a used-up quota; here the system's codes are the errno values.
  const std::error_category& category = error.category();
  return error.value() == EDQUOT && (category == std::generic_category() || category == std::system_category());
#else
  return false;
#endif
}

// "No space left on device." becomes "No space left on device". An empty message becomes "error "
// followed by the number.
std::string FileSystemReason(const std::error_code& error) {
  std::string text = error.message();
  // Some systems end their text with a full stop or a line end; it sits inside a sentence here.
  while (!text.empty() && (text.back() == '.' || text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
    text.pop_back();
  return text.empty() ? "error " + std::to_string(error.value()) : text;
}

// "lastsave.tb1" is first written as ".lastsave.tb1.tmp" in the same folder. It is synced, then
// renamed over the target, so readers see either the old file or the whole new one. Any failure
// removes the temporary file and returns the first error.
std::error_code ReplaceFileSynced(const fs::path& path, std::string_view bytes, SaveFileSystem& files) {
  const fs::path tmp = path.parent_path() / ("." + path.filename().string() + ".tmp");
  std::error_code ec = files.WriteFile(tmp, bytes);
  if (!ec) ec = files.SyncFile(tmp);
  if (!ec) ec = files.Rename(tmp, path);
  if (!ec) {
    (void)files.SyncFolder(path.parent_path());  // the file is in place either way; this makes its name durable
    return ec;
  }
  std::error_code rm;
  fs::remove(tmp, rm);
  return ec;
}

// ---- slots ---------------------------------------------------------------------------------

namespace {

// Working folders of a save in progress, beside the slot: ".<slot>.tmp" is being written,
// ".<slot>.new" is complete, ".<slot>.old" is the slot being replaced.
constexpr std::string_view kTmp = ".tmp", kNew = ".new", kOld = ".old";

// Slot "Game1" with kNew gives ".Game1.new" inside Saved Games.
fs::path Working(const GameFolder& folder, std::string_view slot, std::string_view suffix) {
  return folder.SavedGames() / ("." + std::string(slot) + std::string(suffix));
}


void RemoveAll(const fs::path& p) {
  std::error_code ec;
  fs::remove_all(p, ec);
}

// The unfinished .tmp folder is always discarded. If the slot is missing, a complete .new folder
// is preferred over the .old one for putting back. Rename returns an error_code, so !Rename means
// success. The leftovers are removed only once the slot exists, so a failed restore keeps them for
// a later attempt.
void RecoverSlot(const GameFolder& folder, std::string_view slot, SaveFileSystem& files) {
  const fs::path target = SlotFolder(folder, slot);
  const fs::path tmp = Working(folder, slot, kTmp), fresh = Working(folder, slot, kNew),
                 old = Working(folder, slot, kOld);
  RemoveAll(tmp);  // never finished: not a save
  if (!PathExists(target)) {
    if (PathExists(fresh) && !files.Rename(fresh, target)) {
      (void)files.SyncFolder(folder.SavedGames());
    } else if (PathExists(old) && !files.Rename(old, target)) {
      (void)files.SyncFolder(folder.SavedGames());
    }
  }
  if (PathExists(target)) {
    RemoveAll(fresh);
    RemoveAll(old);
  }
}

// 7 gives "07", and 12 stays "12".
std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// A file carried into the new slot. Only a regular file is taken: a link, a folder or a pipe in
// its place holds nothing of this game (and a pipe would never finish reading).
bool ReadIfPathExists(const fs::path& p, std::optional<std::string>& bytes) {
  // Missing and not-a-file both return true with bytes empty, so nothing is carried. Any read
  // failure returns false, which SaveGame turns into an aborted save.
  bytes.reset();
  std::string b;
  switch (ReadRegularFile(p, b)) {
    case FileRead::Ok: bytes = std::move(b); return true;
    case FileRead::Missing:
    case FileRead::NotAFile: return true;
    case FileRead::TooLarge:
    case FileRead::Unreadable:
    case FileRead::TooManyEntries: return false;
  }
  return false;
}

}  // namespace

fs::path SlotFolder(const GameFolder& folder, std::string_view slot) {
  return folder.SavedGames() / std::string(slot);
}

fs::path SlotHeaderPath(const GameFolder& folder, std::string_view slot) {
  return SlotFolder(folder, slot) / (std::string(slot) + ".sav");
}

fs::path SlotWorkingFolder(const GameFolder& folder, std::string_view slot) { return Working(folder, slot, kTmp); }

bool SlotIsThere(const GameFolder& folder, std::string_view slot) {
  return PathExists(SlotFolder(folder, slot)) || PathExists(Working(folder, slot, kNew)) ||
         PathExists(Working(folder, slot, kOld));
}

// A leading dot is refused so that no slot name can collide with the working folders.
bool IsUsableSlotName(std::string_view slot) {
  return GameFolder::IsPlainName(slot) && slot.front() != '.';
}

bool ValidSaveChar(char c) { return IsAsciiLetterOrDigit(c); }

std::vector<std::string> ListSaveSlots(const GameFolder& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // Folders whose names start with a dot are skipped, so working folders never appear as slots. An
  // iteration error ends the listing early.
  for (fs::directory_iterator it(folder.SavedGames(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code dec;
    if (!it->is_directory(dec)) continue;
    std::string name = it->path().filename().string();
    if (!name.empty() && name.front() != '.') out.push_back(std::move(name));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The lines are written record by record: for each row, one value from each list in Lists() order.
List RosterLines(const Roster& roster) {
  const auto lists = roster.Lists();
  List flat;
  flat.reserve(roster.size() * Roster::kFields);
  for (std::size_t r = 0; r < roster.names.size(); ++r)
    for (const List* l : lists) flat.push_back(At(*l, r));
  return flat;
}

// Each file gives its name and then its entry count. Only files already in content are counted, so
// the entry-count file does not count itself.
List EntryCountLines(const SlotContent& content) {
  List lines;
  for (const SlotFile& f : content) {
    lines.push_back(f.name);
    lines.push_back(std::to_string(CountListEntries(f.bytes)));
  }
  return lines;
}

// Builds four lines: the slot name, the promoter and promotion with the game date, the real date
// as dd/mm/yyyy, and the time as hh:mm:ss. For example, 5 March at 9:04:07 gives
// "05/03/2024"-style and "09:04:07" lines.
List SaveHeaderLines(const Game& game, std::string_view slot, Clock& clock) {
  const LocalDateTime now = clock.Now();
  return {std::string(slot),
          At(game.maindata, md::PromoterName) + " (" + At(game.maindata, md::OwnPromotion) + ") " +
              FullDate(game.date),
          TwoDigits(now.day) + "/" + TwoDigits(now.month) + "/" + std::to_string(now.year),
          TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second)};
}

bool ReadSaveHeader(const GameFolder& folder, std::string_view slot, List& lines) {
  lines.clear();
  if (!IsUsableSlotName(slot)) return false;
  // Read on every listing of the slots: a pipe or a link in its place is no header.
  return ReadRegularLines(SlotHeaderPath(folder, slot), kSaveHeaderLines, lines) == FileRead::Ok;
}

// RecoverSlot runs first, so a save cut short earlier is settled before its working folders are
// reused.
bool WriteSlotAtomically(const GameFolder& folder, std::string_view slot, const SlotContent& content,
                         SaveFileSystem& files, std::string& error) {
  error.clear();
  const std::string failed = "The game could not be saved";
  const std::string kept = ". Your previous save has been kept.";
  if (!IsUsableSlotName(slot)) {
    error = failed + ": \"" + std::string(slot) + "\" cannot be used as a save name" + kept;
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder.SavedGames(), ec);
  RecoverSlot(folder, slot, files);

  const fs::path tmp = Working(folder, slot, kTmp), fresh = Working(folder, slot, kNew),
                 old = Working(folder, slot, kOld), target = SlotFolder(folder, slot);
  // RecoverSlot has already removed .tmp, so finding it still there means it could not be cleared,
  // and the save stops.
  if (!fs::create_directory(tmp, ec) || ec) {
    error = failed + ": the folder \"Saved Games\" cannot be written to" + kept;
    return false;
  }
  // Every file is written before any is synced: one wait for the disk instead of one per file.
  // Only a lack of space is called a full disk; any other failure is named as the system names it.
  auto fileFailed = [&](const SlotFile& f, const std::error_code& why) {
    RemoveAll(tmp);
    error = failed + ": the file \"" + f.name + "\" could not be written (" +
            (IsOutOfSpace(why) ? "is the disk full?" : FileSystemReason(why)) + ")" + kept;
    return false;
  };
  for (const SlotFile& f : content)
    if (const auto why = files.WriteFile(tmp / f.name, f.bytes)) return fileFailed(f, why);
  for (const SlotFile& f : content)
    if (const auto why = files.SyncFile(tmp / f.name)) return fileFailed(f, why);
  // Each call returns an error_code that is true on failure. The chain stops at the first failure,
  // and both working folders are cleared.
  if (files.SyncFolder(tmp) || files.Rename(tmp, fresh) || files.SyncFolder(folder.SavedGames())) {
    RemoveAll(tmp);
    RemoveAll(fresh);
    error = failed + ": the new save could not be completed" + kept;
    return false;
  }
  const bool hadOld = PathExists(target);
  // Moving the old slot aside can fail while it is in use. The slot is then untouched and .new is
  // dropped.
  if (hadOld && files.Rename(target, old)) {
    RemoveAll(fresh);
    error = failed + ": the old save is in use and could not be replaced" + kept;
    return false;
  }
  // If the new slot cannot be put in place, the old one is renamed back so the previous save
  // survives.
  if (files.Rename(fresh, target)) {
    if (hadOld) (void)files.Rename(old, target);
    RemoveAll(fresh);
    error = failed + ": the new save could not be put in place" + kept;
    return false;
  }
  (void)files.SyncFolder(folder.SavedGames());
  RemoveAll(old);
  return true;
}

// ".Game1.new" gives slot "Game1". The minimum length of 6 is the dot, one character and the
// four-character suffix. A slot with several working folders is listed and recovered once per
// folder.
void RecoverInterruptedSaves(const GameFolder& folder, SaveFileSystem& files) {
  std::vector<std::string> slots;
  std::error_code ec;
  for (fs::directory_iterator it(folder.SavedGames(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 6 || name.front() != '.') continue;
    const std::string_view suffix = std::string_view(name).substr(name.size() - 4);
    if (suffix == kTmp || suffix == kNew || suffix == kOld) slots.push_back(name.substr(1, name.size() - 5));
  }
  for (const std::string& s : slots)
    if (IsUsableSlotName(s)) RecoverSlot(folder, s, files);
}

// ---- saving --------------------------------------------------------------------------------

SaveOutcome SaveGame(Game& game, const GameFolder& folder, std::string_view slot, Clock& clock,
                     SaveFileSystem& files) {
  // Works on copies of maindata and promotions. The game is stamped with them, and with the
  // clamped balance, only after the slot is written. "-" in SaveName marks a game that has never
  // been saved.
  SaveOutcome out;
  const std::string failed = "The game could not be saved: ";
  const std::string kept = " Your previous save has been kept.";
  if (!IsUsableSlotName(slot)) {
    out.error = failed + "\"" + std::string(slot) + "\" cannot be used as a save name." + kept;
    return out;
  }

  // The values the save stamps into the tables; applied to the game only once it is saved.
  List maindata = game.maindata;
  List promotions = game.promotions;
  const std::string previousSlot = At(maindata, md::SaveName);
  const bool firstSave = previousSlot == "-";
  Set(maindata, md::DateWeekday, game.date.day);
  Set(maindata, md::DateDay, game.date.number);
  Set(maindata, md::DateMonth, game.date.month);
  Set(maindata, md::DateYear, game.date.year);
  Set(maindata, md::DataPackName, game.scenario);
  Set(maindata, md::SaveName, std::string(slot));
  Set(maindata, md::UnsavedChanges, "0");
  Set(maindata, md::DataVersion, std::string(md::kCountedSaveVersion));
  // The balance is saved as a load reads it back: a money figure from a file stops at kLargestMoney.
  const auto largest = static_cast<long long>(kLargestMoney);
  // A balance beyond kLargestMoney in either direction is stored at that limit, both in the file
  // and in the game after saving.
  const long long balance = Clamp(game.balance, -largest, largest);
  const std::string& own = At(maindata, md::OwnPromotion);
  // Promotions are fixed-size records starting with the promotion's name, so only the player's own
  // record gets the balance.
  for (std::size_t i = 0; i < promotions.size(); i += kPromotionStride)
    if (promotions[i] == own) Set(promotions, i + prom::Balance, Str(balance));

  SlotContent content;
  auto add = [&](const char* name, std::string bytes) { content.push_back({name, std::move(bytes)}); };
  // The header is added under an empty name and renamed at once, because add takes a const char*.
  add("", FormatListText(SaveHeaderLines(game, slot, clock)));
  content.back().name = std::string(slot) + ".sav";

  // The running game's own extra files travel with it into whichever slot it is saved in, and
  // nothing of a game that the slot held before survives.
  const fs::path root = folder.Root();
  const bool previousUsable = !firstSave && IsUsableSlotName(previousSlot);
  std::optional<std::string> extra;
  auto carry = [&](const fs::path& source, const char* name) {
    if (!ReadIfPathExists(source, extra)) return false;
    if (extra) add(name, std::move(*extra));
    return true;
  };
  // carry runs before the && readOk, so every read is tried even after an earlier one failed.
  bool readOk = carry(root / slotfile::kTempHistory, slotfile::kHistory);
  // A first save takes criteria from the running game's temporary file and the pre-game title
  // history from the pack. Later saves carry both from the previous slot.
  if (firstSave) {
    readOk = carry(root / slotfile::kTempCriteria, slotfile::kCriteria) && readOk;
    const std::string& fed = game.yourfedfile;
    // "X.fed" gives the pack file "X.history".
    if (fed.size() > 4 && GameFolder::IsPlainName(fed) && GameFolder::IsPlainName(game.scenario))
      readOk = carry(folder.DataPacks() / game.scenario / (fed.substr(0, fed.size() - 4) + ".history"),
                     slotfile::kPreGameTitleHistory) && readOk;
  } else if (previousUsable) {
    const fs::path prev = SlotFolder(folder, previousSlot);
    readOk = carry(prev / slotfile::kCriteria, slotfile::kCriteria) && readOk;
    readOk = carry(prev / slotfile::kPreGameTitleHistory, slotfile::kPreGameTitleHistory) && readOk;
  }
  if (!readOk) {
    out.error = failed + "a file of the running game could not be read." + kept;
    return out;
  }
  // A game saved by this version never needs the old negotiations repair.
  add(slotfile::kNegotiationFix, FormatListText({slotfile::kNegotiationFixText}));

  add(slotfile::kWinLoss, [&] {
    List flat;
    flat.reserve(game.WLNames.size() * winlossfile::kStride);
    for (std::size_t r = 0; r < game.WLNames.size(); ++r)
      for (const List* l : {&game.WLNames, &game.WLGenders, &game.WLWins, &game.WLLosses})
        flat.push_back(At(*l, r));
    return FormatListText(flat);
  }());
  add(slotfile::kPromRel, FormatListText(game.promrel));
  add(slotfile::kMomentum, FormatListText(game.momentum));
  add(slotfile::kTurns, FormatListText(game.turns));
  add(slotfile::kWeeklyTop10, FormatListText(game.weeklytop10));
  add(slotfile::kNegotiations, FormatListText(game.negotiations));
  add(slotfile::kIndyDates, FormatListText(game.indydates));
  add(slotfile::kIndyDates2, FormatListText(game.indydates2));
  add(slotfile::kStipulations, FormatListText(game.stipulations));
  add(slotfile::kMaindata, FormatListText(maindata));
  add(slotfile::kCalendar, FormatListText(game.calendar));
  add(slotfile::kPromotions, FormatListText(promotions));
  add(slotfile::kChampionships, FormatListText(game.Championships));
  add(slotfile::kWrestlers, FormatListText(RosterLines(game.roster)));
  add(slotfile::kTitleHistory, FormatListText(game.titlehistory));
  add(slotfile::kInbox, FormatListText(game.newslist));
  add(slotfile::kFigureMoves, FormatListText(game.figurehistory));
  // The entry counts are added last so that they cover every file before them.
  add(slotfile::kEntryCounts, FormatListText(EntryCountLines(content)));

  if (!WriteSlotAtomically(folder, slot, content, files, out.error)) return out;
  out.saved = true;

  game.maindata = std::move(maindata);
  game.promotions = std::move(promotions);
  game.balance = balance;
  // Criteria now live in the slot, so the temporary copy would otherwise be carried again by the
  // next first save.
  if (firstSave) {
    std::error_code ec;
    fs::remove(root / slotfile::kTempCriteria, ec);  // it now lives in the slot
  }

  // The slot is saved; CONTINUE should offer it. Written last, replaced whole.
  std::error_code ec;
  fs::create_directories(folder.Data(), ec);
  // A failure here is reported in error while saved stays true.
  if (ReplaceFileSynced(folder.Data() / "lastsave.tb1", FormatListText({std::string(slot)}), files)) {
    out.error = "The game was saved, but it could not be recorded as your last save, so CONTINUE "
                "may offer an older one.";
  }
  return out;
}

// A save that succeeded but could not be recorded as the last save returns that warning instead of
// "Save successful.".
std::string SaveOutcomeText(const SaveOutcome& outcome) {
  if (outcome.saved && outcome.error.empty()) return "Save successful.";
  return outcome.error;
}

}  // namespace tb
