#pragma once
// The player's pending contract offers (Game::negotiations): one record of 10 texts per offer.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "data/text.h"

namespace tb::negotiation {

inline constexpr std::size_t kStride = 10;
inline constexpr std::size_t WorkerName = 0;
inline constexpr std::size_t FromPromotion = 1;
inline constexpr std::size_t Wages = 2;
inline constexpr std::size_t Role = 3;
inline constexpr std::size_t Expires = 4;
inline constexpr std::size_t DispositionOrIndy = 5;
inline constexpr std::size_t Outcome = 6;  // "4" accepted, "3" refused, "5" accepted signing answered
inline constexpr std::size_t DaysWaiting = 7;
inline constexpr std::size_t BuyOutOrMoraleBonus = 8;
inline constexpr std::size_t ReplyText = 9;
static_assert(ReplyText + 1 == kStride);

}  // namespace tb::negotiation

namespace tb {

struct Game;

// True when the worker has a pending offer (any outcome).
bool HasNegotiation(const List& negotiations, std::string_view worker);
// Removes every record of the worker; the records behind move up in order. A partial record at
// the end of a damaged table is left as it is. Returns how many records went.
std::size_t RemoveNegotiations(List& negotiations, std::string_view worker);
// A worker's ring name changed: his records follow him.
void RenameNegotiations(List& negotiations, std::string_view oldName, const std::string& newName);

// The worker left the player's reach (expiry, release): his pending offers are dropped and an
// accepted signing still waiting in the inbox is closed, so "Complete" can no longer sign him.
void DropOffersOf(Game& g, const std::string& worker);
// The same for many workers at once, in one pass over the offers and one over the inbox.
void DropOffersOf(Game& g, const std::unordered_set<std::string>& workers);

// One pending offer by its fields, in the table's texts.
struct PendingOffer {
  std::string workerName, fromPromotion, wages, role, expires, dispositionOrIndy, outcome, daysWaiting,
      buyOutOrMoraleBonus, replyText;
};
// Files the offer as a new record at the end of the table: the one writer of a pending offer,
// whichever screen makes it.
void FileNegotiation(List& negotiations, const PendingOffer& offer);

}  // namespace tb
