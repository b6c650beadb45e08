// The information screen on the shipped sample pack, clicked through in the real window: a tag
// team created and filled, a title-holding team renamed and seen on the champions screen, a
// power figure edited, the Rankings and Records tabs shown; and the team view's ways back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "data/maindata.h"
#include "data/promotion.h"
#include "session/schemes.h"
#include "ui/sample_show_day.h"
#include "ui/screens/home_screen.h"
#include "ui/style/styler.h"
#include "ui/app/widgets.h"
#include "world/championship.h"
#include "screenshots.h"

namespace tb {
namespace {

namespace ch = championships;

// Every helper looks its widget up by object name in screens.Current(), so it acts on whichever
// screen is current at the moment of the call. A failed ASSERT inside a helper returns only from
// that helper, and the calling test goes on.
struct Walk : test::SampleShowDayWindow {
  Walk() {
    // The window is shown first because a child's isVisible() stays false while its top-level
    // window is hidden, and Click and Type check visibility.
    window.show();
    SetColourScheme(ctx, screens);
  }
  // findChild searches the whole widget tree of the current screen and yields nullptr when no
  // widget has the name.
  QWidget* Child(const char* name) {
    return screens.Current()->findChild<QWidget*>(QString::fromLatin1(name));
  }
  // Only a ClickLabel that is both visible and enabled is clicked, so a test cannot press a button
  // the player could not reach.
  void Click(const char* name) {
    auto* b = qobject_cast<ClickLabel*>(Child(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The first exact match is scrolled into view and then clicked at the centre of its rectangle on
  // the viewport. The selection therefore goes through the list's own mouse handling.
  void Pick(const char* list, const QString& text) {
    auto* l = qobject_cast<QListWidget*>(Child(list));
    ASSERT_NE(l, nullptr) << list;
    const auto items = l->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString() << " in " << list;
    l->scrollToItem(items[0]);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items[0]).center());
  }
  // The box is cleared first, so each call replaces the text rather than adding to it.
  void Type(const QString& text) {
    auto* box = qobject_cast<QLineEdit*>(Child("InfoText1"));
    ASSERT_TRUE(box && box->isVisible());
    box->clear();
    // Key clicks carry only ASCII; other letters arrive as the input method delivers them.
    for (QChar ch : text)
      if (ch.unicode() < 0x80) QTest::keyClicks(box, QString(ch));
      else box->insert(QString(ch));
  }
  QString Text(const char* name) { return qobject_cast<QLabel*>(Child(name))->text(); }
  // Goes straight to the home screen's ClickItem whatever screen is current, as a click on that
  // home menu item would.
  void Menu(const char* item) { screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QString::fromLatin1(item)); }
  // The grab covers the whole window. EXPECT rather than ASSERT lets a failed save be reported
  // without stopping the walk.
  void Shot(const char* file) {
    EXPECT_TRUE(window.grab().toImage().save(ScreenshotFile(QStringLiteral("")) + QString::fromLatin1(file)));
  }
};

TEST(GeneralInfoWindow, ATagTeamIsCreatedFilledAndRenamedByClicks) {
  Walk w;
  ASSERT_TRUE(w.built);
  // The home item Label10 opens Form24 on its tag teams and stables view.
  w.Menu("Label10");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form24"));
  EXPECT_EQ(w.Text("Label1"), QStringLiteral("Tag Teams & Stables"));
  w.Pick("teamnames", QStringLiteral("- Create New -"));
  EXPECT_EQ(w.Text("InfoLabel1"), QStringLiteral("What will the new Tag Team be called?"));
  // While a name is being typed, Label2, the way off the screen, stays disabled.
  EXPECT_FALSE(w.Child("Label2")->isEnabled());
  w.Type(QStringLiteral("Storm Pair"));
  w.Shot("teams_naming.png");
  w.Click("InfoButton1");
  EXPECT_TRUE(w.prompter.Messages().back().starts_with("Click on Add New Member"));
  EXPECT_FALSE(w.Child("Label2")->isEnabled());  // below two members

  std::vector<std::string> joined;
  // Two passes, each opening the add list with button1 and picking its second entry. Stored turns
  // the shown text into the string the roster is searched by.
  for (int k = 0; k < 2; ++k) {
    w.Click("button1");
    auto* add = qobject_cast<QListWidget*>(w.Child("AddMembersList"));
    ASSERT_TRUE(add->isVisible());
    ASSERT_GT(add->count(), 1);
    joined.push_back(Stored(add->item(1)->text()));
    w.Pick("AddMembersList", add->item(1)->text());
  }
  auto* members = qobject_cast<QListWidget*>(w.Child("TeamMembersList"));
  EXPECT_EQ(members->count(), 2);
  EXPECT_TRUE(w.Child("Label2")->isEnabled());
  // Joining writes the team's name into each member's tagteam field of the roster.
  for (const auto& name : joined) EXPECT_EQ(w.game.roster.tagteam[*w.game.roster.Find(name)], "Storm Pair") << name;
  w.Shot("teams_created.png");

  // The new team holds a tag title of the promotion; renamed, the champions screen shows its new name.
  const std::string own = w.game.maindata[md::OwnPromotion];
  // The championships sit in one flat list of records kStride long. The bound b + kStride <= size
  // reads only whole records, and because the loop never breaks, the last title of the player's
  // own promotion is the one kept.
  std::optional<std::size_t> title;
  for (std::size_t b = 0; b + ch::kStride <= w.game.Championships.size(); b += ch::kStride)
    if (w.game.Championships[b + ch::Promotion] == own) title = b;
  ASSERT_TRUE(title);
  List& c = w.game.Championships;
  // Makes that title a tag title held by the new team and its two members, so the rename that
  // follows has a holder to update.
  c[*title + ch::Tags] = TitleTagsFor("TAG", "", "", false);
  c[*title + ch::Holder] = "Storm Pair";
  c[*title + ch::HolderMember1] = joined[0];
  c[*title + ch::HolderMember2] = joined[1];
  w.Click("button4");
  EXPECT_EQ(w.Text("InfoLabel1"), QStringLiteral("What will this Tag Team's new name be?"));
  // Typed as the player types it: the box hands the name over in Windows-1252.
  const QString renamed = QString::fromUtf8("Trueno Se\u00f1or");
  w.Type(renamed);
  w.Click("InfoButton1");
  EXPECT_EQ(qobject_cast<QListWidget*>(w.Child("teamnames"))->currentItem()->text(), renamed);
  // The holder keeps the single byte 0xF1 for the ñ, while the list shows the Unicode text.
  EXPECT_EQ(c[*title + ch::Holder], "Trueno Se\xf1or");
  EXPECT_EQ(w.game.roster.tagteam[*w.game.roster.Find(joined[0])], "Trueno Se\xf1or");
  // Label2 leads home (Form3), and the menu item DropDown2 opens the champions screen (Form4).
  // That screen must then show the new name on a label visible within it.
  w.Click("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
  w.Menu("DropDown2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  bool shown = false;
  for (auto* l : w.screens.Current()->findChildren<QLabel*>())
    if (l->text().contains(renamed) && l->isVisibleTo(w.screens.Current())) shown = true;
  EXPECT_TRUE(shown);
}

TEST(GeneralInfoWindow, APowerFigureIsEditedAndTheTabsShowTheirViews) {
  Walk w;
  ASSERT_TRUE(w.built);
  w.Menu("DropDown8");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form24"));
  // When heading5 reads "Brand 1 Name" the layout is split and the figure sits one row lower, so
  // the second edit button and row are used.
  const bool split = w.Text("heading5") == QStringLiteral("Brand 1 Name");
  const char* edit = split ? "edit2" : "edit1";
  const char* row = split ? "info6" : "info5";
  // The first edit is cancelled with InfoButton2. The typed text must not reach the row, and the
  // Rankings tab (Label5) comes back enabled.
  w.Click(edit);
  EXPECT_FALSE(w.Child("Label2")->isEnabled());
  EXPECT_FALSE(w.Child("Label5")->isEnabled());
  w.Type(QStringLiteral("Never Stored"));
  w.Click("InfoButton2");
  EXPECT_TRUE(w.Child("Label5")->isEnabled());
  EXPECT_FALSE(w.Child("EditInfoBG")->isVisible());
  EXPECT_FALSE(w.Text(row).contains(QStringLiteral("Never Stored")));
  w.Click(edit);
  auto* who = qobject_cast<QComboBox*>(w.Child("InfoCombo1"));
  ASSERT_TRUE(who->isVisible());
  ASSERT_GT(who->count(), 1);
  // Index 1 is taken from a combo known to hold more than one entry. The row then reads as that
  // entry's text, " - ", and the typed title.
  who->setCurrentIndex(1);
  w.Type(QStringLiteral("Head of Talent"));
  w.Shot("general_info_edit.png");
  w.Click("InfoButton1");
  EXPECT_EQ(w.Text(row), who->itemText(1) + QStringLiteral(" - Head of Talent"));
  EXPECT_TRUE(w.Child("Label2")->isEnabled());
  EXPECT_FALSE(w.Child("EditInfoBG")->isVisible());
  w.Shot("general_info_information.png");

  w.Click("Label5");
  auto* grid = qobject_cast<QTableWidget*>(w.Child("MSFlexGrid2"));
  ASSERT_TRUE(grid->isVisible());
  // The Rankings grid starts at "1st", and exactly one row carries a background: the row whose
  // name column matches the promotion shown in Label1.
  EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1st"));
  EXPECT_FALSE(w.Child("info1")->isVisible());
  int highlighted = 0;
  for (int r = 0; r < grid->rowCount(); ++r)
    if (grid->item(r, 0)->data(Qt::BackgroundRole).isValid()) {
      ++highlighted;
      EXPECT_EQ(grid->item(r, 1)->text(), w.Text("Label1"));
    }
  EXPECT_EQ(highlighted, 1);
  w.Shot("general_info_rankings.png");
  // The player's row keeps the highlight of each scheme, shown again after the scheme changed.
  for (const ColourScheme& scheme : ColourSchemes()) {
    // Each scheme is stored, applied and the tab clicked again, so the highlight is repainted with
    // that scheme's HighlightCol.
    Set(w.game.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(w.ctx, w.screens);
    w.Click("Label5");
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 1)->text() == w.Text("Label1")) {
        EXPECT_EQ(grid->item(r, 0)->background().color(), RoleColour(w.ctx.roles, ColourRole::HighlightCol)) << scheme.name;
      }
    w.Shot(("general_info_rankings_" + std::string(scheme.name) + ".png").c_str());
  }

  // Records (Label6) hides the grid and the information rows and shows the attendance headings.
  w.Click("Label6");
  EXPECT_FALSE(grid->isVisible());
  EXPECT_EQ(w.Text("heading9"), QStringLiteral("Highest Attendance"));
  EXPECT_FALSE(w.Child("heading2")->isVisible());
  EXPECT_FALSE(w.Child("edit1")->isVisible());
  w.Shot("general_info_records.png");

  // Label3 returns to the information view. heading9 stays visible only in the split layout, where
  // it belongs to the layout rather than to the records.
  w.Click("Label3");
  EXPECT_TRUE(w.Child("heading2")->isVisible());
  EXPECT_EQ(w.Child("heading9")->isVisible(), split);  // the records' lines give way to the layout again
  EXPECT_EQ(w.Text("heading15"), QStringLiteral("Training Camp Name"));
}

TEST(GeneralInfoWindow, TheProfileOpensOnItsWrestlersStableAndTheWayBackShowsTheProfile) {
  Walk w;
  ASSERT_TRUE(w.built);
  const std::string own = w.game.maindata[md::OwnPromotion];
  // The first three wrestlers of the player's own promotion are put in one stable, and the first
  // of them is made the profile's subject.
  std::vector<std::size_t> ours;
  for (std::size_t i = 0; i < w.game.roster.size() && ours.size() < 3; ++i)
    if (w.game.roster.promotion[i] == own) ours.push_back(i);
  ASSERT_EQ(ours.size(), 3u);
  for (std::size_t i : ours) w.game.roster.stable[i] = "Night Crew";
  w.ctx.roster.profileName = w.game.roster.names[ours[0]];
  // Opening in the "ProfileStables" mode selects the stables view and that stable, and turns
  // Label2 into the way back to the profile.
  w.screens.OpenScreen(screen_id::kGeneralInfo, OpenOptions::Mode(QStringLiteral("ProfileStables")));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form24"));
  EXPECT_EQ(qobject_cast<QComboBox*>(w.Child("Combo1"))->currentText(), QStringLiteral("Show Stables"));
  EXPECT_EQ(qobject_cast<QListWidget*>(w.Child("teamnames"))->currentItem()->text(), QStringLiteral("Night Crew"));
  EXPECT_EQ(w.Text("Label2"), QStringLiteral("Back To Profile"));
  w.Click("Label2");
  EXPECT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kProfile));
}

}  // namespace
}  // namespace tb
