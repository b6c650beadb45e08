#pragma once
// The entrance trivia of the timed-entry battle royal: on one day of the shipped world the
// commentary may follow an entrant's announcement with a line or two about past editions of
// the event. The lines live in a table written by tools/make_content.py.
#include <span>
#include <string>
#include <string_view>

namespace tb {

struct Game;
struct BattleRoyals;
class Rng;

// A fact about the winner who entered at `entry`, and the line after it (the spacer "   ", or
// for entry 30 the line naming the winners).
struct EntryTrivia {
  int entry;
  std::string_view fact, second;
};
// A line about last year's showing of one ring name.
struct NameTrivia {
  std::string_view name, line;
};

struct EntranceTriviaTable {
  std::string_view firstA, firstB;  // entry 1: the two facts about winners from the number one spot
  std::span<const EntryTrivia> entries;
  std::span<const NameTrivia> names;
  // The gate: the player's promotion key, and the wildcard patterns of today and of the day the
  // game began.
  std::string_view promotion, todayPattern, startPattern;
};

const EntranceTriviaTable& ShippedEntranceTrivia();

// The two lines of entry 1's alternatives after their fact.
std::string FirstEntryFollowUpA(const std::string& name);
std::string FirstEntryFollowUpB(const std::string& name);

// True when the day asks for trivia: the player runs the table's promotion, today matches its
// day and the game began on its start day.
bool EntranceTriviaDay(const Game& g, const EntranceTriviaTable& t = ShippedEntranceTrivia());

// Appends up to two trivia lines for entrant `wrestlername` at `entryNumber` to the commentary of
// battle royal `whichRoyal` (1 or 2; any other number appends nothing). Entry 1 always gives one
// alternative of two lines; entries with a fact give it with chance 1 in 5; otherwise an exact
// (case-sensitive) name key gives its line.
void EntranceTrivia(BattleRoyals& royals, Rng& rng, int entryNumber, const std::string& wrestlername, int whichRoyal,
                    const EntranceTriviaTable& t = ShippedEntranceTrivia());

}  // namespace tb
