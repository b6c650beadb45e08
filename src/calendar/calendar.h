#pragma once
// The rolling calendar: the player's shows in the 42 days after the game date, one record of
// three texts per day (date, weekly or house show, Big Show), tomorrow first.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/calendar.h"

namespace tb {

struct Game;

// The weekly show that a new calendar day of this weekday gets: the player's slots 1 to 4 are
// tried in order and the last one on that weekday stands (its name even when empty); "" when
// no slot falls on it or the player's promotion has no record.
std::string WeeklyShowOn(const Game& g, std::string_view weekday);

// A calendar day carries the Big Show that AnnouncedBigShowOn (data/calendar.h) names for its
// date. A show announced beyond the window is marked on the day its date enters it, so it is
// held wherever it was announced.

// Marks the announced Big Show on its calendar day when the window holds its date but the day
// carries no Big Show (older versions entered such a day unmarked). True when it changed a day.
bool MarkAnnouncedBigShow(Game& g);

// Empties the calendar and fills the 42 days after the game date with the weekly shows.
// The game date is left as it was.
void FillCalendar(Game& g);

// Rebuilds a window that does not run from tomorrow in 42 whole records (an edited or damaged
// save), keeping the shows of the days it still holds; a new day gets its weekly show and Big
// Show. True when it had to.
bool RepairCalendar(Game& g);

// The daily roll, run before the date moves: drops the first day and appends the day 43 days
// after the game date (the 42nd after the day that begins) with its weekly show and Big Show.
// The new day is computed from the game date, never by stepping towards a stored date, so a
// damaged calendar cannot stall it.
void calendarroll(Game& g);

// The record index of a date in the calendar, or kDays when it is not there.
std::size_t CalendarIndex(const Game& g, std::string_view fulldate);

// A house show may be booked on calendar day `day` (0..41) when the player has a promotion and
// the day holds no weekly or house show.
bool CanBookHouseShow(const Game& g, std::size_t day);
// Books a house show on day `day` after the check and counts one unsaved change. False, nothing
// changed, when it may not.
bool BookHouseShow(Game& g, std::size_t day);

}  // namespace tb
