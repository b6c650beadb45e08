#pragma once
// The words before the first match: the announcers' opening lines of a televised weekly A-Show
// or a Big Show, and the intro screen's paragraph about the crowd and the main event.
#include <string>

#include "data/ports.h"

namespace tb {

struct Game;

// "a" or "an" for a word, by its first letter in lower case ("" takes "a").
std::string Article(const std::string& word);

// Appends the "-OPENING-" block to Game::commentary for a televised Primary Show or a Big Show,
// and keeps the flags that make the look back and the road ahead said once.
void CreateOpeningCommentary(Game& g, Rng& rng);

// The intro screen's paragraph: the crowd's mood and size, the venue, whose stars, and on a Big
// Show the main event.
std::string CreateShowIntroText(const Game& g);

}  // namespace tb
