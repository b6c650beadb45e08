#pragma once
// The player's pending contract offers (Game::negotiations): one record of 10 texts per offer.
#include <cstddef>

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
