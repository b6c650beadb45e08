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
// where it was. Kept when the copy fails.
void HeaderIntoFolder(const fs::path& header, const fs::path& saveFolder) {
  std::error_code ec;
  const fs::path target = saveFolder / header.filename();
  if (!PathExists(target)) fs::copy_file(header, target, ec);
  if (!ec) fs::remove(header, ec);
}

// The deepest a moved save folder may nest below its own level. Saves of older versions hold
// files and perhaps a folder of pictures; anything deeper is left where it is, with the old folder.
constexpr int kDeepestMovedFolder = 8;

// A folder itself; a link to one is no folder here.
bool IsRealFolder(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

// Moves every entry of `from` into `to` (replacing same-named files); true when all moved. A link
// is moved as a link (or left where it is), never entered: one to a folder above would move the
// game folder into itself, level after level.
bool MoveFolderContents(const fs::path& from, const fs::path& to, int depth = 0) {
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) return false;
  bool all = true;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
  if (ec) return false;
  for (const auto& e : entries) {
    const fs::path target = to / e.filename();
    std::error_code me;
    if (IsRealFolder(e)) {
      if (depth >= kDeepestMovedFolder) {
        all = false;
        continue;
      }
      all = MoveFolderContents(e, target, depth + 1) && all;
      fs::remove(e, me);
      continue;
    }
    fs::rename(e, target, me);
    std::error_code se;
    if (me && fs::symlink_status(e, se).type() == fs::file_type::regular) {
      // Another file system: copy, then remove the original. Only a plain file is copied.
      me.clear();
      fs::copy_file(e, target, fs::copy_options::overwrite_existing, me);
      if (!me) fs::remove(e, me);
    }
    if (me) all = false;
  }
  return all;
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

void MigrateOldSaveFolders(const GameFolder& folder) {
  const fs::path root = folder.Root();
  const fs::path saved = folder.SavedGames();

  // Headers in the program's folder whose save folder is already in "Saved Games".
  for (const auto& name : SaveHeaders(root))
    if (IsFolder(saved / name)) HeaderIntoFolder(root / (name + ".sav"), saved / name);

  // Headers beside their folder in "Saved Games".
  for (const auto& name : SaveHeaders(saved))
    if (IsFolder(saved / name)) HeaderIntoFolder(saved / (name + ".sav"), saved / name);

  // Header and folder both in the program's folder: the whole folder moves. The game's own
  // folders never move, whatever header lies beside them.
  for (const auto& name : SaveHeaders(root)) {
    const fs::path old = root / name;
    if (!IsRealFolder(old) || IsGameFolderName(name)) continue;  // the header stays
    std::error_code ec;
    fs::copy_file(root / (name + ".sav"), old / (name + ".sav"), fs::copy_options::overwrite_existing, ec);
    if (ec) continue;
    fs::remove(root / (name + ".sav"), ec);
    if (MoveFolderContents(old, saved / name)) fs::remove_all(old, ec);
  }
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
  MigrateOldSaveFolders(folder);
  // A save cut short by a crash is finished or undone before anything reads the slots.
  RecoverInterruptedSaves(folder);

  game.maindata.clear();
  const fs::path defaultFile = folder.Data() / "maindata.tb1";
  if (!PathExists(defaultFile)) {
    prompter.Message(kMissingMainDataMessage, BoxIcon::Warning);
    return result;
  }
  const fs::path source = game.scenario.empty() ? defaultFile : folder.DataPacks() / game.scenario / "maindata.tb1";
  if (!ReadListFile(source, game.maindata)) {
    // It existed a moment ago; an unreadable file is as good as missing.
    prompter.Message(kMissingMainDataMessage, BoxIcon::Warning);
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
