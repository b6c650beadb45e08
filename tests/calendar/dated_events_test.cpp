/*
 * Checks three dated events. The viewers switch rescales stored TV ratings, the 2015 notice tells
 * the player that a Local or Regional TV deal moves to streaming, and the scripted items fire from
 * one scenario pack for a set promotion on a set date. Each test builds the fixture world on the
 * date under test and then reads the maindata, the inbox list or the daily news list.
 */
#include <gtest/gtest.h>

#include "calendar/dated_events.h"
#include "calendar/day_fixture.h"
#include "data/news.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::DayWorld;

// The pairs place the thresholds: a top-10 rating of 199.9 is multiplied by a million but 200 is
// kept, and a weekly slot's 150 is kept while a benchmark's 150 is converted. An empty benchmark
// becomes 0 while an empty slot stays empty, and the top figure gets thousands separators.
TEST(DatedEvents, ViewersSwitchConvertsOnlyRatingsBelowTheirThresholds) {
  Game g = DayWorld({"Wednesday", "1", "January", "2014"});
  g.maindata[md::RecordHighTv] = "4.2";
  g.maindata[md::RecordLowTv] = "1000000000";   // no record yet
  g.maindata[md::WeeklySlot1LastTv] = "0";
  g.maindata[md::WeeklySlot2LastTv] = "";
  g.maindata[md::WeeklySlot3LastTv] = "150";
  g.maindata[md::WeeklySlot4LastTv] = "2.5";
  g.maindata[md::TvTopFigure(1)] = "4.2";
  g.maindata[md::TVBenchmarkLevel6] = "150";
  g.maindata[md::TVBenchmarkLevel5] = "3.5";
  g.maindata[md::TVBenchmarkLevel4] = "";
  g.weeklytop10 = {"TV Rating", "A", "199.9", "TV Rating", "B", "200", "Attendance", "C", "50"};
  viewersswitch(g);
  EXPECT_EQ(g.maindata[md::RecordHighTv], "4200000");
  EXPECT_EQ(g.maindata[md::RecordLowTv], "1000000000");
  EXPECT_EQ(g.maindata[md::WeeklySlot1LastTv], "0");
  EXPECT_EQ(g.maindata[md::WeeklySlot2LastTv], "");
  EXPECT_EQ(g.maindata[md::WeeklySlot3LastTv], "150");
  EXPECT_EQ(g.maindata[md::WeeklySlot4LastTv], "2500000");
  EXPECT_EQ(g.maindata[md::TvTopFigure(1)], "4,200,000");
  EXPECT_EQ(g.maindata[md::TVBenchmarkLevel6], "150000000");
  EXPECT_EQ(g.maindata[md::TVBenchmarkLevel5], "3500000");
  EXPECT_EQ(g.maindata[md::TVBenchmarkLevel4], "0");
  EXPECT_EQ(g.weeklytop10, (List{"TV Rating", "A", "199900000", "TV Rating", "B", "200", "Attendance", "C", "50"}));
}

// Local turns into Free-To-Air and Regional into Premium, in the message only; National and None
// send nothing.
TEST(DatedEvents, StreamingNoticeByTvDeal) {
  struct Case { const char* deal; const char* start; };
  const Case cases[] = {{"Local", "As we enter the year 2015, it's been decided to capitalise on evolving technology and "
                                  "replace our Local TV with a Free-To-Air"},
                        {"Regional", "As we enter the year 2015, it's been decided to capitalise on evolving technology "
                                     "and replace our Regional TV with a Premium"},
                        {"National", nullptr},
                        {"None", nullptr}};
  for (const auto& c : cases) {
    Game g = DayWorld({"Thursday", "1", "January", "2015"});
    test::SetProm(g, 0, prom::TVDeal, c.deal);
    streamingnotice(g);
    EXPECT_EQ(test::Prom(g, 0, prom::TVDeal), c.deal);  // the deal itself is not changed
    if (!c.start) {
      EXPECT_TRUE(g.newslist.empty()) << c.deal;
      continue;
    }
    ASSERT_EQ(g.newslist.size(), 12u) << c.deal;
    // The sender is the owner that the fixture sets on the player's promotion.
    EXPECT_EQ(g.newslist[inbox::FromText], "Ilsa Marrow");
    EXPECT_EQ(g.newslist[inbox::SubjectText], "Moving With the Times");
    EXPECT_EQ(g.newslist[inbox::MsgPart1].rfind(c.start, 0), 0u) << g.newslist[inbox::MsgPart1];
  }
}

// The lambda sets the player's promotion both in maindata and as promotion 0's initials.
TEST(DatedEvents, ScriptedItemsFireOnlyInTheirPackForTheirPromotionOnTheirDate) {
  auto run = [](std::string pack, std::string own, GameDate date) {
    Game g = DayWorld(date);
    g.scenario = pack;
    g.maindata[md::OwnPromotion] = own;
    test::SetProm(g, 0, prom::Initials, own);
    scriptedevents(g);
    return g;
  };
  const GameDate wed21{"Wednesday", "21", "August", "2024"};
  const std::string pack(kScriptedScenarioPack);
  // NRW's item on 21 August 2024 goes to the daily news list, not the inbox. It has a picture
  // layout, an empty first line and text on the fifth.
  Game g = run(pack, "NRW", wed21);
  EXPECT_EQ(NewsItemCount(g), 1u);
  EXPECT_TRUE(g.newslist.empty());
  EXPECT_EQ(FirstNewsItem(g).ScreenLayout, "WrestlerPic1Button");
  EXPECT_EQ(FirstNewsItem(g).TextLine[0], "");
  EXPECT_NE(FirstNewsItem(g).TextLine[4], "");

  // HCW's item on 25 August 2024 arrives as an inbox message instead.
  g = run(pack, "HCW", {"Sunday", "25", "August", "2024"});
  ASSERT_EQ(g.newslist.size(), 12u);
  EXPECT_EQ(g.newslist[inbox::SubjectText], "Today's the day!");
  EXPECT_EQ(g.newslist[inbox::EmailInfo3], "-");

  EXPECT_EQ(run("Zenthar Circuit", "NRW", wed21).DailyNewsList.size(), 0u);  // another pack
  EXPECT_EQ(run(pack, "KGW", wed21).DailyNewsList.size(), 0u);               // another promotion
  EXPECT_EQ(run(pack, "NRW", {"Wednesday", "21", "August", "2025"}).DailyNewsList.size(), 0u);
  EXPECT_EQ(run("Zenthar*", "NRW", wed21).DailyNewsList.size(), 0u);        // a pattern is just text
}

// Only this test passes a game folder. The images folder setting ends in a backslash, yet the file
// is found under a forward-slash path, and Spare1 keeps just the file name.
TEST(DatedEvents, ScriptedNewsItemFindsTheWorkersPictureByName) {
  test::ScratchFolder dir;
  dir.WriteList("Images/People/mira_solberg.jpg", {"x"});
  Game g = DayWorld({"Wednesday", "21", "August", "2024"});
  g.scenario = std::string(kScriptedScenarioPack);
  g.maindata[md::OwnPromotion] = "NRW";
  g.maindata[md::ImagesFolder] = "Images\\";
  g.maindata[md::AutoProfilePicture] = "On";
  test::SetProm(g, 0, prom::Initials, "NRW");
  const GameFolder folder = dir.folder();
  scriptedevents(g, &folder);
  EXPECT_EQ(FirstNewsItem(g).Spare1, "mira_solberg.jpg");
}

}  // namespace
}  // namespace tb
