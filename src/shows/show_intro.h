#pragma once
// The words before the first match: the announcers' opening lines of a televised weekly A-Show
// or a Big Show, and the intro screen's paragraph about the crowd and the main event.
#include <string>

#include "data/ports.h"

namespace tb {

struct Game;

// "a" or "an" for a word, by its first letter in lower case ("" takes "a").
std::string Article(const std::string& word);

// The hall as the show's words put it: where the crowd sits by the share of the seats it fills
// (percent; "at the half-empty <hall> in <town>"), and the weekly show's welcome before a sold-out
// hall. A hall's name must read in each of them.
std::string CrowdAtHall(int attendancePercent, const std::string& hall, const std::string& town);
std::string SoldOutWelcome(const std::string& show, const std::string& hall, const std::string& town);

// Appends the "-OPENING-" block to Game::commentary for a televised Primary Show or a Big Show,
// and keeps the flags that make the look back and the road ahead said once.
void CreateOpeningCommentary(Game& g, Rng& rng);

// The intro screen's paragraph: the crowd's mood and size, the venue, whose stars, and on a Big
// Show the main event.
std::string CreateShowIntroText(const Game& g);

}  // namespace tb
