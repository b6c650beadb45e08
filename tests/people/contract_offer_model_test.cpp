// Signing a worker from outside: the sign button (call-up, acquisition, approach), buy-out talks
// with his employer and the contract offer with its verdicts and record.
#include <gtest/gtest.h>

#include "data/maindata.h"
#include "data/winloss.h"
#include "people/contract_offer_model.h"
#include "people/pending_offers.h"
#include "people/roster_fixture.h"
#include "people/wages.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddToRoster;
using test::OwnBase;
using test::RosterWorker;
namespace neg = negotiation;

// Fixture for the signing screen: a roster game dated Sunday 1 March 2015, with a balance of
// 100,000,000 so that money checks pass unless a test lowers it. The first-offer and first-signing
// records start as "-", ZCW and RIV are both at level 4, and each has a display name that the
// expected messages quote.
class Signing : public ::testing::Test {
 protected:
  Signing() : g(test::RosterGame()) {
    g.date = {"Sunday", "1", "March", "2015"};
    g.RefreshFullDate();
    // A fifth of this balance is far above any buy-out in these tests, and 0.75% of it is far
    // above any weekly wage.
    g.balance = 100'000'000;
    // These start as "-" so that the tests can see which worker an offer or signing first writes
    // here.
    for (std::size_t k : {md::FirstOfferWorker, md::FirstOfferDate, md::FirstSigningWorker, md::FirstSigningDate})
      g.maindata[k] = "-";
    Level("ZCW", "4");
    Level("RIV", "4");
    g.promotions[OwnBase(g) + prom::Name] = "Zenith Combat";
    g.promotions[Rival() + prom::Name] = "Rival Wrestling";
  }
  // Dereferences the lookup directly, so RosterGame must contain a RIV promotion.
  std::size_t Rival() const { return *FindPromotion(g.promotions, "RIV"); }
  void Level(const char* p, const char* level) { g.promotions[*FindPromotion(g.promotions, p) + prom::Level] = level; }
  void Add(RosterWorker w) { AddToRoster(g, w); }
  // `n` more active workers of an employer.
  void Staff(const std::string& employer, int n) {
    for (int k = 0; k < n; ++k) Add({.name = employer + " hand " + std::to_string(k), .promotion = employer});
  }
  // Approach is the default action; call-up and acquisition tests pass their action explicitly.
  SignOutcome Sign(const std::string& name, SignAction action = SignAction::Approach) {
    return m.SignClick(g, prompter, action, name);
  }
  // Sets role, length and wage in that order and then confirms. offeredwages is written straight
  // to the field, so the wage need not match a bar step.
  void Offer(int role, int lengthIndex, long long wage) {
    m.ChooseRole(role);
    m.ChooseLength(lengthIndex);
    m.offeredwages = wage;
    m.Confirm(g, prompter, rng);
  }
  // Filed negotiations form one flat list of kStride fields per record, so record k starts at k *
  // kStride; at() throws if that record was never filed.
  std::string Field(std::size_t f, std::size_t record = 0) const { return g.negotiations.at(record * neg::kStride + f); }

  Game g;
  test::FakePrompter prompter;
  // Returns 0.0 by default; tests that depend on the momentum draw replace it.
  test::ScriptedRng rng{{0.0}};
  ContractOfferModel m;
};

// Checks the order of the refusals: the level check comes before the celebrity check, which comes
// before the pending-reply check. None of them writes to the negotiations list.
TEST_F(Signing, ApproachRefusalsComeInTheirOrder) {
  Add({.name = "Star", .promotion = "Free Agent", .codeline = "<CELEB>"});
  Add({.name = "Waiting", .promotion = "Free Agent"});
  // Star is pending too, yet the celebrity message is expected first. Waiting has two pending
  // records, and the test expects the waiting message once per record.
  for (const char* who : {"Star", "Waiting", "Waiting"})
    g.negotiations.insert(g.negotiations.end(), {who, "Free Agent", "100", "1", "March 2016", "Face", "3", "0", "0", "x"});
  Level("ZCW", "1");
  const List before = g.negotiations;
  EXPECT_EQ(Sign("Star"), SignOutcome::Stay);
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"You must be at least a Level 2 Promotion to offer contracts."});
  Level("ZCW", "2");
  prompter.shown.clear();
  EXPECT_EQ(Sign("Star"), SignOutcome::Stay);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].rfind("Due to their celebrity status and other commitments, Star cannot", 0), 0u);
  prompter.shown.clear();
  EXPECT_EQ(Sign("Waiting"), SignOutcome::Stay);
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>(2, "You are already waiting on a reply from Waiting."));
  EXPECT_EQ(g.negotiations, before);
}

// Under contract elsewhere, the bar counts thousands of dollars. For a free agent it counts
// hundreds per week, so position 1 opens at $100.
TEST_F(Signing, DirectRouteOpensAtAHundredAWeek) {
  Staff("RIV", 11);
  Add({.name = "Kara Lynn", .promotion = "RIV", .gender = "Female", .pop = "99", .expires = "May 2065"});
  Add({.name = "Brick Dorn", .promotion = "Free Agent", .roles = "2", .faceheel = "Heel", .retire = "R", .pop = "50"});
  Add({.name = "Quiet One", .promotion = "Free Agent", .gender = "Female", .roles = "0"});
  ASSERT_EQ(Sign("Kara Lynn"), SignOutcome::ContractOffer);
  EXPECT_EQ(m.BarMax(), 10000);
  EXPECT_EQ(m.BarPosition(), 10000);  // a valuation of 100,000,000 starts the bar at its top
  EXPECT_EQ(m.offeredwages, 100'000'000);
  EXPECT_EQ(m.Message(), "Kara Lynn is currently under contract to Rival Wrestling. RIV value her at $100,000,000. "
                         "How much will you offer RIV to speak to Kara Lynn?");
  // 50 bar steps of 1,000 each give 50,000.
  m.MoveBar(50);
  EXPECT_EQ(m.offeredwages, 50'000);
  EXPECT_EQ(m.OfferedText(), "$50,000");

  // At level 2 only the one-year length is offered; at level 6 the list has five lengths.
  Level("ZCW", "2");
  ASSERT_EQ(Sign("Brick Dorn"), SignOutcome::ContractOffer);
  EXPECT_EQ(m.Mode(), ContractOfferMode::Contract);
  EXPECT_EQ(m.BarPosition(), 1);
  EXPECT_EQ(m.offeredwages, 100);
  EXPECT_EQ(m.OfferedText(), "$100 Per Week");
  EXPECT_EQ(m.Lengths(), std::vector<std::string>{"1 Year"});
  EXPECT_TRUE(m.Heel());
  EXPECT_EQ(m.RoleIndex(), 1);
  EXPECT_EQ(m.CurrentRole(), "Free Agent");
  // A free agent has no current wage, so "N/A" is shown.
  EXPECT_EQ(m.CurrentWages(), "N/A");
  EXPECT_EQ(m.ConfirmCaption(), "Offer Contract");
  EXPECT_EQ(m.CancelCaption(), "Cancel Negotiations");
  EXPECT_EQ(m.Message(), "As Brick Dorn is not contracted to any promotion, you are able to negotiate directly with him."
                         "\r\n\r\nBrick Dorn wants at least $300 per week and a non-wrestling role if he were to sign "
                         "with Zenith Combat.\r\n\r\nPlease put together your contract offer for Brick Dorn below.");

  Level("ZCW", "6");
  ASSERT_EQ(Sign("Quiet One"), SignOutcome::ContractOffer);
  EXPECT_EQ(m.Lengths().size(), 5u);
  EXPECT_FALSE(m.Heel());
  EXPECT_EQ(m.CurrentRole(), "Non-Wrestling");
  // Pronouns in the message follow the worker's gender.
  EXPECT_NE(m.Message().find("directly with her."), std::string::npos);
  EXPECT_NE(m.Message().find(" if she were to sign"), std::string::npos);
}

// XYZ is not in the promotions table, so undercont reads "Other" and no level, head-count or
// red-balance rule applies. Only the amount is compared with the valuation.
TEST_F(Signing, EmployerOutsideTheTableIsJudgedOnPriceAlone) {
  // Pop 50 over one counted year is valued at 10,000, which puts the thousands bar at 10.
  Add({.name = "Far Man", .promotion = "XYZ", .pop = "50", .expires = "May 2010"});  // a past year counts one
  ASSERT_EQ(Sign("Far Man"), SignOutcome::ContractOffer);
  EXPECT_EQ(m.figures.undercont, "Other");
  EXPECT_EQ(m.BarPosition(), 10);
  EXPECT_EQ(m.Message(), "Far Man is currently under contract to XYZ, who value him at $10,000. How much will you "
                         "offer XYZ to speak to Far Man?");
  // A negative balance does not stop an offer to an employer outside the table, which differs from
  // the RIV case in the next test.
  g.balance = -500;
  // 9 steps make 9,000, which is below the 10,000 asked.
  m.MoveBar(9);
  m.Confirm(g, prompter, rng);
  EXPECT_EQ(m.Mode(), ContractOfferMode::Negotiate);
  EXPECT_EQ(m.Message(), "XYZ have rejected your offer to speak to Far Man.");
  // Continue after a rejection keeps the buy-out screen and only changes the prompt.
  m.Continue(g);
  EXPECT_EQ(m.Message(), "Either improve your offer for Far Man, or cancel negotiations.");
  m.MoveBar(10);
  m.Confirm(g, prompter, rng);
  EXPECT_EQ(m.Mode(), ContractOfferMode::BeginTalks);
  EXPECT_EQ(m.Message(), "XYZ will let you speak with Far Man on the understanding that, should he decide to sign a "
                         "contract with your promotion, you will be required to pay XYZ the sum of $10,000.");
  // Two Confirm calls were made here, and the test expects two unsaved changes. An accepted
  // buy-out files no negotiation record.
  EXPECT_EQ(UnsavedChangeCount(g), 2);
  EXPECT_TRUE(g.negotiations.empty());
}

// Money checks come before willingness: a red balance, then an offer above a fifth of the balance,
// and only then the employer's refusal.
TEST_F(Signing, BuyOutMoneyBeforeWillingness) {
  Add({.name = "Mid Man", .promotion = "RIV", .pop = "50", .expires = "May 2015"});  // 10,000, asks 11,000
  Staff("RIV", 4);
  ASSERT_EQ(Sign("Mid Man"), SignOutcome::ContractOffer);
  // Mid Man plus the 4 staff make 5, below the 11 a mid-group worker needs against a level-4
  // employer.
  ASSERT_EQ(m.figures.numingroup, 5);  // unwilling
  g.balance = -1;
  m.Confirm(g, prompter, rng);
  EXPECT_EQ(m.Mode(), ContractOfferMode::Back);
  EXPECT_EQ(m.Message(), "Your bank balance is in the red, you can't afford to pay this money.");
  // Continuing from the Back mode returns to BuyOut but keeps the red-balance text.
  m.Continue(g);
  EXPECT_EQ(m.Mode(), ContractOfferMode::BuyOut);
  EXPECT_EQ(m.Message(), "Your bank balance is in the red, you can't afford to pay this money.");

  // At a balance of 0 the refusal comes as a warning box from the prompter, not as screen text.
  g.balance = 0;  // every offer is over a fifth of nothing
  m.Confirm(g, prompter, rng);
  EXPECT_EQ(m.Mode(), ContractOfferMode::Back);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.shown.back().icon, BoxIcon::Warning);
  m.Continue(g);

  g.balance = 50'000;  // 0.2 x 50,000 = 10,000: exactly the limit passes, and the unwilling employer answers
  m.Confirm(g, prompter, rng);
  EXPECT_EQ(m.Mode(), ContractOfferMode::Negotiate);
  EXPECT_EQ(m.Message(), "Rival Wrestling are not interested in negotiating with you over Mid Man's contract.");
  m.Continue(g);
  m.MoveBar(10000);
  g.balance = 1'000'000'000;
  m.Confirm(g, prompter, rng);
  EXPECT_EQ(m.Mode(), ContractOfferMode::Negotiate);  // no amount changes an unwilling employer
  // One unsaved change is expected for each of the four Confirm calls, including the refused ones.
  EXPECT_EQ(UnsavedChangeCount(g), 4);
}

TEST_F(Signing, EmployerWillingnessByLevelGroupAndHeadCount) {
  struct Case { const char *yours, *theirs, *pop; int staff; bool willing; } cases[] = {
      {"4", "6", "40", 10, false}, {"4", "6", "40", 11, true},   // "lower" against a level-6 employer
      {"4", "6", "70", 20, false},                               // "upper" never from level 6 at 4..6
      {"3", "6", "70", 6, true},   {"3", "6", "70", 5, false},   // below level 4: the ordinary rule
      {"4", "5", "55", 11, true},  {"4", "5", "55", 10, false},  // "mid" needs 11
  };
  // Each case runs on a fresh copy of the game, which is restored at the end, so roster additions
  // and level changes do not leak into the next case.
  for (const auto& c : cases) {
    const Game saved = g;
    Level("ZCW", c.yours);
    Level("RIV", c.theirs);
    Add({.name = "Target", .promotion = "RIV", .pop = c.pop, .expires = "May 2015"});
    // Target counts toward the head count, so one fewer extra worker is added to reach c.staff.
    Staff("RIV", c.staff - 1);
    ASSERT_EQ(Sign("Target"), SignOutcome::ContractOffer);
    // The bar is moved to its top so that the amount cannot be the reason for a refusal; only
    // willingness decides.
    m.MoveBar(m.BarMax());
    m.Confirm(g, prompter, rng);
    EXPECT_EQ(m.Mode(), c.willing ? ContractOfferMode::BeginTalks : ContractOfferMode::Negotiate)
        << c.yours << " " << c.theirs << " " << c.pop << " " << c.staff;
    g = saved;
  }
}

TEST_F(Signing, AcceptedBuyOutBeginsTalksAtTheCurrentWage) {
  Add({.name = "Ace", .promotion = "RIV", .gender = "Female", .roles = "2", .pop = "55", .wages = "250",
       .expires = "May 2016"});
  Staff("RIV", 11);
  ASSERT_EQ(Sign("Ace"), SignOutcome::ContractOffer);
  const long long ask = m.figures.expvalue;
  // Pop 55 over one counted year gives a valuation of 10,000, and the mid factor of 1.2 makes the
  // ask 12,000.
  ASSERT_EQ(ask, 12'000);  // 10,000 x 1.2
  m.offeredwages = ask;    // an offer equal to the asking price
  m.Confirm(g, prompter, rng);
  ASSERT_EQ(m.Mode(), ContractOfferMode::BeginTalks);
  EXPECT_NE(m.Message().find("should she decide"), std::string::npos);
  m.Continue(g);
  EXPECT_EQ(m.Mode(), ContractOfferMode::Contract);
  // The accepted buy-out is kept in valueagreed and later filed as the record's buy-out field.
  EXPECT_EQ(m.valueagreed, 12'000);
  // When talks begin, the bar is placed from the current weekly wage of 250, while offeredwages
  // keeps the exact 250.
  EXPECT_EQ(m.BarPosition(), 2);
  EXPECT_EQ(m.offeredwages, 250);
  EXPECT_EQ(m.OfferedText(), "$250 Per Week");
  EXPECT_EQ(m.RoleIndex(), 2);
  const std::string& demand = ExpectedWage("55");
  // The demanded wage is read from the wage table for pop 55, not hard-coded.
  EXPECT_EQ(m.Message(), "Ace wants at least $" + Thousands(Val(demand)) +
                             " per week and at least a mid card role if she were to sign with Zenith "
                             "Combat.\r\n\r\nPlease put together your contract offer for Ace below.");
  m.MoveBar(3);
  EXPECT_EQ(m.offeredwages, 300);
  // Length index 2 runs three years from March 2015, which gives the filed expiry of March 2018.
  Offer(2, 2, IntVal(demand));
  ASSERT_EQ(g.negotiations.size(), neg::kStride);
  EXPECT_EQ(Field(neg::FromPromotion), "RIV");
  EXPECT_EQ(Field(neg::Expires), "March 2018");
  EXPECT_EQ(Field(neg::BuyOutOrMoraleBonus), "12000");
  // Outcome "4" marks an accepted reply and "3" a refused one; the reply is filed at once and
  // shown to the player later.
  EXPECT_EQ(Field(neg::Outcome), "4");
  EXPECT_EQ(Field(neg::DaysWaiting), "1");
  EXPECT_EQ(Field(neg::ReplyText), "Ace has accepted your offer and agreed to join Zenith Combat.");
  EXPECT_EQ(m.Message(), "Ace will consider your offer of a contract and will let you know her decision shortly.");
  EXPECT_EQ(m.Mode(), ContractOfferMode::End);
  EXPECT_EQ(m.ContinueCaption(), "OK");
  EXPECT_FALSE(m.HeadingShown());
  EXPECT_EQ(m.Continue(g), ContractOfferExit::Search);
}

// Placing the bar from the current wage converts hundreds to steps and clamps the result: 20 and
// 149 both sit at step 1, 151 at step 2, and 600,000 at the top step of 5000. offeredwages always
// keeps the exact wage.
TEST_F(Signing, BeginTalksKeepsTheBarInItsRangeAndTheExactWage) {
  Staff("RIV", 11);
  struct Case { const char* wages; int position; long long offer; } cases[] = {
      {"20", 1, 20}, {"149", 1, 149}, {"151", 2, 151}, {"600000", 5000, 600000}};
  for (const auto& c : cases) {
    const Game saved = g;
    Add({.name = "Target", .promotion = "RIV", .pop = "40", .wages = c.wages, .expires = "May 2015"});
    ASSERT_EQ(Sign("Target"), SignOutcome::ContractOffer);
    // 100 thousand is far above a 10,000 valuation, so the buy-out is accepted in every case.
    m.MoveBar(100);
    m.Confirm(g, prompter, rng);
    ASSERT_EQ(m.Mode(), ContractOfferMode::BeginTalks);
    m.Continue(g);
    EXPECT_EQ(m.BarPosition(), c.position) << c.wages;
    EXPECT_EQ(m.offeredwages, c.offer) << c.wages;
    g = saved;
  }
}

// The board blocks a weekly wage above 0.75% of the balance: 0.0075 x 100,000 = 750, so 800 is
// blocked and 750 goes through.
TEST_F(Signing, BoardLimitsTheWeeklyWage) {
  Add({.name = "Free Guy", .promotion = "Free Agent", .pop = "50"});
  g.balance = 100'000;
  ASSERT_EQ(Sign("Free Guy"), SignOutcome::ContractOffer);
  Offer(1, 0, 800);
  EXPECT_EQ(m.Message(), "The Board of Directors have blocked this contract offer due to it being too high for our "
                         "current finances.");
  EXPECT_TRUE(g.negotiations.empty());
  // A blocked offer files nothing, yet it still counts as the first offer made.
  EXPECT_EQ(g.maindata[md::FirstOfferWorker], "Free Guy");
  EXPECT_EQ(g.maindata[md::FirstOfferDate], g.fulldate);
  EXPECT_EQ(m.Mode(), ContractOfferMode::End);
  ASSERT_EQ(Sign("Free Guy"), SignOutcome::ContractOffer);
  Offer(1, 0, 750);
  EXPECT_EQ(g.negotiations.size(), neg::kStride);
}

// Each case gives the filed reply for one combination of draw, levels and terms. Pop 94 and 95 at
// level 4 show where a free agent stops being interested at all. Level 2 against a level-5
// employer is not interested, and the later cases name which of length, role and wages displeased
// the worker.
TEST_F(Signing, InterestLengthRoleAndWageVerdicts) {
  struct Case {
    const char *yours, *theirs, *employer, *pop;
    int role, lengthIndex;
    long long wage;
    const char* reply;
  } cases[] = {
      {"4", "4", "Free Agent", "94", 3, 0, 200000, " has accepted your offer and agreed to join Zenith Combat."},
      {"4", "4", "Free Agent", "95", 3, 0, 200000, " is not interested in signing for your promotion."},
      {"2", "5", "RIV", "50", 1, 0, 100000, " is not interested in signing for your promotion."},
      {"3", "5", "RIV", "50", 2, 1, 100000, " has accepted your offer and agreed to join Zenith Combat."},
      {"3", "5", "RIV", "50", 2, 2, 100000, " has rejected your contract offer. He was not happy with the length of the contract."},
      {"4", "4", "RIV", "50", 2, 2, 100000, " has accepted your offer and agreed to join Zenith Combat."},
      {"4", "4", "RIV", "45", 0, 3, 100, " has rejected your contract offer. He was not happy with any of the contract."},
      {"4", "4", "RIV", "45", 1, 0, 100, " has rejected your contract offer. He was not happy with the wages you offered."},
      {"4", "4", "RIV", "55", 1, 0, 100000, " has rejected your contract offer. He was not happy with the role you offered."},
      {"4", "4", "RIV", "55", 1, 3, 100000, " has rejected your contract offer. He was not happy with the length of the contract, or the role you offered."},
      {"4", "4", "RIV", "55", 2, 3, 100, " has rejected your contract offer. He was not happy with the length of the contract, or the wages you offered."},
      {"4", "4", "RIV", "55", 1, 0, 100, " has rejected your contract offer. He was not happy with the role or the wages you offered."},
  };
  for (const auto& c : cases) {
    const Game saved = g;
    Level("ZCW", c.yours);
    Level("RIV", c.theirs);
    Add({.name = "Target", .promotion = c.employer, .pop = c.pop, .wages = "100", .expires = "May 2016"});
    Staff("RIV", 11);
    // The length list is built when Sign is clicked, so level 6 is set first to make index 3
    // available. The real level is restored before the offer is judged.
    g.promotions[OwnBase(g) + prom::Level] = "6";  // open the full list of lengths
    ASSERT_EQ(Sign("Target"), SignOutcome::ContractOffer);
    g.promotions[OwnBase(g) + prom::Level] = c.yours;  // the offer reads the level again
    if (m.Mode() == ContractOfferMode::BuyOut) {
      // Zeroing the asking price lets the default bar amount buy the worker out, so the test
      // reaches the contract verdict.
      m.figures.expvalue = 0;
      m.Confirm(g, prompter, rng);
      ASSERT_EQ(m.Mode(), ContractOfferMode::BeginTalks) << c.reply;
      m.Continue(g);
    }
    Offer(c.role, c.lengthIndex, c.wage);
    ASSERT_EQ(g.negotiations.size(), neg::kStride);
    EXPECT_EQ(Field(neg::ReplyText), std::string("Target") + c.reply) << c.pop << " " << c.theirs;
    EXPECT_EQ(Field(neg::Outcome), std::string(c.reply).find("accepted") != std::string::npos ? "4" : "3");
    g = saved;
  }
}

// Below momentum 60 an offer with acceptable terms still takes a random draw. Here 0.1 refuses Lia
// and the next value, 0.9, accepts Tom. At 60 no draw is taken, so the 0.1 left for Ned is never
// read.
TEST_F(Signing, MomentumDrawAndTheFirstSigning) {
  Add({.name = "Lia", .promotion = "Free Agent", .gender = "Female", .pop = "40"});
  Add({.name = "Tom", .promotion = "Free Agent", .pop = "40"});
  Add({.name = "Ned", .promotion = "Free Agent", .pop = "40"});
  g.promotions[OwnBase(g) + prom::Momentum] = "59";
  rng = test::ScriptedRng({0.1, 0.9});
  ASSERT_EQ(Sign("Lia"), SignOutcome::ContractOffer);
  Offer(1, 0, 100000);  // all terms right, the draw turns her down
  EXPECT_EQ(Field(neg::ReplyText), "Lia has decided to turn down your contract offer.");
  EXPECT_EQ(Field(neg::Outcome), "3");
  EXPECT_EQ(Field(neg::DaysWaiting), "0");
  // A refusal does not set the first signing.
  EXPECT_EQ(g.maindata[md::FirstSigningWorker], "-");
  m.valueagreed = 12'000;  // left from earlier talks
  ASSERT_EQ(Sign("Tom"), SignOutcome::ContractOffer);
  Offer(1, 0, 100000);
  EXPECT_EQ(Field(neg::Outcome, 1), "4");
  EXPECT_EQ(Field(neg::DaysWaiting, 1), "1");
  // Tom is a free agent, so the 12,000 left in valueagreed is not filed and the field stays "0".
  EXPECT_EQ(Field(neg::BuyOutOrMoraleBonus, 1), "0");
  EXPECT_EQ(Field(neg::Role, 1), "1");
  EXPECT_EQ(Field(neg::DispositionOrIndy, 1), "Face");
  EXPECT_EQ(Field(neg::Wages, 1), "100000");
  EXPECT_EQ(g.maindata[md::FirstSigningWorker], "Tom");
  g.promotions[OwnBase(g) + prom::Momentum] = "60";
  rng = test::ScriptedRng({0.1});  // a draw would refuse: at 60 there is none
  ASSERT_EQ(Sign("Ned"), SignOutcome::ContractOffer);
  Offer(1, 0, 100000);
  EXPECT_EQ(Field(neg::Outcome, 2), "4");
  EXPECT_EQ(Field(neg::DaysWaiting, 2), "0");
  // The first offer keeps the earliest worker, Lia, and is not overwritten by later offers.
  EXPECT_EQ(g.maindata[md::FirstOfferWorker], "Lia");
}

TEST_F(Signing, CallUp) {
  test::AddPromotion(g, "DEV");
  const std::size_t dev = *FindPromotion(g.promotions, "DEV");
  // Each case gives the inputs and then the expected morale, own momentum, development momentum
  // and promoter rating. Morale rises to 95 from 75 and to 100 from 90. With an ent of 79 nothing
  // else moves; from 80 momentum passes from DEV to the own promotion and the rating rises. Case
  // three shows the results held at 100 and 0.
  struct Case { const char *morale, *ent, *mom, *devMom, *rating; const char *morale2, *mom2, *devMom2, *rating2; } cases[] = {
      {"90", "79", "50", "50", "50", "100", "50", "50", "50"},
      {"75", "80", "50", "50", "50", "95", "54", "46", "52"},
      {"75", "92", "97", "5", "99", "95", "100", "0", "100"},
      {"75", "85", "50", "50", "99", "95", "54", "46", "100"},
  };
  for (const auto& c : cases) {
    const Game saved = g;
    Add({.name = "Rookie", .promotion = "DEV", .brand = "Red", .ent = c.ent, .morale = c.morale, .wages = "300",
         .expires = "June 2017"});
    g.promotions[OwnBase(g) + prom::Momentum] = c.mom;
    g.promotions[dev + prom::Momentum] = c.devMom;
    g.maindata[md::PromoterRating] = c.rating;
    // The call-up asks for confirmation first, and the fake answers yes here.
    prompter.ExpectAsk(true);
    EXPECT_EQ(Sign("Rookie", SignAction::CallUp), SignOutcome::Search);
    const std::size_t i = g.roster.size() - 1;
    EXPECT_EQ(g.roster.morale[i], c.morale2);
    EXPECT_EQ(g.promotions[OwnBase(g) + prom::Momentum], c.mom2) << c.ent;
    EXPECT_EQ(g.promotions[dev + prom::Momentum], c.devMom2) << c.ent;
    EXPECT_EQ(g.maindata[md::PromoterRating], c.rating2) << c.ent;
    EXPECT_EQ(g.roster.promotion[i], "ZCW");
    EXPECT_EQ(g.roster.brand[i], "All");
    // A called-up worker gets a new contract of 800 a week for one year from March 2015, on the
    // All brand, which replaces the DEV terms.
    EXPECT_EQ(g.roster.wages[i], "800");
    EXPECT_EQ(g.roster.expires[i], "March 2016");
    const auto rows = FindWinLossRow(g, "Rookie");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(g.momentum[rows[0]], "80");
    EXPECT_EQ(prompter.Messages().back(), "Rookie is now under contract to ZCW.");
    g = saved;
  }
  Add({.name = "Stays", .promotion = "DEV"});
  const Game before = g;
  // Declining the question must leave the roster, maindata and win-loss table untouched.
  prompter.ExpectAsk(false);
  EXPECT_EQ(Sign("Stays", SignAction::CallUp), SignOutcome::Stay);
  EXPECT_EQ(g.roster.promotion, before.roster.promotion);
  EXPECT_EQ(g.maindata, before.maindata);
  EXPECT_TRUE(FindWinLossRow(g, "Stays").empty());
}

// An acquisition moves the contract unchanged and skips the level and celebrity refusals. It only
// changes the promotion and adds a win-loss row starting at momentum 80.
TEST_F(Signing, AcquisitionKeepsTheContractAndAddsAWinLossRow) {
  Add({.name = "Bought", .promotion = "RIV", .brand = "Blue", .wages = "1200", .expires = "June 2017",
       .codeline = "<CELEB>"});
  Level("ZCW", "1");  // no refusal applies to a transfer
  EXPECT_EQ(Sign("Bought", SignAction::Acquire), SignOutcome::Search);
  const std::size_t i = g.roster.size() - 1;
  EXPECT_EQ(g.roster.promotion[i], "ZCW");
  EXPECT_EQ(g.roster.brand[i], "Blue");
  EXPECT_EQ(g.roster.wages[i], "1200");
  EXPECT_EQ(g.roster.expires[i], "June 2017");
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"Bought's contract has now been transferred to ZCW."});
  const auto rows = FindWinLossRow(g, "Bought");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(g.momentum[rows[0]], "80");
}

}  // namespace
}  // namespace tb
