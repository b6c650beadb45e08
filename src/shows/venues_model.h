#pragma once
// The venue screen's rules: which venues of the venues file the player's promotion may hire,
// what each costs, how the list sorts, and the choice of one venue (its money checks are the
// hire's rules, shows/venues.h), up to the hand-over to the booking screen. The screen itself only shows the rows and forwards clicks.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"
#include "data/venues_file.h"

namespace tb {

struct Game;
struct ShowScreens;

// The hire cost of a capacity text by band (x5 below 500 seats, x6 from 500, x7 from 1000,
// x8 from 5000, x10 from 10000, x12 from 20000), as plain decimal text.
std::string HireCost(std::string_view capacity);
// The seats of the player's own parking lot by promotion level ("1" .. "6").
std::string ParkingLotCapacity(std::string_view level);

// One row of the venue list. Capacity and hire cost are kept as stored (plain digits); the
// display texts come from CapacityText and HireCostText.
struct VenueRow {
  std::string name, location, town, capacity, hirecost;
  bool parkingLot = false;
  std::string CapacityText() const;  // "##,##0"
  std::string HireCostText() const;  // "$" and "##,##0"
};

// Everything the venue screen keeps between clicks. Lives in ShowScreens::venues, so the day's
// second show reopens the list as it was left; the highest capacity, which confirming the show
// reads, goes to Game::show.
struct VenueScreenState {
  std::vector<VenueRow> rows;
  std::string SortVenuesBy = "Name";  // "Name", "Capacity", "Hire Cost"; anything else: file order
  int VenueNameSortType = 1;          // last direction per column: 1 ascending, 2 descending
  int VenueLocationSortType = 2;
  int VenueCapacitySortType = 2;      // shared by Capacity and Hire Cost
  std::string SortHeadingClicked;
  std::string ChosenVenueText;        // "name, location" of the venue chosen last
  bool backEnabled = true;            // "Back" is refused while a played show must be followed
  std::size_t specialEvent = 0;       // 1-based index into SpecialEvents(); 0 = the normal list
};

// The side text of the normal layout.
inline constexpr const char* kVenueSortHint = "Click on a column heading to sort by that column.";

// Rebuilds the list from the venues file named by maindata.VenuesFile (a missing one is named
// the default from then on, KeepVenuesFileFound) and sorts it by SortVenuesBy. The parking lot is always
// offered; a record cut short at the end of the file, or with a capacity that is not a number
// or is beyond a 32-bit count, is not. Sets show.HighestCapacity.
void FillVenuesList(Game& g, ShowScreens& s, const GameFolder& folder);

// A click on a column heading ("Venue", "Location", "Capacity", "Hire Cost").
void VenueHeadingClicked(Game& g, ShowScreens& s, const GameFolder& folder, std::string_view heading);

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
