// A game month of a mid-level sample promotion played in the real window by clicks: taken over
// from the title screen, production set to what the fans expect, every show booked the sensible
// way (the season harness's venue and card, clicked on the venue list and the booking wizard),
// "Confirm Show", the results' "OK", the news, the inbox answered, and "Next Day" on the home
// screen. The player keeps his job and the shows are played.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "calendar/next_day.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "session/schemes.h"
#include "session/startup.h"
#include "shows/booking_participants_model.h"
#include "data/card.h"
#include "shows/confirm_show.h"
#include "shows/show_screens_model.h"
#include "shows/weekly_shows_model.h"
#include "support/season.h"
#include "ui/app/main_window.h"
#include "ui/app/widgets.h"
#include "ui/screens/choose_promotion_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/inbox_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/style/styler.h"
#include "world/inbox.h"
#include "ui_world.h"
#include "screenshots.h"

namespace tb {
namespace {

constexpr char kPack[] = "Zenthar Circuit";
constexpr char kPromotion[] = "HKP";  // level 4: two weekly shows and a Big Show a month

// Says "Yes" to every question, as the harness's player does, and keeps the messages.
class YesPrompter final : public Prompter {
 public:
  void Message(const std::string& text, BoxIcon) override { messages.push_back(text); }
  bool Ask(const std::string&, BoxIcon) override { return true; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
  std::vector<std::string> messages;
};

struct MonthWalk {
  Game game;
  test::ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  YesPrompter prompter;
  StdRng rng{1};
  test::FixedClock clock;
  ShowScreens shows;
  AppContext ctx{game, shows, folder, prompter, rng, clock};
  std::optional<MainWindow> window;

  MonthWalk() {
    scratch.CopyAssets();
    scratch.WriteList("Data/lastdatapack.tb1", {kPack});
    EXPECT_TRUE(RunStartup(game, folder, prompter, scratch.path().string()).ok);
    window.emplace(ctx);
    SetColourScheme(ctx, Screens());
    SetBackgroundPics(ctx, Screens(), /*startup=*/true);
    window->show();
  }
  ScreenManager& Screens() { return window->Screens(); }
  QString Current() { return Screens().CurrentId(); }
  template <typename T = QWidget>
  T* Child(const char* name) {
    return Screens().Current()->findChild<T*>(QString::fromLatin1(name));
  }
  QString Text(const char* name) {
    auto* l = Child<QLabel>(name);
    return l ? l->text() : QString();
  }
  void Click(const char* name) {
    auto* b = Child(name);
    ASSERT_NE(b, nullptr) << name << " on " << Current().toStdString();
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name << " on " << Current().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void ClickCell(QTableWidget* grid, int row, int column) {
    grid->scrollToItem(grid->item(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
  }
  // The window in every colour scheme, as "<view>-<scheme>.png"; the player's scheme is put back.
  void Shot(const QString& view) {
    const std::string was = At(game.maindata, md::ColourScheme);
    for (const ColourScheme& scheme : ColourSchemes()) {
      Set(game.maindata, md::ColourScheme, std::string(scheme.name));
      SetColourScheme(ctx, Screens());
      SetBackgroundPics(ctx, Screens());
      const QString name = QString::fromStdString(std::string(scheme.name)).replace(QLatin1Char(' '), QLatin1Char('-'));
      EXPECT_TRUE(window->grab().save(ScreenshotFile(QStringLiteral("")) + view + QLatin1Char('-') + name + QStringLiteral(".png")));
    }
    Set(game.maindata, md::ColourScheme, was);
    SetColourScheme(ctx, Screens());
    SetBackgroundPics(ctx, Screens());
  }
  bool Fired() const { return At(game.maindata, md::EvaluationStatus) == "x"; }
};

// Title screen, the pack, the player's name, then the promotion's tile and "Confirm".
void TakeOver(MonthWalk& w, const std::string& initials) {
  w.Click("ClickToPlay");
  w.Click("BoxButton1");
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kDataPackChooser));
  w.Click("UseButton");
  w.Child<QLineEdit>("Text1")->setText("Ada Brawler");
  w.Click("BoxButton2");
  QTRY_COMPARE_WITH_TIMEOUT(w.Current(), QString::fromLatin1(screen_id::kChoosePromotion), 6000);
  auto* chooser = w.Screens().Get<ChoosePromotionScreen>(screen_id::kChoosePromotion)->Chooser();
  ASSERT_NE(chooser, nullptr);
  for (int page = 0; page < 10; ++page) {
    const auto tiles = chooser->PageTiles();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
      if (tiles[k].initials != initials) continue;
      const QByteArray n = QByteArray::number(static_cast<int>(k + 1));
      QWidget* tile = w.Child(("FedLogo" + n).constData());
      if (!tile || !tile->isVisible()) tile = w.Child(("NoLogoText" + n).constData());
      ASSERT_TRUE(tile && tile->isVisible()) << initials;
      QTest::mouseClick(tile, Qt::LeftButton);
      w.Click("Label10");
      if (w.Current() == QLatin1String(screen_id::kMessage)) w.Click("skiprecapbutton");
      ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
      return;
    }
    w.Click("NextButton");
  }
  FAIL() << initials << " is not among the promotions offered";
}

// The production screen: every row at the level the fans expect, stepped down while the board
// refuses it on the way home.
void SetExpectedProduction(MonthWalk& w) {
  w.Screens().Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown6"));
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kWeeklyShows));
  const auto choose = [&](int row, int entry) {
    auto* combo = w.Child<QComboBox>(("ProdValuesCombo" + QByteArray::number(row + 1)).constData());
    ASSERT_NE(combo, nullptr);
    if (!combo->isVisible() || !combo->isEnabled() || entry < 0 || entry >= combo->count()) return;
    combo->setCurrentIndex(entry);
    emit combo->activated(entry);
  };
  const std::array<int, 4> entries = test::SensibleProductionEntries(w.game);
  for (int row = 0; row < 4; ++row) choose(row, entries[static_cast<std::size_t>(row)]);
  for (int guard = 0; guard < 20 && w.Current() == QLatin1String(screen_id::kWeeklyShows); ++guard) {
    w.Click("Label20");
    if (w.Current() == QLatin1String(screen_id::kHome)) break;
    ADD_FAILURE() << "the board refuses the expected production: " << w.prompter.messages.back();
    for (int row = 0; row < 3; ++row) {
      auto* combo = w.Child<QComboBox>(("ProdValuesCombo" + QByteArray::number(row + 1)).constData());
      if (combo->currentIndex() > 0) choose(row, combo->currentIndex() - 1);
    }
  }
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
}

struct MonthFigures {
  int shows = 0;
  int answered = 0;  // inbox answers given
  QString firstResultsHeading;
  std::string log;   // each show: its venue's seats, the crowd and its rating
};

// Every message that waits for an answer gets the harness's: release refused, offers declined,
// prospects and signings dropped (the second answer of each).
void AnswerInbox(MonthWalk& w, MonthFigures& f) {
  const auto waiting = [&] {
    for (std::size_t m = 0; m + inbox::kStride <= w.game.newslist.size(); m += inbox::kStride)
      if (WaitsForAnswer(w.game.newslist, m)) return true;
    return false;
  };
  if (!waiting()) return;
  w.Click("Label21");
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kInbox));
  auto* grid = w.Child<QTableWidget>("MSFlexGrid1");
  for (int guard = 0; guard < 50 && waiting(); ++guard) {
    QWidget* no = w.Child("action3");
    if (no && no->isVisible()) {
      const InboxModel& inbox = w.Screens().Get<InboxScreen>(screen_id::kInbox)->Model();
      f.log += "  " + w.game.fulldate + " inbox: " + inbox.Subject() + " - " + inbox.Answer3() + "\n";
      QTest::mouseClick(no, Qt::LeftButton);
      ++f.answered;
      continue;
    }
    // Open the next message that waits.
    bool opened = false;
    for (int r = 0; grid && r < grid->rowCount() && !opened; ++r) {
      w.ClickCell(grid, r, 0);
      opened = w.Child("action3")->isVisible();
    }
    ASSERT_TRUE(opened) << "a message waits for an answer but none opens with one";
  }
  w.Click("Label2");
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
}

// Clicks "OK" through the news until the screen changes; false when the game ended.
void ReadNews(MonthWalk& w) {
  for (int k = 0; k < 40 && w.Current() == QLatin1String(screen_id::kMessage); ++k) {
    if (w.Fired()) return;
    w.Click("ButtonLabel1");
  }
}


// From the venue screen to the end of one show: the sensible venue, the sensible card slot by
// slot through the wizard, "Confirm Show", "Straight To Results", "OK".
void PlayFromVenue(MonthWalk& w, MonthFigures& f) {
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kVenue));
  const bool bigShow = w.game.show.nextshowtype == "Big Show";
  if (w.shows.venues.specialEvent != 0) {
    w.Click("ProceedLabel");
  } else {
    const auto row = test::SensibleVenue(w.game, w.shows.venues.rows, bigShow);
    ASSERT_TRUE(row) << "no venue for " << w.game.show.nextshowname;
    auto* grid = w.Child<QTableWidget>("MSFlexGrid1");
    ASSERT_EQ(grid->item(static_cast<int>(*row), 0)->text().toStdString(), w.shows.venues.rows[*row].name);
    w.ClickCell(grid, static_cast<int>(*row), 0);
  }
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kBooking))
      << w.game.show.nextshowname << ": " << (w.prompter.messages.empty() ? "" : w.prompter.messages.back());

  const test::SensibleCard card = test::PlanSensibleCard(w.game, w.shows.booking);
  w.Click(("option" + std::to_string(card.option + 1)).c_str());
  auto* list = w.Child<QListWidget>("List1");
  auto* step = w.Child<QLabel>("Label13");
  const auto pick = [&](const std::string& entry) {
    auto items = list->findItems(Qs(entry), Qt::MatchExactly);
    if (items.isEmpty()) items = list->findItems(Qs(entry + kChampionMark), Qt::MatchExactly);
    if (items.isEmpty()) return false;
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    return true;
  };
  int slot = 1;
  for (const test::PlannedMatch& m : card.matches) {
    if (slot > w.game.show.numofmatches) break;
    SCOPED_TRACE(w.game.show.nextshowname + " match " + std::to_string(slot));
    w.Click(("match" + std::to_string(slot)).c_str());
    ASSERT_EQ(step->text(), QStringLiteral("Choose Match Type"));
    ASSERT_TRUE(pick(m.type)) << m.type;
    ASSERT_EQ(step->text(), QStringLiteral("Choose Title"));
    ASSERT_TRUE(pick(m.title)) << m.title;
    ASSERT_EQ(step->text(), QStringLiteral("Choose Stipulation"));
    ASSERT_TRUE(pick("None"));
    for (const std::string& who : m.who) {
      ASSERT_EQ(step->text(), QStringLiteral("Choose Participants"));
      ASSERT_TRUE(pick(who)) << who;
    }
    ASSERT_EQ(step->text(), QStringLiteral("Choose Winner(s)"));
    ASSERT_TRUE(pick("Auto"));
    ASSERT_TRUE(MatchBooked(w.game.matches, slot));
    ++slot;
  }
  ASSERT_TRUE(CanConfirmShow(w.game)) << w.game.show.nextshowname;

  w.Click("Label19");
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kShowIntro));
  w.Click("Label24");
  ASSERT_EQ(w.Current(), QStringLiteral("Form15"));
  ++f.shows;
  f.log += "  " + w.game.fulldate + " " + w.game.show.nextshowname + ": " + w.game.show.attendence + " in " + w.game.show.capacity + " seats\n";
  if (f.shows == 1) {
    f.firstResultsHeading = w.Text("Label1");
    // The overall rating at the end of the grid in the picture.
    w.Child<QTableWidget>("MSFlexGrid1")->scrollToBottom();
    w.Shot(QStringLiteral("sensible_month_first_results"));
  }
  w.Click("Label2");
  if (w.Current() == QLatin1String(screen_id::kVenue)) return PlayFromVenue(w, f);  // the day's Big Show
  ReadNews(w);
}

TEST(SensibleMonthWalk, AMidLevelPromotionBookedSensiblyKeepsThePlayerEmployedForAMonth) {
  MonthWalk w;
  TakeOver(w, kPromotion);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(At(w.game.maindata, md::OwnPromotion), kPromotion);
  SetExpectedProduction(w);
  if (::testing::Test::HasFatalFailure()) return;

  const std::string startMonth = w.game.date.month;
  const std::string startRating = At(w.game.maindata, md::PromoterRating);
  const long long startBalance = w.game.balance;
  MonthFigures f;
  int days = 0;
  // Up to the first day of the next month (at least four weeks on), and at most 35 days.
  for (; days < 35 && !w.Fired(); ++days) {
    SCOPED_TRACE(w.game.fulldate);
    AnswerInbox(w, f);
    if (::testing::Test::HasFatalFailure()) return;
    for (int guard = 0; guard < 4 && !CanAdvanceDay(w.game) && !w.Fired(); ++guard) {
      ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
      w.Click("GoToShow");
      if (w.Current() == QLatin1String(screen_id::kVenue)) PlayFromVenue(w, f);
      if (::testing::Test::HasFatalFailure()) return;
      ReadNews(w);
    }
    if (w.Fired()) break;
    ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
    ASSERT_TRUE(CanAdvanceDay(w.game)) << "a show the road would not play";
    w.Click("Label1");
    ReadNews(w);
    if (w.Fired()) break;
    ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
    if (days + 1 >= 28 && w.game.date.month != startMonth) {
      ++days;
      break;
    }
  }

  EXPECT_FALSE(w.Fired()) << "fired on " << w.game.fulldate << " after " << days << " days";
  EXPECT_GE(f.shows, 8) << "shows played";
  EXPECT_TRUE(f.firstResultsHeading.endsWith(QStringLiteral(" Results")));
  if (w.Current() != QLatin1String(screen_id::kHome)) w.Screens().ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  w.Shot(QStringLiteral("sensible_month_home"));
  std::printf("%s: %d days to %s, %d shows, %d inbox answers, rating %s -> %s, momentum %s, balance %lld -> %lld\n%s",
              kPromotion, days, w.game.fulldate.c_str(), f.shows, f.answered, startRating.c_str(),
              At(w.game.maindata, md::PromoterRating).c_str(), w.Text("momentum").toStdString().c_str(), startBalance,
              w.game.balance, f.log.c_str());
}

}  // namespace
}  // namespace tb
