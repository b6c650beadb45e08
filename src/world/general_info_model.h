#pragma once
// The promotion information view (sixteen rows of heading and value with "Edit" buttons beside
// some) and the player's tag teams and stables for the teams view.
#include <array>
#include <string>
#include <vector>

#include "data/game.h"

namespace tb {

struct InfoRow {
  bool shown = false;
  std::string heading, value;
  int top = 0;  // twips from the screen's top
};

struct GeneralInfo {
  bool found = false;  // the player's promotion record exists
  std::array<InfoRow, 16> rows;
  std::array<bool, 10> edits{};  // "Edit" buttons 1..10 shown
  std::array<int, 10> editTops{};
};

// Lays out and fills the information view. A training camp name of "-" or "" is stored as
// "Training Camp" on the way.
GeneralInfo showgeneralinfo(Game& g);

// The entries of the teams list for "Show Tag Teams" or "Show Stables": the two option lines
// ("- Create New -" left out while booking) and each team once, sorted.
std::vector<std::string> TeamListEntries(const Game& g, bool stables, bool bookingMode);
// The members of a tag team or stable of the player's promotion.
std::vector<std::string> TeamMembers(const Game& g, bool stables, const std::string& team);

}  // namespace tb
