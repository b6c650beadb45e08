/*
 * Tests the finish and segment writer. createending writes one block per match: "-MATCH-", the
 * match's base (0, 20, 40 … for matches 1, 2, 3 …), lines from one script record chosen among
 * those whose condition lines fit, and "-ENDMATCH-". A planned turn uses turnreports.tb1, an
 * unused feud uses feudreports.tb1, and anything else uses normreports.tb1. The helpers build
 * records line by line, the fixture writes them into a scratch Data folder, and a scripted rng
 * fixes every choice. The Turns, Feuds and Segments fixtures add their own scripts in SetUp. These
 * also cover the lasting effects: alignment, momentum, heat, promoter rating and news.
 */
#include "match/finishes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/maindata.h"
#include "data/promotion.h"
#include "match/show_fixture.h"
#include "people/turns.h"
#include "support/fakes.h"

namespace tb::test {
namespace {

// A text line that is never told, in any position, including the first.
const std::string B = "-BLANK-";

// A normal record of wildcards: 26 condition lines, then the given text lines padded with -BLANK-.
std::vector<std::string> Normal(std::vector<std::string> text, std::vector<std::pair<int, std::string>> set = {},
                                const std::string& wintype = "Normal") {
  std::vector<std::string> r = {"Any", "None", "N/A", "N/A", wintype, "N/A", "Any", "Any", "Any", "Any", "N/A", "N/A",
                                "N/A", "N/A", "Any", "N/A", "Any", "Any", "Any", "Any", "N/A", "N/A", "N/A", "N/A",
                                "Any", "N/A"};
  // Overrides replace lines by index, so an index must be below 26.
  for (auto& [k, v] : set) r[static_cast<std::size_t>(k)] = v;
  // Always exactly ten text lines: a shorter list is padded with B, and a longer one is cut.
  text.resize(10, B);
  r.insert(r.end(), text.begin(), text.end());
  return r;
}
// A turn record: 23 condition lines.
std::vector<std::string> Turn(std::vector<std::string> text, const std::string& side,
                              std::vector<std::pair<int, std::string>> set = {}) {
  std::vector<std::string> r = {"Any", "None", "N/A", "N/A", "Normal", "N/A", "Any", "Any", "Any", "N/A", "Any", "Any",
                                "Any", "Any", "N/A", "Any", "Any", "Any", "Any", "Any", side, "Any", "Any"};
  for (auto& [k, v] : set) r[static_cast<std::size_t>(k)] = v;
  text.resize(10, B);
  r.insert(r.end(), text.begin(), text.end());
  return r;
}
// A feud record: the normal wildcards, the feud lines 26..32 and the heat bonus on line 33.
std::vector<std::string> FeudRecord(std::vector<std::string> text, const std::string& kind, const std::string& side,
                              const std::string& bonus) {
  // Normal({}) yields 36 lines. Cutting it to 26 keeps only the normal conditions before the feud
  // lines are added.
  std::vector<std::string> r = Normal({});
  r.resize(26);
  r.insert(r.end(), {"N/A", kind, "Any", "Any", "Any", "Any", side, bonus});
  text.resize(10, B);
  r.insert(r.end(), text.begin(), text.end());
  return r;
}
// A segment record: 8 condition lines, heat bonus, ten text lines.
std::vector<std::string> SegmentRecord(std::vector<std::string> cond, const std::string& bonus, std::vector<std::string> text) {
  // The bonus directly follows however many condition lines were passed, and the ten text lines
  // come after it.
  cond.push_back(bonus);
  text.resize(10, B);
  cond.insert(cond.end(), text.begin(), text.end());
  return cond;
}
// Records are joined in the given order, and that order is the file order that the choice test
// depends on.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> records) {
  std::vector<std::string> all;
  for (const auto& r : records) all.insert(all.end(), r.begin(), r.end());
  return all;
}

// Six unattached wrestlers. The rng draws 0.0 unless a test scripts it, so the first fitting
// record and the first candidate are chosen.
class Finishes : public ShowWorld {
 public:
  ScratchFolder dir;
  void SetUp() override {
    ShowWorld::SetUp();
    rng = ScriptedRng({0.0});
    for (const char* n : {"Ace", "Bolt", "Cruz", "Dane", "Echo", "Fang"}) Add({n});
    for (std::size_t i = 0; i < g.roster.size(); ++i) g.roster.stable[i] = g.roster.manager[i] = "no";
    g.run.titlechecks.assign(10, "N");
    g.run.intchecks.assign(10, "N");
    g.show.televised = "TV";
  }
  // Script files go under Data/ in the scratch folder, which is the folder that Data() hands to
  // the code under test.
  void Write(const char* file, const std::vector<std::string>& lines) { dir.WriteList(std::string("Data/") + file, lines); }
  std::filesystem::path Data() const { return dir.path() / "Data"; }
  // Finishes match n and returns its block.
  tb::List Finish(int n) {
    const std::size_t from = g.commentary.size();
    g.show.thismatchnum = n;
    createending(g, rng, Data());
    return tb::List(g.commentary.begin() + static_cast<long>(from), g.commentary.end());
  }
  // Find's result is dereferenced unchecked, so the name must already be on the roster.
  std::size_t Who(const std::string& name) { return *g.roster.Find(name); }
  // Fills feud slot k: type, heat, state, tags "-", and then the wrestler fields in order from
  // FeudWrestler1.
  void Feud(int k, const std::string& type, std::initializer_list<std::string> who, const std::string& heat = "50",
            const std::string& state = "Hot") {
    Md(md::FeudType(k), type);
    Md(md::FeudHeat(k), heat);
    Md(md::FeudState(k), state);
    Md(md::FeudTags(k), "-");
    int i = 0;
    for (const std::string& w : who) Md(md::FeudWrestler1(k) + static_cast<std::size_t>(i++), w);
  }
};

// "40" is match 3's base. <att1fullname> tells the winner and <recshortname> the loser's short
// name, while <atttagpartner> and <feudpftitle> are empty in a singles finish with no feud.
TEST_F(Finishes, BlockFormatPlaceholdersAndBlankLines) {
  g.roster.shortname[Who("Ace")] = "A";
  g.roster.shortname[Who("Bolt")] = "Bo";
  Write("normreports.tb1", Normal({B, "<att1fullname> and <att1fullname> beat <recshortname>", "<Att1fullname>",
                                   "<wrestler1> <tagteam1>", B, "<atttagpartner>|<feudpftitle>"}));
  BookWith(3, "Singles", {"Ace", "Bolt"});
  Win(3, "Ace");
  // "-BLANK-" is never told, not even as the first line; a capitalised placeholder and the
  // turn-only ones stay as written.
  EXPECT_EQ(Finish(3), (tb::List{"-MATCH-", "40", "Ace and Ace beat Bo", "<Att1fullname>", "<wrestler1> <tagteam1>", "|",
                             "-ENDMATCH-"}));
}

// Three records fit, because the Tag Team one does not. A draw r picks the record at floor(3r) in
// file order, so 0.33 gives index 0 and "one", 0.34 gives index 1 and "two", and 0.67 gives index
// 2 and "three".
TEST_F(Finishes, ChoiceIsUniformInFileOrder) {
  Write("normreports.tb1", Join({Normal({"one"}), Normal({"nope"}, {{0, "Tag Team"}}), Normal({"two"}), Normal({"three"})}));
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Ace");
  for (auto [r, want] : {std::pair{0.0, "one"}, {0.33, "one"}, {0.34, "two"}, {0.66, "two"}, {0.67, "three"}, {0.999, "three"}}) {
    rng = ScriptedRng({0.5, 0.5, r});  // no coin is drawn for a singles match: the first draw chooses
    rng = ScriptedRng({r});
    g.commentary.clear();
    EXPECT_EQ(Finish(1).at(2), want) << r;
  }
}

TEST_F(Finishes, NoScriptStillClosesTheMatchAndBadFilesFindNothing) {
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Ace");
  // With no file, the match still gets its markers and base and no told lines.
  EXPECT_EQ(Finish(1), (tb::List{"-MATCH-", "0", "-ENDMATCH-"}));  // no file at all
  auto cut = Normal({"whole"});
  auto tail = Normal({"cut"});
  // The second record is cut to 20 lines, short of the 36 a record needs, so only the first record
  // counts. Even a 0.99 draw then gives "whole".
  tail.resize(20);
  auto lines = cut;
  lines.insert(lines.end(), tail.begin(), tail.end());
  Write("normreports.tb1", lines);
  rng = ScriptedRng({0.99});
  g.commentary.clear();
  EXPECT_EQ(Finish(1), (tb::List{"-MATCH-", "0", "whole", "-ENDMATCH-"}));  // the cut tail is no record
  // Two lines make no record at all.
  Write("normreports.tb1", {"Any", "Any"});
  g.commentary.clear();
  EXPECT_EQ(Finish(1), (tb::List{"-MATCH-", "0", "-ENDMATCH-"}));
  // A file of more lines than any list file may hold is refused whole, as the list reader refuses it.
  std::string bytes;
  for (const std::string& line : Normal({"whole"})) bytes += line + "\r\n";
  // Adding kMostListEntries empty lines pushes the file over the list reader's limit, so the whole
  // file is refused, including the good record in front.
  ASSERT_TRUE(WriteWholeFile(Data() / "normreports.tb1", bytes + std::string(kMostListEntries, '\n')));
  g.commentary.clear();
  EXPECT_EQ(Finish(1), (tb::List{"-MATCH-", "0", "-ENDMATCH-"}));
}

// The file is read whole at every finish, so an edit between two finishes is told at the next; its
// lines end as every list file's do, the last one with or without its end.
TEST_F(Finishes, ScriptReadAnewAtEveryFinishWhateverItsLineEnds) {
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Ace");
  Write("normreports.tb1", {});
  struct Case {
    const char* told;
    std::string end;
    bool lastEnded;
  };
  // CRLF, LF and CR endings are each read the same, and so is a CRLF file whose last line has no
  // ending.
  for (const Case& c : {Case{"first", "\r\n", true}, {"second", "\n", true}, {"third", "\r", true}, {"fourth", "\r\n", false}}) {
    std::string bytes;
    for (const std::string& line : Normal({c.told})) bytes += line + c.end;
    // This drops the final line's ending only.
    if (!c.lastEnded) bytes.resize(bytes.size() - c.end.size());
    ASSERT_TRUE(WriteWholeFile(Data() / "normreports.tb1", bytes));
    g.commentary.clear();
    EXPECT_EQ(Finish(1), (tb::List{"-MATCH-", "0", c.told, "-ENDMATCH-"})) << c.told;
  }
}

struct LineCase {
  const char* name;
  int line;
  std::string value;
  bool fits;
};

// Each case writes a one-record file in which a single condition line is changed, and asks
// chooseending whether the record fits match 1. Two stipulation rows are set up: Singles/Cage with
// GenericReports "No" and Singles/Street with "Yes".
TEST_F(Finishes, ConditionLines) {
  Stipulation("Singles", "Cage");
  g.stipulations[stipulations::GenericReports] = "No";
  Stipulation("Singles", "Street");
  // The second row's fields start one kStride after the first row's.
  g.stipulations[stipulations::kStride + stipulations::GenericReports] = "Yes";
  auto run = [&](const LineCase& c, const std::string& stip, const std::string& title, const std::string& w2 = "") {
    Write("normreports.tb1", Normal({"FIT"}, {{c.line, c.value}}));
    BookWith(1, "Singles", {"Ace", "Bolt"}, stip, title);
    Win(1, "Ace");
    g.commentary.clear();
    g.show.thismatchnum = 1;
    // The context is gathered for base 0 and the story is forced to Normal, so only the condition
    // lines decide. An optional second winner is set for the two-winner cases.
    FinishContext ctx = GatherFinishContext(g, rng, 0);
    if (!w2.empty()) ctx.Winner2 = w2;
    ctx.StoryKind = "Normal";
    return chooseending(g, rng, Data(), 0, ctx);
  };
  const LineCase plain[] = {
      {"type list", 0, "<Tag Team><Singles>", true},
      {"type list without it", 0, "<Women's Match>", false},
      {"type bare", 0, "Singles", true},
      {"title match no", 2, "No", true},
      {"title change yes without title", 3, "Yes", false},
      {"title change no", 3, "No", true},
      {"win type", 4, "DQ", false},
      {"win type any", 4, "Any", false},
      {"winner alone", 6, "Ace", true},
      {"winner with empty second", 6, "Ace, ", true},
      {"winner joined after", 6, ",Ace", true},
      {"other winner", 6, "Bolt", false},
      {"manager any against none", 11, "Any", false},
      {"manager none", 11, "None", true},
      {"stable any against none", 15, "Any", false},
      {"stable n/a", 25, "N/A", true},
  };
  for (const LineCase& c : plain) EXPECT_EQ(run(c, "None", "None"), c.fits) << c.name;
  // A stipulation "Any" fits only where that stipulation's GenericReports is "Yes".
  EXPECT_FALSE(run({"stip any, generic no", 1, "Any", false}, "Cage", "None"));
  EXPECT_TRUE(run({"stip any, generic yes", 1, "Any", true}, "Street", "None"));
  EXPECT_TRUE(run({"two winners joined", 6, "Cruz,Ace", true}, "None", "None", "Cruz"));
  EXPECT_TRUE(run({"two winners reversed", 6, "Cruz, Ace", true}, "None", "None", "Cruz"));
  g.roster.manager[Who("Ace")] = "Fang";
  EXPECT_TRUE(run({"manager any", 11, "Any", true}, "None", "None"));
}

// Match 1 leaves GenericReports and a manager in the context, and match 2 must start from the
// defaults again.
TEST_F(Finishes, ContextStartsFromDefaultsForEveryMatch) {
  Stipulation("Singles", "Street");
  g.stipulations[stipulations::GenericReports] = "Yes";
  g.roster.manager[Who("Ace")] = "Fang";
  g.roster.gender[Who("Fang")] = "Female";
  Write("normreports.tb1", Normal({"generic"}, {{1, "Any"}}));
  BookWith(1, "Singles", {"Ace", "Bolt"}, "Street");
  Win(1, "Ace");
  EXPECT_EQ(Finish(1).at(2), "generic");
  EXPECT_EQ(g.run.finish.WinnerManager, "Fang");
  // Match 2's pair has no stipulation row and its winner no manager: nothing carries over.
  BookWith(2, "Singles", {"Cruz", "Dane"}, "Ladder");
  Win(2, "Cruz");
  // The record needs a stipulation of "Any", and Ladder has no row and so no generic reports. The
  // block therefore holds only the markers and match 2's base "20".
  EXPECT_EQ(Finish(2), (tb::List{"-MATCH-", "20", "-ENDMATCH-"}));
  EXPECT_EQ(g.run.finish.GenericReports, "No");
  EXPECT_EQ(g.run.finish.WinnerManager, "None");
  EXPECT_EQ(g.run.finish.WinnerManagerGender, "N/A");
}

// findmatchsides fills the winners and the loser from the card and the match's base.
TEST_F(Finishes, SidesPerKind) {
  FinishContext c;
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Nobody");
  findmatchsides(g, rng, 0, c);
  // A winner who matches no participant is still told as Winner1, and Ace, the first participant,
  // becomes the loser.
  EXPECT_EQ(c.Winner1 + "|" + c.Loser1, "Nobody|Ace");

  BookWith(2, "2 on 1 Handicap Match", {"Ace", "Bolt", "Cruz"});
  Teams(2, {"Pair"});
  Win(2, "Pair");
  rng = ScriptedRng({0.7});
  // The winning pair is drawn in an order set by the draw, so 0.7 makes Bolt Winner1 and Ace
  // Winner2. The lone Cruz is the loser.
  findmatchsides(g, rng, 20, c);
  EXPECT_EQ(c.Winner1 + "|" + c.Winner2 + "|" + c.Loser1, "Bolt|Ace|Cruz");
  Win(2, "Cruz");
  findmatchsides(g, rng, 20, c);
  // When the single side wins there is no second winner, and Bolt from the pair is the loser.
  EXPECT_EQ(c.Winner1 + "|" + c.Winner2 + "|" + c.Loser1, "Cruz||Bolt");

  BookWith(3, "Intergender Tag Team", {"Ace", "Bolt", "Cruz", "Dane"});
  Teams(3, {"AB", "CD"});
  Win(3, "CD");
  rng = ScriptedRng({0.7, 0.0});
  findmatchsides(g, rng, 40, c);
  // Draw 0.7 picks the second member of CD, so Dane is Winner1. The loser is Bolt, who holds the
  // same position on the other team.
  EXPECT_EQ(c.Winner1 + "|" + c.Winner2 + "|" + c.Loser1, "Dane|Cruz|Bolt");  // same position

  BookWith(4, "Battle Royal", {});
  Win(4, "Echo");
  g.show.BattleRoyalNum2 = "60";
  g.battleroyals.royals[1].runner = "Fang";
  g.battleroyals.royals[0].runner = "Ace";
  // Base 60 matches BattleRoyalNum2, so slot 1's runner Fang is the loser and slot 0's runner is
  // ignored.
  findmatchsides(g, rng, 60, c);
  EXPECT_EQ(c.Winner1 + "|" + c.Winner2 + "|" + c.Loser1, "Echo||Fang");
}

TEST_F(Finishes, BattleRoyalLinesOnlyInItsOwnNormalBlock) {
  Write("normreports.tb1", Normal({"end"}));
  BookWith(3, "Battle Royal", {});
  Win(3, "Echo");
  BookWith(4, "Singles", {"Ace", "Bolt"});
  Win(4, "Ace");
  g.show.BattleRoyalNum1 = "40";
  g.battleroyals.royals[0].commentary = {"In go twenty", "Out goes one"};
  // BattleRoyalNum1 is 40, which is match 3's base, so only match 3 gets the telling of slot 0,
  // placed before its finish line.
  EXPECT_EQ(Finish(3), (tb::List{"-MATCH-", "40", "In go twenty", "Out goes one", "end", "-ENDMATCH-"}));
  EXPECT_EQ(Finish(4), (tb::List{"-MATCH-", "60", "end", "-ENDMATCH-"}));
}

TEST_F(Finishes, ChampionFlagsAreTakenBeforeTheTitleCheck) {
  Md(md::OwnPromotion, "ZWA");
  g.Championships.assign(championships::kStride, "");
  g.Championships[championships::Name] = "Gold";
  g.Championships[championships::ChampionTitle] = "Gold Champion";
  g.Championships[championships::Holder] = "Bolt";
  g.Championships[championships::Tags] = "<TYP=SING>";
  BookWith(1, "Singles", {"Ace", "Bolt"}, "None", "Gold");
  Win(1, "Ace", "DQ");
  Write("normreports.tb1", Normal({"<titleholder>"}, {{2, "Yes"}, {3, "No"}, {20, "Yes"}}, "DQ"));
  EXPECT_EQ(Finish(1).at(2), "Gold Champion");
  // Index 0 marks match 1's title as checked.
  EXPECT_EQ(g.run.titlechecks[0], "Y");
  EXPECT_EQ(g.Championships[championships::Holder], "Bolt");  // a DQ changes no title
  EXPECT_EQ(g.run.finish.LoserIsChampion, "Yes");
}

TEST_F(Finishes, StableMatesAndAuthorityFigures) {
  for (const char* n : {"G1", "G2", "G3"}) {
    Add({n});
    g.roster.stable[Who(n)] = "Gang";
  }
  g.roster.stable[Who("Ace")] = "Gang";
  g.roster.injury[Who("G3")] = "5";
  g.show.powerfigure1 = "Boss", g.show.pf1faceheel = "Heel", g.show.pf1title = "GM";
  g.show.powerfigure2 = "Chief", g.show.pf2faceheel = "Face", g.show.pf2title = "Owner";
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Ace");
  // Draw 0.9 picks G2 and then 0.0 picks G1 from the free mates. G3 is injured and is passed over.
  rng = ScriptedRng({0.9, 0.0});
  FinishContext c = GatherFinishContext(g, rng, 0);
  EXPECT_EQ(c.WinnerStable, "Gang");
  EXPECT_EQ(c.WinnerStableMember1 + "|" + c.WinnerStableMember2, "G2|G1");
  // PowerFigure1 is Chief, the Face figure, so it matches the face winner Ace. The other figure,
  // Boss, is PowerFigure2.
  EXPECT_EQ(c.PowerFigure1 + "|" + c.PowerFigure1Title + "|" + c.PowerFigure2, "Chief|Owner|Boss");
  g.roster.injury[Who("G2")] = "5";  // one free mate is no stable in the story
  g.show.pf2faceheel = "";           // a face with an unaligned figure: none
  c = GatherFinishContext(g, rng, 0);
  EXPECT_EQ(c.WinnerStable + "|" + c.WinnerStableMember1, "None|");
  EXPECT_EQ(c.PowerFigure1, "N/A");
  g.roster.shortname[Who("Ace")] = g.roster.shortname[Who("Bolt")] = "Kid";
  c = GatherFinishContext(g, rng, 0);
  // When both short names are the same, each side's short name falls back to its full name.
  EXPECT_EQ(c.Winner1ShortName + "|" + c.Loser1ShortName, "Ace|Bolt");
}

// ---- Turns ----

class Turns : public Finishes {
 public:
  // Freshness 100, momentum 50 and slot 1 quality 40 are the numbers the effects below are counted
  // from. There is one turn record for the winning side and one for the losing side.
  void SetUp() override {
    Finishes::SetUp();
    Md(md::TurnFreshness, "100");
    Prom(prom::Momentum, "50");
    Prom(prom::Slot1Day, "Monday");
    Prom(prom::Slot1Quality, "40");
    Write("turnreports.tb1", Join({Turn({"<wrestler1> turns on <wrestler2>!"}, "Winning Side"),
                                   Turn({"betrayed"}, "Losing Side")}));
    Write("normreports.tb1", Normal({"normal"}));
  }
  // Appends one planned turn of six fields: who, from Face, to the given alignment, position,
  // "no", "All".
  void Plan(const std::string& who, const std::string& position, const std::string& to = "Heel") {
    g.turns.insert(g.turns.end(), {who, "Face", to, position, "no", "All"});
  }
};

TEST_F(Turns, SingleTurnIsToldAndTakesEffect) {
  for (auto& f : g.roster.faceheel) f = "Face";
  Plan("Ace", "Upper");
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Ace");
  // Ace wins, so the Winning Side record is told, with <wrestler1> as the turner and <wrestler2>
  // as the opponent.
  EXPECT_EQ(Finish(1), (tb::List{"-MATCH-", "0", "Ace turns on Bolt!", "-ENDMATCH-"}));
  EXPECT_EQ(g.run.finish.ParticipantTurnStatus[0], "Turning Heel");
  EXPECT_EQ(g.newslist.at(2), "Ace's Turn");
  EXPECT_EQ(g.newslist.at(3), "Ace's turn has had an excellent effect on business.");
  // Freshness 100 gives an interest of 60. The business effect is 8, which raises momentum from 50
  // to 58 and quality from 40 to 48. Freshness falls by the interest, from 100 to 40.
  EXPECT_EQ(g.promotions[prom::Momentum], "58");
  EXPECT_EQ(g.promotions[prom::Slot1Quality], "48");
  EXPECT_EQ(g.maindata[md::TurnFreshness], "40");
  EXPECT_EQ(g.roster.faceheel[Who("Ace")], "Heel");
  EXPECT_TRUE(g.turns.empty());
}

TEST_F(Turns, InterestBandsAndBothTurning) {
  for (auto [fresh, interest] : {std::pair{"100", 60LL}, {"25", 25LL}, {"1", 1LL}}) {
    Md(md::TurnFreshness, fresh);
    // Interest is 60 at freshness 100, and equal to the freshness at 25 and at 1.
    EXPECT_EQ(TurnInterest(g, "Upper"), interest);
  }
  // The bonus is 4 at interest 25. At 45 it is 5 for one wrestler and 7 for a team. At 1 the
  // message tells that the fans didn't care.
  EXPECT_EQ(TurnResponse(25, "X", false).bonus, 4);
  EXPECT_EQ(TurnResponse(45, "X", true).bonus, 7);
  EXPECT_EQ(TurnResponse(45, "X", false).bonus, 5);
  EXPECT_EQ(TurnResponse(1, "X", false).message, "Fans didn't care about X's turn.");

  Md(md::TurnFreshness, "100");
  Plan("Ace", "Upper");
  Plan("Bolt", "Mid");
  Plan("Echo", "Lower");
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Ace");
  Write("turnreports.tb1", Turn({"both"}, ""));
  // When both wrestlers in the match have a planned turn, the record with an empty side line is
  // told.
  EXPECT_EQ(Finish(1).at(2), "both");
  EXPECT_TRUE(g.newslist.empty());
  EXPECT_EQ(g.maindata[md::TurnFreshness], "100");
  // Both turns are removed, but no news is written and freshness is unchanged. Echo's plan, for a
  // wrestler not in the match, is kept.
  EXPECT_EQ(g.turns, (tb::List{"Echo", "Face", "Heel", "Lower", "no", "All"}));
}

TEST_F(Turns, TeamTurnAndIntergenderMatchKeepsThePlan) {
  for (auto& f : g.roster.faceheel) f = "Face";
  Md(md::TurnFreshness, "45");
  Plan("Cruz", "Mid");
  Plan("Dane", "Upper");
  BookWith(1, "Tag Team", {"Ace", "Bolt", "Cruz", "Dane"});
  Teams(1, {"AB", "CD"});
  Win(1, "AB");
  // Cruz and Dane lose as a team, so the Losing Side record is told and both turn Heel.
  EXPECT_EQ(Finish(1).at(2), "betrayed");
  EXPECT_EQ(g.run.finish.TurnerIsWinner, "N/A");
  EXPECT_EQ(g.newslist.at(2), "CD's Turn");
  // Freshness 45 gives interest 45, which earns a team 7, so momentum rises from 50 to 57.
  EXPECT_EQ(g.promotions[prom::Momentum], "57");  // 45 earns a team 7
  EXPECT_EQ(g.roster.faceheel[Who("Cruz")] + g.roster.faceheel[Who("Dane")], "HeelHeel");

  Plan("Echo", "Upper");
  BookWith(2, "Intergender Match", {"Echo", "Fang"});
  Win(2, "Echo");
  EXPECT_EQ(Finish(2).at(2), "normal");
  // An intergender match tells the normal finish and leaves Echo's plan of one six-field record
  // untouched.
  EXPECT_EQ(g.turns.size(), turns::kStride);
}

// ---- Feuds ----

class Feuds : public Finishes {
 public:
  // Both stipulation rows have FeudReports set to "Yes", so singles and tag matches may take feud
  // finishes. Promoter rating starts at 50.
  void SetUp() override {
    Finishes::SetUp();
    Stipulation("Singles", "None");
    g.stipulations[stipulations::FeudReports] = "Yes";
    Stipulation("Tag Team", "None");
    g.stipulations[stipulations::kStride + stipulations::FeudReports] = "Yes";
    Md(md::PromoterRating, "50");
    Write("normreports.tb1", Normal({"normal"}));
  }
  // Writes one feud record with the given heat bonus, feud kind and side.
  void Script(const std::string& bonus, const std::string& kind = "Singles", const std::string& side = "Winners") {
    Write("feudreports.tb1", FeudRecord({"<att1fullname> wins; <feudname1> <feudname2> <feudteam> watch"}, kind, side, bonus));
  }
};

TEST_F(Feuds, SearchFindsTheAbsentRivalAndTheHighestSlot) {
  Script("0");
  Feud(2, "Singles", {"Ace", "Cruz"});
  Feud(5, "Singles", {"Dane", "Bolt"});
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Ace");
  FinishContext c;
  FindFinishFeud(g, 0, c);
  // Slots 2 and 5 each have one rival in the match and one absent, and the highest slot, 5, is
  // chosen.
  EXPECT_EQ(c.feudSlot, 5u);
  // FeudName1 is Dane, the rival who is absent from the match. The side is Losers because Bolt,
  // the rival who is present, loses.
  EXPECT_EQ(c.FeudName1 + "|" + c.FeudSide, "Dane|Losers");
  BookWith(2, "Singles", {"Ace", "Cruz"});  // the two rivals themselves: no feud finish
  FindFinishFeud(g, 20, c);
  // A slot of 0 means no feud was found.
  EXPECT_EQ(c.feudSlot, 0u);
  // The tag search passes over singles feuds, even when both rivals team up: the tag feud of a
  // lower slot is not lost to them.
  Feud(1, "Tag Team", {"Ace", "Cruz", "Bolt", "Dane"});
  BookWith(3, "Tag Team", {"Ace", "Cruz", "Echo", "Fang"});
  FindFinishFeud(g, 40, c);
  EXPECT_EQ(c.feudSlot, 1u);
  EXPECT_EQ(c.FeudName1 + "|" + c.FeudName2, "Bolt|Dane");
  Md(md::FeudType(1), "");
  // The flags are zero-based, so index 4 is slot 5.
  g.run.FeudUsedThisShow[4] = true;  // slot 5 used: slot 2 speaks
  FindFinishFeud(g, 0, c);
  EXPECT_EQ(c.feudSlot, 2u);
}

TEST_F(Feuds, FeudFinishHeatsTheFeudOnce) {
  Script("10");
  Feud(1, "Singles", {"Ace", "Cruz"}, "95");
  BookWith(1, "Singles", {"Ace", "Bolt"});
  Win(1, "Ace");
  BookWith(2, "Singles", {"Cruz", "Dane"});
  Win(2, "Cruz");
  // Heat goes from 95 plus 10 to a cap of 100, and the promoter rating rises to 52. In a singles
  // feud, <feudname2> and <feudteam> are empty.
  EXPECT_EQ(Finish(1).at(2), "Ace wins; Cruz   watch");
  EXPECT_EQ(g.maindata[md::FeudHeat(1)], "100");
  // The tags record the new heat after the "-".
  EXPECT_EQ(g.maindata[md::FeudTags(1)], "-<100>");
  EXPECT_EQ(g.maindata[md::PromoterRating], "52");
  EXPECT_TRUE(g.run.FeudUsedThisShow[0]);
  // Slot 1 was used by match 1, so Cruz's match gets the normal finish.
  EXPECT_EQ(Finish(2).at(2), "normal");  // the feud was used this show
}

TEST_F(Feuds, HeatBonusCases) {
  struct Case { const char* heat; const char* state; const char* bonus; const char* after; const char* rating; };
  const Case cases[] = {{"100", "Hot", "0", "100", "52"}, {"100", "Hot", "-5", "95", "50"}, {"60", "Cold", "10", "60", "50"},
                        {"3", "Hot", "-10", "-7", "50"},  {"40", "Hot", "2.75", "42", "50"}, {"40", "Hot", "-2.5", "38", "50"}};
  for (const Case& c : cases) {
    Feud(1, "Singles", {"Ace", "Cruz"}, c.heat, c.state);
    Md(md::PromoterRating, "50");
    AddFeudHeat(g, 1, c.bonus);
    EXPECT_EQ(g.maindata[md::FeudHeat(1)], c.after) << c.heat << " + " << c.bonus;
    EXPECT_EQ(g.maindata[md::PromoterRating], c.rating) << c.heat << " + " << c.bonus;
  }
}

TEST_F(Feuds, TagFeudNamesTheAbsentTeam) {
  Script("0", "Tag Team", "Losers");
  Feud(3, "Tag Team", {"Ace", "Bolt", "Cruz", "Dane"});
  Md(md::FeudTeam1Name(3), "AB");
  Md(md::FeudTeam2Name(3), "CD");
  BookWith(1, "Tag Team", {"Echo", "Fang", "Bolt", "Ace"});
  Teams(1, {"EF", "BA"});
  Win(1, "EF");
  rng = ScriptedRng({0.0, 0.0, 0.0});
  // Bolt and Ace are in the match as BA, so the absent team is Cruz and Dane, named CD. EF wins,
  // so the feud side loses.
  EXPECT_EQ(Finish(1).at(2), "Echo wins; Cruz Dane CD watch");
}

// ---- Segments ----

class Segments : public Finishes {
 public:
  // The interview record fits only a Singles feud whose second line is "No". Its bonus is 10,
  // against 5 for the talk show record.
  void SetUp() override {
    Finishes::SetUp();
    Md(md::PromoterRating, "50");
    g.show.townname = "Rivertown";
    Write("interviews.tb1", SegmentRecord({"Singles", "No", "Any", "Any", "Any", "Any", "Any", "Any"}, "10",
                                    {"<wrestler1longname> talks to <interviewer> in <town>", B, "<wrestler2shortname>"}));
    Write("talkshow.tb1", SegmentRecord({"Any", "Any", "Any", "Any", "Any", "Any", "Any", "Any"}, "5",
                                  {"<hostname> hosts <guest1longname> on <talkshowname>"}));
  }
  tb::List Segment(int n) {
    const std::size_t from = g.commentary.size();
    g.show.thismatchnum = n;
    interview(g, rng, Data());
    return tb::List(g.commentary.begin() + static_cast<long>(from), g.commentary.end());
  }
};

TEST_F(Segments, InterviewAboutAFreeFeud) {
  // With no feud there is no segment, yet position 2 is still marked done at index 1.
  EXPECT_TRUE(Segment(2).empty());  // no feud
  EXPECT_EQ(g.run.intchecks[1], "Y");
  Feud(4, "Singles", {"Ace", "Bolt"}, "95");
  g.roster.shortname[Who("Bolt")] = "B";
  g.show.interviewer2 = "Mic";
  // The first draw picks the feud and the second, 0.99, keeps the sides as they are, so Ace
  // speaks.
  rng = ScriptedRng({0.0, 0.99});  // the feud, then no side swap
  EXPECT_EQ(Segment(1), (tb::List{"-SEGMENT-", "Ace talks to Mic in Rivertown", "B", "-ENDSEGMENT-"}));
  EXPECT_EQ(g.run.intchecks[0], "N");
  // Heat goes from 95 plus 10 to a cap of 100, and the rating rises to 52, as in a feud finish.
  EXPECT_EQ(g.maindata[md::FeudHeat(4)], "100");
  EXPECT_EQ(g.maindata[md::PromoterRating], "52");
  EXPECT_TRUE(g.run.FeudUsedThisShow[3]);
  // The only feud was used, so a later segment finds nothing.
  EXPECT_TRUE(Segment(3).empty());  // used
}

TEST_F(Segments, UnavailablePartyWritesNothing) {
  Feud(1, "Singles", {"Ace", "Bolt"});
  g.roster.injury[Who("Bolt")] = "3";
  // An injured rival makes the feud unavailable, and it is not marked used.
  EXPECT_TRUE(Segment(2).empty());
  EXPECT_FALSE(g.run.FeudUsedThisShow[0]);
  g.roster.injury[Who("Bolt")] = "0";
  g.show.rostersplit = "Yes", g.show.brand = "Brand 1";
  g.roster.brand[Who("Bolt")] = "Brand 2";
  // On a split show, a rival on another brand is unavailable, while brand "All" counts as
  // available.
  EXPECT_TRUE(Segment(2).empty());
  g.roster.brand[Who("Bolt")] = "All";
  EXPECT_FALSE(Segment(2).empty());
}

TEST_F(Segments, TalkShowOnceAndFallBackToInterview) {
  Feud(1, "Singles", {"Ace", "Bolt"});
  Feud(2, "Singles", {"Cruz", "Dane"});
  g.show.hostoftalkshow = "Echo";
  g.show.talkshowsegment = "Echo Chamber";
  // The third draw, 0.99, picks the talk show, the third of three choices.
  rng = ScriptedRng({0.0, 0.99, 0.99});  // feud 1, no swap, talk show (3 of 3)
  EXPECT_EQ(Segment(2).at(1), "Echo hosts Ace on Echo Chamber");
  EXPECT_TRUE(g.run.TalkShowUsedThisShow);
  rng = ScriptedRng({0.0, 0.99, 0.99});
  // Only one talk show is allowed per show, so the next segment is an interview. No interviewer2
  // is set, so <interviewer> is empty.
  EXPECT_EQ(Segment(3).at(1), "Cruz talks to  in Rivertown");  // a second segment is an interview
  g.run = ShowRun{};
  g.run.intchecks.assign(10, "N");
  // An empty talk show file means no talk show record fits, so the same draws fall back to an
  // interview.
  Write("talkshow.tb1", {});
  rng = ScriptedRng({0.0, 0.99, 0.99});
  EXPECT_EQ(Segment(2).at(1), "Ace talks to  in Rivertown");  // no talk-show record fits
  EXPECT_FALSE(g.run.TalkShowUsedThisShow);
}

}  // namespace
}  // namespace tb::test

namespace tb::test {
namespace {

// Every position still marked "N" gets its segment. Three free feuds give three interviews, each
// adding the bonus of 10 to heat 10.
TEST_F(Segments, StraightToResultsRunsTheSegmentsNotReached) {
  Feud(1, "Singles", {"Ace", "Bolt"}, "10");
  Feud(2, "Singles", {"Cruz", "Dane"}, "10");
  Feud(3, "Singles", {"Echo", "Fang"}, "10");
  g.show.numofmatches = 5;
  g.run.intchecks = {"Y", "Y", "N", "N", "N"};
  WriteRemainingSegments(g, rng, Data());
  EXPECT_EQ(g.run.intchecks, (tb::List{"Y", "Y", "Y", "Y", "Y"}));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.maindata[md::FeudHeat(static_cast<std::size_t>(k))], "20") << k;  // three segments, one per feud
  g.show.nextshowtype = "Secondary Show";
  g.run.intchecks = {"Y", "N", "N", "N", "N"};
  WriteRemainingSegments(g, rng, Data());
  // On a Secondary Show, the remaining positions are left "N".
  EXPECT_EQ(g.run.intchecks[1], "N");
}

}  // namespace
}  // namespace tb::test
