#include "ui/app/show_end.h"

#include <QLabel>

#include "calendar/message_model.h"
#include "shows/battle_royal_model.h"
#include "ui/app/screen_manager.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/venue_screen.h"

namespace tb {

void GoOnAfterShow(ScreenManager& screens, const Continuation& c) {
  switch (c.next) {
    case DayGoesOn::BigShowVenue: {
      // The venue screen keeps the day's list and sets its lines for the Big Show; only its
      // heading differs from a first show's.
      const QString heading = QString::fromStdString(c.venue.heading);
      OpenOptions open = OpenOptions::Prepared([heading](Screen& venue) {
        if (!venue.OnOpen()) return false;
        if (auto* label = venue.findChild<QLabel*>(QStringLiteral("Label1"))) label->setText(heading);
        return true;
      });
      open.mode = QString::fromLatin1(kVenueModeSecondShow);
      screens.OpenScreen(screen_id::kVenue, open);
      break;
    }
    case DayGoesOn::News:
      if (auto* news = screens.Get<MessageScreen>(screen_id::kMessage)) news->OpenNewsScreen(NewsBatch::Show);
      screens.ShowScreen(screen_id::kMessage);
      break;
    case DayGoesOn::Home:
      screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
      break;
  }
}

ConfirmShowOutcome ConfirmShowClicked(AppContext& ctx, ScreenManager& screens) {
  const ConfirmShowOutcome out = ConfirmShow(ctx.game, ctx.rng);
  if (!out.played) return out;
  // Until the results screens exist the show ends as their last OK would carry it on.
  if (out.battleRoyals) {
    PrepareEliminationsView(ctx.game, ctx.shows, out.eliminationsHeading);
    screens.OpenScreen(screen_id::kBattleRoyal);
  } else {
    GoOnAfterShow(screens, ContinueAfterBattleRoyalShow(ctx.game, ctx.shows, {}));
  }
  return out;
}

}  // namespace tb
