#pragma once
// The two ways the game tells the player what happened: news items, shown once on the message
// screen after the day or a show, and inbox messages, filed for reading later.
#include <array>
#include <cstddef>
#include <string>

#include "data/text.h"

namespace tb {

struct Game;

// A queued news item: 17 texts in `DailyNewsList`.
namespace newsitem {
inline constexpr std::size_t kStride = 17;
inline constexpr std::size_t Header = 0;
inline constexpr std::size_t TextLine1 = 1;   // .. TextLine10 = 10
inline constexpr std::size_t ScreenLayout = 11;
inline constexpr std::size_t ButtonCaption1 = 12;
inline constexpr std::size_t ButtonCaption2 = 13;
inline constexpr std::size_t ButtonCaption3 = 14;
inline constexpr std::size_t Spare1 = 15;
inline constexpr std::size_t Spare2 = 16;
}  // namespace newsitem

// An inbox message: 12 texts in `newslist`.
namespace inbox {
inline constexpr std::size_t kStride = 12;
inline constexpr std::size_t FromText = 0;
inline constexpr std::size_t DateSent = 1;
inline constexpr std::size_t SubjectText = 2;
inline constexpr std::size_t MsgPart1 = 3;
inline constexpr std::size_t MsgPart2 = 4;
inline constexpr std::size_t MsgPart3 = 5;
inline constexpr std::size_t MsgType = 6;
inline constexpr std::size_t ExpireDays = 7;
inline constexpr std::size_t ReadUnread = 8;
inline constexpr std::size_t EmailInfo1 = 9;
inline constexpr std::size_t EmailInfo2 = 10;
inline constexpr std::size_t EmailInfo3 = 11;
}  // namespace inbox

struct NewsItem {
  std::string Header{};
  std::array<std::string, 10> TextLine{};  // TextLine[0] is line 1
  std::string ScreenLayout = "1 Button";  // "1 Button", "WrestlerPic1Button", "OtherFedSigns", "Weekly Review"
  std::string ButtonCaption1 = "OK", ButtonCaption2{}, ButtonCaption3{};
  std::string Spare1 = "-", Spare2 = "-";  // pictures, "-" when the layout shows none
};

struct Email {
  std::string FromText{}, DateSent{}, SubjectText{}, MsgPart1{}, MsgPart2{}, MsgPart3{};
  std::string MsgType = "INFO";    // "INFO", "OFFER", "RELEASE", "TRAINEE", "SIGNEE"
  std::string ExpireDays = "0";
  std::string ReadUnread = "Unread";
  std::string EmailInfo1{}, EmailInfo2{}, EmailInfo3{};
};

// Queues one news item, its 17 texts unchanged.
void AddToNewsList(Game& g, const NewsItem& item);
// Files one inbox message: an empty EmailInfo3 becomes "-", and the sender "Owner" becomes
// "Board Of Directors" (a promotion the player founded), the owner's name, or "Front Office".
void CreateEmail(Game& g, Email mail);
// Appends the 12 texts exactly as given: for steps whose messages keep the sender as written
// and an empty third info field empty.
void FileInboxRecord(Game& g, const Email& mail);
// Files an information message from "Front Office", dated today, as written (third info field empty).
void FrontOfficeMessage(Game& g, std::string subject, std::string part1, std::string part2 = "", std::string part3 = "");

// Queue reading for the message screen: first in, first out.
std::size_t NewsItemCount(const Game& g);
// The first queued item; an empty item when nothing is queued.
NewsItem FirstNewsItem(const Game& g);
// Removes the first queued item (nothing when the queue is empty or holds a partial record).
void RemoveFirstNewsItem(Game& g);
// The news screen's "OK": removes the first item, and with the last whole item any partial record
// left behind (it can never be shown as an item, so the screen would come back to it).
void DismissFirstNewsItem(Game& g);

}  // namespace tb
