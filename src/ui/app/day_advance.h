#pragma once
// The "Next Day" click as the home screen runs it: the day moves in the rules, then the day ends
// on the news screen when news is queued, otherwise back home with the ticker and counts redone.
#include "calendar/next_day.h"
#include "ui/app/app_context.h"

namespace tb {

class ScreenManager;

DayEnd AdvanceDay(AppContext& ctx, ScreenManager& screens);

}  // namespace tb
