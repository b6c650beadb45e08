/*
 * Exercises the model behind the general-information edit panel through four entry points.
 * InfoEditKindOf maps an edit button number to a kind using a GeneralInfo snapshot. OpenInfoEdit
 * fills an InfoEditPanel with questions, current text, a length limit and candidate lists, or
 * refuses through the prompter. CommitInfoEdit checks a panel and writes it into the promotions or
 * maindata lists, and GiveUpInfoPost clears a post. Games come from HomeGame, split into two
 * brands by SplitGame, and test::FakePrompter records every message so a test can check what was
 * warned and that nothing was.
 */
#include "world/info_edit_panel_model.h"

#include <gtest/gtest.h>

#include "data/typed_name.h"

#include "home/home_fixture.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::HomeGame;
using test::OwnBase;
using V = std::vector<std::string>;

// Append must run before the two assignments, because back() then addresses the new worker's
// promotion and brand fields. The defaults put the worker in ZCW with brand "All", which the split
// tests show on both brands' lists.
void Hire(Game& g, const std::string& name, const std::string& brand = "All", const std::string& promotion = "ZCW") {
  g.roster.Append({name});
  g.roster.promotion.back() = promotion;
  g.roster.brand.back() = brand;
}

// A split promotion "ZCW" with brands North and South and workers on each.
Game SplitGame() {
  Game g = HomeGame();
  const std::size_t b = OwnBase(g);
  g.promotions[b + prom::RosterSplit] = "Yes";
  g.promotions[b + prom::Brand1Name] = "North";
  g.promotions[b + prom::Brand2Name] = "South";
  // zed is appended first and in lower case, yet the lists below read Amy, Bea, Cal, zed, so
  // candidates come sorted and not in roster order.
  Hire(g, "zed", "Brand 1");
  Hire(g, "Amy", "Brand 2");
  Hire(g, "Bea", "All");
  Hire(g, "Cal", "Brand 1");
  // Rex belongs to RIV and appears in no candidate list.
  Hire(g, "Rex", "All", "RIV");
  return g;
}

TEST(InfoEdit, EachEditButtonOpensTheKindItsRowHeadingNames) {
  Game g = HomeGame();
  // The kind depends only on the snapshot passed in, so one game gives two snapshots, taken before
  // and after RosterSplit is set.
  const GeneralInfo plain = showgeneralinfo(g);
  g.promotions[OwnBase(g) + prom::RosterSplit] = "Yes";
  const GeneralInfo split = showgeneralinfo(g);
  using K = InfoEditKind;
  struct Case { int edit; K plain, split; };
  // Split rows run 1 Brand 1, 2 and 3 its power figures, 4 its talk show, then 5 to 8 the same for
  // Brand 2. Unsplit, only 1 to 3 exist, so 4 to 8 give None. 9 and 10 keep their kinds, and 0 and
  // 11 fall outside.
  const Case cases[] = {
      {1, K::PowerFigure1, K::Brand1},         {2, K::PowerFigure2, K::PowerFigure1},
      {3, K::TalkShow1, K::PowerFigure2},      {4, K::None, K::TalkShow1},
      {5, K::None, K::Brand2},                 {6, K::None, K::PowerFigure3},
      {7, K::None, K::PowerFigure4},           {8, K::None, K::TalkShow2},
      {9, K::TrainingCampName, K::TrainingCampName},
      {10, K::TrainingCampInvestment, K::TrainingCampInvestment},
      {0, K::None, K::None},                   {11, K::None, K::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InfoEditKindOf(plain, c.edit), c.plain) << "plain edit" << c.edit;
    EXPECT_EQ(InfoEditKindOf(split, c.edit), c.split) << "split edit" << c.edit;
  }
  // InfoEditKey gives the spaced key text of a kind.
  EXPECT_EQ(InfoEditKey(K::TrainingCampInvestment), "Training Camp Investment");
  EXPECT_EQ(InfoEditKey(K::PowerFigure3), "Power Figure 3");
}

TEST(InfoEdit, PowerFigureCandidatesFollowTheBrandAndTheOtherPosts) {
  Game g = SplitGame();
  const std::size_t b = OwnBase(g);
  g.promotions[b + prom::Brand2PowerFigure1] = "Bea";  // Power Figure 3
  g.promotions[b + prom::Brand1PowerFigure1] = "Amy";  // stored, but now on Brand 2
  g.promotions[b + prom::Brand1PowerFigure1Title] = "General Manager";
  test::FakePrompter prompter;
  const GeneralInfo info = showgeneralinfo(g);

  // Edit 2 on a split game is North's first power figure. Its question names the brand, its title
  // is limited to 30 characters, and its third button gives the post up.
  auto pf1 = OpenInfoEdit(g, info, 2, prompter);
  ASSERT_TRUE(pf1);
  EXPECT_EQ(pf1->question1, "What will be the Job Title of North's Power Figure 1?");
  EXPECT_EQ(pf1->text, "General Manager");
  EXPECT_EQ(pf1->limit, 30u);
  EXPECT_EQ(pf1->combo1, (V{"Cal", "zed"}));  // Bea holds Power Figure 3; Amy is on Brand 2
  EXPECT_EQ(pf1->Choice1(), "Cal");          // the stored holder fails the filter: the first entry
  EXPECT_EQ(pf1->thirdButton, kNoPowerFigure);

  // A stored post keeps its holder out of other posts even when she no longer passes that post's
  // own brand filter. Amy, stored as North's figure while on Brand 2, is left out of South's list.
  auto pf3 = OpenInfoEdit(g, info, 6, prompter);
  ASSERT_TRUE(pf3);
  EXPECT_EQ(pf3->question1, "What will be the Job Title of South's Power Figure 1?");
  EXPECT_EQ(pf3->combo1, (V{"Bea"}));  // Amy holds Power Figure 1 now; Bea stays for her own post
  EXPECT_EQ(pf3->Choice1(), "Bea");

  // Without a split the brands are ignored.
  g.promotions[b + prom::RosterSplit] = "No";
  g.promotions[b + prom::Brand2PowerFigure1] = "";
  // With the split off, the question drops the brand name and every ZCW worker is offered. Amy is
  // the stored holder and passes, so she is chosen.
  auto plain = OpenInfoEdit(g, showgeneralinfo(g), 1, prompter);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->question1, "What will be the Job Title of Power Figure 1?");
  EXPECT_EQ(plain->combo1, (V{"Amy", "Bea", "Cal", "zed"}));
  EXPECT_EQ(plain->Choice1(), "Amy");
  // Successful opens show no message.
  EXPECT_TRUE(prompter.shown.empty());
}

TEST(InfoEdit, TalkShowNeedsATelevisedAShowAndListsTheBrandsShows) {
  Game g = SplitGame();
  const std::size_t b = OwnBase(g);
  test::FakePrompter prompter;
  // A House show in slot 1 refuses both talk-show edits, one message per attempt.
  g.promotions[b + prom::SlotType(1)] = "House";
  EXPECT_FALSE(OpenInfoEdit(g, showgeneralinfo(g), 4, prompter));
  EXPECT_FALSE(OpenInfoEdit(g, showgeneralinfo(g), 8, prompter));
  EXPECT_EQ(prompter.Messages(),
            (V(2, "You need a primary television show before you can have a Talk Show Segment!")));

  // The only A-Show belongs to Brand 2.
  g.promotions[b + prom::SlotType(1)] = "PPV";
  g.promotions[b + prom::SlotBrand(1)] = "Brand 2";
  g.promotions[b + prom::TalkShow2Segment] = "NA";
  g.promotions[b + prom::TalkShow2Host] = "Amy";
  const GeneralInfo info = showgeneralinfo(g);
  // North has no A-show of its own, so combo1 is empty with index -1, while the host list still
  // offers Brand 1 and All workers.
  auto north = OpenInfoEdit(g, info, 4, prompter);
  ASSERT_TRUE(north);
  EXPECT_TRUE(north->combo1.empty());
  EXPECT_EQ(north->combo1Index, -1);
  EXPECT_EQ(north->combo2, (V{"Bea", "Cal", "zed"}));
  // South lists the Brand 2 A-show, and the stored host Amy is preselected.
  auto south = OpenInfoEdit(g, info, 8, prompter);
  ASSERT_TRUE(south);
  EXPECT_EQ(south->text, "");  // "NA" is no segment
  EXPECT_EQ(south->limit, 40u);
  EXPECT_EQ(south->combo1, (V{"Zenith Live"}));
  EXPECT_EQ(south->combo2, (V{"Amy", "Bea"}));
  EXPECT_EQ(south->Choice2(), "Amy");
  EXPECT_EQ(south->question3, "Who will be the host of this Talk Show Segment?");
  EXPECT_EQ(south->thirdButton, kNoTalkShow);
}

TEST(InfoEdit, TrainingCamp) {
  Game g = HomeGame();
  const std::size_t b = OwnBase(g);
  test::FakePrompter prompter;
  // Level 1 refuses both camp edits.
  g.promotions[b + prom::Level] = "1";
  for (int edit : {9, 10}) EXPECT_FALSE(OpenInfoEdit(g, showgeneralinfo(g), edit, prompter));
  EXPECT_EQ(prompter.Messages(), (V(2, "You must be at least a Level 2 Promotion to open a Training Camp.")));

  g.promotions[b + prom::Level] = "4";
  // An empty stored name opens with the default text.
  g.maindata[md::TrainingCampName] = "";
  auto name = OpenInfoEdit(g, showgeneralinfo(g), 9, prompter);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text, "Training Camp");
  struct Case { const char* stored; const char* chosen; };
  // "2" selects its own entry and "0" selects index 0. "4" lies past the four entries and "x"
  // cannot be read, and both fall back to "- None -".
  const Case cases[] = {{"2", "Level 2 - $8,000 per week"}, {"0", "- None -"}, {"4", "- None -"}, {"x", "- None -"}};
  for (const Case& c : cases) {
    g.maindata[md::TrainingCampLevel] = c.stored;
    auto invest = OpenInfoEdit(g, showgeneralinfo(g), 10, prompter);
    ASSERT_TRUE(invest);
    EXPECT_EQ(invest->question1, "How much investment will you give the Training Camp?");
    EXPECT_EQ(invest->combo1, (V{"- None -", "Level 1 - $7,000 per week", "Level 2 - $8,000 per week",
                                 "Level 3 - $9,000 per week"}));
    EXPECT_EQ(invest->Choice1(), c.chosen) << c.stored;
    // The investment panel hides the text box and puts combo1 in its place.
    EXPECT_FALSE(invest->textShown);
    EXPECT_TRUE(invest->combo1InTextPlace);
  }
  g.maindata[md::TrainingCampName] = "The Hay Barn";  // a pack's camp with its own "The"
  // With the default name the question reads "the Training Camp"; a name already starting with
  // "The" gets no extra article.
  EXPECT_EQ(OpenInfoEdit(g, showgeneralinfo(g), 10, prompter)->question1, "How much investment will you give The Hay Barn?");
}

// The camp is refused by the promotion's level: a camp at level 2 whose chosen name reads like the
// locked row still opens.
TEST(InfoEdit, TrainingCampCheckReadsTheLevelNotTheRow) {
  Game g = HomeGame();
  g.promotions[OwnBase(g) + prom::Level] = "2";
  test::FakePrompter prompter;
  auto name = OpenInfoEdit(g, showgeneralinfo(g), 9, prompter);
  ASSERT_TRUE(name);
  // Once this name is stored, the row would read like a locked camp, yet both edits still open
  // without a message.
  name->text = "- Locked -";
  ASSERT_TRUE(CommitInfoEdit(g, prompter, *name));
  EXPECT_TRUE(OpenInfoEdit(g, showgeneralinfo(g), 9, prompter));
  EXPECT_TRUE(OpenInfoEdit(g, showgeneralinfo(g), 10, prompter));
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST(InfoEdit, OkWarnsForEveryFailingCheckInOrderAndStoresNothing) {
  Game g = SplitGame();
  const std::size_t b = OwnBase(g);
  // With Brand 2's name blank, Brand 1's blank text equals it, so both brand checks fail.
  g.promotions[b + prom::Brand2Name] = "";
  struct Case { InfoEditKind kind; V warnings; };
  const Case cases[] = {
      {InfoEditKind::Brand1, {"Name of brand cannot be blank!", "Name of Brand 1 cannot be the same as the name of Brand 2!"}},
      {InfoEditKind::PowerFigure4, {"Job Title cannot be blank!", "You haven't got anybody under contract to give this role to!"}},
      {InfoEditKind::TalkShow2, {"Talk Show Segment name cannot be blank!",
                                 "You haven't got anybody under contract to give this role to!",
                                 "You haven't got a show to put this Talk Show Segment on!"}},
      {InfoEditKind::TrainingCampName, {"Name of Training Camp cannot be blank!"}},
  };
  const List before = g.promotions;
  for (const Case& c : cases) {
    test::FakePrompter prompter;
    // A default panel has empty text and no selection, so every check that reads them fails.
    InfoEditPanel panel;
    panel.kind = c.kind;
    panel.limit = 40;
    // Every failing check warns in a fixed order, not just the first, and each warning uses the
    // Warning icon.
    EXPECT_FALSE(CommitInfoEdit(g, prompter, panel));
    EXPECT_EQ(prompter.Messages(), c.warnings) << InfoEditKey(c.kind);
    for (const auto& s : prompter.shown) EXPECT_EQ(s.icon, BoxIcon::Warning);
  }
  // Failed commits write nothing and count no unsaved change.
  EXPECT_EQ(g.promotions, before);
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");
}

TEST(InfoEdit, CampNamesStartingWithTheWordTheAreRefused) {
  struct Case { const char* name; bool stored; };
  // Only the whole word "The" followed by more text is refused, in any letter case. "Theatre Camp"
  // and a lone "The" pass, and so does a name holding a line break.
  const Case cases[] = {{"The Academy", false}, {"THE ACADEMY", false}, {"the camp", false},
                        {"Theatre Camp", true}, {"The", true},          {"Iron\r\nYard", true}};
  for (const Case& c : cases) {
    Game g = HomeGame();
    test::FakePrompter prompter;
    InfoEditPanel panel;
    panel.kind = InfoEditKind::TrainingCampName;
    panel.limit = 30;
    panel.text = c.name;
    EXPECT_EQ(CommitInfoEdit(g, prompter, panel), c.stored) << c.name;
    // A stored name counts one unsaved change.
    if (c.stored) EXPECT_EQ(g.maindata[md::UnsavedChanges], "1") << c.name;
    else EXPECT_EQ(prompter.Messages(), (V{"Name of Training Camp shouldn't start with 'the'."})) << c.name;
  }
  Game g = HomeGame();
  test::FakePrompter prompter;
  // Designated initializers must follow the members' declaration order.
  InfoEditPanel panel{.kind = InfoEditKind::TrainingCampName, .text = "Iron\r\nYard", .limit = 30};
  ASSERT_TRUE(CommitInfoEdit(g, prompter, panel));
  // The stored name has its line break turned into one space.
  EXPECT_EQ(g.maindata[md::TrainingCampName], "Iron Yard");
}

// Each typed box of the information edits with the names the tables read as markers.
TEST(InfoEdit, HostileNamesAreRefusedInEveryTypedBox) {
  struct Case { InfoEditKind kind; std::string typed; const char* warning; };
  // "All\r\n" is refused as "All", so a trailing line break is dropped before the reserved-word
  // check. "\r\n" alone counts as blank. The last row feeds UTF-8 text through TypedFromUtf8.
  const Case cases[] = {
      {InfoEditKind::Brand1, "Both Brands", "Brand name cannot be \"Both Brands\": the game uses that word"},
      {InfoEditKind::Brand2, "All\r\n", "Brand name cannot be \"All\""},
      {InfoEditKind::Brand1, "\r\n", "Name of brand cannot be blank!"},
      {InfoEditKind::PowerFigure1, "None", "Job Title cannot be \"None\""},
      {InfoEditKind::TalkShow1, "NA", "Talk Show Segment name cannot be \"NA\""},
      {InfoEditKind::TrainingCampName, "-", "Training Camp name cannot be \"-\""},
      {InfoEditKind::TrainingCampName, TypedFromUtf8("Camp \xE5\xA4\xA9"), "holds a character the game cannot store"},
  };
  for (const Case& c : cases) {
    Game g = SplitGame();
    test::FakePrompter prompter;
    InfoEditPanel panel{.kind = c.kind, .text = c.typed, .limit = 40};
    const List before = g.promotions;
    const List mainBefore = g.maindata;
    EXPECT_FALSE(CommitInfoEdit(g, prompter, panel)) << c.typed;
    const auto shown = prompter.Messages();
    // Matched as a substring, so each row holds only the telling part of its warning. On failure
    // the last message is printed.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const std::string& m) { return m.find(c.warning) != std::string::npos; }))
        << c.typed << ": " << (shown.empty() ? std::string("no message") : shown.back());
    // A refused name changes neither list.
    EXPECT_EQ(g.promotions, before) << c.typed;
    EXPECT_EQ(g.maindata, mainBefore) << c.typed;
  }
}

TEST(InfoEdit, OkStoresTheAnswersOfEachKindAndCountsOneChange) {
  Game g = SplitGame();
  const std::size_t b = OwnBase(g);
  test::FakePrompter prompter;
  const GeneralInfo info = showgeneralinfo(g);

  // Edit 5 on a split game is Brand 2's name: limited to 15 characters, with no third button.
  auto brand = OpenInfoEdit(g, info, 5, prompter);
  ASSERT_TRUE(brand);
  EXPECT_EQ(brand->question1, "What name will you give to Brand 2?");
  EXPECT_EQ(brand->text, "South");
  EXPECT_EQ(brand->limit, 15u);
  EXPECT_TRUE(brand->thirdButton.empty());
  brand->text = "north";  // differs from "North" by case only: accepted
  ASSERT_TRUE(CommitInfoEdit(g, prompter, *brand));
  EXPECT_EQ(g.promotions[b + prom::Brand2Name], "north");

  auto pf = OpenInfoEdit(g, info, 7, prompter);
  ASSERT_TRUE(pf);
  pf->text = "Commissioner of the South Side Brand Office";  // cut to 30
  // Index 1 picks the second candidate of South's list, and that worker is stored as holder.
  pf->combo1Index = 1;
  ASSERT_TRUE(CommitInfoEdit(g, prompter, *pf));
  EXPECT_EQ(g.promotions[b + prom::Brand2PowerFigure2], pf->combo1[1]);
  // "Commissioner of the South Side" is exactly the first 30 characters of the typed title.
  EXPECT_EQ(g.promotions[b + prom::Brand2PowerFigure2Title], "Commissioner of the South Side");

  // The snapshot taken before the rename still opens North's talk show. With no stored host, the
  // first candidate, Bea, is chosen.
  auto show = OpenInfoEdit(g, info, 4, prompter);
  ASSERT_TRUE(show);
  show->text = "Ringside Chat";
  ASSERT_TRUE(CommitInfoEdit(g, prompter, *show));
  EXPECT_EQ(g.promotions[b + prom::TalkShow1Segment], "Ringside Chat");
  EXPECT_EQ(g.promotions[b + prom::TalkShow1Show], "Zenith Live");
  EXPECT_EQ(g.promotions[b + prom::TalkShow1Host], "Bea");
  // Three successful commits, one change each.
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "3");

  // The investment stores the list index and counts no change; neither does the third button.
  auto invest = OpenInfoEdit(g, info, 10, prompter);
  ASSERT_TRUE(invest);
  invest->combo1Index = 0;
  ASSERT_TRUE(CommitInfoEdit(g, prompter, *invest));
  EXPECT_EQ(g.maindata[md::TrainingCampLevel], "0");
  invest->combo1Index = 3;
  ASSERT_TRUE(CommitInfoEdit(g, prompter, *invest));
  EXPECT_EQ(g.maindata[md::TrainingCampLevel], "3");

  const List before = g.promotions;
  // Giving up a power figure clears its holder and title. Giving up a talk show resets its segment
  // to "NA" and clears its host and show.
  GiveUpInfoPost(g, InfoEditKind::PowerFigure4);
  GiveUpInfoPost(g, InfoEditKind::TalkShow1);
  GiveUpInfoPost(g, InfoEditKind::Brand1);  // no post: nothing
  List expected = before;
  expected[b + prom::Brand2PowerFigure2] = expected[b + prom::Brand2PowerFigure2Title] = "";
  expected[b + prom::TalkShow1Segment] = "NA";
  expected[b + prom::TalkShow1Host] = expected[b + prom::TalkShow1Show] = "";
  EXPECT_EQ(g.promotions, expected);
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "3");
  // Neither commits nor give-ups show a message.
  EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tb
