#pragma once
// Hiring a venue for the player's show: which venues of the venues file the player's promotion
// may hire and what each costs, the money checks that the venue screen and anyone else choosing
// a venue ask first, and the show taking the venue chosen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

// The hire cost of a capacity text by band (x5 below 500 seats, x6 from 500, x7 from 1000,
// x8 from 5000, x10 from 10000, x12 from 20000), as plain decimal text.
std::string HireCost(std::string_view capacity);
// The seats of the player's own parking lot by promotion level ("1" .. "6").
std::string ParkingLotCapacity(std::string_view level);

// One venue the player may hire. Capacity and hire cost are kept as stored (plain digits); the
// display texts come from CapacityText and HireCostText.
struct VenueRow {
  std::string name, location, town, capacity, hirecost;
  bool parkingLot = false;
  std::string CapacityText() const;  // "##,##0"
  std::string HireCostText() const;  // "$" and "##,##0"
};

// The venues the player's promotion may hire for today's show, in file order, followed by its
// parking lot: those of its region owned by nobody ("None") or naming its initials. A missing
// venues file is named the default from then on (KeepVenuesFileFound); a record cut short at the
// end of the file, or with a capacity that is not a number or is beyond a 32-bit count, is not
// offered. The show's HighestCapacity (which decides a sell-out) takes the largest capacity
// offered, the parking lot not counted.
std::vector<VenueRow> ListVenuesForShow(Game& g, const GameFolder& folder);

// Why a venue of this hire cost (plain digits) may not be hired: the funds do not cover it, or
// the board blocks spending more than half the balance on one. A venue that costs "0" is always
// allowed.
std::optional<std::string> HireRefusal(const Game& g, std::string_view hirecost);

// The show is held at `venue`: its name, town, seats and hire cost, which confirming the show
// charges and fills. A special event's own venue is taken so, without checks.
void HoldShowAt(Game& g, const VenueRow& venue);
// A venue picked from the list: the show takes it as picked (HoldShowAt), then the money checks
// (HireRefusal). Returns the refusal, or nullopt when it may be hired.
std::optional<std::string> PickShowVenue(Game& g, const VenueRow& venue);
// The hired venue hands over to booking: the intro's venue line `livefrom` and today's date,
// and a new card, which the last one's confirmation no longer holds back.
void StartCardAt(Game& g, const std::string& livefrom);

}  // namespace tb
