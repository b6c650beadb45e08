// The own-worker contract screen: demands, the offer mode and its wage bar, the judgement of a
// re-signing offer, and the release.
#include <gtest/gtest.h>

#include "data/maindata.h"
#include "data/news.h"
#include "people/contract_model.h"
#include "people/pending_offers.h"
#include "people/roster_fixture.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddToRoster;
using test::OwnBase;
using test::RosterWorker;

// The large balance keeps the board from blocking offers. The board test lowers it to 100,000.
Game World(const std::string& minDraw = "60", const std::string& momentum = "73") {
  Game g = test::RosterGame();
  g.promotions[OwnBase(g) + prom::MinDraw] = minDraw;
  g.promotions[OwnBase(g) + prom::Momentum] = momentum;
  g.balance = 1'000'000;
  return g;
}

// Pairs each inbox message's subject with its first text part, stepping one inbox row at a time
// and ignoring a trailing partial row.
std::vector<std::string> Subjects(const Game& g) {
  std::vector<std::string> out;
  for (std::size_t b = 0; b + inbox::kStride <= g.newslist.size(); b += inbox::kStride)
    out.push_back(g.newslist[b + inbox::SubjectText] + " | " + g.newslist[b + inbox::MsgPart1]);
  return out;
}

// Every chance of 1 in n with n up to `n` comes up; any longer chance fails.
test::ScriptedRng UpTo(int n) { return test::ScriptedRng({1.0 / n - 0.001}); }
// Draws just above 1/n, so a chance of 1 in n fails. With n of 1 the draw exceeds 1, which only
// outcomes that ignore the draw survive.
test::ScriptedRng Beyond(int n) { return test::ScriptedRng({1.0 / n + 0.001}); }

// The minDraw of 70 is passed directly, so groups follow pop against it: 70 is Upper, 60 to 69 is
// Mid and 59 is Lower. A roles value of "0", the Non-Worker style or a retire of "R" gives
// Non-Wrestling. Wages are raised to a floor of 150, 200 or 500 by group, and a higher current
// wage such as 9000 is kept.
TEST(ContractDemands, CardGroupAndWage) {
  struct Case {
    const char *pop, *roles, *style, *retire, *wages;
    long long minDraw;
    const char *group, *wage;
  } cases[] = {
      {"62", "2", "Brawler", "5", "450", 70, "Mid", "500"},
      {"36", "0", "Brawler", "5", "100", 70, "Non-Wrestling", "150"},
      {"36", "2", "Non-Worker", "5", "100", 70, "Non-Wrestling", "150"},
      {"36", "2", "Brawler", "R", "100", 70, "Non-Wrestling", "150"},
      {"36", "1", "Brawler", "5", "100", 70, "Lower", "200"},
      {"36", "1", "Brawler", "5", "9000", 70, "Lower", "9000"},  // a higher current wage wins
      {"70", "2", "Brawler", "5", "0", 70, "Upper", ""},
      {"60", "2", "Brawler", "5", "0", 70, "Mid", ""},
      {"59", "2", "Brawler", "5", "0", 70, "Lower", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.pop) + " " + k.roles + " " + k.style + " " + k.retire);
    Game g = World();
    AddToRoster(g, {.name = "Ace", .roles = k.roles, .ringstyle = k.style, .retire = k.retire, .pop = k.pop,
                    .wages = k.wages});
    const ContractDemands d = WorkerDemands(g, 0, k.minDraw);
    EXPECT_EQ(d.cardgroup, k.group);
    // An empty expected wage means only the group is checked in that case.
    if (*k.wage) { EXPECT_EQ(d.expectedwage, k.wage); }
  }
  // Amounts get thousands separators, and the group is written in lower case as a hyphenated card
  // role.
  EXPECT_EQ(DemandsText("Ace", {"Mid", "500"}), "Ace expects at least $500 per week and at least a mid-card role.");
  EXPECT_EQ(DemandsText("Ace", {"Non-Wrestling", "1500"}),
            "Ace expects at least $1,500 per week and at least a non-wrestling role.");
}

// Roles of "2" read as "Mid Card Worker", and a morale of 65 adds the disappointment line. The
// <OWNER> worker is refused with a message, and the model still shows Ace afterwards.
TEST(ContractScreen, ViewContractFillsDetailsAndRefusesTheOwner) {
  Game g = World();
  AddToRoster(g, {.name = "Ace", .roles = "2", .retire = "5", .morale = "65", .wages = "2500", .expires = "June 2026"});
  AddToRoster(g, {.name = "Boss", .codeline = "<OWNER>"});
  test::FakePrompter p;
  ContractModel m;
  ASSERT_TRUE(m.ViewContract(g, p, "Ace"));
  EXPECT_EQ(m.Heading(), "Contract Details");
  EXPECT_EQ(m.WagesText(), "$2,500 Per Week");
  EXPECT_EQ(m.NumWages(), 2500);
  EXPECT_EQ(m.RoleText(), "Mid Card Worker");
  EXPECT_EQ(m.ExpireText(), "June 2026");
  EXPECT_EQ(m.Career(),
            "Ace has about 5 years left as an active worker.\r\n\r\nHe is disappointed with how he has been used.");
  EXPECT_EQ(m.Mode(), ContractMode::Details);
  EXPECT_FALSE(m.ViewContract(g, p, "Boss"));
  EXPECT_EQ(p.Messages(), std::vector<std::string>{"The boss's contract is off-limits!"});
  EXPECT_EQ(m.WrestlerName(), "Ace");
}

// The bar counts hundreds of dollars. Wages of 150 and 250 both start at position 2, 1000 starts
// at 10, and anything above $500,000 starts at the bar's end of 5000. The earlier MoveBar(7) shows
// that opening an offer sets the position afresh.
TEST(ContractScreen, OfferModeBarLengthsAndCancel) {
  struct Case {
    const char* wages;
    int position;
    const char* text;
  } cases[] = {
      {"150", 2, "$200 Per Week"}, {"250", 2, "$200 Per Week"}, {"1000", 10, "$1,000 Per Week"},
      {"600000", 5000, "$500,000 Per Week"},  // beyond the bar: the offer starts at its end
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.wages);
    Game g = World();
    AddToRoster(g, {.name = "Ace", .pop = "62", .wages = k.wages});
    test::FakePrompter p;
    ContractModel m;
    m.MoveBar(7);  // the bar stood elsewhere before
    ASSERT_TRUE(m.ViewContract(g, p, "Ace"));
    ASSERT_TRUE(m.OfferNewContract(g, p));
    EXPECT_EQ(m.Mode(), ContractMode::Offer);
    EXPECT_EQ(m.BarPosition(), k.position);
    EXPECT_EQ(m.OfferedWagesText(), k.text);
    EXPECT_EQ(m.NumWages(), 100LL * k.position);
  }

  {  // the bar already at its end: the wage above it still starts the offer at $500,000
    Game g = World();
    AddToRoster(g, {.name = "Ace", .wages = "600000"});
    test::FakePrompter p;
    ContractModel m;
    m.MoveBar(ContractModel::kBarMax);
    ASSERT_TRUE(m.ViewContract(g, p, "Ace"));
    ASSERT_TRUE(m.OfferNewContract(g, p));
    EXPECT_EQ(m.NumWages(), 500000);
    EXPECT_EQ(m.OfferedWagesText(), "$500,000 Per Week");
  }

  // With MinDraw 70, a pop of 62 demands a mid-card role at $500, so role index 2 is preselected
  // and the career text is replaced by the demands. Cancelling restores the details text but keeps
  // the $3,000 from bar 30. Reopening the offer shows the wage without " Per Week" until the bar
  // moves.
  Game g = World("70");
  AddToRoster(g, {.name = "Ace", .retire = "5", .pop = "62", .morale = "95", .wages = "450"});
  test::FakePrompter p;
  ContractModel m;
  ASSERT_TRUE(m.ViewContract(g, p, "Ace"));
  const std::string career = m.Career();
  ASSERT_TRUE(m.OfferNewContract(g, p));
  EXPECT_EQ(m.RoleIndex(), 2);
  EXPECT_EQ(m.Career(), "Ace expects at least $500 per week and at least a mid-card role.\r\n\r\n"
                        "Please put together your contract offer below.");
  EXPECT_EQ(m.Lengths(), (std::vector<std::string>{"1 Year", "2 Years"}));  // level 3
  m.MoveBar(30);
  m.CancelNegotiations();
  EXPECT_EQ(m.Mode(), ContractMode::Details);
  EXPECT_EQ(m.Career(), career);
  EXPECT_EQ(m.NumWages(), 3000);  // kept
  ASSERT_TRUE(m.OfferNewContract(g, p));
  EXPECT_EQ(m.OfferedWagesText(), "$3,000");  // the bar did not move, so no " Per Week" yet
  m.MoveBar(31);
  EXPECT_EQ(m.OfferedWagesText(), "$3,100 Per Week");

  // The model is reused without cancelling. Promotion levels 1 and 2 offer one length, level 4
  // offers three and level 6 offers five.
  for (auto [level, count] : {std::pair{"1", 1u}, {"2", 1u}, {"4", 3u}, {"6", 5u}}) {
    g.promotions[OwnBase(g) + prom::Level] = level;
    ASSERT_TRUE(m.OfferNewContract(g, p));
    EXPECT_EQ(m.Lengths().size(), count) << level;
  }

  // A pending negotiation naming Ace blocks a second offer, which leaves the model in Details and
  // shows a message.
  g.negotiations = {"Ace", "ZCW", "", "", "", "", "3", "2", "0", "x"};
  m.CancelNegotiations();
  EXPECT_FALSE(m.OfferNewContract(g, p));
  EXPECT_EQ(m.Mode(), ContractMode::Details);
  EXPECT_EQ(p.Messages().back(), "Ace is already considering a contract offer from you.");
}

// One judged offer for "Ace" (pop 50 in a promotion of MinDraw 60 unless said otherwise).
struct Judged {
  Game g;
  test::FakePrompter p;
  ResigningVerdict v;
};
// The scripted rng is taken by value, so each judgement starts at the first scripted draw.
// offer.worker is overwritten with the added worker's name.
Judged Judge(const RosterWorker& w, ResigningOffer offer, test::ScriptedRng rng, Game g = World()) {
  Judged j{std::move(g), {}, {}};
  AddToRoster(j.g, w);
  offer.worker = w.name;
  j.v = JudgeResigning(j.g, j.p, rng, offer);
  return j;
}
// Defaults: roles "2", pop 50, morale 80, $1000 wages, expiring June 2023.
RosterWorker Ace(const char* morale = "80", const char* expires = "June 2023", const char* pop = "50") {
  return {.name = "Ace", .roles = "2", .pop = pop, .morale = morale, .wages = "1000", .expires = expires};
}

// With a balance of 100,000, $750 (0.75%) passes and $800 is blocked. Both cases mark unsaved
// changes, and a blocked offer files no negotiation.
TEST(Resigning, BoardBlocksAboveThreeQuartersOfAPercent) {
  for (auto [wages, blocked] : {std::pair{750LL, false}, {800LL, true}}) {
    Game g = World();
    g.balance = 100'000;
    Judged j = Judge(Ace(), {.wages = wages, .role = 2, .demands = {"Mid", "700"}}, UpTo(1), std::move(g));
    EXPECT_EQ(j.v.result == ResigningResult::Blocked, blocked) << wages;
    EXPECT_EQ(j.g.maindata[md::UnsavedChanges], "1");
    if (blocked) {
      EXPECT_EQ(j.p.Messages(), std::vector<std::string>{"The Board of Directors have blocked this contract offer due to "
                                                         "the offered wages being too high for our current financial "
                                                         "situation."});
      EXPECT_TRUE(j.g.negotiations.empty());
    }
  }
}

TEST(Resigning, AnsweredAtOnceInTheLastTwoWeeksElseFiled) {
  // 1 February 2023 is 13 days after the 19th and 14 after the 18th.
  Game g = World();
  g.date = {"Thursday", "19", "January", "2023"};
  // Keeps the full date in step with the changed date fields.
  g.RefreshFullDate();
  // The bonus of 40 includes 30 for offering 60% over the expected $1000. The new expiry is two
  // years from January 2023, and morale goes from 90 to 130, capped at 100.
  Judged now = Judge(Ace("90", "February 2023"), {.wages = 1600, .role = 3, .years = 2, .demands = {"Mid", "1000"}},
                     UpTo(1), g);
  EXPECT_EQ(now.v.result, ResigningResult::Answered);
  EXPECT_EQ(now.v.moraleBonus, 40);
  EXPECT_EQ(Subjects(now.g), std::vector<std::string>{"Your Contract Offer For Ace | Ace has accepted your offer of a new "
                                                      "contract."});
  const Roster& r = now.g.roster;
  EXPECT_EQ(r.wages[0], "1600");
  EXPECT_EQ(r.roles[0], "3");
  EXPECT_EQ(r.expires[0], "January 2025");
  EXPECT_EQ(r.morale[0], "100");  // 130 capped
  EXPECT_EQ(r.indybookings[0], "");  // left alone on this road
  EXPECT_EQ(now.p.Messages(), std::vector<std::string>{"Ace will consider your offer and come back to you shortly."});
  EXPECT_TRUE(now.g.negotiations.empty());

  // On the 18th, 14 days remain, so the answer is filed instead. The negotiation row holds the new
  // terms, outcome "4", the bonus of 40 and the reply, while the roster and inbox stay unchanged.
  g.date.number = "18";
  Judged later = Judge(Ace("90", "February 2023"), {.wages = 1600, .role = 3, .years = 2, .demands = {"Mid", "1000"}},
                       UpTo(1), g);
  EXPECT_EQ(later.v.result, ResigningResult::Filed);
  EXPECT_EQ(later.g.negotiations, (List{"Ace", "ZCW", "1600", "3", "January 2025", "Yes", "4", "0", "40",
                                        "Ace has accepted your offer of a new contract."}));
  EXPECT_EQ(later.g.roster.wages[0], "1000");
  EXPECT_TRUE(later.g.newslist.empty());
  EXPECT_EQ(later.p.Messages().size(), 1u);

  // A past or malformed expiry counts as one week: answered at once.
  for (const char* expires : {"March 2020", "Free Agent", "Junly 2030"}) {
    Judged j = Judge(Ace("90", expires), {.wages = 500, .role = 1, .demands = {"Mid", "1000"}}, UpTo(1), g);
    EXPECT_EQ(j.v.weeksLeft, 1) << expires;
    EXPECT_EQ(j.v.result, ResigningResult::Answered) << expires;
  }
}

// Against a January 2025 expiry, the 22nd leaves 101 weeks and the 29th leaves 100. Only the
// one-year offer with morale 76 and 101 weeks left is refused outright. The refusal is filed with
// empty terms and outcome "3". Momentum 90 keeps the length verdict out of the way.
TEST(Resigning, ShorterDealRefusedOnlyWhenContentAndLongContract) {
  struct Case {
    const char* day;
    const char* morale;
    int years;
    bool refused;
  } cases[] = {
      {"22", "76", 1, true},   // 101 weeks left
      {"22", "76", 2, false},
      {"22", "75", 1, false},
      {"29", "76", 1, false},  // 100 weeks
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.day) + " " + k.morale + " " + std::to_string(k.years));
    Game g = World("60", "90");
    g.date = {"Sunday", k.day, "January", "2023"};
    Judged j = Judge(Ace(k.morale, "January 2025"), {.wages = 5000, .role = 2, .years = k.years, .demands = {"Mid", "1000"}},
                     UpTo(1), g);
    EXPECT_EQ(j.v.refusedOutright, k.refused);
    ASSERT_EQ(j.g.negotiations.size(), negotiation::kStride);
    if (k.refused)
      EXPECT_EQ(j.g.negotiations, (List{"Ace", "ZCW", "", "", "", "", "3", "0", "0",
                                        "Ace has rejected your contract offer. He would prefer to stay on his current "
                                        "contract rather than sign a shorter deal."}));
    else
      EXPECT_EQ(j.g.negotiations[negotiation::Outcome], "4");
  }
}

// Sample rows: +60%, +50% and +40% are certain, with bonuses of 30, 25 and 20. At +10%, morale 49
// refuses, 55 gives 1 in 2 and 60 accepts. An equal wage needs morale 80 for a certain yes. At
// -20%, morale 84 refuses and 85 gives 1 in 6. At -25%, even morale 100 refuses.
TEST(Resigning, WageVerdictByPercentAndMorale) {
  // chance: 0 certain "yes", -1 certain "no", n a chance of 1 in n.
  struct Case {
    long long e, o;
    const char* morale;
    int chance;
    long long bonus;
  } cases[] = {
      {1000, 1600, "10", 0, 30}, {1000, 1500, "10", 0, 25}, {1000, 1400, "10", 0, 20},
      {1000, 1100, "49", -1, 0}, {1000, 1100, "55", 2, 0},  {1000, 1100, "60", 0, 0},
      {2000, 2100, "59", -1, 0}, {2000, 2100, "65", 3, 0},  {2000, 2100, "70", 0, 0},
      {2000, 2000, "69", -1, 0}, {2000, 2000, "79", 2, 0},  {2000, 2000, "80", 0, 0},
      {2000, 1900, "70", 4, 0},  {2000, 1900, "80", 3, 0},  {2000, 1900, "85", 2, 0},
      {2000, 1890, "85", 3, 0},  // -5.5 is floored to -6
      {2000, 1800, "69", -1, 0}, {2000, 1800, "70", 6, 0},  {2000, 1800, "90", 2, 0},
      {2000, 1700, "79", -1, 0}, {2000, 1700, "90", 3, 0},
      {2000, 1600, "84", -1, 0}, {2000, 1600, "85", 6, 0},  {2000, 1600, "95", 3, 0},
      {2000, 1500, "100", -1, 0},
      {20000, 20100, "0", 0, 0},  // less than 1% above: "yes"
      {1000, 1250, "30", 2, 0},   {1000, 1250, "40", 0, 0},  {1000, 1150, "45", 2, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.e) + " " + std::to_string(k.o) + " " + k.morale);
    const ResigningOffer offer{.wages = k.o, .role = 2, .demands = {"Mid", std::to_string(k.e)}};
    // Each offer is judged with a draw just inside and just outside its chance. A certain outcome
    // must come out the same both times.
    const Judged lucky = Judge(Ace(k.morale), offer, UpTo(k.chance > 0 ? k.chance : 1));
    const Judged unlucky = Judge(Ace(k.morale), offer, Beyond(k.chance > 0 ? k.chance : 1));
    EXPECT_EQ(lucky.v.wage, k.chance >= 0);
    EXPECT_EQ(unlucky.v.wage, k.chance == 0);
    EXPECT_EQ(lucky.v.moraleBonus, k.bonus);
    EXPECT_TRUE(lucky.v.role && lucky.v.length);
  }
}

// Offering an upper-card role to a Lower group gives +25, +15 or +5 as the current roles rise from
// 1 to 3, and the Non-Wrestling group refuses it. A lower-card role refuses an Upper worker.
// Offering role 0 to a Mid worker depends on retire: "3" gives 1 in 3, "D" accepts and "4"
// refuses.
TEST(Resigning, RoleVerdictAndBonus) {
  struct Case {
    int offered;
    const char *group, *current, *retire;
    int chance;  // as above
    long long bonus;
  } cases[] = {
      {3, "Lower", "1", "5", 0, 25}, {3, "Lower", "2", "5", 0, 15}, {3, "Lower", "3", "5", 0, 5},
      {3, "Mid", "1", "5", 0, 15},   {3, "Upper", "2", "5", 0, 5},  {3, "Upper", "0", "5", 0, 0},
      {3, "Non-Wrestling", "1", "5", -1, 0},
      {2, "Lower", "1", "5", 0, 10}, {2, "Mid", "0", "5", 0, 5},    {2, "Mid", "2", "5", 0, 0},
      {2, "Lower", "3", "5", 3, 0},  {2, "Upper", "1", "5", 3, 0},  {2, "Upper", "3", "5", -1, 0},
      {2, "Non-Wrestling", "0", "5", -1, 0},
      {1, "Upper", "2", "5", -1, 0}, {1, "Lower", "2", "5", 4, 0},  {1, "Lower", "3", "5", -1, 0},
      {1, "Lower", "1", "5", 0, 0},
      {0, "Mid", "2", "3", 3, 0},    {0, "Mid", "2", "D", 0, 0},    {0, "Mid", "2", "4", -1, 0},
      {0, "Non-Wrestling", "0", "9", 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.offered) + " " + k.group + " " + k.current + " " + k.retire);
    RosterWorker w = Ace();
    w.roles = k.current;
    w.retire = k.retire;
    const ResigningOffer offer{.wages = 1600, .role = k.offered, .demands = {k.group, "1000"}};  // +30 for the wage
    const Judged lucky = Judge(w, offer, UpTo(k.chance > 0 ? k.chance : 1));
    const Judged unlucky = Judge(w, offer, Beyond(k.chance > 0 ? k.chance : 1));
    EXPECT_EQ(lucky.v.role, k.chance >= 0);
    EXPECT_EQ(unlucky.v.role, k.chance == 0);
    if (k.chance >= 0) { EXPECT_EQ(lucky.v.moraleBonus, 30 + k.bonus); }
  }
  // An upper-card role for a lower-card worker with 45% more than he expects: 25 + 25.
  RosterWorker w = Ace();
  w.roles = "1";
  EXPECT_EQ(Judge(w, {.wages = 1450, .role = 3, .demands = {"Lower", "1000"}}, UpTo(1)).v.moraleBonus, 50);
}

// At momentum 65, a pop of 55 accepts up to 2 years, while a pop of 54 accepts even 5. At momentum
// 59, a pop of 55 accepts only 1 year, at 79 up to 4, and at 80 all 5.
TEST(Resigning, LengthByMomentumAndCompanyState) {
  struct Case {
    const char *momentum, *pop;
    int years;
    bool yes;
  } cases[] = {
      {"65", "55", 3, false}, {"65", "55", 2, true}, {"65", "54", 3, true}, {"65", "54", 5, true},
      {"59", "55", 2, false}, {"59", "55", 1, true}, {"79", "55", 5, false}, {"79", "55", 4, true},
      {"80", "55", 5, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.momentum) + " " + k.pop + " " + std::to_string(k.years));
    const Judged j = Judge(Ace("80", "June 2023", k.pop), {.wages = 1600, .role = 2, .years = k.years, .demands = {"Mid", "1000"}},
                           UpTo(1), World("60", k.momentum));
    EXPECT_EQ(j.v.length, k.yes);
  }

  // A star of a struggling company: pop above MinDraw, momentum below 60, morale below 70.
  const ResigningOffer offer{.wages = 1600, .role = 3, .demands = {"Upper", "1000"}};
  const std::string refusal = "Ace has rejected your contract offer. He does not want to agree another contract with "
                              "the company in its current state.";
  // Only the scripted draw inside 1 in 3 gives the refusal. Momentum 60, morale 70 or a pop equal
  // to MinDraw 60 each prevents it.
  EXPECT_EQ(Judge(Ace("69", "June 2023", "61"), offer, UpTo(3), World("60", "59")).v.reply, refusal);
  EXPECT_FALSE(Judge(Ace("69", "June 2023", "61"), offer, Beyond(3), World("60", "59")).v.refusedOutright);
  EXPECT_FALSE(Judge(Ace("69", "June 2023", "61"), offer, UpTo(1), World("60", "60")).v.refusedOutright);
  EXPECT_FALSE(Judge(Ace("70", "June 2023", "61"), offer, UpTo(1), World("60", "59")).v.refusedOutright);
  EXPECT_FALSE(Judge(Ace("69", "June 2023", "60"), offer, UpTo(1), World("60", "59")).v.refusedOutright);
}

TEST(Resigning, RepliesByVerdictsAndGender) {
  // wage "no": $1,500 for $2,000; role "no": a lower-card role for an upper-card worker; length
  // "no": two years at momentum 50.
  struct Case {
    bool wage, role, length;
    const char* male;
  } cases[] = {
      {true, true, true, " has accepted your offer of a new contract."},
      {false, false, false,
       " has rejected your contract offer for the following reasons: 1) He expects higher wages than you offered, 2) He "
       "is not happy with the role you have offered, and 3) He is not willing to agree to long term contract with the "
       "current state of the company."},
      {false, false, true,
       " has rejected your offer of a new contract. He did not feel that you offered fair wages and was not happy with "
       "the role you offered him."},
      {false, true, false,
       " has rejected your offer of a new contract. He expects higher wages and does not want to commit to a long term "
       "contract at this time."},
      {true, false, false,
       " has rejected your offer of a new contract. He is not happy with the role you offered him and does not want to "
       "commit to a long term contract at this time."},
      {false, true, true, " has rejected your offer of a new contract. He is not happy with the wages you offered."},
      {true, false, true, " has rejected your offer of a new contract. He is not happy with the role you offered."},
      {true, true, false, " has rejected your offer of a new contract. He does not want to commit to a long term contract."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.male);
    // A wage of 1500 for 2000 expected is -25%, which is certain to be refused. Role 1 for the
    // Upper group is refused, and two years at momentum 50 with pop 58 is refused.
    const ResigningOffer offer{.wages = k.wage ? 2000 : 1500, .role = k.role ? 3 : 1, .years = k.length ? 1 : 2,
                               .demands = {"Upper", "2000"}};
    RosterWorker w = Ace("80", "June 2023", "58");
    const Judged he = Judge(w, offer, UpTo(1), World("60", "50"));
    EXPECT_EQ(he.v.reply, "Ace" + std::string(k.male));
    // Outcome "4" is filed only when all three verdicts are yes, otherwise "3".
    EXPECT_EQ(he.g.negotiations[negotiation::Outcome], k.wage && k.role && k.length ? "4" : "3");
    w.gender = "Female";
    // The trailing space limits the swap to the pronoun "He" at the start of a clause.
    std::string female = ReplaceAll(ReplaceAll(k.male, "He ", "She "), "him", "her");
    EXPECT_EQ(Judge(w, offer, UpTo(1), World("60", "50")).v.reply, "Ace" + female);
  }
}

// A release is refused while an offer is being prepared. Bar 16 gives $1,600, filed as a pending
// negotiation. The confirmed release moves Ace off ZCW and drops his negotiation, and AllAnswered
// checks that the scripted prompt was used.
TEST(ContractScreen, MakeOfferReturnsToDetailsAndGiveReleaseLeavesForTheRoster) {
  Game g = World();
  AddToRoster(g, {.name = "Ace", .pop = "50", .morale = "80", .wages = "1000", .expires = "June 2023"});
  test::FakePrompter p;
  test::ScriptedRng rng({0.0});
  ContractModel m;
  ASSERT_TRUE(m.ViewContract(g, p, "Ace"));
  ASSERT_TRUE(m.OfferNewContract(g, p));
  EXPECT_EQ(m.GiveRelease(g, p), ContractExit::Stay);  // not while an offer is prepared
  m.MoveBar(16);
  m.ChooseRole(3);
  m.ChooseLength(1);
  const ResigningVerdict v = m.MakeOffer(g, p, rng);
  EXPECT_EQ(v.result, ResigningResult::Filed);
  EXPECT_EQ(m.Mode(), ContractMode::Details);
  EXPECT_EQ(g.negotiations[negotiation::Wages], "1600");
  EXPECT_EQ(g.negotiations[negotiation::Expires], "January 2025");

  p.ExpectAsk(true);
  EXPECT_EQ(m.GiveRelease(g, p), ContractExit::Roster);
  EXPECT_NE(g.roster.promotion[0], "ZCW");
  EXPECT_TRUE(g.negotiations.empty());
  EXPECT_TRUE(p.AllAnswered());
}

}  // namespace
}  // namespace tb
