#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "data/maindata.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/app/widgets.h"

namespace tb {
namespace {

struct World {
  Game game;
  test::ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  test::FakePrompter prompter;
  test::ScriptedRng rng;
  test::FixedClock clock;
  AppContext ctx{game, folder, prompter, rng, clock};
};

QString Caption(ScreenManager& screens, const char* name) {
  auto* l = screens.Current()->findChild<QLabel*>(QString::fromLatin1(name));
  return l ? l->text() : QStringLiteral("<missing>");
}

TEST(VenueScreen, ShowsTheShowLineAndGoesBackHome) {
  World w;
  w.game.maindata.assign(md::kCurrentLength, "");
  Set(w.game.maindata, md::NextBigShowName, "Iron Harvest");
  Set(w.game.maindata, md::LastBigShowAttendance, "15250");
  w.game.show.nextshowtype = "Big Show";
  w.game.balance = -2500;
  MainWindow window(w.ctx, screen_id::kHome);
  auto& screens = window.Screens();
  ASSERT_TRUE(screens.OpenScreen(screen_id::kVenue));
  EXPECT_EQ(Caption(screens, "Label1"), QStringLiteral("Choose Venue"));
  EXPECT_EQ(Caption(screens, "VenueScreenShowName"), QStringLiteral("Iron Harvest (BS)"));
  EXPECT_EQ(Caption(screens, "VenueScreenHeader2"), QStringLiteral("Last Big Show Attendance:"));
  EXPECT_EQ(Caption(screens, "VenueScreenLastAtt"), QStringLiteral("15,250"));
  EXPECT_EQ(Caption(screens, "VenueScreenBalance"), QStringLiteral("$-2,500"));

  auto* back = screens.Current()->findChild<ClickLabel*>(QStringLiteral("Label4"));
  ASSERT_NE(back, nullptr);
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(screens.CurrentId(), QStringLiteral("Form3"));
}

}  // namespace
}  // namespace tb
