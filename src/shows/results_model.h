#pragma once
// The line-up and results screen's button: back to the booking in the line-up, otherwise the
// post-show flow. The flow brings the show's summed changes to the promoter rating and the
// promotion's momentum, reports them in the news, marks the first show, and leads to the battle
// royals' eliminations, the day's Big Show or the news.
#include <functional>
#include <string>

#include "shows/continuation.h"

namespace tb {

struct Game;
struct ShowRun;
struct ShowScreens;

// The openers of the modes: the booking screen's "Card", Confirm Show once the winners are
// decided, and the battle royal run for a card that held battle royals.
void SetResultsLineUp(Game& g);
void SetResultsOk(Game& g);
void SetResultsDetailsCaption(Game& g, std::string caption);

// "Back To Booking", "OK" or the details caption.
std::string ResultsButtonCaption(const ShowRun& run);

// The sentence reporting a summed change of a value kept within lower..100: "has not changed"
// or "increased/decreased by n%", with " and is now 100%" (or the lower bound) when the sum
// passed a bound. `what` is "Promotion Momentum" or "Promoter Rating".
std::string ChangeSentence(const std::string& what, long long before, long long change, long long lower);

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
