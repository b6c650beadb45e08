// The choice lists as a player opens them in the game window: a short list shows every entry,
// always at the same place; a long one shows its scroll bar; no entry is cut.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>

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

// The platform's style, noting the text a choice list's field draws.
class FieldTextStyle : public QProxyStyle {
 public:
  FieldTextStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  void drawControl(ControlElement e, const QStyleOption* option, QPainter* p, const QWidget* w) const override {
    if (e == CE_ComboBoxLabel)
      if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) drawn = box->currentText;
    QProxyStyle::drawControl(e, option, p, w);
  }
  mutable QString drawn;
};

// A retired title's name in the change history's field (6000 twips at 12 points): cut in the
// middle, so "(retired)" stays, with the whole name as the field's tip; a name that fits is drawn
// whole and has no tip; a tip given to the list stands.
TEST(ChoiceList, AFieldTooNarrowCutsItsMiddleAndTipsTheWhole) {
  FieldTextStyle style;
  ChoiceList choice;
  choice.setStyle(&style);
  choice.setFont(Verdana(12));
  choice.resize(Tw(6000), Tw(435));
  const QString retired = QStringLiteral("Harbourlight Mixed Tag Championship (retired)");
  choice.addItems({QStringLiteral("Promoter Rating"), retired});
  choice.show();
  const auto tip = [&choice] {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), choice.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&choice, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };

  choice.setCurrentIndex(0);
  choice.grab();
  EXPECT_EQ(style.drawn, QStringLiteral("Promoter Rating"));
  EXPECT_EQ(tip(), QString());

  choice.setCurrentIndex(1);
  choice.grab();
  QStyleOptionComboBox option;
  option.initFrom(&choice);
  const int room = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &choice).width();
  ASSERT_GT(choice.fontMetrics().horizontalAdvance(retired), room) << "the name is longer than the field";
  EXPECT_LE(choice.fontMetrics().horizontalAdvance(style.drawn), room) << style.drawn.toStdString();
  EXPECT_TRUE(style.drawn.startsWith(QStringLiteral("Harbourlight"))) << style.drawn.toStdString();
  EXPECT_TRUE(style.drawn.endsWith(QStringLiteral("(retired)"))) << style.drawn.toStdString();
  EXPECT_TRUE(style.drawn.contains(QChar(0x2026))) << style.drawn.toStdString();
  EXPECT_EQ(tip(), retired);
  choice.setToolTip(QStringLiteral("The figure whose changes show"));
  EXPECT_EQ(tip(), QStringLiteral("The figure whose changes show"));
  QToolTip::hideText();
}

}  // namespace
}  // namespace tb
