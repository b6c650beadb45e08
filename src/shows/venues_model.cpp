#include "shows/venues_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "shows/show_screens_model.h"
#include "shows/special_venues.h"
#include "shows/venues.h"

namespace tb {

namespace {


double HireCostOf(double seats) {
  double multiplier = 5;
  if (seats >= 20000) multiplier = 12;
  else if (seats >= 10000) multiplier = 10;
  else if (seats >= 5000) multiplier = 8;
  else if (seats >= 1000) multiplier = 7;
  else if (seats >= 500) multiplier = 6;
  return seats * multiplier;
}

// The most seats a venue may have: the highest capacity is kept as a 32-bit count, and a larger
// number in the file reads as the bound of read numbers, so the count stays below that bound.
constexpr double kMostSeats = std::min(2147483647.0, kLargestReadNumber - 1);

// A capacity the list can offer: a number of seats written as digits. An empty or wordy text
// would read as a free venue, and a sign would make the hire pay the promotion. A count beyond
// the highest capacity's range would overflow it, and its hire cost would no longer read back
// as a plain number.
bool IsSeatCount(std::string_view capacity) {
  const std::string t = Trim(capacity);
  return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) && Val(t) <= kMostSeats;
}

const std::string& Cell(const VenueRow& r, int column) {
  switch (column) {
    case 0: return r.name;
    case 1: return r.location;
    case 2: return r.capacity;
    default: return r.hirecost;
  }
}

void SortRows(std::vector<VenueRow>& rows, int column, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [&](const VenueRow& x, const VenueRow& y) {
    return ascending ? GridCellLess(Cell(x, column), Cell(y, column)) : GridCellLess(Cell(y, column), Cell(x, column));
  });
}

VenueRow ParkingLot(const std::string& initials, const std::string& level) {
  VenueRow lot;
  lot.name = initials + " Office Parking Lot";
  lot.location = initials + " Office";
  lot.town = initials + " Office";
  lot.capacity = ParkingLotCapacity(level);
  lot.hirecost = "0";
  lot.parkingLot = true;
  return lot;
}

// The venues file's records; a missing file gives none, a record cut short at the end is dropped.
List ReadVenueRecords(const Game& g, const GameFolder& folder) {
  List lines = ReadVenuesFile(g.maindata, folder);
  lines.resize(lines.size() - lines.size() % venue_file::kStride);
  return lines;
}

}  // namespace

std::string HireCost(std::string_view capacity) { return StrNum(HireCostOf(Val(capacity))); }

std::string ParkingLotCapacity(std::string_view level) {
  static constexpr const char* kSeats[] = {"25", "50", "100", "150", "200", "300"};
  return kSeats[Clamp<long long>(IntVal(level), 1, 6) - 1];
}

std::string VenueRow::CapacityText() const { return capacity.empty() ? "" : Thousands(Val(capacity)); }
std::string VenueRow::HireCostText() const { return hirecost.empty() ? "" : MoneyText(Val(hirecost)); }

void FillVenuesList(Game& g, ShowScreens& s, const GameFolder& folder) {
  VenueScreenState& v = s.venues;
  g.show.HighestCapacity = 0;
  v.rows.clear();

  const std::string& initials = At(g.maindata, md::OwnPromotion);
  std::string level, region;
  if (const auto r = FindPromotion(g.promotions, initials)) {
    level = At(g.promotions, *r + prom::Level);
    region = At(g.promotions, *r + prom::Region);
  }

  KeepVenuesFileFound(g, folder);
  const List records = ReadVenueRecords(g, folder);
  double highest = 0;
  for (std::size_t i = 0; i < records.size(); i += venue_file::kStride) {
    const auto field = [&](std::size_t f) -> const std::string& { return records[i + f]; };
    if (field(venue_file::Region) != region) continue;
    // The owners text names every promotion allowed to hire the venue; the initials are looked
    // for as plain text, so a "*" typed into them matches only a "*".
    const std::string& owners = field(venue_file::Owners);
    if (owners != "None" && !Contains(owners, initials)) continue;
    if (!IsSeatCount(field(venue_file::Capacity))) continue;
    VenueRow row;
    row.name = field(venue_file::Name);
    row.location = field(venue_file::Location);
    row.town = field(venue_file::Town);
    row.capacity = field(venue_file::Capacity);
    row.hirecost = HireCost(row.capacity);
    highest = std::max(highest, Val(row.capacity));
    v.rows.push_back(std::move(row));
  }
  g.show.HighestCapacity = std::llround(highest);
  v.rows.push_back(ParkingLot(initials, level));

  if (v.SortVenuesBy == "Name") {
    SortRows(v.rows, 0, true);
    v.VenueNameSortType = 1;
    v.VenueLocationSortType = 2;
    v.VenueCapacitySortType = 2;
  } else if (v.SortVenuesBy == "Capacity" || v.SortVenuesBy == "Hire Cost") {
    const bool ascending = v.VenueCapacitySortType == 2;
    SortRows(v.rows, v.SortVenuesBy == "Capacity" ? 2 : 3, ascending);
    v.VenueCapacitySortType = ascending ? 1 : 2;
    v.VenueNameSortType = 1;
    v.VenueLocationSortType = 2;
  }
}

void VenueHeadingClicked(Game& g, ShowScreens& s, const GameFolder& folder, std::string_view heading) {
  VenueScreenState& v = s.venues;
  v.SortHeadingClicked = std::string(heading);
  if (heading == "Venue" || heading == "Location") {
    int& type = heading == "Venue" ? v.VenueNameSortType : v.VenueLocationSortType;
    const bool ascending = type != 1;
    SortRows(v.rows, heading == "Venue" ? 0 : 1, ascending);
    type = ascending ? 1 : 2;
  } else if (heading == "Capacity" || heading == "Hire Cost") {
    // A refill: the shown cells carry separators and "$", the records plain digits.
    v.SortVenuesBy = std::string(heading);
    FillVenuesList(g, s, folder);
  }
}

void OpenVenueScreenForShow(Game& g, ShowScreens& s, const GameFolder& folder) {
  s.venues.SortVenuesBy = "Name";
  FillVenuesList(g, s, folder);
  SpecialEventLayout(g, s);
}

VenueChoice ChooseVenue(Game& g, ShowScreens& s, Prompter& prompter, std::size_t row) {
  VenueScreenState& v = s.venues;
  if (row >= v.rows.size() || v.rows[row].name.empty()) return VenueChoice::Nothing;
  const VenueRow chosen = v.rows[row];

  ShowContext& show = g.show;
  show.arenaname = chosen.name;
  show.townname = chosen.town;
  show.capacity = chosen.capacity;
  show.hirecost = chosen.hirecost;
  v.ChosenVenueText = chosen.name + ", " + chosen.location;

  if (const auto no = HireRefusal(g, show.hirecost)) {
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
  g.show.livefrom = s.venues.ChosenVenueText;
  g.show.dateofshow = g.fulldate;
  // A new card: the last one's confirmation no longer holds the button back.
  g.run.confirmed = false;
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
  ShowContext& show = g.show;
  show.arenaname = e.arenaname;
  show.townname = e.townname;
  show.capacity = e.capacity;
  show.hirecost = HireCost(e.capacity);
  v.ChosenVenueText = e.venueLine;
  // The day's second show may have greyed "Back"; a hired venue frees it as a list choice does.
  v.backEnabled = true;
  HandOverToBooking(g, s);
  return true;
}

}  // namespace tb
