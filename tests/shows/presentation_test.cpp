/*
 * Exercises presentationfreshness, the daily update of the presentation look, whose values are
 * kept as strings in maindata. Freshness decays on package-specific days, and a stale look costs
 * promoter rating on Tuesdays. A countdown in NewLookDaysLeft ends in a new look that resets
 * freshness and changes rating, momentum and news. Each test builds a dated world with DayWorld
 * and sets the maindata fields the update reads. It then calls the update once, or once per day
 * after advancing the date with datechange, and the level argument gates the Tuesday rating loss.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "shows/presentation.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {
namespace {

using test::DayWorld;
using test::Prom;
using test::SetProm;


TEST(Presentation, MediumPackageLosesTwoAMonthFromSeventyToFortySix) {
  Game g = DayWorld({"Sunday", "1", "January", "2023"});
  g.maindata[md::PresentationFreshness] = "70";
  g.maindata[md::PresentationPackage] = "2";
  // A dash marks that no new look is pending; a number counts the days until one is ready.
  g.maindata[md::NewLookDaysLeft] = "-";
  g.maindata[md::PromoterRating] = "50";
  // Over one year package 2 loses 24 points, two a month. The rating is untouched because level 1
  // skips the Tuesday loss.
  for (int i = 0; i < 365; ++i) {
    datechange(g.date);
    presentationfreshness(g, "1");  // level 1: no Tuesday loss
  }
  EXPECT_EQ(g.maindata[md::PresentationFreshness], "46");
  EXPECT_EQ(g.maindata[md::PromoterRating], "50");
}

TEST(Presentation, DecayDaysTuesdayLossAndFloor) {
  struct Case { const char* package; GameDate date; const char* fresh; const char* level; const char* wantFresh; const char* wantRating; };
  // Package 1 loses one point on its decay day, and package 3's cases show no loss from 50 and 0
  // staying 0. On a Tuesday, freshness 39 costs one rating point at level 2 but nothing at level
  // 1, and freshness 40 costs nothing.
  const Case cases[] = {
      {"1", {"Tuesday", "28", "February", "2023"}, "50", "2", "49", "50"},
      {"3", {"Sunday", "1", "January", "2023"}, "50", "2", "50", "50"},
      {"3", {"Sunday", "15", "January", "2023"}, "0", "2", "0", "50"},
      {"9", {"Tuesday", "3", "January", "2023"}, "39", "2", "39", "49"},
      {"9", {"Tuesday", "3", "January", "2023"}, "39", "1", "39", "50"},
      {"9", {"Tuesday", "3", "January", "2023"}, "40", "2", "40", "50"},
  };
  for (const auto& c : cases) {
    Game g = DayWorld(c.date);
    g.maindata[md::PresentationPackage] = c.package;
    g.maindata[md::PresentationFreshness] = c.fresh;
    g.maindata[md::NewLookDaysLeft] = "-";
    g.maindata[md::PromoterRating] = "50";
    presentationfreshness(g, c.level);
    EXPECT_EQ(g.maindata[md::PresentationFreshness], c.wantFresh) << c.package << " " << FullDate(c.date);
    EXPECT_EQ(g.maindata[md::PromoterRating], c.wantRating) << c.package << " " << FullDate(c.date);
  }
  // A stale look cannot push the rating below 1.
  Game g = DayWorld({"Tuesday", "3", "January", "2023"});
  g.maindata[md::PresentationFreshness] = "10";
  g.maindata[md::NewLookDaysLeft] = "-";
  g.maindata[md::PromoterRating] = "1";
  presentationfreshness(g, "3");
  EXPECT_EQ(g.maindata[md::PromoterRating], "1");
}

TEST(Presentation, NewLookRewardsByFreshnessAndPackage) {
  struct Case {
    const char* package; const char* fresh; const char* rating; const char* momentum;
    const char* wantRating; const char* wantMomentum; std::vector<std::string> subjects;
  };
  // A countdown at 1 finishes on this call: the count returns to a dash and freshness to 100.
  // Rating and momentum then move by amounts that depend on the package and on how fresh the old
  // look still was. Here an old look at 85 or more loses rating and brings a second news item,
  // while one between 35 and 75 gains rating. Totals stop at 100, as the 97 and 80 case shows.
  const Case cases[] = {
      {"1", "95", "3", "50", "1", "51", {"The New Look", "Was that necessary?"}},
      {"3", "85", "50", "50", "46", "58", {"The New Look", "The Redesign"}},
      {"3", "35", "97", "80", "100", "100", {"The New Look", "The Redesign"}},
      {"2", "45", "50", "50", "53", "68", {"The New Look"}},
      {"2", "75", "50", "50", "51", "56", {"The New Look"}},
      {"7", "95", "50", "50", "45", "50", {"The New Look", "Was that necessary?"}},
  };
  for (const auto& c : cases) {
    Game g = DayWorld({"Wednesday", "4", "January", "2023"});  // no decay day for any package
    g.maindata[md::PresentationPackage] = c.package;
    g.maindata[md::PresentationFreshness] = c.fresh;
    g.maindata[md::NewLookDaysLeft] = "1";
    g.maindata[md::PromoterRating] = c.rating;
    SetProm(g, 0, prom::Momentum, c.momentum);
    presentationfreshness(g, "3");
    const std::string what = std::string(c.package) + "/" + c.fresh;
    EXPECT_EQ(g.maindata[md::NewLookDaysLeft], "-") << what;
    EXPECT_EQ(g.maindata[md::PresentationFreshness], "100") << what;
    EXPECT_EQ(g.maindata[md::PromoterRating], c.wantRating) << what;
    EXPECT_EQ(Prom(g, 0, prom::Momentum), c.wantMomentum) << what;
    std::vector<std::string> subjects;
    // The news list is flat with twelve fields per item, so each step of 12 lands on the next
    // item's subject.
    for (std::size_t b = 0; b < g.newslist.size(); b += 12) subjects.push_back(g.newslist[b + inbox::SubjectText]);
    EXPECT_EQ(subjects, c.subjects) << what;
    // In every case the first item comes from the production team; a second item, when present,
    // has its own sender.
    EXPECT_EQ(g.newslist[inbox::FromText], "Production Team");
    if (subjects.size() > 1) { EXPECT_EQ(g.newslist[12 + inbox::FromText], "Ilsa Marrow"); }
  }
}

TEST(Presentation, CountDownReadyOnTheFourteenthDay) {
  Game g = DayWorld({"Wednesday", "4", "January", "2023"});
  g.maindata[md::PresentationPackage] = "1";
  g.maindata[md::PresentationFreshness] = "60";
  g.maindata[md::NewLookDaysLeft] = "14";
  SetProm(g, 0, prom::Owner, "NA");
  int days = 0;
  // Fourteen daily calls starting from a count of 14 bring it to a dash. The 100-day cap only
  // keeps a countdown that never ends from looping forever.
  while (g.maindata[md::NewLookDaysLeft] != "-" && days < 100) {
    datechange(g.date);
    presentationfreshness(g, "3");
    ++days;
  }
  EXPECT_EQ(days, 14);
  g.maindata[md::NewLookDaysLeft] = "soon";  // unreadable: ready the same day
  presentationfreshness(g, "3");
  EXPECT_EQ(g.maindata[md::NewLookDaysLeft], "-");
}

}  // namespace
}  // namespace tb
