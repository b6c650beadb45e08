/*
 * Tests the dated Front Office greetings. anniversarymessages files up to three inbox records on
 * the founding day and month. christmasmessage files one record on the twenty-fifth of December.
 * Mails walks the flat newslist in steps of inbox::kStride, asserts the fields every greeting
 * shares and returns the text that varies. Founded builds a day world whose founding facts are
 * either filled in or set to "-" by three flags, so each test can see which messages each recorded
 * fact enables.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "world/inbox_upkeep.h"
#include "data/news.h"
#include "data/maindata.h"

namespace tb {
namespace {

using test::DayWorld;

// Holds only the subject and the three message parts, the fields that differ between greetings.
struct Mail { std::string subject, part1, part2, part3; };
std::vector<Mail> Mails(const Game& g) {
  std::vector<Mail> out;
  // The condition m + kStride <= size stops at the last whole record, so a trailing partial record
  // is never read.
  for (std::size_t m = 0; m + inbox::kStride <= g.newslist.size(); m += inbox::kStride) {
    EXPECT_EQ(g.newslist[m + inbox::FromText], "Front Office");
    // Every greeting is dated with the game's current full date.
    EXPECT_EQ(g.newslist[m + inbox::DateSent], g.fulldate);
    EXPECT_EQ(g.newslist[m + inbox::MsgType], "INFO");
    EXPECT_EQ(g.newslist[m + inbox::EmailInfo3], "");
    out.push_back({g.newslist[m + inbox::SubjectText], g.newslist[m + inbox::MsgPart1],
                   g.newslist[m + inbox::MsgPart2], g.newslist[m + inbox::MsgPart3]});
  }
  return out;
}

// Founded on 14 March 2023, with the first facts recorded as the flags say.
Game Founded(GameDate date, bool offer, bool signing, bool show) {
  Game g = DayWorld(date);
  auto& m = g.maindata;
  m[md::IndieStartDay] = "14 March";
  m[md::IndieStartYear] = "2023";
  // "-" marks a fact that was not recorded; the anniversary tests show such a fact removes the
  // message that needs it.
  m[md::FirstOfferWorker] = offer ? "Ada Vale" : "-";
  m[md::FirstOfferDate] = offer ? "Friday 17th March 2023" : "-";
  m[md::FirstSigningWorker] = signing ? "Bo Thorne" : "-";
  m[md::FirstSigningDate] = signing ? "Monday 20th March 2023" : "-";
  // All four first-show entries start at "-", so a world without a show has none of them set.
  for (std::size_t e : {md::FirstShowDate, md::FirstShowResult, md::FirstShowAttendance, md::FirstShowVenue})
    m[e] = "-";
  if (show) {
    m[md::FirstShowDate] = "Saturday 1st April 2023";
    m[md::FirstShowResult] = "Ada Vale defeated Cy Rook";
    m[md::FirstShowAttendance] = "312";
    m[md::FirstShowVenue] = "the Dockside Hall";
  }
  return g;
}

TEST(Anniversary, TheFirstYearLooksBackAtWhatWasRecorded) {
  // One year to the day after founding, with every fact recorded, yields three messages: the
  // anniversary, then the look back, then the first show.
  Game g = Founded({"Thursday", "14", "March", "2024"}, true, true, true);
  anniversarymessages(g);
  const auto mails = Mails(g);
  ASSERT_EQ(mails.size(), 3u);
  EXPECT_EQ(mails[0].subject, "Happy Anniversary!");
  EXPECT_EQ(mails[0].part1, "We would like to take this opportunity to congratulate you on reaching one full year of ZWA!");
  EXPECT_EQ(mails[1].subject, "Looking Back");
  EXPECT_EQ(mails[1].part1, "Your first ever contract offer was to Ada Vale, on Friday 17th March 2023.");
  EXPECT_EQ(mails[1].part2, "Your first person to sign a ZWA contract was Bo Thorne, on Monday 20th March 2023.");
  EXPECT_EQ(mails[2].subject, "Your First Show");
  EXPECT_EQ(mails[2].part1, "Your first ever show took place on Saturday 1st April 2023, drawing 312 fans to the Dockside Hall.");
  EXPECT_EQ(mails[2].part2, "In the first ever ZWA match, Ada Vale defeated Cy Rook.");
  EXPECT_EQ(mails[2].part3, "Check the History screen to see the full results.");
}

TEST(Anniversary, WhichMessagesComeOnWhichDay) {
  struct Case { GameDate date; bool offer, signing, show; std::vector<std::string> subjects; };
  // "Looking Back" needs both the first offer and the first signing, since either one missing
  // drops it, and a missing show drops "Your First Show". In the second year only the greeting
  // comes. A different day or month gives nothing.
  const Case cases[] = {
      {{"Thursday", "14", "March", "2024"}, true, false, true, {"Happy Anniversary!", "Your First Show"}},
      {{"Thursday", "14", "March", "2024"}, false, true, false, {"Happy Anniversary!"}},
      {{"Friday", "14", "March", "2025"}, true, true, true, {"Happy Anniversary!"}},
      {{"Friday", "15", "March", "2024"}, true, true, true, {}},
      {{"Thursday", "14", "April", "2024"}, true, true, true, {}},
  };
  for (const auto& c : cases) {
    Game g = Founded(c.date, c.offer, c.signing, c.show);
    anniversarymessages(g);
    std::vector<std::string> subjects;
    for (const auto& m : Mails(g)) subjects.push_back(m.subject);
    EXPECT_EQ(subjects, c.subjects) << g.fulldate;
  }
  Game second = Founded({"Friday", "14", "March", "2025"}, true, true, true);
  anniversarymessages(second);
  // From the second year on, the count is written as a number followed by "years", while the first
  // year reads "one full year".
  EXPECT_EQ(Mails(second)[0].part1, "We would like to take this opportunity to congratulate you on reaching 2 years of ZWA!");

  Game takenOver = DayWorld({"Sunday", "1", "January", "2023"});  // IndieStartDay "-"
  anniversarymessages(takenOver);
  // With no founding day stored, nothing is filed.
  EXPECT_TRUE(takenOver.newslist.empty());
}

TEST(Christmas, OnlyOnTheTwentyFifthOfDecember) {
  Game g = DayWorld({"Wednesday", "25", "December", "2024"});
  christmasmessage(g);
  const auto mails = Mails(g);
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].subject, "Merry Christmas");
  // The year named is the game year plus one, the coming new year.
  EXPECT_EQ(mails[0].part1,
            "We would like to wish you a Merry Christmas and a Happy New Year. We hope 2025 will bring great success "
            "for ZWA!");
  // Both neighbouring days and the same day in another month produce nothing, so both the day and
  // the month must match.
  for (GameDate other : {GameDate{"Tuesday", "24", "December", "2024"}, GameDate{"Thursday", "26", "December", "2024"},
                         GameDate{"Saturday", "25", "November", "2024"}}) {
    Game o = DayWorld(other);
    christmasmessage(o);
    EXPECT_TRUE(o.newslist.empty()) << o.fulldate;
  }
}

}  // namespace
}  // namespace tb
