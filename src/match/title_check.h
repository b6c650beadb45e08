#pragma once
// After a match with a title at stake: the title stays with its holder or changes hands, with
// its reign, record, history, value and, for an unworthy new top champion, the public's reaction.
#include <cstddef>

namespace tb {

struct Game;

// Checks the match whose record starts at `base` (0, 20, ..., 180). Sets Game::show.titlechange
// ("No" retained, "Yes" changed) and the match's ChampionText line; a match without a title, or
// whose title no championship carries any more, changes nothing.
void titlecheck(Game& g, std::size_t base);

// The title check of every match of the card not checked yet (its `titlechecks` entry "N") and
// not won by disqualification, as when the show goes straight to its results.
void SettleRemainingMatches(Game& g);

}  // namespace tb
