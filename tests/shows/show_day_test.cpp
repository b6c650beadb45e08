/*
 * Exercises the show-day flow: choosing today's show from the weekly slots, the calendar and the
 * announced Big Show; filling the show context; counting available wrestlers, with an All-Brand
 * fallback or a cancellation; charging cancellation penalties; and building the venue screen's
 * heading. The ShowDay fixture builds maindata and a two-record promotions table in which the
 * player's record starts at offset r. Its helpers write slots, calendar entries, a Big Show record
 * and roster rows before a test calls GoToShow through a fake prompter that records every box
 * shown. TwoShowDay adds a split roster with a regular show and a Big Show on the same day. One
 * test carries that day state through a save and a load.
 */
#include "shows/show_day.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "session/load.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "session/save.h"
#include "session/save_fixture.h"
#include "support/fakes.h"
#include "support/figure_moves.h"
#include "home/home_model.h"

namespace tb {
namespace {

using DayState = std::array<std::string, 4>;  // maindata 245..248

// A small world: a rival record first (so the player's record does not start at 0), the
// player's promotion "ZWA" of level 3 without a split, and no workers until a test adds them.
class ShowDay : public ::testing::Test {
 public:
  // The rival's record fills the first kPromotionStride entries of g.promotions, so every field of
  // the player's record lives at r plus its field index.
  static constexpr std::size_t r = kPromotionStride;
  Game g;
  // The fake prompter keeps each box it is asked to show in p.shown; Messages() and Icons() read
  // them back in order.
  test::FakePrompter p;

  // Looped tests also call SetUp by hand at the start of each case, so it rebuilds g and clears
  // p.shown rather than relying on a fresh fixture.
  void SetUp() override {
    g = Game{};
    p.shown.clear();
    // Every maindata field starts as an empty string, so any field not set below reads as "".
    g.maindata.assign(md::kCurrentLength, "");
    M(md::OwnPromotion, "ZWA");
    M(md::PromoterRating, "50");
    M(md::CancelledShowCount, "0");
    M(md::NextBigShowName, "None");
    M(md::UnsavedChanges, "0");
    M(md::DayButtonCaption, "Go To Show");
    M(md::TodayHeader, "Today's Show");
    // Two records: the rival "RIV" at offset 0 and the player's "ZWA" at offset r, which keeps the
    // player's fields away from index 0.
    g.promotions.assign(2 * kPromotionStride, "");
    g.promotions[prom::Initials] = "RIV";
    P(prom::Initials, "ZWA");
    P(prom::Level, "3");
    P(prom::RosterSplit, "No");
    P(prom::Brand1Name, "Crimson");
    P(prom::Brand2Name, "Cobalt");
    P(prom::AShowProduction, "7");
    P(prom::BShowProduction, "4");
    P(prom::BigShowProduction, "12");
    P(prom::HouseShowProduction, "-");
    P(prom::Momentum, "50");
    P(prom::PPVDeal, "Yes");
    P(prom::Interviewer1, "Ivy Quill");
    P(prom::Interviewer2, "Ned Ledger");
    P(prom::Brand1PowerFigure1, "Boss One");
    P(prom::Brand1PowerFigure1Title, "General Manager");
    P(prom::Brand1PowerFigure2, "Boss Two");
    P(prom::Brand1PowerFigure2Title, "Commissioner");
    P(prom::Brand2PowerFigure1, "Boss Three");
    P(prom::Brand2PowerFigure1Title, "Director");
    P(prom::Brand2PowerFigure2, "Boss Four");
    P(prom::Brand2PowerFigure2Title, "Chairman");
    P(prom::TalkShow1Segment, "NA");
    P(prom::TalkShow2Segment, "NA");
    // All four slot qualities start at 30, the value the penalty tests count down from.
    for (std::size_t k = 1; k <= 4; ++k) P(prom::SlotQuality(k), "30");
    // A Tuesday: Slot's default weekday matches it, so a slot runs today unless a test passes
    // another day.
    g.date = {"Tuesday", "3", "March", "2026"};
    // Called so g.fulldate matches the date parts above; BigShowToday and OneOff take g.fulldate
    // to mean today.
    g.RefreshFullDate();
  }

  // M and MdAt address maindata by field index, while P and PrAt add r so they only reach the
  // player's record.
  void M(std::size_t i, std::string v) { Set(g.maindata, i, std::move(v)); }
  void P(std::size_t f, std::string v) { Set(g.promotions, r + f, std::move(v)); }
  const std::string& MdAt(std::size_t i) const { return At(g.maindata, i); }
  const std::string& PrAt(std::size_t f) const { return At(g.promotions, r + f); }
  // Collects the four fields a show-day outcome rewrites, so one expectation can compare the whole
  // day state.
  DayState Day() const {
    return {MdAt(md::DayButtonCaption), MdAt(md::TodayHeader), MdAt(md::TodayShow1), MdAt(md::TodayShow2)};
  }

  // Writes all five fields of weekly slot k. An empty name switches the slot off, as the
  // unnamed-slot case of ChoiceOfTodaysShow expects.
  void Slot(std::size_t k, std::string name, std::string day = "Tuesday", std::string brand = "All",
            std::string logo = "NA", std::string type = "TV") {
    P(prom::SlotName(k), std::move(name));
    P(prom::SlotDay(k), std::move(day));
    P(prom::SlotLogo(k), std::move(logo));
    P(prom::SlotBrand(k), std::move(brand));
    P(prom::SlotType(k), std::move(type));
  }
  // The calendar's copy of today's shows, as the day advance leaves it.
  void Today(std::string first, std::string second = "") {
    M(md::TodayCalendarShow, first);
    M(md::TodayCalendarBigShow, second);
    // With no regular show the Big Show moves up to TodayShow1: Today("", "Iron Harvest") leaves
    // TodayShow1 "Iron Harvest" and TodayShow2 "".
    M(md::TodayShow1, first.empty() ? second : first);
    M(md::TodayShow2, first.empty() ? "" : second);
  }
  // Announces a ZWA Big Show dated today by filling the record fields only. Tests that want it run
  // also call Today; calling Today without this leaves the name "None", which the
  // planner-cancellation case relies on.
  void BigShowToday(std::string name = "Iron Harvest", std::string brand = "All") {
    M(md::NextBigShowName, name);
    M(md::NextBigShowBrand, brand);
    M(md::NextBigShowPromotion, "ZWA");
    M(md::NextBigShowDaysPromoted, "20");
    M(md::NextBigShowDate, g.fulldate);
    M(md::NextBigShowLogo, "harvest.jpg");
  }
  // Appends n roster rows, putting the promotion, brand, roles, injury and retire arguments in
  // columns 3, 4, 14, 20 and 26. The defaults give an available all-brand ZWA worker. Each name
  // includes the roster size at that moment, so names never repeat.
  void Workers(int n, std::string brand = "All", std::string promotion = "ZWA", std::string injury = "0",
               std::string retire = "3", std::string roles = "1") {
    for (int i = 0; i < n; ++i) {
      std::array<std::string, Roster::kFields> w{};
      w[0] = brand + " worker " + std::to_string(g.roster.size());
      w[3] = promotion;
      w[4] = brand;
      w[14] = roles;
      w[15] = "Face";
      w[20] = injury;
      w[26] = retire;
      g.roster.Append(w);
    }
  }
  // Adds one default worker, then renames it and sets column 15's disposition, so a power figure
  // can be found on the roster.
  void Worker(std::string name, std::string faceheel) {
    Workers(1);
    g.roster.names.back() = std::move(name);
    g.roster.faceheel.back() = std::move(faceheel);
  }
  // Each booking adds three consecutive entries to the flat indydates list: a guest name, the date
  // and "500". Only the date decides whether it counts today.
  void OneOff(const std::string& date, int n = 1) {
    for (int i = 0; i < n; ++i) g.indydates.insert(g.indydates.end(), {"Guest " + std::to_string(i), date, "500"});
  }
  // Runs the whole show-day flow against the fixture's game and prompter.
  GoToShowResult Go() { return GoToShow(g, p); }
  // Lists the icon of each shown box, in the order shown.
  std::vector<BoxIcon> Icons() const {
    std::vector<BoxIcon> out;
    for (const auto& box : p.shown) out.push_back(box.icon);
    return out;
  }
};

// ---- The fills --------------------------------------------------------------------------------

TEST_F(ShowDay, WeeklyFillTakesTheSlotAndThePeopleOfItsBrand) {
  // Each case sets the split and the slot's brand, and gives the interviewers and power figures
  // expected for that brand.
  struct Case {
    const char* split;
    std::size_t slot;
    const char* brand;
    const char* interviewer1;
    const char* interviewer2;
    const char* figure1;
    const char* figure2;
  };
  const Case cases[] = {
      {"No", 1, "Brand 2", "Ivy Quill", "Ned Ledger", "Boss One", "Boss Two"},  // no split: brand ignored
      {"Yes", 1, "Brand 1", "Ivy Quill", "", "Boss One", "Boss Two"},
      {"Yes", 1, "Brand 2", "Ned Ledger", "", "Boss Three", "Boss Four"},
      {"Yes", 3, "All", "Ivy Quill", "Ned Ledger", "Boss One", "Boss Three"},  // each brand's first
  };
  // Only Boss Three and Boss One are on the roster, so only they can take a disposition from it.
  Worker("Boss Three", "Heel");
  Worker("Boss One", "Heel");
  // The cases share one SetUp. Each case resets the dispositions to "?" and clears its slot at the
  // end, so nothing carries into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.split) + " " + c.brand);
    P(prom::RosterSplit, c.split);
    Slot(c.slot, "Tuesday Thunder", "Tuesday", c.brand, "NA", "TV");
    // The tests copy the promotion facts before every fill.
    CopyPromotionFacts(g, r);
    g.show.pf1faceheel = g.show.pf2faceheel = "?";
    FillWeeklyShowContext(g, r, prom::SlotBase(c.slot));
    // Slots 1 and 2 are A-Show slots and take AShowProduction 7; slots 3 and 4 take
    // BShowProduction 4. So the last case, slot 3, expects "Secondary Show" and "4".
    EXPECT_EQ(g.show.nextshowtype, c.slot <= 2 ? "Primary Show" : "Secondary Show");
    EXPECT_EQ(g.show.prodvalue, c.slot <= 2 ? "7" : "4");
    EXPECT_EQ(g.show.nextshowname, "Tuesday Thunder");
    // A logo of "NA" gives the default image.
    EXPECT_EQ(g.show.imageforshow, "default2.jpg");
    EXPECT_EQ(g.show.brand, c.brand);
    EXPECT_EQ(g.show.televised, "TV");
    EXPECT_EQ(g.show.interviewer1, c.interviewer1);
    EXPECT_EQ(g.show.interviewer2, c.interviewer2);
    EXPECT_EQ(g.show.powerfigure1, c.figure1);
    EXPECT_EQ(g.show.powerfigure2, c.figure2);
    // Dispositions come from the roster; a figure nobody bears keeps what was there.
    EXPECT_EQ(g.show.pf1faceheel, "Heel");
    // Boss Two and Boss Four are not on the roster, so pf2faceheel keeps "?". Only the last case,
    // whose second figure is Boss Three, finds "Heel".
    EXPECT_EQ(g.show.pf2faceheel, std::string(c.figure2) == "Boss Three" ? "Heel" : "?");
    Slot(c.slot, "");
  }
  // The titles come from the last case: with the split and an All slot, each brand's first figure
  // is taken, so it is Brand 1's first title and Brand 2's first title.
  EXPECT_EQ(g.show.pf1title, "General Manager");
  EXPECT_EQ(g.show.pf2title, "Director");
}

// Slot 2 is an A-Show slot. When both talk-show segments name its show, the second segment and its
// host are used.
TEST_F(ShowDay, TalkShowRunsOnAShowsOnlyAndTheSecondSegmentWins) {
  P(prom::TalkShow1Segment, "The Pit");
  P(prom::TalkShow1Host, "Host One");
  P(prom::TalkShow1Show, "Tuesday Thunder");
  P(prom::TalkShow2Segment, "Open Mic");
  P(prom::TalkShow2Host, "Host Two");
  P(prom::TalkShow2Show, "Tuesday Thunder");
  Slot(2, "Tuesday Thunder", "Tuesday", "All", "thunder.jpg");
  CopyPromotionFacts(g, r);
  FillWeeklyShowContext(g, r, prom::SlotBase(2));
  EXPECT_EQ(g.show.talkshowsegment, "Open Mic");
  EXPECT_EQ(g.show.hostoftalkshow, "Host Two");
  EXPECT_EQ(g.show.imageforshow, "thunder.jpg");

  // Once the second segment names another show, the first segment applies again.
  P(prom::TalkShow2Show, "Elsewhere");
  FillWeeklyShowContext(g, r, prom::SlotBase(2));
  EXPECT_EQ(g.show.talkshowsegment, "The Pit");

  // Slot 4 is a B-Show slot, so no talk show runs even though the name matches: the segment goes
  // back to "NA" and the host is cleared.
  Slot(4, "Tuesday Thunder", "Tuesday", "All", "");  // a B-Show of the same name
  FillWeeklyShowContext(g, r, prom::SlotBase(4));
  EXPECT_EQ(g.show.talkshowsegment, "NA");
  EXPECT_EQ(g.show.hostoftalkshow, "");
  EXPECT_EQ(g.show.imageforshow, "");  // an empty logo is not "NA"
}

// Level 5 with HouseShowProduction "-" makes the house fill use a level default, expected to be
// "8".
TEST_F(ShowDay, HouseAndBigShowFills) {
  P(prom::Level, "5");
  CopyPromotionFacts(g, r);
  // Stale values are planted to show that the house fill clears the interviewers and power figures
  // instead of keeping them.
  g.show.interviewer1 = g.show.powerfigure1 = "stale";
  FillHouseShowContext(g, r);
  EXPECT_EQ(g.show.nextshowtype, "House Show");
  EXPECT_EQ(g.show.nextshowname, "House Show");
  EXPECT_EQ(g.show.imageforshow, "default2.jpg");
  EXPECT_EQ(g.show.brand, "All");
  EXPECT_EQ(g.show.televised, "House");
  EXPECT_EQ(g.show.prodvalue, "8");  // the level default, not the level itself
  EXPECT_EQ(g.show.interviewer1, "");
  EXPECT_EQ(g.show.powerfigure1, "");
  EXPECT_EQ(g.show.talkshowsegment, "NA");
  // A numeric house production replaces the level default.
  P(prom::HouseShowProduction, "2");
  FillHouseShowContext(g, r);
  EXPECT_EQ(g.show.prodvalue, "2");

  // A Big Show with logo "NA" gets the default image. With no PPV deal it is expected to be
  // "House", and with the split on and Brand 1 only Ivy Quill interviews.
  BigShowToday("Iron Harvest", "Brand 1");
  M(md::NextBigShowLogo, "NA");
  P(prom::PPVDeal, "No");
  P(prom::RosterSplit, "Yes");
  CopyPromotionFacts(g, r);
  FillBigShowContext(g, r);
  EXPECT_EQ(g.show.nextshowtype, "Big Show");
  EXPECT_EQ(g.show.nextshowname, "Iron Harvest");
  EXPECT_EQ(g.show.imageforshow, "default2.jpg");
  EXPECT_EQ(g.show.brand, "Brand 1");
  EXPECT_EQ(g.show.televised, "House");
  EXPECT_EQ(g.show.prodvalue, "12");
  EXPECT_EQ(g.show.interviewer1, "Ivy Quill");
  EXPECT_EQ(g.show.interviewer2, "");
  EXPECT_EQ(g.show.talkshowsegment, "NA");
}

// Before the venue screen, GoToShow clears the card: matches become 200 empty entries, both
// battle-royal numbers "500", genders and match ratings empty. It also copies brand 2's name, sets
// sizeoffed to 3 with the fixture at level 3, and raises the unsaved-change counter from 0 to 1.
TEST_F(ShowDay, GoToShowResetsTheCardAndCountsAnUnsavedChange) {
  g.matches.assign(5, "x");
  g.show.BattleRoyalNum1 = "3";
  g.show.BattleRoyalGender1 = "Male";
  g.show.matchrating[9] = "77";
  Slot(1, "Tuesday Thunder");
  // Ten available workers meet a regular show's threshold, so the flow reaches the venue.
  Workers(10);
  EXPECT_EQ(Go().end, ShowDayEnd::Venue);
  EXPECT_EQ(g.matches, List(200, ""));
  EXPECT_EQ(g.show.BattleRoyalNum1, "500");
  EXPECT_EQ(g.show.BattleRoyalNum2, "500");
  EXPECT_EQ(g.show.BattleRoyalGender1, "");
  EXPECT_EQ(g.show.matchrating[9], "");
  EXPECT_EQ(g.show.sizeoffed, 3);
  EXPECT_EQ(g.show.nameofbrand2, "Cobalt");
  EXPECT_EQ(MdAt(md::UnsavedChanges), "1");
}

// ---- Today's show -----------------------------------------------------------------------------

TEST_F(ShowDay, ChoiceOfTodaysShow) {
  // pos is posinpromslist: 19 when slot 2 is chosen, 26 for slot 3, and 0 when no slot is chosen.
  struct Case {
    const char* what;
    std::function<void(ShowDay&)> setup;
    const char* type;
    const char* name;
    int pos;
  };
  // A named slot on today's weekday beats the calendar's house show; between slots 1 and 3 on one
  // day the later slot wins. A calendar Big Show runs only while the Big Show record still names
  // it; without BigShowToday the name stays "None", so nothing is chosen.
  const Case cases[] = {
      {"weekly slot beats the calendar's house show",
       [](ShowDay& t) { t.Slot(2, "Tuesday Thunder"); t.Today("House Show"); }, "Primary Show", "Tuesday Thunder", 19},
      {"A-Show 1 and B-Show 1 on one day: the later slot",
       [](ShowDay& t) { t.Slot(1, "Tuesday Thunder"); t.Slot(3, "Tuesday Rumble"); t.Today("Tuesday Thunder"); },
       "Secondary Show", "Tuesday Rumble", 26},
      {"an unnamed slot is ignored",
       [](ShowDay& t) { t.Slot(1, ""); t.Today("House Show"); }, "House Show", "House Show", 0},
      {"a slot of another weekday is ignored",
       [](ShowDay& t) { t.Slot(1, "Friday Fury", "Friday"); }, "", "", 0},
      {"a house show", [](ShowDay& t) { t.Today("House Show"); }, "House Show", "House Show", 0},
      {"the Big Show alone",
       [](ShowDay& t) { t.BigShowToday(); t.Today("", "Iron Harvest"); }, "Big Show", "Iron Harvest", 0},
      {"a Big Show cancelled in the planner during the day is not run",
       [](ShowDay& t) { t.Today("", "Iron Harvest"); }, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs per case and g.show is reset, so no field from an earlier case can satisfy the
    // expectations.
    SetUp();
    c.setup(*this);
    g.show = ShowContext{};
    CopyPromotionFacts(g, r);
    ChooseTodaysShow(g, r);
    EXPECT_EQ(g.show.nextshowtype, c.type);
    EXPECT_EQ(g.show.nextshowname, c.name);
    EXPECT_EQ(g.show.posinpromslist, c.pos);
  }
}

// With nothing to run, GoToShow ends NoShow without a box. It turns the day into "Next Day" / "No
// Shows Today" with both show names empty, and still counts an unsaved change.
TEST_F(ShowDay, NoShowReleasesTheDayInsteadOfLeavingThePlayerStuck) {
  Today("", "Iron Harvest");  // the Big Show was called off after the day began
  const GoToShowResult res = Go();
  EXPECT_EQ(res.end, ShowDayEnd::NoShow);
  EXPECT_TRUE(p.shown.empty());
  EXPECT_EQ(Day(), (DayState{"Next Day", "No Shows Today", "", ""}));
  EXPECT_EQ(MdAt(md::UnsavedChanges), "1");

  SetUp();
  // An own promotion that matches no record also ends NoShow and releases the day.
  M(md::OwnPromotion, "NOBODY");
  EXPECT_EQ(Go().end, ShowDayEnd::NoShow);
  EXPECT_EQ(MdAt(md::DayButtonCaption), "Next Day");
}

// ---- Availability -----------------------------------------------------------------------------

TEST_F(ShowDay, AvailabilityAtTheBoundaries) {
  // Thresholds are 10 for a regular show and 14 for a Big Show alone. A brand count includes All
  // workers. Short of its brand but not overall gives an All-Brand fallback with one box; short
  // overall cancels with one box. For example, 6 of Brand 1 plus 5 of Brand 2 is under 10 for
  // Brand 1 but 11 overall, so the show falls back.
  struct Case {
    const char* what;
    std::function<void(ShowDay&)> setup;
    ShowDayEnd end;
    const char* brand;  // the show's brand afterwards
    std::size_t messages = 0;
  };
  // One day after the fixture's date, so a booking on it must not count today.
  const std::string tomorrow = "Wednesday 4th March 2026";
  const Case cases[] = {
      {"10 pass", [](ShowDay& t) { t.Slot(1, "A", "Tuesday", "All"); t.Workers(10); }, ShowDayEnd::Venue, "All"},
      {"9 cancel", [](ShowDay& t) { t.Slot(1, "A", "Tuesday", "All"); t.Workers(9); }, ShowDayEnd::Home, "All", 1},
      {"retiring D and non-wrestlers count",
       [](ShowDay& t) {
         t.Slot(1, "A");
         t.Workers(8);
         t.Workers(1, "All", "ZWA", "0", "D");
         t.Workers(1, "All", "ZWA", "0", "3", "0");
       },
       ShowDayEnd::Venue, "All"},
      {"injured, retired and other promotions' workers do not",
       [](ShowDay& t) {
         t.Slot(1, "A");
         t.Workers(9);
         t.Workers(1, "All", "ZWA", "3");
         t.Workers(1, "All", "ZWA", "0", "R");
         t.Workers(1, "All", "RIV");
       },
       ShowDayEnd::Home, "All", 1},
      {"today's one-off bookings count for every brand, tomorrow's not",
       [&tomorrow](ShowDay& t) {
         t.Slot(1, "A", "Tuesday", "Brand 2");
         t.Workers(8, "Brand 2");
         t.OneOff(t.g.fulldate, 2);
         t.OneOff(tomorrow);
       },
       ShowDayEnd::Venue, "Brand 2"},
      {"brand count includes All entries",
       [](ShowDay& t) { t.Slot(1, "A", "Tuesday", "Brand 1"); t.Workers(8, "Brand 1"); t.Workers(2, "All"); },
       ShowDayEnd::Venue, "Brand 1"},
      {"short of its brand only: All-Brand",
       [](ShowDay& t) { t.Slot(1, "A", "Tuesday", "Brand 1"); t.Workers(6, "Brand 1"); t.Workers(5, "Brand 2"); },
       ShowDayEnd::Venue, "All", 1},
      {"short over all brands: cancelled without a fallback",
       [](ShowDay& t) { t.Slot(1, "A", "Tuesday", "Brand 2"); t.Workers(9, "Brand 2"); }, ShowDayEnd::Home, "Brand 2", 1},
      {"Big Show alone, brand count 14",
       [](ShowDay& t) { t.BigShowToday("Iron Harvest", "Brand 1"); t.Today("", "Iron Harvest"); t.Workers(14, "Brand 1"); },
       ShowDayEnd::Venue, "Brand 1"},
      {"Big Show alone, 13 of its brand, 14 over all: All-Brand",
       [](ShowDay& t) {
         t.BigShowToday("Iron Harvest", "Brand 1");
         t.Today("", "Iron Harvest");
         t.Workers(13, "Brand 1");
         t.Workers(1, "Brand 2");
       },
       ShowDayEnd::Venue, "All", 1},
      {"Big Show alone, 13 over all: cancelled",
       [](ShowDay& t) { t.BigShowToday("Iron Harvest", "Brand 1"); t.Today("", "Iron Harvest"); t.Workers(13, "Brand 1"); },
       ShowDayEnd::Home, "Brand 1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.setup(*this);
    // The record's brand is noted first: a cancellation with a Big Show record clears it, while a
    // fallback, even of the Big Show alone, leaves it unchanged. Regular-show cases have "" here,
    // and it stays "".
    const std::string designated = At(g.maindata, md::NextBigShowBrand);
    EXPECT_EQ(Go().end, c.end);
    EXPECT_EQ(g.show.brand, c.brand);
    EXPECT_EQ(p.Messages().size(), c.messages);
    // A fallback of the Big Show alone leaves the record's brand as it was.
    EXPECT_EQ(At(g.maindata, md::NextBigShowBrand), c.end == ShowDayEnd::Home && !designated.empty() ? "" : designated);
  }
}

// A fallback costs rating by kind: slot 1 (A-Show) 4, so 50 becomes 46; slot 3 (B-Show) 2, so 50
// becomes 48. A rating of 3 ends at 1, and a non-numeric "x" also ends at 1.
TEST_F(ShowDay, FallbackCostsRatingByKindAndNeverBelowOne) {
  struct Case { std::size_t slot; const char* rating; const char* after; };
  for (const Case& c : {Case{1, "50", "46"}, Case{3, "50", "48"}, Case{1, "3", "1"}, Case{1, "x", "1"}}) {
    SetUp();
    M(md::PromoterRating, c.rating);
    Slot(c.slot, "A", "Tuesday", "Brand 1");
    // Five workers per brand: 5 is short for Brand 1 but 10 overall passes, so every case falls
    // back rather than cancels.
    Workers(5, "Brand 1");
    Workers(5, "Brand 2");
    EXPECT_EQ(Go().end, ShowDayEnd::Venue);
    EXPECT_EQ(MdAt(md::PromoterRating), c.after);
    // The home screen shows the stored rating with a percent sign.
    EXPECT_EQ(HomeStatusOf(g).rating, std::string(c.after) + "%");
    EXPECT_EQ(p.Messages(), std::vector<std::string>{"You do not have enough wrestlers to put on this show for its "
                                                     "designated Brand, so it will need to be an All-Brand show today."});
    EXPECT_EQ(Icons(), std::vector<BoxIcon>{BoxIcon::Information});
    EXPECT_EQ(MdAt(md::CancelledShowCount), "0");  // a fallback is no cancellation
  }
  // The Big Show alone: 6, floored at 1.
  SetUp();
  M(md::PromoterRating, "3");
  BigShowToday("Iron Harvest", "Brand 2");
  Today("", "Iron Harvest");
  // Seven per brand leaves Brand 2 short of 14 but makes 14 overall, so the Big Show falls back
  // and 3 minus 6 is floored at 1.
  Workers(7, "Brand 1");
  Workers(7, "Brand 2");
  EXPECT_EQ(Go().end, ShowDayEnd::Venue);
  EXPECT_EQ(HomeStatusOf(g).rating, "1%");
  EXPECT_EQ(p.Messages().at(0), "You do not have enough wrestlers to put on this Big Show for its designated Brand, "
                                "so it will need to be an All-Brand Big Show today.");
}

// ---- The outcomes -----------------------------------------------------------------------------

const char* const kCancelThis =
    "You don't have enough wrestlers available to put on this show, therefore the show has been cancelled.";

// Nine workers is one short, so the single regular show is cancelled: rating 50 to 36 and momentum
// 50 to 42. Both moves are logged with the show's name and cause. The Big Show announced for a
// later date is left alone.
TEST_F(ShowDay, OneShowCancelledEndsTheDay) {
  Slot(1, "Tuesday Thunder");
  Today("Tuesday Thunder");
  BigShowToday();
  M(md::NextBigShowDate, "Saturday 28th March 2026");  // announced, but not today
  Workers(9);
  const GoToShowResult res = Go();
  EXPECT_EQ(res.end, ShowDayEnd::Home);
  EXPECT_TRUE(res.cancelled.PrimaryShowCancelled);
  EXPECT_EQ(Day(), (DayState{"Next Day", "End Of Day", "", ""}));
  EXPECT_EQ(MdAt(md::CancelledShowCount), "1");
  EXPECT_EQ(MdAt(md::NextBigShowName), "Iron Harvest");  // untouched
  EXPECT_EQ(p.Messages(), std::vector<std::string>{kCancelThis});
  EXPECT_EQ(Icons(), std::vector<BoxIcon>{BoxIcon::Warning});
  EXPECT_EQ(MdAt(md::PromoterRating), "36");  // level 3 A-Show: 14
  EXPECT_EQ(test::MovesText(g.figurehistory), (std::vector<std::string>{
                                                  "Rating 50 -> 36: Tuesday Thunder: cancelled, not enough wrestlers",
                                                  "Momentum 50 -> 42: Tuesday Thunder: cancelled, not enough wrestlers"}));
}

// For a Brand 1 Big Show and an All one, 13 workers is one short of 14. The cancellation charges
// rating 14 and momentum 12, then clears the record to "None" with empty fields. The All case gets
// the general message instead of the Big Show wording.
TEST_F(ShowDay, BigShowAloneCancelled) {
  for (const char* brand : {"Brand 1", "All"}) {
    SetUp();
    BigShowToday("Iron Harvest", brand);
    Today("", "Iron Harvest");
    Workers(13);
    const GoToShowResult res = Go();
    EXPECT_EQ(res.end, ShowDayEnd::Home);
    EXPECT_TRUE(res.cancelled.BigShowCancelled);
    EXPECT_EQ(Day(), (DayState{"Next Day", "End Of Day", "", ""}));
    EXPECT_EQ(MdAt(md::CancelledShowCount), "1");
    EXPECT_EQ(MdAt(md::NextBigShowName), "None");
    // Walks the record from brand to logo inclusive, which relies on those fields being
    // consecutive in maindata; the streamed index names any field left filled.
    for (std::size_t i = md::NextBigShowBrand; i <= md::NextBigShowLogo; ++i) EXPECT_EQ(MdAt(i), "") << i;
    EXPECT_EQ(p.Messages(), std::vector<std::string>{
                                std::string(brand) == "All"
                                    ? kCancelThis
                                    : "You don't have enough wrestlers available to put on this Big Show, therefore "
                                      "the show has been cancelled."});
    // Penalty before clearing: the Big Show's momentum loss is charged (level 3: 14 rating).
    EXPECT_EQ(MdAt(md::PromoterRating), "36");
    EXPECT_EQ(PrAt(prom::Momentum), "38");
  }
}

// Sets up a split roster with Brand 1's A-Show in slot 1 and Brand 2's Big Show both today, the
// calendar naming both shows and plural captions.
class TwoShowDay : public ShowDay {
 protected:
  void SetUp() override {
    ShowDay::SetUp();
    Slot(1, "Tuesday Thunder", "Tuesday", "Brand 1", "thunder.jpg");
    P(prom::RosterSplit, "Yes");
    BigShowToday("Iron Harvest", "Brand 2");
    Today("Tuesday Thunder", "Iron Harvest");
    M(md::DayButtonCaption, "Go To Shows");
    M(md::TodayHeader, "Today's Shows");
  }
};

// Ten Brand 1 and fourteen Brand 2 workers pass both checks. The regular show opens first, the day
// state keeps both names, and no box is shown.
TEST_F(TwoShowDay, BothPassAndTheRegularShowGoesFirst) {
  Workers(10, "Brand 1");
  Workers(14, "Brand 2");
  EXPECT_EQ(Go().end, ShowDayEnd::Venue);
  EXPECT_EQ(g.show.nextshowname, "Tuesday Thunder");
  EXPECT_EQ(Day(), (DayState{"Go To Shows", "Today's Shows", "Tuesday Thunder", "Iron Harvest"}));
  EXPECT_TRUE(p.shown.empty());
}

// Nine Brand 1 workers and none of Brand 2 fail both shows. One combined message is shown, two
// cancellations are counted, rating falls by 14 plus 14 and momentum by 8 plus 12. Slot 1's
// quality drops 5 because today is its day.
TEST_F(TwoShowDay, BothCancelled) {
  Workers(9, "Brand 1");
  const GoToShowResult res = Go();
  EXPECT_EQ(res.end, ShowDayEnd::Home);
  EXPECT_TRUE(res.cancelled.PrimaryShowCancelled && res.cancelled.BigShowCancelled);
  EXPECT_EQ(Day(), (DayState{"Next Day", "End Of Day", "", ""}));
  EXPECT_EQ(MdAt(md::CancelledShowCount), "2");
  EXPECT_EQ(MdAt(md::NextBigShowName), "None");
  EXPECT_EQ(p.Messages(), std::vector<std::string>{"You don't have enough wrestlers available to put on either of "
                                                   "today's shows, therefore both shows have been cancelled."});
  EXPECT_EQ(Icons(), std::vector<BoxIcon>{BoxIcon::Warning});
  EXPECT_EQ(MdAt(md::PromoterRating), "22");  // 14 + 14
  EXPECT_EQ(PrAt(prom::Momentum), "30");      // 8 (A-Show 1 today) + 12 (Big Show today)
  EXPECT_EQ(PrAt(prom::Slot1Quality), "25");
  // Each figure gets a single history line naming both shows joined by "and".
  const std::string cause = ": Tuesday Thunder and Iron Harvest: cancelled, not enough wrestlers";
  EXPECT_EQ(test::MovesText(g.figurehistory), (std::vector<std::string>{"Rating 50 -> 22" + cause, "Momentum 50 -> 30" + cause}));
}

// Eleven workers in all: the regular show falls back to All-Brand, costing 4, but the Big Show
// needs 14 and is cancelled, costing 14 and momentum 12. The day state returns to one show with
// singular captions. The second box has no icon.
TEST_F(TwoShowDay, BigShowCancelledAfterTheRegularShowFellBack) {
  Workers(5, "Brand 1");
  Workers(6, "Brand 2");
  const GoToShowResult res = Go();
  EXPECT_EQ(res.end, ShowDayEnd::Home);
  EXPECT_TRUE(res.cancelled.BigShowCancelled);
  EXPECT_FALSE(res.cancelled.PrimaryShowCancelled);
  EXPECT_EQ(Day(), (DayState{"Go To Show", "Today's Show", "Tuesday Thunder", ""}));
  EXPECT_EQ(MdAt(md::CancelledShowCount), "1");
  EXPECT_EQ(MdAt(md::NextBigShowName), "None");
  EXPECT_EQ(MdAt(md::NextBigShowDate), "");
  ASSERT_EQ(p.Messages().size(), 2u);
  EXPECT_EQ(p.Messages()[0], "You do not have enough wrestlers to put on Tuesday Thunder for its designated Brand, "
                             "so it will need to be an All-Brand show today.");
  EXPECT_EQ(p.Messages()[1], "You don't have enough wrestlers available to put on Iron Harvest so it has been "
                             "cancelled.\r\n\r\nHowever, you do have enough wrestlers to put on the show before it.");
  EXPECT_EQ(Icons(), (std::vector<BoxIcon>{BoxIcon::Information, BoxIcon::None}));
  // Fallback 4, Big Show 14, and the Big Show's momentum loss like any Big Show cancellation.
  EXPECT_EQ(MdAt(md::PromoterRating), "32");
  EXPECT_EQ(PrAt(prom::Momentum), "38");
  EXPECT_EQ(test::MovesText(g.figurehistory),
            (std::vector<std::string>{"Rating 50 -> 46: Tuesday Thunder: held with both brands, too few wrestlers on its own",
                                      "Rating 46 -> 32: Iron Harvest: cancelled, not enough wrestlers",
                                      "Momentum 50 -> 38: Iron Harvest: cancelled, not enough wrestlers"}));

  // The next click finds the regular show on a one-show day and opens the venue screen.
  p.shown.clear();
  // The second click finds the regular show alone and keeps the cancellation count at 1.
  EXPECT_EQ(Go().end, ShowDayEnd::Venue);
  EXPECT_EQ(g.show.nextshowname, "Tuesday Thunder");
  EXPECT_EQ(MdAt(md::CancelledShowCount), "1");
}

// A regular show short over all brands has fewer than 10 available while the Big Show needs 14
// of the same pool, so the two checks cannot split that way in one click; what matters is the
// day state that such a cancellation leaves, which names the Big Show as today's only show.
TEST_F(TwoShowDay, RemainingBigShowIsTheNextShowAlsoAfterALoad) {
  M(md::DayButtonCaption, "Go To Show");
  M(md::TodayHeader, "Today's Show");
  M(md::TodayShow1, "Iron Harvest");
  M(md::TodayShow2, "");
  M(md::CancelledShowCount, "1");
  Workers(14, "Brand 2");
  const std::string rating = MdAt(md::PromoterRating), momentum = PrAt(prom::Momentum);

  // Two clicks show that repeating GoToShow reaches the venue each time without charging or
  // counting the cancellation again.
  for (int click = 0; click < 2; ++click) {
    p.shown.clear();
    EXPECT_EQ(Go().end, ShowDayEnd::Venue);
    EXPECT_EQ(g.show.nextshowtype, "Big Show");
    EXPECT_EQ(g.show.nextshowname, "Iron Harvest");
    EXPECT_EQ(g.show.brand, "Brand 2");
    EXPECT_TRUE(p.shown.empty());
    // Never counted or charged again.
    EXPECT_EQ(MdAt(md::CancelledShowCount), "1");
    EXPECT_EQ(MdAt(md::PromoterRating), rating);
    EXPECT_EQ(PrAt(prom::Momentum), momentum);
  }
}

// The same day state written into a save slot and read back.
TEST(RemainingShow, SurvivesASaveAndLoad) {
  test::ScratchFolder f;
  test::WriteGameFolderData(f);
  test::FixedClock clock;
  test::FakePrompter p;
  // The calendar below still names ZWF Weekly, but TodayShow1 names only the Big Show. After the
  // load, GoToShow is expected to choose Iron Harvest without a box or another cancellation.
  Game g = test::SmallGame();  // Monday, with the weekly show "ZWF Weekly" in slot 1
  List& m = g.maindata;
  m[md::NextBigShowName] = "Iron Harvest";
  m[md::NextBigShowBrand] = "All";
  m[md::NextBigShowDate] = g.fulldate;
  m[md::NextBigShowLogo] = "NA";
  m[md::TodayCalendarShow] = "ZWF Weekly";
  m[md::TodayCalendarBigShow] = "Iron Harvest";
  m[md::DayButtonCaption] = "Go To Show";
  m[md::TodayHeader] = "Today's Show";
  m[md::TodayShow1] = "Iron Harvest";
  m[md::CancelledShowCount] = "1";
  // Fourteen all-brand ZWF workers meet the Big Show's threshold of 14.
  for (int i = 0; i < 14; ++i) {
    std::array<std::string, Roster::kFields> w;
    // Starting every column at "0" leaves no empty field; the columns set below overwrite it.
    w.fill("0");
    w[0] = "Hand " + std::to_string(i);
    w[2] = "None";
    w[3] = "ZWF";
    w[4] = "All";
    w[12] = "<BASE=USA>";
    g.roster.Append(w);
  }
  // The fixed clock gives the save a known time.
  ASSERT_TRUE(SaveGame(g, f.folder(), "Slot1", clock).saved);

  Game loaded;
  ASSERT_TRUE(LoadGame(loaded, f.folder(), "Slot1").loaded);
  EXPECT_EQ(GoToShow(loaded, p).end, ShowDayEnd::Venue);
  EXPECT_EQ(loaded.show.nextshowname, "Iron Harvest");
  EXPECT_EQ(At(loaded.maindata, md::CancelledShowCount), "1");
  EXPECT_TRUE(p.shown.empty());
}

// Ten Brand 1 workers pass the regular show. Four of Brand 2 are short for the Big Show, but 14
// overall suffice, so its fallback is written into the record's brand as "All". Rating falls 6, to
// 44. The current context stays the Brand 1 regular show.
TEST_F(TwoShowDay, BigShowFallbackIsWrittenIntoTheRecord) {
  Workers(10, "Brand 1");
  Workers(4, "Brand 2");
  EXPECT_EQ(Go().end, ShowDayEnd::Venue);
  EXPECT_EQ(MdAt(md::NextBigShowBrand), "All");
  EXPECT_EQ(g.show.brand, "Brand 1");
  EXPECT_EQ(MdAt(md::PromoterRating), "44");
  EXPECT_EQ(p.Messages(), std::vector<std::string>{"You do not have enough wrestlers to put on Iron Harvest for its "
                                                   "designated Brand, so it will need to be an All-Brand show today."});
}

// ---- The penalties ----------------------------------------------------------------------------

TEST_F(ShowDay, CancelledShowPenaltyTable) {
  // Worked rows: level 1 house at count 2 costs rating 4 and momentum 3; at count 3 rating 8; at
  // count 4 momentum 6. Level 4 A-Show costs rating 16 and momentum 8, and slot 1 loses 5 quality.
  // Level 5 B-Show costs rating 12; level 5 Big Show on another day costs rating 18 and no
  // momentum; level 6 A-Show costs rating 20.
  struct Case {
    const char* what;
    const char* level;
    const char* count;
    CancelFlags flags;
    const char* rating;   // from 50
    const char* momentum; // from 50
    const char* q1;       // slot qualities from 30
    const char* q2;
  };
  CancelFlags house, primary, secondary, big, houseBig;
  house.HouseShowCancelled = true;
  primary.PrimaryShowCancelled = true;
  secondary.SecondaryShowCancelled = true;
  big.BigShowCancelled = true;
  houseBig.HouseShowCancelled = houseBig.BigShowCancelled = true;
  const Case cases[] = {
      {"level 1 house, count 2", "1", "2", house, "46", "47", "30", "30"},
      {"level 1 house, count 3", "1", "3", house, "42", "47", "30", "30"},
      {"level 1 house, count 4", "1", "4", house, "42", "44", "30", "30"},
      {"level 1 house and Big Show", "1", "2", houseBig, "36", "47", "30", "30"},
      {"level 1 A-Show: flat momentum only", "1", "1", primary, "50", "47", "30", "30"},
      {"level 2 house: nothing", "2", "1", house, "50", "50", "30", "30"},
      {"level 4 A-Show on A-Show 1's day", "4", "1", primary, "34", "42", "25", "30"},
      {"level 5 B-Show", "5", "1", secondary, "38", "50", "30", "30"},
      {"level 5 Big Show on another day", "5", "1", big, "32", "50", "30", "30"},
      {"level 6 A-Show", "6", "1", primary, "30", "42", "25", "30"},
  };
  // Only slot 1 falls on the fixture's Tuesday, so in the A-Show rows only Slot1Quality drops and
  // Slot2Quality stays 30.
  Slot(1, "Tuesday Thunder", "Tuesday");
  Slot(2, "Friday Fury", "Friday");
  Slot(3, "Sunday Scrap", "Sunday");
  // The cases share one SetUp, so each case resets level, momentum, qualities, rating and count
  // itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P(prom::Level, c.level);
    P(prom::Momentum, "50");
    P(prom::Slot1Quality, "30");
    P(prom::Slot2Quality, "30");
    M(md::PromoterRating, "50");
    M(md::CancelledShowCount, c.count);
    CancelledShowPenalty(g, c.flags, "Tuesday Thunder");
    EXPECT_EQ(MdAt(md::PromoterRating), c.rating);
    EXPECT_EQ(HomeStatusOf(g).rating, std::string(c.rating) + "%");
    EXPECT_EQ(PrAt(prom::Momentum), c.momentum);
    EXPECT_EQ(PrAt(prom::Slot1Quality), c.q1);
    EXPECT_EQ(PrAt(prom::Slot2Quality), c.q2);
  }
}

// Level 6 A-Show with both A-Show slots today: rating 6 minus 20 floors at 1 and momentum 5 minus
// 16 floors at 0. Slot 1 goes from 3 to 1, slot 2 from 40 to 35. Slots 3 and 4 are not scheduled,
// yet their empty and "0" qualities are also raised to 1.
TEST_F(ShowDay, CancelledShowPenaltyFloors) {
  CancelFlags primary;
  primary.PrimaryShowCancelled = true;
  Slot(1, "Tuesday Thunder", "Tuesday");
  Slot(2, "Tuesday Late", "Tuesday");
  P(prom::Level, "6");
  M(md::PromoterRating, "6");
  P(prom::Momentum, "5");
  P(prom::Slot1Quality, "3");
  P(prom::Slot2Quality, "40");
  P(prom::Slot3Quality, "");
  P(prom::Slot4Quality, "0");
  CancelledShowPenalty(g, primary, "Tuesday Thunder");
  EXPECT_EQ(MdAt(md::PromoterRating), "1");
  EXPECT_EQ(HomeStatusOf(g).rating, "1%");
  EXPECT_EQ(PrAt(prom::Momentum), "0");  // both A-Show slots are today: -16
  EXPECT_EQ(PrAt(prom::Slot1Quality), "1");
  EXPECT_EQ(PrAt(prom::Slot2Quality), "35");
  EXPECT_EQ(PrAt(prom::Slot3Quality), "1");
  EXPECT_EQ(PrAt(prom::Slot4Quality), "1");

  // Level 5, Big Show on its own date: 18 and 12.
  CancelFlags big;
  big.BigShowCancelled = true;
  P(prom::Level, "5");
  M(md::PromoterRating, "50");
  P(prom::Momentum, "50");
  BigShowToday();
  // BigShowToday dates the Big Show today, so at level 5 it costs 18 rating and 12 momentum.
  CancelledShowPenalty(g, big, "Iron Harvest");
  EXPECT_EQ(MdAt(md::PromoterRating), "32");
  EXPECT_EQ(PrAt(prom::Momentum), "38");

  // Without the player's record nothing changes.
  M(md::OwnPromotion, "NOBODY");
  // An own promotion with no record makes the penalty a no-op, leaving the rating at 32.
  CancelledShowPenalty(g, big, "Iron Harvest");
  EXPECT_EQ(MdAt(md::PromoterRating), "32");
}

// ---- The venue screen's heading ---------------------------------------------------------------

TEST_F(ShowDay, VenueScreenHeadingByKindOfShow) {
  // The second header follows the kind of show. The name gets "(A)", "(B)" or "(BS)". Attendance
  // gains comma grouping, and "-" or an empty value reads "Unknown": "12345" shows as "12,345".
  struct Case {
    const char* what;
    std::function<void(ShowDay&)> setup;
    const char* header2;
    const char* showName;
    const char* lastAttendance;
  };
  const Case cases[] = {
      {"A-Show with attendance",
       [](ShowDay& t) { t.Slot(1, "Tuesday Thunder"); t.M(md::WeeklySlot1LastAttendance, "12345"); },
       "Last Week's Attendance:", "Tuesday Thunder (A)", "12,345"},
      {"A-Show without", [](ShowDay& t) { t.Slot(1, "Tuesday Thunder"); }, "Last Week's Attendance:",
       "Tuesday Thunder (A)", "Unknown"},
      {"both A-Shows today: line and attendance of the slot the context holds",
       [](ShowDay& t) {
         t.Slot(1, "Tuesday Thunder");
         t.Slot(2, "Tuesday Late");
         t.M(md::WeeklySlot1LastAttendance, "900");
         t.M(md::WeeklySlot2LastAttendance, "1500");
       },
       "Last Week's Attendance:", "Tuesday Late (A)", "1,500"},
      {"B-Show 2", [](ShowDay& t) { t.Slot(4, "Tuesday Rumble"); t.M(md::WeeklySlot4LastAttendance, "77"); },
       "Last Week's Attendance:", "Tuesday Rumble (B)", "77"},
      {"house show never seen", [](ShowDay& t) { t.Today("House Show"); t.M(md::LastHouseShowAttendance, "-"); },
       "Last House Show Attendance:", "House Show", "Unknown"},
      {"house show", [](ShowDay& t) { t.Today("House Show"); t.M(md::LastHouseShowAttendance, "2100"); },
       "Last House Show Attendance:", "House Show", "2,100"},
      {"Big Show", [](ShowDay& t) { t.BigShowToday(); t.Today("", "Iron Harvest"); },
       "Last Big Show Attendance:", "Iron Harvest (BS)", "Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.setup(*this);
    // Fourteen workers let every kind pass, including a Big Show alone.
    Workers(14);
    ASSERT_EQ(Go().end, ShowDayEnd::Venue);
    // The heading is read after GoToShow, so it reflects the slot the context now holds.
    const VenueHeading h = VenueScreenHeading(g);
    EXPECT_EQ(h.heading, "Choose Venue");
    EXPECT_EQ(h.header2, c.header2);
    EXPECT_EQ(h.showName, c.showName);
    EXPECT_EQ(h.lastAttendance, c.lastAttendance);
  }
  // The balance is "$" followed by the signed amount with comma grouping: -1500 gives "$-1,500"
  // and 0 gives "$0".
  for (auto [balance, text] : {std::pair{-1500LL, "$-1,500"}, std::pair{0LL, "$0"}, std::pair{1234567LL, "$1,234,567"}}) {
    g.balance = balance;
    EXPECT_EQ(VenueScreenHeading(g).balance, text);
  }
}

}  // namespace
}  // namespace tb
