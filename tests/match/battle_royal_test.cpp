/*
 * Tests for the battle royal simulation: the run over both card slots, the per-slot match builder,
 * the results and details captions and the entrance trivia. The Royal fixture keeps one Game whose
 * card and main data start as blank fields; Book writes a battle royal into card match 1 or 2 and
 * fills that slot's entrant rows, and tests then call RunBattleRoyals or createbattleroyal and
 * inspect the slot's commentary lines, its detail rows and the entrant rows the run rewrote.
 * Seeded StdRng runs check rules that must hold for any draw, and ScriptedRng runs built by Script
 * pin every line of one telling.
 */
#include "match/battle_royal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "match/entrance_trivia.h"
#include "shows/battle_royal_model.h"
#include "shows/results_model.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::ScriptedRng;
using Names = std::vector<std::string>;
using Role = ResultsRow::Role;

// A card whose match 1 (slot 1) and, when asked, match 2 (slot 2) are battle royals.
class Royal : public ::testing::Test {
 public:
  // Shared by every helper and test; SetUp resets its card and main data, and looping tests call
  // Book again before each run because the run rewrites entrants, runner and joker.
  Game g;
  void SetUp() override {
    // Sizes the card to its full field count with blanks, so every index Book computes from
    // card::MatchBase exists.
    g.matches.assign(card::kEntries, "");
    // Gives the main data blank fields up to a fixed count, so the md:: fields the trivia-day test
    // writes can be indexed.
    g.maindata.assign(447, "");
  }
  // Books slot `slot` (0 or 1) as match slot + 1 with entrants named `names`, pops descending
  // from 90 unless given.
  BattleRoyalSlot& Book(int slot, const std::string& stip, const Names& names, const std::string& winner,
                        const std::string& gender = "Male", const std::string& runner = "Auto") {
    // Slot 0 is card match 1 and slot 1 is match 2, so the base offset comes from slot + 1.
    const std::size_t base = card::MatchBase(slot + 1);
    g.matches[base + card::Number] = std::to_string(slot + 1);
    g.matches[base + card::Type] = "Battle Royal";
    g.matches[base + card::Stipulation] = stip;
    g.matches[base + card::Winner] = winner;
    // Ties the slot to its match by storing the card offset as text.
    SlotNumber(g, slot) = std::to_string(base);
    SlotGender(g, slot) = gender;
    BattleRoyalSlot& s = g.battleroyals.royals[static_cast<std::size_t>(slot)];
    // Cleared so that booking the same slot again inside a loop starts from fresh rows rather than
    // appending.
    s.entrants.clear();
    // The first name gets popularity 90, the next 89 and so on, so in Letters(21) E1 holds 90 and
    // E21 holds 70; the joker tests read this field as the entrant's draw.
    int pop = 90;
    for (const std::string& n : names)
      s.entrants.push_back({n, gender, "Technical", std::to_string(pop--), "Yes", stip == "None" ? "Yes" : "No", "No",
                            "0", "0", "50"});
    // Records the booked entrant count in the slot.
    s.numberchosen = static_cast<int>(names.size());
    s.runner = runner;
    // A joker of "Auto" lets the builder choose one; the card-suit golden run overwrites it with a
    // fixed name.
    s.joker = "Auto";
    return s;
  }
  BattleRoyalSlot& S(int slot) { return g.battleroyals.royals[static_cast<std::size_t>(slot)]; }
  // Looks an entrant up by exact name; a missing name adds a non-fatal failure and hands back one
  // shared default row, so the test keeps running.
  const EntrantRow& Entrant(int slot, const std::string& name) {
    for (const EntrantRow& e : S(slot).entrants)
      if (e[entrant::Name] == name) return e;
    ADD_FAILURE() << "no entrant " << name;
    static EntrantRow none;
    return none;
  }
  // Letters(3) gives E1, E2, E3; Letters(21, "Mack") gives Mack1 to Mack21.
  static Names Letters(int n, const std::string& prefix = "E") {
    Names v;
    for (int i = 0; i < n; ++i) v.push_back(prefix + std::to_string(i + 1));
    return v;
  }
  static std::vector<std::string> Texts(const std::vector<ResultsRow>& rows) {
    std::vector<std::string> t;
    for (const ResultsRow& r : rows) t.push_back(r.text);
    return t;
  }
  // Keeps only rows of the Red role, which these tests use as the elimination lines of the details
  // grid.
  static std::vector<std::string> Reds(const std::vector<ResultsRow>& rows) {
    std::vector<std::string> t;
    for (const ResultsRow& r : rows)
      if (r.role == Role::Red) t.push_back(r.text);
    return t;
  }
  static int CountOf(const Names& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // rfind with position 0 matches only at the start, so this counts lines that begin with head.
  static int CountStarting(const Names& lines, const std::string& head) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; }));
  }
};

// Draws given as (k of n), then the highest value of every draw.
ScriptedRng Script(std::initializer_list<std::pair<int, int>> draws) {
  // (k - 0.5) / n sits in the middle of the k-th of n equal parts of [0, 1); (2 of 3) becomes 0.5
  // and (21 of 21) becomes about 0.976.
  std::vector<double> v;
  for (auto [k, n] : draws) v.push_back((k - 0.5) / n);
  // 0.999 lies in the top part for any n up to 1000.
  v.push_back(0.999);
  return ScriptedRng(v);
}

// ---- The run's frame ------------------------------------------------------------------------------

TEST_F(Royal, TheResultsButtonsCaptionFollowsTheSlotsAndTheirVariants) {
  struct Case {
    const char* what;
    const char* stip1;  // nullptr: slot 1 unused
    const char* stip2;  // nullptr: slot 2 unused
    const char* caption;
  };
  const Case cases[] = {
      {"only slot 2, plain", nullptr, "None", "Battle Royal Details"},
      {"only slot 2, timed entry", nullptr, kTimedEntryVariant, "Cascade Royale Details"},
      {"one card-suit is captioned as plain", kExactCountVariant, nullptr, "Battle Royal Details"},
      {"two timed entry", kTimedEntryVariant, kTimedEntryVariant, "Cascade Royales Details"},
      {"timed entry and plain", kTimedEntryVariant, "None", "Battle Royals Details"},
      {"two card-suit", kExactCountVariant, kExactCountVariant, "Battle Royals Details"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture's SetUp runs once per test, so each case calls it again and also clears the show
    // and both slots; otherwise the previous case's bookings would still be on the card.
    SetUp();
    g.show = ShowContext{};
    g.battleroyals = BattleRoyals{};
    // Sets the results state whose button caption the final no-battle-royal case expects to stay
    // "OK".
    SetResultsOk(g);
    // A card-suit slot needs exactly 21 entrants, because the damaged-slot test shows 20 gives
    // only the winner's line; six are enough for the other variants.
    if (c.stip1) Book(0, c.stip1, Letters(std::string(c.stip1) == kExactCountVariant ? 21 : 6), "E1");
    if (c.stip2) Book(1, c.stip2, Letters(std::string(c.stip2) == kExactCountVariant ? 21 : 6), "E2", "Female");
    StdRng rng(7);
    RunBattleRoyals(g, rng);
    // The button caption stored on the run and the caption worked out from the game must agree: a
    // single timed-entry slot gives "Cascade Royale", two give the plural, and any other mix falls
    // back to "Battle Royal" or "Battle Royals".
    EXPECT_EQ(ResultsButtonCaption(g.run), c.caption);
    EXPECT_EQ(BattleRoyalDetailsCaption(g), c.caption);
    // Slot 1 unused: its run touches nothing of slot 1.
    if (!c.stip1) {
      // The commentary and details of the unused slot must stay empty.
      EXPECT_TRUE(S(0).details.empty() && S(0).commentary.empty());
    }
  }
  // No battle royal: no run and no caption.
  SetUp();
  g.show = ShowContext{};
  SetResultsOk(g);
  StdRng rng(1);
  RunBattleRoyals(g, rng);
  EXPECT_EQ(ResultsButtonCaption(g.run), "OK");
  EXPECT_EQ(BattleRoyalDetailsCaption(g), "");
}

// Three candidates over 3000 runs expect 1000 each; with a standard deviation near 26, a tolerance
// of 90 is about three and a half deviations, and the fixed seed makes the result repeatable.
TEST_F(Royal, AnAutoRunnerUpIsAnyEntrantButTheWinnerWithEqualChance) {
  std::map<std::string, int> drawn;
  StdRng rng(2026);
  for (int run = 0; run < 3000; ++run) {
    // Booking each run resets the runner-up to "Auto", so every run draws it anew.
    Book(0, "None", {"Ann", "Bea", "Cat", "Dot"}, "Bea");
    createbattleroyal(g, rng);
    ++drawn[S(0).runner];
  }
  // The winner, Bea, must never be drawn as runner-up.
  EXPECT_EQ(drawn.count("Bea"), 0u);
  for (const char* n : {"Ann", "Cat", "Dot"}) EXPECT_NEAR(drawn[n], 1000, 90) << n;

  // A runner-up the player fixed is kept; one equal to the winner (a stored card from before the
  // winner draw excluded it) or no entrant at all is drawn again.
  Book(0, "None", {"Ann", "Bea", "Cat", "Dot"}, "Bea", "Male", "Dot");
  createbattleroyal(g, rng);
  EXPECT_EQ(S(0).runner, "Dot");
  // "Bea" is the winner and "Zed" is not an entrant, so in both cases the fixed value is dropped
  // and a fresh runner-up is drawn from the other entrants.
  for (const char* fixed : {"Bea", "Zed"}) {
    for (int run = 0; run < 50; ++run) {
      Book(0, "None", {"Ann", "Bea", "Cat", "Dot"}, "Bea", "Male", fixed);
      createbattleroyal(g, rng);
      EXPECT_NE(S(0).runner, "Bea");
      EXPECT_NE(S(0).runner, "Zed");
    }
  }
}

TEST_F(Royal, AnAutoJokerIsTheHighestDrawOfACardSuitBattleRoyalOnly) {
  StdRng rng(3);
  Names names = Letters(21);
  Book(0, kExactCountVariant, names, "E5");
  // Index 4 is E5; 99 beats every booked popularity, which runs from 90 down to 70, so E5 must
  // become the joker even though it is also the winner.
  S(0).entrants[4][entrant::Pop] = "99";  // the winner has the highest draw
  createbattleroyal(g, rng);
  EXPECT_EQ(S(0).joker, "E5");

  // The plain and timed-entry variants leave "Auto" as it was.
  for (const char* stip : {"None", kTimedEntryVariant}) {
    Book(0, stip, Letters(6), "E1");
    S(0).entrants[5][entrant::Pop] = "99";
    createbattleroyal(g, rng);
    EXPECT_EQ(S(0).joker, "Auto") << stip;
  }
}

TEST_F(Royal, TwoBattleRoyalsKeepTheirOwnTellingAndOpenByGenderOnlyWhenAlike) {
  struct Case {
    const char* stip1;
    const char* stip2;
    const char* open1;  // the line that opens slot 1's commentary
    const char* open2;
  };
  // The opening names the gender only when both slots use the same variant; a plain slot always
  // opens with its entrant count and gender.
  const Case cases[] = {
      {kTimedEntryVariant, kTimedEntryVariant, "It's time for the men's Cascade Royale match!",
       "It's time for the women's Cascade Royale match!"},
      {kTimedEntryVariant, "None", "It's time for the Cascade Royale match!",
       "The bell rings and all 21 women go at it!"},
      {kExactCountVariant, kExactCountVariant, "It's time for the men's Jackpot Battle Royale!",
       "It's time for the women's Jackpot Battle Royale!"},
      {kExactCountVariant, kTimedEntryVariant, "It's time for the Jackpot Battle Royale!",
       "It's time for the Cascade Royale match!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stip1) + " / " + c.stip2);
    // Mack and Zora prefixes make the two slots' entrants distinguishable by substring, so any
    // name leaking from one telling into the other can be found.
    Book(0, c.stip1, Letters(21, "Mack"), "Mack3");
    Book(1, c.stip2, Letters(21, "Zora"), "Zora4", "Female");
    StdRng rng(11);
    RunBattleRoyals(g, rng);
    EXPECT_EQ(S(0).commentary.front(), c.open1);
    EXPECT_EQ(S(1).commentary.front(), c.open2);
    // Each telling names only its own entrants and keeps its own runner-up.
    for (const std::string& line : S(0).commentary) EXPECT_EQ(line.find("Zora"), std::string::npos) << line;
    for (const ResultsRow& r : S(1).details) EXPECT_EQ(r.text.find("Mack"), std::string::npos) << r.text;
    // Both runners-up must come from their own slot: the prefix test at position 0 returns 0 only
    // for a name that starts with the slot's prefix.
    EXPECT_EQ(S(0).runner.rfind("Mack", 0), 0u);
    EXPECT_EQ(S(1).runner.rfind("Zora", 0), 0u);
  }
}

TEST_F(Royal, DamagedSlotsTellOnlyTheirWinner) {
  struct Case {
    const char* what;
    const char* stip;
    int entrants;
    const char* winner;
  };
  // Each case breaks one condition the full telling needs: at least four entrants, any entrants, a
  // winner who is booked, or exactly 21 for the card-suit variant.
  const Case cases[] = {
      {"three entrants", "None", 3, "E1"},
      {"no entrants", kTimedEntryVariant, 0, "E1"},
      {"winner not an entrant", kTimedEntryVariant, 8, "Zed"},
      {"card-suit with 20", kExactCountVariant, 20, "E1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Book(0, c.stip, Letters(c.entrants), c.winner);
    ScriptedRng rng({0.0});  // the same draw forever: nothing may wait for another
    createbattleroyal(g, rng);
    // The heading names the plain variant "Battle Royal" and any other by its stipulation string.
    const std::string name = std::string(c.stip) == "None" ? "Battle Royal" : c.stip;
    // A damaged slot yields exactly six detail rows, the sixth being the winner heading, and no
    // commentary at all.
    ASSERT_EQ(S(0).details.size(), 6u);
    EXPECT_EQ(S(0).details[5].text, std::string(c.winner) + " wins the " + name);
    EXPECT_EQ(S(0).details[5].role, Role::Heading);
    EXPECT_TRUE(S(0).commentary.empty());
  }
}

// ---- Plain ----------------------------------------------------------------------------------------

TEST_F(Royal, PlainEliminatesEveryoneButTheFinalTwoOnceAndTheWinnerEndsIt) {
  StdRng rng(99);
  // n runs from 4, the smallest count that is not treated as damaged, up to 12, with 20 seeded
  // runs each.
  for (int n = 4; n <= 12; ++n) {
    for (int run = 0; run < 20; ++run) {
      SCOPED_TRACE(n);
      Book(0, "None", Letters(n), "E2");
      createbattleroyal(g, rng);
      const std::string R = S(0).runner;
      const Names reds = Reds(S(0).details);
      // n - 2 eliminations happen in the loop and the runner-up's is added last, giving n - 1 Red
      // rows; for n = 5 that is four.
      ASSERT_EQ(reds.size(), static_cast<std::size_t>(n - 1));
      EXPECT_EQ(reds.back(), R + " is eliminated by E2");
      int out = 0, made = 0;
      for (const EntrantRow& e : S(0).entrants) {
        // The winner and runner-up keep Eliminated "No"; the runner-up's loss appears only as the
        // last Red row and the final-two line.
        const bool kept = e[entrant::Name] == "E2" || e[entrant::Name] == R;
        EXPECT_EQ(e[entrant::Eliminated], kept ? "No" : "Yes") << e[entrant::Name];
        out += e[entrant::Eliminated] == "Yes";
        made += static_cast<int>(IntVal(e[entrant::Eliminations]));
        EXPECT_EQ(e[entrant::InRing], "Yes");  // untouched by the plain variant
        EXPECT_EQ(e[entrant::Counter], "0");
      }
      EXPECT_EQ(out, n - 2);
      // Every Red row credits one elimination to someone, so the credited totals add up to n - 1.
      EXPECT_EQ(made, n - 1);
      // The winner is credited at least with the runner-up.
      EXPECT_GE(IntVal(Entrant(0, "E2")[entrant::Eliminations]), 1);
      // R's elimination is told only by the final-two line.
      const Names& c = S(0).commentary;
      EXPECT_EQ(CountStarting(c, "It's down to the final two, "), 1);
      // Sorted by eliminations made, the leader named under "Most Eliminations".
      const EntrantRow& top = S(0).entrants[0];
      EXPECT_EQ(S(0).details.back().text, top[entrant::Name] + " (" + top[entrant::Eliminations] + ")");
    }
  }
}

// Five entrants, winner E1, runner-up E2 (fixed): every draw scripted.
TEST_F(Royal, PlainGoldenRun) {
  Book(0, "None", {"E1", "E2", "E3", "E4", "E5"}, "E1", "Male", "E2");
  // Victims are drawn only from entrants other than the winner and runner-up, hence the pool {E3,
  // E4, E5} in step 1; eliminators come from everyone still in except the victim. A fake-out
  // starts only on draw 1 of 30.
  ScriptedRng rng = Script({
      // step 1: victim E4 (2 of {E3,E4,E5}), eliminator E3 (3 of {E1,E2,E3,E5}); one pause;
      // fake-out with A = B (E1 twice): nothing; sentence 3 (two lines)
      {2, 3}, {3, 4}, {1, 3}, {1, 30}, {1, 4}, {1, 4}, {3, 21},
      // step 2: victim E3 (1 of {E3,E5}), eliminator E5 (3 of {E1,E2,E5}); no pause; fake-out
      // kind 4 with A = E2, B = E1; sentence 21
      {1, 2}, {3, 3}, {3, 3}, {1, 30}, {2, 3}, {1, 3}, {4, 4}, {21, 21},
      // step 3: victim E5, eliminator E1; two pauses; no fake-out; sentence 6
      {1, 1}, {1, 2}, {2, 3}, {2, 30}, {6, 21},
      // final two in the order W, R
      {2, 2},
  });
  createbattleroyal(g, rng);
  EXPECT_EQ(S(0).commentary, (Names{
                                 "The bell rings and all 5 men go at it!",
                                 " ",
                                 "E4 and E3 both go over the top rope!",
                                 "E3 manages to hang on, but E4 is eliminated!",
                                 "E1 disposes of E2!",
                                 "Wait a minute!",
                                 "E2's feet didn't touch the floor!",
                                 "E2 is still in the match!",
                                 " ",
                                 "E3 takes a nasty spill to the outside, courtesy of E5!",
                                 " ",
                                 " ",
                                 "E1 disposes of E5!",
                                 "It's down to the final two, E1 and E2!",
                                 " ",
                                 " ",
                             }));
  // Row 3 stays blank in the plain variant; rows 4 to 7 are the four eliminations, and E1 is
  // credited with two (E5 and E2).
  EXPECT_EQ(Texts(S(0).details), (Names{"", "Battle Royal Match Details", "", "", "E4 is eliminated by E3",
                                        "E3 is eliminated by E5", "E5 is eliminated by E1", "E2 is eliminated by E1",
                                        "", "E1 wins the Battle Royal", "", "Most Eliminations", "E1 (2)"}));
  const auto& d = S(0).details;
  EXPECT_EQ(d[1].role, Role::Heading);
  EXPECT_TRUE(d[1].bold);
  EXPECT_EQ(d[1].pointSize, 18);
  // 495 twips is 24.75 points, the row height paired with the 18-point heading.
  EXPECT_EQ(d[1].heightTwips, 495);
  for (std::size_t r : {4u, 5u, 6u, 7u}) EXPECT_EQ(d[r].role, Role::Red) << r;
  EXPECT_EQ(d[9].role, Role::Heading);
  EXPECT_EQ(d[11].role, Role::Heading);
  EXPECT_EQ(d[12].role, Role::Plain);
  EXPECT_FALSE(d[12].bold);
  EXPECT_EQ(Entrant(0, "E3")[entrant::Eliminations], "1");
  EXPECT_EQ(Entrant(0, "E5")[entrant::Eliminations], "1");
}

// ---- Card suits -----------------------------------------------------------------------------------

TEST_F(Royal, CardSuitDealsFourSuitsTheJokerLastAndEliminatesNineteenInTheLoop) {
  StdRng rng(5);
  for (int run = 0; run < 60; ++run) {
    // Odd runs also book slot 1 with female F entrants, and the checks read the slot chosen for
    // that run.
    const int slot = run % 2;
    Book(0, kExactCountVariant, Letters(21), "E7", "Male");
    if (slot == 1) Book(1, kExactCountVariant, Letters(21, "F"), "F7", "Female");
    RunBattleRoyals(g, rng);
    const BattleRoyalSlot& s = S(slot);
    const std::string W = slot ? "F7" : "E7", R = s.runner, J = s.joker;
    const Names reds = Reds(s.details);
    // Nineteen eliminations in the loop plus the runner-up's make 20 Red rows.
    ASSERT_EQ(reds.size(), 20u);
    EXPECT_EQ(reds.back(), R + " is eliminated by " + W);
    const Names& c = s.commentary;
    EXPECT_EQ(CountOf(c, "It's now time to find out who drew the Joker card..."), 1);
    EXPECT_EQ(CountOf(c, J + " is the final entrant into this Jackpot Battle Royale!"), 1);
    // The first suit enters at the bell, so only three later suits are called.
    EXPECT_EQ(CountOf(c, "It's time for the next suit to enter!"), 3);
    // Slot 2 calls every suit's fifth member with "And ".
    EXPECT_EQ(CountStarting(c, "And "), slot ? 4 : 0);
    const Names rows = Texts(s.details);
    EXPECT_EQ(CountOf(rows, J + " enters as the Joker"), 1);
    // "All participants have now entered" right after the Joker.
    const auto joker = std::find(rows.begin(), rows.end(), J + " enters as the Joker");
    // Guards the dereference below: the Joker row must not be the last row.
    ASSERT_NE(joker + 1, rows.end());
    EXPECT_EQ(*(joker + 1), "All participants have now entered");
    int entered = 0;
    for (const EntrantRow& e : s.entrants) {
      entered += e[entrant::InRing] == "Yes";
      const bool kept = e[entrant::Name] == W || e[entrant::Name] == R;
      EXPECT_EQ(e[entrant::Eliminated], kept ? "No" : "Yes");
    }
    // By the end every one of the 21 has entered the ring, including those eliminated.
    EXPECT_EQ(entered, 21);
    // The three statistics, each one name.
    const std::size_t n = rows.size();
    EXPECT_EQ(rows[n - 8], "Longest Stay");
    EXPECT_EQ(rows[n - 5], "Shortest Stay");
    EXPECT_EQ(rows[n - 2], "Most Eliminations");
  }
}

TEST_F(Royal, CardSuitNextSuits) {
  struct Case {
    int first, second, third;  // draws of 1..4, 1..3, 1..2
    Names suits;               // the four suits in order of entry
  };
  const Case cases[] = {
      {1, 3, 1, {"Hearts", "Clubs", "Diamonds", "Spades"}},
      {1, 3, 2, {"Hearts", "Clubs", "Spades", "Diamonds"}},
      {2, 1, 2, {"Diamonds", "Hearts", "Clubs", "Spades"}},
      {3, 2, 1, {"Clubs", "Spades", "Hearts", "Diamonds"}},
      {4, 3, 2, {"Spades", "Clubs", "Diamonds", "Hearts"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suits[0]);
    Book(0, kExactCountVariant, Letters(21), "E1", "Male", "E2");
    // First suit; five picks; a fight without eliminations (draw 1 of 26) before each next suit.
    std::vector<std::pair<int, int>> d{{c.first, 4}, {1, 20}, {1, 19}, {1, 18}, {1, 17}, {1, 16}, {1, 26}, {c.second, 3}};
    for (int k = 15; k > 10; --k) d.push_back({1, k});
    d.insert(d.end(), {{1, 26}, {c.third, 2}});
    std::vector<double> v;
    for (auto [k, n] : d) v.push_back((k - 0.5) / n);
    // Trailing zeros take the first choice of every remaining draw.
    v.push_back(0.0);
    ScriptedRng rng(v);
    createbattleroyal(g, rng);
    Names called;
    for (const std::string& line : S(0).commentary)
      if (line.rfind("It's the ", 0) == 0) called.push_back(line.substr(9, line.size() - 10));
    EXPECT_EQ(S(0).commentary[1], "First to enter will be the " + c.suits[0] + "!");
    EXPECT_EQ(called, (Names{c.suits[1], c.suits[2], c.suits[3]}));
  }
}

// 21 entrants, winner E1, runner-up E2, Joker E21 (lowest draw, set by the player): the suits
// fall as the draws say; the fixture pins every line and row.
TEST_F(Royal, CardSuitGoldenRun) {
  BattleRoyalSlot& s = Book(0, kExactCountVariant, Letters(21), "E1", "Male", "E2");
  // E21 holds the lowest booked popularity (70); setting it by hand shows that a player's joker
  // choice is kept.
  s.joker = "E21";
  std::vector<double> v;
  // Every draw takes the first choice (r = 0): picks take the list's head, bands their lowest.
  // The first suit fight's band is pushed to 2 eliminations with a high draw.
  v.assign(6, 0.0);                          // suit 1 Hearts and its five picks
  // 0.7 times 26 is 18.2, so the draw lands in part 19 of 26.
  v.push_back(0.7);                          // fight 1: draw 19 of 26 -> 2
  for (int i = 0; i < 400; ++i) v.push_back(0.0);
  ScriptedRng rng(v);
  createbattleroyal(g, rng);
  const Names expectedStart{
      "It's time for the Jackpot Battle Royale!",
      "First to enter will be the Hearts!",
      "Making up the Hearts are...",
      "E1!", "E2!", "E3!", "E4!", "E5!",
      "The bell rings and this match gets underway!",
      " ",
      "E3 is sent tumbling to the outside by E1!",  // fake-out draw 1 of 30 picks A = B = E1: nothing
      " ",
      "E4 is sent tumbling to the outside by E1!",
      " ",
      "It's time for the next suit to enter!",
      "It's the Diamonds!",
      "Making up the Diamonds we have...",
      "E6!", "E7!", "E8!", "E9!", "E10!",
  };
  const Names& c = S(0).commentary;
  ASSERT_GE(c.size(), expectedStart.size());
  // Compares only the opening lines, since the guard above ensures there are at least that many.
  EXPECT_EQ(Names(c.begin(), c.begin() + static_cast<long>(expectedStart.size())), expectedStart);
  const Names rows = Texts(S(0).details);
  EXPECT_EQ(Names(rows.begin(), rows.begin() + 6),
            (Names{"", "Jackpot Battle Royale Details", "", "E1, E2, E3, E4 and E5 enter first as the Hearts",
                   "E3 is eliminated by E1", "E4 is eliminated by E1"}));
  // Suit entry rows are marked fitted.
  EXPECT_TRUE(S(0).details[3].fitted);
  EXPECT_EQ(rows[6], "E6, E7, E8, E9 and E10 enter as the Diamonds");
  EXPECT_TRUE(S(0).details[6].fitted);
  // The rest: first of every band, the eliminations as picked.
  EXPECT_EQ(Names(rows.begin() + 7, rows.end()),
            (Names{"E11, E12, E13, E14 and E15 enter as the Spades",
                   "E16, E17, E18, E19 and E20 enter as the Clubs",
                   "E5 is eliminated by E1",
                   "E21 enters as the Joker",
                   "All participants have now entered",
                   "E6 is eliminated by E1", "E7 is eliminated by E1", "E8 is eliminated by E1",
                   "E9 is eliminated by E1", "E10 is eliminated by E1", "E11 is eliminated by E1",
                   "E12 is eliminated by E1", "E13 is eliminated by E1", "E14 is eliminated by E1",
                   "E15 is eliminated by E1", "E16 is eliminated by E1", "E17 is eliminated by E1",
                   "E18 is eliminated by E1", "E19 is eliminated by E1", "E20 is eliminated by E1",
                   "E21 is eliminated by E1",
                   "E2 is eliminated by E1", "", "E1 wins the Jackpot Battle Royale",
                   "", "Longest Stay", "E1", "", "Shortest Stay", "E3", "", "Most Eliminations", "E1 (20)"}));
  // Stays: E1 and E2 were in from the first suit to the end, plus the completion.
  EXPECT_EQ(Entrant(0, "E3")[entrant::Counter], "0");
  EXPECT_EQ(Entrant(0, "E4")[entrant::Counter], "1");
  // Counter holds each entrant's stay; E3, out first, has 0 and E4 has 1.
  const long long w = IntVal(Entrant(0, "E1")[entrant::Counter]), r = IntVal(Entrant(0, "E2")[entrant::Counter]);
  // The winner and runner-up stay equally long until the completion, which adds one more to the
  // winner only.
  EXPECT_EQ(w, r + 1);
  const auto joker = std::find(c.begin(), c.end(), "It's now time to find out who drew the Joker card...");
  ASSERT_NE(joker, c.end());
  EXPECT_EQ(Names(joker, joker + 5), (Names{"It's now time to find out who drew the Joker card...", "...", "It's E21!",
                                            "E21 is the final entrant into this Jackpot Battle Royale!", " "}));
  // With every draw at zero the final two are named runner-up first.
  EXPECT_EQ(Names(c.end() - 5, c.end()), (Names{" ", " ", "It's down to the final two, E2 and E1!", " ", " "}));
}

// ---- Timed entry ----------------------------------------------------------------------------------

TEST_F(Royal, TimedEntryNumbersEveryEntrantOnceAndEndsOnTheFinalTwo) {
  StdRng rng(17);
  // Counts from the smallest undamaged field of four up to 60, with ten seeded runs each.
  for (int n : {4, 5, 9, 30, 60}) {
    for (int run = 0; run < 10; ++run) {
      SCOPED_TRACE(n);
      Book(0, kTimedEntryVariant, Letters(n), "E3");
      createbattleroyal(g, rng);
      const Names rows = Texts(S(0).details);
      const Names& c = S(0).commentary;
      // Entry numbers 1..n without gaps, in the grid and (from 3) in the commentary.
      Names numbered;
      for (const std::string& r : rows)
        if (auto at = r.find(" enters as #"); at != std::string::npos) numbered.push_back(r.substr(at + 12));
      ASSERT_EQ(numbered.size(), static_cast<std::size_t>(n));
      for (int k = 1; k <= n; ++k) EXPECT_EQ(numbered[static_cast<std::size_t>(k - 1)], std::to_string(k));
      int announced = 0;
      for (const std::string& l : c) announced += l.find(" enters the match as #") != std::string::npos;
      // Entrants 1 and 2 are announced by their own opening lines, so only entrants 3 to n use the
      // "enters the match as #" line, giving n - 2 of them.
      EXPECT_EQ(announced, n - 2);
      // "All participants have now entered" once, right after entrant n.
      EXPECT_EQ(CountOf(rows, "All participants have now entered"), 1);
      const auto all = std::find(rows.begin(), rows.end(), "All participants have now entered");
      // The row before "All participants have now entered" must be the entry of entrant n.
      EXPECT_NE((all - 1)->find(" enters as #" + std::to_string(n)), std::string::npos);
      EXPECT_TRUE(S(0).details[static_cast<std::size_t>(all - rows.begin())].italic);
      const Names reds = Reds(S(0).details);
      ASSERT_EQ(reds.size(), static_cast<std::size_t>(n - 1));
      EXPECT_EQ(reds.back(), S(0).runner + " is eliminated by E3");
      // At the end every entrant is marked in the ring.
      for (const EntrantRow& e : S(0).entrants) EXPECT_EQ(e[entrant::InRing], "Yes");
      EXPECT_EQ(rows[rows.size() - 2], "Most Eliminations");
    }
  }
}

// Six entrants, winner E1 and runner-up E2 drawn as numbers 1 and 2: the first interval has
// nobody to eliminate (count -1: both gain 4), the second one eligible (count 0).
TEST_F(Royal, TimedEntryGoldenRun) {
  Book(0, kTimedEntryVariant, Letters(6), "E1", "Male", "E2");
  // Each interval draw of 28 sets how many may be eliminated, capped by who can be eliminated at
  // the time; after the last entry every interval eliminates one until the final two remain.
  ScriptedRng rng = Script({
      {1, 6}, {1, 5},            // entrants 1 and 2: E1, E2
      {28, 28},                  // interval 1: 3 -> capped to -1
      {1, 4},                    // entrant 3: E3
      {28, 28},                  // interval 2: 3 -> capped to 0
      {1, 3},                    // entrant 4: E4
      {16, 28},                  // interval 3: 1; no fake-out; E3 by E4; sentence 2
      {2, 30}, {1, 2}, {3, 3}, {2, 21},
      {2, 2},                    // entrant 5: E6
      {1, 28},                   // interval 4: 0
      {1, 1},                    // entrant 6: E5
      // interval 5, nobody waits: 1; fake-out of kind 3, A = E4 and B = E6; E4 by E5; sentence 5
      {1, 28}, {1, 30}, {3, 5}, {4, 5}, {3, 4}, {1, 3}, {4, 4}, {5, 21},
      {1, 28}, {2, 30}, {1, 2}, {1, 3}, {10, 21},   // interval 6: E6 by E1
      {1, 28}, {2, 30}, {1, 1}, {2, 2}, {21, 21},   // interval 7: E5 by E2
      {1, 2},                    // the final two named R, W
  });
  createbattleroyal(g, rng);
  EXPECT_EQ(S(0).commentary, (Names{
                                 "It's time for the Cascade Royale match!",
                                 "Let's find out who drew numbers 1 and 2!",
                                 "Entrant number 1...",
                                 "E1!",
                                 " ",
                                 "And now, entrant number 2...",
                                 "It's E2!",
                                 "The bell rings and this Cascade Royale match is underway!",
                                 " ",
                                 " ",
                                 "E3 enters the match as #3!",
                                 " ",
                                 "E4 enters the match as #4!",
                                 " ",
                                 "E4 throws E3 over the top rope to the floor!",
                                 " ",
                                 "E6 enters the match as #5!",
                                 " ",
                                 "E5 enters the match as #6!",
                                 "E4 is eliminated by E6!",
                                 "Wait a minute!",
                                 "E4's feet didn't touch the floor!",
                                 "E4 is still in the match!",
                                 " ",
                                 "E4 is eliminated by E5!",
                                 " ",
                                 " ",
                                 "E1 disposes of E6!",
                                 " ",
                                 " ",
                                 "E5 takes a nasty spill to the outside, courtesy of E2!",
                                 " ",
                                 "It's down to the final two, E2 and E1!",
                                 " ",
                                 " ",
                             }));
  EXPECT_EQ(Texts(S(0).details),
            (Names{"", "Cascade Royale Match Details", "", "E1 enters as #1", "E2 enters as #2", "E3 enters as #3",
                   "E4 enters as #4", "E3 is eliminated by E4", "E6 enters as #5", "E5 enters as #6",
                   "All participants have now entered", "E4 is eliminated by E5", "E6 is eliminated by E1",
                   "E5 is eliminated by E2", "E2 is eliminated by E1", "", "E1 wins the Cascade Royale", "",
                   "Longest Stay", "E1", "", "Shortest Stay", "E3", "", "Most Eliminations", "E1 (2)"}));
  // Stays in thirds of an interval. E1: 4 (count -1), 3, 1 + 2, 3, 1 + 2, 1 + 2, 1 + 2, then the
  // winner's 2; E2 the same with the runner-up's 1. A later entrant gains from the interval after
  // his entry; the first one out in an interval gains nothing in it.
  const std::map<std::string, std::string> stays = {{"E1", "24"}, {"E2", "23"}, {"E3", "3"},
                                                    {"E4", "6"},  {"E5", "6"},  {"E6", "6"}};
  // E1's parts add up as 4 + 3 + 3 + 3 + 3 + 3 + 3 + 2 = 24, and E2's end with 1 instead of 2,
  // giving 23.
  for (const auto& [name, stay] : stays) EXPECT_EQ(Entrant(0, name)[entrant::Counter], stay) << name;
  // Row 10 is "All participants have now entered": a heading in italic, not bold; row 9, the last
  // entry, is plain.
  EXPECT_EQ(S(0).details[10].role, Role::Heading);
  EXPECT_TRUE(S(0).details[10].italic);
  EXPECT_FALSE(S(0).details[10].bold);
  EXPECT_EQ(S(0).details[9].role, Role::Plain);
}

// ---- Entrance trivia ------------------------------------------------------------------------------

TEST(EntranceTrivia, ChoosesByEntryNumberThenByExactName) {
  const EntranceTriviaTable& t = ShippedEntranceTrivia();
  // The first name key of the shipped table and its line act as a known exact match.
  const std::string key(t.names[0].name), keyLine(t.names[0].line);
  const EntryTrivia* five = nullptr;
  const EntryTrivia* thirty = nullptr;
  for (const EntryTrivia& e : t.entries) {
    // Keeps pointers to the table's facts for entry numbers 5 and 30, so the expected lines come
    // from the table itself.
    if (e.entry == 5) five = &e;
    if (e.entry == 30) thirty = &e;
  }
  // The cases below need both entries to exist.
  ASSERT_TRUE(five && thirty);
  struct Case {
    const char* what;
    int entry;
    std::string name;
    int which;
    std::initializer_list<std::pair<int, int>> draws;
    Names lines;
  };
  // Entry 1 chooses alternative A or B with a 1-of-2 draw; entry 5 uses its fact on draw 1 of 5
  // and otherwise falls back to the name key; a name matches only when it is exactly equal, so a
  // change of case or a trailing blank finds nothing.
  const Case cases[] = {
      {"entry 1, alternative A", 1, "Nobody", 1, {{1, 2}}, {std::string(t.firstA), FirstEntryFollowUpA("Nobody")}},
      {"entry 1, alternative B, a name key too", 1, key, 1, {{2, 2}}, {std::string(t.firstB), FirstEntryFollowUpB(key)}},
      {"entry 2, unknown name", 2, "Nobody", 1, {}, {}},
      {"entry 5 wins its draw over a name key", 5, key, 1, {{1, 5}}, {std::string(five->fact), "   "}},
      {"entry 5 loses its draw: the name key", 5, key, 1, {{2, 5}}, {keyLine}},
      {"entry 30: two lines, no spacer", 30, "Nobody", 2, {{1, 5}}, {std::string(thirty->fact), std::string(thirty->second)}},
      {"a name in another case", 2, ToLower(key), 1, {}, {}},
      {"a name with a trailing blank", 2, key + " ", 1, {}, {}},
      {"an empty name", 7, "", 1, {}, {}},
      {"battle royal 3", 2, key, 3, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleRoyals royals;
    ScriptedRng rng = Script(c.draws);
    EntranceTrivia(royals, rng, c.entry, c.name, c.which);
    // which 2 writes to slot index 1 and any other value is checked at index 0; for which 3 both
    // slots must stay empty.
    const std::size_t k = c.which == 2 ? 1 : 0;
    EXPECT_EQ(royals.royals[k].commentary, c.lines);
    EXPECT_TRUE(royals.royals[1 - k].commentary.empty());
  }
}

TEST_F(Royal, TriviaOnlyOnTheFlagshipsJanuaryBigShowOfAGameBegunOnThePacksStartDay) {
  const EntranceTriviaTable& t = ShippedEntranceTrivia();
  // Sets the promotion, the current date and the game's start date, then asks whether trivia
  // applies on that day.
  const auto day = [&](const std::string& prom, const std::string& today, const std::string& start) {
    g.maindata[md::OwnPromotion] = prom;
    g.fulldate = today;
    g.maindata[md::GameStartDate] = start;
    return EntranceTriviaDay(g);
  };
  const std::string prom(t.promotion);
  EXPECT_TRUE(day(prom, "Sunday 26th January 2025", "Monday 6th January 2025"));
  // A promotion other than the table's, a later year or an unreadable start date each turn trivia
  // off.
  EXPECT_FALSE(day("IVA", "Sunday 26th January 2025", "Monday 6th January 2025"));
  EXPECT_FALSE(day(prom, "Sunday 26th January 2026", "Monday 6th January 2025"));
  EXPECT_FALSE(day(prom, "Sunday 26th January 2025", "Unknown"));

  // On the day, entrant 1's announcement is followed by trivia when the 1-in-3 draw gives 1.
  day(prom, "Sunday 26th January 2025", "Monday 6th January 2025");
  Book(0, kTimedEntryVariant, Letters(4), "E1", "Male", "E2");
  // Entrant 1 is drawn as E1 from four, and the 1-in-3 trivia draw gives 1.
  ScriptedRng rng = Script({{1, 4}, {1, 3}, {1, 3}, {1, 2}});
  createbattleroyal(g, rng);
  const Names& c = S(0).commentary;
  EXPECT_EQ(c[4], std::string(t.firstA));
  EXPECT_EQ(c[5], FirstEntryFollowUpA("E1"));
  EXPECT_EQ(c[6], " ");
}

}  // namespace
}  // namespace tb
