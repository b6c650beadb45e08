#include "shows/venues_model.h"

#include <algorithm>

#include "data/game.h"
#include "data/maindata.h"
#include "shows/show_screens_model.h"
#include "shows/special_venues.h"
#include "shows/venues.h"

namespace tb {

namespace {

const std::string& Cell(const VenueRow& r, VenueColumn column) {
  switch (column) {
    case VenueColumn::Venue: return r.name;
    case VenueColumn::Location: return r.location;
    case VenueColumn::Capacity: return r.capacity;
    case VenueColumn::HireCost: break;
  }
  return r.hirecost;
}

void SortRows(std::vector<VenueRow>& rows, VenueColumn column, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [&](const VenueRow& x, const VenueRow& y) {
    return ascending ? GridCellLess(Cell(x, column), Cell(y, column)) : GridCellLess(Cell(y, column), Cell(x, column));
  });
}

}  // namespace

const char* VenueColumnCaption(VenueColumn column) {
  switch (column) {
    case VenueColumn::Venue: return "Venue";
    case VenueColumn::Location: return "Location";
    case VenueColumn::Capacity: return "Capacity";
    case VenueColumn::HireCost: break;
  }
  return "Hire Cost";
}

void FillVenuesList(Game& g, ShowScreens& s, const GameFolder& folder) {
  VenueScreenState& v = s.venues;
  v.rows = ListVenuesForShow(g, folder);
  if (v.SortVenuesBy == VenueColumn::Venue) {
    SortRows(v.rows, VenueColumn::Venue, true);
    v.VenueNameSortType = 1;
    v.VenueLocationSortType = 2;
    v.VenueCapacitySortType = 2;
  } else if (v.SortVenuesBy == VenueColumn::Capacity || v.SortVenuesBy == VenueColumn::HireCost) {
    const bool ascending = v.VenueCapacitySortType == 2;
    SortRows(v.rows, v.SortVenuesBy, ascending);
    v.VenueCapacitySortType = ascending ? 1 : 2;
    v.VenueNameSortType = 1;
    v.VenueLocationSortType = 2;
  }
}

bool VenueHeadingClicked(Game& g, ShowScreens& s, const GameFolder& folder, VenueColumn heading) {
  VenueScreenState& v = s.venues;
  v.SortHeadingClicked = heading;
  if (heading == VenueColumn::Venue || heading == VenueColumn::Location) {
    int& type = heading == VenueColumn::Venue ? v.VenueNameSortType : v.VenueLocationSortType;
    const bool ascending = type != 1;
    SortRows(v.rows, heading, ascending);
    type = ascending ? 1 : 2;
    return false;
  }
  // A refill: the shown cells carry separators and "$", the records plain digits.
  v.SortVenuesBy = heading;
  FillVenuesList(g, s, folder);
  return true;
}

void OpenVenueScreenForShow(Game& g, ShowScreens& s, const GameFolder& folder) {
  s.venues.SortVenuesBy = VenueColumn::Venue;
  FillVenuesList(g, s, folder);
  SpecialEventLayout(g, s);
}

VenueChoice ChooseVenue(Game& g, ShowScreens& s, Prompter& prompter, std::size_t row) {
  VenueScreenState& v = s.venues;
  if (row >= v.rows.size() || v.rows[row].name.empty()) return VenueChoice::Nothing;
  const VenueRow chosen = v.rows[row];
  v.ChosenVenueText = chosen.name + ", " + chosen.location;

  if (const auto no = PickShowVenue(g, chosen)) {
    prompter.Message(*no, BoxIcon::Warning);
    return VenueChoice::Refused;
  }
  if (!prompter.Ask(std::string("You have chosen:") + kCrLf + kCrLf + chosen.name + kCrLf + kCrLf +
                        "Confirm Booking?",
                    BoxIcon::None))
    return VenueChoice::Declined;

  v.backEnabled = true;
  HandOverToBooking(g, s);
  return VenueChoice::Confirmed;
}

void HandOverToBooking(Game& g, ShowScreens& s) {
  StartCardAt(g, s.venues.ChosenVenueText);
  PrepareBookingScreen(g, s);
}

void SpecialEventLayout(const Game& g, ShowScreens& s) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const std::vector<SpecialEvent>& events = SpecialEvents();
  s.venues.specialEvent = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const SpecialEvent& e = events[i];
    if (g.show.nextshowname == e.showName && own == e.promotion && g.date.day == e.day &&
        g.date.number == e.number && g.date.month == e.month && g.date.year == e.year) {
      s.venues.specialEvent = i + 1;
      return;
    }
  }
}

bool ProceedWithSpecialVenue(Game& g, ShowScreens& s) {
  VenueScreenState& v = s.venues;
  const std::vector<SpecialEvent>& events = SpecialEvents();
  if (v.specialEvent == 0 || v.specialEvent > events.size()) return false;
  const SpecialEvent& e = events[v.specialEvent - 1];
  HoldShowAt(g, {.name = e.arenaname, .location = {}, .town = e.townname, .capacity = e.capacity,
                 .hirecost = HireCost(e.capacity)});
  v.ChosenVenueText = e.venueLine;
  // The day's second show may have greyed "Back"; a hired venue frees it as a list choice does.
  v.backEnabled = true;
  HandOverToBooking(g, s);
  return true;
}

}  // namespace tb
