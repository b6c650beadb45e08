/*
 * Chooses where the results screen's button leads. From the line-up it goes back to booking
 * without adding anything. Otherwise AddShowTotals runs first. Then either the eliminations view
 * is prepared or the continuation decides the venue, news or home.
 */
#include "shows/results_model.h"

#include "data/game.h"
#include "shows/after_show.h"
#include "shows/battle_royal_model.h"
#include "shows/show_screens_model.h"

namespace tb {

ResultsClick ResultsButtonClicked(Game& g, ShowScreens& s, const std::function<void(Game&)>& resolveTurns) {
  ResultsClick click;
  // This returns before AddShowTotals, so looking at the line-up never adds the show's totals.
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
  // Every DayGoesOn value maps to exactly one ResultsNext. The continuation is kept for the venue
  // screen's captions.
  switch (click.continuation.next) {
    case DayGoesOn::BigShowVenue: click.next = ResultsNext::BigShowVenue; break;
    case DayGoesOn::News: click.next = ResultsNext::News; break;
    case DayGoesOn::Home: click.next = ResultsNext::Home; break;
  }
  return click;
}

}  // namespace tb
