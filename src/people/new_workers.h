#pragma once
// Workers the game invents: the training camp's prospects, offered to the player through the
// inbox, and the free agents who enter the world on the 10th and the 20th.
namespace tb {

struct Game;
class Rng;

// One attempt at a prospect: the pending trainee (maindata.TraineeName ..) and a "New Prospect"
// message, or, when the drawn name is taken, no trainee pending and no message.
void newprospect(Game& g, Rng& rng);
// One new free agent at the end of the roster, or nobody when the drawn name is taken.
void generatewrestler(Game& g, Rng& rng);

}  // namespace tb
