/*
 * Reads and updates the flat promotion-relations list, walking it in whole records of kStride
 * texts and skipping any partial record left at the end. RelatedPromotions and FindRelationship
 * only read, matching keys on either side of a record. PairRecords flips each matching record so
 * the caller's promotion is always read as "our" side. RecordWorkerUsed and promrelreset change
 * the same monthly count and name slots in place.
 */
#include "data/promrel.h"

#include "data/game.h"

namespace tb {

std::vector<std::string> RelatedPromotions(const List& relations, std::string_view own) {
  namespace pr = promrel;
  std::vector<std::string> related;
  // The loop only visits whole records: with 25 texts, records start at 0 and 12, and the text at
  // 24 is never read.
  for (std::size_t r = 0; r + pr::kStride <= relations.size(); r += pr::kStride) {
    const std::string &a = relations[r + pr::PromotionA], &b = relations[r + pr::PromotionB];
    const std::string &aToB = relations[r + pr::AToB], &bToA = relations[r + pr::BToA];
    // With `own` on side A, B is taken when A's relation is "OWN" or B's is "UMB"; the else branch
    // mirrors this for `own` on side B.
    if (a == own && (aToB == "OWN" || bToA == "UMB")) related.push_back(b);
    else if (b == own && (bToA == "OWN" || aToB == "UMB")) related.push_back(a);
  }
  return related;
}

std::vector<PairSides> PairRecords(const List& relations, std::string_view own, std::string_view other) {
  namespace pr = promrel;
  std::vector<PairSides> found;
  for (std::size_t r = 0; r + pr::kStride <= relations.size(); r += pr::kStride) {
    const std::string &a = relations[r + pr::PromotionA], &b = relations[r + pr::PromotionB];
    // A record pairing a promotion with itself reads as direct only.
    if (a == own && b == other)
      found.push_back({relations[r + pr::AToB], relations[r + pr::BToA], relations[r + pr::BWorkersUsedCount]});
    // The a != b test stops a self-pair record from being added a second time, reversed.
    if (a == other && b == own && a != b)
      found.push_back({relations[r + pr::BToA], relations[r + pr::AToB], relations[r + pr::AWorkersUsedCount]});
  }
  return found;
}

void RecordWorkerUsed(List& relations, std::string_view own, std::string_view other, std::string_view worker) {
  namespace pr = promrel;
  // Wrapping the name in angle brackets stops partial matches: "<Al>" is not found inside
  // "<Alan>".
  const std::string tag = "<" + std::string(worker) + ">";
  auto record = [&](std::size_t count, std::size_t names) {
    // A name that is already listed changes neither the list nor the count, so the count rises
    // once for each new name.
    if (Contains(relations[names], tag)) return;
    relations[names] += tag;
    relations[count] = Str(IntVal(relations[count]) + 1);
  };
  for (std::size_t r = 0; r + pr::kStride <= relations.size(); r += pr::kStride) {
    const std::string a = relations[r + pr::PromotionA], b = relations[r + pr::PromotionB];
    if (a == own && b == other) record(r + pr::BWorkersUsedCount, r + pr::BWorkersUsedNames);
    // A self-pair record matches both tests, so a != b makes it count only once.
    if (a == other && b == own && a != b) record(r + pr::AWorkersUsedCount, r + pr::AWorkersUsedNames);
  }
}

void promrelreset(Game& g) {
  namespace pr = promrel;
  List& p = g.promrel;
  for (std::size_t b = 0; b + pr::kStride <= p.size(); b += pr::kStride) {
    // Every record's counts go back to "0" and its name lists to "-", which is the state
    // RecordWorkerUsed appends to.
    p[b + pr::BWorkersUsedCount] = "0";
    p[b + pr::BWorkersUsedNames] = "-";
    p[b + pr::AWorkersUsedCount] = "0";
    p[b + pr::AWorkersUsedNames] = "-";
    // Both month counters are advanced as numbers, so "5" becomes "6".
    p[b + pr::MonthCount1] = Str(IntVal(p[b + pr::MonthCount1]) + 1);
    p[b + pr::MonthCount2] = Str(IntVal(p[b + pr::MonthCount2]) + 1);
  }
}

}  // namespace tb

namespace tb {
std::string FindRelationship(const List& relations, std::string_view promotion1, std::string_view promotion2) {
  std::string found;
  for (std::size_t b = 0; b + promrel::kStride <= relations.size(); b += promrel::kStride) {
    const std::string& a = relations[b + promrel::PromotionA];
    const std::string& other = relations[b + promrel::PromotionB];
    // Assigning on each match means a later record replaces an earlier one, so the last match in
    // table order is returned.
    if (a == promotion1 && other == promotion2) found = relations[b + promrel::AToB];
    else if (a == promotion2 && other == promotion1) found = relations[b + promrel::BToA];
  }
  return found;
}
}  // namespace tb
