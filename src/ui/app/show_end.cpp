/*
 * Carries the UI from a confirmed card to whatever follows the show. ConfirmShowClicked plays the
 * card and opens the intro screen with a model built beforehand. OpenShowResults records the show
 * and opens the line-up screen in results mode. ResultsButtonClicked takes the results screen's
 * next step: back to booking, to the battle royal screen, or on through GoOnAfterShow to the
 * venue, the news or home.
 */
#include "ui/app/show_end.h"

#include <QLabel>

#include "calendar/message_model.h"
#include "match/finishes.h"
#include "match/results.h"
#include "match/title_check.h"
#include "shows/after_show.h"
#include "shows/battle_royal_model.h"
#include "shows/highlights_model.h"
#include "shows/results_model.h"
#include "shows/show_intro_model.h"
#include "ui/app/screen_manager.h"
#include "ui/screens/highlights_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/show_intro_screen.h"
#include "ui/screens/venue_screen.h"

namespace tb {

void GoOnAfterShow(ScreenManager& screens, const Continuation& c) {
  switch (c.next) {
    case DayGoesOn::BigShowVenue: {
      // The venue screen keeps the day's list and sets its lines for the Big Show; only its
      // heading differs from a first show's.
      const QString heading = QString::fromStdString(c.venue.heading);
      // OnOpen still runs first; when it refuses, the heading is not set and the venue does not
      // open. The heading is captured by value because the lambda runs after this case's locals
      // are gone.
      OpenOptions open = OpenOptions::Prepared([heading](Screen& venue) {
        if (!venue.OnOpen()) return false;
        if (auto* label = venue.findChild<QLabel*>(QStringLiteral("Label1"))) label->setText(heading);
        return true;
      });
      // Set so that the venue screen can read the second-show mode through RequestedMode inside
      // OnOpen.
      open.mode = QString::fromLatin1(kVenueModeSecondShow);
      screens.OpenScreen(screen_id::kVenue, open);
      break;
    }
    case DayGoesOn::News:
      // The news screen is filled before it is shown, because ShowScreen does not call its OnOpen.
      if (auto* news = screens.Get<MessageScreen>(screen_id::kMessage)) news->OpenNewsScreen(NewsBatch::Show);
      screens.ShowScreen(screen_id::kMessage);
      break;
    case DayGoesOn::Home:
      screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
      break;
  }
}

ConfirmShowOutcome ConfirmShowClicked(AppContext& ctx, ScreenManager& screens) {
  Game& g = ctx.game;
  const ConfirmShowOutcome out = ConfirmShow(g, ctx.rng, nullptr, ctx.folder.Data());
  if (!out.played) return out;
  // The played show opens on the intro screen.
  const ShowIntroModel intro = SetupShowIntroScreen(g, ctx.folder);
  screens.OpenScreen(screen_id::kShowIntro, OpenOptions::Prepared([intro](Screen& s) {
    if (auto* screen = qobject_cast<ShowIntroScreen*>(&s)) screen->Fill(intro);
    return true;
  }));
  return out;
}

void OpenShowResults(AppContext& ctx, ScreenManager& screens) {
  Game& g = ctx.game;
  // Every title at stake is settled first, the segments not reached are written, and the show
  // joins the results history.
  if (!SettleAndRecordResults(g, ctx.rng, ctx.folder))
    ctx.prompter.Message("The results of " + g.show.nextshowname + " could not be added to the results history (" +
                             kResultsHistoryFile + "). The show goes on, but it will be missing from the history.",
                         BoxIcon::Warning);
  // A failed history write is only reported; the results still open.
  OpenOptions open;
  open.mode = QString::fromLatin1(kLineUpModeResults);
  screens.OpenScreen(screen_id::kLineUp, open);
}

void StraightToResultsClicked(AppContext& ctx, ScreenManager& screens) { OpenShowResults(ctx, screens); }

void SeeHighlightsClicked(AppContext& ctx, ScreenManager& screens) {
  ctx.shows.highlights.Start(ctx.game);
  screens.OpenScreen(screen_id::kHighlights, OpenOptions::Prepared([](Screen& s) {
    if (auto* screen = qobject_cast<HighlightsScreen*>(&s)) screen->Sync();
    return true;
  }));
}

void ResultsButtonClicked(AppContext& ctx, ScreenManager& screens) {
  const ResultsClick click = ResultsButtonClicked(ctx.game, ctx.shows, AnyOtherTurns);
  switch (click.next) {
    case ResultsNext::Booking: screens.ShowScreen(screen_id::kBooking); break;
    // OpenScreen runs the battle royal screen's own OnOpen, whereas ShowScreen for booking shows
    // that page as it was left.
    case ResultsNext::Eliminations: screens.OpenScreen(screen_id::kBattleRoyal); break;
    default: GoOnAfterShow(screens, click.continuation); break;
  }
}

}  // namespace tb
