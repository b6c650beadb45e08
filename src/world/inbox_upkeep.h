#pragma once
// The day's work on the inbox: open offers counted down and closed, release requests of unhappy
// workers, and the front office's anniversary and Christmas greetings.
namespace tb {

struct Game;

// Every day: open actions count down; expired bids and signings are withdrawn (the signing's
// pending offer is removed), expired prospects marked. An open release request of a worker who
// has left the player's promotion is withdrawn.
void expireinboxoffers(Game& g);
// Thursdays: every worker of the player below 30 morale (the owner excepted) asks to be released,
// unless his earlier request is still open.
void releaserequests(Game& g);
// Every day: the yearly anniversary of a promotion the player founded, with a look back on the first.
void anniversarymessages(Game& g);
// 25 December: the Christmas greeting.
void christmasmessage(Game& g);

}  // namespace tb
