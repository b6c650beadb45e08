#pragma once
// Tag teams and stables of the player's roster.
namespace tb {

struct Game;

// Day 10: a tag team with one member left on the player's roster is dissolved.
void tagteamcleanup(Game& g);
// Day 17: a stable with fewer than three members on the player's roster is dissolved.
void stablecleanup(Game& g);

}  // namespace tb
