#pragma once
// The rolling calendar's table (Game::calendar): the player's shows in the 42 days after the game
// date, one record of three texts per day (date, weekly or house show, Big Show), tomorrow first.
// Filling and rolling it are calendar/calendar.h.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/text.h"

namespace tb {

struct Game;

namespace cal {
inline constexpr std::size_t kDays = 42;
inline constexpr std::size_t kStride = 3;
inline constexpr std::size_t kEntries = kDays * kStride;
inline constexpr std::size_t DayDate = 0;
inline constexpr std::size_t FirstShow = 1;
inline constexpr std::size_t SecondShow = 2;
}  // namespace cal

// Writes `show` as the first show of every calendar day of `weekday` (each date starts with its
// weekday). An empty weekday names no day, so nothing changes.
void SetWeekdayShow(List& calendar, std::string_view weekday, const std::string& show);

// The player's announced Big Show (its name) when it is dated `fulldate`, otherwise "": a name
// of "" or "None" is no show announced. The day start, the owner, the calendar's days and the
// show after a battle royal all ask here.
std::string AnnouncedBigShowOn(const Game& g, std::string_view fulldate);

}  // namespace tb
