// The feuds screen in the real window: the bars' pictures and widths, the second page.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "data/maindata.h"
#include "session/schemes.h"
#include "ui/app/widgets.h"
#include "ui/sample_show_day.h"
#include "ui/screens/home_screen.h"
#include "ui_world.h"
#include "screenshots.h"

namespace tb {
namespace {

TEST(FeudsScreen, BarsFollowHeatAndStateAcrossTwoPages) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  auto& m = w.game.maindata;
  // The bar's kind read from its left end: red, dark blue, or the yellow end of the warm shading.
  struct Feud { const char* heat; const char* state; const char* kind; };
  // Seven feuds fill page one's five rows and two of page two. Heat "0" has no kind because its
  // bar is hidden.
  const Feud feuds[] = {{"100", "Cold", "red"}, {"40", "Cold", "blue"}, {"55", "Hot", "warm"}, {"1", "Hot", "warm"},
                        {"0", "Hot", ""},       {"70", "Hot", "warm"},  {"100", "Hot", "red"}};
  // Blue wins when blue exceeds red. Otherwise, green below 60 counts as red and anything else as
  // the warm shading.
  const auto kind = [](const QColor& c) {
    if (c.blue() > c.red()) return "blue";
    return c.green() < 60 ? "red" : "warm";
  };
  // Every feud slot is cleared first, so only these seven are listed.
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    for (std::size_t f = 0; f < md::kFeudStride; ++f) m[md::FeudBase(k) + f] = "";
  for (std::size_t i = 0; i < std::size(feuds); ++i) {
    const std::size_t k = i + 1;
    m[md::FeudType(k)] = "Singles";
    m[md::FeudHeat(k)] = feuds[i].heat;
    m[md::FeudState(k)] = feuds[i].state;
    // Feud k pits Side 2k-1 against Side 2k, so the sixth feud is Side 11 vs Side 12.
    m[md::FeudWrestler1(k)] = "Side " + std::to_string(2 * k - 1);
    m[md::FeudWrestler2(k)] = "Side " + std::to_string(2 * k);
  }
  w.screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown7"));
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kFeuds));
  QWidget* feudsScreen = w.screens.Current();
  const auto label = [feudsScreen](const QString& name) { return feudsScreen->findChild<QLabel*>(name); };
  const auto checkRow = [&](int row, const Feud& f) {
    QLabel* bar = label(QStringLiteral("heatimg%1").arg(row));
    // The bar's width is heat * 10125 / 100 twips in integer arithmetic. Heat 40 gives 4050 twips,
    // heat 1 gives 101, and heat 0 gives 0 and a hidden bar.
    const int twips = static_cast<int>(IntVal(f.heat) * 10125 / 100);
    EXPECT_EQ(bar->width(), Tw(twips)) << f.heat;
    EXPECT_EQ(bar->isVisible(), twips > 0) << f.heat;
    if (twips == 0) return;
    // The sampled pixel sits one pixel in from the left end, two up from the bottom.
    const QColor got = bar->grab().toImage().pixelColor(1, bar->height() - 2);
    EXPECT_STREQ(kind(got), f.kind) << f.heat << " " << f.state << ": " << got.name().toStdString();
  };
  for (int r = 1; r <= 5; ++r) checkRow(r, feuds[r - 1]);
  EXPECT_EQ(label(QStringLiteral("pagenumberlab"))->text(), QStringLiteral("Showing 1 to 5 of a total of 7 feuds"));
  EXPECT_TRUE(w.window.grab().save(ScreenshotFile(QStringLiteral("feuds-bars-page1.png"))));

  // Label31 moves to the second page and becomes "Prev Page"; clicking it again returns to page
  // one.
  test::ClickShown(w.screens, "Label31");
  EXPECT_EQ(label(QStringLiteral("Label31"))->text(), QStringLiteral("Prev Page"));
  EXPECT_EQ(label(QStringLiteral("feudheading1"))->text(), QStringLiteral("Side 11 vs Side 12"));
  // Rows 1 and 2 of page two hold the sixth and seventh feuds, and the third row is hidden.
  for (int r = 1; r <= 2; ++r) checkRow(r, feuds[4 + r]);
  EXPECT_FALSE(label(QStringLiteral("feudheading3"))->isVisible());
  EXPECT_EQ(label(QStringLiteral("pagenumberlab"))->text(), QStringLiteral("Showing 6 to 7 of a total of 7 feuds"));
  test::ClickShown(w.screens, "Label31");
  EXPECT_EQ(label(QStringLiteral("feudheading1"))->text(), QStringLiteral("Side 1 vs Side 2"));
}

// Two clicks at one spot of the pick list (a double click, or a second click to be sure) take
// one wrestler: the picked name keeps its row, greyed, and the list keeps its scroll.
TEST(FeudsScreen, ASecondClickOnAPickedNameTakesNobodyElse) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  auto& m = w.game.maindata;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    for (std::size_t f = 0; f < md::kFeudStride; ++f) m[md::FeudBase(k) + f] = "";
  w.screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown7"));
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kFeuds));
  // Label2 brings up the wrestler pick list, List3.
  test::ClickShown(w.screens, "Label2");
  QWidget* screen = w.screens.Current();
  auto* list = screen->findChild<QListWidget*>(QStringLiteral("List3"));
  auto* caption = screen->findChild<QLabel*>(QStringLiteral("FeudWrestlersLabel"));
  ASSERT_TRUE(list && list->isVisible() && caption);
  ASSERT_GE(list->count(), 3);
  // Scrolling to the bottom first makes any jump of the list's scroll position show up after the
  // clicks.
  list->scrollToBottom();
  const int scroll = list->verticalScrollBar()->value();
  QListWidgetItem* target = list->item(list->count() - 2);
  const QPoint spot = list->visualItemRect(target).center();
  const QString name = target->text();
  // A click, a double click and a click at the same spot must all take the same single wrestler.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, spot);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, spot);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, spot);
  EXPECT_EQ(caption->text(), name + QStringLiteral("\n\nvs"));
  EXPECT_EQ(list->verticalScrollBar()->value(), scroll);
  QListWidgetItem* under = list->itemAt(spot);
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->text(), name);
  // The picked name stays in its row but is disabled, so it cannot be taken again.
  EXPECT_FALSE(under->flags() & Qt::ItemIsEnabled);

  // The second pick, then a click on either picked name, changes nothing more.
  list->scrollToTop();
  QListWidgetItem* other = list->item(0);
  const QString second = other->text();
  // Picking a second wrestler adds them below "vs" in the caption.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(other).center());
  EXPECT_EQ(caption->text(), name + QStringLiteral("\n\nvs\n\n") + second);
  for (const ColourScheme& scheme : ColourSchemes()) EXPECT_FALSE(w.ShotInScheme(scheme, "feuds-picker").isNull());
}

}  // namespace
}  // namespace tb
