// The evaluation count-down, the A-Show reminder, the weekly slots' length tags and the climb through the levels.
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "data/figure_history.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "support/fakes.h"
#include "support/figure_moves.h"
#include "world/ashow_reminder.h"
#include "world/owner.h"
#include "world/progression.h"
#include "world/show_hours.h"

namespace tb {
namespace {

using test::DayWorld;
using test::Prom;
using test::SetProm;

// Only a running evaluation ("Yes") on a Saturday counts down from 6 to 5. The other statuses, and
// a Friday, leave the count alone.
TEST(EvaluationCountdown, OnlyARunningEvaluationOnSaturdaysCounts) {
  struct Case { const char* day; const char* status; const char* after; };
  const Case cases[] = {{"Saturday", "Yes", "5"}, {"Saturday", "No", "6"}, {"Saturday", "s", "6"},
                        {"Saturday", "x", "6"},   {"Friday", "Yes", "6"}};
  for (const auto& c : cases) {
    Game g = DayWorld({c.day, "7", "January", "2023"});
    g.maindata[md::EvaluationStatus] = c.status;
    g.maindata[md::EvaluationWeeksLeft] = "6";
    evaluationcountdown(g);
    EXPECT_EQ(g.maindata[md::EvaluationWeeksLeft], c.after) << c.day << " " << c.status;
  }
}

// AShowOfferDays counts calls from "0". The first 29 calls send nothing and cost nothing. The 30th
// sends one A-Show mail with no loss, and later calls take 1 momentum each, from 2 to 0 by the
// 32nd call, and never send the mail again.
TEST(DailyUpkeep, AShowReminderOnDayThirtyThenDailyMomentumLoss) {
  Game g = DayWorld();
  g.maindata[md::AShowOfferDays] = "0";
  SetProm(g, 0, prom::Momentum, "2");
  for (int day = 1; day <= 29; ++day) ashowreminder(g);
  EXPECT_TRUE(g.newslist.empty());
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "2");
  ashowreminder(g);  // the 30th
  ASSERT_EQ(g.newslist.size(), 12u);
  EXPECT_EQ(g.newslist[inbox::SubjectText], "A-Show");
  EXPECT_EQ(g.newslist[inbox::FromText], "Ilsa Marrow");
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "2");
  for (int day = 31; day <= 33; ++day) ashowreminder(g);
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "0");  // never below 0
  EXPECT_EQ(g.newslist.size(), 12u);      // one reminder per grant
  g.maindata[md::AShowOfferDays] = "soon";  // unreadable counts as 0
  ashowreminder(g);
  // An unreadable count is read as 0 and the call raises it to 1.
  EXPECT_EQ(g.maindata[md::AShowOfferDays], "1");
}

TEST(AddTVShowHours, ReplacesOnlyTheSlotsOwnLengthTagsAndAppends) {
  struct Case { const char* code; const char* before; const char* after; };
  // The new code drops every length tag of the same slot, whatever its length, and is then
  // appended at the end. Other slots' tags and unlock tags keep their places.
  const Case cases[] = {
      {"<PS1LEN=2>", "<UNLPS1><PS1LEN=1><SS1LEN=1>", "<UNLPS1><SS1LEN=1><PS1LEN=2>"},
      {"<SS2LEN=1>", "<UNLPS1><PS1LEN=1><SS1LEN=1>", "<UNLPS1><PS1LEN=1><SS1LEN=1><SS2LEN=1>"},
      // every occurrence of each length of the slot goes; other slots and the unlock stay
      {"<PS2LEN=1>", "<PS2LEN=3><UNLPS2><PS2LEN=2><PS2LEN=3>", "<UNLPS2><PS2LEN=1>"},
      {"<SS1LEN=3>", "", "<SS1LEN=3>"},
      // exact, case-sensitive comparison; a tag of no slot is only appended
      {"<PS1LEN=1>", "<ps1len=2>", "<ps1len=2><PS1LEN=1>"},
      {"<XYZ>", "<PS1LEN=1>", "<PS1LEN=1><XYZ>"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld();
    SetProm(g, 0, prom::Tags, c.before);
    // A second promotion's record carries a matching tag, to show that only the player's own
    // record is rewritten.
    SetProm(g, 1, prom::Tags, "<PS1LEN=1>");
    AddTVShowHours(g, c.code);
    EXPECT_EQ(Prom(g, 0, prom::Tags), c.after) << c.code << " on " << c.before;
    EXPECT_EQ(Prom(g, 1, prom::Tags), "<PS1LEN=1>");  // only the player's record
  }
}

TEST(AddTVShowHours, WithoutAPlayersRecordNothingChanges) {
  Game g = DayWorld();
  // No record matches this OwnPromotion, so there is no player's record to change.
  g.maindata[md::OwnPromotion] = "NOPE";
  SetProm(g, 0, prom::Tags, "<PS1LEN=1>");
  AddTVShowHours(g, "<PS1LEN=2>");
  EXPECT_EQ(Prom(g, 0, prom::Tags), "<PS1LEN=1>");
}

// ---- Progression ----

// A level `level` promotion on 1 March 2023 with the goal measures at zero.
Game Climber(const char* level, const char* momentum = "75") {
  // A fixed Wednesday with no TV and no pay-per-view deal, rating 50 and no progress points.
  Game g = DayWorld({"Wednesday", "1", "March", "2023"});
  SetProm(g, 0, prom::Name, "Zenthar Wrestling Alliance");
  SetProm(g, 0, prom::Level, level);
  SetProm(g, 0, prom::Momentum, momentum);
  SetProm(g, 0, prom::TVDeal, "None");
  SetProm(g, 0, prom::PPVDeal, "No");
  g.maindata[md::ProgressPoints] = "0";
  g.maindata[md::PromoterRating] = "50";
  return g;
}

// A promotion that already runs a weekly show in its first slot keeps it: the climb starts no
// reminder it could never clear (the reminder costs a point of momentum a day after a month).
TEST(ProgressYourPromotion, LevelTwoWithAWeeklyShowAlreadyRunningStartsNoReminder) {
  // 349 points plus the +1 that momentum 95 earns reach the goal. Since slot 1 already holds a
  // show, AShowOfferDays keeps "-" and no reminder clock starts.
  Game g = Climber("1", "95");
  g.maindata[md::ProgressPoints] = "349";
  g.maindata[md::AShowOfferDays] = "-";
  SetProm(g, 0, prom::SlotName(1), "Pier Pressure");
  ProgressYourPromotion(g, true);
  EXPECT_EQ(Prom(g, 0, prom::Level), "2");
  EXPECT_EQ(g.maindata[md::AShowOfferDays], "-");
}

TEST(ProgressYourPromotion, PointsFollowMomentum) {
  struct Case { const char* momentum; const char* before; const char* after; };
  // Momentum 80 and above gains a point, 70 to 79 keeps the points, 50 to 69 loses one and below
  // 50 loses two. Points never drop under 0, and empty strings read as 0.
  const Case cases[] = {{"80", "10", "11"}, {"79", "10", "10"}, {"70", "10", "10"}, {"50", "10", "9"},
                        {"49", "10", "8"},  {"40", "1", "0"},   {"", "", "0"}};
  for (const Case& c : cases) {
    Game g = Climber("1", c.momentum);
    g.maindata[md::ProgressPoints] = c.before;
    ProgressYourPromotion(g, true);
    EXPECT_EQ(g.maindata[md::ProgressPoints], c.after) << c.momentum;
  }
}

TEST(ProgressYourPromotion, LevelTwoOnTheDayThePointsArrive) {
  Game g = Climber("1", "95");
  g.maindata[md::ProgressPoints] = "349";
  g.maindata[md::PromoterRating] = "95";
  // With false the goal view is only computed. Points and figures stay, apart from the bounds
  // clamp.
  auto view = ProgressYourPromotion(g, false);  // only shown: nothing moves
  ASSERT_TRUE(view);
  EXPECT_EQ(view->nextGoal, "Gain Basic 3rd Party Streaming Deal / Become Level 2 Promotion");
  // The width is in hundredths of a percent: 349 of 350 is 99.7 %, which rounds to 100 % and so to
  // 10000.
  EXPECT_EQ(view->barWidth, 10000);  // 99.7 % rounds to 100
  EXPECT_EQ(g.maindata[md::ProgressPoints], "349");
  // Momentum 95 adds the point that makes 350 of 350, so the goal is reached on this call. The
  // level and deal change, the bonuses are capped at 100, points reset to 0 and the A-Show
  // reminder clock starts at "0".
  ProgressYourPromotion(g, true);
  EXPECT_EQ(Prom(g, 0, prom::Level), "2");
  EXPECT_EQ(Prom(g, 0, prom::TVDeal), "Local");
  EXPECT_EQ(g.maindata[md::PromoterRating], "100");  // 95 + 12
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "100");      // 95 + 10
  EXPECT_EQ(g.maindata[md::ProgressPoints], "0");
  EXPECT_EQ(g.maindata[md::AShowTVMoney], "25000");
  EXPECT_EQ(g.maindata[md::BShowTVMoney], "10000");
  EXPECT_EQ(g.maindata[md::PresentationFreshness], "100");
  EXPECT_EQ(g.maindata[md::AShowOfferDays], "0");
  EXPECT_TRUE(Contains(Prom(g, 0, prom::Tags), "<UNLPS1>"));
  EXPECT_TRUE(Contains(Prom(g, 0, prom::Tags), "<PS1LEN=1>"));
  ASSERT_EQ(g.newslist.size(), inbox::kStride);
  EXPECT_EQ(g.newslist[inbox::SubjectText], "ZWA Signs Streaming Deal");
  EXPECT_EQ(g.newslist[inbox::FromText], "Ilsa Marrow");
  ASSERT_EQ(NewsItemCount(g), 1u);
  EXPECT_EQ(FirstNewsItem(g).TextLine[0], "Zenthar Wrestling Alliance is now a Level 2 promotion - Medium Independent.");
}

TEST(ProgressYourPromotion, ShowModeOnlyClamps) {
  // 400 points would clear the level 2 goal, but show mode never moves points or deals; it only
  // pulls momentum 9 down to 0 and rating 0 up to 1.
  Game g = Climber("2", "9");
  g.maindata[md::ProgressPoints] = "400";
  g.maindata[md::PromoterRating] = "0";
  const auto view = ProgressYourPromotion(g, false);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->nextGoal, "Gain Basic 3rd Party Streaming Deal");
  EXPECT_EQ(view->howTo, "Progress by achieving Promotion Momentum of at least 80%");
  EXPECT_EQ(view->barWidth, 10000);
  EXPECT_EQ(g.maindata[md::ProgressPoints], "400");
  EXPECT_EQ(Prom(g, 0, prom::TVDeal), "None");
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "0");
  EXPECT_EQ(g.maindata[md::PromoterRating], "1");
  EXPECT_TRUE(g.newslist.empty());
  // Momentum 10 is not under 10, so it stays.
  SetProm(g, 0, prom::Momentum, "10");
  ProgressYourPromotion(g, false);
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "10");
}

// The history tells a reached goal and the tail that keeps the figures in bounds, on the day and
// on the Weekly Shows screen's call (which only shows the goal): the tail runs there too. A goal's
// bonus that passes the momentum's bound is one move with the bound's cut as its part: the
// momentum never shows a value above 100.
TEST(ProgressYourPromotion, HistoryTellsTheGoalAndTheTail) {
  Game g = Climber("2", "9");
  g.maindata[md::PromoterRating] = "0";
  // Even the show-mode call records both clamp moves, and a second call finds nothing to move and
  // adds no entries.
  ProgressYourPromotion(g, false);
  EXPECT_EQ(test::MovesText(g.figurehistory),
            (std::vector<std::string>{"Momentum 9 -> 0: Promotion goals: momentum under 10 counts as none",
                                      "Rating 0 -> 1: Promotion goals: kept within 1-100"}));
  g.figurehistory.clear();
  ProgressYourPromotion(g, false);  // nothing left to move
  EXPECT_TRUE(g.figurehistory.empty());

  const std::string goal = "Goal reached: Gain Basic 3rd Party Streaming Deal / Become Level 2 Promotion";
  struct Case {
    const char* momentum;
    std::vector<std::string> moves;
  };
  // Momentum 95 plus the goal's 10 is 105, cut by 5 to 100. At 100 the bonus is fully cut, so no
  // momentum move is written. At 80 the move to 90 needs no cut.
  for (const Case& c : {Case{"95", {"Rating 95 -> 100: " + goal,
                                    "Momentum 95 -> 100: " + goal + " | +10 the goal's bonus | -5 kept within 0-100"}},
                        Case{"100", {"Rating 95 -> 100: " + goal}},
                        Case{"80", {"Rating 95 -> 100: " + goal, "Momentum 80 -> 90: " + goal}}}) {
    g = Climber("1", c.momentum);
    g.maindata[md::ProgressPoints] = "349";
    g.maindata[md::PromoterRating] = "95";
    ProgressYourPromotion(g, true);
    // The expected momentum is the old value plus 10, capped at 100.
    EXPECT_EQ(Prom(g, 0, prom::Momentum), std::to_string(std::min(100, std::stoi(c.momentum) + 10))) << c.momentum;
    EXPECT_EQ(test::MovesText(g.figurehistory), c.moves) << c.momentum;
  }
}

TEST(ProgressYourPromotion, ProgressBar) {
  struct Case { long long current, required; int width; };
  // Examples: 175 of 350 gives 5000. Required 0 gives 0 when current is 0 and 10000 otherwise. 1
  // of 200 (0.5 %) gives 0, 3 of 200 (1.5 %) gives 200, and anything past the requirement is
  // capped at 10000.
  const Case cases[] = {{0, 0, 0}, {5, 0, 10000}, {175, 350, 5000}, {1, 200, 0}, {3, 200, 200}, {400, 350, 10000}};
  for (const Case& c : cases) EXPECT_EQ(UpdateProgressBar(c.current, c.required), c.width) << c.current << "/" << c.required;
}

TEST(ProgressYourPromotion, GoalsOfTheIndependentLevels) {
  // The local TV goal again at level 2 (slot 1 empty) and at level 3 (a regional deal, slot 1 empty).
  Game g = Climber("2");
  SetProm(g, 0, prom::TVDeal, "Local");
  SetProm(g, 0, prom::Tags, "<UNLPS1>");
  SetProm(g, 0, prom::Owner, "");  // no owner named: the front office writes
  g.maindata[md::ProgressPoints] = "250";
  ProgressYourPromotion(g, true);
  // The level 2 goal with a local deal appends another unlock tag even though one is already
  // there. The mail then comes from the front office because no owner is named.
  EXPECT_EQ(Prom(g, 0, prom::Tags), "<UNLPS1><UNLPS1>");
  EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");

  Game r = Climber("3");
  SetProm(r, 0, prom::TVDeal, "Regional");
  r.maindata[md::ProgressPoints] = "250";
  // Level 3 with a regional deal in 2014 goes for a local TV deal next, which changes the deal but
  // not the level.
  r.date.year = "2014";
  EXPECT_EQ(ProgressYourPromotion(r, false)->nextGoal, "Gain Local TV Deal");
  ProgressYourPromotion(r, true);
  EXPECT_EQ(Prom(r, 0, prom::TVDeal), "Local");
  EXPECT_EQ(Prom(r, 0, prom::Level), "3");

  // Level 3 with a regional deal: the streaming pay-per-view goal exists only from 2015.
  for (const char* year : {"2014", "2015"}) {
    Game s = Climber("3");
    s.date.year = year;
    SetProm(s, 0, prom::TVDeal, "Regional");
    SetProm(s, 0, prom::Slot1Name, "Friday Fury");
    s.maindata[md::PPVDealBuysLevel4] = "5000";
    s.maindata[md::ProgressPoints] = "600";
    // 600 points clear the goal. In 2014 that is level 4; in 2015 it is the pay-per-view deal, and
    // the level stays at 3.
    ProgressYourPromotion(s, true);
    if (std::string(year) == "2014") {
      EXPECT_EQ(Prom(s, 0, prom::Level), "4");
    } else {
      EXPECT_EQ(Prom(s, 0, prom::Level), "3");
      EXPECT_EQ(Prom(s, 0, prom::PPVDeal), "Yes");
      EXPECT_EQ(Prom(s, 0, prom::PPVBuys), "2000.0");
    }
  }
}

TEST(ProgressYourPromotion, LevelFourKeepsSlotOneAndClearsTheOthersFromTheCalendar) {
  Game g = Climber("3");
  SetProm(g, 0, prom::TVDeal, "Regional");
  SetProm(g, 0, prom::PPVDeal, "Yes");
  SetProm(g, 0, prom::Slot1Name, "Friday Fury");
  SetProm(g, 0, prom::Slot1Day, "Friday");
  SetProm(g, 0, prom::Slot2Name, "Monday Mayhem");
  SetProm(g, 0, prom::Slot2Day, "Monday");
  g.maindata[md::NewAShowViewersLevel1to4] = "1.5";
  FillCalendar(g);
  g.maindata[md::ProgressPoints] = "600";
  // Reaching level 4 keeps slot 1 as a TV show with the level's new A-Show viewers. It empties
  // slot 2 and removes that show from every calendar day, while slot 1's days stay filled.
  ProgressYourPromotion(g, true);
  EXPECT_EQ(Prom(g, 0, prom::Level), "4");
  EXPECT_EQ(Prom(g, 0, prom::Slot1Name), "Friday Fury");
  EXPECT_EQ(Prom(g, 0, prom::Slot1Day), "Friday");
  EXPECT_EQ(Prom(g, 0, prom::Slot1Type), "TV");
  EXPECT_EQ(Prom(g, 0, prom::Slot1Viewers), "1.5");
  EXPECT_EQ(Prom(g, 0, prom::Slot2Name), "");
  EXPECT_EQ(Prom(g, 0, prom::Slot2Day), "");
  bool friday = false;
  for (std::size_t d = 0; d + cal::kStride <= g.calendar.size(); d += cal::kStride) {
    EXPECT_NE(g.calendar[d + cal::FirstShow], "Monday Mayhem");
    friday = friday || g.calendar[d + cal::FirstShow] == "Friday Fury";
  }
  EXPECT_TRUE(friday);
}

TEST(ProgressYourPromotion, NationalTvSwitch) {
  // Level 4: 300 points fill the bar without the switch; 301 make it.
  Game g = Climber("4", "75");
  SetProm(g, 0, prom::Slot1Name, "Friday Fury");
  SetProm(g, 0, prom::Slot1Type, "PPV");
  g.maindata[md::NewAShowViewersLevel1to4] = "2.0";
  g.maindata[md::ProgressPoints] = "300";
  // At level 4, 300 points already fill the bar, but the switch needs more than 300, and show mode
  // never switches.
  EXPECT_EQ(ProgressYourPromotion(g, false)->barWidth, 10000);
  g.maindata[md::ProgressPoints] = "301";
  ProgressYourPromotion(g, false);
  EXPECT_EQ(Prom(g, 0, prom::Slot1Type), "PPV");
  g.maindata[md::ProgressPoints] = "300";
  // Momentum 75 earns no point, so the points stay at 300 and no switch happens.
  ProgressYourPromotion(g, true);  // 75: the points stay at 300
  EXPECT_EQ(Prom(g, 0, prom::Slot1Type), "PPV");
  g.maindata[md::ProgressPoints] = "301";
  ProgressYourPromotion(g, true);
  EXPECT_EQ(Prom(g, 0, prom::Slot1Type), "TV");
  EXPECT_EQ(Prom(g, 0, prom::TVDeal), "National");
  EXPECT_EQ(g.newslist[inbox::SubjectText], "Friday Fury Gets TV Deal");

  // Level 6: three weekly PPV shows switch in one call with one e-mail.
  Game s = Climber("6", "75");
  SetProm(s, 0, prom::BShowPercent, "60");
  for (std::size_t k : {1u, 2u, 3u}) {
    SetProm(s, 0, prom::SlotName(k), "Show " + std::to_string(k));
    SetProm(s, 0, prom::SlotType(k), "PPV");
  }
  s.maindata[md::NewAShowViewersLevel6] = "4.5";
  s.maindata[md::ProgressPoints] = "101";
  // At level 6, 101 points switch all three PPV slots at once. Slots 1 and 2 get 4.5 viewers, and
  // slot 3 as the B-show gets 60 % of 4.5, which is 2.7. One mail covers all three.
  ProgressYourPromotion(s, true);
  EXPECT_EQ(Prom(s, 0, prom::Slot1Viewers), "4.5");
  EXPECT_EQ(Prom(s, 0, prom::Slot2Viewers), "4.5");
  EXPECT_EQ(Prom(s, 0, prom::Slot3Viewers), "2.7");
  for (const char* tag : {"<PS1LEN=2>", "<PS2LEN=2>", "<SS1LEN=1>"}) EXPECT_TRUE(Contains(Prom(s, 0, prom::Tags), tag)) << tag;
  ASSERT_EQ(s.newslist.size(), inbox::kStride);
  EXPECT_EQ(s.newslist[inbox::SubjectText], "3 Shows Get TV Deal");
}

TEST(ProgressYourPromotion, NationalGoalsInOrderAndTheEnd) {
  Game g = Climber("6", "75");
  SetProm(g, 0, prom::PPVDeal, "Yes");
  SetProm(g, 0, prom::Slot2Name, "Monday Mayhem");
  SetProm(g, 0, prom::Tags, "<UNLSS1><UNLSS2>");
  auto view = ProgressYourPromotion(g, false);
  // With every goal of the top level done, the view reports none, with no how-to and an empty bar.
  EXPECT_EQ(view->nextGoal, "No Remaining Goals");
  EXPECT_EQ(view->howTo, "N/A");
  EXPECT_EQ(view->barWidth, 0);

  Game f = Climber("4", "75");
  SetProm(f, 0, prom::PPVDeal, "No");
  f.maindata[md::TVTargetHitsLevel5] = "12";
  f.maindata[md::ProgressPoints] = "200";
  f.maindata[md::NextBigShowName] = "Harvest Brawl";
  f.maindata[md::PPVDealBuysLevel4] = "30000";
  // Without a PPV deal, that deal is level 4's next goal. Reaching it copies PPVDealBuysLevel4
  // into the record, resets the level 5 target hits and names the next Big Show in the mail.
  EXPECT_EQ(ProgressYourPromotion(f, false)->nextGoal, "Gain Pay-Per-View Deal For Big Shows");
  ProgressYourPromotion(f, true);
  EXPECT_EQ(Prom(f, 0, prom::PPVBuys), "30000");
  EXPECT_EQ(f.maindata[md::TVTargetHitsLevel5], "0");
  EXPECT_EQ(f.newslist[inbox::MsgPart2], "Our first event on Pay-Per-View will be Harvest Brawl.");
  SetProm(f, 0, prom::Tags, "<UNLSS1>");
  // A target of 350 is shown as 3,500,000 viewers, or in 2013 as a rating of 3.5.
  f.maindata[md::ViewersTargetLevel5] = "350";
  view = ProgressYourPromotion(f, false);
  EXPECT_EQ(view->nextGoal, "Become Level 5 Promotion");
  EXPECT_EQ(view->howTo, "Progress by achieving an A-Show TV viewership more than 3,500,000");
  f.date.year = "2013";
  EXPECT_EQ(ProgressYourPromotion(f, false)->howTo, "Progress by achieving an A-Show TV rating more than 3.5");
}

}  // namespace
}  // namespace tb
