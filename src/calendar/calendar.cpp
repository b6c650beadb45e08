/*
 * Keeps the player's rolling calendar as a flat list of three texts per day: date, first show, Big
 * Show. Tomorrow is the first record. FillCalendar builds the list from the weekly slots alone.
 * RepairCalendar rebuilds a damaged window, and calendarroll runs it before each daily roll, so
 * the roll always shifts a whole window. CalendarIndex and the house-show functions reach days by
 * record index. Each day's date comes from stepping the game date with datechange or DaysLater,
 * never from the stored date texts.
 */
#include "calendar/calendar.h"

#include <optional>
#include <unordered_map>

#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

namespace {
// Pushes one record's three texts in order. RepairCalendar reads them back at offsets 0, 1 and 2
// from the start of a record.
void AppendDay(Game& g, const GameDate& d, std::string first, std::string second) {
  g.calendar.push_back(FullDate(d));
  g.calendar.push_back(std::move(first));
  g.calendar.push_back(std::move(second));
}

// True when the calendar holds 42 whole records, the first of them tomorrow.
bool WindowIsSound(const Game& g) {
  // The size is tested first, so an empty or short list is never indexed.
  return g.calendar.size() == cal::kEntries && g.calendar[cal::DayDate] == FullDate(DaysLater(g.date, 1));
}
}  // namespace

std::string WeeklyShowOn(const Game& g, std::string_view weekday) {
  std::string show;
  // A later matching slot overwrites an earlier one, so when two named slots fall on one weekday,
  // the higher-numbered slot wins.
  if (auto b = PlayerRecord(g))
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
      // A slot without a name holds no show, whatever weekday an edited pack gave it.
      if (g.promotions[*b + prom::SlotDay(k)] == weekday && !g.promotions[*b + prom::SlotName(k)].empty())
        show = g.promotions[*b + prom::SlotName(k)];
  return show;
}

bool MarkAnnouncedBigShow(Game& g) {
  // The stored next Big Show date is looked up in the window. kDays means the window does not hold
  // it, and nothing is marked.
  const std::size_t day = CalendarIndex(g, At(g.maindata, md::NextBigShowDate));
  if (day == cal::kDays) return false;
  std::string& second = g.calendar[day * cal::kStride + cal::SecondShow];
  // A day that already carries a Big Show is left alone, so a second call changes nothing.
  if (!second.empty()) return false;
  second = AnnouncedBigShowOn(g, g.calendar[day * cal::kStride + cal::DayDate]);
  // Also false when AnnouncedBigShowOn names no show for that date.
  return !second.empty();
}

void FillCalendar(Game& g) {
  g.calendar.clear();
  g.calendar.reserve(cal::kEntries);
  GameDate d = g.date;
  // datechange steps d forward before each append, so the first record is tomorrow, not the game
  // date.
  for (std::size_t i = 0; i < cal::kDays; ++i) {
    datechange(d);
    AppendDay(g, d, WeeklyShowOn(g, d.day), "");
  }
}

bool RepairCalendar(Game& g) {
  if (WindowIsSound(g)) return false;
  // Keep whatever shows the damaged window still holds for the days of the new window.
  std::unordered_map<std::string, std::pair<std::string, std::string>> kept;
  // Only whole records are kept. emplace keeps the first record of a date that appears twice.
  for (std::size_t b = 0; b + cal::kStride <= g.calendar.size(); b += cal::kStride)
    kept.emplace(g.calendar[b], std::pair{g.calendar[b + 1], g.calendar[b + 2]});
  g.calendar.clear();
  GameDate d = g.date;
  // The new window always runs from the game date. A day the old list still held gets its old
  // shows back, and any other day gets fresh ones.
  for (std::size_t i = 0; i < cal::kDays; ++i) {
    datechange(d);
    auto it = kept.find(FullDate(d));
    if (it != kept.end()) AppendDay(g, d, it->second.first, it->second.second);
    else AppendDay(g, d, WeeklyShowOn(g, d.day), AnnouncedBigShowOn(g, FullDate(d)));
  }
  return true;
}

void calendarroll(Game& g) {
  // The repair first ensures the list holds kDays whole records, so the erase below always drops
  // exactly one whole first day.
  RepairCalendar(g);
  g.calendar.erase(g.calendar.begin(), g.calendar.begin() + cal::kStride);
  // For example, with the game date on the 1st, the window runs from the 2nd to the 43rd. The 2nd
  // is dropped and DaysLater(1st, 43), the 44th, is appended, which is the last day once the date
  // moves to the 2nd.
  GameDate d = DaysLater(g.date, static_cast<int>(cal::kDays) + 1);
  AppendDay(g, d, WeeklyShowOn(g, d.day), AnnouncedBigShowOn(g, FullDate(d)));
}

std::size_t CalendarIndex(const Game& g, std::string_view fulldate) {
  // The search stops at the last whole record of a short list, so it never reads past the end.
  for (std::size_t i = 0; i < cal::kDays && (i + 1) * cal::kStride <= g.calendar.size(); ++i)
    if (g.calendar[i * cal::kStride + cal::DayDate] == fulldate) return i;
  return cal::kDays;
}

bool CanBookHouseShow(const Game& g, std::size_t day) {
  const std::size_t base = day * cal::kStride;
  // The test on SecondShow ensures the whole record exists. Only FirstShow must be empty, so a day
  // carrying a Big Show can still take a house show.
  return PlayerRecord(g) && day < cal::kDays && base + cal::SecondShow < g.calendar.size() &&
         g.calendar[base + cal::FirstShow].empty();
}

bool BookHouseShow(Game& g, std::size_t day) {
  if (!CanBookHouseShow(g, day)) return false;
  CountUnsavedChange(g);
  Set(g.calendar, day * cal::kStride + cal::FirstShow, kHouseShow);
  return true;
}

}  // namespace tb
