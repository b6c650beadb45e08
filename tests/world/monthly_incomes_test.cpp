/*
 * Checks monthlyincomes, which on the first day of a month works on the player's promotion. It
 * credits sponsorship, online merchandise and TV-deal money, debits merchandise production, files
 * one one-button "Monthly Incomes" news item and resets the month's show merchandise to "0".
 * PayDay builds that day at a chosen level and momentum, with no TV deal and a balance of 100,000.
 * Each expected balance is therefore 100,000 plus incomes minus production. News lines are read by
 * index: 0 sponsorship, 1 TV, 3 merchandise receipts, 4 production, 5 the overall merchandise
 * result.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "world/monthly_money.h"
#include "data/news.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "home/home_model.h"

namespace tb {
namespace {

using test::DayWorld;
using test::SetProm;

// Day 1 of a month with the player's promotion at this level and momentum, no TV slots.
Game PayDay(const char* level, const char* momentum, const char* year = "2023") {
  Game g = DayWorld({"Wednesday", "1", "March", year});
  SetProm(g, 0, prom::Level, level);
  SetProm(g, 0, prom::Momentum, momentum);
  SetProm(g, 0, prom::TVDeal, "None");
  g.maindata[md::MonthMerchandise] = "0";
  g.balance = 100000;
  return g;
}

TEST(MonthlyIncomes, RatesByLevelAndMomentum) {
  struct Case {
    const char* level; const char* momentum;
    long long sponsor, online, production;
    const char* sponsorLine;
  };
  // At level 1, sponsorship doubles from $500 to $1,000 between momentum 60 and 61. Level 4 at 33
  // traces to 100,000 + 165,000 + 115,500 - 33,000 = 347,500. Level 3 at momentum 0 and the
  // unknown level 7 pay and spend nothing.
  const Case cases[] = {
      {"1", "60", 500, 0, 1200, "We have received $500 from our sponsorships this month."},
      {"1", "61", 1000, 0, 1220, "We have received $1,000 from our sponsorships this month."},
      {"2", "50", 5000, 10000, 3750, "We have received $5,000 from our sponsorships this month."},
      {"3", "0", 0, 0, 0, "We did not receive any money from sponsorships this month."},
      {"4", "33", 165000, 115500, 33000, "We have received $165,000 from our sponsorships this month."},
      {"5", "10", 250000, 100000, 50000, "We have received $250,000 from our sponsorships this month."},
      {"6", "100", 6000000, 3000000, 1250000, "We have received $6,000,000 from our sponsorships this month."},
      {"7", "80", 0, 0, 0, "We did not receive any money from sponsorships this month."},  // no such level
  };
  for (const auto& c : cases) {
    Game g = PayDay(c.level, c.momentum);
    monthlyincomes(g);
    SCOPED_TRACE(std::string("level ") + c.level + " momentum " + c.momentum);
    EXPECT_EQ(g.balance, 100000 + c.sponsor + c.online - c.production);
    ASSERT_EQ(NewsItemCount(g), 1u);
    const NewsItem n = FirstNewsItem(g);
    EXPECT_EQ(n.Header, "Monthly Incomes");
    EXPECT_EQ(n.TextLine[0], c.sponsorLine);
    // Thousands gives the comma grouping the news text uses.
    EXPECT_EQ(n.TextLine[4], "We have spent $" + Thousands(static_cast<double>(c.production)) +
                                 " on producing merchandise this month.");
    EXPECT_EQ(n.ButtonCaption1, "OK");
    EXPECT_EQ(n.ScreenLayout, "1 Button");
  }
}

TEST(MonthlyIncomes, LevelTwoAtMomentumFiftyWithTelevisedShows) {
  Game g = PayDay("2", "50");
  SetProm(g, 0, prom::TVDeal, "Regional");
  SetProm(g, 0, prom::SlotName(1), "Iron Hour");
  SetProm(g, 0, prom::SlotType(1), "TV");
  SetProm(g, 0, prom::SlotName(3), "Undercard");
  SetProm(g, 0, prom::SlotType(3), "TV");
  g.maindata[md::AShowTVMoney] = "12500";
  g.maindata[md::BShowTVMoney] = "5000";
  monthlyincomes(g);
  // 11,250 is level 2's sponsorship 5,000 plus online 10,000 minus production 3,750. TV pays
  // 12,500 for the A-show in slot 1 plus 5,000 for the B-show in slot 3.
  EXPECT_EQ(g.balance, 100000 + 11250 + 17500);
  EXPECT_EQ(HomeStatusOf(g).balance, "128,750");
  EXPECT_EQ(FirstNewsItem(g).TextLine[1], "We have received $17,500 from our TV deals this month.");
}

TEST(MonthlyIncomes, OnlyNamedTelevisedSlotsUnderADealEarn) {
  struct Slot { const char* name; const char* type; };
  struct Case { const char* deal; Slot slots[4]; const char* aMoney; long long tv; };
  // Slots 1 and 2 earn AShowTVMoney and slots 3 and 4 BShowTVMoney. The first row earns 1,000 +
  // 1,000 + 400 = 2,400, leaving out the PPV slot. No deal, blank names, non-TV types and zero
  // money earn nothing.
  const Case cases[] = {
      {"Regional", {{"A1", "TV"}, {"A2", "TV"}, {"B1", "TV"}, {"B2", "PPV"}}, "1000", 2400},
      {"None", {{"A1", "TV"}, {"A2", "TV"}, {"B1", "TV"}, {"B2", "TV"}}, "1000", 0},
      {"Regional", {{"", "TV"}, {"A2", "House"}, {"B1", "PPV"}, {"", "TV"}}, "1000", 0},
      {"Regional", {{"A1", "TV"}, {"", ""}, {"", ""}, {"", ""}}, "0", 0},
      {"Regional", {{"A1", "TV"}, {"", ""}, {"", ""}, {"", ""}}, "-", 0},  // unreadable money pays nothing
  };
  for (const auto& c : cases) {
    Game g = PayDay("1", "0");
    SetProm(g, 0, prom::TVDeal, c.deal);
    for (std::size_t k = 1; k <= 4; ++k) {
      SetProm(g, 0, prom::SlotName(k), c.slots[k - 1].name);
      SetProm(g, 0, prom::SlotType(k), c.slots[k - 1].type);
    }
    g.maindata[md::AShowTVMoney] = c.aMoney;
    g.maindata[md::BShowTVMoney] = "400";
    monthlyincomes(g);
    // The 500 is level 1's sponsorship at momentum 0.
    EXPECT_EQ(g.balance, 100000 + 500 + c.tv) << c.deal << " " << c.aMoney;
    EXPECT_EQ(FirstNewsItem(g).TextLine[1], c.tv ? "We have received $" + Thousands(static_cast<double>(c.tv)) +
                                                       " from our TV deals this month."
                                                 : "We do not have any Television deals at the moment.");
  }
}

TEST(MonthlyIncomes, MerchandiseResultIsToldByItsSize) {
  struct Case { const char* level; const char* momentum; const char* shows; const char* year; const char* line4; const char* line6; };
  // Level 1 at momentum 100 takes 500 at shows against 2,000 production, a loss of 1,500. Level 2
  // at 50 makes 2,000 + 10,000 - 3,750 = 8,250. The 1999 row calls online sales "mail order", so
  // the wording follows the year.
  const Case cases[] = {
      {"1", "100", "500", "2023",
       "We have received a total of $500 from merchandise sales at shows and $0 from merchandise sales online this month.",
       "Overall, we made a loss on merchandise of $1,500."},
      {"1", "0", "0", "1999",
       "We have received a total of $0 from merchandise sales at shows and $0 from mail order merchandise sales this month.",
       "Overall, we broke even on merchandise."},
      {"2", "50", "2000", "2000",
       "We have received a total of $2,000 from merchandise sales at shows and $10,000 from merchandise sales online this month.",
       "Overall, we made a profit of $8,250 on merchandise."},
      {"4", "0", "7777", "2023",
       "We have received a total of $7,777 from merchandise sales at shows and $0 from merchandise sales online this month.",
       "Overall, we made a profit of $7,777 on merchandise."},
  };
  for (const auto& c : cases) {
    Game g = PayDay(c.level, c.momentum, c.year);
    g.maindata[md::MonthMerchandise] = c.shows;
    const long long before = g.balance;
    monthlyincomes(g);
    const NewsItem n = FirstNewsItem(g);
    EXPECT_EQ(n.TextLine[3], c.line4);
    EXPECT_EQ(n.TextLine[5], c.line6);
    // A loss is written as a positive amount, without a minus sign.
    EXPECT_EQ(n.TextLine[5].find('-'), std::string::npos);
    EXPECT_EQ(g.maindata[md::MonthMerchandise], "0");
    // Show merchandise was credited at the shows; it is only reported here.
    if (std::string(c.level) == "4") {
      EXPECT_EQ(g.balance, before);
    }
  }
}

TEST(MonthlyIncomes, OtherDaysAndAMissingPromotion) {
  Game g = PayDay("2", "50");
  // Any other day does nothing, not even resetting the merchandise total.
  g.date.number = "2";
  g.maindata[md::MonthMerchandise] = "900";
  monthlyincomes(g);
  EXPECT_EQ(g.balance, 100000);
  EXPECT_EQ(NewsItemCount(g), 0u);
  EXPECT_EQ(g.maindata[md::MonthMerchandise], "900");

  g.date.number = "1";
  // With the own promotion missing, nothing is paid or reported, yet the merchandise total is
  // still reset.
  g.maindata[md::OwnPromotion] = "GONE";
  monthlyincomes(g);
  EXPECT_EQ(g.balance, 100000);
  EXPECT_EQ(NewsItemCount(g), 0u);
  EXPECT_EQ(g.maindata[md::MonthMerchandise], "0");
  EXPECT_EQ(HomeStatusOf(g).balance, "100,000");
}

}  // namespace
}  // namespace tb
