// The last steps of the match wizard in the real window: picking ten participants with the
// champions marked, naming both sides through the name box, and choosing the winner and win type.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>

#include "ui/booking_window.h"
#include "ui/style/styler.h"
#include "screenshots.h"

namespace tb {
namespace {

TEST(BookingParticipantsWindow, TenPersonTagByClicksWithTeamNamesAndWinType) {
  test::BookingWindow w;
  w.g.show.nextshowname = "Tuesday Thunder";
  const QStringList men = {"Anvil", "Blaze", "Cobra", "Drake", "Ember", "Flint", "Garth", "Hawk", "Ivo", "Jolt"};
  for (const QString& n : men) w.Worker(n.toStdString(), "Male");
  w.Worker("Aria", "Female");
  w.g.roster.tagteam.assign(w.g.roster.size(), "no");
  w.g.roster.stable.assign(w.g.roster.size(), "no");
  w.g.roster.tagteam[0] = w.g.roster.tagteam[1] = "Forge";
  w.Stipulation("10 Man Tag", "None", "No", "No", "Yes");
  w.p.ExpectInput(std::nullopt);  // side 1 keeps its first member's name
  w.p.ExpectInput("Iron Wall");
  SetColourScheme(w.ctx, w.screens);
  PrepareBookingScreen(w.g, w.shows);
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBooking));
  w.window.show();

  w.ClickOn("option1");
  w.ClickOn("match1");
  w.ClickEntry(QStringLiteral("10 Man Tag"));
  w.ClickEntry(QStringLiteral("None"));
  w.ClickEntry(QStringLiteral("None"));
  EXPECT_EQ(w.Entries(), men);  // men only, in name order
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(w.Entries().size(), 10 - k);
    w.ClickEntry(men[k]);
  }
  ASSERT_EQ(w.p.shown.size(), 2u);
  EXPECT_EQ(w.p.shown[0].initial, "Forge, Cobra, Drake and Ember");
  EXPECT_EQ(w.Child<QLabel>("Label13")->text(), QStringLiteral("Choose Winner(s)"));
  EXPECT_EQ(w.Entries(), (QStringList{"Auto", "Anvil's Team", "Flint's Team"}));
  EXPECT_EQ(w.Child<QLabel>("Label20")->text(),
            QStringLiteral("Anvil\nBlaze\nCobra\nDrake\nEmber\n- vs -\nFlint\nGarth\nHawk\nIvo\nJolt"));
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("booking_winner_step.png"))));

  w.ClickEntry(QStringLiteral("Flint's Team"));
  EXPECT_EQ(w.Child<QLabel>("winners")->text(), QStringLiteral("Iron Wall"));  // the side's name, not the choice
  EXPECT_EQ(w.Entries(), (QStringList{"Auto", "Normal", "DQ"}));
  w.ClickEntry(QStringLiteral("DQ"));
  EXPECT_EQ(w.Child<QLabel>("wintype")->text(), QStringLiteral("DQ"));
  EXPECT_FALSE(w.Child("List1")->isVisible());
  EXPECT_EQ(w.g.matches[card::TeamName(1)], "Anvil's Team");
  EXPECT_EQ(w.g.matches[card::Winner], "Iron Wall");
  EXPECT_TRUE(w.p.AllAnswered());
}

}  // namespace
}  // namespace tb
