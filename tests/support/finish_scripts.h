#pragma once
// The ordinary finishes (normreports.tb1) read against every match their condition lines let them
// be picked for: the stipulations (stipulations.tb1), and how each match can end, as the generator's
// table FINISH_ENDINGS has it (tools/scripts_content.py, read from there so that the generator and
// the check cannot drift apart). A finish must tell nothing that is false of a match it can be
// picked for, and every match must find one.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/finish_context.h"
#include "data/listfile.h"
#include "match/finishes.h"

namespace tb::test {

// The commentary generator's source beside the assets.
std::filesystem::path ScriptsSource();

// How a match ends, by its stipulation or (for a battle royal) by its match type: the ways a
// finish may tell ("pin", "submission") and the other way in words.
struct FinishEnding {
  std::string by, name, ways, other;
};
// FINISH_ENDINGS of a generator's source, a row a line; what is wrong with its rows goes to `problems`.
std::vector<FinishEnding> ReadFinishEndings(const std::filesystem::path& source, std::vector<std::string>& problems);

enum class TitleAtStake { None, Changed, Kept, LostByDq };

// One shape of match a finish may be picked for: what its condition lines read, and what its words
// must be true of.
struct FinishMatch {
  std::string type, stipulation, winType;
  std::string genericReports = "Yes", dqAllowed = "Yes";  // the stipulation row's switches
  TitleAtStake title = TitleAtStake::None;
  char finisher = 'p';         // the first winner's finisher kind: 'p', 's' or 't'
  int winners = 1;             // one winner, or two named
  bool loserAlone = true;      // the loser the story is about stands on a side of his own
  bool waysKnown = false;      // the table has the match's ending
  bool pin = true, submission = true;
  bool ownEnding = false;      // its ending is not the plain match's (pin or submission, nothing else)
  bool endedByType = false;    // its match type's row governs it, whatever its stipulation
  // A manager and a stable with the first winner and with the loser; the word rules read each
  // record against matches with and without them alike.
  bool winnerManager = false, winnerStable = false, loserManager = false, loserStable = false;

  std::string Describe() const;
};

// Whether a record whose 26 condition lines start at `l` is picked for some match of this shape:
// every line the shape leaves open, and the managers' and stables' lines, read as they can be. The
// check's own reading, for its word rules.
bool FitOf(const std::string* l, const FinishMatch& m);

// The game's own test of a normal record (FinishRecordTest) against a match of this shape, every
// line the shape leaves open (who wrestles, their alignment, style and gender, the loser's finisher
// kind and title, the managers' and stables' names and details where there are any) filled with a
// name no record line can hold, as a line ends at a line break: it lets a record in exactly when
// only wildcards do, so a record that fits fits whoever wrestles.
class WhoeverWrestles {
 public:
  explicit WhoeverWrestles(const FinishMatch& m);
  WhoeverWrestles(const WhoeverWrestles&) = delete;
  WhoeverWrestles& operator=(const WhoeverWrestles&) = delete;
  bool Fits(const std::string_view* l) const;
  // Whether some wrestler lets the record in: each open line but the winners' names filled with
  // what the record asks.
  bool FitsSomeone(const std::string_view* l) const;

 private:
  const FinishMatch& m_;
  FinishContext c_;
  FinishRecordTest test_;
};

// The ways a match of `type` and stipulation `stipulation` ends, from the table; waysKnown false
// when the table has no row for it.
void ApplyEnding(const std::vector<FinishEnding>& endings, FinishMatch& m);

// What a told finish says that is false of the match: "<kind>: <line>", one for each kind. The
// lines are a record's text lines, its placeholders unfilled (a played finish can be read so
// after putting its winners' names, finisher and title back as placeholders).
std::vector<std::string> FinishTextFaults(const std::vector<std::string>& lines, const FinishMatch& m);

// The words of the finish rules, one table (kind, where in the finish, when it is false, pattern).
struct FinishWordRule {
  const char* kind;
  enum Scope { Anywhere, FinisherLine, FromFinisherLine } scope;
  enum When { Always, SubmissionFinisher, ImpactOrTopRope, ImpactOrSubmission, NoPin, NoSubmission, OneWinner, TwoWinners,
              LoserAlone } when;
  const char* pattern;
};
const std::vector<FinishWordRule>& FinishWordRules();
// The first line of `lines` (in the rule's scope) that holds the rule's words; "" when none does.
std::string OffendingLine(const FinishWordRule& rule, const std::vector<std::string>& lines);
bool RuleHolds(const FinishWordRule& rule, const FinishMatch& m);

inline constexpr const char* kNoFinishFits = "a match no finish fits";
inline constexpr const char* kFewFinishes = "a common match with too few different finishes";
inline constexpr const char* kFewOwnFinishes = "an ending of its own told by fewer finishes than the catch-alls";
inline constexpr const char* kEndingsTable = "the table of endings";
inline constexpr const char* kFilesRead = "the files read";

// The check of the finishes of a Data folder against a generator's source: its findings by kind,
// a line each.
struct FinishScriptCheck {
  std::map<std::string, std::vector<std::string>> byKind;
  // The counts of the choices each common match finds and of each own ending's share, a line each.
  std::vector<std::string> counts;
  std::vector<std::string> All() const;
};
FinishScriptCheck CheckFinishScripts(const std::filesystem::path& dataFolder, const std::filesystem::path& source);

}  // namespace tb::test
