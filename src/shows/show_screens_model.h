#pragma once
// What the show's screens keep between clicks and no rule or save reads: the venue screen's list,
// the booking screen with its match wizard's draft, the battle royal screen's stage and the
// highlights playback. One instance is owned beside Game by the application context (main() or a
// test) and passed to the operations of those screens. Not saved. What the card or the show needs
// later (the card, the battle royals' entrants and results, the venue hired, the highest capacity)
// lives in Game.
#include "shows/battle_royal_model.h"
#include "shows/booking_model.h"
#include "shows/highlights_model.h"
#include "shows/venues_model.h"

namespace tb {

struct ShowScreens {
  VenueScreenState venues;
  BookingModel booking;
  BattleRoyalScreenModel battleRoyal;
  HighlightsModel highlights;
};

}  // namespace tb
