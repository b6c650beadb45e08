#pragma once
// The venue screen's model: the list of the venues the player's promotion may hire and how it
// sorts, and the choice of one venue up to the hand-over to the booking screen; what may be hired,
// its cost and the checks are the hire's rules (shows/venues.h). The screen itself only shows the
// rows and forwards clicks.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"
#include "data/venues_file.h"
#include "shows/venues.h"

namespace tb {

struct Game;
struct ShowScreens;

// The four columns of the list, each with a heading that sorts by it.
enum class VenueColumn { Venue, Location, Capacity, HireCost };
// The heading's caption: "Venue", "Location", "Capacity", "Hire Cost".
const char* VenueColumnCaption(VenueColumn column);

// Everything the venue screen keeps between clicks. Lives in ShowScreens::venues, so the day's
// second show reopens the list as it was left; the highest capacity, which confirming the show
// reads, is in Game::show.
struct VenueScreenState {
  std::vector<VenueRow> rows;
  VenueColumn SortVenuesBy = VenueColumn::Venue;  // the order a fill leaves: by name, capacity or hire cost
  int VenueNameSortType = 1;          // last direction per column: 1 ascending, 2 descending
  int VenueLocationSortType = 2;
  int VenueCapacitySortType = 2;      // shared by Capacity and Hire Cost
  std::optional<VenueColumn> SortHeadingClicked;
  std::string ChosenVenueText;        // "name, location" of the venue chosen last
  bool backEnabled = true;            // "Back" is refused while a played show must be followed
  std::size_t specialEvent = 0;       // 1-based index into SpecialEvents(); 0 = the normal list
};

// The side text of the normal layout.
inline constexpr const char* kVenueSortHint = "Click on a column heading to sort by that column.";

// Rebuilds the list (ListVenuesForShow, which also sets show.HighestCapacity) and sorts it by
// SortVenuesBy.
void FillVenuesList(Game& g, ShowScreens& s, const GameFolder& folder);

// A click on a column heading. Venue and Location sort the rows as they stand; Capacity and
// Hire Cost refill the list (true) in that order.
bool VenueHeadingClicked(Game& g, ShowScreens& s, const GameFolder& folder, VenueColumn heading);

// "Go To Show" opening the venue screen: a fresh list sorted by name, then the layout.
void OpenVenueScreenForShow(Game& g, ShowScreens& s, const GameFolder& folder);

enum class VenueChoice {
  Nothing,    // no venue in that row
  Refused,    // funds or board message shown
  Declined,   // the player answered "No"
  Confirmed,  // the venue is hired: open the booking screen
};

// A click on any cell of a row of the list: checks the money, asks for confirmation and on
// "Yes" hands over to booking. The row's own record is hired, even when another shares its name.
VenueChoice ChooseVenue(Game& g, ShowScreens& s, Prompter& prompter, std::size_t row);

// The common tail of a confirmed choice: the intro's venue and date lines, then the booking
// screen's first state. The caller opens the booking screen.
void HandOverToBooking(Game& g, ShowScreens& s);

// Chooses the special layout or the normal list for today's show. Runs on every opening of
// the venue screen, so the normal list comes back the day after.
void SpecialEventLayout(const Game& g, ShowScreens& s);

// "Proceed" of the special layout: the event's venue is hired without checks or questions.
// False when no special layout is shown.
bool ProceedWithSpecialVenue(Game& g, ShowScreens& s);

}  // namespace tb
