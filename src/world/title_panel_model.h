#pragma once
// The title details panel of the champions screen: what it says about the clicked title, its
// belt, and which actions it offers.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

struct TitleDetails {
  bool found = false;
  std::string heading;  // the title's name
  std::string text;     // lines joined with CR LF
  std::optional<std::filesystem::path> belt;  // nullopt: the default belt
  bool vacateEnabled = true, retireEnabled = true;
  bool actionsShown = false;   // only for the player's own titles
  bool valueShown = false;     // the "- Title Value" line is shown, and with it "Value History"
  bool interimOffered = false;  // a singles holder out for more than 30 days
};

// Composes the panel for the title shown as `championTitle` among `promotion`'s titles.
TitleDetails ShowTitleDetails(const Game& g, const GameFolder& folder, std::string_view promotion,
                              std::string_view championTitle);

// The belt picture file of a title's belt entry, or nullopt for the default belt ("-", a name
// that is not a plain file name, or a file that is not there).
std::optional<std::filesystem::path> BeltPicturePath(const Game& g, const GameFolder& folder, std::string_view belt);

}  // namespace tb
