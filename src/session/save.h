#pragma once
// Saving a game into a slot of "Saved Games", and the slot files shared by saving, loading,
// the save panel and the start screen.
//
// A save never touches the slot it replaces until the new one is complete: every file is
// written into a folder beside it and synced, then the folders are swapped by renames, and
// Data\lastsave.tb1 is written last. A crash at any moment leaves either the old slot or the
// new one, never a mixture; RecoverInterruptedSaves finishes or undoes what a crash left.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/game.h"
#include "data/ports.h"
#include "data/text.h"

namespace tb {

namespace fs = std::filesystem;

// File names inside a slot.
namespace slotfile {
inline constexpr const char* kMaindata = "maindata.tb1";
inline constexpr const char* kPromotions = "promotions.tb1";
inline constexpr const char* kChampionships = "championships.tb1";
inline constexpr const char* kWrestlers = "wrestlers.tb1";
inline constexpr const char* kCalendar = "calendar.tb1";
inline constexpr const char* kTitleHistory = "titlehistory.tb1";
inline constexpr const char* kInbox = "inbox.tb1";
inline constexpr const char* kNegotiations = "neglist.tb1";
inline constexpr const char* kIndyDates = "indydates.tb1";
inline constexpr const char* kIndyDates2 = "indydates2.tb1";
inline constexpr const char* kStipulations = "stipulations.tb1";
inline constexpr const char* kTurns = "turns.tb1";
inline constexpr const char* kWeeklyTop10 = "weeklytop10.tb1";
inline constexpr const char* kPromRel = "promrel.tb1";
inline constexpr const char* kWinLoss = "winloss.tb1";
inline constexpr const char* kMomentum = "momentum.tb1";
inline constexpr const char* kHistory = "history.tb1";
// The figures' history (data/figure_history.h), its moves with their parts. Slots saved before
// it was kept lack it; slots saved before a sum's parts were kept with their move hold
// kFigureLines instead, in the older layout (figurelines), which a load converts.
inline constexpr const char* kFigureMoves = "figuremoves.tb1";
inline constexpr const char* kFigureLines = "figurehistory.tb1";
inline constexpr const char* kCriteria = "criteria.tb1";
inline constexpr const char* kPreGameTitleHistory = "pregametitlehistory.tb1";
inline constexpr const char* kNegotiationFix = "neglistfix25jun2022.tb1";
inline constexpr const char* kNegotiationFixText = "Checked and corrected.";
// Every other file of the slot by name with its number of entries, written by this version's
// saves only: a load checks each file against it, and its presence marks a save that needs none
// of the upgrades of older saves. A save also stamps md::kCountedSaveVersion into its game-state
// file, so a slot that lost this file is still known as one that must have it.
inline constexpr const char* kEntryCounts = "entrycounts.tb1";
// Files of the running game in the game folder's root.
inline constexpr const char* kTempHistory = "temphistory.tb1";
inline constexpr const char* kTempCriteria = "tempcriteria.tb1";
}  // namespace slotfile

// winloss.tb1: the game's parallel win/loss lists stored row by row, one row per worker
// (momentum has a file of its own).
namespace winlossfile {
inline constexpr std::size_t kStride = 4;
enum Field : std::size_t { Name = 0, Gender = 1, Wins = 2, Losses = 3 };
}  // namespace winlossfile

// The file operations a save (and a load that upgrades its slot, and start-up's move of an older
// version's save) goes through. The default writes each file whole and syncs it to disk; tests
// override it to make an operation fail. Each returns the file system's error, empty on success,
// so a refusal can name its cause.
class SaveFileSystem {
 public:
  virtual ~SaveFileSystem() = default;
  // Creates or replaces the file with exactly these bytes and starts writing it to disk. The
  // file is durable only after SyncFile.
  [[nodiscard]] virtual std::error_code WriteFile(const fs::path& path, std::string_view bytes);
  // Waits until the file's contents are on disk. A save writes all its files first and syncs
  // them afterwards, so the disk works on all of them at once instead of one wait per file.
  [[nodiscard]] virtual std::error_code SyncFile(const fs::path& path);
  [[nodiscard]] virtual std::error_code Rename(const fs::path& from, const fs::path& to);
  // Makes the folder's entries (new names, renames) durable.
  [[nodiscard]] virtual std::error_code SyncFolder(const fs::path& folder);
};
SaveFileSystem& DefaultSaveFiles();

// True when a write failed for want of space: a full disk or a used-up quota.
bool IsOutOfSpace(const std::error_code& error);
// The file system's own words for a failure, to be shown in brackets ("Read-only file system").
std::string FileSystemReason(const std::error_code& error);

// Replaces one file as a slot's files are written: the bytes go whole into a hidden file beside
// it, which is synced and then renamed into place, so a crash or a full disk leaves the old file
// or the new one, never a cut one. On any failure the old file is untouched and the error says why.
[[nodiscard]] std::error_code ReplaceFileSynced(const fs::path& path, std::string_view bytes, SaveFileSystem& files);

// One file of a slot, as it will be written.
struct SlotFile {
  std::string name;
  std::string bytes;
};
using SlotContent = std::vector<SlotFile>;

// The folder of a slot and its header file.
fs::path SlotFolder(const GameFolder& folder, std::string_view slot);
fs::path SlotHeaderPath(const GameFolder& folder, std::string_view slot);
// The hidden folder a slot is written in before it is put in place whole. Never listed; what a
// crash leaves of it is removed by RecoverInterruptedSaves.
fs::path SlotWorkingFolder(const GameFolder& folder, std::string_view slot);

// True when the slot is there: its folder, or what a save of it cut short between its renames
// left for RecoverInterruptedSaves (the complete new folder or the set-aside old one).
bool SlotIsThere(const GameFolder& folder, std::string_view slot);

// A slot name that is safe to use as a folder: a single plain name, not one of the hidden
// working folders a save uses.
bool IsUsableSlotName(std::string_view slot);
// A character allowed in the name of a new slot: an ASCII letter or digit.
bool ValidSaveChar(char c);

// The slots listed for the player: every sub-folder of "Saved Games" except the hidden working
// folders of a save in progress, in name order. Missing "Saved Games" gives an empty list.
std::vector<std::string> ListSaveSlots(const GameFolder& folder);

// The roster as the lines of its file: 32 per worker, in file order.
List RosterLines(const Roster& roster);

// The lines of the slot's entry-count file for these files: name, then number of entries.
List EntryCountLines(const SlotContent& content);

// The four lines of a slot header for the running game.
inline constexpr std::size_t kSaveHeaderLines = 4;
List SaveHeaderLines(const Game& game, std::string_view slot, Clock& clock);
// Reads a header's four lines; false when the slot holds no header file, or one that is refused
// (not a plain file, too large or of too many entries).
bool ReadSaveHeader(const GameFolder& folder, std::string_view slot, List& lines);

// Writes a complete slot (these files and nothing else) in place of whatever the slot held:
// beside it first, then swapped in. On failure the old slot is as it was and `error` says why.
bool WriteSlotAtomically(const GameFolder& folder, std::string_view slot, const SlotContent& content,
                         SaveFileSystem& files, std::string& error);

// Finishes or undoes slot writes that a crash interrupted: a complete new slot whose swap had
// begun is put in place, an incomplete one is removed, a set-aside old slot is restored when
// nothing replaced it. Called at start-up and whenever the slots are listed.
void RecoverInterruptedSaves(const GameFolder& folder, SaveFileSystem& files = DefaultSaveFiles());

struct SaveOutcome {
  bool saved = false;   // the slot holds the game
  std::string error;    // "" when everything, Data\lastsave.tb1 included, was written
};

// Saves the running game into `slot` (created when missing). On success the game's save
// values (date parts, pack, slot name, "0" changes, data version md::kCountedSaveVersion, the
// player's balance) are set; on failure the game is unchanged and the previous slot stays loadable.
SaveOutcome SaveGame(Game& game, const GameFolder& folder, std::string_view slot, Clock& clock,
                     SaveFileSystem& files = DefaultSaveFiles());

// The text shown after a save attempt: "Save successful." or what went wrong.
std::string SaveOutcomeText(const SaveOutcome& outcome);

}  // namespace tb
