#pragma once
// What a card keeps about its at most two battle royals beside the match records: each slot's
// entrants (the candidates while it is set up), its chosen results and its eliminations. The
// slot's match base and gender are in ShowContext (BattleRoyalNum1/2, BattleRoyalGender1/2); the
// screen that sets them up is shows/battle_royal_model.h.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "data/show_run.h"

namespace tb {

struct Game;

// One row of a slot's entrants grid; every cell is text, as the simulations read it.
namespace entrant {
enum Column : std::size_t {
  Name = 0,         // names
  Gender = 1,       // "Male" / "Female"
  RingStyle = 2,    // "Non-Worker" marks a non-wrestler
  Pop = 3,          // draw value
  Entered = 4,      // "Yes" while entered
  InRing = 5,       // "Yes" from the bell for a plain battle royal
  Eliminated = 6,   // "No" until the simulation eliminates the entrant
  Counter = 7,      // advanced by the simulation while in the ring
  Eliminations = 8, // eliminations made
  Ent = 9,          // in-ring ability
};
inline constexpr std::size_t kColumns = 10;
}  // namespace entrant
using EntrantRow = std::array<std::string, entrant::kColumns>;

// One battle royal of the card. Each slot keeps its own entrants, so the losses and statistics
// of one battle royal never come from the other's.
struct BattleRoyalSlot {
  std::vector<EntrantRow> entrants;      // candidates; after "Confirm Match" exactly the entrants
  int numberchosen = 0;                  // entrants chosen
  std::string runner = "Auto";           // runner-up: an entrant or "Auto"
  std::string joker = "Auto";            // final entrant of the exact-count variant, else "Auto"
  std::vector<ResultsRow> details;       // the details grid: the course of the match and its statistics
  std::vector<std::string> commentary;  // its play-by-play, told before its finish's lines (" " a pause)
};

// The card's two slots; one instance lives in Game::battleroyals. They stay in Game because they
// belong to the card: its line-up and the booked match's details read them, the show's
// run (match/battle_royal.h) tells the entrants and writes the details, which the screen shows
// afterwards.
struct BattleRoyals {
  std::array<BattleRoyalSlot, 2> royals;  // slot 1 and slot 2
};

// The variant that needs exactly 21 entrants and names a final entrant.
inline constexpr const char* kExactCountVariant = "Jackpot Battle Royale";
// The variant whose entrants come in one by one at timed intervals.
inline constexpr const char* kTimedEntryVariant = "Cascade Royale";

// ---- Slots of the card --------------------------------------------------------------------------

// Index (0 or 1) of the slot whose match base is show.thismatchnum; -1 when none is.
int CurrentBattleRoyalSlot(const Game& g);
// The index (0 or 1) of the slot whose match base is `base`; -1 when none is.
int BattleRoyalSlotOfBase(const Game& g, std::size_t base);
std::string& SlotGender(Game& g, int slot);
std::string& SlotNumber(Game& g, int slot);
// Frees slot `slot` (number "500", gender "").
void FreeBattleRoyalSlot(Game& g, int slot);

// The rows of the slot's entrants among whom an "Auto" winner may be decided: every entrant but
// a runner-up the player fixed, so the decided winner is never the named runner-up.
std::vector<std::size_t> AutoWinnerCandidates(const Game& g, int slot);

}  // namespace tb
