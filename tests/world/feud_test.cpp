/*
 * Tests two feud routines: LoadStartingFeuds, which copies twelve-field feud records from a flat
 * list into the numbered feud slots of maindata, and feuddecay, which ages, wears, cools and
 * drains the heat of the feuds already in those slots. The loading tests concatenate records built
 * by Feud, load them against SmallRoster for promotion "OWN", and check which slots were written,
 * cleared or left untouched. The decay tests build a Game on a given weekday with DayWorld, write
 * one slot with SetFeud, run feuddecay with a ScriptedRng, and read the slot back through GetFeud.
 * Each case builds its own Game, so no state carries between cases.
 */
#include <gtest/gtest.h>

#include "data/maindata.h"
#include "data/roster.h"
#include "world/feud.h"
#include "calendar/day_fixture.h"
#include "data/game.h"
#include "support/fakes.h"

namespace tb {
namespace {

// Four workers of "OWN", one of "RIV" and one free agent; only the name (field 0) and promotion
// (field 3) are filled, and every other field stays an empty string.
Roster SmallRoster() {
  Roster r;
  auto add = [&](const char* name, const char* prom) {
    std::array<std::string, Roster::kFields> v{};
    v[0] = name;
    v[3] = prom;
    r.Append(v);
  };
  add("Ana Vex", "OWN");
  add("Brick Lyle", "OWN");
  add("Cora Sun", "OWN");
  add("Dax Reed", "OWN");
  add("Rival Guy", "RIV");
  add("Loose Lou", "Free Agent");
  return r;
}

// One record of twelve fields: type, "5", start date, "30", "40", "Hot", four wrestler names and
// two team names. The tag is appended to both team names so that records can be told apart after
// loading.
List Feud(const std::string& type, const std::string& w1, const std::string& w2, const std::string& w3,
          const std::string& w4, const std::string& tag = "") {
  return {type, "5", "Monday 2nd January 2023", "30", "40", "Hot", w1, w2, w3, w4, "Side A" + tag, "Side B" + tag};
}

// The expectations show that a kept record lands in the slot matching its position in the list
// rather than in the next free slot: the second record goes to slot 2 and the fifth to slot 5.
TEST(StartingFeuds, DropsFeudsOffTheRosterAndKeepsSlotOrder) {
  // Every field starts as "keep", so any field the loader writes or clears can be told apart from
  // one it left alone.
  List m(md::kCurrentLength, "keep");
  List lines;
  auto add = [&](const List& f) { lines.insert(lines.end(), f.begin(), f.end()); };
  add(Feud("Singles", "Ana Vex", "Rival Guy", "-", "-"));         // slot 1 dropped: other promotion
  add(Feud("Singles", "Ana Vex", "Brick Lyle", "-", "-"));        // slot 2
  add(Feud("Singles", "Ana Vex", "Loose Lou", "-", "-"));         // dropped: free agent
  add(Feud("Singles", "Ana Vex", "Brick Lyle", "", "-"));         // dropped: "" is not "-"
  add(Feud("Tag Team", "Ana Vex", "Brick Lyle", "Cora Sun", "Dax Reed"));  // slot 5
  add(Feud("Singles", "ana vex", "Brick Lyle", "-", "-"));        // dropped: case counts
  LoadStartingFeuds(m, lines, SmallRoster(), "OWN");

  // A dropped slot must read "" across its whole stride block while its side-1 wins field reads
  // "-", so both checks can pass only if that wins field lies outside the block that starts at
  // FeudBase(k).
  for (std::size_t k : {1u, 3u, 4u, 6u}) {
    EXPECT_TRUE(FeudSlotFree(m, k)) << k;
    for (std::size_t f = 0; f < md::kFeudStride; ++f) EXPECT_EQ(m[md::FeudBase(k) + f], "") << k;
    EXPECT_EQ(m[md::FeudSide1Wins(k)], "-");
  }
  // A Singles feud is named after its two wrestlers and a Tag Team feud after its two team names;
  // the empty tag leaves them as "Side A" and "Side B".
  EXPECT_EQ(FeudDisplayName(m, 2), "Ana Vex vs Brick Lyle");
  EXPECT_EQ(FeudDisplayName(m, 5), "Side A vs Side B");
  EXPECT_EQ(m[md::FeudSide1Wins(5)], "-");
  EXPECT_EQ(m[md::FeudSide2Wins(5)], "-");
  // Loading a kept feud leaves its last-winner and tags fields as the pack had them.
  EXPECT_EQ(m[md::FeudLastWinner(5)], "keep");
  EXPECT_EQ(m[md::FeudTags(5)], "keep");
  EXPECT_EQ(m[md::FeudType(7)], "keep");  // slots after the last feud read keep the pack's values
}

// Slot k receives record k-1, so slot 10 carries tag "9". The eleventh record is written nowhere,
// which is checked on NextBigShowName, the field after slot 10.
TEST(StartingFeuds, ElevenFeudsFillTenSlotsAndACutOffFeudIsIgnored) {
  List m(md::kCurrentLength, "keep");
  List lines;
  for (int i = 0; i < 11; ++i) {
    List f = Feud("Singles", "Ana Vex", "Brick Lyle", "-", "-", std::to_string(i));
    lines.insert(lines.end(), f.begin(), f.end());
  }
  LoadStartingFeuds(m, lines, SmallRoster(), "OWN");
  for (std::size_t k = 1; k <= 10; ++k) EXPECT_EQ(m[md::FeudTeam1Name(k)], "Side A" + std::to_string(k - 1));
  EXPECT_EQ(m[md::NextBigShowName], "keep");  // nothing past slot 10

  List m2(md::kCurrentLength, "keep");
  List cut = Feud("Singles", "Ana Vex", "Brick Lyle", "-", "-");
  // Dropping the last field leaves eleven, one short of a record, and nothing is loaded; an empty
  // list also leaves slot 1 untouched.
  cut.pop_back();
  LoadStartingFeuds(m2, cut, SmallRoster(), "OWN");
  EXPECT_EQ(m2[md::FeudType(1)], "keep");
  LoadStartingFeuds(m2, {}, SmallRoster(), "OWN");
  EXPECT_EQ(m2[md::FeudType(1)], "keep");
}

using test::DayWorld;
using test::Prom;
using test::SetProm;

// The fields are borrowed C strings. Those returned by GetFeud point into g.maindata, so they hold
// only while that Game is alive and those strings are not reassigned.
struct FeudSlot { const char* type; const char* days; const char* life; const char* heat; const char* state; };
// Besides the five fields that decay reads, the slot gets fixed wrestler and team names so the
// record tests can tell which pair becomes the record name.
void SetFeud(Game& g, std::size_t k, const FeudSlot& f) {
  auto& m = g.maindata;
  m[md::FeudType(k)] = f.type;
  m[md::FeudDays(k)] = f.days;
  m[md::FeudLife(k)] = f.life;
  m[md::FeudHeat(k)] = f.heat;
  m[md::FeudState(k)] = f.state;
  m[md::FeudWrestler1(k)] = "Ada Vale";
  m[md::FeudWrestler2(k)] = "Bo Thorne";
  m[md::FeudTeam1Name(k)] = "Iron Pair";
  m[md::FeudTeam2Name(k)] = "Salt Kings";
}
FeudSlot GetFeud(const Game& g, std::size_t k) {
  const auto& m = g.maindata;
  return {m[md::FeudType(k)].c_str(), m[md::FeudDays(k)].c_str(), m[md::FeudLife(k)].c_str(),
          m[md::FeudHeat(k)].c_str(), m[md::FeudState(k)].c_str()};
}

// The cases show that days rise by one in every taken slot. Life wears by one once the feud is old
// enough (13 becomes 14 and life goes 10 to 9, while 5 becomes 6 and life is kept) and never drops
// below 2, and an empty life also becomes 2. An old Cold feud loses 10 heat down to a floor of 1
// (55 to 45, 5 to 1). A slot with an empty type is left exactly as it was.
TEST(FeudDecay, FeudsAgeWearAndLoseHeatOnceCold) {
  struct Case { const char* day; FeudSlot before; FeudSlot after; };
  const Case cases[] = {
      {"Monday", {"Singles", "13", "10", "60", "Hot"}, {"Singles", "14", "9", "60", "Hot"}},   // first wear
      {"Monday", {"Singles", "5", "10", "60", "Hot"}, {"Singles", "6", "10", "60", "Hot"}},
      {"Monday", {"Singles", "5", "10", "60", "Cold"}, {"Singles", "6", "10", "60", "Cold"}},  // young: keeps heat
      {"Monday", {"Tag Team", "30", "2", "55", "Cold"}, {"Tag Team", "31", "2", "45", "Cold"}},
      {"Monday", {"Singles", "30", "", "5", "Cold"}, {"Singles", "31", "2", "1", "Cold"}},     // never below 1 or 2
      {"Monday", {"", "30", "10", "60", "Hot"}, {"", "30", "10", "60", "Hot"}},                // free slot
      {"Wednesday", {"Singles", "20", "3", "60", "Hot"}, {"Singles", "21", "2", "60", "Hot"}}, // not a cooling day
      {"Tuesday", {"Singles", "20", "3", "60", "Hot"}, {"Singles", "21", "2", "50", "Cold"}},  // cools, loses heat at once
      {"Friday", {"Tag Team", "13", "3", "60", "Hot"}, {"Tag Team", "14", "2", "50", "Cold"}},
  };
  for (const auto& c : cases) {
    // A fresh Game for each case, dated on that case's weekday.
    Game g = DayWorld({c.day, "2", "January", "2023"});
    SetFeud(g, 1, c.before);
    test::ScriptedRng rng;  // every draw a 1: any feud that may cool does
    feuddecay(g, rng);
    const FeudSlot got = GetFeud(g, 1);
    // Failures are labelled with the day, type and days of the case.
    SCOPED_TRACE(std::string(c.day) + " " + c.before.type + " " + c.before.days);
    EXPECT_STREQ(got.days, c.after.days);
    EXPECT_STREQ(got.life, c.after.life);
    EXPECT_STREQ(got.heat, c.after.heat);
    EXPECT_STREQ(got.state, c.after.state);
  }
}

TEST(FeudDecay, AHotFeudCoolsOnTuesdaysAndFridaysWithOneChanceInLife) {
  // r = 0.11 draws 1 of 9 but 2 of 10: it cools only when the draw is over the worn life of 9.
  for (const char* day : {"Tuesday", "Friday"}) {
    // Life is worn from 10 to 9 before the draw, so the draw is compared against 9; 0.11 falls on
    // the cooling side and 0.112 does not.
    for (double r : {0.11, 0.112}) {
      Game g = DayWorld({day, "3", "January", "2023"});
      SetFeud(g, 1, {"Singles", "20", "10", "60", "Hot"});
      test::ScriptedRng rng({r});
      feuddecay(g, rng);
      // Life is worn on both days whether or not the feud cools.
      EXPECT_STREQ(GetFeud(g, 1).life, "9");
      EXPECT_STREQ(GetFeud(g, 1).state, r < 0.111 ? "Cold" : "Hot") << day << " " << r;
      EXPECT_STREQ(GetFeud(g, 1).heat, r < 0.111 ? "50" : "60");  // cooled today: loses heat today
    }
  }
}

// The record name is the two wrestler names for a Singles feud and the two team names for a Tag
// Team feud. Days "39" becomes 40 before cooling, which only equals the stored record of 40 and so
// does not replace it; "40" becomes 41 and does.
TEST(FeudDecay, CoolingPastTheRecordReplacesIt) {
  struct Case { const char* type; const char* days; const char* recordDays; const char* recordName; };
  const Case cases[] = {
      {"Singles", "39", "40", "Old vs Record"},           // cools on day 40: equal, unchanged
      {"Singles", "40", "41", "Ada Vale vs Bo Thorne"},   // day 41 beats 40
      {"Tag Team", "40", "41", "Iron Pair vs Salt Kings"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({"Friday", "6", "January", "2023"});
    // The stored record holder that a feud must beat to replace it.
    g.maindata[md::RecordHotFeudDays] = "40";
    g.maindata[md::RecordHotFeudName] = "Old vs Record";
    SetFeud(g, 3, {c.type, c.days, "5", "70", "Hot"});
    test::ScriptedRng rng;
    feuddecay(g, rng);
    // ASSERT stops this case if the feud did not cool, because the record checks would mean
    // nothing otherwise.
    ASSERT_STREQ(GetFeud(g, 3).state, "Cold");
    EXPECT_EQ(g.maindata[md::RecordHotFeudDays], c.recordDays) << c.type << " " << c.days;
    EXPECT_EQ(g.maindata[md::RecordHotFeudName], c.recordName) << c.type << " " << c.days;
  }
}

TEST(FeudDecay, ASlotBeyondTheStoredStateIsNeverWritten) {
  Game g = DayWorld({"Friday", "6", "January", "2023"});
  SetFeud(g, 1, {"Singles", "20", "5", "70", "Cold"});
  // The list now ends three fields past FeudType(2), so slot 2 has a type and days but none of its
  // later fields.
  g.maindata.resize(md::FeudType(2) + 3);  // slot 2 cut short
  g.maindata[md::FeudType(2)] = "Singles";
  g.maindata[md::FeudDays(2)] = "20";
  const std::size_t size = g.maindata.size();
  test::ScriptedRng rng;
  feuddecay(g, rng);
  // feuddecay must neither grow the list nor age the partial slot 2, while slot 1, which is Cold
  // and old, still loses 10 heat (70 to 60).
  EXPECT_EQ(g.maindata.size(), size);
  EXPECT_EQ(g.maindata[md::FeudDays(2)], "20");
  EXPECT_STREQ(GetFeud(g, 1).heat, "60");
}
}  // namespace
}  // namespace tb
