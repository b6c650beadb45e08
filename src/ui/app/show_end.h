#pragma once
// Where the day goes after a show is played: the eliminations of its battle royals first, then
// the day's Big Show through the venue screen, the news screen or home. Shared by the booking
// screen's "Confirm Show" and the eliminations view's OK.
#include "shows/confirm_show.h"
#include "shows/continuation_model.h"
#include "ui/app/app_context.h"

namespace tb {

class ScreenManager;

// Opens the screen a continuation names.
void GoOnAfterShow(ScreenManager& screens, const Continuation& c);

// The line-up screen's mode that shows the played show's results.
inline constexpr char kLineUpModeResults[] = "Results";

// The click of "Confirm Show": plays the card and opens the show intro screen. A card that
// cannot be confirmed changes nothing.
ConfirmShowOutcome ConfirmShowClicked(AppContext& ctx, ScreenManager& screens);

// The results after the show's presentation, however it ended: settles the titles of the
// matches not presented, writes the segments not reached, adds the show to the results history
// and opens the results.
void OpenShowResults(AppContext& ctx, ScreenManager& screens);
// "Straight To Results" on the intro screen.
void StraightToResultsClicked(AppContext& ctx, ScreenManager& screens);
// "See Highlights" on the intro screen: the playback starts at the commentary speed option.
void SeeHighlightsClicked(AppContext& ctx, ScreenManager& screens);

// The results screen's button by its mode: back to the booking from the line-up; after a show
// the totals reach the promotion, then the eliminations view for a card with battle royals, else
// the day goes on (the remaining turns when it ends).
void ResultsButtonClicked(AppContext& ctx, ScreenManager& screens);

}  // namespace tb
