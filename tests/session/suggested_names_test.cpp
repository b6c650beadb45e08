// What the game puts in a name box by itself is never a word it then refuses: the Big Show
// forms' default names and a new promotion's initials, on the shipped sample pack.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/maindata.h"
#include "data/typed_name.h"
#include "session/new_game.h"
#include "session/start_model.h"
#include "shows/big_shows.h"
#include "shows/big_shows_model.h"
#include "support/sample_game.h"

namespace tb {
namespace {

struct SuggestionWorld {
  test::ScratchFolder dir;
  test::FakePrompter prompter;
  test::ScriptedRng rng;
  Game game;
  SuggestionWorld() {
    dir.CopyAssets();
    std::optional<Game> g = test::StartSampleGame(dir.folder(), prompter, rng, "HKP");
    if (g) game = std::move(*g);
    // The pack's January Big Show not announced yet.
    Set(game.maindata, md::NextBigShowName, "None");
  }

  // The last Big Show run, `days` ago.
  void LastBigShow(const std::string& name, const std::string& days) {
    Set(game.maindata, md::LastBigShowName, name);
    Set(game.maindata, md::DaysSinceBigShow, days);
  }
  // The name the announcement form offers for the first date of `month`; `dateIndex` keeps the
  // date's place in the form's list.
  int dateIndex = 0;
  std::string AnnouncedIn(const std::string& month) {
    BigShowsModel m;
    m.Open(game, dir.folder());
    m.ClickAnnounce(game, dir.folder(), prompter);
    for (std::size_t i = 0; i < m.Dates().size(); ++i)
      if (m.Dates()[i].find(month) != std::string::npos) {
        m.ChooseDate(game, dir.folder(), static_cast<int>(i));
        dateIndex = static_cast<int>(i);
        return m.Name();
      }
    ADD_FAILURE() << "no date in " << month;
    return "?";
  }
  // The name the schedule's editor offers for a month (1..12).
  std::string ScheduledIn(int month) {
    BigShowsModel m;
    m.Open(game, dir.folder());
    m.ClickSchedule(game, dir.folder());
    m.EditMonth(game, dir.folder(), month);
    return m.Name();
  }
  // The initials step 2/2 of a new promotion offers for its name.
  NewIndieQuestions Founding(const std::string& name) {
    Game fresh;
    fresh.maindata = game.maindata;
    fresh.scenario = test::kSamplePack;
    NewIndieQuestions q(fresh, dir.folder(), "Ada");
    q.name = name;
    EXPECT_TRUE(q.ConfirmStep1(prompter)) << name;
    return q;
  }
};

TEST(SuggestedNames, NeverAWordTheGameRefuses) {
  SuggestionWorld w;
  ASSERT_FALSE(w.game.promotions.empty());
  // HKP's schedule: "Hatsuhoshi" in January, none ("-") in February, "Sakura Storm" in March.
  enum class Kind { BigShow, Initials };
  struct Case {
    const char* what;
    Kind kind;
    std::function<std::string(SuggestionWorld&)> suggest;
    std::string expected;
  };
  const Case cases[] = {
      {"announcing in a month without a Big Show", Kind::BigShow, [](SuggestionWorld& s) { return s.AnnouncedIn("February"); }, ""},
      {"announcing in a month with one", Kind::BigShow, [](SuggestionWorld& s) { return s.AnnouncedIn("January"); }, "Hatsuhoshi"},
      {"announcing in January soon after a Big Show typed \"HATSUHOSHI\"", Kind::BigShow,
       [](SuggestionWorld& s) {
         s.LastBigShow("HATSUHOSHI", "100");
         return s.AnnouncedIn("January");
       },
       ""},
      {"editing a month without a Big Show", Kind::BigShow, [](SuggestionWorld& s) { return s.ScheduledIn(2); }, ""},
      {"editing a month with one", Kind::BigShow, [](SuggestionWorld& s) { return s.ScheduledIn(3); }, "Sakura Storm"},
      {"founding \"New Alliance\" (NA)", Kind::Initials, [](SuggestionWorld& s) { return s.Founding("New Alliance").initials; }, ""},
      {"founding \"Northern Arena\" (NA)", Kind::Initials, [](SuggestionWorld& s) { return s.Founding("Northern Arena").initials; }, ""},
      {"founding \"Harbour Lights Wrestling\" (a sample promotion's HLW)", Kind::Initials,
       [](SuggestionWorld& s) { return s.Founding("Harbour Lights Wrestling").initials; }, ""},
      {"founding \"Harbour City Wrestling\"", Kind::Initials,
       [](SuggestionWorld& s) { return s.Founding("Harbour City Wrestling").initials; }, "HCW"},
  };
  const List maindata = w.game.maindata;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.game.maindata = maindata;
    w.dateIndex = 0;
    const std::string suggested = c.suggest(w);
    EXPECT_EQ(suggested, c.expected);
    if (suggested.empty()) continue;
    if (c.kind == Kind::BigShow) {
      EXPECT_TRUE(CheckTypedName(suggested, {.what = "Big Show name"}).ok());
      EXPECT_EQ(AnnounceRefusals(w.game, suggested, w.dateIndex), std::vector<std::string>{});
    } else {
      EXPECT_EQ(IndieInitialsRefusal(w.dir.folder(), test::kSamplePack, suggested), "");
    }
  }
}

// Without initials the championship names are the bare words, and they follow the initials the
// player then types.
TEST(SuggestedNames, RefusedInitialsLeaveTheTitleNamesToFollowTheTypedOnes) {
  SuggestionWorld w;
  NewIndieQuestions q = w.Founding("New Alliance");
  EXPECT_EQ(q.initials, "");
  EXPECT_EQ(q.titleName, "World Heavyweight Championship");
  EXPECT_EQ(q.championTitle, "World Heavyweight Champion");
  q.ChangeInitials("NAW");
  EXPECT_EQ(q.titleName, "NAW World Heavyweight Championship");
  EXPECT_EQ(q.championTitle, "NAW World Heavyweight Champion");
}

}  // namespace
}  // namespace tb
