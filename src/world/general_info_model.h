#pragma once
// The promotion information view (sixteen rows of heading and value with "Edit" buttons beside
// some) and the player's tag teams and stables for the teams view.
#include <array>
#include <string>
#include <string_view>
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

// The screen's views: the information view on one of its three tabs, or the tag teams and
// stables view.
enum class InfoView { Information, Rankings, Records, Teams };
// Where the bottom button leads: home, or back to the booking or profile screen that opened the
// teams view.
enum class InfoReturn { Home, Booking, Profile };
struct GeneralInfoMode {
  InfoView view = InfoView::Information;
  InfoReturn back = InfoReturn::Home;
};
// The mode an opener asks for: "Information", "Records", "Rankings", "Teams", "BookingTeams" or
// "ProfileTeams"; anything else is the information view.
GeneralInfoMode GeneralInfoModeOf(std::string_view requested);
// The bottom button: "HOME", "Back To Booking" or "Back To Profile".
std::string InfoReturnCaption(InfoReturn back);
// The row of the first team in the teams list: the list opened from booking has no
// "- Create New -" entry.
int FirstTeamRow(InfoReturn back);

// Lays out and fills the information view. A training camp name of "-" or "" is stored as
// "Training Camp" on the way.
GeneralInfo showgeneralinfo(Game& g);

// The entries of the teams list for "Show Tag Teams" or "Show Stables": the two option lines
// ("- Create New -" left out while booking) and each team once, sorted.
std::vector<std::string> TeamListEntries(const Game& g, bool stables, InfoReturn back);
// The members of a tag team or stable of the player's promotion.
std::vector<std::string> TeamMembers(const Game& g, bool stables, const std::string& team);

}  // namespace tb
