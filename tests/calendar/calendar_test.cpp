/*
 * Tests the show calendar, a window of 42 days with three fields each (126 entries) that starts
 * the day after the game date. The cases cover a fresh fill, daily rolls across months and a leap
 * year, and the rebuild of damaged windows. They also cover which weekly slot wins a weekday, and
 * marking an announced big show once its date enters the window. Each test builds a world dated
 * Sunday 1st January 2023 unless given another date.
 */
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "data/date.h"
#include "calendar/day_fixture.h"
#include "data/maindata.h"

namespace tb {
namespace {

using test::DayWorld;
using test::SetProm;

// Slots lie 7 fields apart from field 12 of promotion record 0, with the name first and the
// weekday second; slot 3 starts at field 26.
void SetSlot(Game& g, int slot, std::string name, std::string day) {
  const std::size_t base = 12 + 7 * (slot - 1);
  SetProm(g, 0, base, std::move(name));
  SetProm(g, 0, base + 1, std::move(day));
}

// Reads one field of a day's three-field entry.
std::string Entry(const Game& g, std::size_t day, std::size_t field) { return At(g.calendar, day * 3 + field); }

TEST(Calendar, FillRunsFromTomorrowForSixWeeksWithTheWeeklyShows) {
  Game g = DayWorld();  // Sunday 1st January 2023
  SetSlot(g, 1, "Sunday Slam", "Sunday");
  FillCalendar(g);
  ASSERT_EQ(g.calendar.size(), 126u);
  EXPECT_EQ(Entry(g, 0, cal::DayDate), "Monday 2nd January 2023");
  EXPECT_EQ(Entry(g, 41, cal::DayDate), "Sunday 12th February 2023");
  for (std::size_t i = 0; i < 42; ++i) {
    // Day 0 is a Monday, so days 6, 13, 20 and so on are the Sundays.
    EXPECT_EQ(Entry(g, i, cal::FirstShow), (i + 1) % 7 == 0 ? "Sunday Slam" : "") << i;
    EXPECT_EQ(Entry(g, i, cal::SecondShow), "");
  }
  EXPECT_EQ(g.fulldate, "Sunday 1st January 2023");  // the game date is left alone
}

TEST(Calendar, TheLaterNamedSlotOnTheSameWeekdayStands) {
  struct Slot { int slot; const char* name; const char* day; };
  struct Case { const char* what; std::vector<Slot> slots; const char* show; };
  // A later slot overrides only when its name is non-empty; empty names alone leave the day
  // without a show.
  const Case cases[] = {
      {"later slot wins", {{1, "Tuesday Tempest", "Tuesday"}, {3, "Tuesday Tremor", "Tuesday"}}, "Tuesday Tremor"},
      {"empty later slot", {{1, "Tuesday Tempest", "Tuesday"}, {4, "", "Tuesday"}}, "Tuesday Tempest"},
      {"empty first slot", {{1, "", "Tuesday"}, {2, "Tuesday Tremor", "Tuesday"}}, "Tuesday Tremor"},
      {"only empty slots", {{2, "", "Tuesday"}, {3, "", "Tuesday"}}, ""},
      {"other weekday", {{1, "Friday Fury", "Friday"}}, ""},
  };
  for (const Case& c : cases) {
    Game g = DayWorld();
    for (const Slot& s : c.slots) SetSlot(g, s.slot, s.name, s.day);
    EXPECT_EQ(WeeklyShowOn(g, "Tuesday"), c.show) << c.what;
    FillCalendar(g);  // from Sunday 1st January 2023: the window's second day is a Tuesday
    EXPECT_EQ(Entry(g, 1, cal::FirstShow), c.show) << c.what;
  }
  Game g = DayWorld();
  SetSlot(g, 1, "Tuesday Tempest", "Tuesday");
  // Once the player's key no longer matches the record, no slot is found.
  g.maindata[md::OwnPromotion] = "NOPE";  // no record for the player's key
  EXPECT_EQ(WeeklyShowOn(g, "Tuesday"), "");
}

TEST(Calendar, RollKeepsFortyTwoDaysFromTomorrowAcrossMonthsAndYears) {
  Game g = DayWorld({"Monday", "20", "November", "2023"});
  SetSlot(g, 2, "Friday Fury", "Friday");
  FillCalendar(g);
  // After the first roll this show is expected at day 4, one day earlier.
  Set(g.calendar, 5 * 3 + cal::SecondShow, "Winter Brawl");  // a Big Show inside the window
  // 400 daily rolls carry the window past the year's end and through 29th February 2024.
  for (int click = 0; click < 400; ++click) {
    calendarroll(g);
    datechange(g.date);
    g.RefreshFullDate();
    ASSERT_EQ(g.calendar.size(), 126u);
    ASSERT_EQ(Entry(g, 0, cal::DayDate), FullDate(DaysLater(g.date, 1)));
    ASSERT_EQ(Entry(g, 41, cal::DayDate), FullDate(DaysLater(g.date, 42)));
    const GameDate last = DaysLater(g.date, 42);
    ASSERT_EQ(Entry(g, 41, cal::FirstShow), last.day == "Friday" ? "Friday Fury" : "");
    if (click == 0) {
      EXPECT_EQ(Entry(g, 4, cal::SecondShow), "Winter Brawl");  // shifted, not lost
    }
    if (g.fulldate == "Thursday 18th January 2024") {
      EXPECT_EQ(Entry(g, 41, cal::DayDate), "Thursday 29th February 2024");
    }
  }
  EXPECT_EQ(g.date.year, "2024") << g.fulldate;
}

TEST(Calendar, DamagedWindowIsRebuiltAndTheRollNeverStalls) {
  Game g = DayWorld();
  SetSlot(g, 1, "Sunday Slam", "Sunday");
  struct Case { const char* what; List calendar; };
  // Windows that are empty, cut short, or full of dates that never match the game's calendar.
  const Case cases[] = {
      {"empty", {}},
      {"partial record", {"Monday 2nd January 2023", "X"}},
      {"last date never reached", List(126, "Someday 99th Nevermonth 0000")},
  };
  for (const auto& c : cases) {
    g.calendar = c.calendar;
    calendarroll(g);
    ASSERT_EQ(g.calendar.size(), 126u) << c.what;
    // The game date is not advanced here, so after the roll the window starts two days past Sunday
    // 1st.
    EXPECT_EQ(Entry(g, 0, cal::DayDate), "Tuesday 3rd January 2023") << c.what;
    EXPECT_EQ(Entry(g, 41, cal::DayDate), "Monday 13th February 2023") << c.what;
    EXPECT_EQ(Entry(g, 5, cal::FirstShow), "Sunday Slam") << c.what;  // Sunday 8th
  }
  // A shifted window keeps the shows of the days it still holds.
  FillCalendar(g);
  Set(g.calendar, 10 * 3 + cal::FirstShow, "House Show");
  // Dropping three entries removes the first day and moves every later day one place earlier. The
  // repair keeps the House Show on its date and reports that it changed something; a second call
  // then finds nothing to do.
  g.calendar.erase(g.calendar.begin(), g.calendar.begin() + 3);
  EXPECT_TRUE(RepairCalendar(g));
  EXPECT_EQ(Entry(g, 10, cal::FirstShow), "House Show");
  EXPECT_FALSE(RepairCalendar(g));
}

TEST(Calendar, AnAnnouncedBigShowIsMarkedOnTheDayItsDateEntersTheWindow) {
  struct Case { const char* name; const char* marked; };
  // A real name is marked; "None" and an empty name mark nothing.
  for (const Case& c : {Case{"Far Horizon", "Far Horizon"}, Case{"None", ""}, Case{"", ""}}) {
    Game g = DayWorld();
    // The announced date lies 60 days ahead. After 18 rolls it is 42 days past the new date, the
    // window's last entry.
    const std::string date = FullDate(DaysLater(g.date, 60));
    g.maindata[md::NextBigShowName] = c.name;
    g.maindata[md::NextBigShowDate] = date;
    FillCalendar(g);
    for (int click = 1; click <= 18; ++click) {
      calendarroll(g);
      datechange(g.date);
      g.RefreshFullDate();
    }
    ASSERT_EQ(Entry(g, 41, cal::DayDate), date);
    EXPECT_EQ(Entry(g, 41, cal::SecondShow), c.marked) << c.name;
    for (std::size_t day = 0; day < 41; ++day) EXPECT_EQ(Entry(g, day, cal::SecondShow), "") << c.name << " " << day;
    // A window rebuilt from nothing marks it too.
    g.calendar.clear();
    EXPECT_TRUE(RepairCalendar(g));
    EXPECT_EQ(Entry(g, 41, cal::SecondShow), c.marked) << c.name;
  }
}

}  // namespace
}  // namespace tb
