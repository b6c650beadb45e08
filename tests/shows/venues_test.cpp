/*
 * Tests the venue screen that is opened for a show. The helpers build venue files as flat six-line
 * records: name, location, town, capacity, region and owners. VenueWorld gives each test a
 * promotion, a balance of 12000, a date, a fake prompter and an empty ShowScreens.
 * OpenVenueScreenForShow reads the file named in main data and fills shows.venues.rows, always
 * with the promotion's parking lot. The heading clicks re-sort those rows. ChooseVenue and
 * ProceedWithSpecialVenue then write the chosen venue into g.show. The tests cover hire-cost
 * bands, which records are listed, sorting, and the funds and board checks.
 */
#include "shows/venues_model.h"

#include <gtest/gtest.h>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "shows/show_screens_model.h"
#include "shows/special_venues.h"
#include "shows/venues.h"
#include "support/fakes.h"

namespace tb {
namespace {

using Lines = std::vector<std::string>;

// The location is always the name plus " Location", which the location sort below relies on.
Lines Venue(const std::string& name, const std::string& capacity, const std::string& region = "USA",
            const std::string& owners = "None", const std::string& town = "Town") {
  return {name, name + " Location", town, capacity, region, owners};
}

// Concatenates records into one file body, since the venues file has no separator between records.
Lines Join(std::initializer_list<Lines> records) {
  Lines out;
  for (const Lines& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

struct VenueWorld {
  test::ScratchFolder scratch;
  GameFolder folder = scratch.folder();
  test::FakePrompter prompter;
  Game g;
  ShowScreens shows;

  // The promotion row and main data are sized to their full lengths, so the code under test can
  // index any field of them.
  explicit VenueWorld(const std::string& initials = "ABC", const std::string& level = "3",
                      const std::string& region = "USA") {
    g.maindata.assign(md::kCurrentLength, "");
    // The venues file is named with backslashes, while the scratch file is written under
    // "Data/venues.txt".
    Set(g.maindata, md::OwnPromotion, initials);
    Set(g.maindata, md::VenuesFile, "Data\\venues.txt");
    g.promotions.assign(kPromotionStride, "");
    g.promotions[prom::Initials] = initials;
    g.promotions[prom::Level] = level;
    g.promotions[prom::Region] = region;
    g.date = {"Tuesday", "3", "March", "2026"};
    g.RefreshFullDate();
    g.balance = 12000;
  }
  void WriteVenues(const Lines& lines) { scratch.WriteList("Data/venues.txt", lines); }
  Lines Names() const {
    Lines out;
    for (const VenueRow& r : shows.venues.rows) out.push_back(r.name);
    return out;
  }
  // Returns the row of the first record with that name, so with duplicate names it finds only the
  // first. An unlisted name fails the test and returns 0, which is the parking lot's row.
  std::size_t RowOf(const std::string& name) const {
    for (std::size_t i = 0; i < shows.venues.rows.size(); ++i)
      if (shows.venues.rows[i].name == name) return i;
    ADD_FAILURE() << name << " not listed";
    return 0;
  }
};

TEST(HireCost, EveryBandStartsAtItsLowerBound) {
  struct Case { const char* capacity; const char* cost; const char* shown; };
  // Each band's price per seat is read from its lower bound: 499 × 5 = 2495, 500 × 6 = 3000, 1000
  // × 7, 5000 × 8, 10000 × 10 and 20000 × 12. A fractional 499.5 costs 2497.5, which is shown
  // rounded to $2,498.
  const Case cases[] = {{"499", "2495", "$2,495"},          {"500", "3000", "$3,000"},
                        {"999", "5994", "$5,994"},          {"1000", "7000", "$7,000"},
                        {"4999", "34993", "$34,993"},       {"5000", "40000", "$40,000"},
                        {"9999", "79992", "$79,992"},       {"10000", "100000", "$100,000"},
                        {"19999", "199990", "$199,990"},    {"20000", "240000", "$240,000"},
                        {"499.5", "2497.5", "$2,498"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    EXPECT_EQ(HireCost(c.capacity), c.cost);
    VenueRow row;
    row.capacity = c.capacity;
    row.hirecost = HireCost(c.capacity);
    EXPECT_EQ(row.HireCostText(), c.shown);
  }
}

TEST(VenueList, ListsTheRegionsVenuesThatThePromotionMayHire) {
  // The file has an open venue, a shared one, two UK venues (one of them owned by ABC) and a
  // privately owned barn.
  const Lines file = Join({Venue("Open Hall", "800"), Venue("Shared Dome", "3000", "USA", "ABC/XYZ"),
                           Venue("Far Arena", "9000", "UK", "None"), Venue("Far Owned", "9000", "UK", "ABC"),
                           Venue("Private Barn", "200", "USA", "QRS")});
  struct Case { const char* initials; Lines listed; };
  // A venue is listed when its owners are "None" or contain the initials as case-sensitive plain
  // text, and its region matches the promotion's USA. Far Owned is left out even for ABC because
  // of its region. The parking lot, named from the initials, is sorted in with the rest by name.
  const Case cases[] = {
      {"ABC", {"ABC Office Parking Lot", "Open Hall", "Shared Dome"}},
      {"XYZ", {"Open Hall", "Shared Dome", "XYZ Office Parking Lot"}},
      {"XY", {"Open Hall", "Shared Dome", "XY Office Parking Lot"}},  // contained anywhere
      {"xyz", {"Open Hall", "xyz Office Parking Lot"}},                // compared with case
      {"*", {"* Office Parking Lot", "Open Hall"}},                    // plain text, not a pattern
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initials);
    VenueWorld w(c.initials);
    w.WriteVenues(file);
    OpenVenueScreenForShow(w.g, w.shows, w.folder);
    EXPECT_EQ(w.Names(), c.listed);
  }
}

TEST(VenueList, ParkingLotSeatsGoByLevelAndCostNothing) {
  // Seats for levels 1 to 6, in order.
  const char* seats[] = {"25", "50", "100", "150", "200", "300"};
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(level);
    VenueWorld w("ABC", std::to_string(level));
    OpenVenueScreenForShow(w.g, w.shows, w.folder);  // no venues file at all
    ASSERT_EQ(w.shows.venues.rows.size(), 1u);
    const VenueRow& lot = w.shows.venues.rows[0];
    EXPECT_EQ(lot.name, "ABC Office Parking Lot");
    EXPECT_EQ(lot.location, "ABC Office");
    EXPECT_EQ(lot.capacity, seats[level - 1]);
    EXPECT_EQ(lot.HireCostText(), "$0");
    // With only the parking lot listed, the highest capacity stays 0.
    EXPECT_EQ(w.g.show.HighestCapacity, 0);
  }
}

TEST(VenueList, DamagedRecordsAreLeftOutAndTheHighestCapacityIgnoresTheParkingLot) {
  VenueWorld w("ABC", "6");
  // No Seats, Wordy Seats and Owed Seats have empty, non-numeric and negative capacities. Big
  // Room's 1500.6 is rounded to 1501. The two Twice records are both kept.
  Lines file = Join({Venue("Small Room", "40"), Venue("No Seats", ""), Venue("Wordy Seats", "lots"),
                     Venue("Owed Seats", "-500"), Venue("Big Room", "1500.6"), Venue("Twice", "90", "USA", "None", "North"),
                     Venue("Twice", "700", "USA", "None", "South")});
  // Only three of the six lines of this record are present, so the partial record is dropped.
  file.insert(file.end(), {"Cut Short", "Somewhere", "Town"});  // the last record ends early
  w.WriteVenues(file);
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  EXPECT_EQ(w.Names(), (Lines{"ABC Office Parking Lot", "Big Room", "Small Room", "Twice", "Twice"}));
  EXPECT_EQ(w.g.show.HighestCapacity, 1501);  // the lot's 300 is not counted
  EXPECT_EQ(w.shows.venues.rows[w.RowOf("Big Room")].CapacityText(), "1,501");
}

// The highest capacity is a 32-bit count, and a number read from a file is held at a bound
// below it: a capacity at that bound is not offered (it may stand for any larger count, and a
// giant venue would be hired for the bound's price).
TEST(VenueList, ACapacityBeyondTheSeatCountIsNotOffered) {
  VenueWorld w;
  // The last three capacities reach one billion or more and are left out. Vast Field's hire cost
  // is 999999999 × 12 at the top band.
  w.WriteVenues(Join({Venue("Vast Field", "999999999"), Venue("Too Many", "1000000000"),
                      Venue("Past Int", "2147483648"), Venue("Endless", "99999999999999999999999")}));
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  EXPECT_EQ(w.Names(), (Lines{"ABC Office Parking Lot", "Vast Field"}));
  EXPECT_EQ(w.g.show.HighestCapacity, 999999999);
  EXPECT_EQ(w.shows.venues.rows[w.RowOf("Vast Field")].hirecost, "11999999988");
}

// A named file that is missing gives way to the default one for good: the entry is set to the
// default when the list is filled, so a pack file that comes back later is not read.
TEST(VenueList, AMissingNamedFileIsReplacedByTheDefaultOne) {
  VenueWorld w;
  // The named pack file does not exist, so after opening, main data names kDefaultVenuesFile.
  Set(w.g.maindata, md::VenuesFile, "Data Packs\\Gone\\venues.txt");
  w.WriteVenues(Venue("Open Hall", "800"));
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  EXPECT_EQ(w.Names(), (Lines{"ABC Office Parking Lot", "Open Hall"}));
  EXPECT_EQ(At(w.g.maindata, md::VenuesFile), kDefaultVenuesFile);
  w.scratch.WriteList("Data Packs/Gone/venues.txt", Venue("Pack Arena", "900"));
  // The pack file now exists, but the list still comes from the default file because the entry was
  // overwritten.
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  EXPECT_EQ(w.Names(), (Lines{"ABC Office Parking Lot", "Open Hall"}));
  // A file that is there stays named.
  Set(w.g.maindata, md::VenuesFile, "Data Packs\\Gone\\venues.txt");
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  EXPECT_EQ(At(w.g.maindata, md::VenuesFile), "Data Packs\\Gone\\venues.txt");
}

// New games, chosen packs and the new-promotion questions all name the file this one choice
// gives: the pack's own venues file when it has one, else the default.
TEST(VenuesFile, ThePacksOwnFileElseTheDefault) {
  test::ScratchFolder s;
  // Own has a real venues file. Bare is a pack without one, and Odd has a folder named venues.txt.
  // The loose file in "Data Packs" must not be reached through "" or "..".
  s.WriteList("Data Packs/Own/venues.txt", Venue("Pack Arena", "900"));
  s.WriteList("Data Packs/Bare/maindata.tb1", {"x"});
  fs::create_directories(s.path() / "Data Packs" / "Odd" / "venues.txt");  // a folder, not a file
  s.WriteList("Data Packs/venues.txt", Venue("Loose", "900"));
  const struct { const char* pack; const char* want; } cases[] = {
      {"Own", "Data Packs\\Own\\venues.txt"}, {"Bare", kDefaultVenuesFile}, {"Missing", kDefaultVenuesFile},
      {"Odd", kDefaultVenuesFile},                {"", kDefaultVenuesFile},     {"..", kDefaultVenuesFile},
      {"Own\\..", kDefaultVenuesFile}};
  for (const auto& c : cases) {
    // PackVenuesFile returns the name, and NameVenuesFile writes that same name into a fresh
    // main-data list.
    EXPECT_EQ(PackVenuesFile(s.folder(), c.pack), c.want) << c.pack;
    List m(md::kCurrentLength, "");
    NameVenuesFile(m, s.folder(), c.pack);
    EXPECT_EQ(At(m, md::VenuesFile), c.want) << c.pack;
  }
}

TEST(VenueList, TheFourHeadingsSortAsTheirDirectionsToggle) {
  VenueWorld w("ABC", "1");  // lot: 25 seats, $0
  // The lowercase "beta Hall" still sorts between Alpha and Gamma, so the name order ignores case.
  w.WriteVenues(Join({Venue("beta Hall", "600"), Venue("Alpha Dome", "2000"), Venue("Gamma Barn", "100")}));
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  const Lines byName{"ABC Office Parking Lot", "Alpha Dome", "beta Hall", "Gamma Barn"};
  EXPECT_EQ(w.Names(), byName);

  Lines reversed(byName.rbegin(), byName.rend());
  // The list was opened in ascending name order, so the first Venue click reverses it and a second
  // click restores it.
  VenueHeadingClicked(w.g, w.shows, w.folder, "Venue");
  EXPECT_EQ(w.Names(), reversed);
  VenueHeadingClicked(w.g, w.shows, w.folder, "Venue");
  EXPECT_EQ(w.Names(), byName);

  // Locations are "<name> Location" (the lot's "ABC Office" sorts first).
  VenueHeadingClicked(w.g, w.shows, w.folder, "Location");
  EXPECT_EQ(w.Names(), byName);
  VenueHeadingClicked(w.g, w.shows, w.folder, "Location");
  EXPECT_EQ(w.Names(), reversed);

  // The parking lot's 25 seats and $0 hire put it first in both the seat and the cost order. Here
  // cost rises with seats, so both headings give the same ascending order.
  const Lines bySeats{"ABC Office Parking Lot", "Gamma Barn", "beta Hall", "Alpha Dome"};
  VenueHeadingClicked(w.g, w.shows, w.folder, "Capacity");
  EXPECT_EQ(w.Names(), bySeats);
  // Coming straight after Capacity, the first Hire Cost click gives descending order and the
  // second ascending. SortHeadingClicked keeps the last heading clicked.
  VenueHeadingClicked(w.g, w.shows, w.folder, "Hire Cost");
  EXPECT_EQ(w.Names(), Lines(bySeats.rbegin(), bySeats.rend()));
  VenueHeadingClicked(w.g, w.shows, w.folder, "Hire Cost");
  EXPECT_EQ(w.Names(), bySeats);
  EXPECT_EQ(w.shows.venues.SortHeadingClicked, "Hire Cost");

  // The next "Go To Show" starts from a fresh list by name.
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  EXPECT_EQ(w.Names(), byName);
}

TEST(VenueChoice, TheFundsAndTheBoardLimitTheHireCost) {
  const char* const kFunds = "We don't have the funds to hire this venue!";
  const char* const kBoard =
      "The Board of Directors have blocked you spending that much of our funds on hiring a venue.";
  struct Case { long long balance; const char* seats; const char* message; };
  // Cost 5994 of 12000 passes, 3000 of 6000 passes, and 7000 of 12000 is blocked by the board.
  // Costs above the balance (14000 against 12000, 50 against 0, 5 against -50) get the funds
  // message instead, even where the board would also object.
  const Case cases[] = {{12000, "999", nullptr}, {12000, "1000", kBoard}, {12000, "2000", kFunds},
                        {6000, "500", nullptr},  {0, "10", kFunds},       {-50, "1", kFunds}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " " + c.seats);
    VenueWorld w;
    w.g.balance = c.balance;
    w.WriteVenues(Venue("Hall", c.seats));
    OpenVenueScreenForShow(w.g, w.shows, w.folder);
    // Only an accepted hire asks for confirmation. A refused one shows a single message and asks
    // nothing.
    if (!c.message) w.prompter.ExpectAsk(true);
    const VenueChoice got = ChooseVenue(w.g, w.shows, w.prompter, w.RowOf("Hall"));
    EXPECT_EQ(got, c.message ? VenueChoice::Refused : VenueChoice::Confirmed);
    EXPECT_EQ(w.prompter.Messages(), c.message ? Lines{c.message} : Lines{});
    EXPECT_EQ(w.g.show.hirecost, HireCost(c.seats));  // written before the checks
    // The same check, asked alone.
    EXPECT_EQ(HireRefusal(w.g, HireCost(c.seats)), c.message ? std::optional<std::string>(c.message) : std::nullopt);
  }
}

TEST(VenueChoice, AConfirmedVenueFillsTheShowAndHandsOver) {
  VenueWorld w;
  w.shows.venues.backEnabled = false;  // the day's second show
  w.WriteVenues(Join({Venue("Twice", "90", "USA", "None", "North"), Venue("Twice", "700", "USA", "None", "South")}));
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  // Both records are listed; the second row is the 700-seat one whichever order the sort left.
  std::size_t row = w.shows.venues.rows[1].capacity == "700" ? 1 : 2;
  ASSERT_EQ(w.shows.venues.rows[row].capacity, "700");

  w.prompter.ExpectAsk(false);
  // Declining leaves the Back button as it was and writes no venue line.
  EXPECT_EQ(ChooseVenue(w.g, w.shows, w.prompter, row), VenueChoice::Declined);
  ASSERT_EQ(w.prompter.shown.size(), 1u);
  EXPECT_EQ(w.prompter.shown[0].text, "You have chosen:\r\n\r\nTwice\r\n\r\nConfirm Booking?");
  EXPECT_EQ(w.prompter.shown[0].icon, BoxIcon::None);
  EXPECT_FALSE(w.shows.venues.backEnabled);
  EXPECT_TRUE(w.g.show.livefrom.empty());

  w.prompter.ExpectAsk(true);
  // A 700-seat record costs 700 × 6 = 4200. The live-from line is "name, location", and the show
  // date becomes today.
  EXPECT_EQ(ChooseVenue(w.g, w.shows, w.prompter, row), VenueChoice::Confirmed);
  EXPECT_EQ(w.g.show.arenaname, "Twice");
  EXPECT_EQ(w.g.show.townname, "South");  // the clicked row's record, not the first of the name
  EXPECT_EQ(w.g.show.capacity, "700");
  EXPECT_EQ(w.g.show.hirecost, "4200");
  EXPECT_EQ(w.g.show.livefrom, "Twice, Twice Location");
  EXPECT_EQ(w.g.show.dateofshow, w.g.fulldate);
  EXPECT_TRUE(w.shows.venues.backEnabled);
  EXPECT_TRUE(w.shows.booking.optionsVisible);  // the booking screen asks for the number of matches

  // An index equal to the row count selects nothing, and no prompt is shown.
  EXPECT_EQ(ChooseVenue(w.g, w.shows, w.prompter, w.shows.venues.rows.size()), VenueChoice::Nothing);
}

TEST(VenueChoice, TheParkingLotIsFreeWhateverCameBefore) {
  VenueWorld w("ABC", "4");
  w.g.balance = -900;
  w.WriteVenues(Venue("Hall", "800"));
  OpenVenueScreenForShow(w.g, w.shows, w.folder);
  // With a negative balance, the 800-seat Hall is refused and no confirmation is asked for.
  EXPECT_EQ(ChooseVenue(w.g, w.shows, w.prompter, w.RowOf("Hall")), VenueChoice::Refused);
  w.prompter.ExpectAsk(true);
  // Level 4 gives the parking lot 150 seats, and its cost of 0 passes both checks even below zero.
  EXPECT_EQ(ChooseVenue(w.g, w.shows, w.prompter, w.RowOf("ABC Office Parking Lot")), VenueChoice::Confirmed);
  EXPECT_EQ(w.g.show.arenaname, "ABC Office Parking Lot");
  EXPECT_EQ(w.g.show.townname, "ABC Office");
  EXPECT_EQ(w.g.show.capacity, "150");
  EXPECT_EQ(w.g.show.hirecost, "0");
  EXPECT_EQ(w.g.show.livefrom, "ABC Office Parking Lot, ABC Office");
}

TEST(SpecialVenues, OnlyTheEventsOwnShowPromotionAndDayGetTheirVenue) {
  const SpecialEvent& first = SpecialEvents().at(0);
  const SpecialEvent& second = SpecialEvents().at(1);
  struct Case { const SpecialEvent& event; std::string show, initials; GameDate date; std::size_t layout; };
  // The first two cases match an event's show name, promotion and date. Each later case changes
  // one of those, and none of them gets a special layout.
  const Case cases[] = {
      {first, first.showName, first.promotion, {"Sunday", "25", "August", "2024"}, 1},
      {second, second.showName, second.promotion, {"Saturday", "31", "August", "2024"}, 2},
      {first, first.showName, "QQQ", {"Sunday", "25", "August", "2024"}, 0},
      {first, "Another Show", first.promotion, {"Sunday", "25", "August", "2024"}, 0},
      {first, first.showName, first.promotion, {"Sunday", "25", "August", "2025"}, 0},
      {first, first.showName, first.promotion, {"Monday", "26", "August", "2024"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.show + " " + c.initials + " " + FullDate(c.date));
    VenueWorld w(c.initials);
    w.g.show.nextshowname = c.show;
    w.g.date = c.date;
    w.g.RefreshFullDate();
    // A layout left from an earlier day must be reset to 0 when today does not match.
    w.shows.venues.specialEvent = 2;  // left from an earlier day
    OpenVenueScreenForShow(w.g, w.shows, w.folder);
    EXPECT_EQ(w.shows.venues.specialEvent, c.layout);
    EXPECT_EQ(w.shows.venues.rows.size(), 1u);  // the list is filled underneath all the same
    // Proceeding succeeds only when a special layout was set.
    EXPECT_EQ(ProceedWithSpecialVenue(w.g, w.shows), c.layout != 0);
  }
}

TEST(SpecialVenues, ProceedHiresTheEventsVenueWhateverTheBalance) {
  for (std::size_t k : {1u, 2u}) {
    const SpecialEvent& e = SpecialEvents().at(k - 1);
    VenueWorld w(e.promotion);
    // Proceeding applies neither the funds check nor the board check, and it shows no prompt.
    w.g.balance = -5000;
    w.shows.venues.backEnabled = false;
    w.shows.venues.specialEvent = k;
    ASSERT_TRUE(ProceedWithSpecialVenue(w.g, w.shows));
    EXPECT_EQ(w.g.show.arenaname, e.arenaname);
    EXPECT_EQ(w.g.show.townname, e.townname);
    EXPECT_EQ(w.g.show.capacity, e.capacity);
    EXPECT_EQ(w.g.show.livefrom, e.venueLine);
    EXPECT_TRUE(w.shows.venues.backEnabled);
    EXPECT_TRUE(w.prompter.shown.empty());
  }
  VenueWorld w;
  w.shows.venues.specialEvent = 1;
  ProceedWithSpecialVenue(w.g, w.shows);
  EXPECT_EQ(w.g.show.hirecost, "645984");  // 53832 seats at the top band
  w.shows.venues.specialEvent = 2;
  ProceedWithSpecialVenue(w.g, w.shows);
  EXPECT_EQ(w.g.show.hirecost, "133190");
}

}  // namespace
}  // namespace tb
