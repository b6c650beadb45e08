/*
 * Checks the position helpers for the main data and promotion records, then the key lookup and
 * file reading built on fixed-stride promotion records. FindPromotion should look only at the
 * first field of each kPromotionStride-sized record, and compare case-sensitively.
 * ReadPromotionFile should accept a file of exactly one record, and clear its output list for
 * every other size tried.
 */
#include "data/promotion.h"

#include <gtest/gtest.h>

#include "data/listfile.h"
#include "data/maindata.h"
#include "support/fakes.h"

namespace tb {
namespace {

// Feud bases run 12 apart (91, 103), so 115 is the third base and gives slot 3. 116 falls between
// bases and gives 0, and so does 211, which lies past slot 10's team-2 name at 210.
TEST(MaindataPositions, GroupFormulasMatchTheFixedPositions) {
  EXPECT_EQ(md::FeudBase(1), 91u);
  EXPECT_EQ(md::FeudBase(2), 103u);
  EXPECT_EQ(md::FeudTeam2Name(10), 210u);
  EXPECT_EQ(md::FeudResultBase(2), 278u);
  EXPECT_EQ(md::FeudResultBaseOf(md::FeudBase(7)), md::FeudResultBase(7));
  EXPECT_EQ(md::FeudExtraBaseOf(md::FeudBase(7)), md::FeudExtraBase(7));
  EXPECT_EQ(md::FeudRatingSum(10), 324u);
  EXPECT_EQ(md::FeudSlotOfBase(115), 3u);
  EXPECT_EQ(md::FeudSlotOfBase(116), 0u);
  EXPECT_EQ(md::FeudSlotOfBase(211), 0u);
  EXPECT_EQ(md::WeeklySlotLastDate(4), 41u);
  EXPECT_EQ(md::WeeklySlotLastAttendance(4), 46u);
  EXPECT_EQ(md::TvTopFigure(10), 70u);
  EXPECT_EQ(md::BalanceBenchmarkLevel(6), 243u);
}

TEST(PromotionRecord, SlotsMonthsAndAnnouncers) {
  EXPECT_EQ(prom::SlotName(3), 26u);
  EXPECT_EQ(prom::SlotOfBase(33), 4u);
  EXPECT_EQ(prom::SlotOfBase(40), 0u);
  EXPECT_EQ(prom::BigShowMonthName(1), 49u);
  EXPECT_EQ(prom::BigShowMonthLogo(12), 84u);
  EXPECT_EQ(prom::SlotAnnouncer(2, 1), 112u);
}

TEST(FindPromotion, WalksRecordStartsOnlyAndComparesExactly) {
  List table(3 * kPromotionStride, "x");
  table[0] = "AAA";
  table[kPromotionStride] = "BBB";
  table[2 * kPromotionStride] = "ccc";
  table[kPromotionStride + prom::Name] = "DDD";  // a field that merely looks like a key
  EXPECT_EQ(FindPromotion(table, "BBB"), kPromotionStride);
  EXPECT_EQ(FindPromotion(table, "ccc"), 2 * kPromotionStride);
  // Keys match case-sensitively, so CCC does not find ccc.
  EXPECT_EQ(FindPromotion(table, "CCC"), std::nullopt);
  // DDD sits inside the second record rather than at a record start, so it is never taken as a
  // key.
  EXPECT_EQ(FindPromotion(table, "DDD"), std::nullopt);
  EXPECT_EQ(FindPromotion({}, "AAA"), std::nullopt);
  // A short last record still has its key checked, never read past the end.
  table.resize(2 * kPromotionStride + 1);
  EXPECT_EQ(FindPromotion(table, "ccc"), 2 * kPromotionStride);
}

TEST(PromotionFile, OnlyAWholeRecordIsRead) {
  test::ScratchFolder s;
  List record;
  for (std::size_t n : {std::size_t{0}, std::size_t{163}, kPromotionStride + 1, std::size_t{271}}) {
    s.WriteList("p.fed", List(n, "-"));
    // Seeding the output shows that a failed read empties it instead of leaving old contents.
    record = {"stale"};
    EXPECT_FALSE(ReadPromotionFile(s.path() / "p.fed", record)) << n;
    EXPECT_TRUE(record.empty()) << n;
  }
  s.WriteList("p.fed", List(kPromotionStride, "-"));
  EXPECT_TRUE(ReadPromotionFile(s.path() / "p.fed", record));
  EXPECT_EQ(record.size(), kPromotionStride);
  EXPECT_FALSE(ReadPromotionFile(s.path() / "missing.fed", record));
}

}  // namespace
}  // namespace tb
