/*
 * Checks clearing one match and the whole card, the feuds-view gate and the history view through
 * the CardWorld fixture, whose prompter `p` answers each confirmation scripted by ExpectAsk and
 * records every box shown. A declined prompt must leave records and worker flags untouched. An
 * accepted one must also reset the booked flags, highlights, wizard state and battle royal slots
 * that the cleared matches held. The history test builds its own scratch folder, so it doesn't
 * depend on the card set up here.
 */
#include "shows/card_clearing_model.h"

#include <gtest/gtest.h>

#include "shows/battle_royal_model.h"
#include "shows/booking_model.h"
#include "shows/card_fixture.h"

namespace tb {
namespace {

// Starts every test from a card with match 1 between Ann and Bob and match 2 with only Cat in its
// first participant place; Flags then shows exactly which workers a clear released.
class CardClearing : public test::CardWorld {
 public:
  void SetUp() override {
    CardWorld::SetUp();
    for (const char* n : {"Ann", "Bob", "Cat", "Dan"}) AddWorker({n});
    // Ann, Bob and Cat are flagged as booked while Dan is not, so a clear that wrongly frees
    // everyone or touches an unbooked worker shows up as a changed flag.
    shows.booking.workers = {{"Ann", "Male", "Yes"}, {"Bob", "Male", "Yes"}, {"Cat", "Male", "Yes"}, {"Dan", "Male", "No"}};
    Book(1, "Singles");
    Set(g.matches, card::Participant(1), "Ann");
    Set(g.matches, card::Participant(2), "Bob");
    Book(2, "Singles");
    Set(g.matches, card::MatchBase(2) + card::Participant(1), "Cat");
    shows.booking.slotHighlighted = {true, true};
  }
  // Reads each worker's booked flag in roster order: Ann, Bob, Cat, Dan.
  std::vector<std::string> Flags() const {
    std::vector<std::string> out;
    for (const auto& w : shows.booking.workers) out.push_back(w.booked);
    return out;
  }
};

TEST_F(CardClearing, ClearMatchAfterNoChangesNothing) {
  // Declining must make ClearMatch return false and change nothing; the box is a plain question
  // with no icon.
  p.ExpectAsk(false);
  EXPECT_FALSE(ClearMatch(g, shows, p));
  EXPECT_EQ(p.shown[0].text, "Are you sure you want to clear this match?");
  EXPECT_EQ(p.shown[0].icon, BoxIcon::None);
  EXPECT_EQ(Field(1, card::Participant(1)), "Ann");
  EXPECT_EQ(Flags(), (std::vector<std::string>{"Yes", "Yes", "Yes", "No"}));
}

TEST_F(CardClearing, ClearMatchFreesOnlyThatMatchsWrestlers) {
  // thismatchnum holds the record offset of the selected match; 0 selects match 1, whose
  // participants are Ann and Bob.
  g.show.thismatchnum = 0;
  // Booking matches 3 to 5 fills the five-match card, so the test can see clearing turn a complete
  // card back into an incomplete one.
  for (int n : {3, 4, 5}) Book(n, "Singles");
  ASSERT_TRUE(CardComplete(g));
  shows.booking.detailsVisible = true;
  p.ExpectAsk(true);
  EXPECT_TRUE(ClearMatch(g, shows, p));
  EXPECT_EQ(Flags(), (std::vector<std::string>{"No", "No", "Yes", "No"}));
  for (std::size_t f = 0; f < card::kRecordSize; ++f) EXPECT_EQ(At(g.matches, f), "");
  EXPECT_EQ(Field(2, card::Participant(1)), "Cat");
  const BookingModel& b = shows.booking;
  EXPECT_FALSE(b.slotHighlighted[0]);
  EXPECT_TRUE(b.slotHighlighted[1]);
  EXPECT_FALSE(CardComplete(g));  // "Confirm Show" greys again
  EXPECT_FALSE(b.detailsVisible);
  EXPECT_EQ(Label13Text(b), "Click on a match number above to book or delete the match.");
}

TEST_F(CardClearing, ClearMatchAbandonsAWizardAndEnablesTheCardsSlots) {
  // Eight matches on the card means only slots 1 to 8 may be enabled again once the wizard is
  // abandoned.
  g.show.numofmatches = 8;
  g.show.thismatchnum = 120;
  // The record at offset 120 carries the number 7 in its Number field, and that match is the one
  // cleared.
  Set(g.matches, 120 + card::Number, "7");
  shows.booking.step = WizardStep::Title;  // the list under the title picker's chooser
  shows.booking.slotEnabled = {};
  p.ExpectAsk(true);
  ClearMatch(g, shows, p);
  const BookingModel& b = shows.booking;
  EXPECT_EQ(b.step, WizardStep::None);
  EXPECT_FALSE(b.ListShown() || b.ChooserShown());
  EXPECT_EQ(b.Layout(), ListLayout::Hidden);  // the clear buttons take the list's place
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(b.slotEnabled[static_cast<std::size_t>(n - 1)], n <= 8) << n;
  EXPECT_EQ(Field(7, card::Number), "");
}

TEST_F(CardClearing, ClearMatchFreesTheBattleRoyalSlotOfThatMatch) {
  Book(3, "Battle Royal");
  Book(4, "Battle Royal");
  g.show.BattleRoyalNum1 = "40";
  g.show.BattleRoyalGender1 = "Male";
  g.show.BattleRoyalNum2 = "60";
  g.show.BattleRoyalGender2 = "Female";
  // The selected offset equals BattleRoyalNum2, so only the second slot is reset, to "500" with no
  // gender; the first slot and every worker flag stay as they were.
  g.show.thismatchnum = 60;
  p.ExpectAsk(true);
  ClearMatch(g, shows, p);
  EXPECT_EQ(g.show.BattleRoyalNum2, "500");
  EXPECT_EQ(g.show.BattleRoyalGender2, "");
  EXPECT_EQ(g.show.BattleRoyalNum1, "40");
  EXPECT_EQ(g.show.BattleRoyalGender1, "Male");
  EXPECT_EQ(Flags(), (std::vector<std::string>{"Yes", "Yes", "Yes", "No"}));
}

TEST_F(CardClearing, ClearShowEmptiesTheCardAndBothSlots) {
  g.show.BattleRoyalNum1 = "40";
  g.show.BattleRoyalGender1 = "Male";
  p.ExpectAsk(false);
  // A declined ClearShow keeps match 1's type; the accepted call then empties all 200 list entries
  // and releases every worker.
  EXPECT_FALSE(ClearShow(g, shows, p));
  EXPECT_EQ(Field(1, card::Type), "Singles");

  p.ExpectAsk(true);
  EXPECT_TRUE(ClearShow(g, shows, p));
  EXPECT_EQ(p.shown.back().text, "Are you sure you want to clear all matches booked so far?");
  EXPECT_EQ(g.matches, tb::List(200, ""));
  EXPECT_EQ(g.show.BattleRoyalNum1, "500");
  EXPECT_EQ(g.show.BattleRoyalGender1, "");
  EXPECT_TRUE(shows.booking.optionsVisible);  // back at the number of matches
  EXPECT_EQ(Flags(), (std::vector<std::string>{"No", "No", "No", "No"}));
}

TEST_F(CardClearing, FeudsNeedAWeeklyShow) {
  EXPECT_TRUE(FeudsViewAllowed(g, p));
  // Setting the promotion's level to "1" is enough to refuse the feuds view, with an information
  // box.
  Set(g.promotions, prom::Level, "1");
  EXPECT_FALSE(FeudsViewAllowed(g, p));
  EXPECT_EQ(p.Messages(), std::vector<std::string>{"Feuds are only available when you have a weekly show."});
  EXPECT_EQ(p.shown[0].icon, BoxIcon::Information);
}

TEST_F(CardClearing, HistoryListsTheYearsAndTheFirstYearsShows) {
  test::ScratchFolder dir;
  const GameFolder folder = dir.folder();
  EXPECT_FALSE(PrepareHistoryView(folder, p));
  EXPECT_EQ(p.Messages(), std::vector<std::string>{"You don't have any results history yet, check back after a show."});
  EXPECT_EQ(p.shown[0].icon, BoxIcon::None);

  // The years come out without duplicates, and the shows listed are those of the first year only.
  // The blank "<INFO> " header adds no show.
  dir.WriteList("temphistory.tb1", {"<INFO> Night One (Monday 6th March 2023)", "a result", "<END>",
                                    "<INFO> Night Two (Monday 13th March 2023)", "<END>",
                                    "<INFO> Big Night (Sunday 7th January 2024)", "<END>",
                                    "<INFO> Night Three (Monday 2nd October 2023)", "<INFO> ", "<END>"});
  const auto h = PrepareHistoryView(folder, p);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->years, (std::vector<std::string>{"2023", "2024"}));
  EXPECT_EQ(h->shows, (std::vector<std::string>{"Night One (Monday 6th March 2023)", "Night Two (Monday 13th March 2023)",
                                                "Night Three (Monday 2nd October 2023)"}));
}

}  // namespace
}  // namespace tb
