// Announced careers end; finished careers may be announced.
#include <gtest/gtest.h>

#include <string_view>

#include "calendar/day_fixture.h"
#include "calendar/next_day.h"
#include "data/news.h"
#include "people/retirements.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;

// Builds an expected inbox entry of twelve fields; only the sender, date, subject and first text
// vary, and the rest are the fixed values a retirement message carries.
List Message(const std::string& from, const std::string& date, const std::string& subject, const std::string& text) {
  return {from, date, subject, text, "", "", "INFO", "0", "Unread", "", "", ""};
}

// newslist is flat with kStride strings per message, so message n spans n*kStride up to
// (n+1)*kStride; for n = 2 it starts at 2*kStride.
List MessageAt(const Game& g, std::size_t n) {
  return List(g.newslist.begin() + static_cast<long>(n * inbox::kStride),
              g.newslist.begin() + static_cast<long>((n + 1) * inbox::kStride));
}

// "D" marks an announced retirement that becomes "R"; "0" may be announced and becomes "D".
// Retirements are sent by the road agent, announcements about the worker added as own by the road
// agents, and announcements about rival or free workers by the talent scout.
TEST(Retirements, AnnouncedCareersEndAndFinishedOnesMayBeAnnounced) {
  Game g = DayWorld({"Wednesday", "1", "March", "2023"});
  const std::size_t leaving = AddWorker(g, {.name = "Old Hand", .promotion = "KGW", .retire = "D"});
  const std::size_t own = AddWorker(g, {.name = "Home Grown", .retire = "0"});
  const std::size_t rival = AddWorker(g, {.name = "Ria Stone", .promotion = "KGW", .retire = "0"});
  const std::size_t free = AddWorker(g, {.name = "Drifter", .promotion = "Free Agent", .retire = "0"});
  // The pronoun follows gender: "he" for Male, "she" for Female, and per Drifter's message also
  // "she" for an empty gender.
  g.roster.gender[own] = "Male";
  g.roster.gender[rival] = "Female";
  g.roster.gender[free] = "";
  List untouched{"R", "S", "", "5"};
  // Codes other than "0" and "D" must stay unchanged after the run.
  for (const auto& y : untouched) AddWorker(g, {.name = "w" + y, .retire = y});
  test::ScriptedRng rng({0.0});  // every draw of 1 in 20 comes up
  retirements(g, rng);
  EXPECT_EQ(g.roster.retire[leaving], "R");
  for (std::size_t i : {own, rival, free}) EXPECT_EQ(g.roster.retire[i], "D") << g.roster.names[i];
  EXPECT_EQ(List(g.roster.retire.end() - 4, g.roster.retire.end()), untouched);
  const std::string date = "Wednesday 1st March 2023";
  // Four messages: the retirement first, then the three announcements in roster order.
  ASSERT_EQ(g.newslist.size(), 4 * inbox::kStride);
  EXPECT_EQ(MessageAt(g, 0), Message("Road Agent", date, "Old Hand Retires",
                                     "Old Hand has now retired as an in-ring performer."));
  EXPECT_EQ(MessageAt(g, 1), Message("Road Agents", date, "Home Grown Announces Retirement",
                                     "Home Grown has announced he will retire as an in-ring performer at the end of the month."));
  EXPECT_EQ(MessageAt(g, 2), Message("Talent Scout", date, "Ria Stone Announces Retirement",
                                     "Ria Stone has announced she will retire as an in-ring performer at the end of the month."));
  EXPECT_EQ(MessageAt(g, 3)[inbox::FromText], "Talent Scout");
  // Drifter has an empty gender and still gets "she".
  EXPECT_EQ(MessageAt(g, 3)[inbox::MsgPart1],
            "Drifter has announced she will retire as an in-ring performer at the end of the month.");

  // A month on the announcements take effect; nobody is both announced and retired in one run.
  g.newslist.clear();
  // The three workers announced last run are now "D" and become "R", giving three messages; Old
  // Hand is already "R" and gets none.
  retirements(g, rng);
  for (std::size_t i : {own, rival, free}) EXPECT_EQ(g.roster.retire[i], "R");
  EXPECT_EQ(g.newslist.size(), 3 * inbox::kStride);
}

TEST(Retirements, WithoutALuckyDrawNothingIsFiled) {
  Game g = DayWorld({"Wednesday", "1", "March", "2023"});
  const std::size_t i = AddWorker(g, {.name = "Not Yet", .retire = "0"});
  test::ScriptedRng rng({0.05});  // Draw(20) = 2
  retirements(g, rng);
  // Without a winning draw the worker stays "0" and nothing is filed.
  EXPECT_EQ(g.roster.retire[i], "0");
  EXPECT_TRUE(g.newslist.empty());
}

TEST(Retirements, OnNewYearsDayTheLastYearEndsAndMayBeAnnouncedAtOnce) {
  Game g = DayWorld({"Saturday", "31", "December", "2022"});
  const std::size_t last = AddWorker(g, {.name = "Last Year", .retire = "1"});
  const std::size_t leaving = AddWorker(g, {.name = "Going", .retire = "D"});
  std::vector<DayStep> steps;
  // Only these three steps run, kept in the order DaySteps gives them.
  for (const DayStep& s : DaySteps())
    if (std::string_view(s.name) == "datechange" || std::string_view(s.name) == "retirementcountdown" ||
        std::string_view(s.name) == "retirements")
      steps.push_back(s);
  test::ScriptedRng rng({0.0});
  DayPorts ports{rng};
  // After one NextDay, the last-year "1" ends as "D", while the worker already at "D" becomes "R".
  NextDay(g, ports, steps);
  EXPECT_EQ(g.roster.retire[last], "D");
  EXPECT_EQ(g.roster.retire[leaving], "R");
}

}  // namespace
}  // namespace tb
