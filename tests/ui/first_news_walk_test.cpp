// Every way into a game leaves the message screen ready for the day's news: after it, "Next Day"
// is clicked in the real window until the first news shows, and its items are dismissed back
// home. A founded promotion once stayed on the loading picture here, with no button, for good.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "calendar/next_day.h"
#include "data/maindata.h"
#include "month_walk.h"
#include "ui/screens/message_screen.h"

namespace tb {
namespace {

constexpr char kFounded[] = "Harbour City Wrestling";

struct WayIn {
  const char* name;
  std::function<void(test::ScratchFolder&)> prepare;  // the pack as the player has it
  std::function<void(test::MonthWalk&)> enter;        // from the start screen to home
};

void PrintTo(const WayIn& way, std::ostream* os) { *os << way.name; }

void FoundAndRestart(test::MonthWalk& w, const char* slot) {
  test::FoundByClicks(w, kFounded);
  if (::testing::Test::HasFatalFailure()) return;
  test::SaveByClicks(w, slot);
  if (::testing::Test::HasFatalFailure()) return;
  w.Restart();
}

const WayIn kWaysIn[] = {
    {"Founded", {}, [](test::MonthWalk& w) { test::FoundByClicks(w, kFounded); }},
    {"TakenOverWithItsRecapClickedThrough", {},
     [](test::MonthWalk& w) { test::TakeOverByClicks(w, "HKP", /*skipRecap=*/false); }},
    {"TakenOverFromAPackWithoutItsRecap",
     [](test::ScratchFolder& s) { std::filesystem::remove(s.path() / "Data Packs" / "Zenthar Circuit" / "HKP.recap"); },
     [](test::MonthWalk& w) { test::TakeOverByClicks(w, "HKP"); }},
    {"FoundedSavedAndContinued", {},
     [](test::MonthWalk& w) {
       FoundAndRestart(w, "Founded");
       if (!::testing::Test::HasFatalFailure()) test::ContinueByClicks(w);
     }},
    {"FoundedSavedAndLoaded", {},
     [](test::MonthWalk& w) {
       FoundAndRestart(w, "Founded");
       if (!::testing::Test::HasFatalFailure()) test::LoadByClicks(w, "Founded");
     }},
};

class FirstNewsWalk : public ::testing::TestWithParam<WayIn> {};

TEST_P(FirstNewsWalk, TheFirstNewsShowsAndGoesOnHome) {
  const WayIn& way = GetParam();
  test::MonthWalk w(way.prepare);
  way.enter(w);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
  EXPECT_EQ(w.Screens().Get<MessageScreen>(screen_id::kMessage)->CurrentMode(), MessageScreen::Mode::None);

  // Only "Next Day": a show played first would reset the message screen on its own way home.
  test::WalkFigures f;
  while (f.newsPages == 0 && f.days < 21) {
    SCOPED_TRACE(w.game.fulldate);
    ASSERT_TRUE(CanAdvanceDay(w.game)) << "a show is due before the first news";
    w.Click("Label1");
    if (::testing::Test::HasFatalFailure()) return;
    ++f.days;
    test::ReadNews(w, f);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
  }
  EXPECT_GT(f.newsPages, 0) << "no news in " << f.days << " days";
  std::printf("%s: first news on %s after %d days, %d items\n", way.name, w.game.fulldate.c_str(), f.days,
              f.newsPages);
}

INSTANTIATE_TEST_SUITE_P(WaysIn, FirstNewsWalk, ::testing::ValuesIn(kWaysIn),
                         [](const ::testing::TestParamInfo<WayIn>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tb
