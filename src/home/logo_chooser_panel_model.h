#pragma once
// Choosing the player's promotion logo among the data pack's pictures.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

struct LogoChoice {
  std::filesystem::path folder;     // the pack's picture folder
  std::vector<std::string> files;   // the pictures directly in it, sorted by name
  int selected = -1;                // the entry selected on opening, -1 when there is none
};

// Opens the chooser: the picture files of maindata.ImagesFolder and the current logo selected
// (the first file when the current one is not among them). A missing folder is refused with
// the game's warning; nullopt then.
std::optional<LogoChoice> OpenLogoChooser(const Game& g, const GameFolder& folder, Prompter& prompter);

// "Confirm": stores the chosen file as the promotion's logo and counts one unsaved change.
// With nothing chosen it warns "No logo selected!" and returns false (the chooser stays open).
bool ConfirmLogo(Game& g, const std::string& file, Prompter& prompter);

}  // namespace tb
