/*
 * Fills the day's state from the calendar, advances the day counters and moves the date. Every
 * maindata and calendar cell here is read and written as text, so each counter is parsed, changed
 * and stored back as a string.
 */
#include "calendar/day_start.h"

#include <string>
#include <utility>

#include "calendar/calendar.h"
#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"

namespace tb {

namespace {
// Parses the cell, adds one and writes it back as text. For example, "41" becomes "42".
void CountUp(List& md, std::size_t pos) { Set(md, pos, Str(IntVal(At(md, pos)) + 1)); }
}  // namespace

void todaysshows(Game& g) {
  // A lone show is today's first, whichever calendar place it came from.
  std::string f = At(g.calendar, cal::FirstShow), s = At(g.calendar, cal::SecondShow);
  // A lone show moves into first place. For example, first "" and second "X" become first "X" and
  // second "".
  if (f.empty()) std::swap(f, s);
  SetDayState(g.maindata, std::move(f), std::move(s));
}

void daycounters(Game& g) {
  // "Unknown" marks a count that is not kept, so it is left as it is instead of being parsed.
  if (At(g.maindata, md::DaysInCharge) != "Unknown") CountUp(g.maindata, md::DaysInCharge);
  CountUp(g.maindata, md::DaysSinceBigShow);
  // "-" means no show has happened yet, so the first day after one sets the count to "1" instead
  // of adding to the marker.
  if (At(g.maindata, md::DaysSinceShow) == "-") Set(g.maindata, md::DaysSinceShow, "1");
  else CountUp(g.maindata, md::DaysSinceShow);
}

void todaycalendarshows(Game& g) {
  Set(g.maindata, md::TodayCalendarShow, At(g.calendar, cal::FirstShow));
  Set(g.maindata, md::TodayCalendarBigShow, At(g.calendar, cal::SecondShow));
}

void datestep(Game& g) {
  datechange(g.date);
  g.RefreshFullDate();
}

}  // namespace tb
