/*
 * Tests ResultsButtonClicked, the handler behind the results screen's single button, whose action
 * depends on the run state set by SetResultsOk, SetResultsLineUp or SetResultsDetailsCaption. In
 * the OK and details modes it applies and clamps the show's total promoter rating and momentum
 * changes, queues one daily news item describing them and records the first show's date. It then
 * waits for battle royal eliminations, sends the player to choose a big show venue, or runs the
 * day's turns and ends on the news. ResultsOk counts turn resolutions through the callback it
 * passes, so tests can see whether the day was closed.
 */
#include "shows/results_model.h"

#include <gtest/gtest.h>

#include "data/news.h"
#include "shows/card_fixture.h"

namespace tb {
namespace {

class ResultsOk : public test::CardWorld {
 public:
  int turnsResolved = 0;
  // Counts each call the handler makes to resolve the day's turns.
  std::function<void(Game&)> turns = [this](Game&) { ++turnsResolved; };

  void SetUp() override {
    CardWorld::SetUp();
    g.show.nextshowname = "Friday Night";
    Set(g.maindata, md::PromoterRating, "50");
    Set(g.promotions, prom::Momentum, "50");
    Set(g.maindata, md::FirstShowPending, "N");
    SetResultsOk(g);
  }
  std::string News(std::size_t field) const { return At(g.DailyNewsList, field); }
  ResultsClick Click() { return ResultsButtonClicked(g, shows, turns); }
};

TEST_F(ResultsOk, TotalsStayWithinTheirBoundsAndTheNewsSaysSo) {
  struct Case {
    const char* rating;
    int ratingChange;
    const char* momentum;
    int momentumChange;
    const char* storedRating;
    const char* storedMomentum;
    const char* momentumLine;
    const char* ratingLine;
  };
  // Rating stays at 1 or more, and momentum stays between 0 and 100. "and is now X%" is added only
  // when the stored value was clamped: 98 plus 5 becomes 100 and says so, while 5 minus 5 lands on
  // 0 exactly and says nothing. A zero change reads "has not changed".
  const Case cases[] = {
      {"50", 0, "98", 5, "50", "100", "Your Promotion Momentum increased by 5% and is now 100%.",
       "Your Promoter Rating has not changed."},
      {"50", 3, "3", -7, "53", "0", "Your Promotion Momentum decreased by 7% and is now 0%.",
       "Your Promoter Rating increased by 3%."},
      {"2", -4, "50", 0, "1", "50", "Your Promotion Momentum has not changed.",
       "Your Promoter Rating decreased by 4% and is now 1%."},
      // At a bound without passing it: no note.
      {"100", 0, "5", -5, "100", "0", "Your Promotion Momentum decreased by 5%.", "Your Promoter Rating has not changed."},
      {"1", -1, "100", 1, "1", "100", "Your Promotion Momentum increased by 1% and is now 100%.",
       "Your Promoter Rating decreased by 1% and is now 1%."},
  };
  for (const Case& c : cases) {
    // Rebuilds the fixture's game so that each case starts with an empty news list.
    SetUp();
    Set(g.maindata, md::PromoterRating, c.rating);
    Set(g.promotions, prom::Momentum, c.momentum);
    g.show.TotalPromRatingChange = c.ratingChange;
    g.show.TotalMomentumChange = c.momentumChange;
    Click();
    SCOPED_TRACE(std::string(c.rating) + " " + c.momentum);
    EXPECT_EQ(g.maindata[md::PromoterRating], c.storedRating);
    EXPECT_EQ(g.promotions[prom::Momentum], c.storedMomentum);
    EXPECT_EQ(News(newsitem::TextLine1), c.momentumLine);
    EXPECT_EQ(News(newsitem::TextLine1 + 1), c.ratingLine);
  }
}

TEST_F(ResultsOk, QueuesOneItemAndDatesTheFirstShowOnce) {
  Click();
  ASSERT_EQ(g.DailyNewsList.size(), newsitem::kStride);
  EXPECT_EQ(News(newsitem::Header), "Friday Night Details");
  // Only the first two text lines are used, and the remaining eight stay blank.
  for (std::size_t k = 2; k < 10; ++k) EXPECT_EQ(News(newsitem::TextLine1 + k), "") << k;
  EXPECT_EQ(News(newsitem::ScreenLayout), "1 Button");
  EXPECT_EQ(News(newsitem::ButtonCaption1), "OK");
  EXPECT_EQ(News(newsitem::ButtonCaption2), "");
  EXPECT_EQ(News(newsitem::ButtonCaption3), "");
  EXPECT_EQ(News(newsitem::Spare1), "-");
  EXPECT_EQ(News(newsitem::Spare2), "-");
  EXPECT_EQ(g.maindata[md::FirstShowPending], "Y");
  EXPECT_EQ(g.maindata[md::FirstShowDate], g.fulldate);

  // The next show, on a later day, leaves the first show's date.
  g.run = ShowRun{};
  SetResultsOk(g);
  const std::string first = g.fulldate;
  // Changing the day number and refreshing fulldate gives a later date, which would show up if it
  // were written.
  g.date.number = "4";
  g.RefreshFullDate();
  Click();
  EXPECT_EQ(g.maindata[md::FirstShowDate], first);
}

TEST_F(ResultsOk, ModesLeadOnByState) {
  // The line-up goes back to the booking and changes nothing.
  SetResultsLineUp(g);
  // The line-up mode only returns to booking. The copy of the game lets the test confirm that
  // maindata is untouched.
  EXPECT_EQ(ResultsButtonCaption(g.run), "Back To Booking");
  const Game before = g;
  EXPECT_EQ(Click().next, ResultsNext::Booking);
  EXPECT_EQ(g.maindata, before.maindata);
  EXPECT_TRUE(g.DailyNewsList.empty());

  // A details caption: the totals and news first, then the eliminations under that caption;
  // the day's decisions wait for the eliminations' OK.
  SetResultsDetailsCaption(g, "Cascade Royale Details");
  EXPECT_EQ(ResultsButtonCaption(g.run), "Cascade Royale Details");
  // Today is also the next big show date, yet the click stops at the eliminations. The momentum
  // total is applied (50 plus 4) and the news is queued, but no turns are run and the next show
  // type stays primary.
  g.show.BattleRoyalGender1 = "Male";
  g.show.TotalMomentumChange = 4;
  Set(g.maindata, md::NextBigShowDate, g.fulldate);
  EXPECT_EQ(Click().next, ResultsNext::Eliminations);
  EXPECT_EQ(shows.battleRoyal.stage, BattleRoyalStage::Eliminations);
  EXPECT_EQ(shows.battleRoyal.label1, "Cascade Royale Details");
  EXPECT_EQ(g.promotions[prom::Momentum], "54");
  EXPECT_EQ(g.DailyNewsList.size(), newsitem::kStride);
  EXPECT_EQ(turnsResolved, 0);
  EXPECT_EQ(g.show.nextshowtype, "Primary Show");
}

TEST_F(ResultsOk, TheDaysBigShowOrTheEndOfTheDay) {
  SetResultsOk(g);
  EXPECT_EQ(ResultsButtonCaption(g.run), "OK");
  Set(g.maindata, md::NextBigShowName, "Winter Reckoning");
  Set(g.maindata, md::NextBigShowDate, g.fulldate);
  // With the big show dated today, the OK click hands over to venue selection for that show. It
  // adds " (BS)" to the name, marks the next show type and disables the venue screen's back
  // button, and turns remain unresolved.
  const ResultsClick venue = Click();
  EXPECT_EQ(venue.next, ResultsNext::BigShowVenue);
  EXPECT_EQ(venue.continuation.venue.showName, "Winter Reckoning (BS)");
  EXPECT_EQ(g.show.nextshowtype, "Big Show");
  EXPECT_FALSE(shows.venues.backEnabled);
  EXPECT_EQ(turnsResolved, 0);

  // The Big Show itself ends the day: turns, then the news.
  g.run = ShowRun{};
  SetResultsOk(g);
  EXPECT_EQ(Click().next, ResultsNext::News);
  EXPECT_EQ(turnsResolved, 1);
}

}  // namespace
}  // namespace tb
