// One-off bookings: the approach from the information screen, the date screen, the
// confirmation on its three paths and the wrestler's own decision.
#include <gtest/gtest.h>

#include <functional>

#include "data/maindata.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "people/booking_date_model.h"
#include "people/indie_bookings.h"
#include "people/roster_fixture.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddToRoster;
using Names = std::vector<std::string>;

const std::string kMon9 = "Monday 9th January 2023";    // 8 days ahead: the first date offered
const std::string kMon16 = "Monday 16th January 2023";  // 15 days ahead

// The player's ZCW (level 3, momentum 85, in the UK) with its Monday show, and RIV's Rex Hale.
Game BookingWorld() {
  // The roster holds only Rex at entry 0 here, so every [0] below is Rex.
  Game g = test::RosterGame();
  g.promotions[test::OwnBase(g) + prom::Region] = "UK";
  g.promotions[test::OwnBase(g) + prom::Momentum] = "85";
  g.balance = 500;
  AddToRoster(g, {.name = "Rex Hale", .promotion = "RIV", .pop = "50", .codeline = "<BASE=UK>"});
  // Replaces the whole list, so it must stay in step with the one roster entry.
  g.roster.indybookings = {"Yes"};
  return g;
}

// Gives the start of RIV's record in the promotions table; the world always contains RIV, so the
// result is dereferenced without a check.
std::size_t Riv(const Game& g) { return *FindPromotion(g.promotions, "RIV"); }

// Builds the context the screens pass in: `standing` is the relationship grade or an ownership
// keyword. The default fee of 250, flight cost of 0 and date of kMon9 make the sums in later tests
// easy to trace.
BookingContext Rex(const std::string& standing = "None", const std::string& date = kMon9) {
  BookingContext b;
  b.wrestler = "Rex Hale";
  b.standing = standing;
  b.baseCountry = "UK";
  b.drawValue = "50";
  b.fee = "250";
  b.flightCost = "0";
  b.date = date;
  return b;
}

// Values below 20, including 0 and empty, read the first fee of 50, and 100 reads the 99th fee of
// 28000. "54.6" gives the same fee as 55.
TEST(BookingFees, DrawValuesReadTheTableClampedToOneToNinetyNine) {
  const std::pair<const char*, const char*> cases[] = {{"0", "50"},    {"1", "50"},      {"19", "50"},
                                                       {"20", "75"},   {"55", "300"},    {"75", "750"},
                                                       {"76", "850"},  {"99", "28000"},  {"100", "28000"},
                                                       {"", "50"},     {"54.6", "300"}};
  for (auto [pop, fee] : cases) EXPECT_EQ(BookingFee(pop), fee) << pop;
  // The table has one fee for each value from 1 to 99.
  EXPECT_EQ(BookingFeesTable().size(), 99u);
}

TEST(FlightCost, ThePairOfCountriesDecidesAndNoFareCostsNothing) {
  const char* regions[] = {"USA", "UK", "Japan", "Other"};
  const char* tags[] = {"<BASE=USA>", "<BASE=UK>", "<BASE=JAP>", "<BASE=OTH>"};
  const char* shown[4][4] = {{"N/A", "$1,000", "$690", "$1,200"},
                             {"$1,000", "N/A", "$1,130", "$1,200"},
                             {"$690", "$1,130", "N/A", "$880"},
                             {"$1,200", "$1,200", "$880", "N/A"}};
  for (int r = 0; r < 4; ++r)
    for (int t = 0; t < 4; ++t) {
      const FlightCost f = SetFlightCost(regions[r], tags[t]);
      EXPECT_EQ(f.shown, shown[r][t]) << regions[r] << tags[t];
      // The stored fare is the shown one without "$" and commas, for example "$1,130" becomes
      // "1130", with "0" standing for "N/A".
      std::string digits = f.shown == "N/A" ? "0" : f.shown.substr(1);
      std::erase(digits, ',');
      EXPECT_EQ(f.stored, digits) << regions[r] << tags[t];
    }
  EXPECT_EQ(SetFlightCost("Japan", "<BASE=UK><BASE=USA>").shown, "$690");  // the later fare wins
  EXPECT_EQ(SetFlightCost("UK", "<BASE=JAP><BASE=UK>").shown, "N/A");      // at home first
  EXPECT_EQ(SetFlightCost("UK", "").stored, "0");
  // A region outside the four gives no fare.
  EXPECT_EQ(SetFlightCost("Mars", "<BASE=UK>").shown, "N/A");
}

// Rex becomes a Japan-based free agent with value 55. This gives the table fee of 300 and the
// UK-to-Japan fare of $1,130 for the player's UK promotion.
TEST(BookingApproach, PaidBookingOffersShowDatesFromTwoDaysAheadWithFeeAndFlight) {
  Game g = BookingWorld();
  g.roster.codeline[0] = "<BASE=JAP>";
  g.roster.pop[0] = "55";
  g.roster.promotion[0] = "Free Agent";
  g.roster.indybookings[0] = "No";  // a free agent never refuses
  // Calendar entry 5 gets only a second show, and that is enough for its date to be offered.
  g.calendar[5 * cal::kStride + cal::SecondShow] = "Big Night";  // a Big-Show-only Saturday
  g.indydates = {"Ana Vell", kMon9, "300"};
  test::FakePrompter p;
  BookingDateModel m;
  ASSERT_EQ(m.Approach(g, p, BookingPath::Book, Rex()), ApproachOutcome::Open);
  EXPECT_EQ(m.Dates().front(), "Saturday 7th January 2023");
  EXPECT_EQ(m.Dates()[1], kMon9);
  EXPECT_EQ(m.Dates().size(), 6u);  // the Saturday and five Mondays; tomorrow's show is never offered
  EXPECT_TRUE(m.ConfirmEnabled());
  EXPECT_EQ(m.Summary(), "Shows scheduled for this date:\r\n\r\nBig Night\r\n\r\nYou have no Independent Bookings for that date.");
  // Index 1 is kMon9, where Ana Vell is already booked, so the summary switches to ZCW's Monday
  // show and her name.
  m.ChooseDate(g, 1);
  EXPECT_EQ(m.Summary(), "Shows scheduled for this date:\r\n\r\nZenith Live\r\n\r\nYour other Independent Bookings on "
                         "that date:\r\n\r\nAna Vell");
  EXPECT_EQ(m.Heading(), "Rex Hale");
  EXPECT_EQ(m.Question(), "What date would you like to book Rex Hale for?");
  EXPECT_EQ(m.Balance(), "$500");
  EXPECT_EQ(m.FeeText(), "$300");
  EXPECT_EQ(m.Booking().fee, "300");
  EXPECT_EQ(m.FlightText(), "$1,130");
  EXPECT_EQ(m.Booking().flightCost, "1130");
  // Opening the screen shows no prompt at all.
  EXPECT_TRUE(p.shown.empty());
}

// `role` is the roster role, with "0" for non-wrestlers and "2" and "3" for the middle and upper
// cards as the case names use them. `count` is how many workers the partner has let the player
// request this month. `indie` is the worker's bookings flag.
struct ApproachCase {
  const char* what;
  BookingPath path;
  const char *standing, *role, *count, *indie;
  ApproachOutcome outcome;
  const char* message;  // "" for none
};

// Only the Book path reads the bookings flag. Grade 1 lets through only role 0, grade 2 refuses
// role 3, and grade 3 and owned workers stop at 3 requests a month. An owner's Use path and an
// unowned developmental worker open. A path that does not fit the standing stays silently.
TEST(BookingApproach, RefusalsByPathGradeRoleAndMonthlyCount) {
  const std::string declined = "RIV have declined your request to use Rex Hale.";
  const ApproachCase cases[] = {
      {"unrelated worker refusing bookings", BookingPath::Book, "None", "2", "0", "no", ApproachOutcome::Stay,
       "Rex Hale does not accept independent bookings."},
      {"unrelated worker accepting", BookingPath::Book, "None", "2", "0", "Yes", ApproachOutcome::Open, ""},
      {"use of an owned promotion's worker", BookingPath::Use, "OWNER", "3", "3", "no", ApproachOutcome::Open, ""},
      {"grade 1 mid carder", BookingPath::ApproachToUse, "1", "2", "0", "Yes", ApproachOutcome::Stay,
       " They are only willing to let their lower carders work for you."},
      {"grade 1 non-wrestler", BookingPath::ApproachToUse, "1", "0", "2", "Yes", ApproachOutcome::Open, ""},
      {"grade 2 upper carder", BookingPath::ApproachToUse, "2", "3", "0", "Yes", ApproachOutcome::Stay,
       " They are not willing to let their upper carders work for you."},
      {"grade 2 mid carder", BookingPath::ApproachToUse, "2", "2", "0", "Yes", ApproachOutcome::Open, ""},
      {"grade 3 at three this month", BookingPath::ApproachToUse, "3", "3", "3", "Yes", ApproachOutcome::Stay,
       " They have allowed you to request use of 3 RIV wrestlers this month and will not consider requests for any "
       "other wrestlers until next month."},
      {"owner's wrestler at three", BookingPath::RequestToUse, "OWNED", "1", "3", "Yes", ApproachOutcome::Stay,
       " They have allowed you to request use of 3 RIV wrestlers this month and will not consider requests for any "
       "other wrestlers until next month."},
      {"developmental without ownership", BookingPath::ApproachToUse, "DEV-UNOWNED", "3", "0", "Yes", ApproachOutcome::Open, ""},
      {"path and standing disagree", BookingPath::RequestToUse, "1", "1", "0", "Yes", ApproachOutcome::Stay, nullptr},
  };
  for (const ApproachCase& c : cases) {
    Game g = BookingWorld();
    g.roster.roles[0] = c.role;
    g.roster.indybookings[0] = c.indie;
    BookingContext who = Rex(c.standing);
    who.monthCount = c.count;
    test::FakePrompter p;
    BookingDateModel m;
    EXPECT_EQ(m.Approach(g, p, c.path, who), c.outcome) << c.what;
    // The screen asks the rule alone as well.
    EXPECT_EQ(ApproachRefusal(g, c.path, who).has_value(), c.outcome == ApproachOutcome::Stay) << c.what;
    Names expected;
    // A message starting with a space is the tail of the partner's refusal and is appended to the
    // "declined" sentence.
    if (c.message && *c.message) expected.push_back(*c.message == ' ' ? declined + c.message : c.message);
    EXPECT_EQ(p.Messages(), expected) << c.what;
    // Every path other than Book clears Rex's default fee of 250 to "0".
    if (c.path != BookingPath::Book) { EXPECT_EQ(m.Booking().fee, "0") << c.what; }
  }
}

TEST(BookingApproach, WithoutUpcomingShowsEveryPathRefusesAndConfirmIsDisabled) {
  for (const BookingPath path : {BookingPath::Book, BookingPath::Use, BookingPath::ApproachToUse}) {
    Game g = BookingWorld();
    // Day 0 is never offered, so clearing every later first show leaves no date at all.
    for (std::size_t d = 1; d < cal::kDays; ++d) g.calendar[d * cal::kStride + cal::FirstShow] = "";
    test::FakePrompter p;
    BookingDateModel m;
    EXPECT_EQ(m.Approach(g, p, path, Rex(path == BookingPath::Use ? "OWNER" : "3")), ApproachOutcome::Stay);
    EXPECT_EQ(p.Messages(), (Names{kNoUpcomingShows})) << static_cast<int>(path);
    EXPECT_FALSE(m.ConfirmEnabled());
    EXPECT_EQ(m.Summary(), "\r\n\r\nYou have no Independent Bookings for that date.");
    test::ScriptedRng rng;
    // With no date chosen, Confirm stays and writes no booking.
    EXPECT_EQ(m.Confirm(g, p, rng), ConfirmOutcome::Stay);
    EXPECT_TRUE(g.indydates.empty());
  }
}

// Approaches Rex on `standing` and picks `date`.
BookingDateModel Approached(const Game& g, BookingPath path, const BookingContext& who,
                            const std::string& date = kMon9) {
  test::FakePrompter p;
  // Whatever the approach shows, this helper only wants the model with `date` chosen; if `date` is
  // not offered, no date is chosen.
  p.lenient = true;
  BookingDateModel m;
  m.Approach(g, p, path, who);
  for (std::size_t i = 0; i < m.Dates().size(); ++i)
    if (m.Dates()[i] == date) m.ChooseDate(g, static_cast<int>(i));
  return m;
}

// Owned use ignores the injury of 30 days and writes a booking with fee "0". A UK-to-UK trip costs
// nothing, so the balance stays at 500.
TEST(BookingConfirm, OwnedPathUsesAnInjuredWorkerForTheFlightOnly) {
  Game g = BookingWorld();
  g.roster.injury[0] = "30";
  BookingDateModel m = Approached(g, BookingPath::Use, Rex("OWNER"));
  test::FakePrompter p;
  test::ScriptedRng rng;
  p.ExpectAsk(true);
  EXPECT_EQ(m.Confirm(g, p, rng), ConfirmOutcome::BackToInfo);
  EXPECT_EQ(p.shown[0].text, "Confirm you wish to use Rex Hale on " + kMon9 + "?\r\n\r\nConfirm Booking?");
  EXPECT_EQ(g.indydates, (List{"Rex Hale", kMon9, "0"}));
  EXPECT_EQ(g.balance, 500);
  EXPECT_TRUE(p.Messages().at(0).starts_with("Booking Confirmed for " + kMon9 +
                                             ".\r\n\r\nYou have a total of 1 person booked for this date."));

  // "No" keeps the date screen and writes nothing.
  Game h = BookingWorld();
  h.roster.codeline[0] = "<BASE=USA>";
  // A USA-based developmental worker of the owner brings the $1,000 fare into the question; "No"
  // keeps the screen and writes nothing.
  BookingDateModel n = Approached(h, BookingPath::Use, Rex("DEV-OWNED"));
  test::FakePrompter q;
  q.ExpectAsk(false);
  EXPECT_EQ(n.Confirm(h, q, rng), ConfirmOutcome::Stay);
  EXPECT_EQ(q.shown[0].text, "Confirm you wish to use Rex Hale on " + kMon9 +
                                 "? This will cost a total of $1,000 to fly them in.\r\n\r\nConfirm Booking?");
  EXPECT_TRUE(h.indydates.empty());
}

TEST(BookingConfirm, GradePartnerKeepsHimForItsTelevisedShowsAndCountsEachNameOncePerMonth) {
  Game g = BookingWorld();
  // RIV comes first in this grade 3 record, so its A-side count and name fields record the workers
  // used. Grade 3 is the standing `Rex("3")` passes.
  g.promrel = {"RIV", "ZCW", "-", "3", "", "", "0", "0", "0", "-", "0", "-"};
  const std::size_t e = Riv(g);
  g.promotions[e + prom::SlotName(1)] = "Riv House";
  g.promotions[e + prom::SlotDay(1)] = "Monday";
  g.promotions[e + prom::SlotBrand(1)] = "All";
  g.promotions[e + prom::SlotType(1)] = "House";
  g.promotions[e + prom::SlotName(2)] = "Riv Nights";
  g.promotions[e + prom::SlotDay(2)] = "Monday";
  g.promotions[e + prom::SlotBrand(2)] = "Brand 1";
  g.promotions[e + prom::SlotType(2)] = "TV";
  // A female worker makes the refusal read "she".
  g.roster.gender[0] = "Female";
  test::ScriptedRng rng;
  {
    // Rex's brand here does not keep him away from the Brand 1 TV show on Mondays, so the deal is
    // refused before any question and nothing is counted.
    BookingDateModel m = Approached(g, BookingPath::ApproachToUse, Rex("3"));
    test::FakePrompter p;
    EXPECT_EQ(m.Confirm(g, p, rng), ConfirmOutcome::Stay);
    EXPECT_EQ(p.Messages(), (Names{"RIV are unable to let Rex Hale work for you on a Monday as she is required to be "
                                   "available for Riv Nights."}));
    EXPECT_EQ(g.promrel[promrel::AWorkersUsedCount], "0");
  }
  // With Brand 2 set, only the house show remains on Monday, and it never keeps him.
  g.roster.brand[0] = "Brand 2";  // the televised show is the other brand's; the house show never keeps him
  for (const std::string& date : {kMon9, kMon16}) {
    BookingDateModel m = Approached(g, BookingPath::ApproachToUse, Rex("3"), date);
    test::FakePrompter p;
    p.ExpectAsk(true);
    EXPECT_EQ(m.Confirm(g, p, rng), ConfirmOutcome::BackToInfo) << date;
    EXPECT_EQ(p.shown[0].text, "RIV have agreed to let you use Rex Hale on " + date + ".\r\n\r\nConfirm deal?");
  }
  // Two Mondays are confirmed, yet the name is counted once and stored as "-<Rex Hale>". indydates
  // then holds two triples, six entries.
  EXPECT_EQ(g.promrel[promrel::AWorkersUsedCount], "1");
  EXPECT_EQ(g.promrel[promrel::AWorkersUsedNames], "-<Rex Hale>");
  EXPECT_EQ(g.promrel[promrel::BWorkersUsedCount], "0");
  EXPECT_EQ(g.indydates.size(), 6u);
}

// Fee 250 plus the Japan fare of 1,130 is 1,380. Taking it from a balance of 500 leaves -880, with
// no check for funds.
TEST(BookingConfirm, IndependentBookingChargesTheBalanceEvenBelowZero) {
  Game g = BookingWorld();
  g.roster.codeline[0] = "<BASE=JAP>";
  BookingContext who = Rex();
  who.baseCountry = "Japan";
  BookingDateModel m = Approached(g, BookingPath::Book, who);
  test::FakePrompter p;
  test::ScriptedRng rng({0.99});  // no short notice
  p.ExpectAsk(true);
  EXPECT_EQ(m.Confirm(g, p, rng), ConfirmOutcome::BackToInfo);
  EXPECT_EQ(p.shown[0].text, "Rex Hale has agreed to work a show for you on " + kMon9 +
                                 ". This will cost a total of $1,380.\r\n\r\nConfirm Booking?");
  EXPECT_EQ(g.indydates, (List{"Rex Hale", kMon9, "1380"}));
  EXPECT_EQ(g.balance, -880);
  EXPECT_NE(p.Messages().at(0).find("Total Bookings Cost: $1,380."), std::string::npos);

  // Once booked, the same date is refused and his employer's show that weekday follows.
  g.promotions[Riv(g) + prom::SlotName(1)] = "Riv Live";
  g.promotions[Riv(g) + prom::SlotDay(1)] = "Monday";
  g.promotions[Riv(g) + prom::SlotBrand(1)] = "All";
  test::FakePrompter q;
  // Confirming the same date again reports the existing booking and then RIV's Monday show, goes
  // back to the information screen and charges nothing.
  EXPECT_EQ(m.Confirm(g, q, rng), ConfirmOutcome::BackToInfo);
  EXPECT_EQ(q.Messages(), (Names{"Rex Hale is already booked to work for your promotion on this date.",
                                 "RIV Wrestling cannot let you use Rex Hale on that date as he is required to be "
                                 "available for Riv Live."}));
  EXPECT_EQ(g.balance, -880);

  // "No" to the cost cancels and goes back.
  Game h = BookingWorld();
  BookingDateModel n = Approached(h, BookingPath::Book, Rex());
  test::FakePrompter r;
  r.ExpectAsk(false);
  // Declining the cost still leaves the date screen, unlike the owned path's "No".
  EXPECT_EQ(n.Confirm(h, r, rng), ConfirmOutcome::BackToInfo);
  EXPECT_EQ(r.Messages(), (Names{"Booking Cancelled."}));
  EXPECT_TRUE(h.indydates.empty());
}

TEST(BookingConfirm, ShortNoticeIsRememberedAndRefusedAgainWithoutADraw) {
  Game g = BookingWorld();
  // A show three days ahead is too close: even the highest draw there is short notice.
  g.calendar[2 * cal::kStride + cal::FirstShow] = "House Show";  // Wednesday, three days ahead
  const std::string wed = g.calendar[2 * cal::kStride + cal::DayDate];
  g.indydates2 = {"Someone", wed, "unavailable"};
  BookingDateModel m = Approached(g, BookingPath::Book, Rex(), wed);
  test::FakePrompter p;
  test::ScriptedRng rng({0.99});  // even the highest draw of three is short notice
  EXPECT_EQ(m.Confirm(g, p, rng), ConfirmOutcome::Stay);
  EXPECT_EQ(p.Messages(), (Names{"Rex Hale is unavailable to work that date. Please choose another date."}));
  // The refusal adds Rex's own "unavailable" triple after the existing one.
  EXPECT_EQ(g.indydates2, (List{"Someone", wed, "unavailable", "Rex Hale", wed, "unavailable"}));
  test::FakePrompter q;
  // The second attempt finds that record and refuses without a draw, so indydates2 stays at six
  // entries.
  EXPECT_EQ(m.Confirm(g, q, rng), ConfirmOutcome::Stay);
  EXPECT_EQ(q.Messages(), (Names{"Rex Hale is unavailable on this date."}));
  EXPECT_EQ(g.indydates2.size(), 6u);
}

// The booking itself checks first: whoever said yes, a date already taken or refused, or the
// partner's own show that weekday, writes nothing.
TEST(BookOneOff, ChecksTheDateAndThePartnerBeforeItRecordsAndCharges) {
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
    const char* standing;
    bool booked;
  };
  // Each setter adds one thing that must stop the booking: an existing booking, an "unavailable"
  // record or RIV's Monday TV show.
  const Case cases[] = {
      {"an outside worker", [](Game&) {}, "None", true},
      {"a partner's worker", [](Game&) {}, "3", true},
      {"already booked that date", [](Game& g) { g.indydates = {"Rex Hale", kMon9, "0"}; }, "None", false},
      {"unavailable that date", [](Game& g) { g.indydates2 = {"Rex Hale", kMon9, "unavailable"}; }, "None", false},
      {"the partner's Monday show",
       [](Game& g) {
         g.promotions[Riv(g) + prom::SlotName(1)] = "Riv Nights";
         g.promotions[Riv(g) + prom::SlotDay(1)] = "Monday";
         g.promotions[Riv(g) + prom::SlotBrand(1)] = "All";
         g.promotions[Riv(g) + prom::SlotType(1)] = "TV";
       },
       "3", false},
  };
  for (const Case& c : cases) {
    Game g = BookingWorld();
    g.promrel = {"RIV", "ZCW", "-", "3", "", "", "0", "0", "0", "-", "0", "-"};
    c.set(g);
    const List before = g.indydates;
    BookingContext who = Rex(c.standing);
    // Fee 250 plus flight 130 is 380, so a booking takes the balance from 500 to 120 and writes
    // "380" as the cost.
    who.flightCost = "130";
    EXPECT_EQ(BookOneOff(g, who), c.booked) << c.what;
    List expected = before;
    if (c.booked) expected.insert(expected.end(), {"Rex Hale", kMon9, "380"});
    EXPECT_EQ(g.indydates, expected) << c.what;
    EXPECT_EQ(g.balance, c.booked ? 120 : 500) << c.what;
    // Only the grade 3 partner's worker raises the used count, and only when the booking is made.
    EXPECT_EQ(g.promrel[promrel::AWorkersUsedCount], c.booked && *c.standing == '3' ? "1" : "0") << c.what;
  }
}

TEST(HowManyIndieBookings, CountsRosterWorkersOnlyAndListsThemAlphabeticallyWithoutRegardToCase) {
  Game g = BookingWorld();
  AddToRoster(g, {.name = "abe Lund", .injury = "4"});
  AddToRoster(g, {.name = "Zed Orr"});
  // Gone Away is not on the roster, so he is left out of both the count of 3 and the cost. The
  // cost is 300 + 1030 + 300 = 1630.
  g.indydates = {"Zed Orr", kMon9, "300", "Gone Away", kMon9, "999", "Rex Hale", kMon9, "1030", "abe Lund", kMon9, "300"};
  // abe Lund's injury of 4 places him under non-worker or retired.
  EXPECT_EQ(HowManyIndieBookings(g, kMon9),
            "You have a total of 3 people booked for this date.\r\n\r\n2 active workers available to wrestle.\r\n\r\n"
            "- Rex Hale, Zed Orr\r\n\r\n(Minimum for Big Shows: 14, Other Shows: 10)\r\n\r\n1 non-worker or retired."
            "\r\n\r\n- abe Lund\r\n\r\nTotal Bookings Cost: $1,630.");
  AddToRoster(g, {.name = "Ann Bay"});
  g.indydates.insert(g.indydates.end(), {"Ann Bay", kMon9, "0"});
  // Entry 1 is abe Lund. Clearing his injury moves him among the active workers, where the names
  // sort without regard to case.
  g.roster.injury[1] = "0";
  EXPECT_NE(HowManyIndieBookings(g, kMon9).find("- abe Lund, Ann Bay, Rex Hale, Zed Orr\r\n"), std::string::npos);
}

struct DecideCase {
  const char* what;
  std::function<void(Game&, BookingContext&)> set;
  // `verdict` and `retry` are what the decision writes back: accepted or not, and whether the
  // player should pick another date.
  std::vector<double> draws;  // r values: short notice first, then the momentum draw
  bool verdict, retry;
  const char* message;  // "" when accepted
};

TEST(DecideIndieBooking, RefusalsInTheirOrder) {
  // Puts a Monday show in RIV's first slot with the given brand and type.
  auto slot1 = [](Game& g, const char* brand, const char* type) {
    const std::size_t e = Riv(g);
    g.promotions[e + prom::SlotName(1)] = "Riv Live";
    g.promotions[e + prom::SlotDay(1)] = "Monday";
    g.promotions[e + prom::SlotBrand(1)] = brand;
    g.promotions[e + prom::SlotType(1)] = type;
  };
  // Writes a field of the player's own promotion record.
  auto own = [](Game& g, std::size_t field, const char* value) { g.promotions[test::OwnBase(g) + field] = value; };
  const char* notInterested = "Rex Hale is not interested in working for your promotion.";
  const DecideCase cases[] = {
      {"accepted", [](Game&, BookingContext&) {}, {0.99}, true, false, ""},
      {"employer's house show on his brand", [&](Game& g, BookingContext&) { slot1(g, "All", "House"); }, {0.99}, false,
       false, "RIV Wrestling cannot let you use Rex Hale on that date as he is required to be available for Riv Live."},
      {"employer's show of the other brand",
       [&](Game& g, BookingContext&) { slot1(g, "Brand 1", "TV"); g.roster.brand[0] = "Brand 2"; }, {0.99}, true, false,
       ""},
      {"a fourth slot never blocks",
       [](Game& g, BookingContext&) {
         g.promotions[Riv(g) + prom::SlotName(4)] = "Riv Late";
         g.promotions[Riv(g) + prom::SlotDay(4)] = "Monday";
       },
       {0.99}, true, false, ""},
      {"member of the player's promotion skips the rest",
       [](Game& g, BookingContext& b) {
         // ZCW appears as a whole entry among his promotions. That skips even a draw value of 100
         // and the short-notice draw of 0.0.
         g.roster.multiproms[0] = "AAA,ZCW,BBB";
         b.drawValue = "100";
       },
       {0.0}, true, false, ""},
      {"a longer key is no membership", [](Game& g, BookingContext&) { g.roster.multiproms[0] = "ZCWX,AAA"; }, {0.0},
       false, true, "Rex Hale is unavailable to work that date. Please choose another date."},
      {"injured for the show's day", [](Game& g, BookingContext&) { g.roster.injury[0] = "8"; }, {0.99}, false, true,
       "Rex Hale will be unavailable on the date you have chosen."},
      {"injured until the day before", [](Game& g, BookingContext&) { g.roster.injury[0] = "7"; }, {0.99}, true, false,
       ""},
      {"national contract", [&](Game& g, BookingContext&) {
         // The refusal needs both promotions at the national level, RIV at 5 with a named owner
         // and the player at 4. With only RIV at 5 the booking goes through.
         own(g, prom::Level, "4");
         g.promotions[Riv(g) + prom::Level] = "5";
         g.promotions[Riv(g) + prom::Owner] = "Vic Rand";
       },
       {0.99}, false, false,
       "Rex Hale has a RIV contract, and Vic Rand does not allow RIV workers to do independent bookings for other "
       "National promotions."},
      {"national contract needs a national player",
       [](Game& g, BookingContext&) { g.promotions[Riv(g) + prom::Level] = "5"; }, {0.99}, true, false, ""},
      {"level 2 takes draw 80", [&](Game& g, BookingContext& b) { own(g, prom::Level, "2"); b.drawValue = "80"; },
       {0.99}, true, false, ""},
      {"level 2 refuses draw 81", [&](Game& g, BookingContext& b) { own(g, prom::Level, "2"); b.drawValue = "81"; },
       {0.99}, false, false, notInterested},
      {"level 4 takes draw 95", [&](Game& g, BookingContext& b) { own(g, prom::Level, "4"); b.drawValue = "95"; },
       {0.99}, true, false, ""},
      {"level 4 refuses draw 96", [&](Game& g, BookingContext& b) { own(g, prom::Level, "4"); b.drawValue = "96"; },
       {0.99}, false, false, notInterested},
      {"momentum 80 accepts abroad", [&](Game& g, BookingContext& b) { own(g, prom::Momentum, "80"); b.baseCountry = "USA"; },
       {0.99, 0.0}, true, false, ""},
      {"momentum 70 abroad, draw 1", [&](Game& g, BookingContext& b) { own(g, prom::Momentum, "70"); b.baseCountry = "USA"; },
       {0.99, 0.0}, false, false, notInterested},
      {"momentum 70 abroad, draw 2", [&](Game& g, BookingContext& b) { own(g, prom::Momentum, "70"); b.baseCountry = "USA"; },
       {0.99, 0.99}, true, false, ""},
      {"momentum 70 at home", [&](Game& g, BookingContext&) { own(g, prom::Momentum, "70"); }, {0.99, 0.0}, true, false,
       ""},
      {"momentum 60 at home refuses on 1 of 2",
       [&](Game& g, BookingContext&) { own(g, prom::Momentum, "60"); }, {0.99, 0.4}, false, false, notInterested},
      {"momentum 60 abroad takes 1 of 3 only",
       [&](Game& g, BookingContext& b) { own(g, prom::Momentum, "60"); b.baseCountry = "None"; }, {0.99, 0.4}, true,
       false, ""},
      {"momentum 50 abroad", [&](Game& g, BookingContext& b) { own(g, prom::Momentum, "50"); b.baseCountry = "None"; },
       {0.99, 0.99}, false, false, notInterested},
      {"momentum 50 at home, draw 70", [&](Game& g, BookingContext& b) { own(g, prom::Momentum, "50"); b.drawValue = "70"; },
       {0.99, 0.0}, true, false, ""},
      {"momentum 50 at home, draw 81", [&](Game& g, BookingContext& b) { own(g, prom::Momentum, "50"); b.drawValue = "81"; },
       {0.99, 0.99}, false, false, notInterested},
      {"momentum 49 at home, draw 76", [&](Game& g, BookingContext& b) { own(g, prom::Momentum, "49"); b.drawValue = "76"; },
       {0.99, 0.99}, false, false, notInterested},
      {"momentum 49 at home, draw 2 of 2", [&](Game& g, BookingContext&) { own(g, prom::Momentum, "49"); },
       {0.99, 0.99}, true, false, ""},
  };
  for (const DecideCase& c : cases) {
    Game g = BookingWorld();
    BookingContext b = Rex();
    c.set(g, b);
    test::FakePrompter p;
    test::ScriptedRng rng(c.draws);
    // The outputs start as accepted and without retry, so each case shows what the decision
    // changes.
    bool verdict = true, retry = false;
    DecideIndieBooking(g, p, rng, b, verdict, retry);
    EXPECT_EQ(verdict, c.verdict) << c.what;
    EXPECT_EQ(retry, c.retry) << c.what;
    // An accepted booking shows no message; a refusal shows exactly its one sentence.
    EXPECT_EQ(p.Messages(), *c.message ? Names{c.message} : Names{}) << c.what;
  }
}

}  // namespace
}  // namespace tb
