#pragma once
// The line-up and results screen's button: back to the booking in the line-up, otherwise the
// post-show flow. The flow brings the show's summed changes to the promoter rating and the
// promotion's momentum, reports them in the news, marks the first show, and leads to the battle
// royals' eliminations, the day's Big Show or the news.
#include <functional>
#include <string>

#include "data/show_run.h"
#include "shows/after_show.h"
#include "shows/continuation_model.h"

namespace tb {

struct Game;
struct ShowScreens;

enum class ResultsNext {
  Booking,       // the line-up's way back
  Eliminations,  // the battle royals' details (PrepareEliminationsView has run)
  BigShowVenue,  // the day's Big Show follows through the venue screen
  News,          // the show's news, then home
  Home,
};
struct ResultsClick {
  ResultsNext next = ResultsNext::Home;
  Continuation continuation;  // the venue screen's captions for BigShowVenue
};

// The button's click by the mode. The show's totals and their news reach the promotion once per
// show (AddShowTotals). `resolveTurns` evaluates the face/heel turns when the day ends.
ResultsClick ResultsButtonClicked(Game& g, ShowScreens& s, const std::function<void(Game&)>& resolveTurns);

}  // namespace tb
