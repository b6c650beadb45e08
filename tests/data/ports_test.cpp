#include <gtest/gtest.h>

#include <set>

#include "data/ports.h"
#include "support/fakes.h"

namespace tb {
namespace {

TEST(Rng, DrawMapsUniformToOneToN) {
  test::ScriptedRng r({0.0, 0.999999, 0.5, 0.25});
  EXPECT_EQ(r.Draw(10), 1);
  EXPECT_EQ(r.Draw(10), 10);
  EXPECT_EQ(r.Draw(10), 6);
  EXPECT_EQ(r.Draw(4), 2);
  EXPECT_EQ(r.Draw(0), 1);
  StdRng a(7), b(7);
  for (int i = 0; i < 100; ++i) {
    int x = a.Draw(6);
    EXPECT_EQ(x, b.Draw(6));
    EXPECT_GE(x, 1);
    EXPECT_LE(x, 6);
  }
}

TEST(Rng, BackToBackDrawsDoNotRepeat) {
  // One generator seeded once: draws made in the same instant still differ (a generator
  // reseeded from the clock before each draw would repeat itself here).
  StdRng r(12345);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(r.Draw(1000000));
  EXPECT_GT(seen.size(), 190u);
}

TEST(GameFolder, ResolvesStoredPathsUnderTheRoot) {
  GameFolder g("/games/tb");
  EXPECT_EQ(g.Resolve("Data Packs\\Pack\\Images\\a.jpg"), std::filesystem::path("/games/tb/Data Packs/Pack/Images/a.jpg"));
  EXPECT_EQ(g.Resolve("Data/venues.txt"), std::filesystem::path("/games/tb/Data/venues.txt"));
  for (const char* bad : {"", "..\\x", "Data\\..\\..\\etc", "\\abs", "/etc/passwd", "C:\\x", "a\\..\\b"})
    EXPECT_FALSE(g.Resolve(bad).has_value()) << bad;
  EXPECT_TRUE(GameFolder::IsPlainName("Pack One"));
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:"}) EXPECT_FALSE(GameFolder::IsPlainName(bad)) << bad;
}

}  // namespace
}  // namespace tb
