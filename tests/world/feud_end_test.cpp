/*
 * Exercises the feud lifecycle held in the maindata feud slots: loading starting feuds, StartFeud
 * picking a free slot and writing its fields, FeudLife scoring a new feud, FeudReview writing the
 * closing text and score, and EndFeud applying rewards, records and messages before it clears the
 * slot. Each test builds a world through FeudWorld, which adds named workers with a draw, tag
 * team, gender and disposition, and then writes slot fields directly wherever a feud must already
 * be running. The ending tests depend on the review score, so FeudReview's bands decide which
 * rewards EndFeud's cases expect.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/news.h"
#include "world/feud.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;

struct Person { const char* name; const char* gender; const char* faceheel; const char* pop; const char* tagteam; };

// Fixes the date and sets the promotion's minimum draw to 70, which FeudLife compares a feud's
// draw against. People are added in list order, so the first becomes roster index 0, which the
// ending tests read as pop[0] for Ada.
Game FeudWorld(std::initializer_list<Person> people) {
  Game g = DayWorld({"Monday", "2", "January", "2023"});
  test::SetProm(g, 0, prom::MinDraw, "70");
  for (const auto& p : people) {
    const std::size_t i = AddWorker(g, {.name = p.name, .pop = p.pop, .tagteam = p.tagteam});
    g.roster.gender[i] = p.gender;
    g.roster.faceheel[i] = p.faceheel;
  }
  return g;
}

// A singles choice: tag flag false, the given gender, two named wrestlers and two empty places for
// tag partners.
FeudChoice Singles(const char* a, const char* b, const char* gender = "Male") { return {false, gender, {a, b, "", ""}}; }

// The three 12-field records differ only in type; the record at list position k loads into slot k
// only when its type is known, so the Grudge and empty-type records leave slots 1 and 3 free.
TEST(StartingFeuds, AFeudOfAnUnknownTypeLeavesItsSlotFree) {
  Game g = FeudWorld({{"Ada", "Male", "Face", "50", "no"}, {"Bo", "Male", "Heel", "50", "no"}});
  List lines;
  for (const char* type : {"Grudge", "Singles", ""})
    for (const char* f : {type, "5", "d", "30", "40", "Hot", "Ada", "Bo", "-", "-", "A", "B"}) lines.push_back(f);
  LoadStartingFeuds(g.maindata, lines, g.roster, "ZWA");
  EXPECT_TRUE(FeudSlotFree(g.maindata, 1));
  EXPECT_EQ(g.maindata[md::FeudWrestler1(1)], "");
  EXPECT_EQ(FeudDisplayName(g.maindata, 2), "Ada vs Bo");
  EXPECT_TRUE(FeudSlotFree(g.maindata, 3));
}

// Slots 1 and 3 hold a type, while slot 2 holds only a leftover team name and still counts as
// free.
TEST(StartFeud, TakesTheFirstFreeSlotTrackedFromTheStart) {
  Game g = FeudWorld({{"Ada", "Male", "Face", "80", "no"}, {"Bo", "Male", "Heel", "80", "no"}});
  g.maindata[md::FeudType(1)] = "Singles";
  g.maindata[md::FeudType(3)] = "Tag Team";
  g.maindata[md::FeudTeam1Name(2)] = "left";
  g.maindata[md::UnsavedChanges] = "4";
  // A choice missing its second wrestler returns 0 and writes nothing.
  EXPECT_EQ(StartFeud(g, Singles("Ada", "", "Male")), 0u);  // incomplete: nothing written
  EXPECT_TRUE(FeudSlotFree(g.maindata, 2));

  ASSERT_EQ(StartFeud(g, Singles("Ada", "Bo")), 2u);
  // The fourth field, 70, is what FeudLife gives this pairing: 10 for singles, 25 for 80/80
  // against a minimum of 70, 20 for face against heel and 15 for male. The leftover "left" team
  // name in field 11 survives the start.
  const List expect = {"Singles", "0", g.fulldate, "70", "0", "Hot", "Ada", "Bo", "", "", "left", ""};
  // Slot 2's twelve-field block starts at raw index 103 here.
  for (std::size_t f = 0; f < md::kFeudStride; ++f) EXPECT_EQ(g.maindata[103 + f], expect[f]) << f;
  // Tracking fields outside the twelve-field block are reset too when the feud starts: three
  // counters to "0", then "-" and "0".
  EXPECT_EQ((List{g.maindata[278], g.maindata[279], g.maindata[280]}), (List{"0", "0", "0"}));
  EXPECT_EQ((List{g.maindata[307], g.maindata[308]}), (List{"-", "0"}));
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "4");  // starting a feud is no unsaved change

  // With slots 1 through 10 all typed, StartFeud finds no free slot.
  for (std::size_t k = 4; k <= 10; ++k) g.maindata[md::FeudType(k)] = "Singles";
  EXPECT_EQ(StartFeud(g, Singles("Ada", "Bo")), 0u);  // every slot taken
}

TEST(StartFeud, LifeAddsTypeDrawDispositionAndGender) {
  struct Case { const char* what; FeudChoice c; const char* minDraw; long long life; };
  const Case cases[] = {
      {"80/80 v 70, Face v Heel, Male", Singles("Ada", "Bo"), "70", 10 + 25 + 20 + 15},
      {"Heel v Face gives no step", Singles("Bo", "Ada"), "70", 10 + 25 + 0 + 15},
      {"60.5 rounds to 60", Singles("Cy", "Di", "Female"), "61", 10 + 13 + 10 + 10},
      {"59.5 rounds to 60", Singles("Cy", "Ed", "Female"), "60", 10 + 25 + 10 + 10},
      {"tag 50.25 v 60, Heel/Heel, Female", {true, "Female", {"Fi", "Cy", "Gu", "Ha"}}, "60", 0 + 13 + 4 + 10},
      {"far below the minimum", Singles("Ada", "Bo"), "101", 10 + 4 + 20 + 15},
      {"8 steps", Singles("Ada", "Bo"), "95", 10 + 8 + 20 + 15},
  };
  for (const auto& c : cases) {
    Game g = FeudWorld({{"Ada", "Male", "Face", "80", "no"}, {"Bo", "Male", "Heel", "80", "no"},
                        {"Cy", "Female", "Face", "60", "no"}, {"Di", "Female", "Face", "61", "no"},
                        {"Ed", "Female", "Face", "59", "no"}, {"Fi", "Female", "Heel", "50", "no"},
                        {"Gu", "Female", "Heel", "52", "no"}, {"Ha", "Female", "Face", "39", "no"}});
    test::SetProm(g, 0, prom::MinDraw, c.minDraw);
    EXPECT_EQ(FeudLife(g, c.c), c.life) << c.what;
  }
}

// A tag side whose two members share a team name is shown by that name, otherwise by both names
// joined with " & "; wrestler 3 is the first member of side 2.
TEST(StartFeud, ATagSideIsNamedByItsSharedTeamElseByBothNames) {
  Game g = FeudWorld({{"Ada", "Male", "Face", "50", "Iron Pair"}, {"Bo", "Male", "Heel", "50", "Iron Pair"},
                      {"Cy", "Male", "Face", "50", "no"}, {"Di", "Male", "Heel", "50", "no"}});
  ASSERT_EQ(StartFeud(g, {true, "Male", {"Ada", "Bo", "Cy", "Di"}}), 1u);
  EXPECT_EQ(FeudDisplayName(g.maindata, 1), "Iron Pair vs Cy & Di");
  EXPECT_EQ(g.maindata[md::FeudWrestler3(1)], "Cy");
  // Slot 1 is still held, so the second feud takes slot 2.
  ASSERT_EQ(StartFeud(g, {true, "Male", {"Ada", "Cy", "Bo", "Di"}}), 2u);  // mixed teams
  EXPECT_EQ(FeudDisplayName(g.maindata, 2), "Ada & Cy vs Bo & Di");
}

// A tracked singles feud Ada (draw 50) vs Bo (draw 65) in slot k.
void Tracked(Game& g, std::size_t k, const char* days, const char* w1, const char* w2, const char* last,
             const char* tags = "-", const char* ratingSum = "0", const char* state = "Cold") {
  // The defaults give no tags past the leading "-", a rating sum of 0 and a Cold state; heat is
  // always 50.
  auto& m = g.maindata;
  m[md::FeudType(k)] = "Singles";
  m[md::FeudDays(k)] = days;
  m[md::FeudState(k)] = state;
  m[md::FeudHeat(k)] = "50";
  m[md::FeudWrestler1(k)] = "Ada";
  m[md::FeudWrestler2(k)] = "Bo";
  m[md::FeudSide1Wins(k)] = w1;
  m[md::FeudSide2Wins(k)] = w2;
  m[md::FeudLastWinner(k)] = last;
  m[md::FeudTags(k)] = tags;
  m[md::FeudRatingSum(k)] = ratingSum;
}

// Draws 50 and 65 match the values the review tests pass to FeudReview, which makes Ada the lower
// draw.
Game ReviewWorld() {
  return FeudWorld({{"Ada", "Male", "Face", "50", "no"}, {"Bo", "Male", "Heel", "65", "no"}});
}

// FeudReview gets the slot and both sides' draws directly. The base score follows days: 20 below
// 20, 40 from 20, 50 from 30, 60 from 50, 70 from 75 and 80 at 100. The average rating is the
// rating sum over matches (210 over 2-1 is 70); a 4-0 massacre or 5-1 one-sided feud takes 7, a
// 3-2 photo finish adds 5, an average above 85 adds 10 and one below 60 takes 20.
TEST(FeudReview, LinesAndScores) {
  struct Case { const char* days; const char* w1; const char* w2; const char* last; const char* tags;
                const char* sum; const char* line; bool present; long long score; long long draw2 = 50; };
  const Case cases[] = {
      {"19", "2", "1", "2", "-", "210", "FORGETTABLE", true, 20},
      {"20", "2", "1", "2", "-", "210", "AVERAGE", true, 40},
      {"29", "2", "1", "2", "-", "210", "AVERAGE", true, 40},
      {"30", "2", "1", "2", "-", "210", "RESPECTABLE", true, 50},
      {"49", "2", "1", "2", "-", "210", "RESPECTABLE", true, 50},
      {"50", "2", "1", "2", "-", "210", "THE BIG 5-0", true, 60},
      {"74", "2", "1", "2", "-", "210", "THE BIG 5-0", true, 60},
      {"75", "2", "1", "2", "-", "210", "EPIC", true, 70},
      {"99", "2", "1", "2", "-", "210", "EPIC", true, 70},
      {"100", "2", "1", "2", "-", "210", "LEGENDARY", true, 80},
      {"20", "4", "0", "2", "-", "280", "MASSACRE", true, 33},  // and no ONE SIDED: W2 is 0
      {"20", "3", "0", "2", "-", "210", "MASSACRE", false, 40},
      {"20", "3", "2", "2", "-", "350", "PHOTO FINISH", true, 45},
      {"20", "2", "1", "2", "-", "210", "PHOTO FINISH", false, 40},
      {"20", "5", "1", "2", "-", "420", "ONE SIDED - Ada had considerably more wins in this feud than Bo.", true, 33},
      {"20", "4", "1", "2", "-", "350", "ONE SIDED", false, 40},
      {"20", "2", "1", "2", "-", "255", "BARN BURNER", false, 40},           // average exactly 85
      {"20", "2", "1", "2", "-", "257", "were 85%.", true, 50},               // 85.67 shows 85
      {"20", "1", "1", "2", "-", "120", "BOWLING SHOE UGLY", false, 40},     // exactly 60
      {"20", "1", "1", "2", "-", "119.8", "were 59%.", true, 20},            // 59.9 shows 59
      {"20", "1", "0", "1", "-", "10", "ONE AND DONE", true, 40 + 5 - 7, 65},  // the underdog won the only match
      {"20", "1", "0", "1", "-", "10", "BOWLING", false, 38, 65},
      {"100", "0", "0", "0", "-<100>", "0", "FAILED TO DELIVER - There were no matches in the feud.", true, 0},
      {"100", "0", "0", "0", "-<100>", "0", "BOILING POINT", true, 0},
      {"100", "4", "2", "1", "-<100><100MAT><S1DOWN>", "600", "Feud Score: 100%", true, 100},
      {"10", "1", "5", "2", "-<COLDMAT><COLD20>", "100", "Feud Score: 0%", true, 0},
      {"20", "2", "1", "1", "-<100MAT><COLDMAT>", "210", "SCORCHING", false, 40 - 8},
      {"20", "1", "2", "1", "-", "210", "A GOOD SHOWING - The wrestler with the lower draw", false, 45, 65},
      {"20", "2", "1", "2", "-", "210", "A GOOD SHOWING - The wrestler with the lower draw lost", true, 45, 65},
  };
  for (const auto& c : cases) {
    Game g = ReviewWorld();
    Tracked(g, 4, c.days, c.w1, c.w2, c.last, c.tags, c.sum);
    const FeudReviewResult r = FeudReview(g.maindata, 4, 50, c.draw2);
    SCOPED_TRACE(std::string(c.days) + " " + c.w1 + "-" + c.w2 + " " + c.tags + " " + c.line);
    // Each case checks only whether its line appears, so a case can also prove a line is absent
    // right at a threshold, such as an average of exactly 85 or exactly 60.
    EXPECT_EQ(r.text.find(c.line) != std::string::npos, c.present) << r.text;
    EXPECT_EQ(r.score, c.score) << r.text;
    // Every review must begin with a line break and end with a blank line and the "Feud Score"
    // line carrying the returned score.
    const std::string tail = "\r\n\r\nFeud Score: " + Str(r.score) + "%";
    EXPECT_EQ(r.text.rfind(tail), r.text.size() - tail.size());
    EXPECT_EQ(r.text.substr(0, 2), "\r\n");
  }
}

// Momentum index 1 goes with Ada and index 0 with Bo, following WLNames. A score of 70 adds 5
// momentum, capped at 100; 80 adds 10; 65 adds nothing; and 81 with Bo 15 above Ada also adds 1 to
// Ada's draw.
TEST(EndFeud, RewardsTheWinnersByScore) {
  struct Case { const char* what; const char* days; const char* w1; const char* w2; const char* tags;
                const char* sum; const char* momentumBefore; const char* momentum; const char* pop; };
  const Case cases[] = {
      {"75: +5 capped", "75", "2", "1", "-", "210", "97", "100", "50"},
      {"75: +5", "75", "2", "1", "-", "210", "40", "45", "50"},
      {"80: +10, no draw gain", "50", "2", "1", "-<100MAT>", "210", "40", "50", "50"},
      {"81 with a gap of 15: +1", "50", "1", "0", "-<100MAT><S1DOWN>", "70", "40", "50", "51"},
      {"65: nothing", "50", "2", "1", "-", "210", "40", "40", "50"},
  };
  for (const auto& c : cases) {
    Game g = ReviewWorld();
    g.WLNames = {"Bo", "Ada"};
    g.momentum = {"40", c.momentumBefore};
    // Last winner "1" makes Ada, on side 1, the winner who is rewarded.
    Tracked(g, 2, c.days, c.w1, c.w2, "1", c.tags, c.sum);
    const FeudEnding e = EndFeud(g, "Singles", "Ada vs Bo");
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(e.reviewed);
    EXPECT_EQ(g.momentum[1], c.momentum) << e.review.score;
    EXPECT_EQ(g.momentum[0], "40");  // the loser
    EXPECT_EQ(g.roster.pop[0], c.pop);
    EXPECT_EQ(g.roster.pop[1], "65");
  }
}

// With the score fixed at 81, only the draw gap decides the gain: a gap of 9 gives nothing, 10
// gives 1 and 20 gives 2; a gain stops at 99, and a winner already at 99 or above gets none.
TEST(EndFeud, AnUnderdogsDrawGainFollowsTheGapAndStopsAt99) {
  struct Case { const char* type; const char* winnerPop; const char* loserPops; const char* after; };
  const Case cases[] = {
      {"Singles", "50", "59", "50"}, {"Singles", "50", "60", "51"}, {"Singles", "50", "70", "52"},
      {"Singles", "98", "120", "99"}, {"Singles", "99", "120", "99"}, {"Singles", "150", "200", "150"},
      {"Tag Team", "50", "70", "51"},  // a tag gap of 20: +1
  };
  for (const auto& c : cases) {
    Game g = FeudWorld({{"Ada", "Male", "Face", c.winnerPop, "no"}, {"Bo", "Male", "Heel", c.loserPops, "no"},
                        {"Cy", "Male", "Face", "0", "no"}, {"Di", "Male", "Heel", "0", "no"}});
    // 81: the big 5-0, underdog, scorching finale, comeback, one and done.
    Tracked(g, 1, "50", "1", "0", "1", "-<100MAT><S1DOWN>", "70");
    std::string name = "Ada vs Bo";
    // Recasting slot 1 as a tag feud puts Ada and Cy on side 1 and Bo and Di on side 2, with team
    // names A and B forming the display name "A vs B".
    if (std::string(c.type) == "Tag Team") {
      g.maindata[md::FeudType(1)] = "Tag Team";
      g.maindata[md::FeudWrestler2(1)] = "Cy";
      g.maindata[md::FeudWrestler3(1)] = "Bo";
      g.maindata[md::FeudWrestler4(1)] = "Di";
      g.maindata[md::FeudTeam1Name(1)] = "A";
      g.maindata[md::FeudTeam2Name(1)] = "B";
      name = "A vs B";
    }
    const FeudEnding e = EndFeud(g, c.type, name);
    // Asserting 81 first stops a draw failure from being blamed on a changed score.
    ASSERT_EQ(e.review.score, 81) << e.review.text;
    EXPECT_EQ(g.roster.pop[0], c.after) << c.type << " " << c.winnerPop << " v " << c.loserPops;
  }
}

// Ending a Hot 50-day feud that scores 80 beats both records, sends one New Record message from
// the Front Office for each, clears the slot and its tracking fields, and marks one unsaved
// change.
TEST(EndFeud, RecordsMessagesAndTheFreedSlot) {
  Game g = ReviewWorld();
  g.maindata[md::BestFeudScore] = "60";
  g.maindata[md::BestFeudName] = "Old";
  g.maindata[md::RecordHotFeudDays] = "49";
  g.maindata[md::RecordHotFeudName] = "Older";
  g.maindata[md::UnsavedChanges] = "2";
  Tracked(g, 5, "50", "2", "1", "1", "-<100MAT>", "210", "Hot");  // scores 80
  // A team name in slot 5 checks that clearing covers the whole twelve-field block.
  g.maindata[md::FeudTeam1Name(5)] = "x";
  const FeudEnding e = EndFeud(g, "Singles", "Ada vs Bo");
  ASSERT_TRUE(e.ended && e.reviewed);
  EXPECT_EQ(g.maindata[md::BestFeudScore], "80");
  EXPECT_EQ(g.maindata[md::BestFeudName], "Ada vs Bo");
  EXPECT_EQ(g.maindata[md::RecordHotFeudDays], "50");
  EXPECT_EQ(g.maindata[md::RecordHotFeudName], "Ada vs Bo");
  ASSERT_EQ(g.newslist.size(), 2 * inbox::kStride);
  EXPECT_EQ(g.newslist[inbox::MsgPart1], "The Ada vs Bo feud has set a new record for best Feud Score.");
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::MsgPart1],
            "The Ada vs Bo feud has set a new record for the longest a feud has stayed hot without going cold.");
  EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");
  EXPECT_EQ(g.newslist[inbox::SubjectText], "New Record");
  EXPECT_EQ(g.newslist[inbox::DateSent], g.fulldate);
  for (std::size_t f = 0; f < md::kFeudStride; ++f) EXPECT_EQ(g.maindata[md::FeudBase(5) + f], "") << f;
  // The tracking fields end as "-" for both win counts, the last winner and the tags, and "0" for
  // the rating sum.
  EXPECT_EQ((List{g.maindata[md::FeudSide1Wins(5)], g.maindata[md::FeudSide2Wins(5)], g.maindata[md::FeudLastWinner(5)],
                  g.maindata[md::FeudTags(5)], g.maindata[md::FeudRatingSum(5)]}),
            (List{"-", "-", "-", "-", "0"}));
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "3");

  // A tie with the best score and a cold feud set no record.
  Tracked(g, 1, "50", "2", "1", "1", "-<100MAT>", "210", "Cold");  // 80 again
  EXPECT_EQ(EndFeud(g, "Singles", "Ada vs Bo").review.score, 80);
  EXPECT_EQ(g.newslist.size(), 2 * inbox::kStride);
  EXPECT_EQ(g.maindata[md::RecordHotFeudDays], "50");
}

// Win counts of "-" mean no tracked matches, so no review is written and no best score is set, yet
// the feud's 12 Hot days beat a record of 0.
TEST(EndFeud, AnUntrackedFeudHasNoReviewButMaySetTheHotRecord) {
  Game g = ReviewWorld();
  g.maindata[md::RecordHotFeudDays] = "0";
  Tracked(g, 1, "12", "-", "-", "-", "-", "0", "Hot");
  const FeudEnding e = EndFeud(g, "Singles", "Ada vs Bo");
  EXPECT_TRUE(e.ended);
  EXPECT_FALSE(e.reviewed);
  EXPECT_EQ(g.maindata[md::BestFeudScore], "");
  ASSERT_EQ(g.newslist.size(), inbox::kStride);
  EXPECT_NE(g.newslist[inbox::MsgPart1].find("The Ada vs Bo feud has set a new record for the longest"), std::string::npos);
  EXPECT_TRUE(FeudSlotFree(g.maindata, 1));
}

TEST(EndFeud, NoMatchingSlotChangesNothing) {
  Game g = ReviewWorld();
  // Slot 1 holds Ada vs Bo as Singles; slot 2 holds the same pair under an unknown type.
  Tracked(g, 1, "30", "2", "1", "1");
  g.maindata[md::FeudType(2)] = "Grudge";  // an unknown type is never found
  g.maindata[md::FeudWrestler1(2)] = "Ada";
  g.maindata[md::FeudWrestler2(2)] = "Bo";
  // A full copy to compare against after each call.
  const Game before = g;
  // A reversed name, the right name under the wrong type, and the unknown type each fail to match,
  // and none may change maindata or the news list.
  for (auto [type, name] : {std::pair{"Singles", "Bo vs Ada"}, {"Tag Team", "Ada vs Bo"}, {"Grudge", " vs "}}) {
    EXPECT_FALSE(EndFeud(g, type, name).ended) << type;
    EXPECT_EQ(g.maindata, before.maindata);
    EXPECT_EQ(g.newslist, before.newslist);
  }
}

}  // namespace
}  // namespace tb
