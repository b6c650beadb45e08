// The evaluation count-down, the A-Show reminder and the weekly slots' length tags.
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "support/fakes.h"
#include "world/progression.h"

namespace tb {
namespace {

using test::DayWorld;
using test::Prom;
using test::SetProm;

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
  EXPECT_EQ(g.maindata[md::AShowOfferDays], "1");
}

TEST(AddTVShowHours, ReplacesOnlyTheSlotsOwnLengthTagsAndAppends) {
  struct Case { const char* code; const char* before; const char* after; };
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
    SetProm(g, 1, prom::Tags, "<PS1LEN=1>");
    AddTVShowHours(g, c.code);
    EXPECT_EQ(Prom(g, 0, prom::Tags), c.after) << c.code << " on " << c.before;
    EXPECT_EQ(Prom(g, 1, prom::Tags), "<PS1LEN=1>");  // only the player's record
  }
}

TEST(AddTVShowHours, WithoutAPlayersRecordNothingChanges) {
  Game g = DayWorld();
  g.maindata[md::OwnPromotion] = "NOPE";
  SetProm(g, 0, prom::Tags, "<PS1LEN=1>");
  AddTVShowHours(g, "<PS1LEN=2>");
  EXPECT_EQ(Prom(g, 0, prom::Tags), "<PS1LEN=1>");
}

}  // namespace
}  // namespace tb
