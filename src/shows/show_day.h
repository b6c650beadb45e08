#pragma once
// The start of a show day: "Go To Show" picks today's show, fills the show context, checks that
// the roster can carry the show (making it All-Brand or cancelling it, with penalties) and says
// whether the venue screen opens. The screens only forward the click and show the outcome.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

// ---- The show context -------------------------------------------------------------------------

// Empties the card (200 entries) and both battle royal slots.
void ResetShowCard(Game& g);
// The fills of the three kinds of show; r is the base index of the player's promotion record.
// The promotion facts (sizeoffed, rostersplit) must already be in the context.
void FillWeeklyShowContext(Game& g, std::size_t r, std::size_t slot);  // slot offset 12, 19, 26, 33
void FillHouseShowContext(Game& g, std::size_t r);
void FillBigShowContext(Game& g, std::size_t r);
// Copies the level, split and brand names of the player's promotion into the context.
void CopyPromotionFacts(Game& g, std::size_t r);
// Sets posinpromslist and runs the fill of today's show; leaves nextshowtype "" when there is none.
void ChooseTodaysShow(Game& g, std::size_t r);

// ---- Availability and cancellation ------------------------------------------------------------

inline constexpr int kRegularShowMinimum = 10;
inline constexpr int kBigShowMinimum = 14;

struct AvailableCount {
  int all = 0;    // available over all brands, plus today's one-off bookings
  int brand = 0;  // available for the brand asked (equal to `all` for "All")
};
AvailableCount CountAvailableWrestlers(const Game& g, std::string_view brand);

// The kinds of show cancelled by one click.
struct CancelFlags {
  bool PrimaryShowCancelled = false;
  bool SecondaryShowCancelled = false;
  bool BigShowCancelled = false;
  bool HouseShowCancelled = false;
  bool Any() const { return PrimaryShowCancelled || SecondaryShowCancelled || BigShowCancelled || HouseShowCancelled; }
};
// Charges the cancellations: promoter rating, momentum and today's weekly slot qualities, the
// figures' moves naming `shows` (the show cancelled, or "<show> and <show>").
// maindata.CancelledShowCount must already count them.
void CancelledShowPenalty(Game& g, const CancelFlags& flags, std::string_view shows);

// ---- "Go To Show" -----------------------------------------------------------------------------

enum class ShowDayEnd {
  NoShow,  // nothing to play today; the day is released to "Next Day"
  Venue,   // the show goes on: open the venue screen
  Home,    // a show was cancelled: stay on the home screen
};

struct GoToShowResult {
  ShowDayEnd end = ShowDayEnd::NoShow;
  CancelFlags cancelled;
};

// The whole click. Messages go through the prompter; everything else is left in `g`.
GoToShowResult GoToShow(Game& g, Prompter& prompter);

// ---- Hand-over to the venue screen ------------------------------------------------------------

struct VenueHeading {
  std::string heading;         // "Choose Venue"
  std::string showName;        // the show's line
  std::string header2;         // heading of the last-attendance line
  std::string lastAttendance;  // "##,##0" or "Unknown"
  std::string balance;         // "$" and the balance
};
// The captions of the venue screen for the show in the context.
VenueHeading VenueScreenHeading(const Game& g);
// What the hand-over does to the context: the match ratings are emptied.
void PrepareVenueHandOver(Game& g);
// The day's Big Show after its earlier show's results: an empty card, the Big Show's context and
// the hand-over to its venue screen.
void StartBigShowAfterShow(Game& g);

}  // namespace tb
