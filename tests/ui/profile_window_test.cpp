// The wrestler profile in the real window: opened from the roster, the role changed, a turn
// planned and the ring name edited by clicks; the roster then shows the new name.
#include <gtest/gtest.h>

#include <utility>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "data/maindata.h"
#include "data/news.h"
#include "people/roster_fixture.h"
#include "session/schemes.h"
#include "support/sample_game.h"
#include "ui/app/main_window.h"
#include "ui/app/wheel_grid.h"
#include "ui/screens/profile_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"
#include "screenshots.h"

namespace tb {
namespace {

// ProfileWindow is a HomeWindowWorld with two added wrestlers. The fields at index 0 belong to Ana
// Vale, the one most tests open and edit.
struct ProfileWindow : test::HomeWindowWorld {
  ProfileWindow() {
    // The promotion's MinDraw of 70 equals Ana's pop of 70.
    game.promotions[test::OwnBase(game) + prom::MinDraw] = "70";
    // Cleared so a test can prove that leaving a choice unchanged never marks the game as unsaved.
    game.maindata[md::UnsavedChanges] = "0";
    // Roles "3" shows as "Upper Card Worker", and morale 60 is the value the role change later
    // lowers.
    test::AddToRoster(game, {.name = "Ana Vale", .gender = "Female", .roles = "3", .pop = "70", .morale = "60"});
    test::AddToRoster(game, {.name = "Bo Stark", .pop = "45"});
    game.roster.desc[0] = "Quick and sharp";
    game.roster.longname[0] = "Ana Vale";
    game.roster.shortname[0] = "Vale";
    game.roster.finisher[0] = "Vale Drop";
    // "p" appears in the editor's finisher-type list as "Pin".
    game.roster.FinisherType[0] = "p";
    game.roster.ProfilePic[0] = "None";
    // The window is shown so visibility, focus and grabs work as they would for a player.
    window.show();
  }
  template <typename T = QWidget>
  T* Child(const char* name) { return test::ShownChild<T>(screens, name); }
  QString Text(const char* name) { return Child<QLabel>(name)->text(); }
  void ClickOn(const char* name) { test::ClickShown(screens, name); }
  // Reads column 0 of the roster grid, which holds the names in display order.
  QStringList RosterNames() {
    auto* grid = Child<WheelGrid>("MSFlexGrid1");
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, 0)->text();
    return out;
  }
  // DropDown1 on the home menu opens the roster (Form6). Clicking the named row opens the profile
  // (Form7); a name not in the grid fails the row check.
  void OpenProfile(const QString& name) {
    home.ClickItem(QStringLiteral("DropDown1"));
    ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form6"));
    auto* grid = Child<WheelGrid>("MSFlexGrid1");
    const int row = static_cast<int>(RosterNames().indexOf(name));
    ASSERT_GE(row, 0);
    // The click goes to the viewport at the cell's centre, so the grid's own mouse handling picks
    // the row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
    ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form7"));
  }
  // For each scheme, the scheme is stored in the main data, applied with the background pictures,
  // and the window saved as view-scheme.png. For example, "profile" in TB Blue gives
  // profile-TB-Blue.png. The last scheme in the list stays applied afterwards.
  void Shots(const char* view) {
    const QString dir = ScreenshotDir();
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const ColourScheme& scheme : ColourSchemes()) {
      Set(game.maindata, md::ColourScheme, std::string(scheme.name));
      SetColourScheme(ctx, screens);
      SetBackgroundPics(ctx, screens);
      const QString file = dir + QLatin1Char('/') + QString::fromLatin1(view) + QLatin1Char('-') +
                           QString::fromStdString(std::string(scheme.name)).replace(QLatin1Char(' '), QLatin1Char('-')) +
                           QStringLiteral(".png");
      EXPECT_TRUE(window.grab().save(file));
    }
  }
};

TEST(ProfileWindow, RoleTurnAndRenameByClicks) {
  ProfileWindow w;
  w.OpenProfile(QStringLiteral("Ana Vale"));
  EXPECT_EQ(w.Text("wrestlername"), QStringLiteral("Ana Vale"));
  EXPECT_EQ(w.Text("role"), QStringLiteral("Upper Card Worker"));
  EXPECT_EQ(w.Text("brand"), QStringLiteral("N/A"));
  EXPECT_EQ(w.Text("status"), QStringLiteral("Available To Work"));
  w.Shots("profile");

  // Role: the list opens over the label; the other rows and buttons wait for the choice.
  w.ClickOn("role");
  auto* roles = w.Child<QComboBox>("Combo1");
  ASSERT_TRUE(roles->isVisible());
  EXPECT_EQ(roles->currentText(), QStringLiteral("Upper Card Worker"));
  EXPECT_FALSE(w.Child("Label24")->isEnabled());
  // setCurrentIndex does not emit activated, so the signal is emitted by hand as a player's choice
  // would.
  roles->setCurrentIndex(1);
  emit roles->activated(1);
  EXPECT_FALSE(roles->isVisible());
  EXPECT_EQ(w.Text("role"), QStringLiteral("Lower Card Worker"));
  // Row 1 of the list is stored as roles "1".
  EXPECT_EQ(w.game.roster.roles[0], "1");
  // Morale drops from 60 to 20.
  EXPECT_EQ(w.game.roster.morale[0], "20");  // an upper-card draw sent down complains
  // A single news entry of kStride fields.
  EXPECT_EQ(w.game.newslist.size(), inbox::kStride);
  EXPECT_TRUE(w.Child("Label24")->isEnabled());

  // Turn.
  w.prompter.ExpectAsk(true);
  w.ClickOn("Label17");
  EXPECT_EQ(w.Text("faceheel"), QStringLiteral("Turning Heel"));
  EXPECT_FALSE(w.Child("Label17")->isEnabled());
  // The planned turn adds six fields. The first is the wrestler's name, which later follows the
  // rename.
  EXPECT_EQ(w.game.turns.size(), 6u);

  // The editor: a new ring name.
  w.ClickOn("Label6");
  auto* ring = w.Child<QLineEdit>("EditFullNameText");
  ASSERT_TRUE(ring->isVisible());
  EXPECT_EQ(w.Child<QComboBox>("EditFinisherTypeCombo")->currentText(), QStringLiteral("Pin"));
  EXPECT_FALSE(w.Child("Label24")->isEnabled());
  w.Shots("profile-editor");
  auto* shortName = w.Child<QLineEdit>("EditShortNameText");
  // The window must be active for the click to give focus. Focusing the short-name box selects its
  // whole text, "Vale".
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window, test::kHangDeadlineMs));
  QTest::mouseClick(shortName, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(shortName->selectedText(), QStringLiteral("Vale"));
  ring->setText(QStringLiteral("Ana Storm"));
  w.prompter.ExpectAsk(true);
  w.ClickOn("EditConfirm");
  EXPECT_EQ(w.prompter.Messages().back(), "All changes completed.");
  EXPECT_EQ(w.Text("wrestlername"), QStringLiteral("Ana Storm"));
  EXPECT_FALSE(ring->isVisible());
  EXPECT_EQ(w.game.turns[0], "Ana Storm");

  // Label24 goes back to the roster, which must list the new name and not the old one.
  w.ClickOn("Label24");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_TRUE(w.RosterNames().contains(QStringLiteral("Ana Storm")));
  EXPECT_FALSE(w.RosterNames().contains(QStringLiteral("Ana Vale")));
}

// The ring name box refuses a word the tables use for nobody and a name that is nothing but a
// pasted line break; a line break inside a name joins its words. The refusal is drawn as the
// game's warning box for the screenshots.
TEST(ProfileWindow, TheEditorRefusesMarkerAndLineBreakNames) {
  ProfileWindow w;
  // Bo's manager field holds "no". It stays "no" after a refused rename to "no" and after a rename
  // that succeeds.
  w.game.roster.manager[1] = "no";
  w.OpenProfile(QStringLiteral("Ana Vale"));
  w.ClickOn("Label6");
  auto* ring = w.Child<QLineEdit>("EditFullNameText");
  ASSERT_TRUE(ring->isVisible());
  struct Case { const char* shot; QString typed; const char* refusal; };
  const Case cases[] = {
      {"profile-editor-vacant", QStringLiteral("Vacant"),
       "Normal name cannot be \"Vacant\": the game uses that word with a meaning of its own. Please choose another "
       "name."},
      {"profile-editor-line-break", QStringLiteral("\r\n"), "Normal name cannot be left blank."},
      {"profile-editor-no", QStringLiteral("no\n"),
       "Normal name cannot be \"no\": the game uses that word with a meaning of its own. Please choose another name."},
  };
  // The shown messages are cleared each pass, so Messages holds only this case's refusal.
  for (const Case& c : cases) {
    w.prompter.shown.clear();
    ring->setText(c.typed);
    w.ClickOn("EditConfirm");
    // Exactly one message: the refusal. No question is answered, since none is queued.
    EXPECT_EQ(w.prompter.Messages(), std::vector<std::string>{c.refusal}) << c.shot;
    EXPECT_TRUE(ring->isVisible()) << c.shot;  // the editor stays open with the typed name
    EXPECT_EQ(w.game.roster.names[0], "Ana Vale") << c.shot;
    w.Shots(c.shot);
    // A warning box with the refusal text is built and grabbed. It is saved beside the screen
    // shots as the shot's name plus "-box.png".
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Turnbrawl"), QString::fromUtf8(c.refusal), QMessageBox::Ok,
                    &w.window);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.grab().save(ScreenshotFile(QStringLiteral("")) + QString::fromLatin1(c.shot) +
                                QStringLiteral("-box.png")));
  }
  EXPECT_EQ(w.game.roster.manager[1], "no");

  // "Ana\nStorm " is saved as "Ana Storm": the line break joins the words with a space and the
  // trailing space is dropped.
  ring->setText(QStringLiteral("Ana\nStorm "));
  w.prompter.ExpectAsk(true);
  w.ClickOn("EditConfirm");
  EXPECT_EQ(w.prompter.Messages().back(), "All changes completed.");
  EXPECT_EQ(w.Text("wrestlername"), QStringLiteral("Ana Storm"));
  EXPECT_EQ(w.game.roster.names[0], "Ana Storm");
  EXPECT_EQ(w.game.roster.manager[1], "no");
  w.Shots("profile-renamed");
}

// An open choice list waits for its choice with the other buttons greyed; Escape, pressed where
// the player's keys go, leaves it with nothing changed. The manager's list the same.
TEST(ProfileWindow, EscapeLeavesAnOpenChoiceUnchanged) {
  ProfileWindow w;
  w.OpenProfile(QStringLiteral("Ana Vale"));
  // Each profile row is paired with the choice list it opens.
  const std::vector<std::pair<const char*, const char*>> rows = {{"role", "Combo1"}, {"manager", "managercombo"}};
  for (const auto& [row, list] : rows) {
    const QString before = w.Text(row);
    w.ClickOn(row);
    auto* combo = w.Child<QComboBox>(list);
    ASSERT_TRUE(combo->isVisible()) << row;
    EXPECT_FALSE(w.Child("Label24")->isEnabled()) << row;
    // The focused widget is where key presses go. It must be the open list, so Escape reaches it
    // and not another control.
    QWidget* keys = w.window.focusWidget();  // where the window sends the player's keys
    ASSERT_EQ(keys, combo) << row;
    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_FALSE(combo->isVisible()) << row;
    EXPECT_TRUE(w.Child(row)->isVisible()) << row;
    EXPECT_EQ(w.Text(row), before) << row;
    EXPECT_TRUE(w.Child("Label24")->isEnabled()) << row;
    EXPECT_TRUE(w.Child("Label6")->isEnabled()) << row;
  }
  // Nothing changed: the role is still "3", the game is not marked unsaved, and no news was made.
  EXPECT_EQ(w.game.roster.roles[0], "3");
  EXPECT_EQ(w.game.maindata[md::UnsavedChanges], "0");
  EXPECT_TRUE(w.game.newslist.empty());
}

TEST(ProfileWindow, ViewOnlyFromBookingAndTheTitleRotation) {
  ProfileWindow w;
  List& p = w.game.promotions;
  // Bo fills both interviewer slots and manages Ana, so the title label has more than one text to
  // rotate through.
  p[test::OwnBase(w.game) + prom::Interviewer1] = "Bo Stark";
  p[test::OwnBase(w.game) + prom::Interviewer2] = "Bo Stark";
  w.game.roster.manager[0] = "Bo Stark";
  w.OpenProfile(QStringLiteral("Bo Stark"));
  auto* profile = w.screens.Get<ProfileScreen>(screen_id::kProfile);
  EXPECT_TRUE(profile->TitleTimer().isActive());
  EXPECT_EQ(w.Text("titleholding"), QStringLiteral("ZCW Interviewer"));
  // Two ticks move the label from the interviewer title to the manager text.
  profile->TickTitles();
  profile->TickTitles();
  EXPECT_EQ(w.Text("titleholding"), QStringLiteral("Manager of Ana Vale"));
  w.ClickOn("Label24");
  // Leaving the profile stops the rotation timer.
  EXPECT_FALSE(profile->TitleTimer().isActive());

  w.screens.ReturnToHomeScreen();
  // Opened from the roster in Booking mode, the profile is view-only. Edit, turn and Label23 are
  // disabled, Label19 is hidden, and clicking the role opens no list.
  w.screens.OpenScreen(screen_id::kRoster, OpenOptions::Mode(QStringLiteral("Booking")));
  auto* grid = w.Child<WheelGrid>("MSFlexGrid1");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form7"));
  for (const char* name : {"Label6", "Label17", "Label23"}) EXPECT_FALSE(w.Child(name)->isEnabled()) << name;
  EXPECT_FALSE(w.Child("Label19")->isVisible());
  w.ClickOn("role");
  EXPECT_FALSE(w.Child("Combo1")->isVisible());
}

// The tag team and stable rows open the teams view on that kind; a change made there shows on
// the way back.
TEST(ProfileWindow, TheTeamRowsOpenTheirKindAndTheWayBackShowsTheChange) {
  ProfileWindow w;
  w.OpenProfile(QStringLiteral("Ana Vale"));
  // Each team row opens the teams view (Form24) with its list set to that kind.
  for (const auto& [row, kind] : {std::pair{"tagteam", "Show Tag Teams"}, std::pair{"faction", "Show Stables"}}) {
    w.ClickOn(row);
    ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form24")) << row;
    EXPECT_EQ(w.Child<QComboBox>("Combo1")->currentText(), QString::fromLatin1(kind)) << row;
    // The stable is changed while the teams view is open. Seeing it on return proves the profile
    // refreshes when it is shown again.
    w.game.roster.stable[0] = "Night Crew";  // as if joined there
    w.ClickOn("Label2");                     // "Back To Profile"
    ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form7")) << row;
    EXPECT_EQ(w.Text("faction"), QStringLiteral("Night Crew")) << row;
    // Reset so the next row starts without a stable.
    w.game.roster.stable[0] = "no";
  }
}

// The same road on the shipped sample pack.
TEST(ProfileWindow, OnTheSamplePack) {
  test::ScratchFolder dir;
  GameFolder folder = dir.folder();
  test::FakePrompter prompter;
  StdRng rng{11};
  test::FixedClock clock;
  // Builds a new game from the shipped sample pack; the optional is empty if that fails.
  std::optional<Game> built = test::NewSampleGame(dir, prompter, rng);
  ASSERT_TRUE(built);
  Game game = std::move(*built);
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  // The window starts on the home screen.
  MainWindow window{ctx, screen_id::kHome};
  ScreenManager& screens = window.Screens();
  window.show();
  screens.ReturnToHomeScreen();
  screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown1"));
  ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form6"));
  auto* grid = test::ShownChild<WheelGrid>(screens, "MSFlexGrid1");
  ASSERT_GT(grid->rowCount(), 0);
  const QString name = grid->item(0, 0)->text();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
  ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form7"));
  EXPECT_EQ(test::ShownChild<QLabel>(screens, "wrestlername")->text(), name);

  test::ClickShown(screens, "role");
  auto* roles = test::ShownChild<QComboBox>(screens, "Combo1");
  // Picks a role other than the current one: 1 when the current is 2, otherwise 2. For example, a
  // current 3 gives 2.
  const int other = roles->currentIndex() == 2 ? 1 : 2;
  roles->setCurrentIndex(other);
  emit roles->activated(other);
  // The role is stored as the chosen index's number.
  const std::size_t i = *game.roster.Find(Stored(name));
  EXPECT_EQ(game.roster.roles[i], std::to_string(other));

  // The turn is tried only when its button is enabled for this wrestler.
  if (test::ShownChild(screens, "Label17")->isEnabled()) {
    prompter.ExpectAsk(true);
    test::ClickShown(screens, "Label17");
    EXPECT_TRUE(test::ShownChild<QLabel>(screens, "faceheel")->text().startsWith(QStringLiteral("Turning ")));
  }
  test::ClickShown(screens, "Label6");
  test::ShownChild<QLineEdit>(screens, "EditFullNameText")->setText(QStringLiteral("Zed Renamed"));
  prompter.ExpectAsk(true);
  test::ClickShown(screens, "EditConfirm");
  EXPECT_EQ(game.roster.names[i], "Zed Renamed");
  test::ClickShown(screens, "Label24");
  ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form6"));
  grid = test::ShownChild<WheelGrid>(screens, "MSFlexGrid1");
  QStringList names;
  for (int r = 0; r < grid->rowCount(); ++r) names << grid->item(r, 0)->text();
  EXPECT_TRUE(names.contains(QStringLiteral("Zed Renamed")));
  // The old name must be gone from the roster, not just joined by the new one.
  EXPECT_FALSE(names.contains(name));
}

}  // namespace
}  // namespace tb
