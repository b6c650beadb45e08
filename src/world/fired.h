#pragma once
// The end of a career: the last news item of the game, whose button ends it.
#include <string_view>

namespace tb {

struct Game;

// Queues the dismissal item: heading the player's name and " Fired", the message, the closing
// line and an "End Game" button. The caller has already set maindata.EvaluationStatus to "x".
void GetFired(Game& g, std::string_view message);

// True for the heading of a dismissal item: pressing its button ends the game.
bool IsFiredHeading(const Game& g, std::string_view header);

}  // namespace tb
