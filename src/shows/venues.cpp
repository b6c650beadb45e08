#include "shows/venues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"
#include "data/venues_file.h"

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

std::vector<VenueRow> ListVenuesForShow(Game& g, const GameFolder& folder) {
  std::vector<VenueRow> rows;
  const std::string& initials = At(g.maindata, md::OwnPromotion);
  std::string level, region;
  if (const auto r = PlayerRecord(g)) {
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
    rows.push_back(std::move(row));
  }
  g.show.HighestCapacity = std::llround(highest);
  rows.push_back(ParkingLot(initials, level));
  return rows;
}

std::optional<std::string> HireRefusal(const Game& g, std::string_view hirecost) {
  if (hirecost == "0") return std::nullopt;
  const double cost = Val(hirecost);
  const double balance = static_cast<double>(g.balance);
  if (balance < cost) return "We don't have the funds to hire this venue!";
  if (balance / 2 < cost) return "The Board of Directors have blocked you spending that much of our funds on hiring a venue.";
  return std::nullopt;
}

void HoldShowAt(Game& g, const VenueRow& venue) {
  ShowContext& show = g.show;
  show.arenaname = venue.name;
  show.townname = venue.town;
  show.capacity = venue.capacity;
  show.hirecost = venue.hirecost;
}

std::optional<std::string> PickShowVenue(Game& g, const VenueRow& venue) {
  HoldShowAt(g, venue);
  return HireRefusal(g, venue.hirecost);
}

void StartCardAt(Game& g, const std::string& livefrom) {
  g.show.livefrom = livefrom;
  g.show.dateofshow = g.fulldate;
  g.run.confirmed = false;
}

}  // namespace tb
