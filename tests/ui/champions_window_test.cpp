// The champions screen's details panel and its actions, the title history and the add and
// edit forms, clicked through in the real window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "data/figure_history.h"
#include "data/maindata.h"
#include "data/promrel.h"
#include "session/schemes.h"
#include "ui/app/widgets.h"
#include "ui/screens/champions_screen.h"
#include "ui/style/styler.h"
#include "ui/sample_show_day.h"
#include "ui_world.h"
#include "world/championship.h"

namespace tb {
namespace {

namespace ch = championships;

// A home window with two ZCW titles: Gold on the upper card, held by Ana, and Silver on the mid
// card, left vacant. The window then opens the champions screen, so every test starts on Form4
// with Gold's tile as Label2.
struct World : test::HomeWindowWorld {
  World() {
    test::AddTitle(game, "ZCW", "Gold", "U", "Ana");
    test::AddTitle(game, "ZCW", "Silver", "M", "Vacant");
    // These field offsets index the first record directly, so only Gold's value, reign, defences
    // and record days are set to "0".
    for (auto f : {ch::Value, ch::ReignDays, ch::Defences, ch::RecordDays}) game.Championships[f] = "0";
    game.Championships[ch::RecordHolder] = "No Record Yet";
    game.roster.names.push_back("Ana");
    // The injury list runs parallel to names, so Ana is out for 31 days; this is the case in which
    // the panel shows InterimButton for her title.
    game.roster.injury.push_back("31");
    home.ClickItem(QStringLiteral("DropDown2"));
  }
  template <typename T = QLabel>
  T* Find(const char* name) { return test::ShownChild<T>(screens, name); }
  // Visibility is judged relative to the current screen, so a child inside a hidden panel counts
  // as not shown even if its own flag is set.
  bool Shown(const char* name) { return Find<QWidget>(name)->isVisibleTo(screens.Current()); }
  void Click(const char* name) { test::ClickShown(screens, name); }
  // Sends a real left click to a tile label; tiles are labels, so this is how a player's click on
  // a tile is reproduced.
  void ClickLabel(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
};

// While the details panel is open, its tile is hidden and Label14 and PromotionCombo are disabled.
// Label18 closes the panel and restores all three.
TEST(ChampionsPanel, ATileOpensTheDetailsAndXClosesThem) {
  World w;
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  w.ClickLabel("Label2");
  EXPECT_TRUE(w.Shown("Shape2"));
  EXPECT_EQ(w.Find("Label17")->text(), QStringLiteral("Gold"));
  EXPECT_TRUE(w.Find("beltinfo")->text().startsWith(QStringLiteral("- Singles Title (Upper Card)")));
  EXPECT_FALSE(w.Shown("Label2"));
  EXPECT_FALSE(w.Find("Label14")->isEnabled());
  EXPECT_FALSE(w.Find<QWidget>("PromotionCombo")->isEnabled());
  EXPECT_TRUE(w.Shown("InterimButton"));
  EXPECT_TRUE(w.Find("InfoButton3")->isEnabled());
  w.Click("Label18");
  EXPECT_FALSE(w.Shown("Shape2"));
  EXPECT_TRUE(w.Shown("Label2"));
  EXPECT_TRUE(w.Shown("Label4"));
  EXPECT_TRUE(w.Find("Label14")->isEnabled());
}

// The title history is a flat list of triples: title, date, event. These six strings make two rows
// for Gold.
TEST(ChampionsPanel, HistoryAndBack) {
  World w;
  w.game.titlehistory = {"Gold", "d1", "Gold Created", "Gold", "d2", "Ana"};
  w.ClickLabel("Label2");
  w.Click("InfoButton1");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form5"));
  EXPECT_EQ(w.Find("Label1")->text(), QStringLiteral("History of Gold"));
  EXPECT_EQ(w.Find("recordreign")->text(), QStringLiteral("No Record Yet"));
  EXPECT_FALSE(w.Shown("Label3"));
  auto* grid = w.Find<QTableWidget>("MSFlexGrid1");
  ASSERT_EQ(grid->rowCount(), 2);
  // Row 0 holds the second triple (Ana), so the grid lists the newest entry first.
  EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Ana"));
  // The shading alternates from the top, starting with GridShade2 on row 0.
  EXPECT_EQ(grid->item(0, 0)->background().color(), RoleColour(w.ctx.roles, ColourRole::GridShade2));
  EXPECT_EQ(grid->item(1, 0)->background().color(), RoleColour(w.ctx.roles, ColourRole::GridShade1));
  EXPECT_EQ(w.Find("Label2")->text(), QStringLiteral("Back"));
  w.Click("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  // Back returns to the tile page with the panel closed, not reopened.
  EXPECT_TRUE(w.Shown("Label2"));
  EXPECT_FALSE(w.Shown("Shape2"));
}

// "Value History" opens the change history on the panel's title; its button comes back to the
// panel as it was left. A title with an interim shows no value, and no button.
TEST(ChampionsPanel, ValueHistoryAndBackToThePanel) {
  World w;
  RecordFigureChange(w.game, TitleFigure("Gold"), "70", "72", "Title match: a good match");
  RecordFigureChange(w.game, RatingFigure(), "50", "51", "Weekly review: a good week");
  w.ClickLabel("Label2");
  ASSERT_TRUE(w.Shown("ValueHistoryButton"));
  auto* button = w.Find("ValueHistoryButton");
  EXPECT_EQ(button->text(), QStringLiteral("Value History"));
  // PlaceTw works on a widget, so a throwaway probe converts the twip rectangle into the pixel
  // geometry the button must have.
  QWidget probe;
  PlaceTw(&probe, 11026, 7585, 3120, 495);
  EXPECT_EQ(button->geometry(), probe.geometry());
  w.Click("ValueHistoryButton");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form32"));
  EXPECT_EQ(w.Find<QComboBox>("FigureCombo")->currentText(), QStringLiteral("Gold"));
  auto* grid = w.Find<QTableWidget>("MSFlexGrid1");
  ASSERT_EQ(grid->rowCount(), 1);
  // Column 2 shows the new value, 72, with a percent sign.
  EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("72%"));
  EXPECT_EQ(w.Find("Label2")->text(), QStringLiteral("Back To Titles"));
  w.Click("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  // Back To Titles reopens the panel on the same title that was left.
  EXPECT_TRUE(w.Shown("Shape2"));
  EXPECT_EQ(w.Find("Label17")->text(), QStringLiteral("Gold"));

  w.Click("Label18");
  // Tags is also a field offset, so this marks Gold itself as having an interim.
  w.game.Championships[ch::Tags] += "<HASINT>";
  w.ClickLabel("Label2");
  EXPECT_FALSE(w.Find("beltinfo")->text().contains(QStringLiteral("Title Value")));
  EXPECT_FALSE(w.Shown("ValueHistoryButton"));
}

// Label16 opens the add form with a default name, and Label3 saves it. The new mid-card title is
// tiled third, as Label6.
TEST(ChampionsPanel, AddThenEditThenCancel) {
  World w;
  w.Click("Label16");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form5"));
  EXPECT_EQ(w.Find<QLineEdit>("Text1")->text(), QStringLiteral("World Heavyweight Championship"));
  w.Click("Label3");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  // Mid card for any gender: after Gold and Silver.
  EXPECT_EQ(w.Find("Label6")->text(), QStringLiteral("World Heavyweight Champion"));

  w.ClickLabel("Label6");
  w.Click("InfoButton2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form5"));
  EXPECT_EQ(w.Find("Label1")->text(), QStringLiteral("Edit World Heavyweight Championship"));
  // EditCombo5 is part of the add form but is hidden when editing.
  EXPECT_FALSE(w.Shown("EditCombo5"));
  w.Find<QLineEdit>("Text1")->setText(QStringLiteral("Crown"));
  w.Click("Label3");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  EXPECT_TRUE(FindTitle(w.game.Championships, "Crown"));

  // Cancel: "No" keeps the typed entries, "Yes" leaves without a change.
  w.Click("Label16");
  w.Find<QLineEdit>("Text1")->setText(QStringLiteral("Typed"));
  // The first answer is No, so the form stays open with the typed text. The second answer is Yes,
  // so it closes without saving anything.
  w.prompter.ExpectAsk(false);
  w.Click("Label2");
  EXPECT_EQ(w.Find<QLineEdit>("Text1")->text(), QStringLiteral("Typed"));
  w.prompter.ExpectAsk(true);
  w.Click("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  // Three records remain (Gold, Silver and Crown); the cancelled add leaves no record behind.
  EXPECT_EQ(w.game.Championships.size(), 3 * ch::kStride);
}

TEST(ChampionsPanel, InterimVacateAndRetire) {
  World w;
  w.ClickLabel("Label2");
  w.prompter.ExpectAsk(true);
  // Accepting the prompt closes the panel and adds an interim title. Its tile takes Label4, the
  // slot Silver held before.
  w.Click("InterimButton");
  EXPECT_FALSE(w.Shown("Shape2"));
  EXPECT_EQ(w.Find("Label4")->text(), QStringLiteral("Interim Gold Champion"));

  w.ClickLabel("Label2");
  // With an interim in place, the retire button on Gold's panel is disabled.
  EXPECT_FALSE(w.Find("InfoButton4")->isEnabled());
  w.prompter.ExpectAsk(true);
  w.Click("InfoButton3");
  EXPECT_EQ(w.Find("Label3")->text(), QStringLiteral("Vacant"));
  // After the vacate, the unsaved-changes count reads "1"; retiring Silver below raises it to "2".
  EXPECT_EQ(w.game.maindata[md::UnsavedChanges], "1");

  // Because the interim tile took Label4, Silver's tile has moved to Label6.
  w.ClickLabel("Label6");  // Silver
  w.prompter.ExpectAsk(true);
  w.Click("InfoButton4");
  EXPECT_FALSE(w.Shown("Label6"));
  EXPECT_EQ(w.game.maindata[md::UnsavedChanges], "2");
}

TEST(ChampionsPanel, ARelatedPromotionsTitleOffersNoActions) {
  World w;
  test::AddTitle(w.game, "RIV", "Theirs", "U", "Ana");
  // A single promrel record in which ZCW stands to RIV as "OWN", with every other field set to
  // "-".
  w.game.promrel.assign(promrel::kStride, "-");
  w.game.promrel[promrel::PromotionA] = "ZCW";
  w.game.promrel[promrel::PromotionB] = "RIV";
  w.game.promrel[promrel::AToB] = "OWN";
  // Leaving and reopening the screen after the link is set lets PromotionCombo offer RIV.
  w.Click("Label14");
  w.home.ClickItem(QStringLiteral("DropDown2"));
  auto* promotion = w.Find<QComboBox>("PromotionCombo");
  promotion->setCurrentText(QStringLiteral("RIV"));
  // setCurrentText does not emit activated, which Qt raises only for user choices, so the signal
  // is emitted by hand to switch the page.
  emit promotion->activated(promotion->currentIndex());
  EXPECT_FALSE(w.Find("Label16")->isEnabled());
  w.ClickLabel("Label2");
  EXPECT_TRUE(w.Shown("Shape2"));
  for (const char* b : {"InfoButton1", "InfoButton2", "InfoButton3", "InfoButton4", "InterimButton", "ValueHistoryButton"})
    EXPECT_FALSE(w.Shown(b)) << b;
  EXPECT_TRUE(w.Find("beltinfo")->text().endsWith(QStringLiteral("can be defended on ZCW shows.")));
}

TEST(ChampionsPanel, TheEditorShowsALongerStoredNameWhole) {
  World w;
  // 60 characters, longer than the 50 the add form's name field accepts.
  const std::string longName(60, 'N');
  w.game.Championships[championships::Name] = longName;
  w.ClickLabel("Label2");
  w.Click("InfoButton2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form5"));
  // The editor shows the stored 60-character name whole, and saving it unchanged keeps every
  // character.
  EXPECT_EQ(w.Find<QLineEdit>("Text1")->text().size(), 60);
  w.Click("Label3");
  EXPECT_TRUE(FindTitle(w.game.Championships, longName));
  w.Click("Label16");
  auto* name = w.Find<QLineEdit>("Text1");
  EXPECT_EQ(name->maxLength(), 50);
  // Getting the focus selects the whole text.
  QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(name, &focus);
  // Processing events lets any queued selection run before the selection is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(name->selectedText(), name->text());
}

TEST(ChampionsPanel, FromTheBookingTilesDoNothing) {
  World w;
  // In Booking mode, the screen opens only for viewing, so a tile click opens no panel.
  w.screens.OpenScreen(screen_id::kChampionships, OpenOptions::Mode(QStringLiteral("Booking")));
  w.ClickLabel("Label2");
  EXPECT_FALSE(w.Shown("Shape2"));
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

// The same clicks on a new game of the shipped sample pack.
TEST(ChampionsPanel, SampleGameAddEditInterim) {
  // Runs against a new game built from the shipped sample pack instead of the hand-built World.
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  auto& home = *w.screens.Get<HomeScreen>(screen_id::kHome);
  home.ClickItem(QStringLiteral("DropDown2"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  const std::size_t before = w.game.Championships.size();

  test::ClickShown(w.screens, "Label16");
  test::ShownChild<QLineEdit>(w.screens, "Text1")->setText(QStringLiteral("Zenith Cup"));
  test::ShownChild<QLineEdit>(w.screens, "Text2")->setText(QStringLiteral("Zenith Cup Holder"));
  test::ClickShown(w.screens, "Label3");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  ASSERT_EQ(w.game.Championships.size(), before + championships::kStride);
  QLabel* tile = nullptr;
  for (QLabel* l : w.screens.Current()->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("Zenith Cup Holder") && l->isVisibleTo(w.screens.Current())) tile = l;
  ASSERT_NE(tile, nullptr) << "the new title has a tile on the page";
  QTest::mouseClick(tile, Qt::LeftButton);
  test::ClickShown(w.screens, "InfoButton2");
  test::ShownChild<QLineEdit>(w.screens, "Text1")->setText(QStringLiteral("Zenith Trophy"));
  test::ClickShown(w.screens, "Label3");
  EXPECT_TRUE(FindTitle(w.game.Championships, "Zenith Trophy"));
  EXPECT_FALSE(FindTitle(w.game.Championships, "Zenith Cup"));

  // The first tile's singles holder out for 31 days.
  auto* first = test::ShownChild<QLabel>(w.screens, "Label2");
  // The tile shows a display form of the name, so Stored converts it back before the title is
  // looked up among the own promotion's shown titles.
  auto t = FindShownTitle(w.game.Championships, At(w.game.maindata, md::OwnPromotion), Stored(first->text()));
  ASSERT_TRUE(t);
  auto worker = w.game.roster.Find(w.game.Championships[*t + championships::Holder]);
  ASSERT_TRUE(worker);
  // Injures the title's current holder for 31 days, the case in which InterimButton is offered.
  w.game.roster.injury[*worker] = "31";
  QTest::mouseClick(first, Qt::LeftButton);
  ASSERT_TRUE(test::ShownChild<QWidget>(w.screens, "InterimButton")->isVisibleTo(w.screens.Current()));
  w.prompter.ExpectAsk(true);
  test::ClickShown(w.screens, "InterimButton");
  // The interim adds one more title record, and the original title gains the <HASINT> tag.
  EXPECT_EQ(w.game.Championships.size(), before + 2 * championships::kStride);
  EXPECT_TRUE(Contains(w.game.Championships[*t + championships::Tags], "<HASINT>"));
}

}  // namespace
}  // namespace tb
