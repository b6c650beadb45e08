/*
 * Tests `BuildNewGame`, which turns a new-game session into the starting world. Each test writes a
 * pack to a scratch folder with `PackFixture` and opens a session with `StartNewGame`, or with
 * `StartNewIndie` for a founded promotion. It then builds and checks `session.game`: promotions,
 * championships, feuds, roster and wages, calendar, game-state entries and inbox. A refused build
 * must leave that game empty. The scripted random source fixes what the build draws, so contract
 * expiries come out exact.
 */
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "session/game_builder.h"
#include "data/listfile.h"
#include "data/news.h"
#include "data/pack_fixture.h"
#include "world/championship.h"
#include "home/home_model.h"

namespace tb {
namespace {

using test::FakePrompter;
using test::PackFixture;
using test::ScriptedRng;

// Builds one championship record of `kStride` entries, all "-" except the owner, name, card level,
// reign start and history text.
List Title(const std::string& owner, const std::string& name, const std::string& card) {
  List t(championships::kStride, "-");
  t[championships::Promotion] = owner;
  t[championships::Name] = name;
  t[championships::CardLevel] = card;
  t[championships::ReignStartDate] = "Friday 2nd December 2022";
  t[championships::ReignHistoryText] = name + " won by somebody";
  return t;
}

// Returns n feud records of twelve entries each, laid end to end. Entry 10 carries F0, F1 and so
// on, so the test can check which feuds were kept and in what order.
List FeudLines(const std::string& w1, const std::string& w2, int n) {
  List out;
  for (int i = 0; i < n; ++i) {
    List f = {"Singles", "3", "Friday 30th December 2022", "20", "30", "Hot", w1, w2, "-", "-",
              "F" + std::to_string(i), "G"};
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

// A pack in which the player takes over AAA (level 3) beside BBB; CCC is left out.
struct TakeOver : PackFixture {
  // AAA runs shows on slots 1 (Sunday) and 3 (Tuesday), with a Big Show on Sunday 12th February
  // 2023. Its welcome text has placeholders in both upper and lower case. BBB's announced show
  // falls before the start date, and CCC is level 6 but later left out. Entry 5 of a worker is a
  // gender and entry 6 a draw value, and entry 13 of a free agent lists initials.
  TakeOver() {
    List a = Promotion("AAA", "3");
    a[prom::SlotName(1)] = "Sunday Slam";
    a[prom::SlotDay(1)] = "Sunday";
    a[prom::SlotName(3)] = "Tuesday Tussle";
    a[prom::SlotDay(3)] = "Tuesday";
    a[prom::NextBigShowName] = "Winter Brawl";
    a[prom::NextBigShowDate] = "Sunday 12th February 2023";
    a[prom::BigShowMonthName(2)] = "Winter Brawl";
    a[prom::BigShowMonthBrand(2)] = "Brand 1";
    a[prom::BigShowMonthLogo(2)] = "wb.jpg";
    a[prom::Owner] = "Olga Stone";
    a[prom::OwnerTitle] = "Chairwoman";
    a[prom::WelcomeMessage] = "Hello <PLAYERFULLNAME>, <PLAYERFIRSTNAME>! <PLAYERFULLNAME> <playerfullname>";
    files["AAA.fed"] = a;
    List t = Title("AAA", "AAA Crown", "U");
    List t2 = Title("AAA", "AAA Tag", "LM");
    t.insert(t.end(), t2.begin(), t2.end());
    files["AAA.titles"] = t;
    files["AAA.history"] = {"AAA Crown", "1999", "First champion", "stray"};
    List feuds = FeudLines("Ana Vex", "Rival Rex", 1);  // dropped: Rival Rex works for BBB
    List more = FeudLines("Ana Vex", "Brick Lyle", 10);
    feuds.insert(feuds.end(), more.begin(), more.end());
    files["AAA-feuds.tb1"] = feuds;
    List b = Promotion("BBB", "1");
    b[prom::NextBigShowName] = "Old Show";
    b[prom::NextBigShowDate] = "Saturday 31st December 2022";
    files["BBB.fed"] = b;
    files["BBB.titles"] = Title("BBB", "BBB Belt", "M");
    files["CCC.fed"] = Promotion("CCC", "6");
    files["CCC.titles"] = Title("CCC", "CCC Belt", "U");
    Worker("Olga Stone", "AAA");
    Worker("Ana Vex", "AAA")[5] = "Female";
    Worker("Brick Lyle", "AAA")[6] = "0";
    Worker("Rival Rex", "BBB")[6] = "150";
    Worker("Loose Lou", "Free Agent", "Free Agent")[13] = "BBB,AAA";
    Worker("Tied Tom", "Free Agent", "May 2026")[13] = "AAA";
    Worker("Not Tied", "Free Agent", "Free Agent")[13] = "AAAX";
  }

  // Reads the pack, takes over AAA without CCC.
  NewGameSession Session(ScriptedRng& rng) {
    Game current = Write();
    FakePrompter p;
    auto s = StartNewGame(current, dir.folder(), p, rng, "Sam Hart");
    EXPECT_TRUE(s.has_value());
    // Entry 2 is CCC, the third of the pack's promotion files.
    s->feds.FedIncluded[2] = "N";
    s->SelectedFedInitials = "AAA";
    s->SelectedFedFile = "AAA.fed";
    return std::move(*s);
  }
};

TEST(BuildNewGame, TakingOverAPromotionBuildsTheStartingWorld) {
  TakeOver f;
  ScriptedRng rng({2.5 / 12, 1.5 / 3});  // Loose Lou: March, two years
  NewGameSession s = f.Session(rng);
  FakePrompter p;
  auto built = BuildNewGame(s, f.dir.folder(), p, rng);
  ASSERT_TRUE(built);
  EXPECT_TRUE(p.shown.empty());
  const Game& g = s.game;
  const List& m = g.maindata;

  // The chosen promotions, their titles and starting feuds; passed Big Shows cleared.
  ASSERT_EQ(g.promotions.size(), 2 * kPromotionStride);
  EXPECT_EQ(g.promotions[prom::Initials], "AAA");
  EXPECT_EQ(g.promotions[kPromotionStride + prom::Initials], "BBB");
  // AAA's two titles and BBB's one are kept; CCC's belt goes with its promotion.
  EXPECT_EQ(g.Championships.size(), 3 * championships::kStride);
  EXPECT_EQ(g.Championships[2 * championships::kStride + championships::Name], "BBB Belt");
  EXPECT_EQ(g.yourfedfile, "AAA.fed");
  EXPECT_EQ(m[md::OwnPromotion], "AAA");
  // Feud slot 1 stays empty. Slots 2 to 10 take F0 to F8 in order, so the feud against Rival Rex
  // of BBB is not among them.
  EXPECT_EQ(m[md::FeudType(1)], "");
  for (std::size_t k = 2; k <= 10; ++k) EXPECT_EQ(m[md::FeudTeam1Name(k)], "F" + std::to_string(k - 2));
  // BBB's Saturday 31st December 2022 show is before the Sunday 1st January 2023 start, so it is
  // reset to "None" with 0 days promoted.
  EXPECT_EQ(g.promotions[kPromotionStride + prom::NextBigShowName], "None");
  EXPECT_EQ(g.promotions[kPromotionStride + prom::NextBigShowDaysPromoted], "0");

  // The player's side.
  EXPECT_EQ(g.WLNames, (List{"Olga Stone", "Ana Vex", "Brick Lyle", "Loose Lou", "Tied Tom"}));
  EXPECT_EQ(g.WLGenders[1], "Female");
  EXPECT_EQ(g.momentum, List(5, "70"));
  // Roster index 4 is Loose Lou, who moves to AAA with the drawn expiry (March, two years on:
  // March 2025). Tied Tom keeps his own May 2026.
  EXPECT_EQ(g.roster.promotion[4], "AAA");
  EXPECT_EQ(g.roster.expires[4], "March 2025");
  EXPECT_EQ(g.roster.expires[5], "May 2026");
  EXPECT_EQ(g.roster.promotion[6], "Free Agent");
  EXPECT_EQ(m[md::TrainingCampName], "Training Camp");
  EXPECT_EQ(m[md::TrainingCampLevel], "1");
  EXPECT_EQ(g.promotions[prom::TrainingCampSetting], "1");
  EXPECT_EQ(m[md::PresentationFreshness], "70");
  EXPECT_EQ(m[md::PresentationPackage], "2");
  EXPECT_EQ(m[md::NextBigShowName], "Winter Brawl");
  EXPECT_EQ(m[md::NextBigShowBrand], "Brand 1");
  EXPECT_EQ(m[md::NextBigShowLogo], "wb.jpg");
  EXPECT_EQ(g.balance, 250000);
  EXPECT_EQ(HomeStatusOf(g).balance, "250,000");
  EXPECT_EQ(g.titlehistory, (List{"AAA Tag", "Friday 2nd December 2022", "AAA Tag won by somebody"}));

  // Start date, calendar and today's shows.
  EXPECT_EQ(g.fulldate, "Sunday 1st January 2023");
  ASSERT_EQ(g.calendar.size(), cal::kEntries);
  // The calendar starts the day after the start date. Day 0 is Monday 2nd January, so day 41 is
  // 2nd January plus 41 days, Sunday 12th February.
  EXPECT_EQ(g.calendar[cal::DayDate], "Monday 2nd January 2023");
  EXPECT_EQ(g.calendar[41 * cal::kStride + cal::DayDate], "Sunday 12th February 2023");
  for (std::size_t d = 0; d < cal::kDays; ++d) {
    const std::string& first = g.calendar[d * cal::kStride + cal::FirstShow];
    // Since day 0 is a Monday, d % 7 == 6 falls on Sundays (slot 1) and d % 7 == 1 on Tuesdays
    // (slot 3). The Big Show takes the second show of day 41 only.
    EXPECT_EQ(first, d % 7 == 6 ? "Sunday Slam" : d % 7 == 1 ? "Tuesday Tussle" : "") << d;
    EXPECT_EQ(g.calendar[d * cal::kStride + cal::SecondShow], d == 41 ? "Winter Brawl" : "") << d;
  }
  // The start date is itself a Sunday, so Sunday Slam is the one show today, and the header and
  // button use the singular.
  EXPECT_EQ(m[md::TodayShow1], "Sunday Slam");
  EXPECT_EQ(m[md::TodayShow2], "");
  EXPECT_EQ(m[md::TodayHeader], "Today's Show");
  EXPECT_EQ(m[md::DayButtonCaption], "Go To Show");

  // Start facts, wages, minimum draws, B-Show figures.
  EXPECT_EQ(m[md::GameStartDate], "Sunday 1st January 2023");
  EXPECT_EQ(m[md::StartLevel], "3");
  // At level 3 with momentum 70, A-show money is 35000 and B-show money 14000; the TvMoney cases
  // below show how these move with level and momentum.
  EXPECT_EQ(m[md::AShowTVMoney], "35000");
  EXPECT_EQ(m[md::BShowTVMoney], "14000");
  EXPECT_EQ(m[md::StartRank], "1st");
  EXPECT_EQ(m[md::DaysInCharge], "0");
  EXPECT_EQ(HomeStatusOf(g).rating, "55%");
  // The roster's wages are indexed like its names: 1 is Ana, 2 Brick (draw 0) and 3 Rival Rex
  // (draw 150).
  EXPECT_EQ(g.roster.wages[1], "300");
  EXPECT_EQ(g.roster.wages[2], "100");     // draw value 0: the table's first entry
  EXPECT_EQ(g.roster.wages[3], "200000");  // draw value 150: its last
  // The promotion's minimum draw is 70, as is that of AAA Crown (card "U"). AAA Tag (card "LM")
  // gets 50, so the title's figure follows its card level.
  EXPECT_EQ(g.promotions[prom::MinDraw], "70");
  EXPECT_EQ(g.Championships[championships::MinDraw], "70");
  EXPECT_EQ(g.Championships[championships::kStride + championships::MinDraw], "50");
  EXPECT_EQ(m[md::BShowAxeViewersLevel6], "300.0");
  EXPECT_EQ(m[md::BShowAxeViewersLevel5], "150.0");
  EXPECT_EQ(m[md::NewBShowViewers], "1.8");
  EXPECT_EQ(m[md::DataPackName], "Test");

  // The owner's welcome.
  EXPECT_EQ(g.roster.codeline[0], "<BASE=USA><OWNER>");
  // Only the upper-case placeholders are replaced, each wherever it occurs; "<playerfullname>"
  // stays as written.
  const std::string welcome = "Hello Sam Hart, Sam! Sam Hart <playerfullname>";
  EXPECT_EQ(g.promotions[prom::WelcomeMessage], welcome);
  // The inbox holds two records of `inbox::kStride` entries: the owner's welcome, then the venue
  // advice.
  ASSERT_EQ(g.newslist.size(), 2 * inbox::kStride);
  EXPECT_EQ(List(g.newslist.begin(), g.newslist.begin() + inbox::kStride),
            (List{"Olga Stone", "Sunday 1st January 2023", "Welcome", "Sam,", welcome, "Olga Stone, Chairwoman", "INFO",
                  "0", "Unread", "-", "-", "-"}));
  // Then the owner's advice on the venue of today's show, day 0 of the career.
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::SubjectText], "Venue for Sunday Slam");
  EXPECT_FALSE(built->recap);
}

// With only AAA included the build refuses before reading anything. The second refusal comes from
// BBB.fed read at 163 of its 164 lines, and promotions and calendar are still empty afterwards.
TEST(BuildNewGame, RefusalsLeaveTheSessionAsItWas) {
  TakeOver f;
  ScriptedRng rng;
  NewGameSession s = f.Session(rng);
  s.feds.FedIncluded = {"Y", "N", "N"};
  FakePrompter p;
  EXPECT_FALSE(BuildNewGame(s, f.dir.folder(), p, rng));
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{"You must include at least 2 promotions in the game."}));

  // A promotion file that changed on disk since the pack was read: nothing is appended.
  s.feds.FedIncluded = {"Y", "Y", "N"};
  List cut = PackFixture::Promotion("BBB", "1");
  cut.resize(163);
  f.dir.WriteList("Data Packs/Test/BBB.fed", cut);
  FakePrompter p2;
  EXPECT_FALSE(BuildNewGame(s, f.dir.folder(), p2, rng));
  EXPECT_EQ(p2.Messages(),
            (std::vector<std::string>{"The promotion file 'BBB.fed' of this Data Pack is damaged: it must have 164 lines."}));
  EXPECT_TRUE(s.game.promotions.empty());
  EXPECT_TRUE(s.game.calendar.empty());
}

TEST(BuildNewGame, TvMoneyFollowsLevelAndMomentum) {
  // Level 1 earns no TV money at any momentum. Cutting the result to a whole number is why
  // momentum 29 at level 2 gives 7249, not 7250, and 57 at level 3 gives 28499.
  struct Case { const char* level; const char* momentum; const char* a; const char* b; } cases[] = {
      {"1", "70", "0", "0"}, {"2", "50", "12500", "4000"}, {"3", "70", "35000", "14000"},
      {"6", "33", "6600000", "2640000"},
      // Reckoned as a loaded save's or a new year's: momentum / 100 first, then the factor.
      {"2", "29", "7249", "2320"}, {"3", "57", "28499", "11399"}};
  for (const auto& c : cases) {
    TakeOver f;
    f.files["AAA.fed"][prom::Level] = c.level;
    f.files["AAA.fed"][prom::Momentum] = c.momentum;
    ScriptedRng rng;
    NewGameSession s = f.Session(rng);
    FakePrompter p;
    ASSERT_TRUE(BuildNewGame(s, f.dir.folder(), p, rng));
    EXPECT_EQ(s.game.maindata[md::AShowTVMoney], c.a) << c.level;
    EXPECT_EQ(s.game.maindata[md::BShowTVMoney], c.b) << c.level;
  }
}

// The start is Tuesday 5th March 2024. An announcement dated before it, or one whose weekday, day,
// month or year cannot be read (such as the 99th), is reset to "None". One on the start day or
// later stays.
TEST(BuildNewGame, PassedBigShowAnnouncementsAreCleared) {
  TakeOver f;
  f.SetDate("Tuesday", "5", "March", "2024");
  struct Case { const char* date; bool stays; } cases[] = {
      {"Friday 5th May 2023", false},   {"Monday 4th March 2024", false}, {"Tuesday 5th March 2024", true},
      {"Friday 2nd February 2024", false}, {"Monday 1st April 2024", true}, {"Monday 3rd February 2025", true},
      {"Monday 4th March Twenty", false},   {"Someday 4th Smarch 2024", false}, {"Sunday 99th March 2024", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    List p = PackFixture::Promotion("P" + std::to_string(n), "2");
    p[prom::NextBigShowName] = "Show";
    p[prom::NextBigShowDate] = c.date;
    f.files["P" + std::to_string(n++) + ".fed"] = p;
  }
  ScriptedRng rng;
  NewGameSession s = f.Session(rng);
  s.feds.FedIncluded.assign(s.feds.size(), "Y");
  FakePrompter pr;
  ASSERT_TRUE(BuildNewGame(s, f.dir.folder(), pr, rng));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // `FindPromotion` gives the offset of the promotion's record, which is added to the field
    // index below.
    auto b = FindPromotion(s.game.promotions, "P" + std::to_string(i));
    ASSERT_TRUE(b);
    EXPECT_EQ(s.game.promotions[*b + prom::NextBigShowName], cases[i].stays ? "Show" : "None") << cases[i].date;
  }
  // The player's own show on the start day is today's second show.
  EXPECT_EQ(s.game.maindata[md::TodayShow1], "Tuesday Tussle");
}

// The start is Friday 26th January 2024, and AAA's slot 3 is moved to Friday. Day 0 is the 27th,
// and day 41 lands on 8th March because 29th February lies between.
TEST(BuildNewGame, CalendarHoldsTheLeapDayAndTheBigShowOnTheStartDay) {
  TakeOver f;
  f.SetDate("Friday", "26", "January", "2024");
  f.files["AAA.fed"][prom::NextBigShowDate] = "Friday 26th January 2024";
  f.files["AAA.fed"][prom::SlotDay(3)] = "Friday";
  ScriptedRng rng;
  NewGameSession s = f.Session(rng);
  FakePrompter p;
  ASSERT_TRUE(BuildNewGame(s, f.dir.folder(), p, rng));
  const Game& g = s.game;
  EXPECT_LT(CalendarIndex(g, "Thursday 29th February 2024"), cal::kDays);
  EXPECT_EQ(g.calendar[41 * cal::kStride], "Friday 8th March 2024");
  // A Big Show dated on the start day goes to today's second show instead of any calendar day, so
  // every second-show entry is empty. With two shows today, the header and button switch to the
  // plural.
  for (std::size_t b = 0; b < g.calendar.size(); b += cal::kStride) EXPECT_EQ(g.calendar[b + cal::SecondShow], "");
  EXPECT_EQ(g.maindata[md::TodayShow1], "Tuesday Tussle");
  EXPECT_EQ(g.maindata[md::TodayShow2], "Winter Brawl");
  EXPECT_EQ(g.maindata[md::TodayHeader], "Today's Shows");
  EXPECT_EQ(g.maindata[md::DayButtonCaption], "Go To Shows");
  EXPECT_EQ(g.maindata[md::TodayCalendarBigShow], "Winter Brawl");
  // January has no default Big Show (its name is ""): brand "All", logo "NA".
  EXPECT_EQ(g.maindata[md::NextBigShowBrand], "All");
  EXPECT_EQ(g.maindata[md::NextBigShowLogo], "NA");
}

// The founded HBW comes first among three promotions and has no pack file. Its title starts a
// history on the start date. Only Joiner, a free agent naming HBW, joins, while Ana Vex stays with
// AAA. The new promotion has a training camp at level 0 and ranks 3rd of three, and its title's
// minimum draw is 50.
TEST(BuildNewGame, FoundingAPromotion) {
  PackFixture f;
  f.files["AAA.fed"] = PackFixture::Promotion("AAA", "3");
  f.files["AAA.recap"] = {"pic.jpg", "top", "Story"};
  f.files["BBB.fed"] = PackFixture::Promotion("BBB", "2");
  f.Worker("Ana Vex", "AAA");
  f.Worker("Joiner", "Free Agent", "Free Agent")[13] = "HBW";
  Game current = f.Write();
  f.dir.WriteList("Data Packs/Test/Images/Recap/pic.jpg", {"x"});
  f.dir.WriteList("Data/New Indy.tb1", PackFixture::Promotion("TPL", "1"));
  FakePrompter p;
  ScriptedRng rng;
  NewIndieAnswers a{"Sam", "Harbour Wrestling", "UK", "HBW", "Harbour Crown", "Harbour Champion", "Any"};
  auto s = StartNewIndie(current, f.dir.folder(), p, rng, a);
  ASSERT_TRUE(s);
  auto built = BuildNewGame(*s, f.dir.folder(), p, rng);
  ASSERT_TRUE(built);
  const Game& g = s->game;
  EXPECT_EQ(g.promotions.size(), 3 * kPromotionStride);
  EXPECT_EQ(g.promotions[prom::Initials], "HBW");
  EXPECT_EQ(g.yourfedfile, "");
  EXPECT_EQ(g.titlehistory, (List{"Harbour Crown", "Sunday 1st January 2023", "Harbour Crown Created"}));
  EXPECT_EQ(g.WLNames, (List{"Joiner"}));
  EXPECT_EQ(g.roster.promotion[1], "HBW");
  EXPECT_EQ(g.maindata[md::TrainingCampLevel], "0");
  EXPECT_EQ(g.balance, 250000);
  EXPECT_EQ(g.maindata[md::StartRank], "3rd");
  EXPECT_EQ(g.Championships[championships::MinDraw], "50");
  EXPECT_FALSE(built->recap);
}

}  // namespace
}  // namespace tb
