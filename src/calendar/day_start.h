#pragma once
// The first steps of a day, before and at the moment the date moves: today's shows from the
// calendar, the day counters and the date step.
namespace tb {

struct Game;

// The new day's shows (the first calendar day) into the home screen's day state
// (maindata.DayButtonCaption .. maindata.TodayShow2).
void todaysshows(Game& g);
// maindata.DaysInCharge, DaysSinceBigShow, DaysSinceShow one day on.
void daycounters(Game& g);
// The first calendar day's shows into maindata.TodayCalendarShow / TodayCalendarBigShow.
void todaycalendarshows(Game& g);
// The date moves one day.
void datestep(Game& g);

}  // namespace tb
