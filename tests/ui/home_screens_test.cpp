// The champions, information and teams screens opened from the home screen, and grid scrolling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QWheelEvent>

#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/screens/champions_screen.h"
#include "ui/screens/home_screen.h"
#include "home/home_fixture.h"
#include "ui_world.h"

namespace tb {
namespace {

// Lookups that search only the screen on top, so names that several screens reuse, such as Label2
// or Label14, resolve to the one shown.
struct World : test::HomeWindowWorld {

  // findChild gives null when no child has both this name and this type.
  template <typename T = QLabel>
  T* Find(const char* name) {
    return screens.Current()->findChild<T*>(QString::fromLatin1(name));
  }
  // Emits the signal directly, so the handlers run whatever the label's position, visibility or
  // enabled state.
  void Click(const char* name) { emit Find<ClickLabel>(name)->clicked(); }
};

TEST(ChampionsScreen, PagesFromTheMenuAndTheWayBack) {
  World w;
  // Nine titles make two pages: page 1 opens on Title 1 and page 2 on Title 9, so a page holds
  // eight and the last page fills only its first slot.
  for (int i = 1; i <= 9; ++i) test::AddTitle(w.game, "ZCW", "Title " + std::to_string(i), "U", "Holder");
  // One news record marked Unread, which the home screen recounts as 1 Unread after the way back.
  w.game.newslist = {"Owner", "", "", "", "", "", "INFO", "", "Unread", "", "", ""};
  w.home.ClickItem(QStringLiteral("DropDown2"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
  EXPECT_EQ(w.Find("PageXofY")->text(), QStringLiteral("Page 1 of 2"));
  EXPECT_EQ(w.Find("Label2")->text(), QStringLiteral("Title 1 Champion"));
  EXPECT_TRUE(w.Find("ChampPic1C")->isVisibleTo(w.screens.Current()));
  EXPECT_FALSE(w.Find("ChampPic1B")->isVisibleTo(w.screens.Current()));
  w.Click("NextPageButton");
  EXPECT_EQ(w.Find("PageXofY")->text(), QStringLiteral("Page 2 of 2"));
  EXPECT_EQ(w.Find("Label2")->text(), QStringLiteral("Title 9 Champion"));
  // On the last page the empty second slot is hidden and Next is disabled; Label16 stays usable
  // because the screen came from home.
  EXPECT_FALSE(w.Find("Label4")->isVisibleTo(w.screens.Current()));
  EXPECT_FALSE(w.Find("NextPageButton")->isEnabled());
  EXPECT_TRUE(w.Find("Label16")->isEnabled());
  w.Click("Label14");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
  EXPECT_EQ(w.home.findChild<QLabel*>(QStringLiteral("Label21"))->text(), QStringLiteral("1 Unread"));

  // Opened from the booking screen: no help line, no "Add Championship", and back to booking.
  w.screens.OpenScreen(screen_id::kChampionships, OpenOptions::Mode(QStringLiteral("Booking")));
  // The booking opening starts again at page 1, though the last visit ended on page 2.
  EXPECT_EQ(w.Find("PageXofY")->text(), QStringLiteral("Page 1 of 2"));
  EXPECT_EQ(w.Find("Label14")->text(), QStringLiteral("Back To Booking"));
  EXPECT_FALSE(w.Find("Label16")->isEnabled());
  EXPECT_FALSE(w.Find("Label15")->isVisibleTo(w.screens.Current()));
  w.Click("Label14");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form9"));
  // Leaving resets the back caption to HOME, so a later opening from the menu does not keep the
  // booking mode.
  EXPECT_EQ(w.screens.Find(screen_id::kChampionships)->findChild<QLabel*>(QStringLiteral("Label14"))->text(),
            QStringLiteral("HOME"));
}

TEST(GeneralInfoScreen, InformationAndTeamsFromTheMenu) {
  World w;
  // Two ZCW wrestlers in one tag team give the teams mode one team of two.
  for (const char* name : {"Ana", "Bo"}) {
    w.game.roster.Append({name});
    w.game.roster.promotion.back() = "ZCW";
    w.game.roster.tagteam.back() = "Iron Pair";
  }
  w.home.ClickItem(QStringLiteral("DropDown8"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form24"));
  EXPECT_EQ(w.Find("Label1")->text(), QStringLiteral("ZCW Wrestling"));
  EXPECT_EQ(w.Find("info1")->text(), QStringLiteral("ZCW Wrestling (ZCW)"));
  EXPECT_FALSE(w.Find("edit4")->isVisibleTo(w.screens.Current()));
  EXPECT_TRUE(w.Find("SideLabel")->text().startsWith(QStringLiteral("View general information about your")));
  w.Click("Label2");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));

  w.home.ClickItem(QStringLiteral("Label10"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form24"));
  EXPECT_EQ(w.Find("Label1")->text(), QStringLiteral("Tag Teams & Stables"));
  auto* teams = w.Find<QListWidget>("teamnames");
  ASSERT_EQ(teams->count(), 3);
  // The selection starts on row 2, and the members list shown holds both wrestlers.
  EXPECT_EQ(teams->currentRow(), 2);
  EXPECT_EQ(w.Find<QListWidget>("TeamMembersList")->count(), 2);
  EXPECT_FALSE(w.Find("info1")->isVisibleTo(w.screens.Current()));
  w.Click("Label2");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
}

TEST(WheelGrid, OneRowPerNotchAPageWithCtrl) {
  struct Case {
    int top, rows;
    bool up, page;
    int expect;
  };
  // Traced with a 12-row page: 5 up gives 4; 0 up stays 0; 28 down gives 29; 29 down stays at the
  // last row; 20 down a page is 32, held to 29; 20 up a page is 8; an empty grid stays 0.
  const Case cases[] = {{5, 30, true, false, 4},  {0, 30, true, false, 0},  {28, 30, false, false, 29},
                        {29, 30, false, false, 29}, {20, 30, false, true, 29}, {20, 30, true, true, 8},
                        {0, 0, false, false, 0}};
  // A grid 240 px high with 16 px rows fits 15 rows: a page is 12.
  for (const Case& c : cases) EXPECT_EQ(WheelTopRow(c.top, c.rows, c.up, c.page, 240, 16), c.expect) << c.top;
  EXPECT_EQ(WheelTopRow(3, 30, false, true, 40, 16), 4);  // a grid too small to page moves one row

  WheelGrid grid(QStringLiteral("MSFlexGrid1"), 1);
  grid.resize(300, 200);
  grid.setRowCount(60);
  grid.show();
  // Sends a vertical wheel turn of the given delta, negative meaning down, to the viewport, where
  // a real turn arrives.
  auto turn = [&](int delta, Qt::KeyboardModifiers mods) {
    QWheelEvent e(QPointF(10, 10), grid.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &e);
  };
  turn(-240, Qt::NoModifier);  // a double notch still moves one row
  EXPECT_EQ(grid.TopRow(), 1);
  turn(-60, Qt::NoModifier);  // half a notch: not yet
  EXPECT_EQ(grid.TopRow(), 1);
  // The second half brings the turns to 120, a whole notch, so the top row moves one.
  turn(-60, Qt::NoModifier);
  EXPECT_EQ(grid.TopRow(), 2);
  turn(-120, Qt::ControlModifier);
  const int paged = grid.TopRow();
  EXPECT_GT(paged, 3);
  turn(120, Qt::NoModifier);
  EXPECT_EQ(grid.TopRow(), paged - 1);
  for (int i = 0; i < 30; ++i) turn(120, Qt::ControlModifier);
  EXPECT_EQ(grid.TopRow(), 0);

  // A grid 3600 twips high whose heading row is 240 twips high pages 12 rows: 15 fit, less 3.
  grid.resize(300, Tw(3600));
  grid.horizontalHeader()->setFixedHeight(Tw(240));
  turn(-120, Qt::ControlModifier);
  // From row 0, one page down lands on row 12.
  EXPECT_EQ(grid.TopRow(), 12);
}

}  // namespace
}  // namespace tb
