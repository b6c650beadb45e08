/*
 * Exercises the contract side of the game: weekly wages, weeks left on a contract, month-end
 * warnings with rival renewals and rumours, contract expiry, the departure clean-up in
 * releasewrestler, player and granted releases, the pending-offer list and the board's re-signing
 * check. Each test builds a fresh Game with World, adds workers through Hire, and scripts any
 * random draws with Draws or a hand-made ScriptedRng. It then calls one entry point and reads back
 * the roster, promotion fields, maindata, championships and inbox. Mails turns the flat inbox into
 * whole messages so cases can compare text, and most tests are tables run case by case under
 * SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "data/winloss.h"
#include "people/contracts.h"
#include "people/pending_offers.h"
#include "people/wages.h"
#include "support/fakes.h"
#include "world/championship.h"

namespace tb {
namespace {

using test::Prom;
using test::SetProm;
namespace c = championships;

// The player's ZWA (level 3, minimum draw 60, momentum 50) and the rival KGW (level 2, minimum
// draw 50, momentum 50).
Game World(GameDate date = {"Monday", "1", "January", "2024"}) {
  // Promotion index 0 is the player's ZWA and index 1 the rival KGW everywhere below. Tests that
  // need another level, draw or momentum overwrite these fields after World returns, so the values
  // set here are only defaults.
  Game g = test::DayWorld(date);
  SetProm(g, 0, prom::MinDraw, "60");
  SetProm(g, 0, prom::Momentum, "50");
  SetProm(g, 1, prom::MinDraw, "50");
  SetProm(g, 1, prom::Momentum, "50");
  return g;
}

// Defaults describe an ordinary ZWA worker on a long contract, so each test sets only the fields
// its case is about. Designated initializers must name fields in this declared order, so a new
// field's position decides where callers may set it.
struct Person {
  std::string name, promotion = "ZWA", pop = "40", morale = "70", wages = "1000", expires = "June 2030",
              gender = "Male", codeline = "", ent = "50", ringstyle = "Basic Wrestler", retire = "3", manager = "no";
};

// AddWorker takes only part of a Person. The remaining fields are written straight into the
// roster's parallel vectors at the index it returns, and every test uses that index to read
// results back.
std::size_t Hire(Game& g, const Person& p) {
  const std::size_t i = test::AddWorker(g, {.name = p.name, .promotion = p.promotion, .pop = p.pop, .morale = p.morale,
                                            .ringstyle = p.ringstyle, .retire = p.retire});
  Roster& r = g.roster;
  r.wages[i] = p.wages;
  r.expires[i] = p.expires;
  r.gender[i] = p.gender;
  r.codeline[i] = p.codeline;
  r.ent[i] = p.ent;
  r.manager[i] = p.manager;
  // Only ZWA workers get a win-loss row, which the release test relies on when it expects Ace's
  // row to be gone afterwards.
  if (p.promotion == "ZWA") AppendWinLossRow(g, p.name, p.gender);
  return i;
}

struct Mail {
  std::string subject, part1, part2;
};
// Walks the inbox one record of kStride fields at a time and stops before any trailing partial
// record. Messages come out in the order they sit in newslist, so mails[0] is the first record.
std::vector<Mail> Mails(const Game& g) {
  std::vector<Mail> out;
  for (std::size_t b = 0; b + inbox::kStride <= g.newslist.size(); b += inbox::kStride)
    out.push_back({g.newslist[b + inbox::SubjectText], g.newslist[b + inbox::MsgPart1], g.newslist[b + inbox::MsgPart2]});
  return out;
}

// Draws as a sequence of (result, out of n).
test::ScriptedRng Draws(const std::vector<std::pair<int, int>>& draws) {
  std::vector<double> r;
  for (auto [k, n] : draws) r.push_back((k - 0.5) / n);
  r.push_back(0.99);  // anything further never comes up 1
  return test::ScriptedRng(r);
}

// ---- weekly wages -------------------------------------------------------------------------

TEST(PayWages, OutcomeByBalanceAndBill) {
  // Each row gives the starting balance, the week's bill for our own workers and our level, then
  // the expected balance, the Front Office text and the effect on Ace's morale and the promoter
  // rating. Read across the rows, a partial payment costs 10 morale and 3 rating. Paying nothing
  // costs 15 and 5 and leaves a negative balance untouched. A full payment costs nothing, and a
  // zero bill is reported at level 2 but not at level 1.
  struct Case {
    long long balance, bill;
    const char* level;
    long long wantBalance;
    const char* text;  // "" no message
    long long wantMorale, wantRating;  // a worker at morale 15, the rating from 10
  } cases[] = {
      {100, 5000, "3", 0, "We could not afford to pay everybody's wages this week.", 5, 7},
      {0, 5000, "3", 0, "We could not afford to pay any wages this week.", 0, 5},
      {-5, 5000, "3", -5, "We could not afford to pay any wages this week.", 0, 5},
      {5000, 5000, "3", 0, "The total amount of wages paid this week was $5,000.", 15, 10},
      {20000, 12345, "3", 7655, "The total amount of wages paid this week was $12,345.", 15, 10},
      {100, 0, "1", 100, "", 15, 10},
      {100, 0, "2", 100, "There were no wages to pay this week.", 15, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.balance) + " " + std::to_string(k.bill) + " " + k.level);
    Game g = World();
    SetProm(g, 0, prom::Level, k.level);
    g.maindata[md::PromoterRating] = "10";
    g.balance = k.balance;
    // A non-worker and a retired worker are paid like everybody; a wage below 0 pays nothing.
    const long long part = k.bill / 2;
    const std::size_t a = Hire(g, {.name = "Ace", .morale = "15", .wages = Str(part), .ringstyle = "Non-Worker"});
    Hire(g, {.name = "Bo", .wages = Str(k.bill - part), .retire = "R"});
    Hire(g, {.name = "Cy", .wages = "-400"});
    const std::size_t rival = Hire(g, {.name = "Rex", .promotion = "KGW", .morale = "15", .wages = "900"});
    Hire(g, {.name = "Fay", .promotion = "Free Agent", .wages = "900"});
    paywages(g);
    EXPECT_EQ(g.balance, k.wantBalance);
    const auto mails = Mails(g);
    if (*k.text) {
      ASSERT_EQ(mails.size(), 1u);
      EXPECT_EQ(mails[0].subject, "Wages");
      EXPECT_EQ(mails[0].part1, k.text);
      // The sender and extra info are read from the first record's fields directly, since Mails
      // carries only the subject and two message parts.
      EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");
      EXPECT_EQ(g.newslist[inbox::EmailInfo3], "");
    } else {
      EXPECT_TRUE(mails.empty());
    }
    EXPECT_EQ(g.roster.morale[a], Str(k.wantMorale));
    EXPECT_EQ(g.roster.morale[rival], "15");
    EXPECT_EQ(g.maindata[md::PromoterRating], Str(k.wantRating));
  }
}

// From a rating of 3, a partial payment (-3) or none (-5) would reach 0 or -2; both must stop at
// 1.
TEST(PayWages, RatingNeverFallsBelowOne) {
  for (long long balance : {100LL, 0LL}) {
    Game g = World();
    g.maindata[md::PromoterRating] = "3";
    g.balance = balance;
    Hire(g, {.name = "Ace", .wages = "5000"});
    paywages(g);
    EXPECT_EQ(g.maindata[md::PromoterRating], "1") << balance;
  }
}

// ---- weeks left ---------------------------------------------------------------------------

TEST(WeeksLeft, WholeWeeksToTheFirstOfTheExpiryMonth) {
  // Weeks are the whole days from today to the first of the expiry month, divided by 7 and rounded
  // down, with a floor of 1: 31 days gives 4, 60 gives 8 and 366 gives 52. Anything not spelled
  // exactly as a capitalised month, one space and a four-digit year also gives 1.
  const GameDate today{"Monday", "1", "January", "2024"};
  struct Case {
    const char* expires;
    long long weeks;
  } cases[] = {
      {"February 2024", 4},   // 31 days
      {"March 2024", 8},      // 60 days: February 2024 has 29
      {"January 2025", 52},   // 366 days
      {"January 2024", 1},    // the current month
      {"December 2023", 1},   // already past
      {"Free Agent", 1},      {"march 2024", 1}, {"March  2024", 1}, {"March 24", 1}, {"", 1},
  };
  for (const Case& k : cases) EXPECT_EQ(WeeksLeft(today, k.expires), k.weeks) << k.expires;
  EXPECT_EQ(WeeksLeft({"Friday", "25", "January", "2024"}, "February 2024"), 1);  // 7 days
  EXPECT_EQ(WeeksLeft({"Friday", "26", "January", "2024"}, "February 2024"), 1);  // 6 days
}

// ---- contract warnings --------------------------------------------------------------------

TEST(ContractWarning, OwnContractsEndingWithTheMonth) {
  // An expiry month names the month the worker leaves in, so on 7 December the contracts marked
  // January 2026 end with this month. One due name gets a sentence of its own. Several get a
  // heading in part1 and a comma list in part2, and none sends nothing.
  struct Case {
    std::vector<std::string> due;
    const char* part1;
    const char* part2;
  } cases[] = {
      {{}, "", ""},
      {{"Ace"}, "Ace's contract expires at the end of this month.", ""},
      {{"Ace", "Blaze", "Cobra"}, "The following contracts expire at the end of this month:", "Ace, Blaze, Cobra."},
  };
  for (const Case& k : cases) {
    Game g = World({"Sunday", "7", "December", "2025"});
    for (const std::string& n : k.due) Hire(g, {.name = n, .expires = "January 2026"});
    // Each of these must stay out of the mail: the owner's contract, one ending a month later, one
    // already past, and a free agent with the right month.
    Hire(g, {.name = "Boss", .expires = "January 2026", .codeline = "<OWNER>"});
    Hire(g, {.name = "Later", .expires = "February 2026"});
    Hire(g, {.name = "Stale", .expires = "December 2025"});
    Hire(g, {.name = "Loose", .promotion = "Free Agent", .expires = "January 2026"});
    // No rival worker is due, so an empty script is enough; the warning should take no draws here.
    test::ScriptedRng rng;
    contractwarning(g, rng);
    const auto mails = Mails(g);
    if (!*k.part1) {
      EXPECT_TRUE(mails.empty());
      continue;
    }
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].subject, "Contract Warnings");
    EXPECT_EQ(mails[0].part1, k.part1);
    EXPECT_EQ(mails[0].part2, k.part2);
  }
}

// Each row lists the draws Rex's decision should consume, and any first result other than 1
// renews. The first draw's size falls with KGW's momentum: 25 from 90, 20 in the 80s, 15 in the
// 70s, 10 in the 60s and 5 below 60. Below 70 a first 1 can still be saved by morale. That happens
// either outright (morale 90 at momentum 69) or by a second draw whose size the two-draw rows show
// shrinking with morale. At momentum 59 and morale 69 there is no second draw.
TEST(ContractWarning, RivalsRenewByMomentumAndMorale) {
  struct Case {
    const char* momentum;
    const char* morale;
    std::initializer_list<std::pair<int, int>> draws;
    bool renewed;
  } cases[] = {
      {"90", "10", {{2, 25}}, true},  {"90", "99", {{1, 25}}, false},
      {"89", "99", {{1, 20}}, false}, {"79", "99", {{1, 15}}, false}, {"70", "99", {{2, 15}}, true},
      {"69", "90", {{1, 10}}, true},  {"69", "89", {{1, 10}, {1, 4}}, false}, {"69", "89", {{1, 10}, {2, 4}}, true},
      {"60", "79", {{1, 10}, {1, 3}}, false}, {"60", "69", {{1, 10}, {1, 2}}, false},
      {"59", "90", {{1, 5}, {1, 4}}, false}, {"59", "90", {{1, 5}, {2, 4}}, true},
      {"59", "80", {{1, 5}, {1, 3}}, false}, {"59", "70", {{1, 5}, {2, 2}}, true},
      {"59", "69", {{1, 5}}, false}, {"59", "69", {{2, 5}}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.momentum) + " " + k.morale);
    Game g = World({"Friday", "14", "March", "2025"});
    SetProm(g, 1, prom::Momentum, k.momentum);
    // Rex's pop of 40 is far from a minimum draw of 90, while rumours need a pop within 5 of it,
    // so the script holds only the decision draws.
    SetProm(g, 0, prom::MinDraw, "90");  // no rumour draw
    const std::size_t i = Hire(g, {.name = "Rex", .promotion = "KGW", .morale = k.morale, .expires = "April 2025"});
    // A renewal's length is drawn after the decision: 1 of 2 gives one year.
    std::vector<std::pair<int, int>> draws(k.draws);
    // Today is March 2025, so a one-year renewal moves the expiry to March 2026, and an unrenewed
    // contract keeps April 2025.
    if (k.renewed) draws.push_back({1, 2});
    auto rng = Draws(draws);
    contractwarning(g, rng);
    EXPECT_EQ(g.roster.expires[i], k.renewed ? "March 2026" : "April 2025");
  }
}

// The 0.99 draws keep all three workers, and the table pins the renewal length by level. Level 2
// takes a draw of 2, level 4 a draw of 3, and levels 5 and 6 a draw of 8, where 1, 4, 7 and 8 give
// one to four years. Level 9 takes no length draw and leaves the expiry at April 2025, while wages
// still rise.
TEST(ContractWarning, RenewedWagesRiseToTheTableAndExpiryByLevel) {
  struct Case {
    const char* level;
    int draw, outOf;
    const char* want;
  } cases[] = {
      {"2", 2, 2, "March 2027"}, {"4", 3, 3, "March 2028"}, {"5", 1, 8, "March 2026"}, {"6", 4, 8, "March 2027"},
      {"5", 7, 8, "March 2028"}, {"6", 8, 8, "March 2029"}, {"9", 1, 1, "April 2025"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    Game g = World({"Friday", "14", "March", "2025"});
    SetProm(g, 1, prom::Momentum, "100");
    SetProm(g, 1, prom::Level, k.level);
    const std::size_t low = Hire(g, {.name = "Low", .promotion = "KGW", .pop = "60", .wages = "300", .expires = "April 2025"});
    const std::size_t high = Hire(g, {.name = "High", .promotion = "KGW", .pop = "60", .wages = "9000", .expires = "April 2025"});
    const std::size_t talker =
        Hire(g, {.name = "Talker", .promotion = "KGW", .pop = "60", .wages = "1", .expires = "April 2025", .ringstyle = "Non-Worker"});
    // The script runs per worker in roster order: the keep-or-lose draw, then the length draw,
    // except at level 9.
    std::vector<double> r;
    for (int w = 0; w < 3; ++w) {
      r.push_back(0.99);  // kept
      if (std::string(k.level) != "9") r.push_back((k.draw - 0.5) / k.outOf);
    }
    test::ScriptedRng rng(r);
    contractwarning(g, rng);
    // At pop 60 a worker's wage is raised to table entry 59 and a non-worker's to entry 57. High's
    // 9,000 is already above the table and stays.
    EXPECT_EQ(g.roster.wages[low], PayStructureTable()[59]);  // 500, a non-worker 400
    EXPECT_EQ(g.roster.wages[high], "9000");
    EXPECT_EQ(g.roster.wages[talker], PayStructureTable()[57]);
    for (std::size_t i : {low, high, talker}) EXPECT_EQ(g.roster.expires[i], k.want);
  }
}

// KGW at momentum 0 with Rex at morale 0 makes the first draw of 5 a loss with no morale draw, so
// Rex will go free. A rumour then needs his pop within 5 of our minimum draw of 60 (55 to 65 in,
// 54 and 66 out) and a 1 on the following draw of 2. Its text follows Rex's gender.
TEST(ContractWarning, RumoursOnlyNearThePlayersMinimumDraw) {
  struct Case {
    const char* pop;
    const char* gender;
    int coin;  // the draw of 2
    bool rumour;
  } cases[] = {{"55", "Male", 1, true}, {"65", "Female", 1, true}, {"54", "Male", 1, false},
               {"66", "Male", 1, false}, {"60", "Male", 2, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pop);
    Game g = World({"Friday", "7", "March", "2025"});
    SetProm(g, 1, prom::Momentum, "0");
    Hire(g, {.name = "Rex", .promotion = "KGW", .pop = k.pop, .morale = "0", .expires = "April 2025", .gender = k.gender});
    auto rng = Draws({{1, 5}, {k.coin, 2}});
    contractwarning(g, rng);
    const auto mails = Mails(g);
    ASSERT_EQ(mails.size(), k.rumour ? 1u : 0u);
    if (!k.rumour) continue;
    EXPECT_EQ(mails[0].subject, "KGW Talent To Become Free Agent?");
    EXPECT_EQ(g.newslist[inbox::FromText], "Talent Scout");
    const std::string he = std::string(k.gender) == "Male" ? "he would make a good addition to our roster when his"
                                                          : "she would make a good addition to our roster when her";
    EXPECT_EQ(mails[0].part1, "Rumours are circulating in the industry that KGW have been unable to agree a new contract "
                              "with Rex. We feel " + he + " contract expires at the end of the month.");
  }
}

// ---- expiry -------------------------------------------------------------------------------

TEST(ContractExpire, OnlyTheExactMonthRunsOutAndOwnersStay) {
  // On 1 March only the exact string March 2025 runs out. A later month, a lower-case month and a
  // doubled space all keep their KGW contracts, and an owner stays even in the right month.
  Game g = World({"Saturday", "1", "March", "2025"});
  const std::size_t out = Hire(g, {.name = "Out", .promotion = "KGW", .expires = "March 2025"});
  const std::size_t boss = Hire(g, {.name = "Boss", .expires = "March 2025", .codeline = "<OWNER>"});
  std::vector<std::size_t> stay;
  for (const char* e : {"April 2025", "march 2025", "March  2025"})
    stay.push_back(Hire(g, {.name = e, .promotion = "KGW", .expires = e}));
  contractexpire(g);
  EXPECT_EQ(g.roster.promotion[out], "Free Agent");
  EXPECT_EQ(g.roster.promotion[boss], "ZWA");
  for (std::size_t i : stay) EXPECT_EQ(g.roster.promotion[i], "KGW") << g.roster.expires[i];
}

// From momentum 50 and rating 50, with a minimum draw of 60, pop 61 costs 15 momentum and 12
// rating and adds the disappointed sentence. Pop 60 costs 10 and 8, and pop 45 costs nothing.
TEST(ContractExpire, OwnWorkersLeaveWithTheExpiryCosts) {
  struct Case {
    const char* pop;
    const char* gender;
    long long momentum, rating;
    const char* text;
  } cases[] = {
      {"61", "Male", 35, 38,
       "Ace's contract has expired. He is now a free agent. We are very disappointed that such a good draw for our "
       "company has been lost."},
      {"61", "Female", 35, 38,
       "Ace's contract has expired. She is now a free agent. We are very disappointed that such a good draw for our "
       "company has been lost."},
      {"60", "Male", 40, 42, "Ace's contract has expired. He is now a free agent. "},
      {"60", "Female", 40, 42, "Ace's contract has expired. She is now a free agent."},
      {"45", "Male", 50, 50, "Ace's contract has expired. He is now a free agent. "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.pop) + k.gender);
    Game g = World({"Saturday", "1", "March", "2025"});
    const std::size_t i = Hire(g, {.name = "Ace", .pop = k.pop, .expires = "March 2025", .gender = k.gender});
    const std::size_t kept = Hire(g, {.name = "Kid", .manager = "Ace"});
    const std::size_t away = Hire(g, {.name = "Far", .promotion = "KGW", .manager = "Ace"});
    contractexpire(g);
    EXPECT_EQ(g.roster.promotion[i], "Free Agent");
    EXPECT_EQ(g.roster.expires[i], "Free Agent");
    EXPECT_EQ(g.roster.manager[kept], "no");
    EXPECT_EQ(g.roster.manager[away], "Ace");  // expiry clears managers of our own workers only
    EXPECT_EQ(Prom(g, 0, prom::Momentum), Str(k.momentum));
    EXPECT_EQ(g.maindata[md::PromoterRating], Str(k.rating));
    const auto mails = Mails(g);
    ASSERT_EQ(mails.size(), 1u);  // own workers get no place in the free-agent news
    EXPECT_EQ(mails[0].subject, "Expired Contract");
    EXPECT_EQ(mails[0].part1, k.text);
  }
}

// Pop 10 carries no draw cost, so the momentum drop comes only from the titles: 30 for the U
// singles title and 4 for the L tag title, while the rating stays 50. Both titles fall vacant, and
// each adds a name, date and Title Vacated triple to the history in table order.
TEST(ContractExpire, OwnTitlesCostMomentumNotRating) {
  Game g = World({"Saturday", "1", "March", "2025"});
  SetProm(g, 0, prom::Momentum, "80");
  Hire(g, {.name = "Ace", .pop = "10", .expires = "March 2025"});
  // Appends one championship record of kStride fields, all 0 except those set here; Ace is both
  // holder and first member.
  auto title = [&](const char* name, const char* tags, const char* level) {
    const std::size_t b = g.Championships.size();
    g.Championships.resize(b + c::kStride, "0");
    g.Championships[b + c::Promotion] = "ZWA";
    g.Championships[b + c::Name] = name;
    g.Championships[b + c::Holder] = "Ace";
    g.Championships[b + c::HolderMember1] = "Ace";
    g.Championships[b + c::HolderMember2] = "Bo";
    g.Championships[b + c::Tags] = tags;
    g.Championships[b + c::CardLevel] = level;
  };
  title("World", "<TYP=SING>", "U");
  title("Pairs", "<TYP=TAG>", "L");
  contractexpire(g);
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "46");  // 80 - 30 - 4
  EXPECT_EQ(g.maindata[md::PromoterRating], "50");
  EXPECT_EQ(g.Championships[c::Holder], "Vacant");
  EXPECT_EQ(g.Championships[c::kStride + c::Holder], "Vacant");
  EXPECT_EQ(g.titlehistory, (List{"World", g.fulldate, "Title Vacated", "Pairs", g.fulldate, "Title Vacated"}));
}

// With KGW's minimum draw at 50, its momentum falls by Rex's pop: 51 costs 15, 50 costs 10, 45
// costs 5, 36 costs 2 and 35 nothing, while our rating never moves. Rex leaves his tag team,
// stable and manager. Kid stays managed by him, and his KGW title is not vacated.
TEST(ContractExpire, OtherWorkersGoFreeAndTheirEmployerPaysByDraw) {
  struct Case {
    const char* pop;
    const char* wantMomentum;
  } cases[] = {{"51", "35"}, {"50", "40"}, {"45", "45"}, {"36", "48"}, {"35", "50"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pop);
    Game g = World({"Saturday", "1", "March", "2025"});
    const std::size_t i = Hire(g, {.name = "Rex", .promotion = "KGW", .pop = k.pop, .expires = "March 2025", .manager = "Max"});
    const std::size_t kid = Hire(g, {.name = "Kid", .promotion = "KGW", .manager = "Rex"});
    g.roster.tagteam[i] = "Iron Pair";
    g.Championships.assign(c::kStride, "0");
    g.Championships[c::Promotion] = "KGW";
    g.Championships[c::Holder] = "Rex";
    g.Championships[c::Tags] = "<TYP=SING>";
    contractexpire(g);
    EXPECT_EQ(Prom(g, 1, prom::Momentum), k.wantMomentum);
    EXPECT_EQ(g.maindata[md::PromoterRating], "50");
    EXPECT_EQ(g.roster.promotion[i], "Free Agent");
    EXPECT_EQ(g.roster.expires[i], "March 2025");  // keeps his month
    EXPECT_EQ(g.roster.tagteam[i] + g.roster.stable[i] + g.roster.manager[i], "nonono");
    EXPECT_EQ(g.roster.manager[kid], "Rex");
    EXPECT_EQ(g.Championships[c::Holder], "Rex");  // his old promotion's title stays his
  }
}

// Builds three 10-field negotiation records, two of them for Rex. His expiry should remove both
// and leave Fay's record alone, which gives the 10 fields checked below.
TEST(ContractExpire, PendingOffersToFreedWorkersAreDropped) {
  Game g = World({"Saturday", "1", "March", "2025"});
  Hire(g, {.name = "Rex", .promotion = "KGW", .expires = "March 2025"});
  Hire(g, {.name = "Fay", .promotion = "KGW", .expires = "April 2025"});
  for (const char* who : {"Rex", "Fay", "Rex"})
    g.negotiations.insert(g.negotiations.end(), {who, "KGW", "900", "2", "March 2027", "Face", "5", "3", "100", "Yes."});
  // Rex's acceptance is filed first, so it is the first inbox record. After expiry it must read as
  // a lapsed INFO note with no question and no days left, while Fay's SIGNEE record is untouched.
  FileInboxRecord(g, {.SubjectText = "Rex Accepts Offer", .MsgPart3 = "Go ahead and complete the deal?",
                      .MsgType = "SIGNEE", .ExpireDays = "4", .EmailInfo1 = "Rex"});
  FileInboxRecord(g, {.SubjectText = "Fay Accepts Offer", .MsgPart3 = "Go ahead and complete the deal?",
                      .MsgType = "SIGNEE", .ExpireDays = "4", .EmailInfo1 = "Fay"});
  contractexpire(g);
  ASSERT_EQ(g.negotiations.size(), 10u);
  EXPECT_EQ(g.negotiations[0], "Fay");
  const List& in = g.newslist;
  EXPECT_EQ(in[inbox::MsgPart2], "(Rex is now a free agent, so this offer has lapsed.)");
  EXPECT_EQ(in[inbox::MsgPart3], "");
  EXPECT_EQ(in[inbox::ExpireDays], "0");
  EXPECT_EQ(in[inbox::MsgType], "INFO");
  EXPECT_EQ(in[inbox::kStride + inbox::MsgType], "SIGNEE");
  EXPECT_EQ(in[inbox::kStride + inbox::ExpireDays], "4");
}

// W1 is also tagged as a favourite and Mine is our own tagged worker, so every case yields the
// favourite mail, Mine's Expired Contract and the free-agent news, in that order. Up to 10 names
// are listed in full; at 11 the first nine are named and the rest counted.
TEST(ContractExpire, FreeAgentNewsListsNamesAndFavourites) {
  struct Case {
    int n;
    const char* subject;
    const char* text;
  } cases[] = {
      {1, "New Free Agent", "W1 is no longer under contract to a promotion, and is a free agent available for bookings."},
      {2, "New Free Agents",
       "W1 and W2 are no longer under contract to a promotion, and are free agents available for bookings."},
      {10, "New Free Agents",
       "W1, W2, W3, W4, W5, W6, W7, W8, W9 and W10 are no longer under contract to a promotion, and are free agents "
       "available for bookings."},
      {11, "New Free Agents",
       "W1, W2, W3, W4, W5, W6, W7, W8, W9 and 2 others are no longer under contract to a promotion, and are free "
       "agents available for bookings."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.n);
    Game g = World({"Saturday", "1", "March", "2025"});
    for (int w = 1; w <= k.n; ++w)
      Hire(g, {.name = "W" + Str(w), .promotion = "KGW", .expires = "March 2025", .codeline = w == 1 ? "<F>" : ""});
    // Our own favourite gets only the Expired Contract mail, never a favourite notice. Pop 10 is
    // far below the minimum draw, so the expiry adds no draw cost.
    Hire(g, {.name = "Mine", .pop = "10", .expires = "March 2025", .codeline = "<F>"});
    contractexpire(g);
    const auto mails = Mails(g);
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0].subject, "Favourite Now Free Agent");
    EXPECT_EQ(mails[0].part1, "W1, who you marked up as a favourite, is now a free agent.");
    EXPECT_EQ(g.newslist[inbox::EmailInfo3], "-");
    EXPECT_EQ(mails[1].subject, "Expired Contract");
    EXPECT_EQ(mails[2].subject, k.subject);
    EXPECT_EQ(mails[2].part1, k.text);
  }
}

// ---- the departure clean-up ---------------------------------------------------------------

struct CleanUpWorld {
  Game g = World();
  std::size_t ace, kid, far;
  CleanUpWorld() {
    ace = Hire(g, {.name = "Ace", .pop = "61", .ent = "81"});
    kid = Hire(g, {.name = "Kid", .manager = "Ace"});
    far = Hire(g, {.name = "Far", .promotion = "KGW", .manager = "Ace"});
    Hire(g, {.name = "Bo"});
    g.roster.tagteam[ace] = "Iron Pair";
    g.roster.stable[ace] = "Crew";
    // A "U" singles title, an "L" tag title, a trios title, and the same names at KGW.
    auto title = [&](const char* owner, const char* name, const char* tags, const char* level, const char* holder,
                     const char* m1, const char* m2, const char* m3) {
      const std::size_t b = g.Championships.size();
      g.Championships.resize(b + c::kStride, "0");
      // Writes each field at its offset inside the new record; fields not named stay 0.
      for (auto [f, v] : {std::pair{c::Promotion, owner}, {c::Name, name}, {c::Tags, tags}, {c::CardLevel, level},
                          {c::Holder, holder}, {c::HolderMember1, m1}, {c::HolderMember2, m2}, {c::HolderMember3, m3}})
        g.Championships[b + f] = v;
    };
    title("ZWA", "World", "<TYP=SING>", "U", "Ace", "Ace", "", "");
    // The tag and trios titles are held under the team and stable names Ace belongs to, with Ace
    // among the members, and both are expected to fall vacant.
    title("ZWA", "Pairs", "<TYP=TAG>", "L", "Iron Pair", "Bo", "Ace", "");
    title("ZWA", "Trios", "<TYP=TRIO>", "M", "Crew", "Bo", "Kid", "Ace");
    title("ZWA", "Belt", "<TYP=SING>", "U", "Bo", "Ace", "", "");  // a member of a singles title holds nothing
    title("KGW", "World", "<TYP=SING>", "U", "Ace", "Ace", "", "");
    // Every post of the player's promotion.
    for (std::size_t f : {prom::Brand1PowerFigure1, prom::Brand1PowerFigure2, prom::Brand2PowerFigure1,
                          prom::Brand2PowerFigure2, prom::TalkShow1Host, prom::TalkShow2Host, prom::Interviewer1,
                          prom::Interviewer2, prom::Slot1Announcer1, prom::SlotAnnouncer(3, 2), prom::Slot4Announcer4})
      SetProm(g, 0, f, "Ace");
    for (std::size_t f : {prom::Brand1PowerFigure1Title, prom::Brand2PowerFigure2Title, prom::TalkShow1Show})
      SetProm(g, 0, f, "Boss");
    SetProm(g, 0, prom::TalkShow1Segment, "Yes");
    SetProm(g, 0, prom::SlotAnnouncer(2, 1), "Bo");
    // Feuds: a hot one as long as the record, a cold long one, then a longer hot tag feud.
    List& m = g.maindata;
    // The record stands at 20 days, and of the feuds below only tag feud 4, with 25 hot days,
    // beats it. Clearing Ace's feuds should therefore rewrite the record with feud 4's team names.
    // Feud 1 only equals the record, feud 2 is cold, and feud 5 has no Ace and stays.
    m[md::RecordHotFeudDays] = "20";
    m[md::RecordHotFeudName] = "Old vs Feud";
    auto feud = [&](std::size_t k, const char* type, const char* days, const char* state, const char* w1,
                    const char* w2, const char* w3) {
      m[md::FeudType(k)] = type, m[md::FeudDays(k)] = days, m[md::FeudState(k)] = state;
      m[md::FeudWrestler1(k)] = w1, m[md::FeudWrestler2(k)] = w2, m[md::FeudWrestler3(k)] = w3;
      m[md::FeudTeam1Name(k)] = "Iron Pair", m[md::FeudTeam2Name(k)] = "Dust Kings";
    };
    feud(1, "Singles", "20", "Hot", "Ace", "Bo", "-");
    feud(2, "Singles", "90", "Cold", "Bo", "Ace", "-");
    feud(4, "Tag Team", "25", "Hot", "Bo", "Kid", "Ace");
    feud(5, "Singles", "99", "Hot", "Bo", "Kid", "-");
    // Offers: an open buy-out, a closed one, and a re-signing that has not been answered.
    FileInboxRecord(g, {.FromText = "KGW", .SubjectText = "Offer", .MsgPart2 = "Accept?", .MsgType = "OFFER",
                        .ExpireDays = "3", .EmailInfo2 = "Ace"});
    FileInboxRecord(g, {.FromText = "KGW", .SubjectText = "Old Offer", .MsgPart2 = "Gone.", .MsgType = "OFFER",
                        .ExpireDays = "0", .EmailInfo2 = "Ace"});
    // One 10-field re-signing record for Ace, which must be gone after the release.
    g.negotiations = {"Ace", "ZWA", "2000", "2", "May 2027", "Yes", "4", "1", "10", "Ace has accepted your offer of a new contract."};
  }
};

TEST(ReleaseWrestler, ClearsEveryPlaceAndChargesTheLoss) {
  CleanUpWorld w;
  Game& g = w.g;
  ASSERT_TRUE(releasewrestler(g, "Ace", Departure::Release));
  const Roster& r = g.roster;
  EXPECT_EQ(r.promotion[w.ace] + "/" + r.expires[w.ace], "Free Agent/Free Agent");
  EXPECT_EQ(r.tagteam[w.ace] + r.stable[w.ace] + r.manager[w.ace], "nonono");
  EXPECT_EQ(r.manager[w.kid], "no");
  EXPECT_EQ(r.manager[w.far], "no");  // a release clears his charges everywhere
  EXPECT_TRUE(FindWinLossRow(g, "Ace").empty());
  // Removing Ace's win-loss row must shorten every parallel win-loss vector alike.
  EXPECT_EQ(g.WLNames.size(), g.momentum.size());
  EXPECT_EQ(g.WLNames.size(), g.WLLosses.size());

  const List& t = g.Championships;
  // The first three records are ZWA's World, Pairs and Trios, and all lose their holder and
  // members. Bo's Belt, with Ace only as a member, stays Bo's.
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(t[k * c::kStride + c::Holder], "Vacant") << k;
    EXPECT_EQ(t[k * c::kStride + c::HolderMember1] + t[k * c::kStride + c::HolderMember3], "") << k;
  }
  EXPECT_EQ(t[3 * c::kStride + c::Holder], "Bo");
  EXPECT_EQ(t[4 * c::kStride + c::Holder], "Ace");  // KGW's title of the same name
  EXPECT_EQ(g.titlehistory, (List{"World", g.fulldate, "Title Vacated", "Pairs", g.fulldate, "Title Vacated", "Trios",
                                  g.fulldate, "Title Vacated"}));

  // Ace's posts and the Boss title and show fields are all expected to be empty; the segment flag
  // becomes NA and Bo's slot is kept.
  for (std::size_t f : {prom::Brand1PowerFigure1, prom::Brand1PowerFigure1Title, prom::Brand2PowerFigure2Title,
                        prom::TalkShow1Host, prom::TalkShow1Show, prom::TalkShow2Host, prom::Interviewer1,
                        prom::Interviewer2, prom::Slot1Announcer1, prom::SlotAnnouncer(3, 2), prom::Slot4Announcer4})
    EXPECT_EQ(Prom(g, 0, f), "") << f;
  EXPECT_EQ(Prom(g, 0, prom::TalkShow1Segment), "NA");
  EXPECT_EQ(Prom(g, 0, prom::SlotAnnouncer(2, 1)), "Bo");

  const List& m = g.maindata;
  // Feuds 1, 2 and 4 involved Ace and are wiped; feud 5 did not and keeps its type.
  for (std::size_t k : {1, 2, 4}) EXPECT_EQ(m[md::FeudType(k)] + m[md::FeudWrestler1(k)], "") << k;
  EXPECT_EQ(m[md::FeudType(5)], "Singles");
  EXPECT_EQ(m[md::RecordHotFeudDays], "25");
  EXPECT_EQ(m[md::RecordHotFeudName], "Iron Pair vs Dust Kings");

  // Only the open offer naming Ace becomes an INFO note with 0 days. The closed one keeps its text
  // and type.
  EXPECT_EQ(g.newslist[inbox::MsgPart2], "(Ace no longer works for your promotion, so this offer was declined.)");
  EXPECT_EQ(g.newslist[inbox::MsgType] + g.newslist[inbox::ExpireDays], "INFO0");
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::MsgPart2], "Gone.");
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::MsgType], "OFFER");
  EXPECT_TRUE(g.negotiations.empty());  // his re-signing can no longer be answered

  // Rating 50: ent 81 -3, titles U -15, L -5, M -12, draw above the minimum -8; momentum 50 - 15.
  EXPECT_EQ(m[md::PromoterRating], "7");
  // A release charges no title cost to momentum, only the draw's 15.
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "35");
  EXPECT_FALSE(releasewrestler(g, "Nobody", Departure::Release));
}

// World's minimum draw is 60. A release costs 15, 10 and 5 momentum and 8, 5 and 3 rating at pop
// 61, 60 and 55. An expiry costs the same momentum but 12 and 8 rating at 61 and 60, and only 2
// momentum at 50. Pop 45 costs nothing. Momentum floors at 0 and rating at 1, as 10 - 15 and 5 - 8
// show, and an entertainment value of 81, but not 80, costs 3 rating.
TEST(ReleaseWrestler, DrawBandsAndFloors) {
  struct Case {
    const char* pop;
    const char* ent;
    const char* momentum;
    const char* rating;
    Departure how;
    const char* wantMomentum;
    const char* wantRating;
  } cases[] = {
      {"61", "50", "50", "50", Departure::Release, "35", "42"}, {"61", "50", "50", "50", Departure::Expiry, "35", "38"},
      {"60", "50", "50", "50", Departure::Release, "40", "45"}, {"60", "50", "50", "50", Departure::Expiry, "40", "42"},
      {"55", "50", "50", "50", Departure::Release, "45", "47"}, {"50", "50", "50", "50", Departure::Expiry, "48", "50"},
      {"45", "50", "50", "50", Departure::Release, "50", "50"}, {"61", "50", "10", "5", Departure::Release, "0", "1"},
      {"10", "80", "50", "50", Departure::Release, "50", "50"}, {"10", "81", "50", "50", Departure::Release, "50", "47"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.pop) + " ent " + k.ent + (k.how == Departure::Release ? " release" : " expiry"));
    Game g = World();
    SetProm(g, 0, prom::Momentum, k.momentum);
    g.maindata[md::PromoterRating] = k.rating;
    Hire(g, {.name = "Ace", .pop = k.pop, .ent = k.ent});
    releasewrestler(g, "Ace", k.how);
    EXPECT_EQ(Prom(g, 0, prom::Momentum), k.wantMomentum);
    EXPECT_EQ(g.maindata[md::PromoterRating], k.wantRating);
  }
}

TEST(ReleaseWrestler, ExpiryChargesTitlesToMomentum) {
  CleanUpWorld w;
  releasewrestler(w.g, "Ace", Departure::Expiry);
  // Unlike a release, an expiry leaves the KGW worker Far still managed by Ace.
  EXPECT_EQ(w.g.roster.manager[w.far], "Ace");
  // Momentum 50 - 30 (U) - 4 (L) - 15 (M) floors at 0 before the draw's 15; rating 50 - 3 (ent) - 12.
  EXPECT_EQ(Prom(w.g, 0, prom::Momentum), "0");
  EXPECT_EQ(w.g.maindata[md::PromoterRating], "35");
}

// ---- the release --------------------------------------------------------------------------

TEST(GiveRelease, CostQuestionComplaintAndPayment) {
  // The cost is half a week's wage for each week left: expiring February 2024 leaves 4 weeks at
  // 1,000, so 4 × 500 = 2,000. From morale 40 the question states the cost. At 30 to 39 the
  // question is plain but the cost is still paid, and at 29 the balance is left as it was. The
  // complaint, a 6-point rating drop plus a mail, follows whenever the cost is above 5% of the
  // balance; 2,000 of 40,000 is exactly 5% and draws none.
  struct Case {
    const char* morale;
    long long balance;
    const char* question;
    long long wantBalance;
    bool complaint;
  } cases[] = {
      {"40", 40000, "To release Ace will cost $2,000. Go ahead with release?", 38000, false},  // exactly 5%
      {"39", 40000, "Release Ace?", 38000, false},
      {"30", 39999, "Release Ace?", 37999, true},
      {"29", 39999, "Release Ace?", 39999, true},
      {"29", 0, "Release Ace?", 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.morale) + " " + std::to_string(k.balance));
    Game g = World();
    g.balance = k.balance;
    g.maindata[md::UnsavedChanges] = "0";
    Hire(g, {.name = "Ace", .pop = "10", .morale = k.morale, .wages = "1000", .expires = "February 2024"});
    test::FakePrompter p;
    p.ExpectAsk(true);
    ASSERT_TRUE(GiveRelease(g, p, "Ace"));
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[0].text, k.question);
    EXPECT_EQ(p.shown[1].text, "Ace has now been released.");
    EXPECT_EQ(g.balance, k.wantBalance);
    // A release marks unsaved changes but does not move the date.
    EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
    EXPECT_EQ(g.date, (GameDate{"Monday", "1", "January", "2024"}));
    EXPECT_EQ(g.maindata[md::PromoterRating], k.complaint ? "44" : "50");
    const auto mails = Mails(g);
    ASSERT_EQ(mails.size(), k.complaint ? 1u : 0u);
    if (k.complaint) {
      EXPECT_EQ(mails[0].subject, "Ace's Release");
      EXPECT_EQ(mails[0].part1, "We are not happy that you have lost us $2,000 by releasing Ace.");
    }
  }
}

// A refused prompt, a worker of another promotion and an unknown name all return false. Only Ace's
// case reaches the prompter, hence one shown message, and GrantRelease refuses KGW's worker too.
TEST(GiveRelease, RefusedOrNotOursChangesNothing) {
  Game g = World();
  g.balance = 5000;
  Hire(g, {.name = "Ace", .expires = "January 2024"});
  Hire(g, {.name = "Rex", .promotion = "KGW"});
  // Half of Ace's 1,000 wage, charged once for the one-week floor.
  EXPECT_EQ(ReleaseCost(g, 0), 500);  // the current month costs one week
  // A full copy taken before the calls, so any change to the roster, balance or maindata shows up
  // in the comparisons.
  const Game before = g;
  test::FakePrompter p;
  p.ExpectAsk(false);
  EXPECT_FALSE(GiveRelease(g, p, "Ace"));
  EXPECT_FALSE(GiveRelease(g, p, "Rex"));
  EXPECT_FALSE(GiveRelease(g, p, "Nobody"));
  EXPECT_FALSE(GrantRelease(g, p, "Rex"));
  EXPECT_EQ(g.roster.promotion, before.roster.promotion);
  EXPECT_EQ(g.balance, 5000);
  EXPECT_EQ(g.maindata, before.maindata);
  EXPECT_EQ(p.shown.size(), 1u);
}

// A granted release charges nothing, even with 90,000 wages and an empty balance. It files no mail
// and only shows the notice before the clean-up frees Ace.
TEST(GrantRelease, OnlyTheNoticeAndTheCleanUp) {
  Game g = World();
  g.balance = 0;
  Hire(g, {.name = "Ace", .pop = "10", .wages = "90000", .expires = "June 2030"});
  test::FakePrompter p;
  ASSERT_TRUE(GrantRelease(g, p, "Ace"));
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{"Ace has now been released."}));
  EXPECT_EQ(g.balance, 0);
  EXPECT_TRUE(g.newslist.empty());
  EXPECT_EQ(g.roster.promotion[0], "Free Agent");
}

// ---- pending offers -----------------------------------------------------------------------

TEST(Negotiations, FoundRemovedAndRenamed) {
  // Negotiations are flat records of 10 fields; a trailing partial record is never matched and is
  // left in place by removal.
  List n;
  for (const char* who : {"Ace", "Bo", "Ace"}) n.insert(n.end(), {who, "KGW", "1", "2", "May 2027", "Face", "4", "0", "0", "Ok."});
  n.push_back("cut");  // a damaged tail stays as it is
  EXPECT_TRUE(HasNegotiation(n, "Bo"));
  EXPECT_FALSE(HasNegotiation(n, "Cy"));
  EXPECT_FALSE(HasNegotiation(n, "cut"));
  n.insert(n.end() - 1, {"", "KGW", "1", "2", "May 2027", "Face", "4", "0", "0", "Ok."});  // a nameless record
  RenameNegotiations(n, "", "Cy");  // never matches it
  EXPECT_FALSE(HasNegotiation(n, "Cy"));
  // Erases the nameless record again, which is the 10 fields just before the tail.
  n.erase(n.end() - 11, n.end() - 1);
  RenameNegotiations(n, "Bo", "Beau");
  EXPECT_TRUE(HasNegotiation(n, "Beau"));
  EXPECT_FALSE(HasNegotiation(n, "Bo"));
  // Both Ace records go, leaving Beau's 10 fields and the tail.
  EXPECT_EQ(RemoveNegotiations(n, "Ace"), 2u);
  ASSERT_EQ(n.size(), 11u);
  EXPECT_EQ(n[0], "Beau");
  EXPECT_EQ(n[10], "cut");
  EXPECT_EQ(RemoveNegotiations(n, "Nobody"), 0u);
  EXPECT_EQ(n.size(), 11u);
}

// The board's check of a re-signing alone, at the 0.75% line, with the game's text (the offer
// itself is judged in the contract screen's tests).
TEST(ResigningRefusal, AboveThreeQuartersOfAPercentOfTheBalance) {
  const std::string text = "The Board of Directors have blocked this contract offer due to the offered wages being too "
                           "high for our current financial situation.";
  // The limit is 0.75% of the balance: 750 on 100,000 passes and 751 is refused. At balance 0 a
  // wage of 0 passes, but a negative balance refuses even 0. Nobody is not hired, so only the
  // board's check can refuse.
  struct Case { long long balance, wages; bool refused; } cases[] = {
      {100'000, 750, false}, {100'000, 751, true}, {0, 0, false}, {-1, 0, true}};
  for (const auto& c : cases) {
    Game g = World();
    g.balance = c.balance;
    EXPECT_EQ(ResigningRefusal(g, "Nobody", ResigningStep::Offer, c.wages), c.refused ? std::optional<std::string>(text) : std::nullopt)
        << c.balance << " " << c.wages;
  }
}

// Each refusal of re-signing from the step where it is first met, in order: the boss at every
// step, a pending offer from opening a new one, the board only at the offer.
TEST(ResigningRefusal, EachRefusalFromItsStep) {
  const std::string boss = "The boss's contract is off-limits!";
  const std::string pending = "Pat is already considering a contract offer from you.";
  const std::string board = "The Board of Directors have blocked this contract offer due to the offered wages being too "
                            "high for our current financial situation.";
  using S = ResigningStep;
  struct Case { const char* name; bool owner, offerPending; long long wages; S step; std::optional<std::string> refusal; };
  // Wages matter only at Offer, where 750 on 100,000 is the highest allowed; the boss row with a
  // pending, too-dear offer still gets the boss text.
  const Case cases[] = {
      {"boss viewed", true, false, 0, S::View, boss},
      {"boss offered, pending and too dear", true, true, 999'999, S::Offer, boss},
      {"pending viewed", false, true, 0, S::View, std::nullopt},
      {"pending opened", false, true, 0, S::Open, pending},
      {"pending offered too dear", false, true, 999'999, S::Offer, pending},
      {"too dear opened", false, false, 999'999, S::Open, std::nullopt},
      {"too dear offered", false, false, 999'999, S::Offer, board},
      {"allowed offer", false, false, 750, S::Offer, std::nullopt},
  };
  for (const Case& c : cases) {
    Game g = World();
    g.balance = 100'000;
    // Owner status comes from the <OWNER> codeline tag, and the pending offer is a single record
    // naming Pat.
    Hire(g, {.name = "Pat", .codeline = c.owner ? "<OWNER>" : ""});
    if (c.offerPending)
      g.negotiations = {"Pat", "ZWA", "900", "2", "March 2027", "Face", "5", "3", "100", "Yes."};
    EXPECT_EQ(ResigningRefusal(g, "Pat", c.step, c.wages), c.refusal) << c.name;
  }
}

}  // namespace
}  // namespace tb
