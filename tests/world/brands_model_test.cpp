/*
 * Drives BrandsModel, the brand split screen, through the calls a user's clicks would make: naming
 * brands, choosing logos, pressing the split button, and running a whole draft from settings to
 * completion. BrandsFixture opens a RosterModel and the BrandsModel over a game built by
 * DraftWorld inside a scratch folder. FakePrompter scripts the answers to input boxes and
 * questions and records what was shown. A draft passes through views and phases in order:
 * HoldDraft, ConfirmChoices, optional Advanced and exclusions, StartDraft, then Continue and tick
 * for each pick, until a last Continue writes the result. Tables snapshots the game so a test can
 * show that nothing is written before that last step or after a cancel.
 */
#include "world/brands_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "data/news.h"
#include "support/fakes.h"
#include "world/brand_split.h"
#include "world/draft_fixture.h"

namespace tb {
namespace {

using test::DraftWorld;
using test::Prom;
using test::SetProm;

struct BrandsFixture {
  test::ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  Game g;
  test::FakePrompter prompter;
  RosterModel roster;
  BrandsModel m;
  // The fixture holds a scratch folder, a GameFolder rooted in it, and a game with the given
  // number of wrestlers. Open must come after any change to the game, because both the roster
  // model and the screen read the game when they open.
  explicit BrandsFixture(int wrestlers = 40) : g(DraftWorld(wrestlers)) {}
  void Open() {
    roster.OpenFromHome(g);
    m.Open(PrepareBrandSplitScreen(g, folder));
  }
};

// The tables a draft must not touch before its completion.
struct Tables {
  Roster roster;
  List promotions, maindata, newslist, wl;
  explicit Tables(const Game& g)
      : roster(g.roster), promotions(g.promotions), maindata(g.maindata), newslist(g.newslist), wl(g.WLNames) {}
  // Of the roster, only the brand, promotion and morale columns are compared. The promotions,
  // maindata, inbox and WLNames tables are compared whole.
  bool operator==(const Tables& o) const {
    return roster.brand == o.roster.brand && roster.promotion == o.roster.promotion &&
           roster.morale == o.roster.morale && promotions == o.promotions && maindata == o.maindata &&
           newslist == o.newslist && wl == o.wl;
  }
};

// A dash as the first brand's name means no brands exist yet, so the edit button reads Create
// Brands and both split and draft are off. A 16-character name is refused and a 15-character one
// accepted. The same name twice is refused, but a name that differs only in case is taken.
// Creating brands resets the days since the split from 12 to a dash.
TEST(BrandNames, CreateBrandsChecksLengthAndSameness) {
  BrandsFixture f;
  SetProm(f.g, 0, prom::Brand1Name, "-");
  f.g.maindata[md::DaysSinceBrandSplit] = "12";
  f.Open();
  EXPECT_EQ(f.m.EditCaption(), "Create Brands");
  EXPECT_FALSE(f.m.SplitEnabled());
  EXPECT_FALSE(f.m.DraftButtonEnabled());
  f.prompter.ExpectInput("Sixteen letters!");
  f.prompter.ExpectInput("Fifteen letters");
  f.prompter.ExpectInput("Fifteen letters");
  f.prompter.ExpectInput("fifteen\r\nletters");  // differs in case; the line break becomes a blank
  ASSERT_TRUE(f.m.NameBrands(f.g, f.folder, f.prompter, f.roster));
  EXPECT_EQ(f.prompter.Messages(), (std::vector<std::string>{kBrandNameTooLong, kBrandNamesEqual}));
  // The first prompt counts the brands it asks for and states the length limit.
  EXPECT_EQ(f.prompter.shown[0].text, "Enter a name for Brand 1 of 2.\n\nMax: 15 characters");
  EXPECT_EQ(f.prompter.shown[2].initial, "");  // asked again with an empty answer
  EXPECT_EQ(Prom(f.g, 0, prom::Brand1Name), "Fifteen letters");
  EXPECT_EQ(Prom(f.g, 0, prom::Brand2Name), "fifteen letters");
  // The roster model receives the second brand's name too, not only the game.
  EXPECT_EQ(f.roster.brandname2, "fifteen letters");
  EXPECT_EQ(f.g.maindata[md::DaysSinceBrandSplit], "-");
  EXPECT_EQ(f.m.EditCaption(), "Edit Brands");
  EXPECT_TRUE(f.m.StatusShown());
  EXPECT_EQ(f.m.Face().statusText, "Your Brand Split is currently turned off.");
  EXPECT_TRUE(f.m.SplitEnabled());
}

// The brand boxes as the input box delivers them: a marker word of the brand fields or a
// character the files cannot hold is refused and asked again.
TEST(BrandNames, HostileNamesAreRefusedAndAskedAgain) {
  BrandsFixture f;
  f.Open();
  // The five answers in turn: "Both Brands" is refused; "Green" is taken for the first brand;
  // "All" with a line break is refused as "All"; the fourth answer is refused for its characters;
  // and " Gold " is taken for the second brand with its outer blanks removed.
  for (const char* typed : {"Both Brands", "Green", "All\r\n", "\xE5\xA4\xA9", " Gold "}) f.prompter.ExpectInput(typed);
  ASSERT_TRUE(f.m.NameBrands(f.g, f.folder, f.prompter, f.roster));
  const auto shown = f.prompter.Messages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[0].find("Brand name cannot be \"Both Brands\""), std::string::npos) << shown[0];
  EXPECT_NE(shown[1].find("Brand name cannot be \"All\""), std::string::npos) << shown[1];
  EXPECT_NE(shown[2].find("holds a character the game cannot store"), std::string::npos) << shown[2];
  EXPECT_EQ(Prom(f.g, 0, prom::Brand1Name), "Green");
  EXPECT_EQ(Prom(f.g, 0, prom::Brand2Name), "Gold");
}

// With brands already named, each prompt confirms a name and starts from the stored one. An empty
// second answer cancels the whole edit, so the first brand keeps its stored name even though
// "Green" was typed.
TEST(BrandNames, AnEmptySecondAnswerLeavesBothNames) {
  BrandsFixture f;
  f.g.maindata[md::DaysSinceBrandSplit] = "7";
  f.Open();
  f.prompter.ExpectInput("Green");
  f.prompter.ExpectInput("");
  EXPECT_FALSE(f.m.NameBrands(f.g, f.folder, f.prompter, f.roster));
  EXPECT_EQ(f.prompter.shown[0].text, "Confirm the name for Brand 1.\n\nMax: 15 characters");
  EXPECT_EQ(f.prompter.shown[0].initial, "Red");
  EXPECT_EQ(f.prompter.shown[1].initial, "Blue");
  EXPECT_EQ(Prom(f.g, 0, prom::Brand1Name), "Red");
  // Editing changes the names only.
  f.prompter.ExpectInput("Green");
  // A null answer stands for the cancel button and also returns false without storing anything.
  f.prompter.ExpectInput(std::nullopt);
  EXPECT_FALSE(f.m.NameBrands(f.g, f.folder, f.prompter, f.roster));
  f.prompter.ExpectInput("Green");
  f.prompter.ExpectInput("Gold");
  EXPECT_TRUE(f.m.NameBrands(f.g, f.folder, f.prompter, f.roster));
  EXPECT_EQ(Prom(f.g, 0, prom::Brand2Name), "Gold");
  // Editing names leaves the days since the split alone, unlike creating brands.
  EXPECT_EQ(f.g.maindata[md::DaysSinceBrandSplit], "7");
  EXPECT_EQ(f.m.Face().brand1Name, "Green");
}

// Of the four files, only the three with image extensions are listed, sorted by name and matched
// regardless of case. A stored logo whose file is missing is shown as none and preselects nothing.
// An existing logo is preselected by its index in the list.
TEST(BrandLogos, ThePickerListsTheFolderAfreshAndStoresOnlyTheChosenBrand) {
  BrandsFixture f;
  f.g.maindata[md::ImagesFolder] = "Data Packs\\Pack\\Images\\";
  f.g.maindata[md::DataPackName] = "Pack";
  const auto dir = f.scratch.path() / "Data Packs" / "Pack" / "Images";
  std::filesystem::create_directories(dir);
  for (const char* file : {"b.jpg", "a.GIF", "notes.txt", "c.bmp"}) std::ofstream(dir / file) << "x";
  SetProm(f.g, 0, prom::Brand1LogoFile, "gone.jpg");  // stored, missing on disk
  SetProm(f.g, 0, prom::Brand2LogoFile, "b.jpg");
  f.Open();
  EXPECT_EQ(f.m.LogoFile(1), "");
  EXPECT_EQ(f.m.LogoFile(2), "b.jpg");

  ASSERT_TRUE(f.m.OpenLogoPicker(2, f.g, f.folder, f.prompter));
  EXPECT_EQ(f.m.View(), BrandsView::LogoPicker);
  EXPECT_EQ(f.m.PickerHeading(), "Select Image File For Brand 2 Logo");
  EXPECT_EQ(f.m.PickerLocation(), "Location: 'Images' folder of the 'Pack' Data Pack");
  EXPECT_EQ(f.m.PickerFiles(), (std::vector<std::string>{"a.GIF", "b.jpg", "c.bmp"}));
  EXPECT_EQ(f.m.PickerSelected(), 1);
  // Back is disabled while the picker is open, so ConfirmLogo is the way out. Confirming the logo
  // already set keeps both brands' stored files.
  EXPECT_FALSE(f.m.BackEnabled());
  EXPECT_TRUE(f.m.ConfirmLogo(f.g, f.prompter));  // the current logo again
  EXPECT_EQ(Prom(f.g, 0, prom::Brand2LogoFile), "b.jpg");
  EXPECT_EQ(Prom(f.g, 0, prom::Brand1LogoFile), "gone.jpg");

  // A file created after the first opening appears on the next one, so the list is read from disk
  // each time the picker opens.
  std::ofstream(dir / "d.jpg") << "x";
  ASSERT_TRUE(f.m.OpenLogoPicker(1, f.g, f.folder, f.prompter));
  EXPECT_EQ(f.m.PickerFiles().size(), 4u);
  EXPECT_EQ(f.m.PickerSelected(), -1);
  // With no file selected, confirming shows kNoLogoChosen and keeps the picker open.
  EXPECT_FALSE(f.m.ConfirmLogo(f.g, f.prompter));
  EXPECT_EQ(f.prompter.Messages(), std::vector<std::string>{kNoLogoChosen});
  EXPECT_EQ(f.m.View(), BrandsView::LogoPicker);
  f.m.ChoosePickerFile(3);
  EXPECT_EQ(f.m.PickerPreview(), dir / "d.jpg");
  EXPECT_TRUE(f.m.ConfirmLogo(f.g, f.prompter));
  EXPECT_EQ(Prom(f.g, 0, prom::Brand1LogoFile), "d.jpg");
  EXPECT_EQ(f.m.LogoFile(1), "d.jpg");
  EXPECT_EQ(f.m.View(), BrandsView::Brands);

  // A missing images folder stops the picker before it opens. The message joins the game folder
  // and the stored relative path, and the view stays on the brands.
  f.g.maindata[md::ImagesFolder] = "Data Packs\\Lost\\Images\\";
  EXPECT_FALSE(f.m.OpenLogoPicker(1, f.g, f.folder, f.prompter));
  EXPECT_EQ(f.prompter.Messages().back(),
            "The Images location '" + f.scratch.path().string() +
                "/Data Packs\\Lost\\Images\\' cannot be found.\n\nIt is recommended that you have the Data Pack which "
                "is linked to this saved game within your Data Packs folder.");
  EXPECT_EQ(f.m.View(), BrandsView::Brands);
}

// The same button splits when no split is on and ends the split when one is. The first press asks
// nothing and reports kSplitDone; the second asks and, answered yes, ends the split. Both presses
// update the roster model's split flag and its filter entries, and the status text reports 0 days
// each time.
TEST(BrandSplitButton, InstantSplitThenEndRefreshTheScreenAndTheRoster) {
  BrandsFixture f;
  f.Open();
  StdRng rng(9);
  f.m.SplitButton(f.g, f.folder, rng, f.prompter, f.roster);
  EXPECT_EQ(f.prompter.Messages(), std::vector<std::string>{kSplitDone});
  EXPECT_EQ(f.m.SplitCaption(), "End Split");
  EXPECT_EQ(f.m.Face().statusText,
            "Your Brand Split is currently Active.\n\nIt has been 0 days since your last Brand Split/Draft.");
  EXPECT_EQ(f.roster.rostersplityesno, "Yes");
  const auto& entries = f.roster.Entries();
  EXPECT_NE(std::find(entries.begin(), entries.end(), "View Red Roster Only"), entries.end());
  f.prompter.ExpectAsk(true);
  f.m.SplitButton(f.g, f.folder, rng, f.prompter, f.roster);
  EXPECT_EQ(f.m.SplitCaption(), "Instant Split");
  EXPECT_EQ(f.roster.rostersplityesno, "No");
  EXPECT_EQ(f.m.Face().statusText,
            "Your Brand Split is currently turned off.\n\nIt has been 0 days since your last Brand Split ended.");
}

// A draft needs forty wrestlers, like the instant split. With 40, the defaults are 16 offered pick
// counts and 10 picks. Excluding down to 9 eligible is refused with kFieldTooSmall. Ten eligible
// is accepted, shows 30 excluded, and the picks drop to 5.
TEST(DraftSettings, HoldDraftNeedsFortyAndTheExclusionsKeepTen) {
  BrandsFixture small(39);
  small.Open();
  EXPECT_FALSE(small.m.HoldDraft(small.g, small.prompter));
  EXPECT_EQ(small.prompter.Messages(), std::vector<std::string>{kDraftTooFew});
  EXPECT_EQ(small.m.View(), BrandsView::Brands);

  BrandsFixture f;
  f.Open();
  ASSERT_TRUE(f.m.HoldDraft(f.g, f.prompter));
  EXPECT_EQ(f.m.Heading(), "Draft");
  EXPECT_EQ(f.m.DraftCaption(), "Cancel Draft");
  EXPECT_EQ(f.m.GeneralText(), "Who will make the Draft picks for each Brand?");
  // While a draft is being set up, editing, splitting and going back are all disabled.
  EXPECT_FALSE(f.m.EditEnabled() || f.m.SplitEnabled() || f.m.BackEnabled());
  f.m.ConfirmChoices(f.g);
  EXPECT_EQ(f.m.View(), BrandsView::Settings);
  EXPECT_EQ(f.m.PickChoices().size(), 16u);
  EXPECT_EQ(f.m.Picks(), "10");
  EXPECT_EQ(f.m.ExclusionsCaption(), "Set Exclusions (0)");
  EXPECT_EQ(f.m.AdvancedCaption(), "Advanced");
  f.m.SetExclusions();
  while (f.m.Eligible().size() > 9) f.m.Exclude(0);
  EXPECT_FALSE(f.m.ConfirmExclusions(f.g, f.prompter));
  EXPECT_EQ(f.prompter.Messages().back(), kFieldTooSmall);
  EXPECT_EQ(f.m.View(), BrandsView::Exclusions);
  f.m.Include(0);
  EXPECT_TRUE(f.m.ConfirmExclusions(f.g, f.prompter));
  EXPECT_EQ(f.m.ExclusionsCaption(), "Set Exclusions (30)");
  EXPECT_EQ(f.m.Picks(), "5");
  // Cancelling returns to the brands view and empties both the eligible and the excluded lists.
  f.m.CancelDraft(f.g, f.folder);
  EXPECT_EQ(f.m.View(), BrandsView::Brands);
  EXPECT_TRUE(f.m.Eligible().empty() && f.m.Excluded().empty());
  EXPECT_EQ(f.m.Face().sideText,
            "Click Edit Brands to rename them. Click on the images above the Brand names to set or change the Brand "
            "logos.\n\nYou can activate a Brand Split by clicking Hold Draft or Instant Split.");
}

// Ten workers of a partner promotion join the field once that promotion is checked, making 50
// eligible. The exclusion loop strips W-named wrestlers from either end of the eligible list: it
// takes the last one when that is a W, otherwise the first, until neither end is a W. Unchecking
// the partner then leaves no pick count to offer, so the draft cannot start and StartDraft stays
// on the settings view.
TEST(DraftSettings, StartDraftIsGreyedWhileNoNumberOfPicksIsOffered) {
  BrandsFixture f;
  for (int k = 0; k < 10; ++k) test::AddDraftWorker(f.g, {.name = "Dev" + Str(k), .promotion = "KGW"});
  f.Open();
  ASSERT_TRUE(f.m.HoldDraft(f.g, f.prompter));
  f.m.ConfirmChoices(f.g);
  f.m.Advanced();
  ASSERT_EQ(f.m.Partners(), std::vector<std::string>{"KGW"});
  f.m.CheckPartner(0, true);
  f.m.PartnersOK(f.g);
  EXPECT_EQ(f.m.AdvancedCaption(), "Advanced (+1)");
  EXPECT_EQ(f.m.Eligible().size(), 50u);
  f.m.SetExclusions();
  while (f.m.Eligible().front().rfind("W", 0) == 0 || f.m.Eligible().back().rfind("W", 0) == 0)
    f.m.Exclude(f.m.Eligible().back().rfind("W", 0) == 0 ? f.m.Eligible().size() - 1 : 0);
  ASSERT_TRUE(f.m.ConfirmExclusions(f.g, f.prompter));
  EXPECT_TRUE(f.m.CanStartDraft());
  f.m.Advanced();
  f.m.CheckPartner(0, false);
  f.m.PartnersOK(f.g);
  EXPECT_TRUE(f.m.PickChoices().empty());
  EXPECT_FALSE(f.m.CanStartDraft());
  StdRng rng(1);
  EXPECT_FALSE(f.m.StartDraft(f.g, f.folder, rng));
  EXPECT_EQ(f.m.View(), BrandsView::Settings);
  // The lottery choice survives the sub-views; a new Hold Draft starts with no promotion checked.
  f.m.SetLottery(false);
  f.m.Advanced();
  f.m.PartnersOK(f.g);
  EXPECT_FALSE(f.m.Lottery());
  f.m.CheckPartner(0, true);  // not in the promotions view: no effect
  f.m.Advanced();
  f.m.CheckPartner(0, true);
  f.m.CancelDraft(f.g, f.folder);
  ASSERT_TRUE(f.m.HoldDraft(f.g, f.prompter));
  EXPECT_EQ(f.m.PartnerChecks(), std::vector<bool>{false});
  EXPECT_EQ(f.m.AdvancedCaption(), "Advanced");
}

// Prepares a draft with the given pickers and picks; the start is left to the test.
void Prepare(BrandsFixture& f, Picker p1, Picker p2, const std::string& picks, bool lottery = true) {
  f.Open();
  ASSERT_TRUE(f.m.HoldDraft(f.g, f.prompter));
  f.m.SetPicker(1, p1);
  f.m.SetPicker(2, p2);
  f.m.ConfirmChoices(f.g);
  f.m.ChoosePicks(picks);
  f.m.SetLottery(lottery);
}

// Both brands pick automatically, 5 picks each, so the order holds 10 turns. The first brand has
// two titled power figures, and its announcements alternate between them in pick order. The second
// brand has a title with no figure, so its announcement uses the brand name instead. Ten picks
// from 40 leave 30 candidates, and only the final Continue writes the result, with the lottery
// placing the other 30 for a 20 and 20 split.
TEST(DraftRun, BothAutomaticRunsToCompletionByTheTick) {
  BrandsFixture f;
  SetProm(f.g, 0, prom::Brand1PowerFigure1, "Boss One");
  SetProm(f.g, 0, prom::Brand1PowerFigure1Title, "General Manager");
  SetProm(f.g, 0, prom::Brand1PowerFigure2, "Boss Two");
  SetProm(f.g, 0, prom::Brand1PowerFigure2Title, "Commissioner");
  SetProm(f.g, 0, prom::Brand2PowerFigure1Title, "Nobody");  // a title without a figure
  Prepare(f, Picker::Auto, Picker::Auto, "5");
  StdRng rng(4);
  const Tables before(f.g);
  ASSERT_TRUE(f.m.StartDraft(f.g, f.folder, rng));
  EXPECT_EQ(f.m.Phase(), DraftPhase::OrderDecided);
  EXPECT_EQ(f.m.PickOrderList().size(), 10u);
  EXPECT_EQ(f.m.SideText(),
            "There will be 5 picks by each Brand, taking it in turns.\n\nThe remaining contracted wrestlers will be "
            "assigned a Brand via the Supplemental Draft Lottery.");
  std::vector<std::string> announcers1;
  // Each Continue starts the timer with both buttons disabled, and each tick announces the pick.
  // The caption stops reading Continue once every pick has been made.
  while (f.m.ContinueCaption() == "Continue") {
    const int brand = f.m.PickOrderList().front();
    f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
    ASSERT_TRUE(f.m.TimerRunning());
    EXPECT_FALSE(f.m.ContinueEnabled());
    EXPECT_FALSE(f.m.DraftButtonEnabled());
    if (brand == 1) {
      announcers1.push_back(f.m.DraftLabel());
    } else {
      EXPECT_EQ(f.m.DraftLabel(), "The Blue Brand picks...");
    }
    f.m.tick(f.g, f.folder, rng);
    EXPECT_EQ(f.m.Phase(), DraftPhase::PickAnnounced);
  }
  EXPECT_EQ(announcers1, (std::vector<std::string>{"General Manager Boss One picks...", "Commissioner Boss Two picks...",
                                                   "General Manager Boss One picks...", "Commissioner Boss Two picks...",
                                                   "General Manager Boss One picks..."}));
  EXPECT_EQ(f.m.Candidates().size(), 30u);
  EXPECT_TRUE(Tables(f.g) == before);  // nothing written before the completion
  f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
  EXPECT_EQ(f.prompter.Messages(), std::vector<std::string>{kDraftDoneWithLottery});
  std::map<std::string, int> brands;
  for (const auto& b : f.g.roster.brand) ++brands[b];
  EXPECT_EQ(brands, (std::map<std::string, int>{{"Brand 1", 20}, {"Brand 2", 20}}));
  EXPECT_EQ(Prom(f.g, 0, prom::RosterSplit), "Yes");
  EXPECT_EQ(f.m.View(), BrandsView::Brands);
  EXPECT_EQ(f.m.SplitCaption(), "End Split");
  EXPECT_EQ(f.roster.rostersplityesno, "Yes");
  EXPECT_TRUE(f.m.Board().empty() && f.m.Candidates().empty());
}

// The second brand's second power figure is a non-wrestler with a picture, so the announcement
// shows that picture beside the second brand. The automatic pick then takes W39, whose picture
// replaces it. A candidate clicked during the player's pick shows its picture in the candidate
// place, or hides the picture if it has none or its field holds "None".
TEST(DraftRun, PicturesOfTheAnnouncerThePickAndTheCandidate) {
  BrandsFixture f;
  f.g.maindata[md::ImagesFolder] = "Images\\";
  const auto people = f.scratch.path() / "Images" / "People";
  std::filesystem::create_directories(people);
  for (const char* file : {"boss.jpg", "star.jpg"}) std::ofstream(people / file) << "x";
  const std::size_t boss = test::AddDraftWorker(f.g, {.name = "Boss One", .roles = "0"});
  f.g.roster.ProfilePic[boss] = "boss.jpg";
  f.g.roster.ProfilePic[39] = "star.jpg";  // W39, the best draw
  SetProm(f.g, 0, prom::Brand2PowerFigure2, "Boss One");
  SetProm(f.g, 0, prom::Brand2PowerFigure2Title, "Chairman");
  Prepare(f, Picker::You, Picker::Auto, "5");
  test::ScriptedRng rng({0.7});  // the player calls heads and loses: Blue picks first
  ASSERT_TRUE(f.m.StartDraft(f.g, f.folder, rng));
  f.m.CallToss(true, rng);
  ASSERT_EQ(f.m.PickOrderList().front(), 2);
  f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
  EXPECT_EQ(f.m.DraftLabel(), "Chairman Boss One picks...");
  EXPECT_EQ(f.m.PicturePlace(), DraftPicturePlace::BesideBrand2);
  EXPECT_EQ(f.m.Picture(), people / "boss.jpg");
  f.m.tick(f.g, f.folder, rng);
  EXPECT_EQ(f.m.DraftLabel(), "W39!");
  EXPECT_EQ(f.m.PicturePlace(), DraftPicturePlace::BesideBrand2);
  EXPECT_EQ(f.m.Picture(), people / "star.jpg");
  f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
  f.m.ClickCandidate(0, f.g, f.folder);  // W00: no picture
  EXPECT_EQ(f.m.PicturePlace(), DraftPicturePlace::Hidden);
  f.g.roster.ProfilePic[0] = "boss.jpg";
  f.m.ClickCandidate(0, f.g, f.folder);
  EXPECT_EQ(f.m.PicturePlace(), DraftPicturePlace::Candidate);
  f.g.roster.ProfilePic[1] = "None";
  f.m.ClickCandidate(1, f.g, f.folder);  // a candidate without a picture leaves none on the screen
  EXPECT_EQ(f.m.PicturePlace(), DraftPicturePlace::Hidden);
  EXPECT_FALSE(f.m.Picture());
}

// An r below 0.5 lets the player's call win, and the announced face follows from that. In the
// first row the player, on the second brand, calls heads and wins: heads, Blue first. In the
// second the player calls tails and loses at 0.7: heads, Blue first. In the third, tails wins at
// 0.2 and Red picks first.
TEST(DraftRun, TheCoinTossOrdersThePicks) {
  struct Case {
    Picker p1, p2;
    bool heads;
    double r;
    const char* text;
    int first;
  };
  const Case cases[] = {
      {Picker::Auto, Picker::You, true, 0.2, "It's Heads!\n\nThe coin toss has determined that the Blue Brand will pick first.", 2},
      {Picker::You, Picker::Auto, false, 0.7, "It's Heads!\n\nThe coin toss has determined that the Blue Brand will pick first.", 2},
      {Picker::You, Picker::Auto, false, 0.2, "It's Tails!\n\nThe coin toss has determined that the Red Brand will pick first.", 1},
  };
  for (const Case& c : cases) {
    BrandsFixture f;
    Prepare(f, c.p1, c.p2, "5");
    test::ScriptedRng rng({c.r});
    ASSERT_TRUE(f.m.StartDraft(f.g, f.folder, rng));
    // Until the toss is called, Continue stays disabled.
    EXPECT_TRUE(f.m.TossShown());
    EXPECT_FALSE(f.m.ContinueEnabled());
    f.m.CallToss(c.heads, rng);
    EXPECT_EQ(f.m.DraftLabel(), c.text);
    EXPECT_EQ(f.m.PickOrderList(), PickOrder(c.first, 5));
    EXPECT_TRUE(f.m.ContinueEnabled());
  }
  // Both the player's: an automatic toss; r from 0.5 on gives Brand 2.
  BrandsFixture f;
  Prepare(f, Picker::You, Picker::You, "6");
  test::ScriptedRng rng({0.5});
  ASSERT_TRUE(f.m.StartDraft(f.g, f.folder, rng));
  EXPECT_EQ(f.m.DraftLabel(), "A coin toss has determined that the Blue Brand will pick first.");
  EXPECT_EQ(f.m.PickOrderList(), PickOrder(2, 6));
  // The board has one row per round, so 6 picks make 6 rows.
  EXPECT_EQ(f.m.Board().size(), 6u);
}

// The player picks for Red with a partner's outsider in the field and no lottery, so the side text
// leaves out the lottery sentence. Backing out of an open pick pauses it without losing the order
// or the 41 candidates, and Continue reopens the grid at its top. Sorting after a click keeps the
// selection on the same wrestler. A confirmed pick updates the board and the candidates but no
// game table. The final Continue moves the outsider into the player's promotion on the Red brand.
TEST(DraftRun, ThePlayersPickBackAndConfirm) {
  BrandsFixture f;
  test::AddDraftWorker(f.g, {.name = "Dev Star", .promotion = "KGW", .pop = "99"});
  Prepare(f, Picker::You, Picker::Auto, "5", false);
  f.m.Advanced();
  f.m.CheckPartner(0, true);
  f.m.PartnersOK(f.g);
  test::ScriptedRng rng({0.2});
  ASSERT_TRUE(f.m.StartDraft(f.g, f.folder, rng));
  EXPECT_EQ(f.m.SideText(), "There will be 5 picks by each Brand, taking it in turns.");
  f.m.CallToss(true, rng);  // Red first
  f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
  EXPECT_EQ(f.m.Phase(), DraftPhase::PlayerPick);
  EXPECT_EQ(f.m.DraftHeader(), "Pick 1/5 for the Red Brand");
  EXPECT_TRUE(f.m.GridShown());
  EXPECT_FALSE(f.m.DraftButtonEnabled());
  const Tables before(f.g);
  const auto board = f.m.Board();
  const auto order = f.m.PickOrderList();
  f.m.ScrollGrid(12);  // the player scrolled down, then goes back to the board
  f.m.BackFromPick();
  EXPECT_EQ(f.m.Phase(), DraftPhase::PickPaused);
  EXPECT_EQ(f.m.DraftLabel(), "Awaiting the Red Brand's pick...");
  EXPECT_EQ(f.m.PickOrderList(), order);
  EXPECT_EQ(f.m.Candidates().size(), 41u);
  EXPECT_TRUE(f.m.DraftButtonEnabled());
  f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
  EXPECT_EQ(f.m.Phase(), DraftPhase::PlayerPick);
  EXPECT_FALSE(f.m.ConfirmPickShown());
  EXPECT_EQ(f.m.GridTopRow(), 0);  // the pick opens the grid at its first row
  // Choose the outsider, sort, and confirm: exactly that wrestler leaves the grid.
  f.m.ClickCandidate(0, f.g, f.folder);
  ASSERT_EQ(f.m.Candidates()[0].name, "Dev Star");
  EXPECT_EQ(f.m.DraftLabel(), "Dev Star\n\n- Available to work");
  f.m.SortBy(3);
  EXPECT_EQ(f.m.Candidates()[static_cast<std::size_t>(f.m.SelectedCandidate())].name, "Dev Star");
  f.m.ConfirmPick(f.g, f.folder);
  EXPECT_EQ(f.m.DraftLabel(), "The Red Brand picks Dev Star from KGW!");
  EXPECT_EQ(f.m.Board()[0].pick1, "Dev Star");
  EXPECT_EQ(f.m.PickNumber(), 1);
  EXPECT_EQ(f.m.Candidates().size(), 40u);
  EXPECT_TRUE(Tables(f.g) == before);
  f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
  f.m.tick(f.g, f.folder, rng);
  EXPECT_EQ(f.m.PickNumber(), 2);  // the round's second pick advances it
  EXPECT_FALSE(f.m.Board()[0].pick2.empty());
  // The player's remaining picks: always the first row, the grid opened at the top each time.
  while (f.m.ContinueCaption() == "Continue") {
    f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
    if (f.m.TimerRunning()) f.m.tick(f.g, f.folder, rng);
    else {
      EXPECT_EQ(f.m.GridTopRow(), 0) << f.m.DraftHeader();
      f.m.ScrollGrid(25);
      f.m.ClickCandidate(0, f.g, f.folder);
      f.m.ConfirmPick(f.g, f.folder);
    }
  }
  f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
  EXPECT_EQ(f.prompter.Messages(), std::vector<std::string>{kDraftDone});
  const auto i = *f.g.roster.Find("Dev Star");
  EXPECT_EQ(f.g.roster.promotion[i], "ZWA");
  EXPECT_EQ(f.g.roster.brand[i], "Brand 1");
}

// The stops are listed in draft order, so each >= test covers every earlier step. From PickPaused
// on, a pick is opened and Cancel is refused until the pick is paused or confirmed. Whatever the
// stop, cancelling leaves the tables as snapshotted and empties the board, the candidates and the
// eligible list.
TEST(DraftRun, CancellingInAnyPhaseChangesNoTable) {
  enum class Stop { PickerChoice, Promotions, Exclusions, OrderDecided, PickPaused, PickAnnounced };
  for (Stop stop : {Stop::PickerChoice, Stop::Promotions, Stop::Exclusions, Stop::OrderDecided, Stop::PickPaused,
                    Stop::PickAnnounced}) {
    SCOPED_TRACE(static_cast<int>(stop));
    BrandsFixture f;
    f.Open();
    const Tables before(f.g);
    StdRng rng(2);
    ASSERT_TRUE(f.m.HoldDraft(f.g, f.prompter));
    if (stop != Stop::PickerChoice) {
      f.m.ConfirmChoices(f.g);
      if (stop == Stop::Promotions) f.m.Advanced();
      if (stop == Stop::Exclusions) {
        f.m.SetExclusions();
        f.m.Exclude(0);
      }
      if (stop >= Stop::OrderDecided) {
        ASSERT_TRUE(f.m.StartDraft(f.g, f.folder, rng));
        if (stop >= Stop::PickPaused) {
          f.m.Continue(f.g, f.folder, rng, f.prompter, f.roster);
          f.m.CancelDraft(f.g, f.folder);  // refused while a pick is open
          EXPECT_EQ(f.m.View(), BrandsView::Draft);
          if (stop == Stop::PickPaused) f.m.BackFromPick();
          else {
            f.m.ClickCandidate(0, f.g, f.folder);
            f.m.ConfirmPick(f.g, f.folder);
          }
        }
      }
    }
    f.m.CancelDraft(f.g, f.folder);
    EXPECT_EQ(f.m.View(), BrandsView::Brands);
    EXPECT_EQ(f.m.DraftCaption(), "Hold Draft");
    EXPECT_TRUE(Tables(f.g) == before);
    EXPECT_TRUE(f.m.Board().empty() && f.m.Candidates().empty() && f.m.Eligible().empty());
    // The logos can be clicked again once the draft has been cancelled.
    EXPECT_TRUE(f.m.LogosClickable());
  }
}

}  // namespace
}  // namespace tb
