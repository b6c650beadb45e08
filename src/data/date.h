#pragma once
// The game date: four text parts, stepped one day at a time.
#include <array>
#include <string>
#include <string_view>

namespace tb {

inline constexpr std::array<const char*, 7> kWeekdays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                         "Friday", "Saturday", "Sunday"};
inline constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",
                                                        "May",     "June",     "July",      "August",
                                                        "September", "October", "November", "December"};

struct GameDate {
  std::string day;     // weekday name
  std::string number;  // "1".."31"
  std::string month;   // month name
  std::string year;    // four digits
  bool operator==(const GameDate&) const = default;
};

// 1..12 for a month name, 0 for anything else.
int MonthIndex(std::string_view month);
// 1..7 (Monday..Sunday) for a weekday name, 0 for anything else.
int WeekdayIndex(std::string_view weekday);
// Days in a month; February has 29 whenever the year divides by 4 (no century rule).
int MonthLength(std::string_view month, long long year);
// "st", "nd", "rd" or "th" by the exact text of the day number.
std::string DaySuffix(std::string_view number);
// "Sunday 1st January 2023".
std::string FullDate(const GameDate& d);
// Moves the date one day forward (weekday, day, month roll-over, year).
void datechange(GameDate& d);
// The date n days later (n >= 0), leaving `d` unchanged.
GameDate DaysLater(GameDate d, int n);
// Splits a FullDate text; all four parts "" when it does not have the form.
GameDate FullDateToParts(std::string_view fulldate);
// True when the parts form a real date: known weekday and month, day within the month,
// four-digit year. (The weekday is not checked against the calendar.)
bool IsValidDate(const GameDate& d);

}  // namespace tb
