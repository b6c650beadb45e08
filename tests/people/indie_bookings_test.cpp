/*
 * Checks that the day-start cleanup drops every entry dated on the ending day from both
 * independent booking lists and keeps the entries for later dates in their order.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "people/indie_bookings.h"

namespace tb {
namespace {

using test::DayWorld;

TEST(DayStart, BookingsOfTheEndingDayLeaveAdjacentOnesStay) {
  Game g = DayWorld();  // the day that ends: Sunday 1st January 2023
  const std::string today = g.fulldate, later = "Monday 2nd January 2023";
  g.indydates = {"Ana Vell", today, "500", "Bo Kurt", today, "700", "Cy Drom", later, "300"};
  // The second list holds name, date, "unavailable" triples, and its trailing "partial" after Eli
  // Fenn's triple survives along with his record.
  g.indydates2 = {"Dee Lark", today, "unavailable", "Eli Fenn", later, "unavailable", "partial"};
  bookingcleanup(g);
  EXPECT_EQ(g.indydates, (List{"Cy Drom", later, "300"}));
  EXPECT_EQ(g.indydates2, (List{"Eli Fenn", later, "unavailable", "partial"}));
}

}  // namespace
}  // namespace tb
