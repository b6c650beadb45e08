// The ordinary finishes of the Data folder (normreports.tb1) read against every match they can be
// picked for (support/finish_scripts.h): nothing false of such a match, and a finish for every match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ports.h"
#include "data/text.h"
#include "support/fakes.h"
#include "support/finish_scripts.h"
#include "support/shipped_pack.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

using test::FinishScriptCheck;
using test::Joined;

// The shipped finishes pass every check. TB_CHECK_ASSETS and TB_CHECK_SCRIPTS name another assets
// folder and another generator source to read in their place (another checkout's assets/ and
// tools/scripts_content.py); the findings are listed by kind, with their counts, and after them the
// choices of each common match and the share of each ending of its own (TB_SHOW_FINISHES=1 prints
// these whatever the findings).
TEST(ShippedFinishes, PassEveryCheck) {
  const char* assets = std::getenv("TB_CHECK_ASSETS");
  const char* scripts = std::getenv("TB_CHECK_SCRIPTS");
  const FinishScriptCheck check = test::CheckFinishScripts(GameFolder(assets ? fs::path(assets) : fs::path(TB_ASSETS_DIR)).Data(),
                                                           scripts ? fs::path(scripts) : test::ScriptsSource());
  std::string kinds, listed;
  for (const auto& [kind, lines] : check.byKind) {
    kinds += kind + ": " + Str(static_cast<long long>(lines.size())) + "\n";
    listed += "-- " + kind + "\n" + Joined(lines);
  }
  if (std::getenv("TB_SHOW_FINISHES")) std::cout << Joined(check.counts);
  EXPECT_TRUE(check.byKind.empty()) << kinds << listed << "-- the counts\n" << Joined(check.counts);
}

// The condition lines of a finish that fits every match of its win type: every line its wildcard.
std::vector<std::string> Conditions(const std::map<std::size_t, std::string>& set) {
  std::vector<std::string> l = {"Any", "Any", "N/A", "N/A", "Normal", "N/A", "Any", "Any", "Any", "Any", "N/A", "N/A", "N/A",
                                "N/A", "Any", "N/A", "Any", "Any", "Any", "Any", "N/A", "N/A", "N/A", "N/A", "Any", "N/A"};
  for (const auto& [line, value] : set) l[line] = value;
  return l;
}

struct Planted {
  const char* what;
  std::map<std::size_t, std::string> conditions;
  std::vector<std::string> text;
  std::set<std::string> kinds;  // what it must be named for, and nothing else
};

std::vector<std::string> StipulationRow(const std::string& type, const std::string& name, const std::string& dq,
                                        const std::string& generic = "Yes", const std::string& titleOnly = "No") {
  return {type, name, name, dq, generic, "No", "Yes", "10", "10", "10", "20", "20", "NA", "NA", "NA", "NA", "No", "No", titleOnly};
}

// The check of planted finishes, with the stipulations' rows and the rows of a generator's table of
// endings, in a scratch folder.
FinishScriptCheck CheckPlanted(const test::ScratchFolder& scratch, const std::vector<std::string>& records,
                               const std::vector<std::vector<std::string>>& stipulationRows,
                               const std::vector<std::vector<std::string>>& endings) {
  scratch.WriteList("Data/normreports.tb1", records);
  std::vector<std::string> stips;
  for (const auto& row : stipulationRows) stips.insert(stips.end(), row.begin(), row.end());
  scratch.WriteList("Data/stipulations.tb1", stips);
  const fs::path source = scratch.path() / "scripts_content.py";
  std::ofstream out(source);
  out << "FINISH_ENDINGS = [\n";
  for (const std::vector<std::string>& row : endings) {
    std::string items;
    for (const std::string& item : row) items += (items.empty() ? "\"" : ", \"") + item + "\"";
    out << "    (" << items << "),\n";
  }
  out << "]\n";
  out.close();
  return test::CheckFinishScripts(scratch.folder().Data(), source);
}

// Planted in a scratch folder, each finish is named for each kind of what it tells that is false of
// a match it can be picked for, and for nothing else; the finishes that tell only what is true where
// they are picked are not named. A stipulation without a row of the endings, a row naming no
// stipulation or no ending, and a match no finish fits are named too.
TEST(ShippedFinishes, EachKindOfFaultIsNamed) {
  const std::string kPinAfter = "a pin after the finisher where a submission finisher can win";
  const std::string kStruck = "the finisher struck where a submission finisher can win";
  const std::string kTapAfter = "a tap-out after the finisher where an impact or top-rope finisher can win";
  const std::string kLocked = "the finisher locked in where an impact or top-rope finisher can win";
  const std::string kDive = "the finisher from the top rope where an impact or submission finisher can win";
  const std::string kNoPin = "a pin where the match cannot end in a pin";
  const std::string kNoTap = "a tap-out where the match cannot end in a submission";
  const std::string kTeam = "a second winner, partner, corner or team word where one person can win";
  const std::string kCorner = "a corner or tag the loser cannot have where he stands alone";
  const std::string kPartner = "a tag partner, whom the game never names";
  const std::string kArticle = "an article or singular verb before <titleholder>";
  const std::string kOneName = "a team's win told of one name";
  const std::string kBlow = "the finisher told as the blow that won where no pin can follow it";
  const std::string kSize = "a style or size the conditions do not ensure";
  const std::string kFlush = "a strike's words for an impact or top-rope finisher";
  const std::string kEscaped = "the loser's finisher escaped";
  const std::string kOthers = "the others kept out where the loser's side may hold one other";
  const std::map<std::size_t, std::string> singles = {{0, "Singles"}, {1, "None"}}, tag = {{0, "<Tag Team>"}};
  const std::map<std::size_t, std::string> titleChange = {{0, "Singles"}, {2, "Yes"}, {3, "Yes"}};
  const std::vector<Planted> plants = {
      // What every match may be told: no ending, no name of a winner.
      {"the catch-all", {}, {"<att1fullname> and <recfullname> go back and forth.", "Out of nowhere, the <attfinisher>!"}, {}},
      {"the disqualification", {{4, "DQ"}}, {"<recfullname> grabs a chair in full view of the referee.", "That is a disqualification!"}, {}},
      // Faults, one kind each where the words allow.
      {"a pin after any finisher", singles, {"<att1shortname> finishes it with the <attfinisher>.", "One, two, three!"}, {kPinAfter}},
      {"any finisher hit", singles, {"<att1shortname> hits the <attfinisher>.", "<att1fullname> is the winner."}, {kStruck}},
      {"a tap-out after any finisher", singles, {"<att1shortname> goes for the <attfinisher>.", "<recshortname> taps out!"}, {kTapAfter}},
      {"any finisher locked in", singles, {"<att1shortname> locks in the <attfinisher>."}, {kLocked}},
      {"any finisher from the top", singles, {"The <attfinisher> from the top rope!"}, {kDive}},
      {"a pin in a Ladder Match", {{1, "Ladder Match"}}, {"<att1fullname> pins <recshortname> under the ladder."}, {kNoPin}},
      {"a tap-out in a battle royal", {{0, "<Battle Royal>"}}, {"<recshortname> gives up on the apron."}, {kNoTap}},
      {"a partner in singles", singles, {"<att1fullname> and his partner celebrate."}, {kTeam}},
      {"the lone loser's corner", {{0, "<2 on 1 Handicap Match>"}}, {"<recfullname> cannot reach the corner."}, {kTeam, kCorner}},
      {"the tag partner", tag, {"<atttagpartner> celebrates with <att1shortname>."}, {kPartner}},
      {"a NEW team title", titleChange, {"We have a NEW <titleholder>!"}, {kArticle}},
      {"is STILL a team title", {{0, "Singles"}, {2, "Yes"}, {3, "No"}, {10, "Yes"}}, {"<att1shortname> is STILL <titleholder>!"}, {kArticle}},
      {"one name wins a tag match", tag, {"<att1fullname> wins!"}, {kOneName}},
      {"a catch-all's finisher that won", {}, {"Out of nowhere, the <attfinisher>!", "<recshortname> never recovers."}, {kBlow}},
      {"heavy offence", {}, {"<recfullname> dominates the early going with heavy offence."}, {kSize}},
      {"an impact finisher lands flush", {{0, "Singles"}, {1, "None"}, {14, "p"}},
       {"The <attfinisher> lands flush, and <att1shortname> hooks the leg.", "One, two, three!"}, {kFlush}},
      {"the loser's finisher slipped", singles, {"<recfullname> goes for the <recfinisher>, but <att1shortname> slips free."}, {kEscaped}},
      {"the others kept out in a tag match", {{0, "<Tag Team>"}, {1, "None"}, {14, "p"}},
       {"<att1shortname> hits the <attfinisher> while <att2shortname> keeps the others out.", "One, two, three!"}, {kOthers}},
      // True wherever they are picked.
      {"a roll-up pin", singles, {"<att1fullname> rolls <recshortname> up for the pin!"}, {}},
      {"the finisher that won a plain match", singles, {"Out of nowhere, the <attfinisher>!", "<recshortname> never recovers."}, {}},
      {"a submission finisher", {{0, "Singles"}, {1, "None"}, {14, "s"}}, {"<att1shortname> traps <recshortname> in the <attfinisher>!", "<recshortname> taps out!"}, {}},
      {"an impact finisher", {{0, "Singles"}, {1, "None"}, {14, "p"}}, {"<att1shortname> hits the <attfinisher>! One, two, three!"}, {}},
      {"an impact finisher, then a hold", {{0, "Singles"}, {1, "None"}, {14, "p"}},
       {"<att1shortname> hits the <attfinisher>.", "<att1shortname> follows up with a crossface.", "<recshortname> taps out!"}, {}},
      {"a top-rope finisher from the corner", {{0, "Singles"}, {1, "None"}, {14, "t"}},
       {"<att1shortname> heads for the corner.", "The <attfinisher> from the top rope!"}, {}},
      {"a tag team named whole", tag, {"<att1fullname> and <att2fullname> make the tag.", "One, two, three! <att1fullname> and <att2fullname> win it!"}, {}},
      {"the title reworded", titleChange, {"The <titlename> changes hands!"}, {}},
      {"a Submission Match", {{1, "Submission Match"}, {14, "s"}}, {"<recshortname> taps out to the <attfinisher>!"}, {}},
      {"a battle royal", {{0, "<Battle Royal>"}}, {"<att1fullname> throws <recshortname> over the top rope to win!"}, {}},
  };
  test::ScratchFolder scratch;
  std::vector<std::string> records;
  for (const Planted& p : plants) {
    const std::vector<std::string> head = Conditions(p.conditions);
    records.insert(records.end(), head.begin(), head.end());
    for (std::size_t k = 0; k < 10; ++k) records.push_back(k < p.text.size() ? p.text[k] : "-BLANK-");
  }
  const FinishScriptCheck check = CheckPlanted(
      scratch, records,
      {StipulationRow("Singles", "None", "Yes"), StipulationRow("Singles", "Submission Match", "Yes"),
       StipulationRow("Singles", "Ladder Match", "No", "Yes", "Yes"), StipulationRow("Singles", "Street Fight", "No"),
       StipulationRow("Singles", "Strict Rules", "No", "No"), StipulationRow("Tag Team", "None", "Yes"),
       StipulationRow("2 on 1 Handicap Match", "None", "Yes"), StipulationRow("Battle Royal", "None", "Yes")},
      {{"stipulation", "None", "pin submission", ""}, {"stipulation", "Submission Match", "submission", ""},
       {"stipulation", "Ladder Match", "", "the belt pulled down from above the ring"},
       {"stipulation", "Street Fight", "", ""}, {"stipulation", "Hair Match", "pin", ""},
       {"match type", "Battle Royal", "", "over the top rope"}});
  const std::vector<std::string> all = check.All();
  for (std::size_t r = 0; r < plants.size(); ++r) {
    std::set<std::string> named;
    for (const auto& [kind, lines] : check.byKind)
      for (const std::string& line : lines)
        if (line.starts_with("record " + Str(static_cast<long long>(r)) + " ")) named.insert(kind);
    EXPECT_EQ(named, plants[r].kinds) << plants[r].what << "\n" << Joined(all);
  }
  auto lines = [&](const std::string& kind) {
    return check.byKind.count(kind) ? Joined(check.byKind.at(kind)) : std::string();
  };
  EXPECT_TRUE(Contains(lines(test::kEndingsTable), "\"Strict Rules\" has no FINISH_ENDINGS row")) << Joined(all);
  EXPECT_TRUE(Contains(lines(test::kEndingsTable), "the stipulation \"Hair Match\" is none of stipulations.tb1")) << Joined(all);
  EXPECT_TRUE(Contains(lines(test::kEndingsTable), "\"Street Fight\", \"\", \"\"): names no ending")) << Joined(all);
  EXPECT_EQ(check.byKind.count(test::kEndingsTable) ? check.byKind.at(test::kEndingsTable).size() : 0u, 3u) << Joined(all);
  // The one stipulation no catch-all takes, with every title state and finisher kind, and each of
  // the sixteen ways of a manager and a stable with the winner and the loser or not.
  const std::string unfit = lines(test::kNoFinishFits);
  EXPECT_TRUE(Contains(unfit, "no finish fits Singles / Strict Rules, Normal, no title, one winner, finisher p, s, t")) << unfit;
  EXPECT_TRUE(Contains(unfit, "no finish fits Singles / Strict Rules, Normal, title kept, one winner, the winner's stable, "
                              "the loser's manager, finisher p, s, t")) << unfit;
  EXPECT_EQ(std::count(unfit.begin(), unfit.end(), '\n'), 3 * 16) << unfit;
}

// The choices a common match finds and the share of an ending of its own, planted: a finish counts
// towards a match only where it fits whoever wrestles (a duplicate text is one choice, a finish for
// a Face winner none), a catch-all against an ending of its own wherever it fits someone; and with
// the winner's manager at ringside, a match whose every finish wants none finds none.
TEST(ShippedFinishes, ChoicesAndOwnEndingsAreCounted) {
  test::ScratchFolder scratch;
  std::vector<std::string> records;
  auto plant = [&](std::map<std::size_t, std::string> conditions, const std::string& text) {
    const std::vector<std::string> head = Conditions(conditions);
    records.insert(records.end(), head.begin(), head.end());
    records.push_back(text);
    records.insert(records.end(), 9, "-BLANK-");
  };
  const std::map<std::size_t, std::string> noManager = {{0, "Singles"}, {1, "Any"}, {11, "None"}};
  // Singles / None with an impact finisher: 19 finishes and the catch-all, 20.
  for (int k = 0; k < 19; ++k) plant({{0, "Singles"}, {1, "None"}, {14, "p"}}, "Impact " + Str(k));
  // A submission finisher: 18 and a second of the same text, and the catch-all: 19 different.
  for (int k = 0; k < 19; ++k) plant({{0, "Singles"}, {1, "None"}, {14, "s"}}, "Hold " + Str(std::min(k, 17)));
  // A top-rope finisher: 18, one for a Face winner only, and the catch-all: 19 whoever wrestles.
  for (int k = 0; k < 18; ++k) plant({{0, "Singles"}, {1, "None"}, {14, "t"}}, "Dive " + Str(k));
  plant({{0, "Singles"}, {1, "None"}, {14, "t"}, {7, "Face"}}, "Dive for a Face");
  // Two catch-alls, one only against a Giant, neither with the winner's manager at ringside.
  plant(noManager, "Catch-all");
  std::map<std::size_t, std::string> giant = noManager;
  giant[18] = "Giant";
  plant(giant, "Catch-all against a Giant");
  // A Ladder Match holds its own against them; a Tables Match has one of its own that fits whoever
  // wrestles, and one only for a Giant winner.
  for (const char* text : {"Up the ladder", "The belt comes down"}) plant({{0, "Singles"}, {1, "Ladder Match"}}, text);
  plant({{0, "Singles"}, {1, "Tables Match"}, {11, "None"}}, "Through the table");
  plant({{0, "Singles"}, {1, "Tables Match"}, {11, "None"}, {8, "Giant"}}, "A Giant through the table");
  // A battle royal's own are told for its match type alone; two catch-alls are told for it among others.
  plant({{0, "<Battle Royal>"}}, "Over the top");
  for (const char* text : {"Back and forth", "Out of nowhere"}) plant({{0, "<Battle Royal><Tag Team>"}}, text);
  const FinishScriptCheck check = CheckPlanted(
      scratch, records,
      {StipulationRow("Singles", "None", "No"), StipulationRow("Singles", "Ladder Match", "No"),
       StipulationRow("Singles", "Tables Match", "No"), StipulationRow("Battle Royal", "None", "No")},
      {{"stipulation", "None", "pin submission", ""},
       {"stipulation", "Ladder Match", "", "the belt pulled down from above the ring"},
       {"stipulation", "Tables Match", "", "through a table"}, {"match type", "Battle Royal", "", "over the top rope"}});
  auto lines = [&](const std::string& kind) {
    return check.byKind.count(kind) ? Joined(check.byKind.at(kind)) : std::string();
  };
  const std::string few = lines(test::kFewFinishes), own = lines(test::kFewOwnFinishes), unfit = lines(test::kNoFinishFits);
  const std::string plain = "Singles / None, Normal, no title, one winner, finisher ";
  EXPECT_TRUE(Contains(Joined(check.counts), plain + "p: 20 different finishes, at least 20")) << Joined(check.counts);
  EXPECT_FALSE(Contains(few, plain + "p:")) << few;
  EXPECT_TRUE(Contains(few, plain + "s: 19 different finishes, at least 20")) << few;
  EXPECT_TRUE(Contains(few, plain + "t: 19 different finishes, at least 20")) << few;
  // The matches the stipulations do not offer are named among them.
  EXPECT_TRUE(Contains(few, "Tag Team / None, Normal, no title, two winners, finisher p: no such match in stipulations.tb1")) << few;
  EXPECT_FALSE(Contains(own, "Ladder Match")) << own;
  EXPECT_TRUE(Contains(own, "Singles / Tables Match, Normal, no title, one winner, finisher p: 1 of its own, 2 catch-alls")) << own;
  EXPECT_TRUE(Contains(own, "Battle Royal / None, Normal, no title, one winner, finisher p: 1 of its own, 2 catch-alls")) << own;
  EXPECT_TRUE(Contains(unfit, "no finish fits Singles / Tables Match, Normal, no title, one winner, the winner's manager, finisher p, s, t"))
      << unfit;
  EXPECT_FALSE(Contains(unfit, "Ladder Match")) << unfit;
}

}  // namespace
}  // namespace tb
