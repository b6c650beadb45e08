/*
 * Drives the battle royal setup screen through its stages and checks the match record, the two
 * battle royal slots and the booking screen it leaves behind. BattleRoyalSetup builds on
 * CardWorld. Begin puts the booking wizard at its stipulation step for slot n and hands over to
 * StartBattleRoyalSetup. Option1/2/3Clicked then answer the gender and entry questions,
 * AvailableClicked and AddedClicked move names between List1 and List2, and ConfirmClicked checks
 * first the entrant count, then the result choices. State lives in g (the match records, g.show's
 * per-slot gender and number, g.battleroyals) and in shows.battleRoyal and shows.booking, and
 * cases needing a clean world call SetUp() or ResetCard(g) themselves.
 */
#include "shows/battle_royal_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shows/booking_model.h"
#include "shows/card_fixture.h"

namespace tb {
namespace {

using test::WorkerSpec;

class BattleRoyalSetup : public test::CardWorld {
 public:
  // The stipulation step has just been answered for a battle royal in slot n.
  void Begin(int n, const std::string& stip = "None", const std::string& title = "None") {
    // The record base of slot n becomes the current match and its number field holds n, as the
    // wizard leaves them once the stipulation is answered.
    g.show.thismatchnum = static_cast<int>(card::MatchBase(n));
    Set(g.matches, card::MatchBase(n) + card::Number, std::to_string(n));
    BookingModel& b = shows.booking;
    b.matchtype = "Battle Royal";
    b.stipulation = stip;
    b.titlename = title;
    b.PromotionCombo = "ZWA";
    // StartBattleRoyalSetup picks up from the stipulation step using these booking fields.
    b.step = WizardStep::Stipulation;
    StartBattleRoyalSetup(g, shows);
  }
  const BattleRoyalScreenModel& S() const { return shows.battleRoyal; }
  // k counts battle royal slots from 0, so Slot(0) is the one tracked by BattleRoyalGender1/Num1.
  const BattleRoyalSlot& Slot(int k) const { return g.battleroyals.royals[static_cast<std::size_t>(k)]; }
  std::vector<std::string> Names(int k) const {
    std::vector<std::string> out;
    for (const auto& r : Slot(k).entrants) out.push_back(r[entrant::Name]);
    return out;
  }
  // Sets up and confirms a battle royal in slot n with every candidate entered.
  void BookWhole(int n, const std::string& stip = "None") {
    Begin(n, stip);
    // The gender question comes only when neither a title nor the other slot settles the gender,
    // and its first option is Male. The next Option1 is Enter All. The first confirm accepts the
    // count and the second accepts the default results.
    if (S().stage == BattleRoyalStage::GenderQuestion) Option1Clicked(g, shows);
    Option1Clicked(g, shows);
    ASSERT_EQ(ConfirmClicked(g, shows, p), BattleRoyalNext::Stay);
    ASSERT_EQ(ConfirmClicked(g, shows, p), BattleRoyalNext::Booking);
  }
};

// On a Brand 1 show the candidates are own wrestlers of Brand 1 or All, without Dex and Eli, plus
// other promotions' wrestlers booked for today's fulldate whatever their brand. Gus is booked
// twice but listed once. Hal's booking is for another date and Fay has none. Ace's outside booking
// adds no second row.
TEST_F(BattleRoyalSetup, CandidatesAreTheFitOwnWrestlersOfTheBrandAndTodaysOneOffBookings) {
  g.show.brand = "Brand 1";
  AddWorker({"Ace Brand One", "Male", "50", "ZWA", "Brand 1"});
  AddWorker({"Bea All Brands", "Female", "50", "ZWA", "All"});
  AddWorker({"Cal Brand Two", "Male", "50", "ZWA", "Brand 2"});
  AddWorker({"Dex Injured", "Male", "50", "ZWA", "All", "3"});
  AddWorker({"Eli Retired", "Male", "50", "ZWA", "All", "0", "R"});
  AddWorker({"Fay Rival", "Female", "50", "RIV", "All"});
  AddWorker({"Gus Outsider", "Male", "61", "RIV", "Brand 2", "9", "R", "Powerful", "77"});
  AddWorker({"Hal Tomorrow", "Male", "50", "RIV"});
  BookOutside("Gus Outsider", g.fulldate);
  BookOutside("Gus Outsider", g.fulldate);  // named twice, listed once
  BookOutside("Hal Tomorrow", "Wednesday 4th March 2026");
  BookOutside("Ace Brand One", g.fulldate);  // own wrestlers come from the roster rule only

  const auto plain = ListBattleRoyalCandidates(g, true);
  std::vector<std::string> names;
  for (const auto& r : plain) names.push_back(r[entrant::Name]);
  EXPECT_EQ(names, (std::vector<std::string>{"Ace Brand One", "Bea All Brands", "Gus Outsider"}));
  // In Gus's row the spec's last two values follow the gender, and pop 61 closes the row.
  EXPECT_EQ(plain[2], (EntrantRow{"Gus Outsider", "Male", "Powerful", "77", "No", "Yes", "No", "0", "0", "61"}));
  // With false as the second argument, the first row's InRing field is "No".
  EXPECT_EQ(ListBattleRoyalCandidates(g, false)[0][entrant::InRing], "No");

  g.show.brand = "All";
  // A show for All brands adds Cal, making four.
  EXPECT_EQ(ListBattleRoyalCandidates(g, true).size(), 4u);  // Cal joins on an All show
}

// Man 01, already a participant of match 1, is still a candidate for slot 2, and entering him
// leaves his booked flag in booking.workers untouched.
TEST_F(BattleRoyalSetup, CandidatesIncludeWrestlersBookedInOtherMatches) {
  AddWorkers("Man ", 5);
  shows.booking.workers = {{"Man 01", "Male", "Yes"}};
  Book(1, "Singles");
  Set(g.matches, card::Participant(1), "Man 01");
  Begin(2);
  Option1Clicked(g, shows);
  Option1Clicked(g, shows);
  EXPECT_EQ(S().List2.front(), "Man 01");
  EXPECT_EQ(shows.booking.workers[0].booked, "Yes");  // entering books nobody
}

// One slot-choice case: both slots' gender and number before Begin ("500" marks a free slot here),
// the title tags, and the slot, gender and stage expected afterwards.
struct GenderCase {
  const char* what;
  std::string gender1, num1, gender2, num2;  // the card's slots before the booking
  std::string titleTags;                     // "" = no title at stake
  int slot;                                  // the slot taken
  std::string gender;                        // the slot's gender afterwards
  BattleRoyalStage stage;
};

TEST_F(BattleRoyalSetup, SlotAndGenderComeFromTheTitleOrTheOtherBattleRoyal) {
  // A taken slot sends the new battle royal to the other slot with the other gender. A women's
  // title fixes Female. A mixed title (GEN=A) asks just as with no title, unless the other slot
  // has already settled the gender.
  const GenderCase cases[] = {
      {"first, no title", "", "500", "", "500", "", 0, "", BattleRoyalStage::GenderQuestion},
      {"after a men's one", "Male", "0", "", "500", "", 1, "Female", BattleRoyalStage::EntryQuestion},
      {"after a women's one", "Female", "0", "", "500", "", 1, "Male", BattleRoyalStage::EntryQuestion},
      {"slot 1 free, slot 2 men's", "", "500", "Male", "0", "", 0, "Female", BattleRoyalStage::EntryQuestion},
      {"women's title", "", "500", "", "500", "<TYP=SING><GEN=F>", 0, "Female", BattleRoyalStage::EntryQuestion},
      {"mixed title asks", "", "500", "", "500", "<TYP=SING><GEN=A>", 0, "", BattleRoyalStage::GenderQuestion},
      {"mixed title answered", "Male", "0", "", "500", "<TYP=SING><GEN=A>", 1, "Female", BattleRoyalStage::EntryQuestion},
  };
  for (const GenderCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts over with three men and two women, so the entrant count shows whether the
    // list was cut to one gender.
    SetUp();
    g.roster.clear();
    AddWorkers("Man ", 3);
    AddWorkers("Woman ", 2, "Female");
    if (!c.titleTags.empty()) Title("ZWA", "Crown", c.titleTags);
    g.show.BattleRoyalGender1 = c.gender1;
    g.show.BattleRoyalNum1 = c.num1;
    g.show.BattleRoyalGender2 = c.gender2;
    g.show.BattleRoyalNum2 = c.num2;
    Begin(3, "None", c.titleTags.empty() ? "None" : "Crown");

    EXPECT_EQ(SlotNumber(g, c.slot), "40");
    EXPECT_EQ(SlotGender(g, c.slot), c.gender);
    EXPECT_EQ(S().stage, c.stage);
    EXPECT_EQ(S().SideLabel, kSetupSideText);
    // While the question is open, all five candidates are listed and the third option is blank.
    // Once the gender is set, only that gender's wrestlers remain.
    if (c.stage == BattleRoyalStage::GenderQuestion) {
      EXPECT_EQ(S().Label3, kGenderQuestion);
      EXPECT_EQ(Option1Caption(S()) + "/" + Option2Caption(S()) + "/" + Option3Caption(S()), "Male/Female/");
      EXPECT_EQ(Slot(c.slot).entrants.size(), 5u);
    } else {
      EXPECT_EQ(S().Label3, kEntryQuestion);
      EXPECT_EQ(Option3Caption(S()), "Choose Manually");
      EXPECT_EQ(Slot(c.slot).entrants.size(), c.gender == "Male" ? 3u : 2u);
      for (const auto& r : Slot(c.slot).entrants) EXPECT_EQ(r[entrant::Gender], c.gender);
    }
  }
}

// The second option of the gender question is Female. Choosing it sets the slot's gender, keeps
// only the four women and turns the options into the entry choices.
TEST_F(BattleRoyalSetup, AnsweringTheGenderQuestionKeepsThatGenderOnly) {
  AddWorkers("Man ", 3);
  AddWorkers("Woman ", 4, "Female");
  Begin(1);
  Option2Clicked(g, shows);
  EXPECT_EQ(g.show.BattleRoyalGender1, "Female");
  EXPECT_EQ(Names(0), (std::vector<std::string>{"Woman 01", "Woman 02", "Woman 03", "Woman 04"}));
  EXPECT_EQ(Option1Caption(S()), "Enter All");
  EXPECT_EQ(Option2Caption(S()), "Enter All Workers");
}

// zed Manager has Non-Worker in its spec. Lists are sorted ignoring case, so "abe" precedes "Bo".
TEST_F(BattleRoyalSetup, EntryModesFillTheListsAndCount) {
  AddWorker({"zed Manager", "Male", "10", "ZWA", "All", "0", "No", "Non-Worker"});
  AddWorker({"Cole"});
  AddWorker({"abe"});
  AddWorker({"Bo"});

  Begin(1);
  // The first click answers the gender question with Male. The second is Enter All, which enters
  // the non-worker too and shows the 4-60 range.
  Option1Clicked(g, shows);
  Option1Clicked(g, shows);  // Enter All
  EXPECT_EQ(S().List2, (std::vector<std::string>{"abe", "Bo", "Cole", "zed Manager"}));
  EXPECT_TRUE(S().List1.empty());
  EXPECT_EQ(Slot(0).numberchosen, 4);
  EXPECT_EQ(S().Label3, std::string(kEntryQuestion) + " This match can have between 4 and 60 participants.");
  EXPECT_EQ(ConfirmCaption(S()), "Confirm Participants");

  // ResetCard clears the booked slot so that Begin starts a new battle royal in slot 1.
  ResetCard(g);
  // Enter All Workers leaves the non-worker in List1, and the exact-count variant states 21 in
  // place of a range.
  Begin(1, kExactCountVariant);
  Option1Clicked(g, shows);
  Option2Clicked(g, shows);  // Enter All Workers
  EXPECT_EQ(S().List1, (std::vector<std::string>{"zed Manager"}));
  EXPECT_EQ(S().List2.size(), 3u);
  EXPECT_EQ(S().Label2, "Number Of Participants Chosen:  3");
  EXPECT_EQ(S().Label3, std::string(kEntryQuestion) + " This match requires 21 participants.");

  ResetCard(g);
  Begin(1);
  Option1Clicked(g, shows);
  Option3Clicked(g, shows);  // Choose Manually: the grid sorted by name, nobody entered
  EXPECT_EQ(Names(0), (std::vector<std::string>{"abe", "Bo", "Cole", "zed Manager"}));
  EXPECT_EQ(S().List1.size(), 4u);
  EXPECT_EQ(S().Label2, "Number Of Participants Chosen:  0");
  EXPECT_EQ(S().Label3, "Click on a name to move the person between lists. This match can have between 4 and 60 participants.");
}

// Moves keep both lists sorted, so Man 03 goes back between Man 02 and Man 04. Entrant row index 2
// is Man 03, and its Entered flag follows each move while numberchosen drops from 2 to 1.
TEST_F(BattleRoyalSetup, ClickingANameMovesItAndItsRowsBetweenTheLists) {
  AddWorkers("Man ", 4);
  Begin(1);
  Option1Clicked(g, shows);
  Option3Clicked(g, shows);
  AvailableClicked(g, shows, "Man 03");
  AvailableClicked(g, shows, "Man 01");
  AvailableClicked(g, shows, "");         // an empty line does nothing
  AvailableClicked(g, shows, "Nobody");   // nor a name not in the list
  EXPECT_EQ(S().List2, (std::vector<std::string>{"Man 01", "Man 03"}));
  EXPECT_EQ(S().List1, (std::vector<std::string>{"Man 02", "Man 04"}));
  EXPECT_EQ(S().Label2, CountText(2));
  EXPECT_EQ(Slot(0).entrants[2][entrant::Entered], "Yes");

  AddedClicked(g, shows, "Man 03");
  EXPECT_EQ(S().List1, (std::vector<std::string>{"Man 02", "Man 03", "Man 04"}));
  EXPECT_EQ(Slot(0).entrants[2][entrant::Entered], "No");
  EXPECT_EQ(Slot(0).numberchosen, 1);
}

// Entrant limits are at least 4 and at most 60, also under Timed Entries, while the exact-count
// variant takes only 21. The first confirm returns Stay either way. A refusal shows a warning and
// keeps the lists. An accepted count opens the result choices: "Auto" plus one per entrant, with
// the joker choice only for the exact-count variant.
TEST_F(BattleRoyalSetup, ConfirmParticipantsHoldsTheEntrantLimits) {
  struct Case { std::string stip; int entrants; const char* refusal; };
  const Case cases[] = {
      {"None", 3, "You must have at least 4 participants in this Battle Royal."},
      {"None", 4, nullptr},
      {"Timed Entries", 60, nullptr},
      {"None", 61, "The maximum number of participants in this Battle Royal is 60."},
      {kExactCountVariant, 20, "You must have 21 participants in this Battle Royal."},
      {kExactCountVariant, 21, nullptr},
      {kExactCountVariant, 22, "You must have 21 participants in this Battle Royal."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stip + " " + std::to_string(c.entrants));
    SetUp();
    g.roster.clear();
    // A fresh prompter for each case, so Messages and shown hold only this case's boxes.
    p = {};
    AddWorkers("Man ", c.entrants);
    Begin(1, c.stip);
    Option1Clicked(g, shows);
    Option1Clicked(g, shows);
    EXPECT_EQ(ConfirmClicked(g, shows, p), BattleRoyalNext::Stay);
    if (c.refusal) {
      EXPECT_EQ(p.Messages(), std::vector<std::string>{c.refusal});
      EXPECT_EQ(p.shown[0].icon, BoxIcon::Warning);
      EXPECT_EQ(S().stage, BattleRoyalStage::Lists);
    } else {
      EXPECT_TRUE(p.shown.empty());
      EXPECT_EQ(S().stage, BattleRoyalStage::ResultChoices);
      EXPECT_EQ(S().choices.size(), static_cast<std::size_t>(c.entrants) + 1);
      EXPECT_EQ(S().choices.front(), "Auto");
      EXPECT_EQ(S().jokerShown, c.stip == kExactCountVariant);
      EXPECT_EQ(ConfirmCaption(S()), "Confirm Match");
    }
  }
}

// With 75 entered, removing 14 from the end of List2 leaves 61, still one over. The 15th removal
// reaches 60, and the confirm is then accepted.
TEST_F(BattleRoyalSetup, SeventyFiveEnteredMustBeCutToSixty) {
  AddWorkers("Man ", 75);
  Begin(1);
  Option1Clicked(g, shows);
  Option1Clicked(g, shows);
  EXPECT_EQ(S().Label2, CountText(75));
  p.lenient = true;
  for (int k = 1; k <= 14; ++k) AddedClicked(g, shows, S().List2.back());
  EXPECT_EQ(ConfirmClicked(g, shows, p), BattleRoyalNext::Stay);
  EXPECT_EQ(S().stage, BattleRoyalStage::Lists);
  AddedClicked(g, shows, S().List2.back());
  ConfirmClicked(g, shows, p);
  EXPECT_EQ(S().stage, BattleRoyalStage::ResultChoices);
}

// Choice index 0 is the winner, 1 the runner-up and 2 the joker shown for the exact-count variant.
// A refused pair writes no record, so the Type field stays blank.
TEST_F(BattleRoyalSetup, WinnerAndRunnerUpMayNotBeTheSamePerson) {
  AddWorkers("Man ", 5);
  Begin(1, kExactCountVariant);
  shows.battleRoyal.stage = BattleRoyalStage::ResultChoices;
  shows.battleRoyal.choices = {"Auto", "Man 01", "Man 02"};
  shows.battleRoyal.jokerShown = true;

  ResultChosen(shows, 0, "Man 01");
  ResultChosen(shows, 1, "Man 01");
  EXPECT_EQ(ConfirmClicked(g, shows, p), BattleRoyalNext::Stay);
  EXPECT_EQ(p.Messages(), std::vector<std::string>{"You cannot choose the same person as winner and runner up!"});
  EXPECT_EQ(Field(1, card::Type), "");

  // A value that is not among the choices is dropped and the earlier choice kept.
  ResultChosen(shows, 1, "Nobody");  // not an entry of the list: ignored
  EXPECT_EQ(S().runnerChoice, "Man 01");
  ResultChosen(shows, 1, "Auto");
  ResultChosen(shows, 2, "Man 01");  // the final entrant may be the winner
  EXPECT_EQ(ConfirmClicked(g, shows, p), BattleRoyalNext::Booking);
  EXPECT_EQ(Slot(0).joker, "Man 01");
}

// Four entrants with pop 50-60 and one left out. Matches 1, 2, 4 and 5 are booked, so the battle
// royal in 3 completes a five-match card. Confirming writes the record with no participant fields
// and keeps only the entered rows in the slot. It stores the runner-up, records the unset joker as
// Auto and closes the screen.
TEST_F(BattleRoyalSetup, ConfirmMatchWritesTheRecordTheRatingAndTheBookingScreen) {
  for (const char* ent : {"50", "51", "52", "60"}) AddWorker({std::string("Ent ") + ent, "Male", ent});
  AddWorker({"Left Out", "Male", "99"});
  g.show.numofmatches = 5;
  for (int n : {1, 2, 4, 5}) Book(n, "Singles");
  Begin(3, "None", "None");
  Option1Clicked(g, shows);
  Option3Clicked(g, shows);
  for (const char* ent : {"50", "51", "52", "60"}) AvailableClicked(g, shows, std::string("Ent ") + ent);
  ConfirmClicked(g, shows, p);
  ResultChosen(shows, 0, "Ent 60");
  ResultChosen(shows, 1, "Ent 50");
  EXPECT_EQ(ConfirmClicked(g, shows, p), BattleRoyalNext::Booking);

  EXPECT_EQ(Field(3, card::Number), "3");
  EXPECT_EQ(Field(3, card::Type), "Battle Royal");
  EXPECT_EQ(Field(3, card::Stipulation), "None");
  EXPECT_EQ(Field(3, card::Title), "None");
  EXPECT_EQ(Field(3, card::Winner), "Ent 60");
  EXPECT_EQ(Field(3, card::WinType), "Auto");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(Field(3, card::Participant(k)), "");
  // The rating of match 3 sits at index 2 of matchrating.
  EXPECT_EQ(g.show.matchrating[2], "53");
  EXPECT_EQ(Names(0), (std::vector<std::string>{"Ent 50", "Ent 51", "Ent 52", "Ent 60"}));
  EXPECT_EQ(Slot(0).runner, "Ent 50");
  EXPECT_EQ(Slot(0).joker, "Auto");
  EXPECT_EQ(S().stage, BattleRoyalStage::Closed);

  // The booking screen shows the count and runner-up, the winner with a Normal win type, a hidden
  // list and slot 3 highlighted. Slot indexes count from 0, so index 5 lies past the five matches.
  const BookingModel& b = shows.booking;
  EXPECT_EQ(b.Label20, " 4 Participants\r\n\r\nRunner Up: Ent 50");
  EXPECT_EQ(b.winners, "Ent 60");
  EXPECT_EQ(b.wintype, "Normal");
  EXPECT_FALSE(b.ListShown());
  EXPECT_EQ(Label13Text(b), "");
  EXPECT_TRUE(b.slotHighlighted[2]);
  EXPECT_TRUE(b.slotEnabled[4]);
  EXPECT_FALSE(b.slotEnabled[5]);
  EXPECT_TRUE(CardComplete(g));  // the battle royal completed the card
}

// The line-up text is the count and the runner-up, plus a Final Entrant line for the exact-count
// variant. A slot that is not a battle royal gives an empty text, and ShowMatchDetails copies the
// same text into Label20.
TEST_F(BattleRoyalSetup, BookingScreenShowsCountRunnerUpAndFinalEntrant) {
  AddWorkers("Man ", 12);
  BookWhole(2);
  EXPECT_EQ(BattleRoyalLineUp(g, card::MatchBase(2)), " 12 Participants\r\n\r\nRunner Up: Auto");
  EXPECT_EQ(BattleRoyalLineUp(g, card::MatchBase(1)), "");
  g.show.thismatchnum = static_cast<int>(card::MatchBase(2));
  ShowMatchDetails(g, shows);  // the booking screen's view of the booked slot
  EXPECT_EQ(shows.booking.Label20, " 12 Participants\r\n\r\nRunner Up: Auto");

  // The first slot took Male, so the battle royal in match 4 becomes the Female one without a
  // question, and Enter All takes the 21 women.
  AddWorkers("Woman ", 21, "Female");
  BookWhole(4, kExactCountVariant);
  EXPECT_EQ(g.show.BattleRoyalGender2, "Female");
  EXPECT_EQ(BattleRoyalLineUp(g, card::MatchBase(4)),
            " 21 Participants\r\n\r\nRunner Up: Auto\r\n\r\nFinal Entrant: Auto");
}

// Each slot keeps its own entrant rows and count. The first becomes the men's when Male is
// answered, and the second settles as Female.
TEST_F(BattleRoyalSetup, EachBattleRoyalKeepsItsOwnEntrants) {
  AddWorkers("Man ", 5);
  AddWorkers("Woman ", 6, "Female");
  BookWhole(1);
  BookWhole(2);
  EXPECT_EQ(Slot(0).entrants.size(), 5u);
  EXPECT_EQ(Slot(1).entrants.size(), 6u);
  EXPECT_EQ(Slot(0).entrants[0][entrant::Name], "Man 01");
  EXPECT_EQ(Slot(1).numberchosen, 6);
  EXPECT_EQ(Slot(0).numberchosen, 5);
}

// With slot 1 already Female, Begin(2) takes the second slot as Male without asking, so the first
// Option1 is already Enter All.
TEST_F(BattleRoyalSetup, CancelMatchAfterYesFreesTheSlotAndTheRecord) {
  AddWorkers("Man ", 5);
  g.show.BattleRoyalGender1 = "Female";
  g.show.BattleRoyalNum1 = "0";
  Begin(2);
  Option1Clicked(g, shows);  // the automatic answer already made it "Male": this is Enter All
  ASSERT_EQ(S().stage, BattleRoyalStage::Lists);

  // Declining the question leaves everything as it was, including slot 2's number of 20.
  p.ExpectAsk(false);
  EXPECT_EQ(CancelClicked(g, shows, p), BattleRoyalNext::Stay);
  EXPECT_EQ(g.show.BattleRoyalNum2, "20");
  EXPECT_EQ(S().List2.size(), 5u);

  // Agreeing frees slot 2: its number goes back to 500, its gender is cleared, and the entrants
  // and lists are emptied. Every field of match 2's record is blanked, and the booking screen
  // returns with its prompt, the list hidden and slot 2 (index 1) enabled. The Female slot 1 stays
  // untouched.
  p.ExpectAsk(true);
  EXPECT_EQ(CancelClicked(g, shows, p), BattleRoyalNext::Booking);
  EXPECT_EQ(p.shown.back().text, "Are you sure you want to lose all changes made to this Battle Royal?");
  EXPECT_EQ(p.shown.back().icon, BoxIcon::None);
  EXPECT_EQ(g.show.BattleRoyalNum2, "500");
  EXPECT_EQ(g.show.BattleRoyalGender2, "");
  EXPECT_EQ(g.show.BattleRoyalGender1, "Female");  // the other battle royal stays
  EXPECT_TRUE(Slot(1).entrants.empty());
  EXPECT_TRUE(S().List1.empty() && S().List2.empty());
  EXPECT_EQ(S().stage, BattleRoyalStage::Closed);
  for (std::size_t f = 0; f < card::kRecordSize; ++f) EXPECT_EQ(At(g.matches, card::MatchBase(2) + f), "");
  EXPECT_EQ(Label13Text(shows.booking), "Click on a match number above to book or delete the match.");
  EXPECT_FALSE(shows.booking.ListShown());
  EXPECT_TRUE(shows.booking.slotEnabled[1]);

  // The next battle royal takes the freed slot and shows no leftover result question.
  Begin(2);
  EXPECT_EQ(g.show.BattleRoyalNum2, "20");
  EXPECT_EQ(S().stage, BattleRoyalStage::EntryQuestion);
}

// Before the lists appear, Cancel asks nothing and leaves the stage as it is.
TEST_F(BattleRoyalSetup, CancelIsOnlyOfferedFromTheListsOn) {
  AddWorkers("Man ", 5);
  Begin(1);
  EXPECT_EQ(CancelClicked(g, shows, p), BattleRoyalNext::Stay);  // no question asked
  EXPECT_EQ(S().stage, BattleRoyalStage::GenderQuestion);
}

// With Man 02 fixed as runner-up, the automatic winner is drawn from the other rows 0, 2 and 3.
// With the runner-up on Auto all four qualify, and an index with no battle royal gives none.
TEST_F(BattleRoyalSetup, AnAutomaticWinnerIsNeverTheFixedRunnerUp) {
  AddWorkers("Man ", 4);
  Begin(1);
  Option1Clicked(g, shows);
  Option1Clicked(g, shows);
  ConfirmClicked(g, shows, p);
  ResultChosen(shows, 1, "Man 02");
  ConfirmClicked(g, shows, p);
  EXPECT_EQ(AutoWinnerCandidates(g, 0), (std::vector<std::size_t>{0, 2, 3}));
  g.battleroyals.royals[0].runner = "Auto";
  EXPECT_EQ(AutoWinnerCandidates(g, 0).size(), 4u);
  EXPECT_TRUE(AutoWinnerCandidates(g, 5).empty());
}

// The view opens on the first slot that has a gender and highlights that gender, and a gender
// button switches to the slot of that gender. label1 takes the title passed in.
TEST_F(BattleRoyalSetup, EliminationsViewShowsTheGridOfTheChosenGender) {
  g.show.BattleRoyalGender1 = "Female";
  g.show.BattleRoyalGender2 = "Male";
  PrepareEliminationsView(g, shows, "Battle Royals Details");
  EXPECT_EQ(S().label1, "Battle Royals Details");
  EXPECT_EQ(S().SideLabel, "See all the eliminations from the Battle Royal match.");
  EXPECT_EQ(S().shownSlot, 1);
  EXPECT_EQ(S().highlighted, "Female");
  EXPECT_TRUE(S().maleEnabled && S().femaleEnabled);
  GenderButtonClicked(g, shows, "Male");
  EXPECT_EQ(S().shownSlot, 2);
  EXPECT_EQ(S().highlighted, "Male");

  // With slot 1 empty only the Male slot 2 is shown, the Female button is disabled and clicking it
  // changes nothing.
  g.show.BattleRoyalGender1 = "";
  PrepareEliminationsView(g, shows, "Battle Royal Details");
  EXPECT_EQ(S().shownSlot, 2);
  EXPECT_TRUE(S().maleEnabled);
  EXPECT_FALSE(S().femaleEnabled);
  GenderButtonClicked(g, shows, "Female");  // disabled
  EXPECT_EQ(S().highlighted, "Male");
}

// When both slots share a gender, the buttons stand for the slots and are captioned with the
// gender and 1 or 2. Male then shows slot 1 and Female slot 2.
TEST_F(BattleRoyalSetup, EliminationsViewReachesBothBattleRoyalsOfOneGender) {
  for (const std::string gender : {"Male", "Female"}) {
    g.show.BattleRoyalGender1 = gender;
    g.show.BattleRoyalGender2 = gender;
    PrepareEliminationsView(g, shows, "Battle Royals Details");
    EXPECT_EQ(S().shownSlot, 1) << gender;
    EXPECT_EQ(S().highlighted, "Male") << gender;
    EXPECT_EQ(S().maleCaption, gender + " 1");
    EXPECT_EQ(S().femaleCaption, gender + " 2");
    EXPECT_TRUE(S().maleEnabled && S().femaleEnabled) << gender;
    GenderButtonClicked(g, shows, "Female");
    EXPECT_EQ(S().shownSlot, 2) << gender;
    EXPECT_EQ(S().highlighted, "Female") << gender;
    GenderButtonClicked(g, shows, "Male");
    EXPECT_EQ(S().shownSlot, 1) << gender;
    EXPECT_EQ(S().highlighted, "Male") << gender;
  }
  // Two genders keep their plain captions.
  g.show.BattleRoyalGender2 = "Male";
  PrepareEliminationsView(g, shows, "Battle Royals Details");
  EXPECT_EQ(S().maleCaption, "Male");
  EXPECT_EQ(S().femaleCaption, "Female");
}

}  // namespace
}  // namespace tb
