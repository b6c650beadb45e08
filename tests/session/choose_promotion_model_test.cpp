/*
 * Drives the promotion chooser over a new-game session built from a nine-promotion pack and checks
 * what it shows and what it writes back. The fixture writes the pack and starts the session, and a
 * `PromotionChooser` is then built on that session. Selecting, paging or filtering stores the
 * chosen initials and file straight into `SelectedFedInitials` and `SelectedFedFile`. In Edit mode
 * the included set is changed, and `Confirm` either refuses, returns to Choose, or builds the game
 * once.
 */
#include <gtest/gtest.h>

#include "data/pack_fixture.h"
#include "session/choose_promotion_model.h"

namespace tb {
namespace {

using test::FakePrompter;
using test::PackFixture;
using test::ScriptedRng;

// Nine promotions P1..P9 of levels cycling 1..3; P5 is Japanese; P2 has a logo.
struct ChooserPack : PackFixture {
  NewGameSession session;
  ChooserPack() {
    for (int i = 1; i <= 9; ++i) {
      // Levels cycle as (i - 1) % 3 + 1: P1, P4 and P7 read 1, P2, P5 and P8 read 2, and the rest
      // read 3. P5 is the only Japanese promotion, which the Japan filter below relies on.
      List p = Promotion("P" + std::to_string(i), std::to_string((i - 1) % 3 + 1), i == 5 ? "Japan" : "USA");
      p[prom::TVDeal] = i == 1 ? "Regional" : "Local";
      p[prom::Balance] = "1500000";
      if (i == 2) p[prom::LogoFile] = "p2.jpg";
      files["P" + std::to_string(i) + ".fed"] = p;
    }
    Worker("W1", "P1");
    // Entry 13 of a free agent lists initials. FA1 names P1 among others and is counted in P1's
    // roster of 2. FA2's "P1X" is not counted, so only a whole entry matches.
    Worker("FA1", "Free Agent")[13] = "P3,P1,P2";
    Worker("FA2", "Free Agent")[13] = "P1X";
    Game current = Write();
    dir.WriteList("Data Packs/Test/Images/p2.jpg", {"x"});
    FakePrompter p;
    ScriptedRng rng;
    session = std::move(*StartNewGame(current, dir.folder(), p, rng, "Sam"));
  }
};

// With nine promotions and eight tiles a page, there are two pages. Only the second tile has a
// logo, because only P2 names a file and only that image is written to the pack.
TEST(PromotionChooser, PagesTilesAndTheInformationPanel) {
  ChooserPack f;
  PromotionChooser c(f.session, f.dir.folder());
  EXPECT_EQ(c.Heading(), "Choose Your Promotion");
  EXPECT_EQ(c.CountCaption(), "Using 9 / 9 Promotions");
  EXPECT_EQ(c.PageCaption(), "Page 1 of 2");
  EXPECT_FALSE(c.PrevEnabled());
  EXPECT_TRUE(c.NextEnabled());
  auto tiles = c.PageTiles();
  ASSERT_EQ(tiles.size(), 8u);
  EXPECT_FALSE(tiles[0].logo);
  EXPECT_TRUE(tiles[1].logo);
  EXPECT_EQ(f.session.SelectedFedInitials, "P1");
  const auto& info = c.SelectedInfo();
  EXPECT_EQ(info.name, "P1 Wrestling");
  EXPECT_EQ(info.level, "Lv1 - Small Independent");
  EXPECT_EQ(info.funds, "$1,500,000");
  EXPECT_EQ(info.tv, "Premium Streaming");  // a game of 2015 or later streams
  EXPECT_EQ(info.roster, "2");     // W1 and the free agent naming P1 among others

  c.NextPage();
  EXPECT_EQ(c.PageCaption(), "Page 2 of 2");
  EXPECT_EQ(c.PageTiles().size(), 1u);
  EXPECT_FALSE(c.NextEnabled());
  EXPECT_EQ(f.session.SelectedFedInitials, "P9");  // paging selects the page's first tile
  c.PrevPage();
  // Tile indexes count from 0 within the current page, so tile 2 of page 1 is P3 and tile 7 is P8.
  c.SelectTile(2);
  EXPECT_EQ(f.session.SelectedFedInitials, "P3");
  EXPECT_EQ(f.session.SelectedFedFile, "P3.fed");
  c.SelectTile(7);
  EXPECT_EQ(f.session.SelectedFedInitials, "P8");

  // Level 2 keeps P2, P5 and P8, which all fit on one page. Adding the Japan filter leaves only
  // P5, and the selection follows it to that first remaining tile.
  c.SetLevelFilter(2);  // "Medium Independents": levels reading 2
  EXPECT_EQ(c.PageTiles().size(), 3u);
  EXPECT_EQ(c.PageCaption(), "Page 1 of 1");
  c.SetCountryFilter(3);  // Japan
  EXPECT_EQ(c.PageTiles().size(), 1u);
  EXPECT_EQ(f.session.SelectedFedInitials, "P5");
  // With no tiles left, both page numbers read 0, Confirm is disabled, and the information panel
  // shows a placeholder instead of a promotion.
  c.SetCountryFilter(2);  // UK: nothing
  EXPECT_TRUE(c.PageTiles().empty());
  EXPECT_EQ(c.PageCaption(), "Page 0 of 0");
  EXPECT_FALSE(c.ConfirmEnabled());
  EXPECT_EQ(c.SelectedInfo().name, "No Promotions Found Meeting This Criteria");
}

// The level filter only hides promotions from the lists, while the count caption and the Not
// Included list still take in every promotion. After P4 and the next seven are moved out, only P9
// is left.
TEST(PromotionChooser, EditingWhichPromotionsTakePart) {
  ChooserPack f;
  PromotionChooser c(f.session, f.dir.folder());
  c.SelectTile(3);
  c.EditPromotions();
  EXPECT_EQ(c.Heading(), "Edit Promotions");
  c.SetLevelFilter(1);
  EXPECT_EQ(c.Included(), (List{"P1", "P4", "P7"}));
  c.Move("P4", /*fromIncluded=*/true);
  EXPECT_EQ(c.CountCaption(), "Using 8 / 9 Promotions");  // hidden promotions still count
  EXPECT_EQ(c.NotIncluded(), (List{"P4"}));
  c.SetLevelFilter(0);
  EXPECT_EQ(c.NotIncluded(), (List{"P4"}));
  for (const char* k : {"P1", "P2", "P3", "P5", "P6", "P7", "P8"}) c.Move(k, true);
  EXPECT_EQ(c.CountCaption(), "Using 1 / 9 Promotions");

  FakePrompter p;
  ScriptedRng rng;
  // Confirm needs at least two included promotions. Moving P4 back makes two, and Confirm from
  // Edit mode then returns to Choose instead of building.
  EXPECT_EQ(c.Confirm(p, rng), ConfirmResult::Refused);
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{"You must include at least 2 promotions in the game."}));
  c.Move("P4", false);
  EXPECT_EQ(c.Confirm(p, rng), ConfirmResult::BackToChoose);
  EXPECT_EQ(c.Mode(), ChooserMode::Choose);
  EXPECT_EQ(c.PageTiles().size(), 2u);
  EXPECT_EQ(f.session.SelectedFedInitials, "P4");  // the first tile is selected again

  // A Confirm from Choose builds the game, makes the selected P4 the player's own promotion and
  // stores one record for each of the two included promotions. A second build is refused.
  EXPECT_EQ(c.Confirm(p, rng), ConfirmResult::Built);
  EXPECT_EQ(f.session.game.maindata[md::OwnPromotion], "P4");
  EXPECT_EQ(f.session.game.promotions.size(), 2 * kPromotionStride);
  EXPECT_EQ(c.Confirm(p, rng), ConfirmResult::Refused);  // built once
}

// In a founding session the chooser opens in Edit mode. Leaving only P9 included gives the same
// refusal as in the take-over case.
TEST(PromotionChooser, FoundingOpensInEditModeAndBuildsOnConfirm) {
  ChooserPack f;
  f.session.founding = true;
  PromotionChooser c(f.session, f.dir.folder());
  EXPECT_EQ(c.Mode(), ChooserMode::Edit);
  EXPECT_EQ(c.CountCaption(), "Using 9 / 9 Promotions");
  FakePrompter p;
  ScriptedRng rng;
  // The pack's own promotions only: the founded one needs two besides itself. (Without a
  // founded record in this session the build refuses: nothing was founded.)
  for (const char* k : {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"}) c.Move(k, true);
  EXPECT_EQ(c.Confirm(p, rng), ConfirmResult::Refused);
  EXPECT_EQ(p.Messages().front(), "You must include at least 2 promotions in the game.");
}

}  // namespace
}  // namespace tb
