// The home screen under the colour schemes: the active day button, and screenshots.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

#include "data/maindata.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/screens/home_screen.h"
#include "ui/style/styler.h"
#include "home/home_fixture.h"
#include "ui_world.h"
#include "screenshots.h"

namespace tb {
namespace {

struct HomeStyleWorld : test::HomeWindowWorld {

  void Apply(std::string_view scheme) {
    Set(game.maindata, md::ColourScheme, std::string(scheme));
    SetColourScheme(ctx, screens);
    SetBackgroundPics(ctx, screens);
  }
  QWidget* Control(const char* name) { return home.findChild<QWidget*>(QString::fromLatin1(name)); }
  QColor Back(const char* name) { return QColor(Control(name)->grab().toImage().pixel(4, 4)); }
  QColor Role(ColourRole r) const { return RoleColour(ctx.roles, r); }
};

// The day button that can be clicked is state, not a colour read back: it keeps the highlight
// and stays usable through any change of scheme (Death Valley's darker highlight included) and
// after a panel of the home screen closes.
TEST(HomeStyle, TheActiveDayButtonKeepsItsHighlightThroughEverySchemeChange) {
  struct Case { const char* caption; const char* active; const char* other; };
  const Case cases[] = {{"Next Day", "Label1", "GoToShow"}, {"Go To Show", "GoToShow", "Label1"}};
  for (const Case& c : cases) {
    HomeStyleWorld w;
    Set(w.game.maindata, md::DayButtonCaption, c.caption);
    w.home.RefreshFromGame();
    SCOPED_TRACE(c.caption);
    for (const char* scheme : {"TB Blue", "TB Green", "Death Valley", "TB Blue", "Bumblebee"}) {
      w.Apply(scheme);
      EXPECT_EQ(w.Back(c.active), w.Role(ColourRole::HighlightCol)) << scheme;
      EXPECT_EQ(w.Back(c.other), w.Role(ColourRole::BGCol1)) << scheme;
      EXPECT_TRUE(w.Control(c.active)->isEnabled()) << scheme;
      EXPECT_FALSE(w.Control(c.other)->isEnabled()) << scheme;
    }
    ASSERT_TRUE(w.home.OpenPanel(QStringLiteral("Calendar")));
    w.Apply("Death Valley");
    emit w.home.Panel(QStringLiteral("Calendar"))->closeRequested();
    EXPECT_TRUE(w.Control(c.active)->isEnabled());
    EXPECT_EQ(w.Back(c.active), QColor(0x80, 0x80, 0x00));  // Death Valley's highlight, 008080
  }
}

// The calendar's day rows alternate GridShade2 (the first day, row 1 under the heading) and
// GridShade1, as drawn, in a scheme whose two shades differ.
TEST(HomeStyle, CalendarRowsAlternateTheGridShades) {
  HomeStyleWorld w;
  for (const char* scheme : {"TB Blue", "Bumblebee"}) {
    w.Apply(scheme);
    ASSERT_TRUE(w.home.OpenPanel(QStringLiteral("Calendar")));
    auto* grid = w.home.Panel(QStringLiteral("Calendar"))->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    ASSERT_NE(grid, nullptr);
    grid->clearSelection();
    grid->setCurrentItem(nullptr);
    const QImage drawn = grid->viewport()->grab().toImage();
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 2; ++col) {
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        EXPECT_EQ(QColor(drawn.pixel(std::min(cell.right(), drawn.width() - 1) - 3, cell.center().y())),
                  w.Role(row % 2 == 0 ? ColourRole::GridShade2 : ColourRole::GridShade1))
            << scheme << " row " << row << " column " << col;
      }
    emit w.home.Panel(QStringLiteral("Calendar"))->closeRequested();
  }
}

// Screenshots of the home screen under three schemes, for a person to look at; each shows its
// scheme's colours where the role table puts them.
TEST(HomeStyle, ScreenshotsUnderThreeSchemes) {
  HomeStyleWorld w;
  w.home.EnterHome(HomeReturn::Standard);
  w.home.StopTicker();
  const QString dir = ScreenshotDir();
  ASSERT_TRUE(QDir().mkpath(dir));
  for (const char* scheme : {"TB Blue", "Death Valley", "Bumblebee"}) {
    w.Apply(scheme);
    const QImage shot = w.home.grab().toImage();
    const QString file = dir + QStringLiteral("/home-") + QString::fromLatin1(scheme).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".png");
    ASSERT_TRUE(shot.save(file)) << file.toStdString();
    auto at = [&](const char* name) { return QColor(shot.pixel(w.Control(name)->geometry().topLeft() + QPoint(4, 4))); };
    EXPECT_EQ(at("Label16"), w.Role(ColourRole::BGCol1)) << scheme;        // "Options", a button
    EXPECT_EQ(at("MenuLongLabel"), w.Role(ColourRole::HighlightCol)) << scheme;
    EXPECT_EQ(QColor(shot.pixel(640, 350)), w.Role(ColourRole::FormCol)) << scheme;  // bare screen
  }
}

}  // namespace
}  // namespace tb
