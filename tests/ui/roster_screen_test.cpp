// The roster screen in the real window: reached from the home menu and from the booking screen,
// its views, a profile visit and back, the analysis, the report, and every colour scheme.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "data/listfile.h"
#include "data/maindata.h"
#include "people/roster_fixture.h"
#include "ui/app/wheel_grid.h"
#include "ui/booking_window.h"
#include "ui/screens/roster_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"
#include "screenshots.h"

namespace tb {
namespace {

struct RosterWindow : test::HomeWindowWorld {
  RosterWindow() {
    // Pops go up by 2 from 40, so i = 29 (Dru Falk) has pop 98 and wages 9800, the top "$9,800"
    // that the wages view expects.
    game.promotions[test::OwnBase(game) + prom::MinDraw] = "60";
    const char* names[] = {"Ana Vale", "Bo Stark", "Cy Dorne", "Dee Kalt", "Eli Voss", "Fay Morrow", "Gus Pike",
                           "Hal Brenn", "Ivo Lark", "Jo Ferris", "Kit Sable", "Lia Crane", "Max Holt", "Nia Frost",
                           "Oren Tull", "Pia Wren", "Quin Ash", "Rae Dunmore", "Sol Prane", "Tova Reed",
                           "Uli Marsh", "Vera Knoll", "Wes Harlow", "Xan Bright", "Yara Stone", "Zane Coil",
                           "Abe Rook", "Bex Thorn", "Cass Vine", "Dru Falk"};
    int i = 0;
    for (const char* n : names) {
      const int pop = 40 + 2 * i;
      // Odd indexes are heels, which gives 15 of the 30 for the heels-only view. Every fourth name
      // (i = 3, 7, …) is female.
      test::AddToRoster(game, {.name = n, .gender = i % 4 == 3 ? "Female" : "Male", .faceheel = i % 2 ? "Heel" : "Face",
                               .pop = std::to_string(pop), .wages = std::to_string(pop * 100)});
      ++i;
    }
    // The test expects index 2 to be the third name added, Cy Dorne, and reads this injury as his
    // red text.
    game.roster.injury[2] = "6";
    // Holding this title is what gives Cy Dorne's name its yellow background.
    test::AddTitle(game, "ZCW", "World", "U", "Cy Dorne");
    // A worker of another promotion; the own-roster views and the analysis leave him out, so they
    // count 30.
    test::AddToRoster(game, {.name = "Rival Man", .promotion = "RIV"});
    Set(game.maindata, md::ColourScheme, std::string("TB Blue"));
    SetColourScheme(ctx, screens);
    window.show();
  }
  template <typename T = QWidget>
  T* Child(const char* name) {
    return test::ShownChild<T>(screens, name);
  }
  void ClickOn(const char* name) { test::ClickShown(screens, name); }
  void Choose(const char* entry) {
    auto* combo = Child<QComboBox>("Combo1");
    // findText gives -1 for an entry that is not in the box; the assertion reports which entry was
    // missing.
    const int i = combo->findText(QString::fromLatin1(entry));
    ASSERT_GE(i, 0) << entry;
    combo->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so it
    // is emitted here to run the screen's handler.
    emit combo->activated(i);
  }
  WheelGrid* Grid() { return Child<WheelGrid>("MSFlexGrid1"); }
  QStringList Names() {
    QStringList out;
    for (int r = 0; r < Grid()->rowCount(); ++r) out << Grid()->item(r, 0)->text();
    return out;
  }
  void ClickName(int row) {
    WheelGrid* grid = Grid();
    // The row is scrolled into view first; an off-screen row's rectangle lies outside the viewport
    // and the click would miss it.
    grid->scrollToItem(grid->item(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
  }
};

TEST(RosterWindow, FromHomeViewsAProfileAndBackThenHome) {
  RosterWindow w;
  // Two records of twelve fields, both marked "Unread"; only the first has a sender.
  w.game.newslist = {"Owner", "", "", "", "", "", "INFO", "", "Unread", "", "", "",
                     "",      "", "", "", "", "", "INFO", "", "Unread", "", "", ""};
  w.home.ClickItem(QStringLiteral("DropDown1"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_EQ(w.Child<QComboBox>("Combo1")->count(), 33);
  EXPECT_EQ(w.Child<QComboBox>("Combo1")->currentText(), QStringLiteral("View All"));
  EXPECT_EQ(w.Names().size(), 30);
  // "Abe" sorts ahead of "Ana", so the default view lists names alphabetically.
  EXPECT_EQ(w.Names().front(), QStringLiteral("Abe Rook"));
  EXPECT_EQ(w.Grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Draw"));
  const int cy = static_cast<int>(w.Names().indexOf(QStringLiteral("Cy Dorne")));
  EXPECT_EQ(w.Grid()->item(cy, 0)->foreground().color(), QColor(255, 0, 0));   // injured
  EXPECT_EQ(w.Grid()->item(cy, 0)->background().color(), QColor(255, 255, 0));  // champion
  EXPECT_TRUE(w.Child<QLabel>("SideLabel")->text().startsWith(QStringLiteral("Click on a wrestler's name")));
  // On opening, the screen gives keyboard focus to the grid.
  EXPECT_EQ(w.window.focusWidget(), w.Grid());

  w.Choose("Sort by Wages");
  EXPECT_EQ(w.Grid()->columnCount(), 2);
  EXPECT_EQ(w.Grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Weekly Wages"));
  EXPECT_EQ(w.Grid()->item(0, 1)->text(), QStringLiteral("$9,800"));
  w.Choose("Sort by Draw Value");
  // Dru Falk has the highest pop (98) and comes first.
  EXPECT_EQ(w.Names().front(), QStringLiteral("Dru Falk"));
  w.Choose("View Heels Only");
  EXPECT_EQ(w.Names().size(), 15);

  // A name opens its profile; the way back restores the view and the scroll position.
  w.Choose("Sort by Wages");
  // The grid may clamp the requested row, so the test reads back the real top row. It must be past
  // 0 for the restored scroll position to show.
  w.Grid()->SetTopRow(8);
  const int top = w.Grid()->TopRow();
  ASSERT_GT(top, 0);
  // The row just below the top is sure to be visible.
  w.ClickName(top + 1);
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form7"));
  // The profile opened is the model's name for the clicked row, so the widget rows and the
  // context's grid rows must stay in the same order.
  EXPECT_EQ(w.ctx.roster.profileName, w.ctx.roster.Grid().rows[static_cast<std::size_t>(top + 1)][0].text);
  EXPECT_EQ(w.ctx.roster.combotext, "Sort by Wages");
  w.ClickOn("Label24");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_EQ(w.Child<QComboBox>("Combo1")->currentText(), QStringLiteral("Sort by Wages"));
  EXPECT_EQ(w.Grid()->TopRow(), top);

  // "Brands" opens the brand split screen's page, whose "Back" returns here unchanged.
  w.ClickOn("Label3");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form31"));
  EXPECT_EQ(w.ctx.roster.brandsOpening.generalText, "Your promotion does not currently have any Brands.");
  w.ClickOn("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_EQ(w.Child<QComboBox>("Combo1")->currentText(), QStringLiteral("Sort by Wages"));

  // HOME: the unread count leaves out the message without a sender.
  w.ClickOn("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
  // Only the record with a sender is counted, giving 1.
  EXPECT_EQ(w.home.findChild<QLabel*>(QStringLiteral("Label21"))->text(), QStringLiteral("1 Unread"));
}

TEST(RosterWindow, AnalyseBackAndOutput) {
  RosterWindow w;
  w.home.ClickItem(QStringLiteral("DropDown1"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  // Label5 switches between the analysis and the grid, and its caption changes between "Analyse"
  // and "Back".
  w.ClickOn("Label5");
  EXPECT_EQ(w.Child<QLabel>("Label5")->text(), QStringLiteral("Back"));
  EXPECT_TRUE(w.Child("AnalyseLabel")->isVisible());
  EXPECT_FALSE(w.Grid()->isVisible());
  EXPECT_FALSE(w.Child("Combo1")->isVisible());
  EXPECT_TRUE(w.Child<QLabel>("AnalyseLabel")->text().startsWith(QStringLiteral("You have a total of 30 wrestlers")));
  EXPECT_EQ(w.Child<QLabel>("SideLabel")->text(), QStringLiteral("This is a quick-view analysis of your whole roster."));
  // Label2 to Label4 stay disabled while the analysis is up.
  for (const char* off : {"Label2", "Label3", "Label4"}) EXPECT_FALSE(w.Child(off)->isEnabled()) << off;
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("roster_analysis.png"))));
  w.ClickOn("Label5");
  EXPECT_EQ(w.Child<QLabel>("Label5")->text(), QStringLiteral("Analyse"));
  EXPECT_TRUE(w.Grid()->isVisible());
  EXPECT_EQ(w.Names().size(), 30);
  for (const char* on : {"Label2", "Label3", "Label4"}) EXPECT_TRUE(w.Child(on)->isEnabled()) << on;

  // Label4 writes the report into the game folder's root, announces it through the prompter and
  // stays on the roster.
  w.ClickOn("Label4");
  EXPECT_EQ(w.prompter.Messages().back(),
            "Your promotion report 'Promotion Report.rtf' has been generated in your main Turnbrawl directory.");
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(w.scratch.path() / "Promotion Report.rtf", bytes));
  // The report's lines end in CRLF.
  EXPECT_NE(bytes.find("-- ZCW Roster --\r\n"), std::string::npos);
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
}

// Opened from the booking screen: "Back To Booking", no "Brands", a read-only profile and back,
// and home mode again once back at booking.
TEST(RosterWindow, FromBookingAndBackToBooking) {
  test::BookingWindow w;
  for (const char* n : {"Ann", "Bea", "Cy"}) w.Worker(n, "Female");
  SetColourScheme(w.ctx, w.screens);
  PrepareBookingScreen(w.g, w.shows);
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBooking));
  w.window.show();
  EXPECT_TRUE(w.Child("Label14")->isEnabled());
  w.ClickOn("Label14");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_EQ(w.Text("Label2"), QStringLiteral("Back To Booking"));
  EXPECT_FALSE(w.Child("Label3")->isEnabled());
  EXPECT_TRUE(w.ctx.roster.ProfileReadOnly());
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("roster_from_booking.png"))));
  auto* grid = w.Child<WheelGrid>("MSFlexGrid1");
  ASSERT_EQ(grid->rowCount(), 3);
  // Row 1 of Ann, Bea and Cy is Bea.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form7"));
  EXPECT_EQ(w.ctx.roster.profileName, "Bea");
  w.ClickOn("Label24");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_EQ(w.Text("Label2"), QStringLiteral("Back To Booking"));
  EXPECT_FALSE(w.Child("Label3")->isEnabled());
  w.ClickOn("Label5");  // the analysis and back keep "Brands" shut
  w.ClickOn("Label5");
  EXPECT_FALSE(w.Child("Label3")->isEnabled());
  w.ClickOn("Label2");
  // Label2 returns to the booking screen, Form9.
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form9"));
  // Opened directly instead of from booking, the roster is back in home mode, with HOME and
  // Brands.
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kRoster));
  EXPECT_EQ(w.Text("Label2"), QStringLiteral("HOME"));
  EXPECT_TRUE(w.Child("Label3")->isEnabled());
}

// Every scheme colours the screen by its role table; one screenshot per scheme.
TEST(RosterWindow, ScreenshotsInEveryScheme) {
  RosterWindow w;
  w.home.ClickItem(QStringLiteral("DropDown1"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  const QString dir = ScreenshotDir();
  ASSERT_TRUE(QDir().mkpath(dir));
  for (const ColourScheme& scheme : ColourSchemes()) {
    Set(w.game.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(w.ctx, w.screens);
    SetBackgroundPics(w.ctx, w.screens);
    const QImage shot = w.window.grab().toImage();
    const QString file = dir + QStringLiteral("/roster-") +
                         QString::fromLatin1(scheme.name.data(), static_cast<int>(scheme.name.size())).replace(QLatin1Char(' '), QLatin1Char('-')) +
                         QStringLiteral(".png");
    ASSERT_TRUE(shot.save(file)) << file.toStdString();
    QWidget* button = w.Child("Label4");
    // The shot is of the whole window, so the point 4,4 inside the button is mapped to window
    // coordinates before its pixel is read.
    const QPoint inButton = button->mapTo(&w.window, QPoint(4, 4));
    EXPECT_EQ(QColor(shot.pixel(inButton)), RoleColour(w.ctx.roles, ColourRole::BGCol1)) << std::string(scheme.name);
  }
}

}  // namespace
}  // namespace tb
