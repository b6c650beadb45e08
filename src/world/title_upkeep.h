#pragma once
// The daily and weekly upkeep of championships: the Friday review of the player's title values
// and the daily count of reigns with the front office's word on a new longest reign.
namespace tb {

struct Game;

// Fridays: each of the player's titles gains or loses value by its holders, and an upper-card
// singles title by how often it is defended (with the front office's message); kept in 1..100.
void beltvalues(Game& g);
// Every day: one more day for every held title; a reign of the player's that has just passed
// its title's record brings a "New Record" message.
void recordreignupdate(Game& g);

// The Friday review's word on how often an upper-card singles reign of `reign` days with
// `defences` defences is defended. A count that reads as 0 is taken as "0".
enum class TitleDefences { None, TooMany, TooLess };
TitleDefences DefenceVerdict(long long reign, long long defences);

}  // namespace tb
