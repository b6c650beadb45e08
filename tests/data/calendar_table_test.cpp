/*
 * Checks SetWeekdayShow on a calendar of three-line records, a full date and two show slots: the
 * show replaces the first slot of every record on that weekday and leaves the second slot and
 * other days as they were.
 */
#include <gtest/gtest.h>

#include "data/calendar.h"

namespace tb {
namespace {

TEST(CalendarTable, AWeekdayShowGoesOnEveryDayOfThatWeekdayAndAnEmptyWeekdayOnNone) {
  const List start = {"Monday 1st January 2024", "", "", "Tuesday 2nd January 2024", "Old", "",
                      "Monday 8th January 2024", "Old", "Big"};
  List cal = start;
  SetWeekdayShow(cal, "Monday", "Monday Night");
  EXPECT_EQ(cal, (List{"Monday 1st January 2024", "Monday Night", "", "Tuesday 2nd January 2024", "Old", "",
                       "Monday 8th January 2024", "Monday Night", "Big"}));

  cal = start;
  SetWeekdayShow(cal, "", "");  // a slot without a weekday names no day
  EXPECT_EQ(cal, start);
}

}  // namespace
}  // namespace tb
