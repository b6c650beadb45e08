// A show played on the shipped sample pack, from "Go To Show" to the end of the day, and the
// days after it until its injured are back.
#include <gtest/gtest.h>

#include "calendar/next_day.h"
#include "data/card.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "shows/confirm_show.h"
#include "shows/show_day.h"
#include "support/fakes.h"
#include "support/sample_game.h"

namespace tb {
namespace {

TEST(ConfirmShowOnTheSamplePack, TheFirstShowIsPlayedAndItsInjuredReturn) {
  test::ScratchFolder dir;
  const GameFolder folder = dir.folder();
  test::FakePrompter prompter;
  test::ScriptedRng rng({0.3, 0.7, 0.1});
  auto sample = test::NewSampleGame(dir, prompter, rng);
  ASSERT_TRUE(sample);
  Game& g = *sample;
  DayPorts ports{rng, &folder};
  ASSERT_TRUE(test::PlayToFirstShowDay(g, ports)) << "no show in the first two weeks";
  ASSERT_EQ(GoToShow(g, prompter).end, ShowDayEnd::Venue);

  // The card as the booking wizard leaves it: singles between the player's fit workers.
  ASSERT_TRUE(test::BookSinglesCard(g, 5));
  g.show.capacity = "800";
  g.show.hirecost = "4000";
  const long long before = g.balance;
  g.DailyNewsList.clear();
  test::ScriptedRng play({0.0, 0.6, 0.2, 0.9, 0.4});  // 0.0: the first injury roll hits
  ASSERT_TRUE(ConfirmShow(g, play).played);

  EXPECT_EQ(FirstNewsItem(g).Header, g.show.nextshowname + " Details");
  EXPECT_EQ(g.balance, before + g.run.NetProfitLoss);
  EXPECT_TRUE(CanAdvanceDay(g));
  for (int n = 1; n <= 5; ++n) {
    EXPECT_NE(At(g.matches, card::MatchBase(n) + card::Winner), "Auto");
    EXPECT_NE(g.show.matchrating[static_cast<std::size_t>(n - 1)], "");
  }
  std::vector<std::size_t> hurt;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.cond[i] == "Inj") hurt.push_back(i);
  ASSERT_FALSE(hurt.empty());
  for (int day = 0; day < 300 && g.roster.cond[hurt[0]] == "Inj"; ++day) {
    if (!CanAdvanceDay(g)) Set(g.maindata, md::DayButtonCaption, "Next Day");
    NextDay(g, ports);
  }
  EXPECT_EQ(g.roster.cond[hurt[0]], "85");
  EXPECT_EQ(g.roster.status[hurt[0]], "");
}

}  // namespace
}  // namespace tb
