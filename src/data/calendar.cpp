#include "data/calendar.h"

namespace tb {

void SetWeekdayShow(List& calendar, std::string_view weekday, const std::string& show) {
  if (weekday.empty()) return;
  for (std::size_t c = 0; c + cal::kStride <= calendar.size(); c += cal::kStride)
    if (calendar[c + cal::DayDate].starts_with(weekday)) calendar[c + cal::FirstShow] = show;
}

}  // namespace tb
