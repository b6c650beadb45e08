#pragma once
// The card of the show being booked and played: Game::matches, ten match records of twenty text
// entries (always 200 entries). A match is named by its base 0, 20, ..., 180; a field is
// base + offset. Beside it: the vocabulary of match types (participants, sides, genders and the
// titles each can carry) and of win types.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/text.h"

namespace tb {

struct Game;

namespace card {
inline constexpr std::size_t kRecordSize = 20;
inline constexpr int kMatchCount = 10;
inline constexpr std::size_t kEntries = kRecordSize * kMatchCount;

enum Field : std::size_t {
  Number = 0,       // the slot number "1".."10"; "" = slot free
  Type = 1,         // a MatchType name
  Stipulation = 2,  // "None" or a stipulation name
  Title = 3,        // "None" or the Championships.Name at stake
  Winner = 4,       // "Auto", a participant, or a side's display name
  WinType = 5,      // a WinType
};
// Participant k (1..10) and side name k (1..4).
constexpr std::size_t Participant(int k) { return 5 + static_cast<std::size_t>(k); }
constexpr std::size_t TeamName(int k) { return 15 + static_cast<std::size_t>(k); }
// The base of match n (1..10) and the slot number of a base.
constexpr std::size_t MatchBase(int n) { return kRecordSize * static_cast<std::size_t>(n - 1); }
constexpr int SlotOfBase(std::size_t base) { return static_cast<int>(base / kRecordSize) + 1; }
}  // namespace card

// The battle royal slot's "free" number.
inline constexpr const char* kFreeBattleRoyalSlot = "500";

// One row of the match type table, in booking order.
struct MatchTypeInfo {
  std::string_view name;
  int ParticipantsNeeded = 0;     // 0 for "Battle Royal" (entrants live on its set-up screen)
  std::array<int, 6> sides{};     // participants per side, in pick order; 0 = no such side
  int sideNames = 0;              // how many of Team1Name..Team4Name the booking fills
  std::string_view genders;       // 'M' / 'F' per pick position ("" for "Battle Royal")
  std::string_view titleKindTag;  // "<TYP=SING>", "<TYP=TAG>", "<TYP=TRIO>" or "" (no title)
  std::string_view titleGenderTag;  // "<GEN=M>", "<GEN=F>", "<GEN=A>" (intergender, battle royal) or ""

  int SideCount() const;
  // The gender ("Male"/"Female") the participant at pick position k (1-based) must have.
  std::string GenderAt(int k) const;
  // The title step's wanted kind: "Singles", "Tag Team", "Trios" or "".
  std::string TitleKind() const;
  // The title step's wanted gender: "Male", "Female", "All" or "".
  std::string TitleGender() const;
};

inline constexpr int kMatchTypeCount = 25;
// The 25 match types in booking order; the last is "Battle Royal".
std::span<const MatchTypeInfo> MatchTypes();
const MatchTypeInfo* FindMatchType(std::string_view name);

// One against one / two against two, of any gender ("Intergender Match" and "Intergender Tag
// Team" included).
bool SinglesKind(std::string_view type);
bool TagKind(std::string_view type);
// The same of one gender only: "Singles" or "Women's Match"; "Tag Team" or "Women's Tag Team".
bool SameGenderSingles(std::string_view type);
bool SameGenderTag(std::string_view type);

inline constexpr std::array<std::string_view, 3> kWinTypes = {"Auto", "Normal", "DQ"};

// A match record's fields as booking writes them; the slot number comes from where it is written.
struct MatchEntry {
  std::string type, stipulation, title, winner, wintype;
  std::array<std::string, 10> participants;  // Participant1..10, in pick order
  std::array<std::string, 4> sideNames;      // Team1Name..Team4Name
};

// The one writer of the card: slot n's (1..10) whole record, its number included. Booking writes
// the slot as its wizard goes: the number alone when it starts, each participant as picked, the
// side names, then the match itself (which the battle royal set-up writes the same way).
void WriteMatch(List& matches, int n, const MatchEntry& entry);
// Empties the card (200 "") and frees both battle royal slots.
void ResetCard(Game& g);
// The number of matches the card is booked for, held to 1..10.
void SetNumberOfMatches(Game& g, int count);
// Slot n (1..10) becomes the match being booked (show.thismatchnum takes its base); false, and
// nothing changed, for a slot outside the card.
bool SelectCardSlot(Game& g, int n);
// Empties the twenty entries of one record.
void ClearMatchRecord(List& matches, std::size_t base);
// Whether slot n (1..10) is in use: its Number field is not "".
bool SlotInUse(const List& matches, int n);
// Whether slot n (1..10) holds a whole booked match: the win type is the last field booking
// writes, so a slot whose wizard is still open has its number but no win type.
bool MatchBooked(const List& matches, int n);
// Whether every slot up to numofmatches holds a booked match: the show may be confirmed.
bool CardComplete(const Game& g);

// Participant k (1..10) of the match at `base`, "" where none is picked.
const std::string& MatchParticipant(const Game& g, std::size_t base, int k);

// The title line of a booked record: the stipulation's heading and the title at stake.
std::string MatchTitleLine(const Game& g, std::size_t base);

}  // namespace tb
