// The first show of a new game on the shipped sample pack, booked in the real window by clicks:
// "Go To Show", the free parking lot on the venue screen, the number of matches, then every slot
// through the whole match wizard, until "Confirm Show" can be clicked; then the show is played,
// its intro shown, and "Straight To Results" leads to the results.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "data/card.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "home/home_model.h"
#include "match/results.h"
#include "session/save.h"
#include "shows/booking_model.h"
#include "shows/continuation_model.h"
#include "ui/app/show_end.h"
#include "ui/app/widgets.h"
#include "ui/sample_show_day.h"
#include "ui/screens/highlights_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/results_history_screen.h"
#include "ui/screens/show_intro_screen.h"
#include "ui/style/styler.h"
#include "world/championship.h"
#include "screenshots.h"

namespace tb {
namespace {

// Books the whole card of the first show day by clicks, up to an enabled "Confirm Show", at the
// venue whose name ends in `venue`.
void BookFirstCardByClicks(test::SampleShowDayWindow& w, const QString& venue = QStringLiteral("Office Parking Lot")) {
  Game& game = w.game;
  test::FakePrompter& prompter = w.prompter;
  ScreenManager& screens = w.screens;
  w.window.show();
  SetColourScheme(w.ctx, screens);
  ASSERT_TRUE(w.ReachFirstShowDay()) << "no show in the first two weeks";

  const auto child = [&](const char* name) { return screens.Current()->findChild<QWidget*>(QString::fromLatin1(name)); };
  const auto click = [&](const char* name) {
    auto* b = qobject_cast<ClickLabel*>(child(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  };
  prompter.shown.clear();
  click("GoToShow");
  ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form18")) << (prompter.shown.empty() ? "" : prompter.shown[0].text);

  // The parking lot costs nothing, so any balance can hire it.
  auto* venues = qobject_cast<QTableWidget*>(child("MSFlexGrid1"));
  ASSERT_NE(venues, nullptr);
  int lot = -1;
  for (int r = 0; r < venues->rowCount(); ++r)
    if (venues->item(r, 0) && venues->item(r, 0)->text().endsWith(venue)) lot = r;
  ASSERT_GE(lot, 0);
  prompter.ExpectAsk(true);
  venues->scrollToItem(venues->item(lot, 0));
  QTest::mouseClick(venues->viewport(), Qt::LeftButton, {}, venues->visualItemRect(venues->item(lot, 0)).center());
  ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form9"));

  click("option1");
  const int matches = game.show.numofmatches;
  ASSERT_GE(matches, 5);
  auto* list = qobject_cast<QListWidget*>(child("List1"));
  auto* step = qobject_cast<QLabel*>(child("Label13"));
  const auto pick = [&](const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString() << " in " << step->text().toStdString();
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
  };
  const auto pickFirst = [&] {
    ASSERT_GT(list->count(), 0) << step->text().toStdString();
    pick(list->item(0)->text());
  };

  // Singles matches, the first with a title at stake (its champion warning only informs); every
  // winner left to the simulation.
  for (int n = 1; n <= matches; ++n) {
    SCOPED_TRACE(n);
    click(("match" + std::to_string(n)).c_str());
    ASSERT_EQ(step->text(), QStringLiteral("Choose Match Type"));
    pick(QStringLiteral("Singles"));
    ASSERT_EQ(step->text(), QStringLiteral("Choose Title"));
    if (n == 1 && list->count() > 1) pick(list->item(1)->text());
    else pick(QStringLiteral("None"));
    ASSERT_EQ(step->text(), QStringLiteral("Choose Stipulation"));
    pick(QStringLiteral("None"));
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(step->text(), QStringLiteral("Choose Participants"));
      pickFirst();
    }
    ASSERT_EQ(step->text(), QStringLiteral("Choose Winner(s)"));
    pick(QStringLiteral("Auto"));
    EXPECT_EQ(step->text(), QString());
    const std::size_t base = card::MatchBase(n);
    EXPECT_EQ(game.matches[base + card::Number], std::to_string(n));
    EXPECT_EQ(game.matches[base + card::Type], "Singles");
    EXPECT_EQ(game.matches[base + card::Winner], "Auto");
    EXPECT_EQ(game.matches[base + card::WinType], "Auto");
    EXPECT_FALSE(game.matches[base + card::Participant(2)].empty());
    EXPECT_EQ(child("Label19")->isEnabled(), n == matches);
  }
  EXPECT_TRUE(CardComplete(game));
  for (int n = matches + 1; n <= card::kMatchCount; ++n) EXPECT_EQ(game.matches[card::MatchBase(n)], "");

  // Several walks book a card here: each leaves its own picture, so no two tests write one file.
  const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
  const QString file = QStringLiteral("booking_card_complete-") + test + QStringLiteral(".png");
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(file)));
}

QWidget* Child(test::SampleShowDayWindow& w, const char* name) {
  return w.screens.Current()->findChild<QWidget*>(QString::fromLatin1(name));
}
void Click(test::SampleShowDayWindow& w, const char* name) {
  auto* b = qobject_cast<ClickLabel*>(Child(w, name));
  ASSERT_NE(b, nullptr) << name;
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
  QTest::mouseClick(b, Qt::LeftButton);
}

// Applies a colour scheme with its pictures; returns the scheme's name for a screenshot's file.
std::string ApplyScheme(test::SampleShowDayWindow& w, const ColourScheme& scheme) {
  Set(w.game.maindata, md::ColourScheme, std::string(scheme.name));
  SetColourScheme(w.ctx, w.screens);
  SetBackgroundPics(w.ctx, w.screens);
  std::string name(scheme.name);
  for (char& c : name)
    if (c == ' ') c = '-';
  return name;
}

// The results screen in each colour scheme, refilled as each scheme is applied; the heading
// colour of the rating rows follows the scheme.
void ShootResultsInEveryScheme(test::SampleShowDayWindow& w) {
  for (const ColourScheme& scheme : ColourSchemes()) {
    const std::string name = ApplyScheme(w, scheme);
    ASSERT_TRUE(w.screens.OpenScreen(screen_id::kLineUp, OpenOptions::Mode(QString::fromLatin1(kLineUpModeResults))));
    auto* grid = qobject_cast<QTableWidget*>(Child(w, "MSFlexGrid1"));
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 0)->text().startsWith(QStringLiteral("Match Rating: "))) {
        EXPECT_EQ(grid->item(r, 0)->foreground().color(), RoleColour(w.ctx.roles, ColourRole::BasicHeadingCol));
      }
    EXPECT_TRUE(w.window.grab().toImage().save(QString::fromStdString(ScreenshotDir().toStdString() + "/results-" + name + ".png")));
  }
  // The end of the grid: the overall rating.
  auto* grid = qobject_cast<QTableWidget*>(Child(w, "MSFlexGrid1"));
  grid->scrollToBottom();
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("results-overall.png"))));
}

// The show intro in each colour scheme.
void ShootIntroInEveryScheme(test::SampleShowDayWindow& w) {
  for (const ColourScheme& scheme : ColourSchemes()) {
    const std::string name = ApplyScheme(w, scheme);
    EXPECT_TRUE(w.window.grab().toImage().save(QString::fromStdString(ScreenshotDir().toStdString() + "/show_intro-" + name + ".png")));
  }
}

TEST(BookingWalk, AWholeCardOfTheFirstSampleShowByClicks) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  BookFirstCardByClicks(w);
  if (HasFatalFailure()) return;

  // "Confirm Show": the show's intro; "Straight To Results": the show's results; "OK" adds the
  // show's totals, then the show's figures on the news screen, then home with the new balance
  // and the day free to move on.
  const std::string show = w.game.show.nextshowname;
  const long long before = w.game.balance;
  const std::string rating = At(w.game.maindata, md::PromoterRating);
  Click(w, "Label19");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form16"));
  ShootIntroInEveryScheme(w);
  const auto text = [&w](const char* name) { return qobject_cast<QLabel*>(Child(w, name))->text(); };
  EXPECT_EQ(text("nameofshow"), Qs(show));
  EXPECT_EQ(text("dateofshow"), Qs(w.game.show.dateofshow));
  EXPECT_EQ(text("livefrom"), Qs(w.game.show.livefrom).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_EQ(text("attendence"), Qs(w.game.run.introAttendance));
  EXPECT_FALSE(text("attendence").isEmpty());
  EXPECT_FALSE(text("introtext").isEmpty());
  EXPECT_EQ(text("introtext"), Qs(w.game.run.introtext).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_TRUE(text("SideLabel").startsWith(QStringLiteral("Click See Highlights")));
  EXPECT_TRUE(Child(w, "Label23")->isEnabled());
  // The show's logo stands above its name; a picture file that does not load gives the layout
  // without it, everything 1100 twips higher.
  EXPECT_TRUE(Child(w, "Image1")->isVisible());
  {
    ShowIntroModel broken;
    broken.Layout(true);
    broken.picturePath = w.folder.Root() / "not-a-picture.jpg";
    ASSERT_TRUE(WriteWholeFile(broken.picturePath, "text"));
    const int top = Child(w, "nameofshow")->y();
    w.screens.Get<ShowIntroScreen>(screen_id::kShowIntro)->Fill(broken);
    EXPECT_FALSE(Child(w, "Image1")->isVisible());
    EXPECT_FALSE(Child(w, "Shape1")->isVisible());
    EXPECT_EQ(Child(w, "nameofshow")->y(), top - Tw(3360) + Tw(2260));
  }
  // The results history is written on the way to the results, not before.
  std::string early;
  ReadWholeFile(w.folder.Root() / kResultsHistoryFile, early);
  EXPECT_EQ(early.find("<INFO> " + show + " ("), std::string::npos);
  Click(w, "Label24");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form15"));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label1"))->text(), QString::fromStdString(show + " Results"));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label2"))->text(), QStringLiteral("OK"));
  auto* grid = qobject_cast<QTableWidget*>(Child(w, "MSFlexGrid1"));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->rowCount(), static_cast<int>(w.game.run.results.size()));
  EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("- Match 1 -"));
  EXPECT_TRUE(grid->item(grid->rowCount() - 2, 0)->text().startsWith(QStringLiteral("Overall Show Rating: ")));
  // Every played match's result row shows its line, at least one line high.
  for (int r = 0; r < grid->rowCount(); ++r)
    if (grid->item(r, 0)->text().contains(QStringLiteral(" defeated "))) {
      EXPECT_GT(grid->rowHeight(r), 0) << r;
    }
  // The history file holds the show's block.
  std::string history;
  ASSERT_TRUE(ReadWholeFile(w.folder.Root() / kResultsHistoryFile, history));
  EXPECT_EQ(history.rfind("<INFO> " + show + " (", 0), 0u);
  // The inbox holds the fans' verdict with the match of the night.
  bool feedback = false;
  for (std::size_t m = 0; m + 12 <= w.game.newslist.size(); m += 12)
    if (w.game.newslist[m + 2] == show + " Feedback") feedback = w.game.newslist[m + 4].rfind("The match of the night was ", 0) == 0;
  EXPECT_TRUE(feedback);
  ShootResultsInEveryScheme(w);

  Click(w, "Label2");
  EXPECT_EQ(At(w.game.maindata, md::PromoterRating),
            Str(Clamp(IntVal(rating) + w.game.show.TotalPromRatingChange, 1LL, 100LL)));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form19"));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label1"))->text(), QString::fromStdString(show + " Details"));
  EXPECT_TRUE(qobject_cast<QLabel*>(Child(w, "NewsLabel"))->text().contains(QStringLiteral("Net Profit/Loss: $")));
  EXPECT_TRUE(w.window.grab().toImage().save(ScreenshotFile(QStringLiteral("show_details_news.png"))));
  for (int k = 0; k < 10 && w.screens.CurrentId() == QStringLiteral("Form19"); ++k) Click(w, "ButtonLabel1");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "balance2"))->text().toStdString(), Thousands(static_cast<double>(w.game.balance)));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label21"))->text().toStdString(), UnreadCaption(w.game.newslist));
  EXPECT_EQ(w.game.balance, before + w.game.run.NetProfitLoss);
  EXPECT_TRUE(Child(w, "Label1")->isEnabled());
  EXPECT_TRUE(CanAdvanceDay(w.game));
  for (int n = 1; n <= w.game.show.numofmatches; ++n) EXPECT_NE(w.game.matches[card::MatchBase(n) + card::Winner], "Auto");

  // Match 1's title went to its winner, and the champions screen says so.
  const std::string title = w.game.matches[card::MatchBase(1) + card::Title];
  if (title != "None") {
    const std::string winner = w.game.matches[card::MatchBase(1) + card::Winner];
    const auto t = FindTitle(w.game.Championships, title);
    ASSERT_TRUE(t);
    EXPECT_EQ(w.game.Championships[*t + championships::Holder], winner);
    w.screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown2"));
    ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form4"));
    bool shown = false;
    for (QLabel* label : w.screens.Current()->findChildren<QLabel*>())
      shown = shown || (label->isVisible() && label->text() == QString::fromStdString(winner));
    EXPECT_TRUE(shown) << winner;
    Click(w, "Label14");
  }
  // The next save carries the results history.
  ASSERT_TRUE(SaveGame(w.game, w.folder, "Slot1", w.clock).saved);
  std::string saved;
  ASSERT_TRUE(ReadWholeFile(w.folder.SavedGames() / "Slot1" / "history.tb1", saved));
  EXPECT_EQ(saved, history);
}

// "See Highlights" at speed "10" plays the first show to its results; "OK" leads through the news
// to home, whose "History" lists the show; the next show goes straight to its results.
// The region offers a single small hall: the largest venue on offer never sells out, so the
// crowd of a house show overflows its seats, and the intro says so.
TEST(BookingWalk, TheIntroOfAnOversoldShow) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  const auto file = w.folder.Resolve(At(w.game.maindata, md::VenuesFile));
  ASSERT_TRUE(file);
  const auto own = PlayerRecord(w.game);
  ASSERT_TRUE(own);
  ASSERT_TRUE(WriteListFile(*file, {"Tin Hall", "Farhaven", "Farhaven", "30", w.game.promotions[*own + prom::Region], "None"}));
  BookFirstCardByClicks(w, QStringLiteral("Tin Hall"));
  if (HasFatalFailure()) return;
  ASSERT_EQ(w.game.show.capacity, "30");
  // A weekly show records its crowd capped at the seats; a house show keeps the whole crowd.
  w.game.show.nextshowtype = "House Show";
  Click(w, "Label19");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form16"));
  EXPECT_EQ(w.game.show.soldout, "No");
  EXPECT_GT(w.game.run.AttendancePercent, 100);
  const QString intro = qobject_cast<QLabel*>(Child(w, "introtext"))->text();
  EXPECT_TRUE(intro.contains(QStringLiteral(" standing-room-only crowd at Tin Hall in Farhaven are here tonight")))
      << intro.toStdString();
  for (const ColourScheme& scheme : ColourSchemes()) {
    const std::string name = ApplyScheme(w, scheme);
    EXPECT_TRUE(w.window.grab().toImage().save(
        QString::fromStdString(ScreenshotDir().toStdString() + "/show_intro_oversold-" + name + ".png")));
  }
}

TEST(BookingWalk, HighlightsThenStraightToResultsAndTheHistoryListsBothShows) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  BookFirstCardByClicks(w);
  if (HasFatalFailure()) return;
  Set(w.game.maindata, md::CommentarySpeed, "10");
  const std::string show = w.game.show.nextshowname;
  Click(w, "Label19");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form16"));
  ShootIntroInEveryScheme(w);
  Click(w, "Label23");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form17"));
  auto* screen = w.screens.Get<HighlightsScreen>(screen_id::kHighlights);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->Timer().isActive());
  EXPECT_EQ(screen->Timer().interval(), 100);
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label4"))->text(), QStringLiteral("10"));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label1"))->text(), Qs(show));
  bool revealShot = false, cardShown = false;
  for (int k = 0; k < 2000 && w.screens.CurrentId() == QStringLiteral("Form17"); ++k) {
    const int interval = screen->Timer().interval();
    ASSERT_TRUE(screen->Timer().isActive()) << k;  // the playback never stalls
    ASSERT_TRUE(interval == 100 || interval == 2000 || interval == 3000 || interval == 4000) << interval;
    cardShown = cardShown || Child(w, "bigmatchheader")->isVisible();
    auto* big = qobject_cast<QLabel*>(Child(w, "BigParticipants"));
    if (!revealShot && big->isVisible() && big->text().contains(QStringLiteral("!"))) {
      for (const ColourScheme& scheme : ColourSchemes()) {
        const std::string name = ApplyScheme(w, scheme);
        screen->Sync();
        EXPECT_TRUE(w.window.grab().toImage().save(QString::fromStdString(ScreenshotDir().toStdString() + "/highlights_reveal-" + name + ".png")));
      }
      revealShot = true;
    }
    screen->TimerFired();
  }
  EXPECT_TRUE(cardShown);
  EXPECT_TRUE(revealShot);
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form15"));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label2"))->text(), QStringLiteral("OK"));
  for (std::size_t k = 0; k < w.game.run.titlechecks.size() && k < static_cast<std::size_t>(w.game.show.numofmatches); ++k)
    EXPECT_EQ(w.game.run.titlechecks[k], "Y") << k;
  Click(w, "Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form19"));
  for (int k = 0; k < 10 && w.screens.CurrentId() == QStringLiteral("Form19"); ++k) Click(w, "ButtonLabel1");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));

  w.screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("Label17"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form26"));
  auto* shows = qobject_cast<QComboBox*>(Child(w, "Combo2"));
  ASSERT_NE(shows, nullptr);
  ASSERT_EQ(shows->count(), 1);
  EXPECT_TRUE(shows->currentText().startsWith(Qs(show + " (")));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label2"))->text(), QStringLiteral("HOME"));
  auto* grid = qobject_cast<QTableWidget*>(Child(w, "MSFlexGrid1"));
  ASSERT_GT(grid->rowCount(), 5);
  EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("- Match 1 -"));
  for (const ColourScheme& scheme : ColourSchemes()) {
    const std::string name = ApplyScheme(w, scheme);
    EXPECT_TRUE(w.window.grab().toImage().save(QString::fromStdString(ScreenshotDir().toStdString() + "/results_history-" + name + ".png")));
  }
  Click(w, "Label2");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));

  // The next show goes straight to its results; the history then holds both shows.
  BookFirstCardByClicks(w);
  if (HasFatalFailure()) return;
  const std::string second = w.game.show.nextshowname;
  Click(w, "Label19");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form16"));
  Click(w, "Label24");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form15"));
  Click(w, "Label2");
  for (int k = 0; k < 10 && w.screens.CurrentId() == QStringLiteral("Form19"); ++k) Click(w, "ButtonLabel1");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form3"));
  w.screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("Label17"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form26"));
  const ResultsHistoryModel& history = w.screens.Get<ResultsHistoryScreen>(screen_id::kResultsHistory)->Model();
  int listed = 0;
  for (const std::string& year : history.years)
    for (const std::string& label : history.history.ShowsOf(year))
      listed += label.rfind(second + " (", 0) == 0 || label.rfind(show + " (", 0) == 0;
  EXPECT_EQ(listed, 2);
}

TEST(BookingWalk, TheDaysBigShowFollowsThePlayedShow) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  BookFirstCardByClicks(w);
  if (HasFatalFailure()) return;
  Set(w.game.maindata, md::NextBigShowDate, w.game.fulldate);
  Set(w.game.maindata, md::NextBigShowName, "Winter Reckoning");
  // A results history that cannot be written (a folder stands in its place) is reported, and
  // the show goes on to its results.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString((w.folder.Root() / kResultsHistoryFile).string())));
  w.prompter.shown.clear();
  Click(w, "Label19");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form16"));
  EXPECT_TRUE(w.prompter.Messages().empty());
  Click(w, "Label24");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form15"));
  ASSERT_EQ(w.prompter.Messages().size(), 1u);
  EXPECT_NE(w.prompter.Messages()[0].find("could not be added to the results history"), std::string::npos);
  EXPECT_EQ(w.prompter.shown[0].icon, BoxIcon::Warning);
  Click(w, "Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form18"));
  EXPECT_EQ(qobject_cast<QLabel*>(Child(w, "Label1"))->text(), QString::fromLatin1(kBigShowVenueHeading));
  EXPECT_EQ(w.game.show.nextshowtype, "Big Show");
  EXPECT_EQ(w.game.show.nextshowname, "Winter Reckoning");
}

}  // namespace
}  // namespace tb
