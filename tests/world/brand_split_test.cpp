/*
 * Checks the brand split rules on an in-memory game: the daily count of days since the last
 * shake-up, the verdict that StartSplitEffect and EndSplitEffect give on momentum, promoter rating
 * and the inbox, the instant split, and the ending of a split. Each test builds a fresh world with
 * test::DayWorld, sets promotion figures and maindata fields as strings, calls one function and
 * compares the string tables afterwards. The verdict reads only the stored days since the last
 * split, so each case sets that field before the call.
 */
#include "world/brand_split.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "calendar/day_fixture.h"
#include "data/figure_history.h"
#include "data/maindata.h"
#include "data/news.h"
#include "support/fakes.h"
#include "world/championship.h"

namespace tb {
namespace {

using test::Prom;
using test::SetProm;

// A stored dash means there has been no split yet. The first daily call turns it into "1" instead
// of failing on it, and each later call adds one.
TEST(BrandSplit, DaysSinceTheSplitCountFromADash) {
  Game g = test::DayWorld();
  g.maindata[md::DaysSinceBrandSplit] = "-";
  brandsplitdays(g);
  EXPECT_EQ(g.maindata[md::DaysSinceBrandSplit], "1");
  brandsplitdays(g);
  EXPECT_EQ(g.maindata[md::DaysSinceBrandSplit], "2");
}

constexpr char kBarely[] =
    "It's barely been any time at all since the last shake-up of the roster, this makes us look like we don't know "
    "what we're doing!";
constexpr char kFewMonths[] =
    "It's only been a few months since the last shake-up of the roster, it gives the impression we have no "
    "long-term plan!";
constexpr char kMoreTime[] = "We need to leave more time between shake-ups of the roster, preferably at least a year.";
constexpr char kNiceStart[] = "The roster shake-up has given us a nice momentum boost, good job.";
constexpr char kNiceEnd[] = "Ending the Brand Split has given us a nice momentum boost, good job.";

// Momentum and rating both start at 50, so each expected pair is 50 plus the change. For example,
// "99" gives 35 and 45, a penalty of 15 and 5, and a start at "911" gives 75 and 54, a boost of 25
// and 4. In every row from 360 on, a start raises momentum more than an end does on the same day.
TEST(BrandSplit, TheVerdictFollowsTheDaysSinceTheLastShakeUp) {
  struct Case {
    const char* days;
    ShakeUp kind;
    const char* message;  // "" for none
    int momentum, rating;  // from 50 and 50
  };
  // The rows sit on both sides of each boundary (99/100, 299/300, 359/360, 540/541). A dash, zero,
  // 300, 359 and a count with a fraction all give no verdict and no change.
  const Case cases[] = {
      {"-", ShakeUp::Start, "", 50, 50},
      {"0", ShakeUp::End, "", 50, 50},
      {"99", ShakeUp::Start, kBarely, 35, 45},
      {"99", ShakeUp::End, kBarely, 35, 45},
      {"100", ShakeUp::Start, kFewMonths, 38, 46},
      {"150", ShakeUp::End, kMoreTime, 41, 47},
      {"299", ShakeUp::Start, kMoreTime, 45, 49},
      {"300", ShakeUp::Start, "", 50, 50},
      {"359", ShakeUp::End, "", 50, 50},
      {"360", ShakeUp::Start, kNiceStart, 60, 51},
      {"360", ShakeUp::End, kNiceEnd, 55, 51},
      {"540", ShakeUp::Start, kNiceStart, 60, 51},
      {"540.5", ShakeUp::Start, "", 50, 50},
      {"541", ShakeUp::Start, kNiceStart, 65, 52},
      {"541", ShakeUp::End, kNiceEnd, 60, 52},
      {"731", ShakeUp::Start, "The roster shake-up has given us a great momentum boost, excellent decision.", 70, 53},
      {"731", ShakeUp::End, "Ending the Brand Split has given us a good momentum boost, excellent decision.", 65, 53},
      {"911", ShakeUp::Start, "The roster shake-up has given us a tremendous momentum boost, excellent decision.", 75,
       54},
      {"911", ShakeUp::End, "Ending the Brand Split has given us a strong momentum boost, excellent decision.", 70, 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.days) + (c.kind == ShakeUp::Start ? " start" : " end"));
    Game g = test::DayWorld();
    SetProm(g, 0, prom::Momentum, "50");
    g.maindata[md::DaysSinceBrandSplit] = c.days;
    // Only one of the two effects runs per case, chosen by the row's kind.
    c.kind == ShakeUp::Start ? StartSplitEffect(g) : EndSplitEffect(g);
    EXPECT_EQ(Prom(g, 0, prom::Momentum), Str(c.momentum));
    EXPECT_EQ(g.maindata[md::PromoterRating], Str(c.rating));
    // The displayed momentum text is refreshed along with the figure, as the number followed by a
    // percent sign.
    EXPECT_EQ(g.momentumText, Str(c.momentum) + "%");
    if (*c.message == '\0') {
      EXPECT_TRUE(g.newslist.empty());
      continue;
    }
    // A verdict adds exactly one inbox record of inbox::kStride fields to the empty list. The
    // expected record lists those fields in order: dated with the game's full date, marked as
    // unread information, and sent from the world's owner.
    ASSERT_EQ(g.newslist.size(), inbox::kStride);
    const List expected{"Ilsa Marrow", g.fulldate, "Brand Split", c.message, "", "", "INFO", "0", "Unread", "", "",
                        "-"};
    EXPECT_EQ(g.newslist, expected);
  }
}

// Worked rows: 50 days is a penalty of 15 and 5, so momentum 10 would become -5 and is held at 0,
// and rating 3 would become -2 and is held at 1. At 1000 days the boost pushes 95 and 99 past 100,
// and both stop there.
TEST(BrandSplit, TheVerdictKeepsMomentumAndRatingInRange) {
  struct Case {
    const char* days;
    const char* momentum;
    const char* rating;
    const char* momentumAfter;
    const char* ratingAfter;
    const char* cause;  // of the history's lines
  };
  const Case cases[] = {
      {"50", "10", "3", "0", "1", "Roster shake-up: too soon after the last one"},  // a penalty stops at the floor
      {"1000", "95", "99", "100", "100", "Roster shake-up: the fans welcomed it"},  // a boost stops at the ceiling
      {"0", "120", "0", "100", "1", "Roster shake-up: kept within bounds"},  // no verdict, yet out-of-range figures are mended
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    Game g = test::DayWorld();
    SetProm(g, 0, prom::Momentum, c.momentum);
    g.maindata[md::PromoterRating] = c.rating;
    g.maindata[md::DaysSinceBrandSplit] = c.days;
    StartSplitEffect(g);
    EXPECT_EQ(Prom(g, 0, prom::Momentum), c.momentumAfter);
    EXPECT_EQ(g.maindata[md::PromoterRating], c.ratingAfter);
    // Each figure change is logged as one history record of figurehistory::kStride fields,
    // momentum first and rating second. Each record holds the value before, the value after, and a
    // cause that names the kind of verdict.
    const List& h = g.figurehistory;
    ASSERT_EQ(h.size(), 2 * figurehistory::kStride);
    EXPECT_EQ((List{h[figurehistory::Figure], h[figurehistory::Before], h[figurehistory::After], h[figurehistory::Cause]}),
              (List{"Momentum", c.momentum, c.momentumAfter, c.cause}));
    const std::size_t r = figurehistory::kStride;
    EXPECT_EQ((List{h[r + figurehistory::Figure], h[r + figurehistory::Before], h[r + figurehistory::After], h[r + figurehistory::Cause]}),
              (List{"Rating", c.rating, c.ratingAfter, c.cause}));
  }
}

// The sender depends on the owner field and the independence start day. An owner of "NA" with a
// dash start gives the front office, an empty or dash owner gives the board, and any other owner
// signs the message by name.
TEST(BrandSplit, TheVerdictComesFromTheOwnerOrTheBoard) {
  struct Case {
    const char* owner;
    const char* indieStart;
    const char* sender;
  };
  const Case cases[] = {
      {"NA", "-", "Front Office"},
      {"", "12", "Board Of Directors"},
      {"-", "12", "Board Of Directors"},
      {"Ilsa Marrow", "12", "Ilsa Marrow"},
  };
  for (const Case& c : cases) {
    Game g = test::DayWorld();
    SetProm(g, 0, prom::Owner, c.owner);
    g.maindata[md::IndieStartDay] = c.indieStart;
    // A record already in the inbox shows that the new verdict is appended after it rather than
    // replacing the list.
    g.newslist = List(inbox::kStride, "old");
    // 20 days falls in the penalty range, so a verdict message is always sent here.
    g.maindata[md::DaysSinceBrandSplit] = "20";
    EndSplitEffect(g);
    ASSERT_EQ(g.newslist.size(), 2 * inbox::kStride);
    EXPECT_EQ(g.newslist[inbox::kStride + inbox::FromText], c.sender) << c.owner;
  }
}

// The player's promotion with `wrestlers` active wrestlers, two non-wrestlers, one retired
// worker and a rival's wrestler.
Game SplitWorld(int wrestlers) {
  Game g = test::DayWorld();
  SetProm(g, 0, prom::Momentum, "50");
  SetProm(g, 0, prom::RosterSplit, "No");
  g.maindata[md::DaysSinceBrandSplit] = "-";
  for (int k = 0; k < wrestlers; ++k) test::AddWorker(g, {.name = "W" + Str(k)});
  test::AddWorker(g, {.name = "Announcer", .roles = "0"});
  test::AddWorker(g, {.name = "Agent", .roles = "0"});
  test::AddWorker(g, {.name = "Legend", .retire = "R"});
  test::AddWorker(g, {.name = "Rival", .promotion = "KGW"});
  // Every worker starts on "Brand 2", so a test can tell which rows the split rewrote, including
  // the rival's wrestler, who must keep it.
  for (std::size_t i = 0; i < g.roster.size(); ++i) g.roster.brand[i] = "Brand 2";
  return g;
}

// Counts brand values over the player's promotion only, so the rival's row never enters the map.
std::map<std::string, int> BrandCounts(const Game& g) {
  std::map<std::string, int> n;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.promotion[i] == "ZWA") ++n[g.roster.brand[i]];
  return n;
}

// Only 39 active wrestlers count towards the forty: the two with role "0", the retired worker and
// the rival's wrestler are not counted. The refusal shows one message and leaves every table as it
// was.
TEST(BrandSplit, InstantSplitNeedsFortyActiveWrestlers) {
  Game g = SplitWorld(39);
  const Game before = g;
  test::FakePrompter prompter;
  StdRng rng(3);
  EXPECT_EQ(ActiveWrestlerCount(g), 39);
  EXPECT_FALSE(InstantSplit(g, rng, prompter));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{kSplitTooSmall});
  EXPECT_EQ(g.roster.brand, before.roster.brand);
  EXPECT_EQ(g.promotions, before.promotions);
  EXPECT_EQ(g.maindata, before.maindata);
}

TEST(BrandSplit, InstantSplitSharesTheWrestlersOutEvenly) {
  // With 40 wrestlers the brands must be 20 and 20; with 41, a difference of one is allowed, so 20
  // and 21 either way round. Three seeds check that the even share does not depend on one
  // particular shuffle.
  for (int n : {40, 41}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(n);
      Game g = SplitWorld(n);
      test::FakePrompter prompter;
      StdRng rng(seed);
      ASSERT_TRUE(InstantSplit(g, rng, prompter));
      EXPECT_TRUE(prompter.shown.empty());
      const auto counts = BrandCounts(g);
      // The three who do not wrestle belong to both brands; nobody is left without a brand.
      EXPECT_EQ(counts.at("All"), 3);
      EXPECT_EQ(counts.at("Brand 1") + counts.at("Brand 2"), n);
      EXPECT_LE(std::abs(counts.at("Brand 1") - counts.at("Brand 2")), n % 2);
      EXPECT_EQ(g.roster.brand[g.roster.size() - 1], "Brand 2");  // the rival's wrestler
      EXPECT_EQ(Prom(g, 0, prom::RosterSplit), "Yes");
      EXPECT_EQ(g.maindata[md::DaysSinceBrandSplit], "0");
      EXPECT_TRUE(g.newslist.empty());  // split on the day the brands were created: no verdict
    }
  }
}

// First the prompt is declined, which must change nothing; then it is accepted and the split is
// undone. 400 days since the last split puts the ending in the nice-boost range, so momentum goes
// from 50 to 55.
TEST(BrandSplit, EndingTheSplitPutsEverythingOnBothBrands) {
  Game g = SplitWorld(40);
  SetProm(g, 0, prom::RosterSplit, "Yes");
  SetProm(g, 0, prom::SlotBrand(1), "Brand 1");
  SetProm(g, 0, prom::SlotBrand(2), "All");
  SetProm(g, 0, prom::SlotBrand(4), "Brand 2");
  SetProm(g, 0, prom::BigShowMonthName(1), "Winter Fury");
  SetProm(g, 0, prom::BigShowMonthBrand(1), "Brand 2");
  SetProm(g, 0, prom::BigShowMonthName(2), "-");
  SetProm(g, 0, prom::BigShowMonthBrand(2), "Brand 2");
  SetProm(g, 0, prom::Brand1PowerFigure1, "Boss One");
  SetProm(g, 0, prom::Brand1PowerFigure1Title, "General Manager");
  SetProm(g, 0, prom::Brand2PowerFigure1, "Boss Two");
  SetProm(g, 0, prom::Brand2PowerFigure1Title, "General Manager");
  SetProm(g, 0, prom::Brand2PowerFigure2, "Boss Three");
  SetProm(g, 0, prom::Brand2PowerFigure2Title, "Commissioner");
  g.maindata[md::NextBigShowBrand] = "Brand 1";
  g.maindata[md::DaysSinceBrandSplit] = "400";
  // Two championship records: the first belongs to the player's promotion and must become "All",
  // and the second belongs to the rival and keeps "Brand 1".
  g.Championships.assign(2 * championships::kStride, "");
  g.Championships[championships::Promotion] = "ZWA";
  g.Championships[championships::Brand] = "Brand 2";
  g.Championships[championships::kStride + championships::Promotion] = "KGW";
  g.Championships[championships::kStride + championships::Brand] = "Brand 1";

  test::FakePrompter prompter;
  prompter.ExpectAsk(false);
  const Game before = g;
  EXPECT_FALSE(EndSplit(g, prompter));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{kSplitStays});
  EXPECT_EQ(g.roster.brand, before.roster.brand);
  EXPECT_EQ(g.promotions, before.promotions);
  EXPECT_EQ(g.Championships, before.Championships);
  EXPECT_EQ(g.maindata, before.maindata);

  prompter.ExpectAsk(true);
  EXPECT_TRUE(EndSplit(g, prompter));
  // 43 is the 40 wrestlers plus the three non-wrestlers, all of them now on both brands.
  EXPECT_EQ(BrandCounts(g), (std::map<std::string, int>{{"All", 43}}));
  EXPECT_EQ(g.roster.brand[g.roster.size() - 1], "Brand 2");
  EXPECT_EQ(Prom(g, 0, prom::RosterSplit), "No");
  EXPECT_EQ(Prom(g, 0, prom::SlotBrand(1)), "All");
  EXPECT_EQ(Prom(g, 0, prom::SlotBrand(2)), "All");
  EXPECT_EQ(Prom(g, 0, prom::SlotBrand(4)), "All");
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthBrand(1)), "All");
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthBrand(2)), "Brand 2");  // no show that month
  EXPECT_EQ(g.maindata[md::NextBigShowBrand], "All");
  EXPECT_EQ(g.Championships[championships::Brand], "All");
  EXPECT_EQ(g.Championships[championships::kStride + championships::Brand], "Brand 1");
  EXPECT_EQ(Prom(g, 0, prom::Brand1PowerFigure1), "Boss One");
  EXPECT_EQ(Prom(g, 0, prom::Brand1PowerFigure1Title), "General Manager");
  // Only the second brand's power figures and titles are cleared; the first brand's stay as they
  // were.
  for (std::size_t f : {prom::Brand2PowerFigure1, prom::Brand2PowerFigure1Title, prom::Brand2PowerFigure2,
                        prom::Brand2PowerFigure2Title})
    EXPECT_EQ(Prom(g, 0, f), "");
  EXPECT_EQ(g.maindata[md::DaysSinceBrandSplit], "0");
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "55");  // 400 days: the end's nice boost
  EXPECT_EQ(g.newslist[inbox::MsgPart1], kNiceEnd);
}

}  // namespace
}  // namespace tb
