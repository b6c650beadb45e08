/*
 * Tests ContinueAfterBattleRoyalShow, which closes the battle royal stage and then picks where the
 * day goes next. When the next big show is dated today, is named, and the show just run was not
 * itself a big show, it loads that show into g.show, clears the card and returns the venue screen
 * without running the turns callback. Otherwise it returns Home or News, runs the turns once, and
 * leaves the card and the venue back button as they were. The fixture builds the venue case, and
 * the table test changes one input at a time.
 */
#include "shows/continuation_model.h"

#include <gtest/gtest.h>

#include "shows/card_fixture.h"

namespace tb {
namespace {

class Continue : public test::CardWorld {
 public:
  int turnsResolved = 0;
  // Counts its calls so each test can see whether the end-of-day turns ran.
  std::function<void(Game&)> turns = [this](Game&) { ++turnsResolved; };

  void SetUp() override {
    CardWorld::SetUp();
    turnsResolved = 0;
    Set(g.maindata, md::NextBigShowName, "Winter Reckoning");
    Set(g.maindata, md::NextBigShowBrand, "Brand 2");
    // Dated g.fulldate, so by default the big show falls on today and the venue path is taken.
    Set(g.maindata, md::NextBigShowDate, g.fulldate);
    Set(g.maindata, md::NextBigShowLogo, "NA");
    Set(g.maindata, md::LastBigShowAttendance, "12345");
    P(prom::PPVDeal, "No");
    P(prom::BigShowProduction, "14");
    P(prom::Interviewer1, "Ivy Quill");
    P(prom::Interviewer2, "Ned Ledger");
    P(prom::Brand1PowerFigure1, "Boss One");
    P(prom::Brand2PowerFigure1, "Boss Three");
    P(prom::Brand2PowerFigure1Title, "Director");
    P(prom::Brand2PowerFigure2, "Boss Four");
    P(prom::Brand2PowerFigure2Title, "Chairman");
    AddWorker({"Boss Three"});
    g.roster.faceheel[0] = "Heel";
    g.show.rostersplit = "Yes";
    g.show.nextshowtype = "Primary Show";
    g.show.talkshowsegment = "Open Mic";
    g.show.pf2faceheel = "Face";  // Boss Four is on no roster: kept
    Book(1, "Battle Royal");
    // Set to values the venue path must reset, to "500" and "" respectively.
    g.show.BattleRoyalNum1 = "0";
    g.show.BattleRoyalGender1 = "Male";
    g.show.matchrating[0] = "55";
    shows.battleRoyal.stage = BattleRoyalStage::Eliminations;
    // Starts on so the tests can see that only the venue path turns it off.
    shows.venues.backEnabled = true;
  }
  // Writes one field of the promotion's record.
  void P(std::size_t f, std::string v) { Set(g.promotions, f, std::move(v)); }
};

TEST_F(Continue, TheDaysBigShowFollowsThroughTheVenueScreen) {
  const Continuation c = ContinueAfterBattleRoyalShow(g, shows, turns);
  EXPECT_EQ(c.next, DayGoesOn::BigShowVenue);
  EXPECT_EQ(turnsResolved, 0);  // turns wait for the end of the day
  // The whole card is cleared to 200 empty fields.
  EXPECT_EQ(g.matches, tb::List(200, ""));
  EXPECT_EQ(g.show.BattleRoyalNum1, "500");
  EXPECT_EQ(g.show.BattleRoyalGender1, "");
  EXPECT_FALSE(shows.venues.backEnabled);
  EXPECT_EQ(shows.battleRoyal.stage, BattleRoyalStage::Closed);
  for (const auto& r : g.show.matchrating) EXPECT_EQ(r, "");

  const ShowContext& s = g.show;
  EXPECT_EQ(s.nextshowtype, "Big Show");
  EXPECT_EQ(s.nextshowname, "Winter Reckoning");
  // With logo "NA" and Brand 2 the expected image is default2.jpg.
  EXPECT_EQ(s.imageforshow, "default2.jpg");
  EXPECT_EQ(s.brand, "Brand 2");
  EXPECT_EQ(s.televised, "House");
  EXPECT_EQ(s.talkshowsegment, "NA");
  EXPECT_EQ(s.prodvalue, "14");
  // Interviewer2 of the promotion becomes the first interviewer, and the second slot is left
  // empty.
  EXPECT_EQ(s.interviewer1, "Ned Ledger");
  EXPECT_EQ(s.interviewer2, "");
  EXPECT_EQ(s.powerfigure1, "Boss Three");
  EXPECT_EQ(s.pf1title, "Director");
  // Boss Three is the first worker added, so the first roster alignment, Heel, is the one
  // expected.
  EXPECT_EQ(s.pf1faceheel, "Heel");
  EXPECT_EQ(s.powerfigure2, "Boss Four");
  EXPECT_EQ(s.pf2faceheel, "Face");

  EXPECT_EQ(c.venue.heading, "Choose The Venue For This Show");
  EXPECT_EQ(c.venue.showName, "Winter Reckoning (BS)");
  EXPECT_EQ(c.venue.header2, "Last Big Show Attendance:");
  // "12345" is shown with a thousands separator.
  EXPECT_EQ(c.venue.lastAttendance, "12,345");
}

TEST_F(Continue, TheDayEndsAfterABigShowOrOnAnotherDay) {
  // A null name leaves the fixture's show name in place.
  struct Case { const char* what; std::string showType, bigShowDate; bool news; DayGoesOn next; const char* name = nullptr; };
  const Case cases[] = {
      {"big show just run", "Big Show", "", false, DayGoesOn::Home},
      {"big show another day", "Primary Show", "Friday 6th March 2026", false, DayGoesOn::Home},
      {"news waiting", "House Show", "Friday 6th March 2026", true, DayGoesOn::News},
      // A record dated today without a show's name announces nothing.
      {"dated today, named None", "Primary Show", "", false, DayGoesOn::Home, "None"},
      {"dated today, no name", "Primary Show", "", false, DayGoesOn::Home, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rerun for each case, which also zeroes turnsResolved.
    SetUp();
    g.show.nextshowtype = c.showType;
    // An empty date keeps the fixture's date, which is today.
    if (!c.bigShowDate.empty()) Set(g.maindata, md::NextBigShowDate, c.bigShowDate);
    if (c.name) Set(g.maindata, md::NextBigShowName, c.name);
    // Seventeen waiting news items send the day to News instead of Home.
    if (c.news) g.DailyNewsList.assign(17, "x");
    EXPECT_EQ(ContinueAfterBattleRoyalShow(g, shows, turns).next, c.next);
    // Each day that ends runs the turns exactly once.
    EXPECT_EQ(turnsResolved, 1);
    EXPECT_EQ(shows.battleRoyal.stage, BattleRoyalStage::Closed);
    EXPECT_EQ(Field(1, card::Type), "Battle Royal");  // the card stays until the next show day
    EXPECT_TRUE(shows.venues.backEnabled);
  }
}

}  // namespace
}  // namespace tb
