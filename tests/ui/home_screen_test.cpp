/*
 * Drives the home screen inside a window world whose game, screen manager, fake prompter and
 * scratch folder stand in for a running game. The tests cover the menu's items and each way back,
 * the ticker across other screens and the home return modes, the day buttons around a panel, the
 * figures' change history, the calendar panel's booking, layout and wheel paging, and leaving the
 * game by menu or close box. They also cover the menu's hover help line. Each test builds its own
 * world, and most first enter home with HomeReturn::Standard so the ticker runs before anything is
 * clicked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <functional>
#include <QSignalSpy>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include "data/date.h"
#include "data/figure_history.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/screens/calendar_panel.h"
#include "ui/screens/home_screen.h"
#include "ui/style/styler.h"
#include "home/home_fixture.h"
#include "screenshots.h"
#include "ui_world.h"

namespace tb {
namespace {

// Label searches the home screen itself, not the current screen. ClickHome emits clicked on the
// current screen's HomeButton directly, which needs no shown window.
struct HomeWorld : test::HomeWindowWorld {

  QLabel* Label(const char* name) { return home.findChild<QLabel*>(QString::fromLatin1(name)); }
  void ClickHome() {
    auto* back = screens.Current()->findChild<ClickLabel*>(QStringLiteral("HomeButton"));
    ASSERT_NE(back, nullptr) << screens.CurrentId().toStdString();
    emit back->clicked();
  }
};

TEST(HomeScreen, MenuOpensEveryScreenAndEachReturnsHome) {
  HomeWorld w;
  // A history entry and two wrestlers of the promotion are added so that History (Label17) and
  // Feuds (DropDown7) open instead of being refused, as they are in the next test.
  w.scratch.WriteList("temphistory.tb1", {"<INFO> Zenith Live (Monday 2nd January 2023)", "<END>"});
  for (const char* name : {"Ana", "Bo"}) {
    w.game.roster.Append({name});
    w.game.roster.promotion.back() = "ZCW";
  }
  w.home.EnterHome(HomeReturn::Standard);
  // Each pair is a menu item and the screen id it must open. Form12 and Form24 each serve several
  // items.
  const std::pair<const char*, const char*> items[] = {
      {"DropDown1", "Form6"},  {"Label10", "Form24"},  {"Label14", "Form28"},  {"DropDown2", "Form4"},
      {"DropDown3", "Form12"}, {"Label18", "Form25"},  {"DropDown4", "Form12"}, {"DropDown5", "Form12"},
      {"DropDown6", "Form12"}, {"Label17", "Form26"},  {"DropDown7", "Form11"}, {"DropDown8", "Form24"},
      {"DropDown9", "Form24"}, {"DropDown10", "Form24"}, {"Label11", "Form23"}};
  for (auto [item, target] : items) {
    w.home.ClickItem(QString::fromLatin1(item));
    EXPECT_EQ(w.screens.CurrentId().toStdString(), target) << item;
    EXPECT_FALSE(w.home.TickerRunning()) << item;
    // Screens with a HomeButton are left through it. The others go back through
    // ReturnToHomeScreen. Either way the home screen must be current again with its ticker
    // running.
    if (w.screens.IsRegistered(target) && w.screens.Current()->findChild<ClickLabel*>(QStringLiteral("HomeButton"))) {
      w.ClickHome();
    } else {
      w.screens.ReturnToHomeScreen(HomeReturn::Standard);
    }
    EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3")) << item;
    EXPECT_TRUE(w.home.TickerRunning()) << item;
  }
  // No message or question may appear anywhere on the round.
  EXPECT_TRUE(w.prompter.shown.empty());
}

TEST(HomeScreen, RefusedItemsStayHomeWithTheTickerRunning) {
  HomeWorld w;
  w.home.EnterHome(HomeReturn::Standard);
  w.home.ClickItem(QStringLiteral("Label17"));
  w.home.ClickItem(QStringLiteral("DropDown7"));
  EXPECT_EQ(w.prompter.Messages(),
            (std::vector<std::string>{"You don't have any results history yet, check back after a show.",
                                      "Go to New Signings and sign some wrestlers to a contract, you'll then be able "
                                      "to put them into feuds!"}));
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
  EXPECT_TRUE(w.home.TickerRunning());
}

TEST(HomeScreen, TickerRunsOnBehindOptionsAndTheWaysBackRebuildOrResumeIt) {
  HomeWorld w;
  w.home.EnterHome(HomeReturn::Standard);
  // Options (Label16) opens Form10 in its "Main Menu" mode and, unlike the menu's screens, leaves
  // the ticker running behind it.
  emit w.home.findChild<ClickLabel*>(QStringLiteral("Label16"))->clicked();
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form10"));
  EXPECT_EQ(w.screens.Current()->RequestedMode(), QStringLiteral("Main Menu"));
  EXPECT_TRUE(w.home.TickerRunning());
  for (int i = 0; i < 5; ++i) w.home.TickerTick();
  // A NoTicker return keeps the five characters already scrolled in.
  w.screens.ReturnToHomeScreen(HomeReturn::NoTicker);
  EXPECT_EQ(w.home.Ticker().Window().size(), 5u);

  w.scratch.WriteList("temphistory.tb1", {"<INFO> Night (Monday 6th March 2023)", "<END>", "Overall"});
  w.home.ClickItem(QStringLiteral("Label17"));  // "History"
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form26"));
  EXPECT_FALSE(w.home.TickerRunning());
  // History's HOME resumes the ticker rather than rebuilding it, so one more tick makes six.
  test::ClickShown(w.screens, "Label2");  // "HOME" resumes the ticker
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
  EXPECT_TRUE(w.home.TickerRunning());
  w.home.TickerTick();
  EXPECT_EQ(w.home.Ticker().Window().size(), 6u);  // the old text continues

  // A single news entry marked Unread. The WithUnreadRecount return rebuilds the ticker from the
  // start, and the counter label shows one unread item.
  w.game.newslist = {"Owner", "", "", "", "", "", "INFO", "", "Unread", "", "", ""};
  w.screens.OpenScreen(screen_id::kRoster);
  w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  w.home.TickerTick();
  EXPECT_EQ(w.home.Ticker().Window(), "G");  // rebuilt: starts again
  EXPECT_EQ(w.Label("Label21")->text(), QStringLiteral("1 Unread"));

  // With the ticker set to Off, the TickerShownOrHidden return stops it and hides its label.
  w.game.maindata[md::Ticker] = "Off";
  w.screens.OpenScreen(screen_id::kRoster);
  w.screens.ReturnToHomeScreen(HomeReturn::TickerShownOrHidden);
  EXPECT_FALSE(w.home.TickerRunning());
  EXPECT_TRUE(w.Label("TickerLabel")->isHidden());
}

TEST(HomeScreen, OnlyTheActiveDayButtonComesBackAfterAPanel) {
  HomeWorld w;
  QLabel* nextDay = w.Label("Label1");
  QLabel* goToShow = w.Label("GoToShow");
  struct Case {
    const char* caption;
    bool next, go;
  };
  // In each pass the caption selects which day button is active. An open calendar disables both
  // buttons and closes the Shows column, and a second panel is refused.
  for (const Case c : {Case{"Next Day", true, false}, Case{"Go To Shows", false, true}}) {
    w.game.maindata[md::DayButtonCaption] = c.caption;
    w.home.RefreshFromGame();
    w.home.HoverHeader(MenuColumn::Shows);
    ASSERT_TRUE(w.home.OpenPanel(QStringLiteral("Calendar")));
    EXPECT_FALSE(nextDay->isEnabled());
    EXPECT_FALSE(goToShow->isEnabled());
    EXPECT_FALSE(w.home.Menu().IsOpen(MenuColumn::Shows));
    EXPECT_FALSE(w.home.OpenPanel(QStringLiteral("Logo")));  // one panel at a time
    emit w.home.Panel(QStringLiteral("Calendar"))->findChild<ClickLabel*>(QStringLiteral("CalClose"))->clicked();
    EXPECT_FALSE(w.home.Frozen());
    // After CalClose only the button that matches the caption comes back enabled and active.
    EXPECT_EQ(nextDay->isEnabled(), c.next) << c.caption;
    EXPECT_EQ(goToShow->isEnabled(), c.go) << c.caption;
    EXPECT_EQ(IsActive(goToShow), c.go);
    EXPECT_FALSE(w.home.Menu().IsOpen(MenuColumn::Shows));
  }
  EXPECT_EQ(goToShow->text(), QStringLiteral("Go To Shows"));
}

// The rating and the momentum open the change history on their figure, as does "C" on the rating;
// the labels keep a plain label's look and take no focus. While a panel is open nothing opens.
TEST(HomeScreen, TheFiguresAndTheirKeyOpenTheChangeHistory) {
  HomeWorld w;
  w.home.EnterHome(HomeReturn::Standard);
  // One rating change and two momentum changes, so the history grid shows one row for the rating
  // and two for momentum.
  RecordFigureChange(w.game, RatingFigure(), "48", "50", "Weekly review: a good week");
  RecordFigureChange(w.game, MomentumFigure(), "70", "73", "Show totals: a full house");
  RecordFigureChange(w.game, MomentumFigure(), "73", "71", "Weekly review: too long without a show");
  // Each way in must land on Form32 with the ticker stopped and the combo on the chosen figure.
  // The screen's HOME must then bring back the running ticker.
  auto open = [&](const std::function<void()>& how, const char* chosen, int rows) {
    how();
    ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form32")) << chosen;
    EXPECT_FALSE(w.home.TickerRunning());
    EXPECT_EQ(test::ShownChild<QComboBox>(w.screens, "FigureCombo")->currentText(), QString::fromLatin1(chosen));
    EXPECT_EQ(test::ShownChild<QTableWidget>(w.screens, "MSFlexGrid1")->rowCount(), rows) << chosen;
    test::ClickShown(w.screens, "Label2");  // "HOME"
    EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
    EXPECT_TRUE(w.home.TickerRunning());
  };
  auto* rating = w.home.findChild<ClickLabel*>(QStringLiteral("ratingpluspercent"));
  auto* momentum = w.home.findChild<ClickLabel*>(QStringLiteral("momentum"));
  ASSERT_TRUE(rating && momentum);
  for (ClickLabel* figure : {rating, momentum}) {
    EXPECT_EQ(figure->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(figure->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  }
  open([&] { QTest::mouseClick(rating, Qt::LeftButton); }, "Promoter Rating", 1);
  open([&] { QTest::mouseClick(momentum, Qt::LeftButton); }, "Momentum", 2);
  open([&] { QTest::keyClick(&w.home, Qt::Key_C); }, "Promoter Rating", 1);

  // With the calendar panel open the home screen is frozen. Neither figure nor the C key leaves
  // it.
  ASSERT_TRUE(w.home.OpenPanel(QStringLiteral("Calendar")));
  QTest::mouseClick(rating, Qt::LeftButton);
  QTest::mouseClick(momentum, Qt::LeftButton);
  QTest::keyClick(&w.home, Qt::Key_C);
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
  EXPECT_TRUE(w.home.Frozen());
}

TEST(HomeScreen, CalendarBooksAHouseShowFromTheGrid) {
  HomeWorld w;
  w.home.ClickItem(QStringLiteral("Label15"));
  auto* panel = qobject_cast<CalendarPanel*>(w.home.OpenedPanel());
  ASSERT_NE(panel, nullptr);
  // The calendar panel lists 42 rows with the event in column 1.
  EXPECT_EQ(panel->Grid()->rowCount(), 42);
  EXPECT_EQ(panel->Grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Event"));
  // Booking asks first. The accepted question puts "House Show" both in the grid and in the game's
  // calendar, and marks the game as having unsaved changes.
  w.prompter.ExpectAsk(true);
  panel->ClickRow(1);
  EXPECT_EQ(panel->Grid()->item(1, 1)->text(), QStringLiteral("House Show"));
  EXPECT_EQ(w.game.calendar[3 + cal::FirstShow], "House Show");
  EXPECT_EQ(w.game.maindata[md::UnsavedChanges], "1");
}

// The calendar's two columns stand beside its vertical bar: it shows no horizontal bar, and a
// click on an event, which brings the clicked cell into view, leaves every date whole, in every
// scheme.
TEST(HomeScreen, TheCalendarsDatesReadWholeAfterAClick) {
  HomeWorld w;
  // The lenient prompter lets any question that comes up during the clicks pass.
  w.prompter.lenient = true;
  w.window.show();
  QStringList leapYear;
  // 366 days from Saturday 1 January 2028 cover a whole leap year, so every month name and day
  // number, 29 February included, is measured against the date column.
  GameDate day{"Saturday", "1", "January", "2028"};
  for (int n = 0; n < 366; ++n, day = DaysLater(day, 1)) leapYear << Qs(FullDate(day));
  for (const ColourScheme& scheme : ColourSchemes()) {
    Set(w.game.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(w.ctx, w.screens);
    w.home.ClickItem(QStringLiteral("Label15"));
    auto* panel = qobject_cast<CalendarPanel*>(w.home.OpenedPanel());
    ASSERT_NE(panel, nullptr);
    WheelGrid* grid = panel->Grid();
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible()) << "the calendar holds more days than it shows";
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << scheme.name;
    // Clicking row 5's event cell scrolls it into view. The first column must stay at the
    // viewport's left edge and the second must end inside it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(5, 1)).center());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << scheme.name;
    EXPECT_EQ(grid->columnViewportPosition(0), 0) << scheme.name;
    EXPECT_LE(grid->columnViewportPosition(1) + grid->columnWidth(1), grid->viewport()->width()) << scheme.name;
    // The dates shown, and every date of a year, fit their column with the cell's margins.
    QStringList dates = leapYear;
    for (int row = 0; row < grid->rowCount(); ++row) dates << grid->item(row, 0)->text();
    // The same cell margin the style uses: twice the focus frame's horizontal margin plus one.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (const QString& date : dates)
      EXPECT_LE(grid->fontMetrics().horizontalAdvance(date) + margins, grid->columnWidth(0)) << date.toStdString();
    EXPECT_TRUE(w.window.grab().save(SchemeShotFile(QStringLiteral("calendar-clicked"), scheme.name)));
    // Closing the panel lets the next scheme open it afresh.
    emit panel->closeRequested();
  }
}

// Ctrl and the wheel page the calendar by the rows of the heading row's height that fit in the
// whole grid's height (3800 twips, heading and frame included) less three.
TEST(HomeScreen, CtrlAndTheWheelPageTheCalendarByTheGridsHeight) {
  HomeWorld w;
  w.window.show();
  w.home.ClickItem(QStringLiteral("Label15"));
  auto* panel = qobject_cast<CalendarPanel*>(w.home.OpenedPanel());
  ASSERT_NE(panel, nullptr);
  WheelGrid* grid = panel->Grid();
  // Sends a wheel event straight to the viewport with the given vertical delta and modifiers. A
  // delta of -120, one notch toward the user, scrolls down.
  auto turn = [&](int delta, Qt::KeyboardModifiers mods) {
    QWheelEvent e(QPointF(10, 30), grid->mapToGlobal(QPointF(10, 30)), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &e);
  };
  ASSERT_EQ(grid->height(), Tw(3800));
  // For example, a grid 253 pixels high under a 20-pixel heading gives 253 / 20 - 3 = 9 rows a
  // page. Ctrl down then moves the top row to 9, a plain notch to 10, and Ctrl up back to 1.
  const int page = grid->height() / grid->horizontalHeader()->height() - 3;
  ASSERT_GT(page, 1);
  ASSERT_EQ(grid->TopRow(), 0);
  turn(-120, Qt::ControlModifier);
  EXPECT_EQ(grid->TopRow(), page);
  turn(-120, Qt::NoModifier);
  EXPECT_EQ(grid->TopRow(), page + 1);
  turn(120, Qt::ControlModifier);
  EXPECT_EQ(grid->TopRow(), 1);
}

TEST(HomeScreen, ExitGameAsksAndLeavesWithoutTheTemporaryFiles) {
  HomeWorld w;
  w.scratch.WriteList("temphistory.tb1", {"x"});
  w.scratch.WriteList("tempcriteria.tb1", {"x"});
  QSignalSpy quit(&w.screens, &ScreenManager::quitRequested);
  // A refused question leaves quitRequested unemitted.
  w.prompter.ExpectAsk(false);
  w.home.ExitGame();
  EXPECT_EQ(quit.count(), 0);
  EXPECT_EQ(w.prompter.shown.back().text, "Are you sure you want to quit Turnbrawl?");
  // With unsaved changes the question warns that they will be lost. Accepted, the game quits once
  // and the scratch folder's temporary files are deleted.
  w.game.maindata[md::UnsavedChanges] = "2";
  w.prompter.ExpectAsk(true);
  w.home.ExitGame();
  EXPECT_EQ(w.prompter.shown.back().text,
            "You have unsaved changes, are you sure you want to quit and lose the changes?");
  EXPECT_EQ(quit.count(), 1);
  EXPECT_FALSE(std::filesystem::exists(w.scratch.path() / "temphistory.tb1"));
  EXPECT_FALSE(std::filesystem::exists(w.scratch.path() / "tempcriteria.tb1"));
}

TEST(HomeScreen, CloseBoxAsksOnlyWithUnsavedChanges) {
  HomeWorld w;
  w.screens.ReturnToHomeScreen();
  w.scratch.WriteList("temphistory.tb1", {"x"});
  w.game.maindata[md::UnsavedChanges] = "1";
  w.prompter.ExpectAsk(false);
  // The close box asks only when changes are unsaved. A refusal keeps the window open and the
  // files in place.
  EXPECT_FALSE(w.window.close());
  EXPECT_TRUE(std::filesystem::exists(w.scratch.path() / "temphistory.tb1"));
  w.game.maindata[md::UnsavedChanges] = "0";
  // With no unsaved changes the window closes without a question and the temporary files go with
  // it. The single question shown is the earlier one.
  EXPECT_TRUE(w.window.close());  // no question
  EXPECT_EQ(w.prompter.shown.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(w.scratch.path() / "temphistory.tb1"));
}

TEST(HomeScreen, MenuHoverAndTheBareBackground) {
  HomeWorld w;
  // Hovering the Other header shows its items, DropDown8 among them captioned with the promotion's
  // initials. A hovered item puts its long help text in MenuLongLabel.
  w.home.HoverHeader(MenuColumn::Other);
  auto* initials = w.home.findChild<ClickLabel*>(QStringLiteral("DropDown8"));
  EXPECT_TRUE(initials->isVisibleTo(&w.home));
  EXPECT_EQ(initials->text(), QStringLiteral("ZCW"));
  w.home.HoverItem(QStringLiteral("DropDown10"));
  EXPECT_EQ(w.Label("MenuLongLabel")->text(), QStringLiteral("See how ZCW ranks against the other promotions"));
  // The bare background closes the column and restores the resting help line.
  w.home.HoverBackground();
  EXPECT_FALSE(initials->isVisibleTo(&w.home));
  EXPECT_EQ(w.Label("MenuLongLabel")->text(), QStringLiteral("Choose an option below to view or change information"));
}

// The help line follows the pointer off the menu onto a control of its own (which keeps the
// pointer's moves from the screen) and out of the window; the open column stays open.
TEST(HomeScreen, TheHelpLineRestsOnceThePointerLeavesTheMenu) {
  HomeWorld w;
  w.window.show();
  // The window must be exposed before mouseMove, so the synthetic moves reach real widgets under
  // the pointer.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window, test::kHangDeadlineMs));
  const QString resting = QStringLiteral("Choose an option below to view or change information");
  w.home.HoverHeader(MenuColumn::Other);
  auto* rankings = w.home.findChild<ClickLabel*>(QStringLiteral("DropDown10"));
  ASSERT_TRUE(rankings->isVisible());
  QTest::mouseMove(rankings);
  EXPECT_EQ(w.Label("MenuLongLabel")->text(), QStringLiteral("See how ZCW ranks against the other promotions"));
  // Moving onto the help label itself restores the resting text while the Other column stays open.
  QTest::mouseMove(w.Label("MenuLongLabel"));
  EXPECT_EQ(w.Label("MenuLongLabel")->text(), resting);
  EXPECT_TRUE(rankings->isVisible());

  QTest::mouseMove(rankings);
  EXPECT_EQ(w.Label("MenuLongLabel")->text(), QStringLiteral("See how ZCW ranks against the other promotions"));
  // A Leave event sent to the item stands for the pointer leaving the window. It too restores the
  // resting text.
  QEvent leave(QEvent::Leave);  // out of the window
  QApplication::sendEvent(rankings, &leave);
  EXPECT_EQ(w.Label("MenuLongLabel")->text(), resting);
}

}  // namespace
}  // namespace tb
