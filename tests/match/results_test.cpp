/*
 * Tests match recording and the results screen. RecordMatchResult returns a match's result line
 * and also writes win/loss tallies and feud fields. MatchOfTheNight picks the best-rated slot.
 * makeresultsscreen builds the screen rows and the history block, and caps the overall rating.
 * FittedLineCount and ResultsRowLines size rows to the column width, and AppendResultsHistory
 * appends the block to a file. The Results fixture gives named win/loss rows and a Line(n) helper
 * that records match n.
 */
#include "match/results.h"

#include <gtest/gtest.h>

#include "data/listfile.h"
#include "data/winloss.h"
#include "match/show_fixture.h"
#include "shows/battle_royal_model.h"

namespace tb::test {
namespace {

class Results : public ShowWorld {
 public:
  void Rows(std::initializer_list<std::string> names) {
    // Each name gets its own "Male" win/loss row. W and L read the first row found, and .at(0)
    // throws for a name with no row.
    for (const std::string& n : names) AppendWinLossRow(g, n, "Male");
  }
  std::string W(const std::string& n) { return g.WLWins[FindWinLossRow(g, n).at(0)]; }
  std::string L(const std::string& n) { return g.WLLosses[FindWinLossRow(g, n).at(0)]; }
  // Every call records the match, so tallies and feud fields change each time Line is called, not
  // only when the text is checked.
  std::string Line(int n) { return RecordMatchResult(g, card::MatchBase(n)); }
};

TEST_F(Results, LinesAndTalliesPerKind) {
  Rows({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"});
  BookWith(1, "Triple Threat", {"P1", "P2", "P3"});
  Win(1, "P2", "DQ");
  EXPECT_EQ(Line(1), "P2 defeated P1 and P3");  // no " by DQ" for three sides
  EXPECT_EQ(W("P2"), "1");
  EXPECT_EQ(L("P1"), "1");
  EXPECT_EQ(L("P3"), "1");

  BookWith(2, "6 Way", {"P1", "P2", "P3", "P4", "P5", "P6"});
  Win(2, "P3");
  // Lists of losers are joined with commas, and "and" comes before the last.
  EXPECT_EQ(Line(2), "P3 defeated P1, P2, P4, P5 and P6");

  BookWith(3, "4 Way Tag Team", {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"});
  Teams(3, {"T1", "T2", "T3", "T4"});
  Win(3, "T3");
  // The team names stand for their sides. T3's places 5 and 6 take wins, and every other place
  // takes a loss.
  EXPECT_EQ(Line(3), "T3 defeated T1, T2 and T4");
  EXPECT_EQ(W("P5"), "1");
  EXPECT_EQ(W("P6"), "1");
  EXPECT_EQ(L("P8"), "1");

  BookWith(4, "2 on 1 Handicap Match", {"P1", "P2", "P3"});
  Teams(4, {"Pair"});
  Win(4, "P3", "DQ");
  // Team1Name covers the handicap pair, places 1 and 2. The lone winner is still named, and a
  // two-sided result keeps " by DQ".
  EXPECT_EQ(Line(4), "P3 defeated Pair by DQ");

  BookWith(5, "Singles", {"P1", "Stranger"});
  Win(5, "Nobody", "DQ");
  // No participant is named Nobody, so only the DQ suffix is left. Stranger has no win/loss row,
  // yet still gets a result line.
  EXPECT_EQ(Line(5), " by DQ");
  Win(5, "Stranger");
  EXPECT_EQ(Line(5), "Stranger defeated P1");
}

TEST_F(Results, TallyReadsEmptyAsZeroAndCountsEveryRow) {
  // Two rows with the same name: both are tallied. The empty first count is read as 0 and becomes
  // 1.
  Rows({"A", "A"});
  g.WLWins[0] = "";
  BookWith(1, "Singles", {"A", "B"});
  Win(1, "A");
  Line(1);
  EXPECT_EQ(g.WLWins[0], "1");
  EXPECT_EQ(g.WLWins[1], "1");
}

TEST_F(Results, BattleRoyalLosersAreTheirOwnSlotsEntrants) {
  Rows({"W1", "E1", "W2", "E2"});
  // The variant string passed to Book is the name used in the result line.
  Book(1, "Battle Royal", kExactCountVariant);
  Book(2, "Battle Royal");
  g.show.BattleRoyalNum1 = "0";
  g.show.BattleRoyalNum2 = "20";
  for (const char* n : {"W1", "E1"}) g.battleroyals.royals[0].entrants.push_back({n});
  for (const char* n : {"W2", "E2"}) g.battleroyals.royals[1].entrants.push_back({n});
  Win(1, "W1", "DQ");
  Win(2, "W2");
  EXPECT_EQ(Line(1), std::string("W1 won the ") + kExactCountVariant);
  EXPECT_EQ(Line(2), "W2 won the Battle Royal");
  EXPECT_EQ(L("E1"), "1");
  EXPECT_EQ(L("E2"), "1");
  // W2 is not among the losers, and E1 and E2 lose only in their own slot's royal. A DQ does not
  // change a battle royal's line.
  EXPECT_EQ(L("W2"), "0");
  EXPECT_EQ(W("W1"), "1");
}

TEST_F(Results, MatchOfTheNight) {
  g.show.numofmatches = 6;
  for (int n = 1; n <= 6; ++n) {
    BookWith(n, "Singles", {"A" + Str(n), "B" + Str(n)});
    g.show.matchrating[static_cast<std::size_t>(n - 1)] = "50";
  }
  // All six are rated 50, and the tie goes to the last slot, A6.
  EXPECT_EQ(MatchOfTheNight(g), "The match of the night was A6 vs B6 with a match rating of 50%.");
  g.show.matchrating[1] = "70";
  g.show.matchrating[4] = "70";
  // Slots 2 and 5 tie at 70, and slot 5, the later one, wins.
  EXPECT_EQ(MatchOfTheNight(g), "The match of the night was A5 vs B5 with a match rating of 70%.");

  BookWith(3, "2 on 1 Handicap Match", {"A", "B", "S"});
  Teams(3, {"Pair"});
  g.show.matchrating[2] = "78";
  // A handicap match lists the single worker first, then the pair's team name.
  EXPECT_EQ(MatchOfTheNight(g), "The match of the night was S vs Pair with a match rating of 78%.");
  Book(3, "Battle Royal", kTimedEntryVariant);
  Win(3, "W");
  EXPECT_EQ(MatchOfTheNight(g), std::string("The match of the night was W winning the ") + kTimedEntryVariant + " with a match rating of 78%.");

  // Nothing rated above 0: slot 10, unbooked, gives the bare opening.
  for (std::string& r : g.show.matchrating) r = "";
  EXPECT_EQ(MatchOfTheNight(g), "The match of the night was ");
}

TEST_F(Results, FeudResults) {
  Rows({"A"});
  // Writes feud slot k: wrestlers go into consecutive fields starting at FeudWrestler1. Last
  // winner, tags and rating sum are reset to "0", "-" and "0".
  auto feud = [&](std::size_t k, const std::string& type, std::initializer_list<std::string> who, std::string heat,
                  std::string state, std::string one = "0", std::string two = "0") {
    Md(md::FeudType(k), type);
    int i = 0;
    for (const std::string& w : who) Md(md::FeudWrestler1(k) + static_cast<std::size_t>(i++), w);
    Md(md::FeudHeat(k), heat);
    Md(md::FeudState(k), state);
    Md(md::FeudSide1Wins(k), one);
    Md(md::FeudSide2Wins(k), two);
    Md(md::FeudLastWinner(k), "0");
    Md(md::FeudTags(k), "-");
    Md(md::FeudRatingSum(k), "0");
  };
  // This reference is read after the later Md calls, so the check sees slot 2's tags as they stand
  // at that point.
  const std::string& tags2 = g.maindata[md::FeudTags(2)];
  feud(2, "Singles", {"A", "B"}, "19", "Cold", "1", "3");
  feud(5, "Singles", {"B", "A"}, "100", "Hot");
  BookWith(1, "Women's Match", {"B", "A"});
  g.show.matchrating[0] = "64";
  Win(1, "A", "DQ");
  EXPECT_EQ(Line(1), "A defeated B by DQ");
  EXPECT_EQ(tags2, "-<COLDMAT><COLD20>");  // marked, but the last slot takes the result
  EXPECT_EQ(g.maindata[md::FeudSide1Wins(2)], "1");
  // In slot 5, A is wrestler 2, so A's win counts for side 2. LastWinner becomes 2, and the match
  // rating 64 is added to RatingSum.
  EXPECT_EQ(g.maindata[md::FeudTags(5)], "-<100MAT>");
  EXPECT_EQ(g.maindata[md::FeudSide2Wins(5)], "1");
  EXPECT_EQ(g.maindata[md::FeudLastWinner(5)], "2");
  EXPECT_EQ(g.maindata[md::FeudRatingSum(5)], "64");

  // Lead markers and untracked feuds.
  feud(3, "Singles", {"C", "D"}, "20", "Cold", "1", "3");
  // Slot 5 becomes an untracked tag feud, with "-" side counts, and slot 2 is cleared.
  feud(5, "Tag Team", {"A", "B", "C", "D"}, "50", "Hot", "-", "-");
  feud(2, "", {}, "", "");
  BookWith(2, "Singles", {"C", "D"});
  Win(2, "D");
  Line(2);
  EXPECT_EQ(g.maindata[md::FeudTags(3)], "-<COLDMAT><S1DOWN>");
  BookWith(3, "Tag Team", {"D", "C", "B", "A"});
  Teams(3, {"CD", "AB"});
  g.show.matchrating[2] = "70";
  Win(3, "AB");
  Line(3);
  // The "-" counts and last winner stay as they are, but the rating sum still takes the 70.
  EXPECT_EQ(g.maindata[md::FeudSide1Wins(5)], "-");
  EXPECT_EQ(g.maindata[md::FeudLastWinner(5)], "0");
  EXPECT_EQ(g.maindata[md::FeudRatingSum(5)], "70");
  // A+C against B+D is no match of that feud.
  BookWith(3, "Tag Team", {"A", "C", "B", "D"});
  Line(3);
  EXPECT_EQ(g.maindata[md::FeudRatingSum(5)], "70");
}

TEST_F(Results, ScreenAndHistoryBlock) {
  g.show.nextshowname = "Friday Night";
  for (int n = 1; n <= 5; ++n) {
    BookWith(n, "Singles", {"A" + Str(n), "B" + Str(n)});
    Win(n, "A" + Str(n));
    g.show.matchrating[static_cast<std::size_t>(n - 1)] = Str(50 + n);
  }
  BookWith(6, "Singles", {"X", "Y"});  // beyond the card's five matches
  g.run.OverallShowRating = "104.5";
  makeresultsscreen(g);
  const tb::List& h = g.run.ResultsHistory;
  // The 13 lines are one INFO line, a result line and a rating line for each of the 5 matches,
  // then END, then the overall rating.
  ASSERT_EQ(h.size(), 13u);
  EXPECT_EQ(h[0], "<INFO> Friday Night (" + g.fulldate + ")");
  EXPECT_EQ(h[1], "A1 defeated B1");
  EXPECT_EQ(h[2], "Match Rating: 51%");
  EXPECT_EQ(h[11], "<END>");
  // The overall rating of 104.5 is capped at 100, both in the history line and in the stored
  // value.
  EXPECT_EQ(h[12], "Overall Show Rating: 100.00%");
  EXPECT_EQ(g.run.OverallShowRating, "100");
  EXPECT_EQ(g.run.resultsHeading, "Friday Night Results");
  EXPECT_EQ(g.run.results.front().text, "");
  EXPECT_EQ(g.run.results[1].text, "- Match 1 -");
  EXPECT_EQ(g.run.results[3].role, ResultsRow::Role::Heading);
  EXPECT_EQ(g.run.results[g.run.results.size() - 2].pointSize, 16);

  // A heading from the stipulation and the title; the first show keeps match 1's result.
  Stipulation("Singles", "Cage");
  g.stipulations[g.stipulations.size() - stipulations::kStride + stipulations::Heading] = "Steel Cage";
  BookWith(1, "Singles", {"A1", "B1"}, "Cage", "Crown");
  Win(1, "A1");
  // With FirstShowPending set to "N", match 1's result line is copied to FirstShowResult.
  Md(md::FirstShowPending, "N");
  makeresultsscreen(g);
  EXPECT_EQ(g.run.ResultsHistory[1], "<HEADING> Steel Cage For The Crown");
  EXPECT_EQ(g.maindata[md::FirstShowResult], "A1 defeated B1");
}

TEST_F(Results, FittedLineCount) {
  const double c = kResultsColumnTwips;
  // These counts match this rule: zero width gives 0 lines, and an exact multiple of the column
  // gives that many lines. Any other width gives w/c rounded half to even, plus one, so 0.5c needs
  // 1 line but 1.5c needs 3.
  for (auto [w, lines] : {std::pair{0.0, 0}, {0.4 * c, 1}, {0.5 * c, 1}, {0.6 * c, 2}, {c, 1}, {1.3 * c, 2},
                          {1.5 * c, 3}, {1.7 * c, 3}, {2 * c, 2}})
    EXPECT_EQ(FittedLineCount(w, c), lines) << w / c;
}

TEST_F(Results, RowsAreFittedByTheMeasuredWidth) {
  // Fifteen characters at a tenth of the column each measure 1.5 columns, which FittedLineCount
  // turns into 3 lines.
  CharWidthMeasure measure(kResultsColumnTwips / 10);  // ten characters fill the column
  std::vector<ResultsRow> rows(3);
  rows[0] = {"fifteen chars..", ResultsRow::Role::Plain, true, 0, true};
  rows[1] = {"fifteen chars..", ResultsRow::Role::Plain, false};  // not fitted: one line
  rows[2] = {"", ResultsRow::Role::Plain, true, 0, true};         // an empty result hides its row
  EXPECT_EQ(ResultsRowLines(rows, measure), (std::vector<int>{3, 1, 0}));
}

TEST_F(Results, HistoryFileIsOnlyAppended) {
  ScratchFolder folder;
  GameFolder root(folder.path());
  ASSERT_TRUE(AppendResultsHistory(root, {"<INFO> One (x)", "<END>", "Overall Show Rating: 50.00%"}));
  ASSERT_TRUE(AppendResultsHistory(root, {"<INFO> Two (y)"}));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(folder.path() / kResultsHistoryFile, bytes));
  // Each line ends with CRLF, and the second call's line follows the first block rather than
  // replacing it.
  EXPECT_EQ(bytes, "<INFO> One (x)\r\n<END>\r\nOverall Show Rating: 50.00%\r\n<INFO> Two (y)\r\n");
  // A folder that cannot take the file says so.
  EXPECT_FALSE(AppendResultsHistory(GameFolder(folder.path() / "missing"), {"x"}));
}

}  // namespace
}  // namespace tb::test
