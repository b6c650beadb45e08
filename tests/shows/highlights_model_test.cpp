/*
 * Tests HighlightsModel, which plays a show's commentary script step by step. Start reads the
 * commentary speed and heading, and each Tick advances a timer through Line, Card, Reveal and
 * Final steps, sets the next interval in milliseconds, updates the view, and returns Results once
 * the show is done. Faster and Slower change the speed level, and Skip asks through p before
 * cutting to the results. The fixture uses speed 10, an images folder and automatic profile
 * pictures, and PlayOnly writes the script for a single match block.
 */
#include "shows/highlights_model.h"

#include <gtest/gtest.h>

#include "match/show_fixture.h"
#include "shows/after_show.h"
#include "world/championship.h"

namespace tb::test {
namespace {

using T = HighlightsTimer;

class Highlights : public ShowWorld {
 public:
  HighlightsModel h;
  ScratchFolder scratch;
  // Pictures are looked up under the scratch folder, so each test controls which files exist.
  GameFolder folder = scratch.folder();

  void SetUp() override {
    ShowWorld::SetUp();
    // Level 10 makes every Line step last 100 ms.
    Md(md::CommentarySpeed, "10");
    Md(md::ImagesFolder, "Images\\");
    Md(md::AutoProfilePicture, "On");
    g.run.highlightsHeading = "Friday Night";
  }
  HighlightsNext Tick() { return h.Tick(g, rng, folder); }
  // Ticks until the timer is `t` (at most 50 ticks).
  void TickUntil(T t) {
    // Capped at 50 ticks, so a timer that is never reached fails the assert instead of looping
    // forever.
    for (int k = 0; k < 50 && h.Timer() != t; ++k) Tick();
    ASSERT_EQ(h.Timer(), t);
  }
  const HighlightsView& V() const { return h.View(); }
  // Writes a placeholder file at Images/People/<name>.jpg, which is enough for that name to count
  // as having a picture.
  void Picture(const std::string& name) { scratch.WriteList(fs::path("Images") / "People" / (name + ".jpg"), {"x"}); }
  // The card and reveal of match n alone.
  void PlayOnly(int n) {
    // A block's number is 20 per earlier match, so match 1 gets "0" and match 2 gets "20", as in
    // the other scripts.
    g.commentary = {"-MATCH-", Str(20 * (n - 1)), "line", "-ENDMATCH-"};
    g.show.numofmatches = n;
    // Marking match n as the current match means no later block is asked for.
    g.show.thismatchnum = n;
    h.Start(g);
  }
};

TEST_F(Highlights, PlaysTheShowTickByTick) {
  BookWith(1, "Singles", {"Ann", "Bea"});
  Win(1, "Ann");
  BookWith(2, "Tag Team", {"Cid", "Dax", "Eli", "Fox"});
  Teams(2, {"Red Pair", "Blue Pair"});
  Win(2, "Blue Pair");
  g.show.numofmatches = 2;
  g.show.thismatchnum = 2;  // both blocks are written already
  g.commentary = {"-OPENING-", "Welcome",     "-MATCH-",      "0",       "Ann strikes", " ",          "-ENDMATCH-",
                  "-SEGMENT-", "-BLANK-",     "Talk",         "-ENDSEGMENT-", "-MATCH-", "20",          "Tag action",
                  "-ENDMATCH-"};
  h.Start(g);
  EXPECT_EQ(V().heading, "Friday Night");
  EXPECT_EQ(V().level, "10");

  // The state expected after one tick.
  struct Row {
    T timer;
    int interval;
    const char* commentary;
    const char* big;  // "" when hidden
    const char* matchnumber;
  };
  const std::string winner = "The winner of the match...", winners = "The winners of the match...";
  // A reveal is the opening line, a blank line, then the winner's name with "!".
  const std::string annWins = winner + "\r\n\r\nAnn!", blueWins = winners + "\r\n\r\nBlue Pair!";
  const std::vector<Row> expected = {
      {T::Line, 100, "", "", ""},                      // -OPENING-
      {T::Line, 100, "Welcome", "", ""},
      {T::Card, 4000, "", "Ann vs Bea", "MATCH 1"},    // -MATCH- 0
      {T::Line, 100, "", "", "MATCH 1"},               // the card ends
      {T::Line, 100, "Ann strikes", "", "MATCH 1"},
      {T::Line, 100, " ", "", "MATCH 1"},              // a blank line shows empty
      {T::Reveal, 3000, " ", "", "MATCH 1"},           // -ENDMATCH-: the last line stays
      {T::Reveal, 2000, "", winner.c_str(), ""},       // no title, no DQ: step 1 left out
      {T::Reveal, 3000, "", annWins.c_str(), ""},
      {T::Line, 100, "", "", ""},
      {T::Line, 100, "", "", ""},                      // -SEGMENT- (the script blank is skipped)
      {T::Line, 100, "Talk", "", ""},
      {T::Line, 100, "", "", ""},                      // -ENDSEGMENT-
      {T::Card, 4000, "", "Red Pair vs Blue Pair", "MATCH 2"},
      {T::Line, 100, "", "", "MATCH 2"},
      {T::Line, 100, "Tag action", "", "MATCH 2"},
      {T::Reveal, 3000, "Tag action", "", "MATCH 2"},
      {T::Reveal, 2000, "", winners.c_str(), ""},
      {T::Reveal, 3000, "", blueWins.c_str(), ""},
      {T::Final, 3000, "", "", ""},                    // the pause before the results
  };
  // Every tick up to Final must stay on the highlights.
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE("tick " + std::to_string(k + 1));
    ASSERT_EQ(Tick(), HighlightsNext::Stay);
    const Row& r = expected[k];
    EXPECT_EQ(h.Timer(), r.timer);
    EXPECT_EQ(h.Interval(), r.interval);
    EXPECT_EQ(V().commentary, r.commentary);
    // The big text counts only while it is visible.
    EXPECT_EQ(V().bigParticipantsVisible ? V().BigParticipants : "", r.big);
    EXPECT_EQ(V().matchnumber, r.matchnumber);
    if (r.timer == T::Card || r.timer == T::Reveal) {
      // Clicks while the card or the reveal shows do nothing.
      h.Faster();
      h.Slower();
      EXPECT_EQ(V().level, "10");
      EXPECT_EQ(h.Skip(p), HighlightsNext::Stay);  // no question asked
    }
  }
  // The tick after Final hands over to the results and stops the timer.
  EXPECT_EQ(Tick(), HighlightsNext::Results);
  EXPECT_EQ(h.Timer(), T::None);
}

TEST_F(Highlights, SpeedLevels) {
  // Levels 1 to 9 give 5000 - 500 * level, so level 3 gives 3500, and level 10 is a special 100.
  for (int k = 1; k <= 10; ++k) {
    Md(md::CommentarySpeed, Str(k));
    h.Start(g);
    EXPECT_EQ(V().level, Str(k));
    EXPECT_EQ(h.Interval(), k == 10 ? 100 : 5000 - 500 * k) << k;
  }
  // Level 0 means paused, and 11 is outside the table.
  EXPECT_EQ(SpeedInterval("0"), 0);
  EXPECT_EQ(SpeedInterval("11"), std::nullopt);
  Md(md::CommentarySpeed, "fast");  // outside the table: the interval stays
  h.Start(g);
  // An unknown speed leaves the 100 ms set by the previous level 10.
  EXPECT_EQ(h.Interval(), 100);

  Md(md::CommentarySpeed, "10");
  h.Start(g);
  // Faster at the top level changes nothing.
  h.Faster();
  EXPECT_EQ(V().level, "10");
  EXPECT_EQ(h.Interval(), 100);
  Md(md::CommentarySpeed, "1");
  h.Start(g);
  h.Slower();  // pauses on the current line
  EXPECT_EQ(V().level, "0");
  EXPECT_EQ(h.Timer(), T::Line);
  EXPECT_EQ(h.Interval(), 0);
  // Slower at 0 stays at 0.
  h.Slower();
  EXPECT_EQ(V().level, "0");
  EXPECT_EQ(h.Interval(), 0);
  // From a pause, Faster goes to level 1: 5000 - 500 = 4500.
  h.Faster();
  EXPECT_EQ(V().level, "1");
  EXPECT_EQ(h.Interval(), 4500);
  EXPECT_EQ(g.maindata[md::CommentarySpeed], "1");  // the option is never written
}

TEST_F(Highlights, SkipAsksAndThenSettlesWhatIsLeft) {
  // Ann holds the Crown and Cid holds the Belt before the show.
  Title("ZWA", "Crown", "<TYP=SING>", "All", "Ann");
  Title("ZWA", "Belt", "<TYP=SING>", "All", "Cid");
  for (int n = 1; n <= 3; ++n) BookWith(n, "Singles", {"X" + Str(n), "Y" + Str(n)});
  BookWith(4, "Singles", {"Ann", "Bea"}, "None", "Crown");
  Win(4, "Bea");
  BookWith(5, "Singles", {"Cid", "Dax"}, "None", "Belt");
  Win(5, "Dax", "DQ");
  g.show.numofmatches = 5;
  // Matches 1 to 3 are already written, and matches 4 and 5 are still to be settled.
  g.show.thismatchnum = 3;
  g.run.titlechecks = {"Y", "Y", "Y", "N", "N"};
  g.run.intchecks = {"Y", "Y", "Y", "N", "N"};
  // Match 3's block, with number 40 = 20 * 2.
  g.commentary = {"-MATCH-", "40", "one", "two", "-ENDMATCH-"};
  h.Start(g);
  Tick();  // the card
  TickUntil(T::Line);
  Tick();  // "one"
  ASSERT_EQ(V().commentary, "one");

  // Declining leaves play running; the lines already shown are taken off the front, so only "two"
  // and "-ENDMATCH-" remain.
  p.ExpectAsk(false);
  EXPECT_EQ(h.Skip(p), HighlightsNext::Stay);
  EXPECT_EQ(h.Timer(), T::Line);
  EXPECT_EQ(g.commentary.size(), 2u);
  EXPECT_EQ(p.shown.back().text, "Skip all of this show's highlights?");
  EXPECT_EQ(p.shown.back().icon, BoxIcon::None);

  p.ExpectAsk(true);
  // Accepting hands over to the results at once and stops the timer.
  ASSERT_EQ(h.Skip(p), HighlightsNext::Results);
  EXPECT_EQ(h.Timer(), T::None);
  const tb::List before = g.commentary;
  // Settles the two unplayed matches.
  SettleShowForResults(g, rng, {});
  EXPECT_EQ(g.titlehistory, (tb::List{"Crown", g.fulldate, "Bea"}));  // match 4; match 5 was a DQ
  // The DQ match gets no champion sentence.
  EXPECT_EQ(g.run.ChampionText[4], "");
  // Every match is marked as checked once settled.
  EXPECT_EQ(g.run.intchecks, (tb::List{"Y", "Y", "Y", "Y", "Y"}));
  // The segments may be written, never a finish.
  for (std::size_t k = before.size(); k < g.commentary.size(); ++k) EXPECT_NE(g.commentary[k], "-MATCH-");
}

// After a reveal that is not the last one, the model asks for the next match's block and moves the
// current match number on.
TEST_F(Highlights, TheLastRevealAsksForTheNextMatch) {
  for (int n = 1; n <= 2; ++n) {
    BookWith(n, "Singles", {"X" + Str(n), "Y" + Str(n)});
    Win(n, "X" + Str(n));
  }
  g.show.numofmatches = 2;
  g.show.thismatchnum = 1;
  g.run.titlechecks = {"Y", "N", "N", "N", "N"};
  g.run.intchecks = {"Y", "N", "N", "N", "N"};
  g.commentary = {"-MATCH-", "0", "line", "-ENDMATCH-"};
  h.Start(g);
  TickUntil(T::Reveal);
  TickUntil(T::Line);
  // Match 2's segment step and finish block.
  EXPECT_EQ(g.show.thismatchnum, 2);
  EXPECT_EQ(g.run.intchecks[1], "Y");
  EXPECT_EQ(g.run.titlechecks[1], "Y");
  // Match 2's newly written block replaces the script that has been used up.
  EXPECT_EQ(g.commentary, (tb::List{"-MATCH-", "20", "-ENDMATCH-"}));
  TickUntil(T::Final);
  EXPECT_EQ(g.show.thismatchnum, 2);  // after the last match nothing more is asked for
  EXPECT_EQ(Tick(), HighlightsNext::Results);
}

TEST_F(Highlights, CommentaryRunningOutNeverStalls) {
  for (int n = 1; n <= 3; ++n) BookWith(n, "Singles", {"X" + Str(n), "Y" + Str(n)});
  g.show.numofmatches = 3;
  // A block cut short: the line timer pauses, then the results take over.
  g.commentary = {"-MATCH-", "0", "line"};
  h.Start(g);
  // The cut-short block still reaches Final.
  TickUntil(T::Final);
  EXPECT_EQ(Tick(), HighlightsNext::Results);
  // Nothing at all to play.
  g.commentary = {"-BLANK-"};
  h.Start(g);
  // A script holding only a skipped blank goes straight to the results on the first tick.
  EXPECT_EQ(Tick(), HighlightsNext::Results);
}

TEST_F(Highlights, RevealLines) {
  Title("ZWA", "Crown", "<TYP=SING>", "All", "Ann");
  StipRow("Singles", "Cage", "0", "0");
  // Gives the cage row added by StipRow a heading, reached through the table's stride and Heading
  // offset.
  g.stipulations[g.stipulations.size() - stipulations::kStride + stipulations::Heading] = "Steel Cage Match";
  struct Case {
    const char* stip;
    const char* title;
    const char* wintype;
    const char* champion;  // the title check's sentence
    const char* heading;
    const char* reveal;
  };
  const Case cases[] = {
      {"Cage", "Crown", "Normal", "And NEW Crown Champion", "Steel Cage Match For The Crown",
       "The winner of the match...\r\nAnd NEW Crown Champion\r\n\r\nBea!"},
      {"None", "Crown", "Normal", "And STILL Crown Champion", "Crown Match",
       "The winner of the match...\r\nAnd STILL Crown Champion\r\n\r\nBea!"},
      {"None", "Crown", "DQ", "", "Crown Match", "The winner of the match...\r\nBy Disqualification\r\n\r\nBea!"},
      {"None", "None", "Normal", "", "", "The winner of the match...\r\n\r\nBea!"},
      {"Cage", "None", "Normal", "", "Steel Cage Match", "The winner of the match...\r\n\r\nBea!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stip) + " " + c.title + " " + c.wintype);
    BookWith(1, "Singles", {"Ann", "Bea"}, c.stip, c.title);
    Win(1, "Bea", c.wintype);
    // Match 1's title-check sentence, shown between the opening line and the name.
    g.run.ChampionText[0] = c.champion;
    PlayOnly(1);
    TickUntil(T::Card);
    // Per the table, the heading combines the stipulation heading and the title as "<heading> For
    // The <title>", uses "<title> Match" or the heading alone when only one is set, and is empty
    // when neither is.
    EXPECT_EQ(V().matchheader, c.heading);
    EXPECT_EQ(V().bigmatchheader, c.heading);
    TickUntil(T::Reveal);
    TickUntil(T::Final);
    // The reveal as it stood on its last step.
    EXPECT_EQ(V().BigParticipants, c.reveal);
  }
}

TEST_F(Highlights, WinnersAndTheirPictures) {
  // Every one of the ten names has a picture to start with.
  for (const char* n : {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}) Picture(n);
  struct Case {
    const char* type;
    const char* winner;
    const char* opening;
    std::vector<int> slots;  // WrestlerPic1..5 holding a picture
    std::vector<std::string> who;
    // Per the table, each extra picture moves the first one left by about 1043: 6610, 5567, 4515,
    // 3472, 2420 for one to five pictures.
    int firstLeft;
  };
  const std::string one = "The winner of the match...", many = "The winners of the match...";
  const Case cases[] = {
      {"Tag Team", "T2", "many", {2, 3}, {"P3", "P4"}, 5567},
      {"2 on 1 Handicap Match", "P3", "one", {3}, {"P3"}, 6610},
      {"2 on 1 Handicap Match", "T1", "many", {2, 3}, {"P1", "P2"}, 5567},
      {"10 Man Tag", "T2", "many", {1, 2, 3, 4, 5}, {"P6", "P7", "P8", "P9", "P10"}, 2420},
      {"6 Man Tag", "T1", "many", {2, 3, 4}, {"P1", "P2", "P3"}, 4515},
      {"8 Man Tag", "T2", "many", {1, 2, 3, 4}, {"P5", "P6", "P7", "P8"}, 3472},
      {"4 Way Tag Team", "T4", "many", {2, 3}, {"P7", "P8"}, 5567},
      {"3 Way Tag Team", "Nobody", "many", {}, {}, 0},
      {"Singles", "P2", "one", {3}, {"P2"}, 6610},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " won by " + c.winner);
    // Pictures follow the winning side: T2 in a Tag Team is P3 and P4, and T1 in a 2 on 1 is P1
    // and P2.
    BookWith(1, c.type, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"});
    Teams(1, {"T1", "T2", "T3", "T4"});
    Win(1, c.winner);
    PlayOnly(1);
    TickUntil(T::Card);
    std::vector<int> slots;
    std::vector<std::string> who;
    for (int k = 0; k < 5; ++k)
      if (V().pictures[static_cast<std::size_t>(k)]) {
        slots.push_back(k + 1);
        who.push_back(V().pictures[static_cast<std::size_t>(k)]->stem().string());
      }
    EXPECT_EQ(slots, c.slots);
    EXPECT_EQ(who, c.who);
    if (!slots.empty()) { EXPECT_EQ(V().pictureLeft[static_cast<std::size_t>(slots[0] - 1)], c.firstLeft); }
    EXPECT_FALSE(V().picturesVisible);  // hidden until the winner's name
    TickUntil(T::Reveal);
    Tick();
    // One winner uses the singular opening line and a team uses the plural.
    EXPECT_EQ(V().BigParticipants, std::string(c.opening) == "one" ? one : many);
    TickUntil(T::Final);
  }

  // One member without a picture: none for the match.
  std::filesystem::remove(scratch.path() / "Images" / "People" / "P4.jpg");
  BookWith(1, "Tag Team", {"P1", "P2", "P3", "P4"});
  Teams(1, {"T1", "T2"});
  Win(1, "T2");
  PlayOnly(1);
  TickUntil(T::Card);
  // No slot holds a picture when any winner lacks one.
  for (const auto& pic : V().pictures) EXPECT_FALSE(pic);
  TickUntil(T::Reveal);
  TickUntil(T::Final);
  EXPECT_FALSE(V().picturesVisible);
}

// Match 2's own count, 20, is shown, not the 12 held by the first royal record.
TEST_F(Highlights, BattleRoyalCountFromItsSlot) {
  BookWith(1, "Singles", {"A", "B"});
  Book(2, "Battle Royal");
  Win(2, "A");
  g.show.BattleRoyalNum2 = "20";
  g.battleroyals.royals[0].numberchosen = 12;
  g.battleroyals.royals[1].numberchosen = 20;
  PlayOnly(2);
  TickUntil(T::Card);
  EXPECT_EQ(V().matchnumber, "MATCH 2");
  EXPECT_EQ(V().BigParticipants, "Featuring 20 Participants");
}

}  // namespace
}  // namespace tb::test
