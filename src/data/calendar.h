#pragma once
// The rolling calendar's table (Game::calendar): the player's shows in the 42 days after the game
// date, one record of three texts per day (date, weekly or house show, Big Show), tomorrow first.
// Filling and rolling it are calendar/calendar.h.
#include <cstddef>

namespace tb {

namespace cal {
inline constexpr std::size_t kDays = 42;
inline constexpr std::size_t kStride = 3;
inline constexpr std::size_t kEntries = kDays * kStride;
inline constexpr std::size_t DayDate = 0;
inline constexpr std::size_t FirstShow = 1;
inline constexpr std::size_t SecondShow = 2;
}  // namespace cal

}  // namespace tb
