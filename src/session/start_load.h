#pragma once
// The start screen's two ways into a saved game: "CONTINUE" (the slot saved last) and "LOAD"
// (a slot chosen from the list). The texts of their boxes, and the actions, which load through
// LoadGame and tell the player when a slot is refused.
#include <optional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"
#include "session/save.h"

namespace tb {

// The slot named by Data\lastsave.tb1 when it can be continued: both that file and the slot's
// header are plain files (never a link or a pipe), the name is not "No Data" but a plain name,
// and its folder exists.
std::optional<std::string> UsableLastSave(const GameFolder& folder);

struct ContinueBox {
  std::string slot;
  std::string question = "Continue your last saved game?";
  std::string savedAt;  // "Saved at <time> on <date>"
  std::string details;  // header line 2, an empty line, "Save File: <slot>"
};
ContinueBox ShowContinueBox(const GameFolder& folder);

struct LoadBox {
  std::vector<std::string> slotNames;
  std::string text;  // the hint under the list
  bool loadEnabled = false;
};
LoadBox ShowLoadGameBox(const GameFolder& folder);
// The details shown when a slot of the load box is clicked ("" for an empty entry); a slot whose
// header or game-state list is not a plain readable file reads that it cannot be read.
std::string SaveDetailsText(const GameFolder& folder, const std::string& slot);

// Loads the slot (the one saved last, or the chosen one). True when the game was loaded and the
// home screen should open; otherwise the player was told why and the game is unchanged.
bool ContinueGame(Game& game, const GameFolder& folder, Prompter& prompter,
                  SaveFileSystem& files = DefaultSaveFiles());
bool LoadSavedGame(Game& game, const GameFolder& folder, const std::string& slot, Prompter& prompter,
                   SaveFileSystem& files = DefaultSaveFiles());

}  // namespace tb
