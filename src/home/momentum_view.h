#pragma once
// The player's promotion momentum as the home screen shows it.
namespace tb {

struct Game;

// Sets Game::momentumText to the player's promotions.Momentum as stored followed by "%".
// Without a record for the player's promotion the text keeps what it held.
void RefreshMomentum(Game& g);

}  // namespace tb
