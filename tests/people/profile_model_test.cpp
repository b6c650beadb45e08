/*
 * Tests the worker profile model: opening a worker from the roster, the rows shown for him, the
 * rotating line of titles and posts he holds, and role, brand, manager, tag team and turn changes
 * with their morale and unsaved-change effects. They also cover the editor's alter egos and
 * checks, and the world-wide rename that carries a new ring name into titles, promotions, inbox,
 * offers and other lists. Each test builds a ProfileWorld, adds workers and titles, opens a
 * profile through the roster, then checks game data and prompter traffic. Marker-word tests check
 * that words standing for nobody are refused as ring names and never matched by a rename.
 */
#include "people/profile_model.h"

#include <gtest/gtest.h>

#include "data/news.h"
#include "data/promrel.h"
#include "data/typed_name.h"
#include "data/winloss.h"
#include "people/pending_offers.h"
#include "people/profile.h"
#include "people/roster_fixture.h"
#include "people/turns.h"
#include "support/fakes.h"
#include "world/championship.h"

namespace tb {
namespace {

using test::AddToRoster;
using test::OwnBase;
namespace c = championships;

// Fixture holding the game, a scratch folder, a scripted prompter and the roster and profile
// models. Members are built in declaration order, so dir must stay above folder, which is copied
// from it.
struct ProfileWorld {
  Game g = test::RosterGame();
  test::ScratchFolder dir;
  GameFolder folder = dir.folder();
  test::FakePrompter prompter;
  RosterModel roster;
  ProfileModel profile;
  ProfileWorld() {
    // The unsaved-changes counter starts at "0" so tests can read how many changes a step
    // recorded. The roster is opened from the home screen, the mode in which the profile allows
    // changes; opening from booking makes it read-only.
    g.maindata[md::ImagesFolder] = "Images\\";
    g.maindata[md::UnsavedChanges] = "0";
    roster.OpenFromHome(g);
  }
  // Returns the new worker's index, which holds because the worker is appended as the last roster
  // entry.
  std::size_t Add(const test::RosterWorker& w) {
    AddToRoster(g, w);
    return g.roster.size() - 1;
  }
  // The roster combo is refilled first so workers added since the last open can be found by name.
  // The ASSERT leaves only this helper on failure, so the calling test keeps running.
  void Open(const std::string& name) {
    roster.FillRosterCombo(g);
    ASSERT_TRUE(profile.Open(g, folder, roster, name)) << name;
  }
  // Reference to one field of the player's own promotion record, offset by OwnBase; writes through
  // it change the game.
  std::string& P(std::size_t f) { return g.promotions[OwnBase(g) + f]; }
  // Appends one championship record of kStride fields and returns its base index. The promotion
  // defaults to ZCW, which the tests treat as the player's own; "RIV" marks a rival's title.
  std::size_t Title(const std::string& name, const std::string& level, const std::string& tags, const std::string& holder,
                    const std::string& m1 = "", const std::string& m2 = "", const std::string& m3 = "",
                    const std::string& promotion = "ZCW") {
    // Base of the new record: with two titles already present, b is 2 * kStride and the record
    // fills b to 3 * kStride - 1.
    const std::size_t b = g.Championships.size();
    g.Championships.resize(b + c::kStride);
    List& t = g.Championships;
    t[b + c::Promotion] = promotion;
    t[b + c::Name] = name;
    t[b + c::ChampionTitle] = name + " Champion";
    t[b + c::CardLevel] = level;
    t[b + c::Tags] = tags;
    t[b + c::Holder] = holder;
    t[b + c::HolderMember1] = m1;
    t[b + c::HolderMember2] = m2;
    t[b + c::HolderMember3] = m3;
    return b;
  }
};

// A picture found by name becomes the worker's own as his profile opens, so it stays when
// automatic pictures are turned off; only a "None" entry takes it.
TEST(Profile, APictureFoundByNameIsAdopted) {
  ProfileWorld w;
  const std::size_t ana = w.Add({.name = "Ana Vale"});
  const std::size_t bo = w.Add({.name = "Bo Rask"});
  const std::size_t cy = w.Add({.name = "Cy Dunn"});
  Roster& r = w.g.roster;
  // Ana's stored "None" can be replaced, Bo's stored file is missing from disk, and Cy has neither
  // a stored file nor one matching his name.
  r.ProfilePic[ana] = "None";
  r.ProfilePic[bo] = "gone.jpg";  // a file no longer there
  r.ProfilePic[cy] = "None";
  // Pictures found by name use the lowercased name with spaces turned into underscores, e.g. "Ana
  // Vale" -> ana_vale.jpg; either .jpg or .gif is found.
  w.dir.WriteList("Images/People/ana_vale.jpg", {"x"});
  w.dir.WriteList("Images/People/bo_rask.gif", {"x"});
  w.g.maindata[md::AutoProfilePicture] = "On";
  // shown is the profile's picture, stored the roster field after opening: Ana's "None" is
  // replaced by the found file, Bo's gone.jpg stays stored though his gif is shown, and Cy shows
  // nothing and keeps "None".
  const struct { const char* name; std::size_t i; const char* shown; const char* stored; } cases[] = {
      {"Ana Vale", ana, "ana_vale.jpg", "ana_vale.jpg"},
      {"Bo Rask", bo, "bo_rask.gif", "gone.jpg"},
      {"Cy Dunn", cy, "", "None"},
  };
  for (const auto& c : cases) {
    w.Open(c.name);
    EXPECT_EQ(w.profile.picture, c.shown) << c.name;
    EXPECT_EQ(r.ProfilePic[c.i], c.stored) << c.name;
  }
  // With automatic pictures off, Ana still shows the file adopted above, while Bo's stored file is
  // missing, so he shows nothing.
  w.g.maindata[md::AutoProfilePicture] = "Off";
  w.Open("Ana Vale");
  EXPECT_EQ(w.profile.picture, "ana_vale.jpg");
  w.Open("Bo Rask");
  EXPECT_EQ(w.profile.picture, "");
}

TEST(Profile, RowsAsTheWorkerStands) {
  ProfileWorld w;
  // Morale 29 is expected to read "Very Low"; later, 90 reads "Excellent".
  const std::size_t i = w.Add({.name = "Ana Vale", .morale = "29"});
  Roster& r = w.g.roster;
  // The description gains a full stop ("A fast learner."), while "Wow!" below stays as written.
  r.desc[i] = "A fast learner";
  // Tag team "no" is shown as "None" and an empty status as "Available To Work".
  r.tagteam[i] = "no";
  r.stable[i] = "Storm";
  r.manager[i] = "no";
  r.status[i] = "";
  r.ProfilePic[i] = "None";
  w.dir.WriteList("Images/People/ana_vale.jpg", {"x"});
  w.g.maindata[md::AutoProfilePicture] = "On";
  AppendWinLossRow(w.g, "Ana Vale", "Female", "90");
  w.g.WLWins.back() = "4";
  // A pending turn record: worker, current side, target side, card, tag team, brand. While it
  // exists the face/heel row reads "Turning Heel" and no further turn can be planned.
  w.g.turns = {"Ana Vale", "Face", "Heel", "Mid", "no", "All"};
  w.Open("Ana Vale");
  const ProfileModel& p = w.profile;
  EXPECT_EQ(p.description, "A fast learner.");
  EXPECT_EQ(p.morale, "Very Low");
  EXPECT_EQ(p.momentum, "Excellent");
  EXPECT_EQ(p.wins, "4");
  EXPECT_EQ(p.faceheel, "Turning Heel");
  EXPECT_FALSE(p.TurnEnabled());
  // With one brand the brand row reads "N/A" and cannot be changed; after SplitBrands the same
  // worker reads "Both Brands".
  EXPECT_EQ(p.brand, "N/A");
  EXPECT_FALSE(p.brandEnabled);
  EXPECT_EQ(p.help, "Click on Role, Tag Team, Stable or Manager to make changes.\n\nOther options can be found below.");
  EXPECT_EQ(p.status, "Available To Work");
  EXPECT_EQ(p.tagteam, "None");
  EXPECT_EQ(p.stable, "Storm");
  EXPECT_EQ(p.role, "Mid Card Worker");
  EXPECT_EQ(p.picture, "ana_vale.jpg");
  // The editor starts from the shown picture; cancelling asks for confirmation, answered yes by
  // the queued prompter reply.
  ASSERT_TRUE(w.profile.OpenEditor(w.g, w.folder));
  EXPECT_EQ(w.profile.edit.picture, "ana_vale.jpg");  // the editor starts from the picture shown
  w.prompter.ExpectAsk(true);
  ASSERT_TRUE(w.profile.CancelEditor(w.prompter));

  r.desc[i] = "Wow!";
  r.morale[i] = "90";
  w.g.turns.clear();
  test::SplitBrands(w.g);
  w.Open("Ana Vale");
  EXPECT_EQ(w.profile.description, "Wow!");
  EXPECT_EQ(w.profile.morale, "Excellent");
  EXPECT_EQ(w.profile.brand, "Both Brands");
  EXPECT_TRUE(w.profile.TurnEnabled());
  // A name not on the roster fails to open.
  EXPECT_FALSE(w.profile.Open(w.g, w.folder, w.roster, "Nobody"));

  // Opened from the booking screen's roster: nothing can be changed.
  w.roster.OpenFromBooking(w.g);
  ASSERT_TRUE(w.profile.Open(w.g, w.folder, w.roster, "Ana Vale"));
  EXPECT_FALSE(w.profile.TurnEnabled());
  EXPECT_FALSE(w.profile.OpenRoleChoice());
  EXPECT_FALSE(w.profile.OpenManagerChoice(w.g));
  EXPECT_FALSE(w.profile.OpenEditor(w.g, w.folder));
  EXPECT_FALSE(w.profile.PlanTurn(w.g, w.prompter));
}

TEST(Profile, HeldLinesInOrderAndTheirRotation) {
  ProfileWorld w;
  w.Add({.name = "Vex"});
  w.Add({.name = "Ana"});
  w.Add({.name = "Bo"});
  w.Add({.name = "Rival Guy", .promotion = "RIV"});
  // Vex manages Ana, giving "Manager of Ana"; managing a rival promotion's worker adds no line.
  w.g.roster.manager[1] = "Vex";
  w.g.roster.manager[3] = "Vex";  // another promotion's worker: not listed
  // Titles are set out of order and include a rival's title and one with card level X. Neither of
  // those two is listed, and the expected lines run U, then the tag and trio titles, then L.
  w.Title("Lower", "L", "<TYP=SING>", "Vex");
  w.Title("Tag", "M", "<TYP=TAG>", "Ana & Vex", "Ana", "Vex");
  w.Title("Trios", "LM", "<TYP=TRIO>", "Three", "Ana", "Vex", "Bo");
  w.Title("World", "U", "<TYP=SING>", "Vex");
  w.Title("Other", "U", "<TYP=SING>", "Vex", "", "", "", "RIV");
  w.Title("Odd", "X", "<TYP=SING>", "Vex");
  // Each promotion post adds a line. Brand 2's Commissioner is expected to be absent because this
  // roster is not split, and talk show 1 gives no line because its segment is "NA".
  w.P(prom::Owner) = "Vex";
  w.P(prom::OwnerTitle) = "Chairman";
  w.P(prom::Brand1PowerFigure1) = "Vex";
  w.P(prom::Brand1PowerFigure1Title) = "General Manager";
  w.P(prom::Brand2PowerFigure1) = "Vex";
  w.P(prom::Brand2PowerFigure1Title) = "Commissioner";  // only with a split roster
  w.P(prom::Interviewer2) = "Vex";
  w.P(prom::TalkShow1Segment) = "NA";
  w.P(prom::TalkShow1Host) = "Vex";
  w.P(prom::TalkShow1Show) = "Zenith Live";
  w.P(prom::TalkShow2Segment) = "The Pit";
  w.P(prom::TalkShow2Host) = "Vex";
  w.P(prom::TalkShow2Show) = "Zenith Live";
  // Vex announces in two slots but only one commentator line is expected; slot 2 is of type House.
  w.P(prom::SlotAnnouncer(1, 3)) = "Vex";
  w.P(prom::SlotName(2)) = "House Tour";
  w.P(prom::SlotType(2)) = "House";
  w.P(prom::SlotAnnouncer(2, 1)) = "Vex";
  // Tag and trio lines name the other holders, trio partners joined with " & ". Bo holds only the
  // trio title and sees Ana and Vex as his partners.
  const std::vector<std::string> want = {
      "World Champion", "Co-Holder of Tag with Ana", "Co-Holder of Trios with Ana & Bo", "Lower Champion",
      "Chairman", "General Manager", "ZCW Interviewer", "Host of The Pit on Zenith Live",
      "Commentator on Zenith Live", "Manager of Ana"};
  EXPECT_EQ(checkforcurrentbelt(w.g, "Vex"), want);
  EXPECT_EQ(checkforcurrentbelt(w.g, "Bo"), (std::vector<std::string>{"Co-Holder of Trios with Ana & Vex"}));

  // With several lines the profile runs a timer. timerNum walks 0..9 over the ten lines and wraps,
  // so eleven ticks leave it at 1 and the shown line is the second, the tag title. Bo has one
  // line, so no timer runs.
  w.Open("Vex");
  EXPECT_TRUE(w.profile.timerRunning);
  std::vector<int> seen;
  for (int k = 0; k < 11; ++k) {
    seen.push_back(w.profile.timerNum);
    w.profile.tick();
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  EXPECT_EQ(w.profile.titleLine, "Co-Holder of Tag with Ana");
  w.Open("Bo");
  EXPECT_FALSE(w.profile.timerRunning);
  EXPECT_EQ(w.profile.titleLine, "Co-Holder of Trios with Ana & Vex");
}

TEST(Profile, RoleChangesMoveMoraleByStanding) {
  struct Case { const char* pop; const char* style; const char* retire; const char* from; int to; long long change; bool complaint; };
  // Fields: popularity, ring style, retire value, current role, chosen role, expected morale
  // change from 50, and whether a complaint is filed. MinDraw is 70: a worker at pop 70 moved from
  // role 3 to 1 loses 40 and complains, one at 60 gains 15 on reaching role 3, and one at 59 gains
  // 25.
  const Case cases[] = {
      {"70", "Brawler", "5", "3", 1, -40, true},  {"70", "Brawler", "5", "3", 2, -10, false},
      {"60", "Brawler", "5", "0", 3, 15, false},  {"59", "Brawler", "5", "0", 3, 25, false},
      {"50", "Non-Worker", "5", "0", 3, -40, true}, {"50", "Non-Worker", "5", "0", 1, -10, false},
      {"50", "Non-Worker", "5", "2", 0, 10, false}, {"90", "Brawler", "R", "0", 3, -40, true},
      {"80", "Brawler", "5", "0", 1, 0, false},   {"80", "Brawler", "4", "3", 0, -40, true},
      {"80", "Brawler", "3", "3", 0, -15, false}, {"80", "Brawler", "D", "3", 0, 0, false},
      {"80", "Brawler", "5", "2", 2, 0, false},
  };
  // Each case gets a fresh world, so one inbox record of kStride fields means exactly one
  // complaint, and the counter reads "1" after a single role choice.
  for (const Case& c : cases) {
    ProfileWorld w;
    w.P(prom::MinDraw) = "70";
    const std::size_t i = w.Add({.name = "Vex", .roles = c.from, .ringstyle = c.style, .retire = c.retire, .pop = c.pop,
                                 .morale = "50"});
    w.Open("Vex");
    ASSERT_TRUE(w.profile.OpenRoleChoice());
    w.profile.ChooseRole(w.g, c.to);
    EXPECT_EQ(w.g.roster.morale[i], Str(50 + c.change)) << c.pop << c.style << c.retire << c.from << c.to;
    EXPECT_EQ(w.g.roster.roles[i], Str(c.to));
    EXPECT_EQ(w.g.newslist.size(), c.complaint ? inbox::kStride : 0u) << c.pop << c.style << c.from << c.to;
    EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "1");
  }
  // Morale is clamped: 95 + 15 stops at 100, and 5 - 40 stops at 0 once pop is raised to 80 for
  // the move down.
  ProfileWorld w;
  w.P(prom::MinDraw) = "70";
  w.Add({.name = "Vex", .roles = "0", .pop = "60", .morale = "95"});
  w.Open("Vex");
  w.profile.OpenRoleChoice();
  w.profile.ChooseRole(w.g, 3);
  EXPECT_EQ(w.g.roster.morale[0], "100");
  EXPECT_EQ(w.profile.morale, "Excellent");
  w.g.roster.morale[0] = "5";
  w.g.roster.pop[0] = "80";
  w.profile.OpenRoleChoice();
  w.profile.ChooseRole(w.g, 1);
  EXPECT_EQ(w.g.roster.morale[0], "0");
  EXPECT_EQ(w.g.newslist[inbox::MsgPart1], "Vex is very unhappy at being relegated to lower card status.");
  EXPECT_EQ(w.g.newslist[inbox::FromText], "Road Agent");
}

TEST(Profile, BrandManagerAndTurnChanges) {
  ProfileWorld w;
  // Both brands are named Red, so brand-based filtering cannot tell them apart.
  test::SplitBrands(w.g, "Red", "Red");
  w.Add({.name = "Vex", .brand = "Brand 1", .pop = "55"});
  w.Add({.name = "Zed", .brand = "Brand 1"});
  w.Add({.name = "Abe", .brand = "All"});
  w.Add({.name = "Bo", .brand = "Brand 2"});
  w.Add({.name = "Far", .promotion = "RIV", .brand = "Brand 1"});
  w.g.roster.tagteam[0] = "Storm";
  w.Open("Vex");
  ASSERT_TRUE(w.profile.OpenManagerChoice(w.g));
  // Offered managers follow the two fixed entries in alphabetical order. Bo of Brand 2 is included
  // because the brand names match, while Far of another promotion and Vex himself are left out.
  EXPECT_EQ(w.profile.ManagerEntries(), (std::vector<std::string>{"None", "Make No Changes", "Abe", "Bo", "Zed"}))
      << "both brands share the name Red";
  w.profile.ChooseManager(w.g, "Zed");
  EXPECT_EQ(w.g.roster.manager[0], "Zed");
  w.profile.OpenManagerChoice(w.g);
  w.profile.ChooseManager(w.g, "Make No Changes");
  EXPECT_EQ(w.g.roster.manager[0], "Zed");
  // The counter reads "2" after the two manager choices above.
  EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "2");

  // Declining the "Turn Vex Heel?" question returns false and writes no turn; accepting writes a
  // record holding his tag team Storm and brand.
  w.prompter.ExpectAsk(false);
  EXPECT_FALSE(w.profile.PlanTurn(w.g, w.prompter));
  EXPECT_TRUE(w.g.turns.empty());
  w.prompter.ExpectAsk(true);
  ASSERT_TRUE(w.profile.PlanTurn(w.g, w.prompter));
  EXPECT_EQ(w.prompter.shown.back().text, "Turn Vex Heel?");
  EXPECT_EQ(w.g.turns, (List{"Vex", "Face", "Heel", "Mid", "Storm", "Brand 1"}));
  EXPECT_EQ(w.profile.faceheel, "Turning Heel");
  EXPECT_FALSE(w.profile.TurnEnabled());
  EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "2");  // a plan is no unsaved change

  ASSERT_TRUE(w.profile.OpenBrandChoice());
  EXPECT_EQ(w.profile.BrandEntries(), (std::vector<std::string>{"Make No Changes", "Red", "Red", "Both Brands"}));
  // With duplicate names the later entry's brand is taken, so Vex moves to Brand 2 and his pending
  // turn's brand field follows.
  w.profile.ChooseBrand(w.g, "Red");  // both brands are called Red: the second wins
  EXPECT_EQ(w.g.roster.brand[0], "Brand 2");
  EXPECT_EQ(w.g.turns[turns::Brand], "Brand 2");
  w.profile.OpenBrandChoice();
  w.profile.ChooseBrand(w.g, "Make No Changes");
  EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "3");
}

TEST(Profile, ManagersAreOfferedByTheWorkersBrand) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string brand1, brand2, code;
    Names managers;
  };
  // Brand 1 workers see their own brand and both-brand workers; Brand 2 sees Bo and Abe;
  // both-brand workers and identically named brands see everyone. A brand named "Both Brands"
  // still counts as a single brand.
  const Case cases[] = {
      {"own brand and both", "Red", "Blue", "Brand 1", {"Abe", "Zed"}},
      {"the other brand", "Red", "Blue", "Brand 2", {"Abe", "Bo"}},
      {"on both brands", "Red", "Blue", "All", {"Abe", "Bo", "Zed"}},
      {"two brands of one name", "Red", "Red", "Brand 2", {"Abe", "Bo", "Zed"}},
      // A pack's brand may bear the words of the "Both Brands" row: his brand is still one.
      {"a brand called Both Brands", "Both Brands", "Blue", "Brand 1", {"Abe", "Zed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileWorld w;
    test::SplitBrands(w.g, c.brand1, c.brand2);
    w.Add({.name = "Vex", .brand = c.code});
    w.Add({.name = "Zed", .brand = "Brand 1"});
    w.Add({.name = "Abe", .brand = "All"});
    w.Add({.name = "Bo", .brand = "Brand 2"});
    w.Open("Vex");
    ASSERT_TRUE(w.profile.OpenManagerChoice(w.g));
    Names expected = {"None", "Make No Changes"};
    expected.insert(expected.end(), c.managers.begin(), c.managers.end());
    EXPECT_EQ(w.profile.ManagerEntries(), expected);
  }
}

TEST(Profile, ClearingATagTeamAsksEachPartner) {
  ProfileWorld w;
  w.Add({.name = "Vex"});
  w.Add({.name = "Ana"});
  w.Add({.name = "Bo"});
  w.Add({.name = "Far", .promotion = "RIV"});
  // All four share the name Storm, including Far of the rival promotion.
  for (std::size_t i = 0; i < 4; ++i) w.g.roster.tagteam[i] = "Storm";
  w.Open("Vex");
  // Three answers are queued: yes, then no for Ana and yes for Bo. Far is never asked and keeps
  // Storm, so all answers are used with none left over.
  w.prompter.ExpectAsk(true);
  w.prompter.ExpectAsk(false);  // Ana keeps the name
  w.prompter.ExpectAsk(true);   // Bo does not
  w.profile.ClearTagTeam(w.g, w.prompter);
  EXPECT_EQ(w.g.roster.tagteam, (List{"no", "Storm", "no", "Storm"}));
  EXPECT_EQ(w.prompter.Messages(), (std::vector<std::string>{"Bo's Tag Team is now 'None'."}));
  EXPECT_EQ(w.profile.tagteam, "None");
  EXPECT_TRUE(w.prompter.AllAnswered());
}

TEST(Profile, AlterEgosTheLastGroupWins) {
  ProfileWorld w;
  w.g.scenario = "Pack";
  // Entries are read in groups of four: {Vex, Masked V, -, -} and {Old Vex, -, Vex, Night V}. The
  // trailing lone "Vex" forms no group, and of the two groups holding Vex the later one is
  // returned.
  w.dir.WriteList("Data Packs/Pack/alteregos.tb1", {"Vex", "Masked V", "-", "-", "Old Vex", "-", "Vex", "Night V", "Vex"});
  w.Add({.name = "Vex"});
  w.Open("Vex");
  ASSERT_TRUE(w.profile.OpenEditor(w.g, w.folder));
  EXPECT_EQ(w.profile.alterEgos, (std::array<std::string, 4>{"Old Vex", "-", "Vex", "Night V"}));
  // Choosing slot 3 puts Night V in the ring name; choosing slot 1, a "-", leaves it unchanged.
  w.profile.ChooseAlterEgo(3);
  EXPECT_EQ(w.profile.edit.ringName, "Night V");
  w.profile.ChooseAlterEgo(1);
  EXPECT_EQ(w.profile.edit.ringName, "Night V");
  // An unknown name, or a game with no scenario, yields four dashes.
  EXPECT_EQ(FindAlterEgoGroup(w.g, w.folder, "Nobody"), (std::array<std::string, 4>{"-", "-", "-", "-"}));
  w.g.scenario = "";
  EXPECT_EQ(FindAlterEgoGroup(w.g, w.folder, "Vex"), (std::array<std::string, 4>{"-", "-", "-", "-"}));
}

TEST(Profile, EditChecksInOrder) {
  ProfileWorld w;
  w.Add({.name = "Vex"});
  w.Add({.name = "Rival", .promotion = "RIV"});
  w.g.roster.longname[1] = "Rival The Great";
  // Messages come in field order: ring name, long name, short name, description, finisher. A ring
  // or long name held by another worker in the pack is refused, as is a finisher starting with
  // "the"; this whitespace-only description draws no message.
  WorkerEdit e{.longName = "Rival The Great", .ringName = "Rival", .shortName = "", .desc = "  ", .finisher = "the Drop"};
  EXPECT_EQ(ValidateWorkerEdit(w.g, "Vex", e),
            (std::vector<std::string>{"The name Rival already exists in this Data Pack and cannot be used.",
                                      "The long name Rival The Great already exists in this Data Pack and cannot be used.",
                                      "Short name cannot be left blank.", "Finisher name should not start with 'the'."}));
  WorkerEdit empty{};
  EXPECT_EQ(ValidateWorkerEdit(w.g, "Vex", empty),
            (std::vector<std::string>{"Long name cannot be left blank.", "Normal name cannot be left blank.",
                                      "Short name cannot be left blank.", "Description cannot be left blank.",
                                      "Finisher name cannot be left blank."}));
  // "Theory" passes the finisher check, and "VEX" raises no clash for the worker named Vex.
  WorkerEdit fine{.longName = "Vex Long", .ringName = "VEX", .shortName = "V", .desc = "d", .finisher = "Theory"};
  EXPECT_TRUE(ValidateWorkerEdit(w.g, "Vex", fine).empty());
}

TEST(Profile, ARenameReachesEveryReference) {
  ProfileWorld w;
  const std::size_t i = w.Add({.name = "Vex"});
  w.Add({.name = "Ana"});
  // Vexley shares Vex's first letters, to show that only whole-name matches are renamed.
  w.Add({.name = "Vexley"});
  Game& g = w.g;
  g.roster.manager[1] = "Vex";
  AppendWinLossRow(g, "Vex", "Male");
  g.maindata[md::FeudWrestler3(4)] = "Vex";
  const std::size_t sing = w.Title("World", "U", "<TYP=SING>", "Vex");
  g.Championships[sing + c::RecordHolder] = "Vex";
  const std::size_t tag = w.Title("Tag", "M", "<TYP=TAG>", "Ana & Vex", "Ana", "Vex");
  const std::size_t team = w.Title("Tag 2", "M", "<TYP=TAG>", "The Storm", "Vex", "Ana");
  const std::size_t trio = w.Title("Trios", "M", "<TYP=TRIO>", "Vexley, Ana & Vex", "Vexley", "Ana", "Vex");
  w.P(prom::Owner) = "Vex";
  w.P(prom::OwnerTitle) = "Chairman";
  w.P(prom::Interviewer1) = "Vex";
  w.P(prom::SlotAnnouncer(4, 4)) = "Vex";
  // Three inbox records: a message from Vex, an offer from a rival naming Vex in EmailInfo2, and a
  // release request naming him in EmailInfo1.
  FileInboxRecord(g, {.FromText = "Vex", .SubjectText = "Welcome", .MsgPart3 = "Vex, Chairman"});
  FileInboxRecord(g, {.FromText = "KGW", .MsgType = "OFFER", .ExpireDays = "2", .EmailInfo1 = "RIV", .EmailInfo2 = "Vex"});
  FileInboxRecord(g, {.FromText = "Road Agent", .MsgPart1 = "Vex asks", .MsgType = "RELEASE", .ExpireDays = "6",
                      .EmailInfo1 = "Vex"});
  g.negotiations = {"Vex", "RIV", "100", "2", "June 2026", "Face", "4", "0", "0", "-"};
  g.turns = {"Vex", "Face", "Heel", "Mid", "no", "All"};
  g.indydates = {"Vex", "Sunday", "500"};
  g.indydates2 = {"Vex", "Sunday", "unavailable"};
  g.promrel.assign(promrel::kStride, "");
  // The used-names list holds names in angle brackets; only the exact <Vex> entry is expected to
  // change.
  g.promrel[promrel::BWorkersUsedNames] = "<Vex><Vexley>";
  g.titlehistory = {"World", "1 Jan", "Vex"};

  w.Open("Vex");
  ASSERT_TRUE(w.profile.OpenEditor(g, w.folder));
  w.profile.edit = {.longName = "Victor Vex", .ringName = "Victor", .shortName = "Vic", .desc = "Line one\r\nline two",
                    .finisher = "Vex Drop", .finisherType = "Submission", .picture = "None"};
  w.prompter.ExpectAsk(true);
  // Confirming asks once, applies the rename everywhere, and reports completion; the counter
  // becomes "1".
  ASSERT_TRUE(w.profile.ConfirmEditor(g, w.prompter));
  EXPECT_EQ(w.prompter.Messages().back(), "All changes completed.");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  EXPECT_EQ(g.roster.names[i], "Victor");
  EXPECT_EQ(g.roster.desc[i], "Line one line two");  // a pasted line break joins the lines
  // Finisher type "Submission" is stored as "s".
  EXPECT_EQ(g.roster.FinisherType[i], "s");
  EXPECT_EQ(w.profile.name, "Victor");
  EXPECT_EQ(g.WLNames.back(), "Victor");
  EXPECT_EQ(g.maindata[md::FeudWrestler3(4)], "Victor");
  const List& t = g.Championships;
  EXPECT_EQ(t[sing + c::Holder], "Victor");
  EXPECT_EQ(t[sing + c::RecordHolder], "Victor");
  EXPECT_EQ(t[tag + c::Holder], "Ana & Victor");
  EXPECT_EQ(t[tag + c::HolderMember2], "Victor");
  // A team-named tag title keeps its holder text and changes only the member field.
  EXPECT_EQ(t[team + c::Holder], "The Storm");
  EXPECT_EQ(t[team + c::HolderMember1], "Victor");
  EXPECT_EQ(t[trio + c::Holder], "Vexley, Ana & Victor");  // the partner with a longer name keeps it
  EXPECT_EQ(w.P(prom::Owner), "Victor");
  EXPECT_EQ(w.P(prom::Interviewer1), "Victor");
  EXPECT_EQ(w.P(prom::SlotAnnouncer(4, 4)), "Victor");
  // The sender and MsgPart3 of the first message follow the rename; record offsets are multiples
  // of inbox::kStride.
  EXPECT_EQ(g.newslist[inbox::FromText], "Victor");
  EXPECT_EQ(g.newslist[inbox::MsgPart3], "Victor, Chairman");
  EXPECT_EQ(g.newslist[inbox::kStride + inbox::EmailInfo2], "Victor");
  EXPECT_EQ(g.newslist[2 * inbox::kStride + inbox::EmailInfo1], "Victor");
  EXPECT_EQ(g.newslist[2 * inbox::kStride + inbox::MsgPart1], "Vex asks");  // written texts keep the old name
  EXPECT_EQ(g.negotiations[0], "Victor");
  EXPECT_EQ(g.turns[turns::Worker], "Victor");
  EXPECT_EQ(g.roster.manager[1], "Victor");
  EXPECT_EQ(g.indydates[0], "Victor");
  EXPECT_EQ(g.indydates2[0], "Victor");
  EXPECT_EQ(g.promrel[promrel::BWorkersUsedNames], "<Victor><Vexley>");
  // Title history keeps the old name.
  EXPECT_EQ(g.titlehistory[2], "Vex");
}

// A world where "no" and "Vacant" stand for nobody: an unmanaged rival, vacant titles of the
// player's promotion and of a rival's.
struct MarkerWorld : ProfileWorld {
  // Indices of the player's worker and the rival worker, and base indices of the three vacant
  // titles.
  std::size_t vex, rival;
  std::size_t ownBelt, rivalBelt, rivalTag;
  MarkerWorld() {
    vex = Add({.name = "Vex"});
    rival = Add({.name = "Rook", .promotion = "RIV"});
    g.roster.manager[vex] = g.roster.manager[rival] = "no";
    ownBelt = Title("World", "U", "<TYP=SING>", "Vacant");
    rivalBelt = Title("Rival World", "U", "<TYP=SING>", "Vacant", "", "", "", "RIV");
    rivalTag = Title("Rival Tag", "M", "<TYP=TAG>", "Vacant", "", "", "", "RIV");
    g.Championships[ownBelt + c::RecordHolder] = g.Championships[rivalBelt + c::RecordHolder] = "No Record Yet";
  }
  // The editor as the player uses it: open, type the ring name, confirm (and answer "Yes").
  bool Rename(const std::string& typed) {
    Open(g.roster.names[vex]);
    if (!profile.OpenEditor(g, folder)) return false;
    profile.edit = {.longName = "Vex Long", .ringName = typed, .shortName = "Vex", .desc = "A wrestler.",
                    .finisher = "Drop", .finisherType = "", .picture = "None"};
    prompter.lenient = true;  // "Proceed with all changes?" is answered only when it is asked
    prompter.ExpectAsk(true);
    return profile.ConfirmEditor(g, prompter);
  }
  // Checks that no "no" manager, "Vacant" holder or "No Record Yet" record holder was replaced by
  // a name.
  void ExpectNobodyClaimed(const std::string& label) {
    EXPECT_EQ(g.roster.manager[rival], "no") << label;
    EXPECT_EQ(g.roster.manager[vex], "no") << label;
    EXPECT_EQ(g.Championships[ownBelt + c::Holder], "Vacant") << label;
    EXPECT_EQ(g.Championships[rivalBelt + c::Holder], "Vacant") << label;
    EXPECT_EQ(g.Championships[rivalTag + c::Holder], "Vacant") << label;
    EXPECT_EQ(g.Championships[ownBelt + c::RecordHolder], "No Record Yet") << label;
    EXPECT_EQ(g.Championships[rivalBelt + c::RecordHolder], "No Record Yet") << label;
  }
};

// Renaming a wrestler to "no" and then to "Zed" made Zed the manager of every unmanaged worker;
// "Vacant" then "Zed" made him the holder of every vacant title, "No Record Yet" then "Zed" the
// record holder of every singles title without a record. Every word the rules compare a name
// field against is refused, typed as the box returns it, and the next rename claims nothing.
TEST(Profile, AMarkerRingNameIsRefusedSoTheNextRenameClaimsNothing) {
  // typed is what the box returns; word is the trimmed form the refusal message quotes.
  struct Case { std::string typed; const char* word; };
  const Case cases[] = {
      {"no", "no"},                         // a worker's manager, stable and tag team
      {"None\r\n", "None"},                 // no manager shown, no Big Show, no title at stake
      {"NA", "NA"},                         // no owner, no talk show segment
      {"N/A", "N/A"},                       // a finish script's "any" figure
      {"-", "-"},                           // no brand name, no Big Show name
      {"Vacant", "Vacant"},                 // a title without a holder
      {"No Record Yet", "No Record Yet"},   // a title without a record holder
      {" No Record Yet ", "No Record Yet"},
      {"No Record\r\nYet", "No Record Yet"},  // a pasted line break joins the words
      {TypedFromUtf8("No\xC2\xA0Record Yet"), "No Record Yet"},  // a pasted no-break space
      {"Free Agent", "Free Agent"},         // a worker without an employer
      {"Any", "Any"},                       // the search and finish choices of every entry
      {"All", "All"},                       // both brands
      {"Both Brands", "Both Brands"},
      {"Make No Changes", "Make No Changes"},
      {"Unknown", "Unknown"},
      {"No Image", "No Image"},
      {"Unused", "Unused"},
      {"Auto", "Auto"},                     // a match winner the game decides
      {"House Show\r\n", "House Show"},     // a day's show that is no weekly show
  };
  // Each case refuses the marker, with the name left as Vex and a message quoting the trimmed
  // word. It then renames to Zed, checking that no marker-valued field was turned into Zed.
  for (const Case& cs : cases) {
    MarkerWorld w;
    EXPECT_FALSE(w.Rename(cs.typed)) << cs.word;
    EXPECT_EQ(w.g.roster.names[w.vex], "Vex") << cs.word;
    ASSERT_FALSE(w.prompter.Messages().empty()) << cs.word;
    // Line ends are stripped, blanks trimmed, and an inner line break or no-break space becomes
    // one space before the word is compared.
    EXPECT_EQ(w.prompter.Messages()[0], std::string("Normal name cannot be \"") + cs.word +
                                            "\": the game uses that word with a meaning of its own. Please choose "
                                            "another name.");
    ASSERT_TRUE(w.Rename("Zed")) << cs.word;
    EXPECT_EQ(w.g.roster.names[w.vex], "Zed") << cs.word;
    w.ExpectNobodyClaimed(cs.word);
  }
}

// The ring name box as the screen delivers it (Windows-1252): each hostile name with its outcome.
TEST(Profile, RingNameBoxTakesHostileNames) {
  // label names the case, typed is the box text, stored is the expected roster name, and refusal
  // is a message fragment, or nullptr when the rename succeeds.
  struct Case { const char* label; std::string typed; const char* stored; const char* refusal; };
  // The marker check is case-sensitive (VACANT is accepted). A name that is only line breaks
  // counts as blank, and a character outside Windows-1252 is refused. ë is stored as one
  // Windows-1252 byte.
  const Case cases[] = {
      {"Vacant", "Vacant", "Vex", "Normal name cannot be \"Vacant\": the game uses that word"},
      {"no with a pasted line end", "no\r\n", "Vex", "Normal name cannot be \"no\""},
      {"marker in capitals is a name", "VACANT", "VACANT", nullptr},
      {"NA", "NA", "Vex", "Normal name cannot be \"NA\""},
      {"dash", " - ", "Vex", "Normal name cannot be \"-\""},
      {"Any", "Any", "Vex", "cannot be \"Any\""},
      {"All", "All", "Vex", "cannot be \"All\""},
      {"line breaks only", "\r\n", "Vex", "Normal name cannot be left blank."},
      {"outside Windows-1252", TypedFromUtf8("Ryu \xE5\xA4\xA9"), "Vex", "holds a character the game cannot store"},
      {"pasted line end", "Zed\r\n", "Zed", nullptr},
      {"line break inside", "Zed\nRivers", "Zed Rivers", nullptr},
      {"blanks", "  Zed  ", "Zed", nullptr},
      {"accented", TypedFromUtf8("Zo\xC3\xAB"), "Zo\xEB", nullptr},
  };
  for (const Case& c : cases) {
    MarkerWorld w;
    EXPECT_EQ(w.Rename(c.typed), c.refusal == nullptr) << c.label;
    EXPECT_EQ(w.g.roster.names[w.vex], c.stored) << c.label;
    if (c.refusal) {
      ASSERT_FALSE(w.prompter.Messages().empty()) << c.label;
      EXPECT_NE(w.prompter.Messages()[0].find(c.refusal), std::string::npos) << c.label << ": " << w.prompter.Messages()[0];
    }
    w.ExpectNobodyClaimed(c.label);
  }
}

// A pack may already hold a worker under a marker word; renaming him never rewrites what means
// nobody, nor does a rename to one.
TEST(Profile, TheWorldWideRenameNeverMatchesAMarker) {
  // RenameWorker is called directly, without the editor's checks, both from each marker and to it.
  for (const char* marker : {"no", "Vacant", "", "None", "No Record Yet"}) {
    MarkerWorld w;
    RenameWorker(w.g, marker, "Zed");
    RenameWorker(w.g, "Vex", marker);
    w.ExpectNobodyClaimed(marker);
  }
}

// A pending offer holds its worker's name in one field only. Renaming a wrestler to a word that
// another field holds, and back, rewrote that field of every offer: a rival's initials moved the
// offer to another promotion, "Face" changed its disposition, "5000" its wages.
TEST(Profile, ARenameReachesOnlyTheWorkerOfAnOffer) {
  namespace ng = negotiation;
  // Offer fields in order: worker, promotion, wages, and further fields holding the disposition
  // "Face"; ng::WorkerName is the only name field.
  const List rookOffer = {"Rook", "RIV", "5000", "2", "June 2026", "Face", "0", "3", "0", "-"};
  struct Case { const char* label; const char* word; };
  const Case cases[] = {{"a rival's initials", "RIV"}, {"a disposition", "Face"}, {"wages", "5000"}};
  // Each word matches a non-name field of Rook's offer. Renaming to it and back to Zed must change
  // only Vex's WorkerName and leave Rook's record untouched.
  for (const Case& cs : cases) {
    MarkerWorld w;
    List vexOffer = rookOffer;
    vexOffer[ng::WorkerName] = "Vex";
    w.g.negotiations = rookOffer;
    w.g.negotiations.insert(w.g.negotiations.end(), vexOffer.begin(), vexOffer.end());
    ASSERT_TRUE(w.Rename(cs.word)) << cs.label;
    EXPECT_EQ(w.g.negotiations[ng::kStride + ng::WorkerName], cs.word) << cs.label;  // his offer follows him
    ASSERT_TRUE(w.Rename("Zed")) << cs.label;
    vexOffer[ng::WorkerName] = "Zed";
    List want = rookOffer;
    want.insert(want.end(), vexOffer.begin(), vexOffer.end());
    EXPECT_EQ(w.g.negotiations, want) << cs.label;
  }
}

TEST(Profile, TriosHolderPatterns) {
  struct Case { const char* holder; const char* want; };
  // The member field always follows the rename. The holder text changes where Vex stands between
  // commas, spaces, " & " or " and ", and stays unchanged for "Team Vex" and "[Vex".
  const Case cases[] = {
      {"Ana,Vex Bo", "Ana,Victor Bo"},     {"Ana Vex & Bo", "Ana Victor & Bo"}, {"Ana & Vex", "Ana & Victor"},
      {"Ana and Vex", "Ana and Victor"},   {"Vex and Ana", "Victor and Ana"},   {"Vex,Ana", "Victor,Ana"},
      {"Vex & Ana", "Victor & Ana"},       {"Team Vex", "Team Vex"},            {"[Vex", "[Vex"},
  };
  for (const Case& cs : cases) {
    ProfileWorld w;
    const std::size_t b = w.Title("Trios", "M", "<TYP=TRIO>", cs.holder, "Ana", "Vex", "Bo");
    RenameWorker(w.g, "Vex", "Victor");
    EXPECT_EQ(w.g.Championships[b + c::Holder], cs.want) << cs.holder;
    EXPECT_EQ(w.g.Championships[b + c::HolderMember2], "Victor");
  }
  // A name holding "[" still has its member field renamed.
  ProfileWorld w;  // a malformed pattern in the name never stops the rename
  const std::size_t b = w.Title("Trios", "M", "<TYP=TRIO>", "Ana & [Vex", "Ana", "[Vex", "Bo");
  RenameWorker(w.g, "[Vex", "Victor");
  EXPECT_EQ(w.g.Championships[b + c::HolderMember2], "Victor");
}

}  // namespace
}  // namespace tb
