/*
 * Tests ResultsHistoryModel, which reads the saved results history file from the game folder. It
 * builds lists of years and shows and a grid of styled rows for the chosen show. The file is a run
 * of blocks, each opened by an "<INFO> label" line and holding match results, rating lines and
 * "<HEADING>" lines, then "<END>" and an overall rating line. Open must succeed before ChooseYear
 * is used, and ChooseYear depends on the file still being present. Row widths come from a
 * character-width measure, which decides how tall wrapped rows are.
 */
#include "shows/results_history_model.h"

#include <gtest/gtest.h>

#include "match/results.h"
#include "support/fakes.h"

namespace tb::test {
namespace {

class History : public ::testing::Test {
 public:
  // Each test gets a fresh folder, so the history file exists only after Write.
  ScratchFolder dir;
  GameFolder folder = dir.folder();
  FakePrompter p;
  CharWidthMeasure measure{134};  // 100 characters fill the column
  ResultsHistoryModel m;

  void Write(const std::vector<std::string>& lines) { dir.WriteList("temphistory.tb1", lines); }
  bool Open(HistoryBack from = HistoryBack::Home) { return m.Open(folder, p, from, measure); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const HistoryRow& r : m.rows) t.push_back(r.text);
    return t;
  }
};

// Without the history file, Open returns false and shows one message box with no icon.
TEST_F(History, RefusedWithoutTheFile) {
  EXPECT_FALSE(Open());
  EXPECT_EQ(p.Messages(), std::vector<std::string>{kNoHistoryYet});
  EXPECT_EQ(p.shown[0].icon, BoxIcon::None);
}

TEST_F(History, YearsOnceAndAYearsShowsNewestFirst) {
  // The blocks are written out of date order, so file order and date order can be told apart.
  Write({"<INFO> Opener (Tuesday 3rd January 2023)", "<END>", "Overall Show Rating: 50.00%",
         "<INFO> Winter Night (Sunday 7th January 2024)", "<END>", "Overall Show Rating: 60.00%",
         "<INFO> Spring Night (Sunday 5th March 2023)", "<END>", "Overall Show Rating: 70.00%",
         "<INFO> Last Night (Wednesday 20th December 2023)", "<END>", "Overall Show Rating: 80.00%"});
  ASSERT_TRUE(Open(HistoryBack::Booking));
  EXPECT_EQ(HistoryBackCaption(m.back), "Back To Booking");
  // Each year appears once, even though one year's blocks are split by another year's.
  EXPECT_EQ(m.years, (std::vector<std::string>{"2023", "2024"}));
  // The openers keep the order played.
  EXPECT_EQ(m.shows, (std::vector<std::string>{"Opener (Tuesday 3rd January 2023)", "Spring Night (Sunday 5th March 2023)",
                                               "Last Night (Wednesday 20th December 2023)"}));
  // After Open, the first show in the list is selected.
  EXPECT_EQ(m.show, "Opener (Tuesday 3rd January 2023)");
  // Choosing a year lists its shows newest first and selects the newest. That block has no
  // matches, so only its overall line sits between blanks.
  m.ChooseYear(folder, "2023", measure);
  EXPECT_EQ(m.shows, (std::vector<std::string>{"Last Night (Wednesday 20th December 2023)",
                                               "Spring Night (Sunday 5th March 2023)", "Opener (Tuesday 3rd January 2023)"}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "Overall Show Rating: 80.00%", ""}));
  m.ChooseYear(folder, "2024", measure);
  EXPECT_EQ(m.show, "Winter Night (Sunday 7th January 2024)");

  // A year chosen after the file has gone changes nothing.
  std::filesystem::remove(dir.path() / "temphistory.tb1");
  m.ChooseYear(folder, "2023", measure);
  EXPECT_EQ(m.year, "2024");
  // The Home caption is upper case, unlike the Booking one.
  EXPECT_EQ(HistoryBackCaption(HistoryBack::Home), "HOME");
}

TEST_F(History, BlockRows) {
  Write({"<INFO> Night (Monday 6th March 2023)", "A beat B", "Match Rating: 50%", "<HEADING> Crown Match",
         "C beat D", "Match Rating: 60%", "E beat F", "Match Rating: 70%", "<END>", "Overall Show Rating: 60.00%",
         // The same label again: the earlier block is the one shown.
         "<INFO> Night (Monday 6th March 2023)", "<END>", "Overall Show Rating: 1.00%"});
  ASSERT_TRUE(Open());
  // Each match gets a "- Match n -" row, then its heading without the "<HEADING> " prefix if it
  // has one, then its result and its rating. A blank closes each match, and the overall line is
  // framed by blanks.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "- Match 1 -", "A beat B", "Match Rating: 50%", "", "- Match 2 -",
                                               "Crown Match", "C beat D", "Match Rating: 60%", "", "- Match 3 -",
                                               "E beat F", "Match Rating: 70%", "", "Overall Show Rating: 60.00%", ""}));
  // Styles tell the row kinds apart. The number row is plain and a heading is bold in the heading
  // colour. A result is plain, a rating is in the heading colour but not bold, and the overall
  // line is bold at 16 points.
  const HistoryRow& title = m.rows[1];
  EXPECT_FALSE(title.bold);
  EXPECT_FALSE(title.headingColour);
  EXPECT_TRUE(m.rows[6].headingColour);  // the heading
  EXPECT_TRUE(m.rows[6].bold);
  EXPECT_FALSE(m.rows[7].headingColour);  // the result
  EXPECT_TRUE(m.rows[8].headingColour);   // the rating, not bold
  EXPECT_FALSE(m.rows[8].bold);
  EXPECT_EQ(m.rows[14].pointSize, 16);
  EXPECT_TRUE(m.rows[14].bold);
}

TEST_F(History, DamagedBlocksShowWhatWasRead) {
  struct Case {
    std::vector<std::string> file;
    std::vector<std::string> rows;
  };
  const std::string info = "<INFO> Night (Monday 6th March 2023)";
  // Reading stops wherever the block ends. A cut-short block keeps the rows read so far, with no
  // closing blank, and a missing "<END>" stops at the next "<INFO>" line. "<INFO> " with nothing
  // after it counts as no block and leaves a single blank row.
  const Case cases[] = {
      {{info, "<END>", "Overall"}, {"", "Overall", ""}},  // no matches
      {{info, "A beat B"}, {"", "- Match 1 -", "A beat B"}},  // cut short
      {{info, "<HEADING> Crown"}, {"", "- Match 1 -", "Crown"}},
      {{info, "A beat B", "Match Rating: 5%", "<END>"}, {"", "- Match 1 -", "A beat B", "Match Rating: 5%", ""}},
      // No "<END>": the next show's block is not read into this one.
      {{info, "A beat B", "Match Rating: 5%", "<INFO> Other (Monday 13th March 2023)", "<END>", "x"},
       {"", "- Match 1 -", "A beat B", "Match Rating: 5%", ""}},
      {{"not a block", "<INFO> "}, {""}},  // no info line: empty lists and grid
      {{}, {""}},
  };
  for (const Case& c : cases) {
    Write(c.file);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Texts(), c.rows) << (c.file.empty() ? "empty" : c.file.back());
  }
  // The last case held no block, so both lists are empty.
  EXPECT_TRUE(m.years.empty());
  EXPECT_TRUE(m.shows.empty());
}

TEST_F(History, WrappedRowsGrowWithTheirText) {
  const struct {
    double width, factor;
  } cases[] = {{13400, 1}, {26800, 2}, {6700, 1.5}, {20100, 2.5}, {0, 1}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(WrappedRowFactor(c.width, kHistoryColumnTwips), c.factor) << c.width;

  // At 134 twips a character, the 50-character heading is half a column and the 200-character
  // result is two columns. The 300-character line sits in the rating position.
  Write({"<INFO> Night (Monday 6th March 2023)", "<HEADING> " + std::string(50, 'h'), std::string(200, 'r'),
         std::string(300, 'x'), "<END>", "y"});
  ASSERT_TRUE(Open());
  EXPECT_DOUBLE_EQ(m.rows[2].heightFactor, 1.5);  // heading, half the column
  EXPECT_DOUBLE_EQ(m.rows[3].heightFactor, 2);    // result, twice
  EXPECT_DOUBLE_EQ(m.rows[4].heightFactor, 1);    // the rating line never wraps
}

}  // namespace
}  // namespace tb::test
