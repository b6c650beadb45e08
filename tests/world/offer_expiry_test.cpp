/*
 * Checks expireinboxoffers, run once a day, which counts down ExpireDays on OFFER, SIGNEE and
 * TRAINEE inbox messages. It closes each message on the call that brings its count to zero.
 * Messages sit back to back in newslist at inbox::kStride fields each, and negotiations at
 * negotiation::kStride fields each. Closing replaces an offer's second part with the withdrawn
 * note. A signing also loses its question and drops the negotiation named by its EmailInfo1, and a
 * prospect gets "(Expired)" added to its subject.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "people/pending_offers.h"
#include "world/inbox_upkeep.h"

namespace tb {
namespace {

using test::DayWorld;

constexpr const char* kWithdrawn = "(Offer has since been withdrawn due to lack of response.)";

void File(Game& g, std::string type, std::string days, std::string subject, std::string info1 = "",
          std::string part2 = "Offer text", std::string part3 = "") {
  FileInboxRecord(g, {.FromText = "Someone", .DateSent = "then", .SubjectText = std::move(subject),
                      .MsgPart1 = "Body", .MsgPart2 = std::move(part2), .MsgPart3 = std::move(part3),
                      .MsgType = std::move(type), .ExpireDays = std::move(days), .EmailInfo1 = std::move(info1)});
}

// Casts to long because iterator arithmetic takes a signed offset.
List Message(const Game& g, std::size_t m) {
  return List(g.newslist.begin() + static_cast<long>(m * inbox::kStride),
              g.newslist.begin() + static_cast<long>((m + 1) * inbox::kStride));
}

// Each field after the name holds the name plus its index, as "Bo Thorne.9", so a surviving record
// can be told apart.
void AddNegotiation(Game& g, const std::string& worker) {
  g.negotiations.push_back(worker);
  for (std::size_t i = 1; i < negotiation::kStride; ++i) g.negotiations.push_back(worker + "." + Str(i));
}

TEST(OfferExpiry, EachOfferCountsDownAndClosesOnTheDayItReachesZero) {
  Game g = DayWorld();
  File(g, "OFFER", "2", "Buyout Offer", "KGW");
  File(g, "SIGNEE", "7", "Contract Accepted", "Rae Quill", "Signing text", "Go ahead and complete the deal?");
  File(g, "TRAINEE", "5", "New Prospect");
  File(g, "INFO", "0", "Plain");
  AddNegotiation(g, "Rae Quill");
  const List info = Message(g, 3);

  struct Day { const char* offer; const char* signee; const char* trainee; };
  // Row d holds the counts after d+1 calls. The offer filed at 2 closes on day 2, the prospect at
  // 5 on day 5, and the signing at 7 on day 7. Counts stop at 0.
  const Day days[] = {{"1", "6", "4"}, {"0", "5", "3"}, {"0", "4", "2"}, {"0", "3", "1"},
                      {"0", "2", "0"}, {"0", "1", "0"}, {"0", "0", "0"}, {"0", "0", "0"}};
  for (std::size_t d = 0; d < std::size(days); ++d) {
    expireinboxoffers(g);
    SCOPED_TRACE("day " + Str(static_cast<long long>(d + 1)));
    EXPECT_EQ(Message(g, 0)[inbox::ExpireDays], days[d].offer);
    EXPECT_EQ(Message(g, 1)[inbox::ExpireDays], days[d].signee);
    EXPECT_EQ(Message(g, 2)[inbox::ExpireDays], days[d].trainee);
    EXPECT_EQ(Message(g, 0)[inbox::MsgPart2], d >= 1 ? kWithdrawn : "Offer text");
    EXPECT_EQ(Message(g, 1)[inbox::MsgPart2], d >= 6 ? kWithdrawn : "Signing text");
    EXPECT_EQ(Message(g, 1)[inbox::MsgPart3], d >= 6 ? "" : "Go ahead and complete the deal?");
    EXPECT_EQ(g.negotiations.size(), d >= 6 ? 0u : negotiation::kStride);
    // Marked once, on the day it ran out.
    EXPECT_EQ(Message(g, 2)[inbox::SubjectText], d >= 4 ? "New Prospect (Expired)" : "New Prospect");
    // The INFO message, filed at 0, is never touched.
    EXPECT_EQ(Message(g, 3), info);
  }
  // Everything but the closing fields stays as filed.
  EXPECT_EQ(Message(g, 0)[inbox::SubjectText], "Buyout Offer");
  EXPECT_EQ(Message(g, 0)[inbox::MsgPart1], "Body");
  EXPECT_EQ(Message(g, 0)[inbox::EmailInfo1], "KGW");
}

TEST(OfferExpiry, AnExpiredSigningRemovesOnlyItsOwnNegotiation) {
  Game g = DayWorld();
  AddNegotiation(g, "Ada Vale");
  AddNegotiation(g, "Rae Quill");
  AddNegotiation(g, "Bo Thorne");
  File(g, "SIGNEE", "1", "Contract Accepted", "Rae Quill", "Signing text", "Go ahead and complete the deal?");
  File(g, "SIGNEE", "1", "Contract Accepted", "Nobody Pending", "Signing text", "Go ahead and complete the deal?");
  expireinboxoffers(g);
  // Only Rae Quill's record goes; Ada Vale and Bo Thorne keep their order.
  ASSERT_EQ(g.negotiations.size(), 2 * negotiation::kStride);
  EXPECT_EQ(g.negotiations[0], "Ada Vale");
  EXPECT_EQ(g.negotiations[negotiation::kStride], "Bo Thorne");
  EXPECT_EQ(g.negotiations[negotiation::kStride + 9], "Bo Thorne.9");
  // The one without a pending offer only has its texts changed.
  EXPECT_EQ(Message(g, 1)[inbox::MsgPart2], kWithdrawn);
  EXPECT_EQ(Message(g, 1)[inbox::MsgPart3], "");
}

TEST(OfferExpiry, ClosedMessagesAndEmptyInboxesStayAsTheyAre) {
  Game g = DayWorld();
  // Messages already at 0, or with a blank count, are left as filed, so only reaching zero closes
  // a message.
  File(g, "OFFER", "0", "Old Bid", "KGW", kWithdrawn);
  File(g, "SIGNEE", "0", "Old Signing", "Rae Quill", kWithdrawn);
  File(g, "TRAINEE", "0", "New Prospect (Expired)");
  File(g, "OFFER", "", "Blank Days", "KGW");
  AddNegotiation(g, "Rae Quill");  // offered again since: the closed message must not touch it
  const List before = g.newslist;
  expireinboxoffers(g);
  EXPECT_EQ(g.newslist, before);
  EXPECT_EQ(g.negotiations.size(), negotiation::kStride);

  Game empty = DayWorld();
  expireinboxoffers(empty);
  // An empty inbox stays empty.
  EXPECT_TRUE(empty.newslist.empty());
}

}  // namespace
}  // namespace tb
