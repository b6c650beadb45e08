#include "shows/results_model.h"

#include "data/game.h"
#include "shows/after_show.h"
#include "shows/battle_royal_model.h"
#include "shows/show_screens.h"

namespace tb {

void SetResultsLineUp(Game& g) { g.run.resultsMode = ResultsMode::LineUp; }

void SetResultsOk(Game& g) {
  g.run.resultsMode = ResultsMode::Ok;
  g.run.detailsCaption.clear();
}

void SetResultsDetailsCaption(Game& g, std::string caption) {
  g.run.resultsMode = ResultsMode::Details;
  g.run.detailsCaption = std::move(caption);
}

std::string ResultsButtonCaption(const ShowRun& run) {
  switch (run.resultsMode) {
    case ResultsMode::LineUp: return "Back To Booking";
    case ResultsMode::Ok: return "OK";
    case ResultsMode::Details: return run.detailsCaption;
  }
  return "OK";
}

std::string ChangeSentence(const std::string& what, long long before, long long change, long long lower) {
  const std::string head = "Your " + what;
  if (change == 0) return head + " has not changed";
  std::string s = head + (change > 0 ? " increased by " : " decreased by ") + std::to_string(change > 0 ? change : -change) + "%";
  const long long sum = before + change;
  if (sum > 100) s += " and is now 100%";
  else if (sum < lower) s += " and is now " + std::to_string(lower) + "%";
  return s;
}

ResultsClick ResultsButtonClicked(Game& g, ShowScreens& s, const std::function<void(Game&)>& resolveTurns) {
  ResultsClick click;
  if (g.run.resultsMode == ResultsMode::LineUp) {
    click.next = ResultsNext::Booking;
    return click;
  }
  AddShowTotals(g);
  if (g.run.resultsMode == ResultsMode::Details) {
    PrepareEliminationsView(g, s, g.run.detailsCaption);
    click.next = ResultsNext::Eliminations;
    return click;
  }
  // The same decisions as the eliminations view's OK.
  click.continuation = ContinueAfterBattleRoyalShow(g, s, resolveTurns);
  switch (click.continuation.next) {
    case DayGoesOn::BigShowVenue: click.next = ResultsNext::BigShowVenue; break;
    case DayGoesOn::News: click.next = ResultsNext::News; break;
    case DayGoesOn::Home: click.next = ResultsNext::Home; break;
  }
  return click;
}

}  // namespace tb
