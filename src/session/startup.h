#pragma once
// What the program does when it starts, before the start screen shows: the game folder's
// folders, the data pack in use, old save folders, and the game-state list.
#include <string>
#include <string_view>

#include "data/game.h"
#include "data/listfile.h"
#include "data/ports.h"
#include "session/save.h"

namespace tb {

inline constexpr const char* kMissingMainDataMessage = "File 'maindata.tb1' is missing from the Data folder!";
inline constexpr const char* kProgramFilesMessage =
    "It is recommended that you do not have the game within the Program Files directory, as the "
    "Administrator permissions can prevent the game functioning correctly.";

// Why start-up cannot use the game-state file it read (the Data folder's, or the pack's when
// `pack` is in use) though it is there, with the reader's reason; the program then ends.
std::string MainDataRefusedMessage(const std::string& pack, FileRead read);

// True for a folder under a "Program Files" folder, as the text of the directory shows it.
bool IsUnderProgramFiles(std::string_view directory);

// The pack named by Data\lastdatapack.tb1 when it is a plain folder name of "Data Packs" that
// exists; its old promotion files are converted, and it is kept only when CheckDataPack accepts.
// "" otherwise.
std::string ChooseCurrentDataPack(const GameFolder& folder);

// Moves save folders of older versions into "Saved Games". A header without a save folder of its
// name stays where it is, and a folder whose slot is there (or a save of it was cut short) stays
// whole. A folder moves whole or not at all: across file systems it is copied (through `files`)
// beside the slots and put in place only once complete, and the old folder and its header are
// removed only then, the folder by first leaving its name for a hidden one that the next start
// finishes removing should a crash cut the deletion short; a failed copy leaves them for the next start.
void MigrateOldSaveFolders(const GameFolder& folder, SaveFileSystem& files = DefaultSaveFiles());

// The pack chosen on the start screen becomes the one in use, with its game-state list (read,
// upgraded and checked by the chooser).
void TakeUpDataPack(Game& game, std::string pack, List maindata);

struct StartupResult {
  bool ok = false;       // false: the program ends (the reason has been shown)
  bool introOn = true;   // false when Data\nointro.tb1 exists
};

// The whole start-up. `directoryText` is the program's directory as text, for the install-folder
// warning. Fills game.scenario, game.maindata (447 entries when read with 252 or 417, and
// written back) and the empty card game.matches.
StartupResult RunStartup(Game& game, const GameFolder& folder, Prompter& prompter, std::string_view directoryText);

}  // namespace tb
