// The monthly drift of draw values.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "people/draw_values.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;

// Each case is run for a KGW worker and a free agent alike, and both must land on `want`. In these
// cases a morale of 90 or more raises the value and 30 lowers it. Morale 60 and 80 leave it alone.
// Men stop at 97 and women at 84. The floor is 20 for both.
TEST(DrawValues, OthersDriftWithMoraleUnderACeilingByGender) {
  struct Case {
    const char* gender; const char* pop; const char* morale; const char* want;
    // The defaults describe an active wrestler with middling talk. Only the cases that need
    // another ring style, retire flag, charisma or mic skills override them.
    const char* ringstyle = "Basic Wrestler"; const char* retire = "5"; const char* charisma = "50"; const char* mic = "50";
  };
  // The two male rows at 89 differ only in mic skills: with 80 the worker reaches 91, and with 79
  // only 90. Talk decides an extra step near the ceiling. The last four rows show that a retire
  // flag of "R" or "D", a non-worker style or a gender other than exactly "Male" or "Female"
  // leaves the value merely clamped into 10..99.
  const Case cases[] = {
      {"Male", "58", "95", "65"},                          // +4, then +3 from the value just reached
      {"Male", "89", "95", "91", "Basic Wrestler", "5", "85", "80"},
      {"Male", "89", "95", "90", "Basic Wrestler", "5", "85", "79"},
      {"Male", "96", "85", "97"},
      {"Male", "97", "99", "97", "Basic Wrestler", "5", "99", "99"},
      {"Male", "58", "90", "65"},                          // a morale of exactly 90 counts as high
      {"Female", "58", "90", "65"},
      {"Female", "83", "95", "84"},
      {"Female", "84", "95", "84"},
      {"Female", "79", "85", "80"},
      {"Male", "21", "30", "20"},
      {"Female", "20", "30", "20"},
      {"Male", "50", "60", "50"},
      {"Male", "50", "80", "50"},
      {"Male", "5", "95", "10", "Basic Wrestler", "R"},            // retired, announced, non-workers and
      {"Male", "100", "95", "99", "Basic Wrestler", "D"},          // other genders are only clamped
      {"Female", "50", "95", "50", "Non-Worker"},
      {"male", "5", "95", "10"},
      {"", "100", "30", "99"},
  };
  // A fresh world per case keeps one case's workers and values from leaking into the next.
  for (const auto& c : cases) {
    Game g = DayWorld({"Friday", "17", "March", "2023"});
    // The check below reads entries 0 and 1, which are the two workers added here in this order.
    for (const char* employer : {"KGW", "Free Agent"}) {
      const std::size_t i = AddWorker(g, {.name = employer, .promotion = employer, .pop = c.pop, .morale = c.morale,
                                          .ringstyle = c.ringstyle, .retire = c.retire});
      // Gender, charisma and mic skills are not among the options set through AddWorker, so they
      // are written into the roster directly.
      g.roster.gender[i] = c.gender;
      g.roster.charisma[i] = c.charisma;
      g.roster.micskills[i] = c.mic;
    }
    // No draws are scripted, since for these promotions the expected values follow from morale and
    // talk alone.
    test::ScriptedRng rng;
    changedrawvalues(g, rng);
    for (std::size_t i = 0; i < 2; ++i)
      EXPECT_EQ(g.roster.pop[i], c.want) << c.gender << " " << c.pop << " morale " << c.morale << " " << g.roster.names[i];
  }
}

// The player's promotion ZWA at level 3 (ceiling 85, floor 20) unless the case says otherwise.
TEST(DrawValues, ThePlayersWorkersDriftWithMomentumTalkAndLevel) {
  struct Case {
    // `momentum` is the worker's value in the win-loss table. `draws` are the r values handed to
    // the generator, and an empty list supplies a single 0.0.
    const char* name; const char* level; const char* pop; const char* momentum; std::vector<double> draws; const char* want;
    // `managerMic` stays null when the worker has no manager; otherwise a manager with those mic
    // skills is added.
    const char* charisma = "50"; const char* mic = "50"; const char* managerMic = nullptr;
  };
  // At level 3 a momentum of 95 adds 2 with plain talk. Talk of grade 1 (charisma 95 and mic 85)
  // or a manager with mic 85 adds 3 instead, and a manager with mic 95 adds 4. At momentum 80..89
  // the step is at most 1 and may rest on a draw. Momentum 79 changes nothing, and 35 lowers 21 to
  // the floor of 20.
  const Case cases[] = {
      {"level 1 passes its ceiling in one step", "1", "74", "95", {}, "77", "95"},
      {"at the ceiling", "1", "75", "95", {}, "75", "95"},
      {"grade 1 comes first", "3", "50", "95", {}, "53", "95", "85"},
      {"no grade", "3", "50", "95", {}, "52"},
      {"manager with mic 95", "3", "50", "95", {}, "54", "50", "50", "95"},
      {"manager with mic 85", "3", "50", "95", {}, "53", "50", "50", "85"},
      {"manager with mic 80", "3", "50", "95", {}, "52", "50", "50", "80"},
      {"grade 2 at 80-89 momentum", "3", "50", "85", {}, "51", "50", "91"},
      {"grade 1 at 80-89, drew 1", "3", "50", "85", {0.1}, "51", "50", "90"},
      {"grade 1 at 80-89, drew 2", "3", "50", "85", {0.9}, "50", "50", "90"},
      {"no grade at 80-89, drew 1 in 5", "3", "50", "85", {0.1}, "51"},
      {"no grade at 80-89, drew 2 in 5", "3", "50", "85", {0.3}, "50"},
      {"no grade 80s, drew 1 in 3", "6", "82", "95", {0.2}, "83"},
      {"no grade 90s, drew 2 in 6", "6", "92", "95", {0.2}, "92"},
      {"grade 1 90s, drew 1 in 3", "6", "92", "95", {0.2}, "93", "85"},
      {"neutral momentum", "3", "50", "79", {}, "50"},
      {"one above the floor", "3", "21", "35", {}, "20"},
      {"at the floor", "3", "20", "35", {}, "20"},
      {"stored 100 with a row", "6", "100", "70", {}, "99"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({"Friday", "17", "March", "2023"});
    // Promotion 0 is the player's. Its level chooses the ceiling and the size of a step, as the
    // level 1 and level 6 cases show.
    test::SetProm(g, 0, prom::Level, c.level);
    const std::size_t i = AddWorker(g, {.name = "Pell Ashby", .pop = c.pop});
    g.roster.charisma[i] = c.charisma;
    g.roster.micskills[i] = c.mic;
    // "no" means no manager. A case with a manager replaces it with the manager's name, which is
    // how the roster links the two.
    g.roster.manager[i] = "no";
    if (c.managerMic) {
      // Only the manager's mic skills vary between cases. His promotion, value and morale are
      // fixed so that they play no part.
      const std::size_t m = AddWorker(g, {.name = "Mouthpiece", .promotion = "KGW", .pop = "40", .morale = "60"});
      g.roster.micskills[m] = c.managerMic;
      g.roster.manager[i] = "Mouthpiece";
    }
    // Pell Ashby's momentum sits at position 1, behind another worker's 99. This checks that the
    // row is found by name and not taken from the front of the table.
    g.WLNames = {"Someone Else", "Pell Ashby"};
    g.momentum = {"99", c.momentum};
    // A single 0.0 is supplied even when the case needs no draw.
    test::ScriptedRng rng(c.draws.empty() ? std::vector<double>{0.0} : c.draws);
    changedrawvalues(g, rng);
    EXPECT_EQ(g.roster.pop[i], c.want) << c.name;
  }
}

// Without a row in the win-loss table the worker keeps his value exactly. 120 and 5 are not even
// clamped, unlike the other promotions' cases above.
TEST(DrawValues, APlayersWorkerWithoutAWinLossRowKeepsHisValue) {
  Game g = DayWorld({"Friday", "17", "March", "2023"});
  const std::size_t i = AddWorker(g, {.name = "Off The Books", .pop = "120"});
  const std::size_t j = AddWorker(g, {.name = "Low Ebb", .pop = "5"});
  g.WLNames = {"Someone Else"};
  g.momentum = {"99"};
  test::ScriptedRng rng;
  changedrawvalues(g, rng);
  EXPECT_EQ(g.roster.pop[i], "120");
  EXPECT_EQ(g.roster.pop[j], "5");
}

}  // namespace
}  // namespace tb
