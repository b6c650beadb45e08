#pragma once
// What a card keeps about its at most two battle royals beside the match records: each slot's
// entrants (the candidates while it is set up), its chosen results and its eliminations, and the
// state of the battle royal screen that sets them up and later shows the eliminations. The slot's
// match base and gender are in ShowContext (BattleRoyalNum1/2, BattleRoyalGender1/2).
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tb {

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
  std::vector<std::string> eliminations;  // the course of the match, written by its simulation
};

// Stages of the battle royal screen (Form21).
enum class BattleRoyalStage {
  Closed,          // not in use
  GenderQuestion,  // "Which gender is this Battle Royal for?"
  EntryQuestion,   // "Who would you like to enter this Battle Royal?"
  Lists,           // moving names between "Available To Add" and "Added To Match"
  ResultChoices,   // winner, runner-up (and final entrant)
  Eliminations,    // after the show: the eliminations view
};

// The battle royal screen's whole state; the Qt view only shows it. Captions that follow from
// the stage alone (the answer buttons, the confirm button) are derived from it, not stored.
struct BattleRoyalScreenModel {
  BattleRoyalStage stage = BattleRoyalStage::Closed;
  std::string label1 = "Battle Royal Setup";  // heading
  std::string SideLabel;
  std::string Label3;                         // the question or instruction of the stage
  std::vector<std::string> List1, List2;      // available / added, alphabetical
  std::string Label2;                         // the count text

  // Result choices: the three drop-downs hold "Auto" and the entrants.
  std::vector<std::string> choices;
  std::string winnerChoice = "Auto", runnerChoice = "Auto", jokerChoice = "Auto";
  bool jokerShown = false;  // the final entrant question (exact-count variant only)

  // Eliminations view: which gender buttons work, which is highlighted, whose grid is shown.
  bool maleEnabled = false, femaleEnabled = false;
  std::string highlighted;  // "Male", "Female" or ""
  int shownSlot = 0;        // 1 or 2; 0 = no grid shown
};

// The card's two slots and the screen; one instance lives in Game::battleroyals.
struct BattleRoyals {
  std::array<BattleRoyalSlot, 2> royals;  // slot 1 and slot 2
  BattleRoyalScreenModel screen;
};

}  // namespace tb
