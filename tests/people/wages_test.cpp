#include <gtest/gtest.h>

#include "people/wages.h"

namespace tb {
namespace {

TEST(PayStructure, TableAndLookup) {
  const List& t = PayStructureTable();
  ASSERT_EQ(t.size(), 101u);
  EXPECT_EQ(t[0], "100");
  EXPECT_EQ(t[23], "100");
  EXPECT_EQ(t[24], "150");
  EXPECT_EQ(t[73], "750");
  EXPECT_EQ(t[74], "1000");
  EXPECT_EQ(t[100], "200000");

  struct Case { const char* pop; bool nonWorker; const char* wage; } cases[] = {
      {"50", false, "300"},    {"50", true, "300"},     {"75", true, "750"},   {"75", false, "1000"},
      {"9", true, "100"},      {"99", false, "160000"}, {"101", false, "200000"},
      // Outside the table: kept at its ends instead of indexing past it.
      {"0", false, "100"},     {"-20", false, "100"},   {"", false, "100"},    {"250", false, "200000"},
      // Index pop - 1 rounded half to even: 75.5 -> 74.5 -> 74; 76.5 -> 75.5 -> 76.
      {"75.5", false, "1000"}, {"76.5", false, "1500"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpectedWage(c.pop, c.nonWorker), c.wage) << c.pop << " " << c.nonWorker;
}

}  // namespace
}  // namespace tb
