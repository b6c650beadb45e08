#pragma once
// The planned face/heel turns (Game::turns): six entries per plan, appended whole through one
// writer when the player plans a turn and removed whole when a show carries the turn out; how the
// fans take a turn and what it earns.
#include <cstddef>

namespace tb::turns {
inline constexpr std::size_t kStride = 6;
enum Field : std::size_t {
  Worker = 0,          // the wrestler's name; "" is no plan
  OldDisposition = 1,  // "Face" / "Heel" when planned
  NewDisposition = 2,  // the side turned to
  CardPosition = 3,    // "Upper", "Mid", "Lower" when planned: the weight of the turn with the fans
  TagTeam = 4,         // the wrestler's team when planned, or "no"
  Brand = 5,           // "All", "Brand 1", "Brand 2"; kept equal to the wrestler's brand
};
static_assert(Brand + 1 == kStride);
}  // namespace tb::turns

#include <optional>
#include <string>

#include "data/text.h"

namespace tb {

struct Game;

// One planned turn by its fields, in the table's texts.
struct TurnPlan {
  std::string worker, oldDisposition, newDisposition, cardPosition, tagTeam, brand;
};
// The worker's planned turn (the last plan naming him); nullopt when none is planned.
std::optional<TurnPlan> FindTurnPlan(const Game& g, const std::string& worker);
// Appends the plan as a new record at the end of the table: the one writer of a turn plan.
void AppendTurnPlan(List& turns, const TurnPlan& plan);
// "Turn": plans the worker's turn to the other side for the next show: his card position with the
// player's promotion and his team and brand as they are now (the brand "All" without a roster
// split). False, changing nothing, when no worker has the name or his turn is planned already.
bool PlanTurn(Game& g, const std::string& worker);

// How the fans take one turn: the inbox message naming the wrestler or team, and the bonus it
// earns. A team turn earns more in the upper bands; the message is the same.
struct TurnReaction {
  std::string message;
  long long bonus = 0;
};

// A worker's place on a card by his draw against a promotion's upper-card minimum: "Upper" at the
// minimum or more, "Mid" up to ten below it, "Lower" further down.
std::string CardPosition(double pop, double minDraw);

// The fans' interest in a turn of this card position ("Upper" 60, "Mid" 30, "Lower" 10, else 0),
// never more than the appetite left (maindata.TurnFreshness).
long long TurnInterest(const Game& g, const std::string& cardPosition);
TurnReaction TurnResponse(long long interest, const std::string& name, bool team);
// A told turn's bonus reaches the player's momentum (a move that names the show) and, on a weekly
// show, today's slot quality of that show's kind; all four slot qualities stay at most 100. The
// appetite falls by the interest, never below 1.
void RewardTurn(Game& g, long long bonus, long long interest);
// "Face" becomes "Heel"; anything else becomes "Face".
void FlipAlignment(Game& g, const std::string& name);

}  // namespace tb
