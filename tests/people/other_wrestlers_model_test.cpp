// The other wrestlers list, its sort, the advanced search and the saved criteria.
#include "people/other_wrestlers_model.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/typed_name.h"
#include "people/pending_offers.h"
#include "people/roster_fixture.h"
#include "support/fakes.h"
#include "support/not_plain.h"

namespace tb {
namespace {

using test::AddToRoster;
using Names = std::vector<std::string>;
using C = SearchChoice;
using R = SearchRange;

// The player's ZCW worker and six outsiders that each answer some criteria.
Game SearchWorld() {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Own Guy", .pop = "50"});
  AddToRoster(g, {.name = "Ana Vell", .promotion = "RIV", .gender = "Female", .pop = "9", .ent = "50",
                  .codeline = "<BASE=USA><asn=The Iron Maid>"});
  AddToRoster(g, {.name = "Bo Kurt", .promotion = "Free Agent", .retire = "D", .injury = "3", .pop = "10",
                  .codeline = "<BASE=UK>"});
  AddToRoster(g, {.name = "Cy Drom", .promotion = "RIV", .ringstyle = "Non-Worker", .retire = "R", .pop = "100",
                  .codeline = "<BASE=OTH><F>"});
  AddToRoster(g, {.name = "Iron Dax", .promotion = "alpha", .faceheel = "Heel", .weight = "Light", .pop = "51",
                  .codeline = "<BASE=JAP>"});
  AddToRoster(g, {.name = "Eli Fenn", .promotion = "Free Agent", .pop = "49"});
  AddToRoster(g, {.name = "Maiden Vo", .promotion = "RIV", .pop = "50"});
  // One answer per worker in the order added, Own Guy first; the indie cases show that free agents
  // Bo Kurt and Eli Fenn match both Yes and No, whatever their own entry says.
  g.roster.indybookings = {"Yes", "No", "No", "Yes", "Yes", "No", "No"};
  return g;
}

// Collects the first cell of each row, the name column, so results compare as plain name lists in
// displayed order.
Names Listed(const OtherWrestlersModel& m) {
  Names out;
  for (const auto& row : m.Rows()) out.push_back(row.cells[0]);
  return out;
}

TEST(OtherWrestlersList, EveryOutsiderByNameStripedWithOffersMarkedThroughEverySort) {
  Game g = SearchWorld();
  // A negotiation record of one stride, all empty except the worker name, is enough to mark Bo
  // Kurt as holding an offer.
  g.negotiations.assign(negotiation::kStride, "");
  g.negotiations[negotiation::WorkerName] = "Bo Kurt";
  test::FakePrompter p;
  OtherWrestlersModel m;
  m.OpenFromHome(g, p);
  EXPECT_EQ(Listed(m), (Names{"Ana Vell", "Bo Kurt", "Cy Drom", "Eli Fenn", "Iron Dax", "Maiden Vo"}));
  // Row 4 in name order is Iron Dax: name, then pop 51, then two columns from fields the fixture
  // leaves at their defaults, then the promotion.
  EXPECT_EQ(m.Rows()[4].cells, (std::array<std::string, 5>{"Iron Dax", "51", "50", "50", "alpha"}));
  EXPECT_EQ(m.Mode(), OtherWrestlersMode::List);

  // Draw sorts by value (9 before 10, 100 last), then alternates.
  m.ClickHeading(1);
  // Numeric order, not text order: 9, 10, 49, 50, 51, 100. Compared as strings, "100" would come
  // before "49".
  EXPECT_EQ(Listed(m), (Names{"Ana Vell", "Bo Kurt", "Eli Fenn", "Maiden Vo", "Iron Dax", "Cy Drom"}));
  m.ClickHeading(1);
  EXPECT_EQ(Listed(m).front(), "Cy Drom");
  // Only Bo Kurt's row carries the offer flag, and it stays on his row after both re-sorts.
  for (const auto& row : m.Rows()) EXPECT_EQ(row.offer, row.cells[0] == "Bo Kurt") << row.cells[0];
  // A new fill keeps the direction; a click on another column sorts it ascending.
  m.Cancel(g, p);
  EXPECT_EQ(Listed(m).front(), "Cy Drom");
  m.ClickHeading(0);
  EXPECT_EQ(Listed(m).front(), "Ana Vell");
  // A direction of 1 means ascending; a column never clicked reports 0, as column 4 does after the
  // new visit below.
  EXPECT_EQ(m.SortDirection(0), 1);

  // An offer made while the list stands shows when the screen is shown again.
  g.negotiations[negotiation::WorkerName] = "Eli Fenn";
  m.RemarkOffers(g);
  // Row 3 in name order (Ana, Bo, Cy, Eli) is Eli Fenn; RemarkOffers updates the flags in place
  // without a refill.
  EXPECT_TRUE(m.Rows()[3].offer);
  // A new visit from home starts by name again.
  m.ClickHeading(4);
  // Opening from home drops the clicked column 4 and returns to column 0, and shows no prompt.
  m.OpenFromHome(g, p);
  EXPECT_EQ(m.SortColumn(), 0);
  EXPECT_EQ(m.SortDirection(4), 0);
  EXPECT_TRUE(p.shown.empty());
}

TEST(OtherWrestlersList, RowClicksNameTheWrestlerAndNothingBeyondTheRows) {
  Game g = SearchWorld();
  test::FakePrompter p;
  OtherWrestlersModel m;
  m.OpenFromHome(g, p);
  EXPECT_EQ(m.NameAt(0), "Ana Vell");
  // Both sides of the six rows are out of range: a negative index and an index equal to the row
  // count return nullopt.
  EXPECT_EQ(m.NameAt(-1), std::nullopt);
  EXPECT_EQ(m.NameAt(6), std::nullopt);
}

// what labels the failure, set changes criteria on the open panel before Ok, and expected holds
// the names in default name order.
struct SearchCase {
  const char* what;
  std::function<void(OtherWrestlersModel&)> set;
  Names expected;
};

TEST(AdvancedSearch, EachCriterionNarrowsTheList) {
  const SearchCase cases[] = {
      {"no criteria lists every outsider", [](auto&) {},
       {"Ana Vell", "Bo Kurt", "Cy Drom", "Eli Fenn", "Iron Dax", "Maiden Vo"}},
      {"name anywhere, any case", [](auto& m) { m.SetName("IRON"); }, {"Iron Dax"}},
      {"name in the middle", [](auto& m) { m.SetName("den"); }, {"Maiden Vo"}},
      {"alias only whole", [](auto& m) { m.SetName("the iron maid"); }, {"Ana Vell"}},
      {"alias first word alone does not", [](auto& m) { m.SetName("the"); }, Names{}},
      {"wildcards act", [](auto& m) { m.SetName("?o k*"); }, {"Bo Kurt"}},
      {"malformed pattern lists nobody", [](auto& m) { m.SetName("[ana"); }, Names{}},
      {"promotion", [](auto& m) { m.Choose(C::Promotion, "alpha"); }, {"Iron Dax"}},
      {"based in other", [](auto& m) { m.Choose(C::BasedIn, "Other"); }, {"Cy Drom"}},
      {"indie yes takes every free agent", [](auto& m) { m.Choose(C::IndieBookings, "Yes"); },
       {"Bo Kurt", "Cy Drom", "Eli Fenn", "Iron Dax"}},
      {"indie no", [](auto& m) { m.Choose(C::IndieBookings, "No"); },
       {"Ana Vell", "Bo Kurt", "Eli Fenn", "Maiden Vo"}},
      {"worker is any style but non-worker", [](auto& m) { m.Choose(C::RingStyle, "Worker"); },
       {"Ana Vell", "Bo Kurt", "Eli Fenn", "Iron Dax", "Maiden Vo"}},
      {"non-worker", [](auto& m) { m.Choose(C::RingStyle, "Non-Worker"); }, {"Cy Drom"}},
      {"weight", [](auto& m) { m.Choose(C::Weight, "Light"); }, {"Iron Dax"}},
      {"disposition", [](auto& m) { m.Choose(C::Disposition, "Heel"); }, {"Iron Dax"}},
      {"gender", [](auto& m) { m.Choose(C::Gender, "Female"); }, {"Ana Vell"}},
      {"range inclusive", [](auto& m) { m.SetBar(R::Draw, false, 50); m.SetBar(R::Draw, true, 50); }, {"Maiden Vo"}},
      {"favourites only", [](auto& m) { m.Choose(C::Favourites, "Only Favourites"); }, {"Cy Drom"}},
      {"not favourites", [](auto& m) { m.Choose(C::Favourites, "Not Favourites"); },
       {"Ana Vell", "Bo Kurt", "Eli Fenn", "Iron Dax", "Maiden Vo"}},
      {"retired no keeps announced", [](auto& m) { m.Choose(C::Retired, "No"); },
       {"Ana Vell", "Bo Kurt", "Eli Fenn", "Iron Dax", "Maiden Vo"}},
      {"retired yes", [](auto& m) { m.Choose(C::Retired, "Yes"); }, {"Cy Drom"}},
      {"available needs injury 0", [](auto& m) { m.Choose(C::Available, "No"); }, {"Bo Kurt"}},
  };
  // Each case gets a fresh world, model and scratch folder, so no criteria or sort state carries
  // from one case to the next.
  for (const SearchCase& c : cases) {
    Game g = SearchWorld();
    test::FakePrompter p;
    OtherWrestlersModel m;
    m.OpenFromHome(g, p);
    m.OpenPanel(g, test::ScratchFolder().folder());
    c.set(m);
    m.Ok(g, p);
    EXPECT_EQ(Listed(m), c.expected) << c.what;
    // An empty result shows exactly one kNoMatches message and leaves the panel open, so the
    // player can adjust the criteria.
    if (c.expected.empty()) {
      EXPECT_EQ(p.Messages(), (Names{kNoMatches})) << c.what;
      EXPECT_EQ(m.Mode(), OtherWrestlersMode::Panel) << c.what;
    } else {
      EXPECT_EQ(m.Mode(), OtherWrestlersMode::List) << c.what;
      // After a search that finds someone, the caption returns from "Use Saved Criteria" to
      // "Advanced Search".
      EXPECT_EQ(m.AdvancedCaption(), "Advanced Search") << c.what;
    }
  }
}

TEST(AdvancedSearch, MinimumAboveMaximumKeepsThePanelOpenWithItsCriteria) {
  Game g = SearchWorld();
  test::FakePrompter p;
  test::ScratchFolder s;
  OtherWrestlersModel m;
  m.OpenFromHome(g, p);
  m.OpenPanel(g, s.folder());
  // A Charisma minimum of 60 above a maximum of 40 can match no one; the model does not swap the
  // two bounds.
  m.SetBar(R::Charisma, false, 60);
  m.SetBar(R::Charisma, true, 40);
  const SearchCriteria before = m.Criteria();
  m.Ok(g, p);
  EXPECT_EQ(p.Messages(), (Names{kNoMatches}));
  EXPECT_TRUE(m.Rows().empty());
  EXPECT_EQ(m.Mode(), OtherWrestlersMode::Panel);
  EXPECT_EQ(m.Heading(), "Other Wrestlers");
  EXPECT_EQ(m.AdvancedCaption(), "Use Saved Criteria");
  EXPECT_TRUE(m.SaveShown());
  // A failed search leaves every field, including the two inverted bars, exactly as typed.
  EXPECT_EQ(m.Criteria(), before);
}

TEST(AdvancedSearch, FirstOpeningResetsPromotionListHoldsNoOwnKeyAndHomeResets) {
  Game g = SearchWorld();
  test::FakePrompter p;
  test::ScratchFolder s;
  OtherWrestlersModel m;
  m.OpenFromHome(g, p);
  // Before the panel has ever opened, the name holds the "Unused" mark rather than an empty
  // string.
  EXPECT_EQ(m.Criteria().name, "Unused");
  m.OpenPanel(g, s.folder());
  EXPECT_EQ(m.Criteria().name, "");
  EXPECT_EQ(m.Criteria().Bound(R::Hardcore, true).box, "100");
  // "alpha" sorts before "Any" without regard to case; the player's ZCW is never offered.
  EXPECT_EQ(m.Entries(C::Promotion), (Names{"alpha", "Any", "Free Agent", "RIV"}));
  EXPECT_EQ(m.Criteria().Choice(C::Promotion), "Any");
  // No tempcriteria file exists yet in the scratch folder, so the saved-criteria button starts
  // disabled.
  EXPECT_FALSE(m.AdvancedEnabled());  // no criteria file yet
  EXPECT_FALSE(m.HomeShown());

  // A chosen promotion that has lost its last worker falls back to the first entry.
  m.Choose(C::Promotion, "alpha");
  m.Cancel(g, p);
  // Index 4 is Iron Dax, the only alpha worker. Moving him to ZCW drops alpha from the entries, so
  // the kept choice falls back to "Any", now the first entry.
  g.roster.promotion[4] = "ZCW";
  m.OpenPanel(g, s.folder());
  EXPECT_EQ(m.Criteria().Choice(C::Promotion), "Any");
  m.SetName("Unused");
  m.Cancel(g, p);
  m.OpenPanel(g, s.folder());
  // A typed "Unused" reads as the never-used mark, so the next opening clears the name instead of
  // keeping it.
  EXPECT_EQ(m.Criteria().name, "");  // a typed "Unused" resets the next opening

  m.Choose(C::Gender, "Male");
  m.Cancel(g, p);
  const auto rows = m.Rows().size();
  // Home clears the criteria, so Gender goes back to "Any", but leaves the listed rows as they
  // were.
  m.Home();
  EXPECT_EQ(m.Criteria().Choice(C::Gender), "Any");
  EXPECT_EQ(m.Rows().size(), rows);
}

// The advanced search panel opened from the list, in a game not yet saved.
struct OpenSearchPanel {
  Game g = SearchWorld();
  test::FakePrompter p;
  test::ScratchFolder s;
  OtherWrestlersModel m;
  OpenSearchPanel() {
    g.maindata[md::SaveName] = "-";
    m.OpenFromHome(g, p);
    m.OpenPanel(g, s.folder());
  }
};

TEST(SavedCriteria, SaveResetUseBringsAllTwentyOneBackFromTheTemporaryThenTheSlotFile) {
  OpenSearchPanel panel;
  auto& [g, p, s, m] = panel;
  m.SetName("iron");
  // Picks the last entry of every choice, so the saved file holds a value other than the default
  // wherever the list allows one.
  for (std::size_t c = 0; c < kSearchChoices; ++c) m.Choose(static_cast<C>(c), m.Entries(static_cast<C>(c)).back());
  for (std::size_t r = 0; r < kSearchRanges; ++r) {
    // Range r gets a minimum of 10+r and a maximum of 90-r. The last of the five ranges (r = 4)
    // gets 14 and 86, so each bound is told apart in the file.
    m.SetBar(static_cast<R>(r), false, static_cast<int>(10 + r));
    m.SetBar(static_cast<R>(r), true, static_cast<int>(90 - r));
  }
  const SearchCriteria saved = m.Criteria();
  m.SaveCriteria(g, s.folder(), p);
  EXPECT_EQ(p.Messages(), (Names{kCriteriaSaved}));
  EXPECT_TRUE(m.AdvancedEnabled());
  List file;
  ASSERT_TRUE(ReadListFile(s.path() / "tempcriteria.tb1", file));
  // The layout is the name, nine choices, the five minimum and maximum pairs, then Available last,
  // 21 lines in all.
  EXPECT_EQ(file, (List{"iron", "RIV", "Other", "Female", "Heel", "Worker", "Heavy", "No", "Not Favourites", "No",
                        "10", "90", "11", "89", "12", "88", "13", "87", "14", "86", "No"}));
  m.Reset();
  // With no slot name, the button reads the temporary file back, and all 21 values must match what
  // was saved before the reset.
  m.AdvancedSearchButton(g, s.folder(), p);
  EXPECT_EQ(m.Criteria(), saved);

  // A saved game reads its slot's file.
  std::filesystem::remove(s.path() / "tempcriteria.tb1");
  g.maindata[md::SaveName] = "Mine";
  s.WriteList("Saved Games/Mine/criteria.tb1", {"x", "Gone", "UK", "Male"});
  m.OpenPanel(g, s.folder());
  EXPECT_TRUE(m.AdvancedEnabled());
  m.UseSavedCriteria(g, s.folder(), p);
  EXPECT_EQ(m.Criteria().name, "x");
  // "Gone" names no promotion in the entries, so the first entry, "alpha", is chosen.
  EXPECT_EQ(m.Criteria().Choice(C::Promotion), "alpha");  // not in the list: its first entry
  EXPECT_EQ(m.Criteria().Choice(C::BasedIn), "UK");
  EXPECT_EQ(m.Criteria().Choice(C::Disposition), "Any");  // missing lines count as empty
  // The four-line file has no Draw maximum line, and the empty value reads as 0.
  EXPECT_EQ(m.Criteria().Bound(R::Draw, true).box, "0");
}

// A search name ending in a pasted line break moved every later line of the file down by one:
// "Use Saved Criteria" then read a Draw Value maximum of 0 and found nobody.
TEST(SavedCriteria, APastedLineBreakInTheNameNeverShiftsTheFile) {
  OpenSearchPanel panel;
  auto& [g, p, s, m] = panel;
  // The trailing CR LF is dropped before saving, so the name takes exactly one line and the Draw
  // maximum stays at index 11.
  m.SetName(TypedFromUtf8("iron\r\n"));
  m.SaveCriteria(g, s.folder(), p);
  EXPECT_EQ(p.Messages(), (Names{kCriteriaSaved}));
  List file;
  ASSERT_TRUE(ReadListFile(s.path() / "tempcriteria.tb1", file));
  ASSERT_EQ(file.size(), 21u);
  EXPECT_EQ(file[0], "iron");
  EXPECT_EQ(file[11], "100");  // the Draw Value maximum
  m.Reset();
  m.AdvancedSearchButton(g, s.folder(), p);
  EXPECT_EQ(m.Criteria().name, "iron");
  EXPECT_EQ(m.Criteria().Bound(R::Draw, true).box, "100");
  m.Ok(g, p);
  // The name read back from the file still finds only Iron Dax, which shows the file was not
  // shifted.
  EXPECT_EQ(Listed(m), (Names{"Iron Dax"}));
}

TEST(AdvancedSearch, HostileSearchNamesAreRefusedAndNeverSaved) {
  Game g = SearchWorld();
  g.maindata[md::SaveName] = "-";
  test::ScratchFolder s;
  struct Case { std::string typed; const char* warning; };
  const Case cases[] = {
      {"Unused", "Search name cannot be \"Unused\""},  // the file's mark of a panel never used
      {"Any\r\n", "Search name cannot be \"Any\""},
      {TypedFromUtf8("\xE5\xA4\xA9"), "holds a character the game cannot store"},
  };
  for (const Case& c : cases) {
    test::FakePrompter p;
    OtherWrestlersModel m;
    m.OpenFromHome(g, p);
    m.OpenPanel(g, s.folder());
    m.SetName(c.typed);
    m.Ok(g, p);
    m.SaveCriteria(g, s.folder(), p);
    // Both Ok and SaveCriteria refuse the name, each with a message carrying the same warning
    // text.
    ASSERT_EQ(p.Messages().size(), 2u) << c.typed;
    for (const std::string& shown : p.Messages())
      EXPECT_NE(shown.find(c.warning), std::string::npos) << c.typed << ": " << shown;
    // A refused name writes no file, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(s.path() / "tempcriteria.tb1")) << c.typed;
  }
}

TEST(SavedCriteria, OddLinesFallBackAndTwentyLinesLeaveAvailableAtAny) {
  Game g = SearchWorld();
  g.maindata[md::SaveName] = "-";
  test::FakePrompter p;
  test::ScratchFolder s;
  OtherWrestlersModel m;
  // Opening the panel works without a prior visit from home.
  m.OpenPanel(g, s.folder());
  m.Choose(C::Available, "Yes");
  m.SetBar(R::Ability, false, 12);
  // The pairs run Draw (07, 101), Ability (12.5, -3), MicSkills (abc, 100), Charisma (0, 50.5),
  // then (99, 100). With only twenty lines, the Available line is missing.
  s.WriteList("tempcriteria.tb1", {"", "Any", "Mars", "Any", "Any", "Any", "Any", "Any", "Any", "Any", "07", "101",
                                   "12.5", "-3", "abc", "100", "0", "50.5", "99", "100"});
  m.UseSavedCriteria(g, s.folder(), p);
  const SearchCriteria& c = m.Criteria();
  // "Mars" is not a based-in entry, so the choice falls back to "Any".
  EXPECT_EQ(c.Choice(C::BasedIn), "Any");
  // The missing twenty-first line overrides the earlier choice of Yes.
  EXPECT_EQ(c.Choice(C::Available), "Any");
  // Leading zeros are dropped when the value is shown.
  EXPECT_EQ(c.Bound(R::Draw, false).box, "7");
  EXPECT_EQ(c.Bound(R::Draw, true).box, "100");      // out of range: the reset value
  EXPECT_EQ(c.Bound(R::Ability, false).box, "12.5");  // the arrows already stood at 12
  EXPECT_EQ(c.Bound(R::Ability, true).box, "100");
  EXPECT_EQ(c.Bound(R::MicSkills, false).box, "0");   // not a number reads 0
  EXPECT_EQ(c.Bound(R::Charisma, true).box, "50");    // 50.5 rounds to the even 50, which rewrites the box
}

TEST(SavedCriteria, NoFileWarnsAndAFailedWriteWarnsLeavingThePanelAsItWas) {
  Game g = SearchWorld();
  test::FakePrompter p;
  test::ScratchFolder s;
  OtherWrestlersModel m;
  // No folder exists for this slot, so reading finds nothing and writing fails.
  g.maindata[md::SaveName] = "Gone";  // the slot folder does not exist
  m.OpenPanel(g, s.folder());
  m.SetName("Ana");
  const SearchCriteria before = m.Criteria();
  m.UseSavedCriteria(g, s.folder(), p);
  m.SaveCriteria(g, s.folder(), p);
  EXPECT_EQ(p.Messages(), (Names{kNoSavedCriteria, kCriteriaNotSaved}));
  // The failed save shows the second message with a warning icon.
  EXPECT_EQ(p.shown[1].icon, BoxIcon::Warning);
  EXPECT_FALSE(m.AdvancedEnabled());
  EXPECT_EQ(m.Criteria(), before);
  // A save name that is no plain slot name never becomes a path.
  g.maindata[md::SaveName] = "../Data";
  // A save name containing a parent-directory step yields no path at all, so nothing can be
  // written outside the Saved Games folder.
  EXPECT_EQ(CriteriaFilePath(g, s.folder()), std::nullopt);
  m.SaveCriteria(g, s.folder(), p);
  EXPECT_FALSE(std::filesystem::exists(s.path() / "Data" / "criteria.tb1"));
  EXPECT_EQ(p.Messages().back(), kCriteriaNotSaved);
}

// Saved criteria in any other form than a plain file are no saved criteria, told at once.
TEST(SavedCriteria, OnlyAPlainFileIsRead) {
  // Each of the two file locations is replaced by each non-plain form that test::Rows lists, one
  // case at a time.
  for (const auto& [name, what] : test::Rows({"tempcriteria.tb1", "Saved Games/Mine/criteria.tb1"})) {
    SCOPED_TRACE(name + " as " + test::InPlaceName(what));
    OpenSearchPanel panel;
    auto& [g, p, s, m] = panel;
    g.maindata[md::SaveName] = "Mine";
    s.WriteList(name, {"x", "Gone", "UK", "Male"});
    const std::filesystem::path file = s.path() / name;
    test::PutInPlace(file, what);
    const SearchCriteria before = m.Criteria();
    // The read runs under test::WithinDeadline, and it must report only kNoSavedCriteria and leave
    // the criteria unchanged.
    const auto told = test::WithinDeadline(
        [&panel] {
          panel.m.UseSavedCriteria(panel.g, panel.s.folder(), panel.p);
          return panel.p.Messages();
        });
    EXPECT_EQ(told, (Names{kNoSavedCriteria}));
    EXPECT_EQ(m.Criteria(), before);
  }
}

}  // namespace
}  // namespace tb
