/*
 * Undoes bookings and gates the side views of the booking screen. ClearMatch asks first, then
 * frees the match's wrestlers, slot highlight and battle royal slot. It then hands over to
 * DropMatchBeingShown, which empties the record and resets the wizard. ClearShow resets the whole
 * card and the screen.
 */
#include "shows/card_clearing_model.h"

#include <algorithm>

#include "data/card.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "match/results.h"
#include "shows/battle_royal_model.h"
#include "shows/booking_model.h"
#include "shows/results_history_model.h"
#include "shows/show_screens_model.h"

namespace tb {

bool ClearMatch(Game& g, ShowScreens& s, Prompter& prompter) {
  if (!prompter.Ask("Are you sure you want to clear this match?", BoxIcon::None)) return false;
  BookingModel& b = s.booking;
  // A negative thismatchnum is read as record 0.
  const std::size_t base = static_cast<std::size_t>(std::max(0, g.show.thismatchnum));

  // The match's wrestlers are free for other matches again.
  std::vector<std::string> picked;
  // Positions 1 to 10 are read, skipping empty ones so no unnamed worker row is freed.
  for (int k = 1; k <= 10; ++k)
    if (const std::string& p = At(g.matches, base + card::Participant(k)); !p.empty()) picked.push_back(p);
  for (WorkerRow& w : b.workers)
    if (std::find(picked.begin(), picked.end(), w.name) != picked.end()) w.booked = "No";

  const std::size_t slot = base / card::kRecordSize;
  if (slot < b.slotHighlighted.size()) b.slotHighlighted[slot] = false;
  // Both battle royal slots are checked, and only one whose match is this record is freed.
  for (int k = 0; k < 2; ++k)
    if (BattleRoyalSlotOfBase(g, base) == k) FreeBattleRoyalSlot(g, k);
  // Comes last because the participants above are read from the record it empties.
  DropMatchBeingShown(g, s);
  return true;
}

void DropMatchBeingShown(Game& g, ShowScreens& s) {
  ClearMatchRecord(g.matches, static_cast<std::size_t>(std::max(0, g.show.thismatchnum)));
  BookingModel& b = s.booking;
  b.detailsVisible = false;
  b.matchnumVisible = false;
  b.clearButtonsVisible = false;
  b.step = WizardStep::None;
  b.slotHint = true;
  b.Label13Visible = true;
  b.List1.clear();
  EnableSlotsUpToNumberOfMatches(b, g.show.numofmatches);
}

bool ClearShow(Game& g, ShowScreens& s, Prompter& prompter) {
  if (!prompter.Ask("Are you sure you want to clear all matches booked so far?", BoxIcon::None)) return false;
  ResetCard(g);
  ClearShowScreen(g, s);
  return true;
}

bool FeudsViewAllowed(const Game& g, Prompter& prompter) {
  const auto r = PlayerRecord(g);
  // Without a player promotion record the view is allowed.
  if (r && At(g.promotions, *r + prom::Level) == "1") {
    prompter.Message("Feuds are only available when you have a weekly show.", BoxIcon::Information);
    return false;
  }
  return true;
}

std::optional<HistoryLists> PrepareHistoryView(const GameFolder& folder, Prompter& prompter) {
  ResultsHistory history;
  if (!history.Read(folder.Root() / kResultsHistoryFile)) {
    prompter.Message(kNoHistoryYet, BoxIcon::None);
    return std::nullopt;
  }
  HistoryLists h;
  h.years = history.Years();
  // With no years the show list stays empty.
  if (!h.years.empty()) h.shows = history.ShowsOf(h.years.front());
  return h;
}

}  // namespace tb
