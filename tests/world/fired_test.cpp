/*
 * Tests the dismissal flow. RankText turns a rank number into ordinal text. GetFired files a
 * single news item that tells the career from its start to today. dismissalcheck weighs the
 * promotion level, the bank balance and the promoter rating to decide whether to fire the player.
 * Each test builds a fresh Game from DayWorld, fills promotion slots with SetProm and maindata
 * entries, then reads the result back through NewsItemCount and FirstNewsItem. IsFiredHeading is
 * checked against the header GetFired wrote, so the two must agree on the exact heading text.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "world/fired.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::DayWorld;
using test::SetProm;

// The teens (11, 12, 13, 111, 112) take "th" even though their last digit is 1, 2 or 3, so the
// suffix depends on the last two digits; a rank of 0 yields an empty string rather than "0th".
TEST(RankText, OrdinalSuffixes) {
  const std::pair<long long, const char*> cases[] = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"}, {13, "13th"},
      {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {0, ""}};
  // Streaming the rank into the failure message names the failing case, since every case shares
  // this one assertion line.
  for (const auto& [rank, text] : cases) EXPECT_EQ(RankText(rank), text) << rank;
}

// Three ranked promotions: the player's level-3 one is second, behind a larger level-3 rival.
Game Career() {
  Game g = DayWorld({"Saturday", "15", "July", "2023"});
  // Promotions are one flat list of kPromotionStride strings each, so resizing to three strides
  // makes slots 0, 1 and 2 addressable by SetProm.
  g.promotions.resize(3 * kPromotionStride);
  SetProm(g, 0, prom::Name, "Zenthar Wrestling Alliance");
  SetProm(g, 0, prom::HouseAttendance, "300");
  SetProm(g, 1, prom::Name, "Kestrel Grappling");  // level 2: below both
  SetProm(g, 2, prom::Initials, "NRW");
  SetProm(g, 2, prom::Name, "Northern Ring Works");
  SetProm(g, 2, prom::Level, "3");
  // An attendance of 900 against the player's 300 at the same level is what puts the player second
  // in the expected "ranked 2nd".
  SetProm(g, 2, prom::HouseAttendance, "900");
  auto& m = g.maindata;
  m[md::PromoterName] = "Kit Arlo";
  m[md::GameStartDate] = "Sunday 1st January 2023";
  m[md::StartLevel] = "2";
  // The starting rank is stored as finished text, while today's rank is computed; the second test
  // shows a "-" here also blanks today's rank.
  m[md::StartRank] = "3rd";
  m[md::DaysInCharge] = "195";
  // Stored without separators; the expected lines show commas being added, so 1234 becomes "1,234"
  // and 12345 becomes "12,345".
  m[md::ShowsBooked] = "1234";
  m[md::MatchesBooked] = "12345";
  return g;
}

TEST(GetFired, TheLastItemTellsTheWholeCareerWithTodaysRank) {
  Game g = Career();
  GetFired(g, "You are dismissed.");
  ASSERT_EQ(NewsItemCount(g), 1u);
  const NewsItem n = FirstNewsItem(g);
  EXPECT_EQ(n.Header, "Kit Arlo Fired");
  // The text is a fixed array of ten lines, so blank spacers and empty trailing lines must match
  // as well.
  const std::array<std::string, 10> lines{
      "You are dismissed.",
      "",
      "You began this game on Sunday 1st January 2023 controlling ZWA as a Level 2 promotion, ranked 3rd.",
      "Your contract was terminated on Saturday 15th July 2023 with ZWA as a Level 3 promotion, ranked 2nd.",
      "Your career lasted a total of 195 days.",
      "You booked 1,234 shows and 12,345 matches.",
      "",
      "Thank you for playing Turnbrawl!",
      "",
      ""};
  EXPECT_EQ(n.TextLine, lines);
  EXPECT_EQ(n.ScreenLayout, "1 Button");
  EXPECT_EQ(n.ButtonCaption1, "End Game");
  EXPECT_EQ(n.ButtonCaption2, "");
  EXPECT_EQ(n.Spare1, "-");
  EXPECT_TRUE(IsFiredHeading(g, n.Header));
  // A single trailing space makes the heading differ, so IsFiredHeading compares exactly and does
  // not trim.
  EXPECT_FALSE(IsFiredHeading(g, "Kit Arlo Fired "));
  EXPECT_FALSE(IsFiredHeading(g, "Monthly Incomes"));
}

TEST(GetFired, FactsNotRecordedLeaveTheirSentencesOut) {
  Game g = Career();
  for (std::size_t e : {md::GameStartDate, md::DaysInCharge, md::ShowsBooked}) g.maindata[e] = "Unknown";
  GetFired(g, "You are dismissed.");
  const NewsItem n = FirstNewsItem(g);
  for (std::size_t i : {2u, 3u, 4u, 5u}) EXPECT_EQ(n.TextLine[i], "") << i;
  EXPECT_EQ(n.TextLine[0], "You are dismissed.");
  EXPECT_EQ(n.TextLine[7], "Thank you for playing Turnbrawl!");

  Game noRank = Career();
  noRank.maindata[md::StartRank] = "-";  // no starting rank: today's is not told either
  GetFired(noRank, "You are dismissed.");
  EXPECT_EQ(FirstNewsItem(noRank).TextLine[3],
            "Your contract was terminated on Saturday 15th July 2023 with ZWA as a Level 3 promotion, ranked .");
}

using test::AddWorker;

TEST(EndOfDay, DismissalLimitsByLevelAndRating) {
  struct Case { const char* level; long long balance; const char* rating; const char* status; bool fired; const char* opening; };
  // Level 1 tolerates a balance of -50,000 but not -50,001, and level 3 still tolerates -249,999,
  // so the debt limit grows with level. A rating of 1 fires the player while 2 does not. An
  // EvaluationStatus of "x" stops the check even at -5,000,000.
  const Case cases[] = {
      {"1", -50000, "50", "No", false, ""},
      {"1", -50001, "50", "No", true, "Due to our dire financial state"},
      {"3", -249999, "50", "No", false, ""},
      {"3", 100000, "1", "No", true, "Due to your abysmal performance"},
      {"3", 100000, "2", "No", false, ""},
      {"6", -5000000, "1", "x", false, ""},  // already dismissed today
  };
  for (const auto& c : cases) {
    Game g = DayWorld();
    g.maindata[md::PromoterName] = "Kit Arlo";
    SetProm(g, 0, prom::Level, c.level);
    g.balance = c.balance;
    g.maindata[md::PromoterRating] = c.rating;
    g.maindata[md::EvaluationStatus] = c.status;
    // A fresh world for each case keeps a news item from one case out of the next case's count.
    dismissalcheck(g);
    ASSERT_EQ(NewsItemCount(g), c.fired ? 1u : 0u) << c.level << " " << c.balance;
    if (!c.fired) continue;
    // Firing sets the status to "x", which the last case shows blocks a second dismissal on the
    // same day.
    EXPECT_EQ(g.maindata[md::EvaluationStatus], "x");
    NewsItem n = FirstNewsItem(g);
    EXPECT_EQ(n.Header, "Kit Arlo Fired");
    EXPECT_EQ(n.ButtonCaption1, "End Game");
    // rfind from position 0 can only match at the start, so this is a prefix test on the opening
    // sentence.
    EXPECT_EQ(n.TextLine[0].rfind(c.opening, 0), 0u);
  }
}

}  // namespace
}  // namespace tb
