/*
 * Steps and checks the game date, kept as four text parts rather than a number. Names become
 * 1-based indexes by lookup in kWeekdays and kMonths. datechange moves weekday and day number
 * together, rolling month and year only when the day passes the month's length. DaysLater repeats
 * that step, and FullDate and FullDateToParts turn the parts into one text and back.
 */
#include "data/date.h"

#include "data/text.h"

namespace tb {

int MonthIndex(std::string_view month) {
  for (int i = 0; i < 12; ++i) if (month == kMonths[i]) return i + 1;
  return 0;
}

int WeekdayIndex(std::string_view weekday) {
  for (int i = 0; i < 7; ++i) if (weekday == kWeekdays[i]) return i + 1;
  return 0;
}

int MonthLength(std::string_view month, long long year) {
  static constexpr int kLen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int m = MonthIndex(month);
  if (m == 0) return 31;
  if (m == 2) return year % 4 == 0 ? 29 : 28;
  return kLen[m - 1];
}

std::string DaySuffix(std::string_view n) {
  if (n == "1" || n == "21" || n == "31") return "st";
  if (n == "2" || n == "22") return "nd";
  if (n == "3" || n == "23") return "rd";
  return "th";
}

std::string FullDate(const GameDate& d) {
  return d.day + " " + d.number + DaySuffix(d.number) + " " + d.month + " " + d.year;
}

void datechange(GameDate& d) {
  d.number = Str(IntVal(d.number) + 1);
  int w = WeekdayIndex(d.day);
  // w is 1-based, so kWeekdays[w] is already the next day; Sunday (7) and an unknown name (0) both
  // give Monday.
  d.day = (w >= 1 && w <= 6) ? kWeekdays[w] : kWeekdays[0];
  int m = MonthIndex(d.month);
  if (m == 0) return;  // an unknown month never rolls over
  long long y = IntVal(d.year);
  // The number was already incremented, so the roll-over fires at length + 1: "29" in February of
  // 2023 (28 days) becomes 1 March.
  if (d.number == Str(MonthLength(d.month, y) + 1)) {
    d.number = "1";
    if (m == 12) {
      d.month = kMonths[0];
      d.year = Str(y + 1);
    } else {
      d.month = kMonths[m];
    }
  }
}

GameDate DaysLater(GameDate d, int n) {
  for (int i = 0; i < n; ++i) datechange(d);
  return d;
}

GameDate FullDateToParts(std::string_view fulldate) {
  std::vector<std::string> w = Split(fulldate, ' ');
  if (w.size() < 4 || w[1].size() < 2 || fulldate.size() < 4) return {};
  GameDate d;
  d.day = w[0];
  // The last two characters of the day word are its suffix, so "1st" gives "1"; the year is then
  // the last four characters of the whole text.
  d.number = w[1].substr(0, w[1].size() - 2);
  d.month = w[2];
  d.year = std::string(fulldate.substr(fulldate.size() - 4));
  return d;
}

bool IsValidDate(const GameDate& d) {
  if (WeekdayIndex(d.day) == 0 || MonthIndex(d.month) == 0) return false;
  if (d.year.size() != 4 || !Like(d.year, "####")) return false;
  if (d.number.empty() || d.number.size() > 2 || !Like(d.number, d.number.size() == 1 ? "#" : "##")) return false;
  if (d.number[0] == '0') return false;
  long long n = IntVal(d.number);
  return n >= 1 && n <= MonthLength(d.month, IntVal(d.year));
}

}  // namespace tb
