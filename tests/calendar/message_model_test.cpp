// The message screen's news mode: one item per click, side texts, the end of a career.
#include <gtest/gtest.h>

#include "calendar/message_model.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "world/fired.h"

namespace tb {
namespace {

// Only the header and the screen layout are set, with "1 Button" as the default layout; every
// other field keeps its NewsItem default.
NewsItem Item(const std::string& header, const std::string& layout = "1 Button") {
  NewsItem n;
  n.Header = header;
  n.ScreenLayout = layout;
  return n;
}

TEST(MessageScreenNews, ThreeItemsTakeThreeClicks) {
  Game g;
  for (const char* h : {"One", "Two", "Three"}) AddToNewsList(g, Item(h));
  test::ScratchFolder s;
  // ShowFirstNews only shows the first item and leaves it queued; DismissNews removes it and
  // returns NextItem while more remain, or Home once the list is empty, so three items take three
  // dismissals.
  EXPECT_EQ(ShowFirstNews(g, s.folder(), NewsBatch::Daily, "").heading, "One");
  EXPECT_EQ(DismissNews(g), NewsNext::NextItem);
  EXPECT_EQ(ShowFirstNews(g, s.folder(), NewsBatch::Daily, "").heading, "Two");
  EXPECT_EQ(DismissNews(g), NewsNext::NextItem);
  EXPECT_EQ(DismissNews(g), NewsNext::Home);
  EXPECT_TRUE(g.DailyNewsList.empty());
}

TEST(MessageScreenNews, UnknownLayoutOrPartialRecordNeverHoldsThePlayer) {
  Game g;
  NewsItem odd = Item("Odd", "Something New");
  odd.ButtonCaption1 = "";
  AddToNewsList(g, odd);
  // The list length is no longer a whole number of item records: after the odd item is dismissed
  // the leftover fragment is dropped, not shown as an item.
  g.DailyNewsList.push_back("stray");  // a partial record after it
  test::ScratchFolder s;
  // An unknown layout with an empty caption still gets an "OK" button, so the player can always
  // leave the item.
  EXPECT_EQ(ShowFirstNews(g, s.folder(), NewsBatch::Daily, kNewsSideText).button, "OK");
  EXPECT_EQ(DismissNews(g), NewsNext::Home);
  EXPECT_TRUE(g.DailyNewsList.empty());
}

TEST(MessageScreenNews, SideTexts) {
  const auto daily = NewsBatch::Daily;
  EXPECT_EQ(NewsSideText(daily, "", Item("Signing", "OtherFedSigns")), kNewsSideText);
  EXPECT_EQ(NewsSideText(daily, "", Item("Monthly Incomes")),
            "An overview of your Sponsorships, Television Money and Merchandise sales for the month.");
  // rfind with position 0 only matches at the start, so this checks that the side text begins with
  // the phrase.
  EXPECT_EQ(NewsSideText(daily, "", Item("Review", "Weekly Review")).rfind("A regular assessment", 0), 0u);
  // A layout and header that match no listed kind keep the side text passed in.
  EXPECT_EQ(NewsSideText(daily, "Before", Item("Odd", "Something New")), "Before");  // no listed kind keeps it
  // A show's batch keeps its own text, whatever the items.
  EXPECT_EQ(NewsBatchSideText(NewsBatch::Show), kShowSideText);
  for (const NewsItem& item : {Item("Monthly Incomes"), Item("Signing", "OtherFedSigns"), Item("Odd", "Something New")})
    EXPECT_EQ(NewsSideText(NewsBatch::Show, kShowSideText, item), kShowSideText) << item.Header;
  EXPECT_EQ(NewsBatchSideText(daily), kNewsSideText);
}

TEST(MessageScreenNews, TextJoinsAllTenLines) {
  Game g;
  NewsItem n = Item("Full");
  for (int i = 0; i < 10; ++i) n.TextLine[static_cast<std::size_t>(i)] = "L" + std::to_string(i + 1);
  AddToNewsList(g, n);
  test::ScratchFolder s;
  // Every one of the ten lines is kept, and consecutive lines are joined with a blank line
  // ("\n\n") between them.
  EXPECT_EQ(ShowFirstNews(g, s.folder(), NewsBatch::Daily, "").text, "L1\n\nL2\n\nL3\n\nL4\n\nL5\n\nL6\n\nL7\n\nL8\n\nL9\n\nL10");
}

TEST(MessageScreenNews, TheFiredItemEndsTheGame) {
  Game g;
  // maindata is sized to its full length so that GetFired can read the promoter's name.
  g.maindata.assign(md::kCurrentLength, "");
  g.maindata[md::PromoterName] = "Ada";
  AddToNewsList(g, Item("Before"));
  GetFired(g, "You are out.");
  EXPECT_EQ(DismissNews(g), NewsNext::NextItem);
  EXPECT_EQ(DismissNews(g), NewsNext::EndGame);
  // After the EndGame dismissal, the fired item still counts as one item, so dismissing it does
  // not remove it.
  EXPECT_EQ(NewsItemCount(g), 1u);
}

}  // namespace
}  // namespace tb
