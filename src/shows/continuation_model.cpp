#include "shows/continuation_model.h"

#include "data/calendar.h"
#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "shows/show_screens_model.h"

namespace tb {

Continuation ContinueAfterBattleRoyalShow(Game& g, ShowScreens& s, const std::function<void(Game&)>& resolveTurns) {
  Continuation c;
  // The eliminations view is left in every case.
  s.battleRoyal.stage = BattleRoyalStage::Closed;
  const bool bigShowFollows = !AnnouncedBigShowOn(g, g.fulldate).empty() && g.show.nextshowtype != kBigShow;
  if (!bigShowFollows) {
    if (resolveTurns) resolveTurns(g);
    c.next = g.DailyNewsList.empty() ? DayGoesOn::Home : DayGoesOn::News;
    return c;
  }

  StartBigShowAfterShow(g);
  // The Big Show cannot be abandoned from the venue screen until a venue is chosen.
  s.venues.backEnabled = false;

  c.next = DayGoesOn::BigShowVenue;
  // The show's line and last attendance name the Big Show, as after a show without battle royals.
  c.venue = VenueScreenHeading(g);
  c.venue.heading = kBigShowVenueHeading;
  return c;
}

}  // namespace tb
