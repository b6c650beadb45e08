/*
 * Checks the champions screen model, which turns a game's championship table into filtered title
 * lists and pages them eight to a screen with tiles, pictures, buttons and captions. Each test
 * builds a game with HomeGame and AddTitle, takes filters from FillTitleCombos, derives the lists
 * with FillTempLists, and renders a ChampionsView with showchampionsscreen. The ChampionsPage
 * passed in is the only paging state. NextChampionsPage, PrevChampionsPage and KeepPageInList move
 * it between renders. The scratch folder holds the files that picture lookups search.
 */
#include "world/champions_model.h"

#include <gtest/gtest.h>

#include "data/championship.h"
#include "support/fakes.h"
#include "home/home_fixture.h"

namespace tb {
namespace {

using test::AddTitle;
using test::HomeGame;

// Uses the filters exactly as FillTitleCombos fills them, so the list holds what the screen shows
// before the player touches a filter.
TitleLists ListFor(const Game& g, const GameFolder& folder) { return FillTempLists(g, folder, FillTitleCombos(g)); }

TEST(ChampionsModel, PagesOfEight) {
  test::ScratchFolder scratch;
  // Each pair is a title count and the page count expected at eight titles a page, with at least
  // one page: 0 gives 1, 8 gives 1, 9 gives 2, 16 gives 2 and 17 gives 3.
  const std::pair<int, int> cases[] = {{0, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
  for (auto [titles, pages] : cases) {
    Game g = HomeGame();
    for (int i = 0; i < titles; ++i) AddTitle(g, "ZCW", "T" + std::to_string(i), "U", "Holder");
    TitleLists lists = ListFor(g, scratch.folder());
    ChampionsPage page;
    ChampionsView v = showchampionsscreen(g, scratch.folder(), lists, page, "ZCW", ChampionsMode::Home);
    EXPECT_EQ(v.pageCount, pages) << titles;
    EXPECT_EQ(v.pageLine, "Page 1 of " + std::to_string(pages));
    EXPECT_FALSE(v.prevEnabled);
    EXPECT_EQ(v.nextEnabled, pages != 1) << titles;
    // The eighth tile, index 7, is shown only when the first page is full.
    EXPECT_EQ(v.tiles[7].shown, titles >= 8);
    // Advancing succeeds only when another page exists, and it moves the page for the render
    // below, so the nine-title case then draws page two.
    EXPECT_EQ(NextChampionsPage(page, lists), titles > 8) << titles;
    // Nine titles leave a single title on page two: only tile 0 is shown, previous is enabled and
    // next is not. Stepping back succeeds once and then fails on page one.
    if (titles == 9) {
      v = showchampionsscreen(g, scratch.folder(), lists, page, "ZCW", ChampionsMode::Home);
      EXPECT_TRUE(v.tiles[0].shown);
      EXPECT_FALSE(v.tiles[1].shown);
      EXPECT_TRUE(v.prevEnabled);
      EXPECT_FALSE(v.nextEnabled);
      EXPECT_TRUE(PrevChampionsPage(page));
      EXPECT_FALSE(PrevChampionsPage(page));
    }
  }
}

TEST(ChampionsModel, RetiringTheLastTitleOfTheLastPageShowsThePageBefore) {
  test::ScratchFolder scratch;
  Game g = HomeGame();
  for (int i = 0; i < 9; ++i) AddTitle(g, "ZCW", "T" + std::to_string(i), "U", "Holder");
  ChampionsPage page;
  ASSERT_TRUE(NextChampionsPage(page, ListFor(g, scratch.folder())));
  // Dropping one record's width of fields from the end removes the last title, leaving eight
  // titles and so one page while the page still points at page two.
  g.Championships.resize(g.Championships.size() - championships::kStride);
  TitleLists lists = ListFor(g, scratch.folder());
  // KeepPageInList pulls the page back into the shortened list, so the view shows page one of one
  // with all eight tiles and no next page.
  KeepPageInList(page, lists);
  ChampionsView v = showchampionsscreen(g, scratch.folder(), lists, page, "ZCW", ChampionsMode::Home);
  EXPECT_EQ(v.pageLine, "Page 1 of 1");
  EXPECT_TRUE(v.tiles[7].shown);
  EXPECT_FALSE(v.nextEnabled);
}

TEST(ChampionsModel, OrderPicturesInterimCopiesAndLongHolders) {
  test::ScratchFolder scratch;
  scratch.WriteList("Data Packs/Sample/Images/People/Cy.jpg", {"x"});
  Game g = HomeGame();
  // With automatic profile pictures on, the holder Cy is expected to be matched to Cy.jpg, which
  // the scratch data pack holds.
  g.maindata[md::AutoProfilePicture] = "On";
  AddTitle(g, "ZCW", "Mid", "M", "Ana");
  AddTitle(g, "ZCW", "Trios", "U", "Three Ways", "<TYP=TRIO><GEN=A><TITLE>");
  AddTitle(g, "ZCW", "Pairs", "U", "Vacant", "<TYP=TAG><GEN=M><TITLE>");
  AddTitle(g, "ZCW", "Top", "U", std::string(50, 'x'), "<TYP=SING><GEN=M><TITLE><HASINT>");
  AddTitle(g, "ZCW", "Top Interim", "L", "Cy", "<TYP=SING><GEN=M><TITLE><INTERIM=Top>");
  AddTitle(g, "ZCW", "No Type", "U", "Ed", "<GEN=M>");
  AddTitle(g, "RIV", "Theirs", "U", "Fy");
  TitleLists lists = ListFor(g, scratch.folder());
  // The ten entries are five titles, each as its line and then its holder's. RIV's title and the
  // "No Type" title are absent. The order is the upper singles title, its interim copy right after
  // it, then the tag title, the trios title and the midcard title. A 50-character holder becomes
  // its first 47 characters plus "...".
  ASSERT_EQ(lists.titles.size(), 10u);
  EXPECT_EQ(lists.titles[0], "Top Champion");
  EXPECT_EQ(lists.titles[1], std::string(47, 'x') + "...");
  EXPECT_EQ(lists.titles[2], "Top Interim Champion");
  EXPECT_EQ(lists.titles[4], "Pairs Champion");
  EXPECT_EQ(lists.titles[6], "Trios Champion");
  EXPECT_EQ(lists.titles[8], "Mid Champion");
  // Three picture entries per listed title, in title order. Cy.jpg sits in the interim title's
  // third entry and reaches tile 1's third person below.
  EXPECT_EQ(lists.pictures, (List{"-", "-", "", "-", "-", "Cy.jpg", "-", "-", "-", "", "", "", "-", "-", ""}));

  ChampionsView v = showchampionsscreen(g, scratch.folder(), lists, {}, "ZCW", ChampionsMode::Home);
  EXPECT_TRUE(v.tiles[1].people[2].shown);
  EXPECT_EQ(v.tiles[1].people[2].picture, scratch.path() / "Data Packs/Sample/Images/People/Cy.jpg");
  EXPECT_FALSE(v.tiles[1].people[1].shown);
  EXPECT_TRUE(v.tiles[0].people[2].shown);
  EXPECT_FALSE(v.tiles[0].people[2].picture);  // not found: the placeholder
  EXPECT_FALSE(v.tiles[2].people[2].shown);    // vacant
  EXPECT_FALSE(v.tiles[0].belt);              // "-": the default belt

  // The card level filter keeps an interim copy with its parent only.
  TitleFilters f = FillTitleCombos(g);
  f.cardLevel = 4;  // "Upper Card Titles"
  // Eight entries are four titles: Top, Pairs and Trios, plus the interim copy, whose own card
  // level "L" would not match.
  EXPECT_EQ(FillTempLists(g, scratch.folder(), f).titles.size(), 8u);
  f.cardLevel = 1;  // "Lower Card Titles"
  // With only the interim copy at card level "L", the lower-card filter lists nothing, because the
  // copy goes only where its parent goes.
  EXPECT_TRUE(FillTempLists(g, scratch.folder(), f).titles.empty());
}

TEST(ChampionsModel, FiltersAndModes) {
  test::ScratchFolder scratch;
  Game g = HomeGame();
  TitleFilters f = FillTitleCombos(g);
  EXPECT_EQ(f.promotions, (std::vector<std::string>{"ZCW"}));
  EXPECT_EQ(f.brands, (std::vector<std::string>{"All Brands"}));
  EXPECT_FALSE(f.brandEnabled);

  // Two rows of twelve relation fields each. RIV comes in through its row with ZCW, and GHOST is
  // not listed in the combo that follows.
  g.promrel = {"ZCW", "RIV", "OWN", "-", "", "", "", "", "", "", "", "",
               "GHOST", "ZCW", "-", "OWN", "", "", "", "", "", "", "", ""};
  const std::size_t b = test::OwnBase(g);
  g.promotions[b + prom::RosterSplit] = "Yes";
  g.promotions[b + prom::Brand1Name] = "Red";
  g.promotions[b + prom::Brand2Name] = "Blue";
  f = FillTitleCombos(g);
  // The promotion combo is ordered by name, and the selection stays on the player's ZCW.
  EXPECT_EQ(f.promotions, (std::vector<std::string>{"RIV", "ZCW"}));
  EXPECT_EQ(f.promotion, "ZCW");
  // The split roster with two named brands turns the single "All Brands" item into four items and
  // enables the brand combo.
  EXPECT_EQ(f.brands, (std::vector<std::string>{"All Brands", "Red Brand", "Blue Brand", "Dual Brand"}));
  EXPECT_TRUE(f.brandEnabled);

  AddTitle(g, "ZCW", "Both", "U", "Ana");
  AddTitle(g, "ZCW", "RedOnly", "U", "Bo");
  // Sets the Brand field of the last-added title, RedOnly, to "Brand 1". Both keeps no brand of
  // its own.
  g.Championships[g.Championships.size() - 20 + championships::Brand] = "Brand 1";
  f.brand = 3;  // "Dual Brand"
  TitleLists lists = FillTempLists(g, scratch.folder(), f);
  // Under "Dual Brand" only Both is left: one title line and its holder, so the title tied to
  // Brand 1 is dropped.
  ASSERT_EQ(lists.titles.size(), 2u);
  EXPECT_EQ(lists.titles[0], "Both Champion");

  // Adding is disabled both when another promotion's titles are shown and in Booking mode. Booking
  // mode also hides help and relabels the back button.
  ChampionsView v = showchampionsscreen(g, scratch.folder(), lists, {}, "RIV", ChampionsMode::Home);
  EXPECT_FALSE(v.addEnabled);
  v = showchampionsscreen(g, scratch.folder(), lists, {}, "ZCW", ChampionsMode::Booking);
  EXPECT_FALSE(v.addEnabled);
  EXPECT_FALSE(v.helpShown);
  EXPECT_EQ(v.backCaption, "Back To Booking");
}

// The gender filter's items after "No Gender Filter" stand for the titles' genders in their
// order, the last of them too.
TEST(ChampionsModel, TheGenderFilterListsTheTitlesOfEachGender) {
  test::ScratchFolder scratch;
  Game g = HomeGame();
  AddTitle(g, "ZCW", "Men", "U", "Ana", "<TYP=SING><GEN=M><WEI=A><TITLE>");
  AddTitle(g, "ZCW", "Women", "U", "Bo", "<TYP=SING><GEN=F><WEI=A><TITLE>");
  AddTitle(g, "ZCW", "Open", "U", "Cy", "<TYP=SING><GEN=A><WEI=A><TITLE>");
  ASSERT_EQ(GenderItems().size(), kTitleGenders.size() + 1);
  // Each title's line, then its holder's.
  const std::vector<std::vector<std::string>> listed = {
      {"Men Champion", "Ana", "Women Champion", "Bo", "Open Champion", "Cy"},
      {"Men Champion", "Ana"},
      {"Women Champion", "Bo"},
      {"Open Champion", "Cy"}};
  // The filter's gender index runs straight over the rows of `listed`. Index 0 lists all three
  // titles, and each later index lists one title. The filters are refilled each pass so that only
  // the gender differs.
  for (std::size_t gender = 0; gender < listed.size(); ++gender) {
    TitleFilters f = FillTitleCombos(g);
    f.gender = static_cast<int>(gender);
    EXPECT_EQ(FillTempLists(g, scratch.folder(), f).titles, listed[gender]) << GenderItems()[gender];
  }
}

}  // namespace
}  // namespace tb
