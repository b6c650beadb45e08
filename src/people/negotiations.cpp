/*
 * Maintains the player's pending contract offers, a flat table of ten-field records keyed by the
 * worker name at WorkerName. DropOffersOf removes every offer to a worker and turns his still-open
 * "SIGNEE" inbox messages into lapsed information notes.
 */
#include "people/negotiations.h"

#include "data/game.h"
#include "data/news.h"

namespace tb {

namespace ng = negotiation;

// Only whole records are examined; a trailing partial record is never matched.
bool HasNegotiation(const List& n, std::string_view worker) {
  for (std::size_t b = 0; b + ng::kStride <= n.size(); b += ng::kStride)
    if (n[b + ng::WorkerName] == worker) return true;
  return false;
}

// Returns how many records were removed. When none match, the table is left untouched; otherwise
// it is rebuilt with any partial tail kept at the end.
std::size_t RemoveNegotiations(List& n, std::string_view worker) {
  List kept;
  std::size_t b = 0, removed = 0;
  for (; b + ng::kStride <= n.size(); b += ng::kStride) {
    if (n[b + ng::WorkerName] == worker) {
      ++removed;
      continue;
    }
    kept.insert(kept.end(), n.begin() + static_cast<std::ptrdiff_t>(b),
                n.begin() + static_cast<std::ptrdiff_t>(b + ng::kStride));
  }
  if (removed == 0) return 0;
  kept.insert(kept.end(), n.begin() + static_cast<std::ptrdiff_t>(b), n.end());
  n = std::move(kept);
  return removed;
}

// Renames every matching record in place, leaving the order unchanged.
void RenameNegotiations(List& n, std::string_view oldName, const std::string& newName) {
  for (std::size_t b = 0; b + ng::kStride <= n.size(); b += ng::kStride)
    if (n[b + ng::WorkerName] == oldName) n[b + ng::WorkerName] = newName;
}

void DropOffersOf(Game& g, const std::string& worker) {
  RemoveNegotiations(g.negotiations, worker);
  List& in = g.newslist;
  for (std::size_t m = 0; m + inbox::kStride <= in.size(); m += inbox::kStride) {
    if (in[m + inbox::MsgType] != "SIGNEE" || in[m + inbox::EmailInfo1] != worker) continue;
    const std::string& days = in[m + inbox::ExpireDays];
    // Messages with an expiry of "0" or empty are already closed and are left as they are.
    if (days == "0" || days.empty()) continue;
    // Closed as information, so the daily lapse does not rewrite the note.
    in[m + inbox::MsgPart2] = "(" + worker + " is now a free agent, so this offer has lapsed.)";
    in[m + inbox::MsgPart3] = "";
    in[m + inbox::MsgType] = "INFO";
    in[m + inbox::ExpireDays] = "0";
  }
}

}  // namespace tb
