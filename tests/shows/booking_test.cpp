/*
 * Tests the booking screen model: the match-type table, the card record, the grid of bookable
 * workers, the screen state at each wizard step, and the title, stipulation and commit steps.
 * Game::matches holds ten slots of twenty entries, and slot n starts at (n-1)*20, e.g. slot 10 at
 * 180. Most tests use BookingWorld and run, in this order, the hand-over (PrepareBookingScreen),
 * the number of matches (ChooseNumberOfMatches) and a slot click before clicking list entries. The
 * Commit fixture skips the participants and winner steps by setting the model fields those steps
 * leave. CommonTail then writes the record.
 */
#include "shows/booking_model.h"

#include <gtest/gtest.h>

#include <numeric>

#include "match/battle_royal.h"
#include "people/indie_bookings.h"
#include "shows/booking_fixture.h"

namespace tb {
namespace {

using Names = std::vector<std::string>;

// ---- The card record ---------------------------------------------------------------------------

TEST(MatchTypeTable, SidesGendersAndCountsAgree) {
  ASSERT_EQ(MatchTypes().size(), 25u);
  EXPECT_EQ(MatchTypes().back().name, "Battle Royal");
  for (const MatchTypeInfo& t : MatchTypes()) {
    SCOPED_TRACE(std::string(t.name));
    // Each type's side sizes must add up to its participant count. genders has one entry per
    // position. sideNames counts the sides of two or more, so sides {2,1} would give 3 picks and 1
    // named side.
    const int picks = std::accumulate(t.sides.begin(), t.sides.end(), 0);
    EXPECT_EQ(picks, t.ParticipantsNeeded);
    EXPECT_EQ(static_cast<int>(t.genders.size()), t.ParticipantsNeeded);
    int named = 0;
    for (int s : t.sides) named += s >= 2 ? 1 : 0;
    EXPECT_EQ(named, t.sideNames);
  }
  const MatchTypeInfo* mixed6 = FindMatchType("Intergender 6 Person Tag");
  ASSERT_NE(mixed6, nullptr);
  // Positions 3 and 4 are F and M, the same as the fourth and fifth gender letters the
  // participants test walks through.
  EXPECT_EQ(mixed6->GenderAt(3), "Female");
  EXPECT_EQ(mixed6->GenderAt(4), "Male");
  EXPECT_EQ(mixed6->TitleKind(), "Trios");
  EXPECT_EQ(mixed6->TitleGender(), "All");
  // A type with no title kind is offered only "None" at the title step.
  EXPECT_EQ(FindMatchType("Women's 8 Person Tag")->TitleKind(), "");
  EXPECT_EQ(FindMatchType("singles"), nullptr) << "names compare exactly";
}

TEST(Card, ResetAndSlots) {
  Game g;
  g.show.BattleRoyalNum2 = "40";
  g.show.BattleRoyalGender2 = "Male";
  ResetCard(g);
  // The card is always 200 entries, all empty. Both battle royal counts become "500" and the
  // gender is cleared.
  EXPECT_EQ(g.matches, List(200, ""));
  EXPECT_EQ(g.show.BattleRoyalNum1, "500");
  EXPECT_EQ(g.show.BattleRoyalNum2, "500");
  EXPECT_EQ(g.show.BattleRoyalGender2, "");
  EXPECT_EQ(card::MatchBase(10), 180u);
  g.matches[180] = "10";
  // SlotInUse reads the number entry at the slot's base.
  EXPECT_TRUE(SlotInUse(g.matches, 10));
  EXPECT_FALSE(SlotInUse(g.matches, 11));
}

TEST(Card, WriteMatchWritesTheWholeRecordAndItsNumber) {
  Game g;
  ResetCard(g);
  // The stale team name must be cleared, because WriteMatch rewrites the whole record, including
  // fields past the entry's lists.
  g.matches[card::MatchBase(3) + card::TeamName(4)] = "stale";
  MatchEntry e;
  e.type = "Tag Team";
  e.stipulation = "None";
  e.title = "Tag";
  e.participants = {"A", "B", "C", "D"};
  e.sideNames = {"Reds", "Blues"};
  WriteMatch(g.matches, 3, e);
  const std::size_t base = card::MatchBase(3);
  EXPECT_EQ(g.matches[base + card::Number], "3");
  EXPECT_EQ(g.matches[base + card::Type], "Tag Team");
  EXPECT_EQ(g.matches[base + card::Title], "Tag");
  EXPECT_EQ(g.matches[base + card::Participant(4)], "D");
  EXPECT_EQ(g.matches[base + card::Participant(5)], "");
  EXPECT_EQ(g.matches[base + card::TeamName(2)], "Blues");
  EXPECT_EQ(g.matches[base + card::TeamName(4)], "");
  // Until its win type is written the slot is taken but not booked.
  EXPECT_TRUE(SlotInUse(g.matches, 3));
  EXPECT_FALSE(MatchBooked(g.matches, 3));
  // Writing a win type turns a slot that is in use into a booked one.
  e.winner = e.wintype = "Auto";
  WriteMatch(g.matches, 3, e);
  EXPECT_TRUE(MatchBooked(g.matches, 3));

  const List before = g.matches;
  // Slots run from 1 to 10. Slots 0 and 11 leave the card exactly as it was.
  WriteMatch(g.matches, 0, e);  // no such slot: nothing written
  WriteMatch(g.matches, 11, e);
  EXPECT_EQ(g.matches, before);
}

// ---- Available-worker grid ---------------------------------------------------------------------

TEST(AvailableWorkers, OwnFitUnretiredOfTheBrandPlusTodaysOneOffBookings) {
  // On a "Brand 1" show the grid takes own-promotion workers of that brand or "All" who are
  // uninjured ("0") and not retired. It also takes anyone whose indydates triple (name, date,
  // number) carries today's full date. A worker booked today skips the brand and retire checks but
  // not the injury check.
  test::BookingWorld w;
  w.g.show.brand = "Brand 1";
  w.Worker("Zed Rook", "Male", "ZWA", "Brand 1");
  w.Worker("amy Vale", "Female", "ZWA", "All");
  w.Worker("Bo Crane", "Male", "ZWA", "Brand 2");               // other brand
  w.Worker("Cy Hurt", "Male", "ZWA", "Brand 1", "3");           // injured
  w.Worker("Di Old", "Female", "ZWA", "Brand 1", "0", "R");     // retired
  w.Worker("Ed Else", "Male", "RIV", "Brand 1");                // another promotion
  w.Worker("Fay Guest", "Female", "RIV", "Brand 2", "0", "R");  // booked today: no brand or retire test
  w.Worker("Gus Sore", "Male", "RIV", "All", "2");              // booked today but injured
  w.Worker("Hal Later", "Male", "RIV", "All");                  // booked for another day
  w.g.indydates = {"Fay Guest", w.g.fulldate, "500", "Gus Sore", w.g.fulldate, "500",
                   "Hal Later", "Tuesday, 4th March 2025", "500", "Fay Guest", w.g.fulldate, "500"};

  const std::vector<BookableWorker> rows = ListBookableWorkers(w.g);
  Names names;
  for (const BookableWorker& r : rows) names.push_back(r.name);
  // Fay Guest appears once although she is listed twice. The order ignores case: "amy" comes
  // before "Fay", where byte order would put it last.
  EXPECT_EQ(names, (Names{"amy Vale", "Fay Guest", "Zed Rook"}));
  EXPECT_EQ(rows[0].gender, "Female");

  // An all-brand show also takes Bo Crane of Brand 2, giving four.
  w.g.show.brand = "All";  // an all-brand show takes both brands
  EXPECT_EQ(ListBookableWorkers(w.g).size(), 4u);
  PrepareBookingScreen(w.g, w.shows);
  ASSERT_EQ(w.shows.booking.workers.size(), 4u);
  // Every worker copied into the grid starts unbooked.
  for (const WorkerRow& r : w.shows.booking.workers) EXPECT_EQ(r.booked, "No");
}

// ---- Screen states -----------------------------------------------------------------------------

TEST(BookingScreen, Label13ShowsTheStepCaptionOrTheSlotHint) {
  // Each wizard step has its own caption. The Title step puts the list under the promotion
  // chooser; every other step shows it full.
  const std::vector<std::pair<WizardStep, std::string>> steps = {
      {WizardStep::MatchType, "Choose Match Type"},      {WizardStep::Title, "Choose Title"},
      {WizardStep::Stipulation, "Choose Stipulation"},   {WizardStep::Participants, "Choose Participants"},
      {WizardStep::Winners, "Choose Winner(s)"},         {WizardStep::WinType, "Choose Win Type"},
  };
  BookingModel b;
  b.slotHint = true;  // a running step takes the hint's place
  for (const auto& [step, caption] : steps) {
    SCOPED_TRACE(caption);
    b.step = step;
    EXPECT_EQ(Label13Text(b), caption);
    EXPECT_TRUE(b.ListShown());
    EXPECT_EQ(b.Layout(), step == WizardStep::Title ? ListLayout::UnderChooser : ListLayout::Full);
  }
  b.step = WizardStep::None;
  // With no step running, the hint shows only while slotHint is set, and the list is hidden.
  EXPECT_EQ(Label13Text(b), "Click on a match number above to book or delete the match.");
  EXPECT_EQ(b.Layout(), ListLayout::Hidden);
  b.slotHint = false;
  EXPECT_EQ(Label13Text(b), "");
}

TEST(BookingScreen, HandOverAsksTheNumberOfMatchesThenShowsTheSlots) {
  test::BookingWorld w;
  w.Worker("Zed Rook", "Male");
  PrepareBookingScreen(w.g, w.shows);
  const BookingModel& b = w.shows.booking;
  // A Primary Show offers 5 to 8 matches; a Big Show offers 7 to 10, as below.
  EXPECT_EQ(b.optionCounts, (std::array<int, 4>{5, 6, 7, 8}));
  EXPECT_TRUE(b.optionsVisible);
  EXPECT_FALSE(b.slotsVisible || b.ListShown() || b.detailsVisible || b.sideButtonsVisible || b.clearButtonsVisible);
  EXPECT_EQ(b.SideLabel, "How many matches would you like on this show?");
  EXPECT_EQ(b.workers.size(), 1u);

  ChooseNumberOfMatches(w.g, w.shows, 0);
  EXPECT_EQ(w.g.show.numofmatches, 5);
  EXPECT_FALSE(b.optionsVisible);
  EXPECT_TRUE(b.slotsVisible && b.sideButtonsVisible && b.ConfirmShowVisible);
  EXPECT_FALSE(CardComplete(w.g));
  // Option index 0 gives five matches, so only slots 1 to 5 can be clicked.
  EXPECT_EQ(b.slotEnabled, (std::array<bool, 10>{true, true, true, true, true, false, false, false, false, false}));
  EXPECT_EQ(b.step, WizardStep::None);
  EXPECT_EQ(Label13Text(b), "Click on a match number above to book or delete the match.");
  SlotClicked(w.g, w.shows, 6);  // disabled: nothing happens
  // Slot 6 starts at 100. A disabled slot writes nothing there.
  EXPECT_EQ(w.g.matches[100], "");

  w.g.show.nextshowtype = "Big Show";
  PrepareBookingScreen(w.g, w.shows);
  EXPECT_EQ(b.optionCounts, (std::array<int, 4>{7, 8, 9, 10}));
  ChooseNumberOfMatches(w.g, w.shows, 3);
  EXPECT_EQ(w.g.show.numofmatches, 10);
  EXPECT_EQ(std::count(b.slotEnabled.begin(), b.slotEnabled.end(), true), 10);
}

TEST(BookingScreen, FreeSlotStartsTheWizard) {
  test::BookingWorld w;
  w.OpenSlot(7, 3);  // 8 matches
  const BookingModel& b = w.shows.booking;
  // Slot 7 starts at 120. The click writes the slot number at once.
  EXPECT_EQ(w.g.show.thismatchnum, 120);
  EXPECT_EQ(b.matchnum, "Match 7");
  EXPECT_EQ(w.g.matches[120], "7");
  EXPECT_EQ(b.step, WizardStep::MatchType);
  EXPECT_EQ(Label13Text(b), "Choose Match Type");
  EXPECT_TRUE(b.ListShown() && b.detailsVisible && b.clearButtonsVisible);
  EXPECT_EQ(b.Layout(), ListLayout::Full);  // the clear buttons stand under the list
  EXPECT_EQ(b.matchtype + b.titlename + b.stipulation + b.Label20 + b.winners + b.wintype, "");
  // Every slot is disabled while the wizard runs.
  EXPECT_EQ(std::count(b.slotEnabled.begin(), b.slotEnabled.end(), true), 0);
  ASSERT_EQ(b.List1.size(), 25u);
  EXPECT_EQ(b.List1.front(), "Singles");
  EXPECT_EQ(b.List1[23], "Intergender 6 Person Tag");
  EXPECT_EQ(b.List1[24], "Battle Royal");
}

TEST(BookingScreen, BattleRoyalOfferedWhileASlotIsFree) {
  test::BookingWorld w;
  const auto offered = [&] {
    const Names types = MatchTypesOffered(w.g);
    return std::find(types.begin(), types.end(), "Battle Royal") != types.end();
  };
  // Battle Royal is still offered after one is on the card with its count and gender set in the
  // first pair of fields. It is not offered once the second pair is filled too.
  EXPECT_TRUE(offered());
  w.g.matches[card::MatchBase(2) + card::Type] = "Battle Royal";
  w.g.show.BattleRoyalNum1 = "20";
  w.g.show.BattleRoyalGender1 = "Male";
  EXPECT_TRUE(offered());
  w.g.matches[card::MatchBase(4) + card::Type] = "Battle Royal";
  w.g.show.BattleRoyalNum2 = "60";
  w.g.show.BattleRoyalGender2 = "Female";
  EXPECT_FALSE(offered());
}

// A record written as the wizard leaves it, then viewed through the slot.
TEST(BookingScreen, BookedSlotShowsItsLineUp) {
  struct Case { const char* type; Names fields; std::string lineup; };
  const std::string br = "\r\n", gap = "\r\n\r\n";
  // Two or three sides are separated by a blank line, more sides by a single line break. Sides of
  // two or more show their team-name fields, as in the handicap case, where "A & B" is followed by
  // the single worker C. A battle royal shows nothing.
  const std::vector<Case> cases = {
      {"Singles", {"A", "B"}, "A" + gap + "vs" + gap + "B"},
      {"Triple Threat", {"A", "B", "C"}, "A" + gap + "vs" + gap + "B" + gap + "vs" + gap + "C"},
      {"4 Way", {"A", "B", "C", "D"}, "A" + br + "vs" + br + "B" + br + "vs" + br + "C" + br + "vs" + br + "D"},
      {"Women's 6 Way", {"A", "B", "C", "D", "E", "F"},
       "A" + br + "vs" + br + "B" + br + "vs" + br + "C" + br + "vs" + br + "D" + br + "vs" + br + "E" + br + "vs" + br + "F"},
      {"Tag Team", {"A", "B", "C", "D", "", "", "", "", "", "", "Reds", "Blues"}, "Reds" + gap + "vs" + gap + "Blues"},
      {"4 Way Tag Team", {"A", "B", "C", "D", "E", "F", "G", "H", "", "", "T1", "T2", "T3", "T4"},
       "T1" + br + "vs" + br + "T2" + br + "vs" + br + "T3" + br + "vs" + br + "T4"},
      {"2 on 1 Handicap Match", {"A", "B", "C", "", "", "", "", "", "", "", "A & B"}, "A & B" + gap + "vs" + gap + "C"},
      {"Battle Royal", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    test::BookingWorld w;
    const std::size_t base = card::MatchBase(3);
    w.g.matches[base + card::Number] = "3";
    w.g.matches[base + card::Type] = c.type;
    w.g.matches[base + card::Stipulation] = "None";
    w.g.matches[base + card::Title] = "None";
    w.g.matches[base + card::Winner] = "Auto";
    w.g.matches[base + card::WinType] = "Auto";
    // Ten participant entries come before the team names, so field index 10 lands on TeamName(1).
    for (std::size_t i = 0; i < c.fields.size(); ++i) w.g.matches[base + card::Participant(1) + i] = c.fields[i];
    w.OpenSlot(3);
    const BookingModel& b = w.shows.booking;
    EXPECT_EQ(b.Label20, c.lineup);
    EXPECT_EQ(b.matchtype, c.type);
    EXPECT_EQ(b.winners, "Auto");
    EXPECT_EQ(Label13Text(b), "");
    EXPECT_FALSE(b.ListShown());
    EXPECT_EQ(b.Layout(), ListLayout::Hidden);
    // Viewing starts no step, so the other slots stay clickable.
    EXPECT_TRUE(b.slotEnabled[0]) << "another slot can be clicked at once";
  }
}

TEST(BookingScreen, ClearShowReturnsToTheQuestionWithAFreshGrid) {
  test::BookingWorld w;
  w.Worker("Zed Rook", "Male");
  w.g.show.nextshowtype = "Big Show";
  w.OpenSlot(1);
  w.shows.booking.workers[0].booked = "Yes";
  ResetCard(w.g);
  // The grid is rebuilt, so the worker marked booked before the reset reads "No" again. The Big
  // Show counts start at 7.
  ClearShowScreen(w.g, w.shows);
  const BookingModel& b = w.shows.booking;
  EXPECT_TRUE(b.optionsVisible);
  EXPECT_EQ(b.optionCounts[0], 7);
  EXPECT_FALSE(b.slotsVisible || b.ListShown() || b.detailsVisible || b.ConfirmShowVisible || CardComplete(w.g));
  ASSERT_EQ(b.workers.size(), 1u);
  EXPECT_EQ(b.workers[0].booked, "No");
}

// ---- Title step --------------------------------------------------------------------------------

class TitleStep : public ::testing::Test {
 protected:
  test::BookingWorld w;
  void SetUp() override {
    w.Title("ZWA", "World", "<TYP=SING><GEN=M>");
    w.Title("ZWA", "Women's", "<TYP=SING><GEN=F>");
    w.Title("ZWA", "Open", "<TYP=SING><GEN=A>");
    w.Title("ZWA", "Tag", "<TYP=TAG><GEN=M>");
    w.Title("ZWA", "Mixed Tag", "<TYP=TAG><GEN=A>");
    w.Title("ZWA", "Trios", "<TYP=TRIO><GEN=M>");
    w.Title("ZWA", "Blue", "<TYP=SING><GEN=M>", "Brand 2");
    w.Title("ZWA", "Red", "<TYP=SING><GEN=M>", "Brand 1");
    w.Title("SUB", "Sub Crown", "<TYP=SING><GEN=M>", "Brand 2");
    w.Title("RIV", "Rival Crown", "<TYP=SING><GEN=M>");
  }
  // Opens slot 1 and picks the type. The list left after that is the title list.
  Names Offered(const std::string& type) {
    w.OpenSlot(1);
    w.Click(type);
    EXPECT_EQ(w.shows.booking.step, WizardStep::Title);
    return w.List();
  }
};

TEST_F(TitleStep, TitlesFollowKindGenderAndBrand) {
  struct Case { const char* type; const char* brand; Names titles; };
  // Singles takes men's singles titles of the show's brand or "All", plus the "A" gender title. A
  // battle royal takes singles titles of any gender. Tag types take tag titles, and intergender
  // tag takes only the "A" tag title. No type is offered another promotion's title.
  const std::vector<Case> cases = {
      {"Singles", "All", {"None", "World", "Open", "Blue", "Red"}},
      {"Singles", "Brand 1", {"None", "World", "Open", "Red"}},
      {"Women's Triple Threat", "All", {"None", "Women's", "Open"}},
      {"Intergender Match", "All", {"None", "Open"}},
      {"Intergender Tag Team", "All", {"None", "Mixed Tag"}},
      {"3 Way Tag Team", "All", {"None", "Tag", "Mixed Tag"}},
      {"6 Man Tag", "All", {"None", "Trios"}},
      {"Battle Royal", "Brand 2", {"None", "World", "Women's", "Open", "Blue"}},
      {"8 Man Tag", "All", {"None"}},
      {"10 Man Tag", "All", {"None"}},
      {"2 on 1 Handicap Match", "All", {"None"}},
      {"Women's 8 Person Tag", "All", {"None"}},
      {"Women's 10 Person Tag", "All", {"None"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " on " + c.brand);
    w.g.show.brand = c.brand;
    ResetCard(w.g);
    EXPECT_EQ(Offered(c.type), c.titles);
  }
  // The last case set the count for a ten-person type when its type was clicked.
  EXPECT_EQ(w.shows.booking.ParticipantsNeeded, 10);
}

TEST_F(TitleStep, TitleAtStakeElsewhereAndBattleRoyalGenderLeftOut) {
  w.g.matches[card::MatchBase(2) + card::Number] = "2";
  w.g.matches[card::MatchBase(2) + card::Title] = "World";
  // A title already at stake in slot 2 is left out.
  EXPECT_EQ(Offered("Singles"), (Names{"None", "Open", "Blue", "Red"}));

  ResetCard(w.g);
  w.g.show.BattleRoyalNum1 = "40";
  w.g.show.BattleRoyalGender1 = "Male";
  // With a men's battle royal already booked, the men's singles titles are left out.
  EXPECT_EQ(Offered("Battle Royal"), (Names{"None", "Women's", "Open"}));
}

TEST_F(TitleStep, ChooserListsOwnedAndHeadedPromotions) {
  Offered("Singles");
  const BookingModel& b = w.shows.booking;
  // Without relations the chooser holds only the own promotion and is disabled.
  EXPECT_EQ(b.PromotionComboEntries, (Names{"ZWA"}));
  EXPECT_FALSE(b.PromotionComboEnabled);
  EXPECT_TRUE(b.ChooserShown());
  EXPECT_EQ(b.Layout(), ListLayout::UnderChooser);

  // ZWA is A and owns SUB, so SUB is added. "ABC" is not in the promotion table and stays out.
  w.Relation("ZWA", "SUB", "OWN", "");
  w.Relation("RIV", "ZWA", "", "");      // no tie
  w.Relation("ABC", "ZWA", "UMB", "");   // ZWA heads ABC, but no such promotion
  ResetCard(w.g);
  Offered("Singles");
  EXPECT_EQ(b.PromotionComboEntries, (Names{"SUB", "ZWA"}));
  EXPECT_TRUE(b.PromotionComboEnabled);
  EXPECT_EQ(b.PromotionCombo, "ZWA");

  w.g.show.brand = "Brand 1";  // an owned promotion's titles show whatever their brand
  // An owned promotion's titles are shown whatever their brand. Sub Crown belongs to Brand 2 on a
  // Brand 1 show.
  PromotionComboClicked(w.g, w.shows, "SUB");
  EXPECT_EQ(w.List(), (Names{"None", "Sub Crown"}));
  EXPECT_EQ(b.step, WizardStep::Title);
  // "RIV" is not among the chooser's entries, so the choice stays SUB.
  PromotionComboClicked(w.g, w.shows, "RIV");  // not in the chooser
  EXPECT_EQ(b.PromotionCombo, "SUB");

  w.Click("Sub Crown");
  EXPECT_EQ(b.titlename, "Sub Crown");
  EXPECT_FALSE(b.ChooserShown());
  EXPECT_EQ(b.PromotionCombo, "SUB") << "kept for the later steps";
  EXPECT_EQ(b.Layout(), ListLayout::Full);
  EXPECT_EQ(b.step, WizardStep::Stipulation);
  PromotionComboClicked(w.g, w.shows, "ZWA");  // hidden: nothing happens
  EXPECT_EQ(b.step, WizardStep::Stipulation);
  // With no rows for the type, the stipulation list still offers "None".
  EXPECT_EQ(w.List(), Names{"None"});
}

TEST_F(TitleStep, ChooserRelationsBothWays) {
  w.g.promotions.resize(5 * kPromotionStride, "");
  w.g.promotions[3 * kPromotionStride] = "ABC";
  w.g.promotions[4 * kPromotionStride] = "abd";
  // Direction matters. "UMB" in AToB with ZWA as B means ZWA heads ABC. "OWN" in BToA means the B
  // side owns the A side, so ZWA owns abd, while RIV owns ZWA.
  w.Relation("ABC", "ZWA", "UMB", "");   // ZWA heads ABC
  w.Relation("abd", "ZWA", "", "OWN");   // ZWA owns abd
  w.Relation("ZWA", "RIV", "", "");
  w.Relation("ZWA", "RIV", "", "OWN");   // RIV owns ZWA: not listed
  Offered("Singles");
  // Sorted without regard to case. Byte order would put "abd" after "ZWA".
  EXPECT_EQ(w.shows.booking.PromotionComboEntries, (Names{"ABC", "abd", "ZWA"}));
}

// ---- Stipulation step --------------------------------------------------------------------------

TEST(StipulationStep, OffersFollowTableOrderPromotionAndTitleRules) {
  test::BookingWorld w;
  w.Title("ZWA", "World", "<TYP=SING><GEN=M>");
  w.Stipulation("Singles", "None");
  w.Stipulation("Singles", "Steel Cage");
  w.Stipulation("Singles", "Tag Team");
  // The fourth argument marks the row title-only, so Ladder appears only when a title is at stake.
  w.Stipulation("Singles", "Ladder", "No", "Yes");
  w.Stipulation("Singles", "Anything Goes", "ZWA");
  w.Stipulation("Singles", "Iron Match", "<RIV><ZWA>");
  w.Stipulation("Singles", "Rival Rules", "<RIV><ZW>");
  w.Stipulation("Singles", "Lower Case", "No", "yes");
  w.Stipulation("Singles", "Alley Fight", "RIV");
  w.Stipulation("Tag Team", "Tornado");

  w.OpenSlot(1);
  w.Click("Singles");
  w.Click("None");
  EXPECT_EQ(w.shows.booking.titlename, "None");
  // Rows appear in table order. Keys must name "ZWA" whole: "Rival Rules" (<ZW>), "Alley Fight"
  // (RIV) and the Tag Team row are left out.
  EXPECT_EQ(w.List(), (Names{"None", "Steel Cage", "Anything Goes", "Iron Match"}));

  ResetCard(w.g);
  w.OpenSlot(1);
  w.Click("Singles");
  w.Click("World");
  EXPECT_EQ(w.List(), (Names{"None", "Steel Cage", "Ladder", "Anything Goes", "Iron Match"}));

  w.Click("Ladder");
  const BookingModel& b = w.shows.booking;
  EXPECT_EQ(b.stipulation, "Ladder");
  EXPECT_EQ(b.step, WizardStep::Participants);
  // The stipulation entry of slot 1 stays empty until the commit.
  EXPECT_EQ(w.g.matches[card::Stipulation], "") << "written only by the commit";
}

TEST(StipulationTable, PromotionKeysArePlainTextAndMissingRowsAllowNoDq) {
  // Keys are whole bracketed initials with no pattern characters. "C" does not match "<CD>", and
  // "*" matches only a literal "*". "No" lets any promotion use the row.
  EXPECT_TRUE(PromotionMayUse("<AB><CD>", "CD"));
  EXPECT_FALSE(PromotionMayUse("<AB><CD>", "C"));
  EXPECT_FALSE(PromotionMayUse("<AB><CD>", "*"));
  EXPECT_FALSE(PromotionMayUse("<A1>", "A#"));
  EXPECT_TRUE(PromotionMayUse("<A*>", "A*"));
  EXPECT_TRUE(PromotionMayUse("No", "ZZ"));

  test::BookingWorld w;
  w.Stipulation("Singles", "Cage", "No", "No", "Yes");
  w.Stipulation("Singles", "Ladder", "No", "No", "No");
  // A single trailing entry is shorter than a full row and is never read as one.
  w.g.stipulations.push_back("Singles");  // a damaged tail is no row
  EXPECT_TRUE(StipulationAllowsDq(w.g.stipulations, "Singles", "Cage"));
  EXPECT_FALSE(StipulationAllowsDq(w.g.stipulations, "Singles", "Ladder"));
  // Only a row whose flag is "Yes" allows a DQ. A missing row, such as "None" here or any "Tag
  // Team" row, does not.
  EXPECT_FALSE(StipulationAllowsDq(w.g.stipulations, "Singles", "None"));
  EXPECT_FALSE(StipulationAllowsDq(w.g.stipulations, "Tag Team", "Cage"));
}

// ---- Commit ------------------------------------------------------------------------------------

// Drives the wizard to the participants step, then stands in for the later steps by setting the
// labels they leave behind.
class Commit : public ::testing::Test {
 protected:
  test::BookingWorld w;
  void SetUp() override {
    w.Title("ZWA", "World", "<TYP=SING><GEN=M>");
    w.Title("ZWA", "Tag", "<TYP=TAG><GEN=M>");
    w.Title("ZWA", "Trios", "<TYP=TRIO><GEN=A>");
    // A title held by "Vacant" has no champion to warn about.
    w.Title("ZWA", "Empty Belt", "<TYP=SING><GEN=M>", "All", "Vacant");
    w.g.show.numofmatches = 5;
  }
  void Book(int slot, const std::string& type, const std::string& title, int champions) {
    // The screen must already have been handed over and the number of matches chosen, because a
    // disabled slot ignores the click.
    SlotClicked(w.g, w.shows, slot);
    w.Click(type);
    w.Click(title);
    w.Click("None");
    BookingModel& b = w.shows.booking;
    // These fields are the ones the participants and winner steps would leave, so CommonTail can
    // write the record.
    b.ChampionsChosen = champions;
    b.winners = "Auto";
    b.wintype = "Auto";
    b.List1 = {"Auto"};
    b.step = WizardStep::WinType;
    CommonTail(w.g, w.shows, w.p);
  }
};

TEST_F(Commit, WritesTheRecordAndWarnsAboutMissingChampions) {
  struct Case { const char* type; const char* title; int champions; const char* warning; };
  // Warnings depend on the title kind and the number of champions picked. A singles title wants 1,
  // a tag title 2 and a trios title 3. "None" and vacant titles never warn.
  const std::vector<Case> cases = {
      {"Singles", "World", 0, "The champion has not been booked in this match."},
      {"Singles", "World", 1, nullptr},
      {"Singles", "Empty Belt", 0, nullptr},
      {"Singles", "None", 0, nullptr},
      {"Tag Team", "Tag", 0, "The champions have not been booked in this match."},
      {"Tag Team", "Tag", 1, "One of the champions has not been booked in this match."},
      {"Tag Team", "Tag", 2, nullptr},
      {"Intergender 6 Person Tag", "Trios", 0, "The champions have not been booked in this match."},
      {"Intergender 6 Person Tag", "Trios", 1, "Only one of the champions has been booked in this match."},
      {"Intergender 6 Person Tag", "Trios", 2, "One of the champions has not been booked in this match."},
      {"Intergender 6 Person Tag", "Trios", 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " / " + c.title + " / " + std::to_string(c.champions));
    w.p.shown.clear();
    ResetCard(w.g);
    PrepareBookingScreen(w.g, w.shows);
    ChooseNumberOfMatches(w.g, w.shows, 0);
    Book(2, c.type, c.title, c.champions);
    EXPECT_EQ(w.p.Messages(), c.warning ? Names{c.warning} : Names{});
    if (c.warning) {
      EXPECT_EQ(w.p.shown[0].icon, BoxIcon::Information);
    }
    const std::size_t base = card::MatchBase(2);
    EXPECT_EQ(w.Entry(base, card::Number), "2");
    EXPECT_EQ(w.Entry(base, card::Type), c.type);
    EXPECT_EQ(w.Entry(base, card::Stipulation), "None");
    EXPECT_EQ(w.Entry(base, card::Title), c.title);
    EXPECT_EQ(w.Entry(base, card::Winner), "Auto");
    EXPECT_EQ(w.Entry(base, card::WinType), "Auto");
    const BookingModel& b = w.shows.booking;
    EXPECT_EQ(Label13Text(b), "");
    EXPECT_FALSE(b.ListShown());
    EXPECT_TRUE(b.List1.empty());
    // Slot 2 is index 1. Slots 1 to 5 stay enabled, and slot 6 is beyond five matches.
    EXPECT_TRUE(b.slotHighlighted[1]);
    EXPECT_TRUE(b.slotEnabled[0] && b.slotEnabled[4] && !b.slotEnabled[5]);
    EXPECT_EQ(b.matchtype, c.type) << "the details keep showing the booked match";
  }
}

TEST_F(Commit, CardCompleteOnceEverySlotIsBooked) {
  // Option index 1 gives six matches.
  w.OpenSlot(1, 1);  // 6 matches
  Book(1, "Singles", "None", 0);
  for (int slot : {6, 3, 5, 2}) {
    Book(slot, "Singles", "None", 0);
    EXPECT_FALSE(CardComplete(w.g));
  }
  SlotClicked(w.g, w.shows, 4);  // a booking in progress keeps it off
  // With nothing chosen for slot 4, the tail leaves the card incomplete.
  CommonTail(w.g, w.shows, w.p);
  EXPECT_FALSE(CardComplete(w.g));
  w.Click("Singles");
  w.Click("World");
  w.Click("None");
  BookingModel& b = w.shows.booking;
  b.ChampionsChosen = 1;
  b.winners = "Auto";
  b.wintype = "Auto";
  CommonTail(w.g, w.shows, w.p);
  EXPECT_TRUE(CardComplete(w.g));
  EXPECT_EQ(w.Entry(card::MatchBase(4), card::Title), "World");
  // Slot 7 is past the six matches and is never written.
  EXPECT_EQ(w.Entry(card::MatchBase(7), card::Number), "");
}

TEST_F(Commit, AClickOutsideTheListOrOnAViewedMatchDoesNothing) {
  w.OpenSlot(1);
  Book(1, "Singles", "World", 1);
  SlotClicked(w.g, w.shows, 1);  // view the booked match
  // A click while viewing a booked match starts no step and changes nothing.
  w.Click("Singles");
  EXPECT_EQ(w.shows.booking.matchtype, "Singles");
  EXPECT_EQ(Label13Text(w.shows.booking), "");
  SlotClicked(w.g, w.shows, 2);
  // A name missing from the type list leaves the step at MatchType and shows no message.
  w.Click("Cage Match");  // not in the list
  EXPECT_EQ(w.shows.booking.step, WizardStep::MatchType);
  EXPECT_TRUE(w.p.Messages().empty());
}

}  // namespace
}  // namespace tb
