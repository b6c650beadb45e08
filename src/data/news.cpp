/*
 * Queues news items as runs of 17 texts in DailyNewsList and files inbox messages as runs of 12
 * texts in newslist. Readers take the first item by fixed offsets and drop it from the front, so
 * the queue is first in, first out. CreateEmail settles the sender and the third info field, then
 * hands off to FileInboxRecord, which appends exactly what it gets.
 */
#include "data/news.h"

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {


// The push order has to match the newsitem offsets, because FirstNewsItem reads each field back by
// position: header, ten lines, layout, three captions, two spares.
void AddToNewsList(Game& g, const NewsItem& n) {
  List& q = g.DailyNewsList;
  q.push_back(n.Header);
  for (const auto& line : n.TextLine) q.push_back(line);
  q.push_back(n.ScreenLayout);
  q.push_back(n.ButtonCaption1);
  q.push_back(n.ButtonCaption2);
  q.push_back(n.ButtonCaption3);
  q.push_back(n.Spare1);
  q.push_back(n.Spare2);
}

void FileInboxRecord(Game& g, const Email& m) {
  g.newslist.insert(g.newslist.end(), {m.FromText, m.DateSent, m.SubjectText, m.MsgPart1, m.MsgPart2,
                                       m.MsgPart3, m.MsgType, m.ExpireDays, m.ReadUnread, m.EmailInfo1,
                                       m.EmailInfo2, m.EmailInfo3});
}

void CreateEmail(Game& g, Email m) {
  if (m.EmailInfo3.empty()) m.EmailInfo3 = "-";
  if (m.FromText == "Owner") {
    if (auto b = PlayerRecord(g)) {
      const std::string& owner = g.promotions[*b + prom::Owner];
      // A set IndieStartDay wins over any named owner. The owner's name is used only when that day
      // is "-", and "Front Office" only when there is no name either. With no player record the
      // sender stays "Owner".
      if (At(g.maindata, md::IndieStartDay) != "-") m.FromText = "Board Of Directors";
      else if (!owner.empty() && owner != "NA") m.FromText = owner;
      else m.FromText = "Front Office";
    }
  }
  FileInboxRecord(g, m);
}

// Integer division leaves out a trailing partial record, so 35 texts count as 2 items.
std::size_t NewsItemCount(const Game& g) { return g.DailyNewsList.size() / newsitem::kStride; }

NewsItem FirstNewsItem(const Game& g) {
  NewsItem n;
  // Layout, first caption and spares come back empty here, not with the defaults "1 Button", "OK"
  // and "-".
  if (NewsItemCount(g) == 0) return NewsItem{{}, {}, "", "", "", "", "", ""};
  const List& q = g.DailyNewsList;
  n.Header = q[newsitem::Header];
  for (std::size_t i = 0; i < 10; ++i) n.TextLine[i] = q[newsitem::TextLine1 + i];
  n.ScreenLayout = q[newsitem::ScreenLayout];
  n.ButtonCaption1 = q[newsitem::ButtonCaption1];
  n.ButtonCaption2 = q[newsitem::ButtonCaption2];
  n.ButtonCaption3 = q[newsitem::ButtonCaption3];
  n.Spare1 = q[newsitem::Spare1];
  n.Spare2 = q[newsitem::Spare2];
  return n;
}

void RemoveFirstNewsItem(Game& g) {
  if (NewsItemCount(g) == 0) return;
  g.DailyNewsList.erase(g.DailyNewsList.begin(), g.DailyNewsList.begin() + newsitem::kStride);
}

void DismissFirstNewsItem(Game& g) {
  RemoveFirstNewsItem(g);
  // Texts short of one stride never count as an item, so they would stay behind; 20 texts leave 3
  // after the removal, the count drops to 0, and the list is emptied.
  if (NewsItemCount(g) == 0) g.DailyNewsList.clear();
}

void FrontOfficeMessage(Game& g, std::string subject, std::string part1, std::string part2, std::string part3) {
  FileInboxRecord(g, {.FromText = "Front Office",
                      .DateSent = g.fulldate,
                      .SubjectText = std::move(subject),
                      .MsgPart1 = std::move(part1),
                      .MsgPart2 = std::move(part2),
                      .MsgPart3 = std::move(part3)});
}

}  // namespace tb
