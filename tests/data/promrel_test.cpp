/*
 * Checks the monthly reset of promotion-relationship records and the search for promotions linked
 * to a given one.
 */
#include "data/promrel.h"

#include <gtest/gtest.h>

#include "calendar/day_fixture.h"

namespace tb {
namespace {

TEST(Promrel, MonthlyResetClearsTheWorkersUsedAndCountsTheMonths) {
  Game g = test::DayWorld();
  // After the reset the first six fields stay as they were. 4 becomes 5 and x becomes 1, 3 and 1
  // become 0, and both worker lists shrink to a bare dash.
  g.promrel = {"ZWA", "KGW", "1", "2", "", "", "4", "x", "3", "-<a><b>", "1", "-<c>"};
  promrelreset(g);
  EXPECT_EQ(g.promrel, (List{"ZWA", "KGW", "1", "2", "", "", "5", "1", "0", "-", "0", "-"}));
}

TEST(Promrel, RelatedPromotionsAreOwnedOrUnderTheUmbrellaFromEitherSide) {
  auto rel = [](const char* a, const char* b, const char* aToB, const char* bToA) {
    List r(promrel::kStride, "");
    r[promrel::PromotionA] = a;
    r[promrel::PromotionB] = b;
    r[promrel::AToB] = aToB;
    r[promrel::BToA] = bToA;
    return r;
  };
  List table;
  for (const List& r : {rel("OWN", "SUB", "OWN", "-"), rel("PAR", "OWN", "UMB", "-"), rel("DEV", "OWN", "OWN", "-"),
                        rel("OWN", "TOP", "-", "UMB"), rel("OWN", "ALLY", "1", "2"), rel("X", "Y", "OWN", "UMB"),
                        rel("OWN", "SUB", "OWN", "-")})
    table.insert(table.end(), r.begin(), r.end());
  table.push_back("OWN");  // a cut-off record is not read
  // OWN matches as PromotionA when AToB is OWN or BToA is UMB, and as PromotionB when AToB is UMB.
  // DEV owning OWN and the ALLY link give nothing. Results keep table order, and the repeated SUB
  // record is listed twice.
  EXPECT_EQ(RelatedPromotions(table, "OWN"), (std::vector<std::string>{"SUB", "PAR", "TOP", "SUB"}));
  EXPECT_TRUE(RelatedPromotions(table, "own").empty());  // keys are compared exactly
}

}  // namespace
}  // namespace tb
