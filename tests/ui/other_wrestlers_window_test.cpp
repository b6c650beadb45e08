// The other wrestlers in the real window on the sample pack: "Other Wrestlers" from the home
// menu, a search for free agents, one booked for a show by clicks, the calendar's report of
// that day, and the booking kept through a save and a load; each screen in every scheme.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "data/maindata.h"
#include "data/promotion.h"
#include "people/indie_bookings.h"
#include "session/load.h"
#include "session/save.h"
#include "ui/app/wheel_grid.h"
#include "ui/sample_show_day.h"
#include "ui/screens/calendar_panel.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/other_wrestlers_screen.h"
#include "ui/style/styler.h"
#include "ui/ui_world.h"

namespace tb {
namespace {

void Click(test::SampleShowDayWindow& w, const char* name) {
  QWidget* c = w.Shown(name);
  ASSERT_NE(c, nullptr) << name;
  QTest::mouseClick(c, Qt::LeftButton);
}
void ClickCell(QTableWidget* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, column)).center());
}

// The window in every scheme, saved for the eye; the first grid row takes GridShade1 and the
// buttons BGCol1.
void Shots(test::SampleShowDayWindow& w, const std::string& view, const char* button) {
  for (const ColourScheme& scheme : ColourSchemes()) {
    const QImage shot = w.ShotInScheme(scheme, view, [&w] {
      if (auto* list = qobject_cast<OtherWrestlersScreen*>(w.screens.Current())) list->Refresh();
    });
    ASSERT_FALSE(shot.isNull()) << view;
    QWidget* b = w.Shown(button);
    ASSERT_NE(b, nullptr) << button;
    EXPECT_EQ(QColor(shot.pixel(b->mapTo(&w.window, QPoint(4, 4)))), RoleColour(w.ctx.roles, ColourRole::BGCol1))
        << scheme.name << " " << button;
    if (auto* grid = qobject_cast<QTableWidget*>(w.Shown("MSFlexGrid1")); grid && grid->rowCount() > 1) {
      EXPECT_EQ(grid->item(0, 0)->background().color(), RoleColour(w.ctx.roles, ColourRole::GridShade1));
      EXPECT_EQ(grid->item(1, 0)->background().color(), RoleColour(w.ctx.roles, ColourRole::GridShade2));
    }
  }
}

TEST(OtherWrestlersWindow, SearchBookAFreeAgentSeeHimOnTheCalendarAndKeepHimThroughSaveAndLoad) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  Game& g = w.game;
  w.window.show();
  const std::string own = g.maindata[md::OwnPromotion];
  std::size_t outsiders = 0, freeAgents = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    outsiders += g.roster.promotion[i] != own;
    freeAgents += g.roster.promotion[i] == "Free Agent";
  }
  ASSERT_GE(freeAgents, 2u) << "the sample pack has free agents";

  w.screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("Label14"));
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kOtherWrestlers));
  auto* grid = qobject_cast<QTableWidget*>(w.Shown("MSFlexGrid1"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(static_cast<std::size_t>(grid->rowCount()), outsiders);
  EXPECT_EQ(w.Caption("GridHeader5"), QStringLiteral("Promotion"));
  EXPECT_EQ(w.Shown("GridHeader5")->toolTip(), QStringLiteral("Click to sort by Promotion"));
  Shots(w, "other-wrestlers", "Label3");

  // The panel: only free agents.
  Click(w, "Label3");
  EXPECT_EQ(w.Caption("Label1"), QStringLiteral("Enter Search Criteria"));
  EXPECT_EQ(w.Shown("MSFlexGrid1"), nullptr);
  // A name nobody has: the panel stays with its criteria after the message.
  auto* typed = qobject_cast<QLineEdit*>(w.Shown("Text1"));
  ASSERT_NE(typed, nullptr);
  QTest::keyClicks(typed, "Nobody Atall");
  Click(w, "Label38");
  EXPECT_EQ(w.prompter.Messages().back(), "Your search criteria resulted in 0 matches.");
  EXPECT_EQ(w.Caption("Label1"), QStringLiteral("Other Wrestlers"));
  EXPECT_EQ(w.Shown("MSFlexGrid1"), nullptr);
  EXPECT_EQ(typed->text(), QStringLiteral("Nobody Atall"));
  typed->selectAll();
  QTest::keyClick(typed, Qt::Key_Delete);
  auto* promotion = qobject_cast<QComboBox*>(w.Shown("Combo6"));
  ASSERT_NE(promotion, nullptr);
  EXPECT_EQ(promotion->findText(QString::fromStdString(own)), -1);
  const int freeAgent = promotion->findText(QStringLiteral("Free Agent"));
  ASSERT_GE(freeAgent, 0);
  promotion->setCurrentIndex(freeAgent);
  emit promotion->activated(freeAgent);
  // The upper arrow raises a bound, the lower one lowers it, never below 0.
  auto* drawMin = qobject_cast<QScrollBar*>(w.Shown("VScroll1"));
  ASSERT_NE(drawMin, nullptr);
  drawMin->triggerAction(QAbstractSlider::SliderSingleStepSub);
  drawMin->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(w.Caption("drawmin"), QStringLiteral("2"));
  for (int i = 0; i < 3; ++i) drawMin->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.Caption("drawmin"), QStringLiteral("0"));
  Shots(w, "other-wrestlers-search", "Label38");
  Click(w, "Label38");  // OK
  ASSERT_EQ(w.Caption("Label1"), QStringLiteral("Other Wrestlers"));
  EXPECT_EQ(static_cast<std::size_t>(grid->rowCount()), freeAgents);

  // The cheapest first: "Draw" sorts by value; the first who is fit.
  Click(w, "GridHeader2");
  int fit = -1;
  for (int r = 0; r < grid->rowCount() && fit < 0; ++r)
    if (At(g.roster.injury, *g.roster.Find(Stored(grid->item(r, 0)->text()))) == "0") fit = r;
  ASSERT_GE(fit, 0);
  const std::string name = Stored(grid->item(fit, 0)->text());
  ClickCell(grid, fit, 0);
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kWrestlerInfo));
  EXPECT_EQ(w.Caption("wrestlername").toStdString(), name);
  EXPECT_EQ(w.Caption("role"), QStringLiteral("Free Agent"));
  EXPECT_EQ(w.Caption("Label4"), QStringLiteral("Approach To Book"));
  Shots(w, "wrestler-info", "Label24");

  // A hot promotion at home: he says yes as soon as the date is far enough ahead.
  g.promotions[*PlayerRecord(g) + prom::Momentum] = "90";
  Click(w, "Label4");
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kOneOffBooking));
  auto* dates = qobject_cast<QComboBox*>(w.Shown("Combo1"));
  ASSERT_NE(dates, nullptr);
  ASSERT_GE(dates->count(), 1);
  int pick = -1;
  for (int i = 0; i < dates->count() && pick < 0; ++i)
    if (DaysAhead(g, Stored(dates->itemText(i))).value_or(0) >= 4) pick = i;
  ASSERT_GE(pick, 0);
  dates->setCurrentIndex(pick);
  emit dates->activated(pick);
  const std::string date = Stored(dates->currentText());
  Shots(w, "booking-date", "Label8");
  const int days = *DaysAhead(g, date);
  w.rng.QueueDraw(days, days);
  w.prompter.ExpectAsk(true);
  const long long balance = g.balance;
  Click(w, "Label8");  // Confirm
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kWrestlerInfo));
  ASSERT_FALSE(w.prompter.Messages().empty());
  EXPECT_EQ(w.prompter.Messages().back().substr(0, 21), "Booking Confirmed for");
  ASSERT_EQ(g.indydates.size(), 3u);
  EXPECT_EQ(g.indydates[0], name);
  EXPECT_EQ(g.indydates[1], date);
  EXPECT_EQ(g.balance, balance - IntVal(g.indydates[2]));

  // The calendar's day lists him.
  Click(w, "Label24");  // Back
  Click(w, "Label2");   // HOME
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kHome));
  auto& home = *w.screens.Get<HomeScreen>(screen_id::kHome);
  ASSERT_TRUE(home.OpenPanel(QStringLiteral("Calendar")));
  auto* calendar = qobject_cast<CalendarPanel*>(home.OpenedPanel());
  ASSERT_NE(calendar, nullptr);
  int row = -1;
  for (int r = 0; r < calendar->Grid()->rowCount() && row < 0; ++r)
    if (Stored(calendar->Grid()->item(r, 0)->text()) == date) row = r;
  ASSERT_GE(row, 0);
  ClickCell(calendar->Grid(), row, 0);
  EXPECT_NE(w.prompter.Messages().back().find("- " + name), std::string::npos) << w.prompter.Messages().back();

  // Saved and loaded, the booking stands.
  const List booked = g.indydates;
  ASSERT_TRUE(SaveGame(g, w.folder, "Walk", w.clock).saved);
  g.indydates.clear();
  ASSERT_TRUE(LoadGame(g, w.folder, "Walk").loaded);
  EXPECT_EQ(g.indydates, booked);
}

}  // namespace
}  // namespace tb
