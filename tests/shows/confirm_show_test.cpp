/*
 * Drives ConfirmShow and its named steps against a ShowWorld fixture that gives every test a house
 * show, a venue that never sells out and a large balance. Some tests run the whole show; others
 * run one step through the Step helper, which builds a fresh ShowStepContext over the shared game
 * and rng. Each case sets the promotion and maindata fields that step reads, then checks the
 * figures, records, counters and news it writes. Tests that loop over cases reset g.run, the
 * totals or the news list first, because a step adds to what is already there.
 */
#include "shows/confirm_show.h"

#include "data/news.h"
#include "match/show_fixture.h"
#include "shows/battle_royal_model.h"
#include "shows/highlights_model.h"
#include "shows/results_model.h"
#include "support/figure_moves.h"
#include "world/big_events.h"

namespace tb {
namespace {

// Base fixture: the settings made here hold for every derived fixture unless that fixture
// overrides them.
class Confirm : public test::ShowWorld {
 public:
  void SetUp() override {
    ShowWorld::SetUp();
    Prom(prom::Momentum, "50");
    g.show.sizeoffed = 3;
    g.show.televised = "House";
    g.show.prodvalue = "1";
    g.show.capacity = "100000";
    g.show.hirecost = "0";
    // HighestCapacity equals capacity here, and SellOutAndVenueSize shows that such a venue
    // reports no sell-out even when the crowd is larger.
    g.show.HighestCapacity = 100000;  // the largest venue never sells out
    g.balance = 1000000;
  }
  // A full card of n singles matches.
  void FullCard(int n) {
    // Match k is Singles between W(2k-1) and W(2k), so a card of 5 adds W1 to W10 and every match
    // is fully booked.
    g.show.numofmatches = n;
    for (int k = 1; k <= n; ++k) {
      const std::string a = "W" + std::to_string(2 * k - 1), b = "W" + std::to_string(2 * k);
      Add({.name = a});
      Add({.name = b});
      BookWith(k, "Singles", {a, b});
    }
  }
  // Runs one step of the show by its name.
  void Step(std::string_view name) {
    ShowStepContext c{g, rng, {}};
    // Runs each step whose name matches and that has a run function. An unknown name does nothing,
    // so a misspelt step leaves the test's expectations unmet instead of failing loudly.
    for (const ShowStep& s : ConfirmShowSteps())
      if (name == s.name && s.run) s.run(c);
  }
  NewsItem News() const { return FirstNewsItem(g); }
  std::string Md(std::size_t pos) const { return At(g.maindata, pos); }
  using ShowWorld::Md;
};

TEST_F(Confirm, TheStepsInTheirOrder) {
  const auto& steps = ConfirmShowSteps();
  // The trace collected by ConfirmShow must list these 25 names in this same order. A second
  // ConfirmShow is refused, so the played card can't be confirmed twice.
  ASSERT_EQ(steps.size(), 25u);
  std::vector<std::string> names;
  for (const ShowStep& s : steps) names.push_back(s.name);
  EXPECT_EQ(names[5], "matchstats");
  EXPECT_EQ(names[11], "choosewinner");
  EXPECT_EQ(names[13], "createbattleroyal");
  EXPECT_EQ(names.back(), "firstshowrecord");

  FullCard(5);
  std::vector<std::string> trace;
  EXPECT_TRUE(ConfirmShow(g, rng, &trace).played);
  EXPECT_EQ(trace, names);
  // Played once: the card cannot be confirmed again.
  EXPECT_FALSE(CanConfirmShow(g));
  EXPECT_FALSE(ConfirmShow(g, rng).played);
}

TEST_F(Confirm, TheFirstShowKeepsItsVenueAndAttendanceAndEveryShowCountsAChange) {
  // While FirstShowPending is "Y" the step keeps the stored venue, and once it is "N" it copies
  // the venue and attendance. Either way UnsavedChanges goes up by one per run, here from "0" to
  // "1" to "2".
  Md(md::UnsavedChanges, "0");
  Md(md::FirstShowPending, "Y");
  Md(md::FirstShowVenue, "old");
  g.show.livefrom = "The Hall, Rivertown";
  g.show.attendence = "4200";
  Step("firstshowrecord");
  EXPECT_EQ(Md(md::FirstShowVenue), "old");
  EXPECT_EQ(Md(md::UnsavedChanges), "1");
  Md(md::FirstShowPending, "N");
  Step("firstshowrecord");
  EXPECT_EQ(Md(md::FirstShowVenue), "The Hall, Rivertown");
  EXPECT_EQ(Md(md::FirstShowAttendance), "4200");
  EXPECT_EQ(Md(md::UnsavedChanges), "2");

  // Confirming the show keeps the crowd it drew, without any screen.
  FullCard(5);
  g.show.attendence.clear();
  ConfirmShow(g, rng);
  EXPECT_FALSE(g.show.attendence.empty());
  EXPECT_EQ(Md(md::FirstShowAttendance), g.show.attendence);
}

// A title match that changes the title on the show: both of the title's moves name the show, as
// the rating's and momentum's do, each from where the last one ended.
TEST_F(Confirm, ATitleMatchAndATitleChangeNameTheShow) {
  g.show.nextshowname = "Friday Fury";
  Title("ZWA", "Crown", "<TYP=SING><WEI=A>", "All", "Ash");
  Set(g.Championships, championships::Value, "60");
  Set(g.Championships, championships::CardLevel, "M");
  Set(g.Championships, championships::ReignDays, "2");
  for (const char* name : {"Ash", "Bo"})
    Add({.name = name, .ent = "100", .hardcore = "100", .morale = "95", .cond = "95", .charisma = "100"});
  FullCard(5);
  // Rebooks match 1, replacing W1 v W2 from FullCard, as a Crown title match. Win then makes Bo
  // the winner, so the title changes hands.
  BookWith(1, "Singles", {"Ash", "Bo"}, "None", "Crown");
  Win(1, "Bo");
  ASSERT_TRUE(ConfirmShow(g, rng).played);
  EXPECT_EQ(At(g.Championships, championships::Holder), "Bo");
  EXPECT_EQ(test::MovesText(g.figurehistory),
            (std::vector<std::string>{"Title Crown 60 -> 62: Friday Fury: title match | +2 title match rated 90 or more",
                                      "Title Crown 62 -> 52: Friday Fury: lost value, the reign was short"}));
  EXPECT_EQ(test::FigureHistoryFaults(g.figurehistory), std::vector<std::string>{});
}

TEST_F(Confirm, RefusesACardNotFullyBooked) {
  FullCard(6);
  // With record 6 cleared the card is incomplete, so ConfirmShow must refuse before it charges
  // costs or writes news.
  ClearMatchRecord(g.matches, card::MatchBase(6));
  const long long before = g.balance;
  EXPECT_FALSE(ConfirmShow(g, rng).played);
  EXPECT_EQ(g.balance, before);
  EXPECT_TRUE(g.DailyNewsList.empty());
}

TEST_F(Confirm, StartValuesCountersAndTheEndOfTheDay) {
  for (int n : {5, 10}) {
    SCOPED_TRACE(n);
    // SetUp is called again so that the second pass (a 10-match card) starts from a fresh world,
    // not from the first pass's played show.
    SetUp();
    FullCard(n);
    // "Unknown" isn't a count and must come back unchanged, while MatchesBooked goes from 12 to 12
    // + n.
    Md(md::ShowsBooked, "Unknown");
    Md(md::MatchesBooked, "12");
    Md(md::DaysSinceShow, "9");
    Md(md::DayButtonCaption, "Go To Show");
    Md(md::TodayShow1, "Weekly Clash");
    Md(md::NextBigShowName, "Winter Reckoning");
    g.show.TotalParts.records = 8;  // a last show's parts start again with the totals
    ConfirmShow(g, rng);
    EXPECT_EQ(g.show.TotalParts.records, 0);
    // Match 1 is finished (and its title settled) while the show is confirmed; the others wait.
    std::vector<std::string> checks(static_cast<std::size_t>(n), "N");
    checks[0] = "Y";
    EXPECT_EQ(g.run.titlechecks, checks);
    EXPECT_EQ(g.commentary, (tb::List{"-MATCH-", "0", "-ENDMATCH-"}));  // no script folder: an empty finish
    ASSERT_EQ(g.run.intchecks.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(g.run.intchecks[0], "Y");
    EXPECT_EQ(g.run.intchecks[1], "N");
    EXPECT_EQ(Md(md::ShowsBooked), "Unknown");
    EXPECT_EQ(Md(md::MatchesBooked), Str(12 + n));
    EXPECT_EQ(Md(md::DaysSinceShow), "0");
    EXPECT_EQ(Md(md::DayButtonCaption), "Next Day");
    EXPECT_EQ(Md(md::TodayHeader), "End Of Day");
    EXPECT_EQ(Md(md::TodayShow1), "");
    EXPECT_EQ(Md(md::TodayShow2), "");
    EXPECT_EQ(Md(md::NextBigShowName), "Winter Reckoning");  // only a Big Show ends the notice
    EXPECT_EQ(g.run.resultsMode, ResultsMode::Ok);
    EXPECT_EQ(g.show.thismatchnum, 1);
    for (int k = 1; k <= n; ++k) EXPECT_NE(Field(k, card::Winner), "Auto");
  }
}

TEST_F(Confirm, ABigShowEndsItsNotice) {
  FullCard(7);
  g.show.nextshowtype = "Big Show";
  // Each notice field is emptied except DaysPromoted, which goes to "0".
  Prom(prom::PPVDeal, "No");
  for (std::size_t pos : {md::NextBigShowName, md::NextBigShowBrand, md::NextBigShowPromotion, md::NextBigShowDate,
                          md::NextBigShowLogo, md::NextBigShowDaysPromoted})
    Md(pos, "x");
  ConfirmShow(g, rng);
  for (std::size_t pos : {md::NextBigShowName, md::NextBigShowBrand, md::NextBigShowPromotion, md::NextBigShowDate,
                          md::NextBigShowLogo})
    EXPECT_EQ(Md(pos), "");
  EXPECT_EQ(Md(md::NextBigShowDaysPromoted), "0");
}

TEST_F(Confirm, BrandNamesAndAbsentAuthorityFigures) {
  struct Case { const char* split; const char* brand; const char* show; const char* other; };
  // Without a roster split, or when the show's brand is "All", both names are "N/A". Otherwise the
  // show takes its own brand's name and the other brand's name goes to OtherBrandName.
  for (const Case c : {Case{"No", "Brand 1", "N/A", "N/A"}, {"Yes", "Brand 1", "Red", "Blue"},
                       {"Yes", "Brand 2", "Blue", "Red"}, {"Yes", "All", "N/A", "N/A"}}) {
    g.show.rostersplit = c.split;
    g.show.brand = c.brand;
    g.show.nameofbrand1 = "Red";
    g.show.nameofbrand2 = "Blue";
    Step("brandnames");
    EXPECT_EQ(g.run.ShowBrandName, c.show);
    EXPECT_EQ(g.run.OtherBrandName, c.other);
  }
  Add({.name = "Boss"});
  Add({.name = "Host"});
  Add({.name = ""});
  // Boss has an injury count of 12 and Host has 3. Both are dropped from the show, and losing the
  // host also sets the talk show segment to "NA".
  g.roster.injury = {"12", "3", "5"};
  g.show.powerfigure1 = "Boss";
  g.show.powerfigure2 = "";
  g.show.hostoftalkshow = "Host";
  g.show.talkshowsegment = "Open Mic";
  Step("absentfigures");
  EXPECT_EQ(g.show.powerfigure1, "");
  EXPECT_EQ(g.show.hostoftalkshow, "");
  EXPECT_EQ(g.show.talkshowsegment, "NA");
  g.show.powerfigure2 = "Boss";
  g.roster.injury[0] = "";  // an empty count is fit
  Step("absentfigures");
  EXPECT_EQ(g.show.powerfigure2, "Boss");
}

TEST_F(Confirm, Costs) {
  // With production level "1" and no hire cost, the step takes 500 from the balance (600 to 100).
  g.balance = 600;
  Step("costs");
  EXPECT_EQ(g.balance, 100);
  g.balance = 0;
  // Production level "2" costs 1000 and the venue 500, so a zero balance ends at -1,500.
  g.show.prodvalue = "2";
  g.show.hirecost = "500";
  Step("costs");
  EXPECT_EQ(Thousands(static_cast<double>(g.balance)), "-1,500");
  EXPECT_EQ(g.run.ProductionCosts, 1000);
  EXPECT_EQ(g.run.VenueHire, 500);

  // A Big Show also pays for its promotion. Level "20", a federation size of 6 and promotion level
  // "3" together cost 1,750,000 with no hire cost.
  g.balance = 0;
  g.show.hirecost = "";
  g.show.nextshowtype = "Big Show";
  g.show.sizeoffed = 6;
  g.show.prodvalue = "20";
  Md(md::NextBigShowPromotion, "3");
  Step("costs");
  EXPECT_EQ(g.balance, -1250000 - 500000);
  // Levels outside the tables cost nothing.
  EXPECT_EQ(ProductionCost("21"), 0);
  EXPECT_EQ(AdvertisingCost(6, "4"), 0);
  EXPECT_EQ(AdvertisingCost(6, "2"), 250000);
  g.show.nextshowtype = "Primary Show";
  // After the run is reset, a non-Big Show records no promotion cost.
  g.run = ShowRun{};
  Step("costs");
  EXPECT_EQ(g.run.BigShowPromotionCost, 0);
}

TEST_F(Confirm, DrawingPowerByClass) {
  CardTotals& t = g.run.totals;
  g.show.numofmatches = 5;
  t.PromMinDraw = 60;
  // TotalMatchAvgPop and TotalStipDraw are divided by the 5 matches, giving averages of 60 and 30.
  t.TotalMatchAvgPop = 300;  // an average of exactly the minimum draw
  t.TotalStipDraw = 150;     // an average stipulation draw of 30
  g.show.nextshowtype = "Primary Show";
  // The expected power is written as one term per part added together. The cases below change one
  // band at a time by show type and federation size, and the Big Show scales the sum by 0.9 and
  // adds 10 for its promotion.
  EXPECT_DOUBLE_EQ(DrawingPower(g), 29 + 0 + 8 + 8);
  g.show.nextshowtype = "House Show";
  g.show.sizeoffed = 2;  // class B in every part
  EXPECT_DOUBLE_EQ(DrawingPower(g), 29 + 1 + 12 + 10);
  g.show.sizeoffed = 1;  // class A, feuds by the Primary Show bands
  EXPECT_DOUBLE_EQ(DrawingPower(g), 29 + 0 + 8 + 8);
  t.TitleMatchCount = 1;
  t.TotalTitleValue = 49;
  t.TotalFeudHeat = 26;
  t.MainEventDrawBonus = 5;
  EXPECT_DOUBLE_EQ(DrawingPower(g), 29 + 0 + 0 + 10 + 5);
  g.show.nextshowtype = "Big Show";
  t.TitleMatchCount = 0;
  t.TotalFeudHeat = 0;
  t.MainEventDrawBonus = 0;
  Md(md::NextBigShowPromotion, "3");
  Md(md::NextBigShowDaysPromoted, "21");
  EXPECT_DOUBLE_EQ(DrawingPower(g), (29 + 0 + 5 + 4) * 0.9 + 10);
}

TEST_F(Confirm, Attendances) {
  struct Case { const char* type; const char* televised; double D; long long expected; };
  Prom(prom::HouseAttendance, "800");
  Prom(prom::TVAttendance, "2000");
  Prom(prom::BShowPercent, "60");
  Prom(prom::BigShowAttendance, "12000");
  Prom(prom::PPVDeal, "No");
  // The expected crowds match these products: 800 x 0.63 = 504, 2000 x 0.60 x 0.75 = 900, 12000 x
  // 0.85 = 10200, and 1.2 x 10200 = 12240 for the pay-per-view Big Show.
  for (const Case c : {Case{"Secondary Show", "House", 63, 504}, {"Secondary Show", "TV", 75, 900},
                       {"Big Show", "House", 85, 10200}, {"Big Show", "PPV", 85, 12240}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.televised);
    g.show.nextshowtype = c.type;
    g.show.televised = c.televised;
    g.run = ShowRun{};
    g.run.drawingPower = c.D;
    Step("playerfigures");
    EXPECT_EQ(g.show.attendence, Str(c.expected));
    EXPECT_EQ(g.run.UncappedAttendance, Str(c.expected));
  }
}

TEST_F(Confirm, SlotTvFigures) {
  // Before 2014 a TV deal gives a rating with one decimal and no leading zero (".6", ".0"), while
  // a PPV gives a count. From 2014 both give a viewer count. A Local deal gives no figure.
  EXPECT_EQ(SlotTvFigure(300, 80, 2013, "TV", "National"), "2.6");
  EXPECT_EQ(SlotTvFigure(300, 80, 2013, "PPV", "National"), "240");
  EXPECT_EQ(SlotTvFigure(300, 80, 2014, "TV", "National"), "2400000");
  EXPECT_EQ(SlotTvFigure(300, 80, 2014, "PPV", "Regional"), "2400000");
  EXPECT_EQ(SlotTvFigure(300, 80, 2013, "TV", "Local"), "");
  EXPECT_EQ(SlotTvFigure(50, 100, 2013, "TV", "National"), ".6");
  EXPECT_EQ(SlotTvFigure(300, 0, 2013, "TV", "National"), ".0");
  EXPECT_EQ(SlotTvFigure(300, 0, 2014, "TV", "National"), "0");
}

// A weekly televised show in a promotion's first slot, airing today with 300 slot viewers at
// drawing power 80, against a 5000-seat venue.
class WeeklySlot : public Confirm {
 public:
  void SetUp() override {
    Confirm::SetUp();
    g.show.nextshowtype = "Primary Show";
    g.show.televised = "TV";
    g.show.sizeoffed = 4;
    Prom(prom::Level, "4");
    Prom(prom::TVDeal, "National");
    Prom(prom::TVAttendance, "5200");
    Prom(prom::SlotName(1), "Weekly Clash");
    Prom(prom::SlotDay(1), g.date.day);
    Prom(prom::SlotViewers(1), "300");
    g.show.capacity = "5000";
    g.run.drawingPower = 80;
  }
};

TEST_F(WeeklySlot, CapAtTheVenueAndTheSlotEntries) {
  g.date.year = "2013";
  Prom(prom::SlotName(2), "");
  // The second slot airs today too but has no name, so its last date must stay empty.
  Prom(prom::SlotDay(2), g.date.day);  // no name: not recorded
  Step("playerfigures");
  // 5200 x 0.80 = 4160 fits in the venue. At power 100 the uncapped crowd is 5200, but the slot
  // records the venue's 5000.
  EXPECT_EQ(g.run.UncappedAttendance, "4160");
  g.run = ShowRun{};
  g.run.drawingPower = 100;
  Step("playerfigures");
  EXPECT_EQ(g.run.UncappedAttendance, "5200");
  EXPECT_EQ(Md(md::WeeklySlot1LastAttendance), "5000");
  EXPECT_EQ(Md(md::WeeklySlot1LastTv), "3.3");
  EXPECT_EQ(Md(md::WeeklySlot1LastDate), g.fulldate);
  EXPECT_EQ(Md(md::WeeklySlot2LastDate), "");
  EXPECT_EQ(g.run.ShowTvFigure, "3.3");
}

TEST_F(WeeklySlot, TvTargetsBefore2014And2014) {
  // R = 240: a rating of 2.64 (264 hundredths) before 2014, 240 ten-thousands from 2014.
  struct Case { const char* year; const char* t5; const char* t6; const char* hits5; const char* hits6; };
  // At the rating of 264, meeting target 264 exactly leaves the count at 2, beating 250 raises it
  // to 3, and missing 300 drops it to 1. The 2014 case checks the viewer figure of 240 against 250
  // (miss) and 200 (hit).
  for (const Case c : {Case{"2013", "250", "264", "3", "2"}, {"2013", "250", "300", "3", "1"},
                       {"2014", "250", "200", "1", "3"}}) {
    SCOPED_TRACE(std::string(c.year) + " " + c.t6);
    g.date.year = c.year;
    Md(md::ViewersTargetLevel5, c.t5);
    Md(md::ViewersTargetLevel6, c.t6);
    Md(md::TVTargetHitsLevel5, "2");
    Md(md::TVTargetHitsLevel6, "2");
    Step("playerfigures");
    EXPECT_EQ(Md(md::TVTargetHitsLevel5), c.hits5);
    EXPECT_EQ(Md(md::TVTargetHitsLevel6), c.hits6);
  }
  // Never below 0; a pay-per-view show moves no count.
  Md(md::TVTargetHitsLevel6, "0");
  g.show.televised = "PPV";
  Step("playerfigures");
  EXPECT_EQ(Md(md::TVTargetHitsLevel6), "0");
  // A count stored below zero is raised to 0 even on a PPV show, which otherwise doesn't move the
  // counts.
  Md(md::TVTargetHitsLevel5, "-4");
  Step("playerfigures");
  EXPECT_EQ(Md(md::TVTargetHitsLevel5), "0");
}

TEST_F(WeeklySlot, WeeklyPayPerViewMoneyIsTheRawFigureTimesTheLevel) {
  for (const char* year : {"2013", "2014"}) {
    SCOPED_TRACE(year);
    g.date.year = year;
    g.show.televised = "PPV";
    g.show.sizeoffed = 6;
    Prom(prom::Level, "6");
    g.run = ShowRun{};
    g.run.drawingPower = 80;
    Step("playerfigures");
    // 240 buys times 12 gives 2,880, and the details news shows both the money and the buys.
    EXPECT_EQ(g.run.PpvGross, 240 * 12);
    Step("detailsnews");
    EXPECT_EQ(News().TextLine[0], "PPV Gross: $2,880 (240 buys)");
    RemoveFirstNewsItem(g);
  }
}

TEST_F(Confirm, Takings) {
  // A level-3 televised weekly show with 2000 fans.
  g.show.nextshowtype = "Primary Show";
  g.show.televised = "TV";
  Prom(prom::TVAttendance, "2000");
  Prom(prom::Momentum, "0");
  Md(md::MonthMerchandise, "5");
  g.run.drawingPower = 100;
  const long long before = g.balance;
  Step("playerfigures");
  // 2000 fans at power 100 give 50,000 in tickets, 25 a head. The balance rises by tickets plus
  // merchandise, and MonthMerchandise adds this show's 10 to the stored 5.
  EXPECT_EQ(g.run.TicketSales, 50000);
  EXPECT_EQ(g.run.MerchandiseSales, 10);  // momentum 0: the floor of 10 for a crowd
  EXPECT_EQ(g.balance, before + 50010);
  EXPECT_EQ(Md(md::MonthMerchandise), "15");
  Prom(prom::Momentum, "50");
  Step("playerfigures");
  EXPECT_EQ(g.run.MerchandiseSales, 6000);  // 50 / 100 x 6 x 2000
  // An arena with this name sells no tickets.
  g.show.arenaname = "ZWA Office Parking Lot";
  Step("playerfigures");
  EXPECT_EQ(g.run.TicketSales, 0);
  g.run.drawingPower = 0;
  Step("playerfigures");
  EXPECT_EQ(g.run.MerchandiseSales, 0);  // nobody came
}

TEST_F(Confirm, RecordsWithTheirMends) {
  g.show.nextshowname = "Weekly Clash";
  Md(md::RecordHighAttendance, "0");
  Md(md::RecordLowAttendance, "0");
  Md(md::RecordLowAttendanceDetails, "No Record Yet");
  g.show.attendence = "900";
  Step("records");
  // Setting both attendance records for the first time adds nothing to the rating. Beating the
  // high of 900 with 1000 adds 2, and that change is counted in the records part.
  EXPECT_EQ(g.show.TotalPromRatingChange, 0);  // a first record earns nothing
  EXPECT_EQ(Md(md::RecordHighAttendance), "900");
  EXPECT_EQ(Md(md::RecordLowAttendance), "900");
  EXPECT_EQ(Md(md::RecordLowAttendanceDetails), "Weekly Clash (" + g.fulldate + ")");
  g.show.attendence = "1000";
  Step("records");
  EXPECT_EQ(g.show.TotalPromRatingChange, 2);
  EXPECT_EQ(g.show.TotalParts.records, 2);  // the history's part
  g.show.attendence = "1000";
  Step("records");  // a tie replaces nothing
  EXPECT_EQ(g.show.TotalPromRatingChange, 2);
  EXPECT_EQ(g.show.TotalParts.records, 2);
  EXPECT_EQ(Md(md::RecordLowAttendance), "900");

  // TV records: only a figure this show computed.
  g.show.televised = "TV";
  Md(md::RecordHighTv, "1.5");
  Md(md::RecordLowTv, "1.5");
  g.run.ShowTvFigure = "3.0";
  // With tvFigureComputed false, the stale "3.0" must not become a record.
  g.run.tvFigureComputed = false;
  Step("records");
  EXPECT_EQ(Md(md::RecordHighTv), "1.5");
  g.run.tvFigureComputed = true;
  g.run.ShowTvFigure = ".0";
  Step("records");
  EXPECT_EQ(Md(md::RecordLowTv), "1.5");  // a figure of 0 never sets the lowest
  g.run.ShowTvFigure = ".9";
  Step("records");
  EXPECT_EQ(Md(md::RecordLowTv), ".9");
  EXPECT_EQ(Md(md::RecordHighTv), "1.5");
}

TEST_F(Confirm, WeeklyTopTenEntries) {
  g.show.nextshowname = "Weekly Clash";
  g.show.attendence = "900";
  Step("weeklytop10");
  // An entry is three list items: category, show name with its day and promotion, and figure. A TV
  // show with no figure of its own still adds a TV Rating entry with an empty figure, and a house
  // show adds none.
  EXPECT_EQ(g.weeklytop10, (tb::List{"Attendance", "Weekly Clash (Monday, ZWA)", "900"}));
  g.weeklytop10.clear();
  g.show.sizeoffed = 4;
  g.show.televised = "TV";
  g.run.ShowTvFigure = "2.5";  // an earlier show's figure is not this show's
  Step("weeklytop10");
  EXPECT_EQ(g.weeklytop10, (tb::List{"TV Rating", "Weekly Clash (Monday, ZWA)", ""}));
  g.weeklytop10.clear();
  g.show.televised = "House";
  Step("weeklytop10");
  EXPECT_TRUE(g.weeklytop10.empty());
}

TEST_F(Confirm, TheFiveNewsLayouts) {
  g.show.nextshowname = "Clash";
  ShowRun& r = g.run;
  // Runs the details step and removes the news item it made, so the next call reads a new item and
  // not this one.
  const auto lines = [&]() {
    Step("detailsnews");
    NewsItem n = News();
    RemoveFirstNewsItem(g);
    EXPECT_EQ(n.Header, "Clash Details");
    return std::vector<std::string>(n.TextLine.begin(), n.TextLine.end());
  };
  r.TicketSales = 1000;
  r.ProductionCosts = 2500;
  std::vector<std::string> basic = lines();
  EXPECT_EQ(basic[0], "Ticket Sales: $1,000");
  EXPECT_EQ(basic[3], "Production Costs: $2,500");
  // 1000 minus 2500 is a loss of 1,500. Raising tickets to 2500 gives exactly 0, which is still
  // shown as a profit.
  EXPECT_EQ(basic[4], "Net Profit/Loss: $-1,500 (LOSS)");
  EXPECT_EQ(basic[5], "");
  r.TicketSales = 2500;
  EXPECT_EQ(lines()[4], "Net Profit/Loss: $0 (PROFIT)");

  g.show.nextshowtype = "Big Show";
  // A Big Show inserts its promotion line, which moves the net line to 6, and a PPV layout moves
  // it to 7 with the gross and buys first.
  const auto bigBasic = lines();
  EXPECT_EQ(bigBasic[4], "Big Show Promotion: $0");
  EXPECT_EQ(bigBasic[6], "Net Profit/Loss: $0 (PROFIT)");
  Md(md::LastBigShowPpvBuys, "431250");
  r.ShowTvFigure = "1.250";
  r.PpvGross = 3450000;
  const auto bigPpv = lines();
  EXPECT_EQ(bigPpv[0], "PPV Gross: $3,450,000 (431,250 buys)");
  EXPECT_EQ(bigPpv[7].substr(0, 18), "Net Profit/Loss: $");

  g.show.nextshowtype = "Primary Show";
  g.show.televised = "TV";
  g.show.sizeoffed = 4;
  r.ShowTvFigure = ".6";
  g.date.year = "2013";
  EXPECT_EQ(lines()[0], "TV Rating: 0.6");
  r.ShowTvFigure = "2400000";
  g.date.year = "2014";
  EXPECT_EQ(lines()[0], "Viewership: 2,400,000");
  // An empty figure on a televised show falls back to the basic layout with ticket sales first.
  r.ShowTvFigure = "";  // a regional deal: the basic layout
  EXPECT_EQ(lines()[0], "Ticket Sales: $2,500");
}

// A level-4 promotion's pay-per-view Big Show with a PPV deal, 250 base buys and a 10000 base
// crowd at power 50, in a venue of 7000 that is also the highest capacity.
class BigShow : public Confirm {
 public:
  void SetUp() override {
    Confirm::SetUp();
    g.show.nextshowtype = "Big Show";
    g.show.televised = "PPV";
    g.show.sizeoffed = 4;
    Prom(prom::Level, "4");
    Prom(prom::PPVDeal, "Yes");
    Prom(prom::PPVBuys, "250");
    Prom(prom::BigShowAttendance, "10000");
    g.run.drawingPower = 50;
    g.show.capacity = "7000";
    g.show.HighestCapacity = 7000;
    for (std::size_t f : {md::BigEventBonus1Used, md::BigEventBonus2Used, md::BigEventBonus3Used}) Md(f, "N");
  }
};

TEST_F(BigShow, PayPerViewFiguresAndBuysRecords) {
  Md(md::RecordHighPpvBuys, "0");
  Md(md::RecordLowPpvBuys, "0");
  Md(md::RecordLowPpvBuysDetails, "No Record Yet");
  const long long before = g.balance;
  Step("playerfigures");
  EXPECT_EQ(g.run.ShowTvFigure, "1.250");
  EXPECT_EQ(Md(md::LastBigShowPpvBuys), "431250");
  // 431,250 buys times 8 is $3,450,000, and that goes into the balance with tickets and
  // merchandise. The first buys record earns no rating.
  EXPECT_EQ(g.run.PpvGross, 431250 * 8);
  EXPECT_EQ(Md(md::LastBigShowPpvRevenue), "$3,450,000");
  EXPECT_EQ(Md(md::RecordHighPpvBuys), "431250");
  EXPECT_EQ(Md(md::RecordLowPpvBuys), "431250");
  EXPECT_EQ(g.show.TotalPromRatingChange, 0);
  EXPECT_EQ(g.balance, before + 3450000 + g.run.TicketSales + g.run.MerchandiseSales);
  EXPECT_EQ(Md(md::DaysSinceBigShow), "0");
  // 10000 x 0.5 x 1.2 = 6000, under the 7000 seats.
  EXPECT_EQ(Md(md::LastBigShowAttendance), "6000");

  // Without a PPV deal the buys and revenue fields are emptied and the gross is 0, while the
  // earlier high record stays.
  Prom(prom::PPVDeal, "No");
  g.run = ShowRun{};
  g.run.drawingPower = 50;
  Step("playerfigures");
  EXPECT_EQ(Md(md::LastBigShowPpvBuys), "");
  EXPECT_EQ(Md(md::LastBigShowPpvRevenue), "");
  EXPECT_EQ(g.run.PpvGross, 0);
  EXPECT_EQ(Md(md::RecordHighPpvBuys), "431250");
}

TEST_F(BigShow, TheYearlyEventsOfZpg) {
  Md(md::OwnPromotion, "ZPG");
  Prom(prom::Initials, "ZPG");
  Prom(prom::BigShowAttendance, "80000");
  g.show.nextshowname = "Spring Ascension";
  Step("playerfigures");
  // The event's first show this year multiplies the 48,000 crowd by 5 and sets its bonus flag.
  // With the flag set, or with a base attendance of 80001, the crowd stays 48,000.
  EXPECT_EQ(g.run.UncappedAttendance, Str(48000 * 5));
  EXPECT_EQ(g.run.ShowTvFigure, "5");  // 1.250 x 4
  EXPECT_EQ(Md(md::BigEventBonus1Used), "Y");
  // The same night again this year: no bonus.
  g.run = ShowRun{};
  g.run.drawingPower = 50;
  Step("playerfigures");
  EXPECT_EQ(g.run.UncappedAttendance, "48000");
  // A base above the limit: nothing.
  Md(md::BigEventBonus1Used, "N");
  Prom(prom::BigShowAttendance, "80001");
  g.run = ShowRun{};
  g.run.drawingPower = 50;
  Step("playerfigures");
  EXPECT_EQ(Md(md::BigEventBonus1Used), "N");
  EXPECT_EQ(g.run.UncappedAttendance, "48000");

  const auto& e = BigEvents();
  // The cases show that a trailing numeral, a year or a space, leading initials and a different
  // letter case still match. Other trailing words don't match, and for e[1] a space after the year
  // fails.
  EXPECT_TRUE(QualifiesForBigEvent("Spring Ascension XIX", e[0]));
  EXPECT_TRUE(QualifiesForBigEvent("ZPG spring ascension 2025", e[0]));
  EXPECT_TRUE(QualifiesForBigEvent("Spring Ascension ", e[0]));
  EXPECT_FALSE(QualifiesForBigEvent("Spring Ascension Night 1", e[0]));
  EXPECT_FALSE(QualifiesForBigEvent("Spring Ascension Backlash", e[0]));
  EXPECT_TRUE(QualifiesForBigEvent("New Year's Reckoning 2025", e[1]));
  EXPECT_FALSE(QualifiesForBigEvent("New Year's Reckoning 2025 ", e[1]));
  EXPECT_TRUE(QualifiesForBigEvent("Summit Showdown 2025", e[2]));
  EXPECT_FALSE(QualifiesForBigEvent("Summit Showdown Weekend", e[2]));
  EXPECT_FALSE(QualifiesForBigEvent("Spring Ascension", e[2]));
}

TEST_F(BigShow, TheDatedCrowds) {
  Md(md::OwnPromotion, "ARC");
  Prom(prom::Initials, "ARC");
  g.show.nextshowname = "Crown Of The Isles";
  g.date = {"Sunday", "25", "August", "2024"};
  g.RefreshFullDate();
  Step("playerfigures");
  // On 25 August 2024 this show's crowd is 51,984 and one inbox message is added. A day later it
  // falls back to 6000.
  EXPECT_EQ(g.run.UncappedAttendance, "51984");
  ASSERT_EQ(g.newslist.size(), inbox::kStride);
  EXPECT_EQ(g.newslist[inbox::SubjectText], "Kingsmere");
  g.date.number = "26";
  g.run = ShowRun{};
  g.run.drawingPower = 50;
  Step("playerfigures");
  EXPECT_EQ(g.run.UncappedAttendance, "6000");
}

TEST_F(Confirm, SellOutAndVenueSize) {
  g.show.nextshowtype = "Primary Show";
  g.show.televised = "TV";
  Prom(prom::TVAttendance, "12000");
  g.run.drawingPower = 100;
  struct Case { const char* capacity; long long highest; const char* soldout; int prc; int messages; const char* shown; };
  // The crowd is 12000 throughout. The 3000 venue costs 3 rating points with one message, a venue
  // equal to HighestCapacity never sells out, and "0" seats show the uncapped crowd.
  for (const Case c : {Case{"5000", 9000, "Yes", 0, 0, "5,000 (Sell-Out)"}, {"3000", 9000, "Yes", -3, 1, "3,000 (Sell-Out)"},
                       {"12000", 15000, "Yes", 0, 0, "12,000 (Sell-Out)"}, {"9000", 9000, "No", 0, 0, "12,000"},
                       {"0", 9000, "No", 0, 0, "12,000"}}) {
    SCOPED_TRACE(c.capacity);
    g.show.capacity = c.capacity;
    g.show.HighestCapacity = c.highest;
    g.show.TotalPromRatingChange = 0;
    g.show.TotalParts = {};
    g.newslist.clear();
    Step("playerfigures");
    EXPECT_EQ(g.show.soldout, c.soldout);
    EXPECT_EQ(g.show.TotalPromRatingChange, c.prc);
    EXPECT_EQ(g.show.TotalParts.smallVenue, c.prc);
    EXPECT_EQ(g.newslist.size(), c.messages * inbox::kStride);
    EXPECT_EQ(g.run.introAttendance, c.shown);
  }
  EXPECT_EQ(g.run.AttendancePercent, 0);  // no seats: no percentage
  g.show.capacity = "9000";
  Step("playerfigures");
  // 12000 in 9000 seats gives 133 percent, since 1.333 is truncated; with no seats the percentage
  // stays 0.
  EXPECT_EQ(g.run.AttendancePercent, 133);
}

TEST_F(Confirm, EmptyVenueBands) {
  g.show.nextshowname = "Clash";
  struct Case { const char* type; const char* televised; const char* crowd; int prc; int momentum; const char* part2; };
  // Against 2500 seats each crowd gives its own rating and momentum loss. Only crowds of 750 or
  // fewer send the "far too big" message, and only the televised weekly case adds the second line.
  for (const Case c : {Case{"Primary Show", "TV", "750", -8, -6, "The number of empty seats looked very bad on TV."},
                       {"House Show", "House", "500", -2, 0, ""}, {"Secondary Show", "TV", "1500", -1, 0, ""},
                       {"Primary Show", "House", "1100", -2, 0, ""}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.televised);
    g.show.nextshowtype = c.type;
    g.show.televised = c.televised;
    g.show.capacity = "2500";
    Prom(prom::HouseAttendance, c.crowd);
    Prom(prom::TVAttendance, c.crowd);
    Prom(prom::BShowPercent, "100");
    g.run.drawingPower = 100;
    g.show.TotalPromRatingChange = g.show.TotalMomentumChange = 0;
    g.show.TotalParts = {};
    g.newslist.clear();
    Step("playerfigures");
    EXPECT_EQ(g.show.TotalPromRatingChange, c.prc);
    EXPECT_EQ(g.show.TotalMomentumChange, c.momentum);
    EXPECT_EQ(g.show.TotalParts.emptySeatsRating, c.prc);
    EXPECT_EQ(g.show.TotalParts.emptySeatsMomentum, c.momentum);
    if (Val(c.crowd) <= 750) {
      ASSERT_EQ(g.newslist.size(), inbox::kStride);
      EXPECT_EQ(g.newslist[inbox::MsgPart1], "The venue you booked for Clash was far too big.");
      EXPECT_EQ(g.newslist[inbox::MsgPart2], c.part2);
    } else {
      EXPECT_TRUE(g.newslist.empty());
    }
  }
}

// A card with a men's timed-entry battle royal (match 1) and a women's plain one (match 2): the
// show's own step tells both, the results button names their details and match 1's block carries
// its telling after its marker and base line.
TEST_F(Confirm, TheBattleRoyalsAreToldAtTheirStepAndTheirDetailsCaptionTheResultsButton) {
  FullCard(5);
  // Books match n as a battle royal, points the slot's number at that match's record offset, and
  // fills the slot with six entrants of one gender who are chosen.
  const auto royal = [&](int n, int slot, const std::string& stip, const std::string& gender, const std::string& prefix) {
    Book(n, "Battle Royal", stip);
    SlotNumber(g, slot) = Str(static_cast<long long>(card::MatchBase(n)));
    SlotGender(g, slot) = gender;
    BattleRoyalSlot& s = g.battleroyals.royals[static_cast<std::size_t>(slot)];
    for (int k = 1; k <= 6; ++k) {
      const std::string name = prefix + Str(k);
      Add({.name = name});
      s.entrants.push_back({name, gender, "Technical", "50", "Yes", stip == "None" ? "Yes" : "No", "No", "0", "0", "50"});
    }
    s.numberchosen = 6;
  };
  royal(1, 0, kTimedEntryVariant, "Male", "M");
  royal(2, 1, "None", "Female", "F");
  const ConfirmShowOutcome out = ConfirmShow(g, rng);
  ASSERT_TRUE(out.played);
  EXPECT_EQ(out.eliminationsHeading, "Battle Royals Details");
  EXPECT_EQ(ResultsButtonCaption(g.run), "Battle Royals Details");
  const BattleRoyalSlot& men = g.battleroyals.royals[0];
  const BattleRoyalSlot& women = g.battleroyals.royals[1];
  EXPECT_EQ(men.details.at(1).text, "Cascade Royale Match Details");
  EXPECT_EQ(women.details.at(1).text, "Battle Royal Match Details");
  EXPECT_EQ(women.commentary.front(), "The bell rings and all 6 women go at it!");
  const std::string W = At(g.matches, card::Winner);
  EXPECT_NE(men.runner, W);
  EXPECT_EQ(men.details[men.details.size() - 10].text, W + " wins the Cascade Royale");
  // Match 1's block tells the run first, also when no finish script fits (none are read here).
  const auto block = std::find(g.commentary.begin(), g.commentary.end(), "-MATCH-");
  // The block is "-MATCH-", "0", the men's run lines in order, then "-ENDMATCH-".
  ASSERT_GE(g.commentary.end() - block, static_cast<long>(men.commentary.size() + 3));
  EXPECT_EQ(*(block + 1), "0");
  EXPECT_EQ(std::vector<std::string>(block + 2, block + 2 + static_cast<long>(men.commentary.size())), men.commentary);
  EXPECT_EQ(*(block + 2 + static_cast<long>(men.commentary.size())), "-ENDMATCH-");

  // The highlights play the run's lines as match 1's commentary.
  HighlightsModel highlights;
  highlights.Start(g);
  std::vector<std::string> shown;
  const GameFolder folder(std::filesystem::temp_directory_path());
  // Ticks at most 400 times or until the highlights leave Stay, collecting each commentary line
  // shown.
  for (int tick = 0; tick < 400 && highlights.Tick(g, rng, folder) == HighlightsNext::Stay; ++tick)
    shown.push_back(highlights.View().commentary);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "It's time for the Cascade Royale match!"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "The bell rings and this Cascade Royale match is underway!"), shown.end());
}

}  // namespace
}  // namespace tb
