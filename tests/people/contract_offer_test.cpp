// The figures of an approach: contract valuation, asking price, head count, role group, levels
// and a free agent's demanded wage; the board's check of the contract offer.
#include <gtest/gtest.h>

#include "people/contract_offer.h"
#include "people/roster_fixture.h"
#include "people/wages.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddToRoster;
using test::OwnBase;
using test::RosterWorker;

// The yearly rate steps up with the draw; 64 and 65 straddle a band edge, as do 84.9 and 85.
TEST(ContractOfferFigures, YearlyRateByDraw) {
  struct Case { const char* pop; long long rate; } cases[] = {
      {"0", 1'000},          {"19.9", 1'000},       {"20", 2'000},       {"64", 15'000},      {"65", 20'000},
      {"79", 100'000},       {"84", 200'000},       {"84.9", 200'000},   {"85", 300'000},     {"89", 750'000},
      {"90", 1'000'000},     {"98", 1'900'000},     {"99", 2'000'000},   {"100", 2'000'000},
      // A draw from 85 to 99 that is not whole is valued by its leading number.
      {"85.5", 300'000},     {"98.9", 1'900'000},   {"92 ", 1'300'000},  {"99.5", 2'000'000},
  };
  for (const auto& c : cases) EXPECT_EQ(YearlyContractRate(c.pop), c.rate) << c.pop;
}

TEST(ContractOfferFigures, YearsLeftCountAtLeastOne) {
  // Years left is the contract's year minus the current year, with a minimum of 1. Both 2023 and
  // 2024 against 2023 count as one year, and 2025 counts as two.
  EXPECT_EQ(ContractYearsLeft("March 2023", 2023), 1);
  EXPECT_EQ(ContractYearsLeft("March 2024", 2023), 1);
  EXPECT_EQ(ContractYearsLeft("March 2025", 2023), 2);
  EXPECT_EQ(ContractYearsLeft("March 2020", 2023), 1);  // a contract already past its year
  EXPECT_EQ(ContractYearsLeft("", 2023), 1);
  // The valuation is the yearly rate times the years left: 1,000,000 x 3 for June 2026 against
  // 2023, and 200,000 x 1 for the same year.
  EXPECT_EQ(ContractValuation("90", "June 2026", 2023), 3'000'000);
  EXPECT_EQ(ContractValuation("84", "June 2023", 2023), 200'000);
}

TEST(ContractOfferFigures, AskingPriceByDrawAgainstMinimum) {
  const long long md = 60;
  struct Case { double pop; long long price; } cases[] = {
      {md + 21, 90'000}, {md + 20, 85'000}, {md + 15.5, 85'000}, {md + 1, 70'000}, {md, 65'000},
      {md - 10, 55'000}, {md - 29, 50'000}, {md - 30, 47'500},  {0, 47'500},
  };
  // The price is the valuation times a factor set by how far the draw sits above the minimum draw.
  // At 60 + 21 or more the factor is 1.8 (90,000). At 60 it is 1.3, and at 30 or more below it is
  // 0.95 (47,500). 60 + 15.5 still falls in the 1.7 band.
  for (const auto& c : cases) EXPECT_EQ(AskingPrice(50'000, c.pop, md), c.price) << c.pop;
  EXPECT_EQ(AskingPrice(1'005, md - 16, md), 1'055);  // 1,005 x 1.05 = 1,055.25, rounded down
}

TEST(ContractOfferFigures, RoleGroup) {
  struct Case { double pop; const char *style, *retire, *roles, *group; } cases[] = {
      {60, "Brawler", "5", "2", "upper"}, {50, "Brawler", "5", "2", "mid"},  {49, "Brawler", "5", "2", "lower"},
      {90, "Brawler", "5", "0", "NW"},    {90, "Non-Worker", "5", "2", "NW"}, {90, "Brawler", "R", "3", "NW"},
  };
  // A minimum draw of 60 marks "upper", and 50 up to 60 is "mid". Roles "0", the "Non-Worker"
  // style or retire "R" give "NW" whatever the draw.
  for (const auto& c : cases) EXPECT_EQ(RoleGroup(c.pop, 60, c.style, c.retire, c.roles), c.group) << c.pop;
}

class Figures : public ::testing::Test {
 protected:
  // ZCW at level 4 against RIV at level 6, with the current year 2023 for every valuation.
  Figures() : g(test::RosterGame()) {
    g.promotions[OwnBase(g) + prom::Level] = "4";
    g.promotions[*FindPromotion(g.promotions, "RIV") + prom::Level] = "6";
    g.date.year = "2023";
  }
  // Returns the new worker's roster index, which WorkOutFigures takes.
  std::size_t Add(RosterWorker w) {
    AddToRoster(g, w);
    return g.roster.size() - 1;
  }
  Game g;
};

TEST_F(Figures, RivalWorkerInTheTable) {
  const std::size_t star = Add({.name = "Kestrel Vane", .promotion = "RIV", .pop = "90", .expires = "May 2026"});
  Add({.name = "Other One", .promotion = "RIV"});
  Add({.name = "Retired One", .promotion = "RIV", .retire = "R"});  // left out of the head count
  Add({.name = "Own Man"});
  const ContractOfferFigures f = WorkOutFigures(g, star);
  EXPECT_EQ(f.undercont, "Yes");
  EXPECT_EQ(f.yourlevel, 4);
  EXPECT_EQ(f.theirlevel, 6);
  EXPECT_EQ(f.minDraw, 60);
  EXPECT_EQ(f.wrgroup, "upper");
  // Only the two active RIV workers are counted: the retired one and the ZCW worker are left out.
  EXPECT_EQ(f.numingroup, 2);
  EXPECT_EQ(f.valuation, 3'000'000);
  // Pop 90 is 30 above the minimum draw, so the ask is the 1.8 factor: 3,000,000 x 1.8 =
  // 5,400,000.
  EXPECT_EQ(f.expvalue, 5'400'000);
  EXPECT_EQ(f.expwage, "");
}

TEST_F(Figures, EmployerOutsideTheTableAsksTheValuation) {
  const std::size_t i = Add({.name = "Far Away", .promotion = "XYZ", .pop = "90", .expires = "May 2024"});
  const ContractOfferFigures f = WorkOutFigures(g, i);
  EXPECT_EQ(f.undercont, "Other");
  // An employer outside the table asks exactly the valuation: 1,000,000 for pop 90 over one
  // counted year.
  EXPECT_EQ(f.expvalue, f.valuation);
  EXPECT_EQ(f.valuation, 1'000'000);
  EXPECT_EQ(f.numingroup, 0);
  EXPECT_EQ(f.theirlevel, 0);
}

TEST_F(Figures, FreeAgentDemandsHisWage) {
  const List& pay = PayStructureTable();
  struct Case { const char *pop, *retire; std::size_t entry; } cases[] = {
      {"50", "R", 47}, {"8", "R", 7}, {"50", "5", 49}};
  for (const auto& c : cases) {
    const std::size_t i = Add({.name = std::string("Free ") + c.pop + c.retire, .promotion = "Free Agent",
                               .retire = c.retire, .pop = c.pop});
    const ContractOfferFigures f = WorkOutFigures(g, i);
    EXPECT_EQ(f.undercont, "No");
    EXPECT_EQ(f.expwage, pay[c.entry]) << c.pop << c.retire;
    EXPECT_EQ(f.valuation, 0);
  }
}

// The board's check alone, at the 0.75% line: the game's text when it refuses, and the offer
// itself refuses exactly then, with the same text and nothing filed.
TEST_F(Figures, BoardCheckAloneAgreesWithTheOffer) {
  const std::size_t i = Add({.name = "Free Guy", .promotion = "Free Agent"});
  const std::string text =
      "The Board of Directors have blocked this contract offer due to it being too high for our current finances.";
  // 0.75% of 100,000 is 750, so 751 is refused. A zero wage passes on a zero balance, but any wage
  // is refused on a negative balance.
  struct Case { long long balance, wages; bool refused; } cases[] = {
      {100'000, 750, false}, {100'000, 751, true}, {0, 0, false}, {-1, 0, true}, {-1, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " " + std::to_string(c.wages));
    g.balance = c.balance;
    const auto refusal = ContractOfferRefusal(g, c.wages);
    EXPECT_EQ(refusal, c.refused ? std::optional<std::string>(text) : std::nullopt);
    // The offer is made on a copy, so g stays the same for the next case and any filed record can
    // be checked on its own.
    Game tried = g;
    test::ScriptedRng rng{{0.0}};
    const ContractOfferOutcome out =
        OfferContract(tried, rng, WorkOutFigures(g, i), {.worker = "Free Guy", .wages = c.wages});
    EXPECT_EQ(out.result == ContractOfferResult::Blocked, c.refused);
    EXPECT_EQ(tried.negotiations.empty(), c.refused);
    if (c.refused) {
      EXPECT_EQ(out.message, text);
    }
  }
}

}  // namespace
}  // namespace tb
