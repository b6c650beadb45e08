// The choice lists as a player opens them in the game window: a short list shows every entry,
// always at the same place; a long one shows its scroll bar; no entry is cut.
#include <gtest/gtest.h>

#include <QTest>

#include "open_list.h"
#include "screenshots.h"
#include "ui/sample_show_day.h"
#include "ui/screens/home_screen.h"
#include "ui/ui_world.h"

namespace tb {
namespace {

void Restyle(test::SampleShowDayWindow& w, std::string_view scheme) {
  Set(w.game.maindata, md::ColourScheme, std::string(scheme));
  SetColourScheme(w.ctx, w.screens);
  SetBackgroundPics(w.ctx, w.screens);
}

TEST(ChoiceListWindow, TheColourSchemesStandStillAndWholeAndTheBigShowDatesScroll) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  auto& home = *w.screens.Get<HomeScreen>(screen_id::kHome);
  test::ClickShown(w.screens, "Label16");  // "Options"
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kOptions));
  auto* schemes = test::ShownChild<QComboBox>(w.screens, "Combo2");
  ASSERT_NE(schemes, nullptr);
  ASSERT_EQ(schemes->count(), 12);

  // In every scheme, whichever entry is chosen, all twelve stand whole at the same places.
  std::vector<QRect> first;
  for (const ColourScheme& scheme : ColourSchemes()) {
    Restyle(w, scheme.name);
    for (int chosen : {0, 11}) {
      schemes->setCurrentIndex(chosen);
      const test::OpenList open = test::Open(schemes);
      EXPECT_TRUE(open.hidden.isEmpty()) << scheme.name << ": " << open.hidden.join(", ").toStdString();
      EXPECT_TRUE(open.cut.isEmpty()) << scheme.name << ": " << open.cut.join(", ").toStdString();
      if (first.empty()) first = open.places;
      EXPECT_EQ(open.places, first) << scheme.name << ", entry " << chosen << " chosen";
    }
    EXPECT_TRUE(test::OpenShot(&w.window, schemes).save(SchemeShotFile(QStringLiteral("choice-schemes"), scheme.name)));
  }

  // The Big Show form's dates: more than a list shows whole, so its bar shows, in every scheme.
  w.screens.ReturnToHomeScreen();
  home.ClickItem(QStringLiteral("Label18"));
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kBigShows));
  if (test::ShownChild<QLabel>(w.screens, "Label2")->text() == QStringLiteral("Cancel Show")) {
    w.prompter.ExpectAsk(true);  // the pack's own announced show makes way
    test::ClickShown(w.screens, "Label2");
  }
  ASSERT_EQ(test::ShownChild<QLabel>(w.screens, "Label2")->text(), QStringLiteral("Announce Show"));
  test::ClickShown(w.screens, "Label2");
  auto* dates = test::ShownChild<QComboBox>(w.screens, "BigShowCombo1");
  ASSERT_NE(dates, nullptr);
  ASSERT_GT(dates->count(), ChoiceList::kWholeListRows);
  for (const ColourScheme& scheme : ColourSchemes()) {
    Restyle(w, scheme.name);
    const test::OpenList open = test::Open(dates);
    EXPECT_TRUE(open.bar) << scheme.name;
    EXPECT_TRUE(open.cut.isEmpty()) << scheme.name << ": " << open.cut.join(", ").toStdString();
    EXPECT_TRUE(test::OpenShot(&w.window, dates).save(SchemeShotFile(QStringLiteral("choice-bigshow-dates"), scheme.name)));
  }
}

}  // namespace
}  // namespace tb
