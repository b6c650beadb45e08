/*
 * Checks how promotions are ranked: CreateRankings orders named records by level and then
 * audience, RankOf reads a name's place from that order, RankingRows and OrdinalSuffix turn it
 * into the grid's text rows, and RankingGridVisibleRows sizes the grid. Add appends each record
 * back to back to the flat g.promotions list.
 */
#include <gtest/gtest.h>

#include "data/game.h"
#include "data/promotion.h"
#include "world/rankings.h"

namespace tb {
namespace {

// Builds one record of kPromotionStride empty fields with a zero TV attendance, and gives slot 1 a
// weekly show only when a slot type is passed.
void Add(Game& g, const std::string& name, const std::string& level, const std::string& house,
         const std::string& slot1Type = "", const std::string& viewers = "0") {
  List p(kPromotionStride, "");
  p[prom::Name] = name;
  p[prom::Level] = level;
  p[prom::HouseAttendance] = house;
  p[prom::TVAttendance] = "0";
  if (!slot1Type.empty()) {
    p[prom::SlotName(1)] = name + " Weekly";
    p[prom::SlotType(1)] = slot1Type;
    p[prom::SlotViewers(1)] = viewers;
  }
  g.promotions.insert(g.promotions.end(), p.begin(), p.end());
}

// Level 6 ranks first, then 4, then 3; within level 4, 20 TV viewers beat 999 in a house slot, and
// within level 3, attendance 900000 beats 100.
TEST(CreateRankings, LevelFirstThenAudience) {
  Game g;
  Add(g, "Huge Indie", "3", "900000");
  Add(g, "Small Indie", "3", "100");
  Add(g, "Quiet National", "4", "5", "House", "999");  // an untelevised A-Show scores nothing
  Add(g, "Loud National", "4", "5", "TV", "20");
  Add(g, "Odd", "06", "1");                             // not a level: left out
  Add(g, "", "6", "1");                                 // no name: left out
  Add(g, "Big One", "6", "1", "PPV", "1");
  EXPECT_EQ(CreateRankings(g), (List{"Big One", "Loud National", "Quiet National", "Huge Indie", "Small Indie"}));
}

// The order is Twin (3, 500), Middle, Twin (2, 900); Twin holds places 1 and 3, and RankOf gives
// 3, while level 7 and an absent name both give 0.
TEST(RankOf, TheLastPlaceOfARepeatedName) {
  Game g;
  Add(g, "Twin", "3", "500");
  Add(g, "Middle", "3", "300");
  Add(g, "Twin", "2", "900");
  Add(g, "Unranked", "7", "1");
  struct Case { const char* name; long long rank; };
  const Case cases[] = {{"Twin", 3}, {"Middle", 2}, {"Unranked", 0}, {"Nobody", 0}};
  for (const Case& c : cases) EXPECT_EQ(RankOf(g, c.name), c.rank) << c.name;
}

// Teens read "th" in every hundred: 11, 111 and 211 end in 1 yet take "th", while 101, 121 and 171
// take "st".
TEST(OrdinalSuffix, EnglishOrdinals) {
  struct Case { long long n; const char* text; } cases[] = {
      {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},  {12, "th"},  {13, "th"},  {21, "st"},
      {22, "nd"}, {23, "rd"}, {101, "st"}, {111, "th"}, {112, "th"}, {113, "th"}, {121, "st"},
      {171, "st"}, {173, "rd"}, {181, "st"}, {182, "nd"}, {183, "rd"}, {211, "th"}};
  for (const auto& c : cases) EXPECT_EQ(OrdinalSuffix(c.n), c.text) << c.n;
}

TEST(RankingRows, PositionsHighlightAndTheGridsHeight) {
  Game g;
  // Attendance 1000 - k keeps the level-3 records in creation order, so row k holds Pk.
  for (int k = 0; k < 182; ++k) Add(g, "P" + std::to_string(k), "3", std::to_string(1000 - k));
  Add(g, "Ours", "2", "5");
  Add(g, "Ours", "1", "5");  // two of the player's name: both marked
  const auto rows = RankingRows(g, "Ours");
  ASSERT_EQ(rows.size(), 184u);
  struct Case { std::size_t row; const char* position; const char* name; };
  const Case cases[] = {{0, "1st", "P0"}, {10, "11th", "P10"}, {20, "21st", "P20"}, {110, "111th", "P110"},
                        {180, "181st", "P180"}, {182, "183rd", "Ours"}};
  for (const Case& c : cases) {
    EXPECT_EQ(rows[c.row].position, c.position) << c.row;
    EXPECT_EQ(rows[c.row].name, c.name) << c.row;
  }
  // Only rows 182 and 183, the two "Ours" records, are flagged.
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].player, r >= 182) << r;
  EXPECT_EQ(RankingRows(g, "Nobody")[182].player, false);

  struct Height { std::size_t promotions; int rows; };
  // The grid shows one row more than the promotion count, capped at 21: 0 gives 1, 20 gives 21 and
  // 184 still gives 21.
  for (const Height& h : {Height{0, 1}, Height{1, 2}, Height{20, 21}, Height{21, 21}, Height{184, 21}})
    EXPECT_EQ(RankingGridVisibleRows(h.promotions), h.rows) << h.promotions;
}

}  // namespace
}  // namespace tb
