// The owner's Saturday review, the evaluation period and the scripted e-mails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/dated_events.h"
#include "calendar/day_fixture.h"
#include "data/figure_history.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "world/big_events.h"
#include "world/championship.h"
#include "world/owner.h"
#include "support/figure_moves.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::Prom;
using test::SetProm;

// Walks the flat inbox list one record of inbox::kStride fields at a time and collects each
// record's subject. The loop bound drops a trailing partial record, and an empty list gives an
// empty vector, which is how the cases expect "no mail".
std::vector<std::string> Subjects(const Game& g) {
  std::vector<std::string> s;
  for (std::size_t b = 0; b + inbox::kStride <= g.newslist.size(); b += inbox::kStride)
    s.push_back(g.newslist[b + inbox::SubjectText]);
  return s;
}

// Appends one championship record of kStride empty fields, with only the promotion and the value
// filled in. Records sit back to back in Championships, so calling this twice gives two titles
// whose values the Title Values verdict weighs together.
void AddTitle(Game& g, const char* value) {
  std::vector<std::string> t(championships::kStride, "");
  t[championships::Promotion] = "ZWA";
  t[championships::Value] = value;
  g.Championships.insert(g.Championships.end(), t.begin(), t.end());
}

// Fills feud slot k as a singles feud with the given heat and state. The baseline uses slot 1, and
// cases add slots 2 and 3 on top of it, or clear slot 1's type to leave no feud running.
void SetFeud(Game& g, std::size_t k, const char* heat, const char* state) {
  g.maindata[md::FeudType(k)] = "Singles";
  g.maindata[md::FeudHeat(k)] = heat;
  g.maindata[md::FeudState(k)] = state;
}

// Clears the roster and adds count workers named W0, W1, ..., all with the same morale string.
// Each gets injury "0" so that it counts as fit, which the evaluation's roster check in the cases
// below depends on.
void SetWorkers(Game& g, int count, const char* morale) {
  g.roster.clear();
  for (int i = 0; i < count; ++i) {
    const std::size_t w = AddWorker(g, {.name = "W" + std::to_string(i), .morale = morale});
    g.roster.injury[w] = "0";
  }
}

// A level-3 Saturday on which every verdict is "no change" and no evaluation is due.
Game QuietSaturday() {
  // Each value here keeps its section at "no change": momentum 50, one title worth 70, one cold
  // feud at heat 50, ten fit workers at morale 70, and a show five days ago. Each case then
  // changes one section and reads how rating and momentum move away from 50.
  Game g = DayWorld({"Saturday", "7", "January", "2023"});
  g.maindata[md::PromoterName] = "Kit Arlo";
  g.maindata[md::NextBigShowName] = "Harvest Brawl";
  g.maindata[md::DaysInCharge] = "200";
  g.maindata[md::FirstShowPending] = "Y";
  g.maindata[md::DaysSinceShow] = "5";
  SetProm(g, 0, prom::Momentum, "50");
  AddTitle(g, "70");
  SetFeud(g, 1, "50", "Cold");
  SetWorkers(g, 10, "70");
  return g;
}

// The review's line of a section, by its heading.
std::string LineOf(const Game& g, const std::string& heading) {
  // The review's text lines come in pairs, a heading followed by its verdict line, so the loop
  // steps by two and needs i + 1 in range. A heading that is not found yields "?", which shows up
  // as a plain mismatch in the assertion.
  const NewsItem n = FirstNewsItem(g);
  for (std::size_t i = 0; i + 1 < n.TextLine.size(); i += 2)
    if (n.TextLine[i] == heading) return n.TextLine[i + 1];
  return "?";
}

TEST(WeeklyReview, VerdictsTable) {
  struct Case {
    const char* name;
    const char* section;
    std::function<void(Game&)> setUp;
    // The exact verdict line, including its ten leading spaces.
    const char* line;
    // PromoterRating and momentum after the review, both starting from the baseline's 50; for
    // example "Rating - 1" gives "49".
    const char* rating;
    const char* momentum;
    // Subjects of the mails the review sends, in order; empty means none is sent.
    std::vector<std::string> mails;
  };
  // Names no Big Show, so only the days since the last show decide Frequency of Shows.
  const auto noBigShow = [](Game& g, const char* days) {
    g.maindata[md::NextBigShowName] = "None";
    g.maindata[md::DaysSinceShow] = days;
  };
  // Sizes the calendar to cal::kEntries empty fields and puts a first show on day 5. With 61 days
  // gone this keeps the Lack Of Shows mail away while the penalty stays.
  const auto scheduled = [](Game& g) {
    g.calendar.assign(cal::kEntries, "");
    g.calendar[5 * cal::kStride + cal::FirstShow] = "Friday Fury";
  };
  // The boundaries read from the cases: the Lack Of Shows mail comes at 61 days with nothing
  // scheduled and at 101 and 107, but not at 100 or 108. Big Shows mails at level 6 come at 41
  // days but not at 48, and level 2 is never judged. Morale 91 gives +2, 90 gives +1, 80 nothing,
  // 60 gives -1 and 40 gives -3. Nine workers at level 1 are not judged. Two titles at 80 and 90
  // average 85 and earn +1 only while the last show was under 30 days ago.
  const std::vector<Case> cases = {
      {"61 with a show scheduled", "Frequency of Shows", [&](Game& g) { noBigShow(g, "61"); scheduled(g); },
       "          Rating - 1 / Momentum - 1", "49", "49", {}},
      {"61 nothing scheduled", "Frequency of Shows", [&](Game& g) { noBigShow(g, "61"); },
       "          Rating - 1 / Momentum - 1", "49", "49", {"Lack Of Shows"}},
      {"100", "Frequency of Shows", [&](Game& g) { noBigShow(g, "100"); }, "          Rating - 2 / Momentum - 2", "48",
       "48", {}},
      {"101", "Frequency of Shows", [&](Game& g) { noBigShow(g, "101"); }, "          Rating - 2 / Momentum - 2", "48",
       "48", {"Lack Of Shows"}},
      {"107", "Frequency of Shows", [&](Game& g) { noBigShow(g, "107"); }, "          Rating - 2 / Momentum - 2", "48",
       "48", {"Lack Of Shows"}},
      {"108", "Frequency of Shows", [&](Game& g) { noBigShow(g, "108"); }, "          Rating - 2 / Momentum - 2", "48",
       "48", {}},
      {"first show at 35", "Frequency of Shows",
       [&](Game& g) { noBigShow(g, "35"); g.maindata[md::FirstShowPending] = "N"; },
       "          Rating - 1 / Momentum - 1", "49", "49", {"Our First Show"}},
      {"first show at 61", "Frequency of Shows",
       [&](Game& g) { noBigShow(g, "61"); g.maindata[md::FirstShowPending] = "N"; },
       "          Rating - 1 / Momentum - 1", "49", "49", {"Lack Of Shows"}},
      {"Big Show run, none announced", "Frequency of Shows",
       [&](Game& g) { g.maindata[md::NextBigShowName] = ""; g.maindata[md::DaysSinceShow] = "200"; },
       "          Rating no change / Momentum no change", "50", "50", {}},
      {"level 6, 41 days", "Frequency of Big Shows",
       [&](Game& g) { noBigShow(g, "5"); SetProm(g, 0, prom::Level, "6"); g.maindata[md::DaysSinceBigShow] = "41"; },
       "          Rating - 3 / Momentum - 2", "47", "48", {"Big Shows"}},
      {"level 6, 48 days", "Frequency of Big Shows",
       [&](Game& g) { noBigShow(g, "5"); SetProm(g, 0, prom::Level, "6"); g.maindata[md::DaysSinceBigShow] = "48"; },
       "          Rating - 3 / Momentum - 2", "47", "48", {}},
      {"level 4, 101 days", "Frequency of Big Shows",
       [&](Game& g) { noBigShow(g, "5"); SetProm(g, 0, prom::Level, "4"); g.maindata[md::DaysSinceBigShow] = "101"; },
       "          Rating - 3 / Momentum - 1", "47", "49", {"Big Shows"}},
      {"level 2 never", "Frequency of Big Shows",
       [&](Game& g) { noBigShow(g, "5"); SetProm(g, 0, prom::Level, "2"); g.maindata[md::DaysSinceBigShow] = "900"; },
       "          Rating no change / Momentum no change", "50", "50", {}},
      {"morale 90", "Locker Room Morale", [](Game& g) { SetWorkers(g, 10, "90"); },
       "          Rating + 1 / Momentum no change", "51", "50", {}},
      {"morale 91", "Locker Room Morale", [](Game& g) { SetWorkers(g, 10, "91"); },
       "          Rating + 2 / Momentum no change", "52", "50", {}},
      {"morale 80", "Locker Room Morale", [](Game& g) { SetWorkers(g, 10, "80"); },
       "          Rating no change / Momentum no change", "50", "50", {}},
      {"morale 60", "Locker Room Morale", [](Game& g) { SetWorkers(g, 10, "60"); },
       "          Rating - 1 / Momentum no change", "49", "50", {}},
      {"morale 40", "Locker Room Morale", [](Game& g) { SetWorkers(g, 10, "40"); },
       "          Rating - 3 / Momentum no change", "47", "50", {}},
      {"nine workers", "Locker Room Morale",
       [](Game& g) { SetWorkers(g, 9, "5"); SetProm(g, 0, prom::Level, "1"); },
       "          Rating no change / Momentum no change", "50", "50", {}},
      {"no titles", "Title Values", [](Game& g) { g.Championships.clear(); },
       "          Rating - 1 / Momentum no change", "49", "50", {}},
      {"titles 85, show 29 days ago", "Title Values",
       [](Game& g) { g.Championships.clear(); AddTitle(g, "80"); AddTitle(g, "90"); g.maindata[md::DaysSinceShow] = "29"; },
       "          Rating + 1 / Momentum no change", "51", "50", {}},
      {"titles 85, show 30 days ago", "Title Values",
       [](Game& g) { g.Championships.clear(); AddTitle(g, "85"); g.maindata[md::DaysSinceShow] = "30"; },
       "          Rating no change / Momentum no change", "50", "50", {}},
      {"titles 50", "Title Values", [](Game& g) { g.Championships.clear(); AddTitle(g, "50"); },
       "          Rating - 2 / Momentum no change", "48", "50", {}},
      {"level 1 without feuds", "Feuds",
       [](Game& g) { g.maindata[md::FeudType(1)] = ""; SetProm(g, 0, prom::Level, "1"); },
       "          Rating no change / Momentum no change", "50", "50", {}},
      {"level 2 without feuds", "Feuds",
       [](Game& g) { g.maindata[md::FeudType(1)] = ""; SetProm(g, 0, prom::Level, "2"); },
       "          Rating - 1 / Momentum - 2", "49", "48", {}},
      {"a top feud", "Feuds", [](Game& g) { SetFeud(g, 2, "100", "Cold"); }, "          Rating + 2 / Momentum + 2", "52",
       "52", {}},
      {"three hot feuds", "Feuds",
       [](Game& g) { SetFeud(g, 1, "60", "Hot"); SetFeud(g, 2, "70", "Hot"); SetFeud(g, 3, "99", "Hot"); },
       "          Rating + 1 / Momentum + 1", "51", "51", {}},
      {"two hot feuds", "Feuds", [](Game& g) { SetFeud(g, 1, "60", "Hot"); SetFeud(g, 2, "70", "Hot"); },
       "          Rating no change / Momentum no change", "50", "50", {}},
      {"momentum 1 less 2", "Feuds",
       [](Game& g) { g.maindata[md::FeudType(1)] = ""; SetProm(g, 0, prom::Momentum, "1"); g.maindata[md::DaysInCharge] = "5"; },
       "          Rating - 1 / Momentum - 2", "49", "0", {}},
      // Verdicts add up before the one clamp: 100 + 2 - 1 ends at 100, not 99.
      {"rating summed before the clamp", "Title Values",
       [](Game& g) { g.maindata[md::PromoterRating] = "100"; SetWorkers(g, 10, "95"); g.Championships.clear(); },
       "          Rating - 1 / Momentum no change", "100", "50", {}},
      {"momentum summed before the clamp", "Feuds",
       [&](Game& g) { SetProm(g, 0, prom::Momentum, "99"); SetFeud(g, 2, "100", "Hot"); noBigShow(g, "61"); scheduled(g); },
       "          Rating + 2 / Momentum + 2", "51", "100", {}},
      {"rating 1 less 3 stays 1", "Locker Room Morale",
       [](Game& g) { g.maindata[md::PromoterRating] = "1"; SetWorkers(g, 10, "20"); },
       "          Rating - 3 / Momentum no change", "1", "50", {"Your Performance"}},
  };
  // Every case starts from a fresh QuietSaturday, so no setUp leaks into the next case.
  for (const Case& c : cases) {
    Game g = QuietSaturday();
    c.setUp(g);
    WeeklyReview(g);
    // ASSERT_EQ returns from the whole test, so a case without exactly one news item also ends the
    // cases after it. The checks below all read that one item.
    ASSERT_EQ(NewsItemCount(g), 1u) << c.name;
    const NewsItem n = FirstNewsItem(g);
    EXPECT_EQ(n.Header, "Weekly Review") << c.name;
    EXPECT_EQ(n.ScreenLayout, "Weekly Review") << c.name;
    // Only the section the case targets is compared; the other sections must hold "no change" for
    // the rating and momentum totals to match.
    EXPECT_EQ(LineOf(g, c.section), c.line) << c.name;
    EXPECT_EQ(g.maindata[md::PromoterRating], c.rating) << c.name;
    EXPECT_EQ(Prom(g, 0, prom::Momentum), c.momentum) << c.name;
    EXPECT_EQ(Subjects(g), c.mails) << c.name;
  }
}

// The review's sum is applied in one write: one move from the value before to the value after,
// each verdict that moved the figure a part of it, and what the bounds cut, so that its parts add
// up to the move and no value outside the bounds is shown.
TEST(WeeklyReview, HistoryTellsEachVerdictAndTheBoundsCut) {
  struct Case {
    const char* name;
    std::function<void(Game&)> setUp;
    std::vector<std::string> moves;
  };
  const std::vector<Case> cases = {
      {"nothing moves", [](Game&) {}, {}},
      {"two verdicts", [](Game& g) { g.maindata[md::NextBigShowName] = "None"; g.maindata[md::DaysSinceShow] = "100";
                                     // At a hundred days without a show, rating and momentum each
                                     // lose 2 and morale 85 adds 1 to rating, so rating goes 50 ->
                                     // 49 and momentum goes 50 -> 48. Each verdict appears as its
                                     // own part after the reason.
                                     SetWorkers(g, 10, "85"); },
       {"Rating 50 -> 49: Weekly review | -2 too long without a show | +1 the locker room is happy",
        "Momentum 50 -> 48: Weekly review | -2 too long without a show"}},
      {"rating past 100", [](Game& g) { g.maindata[md::PromoterRating] = "99"; SetWorkers(g, 10, "95");
                                        // Rating 99 plus 2 for morale and 2 for the boiling feud
                                        // would be 103. It is written once as 100, with a -3 part
                                        // for the bound, so the parts add up to the move.
                                        SetFeud(g, 2, "100", "Cold"); },
       {"Rating 99 -> 100: Weekly review | +2 the locker room is happy | +2 a feud at boiling point | -3 kept within 1-100",
        "Momentum 50 -> 52: Weekly review | +2 a feud at boiling point"}},
      {"parts that cancel", [](Game& g) { SetWorkers(g, 10, "95"); g.Championships.clear(); AddTitle(g, "50"); }, {}},
      {"momentum past 0", [](Game& g) { SetProm(g, 0, prom::Momentum, "1"); g.maindata[md::FeudType(1)] = ""; },
       {"Rating 50 -> 49: Weekly review | -1 no feuds running",
        "Momentum 1 -> 0: Weekly review | -2 no feuds running | +1 kept within 0-100"}},
  };
  for (const Case& c : cases) {
    Game g = QuietSaturday();
    c.setUp(g);
    WeeklyReview(g);
    // MovesText renders each recorded move with its parts as one string, in the order the review
    // wrote them.
    EXPECT_EQ(test::MovesText(g.figurehistory), c.moves) << c.name;
    const List& h = g.figurehistory;
    for (std::size_t b = 0; b + figurehistory::kStride <= h.size(); b += figurehistory::kStride) {
      // Only whole move entries are checked; entries that IsFigurePart reports as parts of a move
      // are skipped, and every remaining entry must carry today's fulldate.
      if (!IsFigurePart(h, b)) {
        EXPECT_EQ(h[b + figurehistory::Date], g.fulldate) << c.name;
      }
    }
  }
}

TEST(WeeklyReview, EvaluationStartsOnItsConditions) {
  struct Case {
    const char* name;
    std::function<void(Game&)> setUp;
    bool starts;
    const char* text;
  };
  // Shared wording for every case whose evaluation starts only because of a short roster.
  const char* noShow = "We currently do not have enough wrestlers to put on a show. This is unacceptable at this stage.";
  // Boundaries: rating 40 starts an evaluation and 41 does not. Momentum 30 starts one after 91
  // days in charge but not after 90, and an unreadable day count behaves like the long case. A
  // roster that is short by one, whether through nine workers, one injured or one Non-Worker,
  // starts one unless an A-Show was granted recently enough: 20 days holds it off, 46 does not.
  // Level 1 with no workers at all starts nothing.
  const std::vector<Case> cases = {
      {"rating 40", [](Game& g) { g.maindata[md::PromoterRating] = "40"; }, true,
       "We are very unhappy with your performance in this role."},
      {"rating 41", [](Game& g) { g.maindata[md::PromoterRating] = "41"; }, false, ""},
      {"momentum 30 after 91 days", [](Game& g) { SetProm(g, 0, prom::Momentum, "30"); g.maindata[md::DaysInCharge] = "91"; },
       true, "Our momentum as a promotion is far too low."},
      {"momentum 30 after 90 days", [](Game& g) { SetProm(g, 0, prom::Momentum, "30"); g.maindata[md::DaysInCharge] = "90"; },
       false, ""},
      {"momentum 30, days unknown",
       [](Game& g) { SetProm(g, 0, prom::Momentum, "30"); g.maindata[md::DaysInCharge] = "Unknown"; }, true,
       "Our momentum as a promotion is far too low."},
      {"nine fit, an A-Show granted 20 days ago", [](Game& g) { SetWorkers(g, 9, "70"); g.maindata[md::AShowOfferDays] = "20"; },
       false, ""},
      {"nine fit, granted 46 days ago", [](Game& g) { SetWorkers(g, 9, "70"); g.maindata[md::AShowOfferDays] = "46"; }, true,
       noShow},
      {"nine fit, nothing granted", [](Game& g) { SetWorkers(g, 9, "70"); }, true, noShow},
      {"ten, one injured", [](Game& g) { g.roster.injury[0] = "12"; }, true, noShow},
      {"ten, one a non-worker", [](Game& g) { g.roster.ringstyle[0] = "Non-Worker"; }, true, noShow},
      {"level 1 with nobody", [](Game& g) { SetWorkers(g, 0, "70"); SetProm(g, 0, prom::Level, "1"); }, false, ""},
      {"all three",
       [](Game& g) {
         // All three conditions at once: two workers, rating 10 and momentum 5. Their combined
         // wording differs from the pairwise texts below.
         SetWorkers(g, 2, "70");
         g.maindata[md::PromoterRating] = "10";
         SetProm(g, 0, prom::Momentum, "5");
       },
       true,
       "We do not have enough wrestlers to put on a show, our momentum is far too low and your overall performance "
       "has been poor."},
      {"short roster and rating",
       [](Game& g) { SetWorkers(g, 2, "70"); g.maindata[md::PromoterRating] = "10"; }, true,
       "We currently do not have enough wrestlers to put on a show. This is unacceptable at this stage. In addition, "
       "your overall performance has been poor."},
      {"rating and momentum",
       [](Game& g) { g.maindata[md::PromoterRating] = "10"; SetProm(g, 0, prom::Momentum, "5"); }, true,
       "Our promotion momentum is far too low. In addition, your overall performance has been poor."},
  };
  for (const Case& c : cases) {
    Game g = QuietSaturday();
    c.setUp(g);
    WeeklyReview(g);
    // Status is "Yes" while an evaluation runs and "No" when none was started.
    EXPECT_EQ(g.maindata[md::EvaluationStatus], c.starts ? "Yes" : "No") << c.name;
    if (!c.starts) {
      // Without an evaluation the quiet baseline sends nothing, so the inbox list stays empty.
      EXPECT_TRUE(g.newslist.empty()) << c.name;
      continue;
    }
    // A new evaluation starts with six weeks on the clock, which evaluationcountdown decrements.
    EXPECT_EQ(g.maindata[md::EvaluationWeeksLeft], "6") << c.name;
    // Exactly one mail record, the performance warning; the checks below read it at offset zero.
    ASSERT_EQ(g.newslist.size(), inbox::kStride) << c.name;
    EXPECT_EQ(g.newslist[inbox::SubjectText], "Your Performance") << c.name;
    EXPECT_EQ(g.newslist[inbox::MsgPart1], c.text) << c.name;
    EXPECT_EQ(g.newslist[inbox::FromText], "Ilsa Marrow") << c.name;
  }
}

// One evaluation from its start to the decision, a week per review as the day advance runs them.
struct Evaluated {
  Game g;
  std::vector<std::string> countdown;  // the count-down texts, one per Saturday
};
// Starts an evaluation by dropping rating to 40, then holds the figures under test for six rounds.
// Each round runs evaluationcountdown and then WeeklyReview, as the day advance does. The quiet
// baseline keeps the review's verdicts at zero, so rating and momentum stay as set until the sixth
// round decides.
Evaluated RunEvaluation(const char* rating, const char* momentum) {
  Evaluated e{QuietSaturday(), {}};
  Game& g = e.g;
  g.maindata[md::PromoterRating] = "40";
  WeeklyReview(g);
  EXPECT_EQ(g.maindata[md::EvaluationStatus], "Yes");
  // Set only after the first review, so the start condition does not decide the outcome; for
  // example "45" and "60" stay 45 and 60 through every week.
  g.maindata[md::PromoterRating] = rating;
  SetProm(g, 0, prom::Momentum, momentum);
  for (int week = 1; week <= 6; ++week) {
    // Both lists are emptied each week so that Subjects and the news checks see only this week's
    // output.
    g.newslist.clear();
    g.DailyNewsList.clear();
    evaluationcountdown(g);
    WeeklyReview(g);
    // Weeks one to five only report the count-down; the sixth review gives the verdict, so no
    // count-down text is recorded then.
    if (week < 6) {
      EXPECT_EQ(Subjects(g), std::vector<std::string>{"Evaluation Period"}) << week;
      e.countdown.push_back(At(g.newslist, inbox::MsgPart1));
    }
  }
  return e;
}

TEST(WeeklyReview, AnEvaluationCountsDownFiveWeeksAndDecidesOnTheSixth) {
  // Rating 50 and momentum 50 pass. The count-down goes 5, 4, 3, 2, 1 with "1 week" in the
  // singular, and passing sends the trial mail and puts status and weeks back to "No" and "6".
  Evaluated pass = RunEvaluation("50", "50");
  ASSERT_EQ(pass.countdown.size(), 5u);
  EXPECT_EQ(pass.countdown[0],
            "You are currently under review, with 5 weeks remaining before a decision is made regarding your future.");
  EXPECT_EQ(pass.countdown[3],
            "You are currently under review, with 2 weeks remaining before a decision is made regarding your future.");
  EXPECT_EQ(pass.countdown[4],
            "You are currently under review, with 1 week remaining before a decision is made regarding your future.");
  EXPECT_EQ(Subjects(pass.g), std::vector<std::string>{"Your 6 Week Trial Period"});
  EXPECT_EQ(pass.g.maindata[md::EvaluationStatus], "No");
  EXPECT_EQ(pass.g.maindata[md::EvaluationWeeksLeft], "6");

  // Rating 45 with momentum 60 fails. Status becomes "x", no mail is sent, and a firing news item
  // follows the week's review item.
  Evaluated fail = RunEvaluation("45", "60");
  EXPECT_EQ(fail.g.maindata[md::EvaluationStatus], "x");
  EXPECT_TRUE(fail.g.newslist.empty());
  ASSERT_EQ(NewsItemCount(fail.g), 2u);
  EXPECT_EQ(FirstNewsItem(fail.g).Header, "Weekly Review");
  // The review item comes first, so it is removed to read the firing item behind it.
  RemoveFirstNewsItem(fail.g);
  const NewsItem fired = FirstNewsItem(fail.g);
  EXPECT_EQ(fired.Header, "Kit Arlo Fired");
  EXPECT_EQ(fired.TextLine[0],
            "Your 6 week evaluation period is now over, and you have failed to make sufficient improvements. Your "
            "contract is hereby terminated.");
}

// ---- The scripted e-mails ----

// A Saturday with the A-Show "Friday Fury" moved to today, day `days` of a career.
Game OwnerDay(const char* days) {
  // Slot 1 runs a weekly TV A-show on Saturday, the fixture's day, with no Big Show named. The
  // attendance figures feed the venue band the venue mail suggests: 800 on TV, 300 at house shows,
  // 10000 at Big Shows and 60 % for B-shows.
  Game g = DayWorld({"Saturday", "7", "January", "2023"});
  g.maindata[md::DaysInCharge] = days;
  g.maindata[md::ShowsBooked] = "0";
  g.maindata[md::NextBigShowName] = "None";
  SetProm(g, 0, prom::Name, "Zenthar Wrestling Alliance");
  SetProm(g, 0, prom::TVDeal, "Local");
  SetProm(g, 0, prom::Slot1Name, "Saturday Slam");
  SetProm(g, 0, prom::Slot1Day, "Saturday");
  SetProm(g, 0, prom::Slot1Type, "TV");
  SetProm(g, 0, prom::TVAttendance, "800");
  SetProm(g, 0, prom::HouseAttendance, "300");
  SetProm(g, 0, prom::BShowPercent, "60");
  SetProm(g, 0, prom::BigShowAttendance, "10000");
  SetProm(g, 0, prom::PPVDeal, "Yes");
  return g;
}

// Both helpers read the last mail record, where the venue mail ends up when several mails are sent
// on one day.
std::string VenueText(const Game& g) { return At(g.newslist, g.newslist.size() - inbox::kStride + inbox::MsgPart2); }
std::string VenueKind(const Game& g) { return At(g.newslist, g.newslist.size() - inbox::kStride + inbox::MsgPart1); }

TEST(CreateOwnerEmail, WhatFallsDueOnEachDay) {
  struct Case {
    const char* name;
    const char* days;
    std::function<void(Game&)> setUp;
    std::vector<std::string> subjects;
  };
  // Sets the founding day to the fixture's own date, which marks the promotion as newly founded
  // rather than taken over.
  const auto founded = [](Game& g) { g.maindata[md::IndieStartDay] = "7 January"; };
  // Moves the weekly show to Friday, so nothing runs on this Saturday.
  const auto noShow = [](Game& g) { SetProm(g, 0, prom::Slot1Day, "Friday"); };
  // What each case shows. An owner of "NA" or empty, or an unreadable day count, sends nothing.
  // Founding adds two mails on day 0, and on day 3 without a show it adds the booking mail. Days 8
  // and 15 bring the momentum and feud mails, and level 1 skips the feud mail. A slot named "-" is
  // no show. When the weekly show and a Big Show fall on the same day, the weekly show's venue is
  // chosen.
  const std::vector<Case> cases = {
      {"owner NA", "0", [](Game& g) { SetProm(g, 0, prom::Owner, "NA"); }, {}},
      {"owner NA on day 8", "8", [](Game& g) { SetProm(g, 0, prom::Owner, "NA"); }, {}},
      {"no owner", "8", [](Game& g) { SetProm(g, 0, prom::Owner, ""); }, {}},
      {"days unknown", "Unknown", [](Game&) {}, {}},
      {"founded, day 0", "0", founded, {"ZWA Strategy", "The ZWA Journey Begins!", "Venue for Saturday Slam"}},
      {"taken over, day 0", "0", [](Game&) {}, {"Venue for Saturday Slam"}},
      {"founded, day 3, no show", "3", [&](Game& g) { founded(g); noShow(g); }, {"Booking Wrestlers"}},
      {"day 7", "7", [](Game&) {}, {"Venue for Saturday Slam"}},
      {"day 8", "8", [](Game&) {}, {"Momentum"}},
      {"day 9", "9", [](Game&) {}, {}},
      {"day 15 at level 1", "15", [](Game& g) { SetProm(g, 0, prom::Level, "1"); }, {}},
      {"day 15", "15", [](Game&) {}, {"Feuds"}},
      {"a dash is not a show", "2", [](Game& g) { SetProm(g, 0, prom::Slot1Name, "-"); }, {}},
      {"the weekly show before the Big Show", "2",
       [](Game& g) { g.maindata[md::NextBigShowName] = "Big Night"; g.maindata[md::NextBigShowDate] = g.fulldate; },
       {"Venue for Saturday Slam"}},
      {"the Big Show of today", "2",
       [&](Game& g) { noShow(g); g.maindata[md::NextBigShowName] = "Big Night"; g.maindata[md::NextBigShowDate] = g.fulldate; },
       {"Venue for Big Night"}},
      {"the scripted scenario's own event", "2",
       [&](Game& g) {
         noShow(g);
         // The scripted scenario's own Big Show gets no venue mail only when the scenario pack
         // matches as well. The next case keeps the same name in another scenario and still gets
         // the mail.
         g.scenario = std::string(kScriptedScenarioPack);
         g.maindata[md::NextBigShowName] = std::string(kScriptedScenarioBigEvents[1]);
         g.maindata[md::NextBigShowDate] = g.fulldate;
       },
       {}},
      {"the same name elsewhere", "2",
       [&](Game& g) {
         noShow(g);
         g.maindata[md::NextBigShowName] = std::string(kScriptedScenarioBigEvents[1]);
         g.maindata[md::NextBigShowDate] = g.fulldate;
       },
       {"Venue for " + std::string(kScriptedScenarioBigEvents[1])}},
      {"no attendance figure", "2", [](Game& g) { SetProm(g, 0, prom::TVAttendance, ""); }, {}},
  };
  for (const Case& c : cases) {
    Game g = OwnerDay(c.days);
    c.setUp(g);
    // Called once per case with a fresh OwnerDay world, so each case sees only the mails due on
    // its own day.
    CreateOwnerEmail(g);
    EXPECT_EQ(Subjects(g), c.subjects) << c.name;
  }
}

TEST(CreateOwnerEmail, SendersAndTexts) {
  // Founded on day 0: strategy, launch and venue mails, in that order, all from the board. TV
  // attendance 800 falls in the 500 to 750 band.
  Game g = OwnerDay("0");
  g.maindata[md::IndieStartDay] = "7 January";
  CreateOwnerEmail(g);
  ASSERT_EQ(g.newslist.size(), 3 * inbox::kStride);
  for (std::size_t b = 0; b < g.newslist.size(); b += inbox::kStride) {
    EXPECT_EQ(g.newslist[b + inbox::FromText], "Board Of Directors");
    EXPECT_EQ(g.newslist[b + inbox::EmailInfo3], "-");
  }
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::MsgPart1], "Today we officially launch Zenthar Wrestling Alliance!");
  EXPECT_EQ(VenueKind(g), "Your first show will be Saturday Slam, which is an A-show on weekly TV.");
  EXPECT_EQ(VenueText(g), "When booking the venue for this show, I would suggest a venue size between 500 and 750 capacity.");

  // A taken-over promotion that has booked shows is written to by the owner, and the venue wording
  // says "next" instead of "first".
  Game taken = OwnerDay("4");
  taken.maindata[md::ShowsBooked] = "3";
  CreateOwnerEmail(taken);
  EXPECT_EQ(taken.newslist[inbox::FromText], "Ilsa Marrow");
  EXPECT_EQ(VenueKind(taken), "Your next show will be Saturday Slam, which is an A-show on weekly TV.");

  const char* feudTexts[] = {"We don't currently have any feuds underway - why not start some now?",
                             "I see we have one feud underway - how about adding a few more?",
                             "I see we have a couple of feuds underway - how about adding a few more?",
                             "I know we have some underway right now - get them red hot for the maximum effect."};
  for (int feuds = 0; feuds <= 3; ++feuds) {
    Game f = OwnerDay("15");
    // Feuds sit in slots 2, 4 and 6, and the text still follows their count. Three or more get the
    // last text.
    for (int k = 1; k <= feuds; ++k) f.maindata[md::FeudType(2 * k)] = "Singles";  // slots need not be packed
    CreateOwnerEmail(f);
    EXPECT_EQ(At(f.newslist, inbox::MsgPart2), feudTexts[feuds]) << feuds;
  }
}

TEST(CreateOwnerEmail, VenueKindsAndBands) {
  struct Case {
    const char* name;
    std::function<void(Game&)> setUp;
    const char* kind;
    const char* band;
  };
  // Moves slot 1 away and puts the Saturday show in slot 3, the B-show slot. Its band uses TV
  // attendance 2000 at the 60 % B-show share.
  const auto slot3 = [](Game& g) {
    SetProm(g, 0, prom::Slot1Day, "Friday");
    SetProm(g, 0, prom::Slot3Name, "Saturday Slam");
    SetProm(g, 0, prom::Slot3Day, "Saturday");
    SetProm(g, 0, prom::Slot3Type, "TV");
  };
  const auto bigShow = [](Game& g, const char* name) {
    SetProm(g, 0, prom::Slot1Day, "Friday");
    g.maindata[md::NextBigShowName] = name;
    g.maindata[md::NextBigShowDate] = g.fulldate;
  };
  // Makes the Saturday show a house show, whose band is read from the house attendance string
  // alone.
  const auto house = [](Game& g, const char* attendance) {
    SetProm(g, 0, prom::Slot1Type, "House");
    SetProm(g, 0, prom::HouseAttendance, attendance);
  };
  // Makes the player's promotion the one kBigEventPromotion names, and holds its yearly Big Show
  // today. Only the first bonus flag varies between cases, and the other two stay "N".
  const auto bigEvent = [&](Game& g, const char* base, const char* flag) {
    g.maindata[md::OwnPromotion] = kBigEventPromotion;
    SetProm(g, 0, prom::Initials, kBigEventPromotion);
    SetProm(g, 0, prom::BigShowAttendance, base);
    g.maindata[md::BigEventBonus1Used] = flag;
    g.maindata[md::BigEventBonus2Used] = "N";
    g.maindata[md::BigEventBonus3Used] = "N";
    bigShow(g, "Spring Ascension 40");
  };
  // Boundaries: house attendance 649 falls in the under 500 band and 650 in the 500 to 750 band.
  // "1,200" lands in the lowest band, no TV deal turns the show into a house show, and 9999 at an
  // untelevised Big Show stays in the 5,000 to 7,500 band. The yearly event reaches the 75,000 to
  // 100,000 band from bases of 20000 or 90000 while its bonus is unused, and 15,000 to 20,000 once
  // it has been used.
  const std::vector<Case> cases = {
      {"649", [&](Game& g) { house(g, "649"); }, "a House Show", "less than 500 capacity"},
      {"650", [&](Game& g) { house(g, "650"); }, "a House Show", "between 500 and 750 capacity"},
      {"133335", [&](Game& g) { house(g, "133335"); }, "a House Show", "at least 100,000 capacity"},
      {"thousands separator", [&](Game& g) { house(g, "1,200"); }, "a House Show", "less than 500 capacity"},
      {"no TV deal", [](Game& g) { SetProm(g, 0, prom::TVDeal, "None"); }, "a House Show", "less than 500 capacity"},
      {"B-show 2000 at 60 %", [&](Game& g) { slot3(g); SetProm(g, 0, prom::TVAttendance, "2000"); },
       "a B-show on weekly TV", "between 750 and 1,000 capacity"},
      {"Big Show on pay-per-view", [&](Game& g) { bigShow(g, "Big Night"); }, "a Big Show live on Pay-Per-View",
       "between 7,500 and 10,000 capacity"},
      {"untelevised Big Show", [&](Game& g) {
         bigShow(g, "Big Night");
         SetProm(g, 0, prom::PPVDeal, "No");
         SetProm(g, 0, prom::BigShowAttendance, "9999");  // x 1.2 would be the next band
       },
       "an untelevised Big Show", "between 5,000 and 7,500 capacity"},
      {"yearly event", [&](Game& g) { bigEvent(g, "20000", "N"); }, "a Big Show live on Pay-Per-View",
       "between 75,000 and 100,000 capacity"},
      {"yearly event, base above the limit", [&](Game& g) { bigEvent(g, "90000", "N"); },
       "a Big Show live on Pay-Per-View", "between 75,000 and 100,000 capacity"},
      {"yearly event already held", [&](Game& g) { bigEvent(g, "20000", "Y"); }, "a Big Show live on Pay-Per-View",
       "between 15,000 and 20,000 capacity"},
  };
  for (const Case& c : cases) {
    Game g = OwnerDay("2");
    c.setUp(g);
    CreateOwnerEmail(g);
    // Every case expects exactly one mail, the venue mail, so the two helpers read its record.
    ASSERT_EQ(g.newslist.size(), inbox::kStride) << c.name;
    // Only the kind clause is compared, because the show's name before it changes between cases.
    EXPECT_NE(VenueKind(g).find(std::string(", which is ") + c.kind + "."), std::string::npos) << c.name;
    EXPECT_EQ(VenueText(g), std::string("When booking the venue for this show, I would suggest a venue size ") + c.band + ".")
        << c.name;
  }
}

}  // namespace
}  // namespace tb
