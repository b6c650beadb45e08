#include "home/change_history_model.h"

#include <gtest/gtest.h>

#include "data/figure_history.h"

namespace tb::test {
namespace {

FigureParts Sum(const char* cause, std::initializer_list<FigurePart> parts) {
  FigureParts out(cause);
  for (const FigurePart& p : parts) out.Add(p.amount, p.cause);
  return out;
}

// A record as play leaves it: the figures' moves mixed, sums with their parts among them, two on
// one day, a title renamed away and a title retired (no longer in the championships table), and
// a damaged move without a name.
Game RecordedGame() {
  Game g;
  auto on = [&](const char* date) { g.fulldate = date; };
  on("Monday 2nd January 2023");
  RecordFigureChange(g, RatingFigure(), "50", "52", "Show totals: the promotion's standing");
  RecordFigureChange(g, TitleFigure("Old Gold"), "70", "72", "Title match: a good match");
  on("Monday 9th January 2023");
  RecordFigureSum(g, MomentumFigure(), {"60", 60, "57", kMomentumBounds}, Sum("Friday Fury", {{-4, "too many empty seats"}, {1, "the show's standing"}}));
  RecordFigureChange(g, RatingFigure(), "52", "51", "Weekly review: too long without a show");
  on("Monday 2nd January 2023");  // an earlier date written later: the file's order decides
  RecordFigureSum(g, RatingFigure(), {"51", 51, "100", kRatingBounds},
                  Sum("Weekly review", {{45, "the locker room is happy"}, {5, "a feud at boiling point"}}));
  RecordFigureChange(g, TitleFigure("Crown"), "80", "79", "Title upkeep: the champion no longer wrestles");
  g.figurehistory.insert(g.figurehistory.end(), {"d", "Title", "", "1", "2", "", "damaged"});
  return g;
}

TEST(ChangeHistoryModel, ListsTheChosenFiguresLinesNewestFirstInFileOrder) {
  const Game g = RecordedGame();
  ChangeHistoryView v = OpenChangeHistory(g, ChangeHistoryBack::Home);
  // Every title named in the record, the retired one too; a nameless line offers no choice.
  EXPECT_EQ(v.choices, (std::vector<std::string>{"Promoter Rating", "Momentum", "Crown", "Old Gold"}));
  EXPECT_EQ(v.chosen, kChangeHistoryRating);
  ASSERT_EQ(v.rows.size(), 3u);
  EXPECT_EQ(v.rows[0].date, "Monday 2nd January 2023");  // recorded last, shown first
  EXPECT_EQ(v.rows[0].before, "51%");
  EXPECT_EQ(v.rows[0].after, "100%");
  // A sum's parts belong to their move alone, in the order recorded, adding up to it.
  EXPECT_EQ(v.rows[0].cause, "Weekly review");
  EXPECT_EQ(v.rows[0].parts,
            (std::vector<std::string>{"+45 the locker room is happy", "+5 a feud at boiling point", "-1 kept within 1-100"}));
  EXPECT_EQ(v.rows[1].cause, "Weekly review: too long without a show");
  EXPECT_TRUE(v.rows[1].parts.empty());
  EXPECT_EQ(v.rows[2].cause, "Show totals: the promotion's standing");
  EXPECT_EQ(v.count, "3 changes recorded, the newest first.");
  EXPECT_EQ(ChangeHistoryBackCaption(v.back), "HOME");

  ChooseChangeHistoryFigure(g, v, kChangeHistoryMomentum);
  ASSERT_EQ(v.rows.size(), 1u);
  EXPECT_EQ(v.rows[0].before, "60%");
  EXPECT_EQ(v.rows[0].after, "57%");
  EXPECT_EQ(v.rows[0].parts, (std::vector<std::string>{"-4 too many empty seats", "+1 the show's standing"}));
  EXPECT_EQ(v.count, "1 change recorded, the newest first.");
  ChooseChangeHistoryFigure(g, v, 3);
  ASSERT_EQ(v.rows.size(), 1u);
  EXPECT_EQ(v.rows[0].cause, "Title match: a good match");
  ChooseChangeHistoryFigure(g, v, 4);  // out of range: kept
  EXPECT_EQ(v.chosen, 3u);
  EXPECT_EQ(v.rows.size(), 1u);
}

TEST(ChangeHistoryModel, OpensOnATitleFromItsPanelEvenWithoutLines) {
  const Game g = RecordedGame();
  ChangeHistoryView v = OpenChangeHistory(g, ChangeHistoryBack::TitlePanel, "Crown");
  EXPECT_EQ(v.choices[v.chosen], "Crown");
  ASSERT_EQ(v.rows.size(), 1u);
  EXPECT_EQ(v.rows[0].after, "79%");
  EXPECT_EQ(ChangeHistoryBackCaption(v.back), "Back To Titles");

  v = OpenChangeHistory(g, ChangeHistoryBack::TitlePanel, "Brand New Belt");
  EXPECT_EQ(v.choices, (std::vector<std::string>{"Promoter Rating", "Momentum", "Brand New Belt", "Crown", "Old Gold"}));
  EXPECT_EQ(v.choices[v.chosen], "Brand New Belt");
  EXPECT_TRUE(v.rows.empty());
  EXPECT_EQ(v.count, "No changes recorded yet.");

  v = OpenChangeHistory(Game{}, ChangeHistoryBack::Home);
  EXPECT_EQ(v.choices.size(), 2u);
  EXPECT_TRUE(v.rows.empty());
}

}  // namespace
}  // namespace tb::test
