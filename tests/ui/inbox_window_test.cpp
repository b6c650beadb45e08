// The inbox in the real window on the sample pack: a release request answered by clicks.
#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include "data/maindata.h"
#include "data/news.h"
#include "session/schemes.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "ui/app/main_window.h"
#include "ui/app/wheel_grid.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/inbox_screen.h"
#include "ui/style/styler.h"
#include "screenshots.h"

namespace tb {
namespace {

// Members are initialised in declaration order, each from those above it; a failed build leaves an
// empty Game so the window can still be made, and each test checks built first.
struct SampleWindow {
  test::ScratchFolder dir;
  GameFolder folder = dir.folder();
  test::FakePrompter prompter;
  // A fixed seed keeps the sample game the same on every run.
  StdRng rng{7};
  test::FixedClock clock;
  std::optional<Game> built = test::NewSampleGame(dir, prompter, rng);
  Game game = built ? std::move(*built) : Game{};
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  MainWindow window{ctx, screen_id::kHome};
  ScreenManager& screens = window.Screens();
  template <typename T = QWidget>
  T* Child(const char* name) {
    return screens.Current()->findChild<T*>(QString::fromLatin1(name));
  }
  // A real mouse click through QTest, unlike a signal, so the label must exist and be shown; a
  // failed ASSERT here ends only this helper, not the test.
  void Click(const char* name) {
    auto* w = Child(name);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(w->isVisible()) << name;
    QTest::mouseClick(w, Qt::LeftButton);
  }
};

TEST(InboxWindow, AReleaseRequestAnsweredByClicks) {
  SampleWindow w;
  ASSERT_TRUE(w.built);
  Game& g = w.game;
  const std::string& own = g.maindata[md::OwnPromotion];
  std::size_t i = 0;
  while (i < g.roster.size() && (g.roster.promotion[i] != own || Contains(g.roster.codeline[i], "<OWNER>"))) ++i;
  ASSERT_LT(i, g.roster.size());
  const std::string name = g.roster.names[i];
  // Morale 20 makes the refusal's cost readable: answering No leaves 18.
  g.roster.morale[i] = "20";
  g.newslist.clear();
  // An older message first, then the request, gives two records and 2 Unread.
  FrontOfficeMessage(g, "Older News", "Something happened.");
  FileInboxRecord(g, {.FromText = "Road Agent", .DateSent = g.fulldate, .SubjectText = "Release Request",
                      .MsgPart1 = name + " would like to be released.", .MsgType = "RELEASE", .ExpireDays = "6",
                      .EmailInfo1 = name});
  w.window.show();
  w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  EXPECT_EQ(w.Child<QLabel>("Label21")->text(), QStringLiteral("2 Unread"));
  // While a request waits for Yes or No, the back label and the message list are disabled, so the
  // player cannot leave or pick another message before answering.
  w.Click("Label21");
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kInbox));
  EXPECT_EQ(w.Child<QLabel>("mailsubject")->text(), QStringLiteral("Release Request"));
  EXPECT_EQ(w.Child<QLabel>("action2")->text(), QStringLiteral("Yes"));
  EXPECT_EQ(w.Child<QLabel>("action3")->text(), QStringLiteral("No"));
  EXPECT_FALSE(w.Child("Label2")->isEnabled());
  EXPECT_FALSE(w.Child("MSFlexGrid1")->isEnabled());
  EXPECT_FALSE(w.Child("action1")->isVisible());
  EXPECT_EQ(w.Child<WheelGrid>("MSFlexGrid1")->rowCount(), 2);

  const QString shots = ScreenshotDir();
  ASSERT_TRUE(QDir().mkpath(shots));
  // One picture of the request per colour scheme, each scheme applied through SetColourScheme and
  // SetBackgroundPics.
  for (const ColourScheme& scheme : ColourSchemes()) {
    Set(g.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(w.ctx, w.screens);
    SetBackgroundPics(w.ctx, w.screens);
    const QString file = shots + QStringLiteral("/inbox-answering-") +
                         QString::fromStdString(std::string(scheme.name)).replace(QLatin1Char(' '), QLatin1Char('-')) +
                         QStringLiteral(".png");
    EXPECT_TRUE(w.window.grab().save(file));
  }

  // No removes the request, leaving the news exactly one record long, and the inbox turns to Older
  // News in reading mode with Delete Message.
  w.Click("action3");  // "No"
  EXPECT_EQ(g.roster.morale[i], "18");
  ASSERT_EQ(g.newslist.size(), inbox::kStride);
  EXPECT_EQ(w.Child<QLabel>("mailsubject")->text(), QStringLiteral("Older News"));
  EXPECT_TRUE(w.Child("Label2")->isEnabled());
  EXPECT_TRUE(w.Child("action1")->isVisible());
  EXPECT_FALSE(w.Child("action2")->isVisible());
  EXPECT_TRUE(w.window.grab().save(shots + QStringLiteral("/inbox-reading.png")));

  // Deleting the last message empties the news, hides the list and shows EmailInfoLabel instead.
  w.Click("action1");  // "Delete Message"
  EXPECT_TRUE(g.newslist.empty());
  EXPECT_TRUE(w.Child("EmailInfoLabel")->isVisible());
  EXPECT_FALSE(w.Child("MSFlexGrid1")->isVisible());
  w.Click("Label2");
  EXPECT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kHome));
  EXPECT_EQ(w.Child<QLabel>("Label21")->text(), QStringLiteral("0 Unread"));
}

// Release requests answered one after another by clicks at one spot: each click lands on "No",
// though the list above shrinks by a row with every answer.
TEST(InboxWindow, RepeatedAnswersAtOneSpotLandOnTheSameAnswer) {
  SampleWindow w;
  ASSERT_TRUE(w.built);
  Game& g = w.game;
  const std::string& own = g.maindata[md::OwnPromotion];
  // The first four own-promotion workers other than the owner, one release request each.
  std::vector<std::size_t> workers;
  for (std::size_t i = 0; i < g.roster.size() && workers.size() < 4; ++i)
    if (g.roster.promotion[i] == own && !Contains(g.roster.codeline[i], "<OWNER>")) workers.push_back(i);
  ASSERT_EQ(workers.size(), 4u);
  g.newslist.clear();
  FrontOfficeMessage(g, "Older News", "Something happened.");
  for (std::size_t i : workers)
    FileInboxRecord(g, {.FromText = "Road Agent", .DateSent = g.fulldate, .SubjectText = "Release Request",
                        .MsgPart1 = g.roster.names[i] + " would like to be released.", .MsgType = "RELEASE",
                        .ExpireDays = "6", .EmailInfo1 = g.roster.names[i]});
  w.window.show();
  w.Click("Label21");
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kInbox));
  QWidget* screen = w.screens.Current();
  auto* no = w.Child<QLabel>("action3");
  // Near the foot of the button, where a row's height of drift first shows.
  const QPoint spot = no->geometry().bottomLeft() + QPoint(no->width() / 2, -4);
  for (std::size_t answered = 0; answered < workers.size(); ++answered) {
    // The widget under the same spot is looked up again before each click, so a layout that shifts
    // after an answer shows up as another widget there.
    QWidget* hit = screen->childAt(spot);
    ASSERT_NE(hit, nullptr) << answered;
    ASSERT_EQ(hit->objectName(), QStringLiteral("action3")) << "answer " << answered + 1 << " lands on "
                                                            << hit->objectName().toStdString();
    // The spot is mapped into the widget's own coordinates so the click falls where the lookup
    // found it.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(screen, spot));
  }
  EXPECT_EQ(g.newslist.size(), inbox::kStride);  // every request answered, the news kept
  // Refusing every request leaves all four workers in the promotion.
  for (std::size_t i : workers) EXPECT_EQ(g.roster.promotion[i], own);
}

}  // namespace
}  // namespace tb
