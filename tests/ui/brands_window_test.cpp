// The brands screen in the real window on the sample pack: reached from the roster, the brands
// named, a draft with both brands picked automatically run to its end by driving the tick, the
// roster then offering the brand views; a draft of the player's picks shows the candidate grid.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "data/maindata.h"
#include "data/promotion.h"
#include "home/home_model.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/sample_show_day.h"
#include "ui/screens/brands_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"
#include "world/brand_split.h"
#include "screenshots.h"

namespace tb {
namespace {

struct BrandsWindow : test::SampleShowDayWindow {
  BrandsWindow() {
    // The sample promotion takes on free agents and rivals' wrestlers until it can split.
    const std::string& own = game.maindata[md::OwnPromotion];
    Roster& r = game.roster;
    for (std::size_t i = 0; i < r.size() && ActiveWrestlerCount(game) < 44; ++i)
      if (r.promotion[i] != own && r.roles[i] != "0" && r.retire[i] != "R") r.promotion[i] = own;
    prompter.lenient = true;
    window.show();
  }
  template <typename T = QWidget>
  T* Child(const char* name) {
    return test::ShownChild<T>(screens, name);
  }
  void ClickOn(const char* name) { test::ClickShown(screens, name); }
  void Choose(const char* combo, const char* entry) {
    auto* c = Child<QComboBox>(combo);
    ASSERT_NE(c, nullptr) << combo;
    const int i = c->findText(QString::fromLatin1(entry));
    ASSERT_GE(i, 0) << entry;
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
  BrandsScreen& Brands() { return *screens.Get<BrandsScreen>(screen_id::kBrandSplit); }
  QString Text(const char* name) { return Child<QLabel>(name)->text(); }
  void Shot(const char* name) {
    EXPECT_TRUE(window.grab().save(ScreenshotFile(QStringLiteral("")) + QString::fromLatin1(name) +
                                   QStringLiteral(".png")));
  }
  // The player's promotion names its two brands; returns its record.
  std::size_t NameBrands() {
    const std::size_t own = *PlayerRecord(game);
    game.promotions[own + prom::Brand1Name] = "Northern";
    game.promotions[own + prom::Brand2Name] = "Southern";
    return own;
  }
  // Roster, "Brands".
  void OpenBrands() {
    screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown1"));
    ClickOn("Label3");
    ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form31"));
  }
  // "Hold Draft" with the pickers given, then "Start Draft" with the settings as offered.
  void StartDraft(const char* picker1, const char* picker2) {
    ClickOn("Label4");
    ASSERT_EQ(Text("Label4"), QStringLiteral("Cancel Draft"));
    Choose("Combo1", picker1);
    Choose("Combo2", picker2);
    ClickOn("MainConfirmButton");
    ASSERT_TRUE(Child("StartDraftButton")->isVisible());
    ClickOn("StartDraftButton");
    ASSERT_TRUE(Child("MSFlexGrid1")->isVisible());
  }
};

TEST(BrandsWindow, AnAutomaticDraftRunsToItsEndAndTheRosterOffersTheBrands) {
  BrandsWindow w;
  ASSERT_TRUE(w.built);
  Set(w.game.maindata, md::ColourScheme, std::string("TB Blue"));
  SetColourScheme(w.ctx, w.screens);
  w.game.promotions[*PlayerRecord(w.game) + prom::Brand1Name] = "-";  // no brands yet
  w.OpenBrands();
  EXPECT_EQ(w.Text("Label5"), QStringLiteral("Create Brands"));
  EXPECT_FALSE(w.Child("Label4")->isEnabled());
  w.prompter.ExpectInput("Northern");
  w.prompter.ExpectInput("Southern");
  w.ClickOn("Label5");
  EXPECT_EQ(w.Text("Brand1Name"), QStringLiteral("Northern"));
  EXPECT_EQ(w.Text("GeneralTextLbl2"), QStringLiteral("Your Brand Split is currently turned off."));
  EXPECT_TRUE(w.Child("Label4")->isEnabled());

  w.game.maindata[md::DaysSinceBrandSplit] = "400";  // the board will have its say
  const int unreadBefore = UnreadCount(w.game.newslist);
  w.StartDraft("Auto", "Auto");
  auto* board = w.Child<QTableWidget>("MSFlexGrid1");
  EXPECT_EQ(board->rowCount(), 10);
  EXPECT_EQ(board->item(0, 0)->text(), QStringLiteral("1st"));
  EXPECT_EQ(board->item(0, 0)->background().color(), RoleColour(w.ctx.roles, ColourRole::BGCol1));
  int picks = 0;
  while (w.Text("DraftButton") == QStringLiteral("Continue")) {
    w.ClickOn("DraftButton");
    ASSERT_TRUE(w.Brands().Timer()->isActive());
    EXPECT_FALSE(w.Child("DraftButton")->isEnabled());
    EXPECT_FALSE(w.Child("Label4")->isEnabled());
    w.Brands().Tick();  // the timer's tick, without the two seconds' wait
    ++picks;
    if (picks == 7) w.Shot("brands-draft-board");
  }
  EXPECT_EQ(picks, 20);
  EXPECT_FALSE(board->item(9, 3)->text().isEmpty());
  w.ClickOn("DraftButton");  // "Complete The Draft"
  EXPECT_EQ(w.prompter.Messages().back(), kDraftDoneWithLottery);
  EXPECT_EQ(w.Text("Label1"), QStringLiteral("Brands"));
  EXPECT_EQ(w.Text("Label3"), QStringLiteral("End Split"));
  EXPECT_EQ(w.Text("GeneralTextLbl2"),
            QStringLiteral("Your Brand Split is currently Active.\n\nIt has been 0 days since your last Brand Split/Draft."));
  EXPECT_EQ(UnreadCount(w.game.newslist), unreadBefore + 1);
  const QString unread = QString::number(unreadBefore + 1) + QStringLiteral(" Unread");
  w.ClickOn("Label2");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_EQ(w.screens.Get<HomeScreen>(screen_id::kHome)->findChild<QLabel*>(QStringLiteral("Label21"))->text(), unread);
  EXPECT_GE(w.Child<QComboBox>("Combo1")->findText(QStringLiteral("View Northern Roster Only")), 0);
  EXPECT_GE(w.Child<QComboBox>("Combo1")->findText(QStringLiteral("View Both-Brand Workers Only")), 0);
}

TEST(BrandsWindow, ThePlayersPickShowsTheCandidateGridInEveryScheme) {
  BrandsWindow w;
  ASSERT_TRUE(w.built);
  const std::size_t own = w.NameBrands();
  w.OpenBrands();
  w.StartDraft("You", "Auto");
  w.ClickOn("HeadsButton");
  EXPECT_TRUE(w.Child("DraftButton")->isEnabled());
  if (w.Brands().Model().PickOrderList().front() == 2) {
    w.ClickOn("DraftButton");
    w.Brands().Tick();
  }
  w.ClickOn("DraftButton");
  auto* grid = w.Child<QTableWidget>("MSFlexGrid2");
  ASSERT_TRUE(grid->isVisible());
  EXPECT_FALSE(w.Child("MSFlexGrid1")->isVisible());
  EXPECT_EQ(w.Text("TailsButton"), QStringLiteral("Back"));
  const auto& candidates = w.Brands().Model().Candidates();
  for (int r = 0; r < grid->rowCount(); ++r) {
    const DraftCandidate& c = candidates[static_cast<std::size_t>(r)];
    EXPECT_EQ(grid->item(r, 0)->background().color() == QColor(255, 255, 0), c.titleHolder) << c.name;
    EXPECT_EQ(grid->item(r, 0)->foreground().color() == QColor(255, 0, 0), c.unavailable) << c.name;
  }
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
  EXPECT_TRUE(w.Child("HeadsButton")->isVisible());
  EXPECT_TRUE(w.Text("DraftLabel").startsWith(grid->item(1, 0)->text()));
  w.ClickOn("GridHeader4");  // by draw
  for (const ColourScheme& scheme : ColourSchemes()) {
    Set(w.game.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(w.ctx, w.screens);
    SetBackgroundPics(w.ctx, w.screens);
    w.Brands().OnShown();
    w.Shot(("brands-candidates-" + QString::fromLatin1(scheme.name.data(), static_cast<int>(scheme.name.size()))
                                       .replace(QLatin1Char(' '), QLatin1Char('-'))
                                       .toStdString())
               .c_str());
  }
  const QString picked = Qs(candidates[static_cast<std::size_t>(w.Brands().Model().SelectedCandidate())].name);
  w.ClickOn("HeadsButton");  // "Confirm Pick"
  EXPECT_TRUE(w.Text("DraftLabel").contains(picked));
  EXPECT_TRUE(w.Child("MSFlexGrid1")->isVisible());
  // Cancelling leaves the roster as it was: nobody was given a brand.
  w.ClickOn("Label4");
  EXPECT_EQ(w.Text("Label4"), QStringLiteral("Hold Draft"));
  EXPECT_NE(w.game.promotions[own + prom::RosterSplit], "Yes");
}

TEST(BrandsWindow, EachPickOpensTheCandidateGridAtItsFirstRow) {
  BrandsWindow w;
  ASSERT_TRUE(w.built);
  w.NameBrands();
  w.OpenBrands();
  w.StartDraft("You", "You");
  w.ClickOn("HeadsButton");
  w.ClickOn("DraftButton");
  auto* grid = w.Child<WheelGrid>("MSFlexGrid2");
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->rowCount(), 30);
  EXPECT_EQ(grid->TopRow(), 0);
  // Scrolled down, a row clicked there: the grid stays where the player scrolled it.
  grid->SetTopRow(20);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(22, 0)).center());
  ASSERT_TRUE(w.Child("HeadsButton")->isVisible());
  EXPECT_EQ(grid->TopRow(), 20);
  w.ClickOn("HeadsButton");  // "Confirm Pick"
  w.ClickOn("DraftButton");  // the other brand's pick
  ASSERT_TRUE(grid->isVisible());
  EXPECT_EQ(grid->TopRow(), 0);
  // "Back" and "Continue" open the same pick at the top again.
  grid->SetTopRow(15);
  w.ClickOn("TailsButton");
  w.ClickOn("DraftButton");
  ASSERT_TRUE(grid->isVisible());
  EXPECT_EQ(grid->TopRow(), 0);
}

}  // namespace
}  // namespace tb
