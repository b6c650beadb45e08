// A new game on the shipped sample pack, for each of its promotions and for a founded one.
#include <gtest/gtest.h>

#include <unordered_set>

#include "calendar/calendar.h"
#include "session/game_builder.h"
#include "session/choose_promotion_model.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "home/home_model.h"
#include "people/roster_model.h"
#include "world/brand_split.h"
#include "support/fakes.h"
#include "world/championship.h"

namespace tb {
namespace {

// Builds new games on a copy of the shipped sample pack and checks what comes out. The Sample
// fixture copies the assets and reads the pack's maindata into a running game. TakeOver starts a
// new game, pages through the promotion chooser until the tile with the wanted initials is
// selected, and confirms it. ExpectConsistent checks that every table holds whole records and that
// every promotion key, title name and worker name used in the game exists where it is looked up.
constexpr const char* kPack = "Zenthar Circuit";

// Every table a whole number of records, every key found where it is used.
void ExpectConsistent(const Game& g) {
  EXPECT_EQ(g.maindata.size(), md::kCurrentLength);
  // Promotions are one flat list with kPromotionStride entries per promotion; a remainder would
  // mean a cut-off record.
  EXPECT_EQ(g.promotions.size() % kPromotionStride, 0u);
  EXPECT_EQ(g.Championships.size() % championships::kStride, 0u);
  EXPECT_EQ(g.titlehistory.size() % titlehistory::kStride, 0u);
  EXPECT_EQ(g.newslist.size() % 12, 0u);
  EXPECT_EQ(g.promrel.size() % 12, 0u);
  EXPECT_EQ(g.calendar.size(), cal::kEntries);
  EXPECT_EQ(g.matches.size(), 200u);
  // Each roster list runs parallel to the names, so index i must be the same worker in every one
  // of them.
  for (const List* l : g.roster.Lists()) EXPECT_EQ(l->size(), g.roster.size());
  for (const List* l : {&g.WLGenders, &g.WLWins, &g.WLLosses, &g.momentum}) EXPECT_EQ(l->size(), g.WLNames.size());

  const std::string own = g.maindata[md::OwnPromotion];
  ASSERT_TRUE(FindPromotion(g.promotions, own)) << own;
  std::unordered_set<std::string> keys, names, titles;
  // The first entry of each block is the promotion's key; keys are collected first so the employer
  // and title checks below can look them up.
  for (std::size_t b = 0; b < g.promotions.size(); b += kPromotionStride) {
    EXPECT_TRUE(keys.insert(g.promotions[b]).second) << "duplicate key " << g.promotions[b];
  }
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    names.insert(g.roster.names[i]);
    const std::string& employer = g.roster.promotion[i];
    // "Free Agent" is the only employer allowed that is not a promotion key.
    EXPECT_TRUE(employer == "Free Agent" || keys.count(employer)) << g.roster.names[i] << " works for " << employer;
  }
  for (std::size_t b = 0; b < g.Championships.size(); b += championships::kStride) {
    EXPECT_TRUE(keys.count(g.Championships[b + championships::Promotion])) << g.Championships[b + 1];
    titles.insert(g.Championships[b + championships::Name]);
  }
  // Each history entry must name a title of the championships table, which is why the titles set
  // is filled above.
  for (std::size_t t = 0; t < g.titlehistory.size(); t += titlehistory::kStride)
    EXPECT_TRUE(titles.count(g.titlehistory[t + titlehistory::Title]));
  for (std::size_t i = 0; i < g.WLNames.size(); ++i) {
    auto w = g.roster.Find(g.WLNames[i]);
    ASSERT_TRUE(w) << g.WLNames[i];
    EXPECT_EQ(g.roster.promotion[*w], own);
  }
  std::size_t ownWorkers = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i) ownWorkers += g.roster.promotion[i] == own;
  // Together with the loop above this holds both ways: each row names a worker of the player's
  // promotion, and the counts match.
  EXPECT_EQ(g.WLNames.size(), ownWorkers);  // every worker of the player's roster has a row
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    // A feud slot with an empty type is unused; in a used one "-" marks an empty wrestler place.
    if (g.maindata[md::FeudType(k)].empty()) continue;
    for (std::size_t w : {md::FeudWrestler1(k), md::FeudWrestler2(k), md::FeudWrestler3(k), md::FeudWrestler4(k)})
      EXPECT_TRUE(g.maindata[w] == "-" || names.count(g.maindata[w])) << g.maindata[w];
  }
  EXPECT_EQ(g.fulldate, FullDate(g.date));
  EXPECT_NE(g.maindata[md::GameStartDate], "Unknown");
}

struct Sample {
  test::ScratchFolder dir;
  Game current;
  test::FakePrompter p;
  test::ScriptedRng rng{{0.3, 0.7, 0.1}};
  // The running game the new one starts from holds the pack's own maindata and its name as the
  // scenario.
  Sample() {
    dir.CopyAssets();
    EXPECT_TRUE(ReadListFile(dir.path() / "Data Packs" / kPack / "maindata.tb1", current.maindata));
    current.scenario = kPack;
  }
  // A new game taking over the promotion with those initials, built; nullopt when it fails.
  std::optional<NewGameSession> TakeOver(const std::string& key) {
    auto s = StartNewGame(current, dir.folder(), p, rng, "Sam Hart");
    if (!s) return std::nullopt;
    PromotionChooser c(*s, dir.folder());
    // The loop ends once the selection holds the wanted initials; when the key is on no page and
    // there is no next page it gives up instead of looping forever.
    while (s->SelectedFedInitials != key) {
      auto tiles = c.PageTiles();
      std::size_t k = 0;
      while (k < tiles.size() && tiles[k].initials != key) ++k;
      if (k < tiles.size()) c.SelectTile(k);
      else if (c.NextEnabled()) c.NextPage();
      else return std::nullopt;
    }
    if (c.Confirm(p, rng) != ConfirmResult::Built) return std::nullopt;
    return s;
  }
};

TEST(NewGameOnTheSamplePack, EveryPromotionCanBeTakenOver) {
  Sample f;
  // This first session only supplies the list of promotion initials to take over one by one.
  auto first = StartNewGame(f.current, f.dir.folder(), f.p, f.rng, "Sam Hart");
  ASSERT_TRUE(first);
  ASSERT_GE(first->feds.size(), 2u);
  for (const std::string& key : first->feds.FedInitials) {
    auto s = f.TakeOver(key);
    ASSERT_TRUE(s) << key;
    SCOPED_TRACE(key);
    ExpectConsistent(s->game);
    EXPECT_EQ(s->game.maindata[md::OwnPromotion], key);
    EXPECT_EQ(s->game.yourfedfile, key + ".fed");
  }
  // The fixture's prompter is shared by every takeover, so no step of any of them showed a
  // message.
  EXPECT_TRUE(f.p.shown.empty());
}

// A week into any promotion of the pack, its brands screen tells of no brand split that never
// was: a promotion without a split has no brands, and the flagship's split is years old.
TEST(NewGameOnTheSamplePack, TheBrandsScreenTellsOfNoSplitThatNeverWas) {
  Sample f;
  auto first = StartNewGame(f.current, f.dir.folder(), f.p, f.rng, "Sam Hart");
  ASSERT_TRUE(first);
  for (const std::string& key : first->feds.FedInitials) {
    auto s = f.TakeOver(key);
    ASSERT_TRUE(s) << key;
    // Seven calls of brandsplitdays move the brand split counts on by one week.
    for (int day = 0; day < 7; ++day) brandsplitdays(s->game);
    const auto b = FindPromotion(s->game.promotions, key);
    ASSERT_TRUE(b);
    const BrandSplitOpening o = PrepareBrandSplitScreen(s->game, f.dir.folder());
    if (s->game.promotions[*b + prom::RosterSplit] != "Yes") {
      EXPECT_FALSE(o.hasBrands) << key;
      EXPECT_EQ(o.generalText, "Your promotion does not currently have any Brands.") << key;
    } else {
      const std::size_t at = o.statusText.find("It has been ");
      ASSERT_NE(at, std::string::npos) << key;
      // The text after "It has been " (12 characters) starts with the number of days since the
      // split, which must be at least a year.
      EXPECT_GE(IntVal(o.statusText.substr(at + 12)), 365) << key << ": " << o.statusText;
    }
  }
}

// The pack starts on a Monday, ZPG's "Zenith Apex" day: the home panel shows the show's logo
// on the first day.
TEST(NewGameOnTheSamplePack, TheFirstDaysWeeklyShowShowsItsLogo) {
  Sample f;
  auto s = f.TakeOver("ZPG");
  ASSERT_TRUE(s);
  const Game& g = s->game;
  ASSERT_EQ(g.date.day, "Monday");
  EXPECT_EQ(g.maindata[md::TodayShow1], "Zenith Apex");
  const TodayPanel panel = TodayPanelOf(g, f.dir.folder());
  EXPECT_EQ(panel.text, "Today's Show\r\n\r\nZenith Apex");
  EXPECT_EQ(panel.logo, f.dir.path() / "Data Packs" / kPack / "Images" / "zpg_show1.jpg");
}

TEST(NewGameOnTheSamplePack, AFoundedPromotionJoinsTheWorld) {
  Sample f;
  // The founding uses a prompter and random source of its own, apart from the fixture's.
  test::FakePrompter p;
  test::ScriptedRng rng({0.5});
  NewIndieAnswers a{"Sam Hart", "Harbour Wrestling", "Other", "HBW", "Harbour Crown", "Harbour Champion", "Male"};
  auto s = StartNewIndie(f.current, f.dir.folder(), p, rng, a);
  ASSERT_TRUE(s);
  PromotionChooser c(*s, f.dir.folder());
  ASSERT_EQ(c.Confirm(p, rng), ConfirmResult::Built);
  ExpectConsistent(s->game);
  EXPECT_FALSE(c.Built()->recap);
  EXPECT_TRUE(p.shown.empty());
}

}  // namespace
}  // namespace tb
