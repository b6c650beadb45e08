// The title details panel, the actions on a title, adding and editing titles, and histories.
#include <gtest/gtest.h>

#include "data/figure_history.h"
#include "data/listfile.h"
#include "data/promotion.h"
#include "data/typed_name.h"
#include "home/home_fixture.h"
#include "support/fakes.h"
#include "support/figure_moves.h"
#include "support/not_plain.h"
#include "world/edit_championship_model.h"
#include "world/title_panel_model.h"

namespace tb {
namespace {

namespace ch = championships;
using test::AddTitle;
using test::HomeGame;

// Tags of a male, any-weight singles title. The interim tests append <HASINT> and <INTERIM=...> to
// these tags and compare the whole string.
const std::string kSingles = "<TYP=SING><GEN=M><WEI=A><TITLE>";

// Gives a writable reference to one field of a title. Championships is a flat list of fixed-size
// records: FindTitle yields the first index of the named record, and off picks a ch:: field within
// it. The named title must already exist.
std::string& Field(Game& g, const std::string& name, std::size_t off) { return g.Championships[*FindTitle(g.Championships, name) + off]; }

// Appends a roster entry and grows the injury list to the roster's length, so both lists stay
// index-aligned. It then sets the new worker's injury days.
void AddWorker(Game& g, const std::string& name, const std::string& injury) {
  g.roster.names.push_back(name);
  g.roster.injury.resize(g.roster.names.size());
  g.roster.injury.back() = injury;
}

// Renders the panel text for the title addressed as "<name> Champion". It uses an empty scratch
// folder, so no belt picture is found.
std::string Details(Game& g, const std::string& name, const std::string& promotion = "ZCW") {
  test::ScratchFolder scratch;
  return ShowTitleDetails(g, scratch.folder(), promotion, name + " Champion").text;
}

TEST(TitlePanel, DetailsTextTable) {
  struct Case {
    const char* what;
    std::string tags, holder, m1, m2, m3, days, defences, level;
    std::string expected;
  };
  // Each case sets tags, holder members, reign days, defences and card level. U, M, LM and L map
  // to a card name in brackets, while X adds none. Counts choose singular or plural, so 1 day
  // reads "1 day" but 0 days reads "0 days", and zero defences read as "no defences yet".
  const Case cases[] = {
      {"one day", kSingles, "Ana", "", "", "", "1", "0", "U",
       "- Singles Title (Upper Card)\r\n- For Males Only\r\n- For Any Weight Class\r\n- Title Value: 70%\r\n\r\n"
       "- Current Holder: Ana\r\n- Current Reign: 1 day with no defences yet"},
      {"zero days", "<TYP=SING><GEN=F><WEI=L><HC><TITLE>", "Ana", "", "", "", "0", "1", "M",
       "- Singles Title (Mid Card)\r\n- For Females Only\r\n- For Lightweights\r\n- Hardcore Style\r\n"
       "- Title Value: 70%\r\n\r\n- Current Holder: Ana\r\n- Current Reign: 0 days with 1 successful defence"},
      {"tag", "<TYP=TAG><GEN=A><WEI=H><TITLE>", "The Pair", "A", "B", "", "12", "2", "LM",
       "- Tag Team Title (Lower Mid Card)\r\n- For Any Gender\r\n- For Heavyweights\r\n- Title Value: 70%\r\n\r\n"
       "- Current Holders: A & B\r\n- Current Reign: 12 days with 2 successful defences"},
      {"trios", "<TYP=TRIO><GEN=A><WEI=A><TITLE>", "Three", "A", "B", "C", "3", "0", "X",
       "- Trios Title\r\n- For Any Gender\r\n- For Any Weight Class\r\n- Title Value: 70%\r\n\r\n"
       "- Current Holders: A, B & C\r\n- Current Reign: 3 days with no defences yet"},
      {"vacant team", "<TYP=TAG><GEN=A><WEI=A><TITLE>", "Vacant", "", "", "", "0", "0", "L",
       "- Tag Team Title (Lower Card)\r\n- For Any Gender\r\n- For Any Weight Class\r\n- Title Value: 70%\r\n\r\n"
       "- Current Holders: Vacant"},
      {"parent", kSingles + "<HASINT>", "Ana", "", "", "", "5", "0", "U",
       "- Singles Title (Upper Card)\r\n- For Males Only\r\n- For Any Weight Class\r\n\r\n- Current Holder: Ana\r\n"
       "- Current Reign: 5 days with no defences yet\r\n- There is an Interim title for this Championship. To unify "
       "the titles, give the Interim Champion a 1 on 1 title shot at the original title."},
      {"copy", kSingles + "<HASINT><INTERIM=X>", "Vacant", "", "", "", "0", "0", "U",
       "- Singles Title (Upper Card)\r\n- For Males Only\r\n- For Any Weight Class\r\n\r\n- Current Holder: Vacant\r\n"
       "- This is an Interim title. To unify the titles, give the Interim Champion a 1 on 1 title shot at the "
       "original title."},
  };
  // Each case gets a fresh game, so titles from one case never reach the next.
  for (const Case& c : cases) {
    Game g = HomeGame();
    // The value is pinned at 70, so every case that shows a value line reads "Title Value: 70%".
    // The parent and copy cases, which carry <HASINT>, drop that line.
    AddTitle(g, "ZCW", "T", c.level, c.holder, c.tags);
    Field(g, "T", ch::Value) = "70";
    Field(g, "T", ch::HolderMember1) = c.m1;
    Field(g, "T", ch::HolderMember2) = c.m2;
    Field(g, "T", ch::HolderMember3) = c.m3;
    Field(g, "T", ch::ReignDays) = c.days;
    Field(g, "T", ch::Defences) = c.defences;
    test::ScratchFolder scratch;
    // Lines are joined with \r\n, and a blank line separates the title's description from the
    // holder lines.
    TitleDetails d = ShowTitleDetails(g, scratch.folder(), "ZCW", "T Champion");
    EXPECT_EQ(d.text, c.expected) << c.what;
    EXPECT_EQ(d.heading, "T") << c.what;
    // Vacate needs a holder. Retire is offered only to titles without <HASINT>, whether parent or
    // copy.
    EXPECT_EQ(d.vacateEnabled, c.holder != "Vacant") << c.what;
    EXPECT_EQ(d.retireEnabled, !Contains(c.tags, "<HASINT>")) << c.what;
    // ZCW is the own promotion here, so the actions are shown in every case.
    EXPECT_TRUE(d.actionsShown);
    EXPECT_EQ(d.valueShown, Contains(d.text, "- Title Value")) << c.what;  // and "Value History" with it
    EXPECT_FALSE(d.belt) << c.what;
  }
}

TEST(TitlePanel, BrandLineOnlyDuringASplit) {
  Game g = HomeGame();
  AddTitle(g, "ZCW", "A", "U", "Vacant");
  AddTitle(g, "ZCW", "B", "U", "Vacant");
  Field(g, "B", ch::Brand) = "Brand 2";
  // Without a roster split, no brand line appears at all.
  EXPECT_FALSE(Contains(Details(g, "A"), "Brand"));
  // OwnBase gives the start of the own promotion's record in the flat promotions list; prom::
  // offsets pick fields inside it.
  const std::size_t p = test::OwnBase(g);
  g.promotions[p + prom::RosterSplit] = "Yes";
  g.promotions[p + prom::Brand1Name] = "Red";
  g.promotions[p + prom::Brand2Name] = "Blue";
  // With the split on, A reads as both brands, and B's "Brand 2" is shown by the second brand's
  // own name, Blue.
  EXPECT_TRUE(Contains(Details(g, "A"), "\r\n- For Both Brands\r\n"));
  EXPECT_TRUE(Contains(Details(g, "B"), "\r\n- Exclusive To The Blue Brand\r\n"));
}

TEST(TitlePanel, InterimOfferedAfterThirtyDaysOutForOwnSinglesOnly) {
  const std::string note = "- The holder of this title is unavailable for more than 30 days.";
  // An injury of 30 days is not enough; only 31, which is more than 30, offers an interim title
  // and adds the note. The tag title held by the same injured workers never offers one.
  for (const char* injury : {"30", "31"}) {
    Game g = HomeGame();
    AddWorker(g, "Ana", injury);
    AddWorker(g, "Bo", injury);
    AddTitle(g, "ZCW", "S", "U", "Ana");
    AddTitle(g, "ZCW", "P", "U", "Ana & Bo", "<TYP=TAG><GEN=A><WEI=A><TITLE>");
    Field(g, "P", ch::HolderMember1) = "Ana";
    Field(g, "P", ch::HolderMember2) = "Bo";
    test::ScratchFolder scratch;
    TitleDetails s = ShowTitleDetails(g, scratch.folder(), "ZCW", "S Champion");
    const bool out = std::string(injury) == "31";
    EXPECT_EQ(s.interimOffered, out) << injury;
    EXPECT_EQ(Contains(s.text, note), out) << injury;
    TitleDetails t = ShowTitleDetails(g, scratch.folder(), "ZCW", "P Champion");
    EXPECT_FALSE(t.interimOffered);
    EXPECT_FALSE(Contains(t.text, note));
  }
}

TEST(TitlePanel, RelatedPromotionsTitleEndsWithOwnershipAndOffersNothing) {
  Game g = HomeGame();
  AddWorker(g, "Ana", "60");
  AddTitle(g, "RIV", "R", "U", "Ana");
  test::ScratchFolder scratch;
  // A RIV title, RIV being owned by ZCW in this fixture, shows no actions, no value and no interim
  // offer, even though its holder is out for 60 days.
  TitleDetails d = ShowTitleDetails(g, scratch.folder(), "RIV", "R Champion");
  EXPECT_FALSE(d.actionsShown);
  EXPECT_FALSE(d.interimOffered);
  EXPECT_FALSE(d.valueShown);
  EXPECT_FALSE(Contains(d.text, "Title Value"));
  EXPECT_TRUE(d.text.ends_with("\r\n\r\nThis title belongs to a promotion owned by ZCW and can be defended on ZCW shows."));
}

TEST(TitlePanel, BeltFileOrDefault) {
  test::ScratchFolder scratch;
  scratch.WriteList("Data Packs/Sample/Images/Championships/gold.jpg", {"x"});
  Game g = HomeGame();
  AddTitle(g, "ZCW", "T", "U", "Vacant");
  // Only a bare file name present in the pack's Championships image folder gives a belt. "-", an
  // absent file, and an entry with a path in it all give no picture.
  for (auto [entry, found] : {std::pair{"gold.jpg", true}, {"-", false}, {"missing.jpg", false},
                              {"..\\Championships\\gold.jpg", false}}) {
    Field(g, "T", ch::BeltPicture) = entry;
    EXPECT_EQ(ShowTitleDetails(g, scratch.folder(), "ZCW", "T Champion").belt.has_value(), found) << entry;
  }
}

// --- Vacate and retire -------------------------------------------------------------------

TEST(TitleActions, VacateRefusesVacantAsksThenVacatesWithHistory) {
  Game g = HomeGame();
  AddTitle(g, "ZCW", "T", "U", "Vacant");
  test::FakePrompter p;
  // An already vacant belt is refused with a message before anything is asked.
  EXPECT_FALSE(VacateTitleAction(g, p, "ZCW", "T Champion"));
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{"This belt is already vacant."}));

  Field(g, "T", ch::Holder) = "Ana";
  Field(g, "T", ch::ReignDays) = "40";
  Field(g, "T", ch::RecordDays) = "30";
  Field(g, "T", ch::RecordHolder) = "Bo";
  // Ana's 40-day reign beats Bo's 30-day record, so vacating must move the record. The snapshot is
  // taken to check that declining changes nothing.
  const Game before = g;
  test::FakePrompter no;
  no.ExpectAsk(false);
  EXPECT_FALSE(VacateTitleAction(g, no, "ZCW", "T Champion"));
  // Declining leaves the titles, the history and the unsaved flag untouched.
  EXPECT_EQ(g.Championships, before.Championships);
  EXPECT_TRUE(g.titlehistory.empty());
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");

  test::FakePrompter yes;
  yes.ExpectAsk(true);
  // Accepting vacates the title and gives Ana the record with her 40 days. It also writes one
  // history group of name, date and text and sets the unsaved flag.
  EXPECT_TRUE(VacateTitleAction(g, yes, "ZCW", "T Champion"));
  EXPECT_EQ(Field(g, "T", ch::Holder), "Vacant");
  EXPECT_EQ(Field(g, "T", ch::RecordHolder), "Ana");
  EXPECT_EQ(Field(g, "T", ch::RecordDays), "40");
  EXPECT_EQ(g.titlehistory, (List{"T", g.fulldate, "Title Vacated"}));
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  // The new record also adds news: the list reaches 12 strings, with "New Record" at index 2.
  ASSERT_EQ(g.newslist.size(), 12u);
  EXPECT_EQ(g.newslist[2], "New Record");
  EXPECT_EQ(yes.Messages(), (std::vector<std::string>{"Championship vacated."}));
}

TEST(TitleActions, RetireRemovesTheRecordAndWritesOnlyRetired) {
  Game g = HomeGame();
  AddTitle(g, "ZCW", "A", "U", "Ana");
  AddTitle(g, "ZCW", "B", "U", "Bo");
  test::FakePrompter p;
  p.ExpectAsk(true);
  EXPECT_TRUE(RetireTitleAction(g, p, "ZCW", "A Champion"));
  // Each title is a 20-field record, so after A is retired only B's 20 fields remain, with B's
  // name at the start of the list.
  ASSERT_EQ(g.Championships.size(), 20u);
  EXPECT_EQ(g.Championships[ch::Name], "B");
  EXPECT_EQ(g.titlehistory, (List{"A", g.fulldate, "Title Retired"}));
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{"The selected Championship has now been retired."}));

  // A title with an interim copy cannot be retired, whatever the screen offers.
  Field(g, "B", ch::Tags) += "<HASINT>";
  // This prompter expects no question, because the refusal comes before any ask; the list keeps
  // its size.
  test::FakePrompter none;
  EXPECT_FALSE(RetireTitleAction(g, none, "ZCW", "B Champion"));
  EXPECT_EQ(g.Championships.size(), 20u);
}

// --- Interim titles ---------------------------------------------------------------------

TEST(TitleActions, InterimNames) {
  // The key matches at the start of the name, regardless of case, when a blank follows it; the key
  // is then written as given, with "Interim" after it. Otherwise "Interim " goes in front, as with
  // "XYZWorld", where no blank follows the key.
  const std::pair<const char*, const char*> cases[] = {
      {"XYZ World Championship", "XYZ Interim World Championship"},
      {"xyz world championship", "XYZ Interim world championship"},
      {"XYZWorld Championship", "Interim XYZWorld Championship"},
      {"World Championship", "Interim World Championship"},
      {"XYZ World Champion", "XYZ Interim World Champion"},
  };
  for (auto [name, interim] : cases) EXPECT_EQ(InterimName(name, "XYZ"), interim) << name;
  // The key is plain text, not a pattern.
  EXPECT_EQ(InterimName("Xavier Title", "X*"), "Interim Xavier Title");
}

TEST(TitleActions, InterimCopyCarriesTheParentAndCountsNoChange) {
  Game g = HomeGame();
  g.maindata[md::OwnPromotion] = "XYZ";
  AddTitle(g, "XYZ", "XYZ World Championship", "U", "Ana");
  Field(g, "XYZ World Championship", ch::Value) = "83";
  Field(g, "XYZ World Championship", ch::MinDraw) = "70";
  Field(g, "XYZ World Championship", ch::BeltPicture) = "gold.jpg";
  // An interim title of this name was unified before: its story goes on from where it ended.
  RecordFigureChange(g, TitleFigure("XYZ Interim World Championship"), "45", "40", "Title upkeep");
  test::FakePrompter p;
  p.ExpectAsk(true);
  // The copy's value figure continues the earlier interim chain from 40 to the parent's 83, under
  // "Made again", instead of starting a new chain.
  ASSERT_TRUE(CreateInterimTitle(g, p, "XYZ World Championship"));
  EXPECT_EQ(test::MovesText(g.figurehistory),
            (std::vector<std::string>{"Title XYZ Interim World Championship 45 -> 40: Title upkeep",
                                      "Title XYZ Interim World Championship 40 -> 83: Made again"}));
  // Parent plus copy make two 20-field records.
  ASSERT_EQ(g.Championships.size(), 40u);
  // The copy is appended as the second record, so its fields start at index 20 while the parent
  // stays at 0.
  const std::size_t c = 20;
  EXPECT_EQ(g.Championships[ch::Tags], kSingles + "<HASINT>");
  EXPECT_EQ(g.Championships[c + ch::Name], "XYZ Interim World Championship");
  EXPECT_EQ(g.Championships[c + ch::ChampionTitle], "XYZ Interim World Championship Champion");
  // Parent and copy are linked both ways: the parent gains <HASINT>, and the copy names its parent
  // in <INTERIM=...>.
  EXPECT_EQ(g.Championships[c + ch::Tags], kSingles + "<HASINT><INTERIM=XYZ World Championship>");
  for (auto f : {ch::Value, ch::MinDraw, ch::Brand, ch::CardLevel, ch::BeltPicture})
    EXPECT_EQ(g.Championships[c + f], g.Championships[f]) << f;
  EXPECT_EQ(g.Championships[c + ch::Holder], "Vacant");
  EXPECT_EQ(g.Championships[c + ch::RecordHolder], "No Record Yet");
  EXPECT_EQ(g.titlehistory, (List{"XYZ Interim World Championship", g.fulldate, "XYZ Interim World Championship Created"}));
  // Creating an interim title leaves the unsaved-changes flag at "0".
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{"Interim Title created successfully."}));
}

TEST(TitleActions, InterimWhoseNameIsTakenIsRefused) {
  Game g = HomeGame();
  AddTitle(g, "ZCW", "Gold", "U", "Ana");
  AddTitle(g, "RIV", "Interim Gold", "U", "Bo");
  const Game before = g;
  test::FakePrompter p;
  // "Interim Gold" is already taken by a RIV title, so names are checked across the whole data
  // pack. The champion address is taken too, which gives two messages, and nothing is asked or
  // stored.
  EXPECT_FALSE(CreateInterimTitle(g, p, "Gold"));
  EXPECT_EQ(g.Championships, before.Championships);
  EXPECT_TRUE(g.titlehistory.empty());
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{
                              "There is already a Championship in the Data Pack with that name, please enter a different name.",
                              "There is another Champion in the Data Pack referred to by that name, please enter a different name."}));
}

// --- Add and edit ---------------------------------------------------------------------------

TEST(EditChampionship, DefaultAddStoresTheNewTitle) {
  test::ScratchFolder scratch;
  Game g = HomeGame();
  test::FakePrompter p;
  // With no belt pictures in the scratch folder, Default is the only belt choice. Without a roster
  // split, the brand box is disabled.
  EditChampionshipForm f = OpenAddChampionship(g, scratch.folder(), "ZCW");
  EXPECT_EQ(f.belts, (std::vector<std::string>{"Default"}));
  EXPECT_FALSE(f.brandEnabled);
  ASSERT_TRUE(ConfirmChampionship(g, p, f));
  // The untouched form stores one complete 20-field record for ZCW, holding the form's default
  // texts and singles tags.
  EXPECT_EQ(g.Championships,
            (List{"ZCW", "World Heavyweight Championship", "World Heavyweight Champion", "70", "60", "All", "Vacant", "",
                  "", "", "0", "No Record Yet", "0", "0", "-", "-", "-", "<TYP=SING><GEN=A><WEI=A><TITLE>", "M", "-"}));
  EXPECT_EQ(g.titlehistory, (List{"World Heavyweight Championship", g.fulldate, "World Heavyweight Championship Created"}));

  // The same texts again: both taken, nothing stored. Other letter case is another name.
  EXPECT_FALSE(ConfirmChampionship(g, p, f));
  // Name and address are compared case-sensitively after outer blanks are trimmed, so only the
  // lowercase pair is new; the three calls together leave three messages.
  EXPECT_EQ(g.Championships.size(), 20u);
  f.choices.name = "world heavyweight championship";
  f.choices.address = "World Heavyweight Champion ";  // blanks trimmed: still taken
  EXPECT_FALSE(ConfirmChampionship(g, p, f));
  f.choices.address = "world heavyweight champion";
  EXPECT_TRUE(ConfirmChampionship(g, p, f));
  EXPECT_EQ(g.Championships.size(), 40u);
  EXPECT_EQ(p.Messages().size(), 3u);
}

// The name and address boxes as the player types them: markers and unstorable characters are
// refused, a pasted line break is dropped.
TEST(EditChampionship, HostileNamesAreRefused) {
  test::ScratchFolder scratch;
  struct Case { std::string name, address; const char* warning; };
  // Line breaks are dropped before the checks. "Crown\r\n" is an acceptable name, so that case
  // fails only on the address "None", while "\r\n" becomes a blank name. Each case gets exactly
  // one warning.
  const Case cases[] = {
      {"Vacant", "Champ", "Championship name cannot be \"Vacant\": the game uses that word"},
      {"Crown\r\n", "None", "Champion's title cannot be \"None\""},
      {"\r\n", "Champ", "The name of the Championship cannot be blank."},
      {TypedFromUtf8("Crown \xE5\xA4\xA9"), "Champ", "holds a character the game cannot store"},
  };
  for (const Case& c : cases) {
    Game g = HomeGame();
    test::FakePrompter p;
    EditChampionshipForm f = OpenAddChampionship(g, scratch.folder(), "ZCW");
    f.choices.name = c.name;
    f.choices.address = c.address;
    EXPECT_FALSE(ConfirmChampionship(g, p, f)) << c.name;
    ASSERT_EQ(p.Messages().size(), 1u) << c.name;
    EXPECT_NE(p.Messages()[0].find(c.warning), std::string::npos) << p.Messages()[0];
    // A refused form leaves the Championships list empty.
    EXPECT_TRUE(g.Championships.empty()) << c.name;
  }
  Game g = HomeGame();
  test::FakePrompter p;
  EditChampionshipForm f = OpenAddChampionship(g, scratch.folder(), "ZCW");
  // A valid pair is stored with the line break removed and the address's outer blanks trimmed.
  f.choices.name = "Crown\r\n";
  f.choices.address = " Crown Holder ";
  ASSERT_TRUE(ConfirmChampionship(g, p, f));
  EXPECT_EQ(g.Championships[championships::Name], "Crown");
  EXPECT_EQ(g.Championships[championships::ChampionTitle], "Crown Holder");
}

TEST(EditChampionship, BlankNamesWarnOnlyOfBlanks) {
  // With no existing titles, two blank texts give only the two blank warnings and no "taken" ones.
  EXPECT_EQ(CheckChampionshipNames({}, "", ""),
            (std::vector<std::string>{"The name of the Championship cannot be blank.",
                                      "How the champion is referred to cannot be blank."}));
}

TEST(EditChampionship, RetiredNameIsReinstatedAndLevelSixLowerMid) {
  Game g = HomeGame();
  // A level-6 promotion with a Lower Mid Card title gets minimum draw 75 and card code LM. Tag
  // Team and hardcore add TYP=TAG and HC to the tags.
  g.promotions[test::OwnBase(g) + prom::Level] = "6";
  // The name appears in titlehistory as retired, so creating it appends "Reinstated" instead of
  // "Created".
  g.titlehistory = {"Old Gold", "1 May", "Title Retired"};
  ChampionshipChoices c;
  c.name = "Old Gold";
  c.address = "Old Gold Champion";
  c.level = "Lower Mid Card";
  c.type = "Tag Team";
  c.hardcore = "Yes";
  c.belt = "gold.jpg";
  CreateChampionship(g, "ZCW", c);
  EXPECT_EQ(Field(g, "Old Gold", ch::MinDraw), "75");
  EXPECT_EQ(Field(g, "Old Gold", ch::CardLevel), "LM");
  EXPECT_EQ(Field(g, "Old Gold", ch::Tags), "<TYP=TAG><GEN=A><WEI=A><HC><TITLE>");
  EXPECT_EQ(Field(g, "Old Gold", ch::BeltPicture), "gold.jpg");
  EXPECT_EQ(g.titlehistory.back(), "Old Gold Reinstated");
}

TEST(EditChampionship, RenameMovesHistoryAndTheInterimLink) {
  test::ScratchFolder scratch;
  Game g = HomeGame();
  AddTitle(g, "ZCW", "Gold", "U", "Ana", kSingles + "<HASINT>");
  AddTitle(g, "ZCW", "Interim Gold", "U", "Bo", kSingles + "<HASINT><INTERIM=Gold>");
  Field(g, "Gold", ch::Brand) = "Brand 1";
  // Three history groups of name, date and text: both "Gold" groups must be renamed and "Other"
  // left alone.
  g.titlehistory = {"Gold", "d1", "Gold Created", "Other", "d2", "x", "Gold", "d3", "Ana"};
  RecordFigureChange(g, TitleFigure("Gold"), "70", "72", "Title match");
  RecordFigureChange(g, TitleFigure("Other"), "50", "49", "Title upkeep");
  RecordFigureChange(g, RatingFigure(), "40", "41", "Show");
  auto f = OpenEditChampionship(g, scratch.folder(), "ZCW", "Gold Champion");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->heading, "Edit Gold");
  EXPECT_EQ(f->choices.level, "Upper Card");
  // A "Brand 1" title opens as Both Brands when the promotion has no roster split.
  EXPECT_EQ(f->choices.brand, "Both Brands");
  f->choices.name = "Platinum";
  f->choices.level = "Lower Card";
  test::FakePrompter p;
  ASSERT_TRUE(ConfirmChampionship(g, p, *f));
  // Old groups keep their dates and texts; a rename group with the current date is appended.
  EXPECT_EQ(g.titlehistory, (List{"Platinum", "d1", "Gold Created", "Other", "d2", "x", "Platinum", "d3", "Ana",
                                  "Platinum", g.fulldate, "Renamed Platinum"}));
  // The figures' history follows the title; other titles' and figures' moves stay.
  EXPECT_EQ(test::MovesText(g.figurehistory),
            (std::vector<std::string>{"Title Platinum 70 -> 72: Title match", "Title Other 50 -> 49: Title upkeep",
                                      "Rating 40 -> 41: Show"}));
  // The interim copy's INTERIM tag follows the new name.
  EXPECT_EQ(Field(g, "Interim Gold", ch::Tags), kSingles + "<HASINT><INTERIM=Platinum>");
  EXPECT_EQ(Field(g, "Platinum", ch::Brand), "All");  // no split: "All", also for a "Brand 1" title
  EXPECT_EQ(Field(g, "Platinum", ch::CardLevel), "L");
  EXPECT_EQ(Field(g, "Platinum", ch::MinDraw), "40");  // recomputed for level 3 lower card
  // Editing without a rename appends nothing and is not refused by the record's own texts.
  f = OpenEditChampionship(g, scratch.folder(), "ZCW", "Gold Champion");
  ASSERT_TRUE(f);
  ASSERT_TRUE(ConfirmChampionship(g, p, *f));
  EXPECT_EQ(g.titlehistory.size(), 12u);
}

// A title made again under a name the record knows: the player's continues its story from its
// last recorded value; a name the record does not know starts none; another promotion's title
// leaves the retired title's moves a name of their own.
TEST(EditChampionship, AReinstatedTitleContinuesItsStory) {
  Game g = HomeGame();
  g.titlehistory = {"Old Gold", "1 May", "Title Retired"};
  RecordFigureChange(g, TitleFigure("Old Gold"), "20", "15", "Title upkeep");
  RecordFigureChange(g, RatingFigure(), "40", "41", "Show");
  ChampionshipChoices c;
  c.name = "Old Gold";
  c.address = "Old Gold Champion";
  // "Old Gold" was retired, so creating it for ZCW appends a move from its last value, 15, to the
  // new title's 70. "New Gold" has no past and adds no move.
  CreateChampionship(g, "ZCW", c);
  c.name = "New Gold";
  c.address = "New Gold Champion";
  CreateChampionship(g, "ZCW", c);
  const std::vector<std::string> moves = {"Title Old Gold 20 -> 15: Title upkeep", "Rating 40 -> 41: Show",
                                          "Title Old Gold 15 -> 70: Reinstated"};
  EXPECT_EQ(test::MovesText(g.figurehistory), moves);
  // No broken chain: each title's moves start where its previous move ended.
  EXPECT_EQ(test::FigureHistoryFaults(g.figurehistory), std::vector<std::string>{});

  g = HomeGame();
  RecordFigureChange(g, TitleFigure("Old Gold"), "20", "15", "Title upkeep");
  c.name = "Old Gold";
  c.address = "Old Gold Champion";
  // Created for KGW, the title leaves ZCW's old moves renamed to "Old Gold (retired)", and the new
  // title starts with no moves.
  CreateChampionship(g, "KGW", c);
  EXPECT_EQ(test::MovesText(g.figurehistory), std::vector<std::string>{"Title Old Gold (retired) 20 -> 15: Title upkeep"});
}

// A live title renamed to a retired title's name: the retired title's moves take a name of their
// own ("(retired 2)" where "(retired)" is taken), so the two stories stay apart and each chain holds.
TEST(EditChampionship, ARenameOntoARetiredNameKeepsTheTwoStoriesApart) {
  Game g = HomeGame();
  AddTitle(g, "ZCW", "Gold", "U", "Ana", kSingles);
  RecordFigureChange(g, TitleFigure("Old Gold (retired)"), "90", "88", "Title upkeep");
  RecordFigureChange(g, TitleFigure("Old Gold"), "20", "15", "Title upkeep");
  RecordFigureChange(g, TitleFigure("Gold"), "70", "72", "Title match");
  RecordFigureChange(g, TitleFigure("Old Gold"), "15", "12", "Title upkeep");
  RecordFigureChange(g, TitleFigure("Gold"), "72", "73", "Title match");
  ChampionshipChoices c;
  c.name = "Old Gold";
  c.address = "Gold Champion";
  c.level = "Upper Card";
  // Record 0 is Gold. Its moves, interleaved with the old title's, take the new name, while the
  // old ones move to "(retired 2)".
  EditChampionship(g, 0, c);
  EXPECT_EQ(test::MovesText(g.figurehistory),
            (std::vector<std::string>{"Title Old Gold (retired) 90 -> 88: Title upkeep",
                                      "Title Old Gold (retired 2) 20 -> 15: Title upkeep", "Title Old Gold 70 -> 72: Title match",
                                      "Title Old Gold (retired 2) 15 -> 12: Title upkeep", "Title Old Gold 72 -> 73: Title match"}));
  EXPECT_EQ(test::FigureHistoryFaults(g.figurehistory), std::vector<std::string>{});
}

TEST(EditChampionship, RenameRewritesTheLinkOfANameWithPatternCharacters) {
  Game g = HomeGame();
  AddTitle(g, "ZCW", "Gold [A]", "U", "Ana", kSingles + "<HASINT>");
  AddTitle(g, "ZCW", "Interim Gold [A]", "U", "Bo", kSingles + "<HASINT><INTERIM=Gold [A]>");
  ChampionshipChoices c;
  c.name = "Gold [B]";
  c.address = "Gold Champion";
  c.level = "Upper Card";
  // Brackets in the old name are matched as plain text, so the interim link is still found and
  // rewritten.
  EditChampionship(g, 0, c);
  EXPECT_EQ(Field(g, "Interim Gold [A]", ch::Tags), kSingles + "<HASINT><INTERIM=Gold [B]>");
}

// A damaged record without a name, once named, never claims the history of other nameless lines.
TEST(EditChampionship, NamingANamelessRecordLeavesOtherHistoryAlone) {
  Game g = HomeGame();
  AddTitle(g, "ZCW", "", "U", "Vacant", kSingles);
  g.titlehistory = {"", "1 Jan", "Damaged line"};
  RecordFigureChange(g, RatingFigure(), "40", "41", "Show");  // no title: its name is ""
  ChampionshipChoices c;
  c.name = "Gold";
  c.address = "Gold Champion";
  c.level = "Upper Card";
  // Renaming from the empty name must not rename the empty-named history group or the rating move,
  // whose title field is also empty.
  EditChampionship(g, 0, c);
  EXPECT_EQ(g.titlehistory[0], "");
  EXPECT_EQ(g.figurehistory[figurehistory::Title], "");
  // Only the record itself takes the new name.
  EXPECT_EQ(g.Championships[ch::Name], "Gold");
}

TEST(EditChampionship, BrandsAndUnknownLevel) {
  test::ScratchFolder scratch;
  Game g = HomeGame();
  const std::size_t pb = test::OwnBase(g);
  g.promotions[pb + prom::RosterSplit] = "Yes";
  g.promotions[pb + prom::Brand1Name] = "Same";
  g.promotions[pb + prom::Brand2Name] = "Same";
  AddTitle(g, "ZCW", "T", "Q", "Vacant");
  auto f = OpenEditChampionship(g, scratch.folder(), "ZCW", "T Champion");
  ASSERT_TRUE(f);
  // With the split on, both brand names are offered even when they are equal, followed by Both
  // Brands. The unknown level Q opens as an empty choice.
  EXPECT_EQ(f->brands, (std::vector<std::string>{"Same", "Same", "Both Brands"}));
  EXPECT_TRUE(f->brandEnabled);
  EXPECT_EQ(f->choices.level, "");
  f->choices.brand = "Same";
  test::FakePrompter p;
  ASSERT_TRUE(ConfirmChampionship(g, p, *f));
  // Picking "Same" stores Brand 2, and the empty level is stored as L.
  EXPECT_EQ(Field(g, "T", ch::Brand), "Brand 2");
  EXPECT_EQ(Field(g, "T", ch::CardLevel), "L");
}

TEST(EditChampionship, BeltChoicesListPicturesAndKeepAStoredOne) {
  test::ScratchFolder scratch;
  for (const char* f : {"b.gif", "A.JPG", "notes.txt", "c.bmp"})
    scratch.WriteList(std::string("Data Packs/Sample/Images/Championships/") + f, {"x"});
  Game g = HomeGame();
  // Only picture files are offered, after Default, sorted without regard to case; notes.txt is
  // left out.
  EXPECT_EQ(BeltChoices(g, scratch.folder()), (std::vector<std::string>{"Default", "A.JPG", "b.gif", "c.bmp"}));
  AddTitle(g, "ZCW", "T", "U", "Vacant");
  // A stored picture is kept only when it matches a file name in exact case, so "B.gif" and "-"
  // both open as Default.
  for (auto [stored, shown] : {std::pair{"b.gif", "b.gif"}, {"B.gif", "Default"}, {"-", "Default"}}) {
    Field(g, "T", ch::BeltPicture) = stored;
    EXPECT_EQ(OpenEditChampionship(g, scratch.folder(), "ZCW", "T Champion")->choices.belt, shown) << stored;
  }
}

// --- History ----------------------------------------------------------------------------

TEST(TitleHistory, RecordNewestFirstThenPreGameRows) {
  test::ScratchFolder scratch;
  // The pack's history file is named after the fed file, Zed.history, and read in groups of three.
  // The trailing "Gold", "2000" pair is an incomplete group.
  scratch.WriteList("Data Packs/Pack/Zed.history", {"Gold", "1999", "Old Champ", "Other", "1998", "x", "Gold", "2000"});
  scratch.WriteList("Saved Games/Slot1/pregametitlehistory.tb1", {"Gold", "1997", "Saved Champ"});
  Game g = HomeGame();
  g.scenario = "Pack";
  g.yourfedfile = "Zed.fed";
  // A SaveName of "-" means no save slot, so the pre-game rows come from the pack's file.
  g.maindata[md::SaveName] = "-";
  AddTitle(g, "ZCW", "Gold", "U", "Ana");
  Field(g, "Gold", ch::RecordHolder) = "No Record Yet";
  g.titlehistory = {"Gold", "d1", "Gold Created", "Other", "d2", "x", "Gold", "d3", "Ana"};
  // Game-time rows for the title's name come newest first, followed by the pre-game rows.
  TitleHistoryView v = historyof(g, scratch.folder(), "ZCW", "Gold Champion");
  EXPECT_EQ(v.heading, "History of Gold");
  EXPECT_EQ(v.record, "No Record Yet");
  using Row = std::array<std::string, 2>;
  // The cut-off last group of the pack's file is ignored.
  EXPECT_EQ(v.rows, (std::vector<Row>{{"d3", "Ana"}, {"d1", "Gold Created"}, {"1999", "Old Champ"}}));
  g.maindata[md::SaveName] = "Slot1";
  Field(g, "Gold", ch::RecordHolder) = "Bo";
  Field(g, "Gold", ch::RecordDays) = "45";
  v = historyof(g, scratch.folder(), "ZCW", "Gold Champion");
  // A record holder is shown together with the record's days.
  EXPECT_EQ(v.record, "Bo - 45 day(s)");
  // With a slot, its pregametitlehistory.tb1 replaces the pack's rows, so the count stays at 3
  // with the saved row last.
  EXPECT_EQ(v.rows.back(), (Row{"1997", "Saved Champ"}));
  EXPECT_EQ(v.rows.size(), 3u);

  // Renamed: the pre-game rows, kept under the old name, are no longer shown.
  auto f = OpenEditChampionship(g, scratch.folder(), "ZCW", "Gold Champion");
  f->choices.name = "Platinum";
  test::FakePrompter p;
  ASSERT_TRUE(ConfirmChampionship(g, p, *f));
  // The address is unchanged, so "Gold Champion" still finds the title. Its rows are now the
  // rename group plus the two renamed earlier groups.
  v = historyof(g, scratch.folder(), "ZCW", "Gold Champion");
  EXPECT_EQ(v.rows.size(), 3u);
  EXPECT_EQ(v.rows.front(), (Row{g.fulldate, "Renamed Platinum"}));
}

// The saved game's pre-game history in any other form than a plain file adds no rows, at once.
TEST(TitleHistory, PreGameRowsComeOnlyFromAPlainFileOfTheSlot) {
  // test::Rows gives the file name in forms that PutInPlace turns into something other than a
  // plain file. WithinDeadline requires historyof to return promptly for each form.
  for (const auto& [name, what] : test::Rows({"pregametitlehistory.tb1"})) {
    SCOPED_TRACE(name + " as " + test::InPlaceName(what));
    test::ScratchFolder scratch;
    scratch.WriteList("Saved Games/Slot1/" + name, {"Gold", "1997", "Saved Champ"});
    const std::filesystem::path file = scratch.path() / "Saved Games/Slot1" / name;
    test::PutInPlace(file, what);
    Game g = HomeGame();
    g.maindata[md::SaveName] = "Slot1";
    AddTitle(g, "ZCW", "Gold", "U", "Ana");
    g.titlehistory = {"Gold", "d1", "Gold Created"};
    const auto rows = test::WithinDeadline(
        [&] { return historyof(g, scratch.folder(), "ZCW", "Gold Champion").rows.size(); });
    // One row in each form: the game-time "Gold Created" group.
    EXPECT_EQ(rows, 1u);
  }
}

TEST(TitleHistory, AChampionPastTheRecordHoldsItNow) {
  struct Case { const char* holder; const char* reign; const char* recordHolder; const char* recordDays; const char* shown; };
  const Case cases[] = {
      {"Ana", "734", "Bo", "316", "Ana - 734 day(s)"},
      {"Ana", "316", "Bo", "316", "Bo - 316 day(s)"},  // level with the record: not past it
      {"Ana", "12", "Bo", "316", "Bo - 316 day(s)"},
      {"Vacant", "0", "Bo", "316", "Bo - 316 day(s)"},
      {"Ana", "5", "No Record Yet", "0", "Ana - 5 day(s)"},
      {"Ana", "0", "No Record Yet", "0", "No Record Yet"},  // won today
  };
  test::ScratchFolder scratch;
  // The current holder is shown only when the reign is strictly longer than the record. A vacant
  // title, or a reign of 0 against no record, shows the stored record text.
  for (const Case& c : cases) {
    Game g = HomeGame();
    AddTitle(g, "ZCW", "Gold", "U", c.holder);
    Field(g, "Gold", ch::ReignDays) = c.reign;
    Field(g, "Gold", ch::RecordHolder) = c.recordHolder;
    Field(g, "Gold", ch::RecordDays) = c.recordDays;
    EXPECT_EQ(historyof(g, scratch.folder(), "ZCW", "Gold Champion").record, c.shown) << c.holder << " " << c.reign;
    EXPECT_EQ(Field(g, "Gold", ch::RecordDays), c.recordDays);  // only shown: the record itself moves at the reign's end
  }
}

}  // namespace
}  // namespace tb
