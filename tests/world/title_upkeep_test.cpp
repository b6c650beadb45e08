// The Friday review of title values and the daily count of reigns.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/figure_history.h"
#include "data/news.h"
#include "world/championship.h"
#include "world/title_upkeep.h"
#include "support/figure_moves.h"

namespace tb {
namespace {

namespace ch = championships;
using test::DayWorld;

// Fields are strings, as the game table stores them. The defaults give a mid-card singles title of
// "ZWA", held for 3 days, worth 50 and asking a draw of 50. The cases treat this title as the
// player's and "KGW" as a rival's, so most cases change one field to trigger one rule.
struct Title {
  std::string promotion = "ZWA", name = "Crown", holder = "Ada Vance", m1 = "", m2 = "", m3 = "",
              tags = "<TYP=SING><GEN=A><WEI=A><TITLE>", card = "M", value = "50", minDraw = "50", reign = "3",
              defences = "0", recordHolder = "No Record Yet", recordDays = "0";
};

// Appends one record of ch::kStride fields to the flat championship list and returns its start
// offset. Callers add a ch:: field index to that offset to read results, and fields not set here
// stay empty strings.
std::size_t AddTitle(Game& g, const Title& t) {
  const std::size_t base = g.Championships.size();
  g.Championships.resize(base + ch::kStride, "");
  List& c = g.Championships;
  c[base + ch::Promotion] = t.promotion;
  c[base + ch::Name] = t.name;
  // The reign-record message quotes this full title, e.g. "Solo Champion".
  c[base + ch::ChampionTitle] = t.name + " Champion";
  c[base + ch::Value] = t.value;
  c[base + ch::MinDraw] = t.minDraw;
  c[base + ch::Holder] = t.holder;
  c[base + ch::HolderMember1] = t.m1;
  c[base + ch::HolderMember2] = t.m2;
  c[base + ch::HolderMember3] = t.m3;
  c[base + ch::ReignDays] = t.reign;
  c[base + ch::RecordHolder] = t.recordHolder;
  c[base + ch::RecordDays] = t.recordDays;
  c[base + ch::Defences] = t.defences;
  c[base + ch::Tags] = t.tags;
  c[base + ch::CardLevel] = t.card;
  return base;
}

// Only name has no default; the 50s sit at the title defaults, so a holder left as is moves
// nothing.
struct Holder {
  std::string name, pop = "50", weight = "Heavy", hardcore = "50", charisma = "50", retire = "5",
                    ringstyle = "Basic Wrestler";
};

void AddHolder(Game& g, const Holder& h) {
  // test::AddWorker takes only some fields, so the returned roster index is used to fill weight,
  // hardcore and charisma directly.
  const std::size_t i = test::AddWorker(g, {.name = h.name, .pop = h.pop, .ringstyle = h.ringstyle, .retire = h.retire});
  g.roster.weight[i] = h.weight;
  g.roster.hardcore[i] = h.hardcore;
  g.roster.charisma[i] = h.charisma;
}

// In team cases the holder string names no worker, so the members in m1 to m3 supply the draw and
// the status.
const std::string kTag = "<TYP=TAG><GEN=A><WEI=A><TITLE>", kTrio = "<TYP=TRIO><GEN=A><WEI=A><TITLE>";
const std::string kUpper = "<TYP=SING><GEN=A><WEI=A><TITLE>";

TEST(BeltValues, HoldersMoveTheValueOfThePlayersTitles) {
  // level is set on promotion 0 before the run and want is the value afterwards. message names the
  // defence warning expected, and an empty one means no news.
  struct Case {
    const char* what; Title title; std::vector<Holder> holders; const char* level; const char* want;
    const char* message = "";
  };
  // A vacant title loses 2 but never drops below 1 (2 → 0 → 1). A team draws its members' average
  // with halves to the even number: 75.5 → 76 beats 71 by 5 for +1, while 76.5 → 76 is only 4 over
  // 72. One or two retired members cost 5, and a lone retired or non-worker champion costs 10. A
  // weight misfit costs 4 once for the whole team, and on an HC title hardcore 95 adds 3 while 55
  // takes 3.
  const Case cases[] = {
      {"vacant", {.holder = "Vacant"}, {}, "3", "48"},
      {"vacant at 2", {.holder = "Vacant", .value = "2"}, {}, "3", "1"},
      {"vacant at 1", {.holder = "Vacant", .value = "1"}, {}, "3", "1"},
      {"a rival's title", {.promotion = "KGW", .holder = "Vacant"}, {}, "3", "50"},
      {"draw 0 to 4 above", {}, {{"Ada Vance", "54"}}, "3", "50"},
      {"draw 5 above", {}, {{"Ada Vance", "55"}}, "3", "51"},
      {"151 / 2 is 76", {.holder = "A & B", .m1 = "A", .m2 = "B", .tags = kTag, .minDraw = "71"},
       {{"A", "80"}, {"B", "71"}}, "3", "51"},
      {"153 / 2 is 76", {.holder = "A & B", .m1 = "A", .m2 = "B", .tags = kTag, .minDraw = "72"},
       {{"A", "80"}, {"B", "73"}}, "3", "50"},
      {"a worker named twice counts once", {.holder = "A & A", .m1 = "A", .m2 = "A", .tags = kTag, .minDraw = "40"},
       {{"A", "80"}}, "3", "50"},
      {"retired singles", {}, {{.name = "Ada Vance", .retire = "R"}}, "3", "40"},
      {"non-worker singles", {}, {{.name = "Ada Vance", .ringstyle = "Non-Worker"}}, "3", "40"},
      {"tag with one retired", {.holder = "A & B", .m1 = "A", .m2 = "B", .tags = kTag},
       {{.name = "A", .retire = "R"}, {"B"}}, "3", "45"},
      {"trios with two retired", {.holder = "ABC", .m1 = "A", .m2 = "B", .m3 = "C", .tags = kTrio},
       {{.name = "A", .retire = "R"}, {.name = "B", .retire = "R"}, {"C"}}, "3", "45"},
      {"light holder of a heavy title", {.tags = "<TYP=SING><GEN=A><WEI=H><TITLE>"},
       {{.name = "Ada Vance", .weight = "Light"}}, "3", "46"},
      {"trios all misfits", {.holder = "ABC", .m1 = "A", .m2 = "B", .m3 = "C", .tags = "<TYP=TRIO><GEN=A><WEI=L><TITLE>"},
       {{"A"}, {"B"}, {"C"}}, "3", "46"},
      {"charisma at the top level", {.tags = kUpper, .card = "U"}, {{.name = "Ada Vance", .charisma = "95"}}, "6", "53"},
      {"charisma below the top level", {.tags = kUpper, .card = "U"}, {{.name = "Ada Vance", .charisma = "95"}}, "5", "50"},
      {"charisma of a mid-card title", {}, {{.name = "Ada Vance", .charisma = "40"}}, "6", "50"},
      {"hardcore 95", {.tags = "<TYP=SING><GEN=A><WEI=A><HC><TITLE>"}, {{.name = "Ada Vance", .hardcore = "95"}}, "3", "53"},
      {"hardcore 55", {.tags = "<TYP=SING><GEN=A><WEI=A><HC><TITLE>"}, {{.name = "Ada Vance", .hardcore = "55"}}, "3", "47"},
      {"40 days, no defence", {.tags = kUpper, .card = "U", .reign = "40"}, {{"Ada Vance"}}, "3", "43", "Too Less"},
      {"70 days, 1 defence", {.tags = kUpper, .card = "U", .reign = "70", .defences = "1"}, {{"Ada Vance"}}, "3", "43",
       "Too Less"},
      {"70 days, 2 defences", {.tags = kUpper, .card = "U", .reign = "70", .defences = "2"}, {{"Ada Vance"}}, "3", "50"},
      {"70 days, defences empty", {.tags = kUpper, .card = "U", .reign = "70", .defences = ""}, {{"Ada Vance"}}, "3",
       "43", "Too Less"},
      {"2 defences in 10 days", {.tags = kUpper, .card = "U", .reign = "10", .defences = "2"}, {{"Ada Vance"}}, "3", "47",
       "Too Many"},
      {"14 days not judged", {.tags = kUpper, .card = "U", .reign = "14", .defences = "9"}, {{"Ada Vance"}}, "3", "50"},
      {"with an interim copy", {.tags = kUpper + "<HASINT>", .card = "U", .reign = "40"}, {{"Ada Vance"}}, "3", "50"},
      {"the interim copy", {.tags = kUpper + "<HASINT><INTERIM=Crown>", .card = "U", .reign = "40"}, {{"Ada Vance"}}, "3",
       "50"},
      {"level 1", {.tags = kUpper, .card = "U", .minDraw = "45", .reign = "40"}, {{"Ada Vance"}}, "1", "51"},
      {"100 +4 -5", {.holder = "A & B", .m1 = "A", .m2 = "B", .tags = kTag, .value = "100", .minDraw = "70"},
       {{.name = "A", .pop = "90", .retire = "R"}, {"B", "90"}}, "3", "99"},
      {"3 -10 +4", {.value = "3", .minDraw = "70"}, {{.name = "Ada Vance", .pop = "90", .retire = "R"}}, "3", "1"},
      {"holder unknown, min draw 20", {.holder = "Ghost", .minDraw = "20"}, {}, "3", "44"},
      {"holder unknown, min draw 30", {.holder = "Ghost", .minDraw = "30"}, {}, "3", "42"},
      {"holder unknown, min draw 31", {.holder = "Ghost", .minDraw = "31"}, {}, "3", "40"},
  };
  // Each case gets a fresh world, so values and news from one case never reach the next.
  for (const auto& c : cases) {
    Game g = DayWorld({"Friday", "7", "April", "2023"});
    // Charisma 95 adds 3 to a "U" title at level 6 but not at level 5. At level 1 the 40-day reign
    // goes unjudged, leaving just +1 for a draw 5 over the minimum.
    test::SetProm(g, 0, prom::Level, c.level);
    // A holder named on the title but never added, like "Ghost", costs 6, 8 or 10 as the minimum
    // draw is 20, 30 or 31.
    for (const auto& h : c.holders) AddHolder(g, h);
    const std::size_t t = AddTitle(g, c.title);
    beltvalues(g);
    EXPECT_EQ(g.Championships[t + ch::Value], c.want) << c.what;
    // Only the defence-rate rule sends news. A "U" title held 40 days with no defence, or 70 days
    // with fewer than 2 (an empty count acts as 0), loses 7 with "Too Less". Two defences in 10
    // days lose 3 with "Too Many". At 14 days, or with either interim tag, nothing is judged.
    if (*c.message == '\0') {
      EXPECT_TRUE(g.newslist.empty()) << c.what;
      continue;
    }
    // Exactly one news record, inbox::kStride fields wide.
    ASSERT_EQ(g.newslist.size(), inbox::kStride) << c.what;
    // Subject and body name the title by its Name field, and the date is written out from the
    // world's day.
    const List want = {"Front Office", "Friday 7th April 2023", "The Crown",
                       std::string(c.message) == "Too Many"
                           ? "We think the Crown is being defended too frequently, and it could be damaging the value of the title."
                           : "We don't think the Crown is being defended enough, and it's having a negative effect on the value of the title.",
                       "", "", "INFO", "0", "Unread", "", "", ""};
    EXPECT_EQ(g.newslist, want) << c.what;
  }
}

// Two identical under-defended titles with one champion each lose 7 on their own and each sends
// its own note, the first-added title first.
TEST(BeltValues, TitlesAreJudgedApartAndMessagesComeInTableOrder) {
  Game g = DayWorld({"Friday", "7", "April", "2023"});
  AddHolder(g, {"Ada Vance"});
  const std::size_t a = AddTitle(g, {.name = "First", .tags = kUpper, .card = "U", .reign = "40"});
  const std::size_t b = AddTitle(g, {.name = "Second", .tags = kUpper, .card = "U", .reign = "40"});
  beltvalues(g);
  EXPECT_EQ(g.Championships[a + ch::Value], "43");
  EXPECT_EQ(g.Championships[b + ch::Value], "43");
  // Messages lie end to end, so the second subject sits one kStride further on.
  ASSERT_EQ(g.newslist.size(), 2 * inbox::kStride);
  EXPECT_EQ(g.newslist[inbox::SubjectText], "The First");
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::SubjectText], "The Second");
}

// The upkeep's parts are summed before the bounds apply: one move, each part that moved the value
// and what the bounds cut a part of it, for the player's titles only.
TEST(BeltValues, HistoryTellsEachPartOfThePlayersTitles) {
  // moves lists the expected history lines, each written as "Title <name> old -> new: Title
  // upkeep" followed by every signed part.
  struct Case {
    const char* what; Title title; std::vector<Holder> holders;
    std::vector<std::string> moves;
  };
  // Parts appear with status before draw and draw before defence rate. The clamp comes last as the
  // gap between the sum and the bound: 0 - 10 + 4 = -6 is recorded as +7. A draw 10 short of 60
  // costs 4, while no move and rival titles record nothing.
  const Case cases[] = {
      {"vacant", {.holder = "Vacant"}, {}, {"Title Crown 50 -> 48: Title upkeep | -2 the title is vacant"}},
      {"a rival's title", {.promotion = "KGW", .holder = "Vacant"}, {}, {}},
      {"no move", {}, {{"Ada Vance", "54"}}, {}},
      {"100 -5 +4", {.holder = "A & B", .m1 = "A", .m2 = "B", .tags = kTag, .value = "100", .minDraw = "70"},
       {{.name = "A", .pop = "90", .retire = "R"}, {"B", "90"}},
       {"Title Crown 100 -> 99: Title upkeep | -5 the champions do not all wrestle | "
        "+4 the champion draws more than the title asks"}},
      {"3 -10 +4, past the floor", {.value = "3", .minDraw = "70"}, {{.name = "Ada Vance", .pop = "90", .retire = "R"}},
       {"Title Crown 3 -> 1: Title upkeep | -10 the champion no longer wrestles | "
        "+4 the champion draws more than the title asks | +4 kept within 1-100"}},
      // A new champion's reaction leaves a title at 0: the upkeep lifts it from there.
      {"0 -10 +4, from below the floor", {.value = "0", .minDraw = "70"}, {{.name = "Ada Vance", .pop = "90", .retire = "R"}},
       {"Title Crown 0 -> 1: Title upkeep | -10 the champion no longer wrestles | "
        "+4 the champion draws more than the title asks | +7 kept within 1-100"}},
      {"40 days, no defence", {.tags = kUpper, .card = "U", .minDraw = "60", .reign = "40"}, {{"Ada Vance"}},
       {"Title Crown 50 -> 39: Title upkeep | -4 the champion draws less than the title asks | "
        "-7 not defended often enough"}},
  };
  // No level is set here, so each world keeps the fixture's own.
  for (const auto& c : cases) {
    Game g = DayWorld({"Friday", "7", "April", "2023"});
    for (const auto& h : c.holders) AddHolder(g, h);
    // The offset is not needed, since MovesText reads the whole history.
    AddTitle(g, c.title);
    beltvalues(g);
    EXPECT_EQ(test::MovesText(g.figurehistory), c.moves) << c.what;
  }
}

// Every held title gains a day, the rival's too, but vacant ones don't. A message goes out only
// for a player's typed title whose reign was equal to a named, non-zero record and now passes it.
TEST(ReignRecords, HeldTitlesCountADayAndANewRecordIsAnnouncedOnce) {
  Game g = DayWorld({"Saturday", "8", "April", "2023"});
  // Vacant: stays at 7.
  const std::size_t vacant = AddTitle(g, {.holder = "Vacant", .reign = "7"});
  // Rival: counted from 10 to 11, but no message.
  const std::size_t rival = AddTitle(g, {.promotion = "KGW", .name = "Rival", .reign = "10", .recordHolder = "X",
                                         .recordDays = "10"});
  // Equal to its record of 10, so reaching 11 is announced, naming the roster champion.
  const std::size_t singles = AddTitle(g, {.name = "Solo", .reign = "10", .recordHolder = "Old", .recordDays = "10"});
  // The team message uses the holder string "The Pair" with "have".
  const std::size_t tag = AddTitle(g, {.name = "Pairs", .holder = "The Pair", .tags = kTag, .reign = "4",
                                       .recordHolder = "Old", .recordDays = "4"});
  // Already past its record of 4, so going from 5 to 6 sends nothing.
  const std::size_t trio = AddTitle(g, {.name = "Trios", .holder = "The Three", .tags = kTrio, .reign = "5",
                                        .recordHolder = "Old", .recordDays = "4"});
  // No TYP tag: counted, but never announced.
  const std::size_t untyped = AddTitle(g, {.name = "Odd", .tags = "<TITLE>", .reign = "2", .recordHolder = "Old",
                                           .recordDays = "2"});
  // A 0-day record gives no message even though 1 day passes it.
  const std::size_t noRecord = AddTitle(g, {.name = "New", .reign = "0", .recordHolder = "Old", .recordDays = "0"});
  const std::size_t unrecorded = AddTitle(g, {.name = "Fresh", .reign = "10", .recordDays = "10"});  // "No Record Yet"
  recordreignupdate(g);
  // Reads the reign-day field of the record starting at offset t.
  const auto days = [&](std::size_t t) { return g.Championships[t + ch::ReignDays]; };
  EXPECT_EQ(days(vacant), "7");
  EXPECT_EQ(days(rival), "11");
  EXPECT_EQ(days(singles), "11");
  EXPECT_EQ(days(tag), "5");
  EXPECT_EQ(days(trio), "6");
  EXPECT_EQ(days(untyped), "3");
  EXPECT_EQ(days(noRecord), "1");
  EXPECT_EQ(days(unrecorded), "11");
  ASSERT_EQ(g.newslist.size(), 2 * inbox::kStride);  // Solo, then Pairs
  const List first = {"Front Office", "Saturday 8th April 2023", "New Record",
                      "Ada Vance has broken the previous record for the longest reign as Solo Champion.",
                      "", "", "INFO", "0", "Unread", "", "", ""};
  EXPECT_EQ(List(g.newslist.begin(), g.newslist.begin() + inbox::kStride), first);
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::MsgPart1],
            "The Pair have broken the previous record for the longest reign as Pairs Champion.");

  // The next day the reign is longer still, but the record was passed yesterday: no message.
  g.newslist.clear();
  // Solo and Pairs now stand a further day past their records, and nothing is announced again.
  recordreignupdate(g);
  EXPECT_TRUE(g.newslist.empty());
}

}  // namespace
}  // namespace tb
