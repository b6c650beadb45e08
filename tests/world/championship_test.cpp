/*
 * Checks the championship table's upkeep. UpdateTitleMinDraws sets each promotion's and each
 * title's minimum draw from the promotion's level and the title's card level. TitleTagsFor and
 * TitleGenderOf write and read title tag strings. CloseReign ends a reign and keeps the longer one
 * as the record, and vacatetitle empties one promotion's title. The helpers append fixed-width
 * records filled with "-" to the flat promotions and Championships vectors, so each field sits at
 * a record's base plus the field's offset.
 */
#include <gtest/gtest.h>

#include "data/game.h"
#include "data/promotion.h"
#include "world/championship.h"

namespace tb {
namespace {

// The n-th promotion added starts at n * kPromotionStride, which is how the expectations below
// address each promotion's MinDraw.
void AddPromotion(Game& g, const std::string& initials, const std::string& level) {
  std::size_t b = g.promotions.size();
  g.promotions.resize(b + kPromotionStride, "-");
  g.promotions[b + prom::Initials] = initials;
  g.promotions[b + prom::Level] = level;
}

// MinDraw defaults to "0", so an expectation can tell a value the update wrote from one it left
// alone.
void AddTitle(Game& g, const std::string& owner, const std::string& name, const std::string& card,
              const std::string& minDraw = "0") {
  std::size_t b = g.Championships.size();
  g.Championships.resize(b + championships::kStride, "-");
  g.Championships[b + championships::Promotion] = owner;
  g.Championships[b + championships::Name] = name;
  g.Championships[b + championships::CardLevel] = card;
  g.Championships[b + championships::MinDraw] = minDraw;
}

// Worked values: level 5 gives the promotion 85, level 6 gives 90 and level 3 gives 70. Under
// level 5 a midcard title gets 75 and a lower one 60. Under level 6 a lower-midcard title gets 75
// and a lower one 65. A level 3 upper title gets 70.
TEST(UpdateTitleMinDraws, FollowsLevelAndCardLevel) {
  Game g;
  AddPromotion(g, "AAA", "5");
  AddPromotion(g, "BBB", "6");
  AddPromotion(g, "CCC", "3");
  AddPromotion(g, "ODD", "7");  // no row in the table
  AddTitle(g, "AAA", "A mid", "M");
  AddTitle(g, "AAA", "A low", "L");
  AddTitle(g, "BBB", "B lower mid", "LM");
  AddTitle(g, "BBB", "B low", "L");
  AddTitle(g, "CCC", "C top", "U");
  AddTitle(g, "GONE", "Orphan", "U", "33");
  AddTitle(g, "ODD", "Odd level", "U", "44");
  AddTitle(g, "CCC", "Odd card", "X", "55");
  // Gives ODD, the fourth promotion, its own MinDraw of 12. Its level 7 has no row, so the update
  // must keep it.
  g.promotions[3 * kPromotionStride + prom::MinDraw] = "12";

  UpdateTitleMinDraws(g);

  // Finds a title's base by name and reads its MinDraw. It dereferences FindTitle's result, so
  // each name used must exist.
  auto title = [&](const char* n) { return g.Championships[*FindTitle(g.Championships, n) + championships::MinDraw]; };
  EXPECT_EQ(g.promotions[prom::MinDraw], "85");
  EXPECT_EQ(g.promotions[kPromotionStride + prom::MinDraw], "90");
  EXPECT_EQ(g.promotions[2 * kPromotionStride + prom::MinDraw], "70");
  EXPECT_EQ(g.promotions[3 * kPromotionStride + prom::MinDraw], "12");
  EXPECT_EQ(title("A mid"), "75");
  EXPECT_EQ(title("A low"), "60");
  EXPECT_EQ(title("B lower mid"), "75");
  EXPECT_EQ(title("B low"), "65");
  EXPECT_EQ(title("C top"), "70");
  // A title whose owner is not in the promotions table, a promotion level outside the table and an
  // unknown card level all leave the title's MinDraw as it was.
  EXPECT_EQ(title("Orphan"), "33");
  EXPECT_EQ(title("Odd level"), "44");
  EXPECT_EQ(title("Odd card"), "55");

  // The editor's confirm: a card level change shows at the next run.
  g.Championships[*FindTitle(g.Championships, "C top") + championships::CardLevel] = "LM";
  UpdateTitleMinDraws(g);
  // The same level 3 promotion with card level "LM" now gives 50 instead of the 70 an upper title
  // got.
  EXPECT_EQ(title("C top"), "50");
}

TEST(UpdateTitleMinDraws, NeverGrowsADamagedTable) {
  Game g;
  AddPromotion(g, "AAA", "1");
  // One whole record plus ten trailing fields of "1", a partial second record.
  g.promotions.resize(kPromotionStride + 10, "1");
  // Two fields, short of a single title record.
  g.Championships = {"AAA", "cut short"};
  UpdateTitleMinDraws(g);
  EXPECT_EQ(g.promotions.size(), kPromotionStride + 10);
  EXPECT_EQ(g.Championships.size(), 2u);
  // The whole first record is still updated, with level 1 giving 50, while neither vector changes
  // size.
  EXPECT_EQ(g.promotions[prom::MinDraw], "50");
}

TEST(TitleTags, WrittenInTheirFixedOrder) {
  // Tags follow the order TYP, GEN, WEI, an optional HC and then TITLE. Male, Female and Any
  // become M, F and A, and Any, Light and Heavy become A, L and H. The flag adds <HC>.
  EXPECT_EQ(TitleTagsFor("SING", "Male", "Any", false), "<TYP=SING><GEN=M><WEI=A><TITLE>");
  EXPECT_EQ(TitleTagsFor("TAG", "Female", "Light", true), "<TYP=TAG><GEN=F><WEI=L><HC><TITLE>");
  EXPECT_EQ(TitleTagsFor("SING", "Any", "Heavy", false), "<TYP=SING><GEN=A><WEI=H><TITLE>");
}

TEST(TitleTags, TheGenderReadsBackAsWritten) {
  // The gender reads back from the GEN tag alone, so an empty weight and the HC flag do not
  // matter.
  EXPECT_EQ(TitleGenderOf(TitleTagsFor("TRIO", "Male", "", true)), "Male");
  EXPECT_EQ(TitleGenderOf(TitleTagsFor("TAG", "Female", "Light", false)), "Female");
  // "Any" is written as A but reads back as "All".
  EXPECT_EQ(TitleGenderOf(TitleTagsFor("SING", "Any", "Heavy", true)), "All");
  EXPECT_EQ(TitleGenderOf("<TYP=SING><TITLE>"), "");  // an edited record without a gender tag
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

TEST(CloseReign, TheLongerReignBecomesTheRecord) {
  namespace c = championships;
  // The four cases: a reign one day longer replaces the record and reports it; an equal reign
  // keeps the old record; a record of "0" days is replaced without being reported; and a zero
  // reign against a zero record changes nothing.
  struct Case {
    const char* reign;
    const char* recordDays;
    const char* wantDays;
    const char* wantHolder;
    bool replaced;
  } cases[] = {
      {"31", "30", "31", "Ace Calder", true},          // one day more replaces it
      {"30", "30", "30", "Old Holder", false},         // an equal reign leaves it
      {"40", "0", "40", "Ace Calder", false},          // a first record replaces silently
      {"0", "0", "0", "Old Holder", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.reign);
    // A single blank record, so its base index is 0.
    List titles(c::kStride, "");
    titles[c::Holder] = "Ace Calder";
    titles[c::HolderMember1] = "Ace Calder";
    titles[c::ReignDays] = k.reign;
    titles[c::Defences] = "4";
    titles[c::RecordDays] = k.recordDays;
    titles[c::RecordHolder] = "Old Holder";
    EXPECT_EQ(CloseReign(titles, 0), k.replaced);
    EXPECT_EQ(titles[c::RecordDays], k.wantDays);
    EXPECT_EQ(titles[c::RecordHolder], k.wantHolder);
    // Whatever happens to the record, the reign's days and defences are always reset to "0".
    EXPECT_EQ(titles[c::ReignDays], "0");
    EXPECT_EQ(titles[c::Defences], "0");
    EXPECT_EQ(titles[c::Holder], "Ace Calder");  // the caller sets the new holder
  }
  // A list shorter than one record is left untouched and reports no new record.
  List shortList(5, "1");
  EXPECT_FALSE(CloseReign(shortList, 0));
  EXPECT_EQ(shortList, List(5, "1"));
}


// Vacating closes the reign of the named title of the given promotion only; a replaced record of
// more than "0" days is announced once.
TEST(VacateTitle, ClosesTheReignAndAnnouncesOnlyARealNewRecord) {
  namespace c = championships;
  struct Case {
    const char* reign;
    const char* recordDays;
    const char* wantDays;
    bool announced;
  } cases[] = {{"40", "30", "40", true}, {"10", "0", "10", false}, {"30", "30", "30", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.reign);
    Game g;
    g.fulldate = "Friday 7th March 2025";
    // The same title name goes into two promotions, ZWA first at base 0, so vacating ZWA's title
    // must leave KGW's second record alone.
    for (const char* owner : {"ZWA", "KGW"}) {
      AddTitle(g, owner, "Tag Crown", "M");
      const std::size_t b = g.Championships.size() - c::kStride;
      g.Championships[b + c::Holder] = "Iron Pair";
      g.Championships[b + c::HolderMember1] = "Ace Calder";
      g.Championships[b + c::HolderMember2] = "Bo Strand";
      g.Championships[b + c::ReignDays] = k.reign;
      g.Championships[b + c::Defences] = "3";
      g.Championships[b + c::RecordDays] = k.recordDays;
      g.Championships[b + c::RecordHolder] = "Old Pair";
    }
    // Copies KGW's record before the call to compare it afterwards.
    const List rival(g.Championships.begin() + c::kStride, g.Championships.end());
    vacatetitle(g, "Tag Crown", "ZWA");
    const List& t = g.Championships;
    EXPECT_EQ(t[c::Holder], "Vacant");
    EXPECT_EQ(t[c::HolderMember1] + t[c::HolderMember2] + t[c::HolderMember3], "");
    EXPECT_EQ(t[c::ReignDays], "0");
    EXPECT_EQ(t[c::Defences], "0");
    EXPECT_EQ(t[c::RecordDays], k.wantDays);
    // A replaced record takes the holder field, here the team name "Iron Pair", not a member's
    // name.
    EXPECT_EQ(t[c::RecordHolder], std::string(k.wantDays) == k.recordDays ? "Old Pair" : "Iron Pair");
    EXPECT_EQ(List(t.begin() + c::kStride, t.end()), rival);  // another promotion's title of that name
    if (k.announced) {
      // One inbox message of twelve fields, with the subject at index 2 and the text at index 3.
      ASSERT_EQ(g.newslist.size(), 12u);
      EXPECT_EQ(g.newslist[2], "New Record");
      EXPECT_EQ(g.newslist[3], "Iron Pair's title reign has set a new record.");
    } else {
      EXPECT_TRUE(g.newslist.empty());
    }
    EXPECT_TRUE(g.titlehistory.empty());  // the caller writes the history line
  }
  Game g;
  AddTitle(g, "ZWA", "Gold", "U");
  const List before = g.Championships;
  // A title name that does not exist and a title name under the wrong promotion both leave the
  // table unchanged.
  vacatetitle(g, "Silver", "ZWA");
  vacatetitle(g, "Gold", "KGW");
  EXPECT_EQ(g.Championships, before);
}

}  // namespace
}  // namespace tb
