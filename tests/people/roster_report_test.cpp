// The roster analysis and the promotion report.
#include "people/roster_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/listfile.h"
#include "data/maindata.h"
#include "people/roster_fixture.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddToRoster;
using test::RosterWorker;

// Fills a RosterModel first, so the analysis gets the same split flag and brand names the screen
// would pass.
std::string Analyse(const Game& g) {
  RosterModel m;
  m.FillRosterCombo(g);
  return AnalyseRoster(g, m.rostersplityesno, m.brandname1, m.brandname2);
}

// Splits on each "\n\n"; text without one gives a single element, and a trailing "\n\n" gives an
// empty last element. For "a\n\nb" the result is {"a", "b"}.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Each search starts just past the previous separator, two characters on.
  for (std::size_t at; (at = text.find("\n\n", start)) != std::string::npos; start = at + 2)
    out.push_back(text.substr(start, at - start));
  out.push_back(text.substr(start));
  return out;
}

TEST(RosterAnalysis, ALevelOnePromotionIsRefusedAndTheButtonWorksAfter) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Ace"});
  g.promotions[test::OwnBase(g) + prom::Level] = "1";
  test::FakePrompter prompter;
  RosterModel m;
  m.OpenFromBooking(g);
  // Level 1 is refused: the call returns false, shows one box with no icon, and leaves the pane
  // and caption as they were.
  EXPECT_FALSE(m.AnalyseButton(g, prompter));
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "You must be a Level 2 or higher promotion to access this screen.");
  EXPECT_EQ(prompter.shown[0].icon, BoxIcon::None);
  EXPECT_EQ(m.Pane(), RosterPane::Roster);
  EXPECT_EQ(m.AnalyseCaption(), "Analyse");

  g.promotions[test::OwnBase(g) + prom::Level] = "2";
  // At level 2 the same button switches to the analysis pane; while it shows, the exit and output
  // buttons are off and LastButton answers None.
  EXPECT_TRUE(m.AnalyseButton(g, prompter));
  EXPECT_EQ(m.Pane(), RosterPane::Analysis);
  EXPECT_EQ(m.AnalyseCaption(), "Back");
  EXPECT_FALSE(m.LastButtonEnabled());
  EXPECT_FALSE(m.OutputEnabled());
  EXPECT_EQ(m.LastButton(), RosterExit::None);
  EXPECT_NE(m.AnalysisText().find("You have a total of 1 "), std::string::npos);
  // A second press returns to the roster pane and turns output back on.
  EXPECT_TRUE(m.AnalyseButton(g, prompter));
  EXPECT_EQ(m.Pane(), RosterPane::Roster);
  EXPECT_TRUE(m.OutputEnabled());
  EXPECT_FALSE(m.BrandsEnabled());  // still serving the booking screen
}

TEST(RosterAnalysis, SizeSentenceByLevelAndTotal) {
  struct Case {
    const char* level;
    int total;
    const char* sentence;
  };
  // Level 2 counts 20 to 50 as satisfactory and level 6 counts 75 to 110; level 7 adds no
  // sentence.
  const Case cases[] = {
      {"2", 19, " This is too small."}, {"2", 20, " This is a satisfactory size."},
      {"2", 50, " This is a satisfactory size."}, {"2", 51, " This is large for our promotion level."},
      {"6", 74, " This is too small."}, {"6", 75, " This is a satisfactory size."},
      {"6", 110, " This is a satisfactory size."}, {"6", 111, " This is large for our promotion level."},
      {"7", 10, ""},
  };
  for (const Case& c : cases) {
    Game g = test::RosterGame();
    g.promotions[test::OwnBase(g) + prom::Level] = c.level;
    for (int i = 0; i < c.total; ++i) AddToRoster(g, {.name = "W" + std::to_string(i)});
    AddToRoster(g, {.name = "Nobody", .gender = ""});  // in no count
    // The size sentence brings its own leading space, so the paragraph has two spaces after "ZCW."
    // and, at level 7, ends in a single space.
    EXPECT_EQ(Paragraphs(Analyse(g))[0], "You have a total of " + std::to_string(c.total) +
                                              " wrestlers, managers, interviewers and authority figures under "
                                              "contract to ZCW. " + c.sentence)
        << c.level << " " << c.total;
  }
}

TEST(RosterAnalysis, TheWholeTextOfASmallRoster) {
  Game g = test::RosterGame();
  // Equal scores: the earlier worker is the M.V.P.
  AddToRoster(g, {.name = "Ace", .pop = "70", .ent = "60", .hardcore = "40", .morale = "90", .wages = "1000"});
  AddToRoster(g, {.name = "Bob", .faceheel = "Heel", .pop = "61", .ent = "69", .hardcore = "41", .morale = "90",
                .wages = "1469"});
  // The rival's worker is left out of every count and average.
  AddToRoster(g, {.name = "Rival", .promotion = "RIV", .pop = "99"});
  // The averages are 65.5 for draw, 64.5 for ability and 40.5 for hardcore, shown as 65, 64 and
  // 40, while the wage average of 1234.5 shows as $1,235.
  EXPECT_EQ(Analyse(g),
            "You have a total of 2 wrestlers, managers, interviewers and authority figures under contract to ZCW.  "
            "This is too small.\n\n"
            "This consists of 2 males (1 face and 1 heel) and 0 females (0 faces and 0 heels).\n\n"
            "Our M.V.P is currently Ace.\n\n"
            "We only have one face top liner, we need at least a couple more. We only have one heel top liner, we "
            "need at least a couple more.\n\n"
            "Locker Room morale is excellent.\n\n"
            "The average Draw Value of your roster is 65.\n\n"
            "The average score of the active workers is 64 for In-Ring Ability and 40 for Hardcore Ability.\n\n"
            "The average weekly wage on your roster is $1,235.");
}

TEST(RosterAnalysis, WhoCountsWhere) {
  Game g = test::RosterGame();
  // A face with a padded gender; a manager with the best score; a retired and an injured star.
  AddToRoster(g, {.name = "Ace", .gender = " Male ", .pop = "70", .morale = "30"});
  AddToRoster(g, {.name = "Mgr", .gender = "Female", .ringstyle = "Non-Worker", .pop = "90", .ent = "90",
                .morale = "0"});
  AddToRoster(g, {.name = "Old", .faceheel = "Heel", .retire = "R", .pop = "99", .morale = "0"});
  AddToRoster(g, {.name = "Hurt", .faceheel = "Heel", .injury = "5", .pop = "99", .ent = "99", .morale = "30"});
  // Ace's padded " Male " still counts as male, unlike the exact roster filters, and Mgr counts as
  // a female face. Mgr is the M.V.P.: the retired Old and the injured Hurt have higher draw but
  // are passed over, and the Non-Worker style does not rule Mgr out.
  const auto p = Paragraphs(Analyse(g));
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(p[1], "This consists of 3 males (1 face and 2 heels) and 1 female (1 face and 0 heels).");
  EXPECT_EQ(p[2], "Our M.V.P is currently Mgr.");
  EXPECT_EQ(p[3],
            "We only have one face top liner, we need at least a couple more. We only have one heel top liner, we "
            "need at least a couple more.");
  // Mgr and Old, both at morale 0, are not counted, so the average is 30.
  EXPECT_EQ(p[4], "Locker Room morale is very low.");  // Ace and Hurt: 30
  EXPECT_EQ(p[5], "The average Draw Value of your roster is 89.");  // 358 / 4

  struct Case {
    const char* morale;
    const char* word;
  };
  // Average morale of 90 reads excellent, 30 very low, 29.9 terrible and 59.9 below average; a
  // single worker also gives the singular "male" next to the plural "females".
  for (const Case c : {Case{"90", "excellent."}, Case{"30", "very low."}, Case{"29.9", "terrible."},
                       Case{"59.9", "below average."}}) {
    Game one = test::RosterGame();
    AddToRoster(one, {.name = "Solo", .morale = c.morale});
    EXPECT_EQ(Paragraphs(Analyse(one))[4], std::string("Locker Room morale is ") + c.word) << c.morale;
    EXPECT_EQ(Paragraphs(Analyse(one))[1], "This consists of 1 male (1 face and 0 heels) and 0 females (0 faces and "
                                           "0 heels).");
  }
}

TEST(RosterAnalysis, BrandParagraphsAndBrandMvps) {
  Game g = test::RosterGame();
  test::SplitBrands(g);
  for (int i = 0; i < 3; ++i) AddToRoster(g, {.name = "RF" + std::to_string(i), .brand = "Brand 1", .pop = "60"});
  for (int i = 0; i < 5; ++i)
    AddToRoster(g, {.name = "RH" + std::to_string(i), .brand = "Brand 1", .faceheel = "Heel", .pop = "60"});
  for (int i = 0; i < 3; ++i)
    AddToRoster(g, {.name = "BH" + std::to_string(i), .brand = "Brand 2", .faceheel = "Heel", .pop = "60"});
  for (int i = 0; i < 2; ++i) AddToRoster(g, {.name = "BF" + std::to_string(i), .brand = "Brand 2", .pop = "60"});
  // A star of both brands: counted for each, M.V.P of neither.
  AddToRoster(g, {.name = "Both", .brand = "All", .pop = "99", .ent = "99"});
  AddToRoster(g, {.name = "Blue Star", .brand = "Brand 2", .pop = "80"});
  // Red's M.V.P. is RF0, the first of several equal draws; Blue's is Blue Star, since Both is
  // passed over. Both, a face on "All", adds to each brand's faces; Red's five heels read as
  // plenty and Blue's three as a good number.
  const auto p = Paragraphs(Analyse(g));
  EXPECT_EQ(p[2], "Our M.V.P of Red is currently RF0. Our M.V.P of Blue is currently Blue Star.");
  EXPECT_EQ(p[3], "We have plenty of top line faces and heels on the Red brand.");
  const std::string blue =
      "We have plenty of top line faces on the Blue brand. We have a good number of top line heels on the Blue brand.";
  EXPECT_EQ(p[4], blue);

  // Brand 1 without a candidate: no M.V.P paragraph, even though Blue has one.
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.brand[i] == "Brand 1") g.roster.injury[i] = "3";
  // With every Brand 1 worker injured, Red has no candidate and the whole M.V.P. paragraph is
  // dropped, so the brand paragraphs move up by one.
  const auto q = Paragraphs(Analyse(g));
  EXPECT_EQ(q[2], "We have plenty of top line faces and heels on the Red brand.");
  EXPECT_EQ(q[3], blue);
}

// Nobody who wrestles: one sentence stands for the morale and the ability averages.
TEST(RosterAnalysis, NoActiveWorkerAndNoRoster) {
  Game g = test::RosterGame();
  EXPECT_EQ(Analyse(g), "You have no roster to analyse.");
  AddToRoster(g, {.name = "Mgr", .ringstyle = "Non-Worker", .pop = "40", .wages = "500"});
  AddToRoster(g, {.name = "Old", .retire = "R", .pop = "20", .wages = "300"});
  // A Non-Worker and a retired worker leave seven paragraphs; draw 40 and 20 average to 30, and
  // wages 500 and 300 to $400.
  const auto p = Paragraphs(Analyse(g));
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p[4], "None of your roster is an active worker, so there is no Locker Room morale or ability to assess.");
  EXPECT_EQ(p[5], "The average Draw Value of your roster is 30.");
  EXPECT_EQ(p[6], "The average weekly wage on your roster is $400.");
}

// ---- the report ----

Game ReportGame() {
  // Cruiser is added first, yet the report lists World, Tag, Mid and then Cruiser, and leaves out
  // the rival's title. Feuds fill slots 1, 3 and 4, and slot 2 stays empty.
  Game g = test::RosterGame();
  g.maindata[md::NextBigShowName] = "None";
  test::AddTitle(g, "ZCW", "Cruiser", "L", "Vacant");
  test::AddTitle(g, "ZCW", "World", "U", "Zed");
  test::AddTitle(g, "RIV", "Rival", "U", "Amy");
  test::AddTitle(g, "ZCW", "Tag", "M", "Iron Pair", "<TYP=TAG><GEN=M><TITLE>");
  test::AddTitle(g, "ZCW", "Mid", "LM", "Amy");
  // Fills one feud slot: singles feuds name wrestlers, tag feuds name teams, and the last winner
  // is given as a side number.
  auto feud = [&](std::size_t k, const char* type, const char* a, const char* b, const char* w1, const char* w2,
                  const char* last) {
    g.maindata[md::FeudType(k)] = type;
    g.maindata[md::FeudDays(k)] = "12";
    g.maindata[md::FeudStartDate(k)] = "Monday 2nd January 2023";
    g.maindata[md::FeudHeat(k)] = "55";
    g.maindata[md::FeudState(k)] = "Hot";
    g.maindata[std::string(type) == "Singles" ? md::FeudWrestler1(k) : md::FeudTeam1Name(k)] = a;
    g.maindata[std::string(type) == "Singles" ? md::FeudWrestler2(k) : md::FeudTeam2Name(k)] = b;
    g.maindata[md::FeudSide1Wins(k)] = w1;
    g.maindata[md::FeudSide2Wins(k)] = w2;
    g.maindata[md::FeudLastWinner(k)] = last;
  };
  // Side 2 won last, so the report names Bo as the last winner.
  feud(1, "Singles", "Zed", "Bo", "2", "3", "2");
  // Wins of "-" leave out both the win lines and the last-winner line.
  feud(3, "Tag Team", "Iron Pair", "Wild Ones", "-", "-", "-");
  // With wins of 0 and a last winner of 0, the tag feud reads "No matches yet".
  feud(4, "Tag Team", "Iron Pair", "Blades", "0", "0", "0");
  AddToRoster(g, {.name = "Amy", .gender = "Female", .roles = "3", .pop = "80", .ent = "70", .hardcore = "60"});
  AddToRoster(g, {.name = "Zed", .roles = "3", .faceheel = "Heel", .pop = "90", .ent = "75", .hardcore = "65"});
  AddToRoster(g, {.name = "Bo", .roles = "3", .pop = "85", .ent = "72", .hardcore = "61"});
  // Mgr's gender "Other" counts toward the non-wrestling total but puts Mgr in neither gender
  // list.
  AddToRoster(g, {.name = "Mgr", .gender = "Other", .roles = "0"});
  AddToRoster(g, {.name = "Rex", .promotion = "RIV", .roles = "3"});
  // Calendar rows are flat triples of date, show and big show; the Tuesday row has no show and is
  // not reported.
  g.calendar = {"Monday 2nd January 2023",   "Zenith Live", "",
                "Tuesday 3rd January 2023",  "",            "",
                "Saturday 7th January 2023", "Zenith Live", "Big Bash"};
  // Indy bookings are triples beginning with worker and date. Ann and Ben, booked on the Saturday,
  // are listed under it, while Cy's Tuesday booking does not appear.
  g.indydates = {"Ann", "Saturday 7th January 2023", "x", "Cy", "Tuesday 3rd January 2023", "x",
                 "Ben", "Saturday 7th January 2023", "x"};
  return g;
}

TEST(PromotionReport, ByteForByteWithAFixedClock) {
  Game g = ReportGame();
  test::ScratchFolder scratch;
  GameFolder folder(scratch.path());
  test::FixedClock clock;
  // Only the date reaches the report, as 14 December 2026 in its first line.
  clock.now = {2026, 12, 14, 1, 9, 30, 0};
  test::FakePrompter prompter;
  RosterModel m;
  m.FillRosterCombo(g);
  ASSERT_TRUE(printtoafile(g, folder, clock, prompter, m.rostersplityesno, m.brandname1, m.brandname2));
  // One message box reports success with the fixed file name.
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"Your promotion report 'Promotion Report.rtf' has been "
                                                          "generated in your main Turnbrawl directory."});
  // Without a split there is one listing, grouped by card and then by gender. Each worker line is
  // the name, tabs, face or heel, then draw, ability and hardcore.
  const List expected = {
      "File Created By Dana Vey Korr on 14 December 2026.",
      "Promotion: ZCW (ZCW Wrestling)",
      "In-Game Date: Sunday 1st January 2023",
      "No Big Show planned.",
      "",
      "-- Current Title Holders --",
      "",
      "World Champion: Zed",
      "Tag Champion: Iron Pair",
      "Mid Champion: Amy",
      "Cruiser Champion: Vacant",
      "",
      "-- Current Feuds --",
      "",
      "Zed vs Bo",
      "Zed Wins: 2",
      "Bo Wins: 3",
      "Last Winner: Bo",
      "Date Started: Monday 2nd January 2023",
      "Duration: 12 day(s)",
      "Heat: 55% (Hot)",
      "",
      "Iron Pair vs Wild Ones",
      "Date Started: Monday 2nd January 2023",
      "Duration: 12 day(s)",
      "Heat: 55% (Hot)",
      "",
      "Iron Pair vs Blades",
      "Iron Pair Wins: 0",
      "Blades Wins: 0",
      "Last Winners: No matches yet",
      "Date Started: Monday 2nd January 2023",
      "Duration: 12 day(s)",
      "Heat: 55% (Hot)",
      "",
      "-- ZCW Roster --",
      "",
      "- Upper Carders -",
      "",
      "MALE",
      "",
      "Zed\t\t\t\t(Heel)\tD: 90 A: 75 HC: 65",
      "Bo\t\t\t\t(Face)\tD: 85 A: 72 HC: 61",
      "",
      "FEMALE",
      "",
      "Amy\t\t\t\t(Face)\tD: 80 A: 70 HC: 60",
      "",
      "Total Upper Carders: 3",
      "",
      "- Mid Carders -",
      "",
      "None",
      "",
      "- Lower Carders -",
      "",
      "None",
      "",
      "- Non-Wrestling -",
      "",
      "MALE",
      "",
      "None",
      "",
      "FEMALE",
      "",
      "None",
      "",
      "Total Non-Wrestling: 1",
      "",
      "-- Calendar --",
      "",
      "- Monday 2nd January 2023 -",
      "\t\tZenith Live",
      "- Saturday 7th January 2023 -",
      "\t\tZenith Live",
      "\t\tBig Bash (Big Show)",
      "\t\t(Booked for this date: Ann, Ben)",
      "",
      "",
  };
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(scratch.path() / "Promotion Report.rtf", bytes));
  // The file must match the expected lines run through FormatListText, byte for byte.
  EXPECT_EQ(bytes, FormatListText(expected));

  // A second export replaces the first whole; a Big Show announced is named.
  g.maindata[md::NextBigShowName] = "Big Bash";
  g.maindata[md::NextBigShowDate] = "Saturday 7th January 2023";
  // Clearing every title and every feud type leaves the titles section empty and the feuds section
  // reading None.
  g.Championships.clear();
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) g.maindata[md::FeudType(k)] = "";
  ASSERT_TRUE(printtoafile(g, folder, clock, prompter, m.rostersplityesno, m.brandname1, m.brandname2));
  ASSERT_TRUE(ReadWholeFile(scratch.path() / "Promotion Report.rtf", bytes));
  List lines;
  ASSERT_TRUE(ParseListText(bytes, lines));
  // The fourth line names the show with its date, and the lines after it show the empty titles
  // section and the feuds reading None.
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[3], "Next Big Show: Big Bash on Saturday 7th January 2023");
  EXPECT_EQ(List(lines.begin() + 4, lines.begin() + 13),
            (List{"", "-- Current Title Holders --", "", "", "-- Current Feuds --", "", "None", "", "-- ZCW Roster --"}));
  // Equal sizes show the new file holds only the parsed lines, with nothing left over from the
  // longer first report.
  EXPECT_EQ(bytes.size(), FormatListText(lines).size());
}

TEST(PromotionReport, AnEmptyBigShowNameAndAnEmptyCalendar) {
  Game g = ReportGame();
  g.maindata[md::NextBigShowName] = "";
  g.calendar.clear();
  // An empty Big Show name reads the same as none planned; with no calendar rows, the Calendar
  // heading is followed only by three empty lines.
  const List lines = PromotionReportLines(g, "x", "No", "-", "-");
  EXPECT_EQ(lines[3], "No Big Show planned.");
  EXPECT_EQ(List(lines.end() - 4, lines.end()), (List{"-- Calendar --", "", "", ""}));
}

TEST(PromotionReport, NameSpacingAtTheBandEdgesAndTheSplitListings) {
  Game g = test::RosterGame();
  test::SplitBrands(g);
  struct Case {
    std::size_t length;
    const char* brand;
    const char* gender;
    const char* spacing;
  };
  // For Blue and dual workers, a name of length 5 gets four tabs, 6 to 10 three, 11 to 16 two and
  // 17 to 22 one. On Red, males get three tabs at 11, two from 12 and one from 17; females get two
  // up to 17, one from 18 to 21, and a single space at 22.
  const Case cases[] = {
      {5, "Brand 2", "Male", "\t\t\t\t"},   {6, "Brand 2", "Male", "\t\t\t"},  {10, "Brand 2", "Male", "\t\t\t"},
      {11, "Brand 2", "Male", "\t\t"},      {16, "All", "Female", "\t\t"},     {17, "All", "Male", "\t"},
      {22, "All", "Female", "\t"},          {11, "Brand 1", "Male", "\t\t\t"}, {12, "Brand 1", "Male", "\t\t"},
      {17, "Brand 1", "Male", "\t"},        {11, "Brand 1", "Female", "\t\t"}, {17, "Brand 1", "Female", "\t\t"},
      {18, "Brand 1", "Female", "\t"},      {21, "Brand 1", "Female", "\t"},   {22, "Brand 1", "Female", " "},
  };
  std::vector<std::string> names;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Unique names of the case's length, draw values falling so each block keeps case order.
    std::string name = std::string(1, static_cast<char>('A' + i)) + std::string(cases[i].length - 1, 'x');
    names.push_back(name);
    AddToRoster(g, {.name = name, .brand = cases[i].brand, .gender = cases[i].gender, .roles = "3",
                  .pop = std::to_string(99 - i)});
  }
  // A worker with an empty brand belongs to none of the three listings, so no line starts with its
  // name.
  AddToRoster(g, {.name = "Nobrand", .brand = "", .roles = "3"});
  const List lines = PromotionReportLines(g, "x", "Yes", "Red", "Blue");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string line = names[i] + cases[i].spacing + "(Face)\tD: " + std::to_string(99 - i) + " A: 50 HC: 50";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << cases[i].length << " " << cases[i].brand << " "
                                                               << cases[i].gender;
  }
  for (const char* heading : {"-- Red Roster --", "-- Blue Roster --", "-- Dual Brand Roster --"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), heading), 1) << heading;
  // With a split, the single promotion listing is replaced by the three brand listings.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "-- ZCW Roster --"), 0);
  // An empty line before the second and third listings only.
  const auto blue = std::find(lines.begin(), lines.end(), "-- Blue Roster --");
  EXPECT_EQ(*(blue - 1), "");
  EXPECT_EQ(*(blue - 2), "None");
  const auto red = std::find(lines.begin(), lines.end(), "-- Red Roster --");
  EXPECT_EQ(*(red - 1), "");
  EXPECT_EQ(*(red - 2), "None");  // the feuds section's "None" and its empty line
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Nobrand", 0) == 0; }),
            0);
}

// A report that cannot be written says why, shows no success, and leaves the earlier one.
TEST(PromotionReport, AFailedWriteWarnsAndChangesNothing) {
  Game g = ReportGame();
  test::ScratchFolder scratch;
  GameFolder folder(scratch.path());
  test::FixedClock clock;
  test::FakePrompter prompter;
  ASSERT_TRUE(printtoafile(g, folder, clock, prompter, "No", "-", "-"));
  std::string before;
  ASSERT_TRUE(ReadWholeFile(scratch.path() / "Promotion Report.rtf", before));
  // A directory named like the report plus ".new" makes the second write fail.
  std::filesystem::create_directory(scratch.path() / "Promotion Report.rtf.new");
  // The promoter is changed so that a rewritten report could differ from the first; identical
  // bytes afterwards show the earlier report was kept.
  g.maindata[md::PromoterName] = "Someone Else";
  prompter.shown.clear();
  EXPECT_FALSE(printtoafile(g, folder, clock, prompter, "No", "-", "-"));
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].icon, BoxIcon::Warning);
  EXPECT_EQ(prompter.shown[0].text.rfind("Your promotion report 'Promotion Report.rtf' could not be written: ", 0), 0u)
      << prompter.shown[0].text;
  std::string after;
  ASSERT_TRUE(ReadWholeFile(scratch.path() / "Promotion Report.rtf", after));
  EXPECT_EQ(after, before);

  // A game folder that is gone.
  GameFolder gone(scratch.path() / "missing");
  // A missing game folder also fails, and the folder is not created.
  EXPECT_FALSE(printtoafile(g, gone, clock, prompter, "No", "-", "-"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "missing"));
}

TEST(PromotionReport, TheDateIsOneFixedForm) {
  // The day has no leading zero and the month is written as a word.
  EXPECT_EQ(ReportDate({2026, 3, 5, 4, 0, 0, 0}), "5 March 2026");
  // A month outside 1 to 12 gets no name, which leaves two spaces between the day and the year.
  EXPECT_EQ(ReportDate({2026, 13, 5, 4, 0, 0, 0}), "5  2026");
}

}  // namespace
}  // namespace tb
