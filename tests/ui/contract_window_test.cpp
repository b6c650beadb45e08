// The contract screen and the trainee screen in the real window: a worker's contract reached
// from the roster through the profile's "View Contract", an offer made by clicks, the release
// back to the roster; the trainee signed by clicks and then on the roster; every scheme.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "data/maindata.h"
#include "people/pending_offers.h"
#include "people/roster_fixture.h"
#include "screenshots.h"
#include "ui/app/wheel_grid.h"
#include "ui/screens/contract_screen.h"
#include "ui/screens/trainee_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"

namespace tb {
namespace {

// A home window with a minimum draw and a balance set on the player's promotion, plus three added
// workers. Ana Vale is a role-2 worker on $2,500, Bo Stark is a low-paid worker, and The Boss
// carries the <OWNER> codeline. The fixture starts in the TB Blue scheme with the window shown.
struct ContractWindow : test::HomeWindowWorld {
  ContractWindow() {
    game.promotions[test::OwnBase(game) + prom::MinDraw] = "60";
    game.balance = 500'000;
    test::AddToRoster(game, {.name = "Ana Vale", .gender = "Female", .roles = "2", .retire = "5", .pop = "62",
                             .morale = "65", .wages = "2500", .expires = "June 2024"});
    test::AddToRoster(game, {.name = "Bo Stark", .pop = "45", .wages = "400", .expires = "May 2023"});
    test::AddToRoster(game, {.name = "The Boss", .codeline = "<OWNER>"});
    Set(game.maindata, md::ColourScheme, std::string("TB Blue"));
    // The scheme is applied only after it is written to maindata, because the widgets take it from
    // there.
    SetColourScheme(ctx, screens);
    window.show();
  }
  // Looks up a shown child of the current screen by object name, cast to T.
  template <typename T = QWidget>
  T* Child(const char* name) {
    return test::ShownChild<T>(screens, name);
  }
  QString Text(const char* name) { return Child<QLabel>(name)->text(); }
  void ClickOn(const char* name) { test::ClickShown(screens, name); }
  // Reads column 0 of every grid row in display order, so an index here is the row to click.
  QStringList RosterNames() {
    auto* grid = Child<WheelGrid>("MSFlexGrid1");
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, 0)->text();
    return out;
  }
  // From home: the roster, the worker's profile, "View Contract".
  void OpenContractOf(const QString& name, const QString& view = QString()) {
    // An ASSERT in this helper returns only from the helper, so each caller checks the screen id
    // again itself.
    home.ClickItem(QStringLiteral("DropDown1"));
    ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form6"));
    if (!view.isEmpty()) {
      auto* combo = Child<QComboBox>("Combo1");
      const int i = combo->findText(view);
      ASSERT_GE(i, 0);
      combo->setCurrentIndex(i);
      // setCurrentIndex does not emit QComboBox::activated, which fires only on a user choice, so
      // the signal is emitted by hand for the roster to re-sort.
      emit combo->activated(i);
    }
    auto* grid = Child<WheelGrid>("MSFlexGrid1");
    // indexOf gives -1 when the name is missing, and the assert below catches that.
    const int row = static_cast<int>(RosterNames().indexOf(name));
    ASSERT_GE(row, 0);
    // A real mouse click on the cell's centre opens the worker's profile (Form7). Label23 there is
    // "View Contract".
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
    ASSERT_EQ(screens.CurrentId(), QStringLiteral("Form7"));
    ClickOn("Label23");
  }
  // Saves one PNG per scheme, named after the view and the scheme with spaces turned into dashes.
  // For example, "contract-offer" in TB Blue becomes contract-offer-TB-Blue.png. The window is
  // left in the last scheme of the list afterwards.
  void Shot(const std::string& view) {
    const QString dir = ScreenshotDir();
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const ColourScheme& scheme : ColourSchemes()) {
      Set(game.maindata, md::ColourScheme, std::string(scheme.name));
      SetColourScheme(ctx, screens);
      // Background pictures are reapplied with the colours, so each shot shows the whole scheme.
      SetBackgroundPics(ctx, screens);
      const QString file = dir + QLatin1Char('/') + QString::fromStdString(view) + QLatin1Char('-') +
                           QString::fromStdString(std::string(scheme.name)).replace(QLatin1Char(' '), QLatin1Char('-')) +
                           QStringLiteral(".png");
      const QImage shot = window.grab().toImage();
      ASSERT_TRUE(shot.save(file)) << file.toStdString();
      // The buttons take the scheme's button colour.
      QWidget* button = Child("Label24") ? Child("Label24") : Child("Label16");
      const QPoint inButton = button->mapTo(&window, QPoint(4, 4));
      EXPECT_EQ(QColor(shot.pixel(inButton)), RoleColour(ctx.roles, ColourRole::BGCol1)) << std::string(scheme.name);
    }
  }
};

TEST(ContractWindow, ViewOfferAndReleaseByClicks) {
  ContractWindow w;
  w.OpenContractOf(QStringLiteral("Ana Vale"), QStringLiteral("Sort by Wages"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form27"));
  EXPECT_EQ(w.Text("Label1"), QStringLiteral("Contract Details"));
  EXPECT_EQ(w.Text("wrestlername"), QStringLiteral("Ana Vale"));
  EXPECT_EQ(w.Text("wages"), QStringLiteral("$2,500 Per Week"));
  EXPECT_EQ(w.Text("role"), QStringLiteral("Mid Card Worker"));
  EXPECT_EQ(w.Text("expire"), QStringLiteral("June 2024"));
  EXPECT_EQ(w.Text("career"), QStringLiteral("Ana Vale has about 5 years left as an active worker.\n\n"
                                             "She is disappointed with how she has been used."));
  // The wage bar appears only once an offer is being made.
  EXPECT_FALSE(w.Child("HScroll1")->isVisible());
  w.Shot("contract-details");

  w.ClickOn("Label10");  // "Offer New Contract"
  // While an offer is being drawn up, the release button is hidden and Label24, the way back to
  // the profile, is disabled.
  EXPECT_FALSE(w.Child("Label13")->isVisible());
  EXPECT_FALSE(w.Child("Label24")->isEnabled());
  EXPECT_EQ(w.Text("offwages"), QStringLiteral("$2,500 Per Week"));
  EXPECT_TRUE(w.Text("career").startsWith(QStringLiteral("Ana Vale expects at least $2,500 per week and at least an upper card role.")));
  auto* bar = w.Child<QScrollBar>("HScroll1");
  ASSERT_TRUE(bar->isVisible());
  // Bar value 25 shows $2,500, and one step right shows $2,600, so each step here adds $100.
  EXPECT_EQ(bar->value(), 25);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the arrow to the right
  EXPECT_EQ(w.Text("offwages"), QStringLiteral("$2,600 Per Week"));
  auto* role = w.Child<QComboBox>("RoleCombo");
  EXPECT_EQ(role->currentText(), QStringLiteral("Mid Card Worker"));
  // Role index 3 is stored as Role "3" in the negotiation record.
  role->setCurrentIndex(3);
  emit role->activated(3);
  EXPECT_EQ(w.Child<QComboBox>("LengthCombo")->count(), 2);  // level 3
  w.Shot("contract-offer");

  w.ClickOn("Label11");  // "Make Offer"
  EXPECT_EQ(w.prompter.Messages().back(), "Ana Vale will consider your offer and come back to you shortly.");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form7"));
  // The offer becomes one pending negotiation holding the $2,600 wage and the chosen role.
  ASSERT_EQ(w.game.negotiations.size(), negotiation::kStride);
  EXPECT_EQ(w.game.negotiations[negotiation::Wages], "2600");
  EXPECT_EQ(w.game.negotiations[negotiation::Role], "3");

  // Back on the contract: a second offer waits for the answer; the release goes ahead.
  w.ClickOn("Label23");
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form27"));
  EXPECT_TRUE(w.Child("Label13")->isVisible());
  // With an answer pending, a second offer is refused and the wage bar stays hidden.
  w.ClickOn("Label10");
  EXPECT_EQ(w.prompter.Messages().back(), "Ana Vale is already considering a contract offer from you.");
  EXPECT_FALSE(w.Child("HScroll1")->isVisible());
  // The yes answer is queued before the click, because "Give Release" asks for confirmation;
  // AllAnswered at the end proves the prompt was used.
  w.prompter.ExpectAsk(true);
  w.ClickOn("Label13");  // "Give Release"
  // The release also drops the worker's pending negotiation and returns to the roster in the view
  // chosen earlier.
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_EQ(w.Child<QComboBox>("Combo1")->currentText(), QStringLiteral("Sort by Wages"));  // the remembered view
  EXPECT_FALSE(w.RosterNames().contains(QStringLiteral("Ana Vale")));
  EXPECT_TRUE(w.RosterNames().contains(QStringLiteral("Bo Stark")));
  EXPECT_TRUE(w.game.negotiations.empty());
  EXPECT_TRUE(w.prompter.AllAnswered());
}

TEST(ContractWindow, TheOwnersContractStaysClosedAndBackToProfile) {
  ContractWindow w;
  // An <OWNER> worker's contract does not open; the profile stays up with a message.
  w.OpenContractOf(QStringLiteral("The Boss"));
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form7"));
  EXPECT_EQ(w.prompter.Messages().back(), "The boss's contract is off-limits!");
  w.ClickOn("Label24");
  w.OpenContractOf(QStringLiteral("Bo Stark"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form27"));
  w.ClickOn("Label10");
  // Cancelling re-enables the way back and restores the contract details text, as before the
  // offer.
  w.ClickOn("Label12");  // "Cancel Negotiations"
  EXPECT_TRUE(w.Child("Label24")->isEnabled());
  EXPECT_TRUE(w.Text("career").startsWith(QStringLiteral("Bo Stark has about 5 years")));
  w.ClickOn("Label24");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form7"));
}

TEST(TraineeWindow, ShowMeOfferAndSignByClicks) {
  ContractWindow w;
  List& m = w.game.maindata;
  m[md::TraineeName] = "Kit Varn";
  m[md::TraineeShortName] = "Varn";
  m[md::TraineeGender] = "Male";
  m[md::TraineeRingStyle] = "Powerful";
  m[md::TraineeWeight] = "Heavy";
  m[md::TraineeHardcore] = "40";
  m[md::TraineeEnt] = "82";
  m[md::TraineeMicSkills] = "35";
  m[md::TraineeCharisma] = "50";
  m[md::TrainingCampName] = "Training Camp";

  // Sets up a waiting trainee through the maindata Trainee fields, then opens the trainee screen.
  ASSERT_TRUE(OpenTraineeScreen(w.screens));  // as the inbox's "Show Me" opens it
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form8"));
  EXPECT_EQ(w.Text("Label1"), QStringLiteral("Latest Prospect Of The Training Camp"));
  EXPECT_EQ(w.Text("wrestlername"), QStringLiteral("Kit Varn"));
  EXPECT_EQ(w.Text("ent"), QStringLiteral("82"));
  EXPECT_EQ(w.Text("Label15"), QStringLiteral("Offer Contract"));
  // The name boxes stay hidden until "Offer Contract" is clicked.
  EXPECT_FALSE(w.Child("Text1")->isVisible());
  w.Shot("trainee-prospect");

  w.ClickOn("Label15");
  EXPECT_EQ(w.Text("Label15"), QStringLiteral("Confirm Offer"));
  EXPECT_EQ(w.Text("Label16"), QStringLiteral("Cancel"));
  auto* ring = w.Child<QLineEdit>("Text1");
  ASSERT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->text(), QStringLiteral("Kit Varn"));
  // The ring name comes prefilled with the trainee's full name, and Text2 also comes prefilled.
  EXPECT_EQ(w.Child<QLineEdit>("Text2")->text(), QStringLiteral("Powerbomb"));
  w.Shot("trainee-offer");

  // A box that gets the focus has its text selected; a taken name is refused and the panel
  // keeps what was typed.
  auto* shortName = w.Child<QLineEdit>("Text3");
  // Focus events reach only an active window, and the select-on-focus checks below depend on them.
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window, test::kHangDeadlineMs));
  QTest::mouseClick(shortName, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(shortName->selectedText(), QStringLiteral("Varn"));
  ring->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(ring->selectedText(), QStringLiteral("Kit Varn"));
  // Typing replaces the selected text. "Bo Stark" is already on the roster, so the name is refused
  // and the typed text stays in the box.
  QTest::keyClicks(ring, QStringLiteral("Bo Stark"));
  w.ClickOn("Label15");
  EXPECT_EQ(w.prompter.Messages().back(),
            "The Legal team have advised that we cannot use the ring name Bo Stark for this wrestler.");
  EXPECT_EQ(ring->text(), QStringLiteral("Bo Stark"));
  ring->selectAll();
  // The three typing steps build the name Kit "Kit<e-acute>" Varn, with quotes inside it.
  QTest::keyClicks(ring, QStringLiteral("Kit \"Kit"));
  QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
  QCoreApplication::sendEvent(ring, &accent);  // a key the test's ASCII typing cannot send
  QTest::keyClicks(ring, QStringLiteral("\" Varn"));
  w.ClickOn("Label15");
  // The roster stores é as the single byte 0xE9, and the grid shows it again as U+00E9. The long
  // name stays the trainee's own.
  EXPECT_EQ(w.game.roster.names.back(), "Kit \"Kit\xE9\" Varn");  // stored in Windows-1252
  EXPECT_EQ(w.game.roster.longname.back(), "Kit Varn");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form13"));
  EXPECT_EQ(w.game.maindata[md::PromoterRating], "52");
  // Signing empties TraineeName, which is why the later "Show Me" finds nobody.
  EXPECT_EQ(w.game.maindata[md::TraineeName], "");

  w.screens.ReturnToHomeScreen();
  w.home.ClickItem(QStringLiteral("DropDown1"));
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form6"));
  EXPECT_TRUE(w.RosterNames().contains(QStringLiteral("Kit \"Kit\u00e9\" Varn")));

  // An old "Show Me" after the signing: nothing to offer.
  ASSERT_TRUE(OpenTraineeScreen(w.screens));
  // With no trainee waiting, the click only shows a message and the button keeps its "Offer
  // Contract" caption; Cancel then leads to Form13.
  w.ClickOn("Label15");
  EXPECT_EQ(w.prompter.Messages().back(), "There is no trainee waiting for a contract.");
  EXPECT_EQ(w.Text("Label15"), QStringLiteral("Offer Contract"));
  w.ClickOn("Label16");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form13"));
}

}  // namespace
}  // namespace tb
