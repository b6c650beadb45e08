/*
 * Tests the participants step of the booking wizard, along with the helpers that name a side from
 * its members' tag teams and stables. TagTeamName, TriosName and SuggestTeamName are checked
 * first, on small rosters built by AddWorker and TeamRoster. The Participants fixture then builds
 * a card, a name-sorted worker grid and a booking model. Begin puts the model in the state the
 * stipulation step leaves, and clicks go through ParticipantClicked, WinnerClicked and
 * WinTypeClicked. Side-name prompts use a FakePrompter, which answers queued inputs in order and
 * records every box it shows. Tests call SetUp again to restart a booking from the same data.
 */
#include "shows/booking_participants_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "data/card.h"
#include "data/game.h"
#include "data/stipulations.h"
#include "shows/booking_model.h"
#include "shows/show_screens_model.h"
#include "support/fakes.h"
#include "world/championship.h"

namespace tb {
namespace {

using Names = std::vector<std::string>;

// Append adds one row, and back() on names, gender, tagteam and stable must all address that new
// row. "no" is the value that means no team or stable in every case below.
void AddWorker(Roster& r, const std::string& name, const std::string& gender, const std::string& tagteam = "no",
               const std::string& stable = "no") {
  r.Append({});
  r.names.back() = name;
  r.gender.back() = gender;
  r.tagteam.back() = tagteam;
  r.stable.back() = stable;
}

// ---- Team names ---------------------------------------------------------------------------------

// A, B, C, D, E: the members under test; their teams are set per case.
struct TeamCase {
  // Entry i of each list belongs to member i: A, B, C and so on. stables may be shorter than
  // tagteams.
  Names tagteams, stables;
  std::string expected;
};

// tagteams sets how many workers exist, at most five because members has five names. A stable past
// the end of stables reads as "no".
Roster TeamRoster(const Names& tagteams, const Names& stables) {
  Roster r;
  const Names members = {"A", "B", "C", "D", "E"};
  for (std::size_t i = 0; i < tagteams.size(); ++i)
    AddWorker(r, members[i], "Male", tagteams[i], i < stables.size() ? stables[i] : "no");
  return r;
}

// Two members sharing tag team "X" give "X". Otherwise the two names are joined in argument order,
// even when the pair shares a stable.
TEST(TeamNames, PairIsTheSharedTagTeamElseBothNames) {
  const std::vector<TeamCase> cases = {
      {{"X", "X"}, {}, "X"},
      {{"no", "no"}, {}, "A & B"},
      {{"X", "Y"}, {}, "A & B"},
      {{"X", "no"}, {"S", "S"}, "A & B"},  // a shared stable does not name a pair
  };
  for (const auto& c : cases) {
    Roster r = TeamRoster(c.tagteams, c.stables);
    EXPECT_EQ(TagTeamName(r, "A", "B"), c.expected) << c.tagteams[0] << "/" << c.tagteams[1];
  }
  // Swapping the arguments swaps the names: "B & A".
  Roster r = TeamRoster({"no", "no"}, {});
  EXPECT_EQ(TagTeamName(r, "B", "A"), "B & A");
  // Names the roster does not know never share a team (no empty side name).
  EXPECT_EQ(TagTeamName(r, "Nobody", "Stranger"), "Nobody & Stranger");
}

// The cases in order: a stable shared by all three wins over a shared team. A team shared by all
// three names the side when only two share the stable. When only two share a team, the odd member
// comes first, e.g. {T,no,T} gives "B & T". With no team shared, all three names are listed.
TEST(TeamNames, TriosFollowsStableThenTeamThenOddMemberFirst) {
  const std::vector<TeamCase> cases = {
      {{"T", "T", "T"}, {"S", "S", "S"}, "S"},
      {{"T", "T", "T"}, {"S", "S", "no"}, "T"},
      {{"T", "T", "no"}, {}, "C & T"},
      {{"T", "no", "T"}, {}, "B & T"},
      {{"no", "T", "T"}, {}, "A & T"},
      {{"no", "no", "no"}, {"S", "S", "no"}, "A, B & C"},
      {{"no", "no", "no"}, {"no", "no", "no"}, "A, B & C"},
  };
  for (const auto& c : cases) {
    Roster r = TeamRoster(c.tagteams, c.stables);
    EXPECT_EQ(TriosName(r, "A", "B", "C"), c.expected) << c.expected;
  }
  // An empty roster knows nobody, so the names are listed.
  Roster none;
  EXPECT_EQ(TriosName(none, "A", "B", "C"), "A, B & C");
}

// A team name takes the place of its first member and its other members drop out. For {X,no,X,Y},
// A becomes X, C goes, and B and D follow: "X, B and D". In the last case B and D share Y, giving
// "A, Y and C". Three of four in stable S does not name the side.
TEST(TeamNames, SuggestionForSidesOfFourAndFive) {
  const std::vector<TeamCase> cases = {
      {{"X", "X", "Y", "Y"}, {"S", "S", "S", "S"}, "S"},
      {{"X", "no", "X", "Y"}, {}, "X, B and D"},
      {{"X", "X", "Y", "Y"}, {}, "X and Y"},
      {{"X", "X", "X", "X", "X"}, {"S1", "S2", "S3", "S4", "S5"}, "X"},
      {{"no", "no", "no", "no", "no"}, {}, "A, B, C, D and E"},
      {{"no", "no", "no", "no"}, {"no", "no", "no", "no"}, "A, B, C and D"},
      {{"X", "Y", "Z", "Y"}, {"S", "S", "S", "no"}, "A, Y and C"},
  };
  const Names all = {"A", "B", "C", "D", "E"};
  for (const auto& c : cases) {
    Roster r = TeamRoster(c.tagteams, c.stables);
    // Passes the first tagteams.size() names, so the side matches the roster that was built.
    EXPECT_EQ(SuggestTeamName(r, Names(all.begin(), all.begin() + static_cast<long>(c.tagteams.size()))),
              c.expected);
  }
}

// ---- The steps ----------------------------------------------------------------------------------

// A card being booked in slot 2 (base 20) with a grid of men and women; tag teams and stables
// chosen so that every way of naming a side shows.
class Participants : public ::testing::Test {
 public:
  Game g;
  ShowScreens shows;
  test::FakePrompter p;
  // b is a reference into shows. Assigning a new ShowScreens in SetUp replaces the contents but
  // keeps the object, so b stays valid.
  BookingModel& b = shows.booking;

  // Every member is reset by assignment, so a test can call SetUp mid-way to start a fresh booking
  // with an unbooked grid.
  void SetUp() override {
    g = Game{};
    shows = ShowScreens{};
    p = test::FakePrompter{};
    g.matches.assign(card::kEntries, "");
    // 20 is the base of slot 2. Entry 20 holds the slot number, and Field reads from this same
    // base.
    g.show.thismatchnum = 20;
    g.matches[20] = "2";
    // Men: Ace and Bo are the team "Iron Pact"; Cy, Dax and Eli form the stable "Night Court".
    for (const auto& [name, team, stable] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Ace Marlow", "Iron Pact", "no"}, {"Bo Kestrel", "Iron Pact", "no"},
             {"Cy Dunmore", "no", "Night Court"}, {"Dax Holloway", "no", "Night Court"},
             {"Eli Ranger", "no", "Night Court"}, {"Finn Ardent", "no", "no"}, {"Gus Tallow", "no", "no"},
             {"Hal Corvin", "no", "no"}, {"Ike Sorrel", "no", "no"}, {"Jax Wren", "no", "no"}})
      AddWorker(g.roster, name, "Male", team, stable);
    for (const auto& name : Names{"Ada Flint", "Bea Storm", "Cora Vale", "Dee Lark", "Eva Thorn", "Fay Quill"})
      AddWorker(g.roster, name, "Female");
    // Every worker starts unbooked. Sorting by name makes candidate lists alphabetical; the men
    // and women lists in the first test depend on this.
    for (std::size_t i = 0; i < g.roster.size(); ++i) b.workers.push_back({g.roster.names[i], g.roster.gender[i], "No"});
    std::sort(b.workers.begin(), b.workers.end(), [](auto& x, auto& y) { return x.name < y.name; });
    b.titlename = "None";
    b.stipulation = "None";
    // The title at stake is looked up under this promotion. Switching it to "RIV" drops the
    // champion marks further down.
    b.PromotionCombo = "ZWA";
  }

  // The state the stipulation step leaves for a match type.
  void Begin(const std::string& type) {
    b.matchtype = type;
    // FindMatchType compares names exactly and returns nullptr for an unknown name, so type must
    // be spelt as in the table.
    b.ParticipantsNeeded = FindMatchType(type)->ParticipantsNeeded;
    // The counters start at zero, so the first pick fills position 1. OfferParticipants then lists
    // the candidates for that position.
    b.ParticipantsChosen = 0;
    b.ChampionsChosen = 0;
    b.step = WizardStep::Participants;
    OfferParticipants(g, b);
  }
  void Pick(const std::string& entry) { ParticipantClicked(g, shows, p, entry); }
  void PickAll(const Names& names) { for (const auto& n : names) Pick(n); }
  const std::string& Field(std::size_t offset) const { return g.matches[20 + offset]; }
  // Returns "?" for a name outside the grid, so a misspelt name cannot pass as "No".
  std::string Booked(const std::string& name) const {
    for (const auto& w : b.workers) if (w.name == name) return w.booked;
    return "?";
  }
  // holders[0] goes to Holder and holders[1..3] to HolderMember1..3. Any names after the fourth
  // are dropped. For a tag title, Holder carries the team's combined name.
  void AddTitle(const std::string& name, const std::string& tags, const Names& holders) {
    std::size_t base = g.Championships.size();
    g.Championships.resize(base + championships::kStride);
    g.Championships[base + championships::Promotion] = "ZWA";
    g.Championships[base + championships::Name] = name;
    g.Championships[base + championships::Tags] = tags;
    g.Championships[base + championships::Holder] = holders.size() > 0 ? holders[0] : "";
    for (std::size_t i = 1; i < holders.size() && i < 4; ++i)
      g.Championships[base + championships::HolderMember1 + i - 1] = holders[i];
  }
  void AddStipulation(const std::string& type, const std::string& name, const std::string& dq) {
    std::size_t base = g.stipulations.size();
    // The new fields keep the default empty string; only type, name and the DQ flag are set.
    g.stipulations.resize(base + stipulations::kStride);
    g.stipulations[base + stipulations::MatchType] = type;
    g.stipulations[base + stipulations::Name] = name;
    g.stipulations[base + stipulations::DqAllowed] = dq;
  }
};

TEST_F(Participants, CandidatesFollowTheGenderOfEachPositionAndSkipBookedWorkers) {
  // Positions 1 to 6 of this type want M, M, F, M, M, F. Position 1 offers every man.
  Begin("Intergender 6 Person Tag");
  const Names men = {"Ace Marlow", "Bo Kestrel", "Cy Dunmore", "Dax Holloway", "Eli Ranger", "Finn Ardent",
                     "Gus Tallow", "Hal Corvin", "Ike Sorrel", "Jax Wren"};
  const Names women = {"Ada Flint", "Bea Storm", "Cora Vale", "Dee Lark", "Eva Thorn", "Fay Quill"};
  EXPECT_EQ(b.List1, men);
  const Names picks = {"Bo Kestrel", "Ace Marlow", "Cora Vale", "Jax Wren", "Cy Dunmore"};
  const std::string wanted = "MFMMF";  // positions 2..6
  for (std::size_t i = 0; i < picks.size(); ++i) {
    Pick(picks[i]);
    const Names& pool = wanted[i] == 'M' ? men : women;
    Names expected;
    for (const auto& n : pool)
      if (std::find(picks.begin(), picks.begin() + static_cast<long>(i) + 1, n) == picks.begin() + static_cast<long>(i) + 1)
        expected.push_back(n);
    EXPECT_EQ(b.List1, expected) << "position " << i + 2;
  }
  for (const auto& n : picks) EXPECT_EQ(Booked(n), "Yes") << n;
  EXPECT_EQ(Booked("Dax Holloway"), "No");
}

TEST_F(Participants, EmptyCandidateListWaitsAndIgnoresStrayClicks) {
  // Booking every woman first leaves a women's match with no candidates.
  for (auto& w : b.workers) if (w.gender == "Female") w.booked = "Yes";
  Begin("Women's Match");
  EXPECT_TRUE(b.List1.empty());
  // A name missing from List1 changes no count and writes no field.
  Pick("Ada Flint");  // not offered: nothing happens
  EXPECT_EQ(b.ParticipantsChosen, 0);
  EXPECT_EQ(Field(card::Participant(1)), "");
}

TEST_F(Participants, HoldersOfTheTitleAtStakeAreMarkedAndStoredPlain) {
  AddTitle("Zenith Tag Titles", "<GEN=M><TYP=TAG><TITLE>", {"Ace Marlow & Bo Kestrel", "Ace Marlow", "Bo Kestrel"});
  b.titlename = "Zenith Tag Titles";
  Begin("Tag Team");
  // Holders of the title at stake carry the champion mark in the list.
  EXPECT_EQ(b.List1[0], "Ace Marlow (CHAMPION)");
  EXPECT_EQ(b.List1[1], "Bo Kestrel (CHAMPION)");
  EXPECT_EQ(b.List1[2], "Cy Dunmore");

  Pick("Bo Kestrel (CHAMPION)");
  // The mark is removed before the name is stored in the card and in the line-up.
  EXPECT_EQ(Field(card::Participant(1)), "Bo Kestrel");
  EXPECT_EQ(b.Label20, "Bo Kestrel");
  EXPECT_EQ(Booked("Bo Kestrel"), "Yes");
  EXPECT_EQ(b.ChampionsChosen, 1);
  EXPECT_EQ(b.List1[0], "Ace Marlow (CHAMPION)");  // the other holder is still marked
  PickAll({"Ace Marlow (CHAMPION)", "Cy Dunmore", "Dax Holloway"});
  EXPECT_EQ(b.ChampionsChosen, 2);
  EXPECT_EQ(Field(card::Participant(2)), "Ace Marlow");
}

// Singles marks only Holder. Trios marks the three HolderMember fields but not Holder. "Vacant"
// matches no worker. A title with no TYP tag marks nobody. A women's holder is never a candidate
// in a men's 6 Way.
TEST_F(Participants, WhoIsMarkedDependsOnTheTitleType) {
  struct Case { std::string tags; Names holders; Names marked; };
  const std::vector<Case> cases = {
      {"<GEN=M><TYP=SING>", {"Cy Dunmore", "Ace Marlow", "Bo Kestrel"}, {"Cy Dunmore"}},
      {"<GEN=M><TYP=TRIO>", {"Ace Marlow", "Cy Dunmore", "Dax Holloway", "Eli Ranger"},
       {"Cy Dunmore", "Dax Holloway", "Eli Ranger"}},  // the Holder field of a trios title is not a wrestler
      {"<GEN=M><TYP=SING>", {"Vacant"}, {}},
      {"<GEN=M>", {"Cy Dunmore", "Ace Marlow"}, {}},  // no type: nobody
      {"<GEN=F><TYP=SING>", {"Ada Flint"}, {}},       // a holder of the other gender is not a candidate
  };
  for (const auto& c : cases) {
    g.Championships.clear();
    AddTitle("Crown", c.tags, c.holders);
    b.titlename = "Crown";
    Begin("6 Way");
    Names marked;
    for (const auto& e : b.List1)
      if (e.ends_with(kChampionMark)) marked.push_back(e.substr(0, e.size() - std::string(kChampionMark).size()));
    EXPECT_EQ(marked, c.marked) << c.tags;
  }
  // "None" at stake marks nobody even when a title names the candidate.
  g.Championships.clear();
  AddTitle("Crown", "<GEN=M><TYP=SING>", {"Cy Dunmore"});
  b.titlename = "None";
  Begin("Singles");
  EXPECT_EQ(std::count_if(b.List1.begin(), b.List1.end(), [](auto& e) { return e.ends_with(kChampionMark); }), 0);
  // A title of another promotion under the same name is not the one at stake.
  b.titlename = "Crown";
  b.PromotionCombo = "RIV";
  Begin("Singles");
  EXPECT_EQ(std::count_if(b.List1.begin(), b.List1.end(), [](auto& e) { return e.ends_with(kChampionMark); }), 0);
}

// Cases: Singles has two sides of one; the handicap match has sides of two and one; the 3 Way Tag
// Team has three pairs; the 6 Way has six singles. "- vs -" goes before the first member of each
// side after the first.
TEST_F(Participants, LineUpPutsTheSeparatorBeforeEachNewSide) {
  struct Case { std::string type; Names picks; std::string lineUp; };
  const std::string n = "\r\n";
  const std::vector<Case> cases = {
      {"Singles", {"Ace Marlow", "Bo Kestrel"}, "Ace Marlow" + n + "- vs -" + n + "Bo Kestrel"},
      {"2 on 1 Handicap Match", {"Ace Marlow", "Bo Kestrel", "Cy Dunmore"},
       "Ace Marlow" + n + "Bo Kestrel" + n + "- vs -" + n + "Cy Dunmore"},
      {"3 Way Tag Team", {"Ace Marlow", "Bo Kestrel", "Cy Dunmore", "Dax Holloway", "Eli Ranger", "Finn Ardent"},
       "Ace Marlow" + n + "Bo Kestrel" + n + "- vs -" + n + "Cy Dunmore" + n + "Dax Holloway" + n + "- vs -" + n +
           "Eli Ranger" + n + "Finn Ardent"},
      {"6 Way", {"Ace Marlow", "Bo Kestrel", "Cy Dunmore", "Dax Holloway", "Eli Ranger", "Finn Ardent"},
       "Ace Marlow" + n + "- vs -" + n + "Bo Kestrel" + n + "- vs -" + n + "Cy Dunmore" + n + "- vs -" + n +
           "Dax Holloway" + n + "- vs -" + n + "Eli Ranger" + n + "- vs -" + n + "Finn Ardent"},
  };
  for (const auto& c : cases) {
    // A fresh SetUp per case frees the workers the last case booked.
    SetUp();
    // The old text must not survive into the new line-up.
    b.Label20 = "left over";
    Begin(c.type);
    PickAll(c.picks);
    EXPECT_EQ(b.Label20, c.lineUp) << c.type;
  }
}

TEST_F(Participants, CompletionNamesPairsAndOffersWinners) {
  Begin("4 Way Tag Team");
  PickAll({"Ace Marlow", "Bo Kestrel", "Cy Dunmore", "Dax Holloway", "Hal Corvin", "Eli Ranger", "Finn Ardent",
           "Gus Tallow"});
  // The eighth pick completes the match and moves the step to Winners. List1 holds "Auto" and then
  // one entry per side.
  EXPECT_EQ(b.step, WizardStep::Winners);
  // Ace and Bo share "Iron Pact". The other pairs keep pick order, e.g. "Hal Corvin & Eli Ranger"
  // rather than alphabetical order.
  EXPECT_EQ(b.List1, (Names{"Auto", "Iron Pact", "Cy Dunmore & Dax Holloway", "Hal Corvin & Eli Ranger",
                            "Finn Ardent & Gus Tallow"}));
  EXPECT_EQ(Field(card::TeamName(1)), "Iron Pact");
  EXPECT_EQ(Field(card::TeamName(4)), "Finn Ardent & Gus Tallow");
  EXPECT_EQ(Field(card::Participant(8)), "Gus Tallow");
  // Only eight of the participant fields are filled for eight picks.
  EXPECT_EQ(Field(card::Participant(9)), "");

  SetUp();
  Begin("2 on 1 Handicap Match");
  PickAll({"Bo Kestrel", "Ace Marlow", "Cy Dunmore"});
  // The pair gets its team name even though Bo was picked before Ace. The single side is listed
  // under its worker, and its team-name field stays empty.
  EXPECT_EQ(b.List1, (Names{"Auto", "Iron Pact", "Cy Dunmore"}));
  EXPECT_EQ(Field(card::TeamName(1)), "Iron Pact");
  EXPECT_EQ(Field(card::TeamName(2)), "");
  EXPECT_TRUE(p.shown.empty());
}

TEST_F(Participants, SidesOfThreeAreNamedWithoutAPrompt) {
  Begin("6 Man Tag");
  PickAll({"Cy Dunmore", "Dax Holloway", "Eli Ranger", "Ace Marlow", "Finn Ardent", "Bo Kestrel"});
  EXPECT_EQ(Field(card::TeamName(1)), "Night Court");
  // Ace and Bo share Iron Pact and Finn shares nothing, so the odd member comes first. Winner
  // entries for sides of three read "<first member>'s Team".
  EXPECT_EQ(Field(card::TeamName(2)), "Finn Ardent & Iron Pact");
  EXPECT_EQ(b.List1, (Names{"Auto", "Cy Dunmore's Team", "Ace Marlow's Team"}));
  EXPECT_TRUE(p.shown.empty());
}

TEST_F(Participants, SidesOfFourAndFiveAreAskedOfThePlayer) {
  Begin("8 Man Tag");
  // Answers are used in the order queued: the first for Team 1, the second for Team 2.
  p.ExpectInput("The Long Night");
  p.ExpectInput(std::nullopt);  // Cancel
  PickAll({"Ace Marlow", "Finn Ardent", "Bo Kestrel", "Gus Tallow", "Cy Dunmore", "Dax Holloway", "Eli Ranger",
           "Hal Corvin"});
  ASSERT_EQ(p.shown.size(), 2u);
  EXPECT_EQ(p.shown[0].text, "Please choose the name for Team 1");
  // The suggestion uses SuggestTeamName on the side in pick order. Iron Pact takes Ace's place and
  // Finn and Gus follow.
  EXPECT_EQ(p.shown[0].initial, "Iron Pact, Finn Ardent and Gus Tallow");
  EXPECT_EQ(p.shown[1].text, "Please choose the name for Team 2");
  EXPECT_EQ(p.shown[1].initial, "Cy Dunmore, Dax Holloway, Eli Ranger and Hal Corvin");
  EXPECT_EQ(Field(card::TeamName(1)), "The Long Night");
  // Cancel names the side after its first member.
  EXPECT_EQ(Field(card::TeamName(2)), "Cy Dunmore's Team");
  // Winner entries use the first member's name even when a name was typed.
  EXPECT_EQ(b.List1, (Names{"Auto", "Ace Marlow's Team", "Cy Dunmore's Team"}));

  // An emptied field counts as Cancel; typed line breaks are dropped; the same name twice is kept.
  SetUp();
  Begin("10 Man Tag");
  p.ExpectInput("");
  p.ExpectInput("Twin\r\nFlames");
  PickAll({"Ace Marlow", "Bo Kestrel", "Cy Dunmore", "Dax Holloway", "Eli Ranger", "Finn Ardent", "Gus Tallow",
           "Hal Corvin", "Ike Sorrel", "Jax Wren"});
  EXPECT_EQ(Field(card::TeamName(1)), "Ace Marlow's Team");
  // The CR LF pair comes out as one space in the stored name.
  EXPECT_EQ(Field(card::TeamName(2)), "Twin Flames");
  EXPECT_EQ(b.List1, (Names{"Auto", "Ace Marlow's Team", "Finn Ardent's Team"}));
  // An empty answer ends that prompt without asking again, so both queued answers are used.
  EXPECT_TRUE(p.AllAnswered());

  SetUp();
  Begin("10 Man Tag");
  // An answer holding only a line break leaves nothing and counts as Cancel.
  p.ExpectInput("\n");
  p.ExpectInput("Same");
  PickAll({"Ace Marlow", "Bo Kestrel", "Cy Dunmore", "Dax Holloway", "Eli Ranger", "Finn Ardent", "Gus Tallow",
           "Hal Corvin", "Ike Sorrel", "Jax Wren"});
  EXPECT_EQ(Field(card::TeamName(1)), "Ace Marlow's Team");  // nothing left once the line break goes

  // A side called "Vacant" or "None" would read as no side: refused, and the box asks again.
  SetUp();
  Begin("8 Man Tag");
  for (const char* typed : {"Vacant", "None\r\n", "Dawn \xE5\xA4\xA9", "Dawn Patrol", "Dusk Patrol"})
    p.ExpectInput(typed);
  PickAll({"Ace Marlow", "Bo Kestrel", "Cy Dunmore", "Dax Holloway", "Eli Ranger", "Finn Ardent", "Gus Tallow",
           "Hal Corvin"});
  // Holds only the message texts, not the name prompts.
  const Names shown = p.Messages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[0].find("Team name cannot be \"Vacant\""), std::string::npos) << shown[0];
  // The trailing line break is dropped before the check, so "None\r\n" reads as "None".
  EXPECT_NE(shown[1].find("Team name cannot be \"None\""), std::string::npos) << shown[1];
  EXPECT_NE(shown[2].find("holds a character the game cannot store"), std::string::npos) << shown[2];
  EXPECT_EQ(Field(card::TeamName(1)), "Dawn Patrol");
  EXPECT_EQ(Field(card::TeamName(2)), "Dusk Patrol");
  EXPECT_TRUE(p.AllAnswered());
}

// ---- Winner and win type ------------------------------------------------------------------------

TEST_F(Participants, WinnerOfAMultiPersonTagIsTheSideNameNotTheChoice) {
  // The "None" row for this type forbids a disqualification, so no win type is asked.
  AddStipulation("8 Man Tag", "None", "No");
  Begin("8 Man Tag");
  p.ExpectInput("Dawn Patrol");
  p.ExpectInput("Dusk Patrol");
  PickAll({"Ace Marlow", "Bo Kestrel", "Cy Dunmore", "Dax Holloway", "Eli Ranger", "Finn Ardent", "Gus Tallow",
           "Hal Corvin"});
  // The winner entry reads "Eli Ranger's Team", but the side's typed name is stored as the winner.
  WinnerClicked(g, shows, p, "Eli Ranger's Team");
  EXPECT_EQ(b.winners, "Dusk Patrol");
  EXPECT_EQ(b.wintype, "Auto");
}

TEST_F(Participants, WinTypeIsAskedOnlyWhereTheStipulationAllowsADisqualification) {
  struct Case { std::string stipulation, winner; bool asked; };
  // "Auto" never asks. Otherwise the row for the match type and stipulation decides. With no row,
  // such as "Ladder", no disqualification is allowed.
  const std::vector<Case> cases = {
      {"None", "Auto", false},       // "Auto" never asks
      {"None", "Bo Kestrel", true},  // the "None" row of the type decides
      {"Cage", "Bo Kestrel", false},
      {"Ladder", "Bo Kestrel", false},  // no row: no disqualification, the match can always be booked
  };
  for (const auto& c : cases) {
    SetUp();
    AddStipulation("Singles", "None", "Yes");
    AddStipulation("Singles", "Cage", "No");
    b.stipulation = c.stipulation;
    Begin("Singles");
    PickAll({"Ace Marlow", "Bo Kestrel"});
    EXPECT_EQ(b.List1, (Names{"Auto", "Ace Marlow", "Bo Kestrel"}));
    WinnerClicked(g, shows, p, c.winner);
    EXPECT_EQ(b.winners, c.winner);
    if (c.asked) {
      EXPECT_EQ(b.step, WizardStep::WinType) << c.stipulation;
      EXPECT_EQ(b.List1, (Names{"Auto", "Normal", "DQ"}));
      // The win type stays empty until it is clicked.
      EXPECT_EQ(b.wintype, "");
      WinTypeClicked(shows, "DQ");
      EXPECT_EQ(b.wintype, "DQ");
    } else {
      EXPECT_EQ(b.step, WizardStep::Winners) << c.stipulation;
      EXPECT_EQ(b.wintype, "Auto") << c.stipulation;
    }
  }
}

TEST_F(Participants, ChoicesThatWereNotOfferedChangeNothing) {
  AddStipulation("Singles", "None", "Yes");
  Begin("Singles");
  PickAll({"Ace Marlow", "Bo Kestrel"});
  // "Cy Dunmore" is not in the match, so the winner stays empty.
  WinnerClicked(g, shows, p, "Cy Dunmore");
  EXPECT_EQ(b.winners, "");
  WinnerClicked(g, shows, p, "Ace Marlow");
  // "Clean" is not one of "Auto", "Normal" or "DQ", so the win type is left unset.
  WinTypeClicked(shows, "Clean");
  EXPECT_EQ(b.wintype, "");
}

}  // namespace
}  // namespace tb
