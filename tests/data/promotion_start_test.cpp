// What a new game at each promotion of the sample pack starts with, as the rules reckon it: the
// score of its first weekly show as a rival, brands of even size, the halls the owner advises, a
// week that pays its wages, production at the levels expected; and for a promotion the player
// founds, the free agents his first shows can book.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/roster.h"
#include "data/roster_file.h"
#include "data/text.h"
#include "data/venues_file.h"
#include "people/draw_values.h"
#include "people/indie_bookings.h"
#include "shows/confirm_show.h"
#include "shows/show_day.h"
#include "shows/venues_model.h"
#include "support/description_claims.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "support/shipped_pack.h"
#include "world/monthly_money.h"
#include "world/owner.h"
#include "world/rival_shows.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> kRegions = {"USA", "UK", "Japan", "Other"};

using test::BaseRegion;
using test::Joined;

// Collects what is wrong with the start of each promotion of a game folder's sample pack, one
// readable line per problem.
class PromotionStartCheck {
 public:
  explicit PromotionStartCheck(fs::path root) : root_(std::move(root)), folder_(root_) {}

  std::vector<std::string> Run() {
    test::ShippedPack pack = test::ReadShippedPack(root_);
    problems_ = pack.problems;
    roster_ = std::move(pack.roster);
    promotions_ = pack.promotions;
    packMain_ = pack.main;
    packVenues_ = pack.venues;
    for (std::size_t b = 0; b + kPromotionStride <= promotions_.size(); b += kPromotionStride) {
      const std::string who = promotions_[b + prom::Initials] + ".fed";
      CheckProductionStart(promotions_, b, who);
      CheckRivalScore(promotions_, b, who);
      CheckBrandsEven(promotions_, b, who);
      CheckIncome(promotions_, b, who);
      CheckMiddlingHalls(promotions_, b, who);
      CheckMiddlingWeekPays(promotions_, b, who);
      CheckVenueAdvice(promotions_, b, who);
    }
    CheckNewIndie();
    CheckJourneymenStayAtTheBottom();
    return problems_;
  }

  std::map<std::string, int> rivalPoints;  // promotion -> its weekly show's score from the roster

 private:
  void Expect(bool ok, const std::string& what) {
    if (!ok) problems_.push_back(what);
  }

  // A promotion the player founds books free agents for its first show: in every country enough
  // of them take a one-off booking (fit, open to bookings, a draw a level-1 promotion may book)
  // from a promotion of the template's momentum.
  void CheckNewIndie() {
    List indy;
    if (!ReadListFile(folder_.Data() / "New Indy.tb1", indy) || indy.size() != kPromotionStride) return;
    const double momentum = Val(At(indy, prom::Momentum));
    Expect(momentum >= 70, "New Indy.tb1: momentum too low for free agents to take its bookings");
    Expect(At(indy, prom::Brand1Name) == "-" && At(indy, prom::Brand2Name) == "-", "New Indy.tb1: brands without a split");
    const double start = At(packMain_, md::IndieStartBalance) == "-" ? Val(At(indy, prom::Balance))
                                                                       : Val(At(packMain_, md::IndieStartBalance));
    const double benchmark = Val(At(packMain_, md::BalanceBenchmarkLevel(1)));
    Expect(start >= benchmark && start <= 2 * benchmark, "New Indy.tb1: the starting balance is not within 1-2 times the board's benchmark");
    long long highest = 0;
    for (std::size_t f : {prom::AShowProduction, prom::BShowProduction, prom::BigShowProduction})
      highest = std::max(highest, ProductionCost(At(indy, f)));
    // The board lets the player leave the production page only while a twentieth of the balance
    // pays the highest level: it must still do so after a first Big Show's card of free agents.
    const double fees = kBigShowMinimum * Val(BookingFee("75"));
    Expect((start - fees) * 5 >= static_cast<double>(highest) * 100,
           "New Indy.tb1: after a Big Show card's booking fees the balance cannot carry the production levels");
    CheckProductionStart(indy, 0, "New Indy.tb1");
    // Announcing a Big Show offers the month's default name: every month has one of its own.
    std::set<std::string> bigShows;
    for (std::size_t month = 1; month <= 12; ++month)
      bigShows.insert(At(indy, prom::BigShowMonthName(month)));
    Expect(bigShows.size() == 12 && !bigShows.count("-") && !bigShows.count(""), "New Indy.tb1: a month without its Big Show name");
    // Its Big Show's expected crowd leads the owner to advise a hall whose tickets, half sold,
    // pay the show's production and its least advertising.
    const double bigShowSeats = SuggestedVenueSize(Val(At(indy, prom::BigShowAttendance))).fromSeats;
    const long long bigShowPrice = 5 * (1 + 4);
    Expect(bigShowSeats * static_cast<double>(bigShowPrice) / 2 >=
               static_cast<double>(ProductionCost(At(indy, prom::BigShowProduction)) + AdvertisingCost(1, "1")),
           "New Indy.tb1: the Big Show's advised hall cannot pay for the show");
    for (const std::string& region : kRegions) {
      int bookable = 0, local = 0, unsought = 0;
      for (std::size_t i = 0; i < roster_.size(); ++i) {
        const std::string base = BaseRegion(roster_.codeline[i]);
        // A wrestler of another country takes the booking only from a promotion of momentum 80.
        bookable += roster_.promotion[i] == "Free Agent" && roster_.ringstyle[i] != "Non-Worker" &&
                    roster_.retire[i] != "R" && roster_.injury[i] == "0" && roster_.indybookings[i] == "Yes" &&
                    Val(roster_.pop[i]) <= 75 && (base == region || momentum >= 80);
        local += roster_.promotion[i] == "Free Agent" && roster_.ringstyle[i] != "Non-Worker" && roster_.retire[i] != "R" &&
                 roster_.injury[i] == "0" && roster_.indybookings[i] == "Yes" && Val(roster_.pop[i]) <= 75 && base == region;
        // Ability under 40: neither of the two largest promotions signs them (their floors are 40
        // and 50), so they stay on the local circuit.
        unsought += roster_.promotion[i] == "Free Agent" && roster_.ringstyle[i] != "Non-Worker" && roster_.retire[i] != "R" &&
                    base == region && IntVal(roster_.ent[i]) < 40;
      }
      // Japan and the rest of the world have few free agents of their own, and the large rivals
      // sign free agents of every country: at least 10 must stay there through two years.
      if (region == "Japan" || region == "Other")
        Expect(unsought >= 12, "free agents: only " + Str(unsought) + " in " + region + " that the largest rivals leave alone");
      // A founder's cards of outside workers are rated on their ability: under 70 they fall short
      // of the fans' hopes and cost momentum, and the rivals that sign from every country take
      // many of the good ones in his first year. The rest of the world had 17 and its founder
      // never climbed.
      Expect(CountGoodAtHome(region) >= 20,
             "free agents: a new promotion in " + region + " finds only " + Str(CountGoodAtHome(region)) + " good wrestlers at home");
      Expect(bookable >= 10, "free agents: a new promotion in " + region + " can book only " + Str(bookable));
      // A Big Show's card from its own country, without flights, with a third of them refusing.
      Expect(local * 2 >= kBigShowMinimum * 3, "free agents: a new promotion in " + region + " finds only " + Str(local) + " at home");
    }
  }

  // Free agents who wrestle, bookable at home (no flight) by a level 1 promotion, of ability 70 or more.
  int CountGoodAtHome(const std::string& region) const {
    int n = 0;
    for (std::size_t i = 0; i < roster_.size(); ++i)
      n += roster_.promotion[i] == "Free Agent" && roster_.ringstyle[i] != "Non-Worker" && roster_.retire[i] != "R" &&
           roster_.indybookings[i] == "Yes" && Val(roster_.pop[i]) <= 75 && IntVal(roster_.ent[i]) >= 70 &&
           IntVal(SetFlightCost(region, roster_.codeline[i]).stored) == 0;
    return n;
  }

  // The journeymen a founder books last (ability under 40) draw at the bottom and keep that draw
  // under the monthly drift: a founder who signs by draw then takes the better wrestlers of his
  // country first. Their draw had drifted from 40-49 to 60-68 by his first contracts, and the
  // three he signed topped his cards and cost him his momentum.
  void CheckJourneymenStayAtTheBottom() {
    Game g;
    g.roster = roster_;
    g.maindata = packMain_;
    g.promotions = promotions_;
    StdRng rng(1);
    for (int month = 0; month < 24; ++month) changedrawvalues(g, rng);
    for (std::size_t i = 0; i < roster_.size(); ++i) {
      if (roster_.promotion[i] != "Free Agent" || roster_.ringstyle[i] == "Non-Worker" || IntVal(roster_.ent[i]) >= 40) continue;
      const std::string who = "wrestlers.tb1: " + roster_.names[i];
      Expect(IntVal(roster_.pop[i]) <= 21, who + ": a journeyman draws " + roster_.pop[i] + ", above the bottom of the card");
      Expect(g.roster.pop[i] == roster_.pop[i], who + ": a journeyman's draw drifts to " + g.roster.pop[i] + " in two years");
    }
  }

  // Every production level starts where the board expects it of the promotion's level.
  void CheckProductionStart(const List& p, std::size_t b, const std::string& who) {
    Game g;
    g.maindata.resize(md::kCurrentLength);
    g.promotions.assign(p.begin() + b, p.begin() + b + kPromotionStride);
    g.maindata[md::OwnPromotion] = g.promotions[prom::Initials];
    ExpectedProdVals(g);
    const ExpectedProduction& e = g.expectedProd;
    Expect(e.ExpValA > 0, who + ": no expected production for its level");
    Expect(g.promotions[prom::AShowProduction] == Str(e.ExpValA) && g.promotions[prom::BShowProduction] == Str(e.ExpValB) &&
               g.promotions[prom::BigShowProduction] == Str(e.ExpValBS) &&
               g.promotions[prom::HouseShowProduction] == Str(e.ExpValH),
           who + ": production levels differ from those expected of its level");
  }

  // A split promotion's brands each hold at least two fifths of its wrestlers, so that either
  // brand fills its own weekly cards.
  void CheckBrandsEven(const List& p, std::size_t b, const std::string& who) {
    if (At(p, b + prom::RosterSplit) != "Yes") return;
    int all = 0, first = 0;
    for (std::size_t i = 0; i < roster_.size(); ++i) {
      if (roster_.promotion[i] != At(p, b + prom::Initials) || roster_.ringstyle[i] == "Non-Worker") continue;
      ++all;
      first += roster_.brand[i] == "Brand 1";
    }
    Expect(first * 5 >= all * 2 && (all - first) * 5 >= all * 2,
           who + ": brands of " + Str(first) + " and " + Str(all - first) + " wrestlers");
  }

  // The starting score only: what the promotion's first weekly show as a rival earns from its
  // shipped roster. Band 66-76: with the nudge of up to 5 either way, such a score lands in or
  // next to 70-74, the band that leaves momentum where it is, so no rival starts on a slide to 0
  // or a climb to 100. Where the score goes later (signings, morale, draws) is the rivals' own
  // play, which the content cannot hold (bench/SEASONS-HISTORY.md, "Why the rivals' target is out
  // of reach").
  void CheckRivalScore(const List& p, std::size_t b, const std::string& who) {
    const std::string& key = At(p, b + prom::Initials);
    const double minDraw = Val(At(p, b + prom::MinDraw));
    int count = 0, upper = 0, near = 0;
    long long ability = 0, morale = 0;
    for (std::size_t i = 0; i < roster_.size(); ++i) {
      if (roster_.promotion[i] != key) continue;
      const double pop = Val(roster_.pop[i]);
      ++count;
      upper += pop >= minDraw;
      near += pop < minDraw && pop >= minDraw - 15;
      ability += IntVal(roster_.ent[i]);
      morale += IntVal(roster_.morale[i]);
    }
    const int points = count ? RivalRosterPoints(count, upper, near, static_cast<int>(ability / count),
                                                 static_cast<int>(morale / count))
                             : 0;
    rivalPoints[key] = points;
    Expect(points >= 66 && points <= 76, who + ": a rival's first show scores " + Str(points) + " from its roster, outside 66-76");
  }

  // The crowd the owner expects of each kind of show the promotion holds, as his venue advice
  // reckons it: house (or untelevised) shows, A-Shows, B-Shows and Big Shows.
  std::vector<std::pair<std::string, double>> ExpectedCrowds(const List& p, std::size_t b) {
    auto field = [&](std::size_t f) { return At(p, b + f); };
    const bool televised = field(prom::TVDeal) != "None";
    std::vector<std::pair<std::string, double>> crowds = {{"a house show", Val(field(prom::HouseAttendance))}};
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      if (field(prom::SlotName(k)).empty() || !televised) continue;
      const double tv = Val(field(prom::TVAttendance));
      crowds.emplace_back(field(prom::SlotName(k)), k <= 2 ? tv : tv * Val(field(prom::BShowPercent)) / 100);
    }
    bool big = false;
    for (std::size_t m = 1; m <= 12; ++m) big = big || (field(prom::BigShowMonthName(m)) != "-" && !field(prom::BigShowMonthName(m)).empty());
    if (big)
      crowds.emplace_back("a Big Show", Val(field(prom::BigShowAttendance)) * (field(prom::PPVDeal) == "Yes" ? 1.2 : 1));
    return crowds;
  }

  // Every show the promotion holds finds a venue of its region, open to it, of the size the owner
  // advises.
  void CheckVenueAdvice(const List& p, std::size_t b, const std::string& who) {
    namespace vf = venue_file;
    const std::string& key = At(p, b + prom::Initials);
    for (const auto& [show, crowd] : ExpectedCrowds(p, b)) {
      const VenueAdvice advice = SuggestedVenueSize(crowd);
      const double lo = advice.fromSeats, hi = advice.toSeats > 0 ? advice.toSeats : 1e12;
      bool found = false;
      for (std::size_t i = 0; i + vf::kStride <= packVenues_.size(); i += vf::kStride) {
        const std::string& owners = packVenues_[i + vf::Owners];
        const double seats = Val(packVenues_[i + vf::Capacity]);
        found = found || (packVenues_[i + vf::Region] == At(p, b + prom::Region) &&
                          (owners == "None" || Contains(owners, key)) && seats >= lo && seats <= hi);
      }
      Expect(found, who + ": no venue " + advice.text + " for " + show);
    }
  }

  // The smallest hall of the promotion's region open to it beyond the owner's advice for a show of
  // `expected`: the venue a player one size above the advice takes; 0 when there is none.
  double HallOneSizeUp(const List& p, std::size_t b, double expected) {
    namespace vf = venue_file;
    const VenueAdvice advice = SuggestedVenueSize(expected);
    if (advice.toSeats <= 0) return 0;
    const std::string& key = At(p, b + prom::Initials);
    double best = 0;
    for (std::size_t i = 0; i + vf::kStride <= packVenues_.size(); i += vf::kStride) {
      const std::string& owners = packVenues_[i + vf::Owners];
      const double seats = Val(packVenues_[i + vf::Capacity]);
      if (packVenues_[i + vf::Region] == At(p, b + prom::Region) && (owners == "None" || Contains(owners, key)) &&
          seats > advice.toSeats && (best == 0 || seats < best))
        best = seats;
    }
    return best;
  }

  // How a player books his week: the share of the owner's figure his cards draw, the hall he takes
  // for a show (from the owner's figure and the crowd), and whether he holds the year's Big Shows.
  struct WeekPlan {
    double draw;
    std::function<double(double expected, double crowd)> seats;
    bool bigShows;
  };

  // A week's takings less its costs: the weekly shows at the expected production, the month's
  // sponsorship, merchandise and TV money, and the year's Big Shows spread over its weeks.
  double WeekEarnings(const List& p, std::size_t b, const WeekPlan& plan) {
    auto field = [&](std::size_t f) { return At(p, b + f); };
    const std::string& level = field(prom::Level);
    const double L = Val(level), momentum = Val(field(prom::Momentum));
    const bool televised = field(prom::TVDeal) != "None";
    // The show's own money rules: the door and the stand, the hire of the hall, the production.
    auto show = [&](double expected, bool bigShow, bool tv, std::size_t production) {
      const double crowd = expected * plan.draw;
      const ShowTakings t = TakingsOf(static_cast<long long>(L), bigShow, tv, momentum, crowd);
      return static_cast<double>(t.tickets + t.merchandise) - Val(HireCost(StrNum(std::floor(plan.seats(expected, crowd))))) -
             static_cast<double>(ProductionCost(field(production)));
    };
    double week = 0;
    const TvMoney tv = WeeklyShowTvMoney(level, field(prom::Momentum), TvMoneyWhen::NewGame);
    double month = 0;
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      if (field(prom::SlotName(k)).empty()) continue;
      const double base = televised ? Val(field(prom::TVAttendance)) * (k <= 2 ? 1 : Val(field(prom::BShowPercent)) / 100)
                                    : Val(field(prom::HouseAttendance));
      week += show(base, false, televised, k <= 2 ? prom::AShowProduction : prom::BShowProduction);
      if (televised && field(prom::SlotType(k)) == "TV") month += static_cast<double>(k <= 2 ? tv.aShow : tv.bShow);
    }
    const MonthlyIncome m = MonthlyIncomeOf(level, momentum);
    month += static_cast<double>(m.sponsorship + m.online - m.production);
    week += month * 12 / 52;
    if (!plan.bigShows) return week;
    int bigShows = 0;
    for (std::size_t n = 1; n <= 12; ++n) bigShows += field(prom::BigShowMonthName(n)) != "-" && !field(prom::BigShowMonthName(n)).empty();
    const bool ppv = field(prom::PPVDeal) == "Yes";
    double big = show(Val(field(prom::BigShowAttendance)) * (ppv ? 1.2 : 1), true, televised, prom::BigShowProduction) -
                 static_cast<double>(AdvertisingCost(static_cast<int>(L), "2"));
    if (ppv) big += static_cast<double>(BigShowPpvOf(level, plan.draw * Val(field(prom::PPVBuys)) / 100).revenue);
    return week + big * bigShows / 52;
  }

  double WeeklyWages(const std::string& key) {
    double wages = 0;
    for (std::size_t i = 0; i < roster_.size(); ++i)
      if (roster_.promotion[i] == key) wages += Val(roster_.wages[i]);
    return wages;
  }

  // A sensible week pays the wages: three quarters of the owner's figure in a hall the crowd fills
  // to four fifths, the Big Shows held.
  void CheckIncome(const List& p, std::size_t b, const std::string& who) {
    const double week = WeekEarnings(p, b, {0.75, [](double, double crowd) { return crowd / 0.8; }, true});
    const double wages = WeeklyWages(At(p, b + prom::Initials));
    Expect(week >= wages, who + ": a sensible week earns $" + Thousands(week) + " against wages of $" + Thousands(wages));
  }

  // A plain card (the best fit workers in singles, no title, no feud) draws about 62% of the
  // owner's figure at the sample starts (the season harness measures 62-64% at ARC and DGC).
  static constexpr double kPlainCardDraw = 0.62;

  // A player who books a plain card in a hall one size above the owner's advice and holds no Big
  // Show is not sunk by the content alone: the hall of each weekly show holds no more than the
  // 1,000 seats above which empty seats cost rating, or his crowd fills over three fifths of it.
  // HKP is left out: its Big Shows share the A-Show's Sunday, so the owner advises no hall for
  // them, and its A-Show one size up fills half its 4,510 seats.
  void CheckMiddlingHalls(const List& p, std::size_t b, const std::string& who) {
    if (At(p, b + prom::Initials) == "HKP") return;
    const bool televised = At(p, b + prom::TVDeal) != "None";
    for (const auto& [show, expected] : ExpectedCrowds(p, b)) {
      if (show == "a Big Show" || (show == "a house show" && televised)) continue;
      const double seats = HallOneSizeUp(p, b, expected);
      Expect(seats > 0, who + ": no hall one size above the advice for " + show);
      const double crowd = expected * kPlainCardDraw;
      Expect(seats <= 1000 || crowd > seats * 0.6,
             who + ": a plain card's " + Thousands(crowd) + " fill only " + Str(static_cast<long long>(crowd / seats * 100)) +
                 "% of the " + Thousands(seats) + " seats one size above the advice for " + show);
    }
  }

  // His week on television still pays the wages with a fifth to spare, so the board's monthly
  // review finds no month of losses: the costs this sketch leaves out took about $1,300 of DGC's
  // week in the season harness, a fifth of its wages. HLW is left out: its weekly show is an
  // untelevised house show, whose crowd his cards draw far beyond this share (82-85% of its seats).
  void CheckMiddlingWeekPays(const List& p, std::size_t b, const std::string& who) {
    const std::string& key = At(p, b + prom::Initials);
    if (key == "HKP" || At(p, b + prom::TVDeal) == "None") return;
    const double week = WeekEarnings(p, b, {kPlainCardDraw, [&](double expected, double) { return HallOneSizeUp(p, b, expected); }, false});
    const double wages = WeeklyWages(key);
    Expect(week >= wages * 1.2, who + ": a plain card one size up earns $" + Thousands(week) + " a week against wages of $" + Thousands(wages));
  }

  fs::path root_;
  GameFolder folder_;
  std::vector<std::string> problems_;
  List promotions_, packMain_, packVenues_;
  Roster roster_;
};

TEST(ShippedPromotions, EachStartsOnItsFeet) {
  PromotionStartCheck check(TB_ASSETS_DIR);
  const auto problems = check.Run();
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  // As rivals, some promotions hold their momentum and at least one can grow.
  EXPECT_TRUE(std::any_of(check.rivalPoints.begin(), check.rivalPoints.end(), [](auto& r) { return r.second >= 72; }));
}

// Planted on a copy of the shipped assets, a founder's promotion too weak for the free agents to
// take its bookings, and wages no sensible week pays, are named.
TEST(ShippedPromotions, AWeakStartIsNamed) {
  test::ScratchFolder scratch;
  scratch.CopyAssets();
  const fs::path pack = scratch.path() / "Data Packs" / test::kSamplePack;
  List indy;
  ASSERT_TRUE(ReadListFile(scratch.path() / "Data" / "New Indy.tb1", indy));
  indy[prom::Momentum] = "50";
  ASSERT_TRUE(WriteListFile(scratch.path() / "Data" / "New Indy.tb1", indy));
  Roster roster;
  ASSERT_EQ(ReadRosterFile(pack / "wrestlers.tb1", "1.5", roster), RosterRead::Ok);
  const auto i = roster.Find("Pike Kaelanson");
  ASSERT_TRUE(i && roster.promotion[*i] == "DGC");
  roster.wages[*i] = "900000";
  ASSERT_TRUE(WriteRosterFile(pack / "wrestlers.tb1", roster));
  const auto problems = PromotionStartCheck(scratch.path()).Run();
  for (const char* named : {"New Indy.tb1: momentum too low for free agents to take its bookings", "DGC.fed: a sensible week earns $"})
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return Contains(p, named); }))
        << named << " went unnoticed:\n" << Joined(problems);
}

}  // namespace
}  // namespace tb
