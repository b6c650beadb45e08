// The first show day of a new game on the shipped sample pack.
#include <gtest/gtest.h>

#include "calendar/next_day.h"
#include "data/maindata.h"
#include "shows/show_day.h"
#include "support/fakes.h"
#include "support/sample_game.h"

namespace tb {
namespace {

// Plays a new game built from the sample pack up to its first show day. It then checks that
// GoToShow stops at the venue screen for today's first show and that the screen heading is filled
// in.
TEST(ShowDayOnTheSamplePack, TheFirstShowDayGoesToTheVenueScreen) {
  test::ScratchFolder dir;
  const GameFolder folder = dir.folder();
  test::FakePrompter prompter;
  test::ScriptedRng rng({0.3, 0.7, 0.1});
  auto sample = test::NewSampleGame(dir, prompter, rng);
  ASSERT_TRUE(sample);
  Game& g = *sample;

  // The same scripted values serve both building the game and playing its days.
  DayPorts ports{rng, &folder};
  ASSERT_TRUE(test::PlayToFirstShowDay(g, ports)) << "no show in the first two weeks";

  // Clearing the prompter means the message printed on failure can only come from GoToShow.
  prompter.shown.clear();
  const GoToShowResult result = GoToShow(g, prompter);
  ASSERT_EQ(result.end, ShowDayEnd::Venue) << (prompter.shown.empty() ? "" : prompter.shown[0].text);
  EXPECT_EQ(g.show.nextshowname, At(g.maindata, md::TodayShow1));
  const VenueHeading h = VenueScreenHeading(g);
  EXPECT_EQ(h.heading, "Choose Venue");
  EXPECT_NE(h.showName.find(g.show.nextshowname), std::string::npos) << h.showName;
  // The attendance caption depends on the kind of show, so any of the three passes.
  EXPECT_TRUE(h.header2 == "Last Week's Attendance:" || h.header2 == "Last House Show Attendance:" ||
              h.header2 == "Last Big Show Attendance:")
      << h.header2;
  EXPECT_FALSE(h.lastAttendance.empty());
  EXPECT_EQ(h.balance.front(), '$');
}

}  // namespace
}  // namespace tb
