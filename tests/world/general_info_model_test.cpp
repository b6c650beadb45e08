/*
 * Tests the read-only screen models built from a Game. showgeneralinfo returns labelled rows with
 * visibility, top positions and edit flags for the player's promotion. GeneralInfoModeOf maps the
 * opener's requested mode string to a view, a return target and a stables flag. RecordLines
 * formats the stored records with headings and details. OpenLogoChooser lists the pictures in the
 * data pack's images folder, and ConfirmLogo writes the chosen one back. Fixtures come from
 * HomeGame, and OwnBase gives where the player's promotion starts in the flat promotions list.
 */
#include "world/general_info_model.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "home/home_fixture.h"
#include "home/logo_chooser_panel_model.h"

namespace tb {
namespace {

using test::HomeGame;
using test::OwnBase;

TEST(GeneralInfo, RowsWithoutAndWithTheBrandSplit) {
  Game g = HomeGame();
  // Every promotion field below is addressed as this base plus a prom:: offset, because promotions
  // are one flat list of strings.
  const std::size_t b = OwnBase(g);
  g.promotions[b + prom::Region] = "Zenthar";
  g.promotions[b + prom::Brand1PowerFigure1] = "Ana";
  g.promotions[b + prom::Brand1PowerFigure1Title] = "General Manager";
  g.promotions[b + prom::Brand1PowerFigure2Title] = "Commissioner";  // no name: "None"
  g.promotions[b + prom::TalkShow1Segment] = "The Lounge";
  g.promotions[b + prom::TalkShow1Host] = "Bo";
  g.promotions[b + prom::TalkShow1Show] = "Zenith Live";
  // "NA" on the second segment leaves row 8 hidden, while the first segment's host and show
  // combine into row 7.
  g.promotions[b + prom::TalkShow2Segment] = "NA";
  // A "-" camp name is only replaced for display; the check after the call shows the stored value
  // is left as it was.
  g.maindata[md::TrainingCampName] = "-";
  g.maindata[md::TrainingCampLevel] = "2";

  GeneralInfo info = showgeneralinfo(g);
  EXPECT_EQ(g.maindata[md::TrainingCampName], "-");  // read as "Training Camp", not written
  EXPECT_EQ(info.rows[0].value, "ZCW Wrestling (ZCW)");
  // The level row pairs the level number with its size label.
  EXPECT_EQ(info.rows[1].value, "Level 3 - Large Independent");
  EXPECT_EQ(info.rows[2].value, "Zenthar");
  EXPECT_EQ(info.rows[3].value, "73%");
  EXPECT_EQ(info.rows[4].value, "Ana - General Manager");
  EXPECT_EQ(info.rows[5].value, "None");
  EXPECT_EQ(info.rows[7].value, "Hosted by Bo on Zenith Live");
  EXPECT_FALSE(info.rows[8].shown);
  EXPECT_TRUE(info.rows[14].shown);
  // Row 14 sits 3000 lower (5620 against 8620) once the split's brand rows are laid out above it.
  EXPECT_EQ(info.rows[14].top, 5620);
  EXPECT_EQ(info.rows[15].value, "Level 2 - $5,000 per week");
  // The edit flags are compared as one array of ten, so adding or moving an editable control
  // changes this expectation.
  EXPECT_EQ(info.edits, (std::array<bool, 10>{true, true, true, false, false, false, false, false, true, true}));

  // Turning on the split and dropping to level 1 at once shows the brand rows and locks the camp
  // row. The weekly cost for the same camp level 2 falls from $5,000 to $1,000, so that cost
  // depends on the promotion level.
  g.promotions[b + prom::RosterSplit] = "Yes";
  g.promotions[b + prom::Brand2Name] = "Blue";
  g.promotions[b + prom::Level] = "1";
  info = showgeneralinfo(g);
  EXPECT_EQ(info.rows[9].value, "Blue");
  EXPECT_EQ(info.rows[12].value, "None");
  EXPECT_EQ(info.rows[13].value, "N/A");
  EXPECT_EQ(info.rows[14].top, 8620);
  EXPECT_EQ(info.rows[14].value, "- Locked -");
  EXPECT_EQ(info.rows[15].value, "Level 2 - $1,000 per week");
  // After the split no row is hidden, including row 8, even though its segment is still "NA".
  for (const auto& r : info.rows) EXPECT_TRUE(r.shown);
}

TEST(GeneralInfo, TheOpenersModeChoosesTheViewAndTheWayBack) {
  // requested is the string handed to the opener; view, back and stables are the expected decoded
  // parts, and caption is the return button text.
  struct Case {
    const char* requested;
    InfoView view;
    InfoReturn back;
    bool stables;
    const char* caption;
  };
  // Unknown strings, including the empty string and a bare "Booking", fall back to the Information
  // view returning Home. A "Booking" or "Profile" prefix on "Teams" changes only the return
  // target. "ProfileStables" still opens the Teams view, with the stables flag set.
  const Case cases[] = {
      {"", InfoView::Information, InfoReturn::Home, false, "HOME"},
      {"Information", InfoView::Information, InfoReturn::Home, false, "HOME"},
      {"Records", InfoView::Records, InfoReturn::Home, false, "HOME"},
      {"Rankings", InfoView::Rankings, InfoReturn::Home, false, "HOME"},
      {"Teams", InfoView::Teams, InfoReturn::Home, false, "HOME"},
      {"BookingTeams", InfoView::Teams, InfoReturn::Booking, false, "Back To Booking"},
      {"ProfileTeams", InfoView::Teams, InfoReturn::Profile, false, "Back To Profile"},
      {"ProfileStables", InfoView::Teams, InfoReturn::Profile, true, "Back To Profile"},
      {"Booking", InfoView::Information, InfoReturn::Home, false, "HOME"},
  };
  for (const Case& c : cases) {
    const GeneralInfoMode m = GeneralInfoModeOf(c.requested);
    EXPECT_EQ(m.view, c.view) << c.requested;
    EXPECT_EQ(m.back, c.back) << c.requested;
    EXPECT_EQ(m.stables, c.stables) << c.requested;
    EXPECT_EQ(InfoReturnCaption(m.back), c.caption) << c.requested;
  }
  // From booking the side text adds a second paragraph, joined with CR LF pairs, saying the teams
  // cannot be edited there.
  EXPECT_EQ(InfoSideText(InfoView::Teams, InfoReturn::Booking),
            "View the Tag Teams and Stables within your promotion.\r\n\r\nThese cannot be edited while booking.");
  EXPECT_EQ(InfoSideText(InfoView::Teams, InfoReturn::Profile),
            "View, create and edit Tag Teams and Stables within your promotion.");
}

TEST(Records, NoRecordYetIsDecidedByTheDetailsAndNameEntries) {
  Game g = HomeGame();
  // Values without details, and feud names at their unset markers.
  for (std::size_t k : {md::RecordHighTv, md::RecordLowTv, md::RecordHighPpvBuys, md::RecordLowPpvBuys,
                        md::RecordHighAttendance, md::RecordLowAttendance})
    g.maindata[k] = "500";
  // "0" and "-" are the two feud-name markers meaning no record, so the days and score stored
  // beside them are ignored.
  g.maindata[md::RecordHotFeudName] = "0";
  g.maindata[md::RecordHotFeudDays] = "12";
  g.maindata[md::BestFeudName] = "-";
  g.maindata[md::BestFeudScore] = "87";
  g.maindata[md::RecordLowPpvBuysDetails] = "No Record Yet";  // as a new game stores it
  // Every line reads "No Record Yet" with empty details, even though values of 500 are stored,
  // because the details entries decide.
  for (const RecordLine& r : RecordLines(g)) {
    EXPECT_EQ(r.value, "No Record Yet") << r.heading;
    EXPECT_EQ(r.details, "") << r.heading;
  }
  // An empty feud name is a record (only "0" and "-" mark none).
  g.maindata[md::RecordHotFeudName] = "";
  g.maindata[md::BestFeudName] = "";
  EXPECT_EQ(RecordLines(g)[6].value, "12 days");
  EXPECT_EQ(RecordLines(g)[7].value, "87%");
}

TEST(Records, ValuesHeadingsAndDetails) {
  Game g = HomeGame();
  for (std::size_t k : {md::RecordHighTvDetails, md::RecordLowTvDetails, md::RecordHighPpvBuysDetails,
                        md::RecordLowPpvBuysDetails, md::RecordHighAttendanceDetails, md::RecordLowAttendanceDetails})
    g.maindata[k] = "Zenith Live, 1 January 2023";
  g.maindata[md::RecordHotFeudName] = "Ana vs Bo";
  g.maindata[md::BestFeudName] = "Cy vs Di";
  g.maindata[md::BestFeudScore] = "87";
  struct Case {
    std::size_t entry;
    const char* stored;
    std::size_t line;
    const char* shown;
  };
  // Whole numbers of 1,000 or more gain thousands commas. 3.5 is shown unchanged, but 250.4 is
  // shown as "250". For feud days, only an exact "1" takes the singular "day", while "1.0" and "0"
  // take "days".
  const Case cases[] = {
      {md::RecordHighTv, "3.5", 0, "3.5"},          {md::RecordHighTv, "200", 0, "200"},
      {md::RecordHighTv, "250.4", 0, "250"},        {md::RecordHighTv, "1000000", 0, "1,000,000"},
      {md::RecordLowTv, "1,500", 1, "1,500"},       // reads as 1: shown as stored
      {md::RecordHighPpvBuys, "850", 2, "850"},     {md::RecordHighPpvBuys, "1000", 2, "1,000"},
      {md::RecordLowPpvBuys, "345000", 3, "345,000"}, {md::RecordHighAttendance, "850", 4, "850"},
      {md::RecordLowAttendance, "12500", 5, "12,500"}, {md::RecordHotFeudDays, "1", 6, "1 day"},
      {md::RecordHotFeudDays, "1.0", 6, "1.0 days"}, {md::RecordHotFeudDays, "0", 6, "0 days"},
  };
  for (const Case& c : cases) {
    // All cases write into the same Game, which is harmless here because each case sets the one
    // entry its line reads.
    g.maindata[c.entry] = c.stored;
    EXPECT_EQ(RecordLines(g)[c.line].value, c.shown) << c.stored;
  }
  auto lines = RecordLines(g);
  EXPECT_EQ(lines[7].value, "87%");
  EXPECT_EQ(lines[6].details, "Ana vs Bo");
  EXPECT_EQ(lines[0].details, "Zenith Live, 1 January 2023");
  EXPECT_EQ(lines[0].heading, "Highest TV Viewership");
  EXPECT_EQ(lines[1].heading, "Lowest TV Viewership");
  // Changing only the year switches both TV headings from Viewership to Rating while the
  // attendance heading stays, so those headings depend on the game year.
  g.date.year = "2013";
  lines = RecordLines(g);
  EXPECT_EQ(lines[0].heading, "Highest TV Rating");
  EXPECT_EQ(lines[1].heading, "Lowest TV Rating");
  EXPECT_EQ(lines[4].heading, "Highest Attendance");
}

TEST(LogoChooser, ListsPicturesSelectsTheCurrentLogoAndConfirms) {
  // With no images folder under the scratch game folder yet, OpenLogoChooser shows one message and
  // returns nothing.
  test::ScratchFolder scratch;
  Game g = HomeGame();
  test::FakePrompter prompter;
  EXPECT_FALSE(OpenLogoChooser(g, scratch.folder(), prompter));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0], "The Images location '" + scratch.path().string() +
                                        "/Data Packs\\Sample\\Images\\' cannot be found.\r\n\r\nIt is recommended that "
                                        "you have the Data Pack which is linked to this saved game within your Data "
                                        "Packs folder.");

  // A file inside a subfolder creates the images folder without any picture directly in it, giving
  // an empty list with selected at -1.
  scratch.WriteList("Data Packs/Sample/Images/Screens/inner.jpg", {"x"});
  auto empty = OpenLogoChooser(g, scratch.folder(), prompter);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->files.empty());
  EXPECT_EQ(empty->selected, -1);
  // An empty selection is refused with a message, and the stored logo is left alone.
  EXPECT_FALSE(ConfirmLogo(g, "", prompter));
  EXPECT_EQ(prompter.Messages().back(), "No logo selected!");

  // The .txt file is left out, and the rest come back ordered ignoring case, with A.gif before
  // b.jpg.
  for (const char* f : {"b.jpg", "A.gif", "c.bmp", "notes.txt"}) scratch.WriteList(std::string("Data Packs/Sample/Images/") + f, {"x"});
  const std::size_t b = OwnBase(g);
  // "NA" and "B.jpg" both select index 0 although b.jpg sits at index 1, so the match is
  // case-sensitive and an unmatched logo falls back to the first entry.
  const std::pair<const char*, int> cases[] = {{"NA", 0}, {"c.bmp", 2}, {"B.jpg", 0}};
  for (auto [logo, selected] : cases) {
    g.promotions[b + prom::LogoFile] = logo;
    auto c = OpenLogoChooser(g, scratch.folder(), prompter);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->files, (std::vector<std::string>{"A.gif", "b.jpg", "c.bmp"}));
    EXPECT_EQ(c->selected, selected) << logo;
  }
  // Confirming writes the name into LogoFile and sets UnsavedChanges to "1".
  EXPECT_TRUE(ConfirmLogo(g, "b.jpg", prompter));
  EXPECT_EQ(g.promotions[b + prom::LogoFile], "b.jpg");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
}

}  // namespace
}  // namespace tb
