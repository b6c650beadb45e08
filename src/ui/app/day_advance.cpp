#include "ui/app/day_advance.h"

#include "ui/app/screen_ids.h"
#include "ui/app/screen_manager.h"

namespace tb {

DayEnd AdvanceDay(AppContext& ctx, ScreenManager& screens) {
  // The whole day runs within this call, so stopping the ticker is all the busy state needs.
  if (HomeHooks* home = screens.Home()) home->StopTicker();
  DayPorts ports{ctx.rng, &ctx.folder};
  DayEnd end = NextDay(ctx.game, ports);
  if (end.advanced && end.newsQueued) screens.ShowScreen(screen_id::kMessage);
  else screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  return end;
}

}  // namespace tb
