#include "world/teams_model.h"

#include <gtest/gtest.h>

#include "data/typed_name.h"
#include "home/home_fixture.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::HomeGame;
using V = std::vector<std::string>;
namespace ch = championships;

void Hire(Game& g, const std::string& name, const std::string& tagteam, const std::string& stable,
          const std::string& promotion = "ZCW") {
  g.roster.Append({name});
  g.roster.promotion.back() = promotion;
  g.roster.tagteam.back() = tagteam;
  g.roster.stable.back() = stable;
}

void TagFeud(Game& g, std::size_t k, const V& wrestlers, const std::string& side1, const std::string& side2) {
  g.maindata[md::FeudType(k)] = "Tag Team";
  for (std::size_t j = 0; j < 4; ++j) g.maindata[md::FeudWrestler1(k) + j] = wrestlers[j];
  g.maindata[md::FeudTeam1Name(k)] = side1;
  g.maindata[md::FeudTeam2Name(k)] = side2;
}

std::size_t Title(Game& g, const std::string& promotion, const char* type, const std::string& holder, const V& members) {
  const std::size_t b = g.Championships.size();
  test::AddTitle(g, promotion, holder + " Title", "U", holder, std::string("<TYP=") + type + "><GEN=A><WEI=A><TITLE>");
  for (std::size_t j = 0; j < members.size(); ++j) g.Championships[b + ch::HolderMember1 + j] = members[j];
  return b;
}

// ZCW's Iron Pair (Ana, Bo) hold a tag title and stand on a feud side; Ana, Bo and Cy are the
// stable Night Crew and hold a trios title; a rival's worker carries the Iron Pair name too.
struct World {
  Game g = HomeGame();
  std::size_t tag = 0, trio = 0, rivalTag = 0;
  World() {
    Hire(g, "Ana", "Iron Pair", "Night Crew");
    Hire(g, "Bo", "Iron Pair", "Night Crew");
    Hire(g, "Cy", "no", "Night Crew");
    Hire(g, "Di", "Dust", "Duo");
    Hire(g, "Ed", "no", "Duo");
    Hire(g, "Fay", "Iron Pair", "no", "RIV");
    Hire(g, "Gus", "Iron Pair", "no", "");
    TagFeud(g, 2, {"Ana", "Bo", "Di", "Ed"}, "Iron Pair", "Di & Ed");
    tag = Title(g, "ZCW", "TAG", "Iron Pair", {"Ana", "Bo"});
    trio = Title(g, "ZCW", "TRIO", "Night Crew", {"Ana", "Bo", "Cy"});
    rivalTag = Title(g, "RIV", "TAG", "Iron Pair", {"Fay", "Gus"});
  }
  const std::string& Holder(std::size_t b) const { return g.Championships[b + ch::Holder]; }
  const std::string& Side1() const { return g.maindata[md::FeudTeam1Name(2)]; }
};

// The workers outside the player's promotion who carry "Iron Pair" (Fay, Gus) are another team of
// the same name: the player's rename and delete leave them and the title they hold alone.
TEST(Teams, RenameAndDeleteReachThePlayersMembersAndTheirDisplayNames) {
  World w;
  RenameTeam(w.g, TeamKind::TagTeam, "Iron Pair", "Steel Pair");
  EXPECT_EQ(w.g.roster.tagteam, (List{"Steel Pair", "Steel Pair", "no", "Dust", "no", "Iron Pair", "Iron Pair"}));
  EXPECT_EQ(w.Side1(), "Steel Pair");
  EXPECT_EQ(w.Holder(w.tag), "Steel Pair");
  EXPECT_EQ(w.Holder(w.rivalTag), "Iron Pair");
  EXPECT_EQ(w.g.maindata[md::FeudTeam2Name(2)], "Di & Ed");

  DeleteTeam(w.g, TeamKind::TagTeam, "Steel Pair");
  EXPECT_EQ(w.g.roster.tagteam, (List{"no", "no", "no", "Dust", "no", "Iron Pair", "Iron Pair"}));
  EXPECT_EQ(w.Side1(), "Ana & Bo");
  EXPECT_EQ(w.Holder(w.tag), "Ana & Bo");
  EXPECT_EQ(w.Holder(w.rivalTag), "Iron Pair");
  EXPECT_EQ(w.Holder(w.trio), "Night Crew");
  EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "2");

  // An empty name or worker matches no empty side or holder.
  TagFeud(w.g, 3, {"Ana", "Bo", "", ""}, "Ana & Bo", "");
  RenameSidesNamed(w.g, "", true, {"", "Ana", "Bo"});
  RenameSidesOfMember(w.g, "");
  EXPECT_EQ(w.g.maindata[md::FeudTeam2Name(3)], "");

  // A stable's rename changes its members and the titles it holds, never a feud side.
  w.g.maindata[md::FeudTeam2Name(2)] = "Night Crew";
  RenameTeam(w.g, TeamKind::Stable, "Night Crew", "Day Crew");
  EXPECT_EQ(w.g.roster.stable[2], "Day Crew");
  EXPECT_EQ(w.Holder(w.trio), "Day Crew");
  EXPECT_EQ(w.g.maindata[md::FeudTeam2Name(2)], "Night Crew");
}

TEST(Teams, TeamNameChecks) {
  World w;  // besides the player's teams: Fay of RIV carries Iron Pair, Hal of RIV the stable Storm
  Hire(w.g, "Hal", "no", "Storm", "RIV");
  const V listed{kChooseOption, kCreateNew, "Iron Pair"};
  struct Case { TeamKind kind; const char* name; V warnings; };
  const Case cases[] = {
      {TeamKind::TagTeam, "Iron Pair", {"That Tag Team name already exists!"}},  // one warning, not two
      {TeamKind::Stable, "sTORM", {"That Stable name already exists outside your promotion!"}},
      {TeamKind::TagTeam, "Storm", {}},  // a stable's name is no tag team's
      {TeamKind::Stable, "Duo", {}},     // the player's own stable below its minimum may be formed again
      {TeamKind::TagTeam, "", {"The Tag Team name cannot be blank!"}},
      {TeamKind::TagTeam, "no", {"The Tag Team name cannot be 'no'!"}},
      {TeamKind::TagTeam, "No", {}},
      {TeamKind::TagTeam, "NO", {}},
      {TeamKind::TagTeam, "iron PAIR", {"That Tag Team name already exists!"}},
      {TeamKind::Stable, "- create new -", {"That Stable name already exists!"}},
      {TeamKind::Stable, "- Choose an option -", {"That Stable name already exists!"}},
      {TeamKind::Stable, "", {"The Stable name cannot be blank!"}},
      {TeamKind::Stable, "Far Team", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TeamNameRefusals(w.g, c.kind, c.name, listed), c.warnings) << c.name;
  // A pasted line break joins the words with a blank.
  EXPECT_EQ(CleanTeamName("Iron\r\nPair of the Northern Mountains Range"), "Iron Pair of the Northern Moun");
}

// A tag team called "Vacant" made its title read as vacant, and renaming it away rewrote every
// vacant tag title of every promotion (a rival's got the holder " & ").
TEST(TeamsView, AMarkerTeamNameIsRefusedAndNoVacantTitleIsRebuilt) {
  World w;
  const std::size_t ownVacant = Title(w.g, "ZCW", "TAG", "Vacant", {"", ""});
  const std::size_t rivalVacant = Title(w.g, "RIV", "TAG", "Vacant", {"", ""});
  const std::size_t rivalTrio = Title(w.g, "RIV", "TRIO", "Vacant", {"", "", ""});
  auto expectVacant = [&](const std::string& label) {
    for (std::size_t b : {ownVacant, rivalVacant, rivalTrio}) EXPECT_EQ(w.Holder(b), "Vacant") << label;
    EXPECT_EQ(w.g.roster.tagteam[2], "no") << label;  // Cy stays without a team
  };
  test::FakePrompter prompter;
  TeamsModel m;
  m.Open(w.g, InfoReturn::Home, TeamKind::TagTeam);
  m.ChooseTeam(w.g, 3);  // Iron Pair
  m.StartRename();
  struct Case { const char* label; std::string typed; const char* warning; };
  const Case cases[] = {
      {"Vacant", "Vacant", "Tag Team name cannot be \"Vacant\": the game uses that word"},
      {"None with a pasted line end", "None\r\n", "Tag Team name cannot be \"None\""},
      {"Free Agent", " Free Agent ", "Tag Team name cannot be \"Free Agent\""},
      {"dash", "-", "Tag Team name cannot be \"-\""},
      {"Both Brands", "Both Brands", "Tag Team name cannot be \"Both Brands\""},
      {"no", "no", "The Tag Team name cannot be 'no'!"},
      {"line breaks only", "\r\n", "The Tag Team name cannot be blank!"},
      {"outside Windows-1252", TypedFromUtf8("\xE5\xA4\xA9 Pair"), "holds a character the game cannot store"},
  };
  for (const Case& c : cases) {
    prompter.shown.clear();
    m.NamingOk(w.g, prompter, c.typed);
    ASSERT_EQ(prompter.Messages().size(), 1u) << c.label;
    EXPECT_NE(prompter.Messages()[0].find(c.warning), std::string::npos) << c.label << ": " << prompter.Messages()[0];
    EXPECT_EQ(m.State(), TeamsState::Naming) << c.label;
    EXPECT_EQ(w.Holder(w.tag), "Iron Pair") << c.label;
    expectVacant(c.label);
  }
  m.NamingOk(w.g, prompter, "Zed Pair\r\n");
  EXPECT_EQ(m.ChosenTeamName(), "Zed Pair");
  EXPECT_EQ(w.Holder(w.tag), "Zed Pair");
  expectVacant("renamed");
}

// A pack may already hold a team under a marker word, or a damaged record an empty one: the
// world-wide rewrites never match it and never build a holder from empty members.
TEST(Teams, TheWorldWideRewritesNeverMatchAMarker) {
  World w;
  const std::size_t ownVacant = Title(w.g, "ZCW", "TAG", "Vacant", {"", ""});
  const std::size_t rivalVacant = Title(w.g, "RIV", "TAG", "Vacant", {"", ""});
  const std::size_t rivalTrio = Title(w.g, "RIV", "TRIO", "Vacant", {"", "", ""});
  Hire(w.g, "Hal", "Vacant", "no");
  Hire(w.g, "Ivo", "Vacant", "no");
  RenameTeam(w.g, TeamKind::TagTeam, "Vacant", "Zed");
  RenameTeam(w.g, TeamKind::TagTeam, "no", "Zed");
  RenameTeam(w.g, TeamKind::TagTeam, "", "Zed");
  RenameTeam(w.g, TeamKind::TagTeam, "Dust", "no");
  RenameSidesNamed(w.g, "Vacant", true, {"", "Hal", "Ivo"});
  RenameSidesOfMember(w.g, "");
  SetWorkerTeam(w.g, TeamKind::TagTeam, "Cy", "Vacant");  // a member joining rebuilds only titles he holds
  for (std::size_t b : {ownVacant, rivalVacant, rivalTrio}) EXPECT_EQ(w.Holder(b), "Vacant");
  EXPECT_EQ(w.g.roster.tagteam[4], "no");  // Ed stays without a team
  EXPECT_EQ(w.g.roster.tagteam[3], "Dust");
}

TEST(TeamsView, ListsChoosesAndLocksByMode) {
  World w;
  TeamsModel m;
  m.Open(w.g, InfoReturn::Home, TeamKind::TagTeam);
  EXPECT_EQ(m.TeamList(), (V{kChooseOption, kCreateNew, "Dust", "Iron Pair"}));  // Dust: one own member
  EXPECT_EQ(m.ChosenTeamName(), "Dust");
  EXPECT_EQ(m.Buttons(), (std::array<bool, 4>{true, false, true, true}));
  m.ChooseKind(w.g, TeamKind::Stable);
  EXPECT_EQ(m.TeamList(), (V{kChooseOption, kCreateNew, "Night Crew"}));  // Duo has two: not listed
  EXPECT_EQ(m.Members(), (V{"Ana", "Bo", "Cy"}));
  EXPECT_EQ(m.DeleteCaption(), "Delete Stable");
  m.ChooseMember(1);
  EXPECT_TRUE(m.Buttons()[1]);

  TeamsModel booking;
  booking.Open(w.g, InfoReturn::Booking, TeamKind::TagTeam);
  EXPECT_EQ(booking.TeamList(), (V{kChooseOption, "Dust", "Iron Pair"}));
  EXPECT_EQ(booking.ChosenTeamName(), "Dust");
  booking.ChooseTeam(w.g, 2);
  booking.ChooseMember(0);
  EXPECT_EQ(booking.Members(), (V{"Ana", "Bo"}));
  EXPECT_EQ(booking.Buttons(), (std::array<bool, 4>{}));

  TeamsModel profile;
  profile.Open(w.g, InfoReturn::Profile, TeamKind::TagTeam, "Iron Pair");
  EXPECT_EQ(profile.ChosenTeamName(), "Iron Pair");
  profile.Open(w.g, InfoReturn::Profile, TeamKind::Stable, "Duo");  // not listed
  EXPECT_EQ(profile.ChosenTeam(), 0);
  EXPECT_TRUE(profile.Members().empty());
  EXPECT_EQ(profile.Buttons(), (std::array<bool, 4>{}));

  Game empty = HomeGame();
  TeamsModel none;
  none.Open(empty, InfoReturn::Home, TeamKind::TagTeam);
  EXPECT_EQ(none.TeamList(), (V{kChooseOption, kCreateNew}));
  EXPECT_EQ(none.ChosenTeam(), 0);
  EXPECT_EQ(none.Buttons(), (std::array<bool, 4>{}));
}

TEST(TeamsView, RemovingAndAddingBackMovesTheHoldersAndTheLock) {
  World w;
  test::FakePrompter prompter;
  const std::size_t mixed = Title(w.g, "RIV", "TRIO", "Ed & Iron Pair", {"Ana", "Bo", "Ed"});
  TeamsModel m;
  m.Open(w.g, InfoReturn::Home, TeamKind::TagTeam);
  m.ChooseTeam(w.g, 3);  // Iron Pair
  m.ChooseMember(1);     // Bo
  prompter.ExpectAsk(true);
  m.RemoveMember(w.g, prompter);
  EXPECT_EQ(prompter.shown.back().text, "Remove Bo from the Tag Team Iron Pair?");
  EXPECT_EQ(w.g.roster.tagteam[1], "no");
  EXPECT_EQ(w.Holder(w.tag), "Ana & Bo");
  EXPECT_EQ(w.Side1(), "Ana & Bo");
  EXPECT_EQ(w.Holder(w.rivalTag), "Iron Pair");  // not a member: untouched
  EXPECT_EQ(w.Holder(mixed), "Ana, Bo & Ed");
  EXPECT_FALSE(m.ListsEnabled());                 // below two: locked

  m.AddNewMember(w.g, prompter);
  EXPECT_EQ(m.Candidates(), (V{kCancelEntry, "Bo", "Cy", "Ed"}));
  EXPECT_EQ(m.State(), TeamsState::ChoosingMember);
  m.ChooseCandidate(w.g, 0);  // "- Cancel -" of an incomplete team stays locked
  EXPECT_FALSE(m.ListsEnabled());
  m.AddNewMember(w.g, prompter);
  m.ChooseCandidate(w.g, 1);
  EXPECT_EQ(m.Members(), (V{"Ana", "Bo"}));
  EXPECT_TRUE(m.ListsEnabled());
  EXPECT_EQ(w.Holder(w.tag), "Iron Pair");
  EXPECT_EQ(w.Side1(), "Iron Pair");
  EXPECT_EQ(w.Holder(mixed), "Ed & Iron Pair");
  EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "2");

  // Stable mode rewrites no display name.
  m.ChooseKind(w.g, TeamKind::Stable);
  m.ChooseMember(2);  // Cy
  prompter.ExpectAsk(true);
  m.RemoveMember(w.g, prompter);
  EXPECT_EQ(prompter.shown.back().text, "Remove Cy from the Stable Night Crew?");
  EXPECT_EQ(w.Holder(w.trio), "Night Crew");
  EXPECT_FALSE(m.ListsEnabled());

  // A "No" changes nothing; nobody free gives the warning.
  m.ChooseMember(0);
  prompter.ExpectAsk(false);
  m.RemoveMember(w.g, prompter);
  EXPECT_EQ(m.Members().size(), 2u);
  for (auto& s : w.g.roster.stable) s = "Night Crew";
  m.AddNewMember(w.g, prompter);
  EXPECT_EQ(prompter.Messages().back(), "You have no wrestlers under contract to add to this team!");
  EXPECT_EQ(m.State(), TeamsState::Browsing);
  EXPECT_TRUE(prompter.AllAnswered());
}

TEST(TeamsView, DeleteChoosesTheFirstRemainingTeam) {
  World w;
  test::FakePrompter prompter;
  TeamsModel m;
  m.Open(w.g, InfoReturn::Home, TeamKind::TagTeam);
  m.ChooseTeam(w.g, 3);
  prompter.ExpectAsk(true);
  m.DeleteChosenTeam(w.g, prompter);
  EXPECT_EQ(prompter.shown.back().text, "Are you sure you want to delete the Tag Team Iron Pair?");
  EXPECT_EQ(m.TeamList(), (V{kChooseOption, kCreateNew, "Dust"}));
  EXPECT_EQ(m.ChosenTeamName(), "Dust");
  EXPECT_EQ(w.Holder(w.tag), "Ana & Bo");
  EXPECT_EQ(w.g.roster.tagteam[5], "Iron Pair");  // the rival's team of that name stays
  prompter.ExpectAsk(true);
  m.DeleteChosenTeam(w.g, prompter);
  EXPECT_EQ(m.ChosenTeam(), 0);
  EXPECT_TRUE(m.ListsEnabled());
}

// Creating "Red Duo", a rival's champion team, and renaming it renamed the rival's wrestlers and
// its title holder; deleting it broke the rival's team up. A name any team outside the promotion
// carries is refused, typed as the box returns it.
TEST(TeamsView, ARivalsTeamNameIsRefused) {
  World w;
  Hire(w.g, "Hal", "Red Duo", "Storm", "RIV");
  Hire(w.g, "Ivo", "Red Duo", "Storm", "Free Agent");
  const std::size_t redDuo = Title(w.g, "RIV", "TAG", "Red Duo", {"Hal", "Ivo"});
  const List before = w.g.roster.tagteam;
  test::FakePrompter prompter;
  TeamsModel m;
  m.Open(w.g, InfoReturn::Home, TeamKind::TagTeam);
  struct Case { const char* label; TeamKind kind; int entry; std::string typed; const char* warning; };
  const Case cases[] = {
      {"new tag team", TeamKind::TagTeam, 1, "Red Duo", "That Tag Team name already exists outside your promotion!"},
      {"another case, pasted line end", TeamKind::TagTeam, 1, "red DUO\r\n",
       "That Tag Team name already exists outside your promotion!"},
      {"rename", TeamKind::TagTeam, 3, " Red Duo ", "That Tag Team name already exists outside your promotion!"},
      {"new stable", TeamKind::Stable, 1, "Storm", "That Stable name already exists outside your promotion!"},
  };
  for (const Case& c : cases) {
    m.ChooseKind(w.g, c.kind);
    m.ChooseTeam(w.g, c.entry);
    if (c.entry != 1) m.StartRename();
    prompter.shown.clear();
    m.NamingOk(w.g, prompter, c.typed);
    EXPECT_EQ(prompter.Messages(), (V{c.warning})) << c.label;
    EXPECT_EQ(m.State(), TeamsState::Naming) << c.label;
    m.NamingCancel(w.g);
  }
  EXPECT_EQ(w.g.roster.tagteam, before);
  EXPECT_EQ(w.Holder(redDuo), "Red Duo");
  EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "0");
}

// An older save may already give a rival's team the name of the player's (Fay of RIV and Gus
// carry Iron Pair): the player's rename and delete change only the player's members, and only the
// titles and feud sides they stand on.
TEST(TeamsView, AnOlderClashChangesOnlyThePlayersTeam) {
  World w;
  Hire(w.g, "Hal", "no", "no", "RIV");
  const std::size_t rivalTrio = Title(w.g, "RIV", "TRIO", "Iron Pair", {"Fay", "Gus", "Hal"});
  test::FakePrompter prompter;
  TeamsModel m;
  m.Open(w.g, InfoReturn::Home, TeamKind::TagTeam);
  m.ChooseTeam(w.g, 3);  // Iron Pair
  m.StartRename();
  m.NamingOk(w.g, prompter, "Mine\r\n");
  EXPECT_EQ(m.ChosenTeamName(), "Mine");
  EXPECT_EQ(w.g.roster.tagteam, (List{"Mine", "Mine", "no", "Dust", "no", "Iron Pair", "Iron Pair", "no"}));
  EXPECT_EQ(w.Holder(w.tag), "Mine");
  EXPECT_EQ(w.Side1(), "Mine");
  EXPECT_EQ(w.Holder(w.rivalTag), "Iron Pair");
  EXPECT_EQ(w.Holder(rivalTrio), "Iron Pair");

  // Back to the shared name (the rival's team carries it, so the box refuses it) and deleted.
  m.StartRename();
  m.NamingOk(w.g, prompter, "Iron Pair");
  EXPECT_EQ(prompter.Messages().back(), "That Tag Team name already exists outside your promotion!");
  m.NamingCancel(w.g);
  RenameTeam(w.g, TeamKind::TagTeam, "Mine", "Iron Pair");  // as the older save had it
  prompter.ExpectAsk(true);
  m.Open(w.g, InfoReturn::Home, TeamKind::TagTeam);
  m.ChooseTeam(w.g, 3);
  ASSERT_EQ(m.ChosenTeamName(), "Iron Pair");
  m.DeleteChosenTeam(w.g, prompter);
  EXPECT_EQ(w.g.roster.tagteam, (List{"no", "no", "no", "Dust", "no", "Iron Pair", "Iron Pair", "no"}));
  EXPECT_EQ(w.Holder(w.tag), "Ana & Bo");
  EXPECT_EQ(w.Side1(), "Ana & Bo");
  EXPECT_EQ(w.Holder(w.rivalTag), "Iron Pair");
  EXPECT_EQ(w.Holder(rivalTrio), "Iron Pair");
}

TEST(TeamsView, CreatingAndRenaming) {
  World w;
  test::FakePrompter prompter;
  TeamsModel m;
  m.Open(w.g, InfoReturn::Home, TeamKind::TagTeam);
  m.ChooseTeam(w.g, 1);  // "- Create New -"
  EXPECT_EQ(m.State(), TeamsState::Naming);
  EXPECT_EQ(m.NamingQuestion(), "What will the new Tag Team be called?");
  EXPECT_FALSE(m.ListsEnabled());
  m.NamingOk(w.g, prompter, "");
  m.NamingOk(w.g, prompter, "DUST");
  EXPECT_EQ(prompter.Messages(), (V{"The Tag Team name cannot be blank!", "That Tag Team name already exists!"}));
  EXPECT_EQ(m.State(), TeamsState::Naming);
  m.NamingOk(w.g, prompter, "Bolt");
  EXPECT_EQ(prompter.Messages().back(),
            "Click on Add New Member to add somebody to this Tag Team.\r\n\r\nThere must be a minimum of two people "
            "added to the team.");
  EXPECT_EQ(m.TeamList(), (V{kChooseOption, kCreateNew, "Bolt", "Dust", "Iron Pair"}));
  EXPECT_EQ(m.ChosenTeamName(), "Bolt");
  EXPECT_FALSE(m.ListsEnabled());
  EXPECT_EQ(m.Buttons(), (std::array<bool, 4>{true, false, true, true}));

  // Renamed before it has members: it keeps an entry of its own, still incomplete.
  m.StartRename();
  EXPECT_EQ(m.NamingQuestion(), "What will this Tag Team's new name be?");
  m.NamingOk(w.g, prompter, "Volt");
  EXPECT_EQ(m.TeamList(), (V{kChooseOption, kCreateNew, "Dust", "Iron Pair", "Volt"}));
  EXPECT_EQ(m.ChosenTeamName(), "Volt");
  EXPECT_FALSE(m.ListsEnabled());
  m.AddNewMember(w.g, prompter);
  m.ChooseCandidate(w.g, 1);  // Cy
  m.AddNewMember(w.g, prompter);
  m.ChooseCandidate(w.g, 1);  // Ed
  EXPECT_TRUE(m.ListsEnabled());
  EXPECT_EQ(m.Members(), (V{"Cy", "Ed"}));

  // Its own name in another case is refused; a rename carries into the title and the feud.
  m.ChooseTeam(w.g, 3);
  m.StartRename();
  m.NamingOk(w.g, prompter, "iron pair");
  EXPECT_EQ(prompter.Messages().back(), "That Tag Team name already exists!");
  m.NamingOk(w.g, prompter, "Steel Pair");
  EXPECT_EQ(m.ChosenTeamName(), "Steel Pair");
  EXPECT_EQ(w.Holder(w.tag), "Steel Pair");
  EXPECT_EQ(w.Side1(), "Steel Pair");
  EXPECT_TRUE(m.ListsEnabled());

  // Cancel of a new team with only the option entries left.
  Game empty = HomeGame();
  TeamsModel n;
  n.Open(empty, InfoReturn::Home, TeamKind::Stable);
  n.ChooseTeam(empty, 1);
  EXPECT_EQ(n.NamingQuestion(), "What will the new Stable be called?");
  n.NamingCancel(empty);
  EXPECT_EQ(n.ChosenTeam(), 0);
  EXPECT_TRUE(n.ListsEnabled());
  EXPECT_EQ(n.Buttons(), (std::array<bool, 4>{}));
  EXPECT_EQ(empty.maindata[md::UnsavedChanges], "0");
}

}  // namespace
}  // namespace tb
