// The shipped commentary scripts read by the game's own matcher: every match type and win type
// gets a told finish, and every story kind finds a script.
#include <gtest/gtest.h>

#include "data/listfile.h"
#include "data/maindata.h"
#include "match/battle_royal.h"
#include "match/finishes.h"
#include "match/show_fixture.h"
#include "support/fakes.h"

namespace tb::test {
namespace {

// Each test starts from ten plain wrestlers, W1 to W10, with odd numbers Face and even numbers
// Heel and short names S1 to S10. The scripts are the shipped asset files copied into a scratch
// folder, so what is proved here is the content of those files and not records built by hand.
class ShippedScripts : public ShowWorld {
 public:
  ScratchFolder dir;
  void SetUp() override {
    ShowWorld::SetUp();
    dir.CopyAssets();
    // Every match type below looks up its stipulation row, so a stipulations file that cannot be
    // read stops the test here rather than failing every case later.
    ASSERT_TRUE(ReadListFile(dir.folder().Data() / "stipulations.tb1", g.stipulations));
    for (int k = 1; k <= 10; ++k) {
      Add({"W" + Str(k)});
      const std::size_t i = g.roster.size() - 1;
      // "no" for both stable and manager keeps every wrestler out of stable and manager
      // conditions, so only the match type and win type decide which records fit.
      g.roster.stable[i] = g.roster.manager[i] = "no";
      g.roster.faceheel[i] = k % 2 ? "Face" : "Heel";
      g.roster.shortname[i] = "S" + Str(k);
    }
    // Ten "N" entries, one for each card position that a finish or segment may mark as done.
    g.run.titlechecks.assign(10, "N");
    g.run.intchecks.assign(10, "N");
    g.show.televised = "TV";
    rng = ScriptedRng({0.3, 0.6, 0.1});
  }
  // Only the lines that this one createending call appends are returned. Taking the size before
  // the call leaves earlier blocks out of the result.
  tb::List Finish(int n) {
    const std::size_t from = g.commentary.size();
    g.show.thismatchnum = n;
    createending(g, rng, dir.folder().Data());
    // The offset is cast to long because iterator arithmetic takes a signed difference.
    return tb::List(g.commentary.begin() + static_cast<long>(from), g.commentary.end());
  }
};

// Every known match type is tried with both a Normal and a DQ win, so each pair must find at least
// one shipped record.
TEST_F(ShippedScripts, EveryMatchTypeAndWinTypeGetsATold) {
  for (const MatchTypeInfo& t : MatchTypes()) {
    for (const char* wintype : {"Normal", "DQ"}) {
      const std::string type(t.name);
      SCOPED_TRACE(type + " " + wintype);
      g.commentary.clear();
      // "500" is no match's base, since match 1's base is "0". It is reset before each case so
      // that no battle royal slot is tied to match 1 unless the type below is Battle Royal.
      g.show.BattleRoyalNum1 = "500";
      // A type with ParticipantsNeeded of zero has no fixed size, so six wrestlers are booked for
      // it.
      const int people = t.ParticipantsNeeded ? t.ParticipantsNeeded : 6;
      Book(1, type);
      for (int k = 1; k <= people; ++k) Set(g.matches, card::Participant(k), "W" + Str(k));
      for (int s = 1; s <= t.sideNames; ++s) Set(g.matches, card::TeamName(s), "Side " + Str(s));
      // A type with named sides is won by a side name, and any other type by the wrestler W1.
      Win(1, t.sideNames ? "Side 1" : "W1", wintype);
      // The comma operator runs both assignments under the one if. This points slot 0 at match 1's
      // base "0" and gives it a runner-up.
      if (type == "Battle Royal") g.show.BattleRoyalNum1 = "0", g.battleroyals.royals[0].runner = "W2";
      const tb::List block = Finish(1);
      // Four lines are the start marker, the base, at least one told line and the end marker.
      ASSERT_GE(block.size(), 4u);
      // No turn is planned and no feud is set, so the story stays Normal for every type.
      EXPECT_EQ(g.run.finish.StoryKind, "Normal");
    }
  }
}

// A battle royal's block: its marker and base, then its own telling, then the finish.
TEST_F(ShippedScripts, ABattleRoyalsTellingStandsBeforeItsFinish) {
  Book(1, "Battle Royal");
  Win(1, "W1");
  g.show.BattleRoyalNum1 = "0";
  g.show.BattleRoyalGender1 = "Male";
  BattleRoyalSlot& s = g.battleroyals.royals[0];
  // Six male entrants are placed in slot 0, and numberchosen says that all six take part.
  for (int k = 1; k <= 6; ++k) s.entrants.push_back({"W" + Str(k), "Male", "Technical", "50", "Yes", "Yes", "No", "0", "0", "50"});
  s.numberchosen = 6;
  // RunBattleRoyals writes the slot's own telling, which the finish then copies into match 1's
  // block.
  RunBattleRoyals(g, rng);
  ASSERT_FALSE(s.commentary.empty());
  const tb::List block = Finish(1);
  // More than the telling plus three lines means that at least one finish line follows the
  // telling, besides the marker, the base and the end marker.
  ASSERT_GT(block.size(), s.commentary.size() + 3);
  EXPECT_EQ(block[0], "-MATCH-");
  EXPECT_EQ(block[1], "0");
  // The telling sits right after the marker and the base, whole and in its own order.
  EXPECT_EQ(tb::List(block.begin() + 2, block.begin() + 2 + static_cast<long>(s.commentary.size())), s.commentary);
  EXPECT_EQ(block.back(), "-ENDMATCH-");
}

// Every story kind (turn, feud, talk show and interview) must reach a shipped script, whichever
// side the story's wrestler is on.
TEST_F(ShippedScripts, EveryStoryKindFindsAScript) {
  // A planned turn in singles and in a tag match, on the winning and the losing side.
  for (const char* type : {"Singles", "Tag Team"}) {
    for (const char* winner : {"W1", "W3"}) {
      SCOPED_TRACE(std::string(type) + " " + winner);
      const bool tag = std::string(type) == "Tag Team";
      Book(1, type);
      for (int k = 1; k <= (tag ? 4 : 2); ++k) Set(g.matches, card::Participant(k), "W" + Str(k));
      Teams(1, {"Side 1", "Side 2"});
      // "W3" stands for W1 losing: in singles the winner becomes W2, and in a tag match Side 2,
      // which holds W3 and W4.
      Win(1, tag ? (std::string(winner) == "W1" ? "Side 1" : "Side 2") : (std::string(winner) == "W1" ? "W1" : "W2"));
      // One planned turn of six fields: W1 goes from Face to Heel at the Mid position.
      g.turns = {"W1", "Face", "Heel", "Mid", "no", "All"};
      Finish(1);
      EXPECT_EQ(g.run.finish.StoryKind, "Turn");
      // A turn that has been told is removed from the plan.
      EXPECT_TRUE(g.turns.empty());
    }
  }
  // Feuds of both kinds, the feud side winning and losing.
  for (const char* kind : {"Singles", "Tag Team"}) {
    for (const char* winner : {"W1", "W5"}) {
      SCOPED_TRACE(std::string(kind) + " feud, winner " + winner);
      const bool tag = std::string(kind) == "Tag Team";
      // Resetting the used-this-show flags lets feud slot 1 be chosen again on each pass.
      g.run.FeudUsedThisShow = {};
      Md(md::FeudType(1), kind);
      Md(md::FeudState(1), "Hot");
      Md(md::FeudHeat(1), "10");
      // Feud slot 1 holds W1 to W4 for a tag feud, and W1 and W2 with two empty fields for a
      // singles feud. The match below books W1 with W5 (and W2 and W6), so the other rivals are
      // absent, which is what makes a feud finish.
      for (int k = 0; k < 4; ++k) Md(md::FeudWrestler1(1) + static_cast<std::size_t>(k), tag || k < 2 ? "W" + Str(k + 1) : "");
      Md(md::FeudTeam1Name(1), "One");
      Md(md::FeudTeam2Name(1), "Two");
      Book(1, kind);
      const std::vector<std::string> who = tag ? std::vector<std::string>{"W1", "W2", "W5", "W6"} : std::vector<std::string>{"W1", "W5"};
      for (int k = 1; k <= static_cast<int>(who.size()); ++k) Set(g.matches, card::Participant(k), who[static_cast<std::size_t>(k - 1)]);
      Teams(1, {"One", "Five"});
      Win(1, tag ? (std::string(winner) == "W1" ? "One" : "Five") : winner);
      Finish(1);
      EXPECT_EQ(g.run.finish.StoryKind, "Feud");
      // Heat started at 10, so any telling of the feud finish must raise it.
      EXPECT_GT(IntVal(g.maindata[md::FeudHeat(1)]), 10);
    }
  }
  // A talk show, and interviews of both feud kinds without an interviewer.
  g.show.hostoftalkshow = "W9";
  g.show.talkshowsegment = "The Pit";
  for (const char* kind : {"Singles", "Tag Team"}) {
    for (bool talk : {true, false}) {
      // A tag feud has no talk show case; only its interview is tried.
      if (talk && std::string(kind) == "Tag Team") continue;
      SCOPED_TRACE(std::string(kind) + (talk ? " talk show" : " interview"));
      g.run.FeudUsedThisShow = {};
      g.run.TalkShowUsedThisShow = false;
      Md(md::FeudType(1), kind);
      g.commentary.clear();
      // The third draw picks the kind of segment: 0.99 the talk show and 0.0 an interview.
      rng = ScriptedRng({0.0, 0.0, talk ? 0.99 : 0.0, 0.0});
      g.show.thismatchnum = 2;
      interview(g, rng, dir.folder().Data());
      // Three lines at least: the segment markers and one told line.
      ASSERT_GE(g.commentary.size(), 3u);
      EXPECT_EQ(g.run.segment.talkShow, talk);
      EXPECT_EQ(g.run.TalkShowUsedThisShow, talk);
    }
  }
}

}  // namespace
}  // namespace tb::test
