/*
 * Tests the injury table and createinjury. InjuryOfDraw maps a first draw from 1 to 151 onto 37
 * injury kinds, each with a range of second draws. InjuryDays turns the pair of draws into days
 * out, TimeOutText puts the days into words, and ReturnPeriod turns a date plus days into part of
 * a month. createinjury takes its draws from the scripted rng and writes a Head Trainer message,
 * the injury days, the condition and the status line.
 */
#include "match/injuries.h"

#include <set>

#include "match/show_fixture.h"

namespace tb {
namespace {

TEST(InjuryTable, EveryDrawGivesOneInjuryWithAToldTimeOut) {
  EXPECT_STREQ(InjuryOfDraw(1).text, "a mild concussion");
  EXPECT_STREQ(InjuryOfDraw(7).text, "a mild concussion");
  EXPECT_STREQ(InjuryOfDraw(8).text, "a serious concussion");
  EXPECT_STREQ(InjuryOfDraw(53).text, "a torn pectoralis");
  EXPECT_STREQ(InjuryOfDraw(54).text, "a broken sternum");
  EXPECT_STREQ(InjuryOfDraw(151).text, "a broken ankle");
  // Every first draw and every second draw up to its secondDraw must give days that TimeOutText
  // can tell.
  std::set<std::string> kinds;
  for (int n = 1; n <= 151; ++n) {
    const InjuryKind k = InjuryOfDraw(n);
    kinds.insert(k.text);
    for (int s = 1; s <= k.secondDraw; ++s) {
      SCOPED_TRACE(std::to_string(n) + "/" + std::to_string(s));
      EXPECT_NE(TimeOutText(InjuryDays(n, s)), "");
    }
  }
  EXPECT_EQ(kinds.size(), 37u);
  // Draw 45 with a second draw of 10 gives 224 days, told as "8 months". Second draws 5 and 6 give
  // 60 and 168 days.
  EXPECT_EQ(InjuryDays(45, 10), 224);  // a torn rotator cuff at its worst
  EXPECT_EQ(TimeOutText(224), "8 months");
  EXPECT_EQ(InjuryDays(45, 5), 60);
  EXPECT_EQ(InjuryDays(45, 6), 168);
}

TEST(InjuryTable, ReturnPeriods) {
  // 15 January plus 30 days falls on 14 February, told as "mid-February". The other cases cross a
  // year end, a month end and a late day in the same month.
  EXPECT_EQ(ReturnPeriod({"Wednesday", "15", "January", "2025"}, 30), "mid-February");
  EXPECT_EQ(ReturnPeriod({"Saturday", "20", "December", "2025"}, 21), "early January");
  EXPECT_EQ(ReturnPeriod({"Wednesday", "26", "March", "2025"}, 7), "early April");
  EXPECT_EQ(ReturnPeriod({"Monday", "1", "March", "2025"}, 19), "late March");
}

class Injuries : public test::ShowWorld {};

TEST_F(Injuries, MessagesInRosterOrderAndTheDateUnchanged) {
  Add({.name = "First"});
  // A wrestler of another promotion is injured and told about in the same way.
  Add({.name = "Second", .promotion = "RIV"});  // an outsider is injured the same way
  const GameDate today = g.date;
  // Each pair of numbers scripts the draws taken for one injury.
  Script({{9, 151}, {1, 2}, {151, 151}, {3, 3}});
  createinjury(g, rng, 0);
  createinjury(g, rng, 1);
  // An injury changes no part of the game date.
  EXPECT_EQ(g.date, today);
  // There are two messages of kStride fields each, in roster order.
  ASSERT_EQ(g.newslist.size(), 2 * inbox::kStride);
  EXPECT_EQ(g.newslist[inbox::FromText], "Head Trainer");
  EXPECT_EQ(g.newslist[inbox::DateSent], g.fulldate);
  EXPECT_EQ(g.newslist[inbox::MsgPart1],
            "First was injured at the last show and will be out of action for 3 weeks with a broken nose.");
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::SubjectText], "Second Injured");
  // EmailInfo3 is left empty.
  EXPECT_EQ(g.newslist[inbox::EmailInfo3], "");
  EXPECT_EQ(g.roster.injury[1], "84");
  EXPECT_EQ(g.roster.cond[1], "Inj");
  // 3 March + 84 days = 26 May.
  EXPECT_EQ(g.roster.status[1], "Out until late May with a broken ankle.");
}

}  // namespace
}  // namespace tb
