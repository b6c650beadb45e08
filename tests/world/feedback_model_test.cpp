// The owner's feedback report: the opening verdicts, the findings and which of them are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "people/wages.h"
#include "world/championship.h"
#include "world/feedback_model.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::SetProm;

// Level 3, rating 70, momentum 70, a fair balance, no finding due.
Game QuietWorld() {
  // Starts from the shared day fixture and overrides only the fields the report reads, so each
  // case can change one of them and pin any change in the report on it.
  Game g = DayWorld();
  g.maindata[md::PromoterRating] = "70";
  // Two hundred days in charge is far past the early-days cutoff, which the opening cases place
  // between day 6 and day 7.
  g.maindata[md::DaysInCharge] = "200";
  g.maindata[md::FirstShowPending] = "Y";
  // Five days since the last show is far below the 91-day gap that raises the priority-3 show
  // finding.
  g.maindata[md::DaysSinceShow] = "5";
  g.maindata[md::NextBigShowName] = "Harvest Brawl";
  // One feud held in slot 4 keeps the "start some feuds" finding quiet; the no-feuds cases clear
  // exactly this field.
  g.maindata[md::FeudType(4)] = "Singles";
  // Every level gets the same balance benchmark, so the balance verdict does not depend on the
  // level a case picks. The balance of 25000 is two and a half times it, between the "concerned"
  // verdict at 1x and the "extremely pleased" verdict at 4x.
  for (std::size_t l = 1; l <= 6; ++l) g.maindata[md::BalanceBenchmarkLevel(l)] = "10000";
  g.balance = 25000;
  SetProm(g, 0, prom::Momentum, "70");
  SetProm(g, 0, prom::MinDraw, "80");
  // Production 20 in all four show types keeps the production finding quiet; the case that drops
  // all four to 1 raises it.
  for (std::size_t f : {prom::AShowProduction, prom::BShowProduction, prom::BigShowProduction, prom::HouseShowProduction})
    SetProm(g, 0, f, "20");
  // The real pay table is installed so that ExpectedWage and the wage findings work from the same
  // figures.
  g.PayStructure = PayStructureTable();
  // Thirty-five fit workers sit above the size at which level 3 asks for more wrestlers, as the
  // case with 29 fit shows. Paying each one exactly ExpectedWage of their draw keeps the wage
  // findings silent.
  for (int i = 0; i < 35; ++i) {
    const std::size_t w = AddWorker(g, {.name = "W" + std::to_string(i)});
    g.roster.injury[w] = "0";
    g.roster.wages[w] = ExpectedWage(g.roster.pop[w]);
  }
  return g;
}

// Splits report text on the blank-line separator "\r\n\r\n" so paragraphs can be compared as a
// list; "A\r\n\r\nB" gives {"A", "B"}. The rest after the last separator is always pushed, so text
// with no separator yields one element and empty text yields one empty string.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  // Each match moves past the four separator characters so the next search starts at the following
  // paragraph.
  for (std::size_t at; (at = text.find("\r\n\r\n", from)) != std::string::npos; from = at + 4)
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

// Flattens findings into "priority sentence" strings such as "2 We need to sign more...", so a
// single comparison checks both the wording and the priority.
std::vector<std::string> Sentences(const FeedbackReport& r) {
  std::vector<std::string> s;
  for (const Finding& f : r.findings) s.push_back(f.priority + " " + f.sentence);
  return s;
}

// Each case changes the quiet world in one way and expects the paragraphs in a fixed order:
// performance verdict, momentum verdict, balance verdict, plus any extra paragraph the case
// brings. Paired cases sit on each side of a threshold, such as rating 96 against 95 or day 6
// against day 7.
TEST(FeedbackReport, OpeningVerdicts) {
  struct Case {
    const char* name;
    std::function<void(Game&)> setUp;
    std::vector<std::string> opening;
  };
  // The three quiet-world verdicts, reused by every case that leaves that part alone.
  const std::string avg = "You are currently doing an average job.", fair = "We have fair momentum right now, but we need to build on it.",
                    satisfied = "We are satisfied with our current bank balance.";
  // A days value of "Unknown" gets the same verdict as day 7, momentum 94.5 lands in the band
  // below 95, a negative balance adds a second financial paragraph, and an empty level-3 benchmark
  // with a zero balance gets the top balance verdict.
  const std::vector<Case> cases = {
      {"quiet", [](Game&) {}, {avg, fair, satisfied}},
      {"rating 96", [](Game& g) { g.maindata[md::PromoterRating] = "96"; },
       {"You are currently doing an exceptional job.", fair, satisfied}},
      {"rating 95", [](Game& g) { g.maindata[md::PromoterRating] = "95"; },
       {"You are currently doing an excellent job.", fair, satisfied}},
      {"rating 11", [](Game& g) { g.maindata[md::PromoterRating] = "11"; }, {"Your performance is abysmal.", fair, satisfied}},
      {"rating 10", [](Game& g) { g.maindata[md::PromoterRating] = "10"; },
       {"We are extremely unhappy with your performance.", fair, satisfied}},
      {"day 6", [](Game& g) { g.maindata[md::DaysInCharge] = "6"; },
       {"It's too early to judge your performance yet.", fair, satisfied}},
      {"day 7", [](Game& g) { g.maindata[md::DaysInCharge] = "7"; }, {avg, fair, satisfied}},
      {"days unknown", [](Game& g) { g.maindata[md::DaysInCharge] = "Unknown"; }, {avg, fair, satisfied}},
      {"early and under review",
       [](Game& g) { g.maindata[md::DaysInCharge] = "3"; g.maindata[md::EvaluationStatus] = "Yes"; },
       {"It's too early to judge your performance yet. You are currently under review to determine whether you should "
        "remain in this job.",
        fair, satisfied}},
      {"momentum 100", [](Game& g) { SetProm(g, 0, prom::Momentum, "100"); },
       {avg, "ZWA is on fire right now! We could not be any hotter.", satisfied}},
      {"momentum 95", [](Game& g) { SetProm(g, 0, prom::Momentum, "95"); },
       {avg, "ZWA is firing on all cylinders right now.", satisfied}},
      {"momentum 94.5 rounds to even", [](Game& g) { SetProm(g, 0, prom::Momentum, "94.5"); },
       {avg, "ZWA has great momentum right now.", satisfied}},
      {"momentum 10", [](Game& g) { SetProm(g, 0, prom::Momentum, "10"); },
       {avg, "Fans are leaving us in droves at the moment.", satisfied}},
      {"momentum 9", [](Game& g) { SetProm(g, 0, prom::Momentum, "9"); },
       {avg, "ZWA is effectively dead when it comes to fan interest right now.", satisfied}},
      {"balance at the benchmark", [](Game& g) { g.balance = 10000; },
       {avg, fair, "We are concerned about our current bank balance."}},
      {"balance four times it", [](Game& g) { g.balance = 40000; },
       {avg, fair, "We are extremely pleased with our current bank balance."}},
      {"balance -1", [](Game& g) { g.balance = -1; },
       {avg, fair, "We are unhappy with our current bank balance.",
        "We are extremely unhappy with our current financial situation."}},
      {"benchmark 0", [](Game& g) { g.maindata[md::BalanceBenchmarkLevel3] = ""; g.balance = 0; },
       {avg, fair, "We are extremely pleased with our current bank balance."}},
  };
  // A fresh quiet world for each case keeps one case's changes from leaking into the next.
  for (const Case& c : cases) {
    Game g = QuietWorld();
    c.setUp(g);
    const FeedbackReport r = BuildFeedbackReport(g);
    EXPECT_EQ(Paragraphs(r.opening), c.opening) << c.name;
    // None of these changes may create a finding, so the opening is tested apart from the findings
    // list.
    EXPECT_TRUE(r.findings.empty()) << c.name;
  }
}

// Builds the report by hand, so only FeedbackText's ordering and its cap on shown findings are
// under test.
TEST(FeedbackReport, ThreesFirstThenTwosThenOnesUpToEight) {
  FeedbackReport r{"Opening", {}};
  // Seven priority-2 findings and then one priority-1 finding, eight entries in all.
  for (int i = 1; i <= 7; ++i) r.findings.push_back({"two " + std::to_string(i), "2"});
  r.findings.push_back({"one", "1"});
  // Inserting at indices 2, 4 and 6 spreads the threes among the twos: two 1, two 2, three 1, two
  // 3, three 2, two 4, three 3, two 5, two 6, two 7, one. The expected text still puts the three
  // threes first, then the twos in their own order, and stops after eight findings, so two 6, two
  // 7 and one are dropped.
  for (int i = 1; i <= 3; ++i) r.findings.insert(r.findings.begin() + 2 * i, {"three " + std::to_string(i), "3"});
  EXPECT_EQ(Paragraphs(FeedbackText(r)), (std::vector<std::string>{"Opening", "three 1", "three 2", "three 3", "two 1",
                                                                   "two 2", "two 3", "two 4", "two 5"}));
  // Erasing the first six entries leaves three 3, two 5, two 6, two 7 and one, five findings in
  // all, under the cap of eight.
  r.findings.erase(r.findings.begin(), r.findings.begin() + 6);  // room left: the "1" comes last
  EXPECT_EQ(Paragraphs(FeedbackText(r)).back(), "one");
  // A report with no findings gives only the opening, with no trailing separator.
  EXPECT_EQ(Paragraphs(FeedbackText({"Opening", {}})), std::vector<std::string>{"Opening"});
}

// Each case expects the exact ordered list of findings from a quiet world with one area changed,
// so an unexpected extra finding also fails.
TEST(FeedbackReport, Findings) {
  struct Case {
    const char* name;
    std::function<void(Game&)> setUp;
    std::vector<std::string> findings;
  };
  // Injures workers at indices fit through 34, so that fit of the quiet world's 35 workers stay
  // uninjured; roster(g, 0) leaves none.
  const auto roster = [](Game& g, int fit) {
    for (int i = fit; i < 35; ++i) g.roster.injury[static_cast<std::size_t>(i)] = "3";
  };
  // Turns the promotion into a level 4 one with a national TV deal and a televised slot 1, so the
  // rating and presentation findings can apply. Against a benchmark of 1000, a last rating of 1500
  // draws the "ecstatic" sentence and 600 the "very unhappy" one; an empty rating draws neither.
  const auto nationalShow = [](Game& g, const char* lastTv) {
    SetProm(g, 0, prom::Level, "4");
    SetProm(g, 0, prom::TVDeal, "National");
    SetProm(g, 0, prom::Slot1Name, "Friday Fury");
    SetProm(g, 0, prom::Slot1Type, "TV");
    g.maindata[md::TVBenchmarkLevel4] = "1000";
    g.maindata[md::WeeklySlot1LastTv] = lastTv;
    // Freshness 80 keeps the presentation finding quiet unless a case lowers it to 40 or "-".
    g.maindata[md::PresentationFreshness] = "80";
    g.maindata[md::NextBigShowName] = "Harvest Brawl";
    for (int i = 0; i < 10; ++i) {  // level 4 wants 45 in the ring
      const std::size_t w = AddWorker(g, {.name = "Z" + std::to_string(i)});
      g.roster.injury[w] = "0";
      g.roster.wages[w] = ExpectedWage(g.roster.pop[w]);
    }
  };
  // Makes a level 5 promotion with a PPV deal and records the last big show's buys and the days
  // since it. Against a benchmark of 100, 95 buys draw the "disappointed" finding at 19 days but
  // not at 20, and never when the deal is "No".
  const auto lastPpv = [](Game& g, const char* days, const char* deal, const char* buys) {
    SetProm(g, 0, prom::Level, "5");
    SetProm(g, 0, prom::PPVDeal, deal);
    g.maindata[md::PPVBenchmarkLevel5] = "100";
    g.maindata[md::LastBigShowName] = "Iron Gate";
    g.maindata[md::LastBigShowPpvBuys] = buys;
    g.maindata[md::DaysSinceBigShow] = days;
    // Thirty more fit workers on expected wages bring the roster to 65, and these cases expect no
    // roster-size finding at level 5.
    for (int i = 0; i < 30; ++i) {
      const std::size_t w = AddWorker(g, {.name = "X" + std::to_string(i)});
      g.roster.injury[w] = "0";
      g.roster.wages[w] = ExpectedWage(g.roster.pop[w]);
    }
  };
  // The roster-size finding, expected by several cases that shrink or clear the roster.
  const std::string small = "2 We need to sign more wrestlers, our active roster isn't big enough.";
  // Feud suggestions need at least 10 fit workers (9 fit gives only the roster finding) and never
  // come at level 1, and the priority-1 suggestion comes after the priority-2 roster finding. The
  // Big Show reminder comes at level 6 after 41 days but not after 40, at level 1 with a start day
  // set after 101 days, and not at level 3 even after 999 days.
  const std::vector<Case> cases = {
      {"29 fit at level 3", [&](Game& g) { roster(g, 29); }, {small}},
      {"level 1 never", [&](Game& g) { roster(g, 0); SetProm(g, 0, prom::Level, "1"); }, {}},
      {"51 at level 2",
       [&](Game& g) {
         // Sixteen more fit workers make 51 at level 2, which this case expects to be too many.
         SetProm(g, 0, prom::Level, "2");
         for (int i = 0; i < 16; ++i) g.roster.injury[AddWorker(g, {.name = "Y" + std::to_string(i)})] = "0";
       },
       {"2 We have too many wrestlers under contract."}},
      {"no show for 91 days", [](Game& g) { g.maindata[md::DaysSinceShow] = "91"; },
       {"3 It's been too long since we put on a show, our momentum is suffering."}},
      {"founded, no show yet, 90 days",
       [](Game& g) {
         // With an indie start day set and no first show pending, 90 days in charge draws no
         // finding even 300 days after the last show, while 91 days draws the "as soon as
         // possible" finding.
         g.maindata[md::IndieStartDay] = "1 January";
         g.maindata[md::FirstShowPending] = "N";
         g.maindata[md::DaysInCharge] = "90";
         g.maindata[md::DaysSinceShow] = "300";
       },
       {}},
      {"founded, no show yet, 91 days",
       [](Game& g) {
         g.maindata[md::IndieStartDay] = "1 January";
         g.maindata[md::FirstShowPending] = "N";
         g.maindata[md::DaysInCharge] = "91";
       },
       {"3 We need to put on a show as soon as possible."}},
      {"TV at 1.5 T", [&](Game& g) { nationalShow(g, "1500"); },
       {"2 We are ecstatic about Friday Fury's most recent ratings."}},
      {"TV at 0.6 T", [&](Game& g) { nationalShow(g, "600"); },
       {"2 We are very unhappy about Friday Fury's most recent ratings."}},
      {"TV not televised last time", [&](Game& g) { nationalShow(g, ""); }, {}},
      {"TV on a regional deal", [&](Game& g) { nationalShow(g, "600"); SetProm(g, 0, prom::TVDeal, "Regional"); }, {}},
      {"presentation 40", [&](Game& g) { nationalShow(g, ""); g.maindata[md::PresentationFreshness] = "40"; },
       {"2 Our Television presentation is getting stale."}},
      {"presentation -", [&](Game& g) { nationalShow(g, ""); g.maindata[md::PresentationFreshness] = "-"; },
       {"2 Our Television presentation is stale and needs freshening up."}},
      {"presentation without a deal",
       [&](Game& g) { nationalShow(g, ""); SetProm(g, 0, prom::TVDeal, "None"); g.maindata[md::PresentationFreshness] = "0"; }, {}},
      {"buys 19 days after", [&](Game& g) { lastPpv(g, "19", "Yes", "95"); },
       {"2 We are disappointed with the number of Pay-Per-View buys for Iron Gate."}},
      {"buys 20 days after", [&](Game& g) { lastPpv(g, "20", "Yes", "95"); }, {}},
      {"buys without a deal", [&](Game& g) { lastPpv(g, "2", "No", "95"); }, {}},
      {"no feuds, 10 fit at level 2",
       [&](Game& g) { g.maindata[md::FeudType(4)] = ""; roster(g, 10); SetProm(g, 0, prom::Level, "2"); },
       {small, "1 We should start some feuds to build interest in our shows."}},
      {"no feuds, 9 fit", [&](Game& g) { g.maindata[md::FeudType(4)] = ""; roster(g, 9); SetProm(g, 0, prom::Level, "2"); },
       {small}},
      {"no feuds at level 1", [&](Game& g) { g.maindata[md::FeudType(4)] = ""; SetProm(g, 0, prom::Level, "1"); }, {}},
      {"Big Show, level 6 at 41 days",
       [](Game& g) {
         // Clearing the roster also raises the roster-size finding, which is why both level-6
         // cases expect it.
         SetProm(g, 0, prom::Level, "6");
         g.roster.clear();
         g.maindata[md::NextBigShowName] = "None";
         g.maindata[md::DaysSinceBigShow] = "41";
       },
       {small, "2 We need to announce a Big Show, it has been too long since the last one."}},
      {"Big Show, level 6 at 40 days",
       [](Game& g) {
         SetProm(g, 0, prom::Level, "6");
         g.roster.clear();
         g.maindata[md::NextBigShowName] = "None";
         g.maindata[md::DaysSinceBigShow] = "40";
       },
       {small}},
      {"Big Show just run", [](Game& g) { g.maindata[md::NextBigShowName] = ""; g.maindata[md::DaysSinceBigShow] = "999"; SetProm(g, 0, prom::Level, "1"); },
       {}},
      {"Big Show, level 1 founded at 101",
       [](Game& g) {
         SetProm(g, 0, prom::Level, "1");
         g.maindata[md::IndieStartDay] = "1 January";
         g.maindata[md::NextBigShowName] = "None";
         g.maindata[md::DaysSinceBigShow] = "101";
       },
       {"2 We've gone too long without promoting a Big Show."}},
      {"Big Show, level 3 never",
       [](Game& g) { g.maindata[md::NextBigShowName] = "None"; g.maindata[md::DaysSinceBigShow] = "999"; }, {}},
      {"all productions low", [](Game& g) {
         // All four production values at 1 raise the production finding, while a single "-" house
         // value raises none.
         for (std::size_t f : {prom::AShowProduction, prom::BShowProduction, prom::BigShowProduction, prom::HouseShowProduction})
           SetProm(g, 0, f, "1");
       },
       {"2 Some of our production values should be higher."}},
      {"house production -", [](Game& g) { SetProm(g, 0, prom::HouseShowProduction, "-"); }, {}},
  };
  for (const Case& c : cases) {
    Game g = QuietWorld();
    c.setUp(g);
    EXPECT_EQ(Sentences(BuildFeedbackReport(g)), c.findings) << c.name;
  }
}

// Builds one championship row per case for the quiet world's promotion, held by a worker added
// under another promotion, and checks the single priority-2 sentence it draws. The sentence joins
// a value band (96 excellent, 95 high, down to 20 worthless) with a band set by the holder's draw;
// an interim tag replaces the value clause, a vacant title gets its own sentence and a tag title
// gets none.
TEST(FeedbackReport, ChampionshipSentences) {
  struct Case {
    const char* value;
    const char* holderPop;  // "" for a vacant title
    const char* tags;
    const char* sentence;
  };
  // M = 80.
  const Case cases[] = {
      {"96", "90", "<TYP=SING>", "The value of the Crown is excellent and we are very happy with Vale as champion."},
      {"95", "89", "<TYP=SING>", "The value of the Crown is high and we are pleased with Vale as champion."},
      {"90", "85", "<TYP=SING>", "The value of the Crown is very good and we are pleased with Vale as champion."},
      {"71", "84", "<TYP=SING>", "The value of the Crown is good and we believe Vale is a worthy champion."},
      {"70", "80", "<TYP=SING>", "The value of the Crown is average but we believe Vale is a worthy champion."},
      {"50", "79", "<TYP=SING>", "The value of the Crown is low and we are unsure whether Vale is ready to be champion."},
      {"60", "75", "<TYP=SING>", "The value of the Crown is below average and we are unsure whether Vale is ready to be champion."},
      {"40", "74", "<TYP=SING>", "The value of the Crown is very low and don't believe Vale is ready for the title yet."},
      {"85", "70", "<TYP=SING>", "The value of the Crown is very good but don't believe Vale is ready for the title yet."},
      {"21", "69", "<TYP=SING>", "The value of the Crown is extremely low and we are not happy with Vale being the champion."},
      {"20", "69", "<TYP=SING>", "The Crown is worthless and we are not happy with Vale being the champion."},
      {"98", "92", "<TYP=SING><HASINT>", "The Crown currently has an interim title but we are very happy with Vale as champion."},
      {"85", "", "<TYP=SING>", "The value of the Crown is very good but it is currently vacant."},
      {"85", "90", "<TYP=TAG>", ""},
  };
  for (const Case& c : cases) {
    Game g = QuietWorld();
    // Fields are placed by the championships index constants within a row of kStride empty
    // strings.
    std::vector<std::string> t(championships::kStride, "");
    t[championships::Promotion] = "ZWA";
    t[championships::Name] = "Crown";
    t[championships::Value] = c.value;
    t[championships::CardLevel] = "U";
    t[championships::Tags] = c.tags;
    // An empty holder draw marks the vacant case, so no worker is added and the holder field reads
    // "Vacant".
    t[championships::Holder] = *c.holderPop ? "Vale" : "Vacant";
    g.Championships = t;
    if (*c.holderPop) AddWorker(g, {.name = "Vale", .promotion = "KGW", .pop = c.holderPop});
    const auto s = Sentences(BuildFeedbackReport(g));
    // An empty expected sentence means the title draws no finding at all.
    EXPECT_EQ(s, *c.sentence ? std::vector<std::string>{std::string("2 ") + c.sentence} : std::vector<std::string>{})
        << c.value << " " << c.holderPop;
  }
  // Another promotion's or a mid-card title is not judged; a retired holder is unfit.
  Game g = QuietWorld();
  std::vector<std::string> t(championships::kStride, "");
  t[championships::Promotion] = "ZWA";
  t[championships::Name] = "Crown";
  t[championships::Value] = "30";
  t[championships::CardLevel] = "U";
  t[championships::Tags] = "<TYP=SING>";
  t[championships::Holder] = "Vale";
  g.Championships = t;
  // Despite a draw of 95, the retired flag gives the "not a suitable champion" clause, paired with
  // the extremely-low value clause for 30.
  g.roster.retire[AddWorker(g, {.name = "Vale", .pop = "95"})] = "R";
  EXPECT_EQ(Sentences(BuildFeedbackReport(g)),
            std::vector<std::string>{"2 The value of the Crown is extremely low and we do not think that Vale is a suitable champion."});
  // Changing only the card level from "U" to "M" removes the finding.
  g.Championships[championships::CardLevel] = "M";
  EXPECT_TRUE(BuildFeedbackReport(g).findings.empty());
}

// Each case replaces the roster with the listed workers, each with a draw value and a wage, and
// expects the wage findings the real pay table produces. One worker at draw 90 paid 80000, 60000
// or 50000 gets the three sentences in falling order of severity.
TEST(FeedbackReport, WagesAgainstTheRealPayTable) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> workers;  // draw value, wage
    std::vector<std::string> findings;
  };
  const std::vector<Case> cases = {
      {{{"90", "80000"}}, {"3 You are considerably overpaying the wrestlers."}},
      {{{"90", "60000"}}, {"3 The wages you are paying to wrestlers are too high."}},
      {{{"90", "80000"}, {"90", "60000"}}, {}},  // 4.5
      {{{"90", "50000"}}, {"2 You are paying a high amount to wrestlers."}},
      {{{"90", "25000"}, {"10", "100"}}, {}},  // paid as expected: 1
      {{{"5", "500"}}, {}},                    // 500 is never overpaying
      {{{"150", "200001"}}, {}},               // beyond the table: its last entry, nothing past it
      {{{"0", "150000"}}, {"3 You are considerably overpaying the wrestlers."}},  // read as the table's first entry
      // Draw value 0 paid the first entry's wage scores 1 (5 + 1 = 3 on average), not 0 from past the table.
      {{{"90", "80000"}, {"0", "100"}}, {"2 You are paying a high amount to wrestlers."}},
  };
  for (const Case& c : cases) {
    Game g = QuietWorld();
    // Clearing the roster leaves only the case's workers in the wage comparison.
    g.roster.clear();
    for (const auto& [pop, wage] : c.workers) g.roster.wages[AddWorker(g, {.name = "W", .pop = pop})] = wage;
    auto s = Sentences(BuildFeedbackReport(g));
    // A roster of one or two workers draws the roster-size finding; removing it leaves only the
    // wage findings to compare.
    s.erase(std::remove(s.begin(), s.end(), "2 We need to sign more wrestlers, our active roster isn't big enough."), s.end());
    EXPECT_EQ(s, c.findings) << c.workers.size() << " " << c.workers[0].second;
  }
}

}  // namespace
}  // namespace tb
