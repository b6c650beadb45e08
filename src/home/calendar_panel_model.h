#pragma once
// The home screen's calendar view: the next 42 days and their shows, booking a house show on a
// free day, and the details of a day with a show.
#include <cstddef>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

struct CalendarRow {
  std::string date, event;
};

// One row per day (date, first show) plus one more right after a day with a Big Show.
std::vector<CalendarRow> CalendarRows(const Game& g);

// The details text of a day with a show (before the outside bookings' summary).
std::string CalendarDayDetails(const Game& g, std::size_t promotionBase, const std::string& date,
                               const std::string& first, const std::string& second);

// A click on a row: a free day asks to book a house show ("Yes" books it, counts one unsaved
// change and updates the row); a day with a show tells what it is and who is booked. A row
// whose date is not in the calendar, or a game without the player's promotion, does nothing.
void CalendarClick(Game& g, std::vector<CalendarRow>& rows, std::size_t row, Prompter& prompter);

}  // namespace tb
