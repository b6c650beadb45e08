#pragma once
// A show's battle royals: their set-up rules (who may enter, the gender, the entry modes, the
// limits on entrants and results) and their telling. The winner is decided before
// (choosewinner); a run settles the runner-up and, for the exact-count variant, the final
// entrant, then tells who enters when and who throws out whom: the slot's commentary (played
// before the match's finish), its details grid (shown after the show) and the statistics in its
// entrant grid. Three variants by the match's stipulation: the timed-entry kTimedEntryVariant,
// the card-suit kExactCountVariant and, for every other stipulation, the plain battle royal.
// Who may be booked for an ordinary match of the show is listed here too, beside who may enter.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/battle_royal_slot.h"

namespace tb {

struct Game;
class Rng;

// ---- Set-up ------------------------------------------------------------------------------------
// The battle royal screen sets a slot up through these; each slot is 0 or 1.

// How many may enter: 4 to 60, exactly 21 for the exact-count variant.
inline constexpr int kExactCountEntrants = 21;
inline constexpr int kMinEntrants = 4;
inline constexpr int kMaxEntrants = 60;

// Who may enter, for the battle royal screen: the player's fit, unretired wrestlers of the
// show's brand (any brand on an "All" show), then the outside wrestlers booked for today (no
// other test, injured or not), each once. Column 5 starts "Yes" when everybody is in the ring
// from the bell.
std::vector<EntrantRow> ListBattleRoyalCandidates(const Game& g, bool inRingFromBell);

// One wrestler who may be booked today.
struct BookableWorker {
  std::string name;
  std::string gender;  // "Male" / "Female"
};
// Who may be booked for the show's other matches, for the booking screen's worker grid: the same
// own wrestlers, then today's outside wrestlers who are fit (an injured guest works no match
// but may still be sent into a battle royal), each outsider once; sorted by name.
std::vector<BookableWorker> ListBookableWorkers(const Game& g);

// The gender a battle royal for the title `title` of `promotion` is for: "Male" or "Female" as
// its tags say; "" for "None", an unknown title or one for any gender (the player chooses).
std::string BattleRoyalGenderOfTitle(const Game& g, std::string_view title, std::string_view promotion);
// The slot takes the match being booked (show.thismatchnum), with its candidates listed.
void ReserveBattleRoyalSlot(Game& g, int slot, bool inRingFromBell);
// The slot's gender ("Male" / "Female"); the candidates of the other gender leave it.
void SetBattleRoyalGender(Game& g, int slot, const std::string& gender);

// Who enters at first: every candidate, every candidate but the non-workers, or nobody (the
// player chooses, from the candidates sorted by name). The runner-up and final entrant go back
// to "Auto".
enum class BattleRoyalEntry { All, Workers, Manual };
void EnterBattleRoyal(Game& g, int slot, BattleRoyalEntry entry);
// The named candidate enters or leaves; the count of entrants follows.
void SetBattleRoyalEntrant(Game& g, int slot, const std::string& name, bool entered);
// Why `count` entrants cannot take part in a battle royal of this stipulation; nullopt when they
// can.
std::optional<std::string> BattleRoyalEntrantsRefusal(std::string_view stipulation, int count);
// Why the chosen winner and runner-up cannot stand ("Auto" leaves the choice to the run);
// nullopt when they can.
std::optional<std::string> BattleRoyalResultsRefusal(std::string_view winner, std::string_view runner);
// "Confirm Match": the runner-up (and the final entrant of the exact-count variant, when
// given), only the entrants stay in the slot, and the match takes its rating
// (BattleRoyalRating) in the show.
void ConfirmBattleRoyal(Game& g, int slot, const std::string& runner, const std::optional<std::string>& joker);
// A battle royal's match rating: the whole part of its entrants' average in-ring ability.
long long BattleRoyalRating(const BattleRoyalSlot& slot);
// "Cancel Match": the slot is freed and its candidates dropped.
void DropBattleRoyal(Game& g, int slot);

// ---- The show ----------------------------------------------------------------------------------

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
