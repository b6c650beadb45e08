// Every caption fits its control at the window's size: walks over the built screens in their
// states, under every colour scheme, comparing each shown label's text with the room it has.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "data/maindata.h"
#include "data/news.h"
#include "session/new_game.h"
#include "session/startup.h"
#include "ui/app/main_window.h"
#include "ui/booking_window.h"
#include "ui/sample_show_day.h"
#include "people/roster_fixture.h"
#include "ui/screens/choose_promotion_screen.h"
#include "ui/screens/contract_screen.h"
#include "ui/screens/feuds_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/pack_chooser_screen.h"
#include "ui/screens/title_screen.h"
#include "ui/screens/trainee_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"

namespace tb {
namespace {

// The shown labels of a screen whose caption needs more room than the label gives it: wider
// than its width, or, wrapped, taller than its height.
QStringList ClippedCaptions(QWidget* screen) {
  QStringList clipped;
  for (QLabel* l : screen->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(screen) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm(l->font());
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // Blanks at the end of a caption take no room that shows.
    QString text = l->text();
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    const QRect need = fm.boundingRect(QRect(0, 0, l->wordWrap() ? room.width() : 100000, 100000), flags, text);
    const bool tooWide = need.width() > room.width() + 1;
    // Unwrapped text may touch the label's edges; a wrapped caption must keep all its lines.
    const bool tooTall = l->wordWrap() && need.height() > room.height() + fm.descent();
    if (tooWide || tooTall)
      clipped << QStringLiteral("%1.%2 \"%3\" needs %4x%5, has %6x%7")
                     .arg(screen->objectName(), l->objectName(), l->text().left(60))
                     .arg(need.width())
                     .arg(need.height())
                     .arg(room.width())
                     .arg(room.height());
  }
  return clipped;
}

// The clipped captions found over a walk, each with the scheme and state it was found in.
struct Findings {
  QStringList clipped;
  std::string scheme;
  void Check(QWidget* screen, const std::string& state) {
    ASSERT_NE(screen, nullptr) << state;
    for (const QString& c : ClippedCaptions(screen)) clipped << QString::fromStdString(scheme + ", " + state + ": ") + c;
  }
  void CheckCurrent(ScreenManager& screens, const char* expectedId, const std::string& state) {
    ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(expectedId)) << scheme << ", " << state;
    Check(screens.Current(), state);
  }
  std::string Report() const { return clipped.join(QLatin1Char('\n')).toStdString(); }
  // A picture of the window for the eye, named by the view and the scheme.
  void Shot(QWidget* window, const char* view) {
    QDir().mkpath(QStringLiteral(TB_SCREENSHOT_DIR));
    const QString file = QStringLiteral(TB_SCREENSHOT_DIR "/") + QString::fromLatin1(view) + QLatin1Char('-') +
                         QString::fromStdString(scheme).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".png");
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
  }
};

void Restyle(AppContext& ctx, ScreenManager& screens, Game& g, std::string_view scheme) {
  Set(g.maindata, md::ColourScheme, std::string(scheme));
  SetColourScheme(ctx, screens);
  SetBackgroundPics(ctx, screens);
}

// The title screen's boxes, the data pack chooser, every tile of the promotion chooser, and the
// recap of the world it builds.
TEST(CaptionsFit, StartUpScreensInEveryScheme) {
  test::UiWorld w;
  w.scratch.CopyAssets();
  w.scratch.WriteList("Data/lastdatapack.tb1", {"Zenthar Circuit"});
  w.scratch.WriteList("Data/yourname.tb1", {"Ada Brawler"});
  ASSERT_TRUE(RunStartup(w.game, w.folder, w.prompter, w.scratch.path().string()).ok);
  w.prompter.lenient = true;
  MainWindow window(w.ctx);
  window.show();
  ScreenManager& screens = window.Screens();
  auto* title = screens.Get<TitleScreen>(screen_id::kTitle);
  title->ClickScreen();
  auto session = StartNewGame(w.game, w.folder, w.prompter, w.rng, "Ada Brawler");
  ASSERT_TRUE(session);
  auto* choose = screens.Get<ChoosePromotionScreen>(screen_id::kChoosePromotion);
  choose->Begin(std::move(*session));
  const std::size_t tiles = choose->Chooser()->PageTiles().size();
  ASSERT_GE(tiles, 2u);

  Findings f;
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    title->ShowNewGameBox();
    f.Check(title, "new game box");
    title->ShowLoadGameBox();
    f.Check(title, "load box");
    title->ShowOptionsBox();
    f.Check(title, "options box");
    title->ShowAboutBox();
    f.Check(title, "about box");
    title->ShowExitBox();
    f.Check(title, "exit box");
    screens.Get<PackChooserScreen>(screen_id::kDataPackChooser)->RefreshList();
    f.Check(screens.Find(screen_id::kDataPackChooser), "data pack chooser");
    for (std::size_t k = 0; k < tiles; ++k) {
      choose->ClickTile(k);
      f.Check(choose, "promotion " + std::to_string(k + 1));
      if (k == 0) f.Shot(choose, "captions-choose");
    }
  }

  // "Confirm": the new world's recap, slide by slide, then home.
  screens.ShowScreen(screen_id::kChoosePromotion);
  test::ClickShown(screens, "Label10");
  ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kMessage)) << "the sample world has a recap";
  auto* message = screens.Get<MessageScreen>(screen_id::kMessage);
  for (int slide = 1; slide <= 30 && screens.CurrentId() == QLatin1String(screen_id::kMessage); ++slide) {
    ASSERT_EQ(message->CurrentMode(), MessageScreen::Mode::Recap);
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, screens, w.game, scheme.name);
      f.Check(message, "recap slide " + std::to_string(slide));
    }
    QTest::mouseClick(message, Qt::LeftButton);
  }
  EXPECT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kHome));
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// A new game on the sample pack: the home screen with its panels, the screens of its menu, a
// day's news, and on the first show day the venue screen.
TEST(CaptionsFit, HomeAndItsScreensInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.prompter.lenient = true;
  w.window.show();
  ScreenManager& screens = w.screens;
  auto& home = *screens.Get<HomeScreen>(screen_id::kHome);
  Findings f;
  const auto fromMenu = [&](const char* item, const char* id, const std::string& state) {
    home.ClickItem(QString::fromLatin1(item));
    f.CheckCurrent(screens, id, state);
    screens.ReturnToHomeScreen();
  };
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    screens.ReturnToHomeScreen();
    f.CheckCurrent(screens, screen_id::kHome, "home");
    for (const char* panel : {"Calendar", "Logo"}) {
      ASSERT_TRUE(home.OpenPanel(QString::fromLatin1(panel)));
      f.Check(&home, std::string(panel) + " panel");
      if (panel == std::string("Calendar")) f.Shot(&w.window, "captions-calendar");
      emit home.OpenedPanel()->closeRequested();
    }
    test::ClickShown(screens, "Label2");  // "Save"
    f.Check(&home, "save panel");
    for (auto* close : home.findChildren<ClickLabel*>(QStringLiteral("CalClose")))
      if (close->isVisible()) QTest::mouseClick(close, Qt::LeftButton);
    fromMenu("DropDown1", screen_id::kRoster, "roster");
    fromMenu("DropDown2", screen_id::kChampionships, "champions");
    // A title's panel, its history and the add form.
    home.ClickItem(QStringLiteral("DropDown2"));
    QTest::mouseClick(test::ShownChild<QLabel>(screens, "Label2"), Qt::LeftButton);
    f.CheckCurrent(screens, screen_id::kChampionships, "title panel");
    f.Shot(&w.window, "champions-panel");
    test::ClickShown(screens, "InfoButton1");
    f.CheckCurrent(screens, screen_id::kEditChampionship, "title history");
    f.Shot(&w.window, "champions-history");
    test::ClickShown(screens, "Label2");  // "Back"
    test::ClickShown(screens, "Label16");  // "Add Championship"
    f.CheckCurrent(screens, screen_id::kEditChampionship, "add championship");
    f.Shot(&w.window, "champions-add");
    screens.ReturnToHomeScreen();
    fromMenu("DropDown8", screen_id::kGeneralInfo, "general info");
    fromMenu("DropDown9", screen_id::kGeneralInfo, "records");
    fromMenu("DropDown10", screen_id::kGeneralInfo, "rankings");
    fromMenu("DropDown7", screen_id::kFeuds, "feuds");
    fromMenu("Label10", screen_id::kGeneralInfo, "teams");
    home.ClickItem(QStringLiteral("Label11"));
    f.CheckCurrent(screens, screen_id::kFeedback, "feedback");
    f.Shot(&w.window, "feedback");
    screens.ReturnToHomeScreen();
    // The Big Shows screen: its main view, the announcement form and the schedule.
    home.ClickItem(QStringLiteral("Label18"));
    f.CheckCurrent(screens, screen_id::kBigShows, "big shows");
    f.Shot(&w.window, "bigshows");
    if (test::ShownChild<QLabel>(screens, "Label2")->text() == QStringLiteral("Announce Show")) {
      test::ClickShown(screens, "Label2");
      f.CheckCurrent(screens, screen_id::kBigShows, "big show form");
      f.Shot(&w.window, "bigshows-form");
      test::ClickShown(screens, "BigShowButton3");  // "Cancel"
    }
    test::ClickShown(screens, "Label3");
    f.CheckCurrent(screens, screen_id::kBigShows, "big show schedule");
    f.Shot(&w.window, "bigshows-schedule");
    test::ClickShown(screens, "Label3");  // "Back"
    screens.ReturnToHomeScreen();
    test::ClickShown(screens, "Label16");
    f.CheckCurrent(screens, screen_id::kOptions, "options");
    f.Shot(&w.window, "captions-options");
  }

  // A day's news, as the day's steps queue it.
  NewsItem item;
  item.Header = "Monthly Incomes";
  item.TextLine[0] = "The month's television and merchandise money has been paid into the bank.";
  AddToNewsList(w.game, item);
  screens.ShowScreen(screen_id::kMessage);
  screens.Get<MessageScreen>(screen_id::kMessage)->OpenNewsScreen(NewsBatch::Daily);
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    f.CheckCurrent(screens, screen_id::kMessage, "news");
  }

  ASSERT_TRUE(w.ReachFirstShowDay());
  test::ClickShown(screens, "GoToShow");
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    f.CheckCurrent(screens, screen_id::kVenue, "venues");
  }
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The feuds screen on a new sample game, by clicks: "Manage" lists the pack's starting feuds, a
// singles feud is started and listed, its details open, "End Feud" shows its review, "Back"
// returns to the list; each view in every scheme.
TEST(CaptionsFit, FeudsScreenInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  ScreenManager& screens = w.screens;
  auto& home = *screens.Get<HomeScreen>(screen_id::kHome);
  auto* feuds = screens.Get<FeudsScreen>(screen_id::kFeuds);
  ASSERT_NE(feuds, nullptr);
  const auto text = [feuds](const char* name) { return feuds->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  Findings f;
  const auto everyScheme = [&](const std::string& state, const char* shot) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, screens, w.game, scheme.name);
      f.CheckCurrent(screens, screen_id::kFeuds, state);
      f.Shot(&w.window, shot);
    }
  };

  home.ClickItem(QStringLiteral("DropDown7"));
  ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kFeuds));
  const std::size_t starting = feuds->Model().feuds.size();
  ASSERT_GE(starting, 1u) << "the sample pack gives the player's promotion starting feuds";
  ASSERT_LE(starting, 4u);
  EXPECT_EQ(text("feudheading1"), Qs(feuds->Model().feuds[0].name));
  EXPECT_EQ(text("Label33"), QStringLiteral("HOME"));
  everyScheme("feud list", "feuds-list");

  test::ClickShown(screens, "Label2");  // "Add Feud"
  EXPECT_EQ(text("FeudMenuHeading"), QStringLiteral("START NEW FEUD"));
  auto* picks = feuds->findChild<QListWidget*>(QStringLiteral("List3"));
  ASSERT_GE(picks->count(), 2);
  QStringList picked;
  for (int i = 0; i < 2; ++i) {
    QListWidgetItem* item = picks->item(0);
    picked << item->text();
    QTest::mouseClick(picks->viewport(), Qt::LeftButton, {}, picks->visualItemRect(item).center());
  }
  EXPECT_EQ(text("FeudWrestlersLabel"), picked[0] + QStringLiteral("\n\nvs\n\n") + picked[1]);
  EXPECT_FALSE(picks->isEnabled());
  everyScheme("start a feud", "feuds-start");
  test::ClickShown(screens, "Label5");  // "Confirm"
  ASSERT_EQ(feuds->Model().feuds.size(), starting + 1);
  const QString name = picked[0] + QStringLiteral(" vs ") + picked[1];
  const std::string row = "feudheading" + std::to_string(starting + 1);
  EXPECT_EQ(text(row.c_str()), name);

  test::ClickShown(screens, row.c_str());
  EXPECT_EQ(text("FeudMenuHeading"), QStringLiteral("FEUD DETAILS"));
  EXPECT_TRUE(text("FeudWrestlersLabel").startsWith(name + QStringLiteral("\n\nFeud Started: ")));
  EXPECT_TRUE(text("FeudWrestlersLabel").contains(QStringLiteral("Last Win: No matches yet")));
  everyScheme("feud details", "feuds-details");

  w.prompter.ExpectAsk(true);  // "Are you sure you want to end this feud?"
  test::ClickShown(screens, "Label5");
  EXPECT_EQ(text("FeudMenuHeading"), QStringLiteral("FEUD REVIEW"));
  EXPECT_TRUE(text("FeudWrestlersLabel").contains(QStringLiteral("FAILED TO DELIVER")));
  EXPECT_TRUE(text("FeudWrestlersLabel").endsWith(QStringLiteral("Feud Score: 0%")));
  everyScheme("feud review", "feuds-review");
  test::ClickShown(screens, "Label6");  // "Back"
  EXPECT_EQ(feuds->Model().feuds.size(), starting);
  EXPECT_TRUE(feuds->findChild<QLabel*>(QStringLiteral("pagenumberlab"))->isVisible());
  EXPECT_TRUE(w.prompter.AllAnswered());

  test::ClickShown(screens, "Label33");  // "HOME"
  EXPECT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kHome));
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The booking screen through a battle royal's set-up, and the card's line-up.
TEST(CaptionsFit, BookingScreensInEveryScheme) {
  test::BookingWindow w;
  w.g.show.nextshowname = "Tuesday Thunder";
  for (const char* n : {"Ann", "Bea", "Cy", "Dot", "Eve"}) w.Worker(n, "Female");
  PrepareBookingScreen(w.g, w.shows);
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBooking));
  w.window.show();
  Findings f;
  const auto everyScheme = [&](const char* id, const std::string& state) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, w.screens, w.g, scheme.name);
      f.CheckCurrent(w.screens, id, state);
    }
  };
  everyScheme(screen_id::kBooking, "number of matches");
  w.ClickOn("option1");
  everyScheme(screen_id::kBooking, "card");
  w.ClickOn("match2");
  everyScheme(screen_id::kBooking, "match types");
  w.ClickEntry(QStringLiteral("Battle Royal"));
  w.ClickEntry(QStringLiteral("None"));
  w.ClickEntry(QStringLiteral("None"));
  everyScheme(screen_id::kBattleRoyal, "battle royal");
  w.screens.ShowScreen(screen_id::kBooking);
  w.ClickOn("Label18");
  everyScheme(screen_id::kLineUp, "line-up");
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// An own worker's contract in both modes and the trainee screen in both views.
TEST(CaptionsFit, ContractAndTraineeScreensInEveryScheme) {
  test::HomeWindowWorld w;
  w.game.promotions[test::OwnBase(w.game) + prom::Level] = "6";
  test::AddToRoster(w.game, {.name = "Wilhelmina Ashcroft-Delacroix", .gender = "Female", .retire = "3", .morale = "25",
                             .wages = "188000", .expires = "September 2027"});
  List& m = w.game.maindata;
  m[md::TraineeName] = "Bartholomew Kingsley-Vantross";
  m[md::TraineeShortName] = "Vantross";
  m[md::TraineeGender] = "Male";
  m[md::TraineeRingStyle] = "Basic Wrestler";
  m[md::TraineeWeight] = "Heavyweight";
  m[md::TrainingCampName] = "Northern Iron Academy";
  w.prompter.lenient = true;
  w.window.show();
  ScreenManager& screens = w.screens;
  Findings f;
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    ASSERT_TRUE(OpenContractScreen(screens, "Wilhelmina Ashcroft-Delacroix"));
    f.CheckCurrent(screens, screen_id::kContract, "contract details");
    test::ClickShown(screens, "Label10");
    f.CheckCurrent(screens, screen_id::kContract, "contract offer");
    test::ClickShown(screens, "Label12");
    ASSERT_TRUE(OpenTraineeScreen(screens));
    f.CheckCurrent(screens, screen_id::kTrainee, "trainee prospect");
    test::ClickShown(screens, "Label15");
    f.CheckCurrent(screens, screen_id::kTrainee, "trainee offer");
  }
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

}  // namespace
}  // namespace tb
