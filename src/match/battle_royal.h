#pragma once
// The telling of a show's battle royals. The winner is decided before (choosewinner); a run
// settles the runner-up and, for the exact-count variant, the final entrant, then tells who
// enters when and who throws out whom: the slot's commentary (played before the match's
// finish), its details grid (shown after the show) and the statistics in its entrant grid.
// Three variants by the match's stipulation: the timed-entry kTimedEntryVariant, the card-suit
// kExactCountVariant and, for every other stipulation, the plain battle royal.
#include <string>

namespace tb {

struct Game;
class Rng;

// Runs battle-royal slot 1 (`createbattleroyal`) or slot 2 (`createbattleroyal2`). A slot whose
// number names no "Battle Royal" record does nothing. Sets the results button's caption.
void createbattleroyal(Game& g, Rng& rng);
void createbattleroyal2(Game& g, Rng& rng);
// Confirm Show's step: both runs, slot 1 first, when either slot holds a battle royal.
void RunBattleRoyals(Game& g, Rng& rng);

// The caption of the results button that opens the details: "Cascade Royale Details" /
// "Battle Royal Details" for one battle royal, "Cascade Royales Details" / "Battle Royals Details"
// for two; "" without a battle royal.
std::string BattleRoyalDetailsCaption(const Game& g);

}  // namespace tb
