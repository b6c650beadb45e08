#pragma once
// Promotion relations (Game::promrel): one record of 12 texts per pair of promotions, the two
// keys, each side's relation towards the other ("OWN", "UMB", "DEV", "1", "2", "3" or "-"), the
// month counters and the workers each side has used of the other this month.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/text.h"

namespace tb {

struct Game;

namespace promrel {
inline constexpr std::size_t kStride = 12;
inline constexpr std::size_t PromotionA = 0;
inline constexpr std::size_t PromotionB = 1;
inline constexpr std::size_t AToB = 2;  // the relation of A towards B
inline constexpr std::size_t BToA = 3;  // the relation of B towards A
inline constexpr std::size_t Spare4 = 4;
inline constexpr std::size_t Spare5 = 5;
inline constexpr std::size_t MonthCount1 = 6;
inline constexpr std::size_t MonthCount2 = 7;
inline constexpr std::size_t BWorkersUsedCount = 8;
inline constexpr std::size_t BWorkersUsedNames = 9;   // each name between "<" and ">", "-" for none
inline constexpr std::size_t AWorkersUsedCount = 10;
inline constexpr std::size_t AWorkersUsedNames = 11;  // as above
static_assert(AWorkersUsedNames + 1 == kStride);
}  // namespace promrel

// The promotions that `own` owns or sits under, in table order, one per whole record that pairs
// `own` with another key and gives `own`'s side "OWN" or the other side "UMB". Keys are not
// checked against the promotions table and may repeat.
std::vector<std::string> RelatedPromotions(const List& relations, std::string_view own);

// How `own` stands towards `other` in one record of the pair, read from `own`'s side: its own
// relation, the other side's, and how many of `other`'s workers `own` used this month.
struct PairSides {
  std::string ourSide, theirSide, usedCount;
};
// Every record of the pair (`own`, `other`), in either orientation, in table order.
std::vector<PairSides> PairRecords(const List& relations, std::string_view own, std::string_view other);

// Records that `own` used `worker` of `other` this month: in every record of the pair the name
// joins `own`'s used-names list, and its count rises, unless the name is there already (names
// compare as plain text, whatever characters they hold).
void RecordWorkerUsed(List& relations, std::string_view own, std::string_view other, std::string_view worker);

// Day 1: the monthly counts and lists of workers used between promotions start again, and both
// month counters go up by one.
void promrelreset(Game& g);

}  // namespace tb

namespace tb {
// The relation of `promotion1` towards `promotion2` as stored ("OWN", "UMB", "DEV", "1", "2",
// "3", "-"), the later of two matching records winning; "" when no record pairs them.
std::string FindRelationship(const List& relations, std::string_view promotion1, std::string_view promotion2);
}  // namespace tb
