/*
 * Reads and writes the rolling calendar's per-day records and checks a date against the Big Show
 * announced in the main data.
 */
#include "data/calendar.h"

#include "data/game.h"
#include "data/maindata.h"

namespace tb {

void SetWeekdayShow(List& calendar, std::string_view weekday, const std::string& show) {
  if (weekday.empty()) return;
  // The bound c + kStride <= size visits only whole three-entry records, so a short tail is never
  // read.
  for (std::size_t c = 0; c + cal::kStride <= calendar.size(); c += cal::kStride)
    if (calendar[c + cal::DayDate].starts_with(weekday)) calendar[c + cal::FirstShow] = show;
}

std::string AnnouncedBigShowOn(const Game& g, std::string_view fulldate) {
  const std::string& name = At(g.maindata, md::NextBigShowName);
  // Dates are compared as exact text, so an empty fulldate or any other date gives "".
  if (name.empty() || name == "None" || fulldate.empty() || At(g.maindata, md::NextBigShowDate) != fulldate) return "";
  return name;
}

}  // namespace tb
