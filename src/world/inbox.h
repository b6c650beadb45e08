#pragma once
// The player's mail (Game::newslist): deleting messages and the answers to the four kinds that
// wait for one (buy-out offers, release requests, training-camp prospects, accepted signings).
// Every answer removes its message; the inbox screen then rebuilds itself.
#include <cstddef>
#include <string>

#include "data/text.h"

namespace tb {

struct Game;
class Prompter;
class Rng;

// True when a whole message starts at `index`.
bool IsMessage(const List& newslist, std::size_t index);
// A message waits for an answer: one of the four kinds, with days left.
bool WaitsForAnswer(const List& newslist, std::size_t index);
// The player opens the message at `index`: it is marked "Read" and one unsaved change counted.
// An index that starts no whole message changes nothing.
void MarkRead(Game& g, std::size_t index);
// Removes the 12 entries of the message at `index`; the ones after it move up. An index that
// starts no whole message removes nothing.
void deletemessage(List& newslist, std::size_t index);
// Keeps, in order, the live messages that are unread or still wait for a reply.
void deleteallread(List& newslist);

// The answers, each given the index of the open message.
// "Complete": the accepted offer becomes a contract with the player, the old employer loses
// the worker (and his titles and posts there), the buy-out is paid.
void completesigning(Game& g, Prompter& prompter, std::size_t index);
// "Withdraw": the accepted offer is dropped.
void withdrawsigning(Game& g, Prompter& prompter, std::size_t index);
// "Show Me" and "Not Interested" on a prospect: the message goes; the prospect stays in maindata
// (the trainee screen shows it after "Show Me").
void showtrainee(Game& g, std::size_t index);
void droptrainee(Game& g, std::size_t index);
// "Yes" / "No" to a release request; they act only while the worker is still the player's.
void grantrelease(Game& g, Prompter& prompter, std::size_t index);
void refuserelease(Game& g, std::size_t index);
// "Accept" / "Decline" a rival's buy-out offer.
void acceptbuyoutoffer(Game& g, Prompter& prompter, Rng& rng, std::size_t index);
void declinebuyoutoffer(Game& g, Prompter& prompter, std::size_t index);

}  // namespace tb
