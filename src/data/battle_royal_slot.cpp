/*
 * Links the card's two battle royal slots to match bases and lists who may win when the winner is
 * "Auto". A slot is found by comparing the base, written as text, with the stored slot numbers.
 * Freeing a slot clears its gender and gives its number kFreeBattleRoyalSlot.
 */
#include "data/battle_royal_slot.h"

#include "data/card.h"
#include "data/game.h"

namespace tb {

int BattleRoyalSlotOfBase(const Game& g, std::size_t base) {
  // The base is compared as text; for example, base 12 matches a slot number of "12". Slot 0 is
  // checked first, so if both slots hold the same key, slot 0 wins.
  const std::string key = Str(static_cast<long long>(base));
  if (g.show.BattleRoyalNum1 == key) return 0;
  if (g.show.BattleRoyalNum2 == key) return 1;
  return -1;
}

int CurrentBattleRoyalSlot(const Game& g) {
  // A negative match number means no match is current, so there is no slot.
  if (g.show.thismatchnum < 0) return -1;
  return BattleRoyalSlotOfBase(g, static_cast<std::size_t>(g.show.thismatchnum));
}

// Any slot value other than 0 selects slot 2's fields.
std::string& SlotGender(Game& g, int slot) { return slot == 0 ? g.show.BattleRoyalGender1 : g.show.BattleRoyalGender2; }
std::string& SlotNumber(Game& g, int slot) { return slot == 0 ? g.show.BattleRoyalNum1 : g.show.BattleRoyalNum2; }

void FreeBattleRoyalSlot(Game& g, int slot) {
  SlotGender(g, slot).clear();
  SlotNumber(g, slot) = kFreeBattleRoyalSlot;
}

std::vector<std::size_t> AutoWinnerCandidates(const Game& g, int slot) {
  std::vector<std::size_t> rows;
  if (slot < 0 || slot > 1) return rows;
  const BattleRoyalSlot& s = g.battleroyals.royals[static_cast<std::size_t>(slot)];
  for (std::size_t i = 0; i < s.entrants.size(); ++i)
    if (s.runner == "Auto" || s.entrants[i][entrant::Name] != s.runner) rows.push_back(i);
  return rows;
}

}  // namespace tb
