#pragma once
// The owner of the player's promotion: the Saturday review with its six-week evaluation and the
// evaluation's weekly count-down, and the scripted e-mails of a career's first fortnight.
#include <optional>
#include <string>

namespace tb {

struct Game;

// Workers of the player's promotion who could step into the ring today: not a non-worker, not
// retired, not injured.
long long ActiveRosterCount(const Game& g);

// Saturdays: one week less of a running evaluation; the weekly review follows in the day's table.
void evaluationcountdown(Game& g);
// Saturdays (after the evaluation count-down): the five verdicts on shows, Big Shows, morale,
// titles and feuds change the rating and momentum and are queued as one "Weekly Review" item; then
// the evaluation starts, counts down, or passes or fires the player.
void WeeklyReview(Game& g);

// The venue size the owner suggests for an expected crowd: his words and the seats they mean.
struct VenueAdvice {
  std::string text;       // "between 1,000 and 1,500 capacity"
  double fromSeats = 0;
  double toSeats = 0;     // 0: no upper bound
};
VenueAdvice SuggestedVenueSize(double expected);
// The suggestion for today's first show (the weekly slots, then the Big Show), or for the day's
// Big Show alone; nullopt on a day without such a show.
std::optional<VenueAdvice> TodaysVenueAdvice(const Game& g, bool bigShow);

// The owner's messages due on the career day maindata.DaysInCharge: the founding notes, the
// venue suggestion of days 0 to 7, momentum on day 8 and feuds on day 15. Stateless: the day
// counter never repeats, so no message does.
void CreateOwnerEmail(Game& g);

}  // namespace tb
