#include <gtest/gtest.h>

#include "data/maindata.h"
#include "data/roster.h"
#include "world/feud.h"

namespace tb {
namespace {

Roster SmallRoster() {
  Roster r;
  auto add = [&](const char* name, const char* prom) {
    std::array<std::string, Roster::kFields> v{};
    v[0] = name;
    v[3] = prom;
    r.Append(v);
  };
  add("Ana Vex", "OWN");
  add("Brick Lyle", "OWN");
  add("Cora Sun", "OWN");
  add("Dax Reed", "OWN");
  add("Rival Guy", "RIV");
  add("Loose Lou", "Free Agent");
  return r;
}

List Feud(const std::string& type, const std::string& w1, const std::string& w2, const std::string& w3,
          const std::string& w4, const std::string& tag = "") {
  return {type, "5", "Monday 2nd January 2023", "30", "40", "Hot", w1, w2, w3, w4, "Side A" + tag, "Side B" + tag};
}

TEST(StartingFeuds, DropsFeudsOffTheRosterAndKeepsSlotOrder) {
  List m(md::kCurrentLength, "keep");
  List lines;
  auto add = [&](const List& f) { lines.insert(lines.end(), f.begin(), f.end()); };
  add(Feud("Singles", "Ana Vex", "Rival Guy", "-", "-"));         // slot 1 dropped: other promotion
  add(Feud("Singles", "Ana Vex", "Brick Lyle", "-", "-"));        // slot 2
  add(Feud("Singles", "Ana Vex", "Loose Lou", "-", "-"));         // dropped: free agent
  add(Feud("Singles", "Ana Vex", "Brick Lyle", "", "-"));         // dropped: "" is not "-"
  add(Feud("Tag Team", "Ana Vex", "Brick Lyle", "Cora Sun", "Dax Reed"));  // slot 5
  add(Feud("Singles", "ana vex", "Brick Lyle", "-", "-"));        // dropped: case counts
  LoadStartingFeuds(m, lines, SmallRoster(), "OWN");

  for (std::size_t k : {1u, 3u, 4u, 6u}) {
    EXPECT_TRUE(FeudSlotFree(m, k)) << k;
    for (std::size_t f = 0; f < md::kFeudStride; ++f) EXPECT_EQ(m[md::FeudBase(k) + f], "") << k;
    EXPECT_EQ(m[md::FeudSide1Wins(k)], "-");
  }
  EXPECT_EQ(FeudDisplayName(m, 2), "Ana Vex vs Brick Lyle");
  EXPECT_EQ(FeudDisplayName(m, 5), "Side A vs Side B");
  EXPECT_EQ(m[md::FeudSide1Wins(5)], "-");
  EXPECT_EQ(m[md::FeudSide2Wins(5)], "-");
  EXPECT_EQ(m[md::FeudLastWinner(5)], "keep");
  EXPECT_EQ(m[md::FeudTags(5)], "keep");
  EXPECT_EQ(m[md::FeudType(7)], "keep");  // slots after the last feud read keep the pack's values
}

TEST(StartingFeuds, ElevenFeudsFillTenSlotsAndACutOffFeudIsIgnored) {
  List m(md::kCurrentLength, "keep");
  List lines;
  for (int i = 0; i < 11; ++i) {
    List f = Feud("Singles", "Ana Vex", "Brick Lyle", "-", "-", std::to_string(i));
    lines.insert(lines.end(), f.begin(), f.end());
  }
  LoadStartingFeuds(m, lines, SmallRoster(), "OWN");
  for (std::size_t k = 1; k <= 10; ++k) EXPECT_EQ(m[md::FeudTeam1Name(k)], "Side A" + std::to_string(k - 1));
  EXPECT_EQ(m[md::NextBigShowName], "keep");  // nothing past slot 10

  List m2(md::kCurrentLength, "keep");
  List cut = Feud("Singles", "Ana Vex", "Brick Lyle", "-", "-");
  cut.pop_back();
  LoadStartingFeuds(m2, cut, SmallRoster(), "OWN");
  EXPECT_EQ(m2[md::FeudType(1)], "keep");
  LoadStartingFeuds(m2, {}, SmallRoster(), "OWN");
  EXPECT_EQ(m2[md::FeudType(1)], "keep");
}

}  // namespace
}  // namespace tb
