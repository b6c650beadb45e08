/*
 * Checks the after-show steps that turn a finished card into numbers and news. They cover expected
 * production per promotion level, the show rating built from match ratings, production and the
 * stipulation bonus, and the standing bands that move momentum, promoter rating and slot quality.
 * They also cover fan verdicts and the feedback block, the one-time application of the show totals
 * with their history lines, morale for those left off the card, and the planned turns. The
 * AfterShow fixture adds name lookups and setters on top of ShowWorld's shared state g; each test
 * sets fields of g, calls one step and reads g back. Loops that need a fresh world call SetUp()
 * themselves.
 */
#include "shows/after_show.h"

#include <gtest/gtest.h>

#include "data/figure_history.h"
#include "data/winloss.h"
#include "match/show_fixture.h"
#include "people/turns.h"
#include "support/figure_moves.h"

namespace tb::test {
namespace {

class AfterShow : public ShowWorld {
 public:
  // Morale of a roster member by name. Find's result is dereferenced, so the name must have been
  // added with Add first.
  std::string MoraleOf(const std::string& name) { return g.roster.morale[*g.roster.Find(name)]; }
  // Momentum lives in the win/loss table, on the row FindWinLossRow gives for the name. The name
  // needs such a row (from AppendWinLossRow), since .at(0) reads the row's first entry.
  std::string MomentumOf(const std::string& name) { return g.momentum[FindWinLossRow(g, name).at(0)]; }
  // Writes r into the first match-rating slots and sets numofmatches to their count, so showrating
  // reads exactly these. Later slots keep whatever they held.
  void Ratings(std::initializer_list<int> r) {
    std::size_t i = 0;
    for (int v : r) g.show.matchrating[i++] = Str(v);
    g.show.numofmatches = static_cast<int>(r.size());
  }
  // Sets the show size and the promotion level to the same value, so the level-based expected
  // production (see ExpectedProductionByLevel) matches the show being rated.
  void Show(const std::string& type, int level, std::string prod) {
    g.show.nextshowtype = type;
    g.show.sizeoffed = level;
    Prom(prom::Level, Str(level));
    g.show.prodvalue = std::move(prod);
  }
};

// Expected production per show kind is a table keyed by the promotion level. Level 7 expects 0 for
// ExpValA, level 4 gives A/B/BS/H of 10/8/12/6, and level 6 gives a Big Show value of 17.
TEST_F(AfterShow, ExpectedProductionByLevel) {
  Prom(prom::Level, "7");
  ExpectedProdVals(g);
  EXPECT_EQ(g.expectedProd.ExpValA, 0);
  Prom(prom::Level, "4");
  ExpectedProdVals(g);
  EXPECT_EQ((std::array{g.expectedProd.ExpValA, g.expectedProd.ExpValB, g.expectedProd.ExpValBS, g.expectedProd.ExpValH}),
            (std::array{10, 8, 12, 6}));
  Prom(prom::Level, "6");
  ExpectedProdVals(g);
  EXPECT_EQ(g.expectedProd.ExpValBS, 17);
  // The ExpValH of 10 checked below is the value the level 6 call left behind.
  Prom(prom::Level, "x");
  ExpectedProdVals(g);
  EXPECT_EQ(g.expectedProd.ExpValH, 10);  // an unknown level keeps the last values
}

TEST_F(AfterShow, RatingFromMatchesProductionAndStipulations) {
  Show("Secondary Show", 3, "4");  // expected B-Show level 4
  Ratings({60, 70, 80, 90, 100});
  g.show.matchrating[5] = "100";  // left over from an earlier show: not read
  // The leftover 100 in the sixth slot would lift the average if it were read; the 81 shows that
  // only numofmatches slots count.
  showrating(g);
  EXPECT_EQ(g.run.OverallShowRating, "81");
  EXPECT_DOUBLE_EQ(g.run.judgedRating, 81);

  Ratings({100, 100, 100, 100, 100});
  g.show.prodvalue = "7";
  g.run.totals.TotalStipRatingBonus = 400;  // 80 a match
  showrating(g);
  EXPECT_EQ(g.run.OverallShowRating, "110");
  // showrating overwrites the stored total with its per-match share.
  EXPECT_EQ(g.run.totals.TotalStipRatingBonus, 80);
}

// Expected Big Show production at level 6 is 17, so production 16 down to 9 is one to eight short.
// One short costs nothing, and each further point costs one promoter point, recorded both in the
// total and in the production part. Being d+1 short therefore gives -d.
TEST_F(AfterShow, ProductionShortfallCostsPromoterRating) {
  for (int d = 0; d <= 7; ++d) {
    Show("Big Show", 6, Str(17 - 1 - d));  // expected 17: E-1 .. E-8
    Ratings({0, 0, 0, 0, 0});
    // Reset on each pass so the checks see only this call's change. StarPower 100 keeps any star
    // penalty out.
    g.show.TotalPromRatingChange = 0;
    g.show.TotalParts = {};
    g.run.totals.StarPower = 100;
    showrating(g);
    EXPECT_EQ(g.show.TotalPromRatingChange, d == 0 ? 0 : -d) << d;
    EXPECT_EQ(g.show.TotalParts.production, d == 0 ? 0 : -d) << d;
  }
  // Nine short, with the zero ratings still in place, leaves the promoter rating unchanged and the
  // show rating at 0.
  Show("Big Show", 6, "8");
  g.show.TotalPromRatingChange = 0;
  showrating(g);
  EXPECT_EQ(g.run.OverallShowRating, "0");
  EXPECT_EQ(g.show.TotalPromRatingChange, 0);
}

// Seven matches at 85 show as 85. With no star power, though, the judged rating, which drives the
// fan verdict, drops to 60.
TEST_F(AfterShow, StarPenaltyIsJudgedButNotShown) {
  Show("Big Show", 6, "17");
  Ratings({85, 85, 85, 85, 85, 85, 85});  // 68 + 17 = 85
  g.run.totals.StarPower = 0;
  showrating(g);
  EXPECT_EQ(g.run.OverallShowRating, "85");
  EXPECT_DOUBLE_EQ(g.run.judgedRating, 60);
  EXPECT_EQ(FanVerdict(g.run.judgedRating), "Fans thought it was a below average show.");
}

// Each case rebuilds the world with level 2, a show today in slot 1 of quality 50 and a slot 3 of
// 50, then judges one rating. A Primary Show at 90 gives +4/+4 and quality 53, while just under 90
// gives +3/+3 and 52. A Secondary Show at 82 moves momentum only. A Big Show at 47 costs 10 of
// each, and at 44 it costs 13 promoter points. A Primary Show at -20 costs 11/12 and drops quality
// to 38, and a level 2 House Show moves nothing.
TEST_F(AfterShow, StandingBands) {
  struct Case { std::string type; double rating; int momentum, promoter; std::string quality; };
  for (const Case& k : std::vector<Case>{{"Primary Show", 90, 4, 4, "53"},     {"Primary Show", 89.99, 3, 3, "52"},
                                         {"Secondary Show", 82, 1, 0, "50"},   {"Big Show", 47, -10, -10, "50"},
                                         {"Big Show", 44, -10, -13, "50"},     {"Primary Show", -20, -11, -12, "38"},
                                         {"House Show", 95, 0, 0, "50"}}) {
    // A TEST_F runs SetUp once; calling it here gives each case a fresh g.
    SetUp();
    Prom(prom::Level, "2");
    Prom(prom::SlotDay(1), g.date.day);
    Prom(prom::SlotQuality(1), "50");
    Prom(prom::SlotQuality(3), "50");
    g.show.nextshowtype = k.type;
    g.run.judgedRating = k.rating;
    promotionstanding(g);
    EXPECT_EQ(g.show.TotalMomentumChange, k.momentum) << k.type << " " << k.rating;
    EXPECT_EQ(g.show.TotalPromRatingChange, k.promoter) << k.type << " " << k.rating;
    EXPECT_EQ(g.promotions[prom::SlotQuality(1)], k.quality) << k.type << " " << k.rating;
    EXPECT_EQ(g.promotions[prom::SlotQuality(4)], "5");  // a free slot's empty quality
  }
  // At level 1 the same 95-rated House Show does count: +3 momentum and +2 promoter rating.
  Prom(prom::Level, "1");
  Prom(prom::SlotQuality(1), "99");
  g.show.nextshowtype = "House Show";
  g.run.judgedRating = 95;
  // Cleared so the expected values are this call's alone.
  g.show.TotalMomentumChange = g.show.TotalPromRatingChange = 0;
  promotionstanding(g);
  EXPECT_EQ(g.show.TotalMomentumChange, 3);
  EXPECT_EQ(g.show.TotalPromRatingChange, 2);
}

TEST_F(AfterShow, VerdictsAndStarComplaints) {
  // Verdict bands split at 95 and 45: 94.99 is still tremendous and 44.99 is already the worst.
  // Negative ratings stay in the lowest band.
  for (auto [r, text] : {std::pair{95.0, "Fans are calling it the best show they've ever seen."},
                         {94.99, "Fans thought it was a tremendous show."},
                         {45.0, "Fans thought it was a terrible show."},
                         {44.99, "Fans have called this the worst show they've ever seen."},
                         {-5.0, "Fans have called this the worst show they've ever seen."}})
    EXPECT_EQ(FanVerdict(r), text) << r;
  // The star complaint appears for a Primary Show with StarPower 25 but not at 51. It also stays
  // away for the Secondary Show and the Big Show set up below, even with no star power.
  Show("Primary Show", 5, "1");
  g.run.totals.StarPower = 25;
  EXPECT_EQ(StarComplaint(g), "Fans were disappointed with how little they got to see of any top line wrestlers.");
  g.run.totals.StarPower = 51;
  EXPECT_EQ(StarComplaint(g), "");
  Show("Secondary Show", 6, "1");
  g.run.totals.StarPower = 0;
  EXPECT_EQ(StarComplaint(g), "");
  Show("Big Show", 4, "1");
  EXPECT_EQ(StarComplaint(g), "");
}

TEST_F(AfterShow, FeedbackCarriesTheMatchOfTheNight) {
  Show("Primary Show", 5, "1");
  g.show.nextshowname = "Friday Night";
  BookWith(1, "Singles", {"A", "B"});
  g.show.matchrating[0] = "78";
  g.run.totals.StarPower = 25;
  g.run.judgedRating = 50;
  fanfeedback(g);
  ASSERT_EQ(g.newslist.size(), 12u);
  EXPECT_EQ(g.newslist[2], "Friday Night Feedback");
  EXPECT_EQ(g.newslist[3], "Fans described the show as 'not good'.");
  EXPECT_EQ(g.newslist[4], "Fans were disappointed with how little they got to see of any top line wrestlers.");
  EXPECT_EQ(g.newslist[5], "The match of the night was A vs B with a match rating of 78%.");
  EXPECT_EQ(g.newslist[11], "");
}

// The second call must change nothing, so the totals land once: promoter rating 50-7 = 43, and
// momentum 98+5 cut to the 100 ceiling.
TEST_F(AfterShow, ResultsOkAddsTheTotalsOnce) {
  Md(md::PromoterRating, "50");
  Prom(prom::Momentum, "98");
  g.show.TotalPromRatingChange = -7;
  g.show.TotalMomentumChange = 5;
  AddShowTotals(g);
  AddShowTotals(g);
  EXPECT_EQ(g.maindata[md::PromoterRating], "43");
  EXPECT_EQ(g.promotions[prom::Momentum], "100");
}

// The totals are applied in one write: the history's move is named for the show and tells each
// part, what the parts leave of a total as a part of its own, and what the bounds cut: the parts
// add up to the move, which shows only values the figure held.
TEST_F(AfterShow, ShowTotalsTellTheirPartsInTheHistory) {
  // One case: the starting rating and momentum as strings, the parts and totals set before
  // AddShowTotals, and the history lines MovesText should render.
  struct Case {
    const char* name;
    const char* rating;
    const char* momentum;
    ShowTotalParts parts;
    int ratingTotal, momentumTotal;
    std::vector<std::string> moves;
  };
  // Lines list the nonzero parts in a fixed order, each under its own figure; records count 2
  // points per record beaten (6 is three, 2 is one). When the parts fall short of a total, the gap
  // becomes a part of its own: rating -7 against +1 leaves -8. The bound cut comes last: momentum
  // 98+5 stops at 100 with -3, and rating 3-6 is raised to 1 with +4. Zero totals write no line.
  const std::vector<Case> cases = {
      {"nothing", "50", "50", {}, 0, 0, {}},
      {"records and standing", "50", "50", {.standingRating = 2, .standingMomentum = 3, .records = 6}, 8, 3,
       {"Rating 50 -> 58: Gold Rush | +2 the show's standing | +6 three records beaten",
        "Momentum 50 -> 53: Gold Rush | +3 the show's standing"}},
      {"every part", "50", "50",
       {.standingRating = -1, .standingMomentum = -2, .production = -2, .records = 2, .smallVenue = -3,
        .emptySeatsRating = -4, .emptySeatsMomentum = -6, .titleChangeRating = -6, .titleChangeMomentum = -12},
       -14, -20,
       {"Rating 50 -> 36: Gold Rush | -1 the show's standing | -2 the production fell short | +2 one record beaten | "
        "-3 the venue was too small | -4 too many empty seats | -6 a new champion who draws too little",
        "Momentum 50 -> 30: Gold Rush | -2 the show's standing | -6 too many empty seats | "
        "-12 a new champion who draws too little"}},
      // Totals set without their parts: the rest is told as a part of its own.
      {"unexplained totals", "50", "98", {.standingRating = 1}, -7, 5,
       {"Rating 50 -> 43: Gold Rush | +1 the show's standing | -8 the rest of the show's total",
        "Momentum 98 -> 100: Gold Rush | +5 the rest of the show's total | -3 kept within 0-100"}},
      {"cut at 1", "3", "50", {.smallVenue = -6}, -6, 0,
       {"Rating 3 -> 1: Gold Rush | -6 the venue was too small | +4 kept within 1-100"}},
  };
  for (const Case& c : cases) {
    // History and resultsShown are cleared per case so that each AddShowTotals applies and only
    // this case's moves are read.
    g.figurehistory.clear();
    g.run.resultsShown = false;
    g.show.nextshowname = "Gold Rush";
    Md(md::PromoterRating, c.rating);
    Prom(prom::Momentum, c.momentum);
    g.show.TotalParts = c.parts;
    g.show.TotalPromRatingChange = c.ratingTotal;
    g.show.TotalMomentumChange = c.momentumTotal;
    AddShowTotals(g);
    EXPECT_EQ(test::MovesText(g.figurehistory), c.moves) << c.name;
  }
}

// The standing is gathered as its part where it joins the totals.
TEST_F(AfterShow, TheStandingIsAPartOfTheTotals) {
  // Each main show type judged at 30 moves the promoter rating, and that move is recorded whole in
  // the standing parts, for rating and momentum alike. g.show is reset for each type.
  for (const char* type : {kPrimaryShow, kSecondaryShow, kBigShow}) {
    g.show = {};
    g.show.nextshowtype = type;
    g.run.judgedRating = 30;
    promotionstanding(g);
    EXPECT_NE(g.show.TotalPromRatingChange, 0) << type;
    EXPECT_EQ(g.show.TotalParts.standingRating, g.show.TotalPromRatingChange) << type;
    EXPECT_EQ(g.show.TotalParts.standingMomentum, g.show.TotalMomentumChange) << type;
  }
}

// A Big Show with a minimum draw of 80, where morale starts at 50 unless set. Of those left off,
// Star (pop 80) loses 5 morale and 5 momentum, and Mid (75) loses 3 momentum while its morale of 2
// drops to 0. Low (69) loses 1 morale through the scripted 0.1 draw. Of those booked, BookedMid
// gains 1 and BookedLow gains 3, with its momentum reaching the 100 cap. BookedTop (85) and the
// injured Hurt stay at 50.
TEST_F(AfterShow, LeftOffTheCard) {
  g.run.totals.PromMinDraw = 80;
  g.show.nextshowtype = "Big Show";
  Add({.name = "Star", .pop = "80"});
  Add({.name = "Mid", .pop = "75", .morale = "2"});
  Add({.name = "Low", .pop = "69"});
  Add({.name = "BookedMid", .pop = "75"});
  Add({.name = "BookedLow", .pop = "69"});
  Add({.name = "BookedTop", .pop = "85"});
  Add({.name = "Hurt", .pop = "80"});
  g.roster.injury[*g.roster.Find("Hurt")] = "3";
  // Only these three get win/loss rows, so only their momentum is read back.
  for (const char* n : {"Star", "Mid", "BookedLow"}) AppendWinLossRow(g, n, "Male", "99");
  BookWith(1, "Tag Team", {"BookedMid", "BookedLow", "BookedTop", "X"});
  rng = ScriptedRng({0.1});  // the lower card's 1 in 4 draw hits
  offcardmorale(g, rng);
  EXPECT_EQ(MoraleOf("Star"), "45");
  EXPECT_EQ(MomentumOf("Star"), "94");
  EXPECT_EQ(MoraleOf("Mid"), "0");
  EXPECT_EQ(MomentumOf("Mid"), "96");
  EXPECT_EQ(MoraleOf("Low"), "49");
  EXPECT_EQ(MoraleOf("BookedMid"), "51");
  EXPECT_EQ(MoraleOf("BookedLow"), "53");
  EXPECT_EQ(MomentumOf("BookedLow"), "100");
  EXPECT_EQ(MoraleOf("BookedTop"), "50");
  EXPECT_EQ(MoraleOf("Hurt"), "50");
  // A second pass for a Secondary Show leaves Star's 45 alone, so that show type does not apply
  // the penalty.
  g.show.nextshowtype = "Secondary Show";
  offcardmorale(g, rng);
  EXPECT_EQ(MoraleOf("Star"), "45");
}

TEST_F(AfterShow, TurnsInTheirOrderWithFreshnessUsedUp) {
  Md(md::TurnFreshness, "100");
  Prom(prom::Momentum, "90");
  Prom(prom::SlotDay(1), g.date.day);
  Prom(prom::SlotQuality(1), "50");
  g.show.nextshowtype = "Primary Show";
  g.show.rostersplit = "Yes";
  g.show.brand = "Brand 1";
  for (const char* n : {"A", "B", "C", "D", "E"}) Add({.name = n});
  g.roster.faceheel[*g.roster.Find("A")] = "Face";
  // Appends one six-field turn record: name, from, to, position, a "no" flag and the brand.
  auto plan = [&](const std::string& who, const std::string& position, const std::string& brand) {
    g.turns.insert(g.turns.end(), {who, "Face", "Heel", position, "no", brand});
  };
  plan("A", "Upper", "All");
  plan("B", "Upper", "Brand 1");
  plan("E", "Lower", "Brand 2");
  plan("C", "Lower", "All");
  plan("D", "Lower", "Brand 1");
  AnyOtherTurns(g);
  // Four blocks of 12 lines, since E produced none.
  ASSERT_EQ(g.newslist.size(), 4 * 12u);
  EXPECT_EQ(g.newslist[2], "A");
  EXPECT_EQ(g.newslist[3], "A's turn has had an excellent effect on business.");
  EXPECT_EQ(g.newslist[12 + 2], "C");  // A, C, B, D
  EXPECT_EQ(g.newslist[24 + 2], "B");
  EXPECT_EQ(g.newslist[24 + 3], "B's turn has created some interest in our promotion");  // 30 left
  EXPECT_EQ(g.newslist[36 + 2], "D");
  EXPECT_EQ(g.newslist[36 + 3], "Fans didn't care about D's turn.");
  EXPECT_EQ(g.newslist[12 + 3], "Fans showed very little interest in C's turn.");
  EXPECT_EQ(g.maindata[md::TurnFreshness], "1");
  EXPECT_EQ(g.promotions[prom::Momentum], "100");
  EXPECT_EQ(g.promotions[prom::SlotQuality(1)], "63");  // +8 +1 +4 +0
  EXPECT_EQ(g.roster.faceheel[*g.roster.Find("A")], "Heel");
  EXPECT_EQ(g.roster.faceheel[*g.roster.Find("C")], "Face");
  EXPECT_EQ(g.turns, (tb::List{"E", "Face", "Heel", "Lower", "no", "Brand 2"}));
}

// Two upper turns at full freshness: the first gets the strongest reaction and the second a weaker
// one from what freshness is left. Freshness ends at 1, and every processed turn is removed from
// g.turns.
TEST_F(AfterShow, TwoUpperTurnsShareTheAppetite) {
  Md(md::TurnFreshness, "100");
  Prom(prom::Momentum, "50");
  g.turns = {"A", "Face", "Heel", "Upper", "no", "All", "B", "Face", "Heel", "Upper", "no", "All"};
  AnyOtherTurns(g);
  EXPECT_EQ(g.newslist[3], "A's turn has had an excellent effect on business.");
  EXPECT_EQ(g.newslist[12 + 3], "Fans have responded well to B's turn.");
  EXPECT_EQ(g.promotions[prom::Momentum], "63");  // +8, +5
  EXPECT_EQ(g.maindata[md::TurnFreshness], "1");
  EXPECT_TRUE(g.turns.empty());
}

TEST_F(AfterShow, SecondUpperTurnMeetsLessInterest) {
  Md(md::TurnFreshness, "100");
  g.turns = {"A", "Face", "Heel", "Upper", "no", "All", "B", "Face", "Heel", "Upper", "no", "All",
             "C", "Face", "Heel", "Mid", "no", "All"};
  // The mid turn runs between the two upper turns here, so B meets only what C left.
  AnyOtherTurns(g);
  // A (60, then 40 left), C (30 of 40: +4), B (10 left).
  EXPECT_EQ(g.newslist[12 + 3], "C's turn has created some interest in our promotion");
  EXPECT_EQ(g.newslist[24 + 3], "Fans showed very little interest in B's turn.");
  EXPECT_EQ(g.maindata[md::TurnFreshness], "1");

  // newslist is not cleared between calls, so D's reaction lands in the fourth block. At freshness
  // 15 a single upper turn gets the minimal response.
  Md(md::TurnFreshness, "15");
  g.turns = {"D", "Face", "Heel", "Upper", "no", "All"};
  AnyOtherTurns(g);
  EXPECT_EQ(g.newslist[36 + 3], "Fans' response to D's turn has been minimal.");
}

}  // namespace
}  // namespace tb::test
