/*
 * Tests for the GameDate helpers: datechange steps one day, FullDate writes a day with its ordinal
 * suffix, FullDateToParts splits a full date back into parts, IsValidDate checks a date, and
 * DaysLater adds days.
 */
#include <gtest/gtest.h>

#include "data/date.h"

namespace tb {
namespace {

TEST(Date, DatechangeRollsDaysMonthsAndYears) {
  struct Case { GameDate from, to; };
  // Covers year and month ends, 29 February in leap years, and 30- and 31-day months. An unknown
  // weekday name still gives "Monday".
  const Case cases[] = {
      {{"Wednesday", "31", "December", "2025"}, {"Thursday", "1", "January", "2026"}},
      {{"Monday", "28", "February", "2023"}, {"Tuesday", "1", "March", "2023"}},
      {{"Monday", "28", "February", "2024"}, {"Tuesday", "29", "February", "2024"}},
      {{"Tuesday", "29", "February", "2024"}, {"Wednesday", "1", "March", "2024"}},
      {{"Sunday", "28", "February", "2100"}, {"Monday", "29", "February", "2100"}},
      {{"Sunday", "30", "April", "2023"}, {"Monday", "1", "May", "2023"}},
      {{"Friday", "31", "March", "2023"}, {"Saturday", "1", "April", "2023"}},
      {{"Thursday", "30", "March", "2023"}, {"Friday", "31", "March", "2023"}},
      {{"Funday", "5", "June", "2023"}, {"Monday", "6", "June", "2023"}},
  };
  for (const auto& c : cases) {
    GameDate d = c.from;
    datechange(d);
    EXPECT_EQ(d, c.to) << FullDate(c.from);
  }
}

TEST(Date, FullDateSuffixes) {
  // 11, 12 and 13 take "th" even though they end in 1, 2 and 3.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "1st"}, {"2", "2nd"}, {"3", "3rd"}, {"4", "4th"}, {"11", "11th"}, {"12", "12th"},
      {"13", "13th"}, {"21", "21st"}, {"22", "22nd"}, {"23", "23rd"}, {"31", "31st"}};
  for (auto [n, want] : cases)
    EXPECT_EQ(FullDate({"Sunday", n, "January", "2023"}), std::string("Sunday ") + want + " January 2023");
}

TEST(Date, FullDateToPartsAndValidity) {
  GameDate d = FullDateToParts("Sunday 1st January 2023");
  EXPECT_EQ(d, (GameDate{"Sunday", "1", "January", "2023"}));
  // A string with too few parts yields an empty GameDate.
  EXPECT_EQ(FullDateToParts("Sunday 1st"), GameDate{});
  EXPECT_TRUE(IsValidDate(d));
  EXPECT_FALSE(IsValidDate({"Sunday", "30", "February", "2024"}));
  // A leading zero makes the day invalid.
  EXPECT_FALSE(IsValidDate({"Sunday", "01", "January", "2023"}));
  EXPECT_FALSE(IsValidDate({"Someday", "1", "January", "2023"}));
  // The 30 days left in January plus 12 in February make 42, landing on a Sunday again.
  EXPECT_EQ(DaysLater({"Sunday", "1", "January", "2023"}, 42), (GameDate{"Sunday", "12", "February", "2023"}));
}

}  // namespace
}  // namespace tb
