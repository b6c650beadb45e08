/*
 * The negotiations table is a flat List of fixed-width records of ng::kStride fields. These
 * functions find, append, rename and remove records by worker name, scanning only whole records
 * and leaving a trailing partial record in place. DropOffersOf also rewrites the inbox: a still
 * open SIGNEE message about a dropped worker becomes an information note, so that deal can no
 * longer be completed.
 */
#include "people/pending_offers.h"

#include "data/game.h"
#include "data/news.h"
#include "data/typed_name.h"

namespace tb {

namespace ng = negotiation;

bool HasNegotiation(const List& n, std::string_view worker) {
  for (std::size_t b = 0; b + ng::kStride <= n.size(); b += ng::kStride)
    if (n[b + ng::WorkerName] == worker) return true;
  return false;
}

namespace {

// Keeps the records whose worker `gone` does not name, in order; a partial tail stays.
template <typename Gone>
std::size_t RemoveRecords(List& n, Gone gone) {
  // Compacts in place: `to`, where the next kept record goes, never passes `b`, so a move never
  // overwrites an unread record. Example: with records A, B, C and B removed, C moves into B's
  // slot, the size shrinks by one stride, and the result is 1.
  std::size_t to = 0, b = 0, removed = 0;
  for (; b + ng::kStride <= n.size(); b += ng::kStride) {
    if (gone(n[b + ng::WorkerName])) {
      ++removed;
      continue;
    }
    if (to != b)
      for (std::size_t f = 0; f < ng::kStride; ++f) n[to + f] = std::move(n[b + f]);
    to += ng::kStride;
  }
  // Trailing fields too few for a record are shifted down behind the kept records.
  for (; b < n.size(); ++b, ++to)
    if (to != b) n[to] = std::move(n[b]);
  n.resize(to);
  return removed;
}

}  // namespace

std::size_t RemoveNegotiations(List& n, std::string_view worker) {
  return RemoveRecords(n, [&](const std::string& w) { return w == worker; });
}

void RenameNegotiations(List& n, std::string_view oldName, const std::string& newName) {
  if (!IsWorldKey(oldName) || !IsWorldKey(newName)) return;  // an empty name would match every nameless record
  for (std::size_t b = 0; b + ng::kStride <= n.size(); b += ng::kStride)
    if (n[b + ng::WorkerName] == oldName) n[b + ng::WorkerName] = newName;
}

// The single-name form builds a one-element set and goes through the set version.
void DropOffersOf(Game& g, const std::string& worker) { DropOffersOf(g, std::unordered_set<std::string>{worker}); }

void DropOffersOf(Game& g, const std::unordered_set<std::string>& workers) {
  if (workers.empty()) return;
  RemoveRecords(g.negotiations, [&](const std::string& w) { return workers.count(w) > 0; });
  List& in = g.newslist;
  for (std::size_t m = 0; m + inbox::kStride <= in.size(); m += inbox::kStride) {
    if (in[m + inbox::MsgType] != "SIGNEE" || !workers.count(in[m + inbox::EmailInfo1])) continue;
    const std::string& days = in[m + inbox::ExpireDays];
    // Messages that have already expired ("0") or have no expiry are left untouched.
    if (days == "0" || days.empty()) continue;
    // Closed as information, so the daily lapse does not rewrite the note.
    in[m + inbox::MsgPart2] = "(" + in[m + inbox::EmailInfo1] + " is now a free agent, so this offer has lapsed.)";
    in[m + inbox::MsgPart3] = "";
    in[m + inbox::MsgType] = "INFO";
    in[m + inbox::ExpireDays] = "0";
  }
}

// Appends one record at the end, each field placed by its ng index; DaysWaiting is stored as
// given, and contractofferreplies adds one to it each day.
void FileNegotiation(List& n, const PendingOffer& o) {
  const std::size_t b = n.size();
  n.resize(b + ng::kStride);
  n[b + ng::WorkerName] = o.workerName;
  n[b + ng::FromPromotion] = o.fromPromotion;
  n[b + ng::Wages] = o.wages;
  n[b + ng::Role] = o.role;
  n[b + ng::Expires] = o.expires;
  n[b + ng::DispositionOrIndy] = o.dispositionOrIndy;
  n[b + ng::Outcome] = o.outcome;
  n[b + ng::DaysWaiting] = o.daysWaiting;
  n[b + ng::BuyOutOrMoraleBonus] = o.buyOutOrMoraleBonus;
  n[b + ng::ReplyText] = o.replyText;
}

}  // namespace tb
