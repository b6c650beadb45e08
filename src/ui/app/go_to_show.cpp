#include "ui/app/go_to_show.h"

#include "ui/app/screen_manager.h"

namespace tb {

ShowDayEnd GoToShowClicked(AppContext& ctx, ScreenManager& screens) {
  // The ticker stands still while the show is worked out and its messages are up.
  if (screens.Home()) screens.Home()->StopTicker();
  const GoToShowResult result = GoToShow(ctx.game, ctx.prompter);
  if (result.end == ShowDayEnd::Venue && screens.OpenScreen(screen_id::kVenue)) return result.end;
  // Home again in place: the inbox count, the ticker and every panel follow the new day state.
  screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  return result.end;
}

}  // namespace tb
