#pragma once
// A game played in the real window by clicks only, as a player who makes the sensible choices:
// into the game from the start screen (a promotion taken over or founded, a saved game
// continued or loaded), production set to what the fans expect, every show booked the sensible
// way (the season harness's venue and card, clicked on the venue list and the booking wizard),
// "Confirm Show", the results' "OK", the news, the inbox answered and "Next Day". Each click
// first checks that the screen on show offers a way on, and fails naming the screen when not.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/game.h"
#include "shows/show_screens_model.h"
#include "support/fakes.h"
#include "ui/app/app_context.h"
#include "ui/app/main_window.h"

class QTableWidget;

namespace tb::test {

// Says "Yes" to every question, as the harness's player does, answers input boxes from a queue
// (cancelling when it is empty) and keeps the messages.
class YesPrompter final : public Prompter {
 public:
  void Message(const std::string& text, BoxIcon) override { messages.push_back(text); }
  bool Ask(const std::string&, BoxIcon) override { return true; }
  std::optional<std::string> Input(const std::string&, const std::string&) override;
  std::vector<std::string> messages;
  std::vector<std::string> inputs;  // answered from the front
};

// What a walk went through.
struct WalkFigures {
  int days = 0;
  int shows = 0;
  int bigShows = 0;        // of them
  int answered = 0;        // inbox answers given
  int newsPages = 0;       // items dismissed on the message screen
  int weeklyReviews = 0;   // of them, the owner's weekly reviews
  int monthlyReports = 0;  // and the monthly incomes
  int outsideAsked = 0;    // outside workers asked on the booking date screen
  int outsideBooked = 0;   // and booked
  // Each month's ("January 2025") merchandise sales at shows, as the shows' results booked them.
  std::map<std::string, long long> showMerchandise;
  long long balanceBeforeNextDay = 0;  // as "Next Day" was last clicked
  QString firstResultsHeading;
  std::string log;  // each show: its venue's seats and the crowd; each inbox answer
};

struct MonthWalk {
  ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  YesPrompter prompter;
  StdRng rng{1};
  FixedClock clock;
  Game game;
  ShowScreens shows;
  std::optional<AppContext> ctx;
  std::optional<MainWindow> window;
  // The screenshots' names start with it: the first results, and the first news page when
  // `shotFirstNews` ("" takes none).
  QString shotPrefix;
  bool shotFirstNews = false;
  // Announces a Big Show on the Big Shows screen whenever none is announced.
  bool announceBigShows = false;
  // Called on each news page before its button is clicked, with the page's heading.
  std::function<void(const QString& heading)> onNewsPage;
  std::set<std::string> outsideAsked;  // "worker|date" asked already
  bool founded = false;                // FoundByClicks founded the promotion played

  // The shipped assets with the sample pack in use; `prepare` may change the folder first.
  explicit MonthWalk(const std::function<void(ScratchFolder&)>& prepare = {});
  // Closes the window and starts the program again on the same game folder.
  void Restart();

  ScreenManager& Screens() { return window->Screens(); }
  QString Current() { return Screens().CurrentId(); }
  template <typename T = QWidget>
  T* Child(const char* name) {
    return Screens().Current()->findChild<T*>(QString::fromLatin1(name));
  }
  QString Text(const char* name);
  // Clicks a button of the screen on show, after checking the screen offers a way on.
  void Click(const char* name);
  void ClickCell(QTableWidget* grid, int row, int column);
  // The window in every colour scheme, as "<view>-<scheme>.png"; the player's scheme is put back.
  void Shot(const QString& view);
  bool Fired() const;

 private:
  void Start();
};

// Fails, naming the screen, when the screen on show has no button shown and enabled that moves
// on (or is a screen the walk does not know).
void ExpectWayForward(MonthWalk& w);

// Start screen, the pack, the player's name, then the promotion's tile and "Confirm"; the recap
// is clicked through slide by slide (or skipped) when the promotion has one.
void TakeOverByClicks(MonthWalk& w, const std::string& initials, bool skipRecap = true);
// Start screen, "Start New Indie", the two steps of questions with their suggestions, the
// chooser's "Confirm": home with a new promotion named `name`.
void FoundByClicks(MonthWalk& w, const std::string& name);
// The home screen's "Save" and "New" under `slot`.
void SaveByClicks(MonthWalk& w, const std::string& slot);
// The start screen's "Continue", or "Load" with the one saved game.
void ContinueByClicks(MonthWalk& w);
void LoadByClicks(MonthWalk& w, const std::string& slot);

// The production screen: every row at the level the fans expect, stepped down while the board
// refuses it on the way home.
void SetExpectedProduction(MonthWalk& w);
// The Big Shows screen: "Announce Show", the first date two weeks ahead (and two weeks after the
// last Big Show), the suggested name or one typed when the box is empty, the least advertising,
// "Confirm Show" and "HOME". Does nothing while a Big Show is announced.
void AnnounceBigShowByClicks(MonthWalk& w);
// A promotion without a roster books outside workers for its coming shows as the harness's
// sensible founder does (OutsideBookingPlans): home's "Other Wrestlers", the worker's row, his
// "Approach To Book", the show's date and "Confirm", "Back"; then "HOME". Does nothing while
// the roster fills a show.
void BookOutsideWorkersByClicks(MonthWalk& w, WalkFigures& f);
// Every message that waits for an answer gets the harness's: release refused, offers declined,
// prospects and signings dropped (the second answer of each).
void AnswerInbox(MonthWalk& w, WalkFigures& f);
// Clicks the item's button through the news until the screen changes or the player is fired.
void ReadNews(MonthWalk& w, WalkFigures& f);
// One day from home: a Big Show announced when asked for, outside workers booked, the inbox answered, the day's shows played, "Next Day", the news read.
// Ends on the home screen unless the player was fired.
void PlayDay(MonthWalk& w, WalkFigures& f);

}  // namespace tb::test
