#pragma once
// The whole state of a running game (and, at the start screen, of the current data pack's
// template). Rules take a Game& and the ports; nothing here is global.
#include <string>

#include "data/battle_royal_slot.h"
#include "data/date.h"
#include "data/roster.h"
#include "data/show_context.h"
#include "data/show_run.h"
#include "data/text.h"

namespace tb {

struct Game {
  // The game-state list (447 entries in the current layout); positions in data/maindata.h.
  List maindata;
  // Promotion records, 164 entries each; offsets in data/promotion.h.
  List promotions;
  // The 32 worker lists.
  Roster roster;

  List Championships;   // 20 entries per title
  List titlehistory;    // 3 entries per line; layout in data/championship.h
  List matches;         // the card: 10 records of 20, always 200 entries
  List stipulations;    // 19 entries per row
  List commentary;      // the show's commentary script
  List calendar;        // 42 days of 3 entries: date, first show, second show
  List DailyNewsList;   // queued news screens, 17 entries each; not saved
  List newslist;        // the inbox, 12 entries per message
  List negotiations;    // 10 entries per offer
  List indydates;       // one-off bookings, 3 entries each
  List indydates2;      // remembered refusals, 3 entries each
  List promrel;         // promotion relations, 12 entries per pair
  List turns;           // planned turns, 6 entries each
  List weeklytop10;     // 3 entries each
  List WLNames, WLGenders, WLWins, WLLosses;  // the player's win/loss rows
  List momentum;        // parallel to WLNames, 0..100
  List BookingFees;     // 99 entries by draw value - 1
  List PayStructure;    // 101 entries by draw value - 1
  List figurehistory;   // the player's figures' moves, 6 entries each; data/figure_history.h

  // The home screen's values that the rules use.
  GameDate date;             // day, number, month, year
  std::string fulldate;      // FullDate(date), refreshed by whoever moves the date
  long long balance = 0;     // whole dollars
  std::string momentumText;  // "NN%"

  // The show being run. What only its screens keep (the venue list, the booking wizard, the
  // battle royal set-up's stage) lives beside Game in ShowScreens (shows/show_screens.h).
  ShowContext show;
  // What confirming the show worked out (shows/show_run.h). Not saved.
  ShowRun run;
  // What fans expect of the production of each kind of show; refreshed with every show.
  ExpectedProduction expectedProd;
  // The card's battle royals: each slot's entrants, results and eliminations.
  BattleRoyals battleroyals;

  // Session values.
  std::string scenario;      // the data pack folder in use ("" = Data)
  std::string whichsave;     // the slot chosen in the save panel or the load box
  std::string yourfedfile;   // the promotion file taken over in a new game this run ("" = none)

  void RefreshFullDate() { fulldate = FullDate(date); }
};

}  // namespace tb
