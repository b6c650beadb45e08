/*
 * Runs the daily injury step on a show world. It checks that each injured count drops by one and
 * that a worker reaching zero gets his status cleared and an "Inj" condition set to 85. It also
 * checks the inbox: the player's workers who return get a "Returns" message from the Road Agent,
 * and those entering their last few days get one "Upcoming Returns" message. Workers whose count
 * is already zero, empty or negative are left alone.
 */
#include "people/upkeep.h"

#include "match/show_fixture.h"

namespace tb {
namespace {

class InjuryChange : public test::ShowWorld {
 public:
  // Adds a worker with `days` of injury and a status line. The worker is in ZWA by default, the
  // promotion whose returns the tests expect to be announced.
  std::size_t Hurt(const std::string& name, const std::string& days, const std::string& cond = "Inj",
                   const std::string& promotion = "ZWA") {
    const std::size_t i = Add({.name = name, .cond = cond, .promotion = promotion});
    g.roster.injury[i] = days;
    g.roster.status[i] = "Out until mid-May with a broken toe.";
    return i;
  }
  // Reads the subject of each whole inbox record of `inbox::kStride` entries, and ignores any
  // incomplete tail.
  std::vector<std::string> Subjects() const {
    std::vector<std::string> out;
    for (std::size_t m = 0; m + inbox::kStride <= g.newslist.size(); m += inbox::kStride)
      out.push_back(g.newslist[m + inbox::SubjectText]);
    return out;
  }
};

// The returns come first, in roster order, followed by one "Upcoming Returns" message that joins
// the names of the workers now at 3 days with ", " and ends with ".".
TEST_F(InjuryChange, ReturnsInRosterOrderBeforeTheUpcomingReturns) {
  Hurt("Ace", "1");
  Hurt("Bea", "1", "70");          // a numeric condition is kept
  Hurt("Rival", "1", "Inj", "RIV");  // back, but no message
  Hurt("Cal", "4");
  Hurt("Dee", "4");
  // Adds "Fit0", "Fit", and "Fit-2" at roster entries 5..7. None of them is counted down or has
  // its status cleared.
  for (const char* fit : {"0", "", "-2"}) Hurt(std::string("Fit") + fit, fit, "60");
  injurychange(g);
  EXPECT_EQ(g.roster.injury[0], "0");
  EXPECT_EQ(g.roster.status[0], "");
  EXPECT_EQ(g.roster.cond[0], "85");
  EXPECT_EQ(g.roster.cond[1], "70");
  EXPECT_EQ(g.roster.cond[2], "85");
  EXPECT_EQ(g.roster.injury[3], "3");
  for (std::size_t i = 5; i < 8; ++i) {
    EXPECT_EQ(g.roster.injury[i], i == 5 ? "0" : i == 6 ? "" : "-2");
    EXPECT_EQ(g.roster.status[i], "Out until mid-May with a broken toe.");
  }
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"Ace Returns", "Bea Returns", "Upcoming Returns"}));
  EXPECT_EQ(g.newslist[inbox::FromText], "Road Agent");
  EXPECT_EQ(g.newslist[inbox::MsgPart1], "Ace is now available again.");
  EXPECT_EQ(g.newslist[2 * inbox::kStride + inbox::MsgPart1],
            "The following will be returning to action in the next few days:");
  EXPECT_EQ(g.newslist[2 * inbox::kStride + inbox::MsgPart2], "Cal, Dee.");
}

// Traced: 4 becomes 3 on the first run, which brings the single-worker upcoming text with an empty
// second part. Runs two and three take the count to 2 and then 1 without mail. The fourth run
// reaches 0 and brings "Ace Returns".
TEST_F(InjuryChange, FourDaysOutIsAnnouncedOnceAndBackThreeRunsLater) {
  Hurt("Ace", "4");
  injurychange(g);
  EXPECT_EQ(Subjects(), std::vector<std::string>{"Upcoming Returns"});
  EXPECT_EQ(g.newslist[inbox::MsgPart1], "Ace will return to action in a few days.");
  EXPECT_EQ(g.newslist[inbox::MsgPart2], "");
  injurychange(g);
  injurychange(g);
  EXPECT_EQ(Subjects().size(), 1u);
  injurychange(g);
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"Upcoming Returns", "Ace Returns"}));
  injurychange(g);
  EXPECT_EQ(Subjects().size(), 2u);  // a quiet day adds nothing
}

}  // namespace
}  // namespace tb
