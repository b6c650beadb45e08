#pragma once
// The promotion information view (sixteen rows of heading and value, some with an "Edit" button
// beside them and the kind of edit it opens) and the player's tag teams and stables for the teams
// view.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"
#include "data/text.h"
#include "world/general_info.h"

namespace tb {

struct InfoRow {
  bool shown = false;
  std::string heading, value;
  int top = 0;  // twips from the screen's top
  InfoEditKind edit = InfoEditKind::None;  // what the "Edit" button beside it opens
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
// teams view. Opened from booking the teams view is view only.
enum class InfoReturn { Home, Booking, Profile };
struct GeneralInfoMode {
  InfoView view = InfoView::Information;
  InfoReturn back = InfoReturn::Home;
  bool stables = false;  // the teams view opens on the stables
};
// The mode an opener asks for: "Information", "Records", "Rankings", "Teams", "BookingTeams",
// "ProfileTeams" or "ProfileStables" (the profile's stable row); anything else is the
// information view.
GeneralInfoMode GeneralInfoModeOf(std::string_view requested);
// The bottom button: "HOME", "Back To Booking" or "Back To Profile".
std::string InfoReturnCaption(InfoReturn back);
// The help text of each face and tab.
std::string InfoSideText(InfoView view, InfoReturn back);

// Lays out and fills the information view (an unnamed training camp reads "Training Camp").
GeneralInfo showgeneralinfo(const Game& g);

// One record of the records view: its heading and value (an odd line) and the details of the
// show or feud that set it (the even line below).
struct RecordLine {
  std::string heading, value, details;
};
// The eight records the player has set, in screen order; "No Record Yet" with empty details for
// one not set. The television headings follow the year shown (ratings before 2014, viewers from).
std::array<RecordLine, 8> RecordLines(const Game& g);

// The help text of the tag-team view opened while booking.
inline constexpr const char* kBookingTeamsSideText =
    "View the Tag Teams and Stables within your promotion.\r\n\r\nThese cannot be edited while booking.";

}  // namespace tb
