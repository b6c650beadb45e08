#pragma once
// The start screen of one championship: its history view, and (for the player's own titles) the
// add and edit forms with their choices.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"
#include "data/ports.h"
#include "world/championship.h"

namespace tb {

// --- History -------------------------------------------------------------------------------
struct TitleHistoryView {
  std::string heading;  // "History of " + name
  std::string record;   // "No Record Yet" or "holder - N day(s)"
  std::vector<std::array<std::string, 2>> rows;  // date, event: this game's newest first, then pre-game
};
// The history of the title shown as `championTitle` among `promotion`'s titles. Pre-game lines
// come from the save's "pregametitlehistory.tb1" once the game has been saved, else from the
// pack's ".history" of the promotion taken over; a cut-off last line group is ignored.
TitleHistoryView historyof(const Game& g, const GameFolder& folder, std::string_view promotion,
                           std::string_view championTitle);

// --- Add and edit ---------------------------------------------------------------------------
// "Default", then the picture files (.jpg, .gif, .bmp) of the images folder's "Championships",
// by name. A missing folder lists "Default" alone.
std::vector<std::string> BeltChoices(const Game& g, const GameFolder& folder);

enum class EditMode { Add, Edit, History };

// The form as an opening fills it; the screen keeps the player's changes in `choices`.
struct EditChampionshipForm {
  EditMode mode = EditMode::Add;
  std::string promotion;
  std::optional<std::size_t> base;  // the edited record
  std::string heading;
  std::vector<std::string> brands;  // brand list; enabled only during a split
  bool brandEnabled = false;
  std::vector<std::string> typeOrLevel;  // add: the types; edit: the card levels
  std::string typeOrLevelCaption;        // "Type" / "Level"
  std::vector<std::string> belts;
  ChampionshipChoices choices;  // in edit mode `level` "" means no selection
  std::string sideText;
};
const std::vector<std::string>& CardLevelChoices();
EditChampionshipForm OpenAddChampionship(const Game& g, const GameFolder& folder, std::string_view promotion);
// nullopt when the shown title cannot be found.
std::optional<EditChampionshipForm> OpenEditChampionship(const Game& g, const GameFolder& folder,
                                                         std::string_view promotion, std::string_view championTitle);
// Confirm: the warnings go through the prompter and refuse (false, nothing changed); otherwise
// the title is created or changed and the minimum draws recomputed.
bool ConfirmChampionship(Game& g, Prompter& prompter, const EditChampionshipForm& form);

}  // namespace tb
