#pragma once
// Where the day goes after a show is played: the eliminations of its battle royals first, then
// the day's Big Show through the venue screen, the news screen or home. Shared by the booking
// screen's "Confirm Show" and the eliminations view's OK.
#include "shows/confirm_show.h"
#include "shows/continuation.h"
#include "ui/app/app_context.h"

namespace tb {

class ScreenManager;

// Opens the screen a continuation names.
void GoOnAfterShow(ScreenManager& screens, const Continuation& c);

// The click of "Confirm Show": plays the card, then shows the eliminations view for a card with
// battle royals, or carries the day on. A card that cannot be confirmed changes nothing.
ConfirmShowOutcome ConfirmShowClicked(AppContext& ctx, ScreenManager& screens);

}  // namespace tb
