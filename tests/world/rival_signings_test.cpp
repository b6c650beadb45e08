/*
 * Tests OtherFedsSign, the daily step in which rival promotions sign free agents, buy out other
 * promotions' workers or send the player offers for theirs. It also tests the helpers
 * SigningWeight, DevelopmentalParent and FindRelationship. Each test builds a dated world with
 * SignWorld and appends workers with Add. It then hands OtherFedsSign a ScriptedRng whose draws
 * are listed in the order the step asks for them, so every random choice takes a known branch.
 * Results are read back from roster columns, promotion fields, both news lists, indydates and the
 * balance.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "people/pending_offers.h"
#include "people/wages.h"
#include "support/fakes.h"
#include "world/rival_signings.h"

namespace tb {
namespace {

using test::DayWorld;
using test::Prom;
using test::ScriptedRng;
using test::SetProm;

constexpr std::size_t kRival = 1;  // KGW, the signing promotion
constexpr std::size_t kOther = 2;  // PCW, a rival to buy from
constexpr double kFirst = 0.0;     // draws 1 of any n
constexpr double kLast = 0.999;    // draws n of any n
constexpr double kNoForget = 0.5;  // 2 of 3

// Builds the world every test here starts from. The date is Friday 15 March 2024, so contract ends
// count from March 2024 and a one-year deal gives "March 2025". Of the three promotion records,
// record 1 is the signing rival at the given level and record 2 is a level-4 rival with momentum 3
// to buy from.
Game SignWorld(const std::string& level) {
  Game g = DayWorld({"Friday", "15", "March", "2024"});
  // Promotions are one flat list of fixed-stride records; resizing to three strides makes records
  // 1 and 2 addressable by SetProm.
  g.promotions.resize(3 * kPromotionStride);
  SetProm(g, kRival, prom::Level, level);
  SetProm(g, kRival, prom::Name, "Kestrel Grappling");
  SetProm(g, kRival, prom::Owner, "Ona Vale");
  // MinDraw is what card positions are measured against; in the tests below, pops of 65, 55 and 40
  // land on the upper, mid and lower card.
  SetProm(g, kRival, prom::MinDraw, "60");
  SetProm(g, kRival, prom::Region, "USA");
  SetProm(g, kRival, prom::Momentum, "50");
  SetProm(g, kRival, prom::LogoFile, "kgw.jpg");
  SetProm(g, kOther, prom::Initials, "PCW");
  SetProm(g, kOther, prom::Level, "4");
  SetProm(g, kOther, prom::MinDraw, "60");
  SetProm(g, kOther, prom::Momentum, "3");
  return g;
}

// Appends one worker whose every column a free-agent signing checks is set to a passing value:
// healthy, retire 12, a worker, base USA like the rival's region, no other promotions. It returns
// the new row's index, which the tests use to tweak single fields.
std::size_t Add(Game& g, const std::string& name, const std::string& promotion, const std::string& pop,
                const std::string& expires = "Free Agent") {
  // Append takes a whole row of kFields strings, all empty here; the named columns are then set
  // one by one at index i.
  std::array<std::string, Roster::kFields> v{};
  g.roster.Append(v);
  const std::size_t i = g.roster.size() - 1;
  Roster& r = g.roster;
  r.names[i] = name;
  r.longname[i] = name + " Long";
  r.shortname[i] = name + "S";
  r.promotion[i] = promotion;
  r.pop[i] = pop;
  r.ent[i] = "60";
  r.gender[i] = "Male";
  r.injury[i] = "0";
  r.retire[i] = "12";
  r.ringstyle[i] = "Brawler";
  r.codeline[i] = "<BASE=USA>";
  r.multiproms[i] = "None";
  r.expires[i] = expires;
  r.wages[i] = "100000";
  return i;
}

// The draws of a free-agent signing with an empty roster of its own: the need comes from the
// list upper, mid, lower.
std::vector<double> FreeAgentDraws(double need = kFirst, double years = kFirst, double headline = kFirst) {
  // The seven draws, in order, are: a first draw, the forgetting draw held at kNoForget so no card
  // position is dropped, the card need, a choice at kFirst that takes the free-agent route rather
  // than a buy-out, the first candidate, the contract length and the headline. A rival with a
  // roster split asks one more draw, for the brand, before the headline.
  return {kFirst, kNoForget, need, kFirst, kFirst, years, headline};
}

// Runs one signing pass; with no folder no image file can be found, and the news test below shows
// the plain "1 Button" layout for that case.
void Sign(Game& g, std::vector<double> draws, const GameFolder* folder = nullptr) {
  ScriptedRng rng(std::move(draws));
  OtherFedsSign(g, rng, folder);
}

NewsItem News(const Game& g) { return FirstNewsItem(g); }

// SigningWeight gives a high weight while the fit count stays under a level's bound and a low one
// at or above it. Level 6 drops from 30 to 10 at 100, level 5 from 30 to 6 at 75, and level 2 from
// 30 to 1 at 15. Levels 4 and 3 are checked at one point each, and level 1 and an empty level give
// 0.
TEST(RivalSigning, WeightByLevelAndFitRoster) {
  struct Case { const char* level; std::size_t fit; int want; };
  const Case cases[] = {{"6", 99, 30}, {"6", 100, 10}, {"5", 74, 30}, {"5", 75, 6}, {"4", 30, 3},
                        {"3", 20, 1}, {"2", 14, 30}, {"2", 15, 1}, {"1", 0, 0}, {"", 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(SigningWeight(c.level, c.fit), c.want) << c.level << " " << c.fit;
}

// With both rivals at level 1 the free agent stays unsigned and no news is made, though a full set
// of draws is scripted.
TEST(RivalSigning, LevelOneRivalsNeverSign) {
  Game g = SignWorld("1");
  SetProm(g, kOther, prom::Level, "1");
  Add(g, "Free", "Free Agent", "65");
  Sign(g, FreeAgentDraws());
  EXPECT_EQ(g.roster.promotion[0], "Free Agent");
  EXPECT_TRUE(g.DailyNewsList.empty());
}

TEST(RivalSigning, TheForgettingDrawMakesANeed) {
  // A level-2 rival with its whole card filled (5 upper, 10 mid, 10 lower) needs nobody...
  auto world = [] {
    Game g = SignWorld("2");
    for (int i = 0; i < 5; ++i) Add(g, "U" + std::to_string(i), "KGW", "65");
    for (int i = 0; i < 10; ++i) Add(g, "M" + std::to_string(i), "KGW", "55");
    for (int i = 0; i < 10; ++i) Add(g, "L" + std::to_string(i), "KGW", "30");
    Add(g, "Free", "Free Agent", "65");
    // Momentum starts at 150, above the cap of 100 the contract test shows, so an unchanged 150
    // shows the signing path never reached the cap.
    SetProm(g, kRival, prom::Momentum, "150");
    return g;
  };
  Game full = world();
  // Only two draws are scripted: with kNoForget and every position filled, the pass ends after the
  // forgetting draw.
  Sign(full, {kFirst, kNoForget});
  EXPECT_EQ(full.roster.promotion.back(), "Free Agent");
  EXPECT_EQ(Prom(full, kRival, prom::Momentum), "150");  // no need: the cap does not run
  // ...until it forgets its upper card.
  Game forgot = world();
  // The forgetting draw at kFirst, the first of three, forgets the upper card, so the pop-65 free
  // agent signs onto it as role "3".
  Sign(forgot, {kFirst, kFirst, kFirst, kFirst, kFirst, kFirst, kFirst, kFirst});
  EXPECT_EQ(forgot.roster.promotion.back(), "KGW");
  EXPECT_EQ(forgot.roster.roles.back(), "3");
}

TEST(RivalSigning, FreeAgentCandidates) {
  struct Case {
    const char* name;
    std::string level;
    std::function<void(Game&, std::size_t)> tweak;
    bool signs;
  };
  auto none = [](Game&, std::size_t) {};
  // Each case changes one thing on a pop-65 free agent. Level 2 takes pop 60 but not 70, and level
  // 3 takes 74 but not 75. A foreign base is refused below level 4 but accepted at 4, and the
  // region "Japan" matches the tag "<BASE=JAP>".
  const Case cases[] = {
      {"plain", "2", none, true},
      {"<MEN> never signs a woman", "2", [](Game& g, std::size_t i) { g.roster.gender[i] = "Female"; SetProm(g, kRival, prom::Tags, "<MEN>"); }, false},
      {"<FEM> never signs a man", "2", [](Game& g, std::size_t) { SetProm(g, kRival, prom::Tags, "<FEM>"); }, false},
      {"pop at the floor", "2", [](Game& g, std::size_t i) { g.roster.pop[i] = "60"; }, true},
      {"pop at the level-2 ceiling", "2", [](Game& g, std::size_t i) { g.roster.pop[i] = "70"; }, false},
      {"level 3 band up to 74", "3", [](Game& g, std::size_t i) { g.roster.pop[i] = "74"; }, true},
      {"level 3 ceiling 75", "3", [](Game& g, std::size_t i) { g.roster.pop[i] = "75"; }, false},
      {"injured", "2", [](Game& g, std::size_t i) { g.roster.injury[i] = "2"; }, false},
      {"owner", "2", [](Game& g, std::size_t i) { g.roster.codeline[i] += "<OWNER>"; }, false},
      {"celebrity", "2", [](Game& g, std::size_t i) { g.roster.codeline[i] += "<CELEB>"; }, false},
      {"retirement announced", "2", [](Game& g, std::size_t i) { g.roster.retire[i] = "D"; }, false},
      {"non-worker", "2", [](Game& g, std::size_t i) { g.roster.ringstyle[i] = "Non-Worker"; }, false},
      {"ability below the floor", "4", [](Game& g, std::size_t i) { g.roster.ent[i] = "29"; }, false},
      {"pending offer", "2",
       [](Game& g, std::size_t i) {
         // One negotiation record naming the worker makes him a pending offer, which rules him
         // out.
         g.negotiations.assign(negotiation::kStride, "");
         g.negotiations[negotiation::WorkerName] = g.roster.names[i];
       },
       false},
      {"other base below level 4", "3", [](Game& g, std::size_t i) { g.roster.codeline[i] = "<BASE=UK>"; }, false},
      {"other base at level 4", "4", [](Game& g, std::size_t i) { g.roster.codeline[i] = "<BASE=UK>"; }, true},
      {"Japan's base tag", "3",
       [](Game& g, std::size_t i) {
         SetProm(g, kRival, prom::Region, "Japan");
         g.roster.codeline[i] = "<BASE=JAP>";
       },
       true},
      {"a DEV parent needs retire 10", "2",
       [](Game& g, std::size_t i) {
         // This record makes BIG the DEV parent of KGW, and with a parent the worker's retire
         // value must be at least 10.
         g.promrel = {"BIG", "KGW", "DEV", "-", "", "", "", "", "", "", "", ""};
         g.roster.retire[i] = "10";
       },
       true},
      {"a DEV parent refuses retire 9", "2",
       [](Game& g, std::size_t i) {
         g.promrel = {"BIG", "KGW", "DEV", "-", "", "", "", "", "", "", "", ""};
         g.roster.retire[i] = "9";
       },
       false},
      {"a listed free agent counts as KGW's upper card", "2",
       [](Game& g, std::size_t i) {
         // Five pop-90 free agents whose multiproms list KGW fill its upper card just as five
         // contracted workers would, so no position is open.
         for (int k = 0; k < 5; ++k) g.roster.multiproms[Add(g, "X" + std::to_string(k), "Free Agent", "90")] = "AWA,KGW";
         (void)i;
       },
       false},
      {"\"WA\" is not \"AWA\"", "2",
       [](Game& g, std::size_t) {
         // Initials "WA" do not match the list entry "AWA": entries are compared whole, so these
         // five do not count and the free agent signs.
         SetProm(g, kRival, prom::Initials, "WA");
         for (int k = 0; k < 5; ++k) g.roster.multiproms[Add(g, "X" + std::to_string(k), "Free Agent", "90")] = "AWA";
       },
       true},
  };
  for (const Case& c : cases) {
    Game g = SignWorld(c.level);
    const std::size_t w = Add(g, "Free", "Free Agent", "65");
    c.tweak(g, w);
    Sign(g, FreeAgentDraws());
    EXPECT_EQ(g.roster.promotion[w] != "Free Agent", c.signs) << c.name;
  }
}

TEST(RivalSigning, TheDevelopmentalParentIsTheLaterRecord) {
  Game g = SignWorld("2");
  g.promrel = {"BIG", "KGW", "DEV", "-", "", "", "", "", "", "", "", "",
               "KGW", "TOP", "-", "DEV", "", "", "", "", "", "", "", ""};
  // P is a promotion's parent when P's relation to it, read from either side of a record, is
  // "DEV". With two such records for KGW the later one, TOP, wins. BIG, which no record places
  // under a parent, gets "".
  EXPECT_EQ(DevelopmentalParent(g, "KGW"), "TOP");
  EXPECT_EQ(DevelopmentalParent(g, "BIG"), "");
}

TEST(RivalSigning, ASignedFreeAgentsNewContract) {
  struct Case { std::string level, retire; double need, years; const char* expires; const char* indy; };
  const Case cases[] = {
      {"6", "12", kFirst, kLast, "March 2029", "No"},   // 1 to 5 years
      {"6", "4", kFirst, kLast, "March 2026", "No"},    // retire below 5: 1 to 2
      {"2", "12", kFirst, kLast, "March 2025", "Yes"},  // always 1 year
      {"2", "0", kFirst, kLast, "March 2026", "Yes"},   // retire below 1: 1 to 2
      {"5", "12", kLast, kFirst, "March 2025", "Yes"},  // lower card at level 5
      {"5", "12", 0.5, kFirst, "March 2025", "No"},     // mid card at level 5
      {"4", "12", kFirst, kFirst, "March 2025", "Yes"},
  };
  for (const Case& c : cases) {
    Game g = SignWorld(c.level);
    SetProm(g, kRival, prom::MinDraw, "60");
    // The pop follows the need draw so the candidate fits the chosen position: 40 for the lower
    // card (kLast), 55 for mid (0.5), 65 for upper (kFirst).
    const std::string pop = c.need == kLast ? "40" : c.need == 0.5 ? "55" : "65";
    const std::size_t w = Add(g, "Free", "Free Agent", pop);
    g.roster.retire[w] = c.retire;
    // Entertainment 90 keeps every case above any level's ability floor.
    g.roster.ent[w] = "90";
    Sign(g, FreeAgentDraws(c.need, c.years));
    const std::string what = c.level + "/" + c.retire;
    EXPECT_EQ(g.roster.expires[w], c.expires) << what;
    EXPECT_EQ(g.roster.indybookings[w], c.indy) << what;
    // Roles "1", "2" and "3" stand for the lower, mid and upper card.
    EXPECT_EQ(g.roster.roles[w], c.need == kLast ? "1" : c.need == 0.5 ? "2" : "3") << what;
  }

  // In this level-2 upper-card signing, a wage of 1 is raised to the expected wage for pop 65 and
  // a base tag already matching the region is kept. The tag team becomes "no", morale 85 and
  // multiproms "None", and momentum rises from 50 to 60.
  Game g = SignWorld("2");
  const std::size_t low = Add(g, "Low", "Free Agent", "65");
  g.roster.wages[low] = "1";
  g.roster.codeline[low] = "<BASE=UK><BASE=USA>";
  g.roster.tagteam[low] = "Pair";
  Sign(g, FreeAgentDraws(kFirst));
  EXPECT_EQ(g.roster.wages[low], ExpectedWage("65"));
  EXPECT_EQ(g.roster.codeline[low], "<BASE=UK><BASE=USA>");  // already holds its tag
  EXPECT_EQ(g.roster.tagteam[low], "no");
  EXPECT_EQ(g.roster.morale[low], "85");
  EXPECT_EQ(g.roster.multiproms[low], "None");
  EXPECT_EQ(Prom(g, kRival, prom::Momentum), "60");  // upper card +10

  // In this level-4 mid-card signing, a wage of 100000 is left as it is. The foreign base tag is
  // cut out of the codeline and the region's tag appended at the end. Momentum 97 plus the gain
  // stops at 100.
  Game h = SignWorld("4");
  const std::size_t rich = Add(h, "Rich", "Free Agent", "55");
  h.roster.codeline[rich] = "x<BASE=UK>y";
  SetProm(h, kRival, prom::Momentum, "97");
  Sign(h, FreeAgentDraws(0.5));
  EXPECT_EQ(h.roster.wages[rich], "100000");
  EXPECT_EQ(h.roster.codeline[rich], "xy<BASE=USA>");
  EXPECT_EQ(Prom(h, kRival, prom::Momentum), "100");
}

TEST(RivalSigning, FreeAgentNews) {
  Game g = SignWorld("2");
  Add(g, "Free", "Free Agent", "65");
  // With the roster split on, one more draw picks the brand; kLast picks the second, named by
  // Brand2Name.
  SetProm(g, kRival, prom::RosterSplit, "Yes");
  SetProm(g, kRival, prom::Brand2Name, "Night");
  // Brand draw 2, then the headline draw 2.
  Sign(g, {kFirst, kNoForget, kFirst, kFirst, kFirst, kFirst, kLast, kLast});
  const NewsItem n = News(g);
  EXPECT_EQ(n.Header, "News");
  EXPECT_EQ(n.ScreenLayout, "1 Button");  // no folder: no logo, no picture
  // The headline is the rival's initials, "Sign" and the name; the body uses the full promotion
  // name, the name, the short name, the years and the brand.
  EXPECT_EQ(n.TextLine[0], "KGW Sign Free");
  EXPECT_EQ(n.TextLine[2],
            "Kestrel Grappling have announced the signing of free agent Free to a 1 year deal. FreeS will be working on the Night Brand.");
  EXPECT_EQ(n.Spare1, "-");
  EXPECT_EQ(n.Spare2, "-");

  // With BIG as DEV parent the story is told from BIG's side, using the long name and a pronoun
  // taken from the worker's gender.
  Game d = SignWorld("2");
  const std::size_t w = Add(d, "Dev", "Free Agent", "65");
  d.roster.gender[w] = "Female";
  d.promrel = {"BIG", "KGW", "DEV", "-", "", "", "", "", "", "", "", ""};
  Sign(d, FreeAgentDraws());
  EXPECT_EQ(News(d).TextLine[0], "Dev Signs KGW Deal");
  EXPECT_EQ(News(d).TextLine[2],
            "BIG have announced that they have signed Dev Long to a developmental deal. She is expected to report to KGW shortly.");
}

TEST(RivalSigning, OneOffBookingsRefundedOrKept) {
  struct Case { std::string level, gender; int bookings; const char* sentence; long long refund; std::size_t left; };
  const Case cases[] = {
      {"5", "Male", 2, "KGW have cancelled FreeS's bookings with you. You will receive a refund of $3,500.", 3500, 3},
      {"6", "Male", 1, "KGW have cancelled FreeS's booking with you. You will receive a refund of $1,500.", 1500, 3},
      {"4", "Male", 2, "He will still honour his bookings with you.", 0, 9},
      {"4", "Female", 1, "She will still honour her booking with you.", 0, 6},
  };
  for (const Case& c : cases) {
    Game g = SignWorld(c.level);
    const std::size_t w = Add(g, "Free", "Free Agent", "65");
    g.roster.gender[w] = c.gender;
    g.roster.ent[w] = "90";
    // indydates is flat triples of worker, date and fee. Levels 5 and 6 cancel the signed worker's
    // triples and refund the fees, 1500 + 2000 = 3500 for two. Level 4 keeps them, and the
    // sentence follows gender and singular or plural.
    g.indydates = {"Free", "1 April", "1500"};
    if (c.bookings == 2) g.indydates.insert(g.indydates.end(), {"Free", "9 April", "2000"});
    g.indydates.insert(g.indydates.end(), {"Other", "2 April", "700"});
    g.balance = 10000;
    Sign(g, FreeAgentDraws());
    EXPECT_EQ(News(g).TextLine[3], c.sentence) << c.level << c.bookings;
    EXPECT_EQ(g.balance, 10000 + c.refund) << c.level << c.bookings;
    EXPECT_EQ(g.indydates.size(), c.left) << c.level << c.bookings;
    // Other's triple sits at left − 3 either way: first when Free's are removed (3 − 3 = 0), last
    // when they are kept (9 − 3 = 6).
    EXPECT_EQ(g.indydates.at(c.left - 3), "Other");
  }
}

TEST(RivalSigning, PicturesLayoutWithLogoAndPicture) {
  test::ScratchFolder dir;
  // The files sit under the maindata images folder, whose value ends in a backslash, with pictures
  // in its People subfolder.
  GameFolder folder(dir.path());
  fs::create_directories(dir.path() / "Images" / "People");
  std::ofstream(dir.path() / "Images" / "kgw.jpg") << "x";
  std::ofstream(dir.path() / "Images" / "People" / "free.jpg") << "x";
  Game g = SignWorld("2");
  g.maindata[md::ImagesFolder] = "Images\\";
  const std::size_t w = Add(g, "Free", "Free Agent", "65");
  g.roster.ProfilePic[w] = "free.jpg";
  Sign(g, FreeAgentDraws(), &folder);
  const NewsItem n = News(g);
  // With both files found the layout is "OtherFedSigns", TextLine[4] holds a second headline form,
  // and the Spare fields name logo and picture.
  EXPECT_EQ(n.ScreenLayout, "OtherFedSigns");
  EXPECT_EQ(n.TextLine[4], "Free Signs With KGW");
  EXPECT_EQ(n.Spare1, "kgw.jpg");
  EXPECT_EQ(n.Spare2, "free.jpg");

  SetProm(g, kRival, prom::LogoFile, "..\\kgw.jpg");  // never outside the images folder
  // Free is already signed, so a new free agent is added, and the news list is cleared so
  // FirstNewsItem reads this pass's item.
  Add(g, "Next", "Free Agent", "65");
  g.DailyNewsList.clear();
  Sign(g, FreeAgentDraws(), &folder);
  EXPECT_EQ(News(g).ScreenLayout, "1 Button");
}

// Buy-outs: KGW looks for an upper-card worker (draw 20); Target is PCW's, his contract ends
// in April, and PCW has four more upper-card workers on longer contracts.
struct BuyOutWorld {
  Game g;
  std::size_t target;
  // The employer defaults to record 2, and its initials become the workers' promotion key. The
  // target's contract ends the month after the March date while the peers run to 2030, so only the
  // target is a buy-out candidate.
  BuyOutWorld(const std::string& level, const std::string& employerLevel, int peers = 4, std::size_t employer = kOther) {
    g = SignWorld(level);
    const std::string key = Prom(g, employer, prom::Initials);
    SetProm(g, employer, prom::Level, employerLevel);
    SetProm(g, employer, prom::MinDraw, "60");
    target = Add(g, "Target", key, "70", "April 2024");
    for (int k = 0; k < peers; ++k) Add(g, "Peer" + std::to_string(k), key, "70", "June 2030");
  }
  // Forget nothing, upper card, the buy-out, the first candidate, the longest contract, then
  // the news draw.
  void Run(double brand = kFirst) { Sign(g, {kFirst, kNoForget, kFirst, kLast, kFirst, kLast, brand}); }
};

// Moves go 6 from 4, 5 from 3 and 4 from 2; 6 from 5, 5 from 4 and 3 from 1 are refused. With
// three peers instead of four the employer keeps the target.
TEST(RivalBuyOut, WhoMayBuyFromWhom) {
  struct Case { std::string level, employerLevel; int peers; bool moves; };
  const Case cases[] = {
      {"6", "4", 4, true},  {"6", "5", 4, false}, {"5", "3", 4, true},  {"5", "4", 4, false},
      {"4", "2", 4, true},  {"3", "1", 4, false}, {"6", "4", 3, false},
  };
  for (const Case& c : cases) {
    BuyOutWorld w(c.level, c.employerLevel, c.peers);
    w.Run();
    EXPECT_EQ(w.g.roster.promotion[w.target] == "KGW", c.moves) << c.level << " from " << c.employerLevel << " peers " << c.peers;
  }
}

TEST(RivalBuyOut, NeverCandidates) {
  // Retirement "D", an injury, an owner tag, a contract to April 2026 and a pending offer each
  // keep the target at PCW.
  const std::function<void(Game&, std::size_t)> tweaks[] = {
      [](Game& g, std::size_t i) { g.roster.retire[i] = "D"; },
      [](Game& g, std::size_t i) { g.roster.injury[i] = "1"; },
      [](Game& g, std::size_t i) { g.roster.codeline[i] += "<OWNER>"; },
      [](Game& g, std::size_t i) { g.roster.expires[i] = "April 2026"; },
      [](Game& g, std::size_t i) {
        g.negotiations.assign(negotiation::kStride, "");
        g.negotiations[negotiation::WorkerName] = g.roster.names[i];
      },
  };
  int k = 0;
  for (const auto& tweak : tweaks) {
    BuyOutWorld w("6", "4");
    tweak(w.g, w.target);
    w.Run();
    EXPECT_EQ(w.g.roster.promotion[w.target], "PCW") << k++;
  }
}

TEST(RivalBuyOut, ARivalsWorkerMoves) {
  BuyOutWorld w("6", "4");
  w.g.roster.wages[w.target] = "1";
  w.g.roster.codeline[w.target] = "<BASE=UK>";
  w.Run();
  const Roster& r = w.g.roster;
  EXPECT_EQ(r.promotion[w.target], "KGW");
  // Five years from March 2024 comes from the longest-contract draw at level 6. The wage rises to
  // the expected wage for pop 70 and the foreign base is replaced by the rival's. PCW's momentum
  // falls from 3 to 0 and KGW's rises from 50 to 65.
  EXPECT_EQ(r.expires[w.target], "March 2029");
  EXPECT_EQ(r.wages[w.target], ExpectedWage("70"));
  EXPECT_EQ(r.codeline[w.target], "<BASE=USA>");
  EXPECT_EQ(r.indybookings[w.target], "No");
  EXPECT_EQ(Prom(w.g, kOther, prom::Momentum), "0");
  EXPECT_EQ(Prom(w.g, kRival, prom::Momentum), "65");
  EXPECT_EQ(News(w.g).TextLine[0], "KGW Sign PCW's Target");
}

TEST(RivalBuyOut, NewsByRelation) {
  struct Case { const char* relation; const char* headline; const char* body; bool bookingsKept; };
  const Case cases[] = {
      {"", "KGW Sign PCW's Target",
       "Target Long has agreed a 5 year deal with Kestrel Grappling after an agreement was reached with PCW to buy out his contract.", false},
      {"2", "KGW Sign PCW's Target",
       "Target Long has agreed a 5 year deal with Kestrel Grappling after an agreement was reached with PCW to buy out his contract.", false},
      {"-", "KGW Sign PCW's Target",
       "Target Long has agreed a 5 year deal with Kestrel Grappling after an agreement was reached with PCW to buy out his contract.", false},
      {"OWN", "Target Moves To KGW", "Kestrel Grappling has reassigned PCW's Target Long to be part of the KGW roster.", true},
      {"UMB", "Target Headed To KGW", "PCW star Target Long has been sent to work in KGW for the foreseeable future.", true},
      {"DEV", "Target Called Up", "Target Long is finishing up with PCW and moving up to the main KGW roster.", false},
  };
  for (const Case& c : cases) {
    BuyOutWorld w("6", "4");
    // An empty relation writes no record; "2" and "-" give the plain buy-out story. OWN and UMB
    // keep the target's booking triple and add no bookings sentence, while the others remove it.
    if (*c.relation) w.g.promrel = {"KGW", "PCW", c.relation, "-", "", "", "", "", "", "", "", ""};
    w.g.indydates = {"Target", "1 April", "1500"};
    w.Run(kLast);
    const NewsItem n = News(w.g);
    EXPECT_EQ(n.TextLine[0], c.headline) << c.relation;
    EXPECT_EQ(n.TextLine[2], c.body) << c.relation;
    EXPECT_EQ(w.g.indydates.size(), c.bookingsKept ? 3u : 0u) << c.relation;
    EXPECT_EQ(n.TextLine[3].empty(), c.bookingsKept) << c.relation;
  }
}

TEST(RivalBuyOut, OffersForThePlayersWorkers) {
  struct Case {
    const char* name;
    std::string level, expires, wages, gender, relation, owner;
    std::string sum;  // "" = no offer
    const char* from;
  };
  const Case cases[] = {
      {"two weeks to April", "6", "April 2024", "1000", "Male", "", "Ona Vale", "2000", "Ona Vale"},
      {"this month one week", "6", "March 2024", "1000", "Male", "", "Ona Vale", "1000", "Ona Vale"},
      {"level 4 up to 700,000", "4", "March 2024", "700000", "Male", "", "Ona Vale", "700000", "Ona Vale"},
      {"level 4 not 700,001", "4", "March 2024", "700001", "Male", "", "Ona Vale", "", ""},
      {"level 5 no limit", "5", "March 2024", "700001", "Male", "", "Ona Vale", "700001", "Ona Vale"},
      {"OWN blocks", "6", "April 2024", "1000", "Male", "OWN", "Ona Vale", "", ""},
      {"DEV blocks", "6", "April 2024", "1000", "Male", "DEV", "Ona Vale", "", ""},
      {"UMB blocks", "6", "April 2024", "1000", "Male", "UMB", "Ona Vale", "", ""},
      {"a working grade does not", "6", "April 2024", "1000", "Male", "1", "Ona Vale", "2000", "Ona Vale"},
      {"an unknown month gives none", "6", "Apr 2024", "1000", "Male", "", "Ona Vale", "", ""},
      {"no owner: the rival's name", "6", "April 2024", "1000", "Female", "", "NA", "2000", "Kestrel Grappling"},
  };
  for (const Case& c : cases) {
    // Record 0 employs the target here, and the rival never takes him; instead newslist gets one
    // OFFER message expiring in 2 days. With wages 1000 an April end offers 2000 and a March end
    // 1000. Level 4 offers only up to 700000, and level 5 has no limit. OWN, DEV and UMB block the
    // offer, grade "1" does not, "Apr" gives none, and an owner of "NA" makes the rival's name the
    // sender.
    BuyOutWorld w(c.level, "2", 4, 0);
    w.g.roster.expires[w.target] = c.expires;
    w.g.roster.wages[w.target] = c.wages;
    w.g.roster.gender[w.target] = c.gender;
    SetProm(w.g, kRival, prom::Owner, c.owner);
    if (!c.relation.empty()) w.g.promrel = {"KGW", "ZWA", c.relation, "-", "", "", "", "", "", "", "", ""};
    w.Run();
    EXPECT_EQ(w.g.roster.promotion[w.target], "ZWA") << c.name;
    EXPECT_TRUE(w.g.DailyNewsList.empty()) << c.name;
    if (c.sum.empty()) {
      EXPECT_TRUE(w.g.newslist.empty()) << c.name;
      continue;
    }
    // One message is 12 fields.
    ASSERT_EQ(w.g.newslist.size(), 12u) << c.name;
    const List& m = w.g.newslist;
    EXPECT_EQ(m[inbox::FromText], c.from) << c.name;
    EXPECT_EQ(m[inbox::SubjectText], "Offer For Target") << c.name;
    EXPECT_EQ(m[inbox::MsgType], "OFFER");
    EXPECT_EQ(m[inbox::ExpireDays], "2");
    EXPECT_EQ(m[inbox::EmailInfo1], "KGW");
    EXPECT_EQ(m[inbox::EmailInfo2], "Target");
    EXPECT_EQ(m[inbox::EmailInfo3], c.sum) << c.name;
    // The letter uses "her" or "him" by gender and writes the sum with a dollar sign and a
    // thousands comma.
    if (c.gender == "Female") {
      EXPECT_EQ(m[inbox::MsgPart1],
                "We would like to make you an offer to buy out Target's contract, and bring her to KGW. We are willing to pay $2,000 to buy out the remainder of her contract.");
    } else if (c.sum == "2000") {
      EXPECT_EQ(m[inbox::MsgPart1],
                "We would like to make you an offer to buy out Target's contract, and bring him to KGW. We are willing to pay $2,000 to buy out the remainder of his contract.");
    }
  }
}

TEST(RivalBuyOut, FindRelationshipReadsEitherSide) {
  // Records are 12 fields. Field 2 is the first promotion's relation to the second and field 3 the
  // second's to the first, so a lookup in either order finds its side; a pair with no record gives
  // "".
  const List rel = {"KGW", "PCW", "OWN", "UMB", "", "", "", "", "", "", "", "",
                    "ZWA", "KGW", "2", "3", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(FindRelationship(rel, "KGW", "PCW"), "OWN");
  EXPECT_EQ(FindRelationship(rel, "PCW", "KGW"), "UMB");
  EXPECT_EQ(FindRelationship(rel, "KGW", "ZWA"), "3");
  EXPECT_EQ(FindRelationship(rel, "PCW", "ZWA"), "");
}

}  // namespace
}  // namespace tb
