// Booking one match of every ordinary type by clicks on the wizard's list, from the match type to
// the win type, and reading back the card record field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "shows/booking_fixture.h"
#include "shows/booking_participants_model.h"

namespace tb {
namespace {

using Names = std::vector<std::string>;

// One row per match type: what to click at each wizard step, and what the committed card record
// must hold.
struct CardCase {
  std::string type;
  std::string title;         // clicked in the title step
  std::string dq;            // DqAllowed of the type's "None" row
  std::string participants;  // comma-separated, in pick order
  std::string genders;       // 'M'/'F' per participant
  // Expected TeamName fields per side; sides the type does not have stay empty.
  std::array<std::string, 4> teams;
  // Both std::nullopt and "" leave the suggested side name, as the 8 Man and Women's 8 Person rows
  // show. An answer's line break becomes a space ("Line Breakers").
  std::vector<std::optional<std::string>> answers;  // to the team name prompts
  std::string lineUp;        // lines separated by '|'
  // winnerClick is the list entry clicked. winner is what the record stores: clicking "Drake's
  // Team" stores that side's name, "Venom".
  std::string winnerClick, winner;
  std::string winTypeClick;  // "" = the win type is not asked
  std::string winType;
  // How many picks hold the chosen title, checked against ChampionsChosen.
  int champions = 0;
};

// Men and women named so that the grid's name order is easy to follow; two tag teams and two
// stables give the sides their names.
test::BookingWorld CardWorld() {
  // Workers go into the roster in this order; "no" means no tag team or stable.
  test::BookingWorld w;
  auto worker = [&](const std::string& name, const std::string& gender, const std::string& team,
                    const std::string& stable) {
    w.Worker(name, gender);
    w.g.roster.tagteam.back() = team;
    w.g.roster.stable.back() = stable;
  };
  for (const char* n : {"Anvil", "Blaze"}) worker(n, "Male", "Forge", "no");
  worker("Cobra", "Male", "no", "no");
  for (const char* n : {"Drake", "Ember", "Flint"}) worker(n, "Male", "no", "Venom");
  for (const char* n : {"Garth", "Hawk", "Ivo", "Jolt"}) worker(n, "Male", "no", "no");
  for (const char* n : {"Aria", "Belle"}) worker(n, "Female", "Sirens", "no");
  for (const char* n : {"Cleo", "Dove"}) worker(n, "Female", "no", "no");
  for (const char* n : {"Echo", "Fern", "Gala", "Hazel"}) worker(n, "Female", "no", "Tempest");
  for (const char* n : {"Iris", "Juno"}) worker(n, "Female", "no", "no");

  // Writes HolderMember1 onward into the last Championships record, the one the preceding Title
  // call added.
  auto holders = [&](const Names& members) {
    for (std::size_t i = 0; i < members.size(); ++i)
      w.g.Championships[w.g.Championships.size() - championships::kStride + championships::HolderMember1 + i] =
          members[i];
  };
  w.Title("ZWA", "Zenith Heavyweight", "<GEN=M><TYP=SING><TITLE>", "All", "Blaze");
  w.Title("ZWA", "Zenith Tag", "<GEN=M><TYP=TAG><TITLE>", "All", "Forge");
  // Tag holders are Anvil and Blaze, Trios adds Cobra, and Mixed Pairs is Anvil and Aria. These
  // set the champions counts of 2, 3 and 2.
  holders({"Anvil", "Blaze"});
  w.Title("ZWA", "Zenith Trios", "<GEN=M><TYP=TRIO><TITLE>", "All", "Cobra & Forge");
  holders({"Anvil", "Blaze", "Cobra"});
  w.Title("ZWA", "Siren Crown", "<GEN=F><TYP=SING><TITLE>", "All", "Aria");
  w.Title("ZWA", "Mixed Pairs", "<GEN=A><TYP=TAG><TITLE>", "All", "Anvil & Aria");
  holders({"Anvil", "Aria"});
  return w;
}

std::string Lines(const std::string& text) { return ReplaceAll(text, "|", "\r\n"); }

TEST(BookingCard, EveryOrdinaryMatchTypeWritesItsRecord) {
  // A side whose members share a tag team or stable takes its name ("Forge", "Venom"). Otherwise
  // names are joined with "&" and commas in pick order, and others go before a team ("Cobra &
  // Forge"). The win type is asked only when DQ is allowed and a named winner is clicked;
  // otherwise "Auto" is stored.
  const std::vector<CardCase> cases = {
      {"Singles", "Zenith Heavyweight", "Yes", "Anvil,Blaze", "MM", {}, {}, "Anvil|- vs -|Blaze",
       "Blaze", "Blaze", "DQ", "DQ", 1},
      {"Tag Team", "Zenith Tag", "No", "Anvil,Blaze,Cobra,Drake", "MMMM", {"Forge", "Cobra & Drake"}, {},
       "Anvil|Blaze|- vs -|Cobra|Drake", "Cobra & Drake", "Cobra & Drake", "", "Auto", 2},
      {"Triple Threat", "None", "Yes", "Anvil,Blaze,Cobra", "MMM", {}, {}, "Anvil|- vs -|Blaze|- vs -|Cobra",
       "Auto", "Auto", "", "Auto"},
      {"4 Way", "None", "Yes", "Anvil,Blaze,Cobra,Drake", "MMMM", {}, {},
       "Anvil|- vs -|Blaze|- vs -|Cobra|- vs -|Drake", "Drake", "Drake", "Normal", "Normal"},
      {"6 Way", "None", "No", "Anvil,Blaze,Cobra,Drake,Ember,Flint", "MMMMMM", {}, {},
       "Anvil|- vs -|Blaze|- vs -|Cobra|- vs -|Drake|- vs -|Ember|- vs -|Flint", "Flint", "Flint", "", "Auto"},
      {"3 Way Tag Team", "None", "Yes", "Anvil,Blaze,Cobra,Drake,Ember,Flint", "MMMMMM",
       {"Forge", "Cobra & Drake", "Ember & Flint"}, {}, "Anvil|Blaze|- vs -|Cobra|Drake|- vs -|Ember|Flint",
       "Ember & Flint", "Ember & Flint", "DQ", "DQ"},
      {"4 Way Tag Team", "None", "No", "Anvil,Blaze,Cobra,Drake,Ember,Flint,Garth,Hawk", "MMMMMMMM",
       {"Forge", "Cobra & Drake", "Ember & Flint", "Garth & Hawk"}, {},
       "Anvil|Blaze|- vs -|Cobra|Drake|- vs -|Ember|Flint|- vs -|Garth|Hawk", "Garth & Hawk", "Garth & Hawk", "",
       "Auto"},
      {"6 Man Tag", "Zenith Trios", "Yes", "Anvil,Blaze,Cobra,Drake,Ember,Flint", "MMMMMM", {"Cobra & Forge", "Venom"},
       {}, "Anvil|Blaze|Cobra|- vs -|Drake|Ember|Flint", "Drake's Team", "Venom", "Normal", "Normal", 3},
      {"8 Man Tag", "None", "No", "Anvil,Blaze,Cobra,Drake,Ember,Flint,Garth,Hawk", "MMMMMMMM",
       {"Forge Alliance", "Ember's Team"}, {"Forge Alliance", std::nullopt},
       "Anvil|Blaze|Cobra|Drake|- vs -|Ember|Flint|Garth|Hawk", "Anvil's Team", "Forge Alliance", "", "Auto"},
      {"10 Man Tag", "None", "Yes", "Anvil,Blaze,Cobra,Drake,Ember,Flint,Garth,Hawk,Ivo,Jolt", "MMMMMMMMMM",
       {"Forge, Cobra, Drake and Ember", "Storm Front"}, {"Forge, Cobra, Drake and Ember", "Storm Front"},
       "Anvil|Blaze|Cobra|Drake|Ember|- vs -|Flint|Garth|Hawk|Ivo|Jolt", "Flint's Team", "Storm Front", "DQ", "DQ"},
      {"2 on 1 Handicap Match", "None", "No", "Anvil,Blaze,Cobra", "MMM", {"Forge"}, {}, "Anvil|Blaze|- vs -|Cobra",
       "Cobra", "Cobra", "", "Auto"},
      {"Women's Match", "Siren Crown", "Yes", "Aria,Belle", "FF", {}, {}, "Aria|- vs -|Belle", "Aria", "Aria",
       "Normal", "Normal", 1},
      {"Women's Tag Team", "None", "No", "Aria,Belle,Cleo,Dove", "FFFF", {"Sirens", "Cleo & Dove"}, {},
       "Aria|Belle|- vs -|Cleo|Dove", "Sirens", "Sirens", "", "Auto"},
      {"Women's Triple Threat", "None", "Yes", "Aria,Belle,Cleo", "FFF", {}, {}, "Aria|- vs -|Belle|- vs -|Cleo",
       "Auto", "Auto", "", "Auto"},
      {"Women's 4 Way", "None", "Yes", "Aria,Belle,Cleo,Dove", "FFFF", {}, {},
       "Aria|- vs -|Belle|- vs -|Cleo|- vs -|Dove", "Cleo", "Cleo", "DQ", "DQ"},
      {"Women's 6 Way", "None", "No", "Aria,Belle,Cleo,Dove,Echo,Fern", "FFFFFF", {}, {},
       "Aria|- vs -|Belle|- vs -|Cleo|- vs -|Dove|- vs -|Echo|- vs -|Fern", "Aria", "Aria", "", "Auto"},
      {"Women's 3 Way Tag Team", "None", "Yes", "Aria,Belle,Cleo,Dove,Echo,Fern", "FFFFFF",
       {"Sirens", "Cleo & Dove", "Echo & Fern"}, {}, "Aria|Belle|- vs -|Cleo|Dove|- vs -|Echo|Fern", "Cleo & Dove",
       "Cleo & Dove", "Normal", "Normal"},
      {"Women's 4 Way Tag Team", "None", "No", "Aria,Belle,Cleo,Dove,Echo,Fern,Gala,Hazel", "FFFFFFFF",
       {"Sirens", "Cleo & Dove", "Echo & Fern", "Gala & Hazel"}, {},
       "Aria|Belle|- vs -|Cleo|Dove|- vs -|Echo|Fern|- vs -|Gala|Hazel", "Gala & Hazel", "Gala & Hazel", "", "Auto"},
      {"Women's 6 Person Tag", "None", "Yes", "Aria,Belle,Cleo,Dove,Echo,Fern", "FFFFFF",
       {"Cleo & Sirens", "Dove, Echo & Fern"}, {}, "Aria|Belle|Cleo|- vs -|Dove|Echo|Fern", "Aria's Team",
       "Cleo & Sirens", "DQ", "DQ"},
      {"Women's 8 Person Tag", "None", "No", "Aria,Belle,Cleo,Dove,Echo,Fern,Gala,Hazel", "FFFFFFFF",
       {"Aria's Team", "Tempest"}, {"", "Tempest"}, "Aria|Belle|Cleo|Dove|- vs -|Echo|Fern|Gala|Hazel",
       "Echo's Team", "Tempest", "", "Auto"},
      {"Women's 10 Person Tag", "None", "Yes", "Aria,Belle,Cleo,Dove,Echo,Fern,Gala,Hazel,Iris,Juno", "FFFFFFFFFF",
       {"Line Breakers", "Fern's Team"}, {"Line\r\nBreakers", std::nullopt},
       "Aria|Belle|Cleo|Dove|Echo|- vs -|Fern|Gala|Hazel|Iris|Juno", "Auto", "Auto", "", "Auto"},
      {"Intergender Match", "None", "Yes", "Anvil,Aria", "MF", {}, {}, "Anvil|- vs -|Aria", "Aria", "Aria", "Normal",
       "Normal"},
      {"Intergender Tag Team", "Mixed Pairs", "No", "Anvil,Aria,Blaze,Belle", "MFMF", {"Anvil & Aria", "Blaze & Belle"},
       {}, "Anvil|Aria|- vs -|Blaze|Belle", "Blaze & Belle", "Blaze & Belle", "", "Auto", 2},
      {"Intergender 6 Person Tag", "None", "Yes", "Anvil,Blaze,Aria,Cobra,Drake,Belle", "MMFMMF",
       {"Aria & Forge", "Cobra, Drake & Belle"}, {}, "Anvil|Blaze|Aria|- vs -|Cobra|Drake|Belle", "Cobra's Team",
       "Cobra, Drake & Belle", "Normal", "Normal"},
  };
  // Every type but the battle royal, which has its own set-up screen.
  for (const MatchTypeInfo& t : MatchTypes())
    if (t.ParticipantsNeeded > 0) {
      // Guards coverage: adding a match type with participants fails here until it gets a row.
      EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const CardCase& c) { return c.type == t.name; }))
          << t.name;
    }

  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    test::BookingWorld w = CardWorld();
    // Every type gets a "None" stipulation row, and only the type under test takes its row's DQ
    // setting.
    for (const auto& other : cases) w.Stipulation(other.type, "None", "No", "No", other.type == c.type ? c.dq : "No");
    // Replies are queued before the wizard runs and are consumed in prompt order.
    for (const auto& a : c.answers) w.p.ExpectInput(a);
    w.OpenSlot(1);
    w.Click(c.type);
    w.Click(c.title);
    w.Click("None");
    const MatchTypeInfo* type = FindMatchType(c.type);
    ASSERT_NE(type, nullptr);
    // Always the first candidate: the grid is in name order and champions carry their mark.
    for (int k = 1; k <= type->ParticipantsNeeded; ++k) {
      // The wizard must stay at the Participants step until the type's last pick is made.
      ASSERT_EQ(w.shows.booking.step, WizardStep::Participants);
      ASSERT_FALSE(w.List().empty()) << "position " << k;
      w.Click(w.List().front());
    }
    EXPECT_TRUE(w.p.AllAnswered());
    // The line-up is checked after the last pick and before the winner is chosen.
    EXPECT_EQ(w.shows.booking.Label20, Lines(c.lineUp));
    w.Click(c.winnerClick);
    if (!c.winTypeClick.empty()) {
      EXPECT_EQ(w.List(), (Names{"Auto", "Normal", "DQ"}));
      w.Click(c.winTypeClick);
    }

    EXPECT_EQ(Label13Text(w.shows.booking), "");  // committed
    EXPECT_EQ(w.shows.booking.ChampionsChosen, c.champions);
    EXPECT_EQ(w.Entry(0, card::Number), "1");
    EXPECT_EQ(w.Entry(0, card::Type), c.type);
    EXPECT_EQ(w.Entry(0, card::Stipulation), "None");
    EXPECT_EQ(w.Entry(0, card::Title), c.title);
    EXPECT_EQ(w.Entry(0, card::Winner), c.winner);
    EXPECT_EQ(w.Entry(0, card::WinType), c.winType);
    const Names picks = Split(c.participants, ',');
    std::string genders;
    // All 10 participant slots are read: slots past the picks must be empty, and genders are
    // rebuilt from the roster to confirm the grid offered the right people.
    for (int k = 1; k <= 10; ++k) {
      const std::string& name = w.Entry(0, card::Participant(k));
      EXPECT_EQ(name, k <= static_cast<int>(picks.size()) ? picks[static_cast<std::size_t>(k - 1)] : "") << k;
      if (auto i = w.g.roster.Find(name)) genders += w.g.roster.gender[*i] == "Female" ? 'F' : 'M';
    }
    EXPECT_EQ(genders, c.genders);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(w.Entry(0, card::TeamName(k)), c.teams[static_cast<std::size_t>(k - 1)]) << "side " << k;
    // Only the picked workers are marked as booked.
    for (const auto& row : w.shows.booking.workers)
      EXPECT_EQ(row.booked, std::find(picks.begin(), picks.end(), row.name) != picks.end() ? "Yes" : "No") << row.name;
    // Everything past the first record stays empty, so exactly one match was written.
    for (std::size_t e = card::kRecordSize; e < card::kEntries; ++e) EXPECT_EQ(w.g.matches[e], "") << e;
  }
}

}  // namespace
}  // namespace tb
