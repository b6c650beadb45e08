/*
 * Checks how BuildCardLineUp turns the game's booked match records into display rows, and how
 * MatchTitleLine names a match. CardView adds helpers to the card fixture that write stipulation
 * headings, participant names and team names straight into the flat record arrays. Texts rebuilds
 * the line-up from the current game on each call, so every expectation sees all earlier writes.
 * The expected rows start with a blank, give each listed slot a "- Match n -" heading followed by
 * its rows, and put blanks between slots and at the end.
 */
#include "shows/line_up_model.h"

#include <gtest/gtest.h>

#include "data/stipulations.h"
#include "shows/booking_model.h"
#include "shows/card_fixture.h"

namespace tb {
namespace {

class CardView : public test::CardWorld {
 public:
  void Heading(const std::string& type, const std::string& name, const std::string& heading) {
    Stipulation(type, name);
    // Stipulation appends a record, and this line writes into it: the record starts kStride
    // entries before the end, and Heading is the offset within it.
    g.stipulations[g.stipulations.size() - stipulations::kStride + stipulations::Heading] = heading;
  }
  void Participants(int n, std::initializer_list<const char*> names) {
    // Slots are numbered from 1. Every name given is written, even where the match type reads
    // fewer, and the cases below rely on that.
    int k = 1;
    for (const char* name : names) Set(g.matches, card::MatchBase(n) + card::Participant(k++), name);
  }
  void Teams(int n, std::initializer_list<const char*> names) {
    int k = 1;
    for (const char* name : names) Set(g.matches, card::MatchBase(n) + card::TeamName(k++), name);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& r : BuildCardLineUp(g).rows) out.push_back(r.text);
    return out;
  }
};

using Rows = std::vector<std::string>;

// An empty card still yields two blank rows, along with the fixed heading and side text.
TEST_F(CardView, EmptyCardShowsOnlyTheBlankRows) {
  const CardLineUp v = BuildCardLineUp(g);
  EXPECT_EQ(Texts(), (Rows{"", ""}));
  EXPECT_EQ(v.heading, "Match Line Up");
  EXPECT_EQ(v.side, "The matches that you've booked for this show so far.");
}

TEST_F(CardView, EachMatchTypeShowsItsSides) {
  struct Case { const char* type; Rows sides; };
  // Every case writes six participants and four teams, so the expected sides show which fields
  // each type reads. One-on-one and multi-way types use participants, tag types use team names,
  // and the handicap type sets team 1 against participant 3.
  const Case cases[] = {
      {"Intergender Match", {"P1", "vs", "P2"}},
      {"Women's Triple Threat", {"P1", "vs", "P2", "vs", "P3"}},
      {"4 Way", {"P1", "vs", "P2", "vs", "P3", "vs", "P4"}},
      {"Women's 6 Way", {"P1", "vs", "P2", "vs", "P3", "vs", "P4", "vs", "P5", "vs", "P6"}},
      {"10 Man Tag", {"T1", "vs", "T2"}},
      {"Intergender 6 Person Tag", {"T1", "vs", "T2"}},
      {"Women's 3 Way Tag Team", {"T1", "vs", "T2", "vs", "T3"}},
      {"4 Way Tag Team", {"T1", "vs", "T2", "vs", "T3", "vs", "T4"}},
      {"2 on 1 Handicap Match", {"T1", "vs", "P3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Resets the fixture's game so that no booking or name from the previous case carries over.
    SetUp();
    Book(2, c.type);
    Participants(2, {"P1", "P2", "P3", "P4", "P5", "P6"});
    Teams(2, {"T1", "T2", "T3", "T4"});
    Rows expected{"", "- Match 2 -"};
    expected.insert(expected.end(), c.sides.begin(), c.sides.end());
    expected.insert(expected.end(), {"", ""});
    EXPECT_EQ(Texts(), expected);
  }
}

TEST_F(CardView, TitleLineJoinsTheStipulationHeadingAndTheTitle) {
  Heading("Singles", "Cage", "Steel Cage Match");
  Heading("Singles", "Cage", "Locked Cage Match");  // the last row counts
  struct Case { const char* stip; const char* title; const char* line; };
  // A stipulation or title of "None" drops that part. A title alone gets " Match" appended, and
  // the two parts join with " For The ": Cage with Iron Crown gives "Locked Cage Match For The
  // Iron Crown".
  const Case cases[] = {
      {"Cage", "None", "Locked Cage Match"},
      {"None", "None", ""},
      {"None", "Iron Crown", "Iron Crown Match"},
      {"Cage", "Iron Crown", "Locked Cage Match For The Iron Crown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stip) + "/" + c.title);
    Book(1, "Singles", c.stip, c.title);
    EXPECT_EQ(MatchTitleLine(g, 0), c.line);
  }
  Book(1, "Singles", "Cage", "Iron Crown");
  const CardLineUp v = BuildCardLineUp(g);
  // With both parts present, the slot's heading row is followed by the title line and then by a
  // bold row.
  EXPECT_EQ(v.rows[1].style, LineUpRow::Style::Heading);
  EXPECT_EQ(v.rows[2].style, LineUpRow::Style::TitleLine);
  EXPECT_EQ(v.rows[3].style, LineUpRow::Style::Bold);
}

TEST_F(CardView, ListsBookedSlotsUpToTheCardLengthButNotTheOneBeingBooked) {
  Book(1, "Singles");
  Book(4, "Singles");
  Book(6, "Singles");  // above numofmatches
  // Slot 4 is still in the wizard: its record has no win type until the commit.
  Set(g.matches, card::MatchBase(4) + card::WinType, "");
  // Slot 6 lies past the card length and slot 4 has no win type, so only slot 1 is listed. Its
  // unnamed sides show as empty strings around "vs".
  EXPECT_EQ(Texts(), (Rows{"", "- Match 1 -", "", "vs", "", "", ""}));

  // Booking slot 4 again gives it a win type, so it joins the list.
  Book(4, "Singles");
  EXPECT_EQ(Texts(), (Rows{"", "- Match 1 -", "", "vs", "", "", "- Match 4 -", "", "vs", "", "", ""}));
}

TEST_F(CardView, BattleRoyalsShowTheirOwnEntrantCounts) {
  Book(1, "Battle Royal");
  Book(3, "Battle Royal");
  Book(5, "Battle Royal");  // a record no slot names
  // The show-level counts hold other values, yet the rows show each royal's numberchosen. The
  // first battle-royal slot reads royals[0], the second reads royals[1], and slot 5 gets no count
  // row.
  g.show.BattleRoyalNum1 = "0";
  g.show.BattleRoyalNum2 = "40";
  g.battleroyals.royals[0].numberchosen = 8;
  g.battleroyals.royals[1].numberchosen = 30;
  EXPECT_EQ(Texts(), (Rows{"", "- Match 1 -", "Featuring 8 Participants", "", "- Match 3 -",
                          "Featuring 30 Participants", "", "- Match 5 -", "", "", ""}));
}

}  // namespace
}  // namespace tb
