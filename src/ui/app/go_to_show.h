#pragma once
// The home screen's "Go To Show": runs the day's show choice and checks, then hands over to the
// venue screen, or stays home (ticker restarted, inbox count and panels refreshed) when a show
// was cancelled or nothing is left to play.
#include "shows/show_day.h"
#include "ui/app/app_context.h"

namespace tb {

class ScreenManager;

ShowDayEnd GoToShowClicked(AppContext& ctx, ScreenManager& screens);

}  // namespace tb
