/*
 * Tests titlecheck, which runs after a match's winner is set and decides whether the title at
 * stake was kept or changed. It then updates the championship block, the show's titlechange flag,
 * the champion caption and the title and figure histories. The fixture adds each title with Title
 * and fills its fields through T, which indexes the flat Championships list at a block base plus a
 * field offset. Each test books a match with BookWith, sets the winner with Win and runs Check.
 * Tests that loop over cases clear Championships (and figurehistory) first, so each AddTitle
 * starts again at base 0.
 */
#include "match/title_check.h"

#include <gtest/gtest.h>

#include "data/figure_history.h"
#include "match/show_fixture.h"
#include "world/championship.h"

namespace tb::test {
namespace {

namespace c = championships;

class TitleCheck : public ShowWorld {
 public:
  void SetUp() override {
    ShowWorld::SetUp();
    // Every figurehistory cause starts with this show name, as the History expectations "Friday
    // Fury: ..." show.
    g.show.nextshowname = "Friday Fury";  // the title's moves name it
  }
  // Defaults give a 30-day reign against a 40-day record held by "Old Great" with 4 defences, so a
  // change alone never breaks the record; the RecordIsStrict test passes a longer reign to do
  // that.
  std::size_t AddTitle(const std::string& name, const std::string& tags, const std::string& holder,
                       const std::string& level = "M", const std::string& value = "60", const std::string& reign = "30",
                       const std::string& promotion = "ZWA") {
    Title(promotion, name, tags, "All", holder);
    // The new block is the last kStride entries, which holds only because Title has just appended
    // exactly one title.
    const std::size_t b = g.Championships.size() - c::kStride;
    T(b, c::ChampionTitle) = name + " Champion";
    T(b, c::CardLevel) = level;
    T(b, c::Value) = value;
    T(b, c::ReignDays) = reign;
    T(b, c::RecordDays) = "40";
    T(b, c::RecordHolder) = "Old Great";
    T(b, c::Defences) = "4";
    T(b, c::MinDraw) = "80";
    return b;
  }
  // Returns a reference so tests can both preset and read a field; b + f must lie inside the list.
  std::string& T(std::size_t b, std::size_t f) { return g.Championships[b + f]; }
  // The figures' history as "title: before -> after: cause" lines.
  std::vector<std::string> History() const {
    std::vector<std::string> out;
    const tb::List& h = g.figurehistory;
    // The condition k + kStride <= size stops before a trailing partial row rather than reading
    // past the end.
    for (std::size_t k = 0; k + figurehistory::kStride <= h.size(); k += figurehistory::kStride)
      out.push_back(h[k + figurehistory::Title] + ": " + h[k + figurehistory::Before] + " -> " + h[k + figurehistory::After] +
                    ": " + h[k + figurehistory::Cause]);
    return out;
  }
  // titlecheck is given the offset of match n's block in the matches list, not the match number.
  void Check(int n) { titlecheck(g, card::MatchBase(n)); }
};

// With no title at stake, the caller's titlechange value and the caption slot for match 1 stay as
// they were.
TEST_F(TitleCheck, NoTitleChangesNothing) {
  BookWith(1, "Singles", {"Ann", "Bea"});
  Win(1, "Ann");
  g.show.titlechange = "caller's";
  Check(1);
  EXPECT_EQ(g.show.titlechange, "caller's");
  EXPECT_EQ(g.run.ChampionText[0], "");
}

TEST_F(TitleCheck, SinglesRetainedAndChanged) {
  const std::size_t b = AddTitle("Crown", "<TYP=SING><GEN=A>", "Ann");
  BookWith(2, "Singles", {"Ann", "Bea"}, "None", "Crown");
  Win(2, "Ann");
  Check(2);
  EXPECT_EQ(g.show.titlechange, "No");
  // Captions are indexed from zero, so match 2 writes slot 1.
  EXPECT_EQ(g.run.ChampionText[1], "And STILL Crown Champion");
  EXPECT_TRUE(g.titlehistory.empty());
  EXPECT_EQ(T(b, c::Defences), "4");

  Win(2, "Bea");
  Check(2);
  EXPECT_EQ(g.show.titlechange, "Yes");
  EXPECT_EQ(g.run.ChampionText[1], "And NEW Crown Champion");
  // A change appends three entries: the title, the full date and the new holder.
  EXPECT_EQ(g.titlehistory, (tb::List{"Crown", g.fulldate, "Bea"}));
  EXPECT_EQ(T(b, c::Holder), "Bea");
  // A new reign starts from zero days and zero defences, and the old member slot is emptied.
  EXPECT_EQ(T(b, c::ReignDays), "0");
  EXPECT_EQ(T(b, c::Defences), "0");
  EXPECT_EQ(T(b, c::HolderMember1), "");
  EXPECT_EQ(T(b, c::RecordHolder), "Old Great");  // 30 days did not beat 40

  // A second check of the same match (the first match under "Straight To Results") keeps it.
  Check(2);
  EXPECT_EQ(g.run.ChampionText[1], "And STILL Crown Champion");
  // Bea already holds the title after the change, so her second win is a retention and adds
  // nothing to the history.
  EXPECT_EQ(g.titlehistory.size(), 3u);
}

// A reign equal to the 40-day record leaves "Old Great" in place. A reign of 41 makes the outgoing
// holder Ann the record holder with 41 days.
TEST_F(TitleCheck, RecordIsStrict) {
  for (auto [reign, holder, days] : {std::tuple{"40", "Old Great", "40"}, std::tuple{"41", "Ann", "41"}}) {
    g.Championships.clear();
    const std::size_t b = AddTitle("Crown", "<TYP=SING>", "Ann", "L", "60", reign);
    BookWith(1, "Singles", {"Ann", "Bea"}, "None", "Crown");
    Win(1, "Bea");
    Check(1);
    EXPECT_EQ(T(b, c::RecordHolder), holder) << reign;
    EXPECT_EQ(T(b, c::RecordDays), days) << reign;
  }
}

// For levels M and U with a value of 60, a reign of 0 to 2 days ends at 50, 3 to 6 days at 54, 7
// to 14 days at 57, and 15 or more days keeps 60. A value of 5 after a one-day reign ends at 1,
// not below it. Levels LM and L keep their value.
TEST_F(TitleCheck, ShortReignsCostTopTitlesValue) {
  struct Case { std::string level, tags, value, reign, expected; };
  for (const Case& k : std::vector<Case>{{"M", "<TYP=SING>", "60", "0", "50"},   {"U", "<TYP=SING>", "60", "2", "50"},
                                         {"M", "<TYP=SING>", "60", "3", "54"},   {"M", "<TYP=SING>", "60", "6", "54"},
                                         {"M", "<TYP=SING>", "60", "7", "57"},   {"M", "<TYP=SING>", "60", "14", "57"},
                                         {"M", "<TYP=SING>", "60", "15", "60"},  {"M", "<TYP=SING>", "5", "1", "1"},
                                         {"LM", "<TYP=SING>", "60", "1", "60"}, {"L", "<TYP=SING>", "60", "1", "60"}}) {
    g.Championships.clear();
    g.figurehistory.clear();
    const std::size_t b = AddTitle("Crown", k.tags, "Vacant", k.level, k.value, k.reign);
    T(b, c::MinDraw) = "0";
    BookWith(1, "Singles", {"Ann", "Bea"}, "None", "Crown");
    Win(1, "Bea");
    Check(1);
    EXPECT_EQ(T(b, c::Value), k.expected) << k.level << " " << k.reign;
    const std::vector<std::string> lines = {"Crown: " + k.value + " -> " + k.expected + ": Friday Fury: lost value, the reign was short"};
    // A history line is expected only when the value actually moved.
    EXPECT_EQ(History(), k.value == k.expected ? std::vector<std::string>{} : lines) << k.level << " " << k.reign;
  }
}

// The first two booked places form the first side. Bea and Ann in either order keep the title even
// under another team name. Ann with Cat is a change: the winning team's name becomes the holder
// and its members are taken in booked order.
TEST_F(TitleCheck, TagTitleKeepsEitherOrderAndChangesOnOneHolder) {
  const std::size_t b = AddTitle("Pairs", "<TYP=TAG>", "The Duo");
  T(b, c::HolderMember1) = "Ann";
  T(b, c::HolderMember2) = "Bea";
  BookWith(1, "Tag Team", {"Bea", "Ann", "Cat", "Dee"}, "None", "Pairs");
  Teams(1, {"Other Name", "Rivals"});
  Win(1, "Other Name");
  Check(1);
  EXPECT_EQ(g.show.titlechange, "No");
  EXPECT_EQ(T(b, c::Holder), "The Duo");

  BookWith(1, "Tag Team", {"Ann", "Cat", "Bea", "Dee"}, "None", "Pairs");
  Teams(1, {"Mixed", "Rivals"});
  Win(1, "Mixed");
  Check(1);
  EXPECT_EQ(g.show.titlechange, "Yes");
  EXPECT_EQ(T(b, c::Holder), "Mixed");
  EXPECT_EQ(T(b, c::HolderMember1), "Ann");
  EXPECT_EQ(T(b, c::HolderMember2), "Cat");
  EXPECT_EQ(T(b, c::Value), "60");  // team titles lose nothing to a short reign
}

// A winner that matches neither team name leaves the holder and the history unchanged.
TEST_F(TitleCheck, TeamWinnerNamingNoSideChangesNothing) {
  const std::size_t b = AddTitle("Pairs", "<TYP=TAG>", "The Duo");
  BookWith(1, "Tag Team", {"Ann", "Bea", "Cat", "Dee"}, "None", "Pairs");
  Teams(1, {"A", "B"});
  Win(1, "Nobody");
  Check(1);
  EXPECT_EQ(T(b, c::Holder), "The Duo");
  EXPECT_TRUE(g.titlehistory.empty());
}

// Holders booked in a different order on the second side keep the title. Swapping one member for
// Gil makes a change even though the winning team is still called "Trio", and Gil takes the third
// member slot.
TEST_F(TitleCheck, TriosRetainedOnlyWithAllThree) {
  const std::size_t b = AddTitle("Three", "<TYP=TRIO>", "Trio");
  T(b, c::HolderMember1) = "Ann";
  T(b, c::HolderMember2) = "Bea";
  T(b, c::HolderMember3) = "Cat";
  BookWith(1, "6 Man Tag", {"Dee", "Eve", "Fay", "Cat", "Ann", "Bea"}, "None", "Three");
  Teams(1, {"X", "Trio"});
  Win(1, "Trio");
  Check(1);
  EXPECT_EQ(g.show.titlechange, "No");

  BookWith(1, "6 Man Tag", {"Dee", "Eve", "Fay", "Cat", "Ann", "Gil"}, "None", "Three");
  Teams(1, {"X", "Trio"});
  Win(1, "Trio");
  Check(1);
  EXPECT_EQ(g.show.titlechange, "Yes");
  EXPECT_EQ(T(b, c::HolderMember3), "Gil");
}

// The HASINT title and its INTERIM=Crown copy meet with both holders in a singles match. The
// interim block is removed, its value of 75 replaces the full title's 60, the HASINT tag is
// dropped, and the event counts as no title change. "Other" is untouched, so two titles remain.
TEST_F(TitleCheck, UnificationFoldsTheInterimCopy) {
  const std::size_t full = AddTitle("Crown", "<TYP=SING><TITLE><HASINT>", "Ann", "L", "60");
  AddTitle("Crown Interim", "<TYP=SING><TITLE><INTERIM=Crown>", "Bea", "L", "75");
  AddTitle("Other", "<TYP=SING>", "Cat");
  BookWith(1, "Singles", {"Ann", "Bea"}, "None", "Crown");
  Win(1, "Ann");
  Check(1);
  EXPECT_EQ(TitleCount(g.Championships), 2u);
  EXPECT_FALSE(FindTitle(g.Championships, "Crown Interim"));
  EXPECT_EQ(T(full, c::Value), "75");
  EXPECT_EQ(History(), std::vector<std::string>{"Crown: 60 -> 75: Friday Fury: unified with its interim title"});
  EXPECT_EQ(T(full, c::Tags), "<TYP=SING><TITLE>");
  EXPECT_EQ(g.show.titlechange, "No");
  EXPECT_TRUE(g.titlehistory.empty());
  // The interim title at stake later in the show is no title match any more.
  BookWith(2, "Singles", {"Ann", "Bea"}, "None", "Crown Interim");
  Win(2, "Bea");
  g.show.titlechange = "before";
  Check(2);
  EXPECT_EQ(g.show.titlechange, "before");
}

// Both holders in a three-way match do not unify, so both titles stay.
TEST_F(TitleCheck, UnificationNeedsBothHoldersOneOnOne) {
  AddTitle("Crown", "<TYP=SING><HASINT>", "Ann");
  AddTitle("Crown Interim", "<TYP=SING><INTERIM=Crown>", "Bea");
  BookWith(1, "Triple Threat", {"Ann", "Bea", "Cat"}, "None", "Crown");
  Win(1, "Ann");
  Check(1);
  EXPECT_EQ(TitleCount(g.Championships), 2u);
  // The interim token is plain text: a title named like a pattern finds only its own copy.
  g.Championships.clear();
  AddTitle("Crown[1]", "<TYP=SING><HASINT>", "Ann");
  AddTitle("Crown1 Interim", "<TYP=SING><INTERIM=Crown1>", "Bea");
  BookWith(1, "Singles", {"Ann", "Bea"}, "None", "Crown[1]");
  Check(1);
  EXPECT_EQ(TitleCount(g.Championships), 2u);
}

// Each case resets the world, then Bea (pop given as draw) takes the U-level Crown after a 20-day
// reign, so only the draw-based loss applies. At level 4, a draw of 75 costs nothing, 74 costs 6
// momentum, 3 rating and 8 value, 60 costs 12, 6 and 18, and 59 costs 18, 9 and 27. Level 5 at 70
// and level 6 at 69 fall in the first and second of these bands. Level 3 reacts to nothing, even
// at a draw of 10. One news message of 12 fields is sent whenever there is a loss.
TEST_F(TitleCheck, ReactionToAnUnworthyTopChampion) {
  struct Case { std::string level, draw, value; int momentum, rating; bool mail; };
  for (const Case& k : std::vector<Case>{{"4", "75", "60", 0, 0, false},  {"4", "74", "52", -6, -3, true},
                                         {"5", "70", "52", -6, -3, true},  {"6", "69", "42", -12, -6, true},
                                         {"4", "60", "42", -12, -6, true}, {"4", "59", "33", -18, -9, true},
                                         {"3", "10", "60", 0, 0, false}}) {
    // Assigning a fresh BookingWorld also wipes the show name set in SetUp, so it is written again
    // on the next line.
    static_cast<BookingWorld&>(*this) = BookingWorld{};
    g.show.nextshowname = "Friday Fury";
    Prom(prom::Level, k.level);
    Md(md::PromoterName, "Max");
    Add({.name = "Ann", .pop = "90"});
    Add({.name = "Bea", .pop = k.draw});
    const std::size_t b = AddTitle("Crown", "<TYP=SING>", "Ann", "U", "60", "20");
    BookWith(1, "Singles", {"Ann", "Bea"}, "None", "Crown");
    Win(1, "Bea");
    Check(1);
    EXPECT_EQ(g.show.TotalMomentumChange, k.momentum) << k.draw;
    EXPECT_EQ(g.show.TotalPromRatingChange, k.rating) << k.draw;
    EXPECT_EQ(g.show.TotalParts.titleChangeMomentum, k.momentum) << k.draw;
    EXPECT_EQ(g.show.TotalParts.titleChangeRating, k.rating) << k.draw;
    EXPECT_EQ(T(b, c::Value), k.value) << k.draw;
    const std::vector<std::string> lines = {"Crown: 60 -> " + k.value + ": Friday Fury: lost value, the new champion draws too little"};
    EXPECT_EQ(History(), k.value == "60" ? std::vector<std::string>{} : lines) << k.draw;
    ASSERT_EQ(g.newslist.size(), k.mail ? 12u : 0u) << k.draw;
    if (k.mail) {
      EXPECT_EQ(g.newslist[2], "Reaction To Title Change");
      EXPECT_EQ(g.newslist[11], "");
    }
  }
}

// At level 5, Bea's draw of 65 costs 12 momentum. The rival title's value of 5 ends at 0, and the
// change leaves no figure history and no news.
TEST_F(TitleCheck, ReactionToARivalsTitleCostsWithoutMessageAndFloorsAtZero) {
  Prom(prom::Level, "5");
  Add({.name = "Bea", .pop = "65"});
  const std::size_t b = AddTitle("Crown", "<TYP=SING>", "Ann", "U", "5", "20", "RIV");
  BookWith(1, "Singles", {"Ann", "Bea"}, "None", "Crown");
  Win(1, "Bea");
  Check(1);
  EXPECT_EQ(T(b, c::Value), "0");
  EXPECT_TRUE(g.figurehistory.empty());  // a rival's title is not recorded
  EXPECT_EQ(g.show.TotalMomentumChange, -12);
  EXPECT_TRUE(g.newslist.empty());
}

// A winner missing from the roster brings no momentum change, even at level 6.
TEST_F(TitleCheck, HolderOutsideTheRosterBringsNoReaction) {
  Prom(prom::Level, "6");
  AddTitle("Crown", "<TYP=SING>", "Ann", "U", "60", "20");
  BookWith(1, "Singles", {"Ann", "Stranger"}, "None", "Crown");
  Win(1, "Stranger");
  Check(1);
  EXPECT_EQ(g.show.TotalMomentumChange, 0);
}

}  // namespace
}  // namespace tb::test
