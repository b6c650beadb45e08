/*
 * Defines the booking entry points over Game. The only one with an effect is PrepareBookingScreen;
 * the queries return an empty worker list, an empty line-up, no match types and false for a
 * complete card, and every other call returns without changing anything.
 */
#include "shows/booking.h"

#include "data/game.h"
#include "shows/card.h"

namespace tb {

// Filled in step by step; the declarations are fixed.
std::vector<WorkerRow> BuildAvailableWorkers(const Game&) { return {}; }
// Replaces the whole booking state, so any list, grid or step held before is dropped.
void PrepareBookingScreen(Game& g) { g.booking = BookingModel{}; }
void ChooseNumberOfMatches(Game&, int) {}
void ShowBookingScreen(Game&) {}
void SlotClicked(Game&, int) {}
void ShowMatchDetails(Game&) {}
void ClearShowScreen(Game&) {}
void EnableSlotsUpToNumberOfMatches(BookingModel&, int) {}
std::string LineUpText(const Game&, std::size_t) { return ""; }
bool CardComplete(const Game&) { return false; }
std::vector<std::string> MatchTypesOffered(const Game&) { return {}; }
void ListClicked(Game&, Prompter&, const std::string&) {}
void CommonTail(Game&, Prompter&) {}
void MatchTypeClicked(Game&, const std::string&) {}
void PrepareTitlePicker(Game&) {}
void ListTitles(Game&) {}
void PromotionComboClicked(Game&, const std::string&) {}
void TitleClicked(Game&, const std::string&) {}
void OfferStipulations(Game&) {}
void StipulationClicked(Game&, const std::string&) {}

}  // namespace tb
