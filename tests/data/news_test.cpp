/*
 * Tests for the inbox and the daily news queue. CreateEmail appends a 12-field record to newslist.
 * A sender of exactly "Owner" is replaced by the owner of the player's promotion. That becomes
 * "Front Office" when the owner is "NA" or empty, and "Board Of Directors" once an indie start day
 * is set. The queue is one flat list, and each item's fields follow one another in order.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/maindata.h"

namespace tb {
namespace {

using test::DayWorld;
using test::SetProm;

TEST(News, CreateEmailTurnsOwnerIntoTheRightSender) {
  struct Case { const char* indie; const char* owner; const char* from; const char* want; };
  const Case cases[] = {
      {"-", "Ilsa Marrow", "Owner", "Ilsa Marrow"},
      {"-", "NA", "Owner", "Front Office"},
      {"-", "", "Owner", "Front Office"},
      {"5 March", "Ilsa Marrow", "Owner", "Board Of Directors"},
      {"-", "Ilsa Marrow", "owner", "owner"},           // only the exact word is a placeholder
      {"-", "Ilsa Marrow", "Road Agent", "Road Agent"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld();
    g.maindata[md::IndieStartDay] = c.indie;
    SetProm(g, 0, prom::Owner, c.owner);
    CreateEmail(g, {.FromText = c.from, .DateSent = g.fulldate, .SubjectText = "Hi"});
    ASSERT_EQ(g.newslist.size(), 12u);
    EXPECT_EQ(g.newslist[inbox::FromText], c.want) << c.from << "/" << c.owner << "/" << c.indie;
  }
  Game g = DayWorld();
  // With no promotion record for the player, no owner can be looked up, so the word is not
  // replaced.
  g.maindata[md::OwnPromotion] = "GONE";  // no record for the player: the placeholder stays
  CreateEmail(g, {.FromText = "Owner"});
  EXPECT_EQ(g.newslist[inbox::FromText], "Owner");
}

TEST(News, CreateEmailFillsOnlyTheThirdInfoAndKeepsFieldOrder) {
  Game g = DayWorld();
  // The positional initializer follows the record's field order. Only the empty last field becomes
  // "-", while the empty tenth field is kept as it is.
  CreateEmail(g, {"Front Office", "d", "s", "p1", "p2", "p3", "OFFER", "5", "Unread", "", "w", ""});
  EXPECT_EQ(g.newslist, (List{"Front Office", "d", "s", "p1", "p2", "p3", "OFFER", "5", "Unread", "", "w", "-"}));
  FileInboxRecord(g, {.FromText = "", .EmailInfo3 = ""});  // filed as written
  EXPECT_EQ(g.newslist.back(), "");
}

TEST(News, QueueShowsItemsInPostingOrder) {
  Game g = DayWorld();
  EXPECT_EQ(NewsItemCount(g), 0u);
  RemoveFirstNewsItem(g);  // harmless on an empty queue
  NewsItem first{.Header = "First"};
  first.TextLine[9] = "last line";
  AddToNewsList(g, first);
  AddToNewsList(g, {.Header = "Second", .ScreenLayout = "WrestlerPic1Button", .Spare1 = "pic.jpg"});
  // Two items take 34 entries, so each item is 17 flat fields. Fields left unset get defaults such
  // as "1 Button", "OK" and "-".
  ASSERT_EQ(g.DailyNewsList.size(), 34u);
  EXPECT_EQ(g.DailyNewsList[10], "last line");
  EXPECT_EQ(g.DailyNewsList[11], "1 Button");
  EXPECT_EQ(g.DailyNewsList[12], "OK");
  EXPECT_EQ(g.DailyNewsList[15], "-");
  EXPECT_EQ(FirstNewsItem(g).Header, "First");
  RemoveFirstNewsItem(g);
  NewsItem second = FirstNewsItem(g);
  EXPECT_EQ(second.Header, "Second");
  EXPECT_EQ(second.Spare1, "pic.jpg");
  RemoveFirstNewsItem(g);
  EXPECT_EQ(NewsItemCount(g), 0u);
}

}  // namespace
}  // namespace tb
