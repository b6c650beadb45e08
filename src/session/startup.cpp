#include "session/startup.h"

#include <system_error>
#include <utility>
#include <vector>

#include "data/datapack.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "session/save.h"

namespace tb {

namespace {

constexpr std::size_t kCardEntries = 200;

// The save names of the "*.sav" headers directly in `dir`.
std::vector<std::string> SaveHeaders(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    if (!it->is_regular_file(fe)) continue;
    const std::string file = it->path().filename().string();
    if (file.size() <= 4 || file.compare(file.size() - 4, 4, ".sav") != 0) continue;
    const std::string name = file.substr(0, file.size() - 4);
    if (GameFolder::IsPlainName(name)) out.push_back(name);
  }
  return out;
}

// Puts the header into the save's folder unless one is there already, then removes it from
// where it was. The copy is written whole or not at all; the header is kept when it fails.
void HeaderIntoFolder(const fs::path& header, const fs::path& saveFolder, SaveFileSystem& files) {
  const fs::path target = saveFolder / header.filename();
  if (!PathExists(target)) {
    std::string bytes;
    if (ReadRegularFile(header, bytes) != FileRead::Ok || ReplaceFileSynced(target, bytes, files)) return;
  }
  std::error_code ec;
  fs::remove(header, ec);
}

// The deepest a copied save folder may nest below its own level. Saves of older versions hold
// files and perhaps a folder of pictures; a folder nested deeper is not copied, nor is the rest.
constexpr int kDeepestMovedFolder = 8;

// A folder itself; a link to one is no folder here.
bool IsRealFolder(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

// Copies the folder `from` into the new folder `to`, each plain file written whole and synced. A
// link is copied as a link, never entered: one to a folder above would copy the game folder into
// itself, level after level. False as soon as anything cannot be copied (a folder nested past the
// limit, a pipe, a file over the size bound, a failed write): the copy is then of no use.
bool CopyFolderSynced(const fs::path& from, const fs::path& to, SaveFileSystem& files, int depth = 0) {
  std::error_code ec;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
  if (ec || !fs::create_directory(to, ec) || ec) return false;
  for (const auto& e : entries) {
    const fs::path target = to / e.filename();
    const fs::file_type type = fs::symlink_status(e, ec).type();
    if (ec) return false;
    if (type == fs::file_type::directory) {
      if (depth >= kDeepestMovedFolder || !CopyFolderSynced(e, target, files, depth + 1)) return false;
    } else if (type == fs::file_type::symlink) {
      fs::copy_symlink(e, target, ec);
      if (ec) return false;
    } else {
      std::string bytes;
      if (ReadRegularFile(e, bytes) != FileRead::Ok) return false;
      if (files.WriteFile(target, bytes) || files.SyncFile(target)) return false;
    }
  }
  return !files.SyncFolder(to);
}

// An old save folder copied into "Saved Games" leaves its name for this hidden one before it is
// deleted: a deletion cut short then leaves no part of it that looks like a save to move (no header
// is ever beside it), and the next start finishes the deletion.
constexpr std::string_view kMovedAway = ".moved";

fs::path MovedAwayFolder(const GameFolder& folder, const std::string& name) {
  return folder.Root() / ("." + name + std::string(kMovedAway));
}

// Finishes deleting the old save folders whose deletion a crash cut short.
void RemoveFoldersMovedAway(const GameFolder& folder) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder.Root(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    const std::size_t n = file.size(), suffix = kMovedAway.size();
    if (n <= suffix + 1 || file.front() != '.' || file.compare(n - suffix, suffix, kMovedAway) != 0) continue;
    if (GameFolder::IsPlainName(file.substr(1, n - suffix - 1)) && IsRealFolder(it->path())) found.push_back(it->path());
  }
  for (const fs::path& p : found) fs::remove_all(p, ec);
}

// Moves an older version's save folder and the header beside it into "Saved Games" as the slot
// `name`, whole or not at all, and never into a slot that is there, even as a save cut short. The
// old folder and header are removed only once the slot is in place; a failure leaves them as they
// were, for the next start.
void MoveOldSaveFolder(const GameFolder& folder, const std::string& name, SaveFileSystem& files) {
  const fs::path old = folder.Root() / name, header = folder.Root() / (name + ".sav");
  const fs::path slot = SlotFolder(folder, name), slotHeader = SlotHeaderPath(folder, name);
  std::string headerBytes;
  if (SlotIsThere(folder, name) || ReadRegularFile(header, headerBytes) != FileRead::Ok) return;
  std::error_code ec;
  if (!files.Rename(old, slot)) {
    // One file system: the whole folder moved at once; its header follows. Should that fail, the
    // next start takes the header into the folder.
    (void)files.SyncFolder(folder.SavedGames());
    if (!ReplaceFileSynced(slotHeader, headerBytes, files)) fs::remove(header, ec);
    return;
  }
  // Another file system: a copy in the slot's working folder, put in place once complete.
  const fs::path tmp = SlotWorkingFolder(folder, name);
  fs::remove_all(tmp, ec);
  if (!CopyFolderSynced(old, tmp, files) || ReplaceFileSynced(tmp / slotHeader.filename(), headerBytes, files) ||
      files.Rename(tmp, slot)) {
    fs::remove_all(tmp, ec);
    return;
  }
  (void)files.SyncFolder(folder.SavedGames());
  // The folder before its header: a header left alone is taken into the slot by the next start.
  // A folder that cannot leave its name stays whole, as beside any slot that is there.
  const fs::path away = MovedAwayFolder(folder, name);
  if (files.Rename(old, away)) return;
  (void)files.SyncFolder(folder.Root());
  fs::remove_all(away, ec);
  fs::remove(header, ec);
}

// Moves a one-line file of older versions from the program's folder into Data.
void MoveIntoData(const GameFolder& folder, const char* name) {
  const fs::path old = folder.Root() / name;
  if (!PathExists(old)) return;
  std::error_code ec;
  if (!PathExists(folder.Data() / name)) fs::copy_file(old, folder.Data() / name, ec);
  if (!ec) fs::remove(old, ec);
}

bool IsGameFolderName(std::string_view name) {
  const std::string lower = ToLower(name);
  return lower == "data" || lower == "data packs" || lower == "saved games" || lower == "images";
}

}  // namespace

std::string MainDataRefusedMessage(const std::string& pack, FileRead read) {
  const std::string where = pack.empty() ? "in the Data folder" : "in the data pack '" + pack + "'";
  return "File 'maindata.tb1' " + where + " cannot be used: it " + FileReadReason(read) + ".";
}

bool IsUnderProgramFiles(std::string_view directory) {
  return Like(directory, "*\\Program Files\\*") || Like(directory, "*\\Program Files (*");
}

std::string ChooseCurrentDataPack(const GameFolder& folder) {
  const fs::path last = folder.Data() / "lastdatapack.tb1";
  if (!PathExists(last)) return "";
  const std::string name = ReadLine(last, 1);
  // Only a folder directly inside "Data Packs" can be a pack: "..\x" or a full path is ignored.
  if (!GameFolder::IsPlainName(name) || !IsFolder(folder.DataPacks() / name)) return "";
  ConvertFedFiles(folder, name);
  return CheckDataPack(folder, name) ? name : "";
}

void MigrateOldSaveFolders(const GameFolder& folder, SaveFileSystem& files) {
  const fs::path root = folder.Root();
  const fs::path saved = folder.SavedGames();
  RemoveFoldersMovedAway(folder);

  // Headers in the program's folder whose save folder is already in "Saved Games".
  for (const auto& name : SaveHeaders(root))
    if (IsFolder(saved / name)) HeaderIntoFolder(root / (name + ".sav"), saved / name, files);

  // Headers beside their folder in "Saved Games".
  for (const auto& name : SaveHeaders(saved))
    if (IsFolder(saved / name)) HeaderIntoFolder(saved / (name + ".sav"), saved / name, files);

  // Header and folder both in the program's folder: the whole folder moves. The game's own
  // folders never move, whatever header lies beside them.
  for (const auto& name : SaveHeaders(root))
    if (IsRealFolder(root / name) && !IsGameFolderName(name)) MoveOldSaveFolder(folder, name, files);
}

void TakeUpDataPack(Game& game, std::string pack, List maindata) {
  game.scenario = std::move(pack);
  game.maindata = std::move(maindata);
}

StartupResult RunStartup(Game& game, const GameFolder& folder, Prompter& prompter, std::string_view directoryText) {
  StartupResult result;
  if (IsUnderProgramFiles(directoryText)) prompter.Message(kProgramFilesMessage, BoxIcon::Warning);

  for (const fs::path& p : {folder.SavedGames(), folder.DataPacks(), folder.Data(), folder.Images(),
                            folder.Images() / "Screens"}) {
    std::error_code ec;
    fs::create_directories(p, ec);
  }

  game.scenario = ChooseCurrentDataPack(folder);
  // A save cut short by a crash is finished or undone before anything reads the slots, and before
  // an older version's folder may move into its slot: that slot is the newer world.
  RecoverInterruptedSaves(folder);
  MigrateOldSaveFolders(folder);

  game.maindata.clear();
  const fs::path defaultFile = folder.Data() / "maindata.tb1";
  if (!PathExists(defaultFile)) {
    prompter.Message(kMissingMainDataMessage, BoxIcon::Warning);
    return result;
  }
  const fs::path source = game.scenario.empty() ? defaultFile : folder.DataPacks() / game.scenario / "maindata.tb1";
  // A link to the file is read as the file, as it always was; anything else it cannot be is named.
  std::error_code ec;
  const fs::path real = fs::canonical(source, ec);
  const FileRead read = !ec ? ReadRegularListFile(real, game.maindata)
                        : ec == std::errc::no_such_file_or_directory ? FileRead::Missing
                                                                      : FileRead::Unreadable;
  if (read != FileRead::Ok) {
    game.maindata.clear();
    prompter.Message(MainDataRefusedMessage(game.scenario, read), BoxIcon::Warning);
    return result;
  }
  UpgradeMainData(game.maindata, folder, game.scenario);
  ReplaceListFile(source, game.maindata);

  game.matches.assign(kCardEntries, "");

  MoveIntoData(folder, "lastsave.tb1");
  const bool noIntro = PathExists(folder.Data() / "nointro.tb1") || PathExists(folder.Root() / "nointro.tb1");
  if (noIntro) MoveIntoData(folder, "nointro.tb1");
  result.introOn = !noIntro;
  result.ok = true;
  return result;
}

}  // namespace tb
