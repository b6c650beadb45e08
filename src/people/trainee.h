#pragma once
// The training camp's prospect signed as a new worker of the player's promotion: the offer's
// defaults, its checks and the signing.
#include <string>
#include <string_view>

#include "data/typed_name.h"

namespace tb {

struct Game;
class Prompter;
class Rng;

// The contract offer being prepared for the pending trainee.
struct TraineeOffer {
  std::string ringName, longName, shortName, finisher;
  std::string finisherType = "Pin";  // "Pin", "Submission", "Top Rope"
  std::string faceHeel = "Face";     // "Face", "Heel"
  std::string role = "Wrestling";    // "Wrestling", "Non-Wrestling"
};

// The longest names the offer's boxes take.
inline constexpr std::size_t kRingNameLimit = 50, kLongNameLimit = 70, kShortNameLimit = 15;
// A typed box of the offer through the names' check, cut to the box's limit; empty is left to
// the offer's own messages.
enum class TraineeBoxKind { Ring, Long, Short, Finisher };
TypedName TraineeBox(std::string_view typed, TraineeBoxKind box);

// True while a trainee waits; otherwise the player is told so.
bool TraineeWaiting(const Game& g, Prompter& prompter);

// The defaults from the pending trainee and one drawn finisher suggestion for his ring style.
TraineeOffer defaulttraineeoffer(const Game& g, Rng& rng);
// The checks in their order, each failing one shown as a warning; true when none failed. With
// no trainee pending, only that is said.
bool checktraineeoffer(const Game& g, Prompter& prompter, const TraineeOffer& offer);
// Creates the new worker (one entry on each roster list) and his win/loss row, applies the
// rating rule, tells the player and clears the pending trainee. Refuses (false) without a
// pending trainee.
bool signtrainee(Game& g, Prompter& prompter, const TraineeOffer& offer);

}  // namespace tb
