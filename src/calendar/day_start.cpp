#include "calendar/day_start.h"

#include "calendar/calendar.h"
#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"

namespace tb {

namespace {
void CountUp(List& md, std::size_t pos) { Set(md, pos, Str(IntVal(At(md, pos)) + 1)); }
}  // namespace

void todaysshows(Game& g) {
  const std::string f = At(g.calendar, cal::FirstShow);
  const std::string s = At(g.calendar, cal::SecondShow);
  std::string caption = "Next Day", header = "No Shows Today", show1, show2;
  if (!f.empty() && !s.empty()) {
    caption = "Go To Shows", header = "Today's Shows", show1 = f, show2 = s;
  } else if (!f.empty() || !s.empty()) {
    caption = "Go To Show", header = "Today's Show", show1 = f.empty() ? s : f;
  }
  Set(g.maindata, md::DayButtonCaption, caption);
  Set(g.maindata, md::TodayHeader, header);
  Set(g.maindata, md::TodayShow1, show1);
  Set(g.maindata, md::TodayShow2, show2);
}

void daycounters(Game& g) {
  if (At(g.maindata, md::DaysInCharge) != "Unknown") CountUp(g.maindata, md::DaysInCharge);
  CountUp(g.maindata, md::DaysSinceBigShow);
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
