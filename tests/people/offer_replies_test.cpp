#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "people/offer_replies.h"
#include "people/pending_offers.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
namespace ng = negotiation;

List Offer(std::string worker, std::string from, std::string outcome, std::string days, std::string sum,
           std::string reply) {
  return {worker, from, "900", "3", "June 2025", "Face", outcome, days, sum, reply};
}

std::vector<std::string> Subjects(const Game& g) {
  std::vector<std::string> s;
  for (std::size_t b = 0; b + 12 <= g.newslist.size(); b += 12) s.push_back(g.newslist[b + inbox::SubjectText]);
  return s;
}

void Add(Game& g, const List& rec) { g.negotiations.insert(g.negotiations.end(), rec.begin(), rec.end()); }

TEST(OfferReplies, RepliesArriveByTheFourthDayWithTheirChances) {
  struct Case { const char* daysBefore; double r; bool arrives; };
  const Case cases[] = {
      {"0", 0.19, true}, {"0", 0.21, false},  // day 1: 1 in 5
      {"1", 0.32, true}, {"1", 0.34, false},  // day 2: 1 in 3
      {"2", 0.49, true}, {"2", 0.51, false},  // day 3: 1 in 2
      {"3", 0.99, true},                      // day 4: always
      {"4", 0.99, true}, {"6", 0.99, true},   // a longer wait (a damaged save) is answered at once
      {"x", 0.19, true},                      // unreadable counts as 0
  };
  for (const auto& c : cases) {
    Game g = DayWorld();
    Add(g, Offer("Rook Sable", "Free Agent", "3", c.daysBefore, "0", "No thanks."));
    test::ScriptedRng rng({c.r});
    contractofferreplies(g, rng);
    EXPECT_EQ(g.newslist.empty(), !c.arrives) << c.daysBefore << " " << c.r;
    EXPECT_EQ(g.negotiations.empty(), c.arrives);
  }
}

TEST(OfferReplies, SigningsAndReSigningsInTableOrder) {
  Game g = DayWorld();
  const std::size_t mine = AddWorker(g, {.name = "Tess Korin", .morale = "90"});
  const std::size_t gone = AddWorker(g, {.name = "Odo Prynn", .promotion = "KGW", .morale = "50"});
  Add(g, Offer("Tess Korin", "ZWA", "4", "3", "25", "Tess Korin has accepted your offer of a new contract."));
  Add(g, Offer("Lark Venn", "KGW", "4", "3", "2500", "I'm in."));
  Add(g, Offer("Mae Ostra", "Free Agent", "4", "3", "0", "Let's do it."));
  Add(g, Offer("Odo Prynn", "ZWA", "4", "3", "10", "Odo Prynn has accepted your offer of a new contract."));
  Add(g, Offer("Pim Doll", "KGW", "3", "3", "0", "Not interested."));
  Add(g, Offer("Done Deal", "KGW", "5", "2", "100", "Yes."));
  test::ScriptedRng rng({0.99});
  contractofferreplies(g, rng);
  EXPECT_EQ(Subjects(g), (std::vector<std::string>{"Your Contract Offer For Tess Korin", "Lark Venn Accepts Offer",
                                                   "Mae Ostra Accepts Offer", "Your Contract Offer For Odo Prynn",
                                                   "Pim Doll Rejects Offer"}));
  // The accepted re-signing took effect, morale capped.
  EXPECT_EQ(g.roster.wages[mine], "900");
  EXPECT_EQ(g.roster.expires[mine], "June 2025");
  EXPECT_EQ(g.roster.indybookings[mine], "Face");
  EXPECT_EQ(g.roster.morale[mine], "100");
  // A worker who left the promotion while thinking keeps his old terms.
  EXPECT_EQ(g.roster.wages[gone], "");
  EXPECT_EQ(g.roster.morale[gone], "50");
  // Accepted signings: a buy-out for a contracted worker, none for a free agent.
  const List& n = g.newslist;
  EXPECT_EQ(n[12 + inbox::MsgPart2], "You must pay KGW $2,500 to complete the deal.");
  EXPECT_EQ(n[12 + inbox::MsgPart3], "Go ahead and complete the deal?");
  EXPECT_EQ(n[12 + inbox::MsgType], "SIGNEE");
  EXPECT_EQ(n[12 + inbox::ExpireDays], "7");
  EXPECT_EQ(n[12 + inbox::EmailInfo1], "Lark Venn");
  EXPECT_EQ(n[12 + inbox::EmailInfo3], "");
  EXPECT_EQ(n[24 + inbox::MsgPart2], "");
  EXPECT_EQ(n[48 + inbox::MsgType], "INFO");
  // Left in the table: the two accepted signings (now answered) and the untouched one.
  ASSERT_EQ(g.negotiations.size(), 30u);
  EXPECT_EQ(g.negotiations[ng::WorkerName], "Lark Venn");
  EXPECT_EQ(g.negotiations[ng::Outcome], "5");
  EXPECT_EQ(g.negotiations[10 + ng::WorkerName], "Mae Ostra");
  EXPECT_EQ(g.negotiations[20 + ng::DaysWaiting], "2");  // an answered signing does not age
  contractofferreplies(g, rng);
  EXPECT_EQ(g.newslist.size(), 60u);  // and gets no second message
}

TEST(OfferReplies, ANamelessRecordIsLeftAlone) {
  Game g = DayWorld();
  const List nameless = Offer("", "KGW", "3", "3", "0", " has declined.");
  Add(g, nameless);
  Add(g, Offer("Pim Doll", "KGW", "3", "3", "0", "Not interested."));
  test::ScriptedRng rng({0.99});
  contractofferreplies(g, rng);
  EXPECT_EQ(Subjects(g), std::vector<std::string>{"Pim Doll Rejects Offer"});
  EXPECT_EQ(g.negotiations, nameless);  // kept as it was, not aged
}

}  // namespace
}  // namespace tb
