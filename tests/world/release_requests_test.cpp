/*
 * Checks releaserequests, which on Thursdays files a release request in g.newslist for each
 * unhappy ZWA worker, and how expireinboxoffers ages those requests. Messages are flat records of
 * inbox::kStride fields, and Column reads one field across all of them. Add wraps AddWorker and
 * also sets gender and codeline.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "world/inbox_upkeep.h"
#include "data/news.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;

std::size_t Add(Game& g, const char* name, const char* morale, const char* gender = "Male",
                const char* promotion = "ZWA", const char* codeline = "") {
  const std::size_t i = AddWorker(g, {.name = name, .promotion = promotion, .morale = morale});
  g.roster.gender[i] = gender;
  g.roster.codeline[i] = codeline;
  return i;
}

// A trailing part-record shorter than inbox::kStride is skipped by the bound m + kStride <= size.
std::vector<std::string> Column(const Game& g, std::size_t field) {
  std::vector<std::string> out;
  for (std::size_t m = 0; m + inbox::kStride <= g.newslist.size(); m += inbox::kStride) out.push_back(g.newslist[m + field]);
  return out;
}

// Morale 29, 0 and 12 ask while 30 does not; the rival's worker, the free agent and the
// owner-tagged codeline are passed over, and messages follow roster order.
TEST(ReleaseRequests, UnhappyWorkersOfThePlayerAskOnThursdays) {
  Game g = DayWorld({"Thursday", "5", "January", "2023"});
  Add(g, "Ada Vale", "29", "Female");
  Add(g, "Bo Thorne", "30");
  Add(g, "Cy Rook", "0");
  Add(g, "Rival Man", "5", "Male", "KGW");
  Add(g, "Free Man", "5", "Male", "Free Agent");
  Add(g, "The Boss", "5", "Male", "ZWA", "<STAR><OWNER>");
  Add(g, "Dee Marsh", "12", "");  // anything but "Male" reads "her"
  releaserequests(g);
  EXPECT_EQ(Column(g, inbox::EmailInfo1), (std::vector<std::string>{"Ada Vale", "Cy Rook", "Dee Marsh"}));
  EXPECT_EQ(Column(g, inbox::MsgPart1),
            (std::vector<std::string>{"Ada Vale is unhappy and has requested her release.",
                                      "Cy Rook is unhappy and has requested his release.",
                                      "Dee Marsh is unhappy and has requested her release."}));
  // The RELEASE message starts at "6", the field the next test sees count down to "3" after three
  // expiries.
  const List first(g.newslist.begin(), g.newslist.begin() + inbox::kStride);
  EXPECT_EQ(first, (List{"Road Agent", "Thursday 5th January 2023", "Release Request",
                         "Ada Vale is unhappy and has requested her release.", "Release Ada Vale?", "", "RELEASE", "6",
                         "Unread", "Ada Vale", "", ""}));
}

TEST(ReleaseRequests, NothingOnOtherDays) {
  for (const char* day : {"Monday", "Tuesday", "Wednesday", "Friday", "Saturday", "Sunday"}) {
    Game g = DayWorld({day, "5", "January", "2023"});
    Add(g, "Ada Vale", "1");
    releaserequests(g);
    EXPECT_TRUE(g.newslist.empty()) << day;
  }
}

// A request stays open for six days: the worker asks again the next Thursday only once it has
// run out, and a request of a worker who has left is withdrawn rather than left to answer.
TEST(ReleaseRequests, OneOpenRequestPerWorkerAndNoneForThoseWhoLeft) {
  Game g = DayWorld({"Thursday", "5", "January", "2023"});
  Add(g, "Ada Vale", "10", "Female");
  const std::size_t bo = Add(g, "Bo Thorne", "10");
  releaserequests(g);
  ASSERT_EQ(g.newslist.size(), 2 * inbox::kStride);

  g.roster.promotion[bo] = "KGW";  // released or sold meanwhile
  // Three expiries take Ada's request from 6 to 3 days, while Bo's, now at KGW, becomes an INFO
  // message at 0 days without its release prompt.
  for (int day = 0; day < 3; ++day) expireinboxoffers(g);
  EXPECT_EQ(Column(g, inbox::ExpireDays), (std::vector<std::string>{"3", "0"}));
  EXPECT_EQ(Column(g, inbox::MsgType), (std::vector<std::string>{"RELEASE", "INFO"}));
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::MsgPart2].find("Release Bo Thorne?"), std::string::npos);

  releaserequests(g);  // Ada's first request is still open
  // Nothing new: Bo is no longer ZWA's and Ada's request is still open.
  EXPECT_EQ(g.newslist.size(), 2 * inbox::kStride);
  for (int day = 0; day < 3; ++day) expireinboxoffers(g);
  releaserequests(g);  // now it has run out: she asks again
  EXPECT_EQ(Column(g, inbox::EmailInfo1), (std::vector<std::string>{"Ada Vale", "Bo Thorne", "Ada Vale"}));
}

}  // namespace
}  // namespace tb
