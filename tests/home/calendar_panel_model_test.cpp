/*
 * Tests the calendar panel model on the home fixture. CalendarRows turns the flat calendar, with
 * cal::kStride entries per day, into one row per day plus an extra row whenever the SecondShow
 * entry is filled. CalendarClick either asks through the prompter before booking a house show on a
 * free row, or shows a day's details and indie bookings when the row already has a show.
 * CalendarDayDetails builds that text from the promotion record's roster split, pay-per-view deal
 * and weekly slot brand and type. FakePrompter records every prompt shown and replies with the
 * answers queued by ExpectAsk.
 */
#include "home/calendar_panel_model.h"

#include <gtest/gtest.h>

#include "people/indie_bookings.h"
#include "support/fakes.h"
#include "home/home_fixture.h"

namespace tb {
namespace {

using test::HomeGame;
using test::OwnBase;

// Calendar days of the fixture: day 0 is Monday 2nd January 2023 (the weekly show).
constexpr std::size_t kBigDay = 5;  // Saturday 7th January 2023

TEST(CalendarView, OneRowPerDayPlusOnePerBigShow) {
  Game g = HomeGame();
  auto rows = CalendarRows(g);
  // The fixture's calendar holds 42 days and has no Big Show yet, so there is one row per day.
  ASSERT_EQ(rows.size(), 42u);
  EXPECT_EQ(rows[0].date, "Monday 2nd January 2023");
  EXPECT_EQ(rows[0].event, "Zenith Live");
  // The flat index is day × kStride + offset. This fills the second show of day 5.
  g.calendar[kBigDay * cal::kStride + cal::SecondShow] = "Peak Night";
  rows = CalendarRows(g);
  ASSERT_EQ(rows.size(), 43u);
  // The Big Show's day keeps a row for its empty first show and gains a second row with the same
  // date, which pushes every later day down by one row.
  EXPECT_EQ(rows[kBigDay].event, "");
  EXPECT_EQ(rows[kBigDay + 1].date, rows[kBigDay].date);
  EXPECT_EQ(rows[kBigDay + 1].event, "Peak Night");
}

TEST(CalendarView, YesBooksAHouseShowOnAFreeDayAndNoChangesNothing) {
  Game g = HomeGame();
  g.calendar[kBigDay * cal::kStride + cal::SecondShow] = "Peak Night";
  auto rows = CalendarRows(g);
  test::FakePrompter prompter;
  // This queues a "No" for the next question.
  prompter.ExpectAsk(false);
  CalendarClick(g, rows, 1, prompter);
  EXPECT_EQ(prompter.shown.back().text, "Book a house show for Tuesday 3rd January 2023?");
  EXPECT_EQ(g.calendar[1 * cal::kStride + cal::FirstShow], "");
  // Declining the question leaves both the calendar entry and the unsaved-changes flag as they
  // were.
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");

  // The free row of a Big Show day can be booked too.
  prompter.ExpectAsk(true);
  // Row kBigDay is the free first-show row of that day; the Big Show itself is row kBigDay + 1.
  CalendarClick(g, rows, kBigDay, prompter);
  EXPECT_EQ(g.calendar[kBigDay * cal::kStride + cal::FirstShow], "House Show");
  EXPECT_EQ(g.calendar[kBigDay * cal::kStride + cal::SecondShow], "Peak Night");
  // CalendarClick also writes the booking into the rows it was given, so the panel shows the
  // change without rebuilding them.
  EXPECT_EQ(rows[kBigDay].event, "House Show");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  EXPECT_TRUE(prompter.AllAnswered());
}

TEST(CalendarView, ClicksThatFindNoDayOrNoPromotionDoNothing) {
  Game g = HomeGame();
  auto rows = CalendarRows(g);
  test::FakePrompter prompter;  // any prompt fails the test
  std::vector<CalendarRow> stray{{"Someday", ""}};
  // Each of these three clicks returns before prompting: a row whose date is not in the calendar,
  // an index past the last row, and an own promotion with no record.
  CalendarClick(g, stray, 0, prompter);
  CalendarClick(g, rows, 99, prompter);
  g.maindata[md::OwnPromotion] = "GONE";
  CalendarClick(g, rows, 1, prompter);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST(CalendarView, DayDetails) {
  Game g = HomeGame();
  const std::size_t b = OwnBase(g);
  const std::string d = "Monday 2nd January 2023";
  const std::string gap = "\r\n\r\n";
  struct Case {
    const char *split, *ppv, *brand, *type, *first, *second;
    std::string expect;
  };
  // Read the cases in order. Brand lines appear only with a roster split, where "Brand 1" takes
  // Brand1Name and "All" reads "both Brands". A PPV slot type reads "Shown on Pay-Per-View". A Big
  // Show alone reads "Pay-Per-View" only with a PPV deal. When a weekly show and a Big Show share
  // the day, the text lists both, joined by "-- Plus --", only with a deal; without one, it gives
  // just the Big Show, without the date.
  const Case cases[] = {
      {"No", "No", "Brand 1", "TV", "Zenith Live", "", "Zenith Live" + gap + d + gap + "TV Show"},
      {"Yes", "No", "Brand 1", "PPV", "Zenith Live", "",
       "Zenith Live" + gap + d + gap + "Shown on Pay-Per-View" + gap + "Featuring superstars from the Red Brand"},
      {"Yes", "No", "All", "House", "House Show", "",
       "House Show" + gap + d + gap + "House Show" + gap + "Featuring superstars from both Brands"},
      {"No", "Yes", "All", "TV", "", "Peak Night", "Peak Night" + gap + d + gap + "Pay-Per-View"},
      {"No", "No", "All", "TV", "", "Peak Night", "Peak Night" + gap + d + gap + "Untelevised Big Show"},
      {"No", "No", "All", "TV", "Zenith Live", "Peak Night", "Peak Night" + gap + "Untelevised Big Show"},
      {"No", "Yes", "All", "TV", "Zenith Live", "Peak Night",
       "Zenith Live" + gap + d + gap + "TV Show" + gap + "-- Plus --" + gap + "Peak Night" + gap + "Pay-Per-View"},
  };
  // All cases reuse the same record, so each pass overwrites the four fields it varies.
  g.promotions[b + prom::Brand1Name] = "Red";
  for (const Case& c : cases) {
    g.promotions[b + prom::RosterSplit] = c.split;
    g.promotions[b + prom::PPVDeal] = c.ppv;
    g.promotions[b + prom::SlotBrand(1)] = c.brand;
    g.promotions[b + prom::SlotType(1)] = c.type;
    EXPECT_EQ(CalendarDayDetails(g, b, d, c.first, c.second), c.expect);
  }
  // No weekly slot on that weekday.
  EXPECT_EQ(CalendarDayDetails(g, b, "Tuesday 3rd January 2023", "House Show", ""),
            "House Show" + gap + "Tuesday 3rd January 2023" + gap + "Untelevised Show");
}

TEST(CalendarView, ADayWithAShowShowsItsDetailsAndBookings) {
  Game g = HomeGame();
  const std::string d = "Monday 2nd January 2023";
  // The entries come in threes: name, date and cost. Cy's booking is on another date, so the total
  // is 1500 + 250 = 1,750.
  g.indydates = {"Ana", d, "1500", "Bo", d, "250", "Cy", "Tuesday 3rd January 2023", "999"};
  g.roster.Append({"Bo"});
  // A ring style and an injury of "0" count the wrestler as an active worker.
  g.roster.ringstyle.back() = "Technical";
  g.roster.injury.back() = "0";
  g.roster.Append({"Ana"});
  g.roster.ringstyle.back() = "Technical";
  g.roster.injury.back() = "0";
  const std::string summary = HowManyIndieBookings(g, d);
  EXPECT_EQ(summary,
            "You have a total of 2 people booked for this date.\r\n\r\n2 active workers available to wrestle.\r\n\r\n"
            "- Ana, Bo\r\n\r\n(Minimum for Big Shows: 14, Other Shows: 10)\r\n\r\n0 non-workers or retired.\r\n\r\n"
            "\r\n\r\nTotal Bookings Cost: $1,750.");
  // Ana was appended last, so this injury makes her a non-worker while Bo stays active.
  g.roster.injury.back() = "3";
  EXPECT_NE(HowManyIndieBookings(g, d).find("1 active worker available to wrestle.\r\n\r\n- Bo"), std::string::npos);
  EXPECT_NE(HowManyIndieBookings(g, d).find("1 non-worker or retired.\r\n\r\n- Ana"), std::string::npos);

  auto rows = CalendarRows(g);
  test::FakePrompter prompter;
  // The row already has a show, so the click shows a message instead of asking.
  CalendarClick(g, rows, 0, prompter);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  // The message is the day's details, an extra line break, then the booking summary.
  EXPECT_EQ(prompter.Messages()[0], "Zenith Live\r\n\r\n" + d + "\r\n\r\nTV Show\r\n\r\n\r\n" + HowManyIndieBookings(g, d));
}

}  // namespace
}  // namespace tb
