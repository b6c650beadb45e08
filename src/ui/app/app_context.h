#pragma once
// What every screen receives: the running game, the show screens' own state beside it, and the
// ports. Owned by main() (or a test); screens keep the reference and never copy the game.
#include "data/game.h"
#include "data/ports.h"
#include "people/booking_date_model.h"
#include "people/contract_offer_model.h"
#include "people/other_wrestlers_model.h"
#include "people/roster_model.h"
#include "people/wrestler_info_model.h"
#include "session/schemes.h"
#include "shows/show_screens_model.h"

namespace tb {

struct AppContext {
  Game& game;
  ShowScreens& shows;  // the venue, booking and battle royal screens' state; not saved
  GameFolder& folder;
  Prompter& prompter;
  Rng& rng;
  Clock& clock;
  // The live colour roles of the scheme applied last (or previewed on the options screen).
  ColourRoles roles{};
  // The roster screen's views, modes and remembered place, read by the screens it opens.
  RosterModel roster{};
  // The negotiation under way on the contract offer screen, started by the information screen's sign button.
  ContractOfferModel negotiation{};
  // The other wrestlers list with its search, the wrestler shown from it, and the one-off
  // booking being arranged for him.
  OtherWrestlersModel otherWrestlers{};
  WrestlerInfoModel wrestlerInfo{};
  BookingDateModel bookingDate{};
};

}  // namespace tb
