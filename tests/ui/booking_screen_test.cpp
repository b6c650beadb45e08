// The booking screen in the real window: the number of matches, a slot and the first steps of
// the match wizard by clicks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>

#include "ui/booking_window.h"
#include "ui/screens/booking_screen.h"
#include "ui/style/styler.h"
#include "screenshots.h"

namespace tb {
namespace {

using test::BookingWindow;

TEST(BookingScreenWindow, NumberOfMatchesSlotAndFirstStepsByClicks) {
  BookingWindow w;
  w.g.show.nextshowname = "Tuesday Thunder";
  // Two single titles where ZWA owns SUB, plus one stipulation, give the wizard a title step with
  // a promotion chooser and a stipulation step.
  w.Title("ZWA", "World", "<TYP=SING><GEN=M>");
  w.Title("SUB", "Sub Crown", "<TYP=SING><GEN=M>");
  w.Relation("ZWA", "SUB", "OWN", "");
  w.Stipulation("Singles", "Steel Cage");
  SetColourScheme(w.ctx, w.screens);
  PrepareBookingScreen(w.g, w.shows);
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBooking));
  w.window.show();

  EXPECT_EQ(w.Child<QLabel>("Label1")->text(), QStringLiteral("Tuesday Thunder"));
  // Before a number is chosen, option4 reads 8 and the match slots and Label19 are hidden.
  EXPECT_EQ(w.Child<QLabel>("option4")->text(), QStringLiteral("8"));
  EXPECT_TRUE(w.Child("option1")->isVisible());
  EXPECT_FALSE(w.Child("match1")->isVisible());
  EXPECT_FALSE(w.Child("Label19")->isVisible());

  // After six matches are picked, slots 7 to 10 stay visible but disabled, and Label19 stays
  // disabled until the card is complete.
  w.ClickOn("option2");  // 6 matches
  EXPECT_FALSE(w.Child("option1")->isVisible());
  EXPECT_TRUE(w.Child("match6")->isEnabled());
  EXPECT_FALSE(w.Child("match7")->isEnabled());
  EXPECT_TRUE(w.Child("match10")->isVisible());
  EXPECT_TRUE(w.Child("Label19")->isVisible());
  EXPECT_FALSE(w.Child("Label19")->isEnabled());
  EXPECT_TRUE(w.Child<QLabel>("SideLabel")->text().startsWith(QStringLiteral("Choose the matches")));

  w.ClickOn("match3");
  EXPECT_EQ(w.Child<QLabel>("matchnum")->text(), QStringLiteral("Match 3"));
  EXPECT_EQ(w.Child<QLabel>("Label13")->text(), QStringLiteral("Choose Match Type"));
  EXPECT_EQ(w.Entries().size(), 25);
  EXPECT_FALSE(w.Child("match1")->isEnabled());
  // While a slot is being edited, the other slots are disabled and the clear buttons move under
  // the list, at a position given in twips.
  EXPECT_EQ(w.Child("Label3")->y(), Tw(kClearButtonsUnderList));

  w.ClickEntry(QStringLiteral("Singles"));
  EXPECT_EQ(w.Child<QLabel>("matchtype")->text(), QStringLiteral("Singles"));
  auto* chooser = w.Child<QComboBox>("PromotionCombo");
  EXPECT_TRUE(chooser->isVisible() && chooser->isEnabled());
  // The chooser starts on ZWA and lists only its titles; the list moves down to make room for it.
  EXPECT_EQ(chooser->currentText(), QStringLiteral("ZWA"));
  EXPECT_EQ(w.Child("List1")->y(), Tw(kListTopWithChooser));
  EXPECT_EQ(w.Entries(), (QStringList{"None", "World"}));
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("booking_title_step.png"))));
  // Calling the signal directly runs the screen's handler, which refills the list with SUB's
  // titles.
  chooser->activated(chooser->findText(QStringLiteral("SUB")));
  EXPECT_EQ(w.Entries(), (QStringList{"None", "Sub Crown"}));

  w.ClickEntry(QStringLiteral("Sub Crown"));
  // Once a title is picked the chooser hides and the list goes back to its usual top.
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(w.Child("List1")->y(), Tw(kListTop));
  EXPECT_EQ(w.Child<QLabel>("titlename")->text(), QStringLiteral("Sub Crown"));
  EXPECT_EQ(w.Child<QLabel>("Label13")->text(), QStringLiteral("Choose Stipulation"));
  EXPECT_EQ(w.Entries(), (QStringList{"None", "Steel Cage"}));

  w.ClickEntry(QStringLiteral("Steel Cage"));
  EXPECT_EQ(w.Child<QLabel>("stipulation")->text(), QStringLiteral("Steel Cage"));
  EXPECT_EQ(w.Child<QLabel>("Label13")->text(), QStringLiteral("Choose Participants"));
  // Picking the stipulation records the slot's number in the card's base field, and no prompt has
  // been shown at any point.
  EXPECT_EQ(w.g.matches[card::MatchBase(3)], "3");
  EXPECT_TRUE(w.p.shown.empty());
}

}  // namespace
}  // namespace tb
