#pragma once
// Undoing bookings on the booking screen ("Clear Match", "Clear Show") and the checks and lists of
// the side views opened while booking (feuds, results history, tag teams), which keep the
// booking as it was.
#include <optional>
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;
struct ShowScreens;

// "Clear Match": after a "Yes", frees the selected match's wrestlers and battle royal slot, empties
// its record and returns the screen to the choice of a slot. True when the match was cleared.
bool ClearMatch(Game& g, ShowScreens& s, Prompter& prompter);
// Empties the record of the slot on show and returns the booking screen to the choice of a slot
// ("Clear Match" and the battle royal screen's "Cancel Match").
void DropMatchBeingShown(Game& g, ShowScreens& s);
// "Clear Show": after a "Yes", empties the card and both battle royal slots and goes back to the
// number of matches. True when the card was cleared.
bool ClearShow(Game& g, ShowScreens& s, Prompter& prompter);

// The feuds view needs a weekly show: refused with a message for a promotion of level "1".
bool FeudsViewAllowed(const Game& g, Prompter& prompter);

// The results history as the history view first shows it: every year once in order of first
// appearance, and the shows of the first year in the order played.
struct HistoryLists {
  std::vector<std::string> years;
  std::vector<std::string> shows;
};
// Reads the show headers of the results history file; refused with a message when the game has
// no history yet.
std::optional<HistoryLists> PrepareHistoryView(const GameFolder& folder, Prompter& prompter);

inline constexpr const char* kBookingFeudsSideText = "View your current feuds while you book the show.";

}  // namespace tb
