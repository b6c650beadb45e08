/*
 * Plays the game in its real main window by simulated clicks only, checking before each click that
 * the screen on show has a control that moves on. MonthWalk owns the scratch folder, prompter,
 * game, context and window. Its constructor prepares the folder before Start builds the window,
 * and Restart removes the window before the context it was built from. The *ByClicks helpers enter
 * or save the game and end on the home screen. PlayDay then chains a Big Show announcement,
 * outside bookings, inbox answers, the day's shows through PlayFromVenue, "Next Day" and ReadNews,
 * with WalkFigures gathering counts and a log across calls. A gtest ASSERT or FAIL returns only
 * from the helper it sits in, so callers check HasFatalFailure after each helper and stop there.
 */
#include "month_walk.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <array>

#include "calendar/next_day.h"
#include "data/card.h"
#include "data/maindata.h"
#include "data/news.h"
#include "open_list.h"
#include "screenshots.h"
#include "session/schemes.h"
#include "session/startup.h"
#include "shows/booking_participants_model.h"
#include "shows/confirm_show.h"
#include "support/season.h"
#include "ui/app/widgets.h"
#include "ui/screens/choose_promotion_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/inbox_screen.h"
#include "ui/screens/save_panel.h"
#include "ui/style/styler.h"
#include "ui_world.h"
#include "world/inbox.h"

namespace tb::test {

namespace {

// The constructor writes this pack name into Data/lastdatapack.tb1 before startup, so startup
// finds it as the last pack used.
constexpr char kWalkPack[] = "Zenthar Circuit";

// Picks entry `index` of a choice list as the player does: the list opens, whole or with its
// bar and no entry cut, and the entry is chosen.
void Choose(QComboBox* list, int index) {
  // Opening and closing the popup reports cut entries, a short list not shown whole, or a long
  // list without its scroll bar. The failure is non-fatal, so the entry is still chosen.
  const QStringList faults = OpenListFaults(list);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
  // setCurrentIndex alone does not emit QComboBox::activated, which Qt emits only for user
  // interaction. The signal is emitted by hand so screens that react to it see the choice.
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The buttons (or the grid) that move on from each screen a walk passes.
struct WayOn {
  // Compared with MonthWalk::Current(); `what` names the screen in failure messages, and any
  // single entry of `controls` that is visible and enabled counts as a way on.
  const char* screen;
  const char* what;
  std::vector<const char*> controls;
};
// Built once, on first use. A screen id missing from this table makes ExpectWayForward fail with
// an unknown screen.
const std::vector<WayOn>& WaysOn() {
  static const std::vector<WayOn> ways = {
      {screen_id::kStart, "start screen", {"ClickToPlay", "BoxButton1", "BoxButton2", "BoxButton3", "Label1"}},
      {screen_id::kDataPackChooser, "data pack chooser", {"UseButton"}},
      {screen_id::kChoosePromotion, "choose-promotion screen", {"Label10"}},
      {screen_id::kHome, "home screen", {"Label1", "GoToShow"}},
      {screen_id::kMessage, "message screen", {"ButtonLabel1", "skiprecapbutton"}},
      {screen_id::kWeeklyShows, "weekly shows screen", {"Label20"}},
      {screen_id::kBigShows, "Big Shows screen", {"Label5", "BigShowButton1"}},
      {screen_id::kInbox, "inbox", {"Label2"}},
      {screen_id::kVenue, "venue screen", {"MSFlexGrid1", "ProceedLabel"}},
      {screen_id::kBooking, "booking screen", {"Label19", "match1", "option1", "List1"}},
      {screen_id::kShowIntro, "show screen", {"Label24", "Label23"}},
      {screen_id::kLineUp, "results screen", {"Label2"}},
      {screen_id::kOtherWrestlers, "other wrestlers screen", {"Label2", "MSFlexGrid1"}},
      {screen_id::kWrestlerInfo, "wrestler's information screen", {"Label24"}},
      {screen_id::kOneOffBooking, "booking date screen", {"Label8", "Label9"}},
  };
  return ways;
}

}  // namespace

// Both prompt strings are ignored. Answers come from the front of the queue, and an empty queue
// returns nullopt, the same as a cancelled box. SaveByClicks, for example, queues the slot name
// just before clicking "New".
std::optional<std::string> YesPrompter::Input(const std::string&, const std::string&) {
  if (inputs.empty()) return std::nullopt;
  std::string answer = inputs.front();
  inputs.erase(inputs.begin());
  return answer;
}

// Assets are copied and the pack list written first, so `prepare` can overwrite either before
// startup reads the folder.
MonthWalk::MonthWalk(const std::function<void(ScratchFolder&)>& prepare) {
  scratch.CopyAssets();
  scratch.WriteList("Data/lastdatapack.tb1", {kWalkPack});
  if (prepare) prepare(scratch);
  Start();
}

void MonthWalk::Start() {
  // A failed startup is only a non-fatal expectation, so the window is still built and later steps
  // report where the walk stops.
  EXPECT_TRUE(RunStartup(game, folder, prompter, scratch.path().string()).ok);
  ctx.emplace(AppContext{game, shows, folder, prompter, rng, clock});
  window.emplace(*ctx);
  SetColourScheme(*ctx, Screens());
  // Only this first call passes startup=true; Shot refreshes the backgrounds without it.
  SetBackgroundPics(*ctx, Screens(), /*startup=*/true);
  window->show();
}

// The window was built from *ctx, so it is destroyed first. Game and shows are then reset to fresh
// values, and Start runs startup again on the same scratch folder. The prompter, rng, clock,
// `outsideAsked` and `founded` keep their contents.
void MonthWalk::Restart() {
  window.reset();
  ctx.reset();
  game = Game();
  shows = ShowScreens();
  Start();
}

QString MonthWalk::Text(const char* name) {
  // An empty string comes back when the current screen has no QLabel of that name. Callers then
  // see a mismatch instead of a null dereference.
  auto* l = Child<QLabel>(name);
  return l ? l->text() : QString();
}

void MonthWalk::Click(const char* name) {
  // ExpectWayForward's FAIL returns only from that function, so the check here stops the click
  // when it failed.
  ExpectWayForward(*this);
  if (::testing::Test::HasFatalFailure()) return;
  auto* b = Child(name);
  ASSERT_NE(b, nullptr) << name << " on " << Current().toStdString();
  // The control must be both visible and enabled, as for a player.
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name << " on " << Current().toStdString();
  QTest::mouseClick(b, Qt::LeftButton);
}

void MonthWalk::ClickCell(QTableWidget* grid, int row, int column) {
  // The cell is scrolled into view first, so its visualItemRect lies inside the viewport where the
  // click lands.
  grid->scrollToItem(grid->item(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
}

void MonthWalk::Shot(const QString& view) {
  // The player's scheme is kept aside. Each scheme in turn is applied, and the window is grabbed
  // into SchemeShotFile(view, scheme name). The kept scheme is then restored and reapplied.
  const std::string was = At(game.maindata, md::ColourScheme);
  for (const ColourScheme& scheme : ColourSchemes()) {
    Set(game.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(*ctx, Screens());
    SetBackgroundPics(*ctx, Screens());
    EXPECT_TRUE(window->grab().save(SchemeShotFile(view, scheme.name)));
  }
  Set(game.maindata, md::ColourScheme, was);
  SetColourScheme(*ctx, Screens());
  SetBackgroundPics(*ctx, Screens());
}

// The walk counts the player as fired when maindata's EvaluationStatus is "x". ReadNews and
// PlayDay stop once it holds.
bool MonthWalk::Fired() const { return At(game.maindata, md::EvaluationStatus) == "x"; }

void ExpectWayForward(MonthWalk& w) {
  const QString id = w.Current();
  for (const WayOn& way : WaysOn()) {
    // Only the table entry whose id matches the screen on show is checked. If no entry matches,
    // the loop ends and the final FAIL reports an unknown screen.
    if (id != QLatin1String(way.screen)) continue;
    std::string tried;
    for (const char* name : way.controls) {
      QWidget* c = w.Child(name);
      // The first control shown and enabled is enough. Otherwise `tried` collects the names for
      // the message, for example "Label1, GoToShow" on the home screen.
      if (c && c->isVisible() && c->isEnabled()) return;
      tried += std::string(tried.empty() ? "" : ", ") + name;
    }
    FAIL() << "the " << way.what << " (" << way.screen << ") offers no way forward on " << w.game.fulldate
           << ": none of " << tried << " is shown and enabled";
  }
  FAIL() << "the walk met a screen it does not know: " << id.toStdString() << " on " << w.game.fulldate;
}

// Start screen, new game, pack, player name, then the promotion chooser, searched page by page for
// a tile with the wanted initials.
void TakeOverByClicks(MonthWalk& w, const std::string& initials, bool skipRecap) {
  w.Click("ClickToPlay");
  w.Click("BoxButton1");
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kDataPackChooser));
  w.Click("UseButton");
  w.Child<QLineEdit>("Text1")->setText("Ada Brawler");
  w.Click("BoxButton2");
  ASSERT_TRUE(test::WaitPastLoading(w.Screens(), screen_id::kChoosePromotion)) << w.Current().toStdString();
  auto* chooser = w.Screens().Get<ChoosePromotionScreen>(screen_id::kChoosePromotion)->Chooser();
  ASSERT_NE(chooser, nullptr);
  // At most 10 pages are searched, with "NextButton" clicked after each page without a match. If
  // none matches, the loop ends in the FAIL below.
  for (int page = 0; page < 10; ++page) {
    const auto tiles = chooser->PageTiles();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
      if (tiles[k].initials != initials) continue;
      // Tile k on the page is the widget numbered k+1, so the third tile (k=2) is "FedLogo3".
      // "NoLogoText3" stands in when the logo is hidden.
      const QByteArray n = QByteArray::number(static_cast<int>(k + 1));
      QWidget* tile = w.Child(("FedLogo" + n).constData());
      if (!tile || !tile->isVisible()) tile = w.Child(("NoLogoText" + n).constData());
      ASSERT_TRUE(tile && tile->isVisible()) << initials;
      QTest::mouseClick(tile, Qt::LeftButton);
      w.Click("Label10");
      // With skipRecap the recap is skipped at once. Otherwise the loop below clicks the screen
      // itself, up to 100 slides, while the message screen stays.
      if (skipRecap && w.Current() == QLatin1String(screen_id::kMessage)) w.Click("skiprecapbutton");
      // Each click on the screen shows the next slide; the last one goes home.
      for (int slide = 0; slide < 100 && w.Current() == QLatin1String(screen_id::kMessage); ++slide) {
        ExpectWayForward(w);
        if (::testing::Test::HasFatalFailure()) return;
        QTest::mouseClick(w.Screens().Current(), Qt::LeftButton);
      }
      ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
      return;
    }
    w.Click("NextButton");
  }
  FAIL() << initials << " is not among the promotions offered";
}

// Founds a new promotion instead of taking one over.
void FoundByClicks(MonthWalk& w, const std::string& name) {
  w.Click("ClickToPlay");
  w.Click("BoxButton1");
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kDataPackChooser));
  w.Click("UseButton");
  w.Child<QLineEdit>("Text1")->setText("Ada Brawler");
  w.Click("BoxButton3");  // "Start New Indie"
  // Set before the founding steps; BookOutsideWorkersByClicks passes it as besideRoster when it
  // plans outside bookings.
  w.founded = true;
  w.Child<QLineEdit>("Text1")->setText(QString::fromStdString(name));
  w.Click("BoxButton2");  // step 1: "Confirm"
  // YesPrompter keeps every message it is shown, so any message after a "Confirm" means the step
  // complained. The last one is printed.
  ASSERT_TRUE(w.prompter.messages.empty()) << w.prompter.messages.back();
  w.Click("BoxButton2");  // step 2 with the suggested initials and titles: "Confirm"
  ASSERT_TRUE(w.prompter.messages.empty()) << w.prompter.messages.back();
  ASSERT_TRUE(test::WaitPastLoading(w.Screens(), screen_id::kChoosePromotion)) << w.Current().toStdString();
  w.Click("Label10");
  ASSERT_TRUE(w.prompter.messages.empty()) << w.prompter.messages.back();
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
}

// Saves under a new slot from the home screen's save panel.
void SaveByClicks(MonthWalk& w, const std::string& slot) {
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
  w.Click("Label2");  // "Save"
  auto* panel = w.Screens().Current()->findChild<SavePanel*>();
  ASSERT_TRUE(panel && panel->isVisible());
  auto* fresh = panel->findChild<QWidget*>(QStringLiteral("Label28"));
  ASSERT_TRUE(fresh && fresh->isVisible() && fresh->isEnabled());
  // The slot is queued so the name box that "New" raises is answered by YesPrompter::Input.
  w.prompter.inputs.push_back(slot);
  const std::size_t before = w.prompter.messages.size();
  QTest::mouseClick(fresh, Qt::LeftButton);  // "New"
  // Exactly one new message must appear, and it must be the success text.
  ASSERT_EQ(w.prompter.messages.size(), before + 1);
  ASSERT_EQ(w.prompter.messages.back(), "Save successful.");
}

// Resumes the most recent game from the start screen.
void ContinueByClicks(MonthWalk& w) {
  w.Click("ClickToPlay");
  w.Click("Label13");    // "CONTINUE"
  w.Click("BoxButton2");  // "Continue"
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
}

void LoadByClicks(MonthWalk& w, const std::string& slot) {
  w.Click("ClickToPlay");
  w.Click("Label4");  // "LOAD"
  auto* list = w.Child<QListWidget>("List1");
  ASSERT_NE(list, nullptr);
  // Exactly one entry must match the slot name exactly; it is clicked at the centre of its row
  // before "Load This Saved Game".
  const auto items = list->findItems(QString::fromStdString(slot), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << slot;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
  w.Click("BoxButton3");  // "Load This Saved Game"
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
}

void SetExpectedProduction(MonthWalk& w) {
  // ClickItem on the home screen opens the production screen without MonthWalk::Click, so no
  // way-forward check is made here.
  w.Screens().Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown6"));
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kWeeklyShows));
  // A hidden or disabled combo, or an entry outside its range, is skipped without failure. The
  // ASSERT inside the lambda returns only from the lambda.
  const auto choose = [&](int row, int entry) {
    auto* combo = w.Child<QComboBox>(("ProdValuesCombo" + QByteArray::number(row + 1)).constData());
    ASSERT_NE(combo, nullptr);
    if (!combo->isVisible() || !combo->isEnabled() || entry < 0 || entry >= combo->count()) return;
    Choose(combo, entry);
  };
  const std::array<int, 4> entries = SensibleProductionEntries(w.game);
  for (int row = 0; row < 4; ++row) choose(row, entries[static_cast<std::size_t>(row)]);
  // Up to 20 tries. Each refusal adds a non-fatal failure and steps rows 1 to 3 down one entry
  // where they can; row 4 is left alone. Indices 3, 2, 0, for example, become 2, 1, 0.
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

void AnnounceBigShowByClicks(MonthWalk& w) {
  const std::string next = At(w.game.maindata, md::NextBigShowName);
  // Nothing to do while a Big Show name is set to anything but "None".
  if (!next.empty() && next != "None") return;
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
  w.Screens().Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("Label18"));
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kBigShows));
  ASSERT_EQ(w.Text("Label2"), QStringLiteral("Announce Show"));
  w.Click("Label2");
  auto* dates = w.Child<QComboBox>("BigShowCombo1");
  ASSERT_TRUE(dates && dates->count() > 0);
  std::vector<std::string> offered;
  // The offered dates are kept in stored form, so SensibleBigShowDate can choose among them and
  // the index maps back to the combo.
  for (int i = 0; i < dates->count(); ++i) offered.push_back(Stored(dates->itemText(i)));
  const int index = SensibleBigShowDate(w.game, offered);
  Choose(dates, index);
  auto* name = w.Child<QLineEdit>("BigShowText1");
  // A month without a default event offers no name: the player types one.
  if (name->text().isEmpty()) QTest::keyClicks(name, QStringLiteral("Harbour Lights %1").arg(offered[static_cast<std::size_t>(index)].size()));
  Choose(w.Child<QComboBox>("BigShowCombo3"), 0);
  const std::string typed = Stored(name->text());
  w.Click("BigShowButton1");  // "Confirm Show"
  // The announcement counts as accepted only if NextBigShowName is now set. A refusal prints the
  // prompter's last message.
  const std::string now = At(w.game.maindata, md::NextBigShowName);
  ASSERT_TRUE(!now.empty() && now != "None")
      << "the Big Show \"" << typed << "\" on " << offered[static_cast<std::size_t>(index)] << " was refused: "
      << (w.prompter.messages.empty() ? "" : w.prompter.messages.back());
  w.Click("Label5");  // "HOME"
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
}

void BookOutsideWorkersByClicks(MonthWalk& w, WalkFigures& f) {
  // The plans are asked for with sensible choices, and with roster workers considered only when
  // the promotion was founded.
  std::vector<OutsideBookingPlan> plans = OutsideBookingPlans(w.game, /*sensible=*/true, /*besideRoster=*/w.founded);
  // A show already filled needs no visit to the list.
  std::erase_if(plans, [&](const OutsideBookingPlan& p) { return OutsideWorkersBooked(w.game, p.date) >= p.wanted; });
  if (plans.empty()) return;
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
  w.Screens().Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("Label14"));
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kOtherWrestlers));
  for (const OutsideBookingPlan& plan : plans) {
    SCOPED_TRACE("outside workers for " + plan.date);
    // Confirmed approaches for this show, capped by kOutsideAsksPerShow. The loop also stops once
    // enough workers are booked.
    int asked = 0;
    for (const std::string& name : plan.candidates) {
      if (OutsideWorkersBooked(w.game, plan.date) >= plan.wanted || asked >= kOutsideAsksPerShow) break;
      // "name|date" keys persist across days in the walk, so each worker is approached at most
      // once for a given show date.
      if (!w.outsideAsked.insert(name + "|" + plan.date).second) continue;
      ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kOtherWrestlers));
      auto* grid = w.Child<QTableWidget>("MSFlexGrid1");
      const auto found = grid->findItems(Qs(name), Qt::MatchExactly);
      // Only a match in the grid's first column, the worker's row, is clicked.
      if (found.isEmpty() || found[0]->column() != 0) continue;
      ExpectWayForward(w);
      if (::testing::Test::HasFatalFailure()) return;
      w.ClickCell(grid, found[0]->row(), 0);
      ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kWrestlerInfo)) << name;
      QWidget* book = w.Child("Label4");
      // "Approach To Book" is clicked only when offered. Otherwise the walk stays on the
      // information screen and goes back.
      if (book->isVisible() && book->isEnabled()) w.Click("Label4");  // "Approach To Book"
      if (w.Current() == QLatin1String(screen_id::kOneOffBooking)) {
        auto* dates = w.Child<QComboBox>("Combo1");
        const int index = dates->findText(Qs(plan.date));
        // A date not offered leaves the booking screen unconfirmed, and it is then cancelled
        // below.
        if (index >= 0) {
          Choose(dates, index);
          const int before = OutsideWorkersBooked(w.game, plan.date);
          w.Click("Label8");  // "Confirm"
          ++asked;
          ++f.outsideAsked;
          // A booking counts only if the show's count of outside workers rose after "Confirm".
          if (OutsideWorkersBooked(w.game, plan.date) > before) ++f.outsideBooked;
        }
        // Still on the date screen means the confirm did not leave it, or no date was chosen, so
        // it is cancelled to return to the worker's information.
        if (w.Current() == QLatin1String(screen_id::kOneOffBooking)) w.Click("Label9");  // "Cancel"
      }
      ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kWrestlerInfo)) << name;
      w.Click("Label24");  // "Back"
    }
    if (asked > 0)
      f.log += "  " + w.game.fulldate + " outside workers for " + plan.date + ": " + std::to_string(asked) +
               " asked, " + std::to_string(OutsideWorkersBooked(w.game, plan.date)) + " of " +
               std::to_string(plan.wanted) + " booked\n";
  }
  w.Click("Label2");  // "HOME"
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
}

void AnswerInbox(MonthWalk& w, WalkFigures& f) {
  const auto waiting = [&] {
    // newslist is read as records of inbox::kStride entries. Only whole records are checked, since
    // m + kStride must not pass its size.
    for (std::size_t m = 0; m + inbox::kStride <= w.game.newslist.size(); m += inbox::kStride)
      if (WaitsForAnswer(w.game.newslist, m)) return true;
    return false;
  };
  if (!waiting()) return;
  w.Click("Label21");
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kInbox));
  auto* grid = w.Child<QTableWidget>("MSFlexGrid1");
  // At most 50 rounds. A shown "action3" is answered and logged with the subject and that answer.
  // Otherwise rows are clicked from the top until one opens with the answer button.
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

// Dismisses up to 40 news pages, stopping as soon as the player is fired.
void ReadNews(MonthWalk& w, WalkFigures& f) {
  for (int k = 0; k < 40 && w.Current() == QLatin1String(screen_id::kMessage); ++k) {
    if (w.Fired()) return;
    const QString heading = w.Text("Label1");
    // f.newsPages counts across the whole walk, so only the walk's very first news page is
    // photographed.
    if (f.newsPages == 0 && w.shotFirstNews && !w.shotPrefix.isEmpty()) w.Shot(w.shotPrefix + QStringLiteral("_first_news"));
    // The hook may fail fatally; the check below stops before the page is dismissed.
    if (w.onNewsPage) w.onNewsPage(heading);
    if (::testing::Test::HasFatalFailure()) return;
    w.Click("ButtonLabel1");
    if (::testing::Test::HasFatalFailure()) return;
    ++f.newsPages;
    if (heading == QLatin1String("Weekly Review")) ++f.weeklyReviews;
    if (heading == QLatin1String("Monthly Incomes")) ++f.monthlyReports;
  }
  // Still on the message screen after 40 pages, without a firing, fails the walk.
  if (w.Current() == QLatin1String(screen_id::kMessage) && !w.Fired()) FAIL() << "the news never ends";
}

namespace {

// From the venue screen to the end of one show: the sensible venue, the sensible card slot by
// slot through the wizard, "Confirm Show", "Straight To Results", "OK".
void PlayFromVenue(MonthWalk& w, WalkFigures& f) {
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kVenue));
  ExpectWayForward(w);
  if (::testing::Test::HasFatalFailure()) return;
  // Read before the show is played, for the Big Show count after the results.
  const bool bigShow = w.game.show.nextshowtype == "Big Show";
  // A special event has its venue set already, so the walk only proceeds.
  if (w.shows.venues.specialEvent != 0) {
    w.Click("ProceedLabel");
  } else {
    const auto row = SensibleVenue(w.game, w.shows.venues.rows, bigShow);
    ASSERT_TRUE(row) << "no venue for " << w.game.show.nextshowname;
    auto* grid = w.Child<QTableWidget>("MSFlexGrid1");
    // The grid row must show the venue the plan chose, so a grid ordered differently from the
    // model fails here instead of booking the wrong venue.
    ASSERT_EQ(grid->item(static_cast<int>(*row), 0)->text().toStdString(), w.shows.venues.rows[*row].name);
    w.ClickCell(grid, static_cast<int>(*row), 0);
  }
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kBooking))
      << w.game.show.nextshowname << ": " << (w.prompter.messages.empty() ? "" : w.prompter.messages.back());

  const SensibleCard card = PlanSensibleCard(w.game, w.shows.booking);
  // The card's option is zero-based and the buttons one-based: option 0 clicks "option1".
  w.Click(("option" + std::to_string(card.option + 1)).c_str());
  auto* list = w.Child<QListWidget>("List1");
  auto* step = w.Child<QLabel>("Label13");
  const auto pick = [&](const std::string& entry) {
    auto items = list->findItems(Qs(entry), Qt::MatchExactly);
    // A title holder may be listed with kChampionMark appended, so that form is tried when the
    // plain name is missing.
    if (items.isEmpty()) items = list->findItems(Qs(entry + kChampionMark), Qt::MatchExactly);
    if (items.isEmpty()) return false;
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    return true;
  };
  int slot = 1;
  for (const PlannedMatch& m : card.matches) {
    // Planned matches beyond the show's match count are not booked.
    if (slot > w.game.show.numofmatches) break;
    SCOPED_TRACE(w.game.show.nextshowname + " match " + std::to_string(slot));
    w.Click(("match" + std::to_string(slot)).c_str());
    // The wizard's step label is checked before each pick, so a pick landing on the wrong step
    // fails at once. The stipulation is "None" and the winner "Auto".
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
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kLineUp));
  ++f.shows;
  if (bigShow) ++f.bigShows;
  // Sales are summed per "<month> <year>" key, so several shows in one month add up.
  f.showMerchandise[w.game.date.month + " " + w.game.date.year] += w.game.run.MerchandiseSales;
  f.log += "  " + w.game.fulldate + " " + w.game.show.nextshowname + ": " + w.game.show.attendence + " in " +
           w.game.show.capacity + " seats, $" + std::to_string(w.game.run.MerchandiseSales) + " of merchandise\n";
  // Only the walk's first show records the results heading, and its screenshot when a prefix is
  // set.
  if (f.shows == 1) {
    f.firstResultsHeading = w.Text("Label1");
    if (!w.shotPrefix.isEmpty()) {
      // The overall rating at the end of the grid in the picture.
      w.Child<QTableWidget>("MSFlexGrid1")->scrollToBottom();
      w.Shot(w.shotPrefix + QStringLiteral("_first_results"));
    }
  }
  w.Click("Label2");
  // The results' "OK" can lead back to the venue screen when a Big Show falls on the same day, and
  // that show is played the same way.
  if (w.Current() == QLatin1String(screen_id::kVenue)) return PlayFromVenue(w, f);  // the day's Big Show
  ReadNews(w, f);
}

}  // namespace

// Plays one day from the home screen. Each step is skipped after an earlier fatal failure.
void PlayDay(MonthWalk& w, WalkFigures& f) {
  SCOPED_TRACE(w.game.fulldate);
  if (w.announceBigShows) AnnounceBigShowByClicks(w);
  if (::testing::Test::HasFatalFailure()) return;
  BookOutsideWorkersByClicks(w, f);
  if (::testing::Test::HasFatalFailure()) return;
  AnswerInbox(w, f);
  if (::testing::Test::HasFatalFailure()) return;
  // Up to 4 rounds of "GoToShow" while the day cannot advance, each playing the show when the
  // venue screen opens and then reading the news.
  for (int guard = 0; guard < 4 && !CanAdvanceDay(w.game) && !w.Fired(); ++guard) {
    ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
    w.Click("GoToShow");
    if (w.Current() == QLatin1String(screen_id::kVenue)) PlayFromVenue(w, f);
    if (::testing::Test::HasFatalFailure()) return;
    ReadNews(w, f);
    if (::testing::Test::HasFatalFailure()) return;
  }
  if (w.Fired()) return;
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
  ASSERT_TRUE(CanAdvanceDay(w.game)) << "a show the road would not play";
  // Recorded just before "Next Day", so a test can compare the balance across the day change.
  f.balanceBeforeNextDay = w.game.balance;
  w.Click("Label1");
  if (::testing::Test::HasFatalFailure()) return;
  ++f.days;
  ReadNews(w, f);
  // After "Next Day" and its news the walk must be home again, unless the player was fired.
  if (::testing::Test::HasFatalFailure() || w.Fired()) return;
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
}

}  // namespace tb::test
