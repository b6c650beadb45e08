#pragma once
// The end of a career: the last news item of the game, whose button ends it.
#include <optional>
#include <string>
#include <string_view>

namespace tb {

struct Game;

// A ranking position with its ordinal suffix: 1st, 2nd, 3rd, 4th, 11th, 22nd, 111th; "" below 1.
std::string RankText(long long rank);

// Queues the dismissal item: heading the player's name and " Fired", the message, the career
// summary (each sentence only when its facts were recorded, the end one with today's rank), the
// closing line and an "End Game" button. The caller has already set maindata.EvaluationStatus to "x".
void GetFired(Game& g, std::string_view message);

// True for the heading of a dismissal item: pressing its button ends the game.
bool IsFiredHeading(const Game& g, std::string_view header);

// The balance below which a promotion of level "1".."6" dismisses its promoter; none for
// another level.
std::optional<long long> DebtLimitOf(const std::string& level);

// Every day: debts beyond the level's limit, or a rating of 1, end the career.
void dismissalcheck(Game& g);

}  // namespace tb
