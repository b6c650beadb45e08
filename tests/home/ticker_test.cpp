/*
 * Tests the scrolling news ticker. CreateTicker builds one long line from a greeting chosen by the
 * hour and the promoter's first word, then the player's titles, promotion momentum, the last Big
 * Show, record attendance, the hottest feud and the weekly schedule, each section padded with runs
 * of spaces. Sections with no data are dropped or replaced by fixed text. TickerScroller then
 * returns one window of that line per tick, growing it until a width test passes and then sliding
 * it with wrap-around.
 */
#include "home/ticker.h"

#include <gtest/gtest.h>

#include "home/home_fixture.h"

namespace tb {
namespace {

using test::HomeGame;
using test::OwnBase;

// The blanks are part of the expected text, so their counts must match the output exactly.
const std::string kMomentum = "     Promotion Momentum: 73%      ";
const std::string kNoFeuds = "       Hottest Feud: No Feuds Currently Underway  ";
const std::string kNine = "         ";
const std::string kSchedule = "      Weekly Schedule:     Monday - Zenith Live";

TEST(CreateTicker, WholeTextOfASmallGame) {
  Game g = HomeGame();
  // With no titles, no Big Show and no attendance record, the greeting is followed directly by
  // momentum, the no-feuds section and the schedule.
  EXPECT_EQ(CreateTicker(g, 10), "Good morning, Dana. Here is your ZCW overview...      " + kMomentum + kNoFeuds + kNine +
                                     kSchedule + kNine);
}

TEST(CreateTicker, GreetingFollowsTheHour) {
  Game g = HomeGame();
  const std::pair<int, const char*> cases[] = {{11, "Good morning, "}, {12, "Good afternoon, "}, {16, "Good afternoon, "},
                                               {17, "Good evening, "},  {23, "Good evening, "},   {0, "Good morning, "}};
  // rfind with position 0 can only match at the start, so this is a starts-with check.
  for (auto [hour, greeting] : cases) EXPECT_EQ(CreateTicker(g, hour).rfind(greeting, 0), 0u) << hour;
}

TEST(CreateTicker, GreetsByTheFirstWord) {
  Game g = HomeGame();
  const std::pair<const char*, const char*> cases[] = {
      {"Dana", "Dana."}, {"Dana Vey Korr", "Dana."}, {" Lead Blank", " Lead."}, {"", "."}};
  for (auto [name, greeted] : cases) {
    g.maindata[md::PromoterName] = name;
    // Offset 14 is the length of "Good morning, ", which hour 9 gives.
    EXPECT_EQ(CreateTicker(g, 9).substr(14, std::string(greeted).size()), greeted) << name;
  }
}

TEST(CreateTicker, OwnTitlesGroupedByCardLevelInTableOrder) {
  Game g = HomeGame();
  test::AddTitle(g, "ZCW", "Low", "L", "Ana");
  test::AddTitle(g, "RIV", "Rival", "U", "Bo");
  test::AddTitle(g, "ZCW", "Top", "U", "Cy");
  test::AddTitle(g, "ZCW", "Mid", "M", "Vacant");
  test::AddTitle(g, "ZCW", "Top2", "U", "Di");
  test::AddTitle(g, "ZCW", "LowMid", "LM", "Ed");
  test::AddTitle(g, "ZCW", "Odd", "X", "Fy");
  // Only ZCW titles appear, ordered by card level U, M, LM, L and in table order within a level.
  // The rival's title and the unknown level "X" are left out, and a vacant title shows "Vacant".
  const std::string titles =
      "Top Champion: Cy    Top2 Champion: Di    Mid Champion: Vacant    LowMid Champion: Ed    Low Champion: Ana    ";
  EXPECT_NE(CreateTicker(g, 9).find("overview...      " + titles + kMomentum), std::string::npos);
}

TEST(CreateTicker, BigShowAttendanceAndFeudSections) {
  Game g = HomeGame();
  g.maindata[md::LastBigShowName] = "Peak Night";
  g.maindata[md::LastBigShowPpvBuys] = "12345";
  g.maindata[md::RecordHighAttendance] = "12345";
  g.maindata[md::RecordHighAttendanceDetails] = "Zenith Live (Monday 2nd January 2023)";
  g.maindata[md::FeudType(2)] = "Singles";
  g.maindata[md::FeudHeat(2)] = "80";
  g.maindata[md::FeudWrestler1(2)] = "Ana";
  g.maindata[md::FeudWrestler2(2)] = "Bo";
  g.maindata[md::FeudType(5)] = "Tag Team";
  g.maindata[md::FeudHeat(5)] = "80";
  g.maindata[md::FeudTeam1Name(5)] = "Iron Pair";
  g.maindata[md::FeudTeam2Name(5)] = "Glass Duo";
  g.maindata[md::FeudType(7)] = "Singles";
  g.maindata[md::FeudHeat(7)] = "79";
  // Slots 2 and 5 tie at heat 80 and the later slot 5 is shown; a tag feud is named by its two
  // team names.
  const std::string t = CreateTicker(g, 9);
  EXPECT_NE(t.find(kMomentum + "       Last Big Show: Peak Night (12,345 buys on Pay-Per-View)      " +
                   "       Highest Attendance: 12,345 - Zenith Live (Monday 2nd January 2023)    " +
                   "       Hottest Feud: Iron Pair vs Glass Duo (80%) " + kNine + kSchedule),
            std::string::npos)
      << t;

  // Without buys the Big Show section keeps only its name, and an attendance of "0" drops that
  // section.
  g.maindata[md::LastBigShowPpvBuys] = "";
  g.maindata[md::RecordHighAttendance] = "0";
  EXPECT_NE(CreateTicker(g, 9).find("Last Big Show: Peak Night       " + std::string("       Hottest Feud:")),
            std::string::npos);
  g.maindata[md::LastBigShowName] = "";
  g.maindata[md::LastBigShowPpvBuys] = "500";
  // An empty Big Show name drops the whole section, even when buys are present.
  EXPECT_EQ(CreateTicker(g, 9).find("Last Big Show"), std::string::npos);
}

TEST(CreateTicker, WeeklyScheduleByWeekdayWithBrandNotesOnlyWhenSplit) {
  Game g = HomeGame();
  const std::size_t b = OwnBase(g);
  g.promotions[b + prom::Brand1Name] = "Red";
  g.promotions[b + prom::SlotBrand(1)] = "Brand 1";
  g.promotions[b + prom::SlotName(2)] = "Weekend Rush";
  g.promotions[b + prom::SlotDay(2)] = "Saturday";
  g.promotions[b + prom::SlotName(3)] = "Late Card";
  g.promotions[b + prom::SlotDay(3)] = "Monday";
  g.promotions[b + prom::SlotBrand(3)] = "All";
  // Shows are ordered by weekday, and by slot within a day. Without a roster split, no brand notes
  // are added.
  const std::string plain = "      Weekly Schedule:     Monday - Zenith Live     Monday - Late Card     Saturday - Weekend Rush";
  EXPECT_NE(CreateTicker(g, 9).find(kNine + plain + kNine), std::string::npos);

  g.promotions[b + prom::RosterSplit] = "Yes";
  // With the split, "Brand 1" reads as Brand1Name plus " Brand" and "All" reads "Both Brands";
  // slot 2 has no brand and gets no note.
  const std::string split =
      "      Weekly Schedule:     Monday - Zenith Live (Red Brand)     Monday - Late Card (Both Brands)     Saturday - Weekend Rush";
  EXPECT_NE(CreateTicker(g, 9).find(kNine + split + kNine), std::string::npos);

  // Slots 1 to 4 are all the slots; with every day cleared, the schedule reads "No Weekly Shows".
  for (std::size_t k = 1; k <= 4; ++k) g.promotions[b + prom::SlotDay(k)] = "";
  EXPECT_TRUE(CreateTicker(g, 9).ends_with(kNine + "      Weekly Schedule: No Weekly Shows" + kNine));

  g.maindata[md::OwnPromotion] = "NONE";
  // With no player record, the ticker ends with the no-feuds section and two blank runs, and has
  // no schedule text.
  EXPECT_TRUE(CreateTicker(g, 9).ends_with(kNoFeuds + kNine + kNine));
}

// Runs the scroll for `ticks` ticks; a window is wide enough from `width` characters on.
std::vector<std::string> Scroll(TickerScroller& s, std::size_t width, int ticks) {
  std::vector<std::string> out;
  // The predicate tells the scroller whether a candidate window fits; here a window fits from
  // width characters on.
  for (int i = 0; i < ticks; ++i) out.push_back(s.Tick([&](std::string_view w) { return w.size() >= width; }));
  return out;
}

TEST(TickerScroller, EntersSlidesWrapsAndRepeatsWithTheTextLength) {
  const std::string text = "ABCDEFGHIJ";  // L = 10
  for (std::size_t width : {4u, 10u}) {
    TickerScroller s;
    s.Restart(text);
    auto w = Scroll(s, width, 60);
    // While entering, tick n shows the first n characters, until the window fits.
    for (std::size_t n = 1; n <= width; ++n) EXPECT_EQ(w[n - 1], text.substr(0, n));
    for (std::size_t t = width; t + 10 < w.size(); ++t) {
      // From then on, each window has the full width and the sequence repeats every L = 10 ticks.
      EXPECT_EQ(w[t], w[t + 10]) << "width " << width << " tick " << t;
      EXPECT_EQ(w[t].size(), width);
    }
    // One text length after the window first filled, it shows the opening characters again.
    EXPECT_EQ(w[width - 1 + 10], text.substr(0, width));
  }
  TickerScroller s;
  s.Restart(text);
  auto w = Scroll(s, 4, 11);
  // "ABCD" filled the window at tick 3, so the slide starts with "BCDE" at tick 4.
  EXPECT_EQ(w[4], "BCDE");
  EXPECT_EQ(w[9], "GHIJ");
  EXPECT_EQ(w[10], "HIJA");  // the end of the text runs into its beginning
}

TEST(TickerScroller, ShortTextStandsStillAndRestartBeginsAgain) {
  TickerScroller s;
  s.Restart("Hello");
  auto w = Scroll(s, 100, 1000);
  // A text that never reaches the width stands still and never leaves Start mode.
  EXPECT_EQ(w.back(), "Hello");
  EXPECT_EQ(s.CurrentMode(), TickerScroller::Mode::Start);

  s.Restart("ABCDEFGHIJ");
  w = Scroll(s, 4, 7);
  EXPECT_EQ(w[0], "A");
  // The ticks run A, AB, ABC, ABCD, BCDE, CDEF, DEFG.
  EXPECT_EQ(w[6], "DEFG");
  // Without a restart the scroll continues where it stood.
  EXPECT_EQ(Scroll(s, 4, 1)[0], "EFGH");
  s.Restart("XYZ");
  // Restart drops the scroll position and enters the new text from its first character.
  EXPECT_EQ(Scroll(s, 4, 1)[0], "X");
}

}  // namespace
}  // namespace tb
