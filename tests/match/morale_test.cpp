/*
 * Tests moralewinlose, which applies a card's results to each worker's morale, and also to
 * momentum, popularity and the inbox. The cases cover singles by popularity gap, team and
 * multi-way matches, battle royals by field size, intergender and handicap matches, and card
 * placement. The Morale fixture extends ShowWorld with readers that look workers up by name. Each
 * case calls SetUp again to get a fresh world, adds workers, any win/loss rows, bookings and
 * winners, and then calls moralewinlose(g) once. Momentum lives in the win/loss rows, so it is
 * only checked for names that were given a Row.
 */
#include "match/morale.h"

#include <gtest/gtest.h>

#include "data/winloss.h"
#include "match/show_fixture.h"

namespace tb::test {
namespace {

class Morale : public ShowWorld {
 public:
  std::string MoraleOf(const std::string& name) { return g.roster.morale[*g.roster.Find(name)]; }
  std::string PopOf(const std::string& name) { return g.roster.pop[*g.roster.Find(name)]; }
  // FindWinLossRow(...).at(0) takes the first row found for the name and throws if there is none,
  // so call Row for a worker before reading its momentum.
  std::string MomentumOf(const std::string& name) { return g.momentum[FindWinLossRow(g, name).at(0)]; }
  void Row(const std::string& name, const std::string& momentum) { AppendWinLossRow(g, name, "Male", momentum); }
  // Each inbox item takes 12 consecutive newslist entries. The tests read entry 0 as the sender,
  // entry 2 as the kind and entry 3 as the text.
  std::size_t Mail() const { return g.newslist.size() / 12; }
  std::string MailText(std::size_t k) const { return g.newslist[k * 12 + 3]; }
  // Looping tests call this again for each case, so every case starts from a new world with these
  // show settings.
  void SetUp() override {
    ShowWorld::SetUp();
    g.show.nextshowtype = "Secondary Show";  // no card placement unless a test asks for it
    g.show.nextshowname = "Friday Night";
  }
};

TEST_F(Morale, SinglesGapBands) {
  // gap is the loser A's popularity minus the winner B's. winPop and losePop are not read; the
  // gap-21 checks spell out their popularity values instead.
  struct Case { int gap; std::string win, lose, complaint; std::string winPop, losePop; };
  for (const Case& k : std::vector<Case>{
           {-30, "52", "49", "", "70", "40"},
           {5, "52", "48", "", "50", "55"},
           {10, "54", "46", "", "50", "60"},
           {15, "56", "42", " was unhappy about losing to ", "50", "65"},
           {20, "58", "38", " was very unhappy about losing to ", "50", "70"},
           {21, "60", "34", " was extremely unhappy about losing to ", "51", "70"}}) {
    SetUp();
    // The winner sits at 50, or at 70 when the gap is negative so the loser's popularity stays
    // positive (gap -30 gives 40 against 70). From morale 50, gap -30 moves the winner +2 and the
    // loser -1. Gaps 5, 10, 15, 20 and 21 move the winner +2, +4, +6, +8 and +10, and the loser
    // -2, -4, -8, -12 and -16.
    const int winner = 50 + (k.gap < 0 ? 20 : 0);
    Add({.name = "A", .pop = Str(winner + k.gap)});
    Add({.name = "B", .pop = Str(winner)});
    Row("A", "50");
    Row("B", "50");
    BookWith(1, "Singles", {"A", "B"});
    Win(1, "B");
    moralewinlose(g);
    EXPECT_EQ(MoraleOf("B"), k.win) << k.gap;
    EXPECT_EQ(MoraleOf("A"), k.lose) << k.gap;
    // Momentum starts at 50 like morale, so it moves by the same amounts.
    EXPECT_EQ(MomentumOf("B"), k.win) << k.gap;
    EXPECT_EQ(MomentumOf("A"), k.lose) << k.gap;
    // Only the largest band also moves popularity: B goes from 50 to 51 and A from 71 to 70.
    if (k.gap == 21) {
      EXPECT_EQ(PopOf("B"), "51");
      EXPECT_EQ(PopOf("A"), "70");
    }
    if (k.complaint.empty()) {
      EXPECT_EQ(Mail(), 0u) << k.gap;
    } else {
      ASSERT_EQ(Mail(), 1u) << k.gap;
      // A singles complaint ends with "yesterday."; the intergender message below does not.
      EXPECT_EQ(MailText(0), "A" + k.complaint + "B at Friday Night yesterday.");
      EXPECT_EQ(g.newslist[0], "Road Agent");
      EXPECT_EQ(g.newslist[2], "Wrestler Complaint");
    }
  }
}

// A starts at 104 and beats a Non-Worker, so the only change is the clamp to 100. Host is
// untouched, and a DQ win leaves C at 50.
TEST_F(Morale, NonWorkerAndDqChangeNothingButTheClamp) {
  Add({.name = "A", .morale = "104"});
  Add({.name = "Host", .morale = "50", .ringstyle = "Non-Worker"});
  Add({.name = "C", .morale = "50"});
  Add({.name = "D", .morale = "50"});
  BookWith(1, "Singles", {"A", "Host"});
  Win(1, "A");
  BookWith(2, "Singles", {"C", "D"});
  Win(2, "C", "DQ");
  moralewinlose(g);
  EXPECT_EQ(MoraleOf("A"), "100");
  EXPECT_EQ(MoraleOf("Host"), "50");
  EXPECT_EQ(MoraleOf("C"), "50");
}

TEST_F(Morale, TeamsAndMultiWay) {
  Add({.name = "A", .morale = "99"});
  Add({.name = "B", .morale = "105"});
  Add({.name = "C", .morale = ""});
  Add({.name = "D", .morale = "-5"});
  Row("A", "100");
  // Teams gives team k places 2k-1 and 2k, so CD is C and D, and they are the side that wins.
  BookWith(1, "Tag Team", {"A", "B", "C", "D"});
  Teams(1, {"AB", "CD"});
  Win(1, "CD");
  moralewinlose(g);
  EXPECT_EQ(MoraleOf("A"), "98");
  EXPECT_EQ(MoraleOf("B"), "104");  // a loss brings no value back under 100
  // C's empty morale is read as 0 and then gains 2.
  EXPECT_EQ(MoraleOf("C"), "2");
  EXPECT_EQ(MoraleOf("D"), "-3");  // nor a gain a value back over 0
  EXPECT_EQ(MomentumOf("A"), "99");

  // Same-named sides that both won: +2 then -1, from 100 to 99.
  SetUp();
  Add({.name = "A", .morale = "100"});
  Add({.name = "C", .morale = "100"});
  // B and D are booked but not on the roster. Both sides are named Twins, so A and C each count as
  // both winner and loser. The result is 99, not 101, so the gain is held at 100 before the -1 is
  // taken.
  BookWith(1, "Tag Team", {"A", "B", "C", "D"});
  Teams(1, {"Twins", "Twins"});
  Win(1, "Twins");
  moralewinlose(g);
  EXPECT_EQ(MoraleOf("A"), "99");
  EXPECT_EQ(MoraleOf("C"), "99");

  // A multi-way match whose winner is nobody: everybody loses.
  SetUp();
  Add({.name = "A"});
  Add({.name = "B"});
  Add({.name = "C"});
  BookWith(1, "Triple Threat", {"A", "B", "C"});
  // "Nobody" matches no participant, so all three take the -1.
  Win(1, "Nobody");
  moralewinlose(g);
  EXPECT_EQ(MoraleOf("A"), "49");
  EXPECT_EQ(MoraleOf("C"), "49");
  // and the winner of a 4 way tag gets +2 for both partners.
  SetUp();
  for (const char* n : {"A", "B", "C", "D", "E", "F", "G", "H"}) Add({.name = n});
  BookWith(1, "4 Way Tag Team", {"A", "B", "C", "D", "E", "F", "G", "H"});
  Teams(1, {"T1", "T2", "T3", "T4"});
  // T3 is the third name, so places 5 and 6 (E and F) win.
  Win(1, "T3");
  moralewinlose(g);
  EXPECT_EQ(MoraleOf("E"), "52");
  EXPECT_EQ(MoraleOf("F"), "52");
  EXPECT_EQ(MoraleOf("A"), "49");
  EXPECT_EQ(MoraleOf("H"), "49");
}

TEST_F(Morale, BattleRoyalGainsPerSlot) {
  // Top is added at 98, but no check reads it.
  for (const char* n : {"W1", "R1", "W2", "R2", "Other"}) Add({.name = n, .morale = "50"});
  Add({.name = "Top", .morale = "98"});
  Row("W1", "50");
  Book(2, "Battle Royal");
  Book(4, "Battle Royal");
  g.show.BattleRoyalNum1 = "20";
  g.show.BattleRoyalNum2 = "60";
  g.battleroyals.royals[0].numberchosen = 10;
  g.battleroyals.royals[0].runner = "R1";
  g.battleroyals.royals[1].numberchosen = 30;
  g.battleroyals.royals[1].runner = "R2";
  Win(2, "W1");
  Win(4, "W2");
  // Slot 2's winner and runner-up gain by royals[0]'s field of 10 (+5, +2). Slot 4's gain by
  // royals[1]'s field of 30 (+8, +4). Other stays at 50.
  moralewinlose(g);
  EXPECT_EQ(MoraleOf("W1"), "55");
  EXPECT_EQ(MomentumOf("W1"), "55");
  EXPECT_EQ(MoraleOf("R1"), "52");
  EXPECT_EQ(MoraleOf("W2"), "58");
  EXPECT_EQ(MoraleOf("R2"), "54");
  EXPECT_EQ(MoraleOf("Other"), "50");
  // The gains by the field's size.
  for (auto [n, win, second] : {std::tuple{4, "53", "51"}, {5, "54", "52"}, {9, "54", "52"}, {19, "55", "52"},
                                {20, "56", "53"}, {29, "56", "53"}, {60, "58", "54"}}) {
    SetUp();
    Add({.name = "W"});
    Add({.name = "R"});
    Book(1, "Battle Royal");
    g.show.BattleRoyalNum1 = "0";
    g.battleroyals.royals[0].numberchosen = n;
    g.battleroyals.royals[0].runner = "R";
    Win(1, "W");
    moralewinlose(g);
    EXPECT_EQ(MoraleOf("W"), win) << n;
    EXPECT_EQ(MoraleOf("R"), second) << n;
  }
}

TEST_F(Morale, IntergenderLossesByCardPosition) {
  struct Case { std::string pop, morale, popAfter, woman, how; };
  // A is the one who loses the intergender match, with the minimum draw at 60. At pop 60 or 62, A
  // falls 18 morale and 3 popularity while B gains 10. At pop 50 it is -10, -1 and +8. At pop 49
  // it is -6, 0 and +6. Each tier has its own message.
  for (const Case& k : std::vector<Case>{{"60", "32", "57", "60", " was furious at having to lose to "},
                                         {"62", "32", "59", "60", " was furious at having to lose to "},
                                         {"50", "40", "49", "58", " was very unhappy at having to lose to "},
                                         {"49", "44", "49", "56", " was unhappy at having to lose to "}}) {
    SetUp();  // minimum draw 60
    Add({.name = "A", .pop = k.pop});
    Add({.name = "B"});
    Row("A", "50");
    BookWith(1, "Intergender Match", {"A", "B"});
    Win(1, "B");
    moralewinlose(g);
    EXPECT_EQ(MoraleOf("A"), k.morale) << k.pop;
    EXPECT_EQ(PopOf("A"), k.popAfter) << k.pop;
    EXPECT_EQ(MomentumOf("A"), k.morale) << k.pop;
    EXPECT_EQ(MoraleOf("B"), k.woman) << k.pop;
    ASSERT_EQ(Mail(), 1u);
    EXPECT_EQ(MailText(0), "A" + k.how + "B at Friday Night.");
  }
  SetUp();
  Add({.name = "A"});
  Add({.name = "B"});
  BookWith(1, "Intergender Match", {"A", "B"});
  // When A wins, the match moves morale like a normal result (+2, -1) and sends no mail.
  Win(1, "A");
  moralewinlose(g);
  EXPECT_EQ(MoraleOf("A"), "52");
  EXPECT_EQ(MoraleOf("B"), "49");
  EXPECT_EQ(Mail(), 0u);
}

TEST_F(Morale, HandicapBySummedPopularity) {
  // The pair's summed popularity picks the band when S beats them. A sum of 60 or 90 gives S +3
  // and each partner -1. A sum of 91 gives +4 and -2, 120 gives +6 and -5, and 121 gives +8 and
  // -8.
  for (auto [p1, p2, single, pair] : {std::tuple{"45", "45", "53", "49"}, {"45", "46", "54", "48"},
                                       {"60", "60", "56", "45"}, {"60", "61", "58", "42"}, {"30", "30", "53", "49"}}) {
    SetUp();
    Add({.name = "A", .pop = p1});
    Add({.name = "B", .pop = p2});
    Add({.name = "S", .pop = "50"});
    BookWith(1, "2 on 1 Handicap Match", {"A", "B", "S"});
    Teams(1, {"Pair"});
    Win(1, "S");
    moralewinlose(g);
    EXPECT_EQ(MoraleOf("S"), single) << p1 << "+" << p2;
    EXPECT_EQ(MoraleOf("A"), pair) << p1 << "+" << p2;
    EXPECT_EQ(MoraleOf("B"), pair) << p1 << "+" << p2;
  }
  SetUp();
  Add({.name = "A"});
  Add({.name = "B"});
  Add({.name = "S"});
  BookWith(1, "2 on 1 Handicap Match", {"A", "B", "S"});
  Teams(1, {"Pair"});
  // A win by the pair is a normal result: +2 each, and -1 for S.
  Win(1, "Pair");
  moralewinlose(g);
  EXPECT_EQ(MoraleOf("A"), "52");
  EXPECT_EQ(MoraleOf("S"), "49");
}

TEST_F(Morale, CardPlacementOnPrimaryAndBigShows) {
  struct Case { std::string show; int match; std::string pop, morale, momentum; };
  // On a Primary Show, a pop-60 winner in match 2 loses 1, while pop 59 or match 3 changes
  // nothing. In match 5 the winner gains 1, 2 or 4 at pop 60, 50 or 49, and momentum does not
  // move. On a Big Show it is -2 at match 3, and in match 5 it is +3, +5 or +8 with momentum +1,
  // +3 or +5. A Secondary Show moves nothing.
  for (const Case& k : std::vector<Case>{{"Primary Show", 2, "60", "49", "50"}, {"Primary Show", 2, "59", "50", "50"},
                                         {"Primary Show", 5, "60", "51", "50"}, {"Primary Show", 5, "50", "52", "50"},
                                         {"Primary Show", 5, "49", "54", "50"}, {"Primary Show", 3, "60", "50", "50"},
                                         {"Big Show", 3, "60", "48", "50"},     {"Big Show", 5, "60", "53", "51"},
                                         {"Big Show", 5, "50", "55", "53"},     {"Big Show", 5, "49", "58", "55"},
                                         {"Secondary Show", 5, "49", "50", "50"}}) {
    SetUp();
    g.show.nextshowtype = k.show;
    Add({.name = "A", .pop = k.pop, .ringstyle = "Non-Worker"});  // the kind rule leaves a non-worker alone
    Add({.name = "B"});
    Row("A", "50");
    BookWith(k.match, "Singles", {"A", "B"});
    Win(k.match, "A");
    moralewinlose(g);
    EXPECT_EQ(MoraleOf("A"), k.morale) << k.show << " " << k.match << " " << k.pop;
    EXPECT_EQ(MomentumOf("A"), k.momentum) << k.show << " " << k.match << " " << k.pop;
  }
}

}  // namespace
}  // namespace tb::test
