#include "support/finish_scripts.h"

#include <algorithm>
#include <initializer_list>
#include <regex>
#include <set>
#include <utility>

#include "data/card.h"
#include "data/game.h"
#include "data/stipulations.h"
#include "data/text.h"
#include "match/finishes.h"
#include "support/description_claims.h"
#include "support/fakes.h"
#include "support/shipped_pack.h"

namespace tb::test {

namespace fs = std::filesystem;

namespace {

// The words each rule looks for, read without regard to letter case in each sentence of a line.
// A pin: the count, the cover or a near fall. A tap-out: the opponent giving up, or the referee
// stopping it ("Submission Match" is a name, not an ending). The finisher struck, locked in or flown
// from the top is read on the line that names it. A pin or tap-out "after the finisher" stands on its line or a
// later one, until a line tells another move (a strike, a hold, a follow-up): the ending is then
// that move's.
constexpr const char* kPinWords =
    "\\bone, two\\b|\\b(three|3)[- ]count\\b|\\bcount of three\\b|\\bcounts? (to )?three\\b|\\bthree times\\b|\\b(at|is) three\\b|\\b1-2-3\\b|"
    "\\bcover(s|ed|ing)?\\b|\\bpin(s|ned|ning|fall)?\\b|\\bnear[- ]falls?\\b|\\bhooks? the leg\\b|\\bdrapes? an arm\\b|\\bfalls? on top\\b";
constexpr const char* kTapWords =
    "\\btap(s|ped|ping)?\\b|\\bsubmi(t|ts|tted|tting)\\b|\\bsubmission\\b(?! match)|\\b(gives?|gave) (up|in)\\b|\\bquits?\\b|"
    "\\bstops (it|the (match|bout|fight))\\b|\\bwaves (it|the match) off\\b";
constexpr const char* kStrikeWords = "\\b(hits?|hitting|lands?|landing|connects?|connecting|nails?|drills?|plants?|spikes?|delivers?|smashes)\\b";
constexpr const char* kHoldWords =
    "\\block(s|ed|ing)? (it )?(in|on)\\b|\\bappl(y|ies|ied)\\b|\\bcinch(es|ed)?\\b|\\btrap(s|ped)?\\b|\\bwrench(es|ed)?\\b|\\bclamps?\\b|\\bsinks? in\\b|\\bcranks?\\b";
const std::string kAnotherMove = std::string(kStrikeWords) + "|" + kHoldWords + "|\\bfollows? (it )?up\\b";
const std::vector<FinishWordRule> kRules = {
    {"a pin after the finisher where a submission finisher can win", FinishWordRule::FromFinisherLine,
     FinishWordRule::SubmissionFinisher, kPinWords},
    {"the finisher struck where a submission finisher can win", FinishWordRule::FinisherLine, FinishWordRule::SubmissionFinisher,
     kStrikeWords},
    {"a tap-out after the finisher where an impact or top-rope finisher can win", FinishWordRule::FromFinisherLine,
     FinishWordRule::ImpactOrTopRope, kTapWords},
    {"the finisher locked in where an impact or top-rope finisher can win", FinishWordRule::FinisherLine,
     FinishWordRule::ImpactOrTopRope, kHoldWords},
    {"the finisher from the top rope where an impact or submission finisher can win", FinishWordRule::FinisherLine,
     FinishWordRule::ImpactOrSubmission, "\\b(from|off) the top\\b|\\btop rope\\b|\\btop turnbuckle\\b|\\b(flies|soars|leaps|dives)\\b"},
    {"a pin where the match cannot end in a pin", FinishWordRule::Anywhere, FinishWordRule::NoPin, kPinWords},
    {"a tap-out where the match cannot end in a submission", FinishWordRule::Anywhere, FinishWordRule::NoSubmission, kTapWords},
    {"a second winner, partner, corner or team word where one person can win", FinishWordRule::Anywhere, FinishWordRule::OneWinner,
     "<att2(full|short)name>|\\bpartners?\\b|\\bteam ?mates?\\b|\\bthe team of\\b|\\btheir team\\b|\\b(reach|reaches|reaching|tag|tags) (the|his|her|their) corner\\b|\\btag(s|ged)?\\b"},
    {"a corner or tag the loser cannot have where he stands alone", FinishWordRule::Anywhere, FinishWordRule::LoserAlone,
     "\\b(reach|reaches|reaching|make|makes|making) (the|his|her|their|a) (corner|tag)\\b|\\bhot tag\\b"},
    {"a tag partner, whom the game never names", FinishWordRule::Anywhere, FinishWordRule::Always, "<(att|rec)tagpartner>"},
    {"an article or singular verb before <titleholder>", FinishWordRule::Anywhere, FinishWordRule::Always,
     "\\b(a|an|is|was|remains|becomes|stays)( (still|new|now|again|the|once more|officially|undisputed))* <titleholder>"},
    // A sentence that tells the first winner's win without the second.
    {"a team's win told of one name", FinishWordRule::Anywhere, FinishWordRule::TwoWinners,
     "^(?!.*<att2(full|short)name>)(?=.*<att1(full|short)name>).*\\b(wins|winner|the win|has won|victorious|victory|last one standing|to win)\\b"},
    // A catch-all fits the Ladder Match and the Submission Match won with a dive alike: there the
    // finisher is never the blow that won.
    {"the finisher told as the blow that won where no pin can follow it", FinishWordRule::FromFinisherLine, FinishWordRule::NoPin,
     "\\bnever recovers?\\b|\\bfor good\\b|\\b(ends?|finish(es)?|settles?|decides?|seals?) (it|this|the match|the job)\\b|\\bputs? \\S+ away\\b|"
     "\\bis (done|finished)\\b|\\b(it|that|the match) is over\\b|\\bthat is (it|that)\\b|\\bno coming back\\b|\\ba matter of time\\b"},
    // No condition line gives a worker's size, and no finish here is conditioned on a style.
    {"a style or size the conditions do not ensure", FinishWordRule::Anywhere, FinishWordRule::Always,
     "\\bheav(y|ier|iest)\\b|\\blight(er|est)\\b|\\b(big|bigger|biggest|huge|giant|massive|tiny|small|smaller|little) (man|men|woman|women|guy)\\b|"
     "\\b(size|weight)\\b|\\b(cruiser|heavy|light)weights?\\b|\\bhigh[- ]?fl(yer|yers|ier|ying)\\b|\\b(technician|technical|powerful|powerhouse|brawler|hardcore)\\b"},
    // Three impact finishers in four are throws, and a top-rope finisher is a dive: none lands flush.
    {"a strike's words for an impact or top-rope finisher", FinishWordRule::FinisherLine, FinishWordRule::ImpactOrTopRope,
     "\\bflush\\b|\\b(on|to|off) the (chin|jaw|button)\\b"},
    // The loser's finisher may come from the top rope, and nobody escapes a dive.
    {"the loser's finisher escaped", FinishWordRule::Anywhere, FinishWordRule::Always,
     "^(?=.*<recfinisher>).*\\b(slip(s|ped|ping)?|wriggl(e|es|ed|ing)|escap(e|es|ed|ing)|(breaks?|broke|fights?|fought|squirms?) (free|out))\\b"},
    // The loser's side of a tag match is one wrestler beside him.
    {"the others kept out where the loser's side may hold one other", FinishWordRule::Anywhere, FinishWordRule::Always,
     "\\b(keeps?|keeping|holds?|holding|fights?|fighting|fends?|fending) (off )?(all )?the others\\b"},
};

// The sentences of a line: cut after ".", "!" and "?", so that a sentence's words are read together.
std::vector<std::string> LineSentences(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : line) {
    if (ch == '.' || ch == '!' || ch == '?') {
      if (!Trim(cur).empty()) out.push_back(Trim(cur));
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!Trim(cur).empty()) out.push_back(Trim(cur));
  return out;
}

const std::regex& Compiled(const char* pattern) {
  static std::map<const char*, std::regex> compiled;
  auto it = compiled.find(pattern);
  if (it == compiled.end()) it = compiled.emplace(pattern, std::regex(pattern, std::regex::ECMAScript | std::regex::icase)).first;
  return it->second;
}

bool HoldsWords(const std::string& line, const char* pattern) {
  for (const std::string& sentence : LineSentences(line))
    if (std::regex_search(sentence, Compiled(pattern))) return true;
  return false;
}

std::string TitleText(TitleAtStake t) {
  switch (t) {
    case TitleAtStake::None: return "no title";
    case TitleAtStake::Changed: return "title changes hands";
    case TitleAtStake::Kept: return "title kept";
    case TitleAtStake::LostByDq: return "champion loses by DQ";
  }
  return "";
}

// The shapes of a match type's finish, as the game's own findmatchsides leaves them: one winner or
// two, and whether the loser it names stands alone; each side winning, with the coins falling
// either way.
std::vector<std::pair<int, bool>> SideShapes(const MatchTypeInfo& info) {
  std::vector<std::string> winners;
  std::vector<int> sideOf;  // participant k (from 1) -> its side's size
  const int people = info.ParticipantsNeeded ? info.ParticipantsNeeded : 4;
  for (int s = 0, k = 1; s < info.SideCount(); ++s) {
    const int size = info.sides[static_cast<std::size_t>(s)];
    if (s < info.sideNames) winners.push_back("Side " + Str(s + 1));
    for (int j = 0; j < size; ++j, ++k) {
      sideOf.push_back(size);
      if (s >= info.sideNames) winners.push_back("P" + Str(k));
    }
  }
  if (info.SideCount() == 0) winners.push_back("P1");
  std::set<std::pair<int, bool>> shapes;
  for (const std::string& w : winners)
    for (const std::vector<double>& coins : {std::vector<double>{0.0}, {0.99}, {0.0, 0.99}, {0.99, 0.0}, {0.5}}) {
      Game g;
      MatchEntry e;
      e.type = std::string(info.name);
      e.winner = w;
      e.wintype = "Normal";
      for (int k = 1; k <= people; ++k) e.participants[static_cast<std::size_t>(k - 1)] = "P" + Str(k);
      for (int s = 1; s <= info.sideNames; ++s) e.sideNames[static_cast<std::size_t>(s - 1)] = "Side " + Str(s);
      WriteMatch(g.matches, 1, e);
      g.show.BattleRoyalNum1 = "0";
      g.battleroyals.royals[0].runner = "P2";
      ScriptedRng rng(coins);
      FinishContext c;
      findmatchsides(g, rng, 0, c);
      bool alone = true;
      for (int k = 1; k <= static_cast<int>(sideOf.size()); ++k)
        if (c.Loser1 == "P" + Str(k)) alone = sideOf[static_cast<std::size_t>(k - 1)] == 1;
      if (!c.Winner1.empty()) shapes.insert({c.Winner2.empty() ? 1 : 2, alone});
    }
  return {shapes.begin(), shapes.end()};
}

// The matches a player meets most (stipulation "None", each finisher kind of the first winner), and
// the fewest different finishes each must find whoever wrestles.
constexpr int kManyFinishes = 20, kSomeFinishes = 12;
struct CommonMatch {
  const char* type;
  const char* winType;
  TitleAtStake title;
  int winners;
  bool winnerManager, winnerStable;
  int fewest;
};
constexpr CommonMatch kCommonMatches[] = {
    {"Singles", "Normal", TitleAtStake::None, 1, false, false, kManyFinishes},
    {"Singles", "Normal", TitleAtStake::Changed, 1, false, false, kManyFinishes},
    {"Singles", "Normal", TitleAtStake::Kept, 1, false, false, kManyFinishes},
    {"Women's Match", "Normal", TitleAtStake::None, 1, false, false, kManyFinishes},
    {"Women's Match", "Normal", TitleAtStake::Changed, 1, false, false, kManyFinishes},
    {"Women's Match", "Normal", TitleAtStake::Kept, 1, false, false, kManyFinishes},
    {"Tag Team", "Normal", TitleAtStake::None, 2, false, false, kManyFinishes},
    {"6 Man Tag", "Normal", TitleAtStake::None, 2, false, false, kManyFinishes},
    {"Triple Threat", "Normal", TitleAtStake::None, 1, false, false, kManyFinishes},
    {"Singles", "DQ", TitleAtStake::None, 1, false, false, kSomeFinishes},
    {"Battle Royal", "Normal", TitleAtStake::None, 1, false, false, kSomeFinishes},
    {"2 on 1 Handicap Match", "Normal", TitleAtStake::None, 1, false, false, kSomeFinishes},
    {"2 on 1 Handicap Match", "Normal", TitleAtStake::None, 2, false, false, kSomeFinishes},
    {"Singles", "Normal", TitleAtStake::None, 1, true, false, kSomeFinishes},
    {"Singles", "Normal", TitleAtStake::None, 1, false, true, kSomeFinishes},
};

bool HasWay(const std::string& ways, const char* way) {
  const auto words = Split(ways, ' ');
  return std::find(words.begin(), words.end(), way) != words.end();
}

}  // namespace

fs::path ScriptsSource() { return GeneratorSource().parent_path() / "scripts_content.py"; }

std::vector<FinishEnding> ReadFinishEndings(const fs::path& source, std::vector<std::string>& problems) {
  const auto tables = SourceTables(source);
  const auto it = tables.find("FINISH_ENDINGS");
  if (it == tables.end()) {
    problems.push_back(source.filename().string() + ": no FINISH_ENDINGS table");
    return {};
  }
  std::vector<FinishEnding> out;
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& items : it->second) {
    std::string joined;
    for (const std::string& i : items) joined += (joined.empty() ? "\"" : ", \"") + i + "\"";
    const std::string where = "FINISH_ENDINGS row (" + joined + ")";
    if (items.size() != 4 || (items[0] != "stipulation" && items[0] != "match type")) {
      problems.push_back(where + ": not a stipulation or match type, a name, the ways and the other way");
      continue;
    }
    const FinishEnding e{items[0], items[1], items[2], items[3]};
    for (const std::string& way : Split(e.ways, ' '))
      if (!way.empty() && way != "pin" && way != "submission") problems.push_back(where + ": \"" + way + "\" is no way to end");
    if (Trim(e.ways).empty() && Trim(e.other).empty()) problems.push_back(where + ": names no ending");
    if (!seen.insert({e.by, e.name}).second) problems.push_back(where + ": a second row for " + e.name);
    out.push_back(e);
  }
  return out;
}

void ApplyEnding(const std::vector<FinishEnding>& endings, FinishMatch& m) {
  const FinishEnding* found = nullptr;
  for (const FinishEnding& e : endings)
    if (e.by == "stipulation" && e.name == m.stipulation && !found) found = &e;
  // A match type's row governs its matches whatever their stipulation.
  for (const FinishEnding& e : endings)
    if (e.by == "match type" && e.name == m.type) found = &e;
  m.waysKnown = found != nullptr;
  m.pin = !found || HasWay(found->ways, "pin");
  m.submission = !found || HasWay(found->ways, "submission");
  m.ownEnding = found && (!m.pin || !m.submission || !Trim(found->other).empty());
  m.endedByType = found && found->by == "match type";
}

std::string FinishMatch::Describe() const {
  std::string with;
  for (const auto& [there, what] : {std::pair{winnerManager, "the winner's manager"}, {winnerStable, "the winner's stable"},
                                    {loserManager, "the loser's manager"}, {loserStable, "the loser's stable"}})
    if (there) with += std::string(", ") + what;
  return type + " / " + stipulation + ", " + winType + ", " + TitleText(title) + ", " + (winners == 1 ? "one winner" : "two winners") +
         (loserAlone ? "" : ", the loser on a team") + with + ", finisher " + std::string(1, finisher);
}

bool FitOf(const std::string* l, const FinishMatch& m) {
  using namespace normreports;
  const bool titled = m.title != TitleAtStake::None, changed = m.title == TitleAtStake::Changed;
  // Who lost a changed title, or kept it losing by DQ, depends on the match; otherwise he holds none.
  const bool loserOpen = m.title == TitleAtStake::Changed || m.title == TitleAtStake::LostByDq;
  // The winners line takes anyone's name; a pair only where two win. The lines of who wrestles, and
  // of the managers and stables, some match meets whatever they hold.
  return MatchTypeLineFits(l[Type], m.type) && (l[Stipulation] == m.stipulation || (l[Stipulation] == "Any" && m.genericReports == "Yes")) &&
         (l[TitleMatch] == (titled ? "Yes" : "No") || l[TitleMatch] == "N/A") &&
         (l[TitleChange] == "N/A" || (l[TitleChange] == "No" && !changed) || (l[TitleChange] == "Yes" && changed)) &&
         l[WinType] == m.winType && (l[DqAllowed] == m.dqAllowed || l[DqAllowed] == "N/A") &&
         (l[Winners] == "Any" || m.winners == 2 || !Contains(l[Winners], ",")) &&
         (l[WinnerIsChampion] == (m.title == TitleAtStake::Kept ? "Yes" : "No") || l[WinnerIsChampion] == "N/A") &&
         (l[WinnerFinisherType] == std::string(1, m.finisher) || l[WinnerFinisherType] == "Any") &&
         (loserOpen ? OneOf(l[LoserIsChampion], {"Yes", "No", "N/A"}) : OneOf(l[LoserIsChampion], {"No", "N/A"}));
}

namespace {

// A name no record line can hold: a line of a list file ends at a line break.
const std::string kNoLine = "\n";

FinishContext OpenContext(const FinishMatch& m) {
  FinishContext c;
  c.GenericReports = m.genericReports, c.DqAllowed = m.dqAllowed;
  c.Winner1 = kNoLine + "1", c.Winner2 = m.winners == 2 ? kNoLine + "2" : "", c.Loser1 = kNoLine + "loser";
  c.WinnerAlignment = c.WinnerRingStyle = c.WinnerGender = kNoLine;
  c.LoserAlignment = c.LoserRingStyle = c.LoserGender = c.LoserFinisherType = kNoLine;
  c.WinnerFinisherType = std::string(1, m.finisher);
  c.TitleMatch = m.title == TitleAtStake::None ? "No" : "Yes";
  c.TitleName = m.title == TitleAtStake::None ? "" : kNoLine + "title";
  c.WinnerIsChampion = m.title == TitleAtStake::Kept ? "Yes" : "No";
  c.LoserIsChampion = m.title == TitleAtStake::Changed || m.title == TitleAtStake::LostByDq ? kNoLine : "No";
  // Without a manager or a stable the context keeps its defaults ("None", "N/A"), as the game's does.
  if (m.winnerManager) c.WinnerManager = c.WinnerManagerGender = c.WinnerManagerActive = kNoLine;
  if (m.loserManager) c.LoserManager = c.LoserManagerGender = c.LoserManagerActive = kNoLine;
  if (m.winnerStable) c.WinnerStable = kNoLine;
  if (m.loserStable) c.LoserStable = kNoLine;
  return c;
}

FinishMatchFields FieldsOf(const FinishMatch& m, const FinishContext& c) {
  return {m.type, m.stipulation, m.winType, m.title == TitleAtStake::Changed ? "Yes" : "No", c};
}

}  // namespace

WhoeverWrestles::WhoeverWrestles(const FinishMatch& m) : m_(m), c_(OpenContext(m)), test_(FieldsOf(m_, c_)) {}

bool WhoeverWrestles::Fits(const std::string_view* l) const { return test_.NormalRecordFits(l); }

bool WhoeverWrestles::FitsSomeone(const std::string_view* l) const {
  using namespace normreports;
  FinishContext c = c_;
  const std::pair<std::size_t, std::string*> open[] = {
      {WinnerAlignment, &c.WinnerAlignment}, {WinnerRingStyle, &c.WinnerRingStyle}, {WinnerGender, &c.WinnerGender},
      {Loser, &c.Loser1},                    {LoserAlignment, &c.LoserAlignment},   {LoserRingStyle, &c.LoserRingStyle},
      {LoserGender, &c.LoserGender},         {LoserFinisherType, &c.LoserFinisherType}, {LoserIsChampion, &c.LoserIsChampion},
  };
  for (const auto& [line, field] : open)
    if (*field == kNoLine) *field = l[line];
  return FinishRecordTest(FieldsOf(m_, c)).NormalRecordFits(l);
}

const std::vector<FinishWordRule>& FinishWordRules() { return kRules; }

std::string OffendingLine(const FinishWordRule& rule, const std::vector<std::string>& lines) {
  std::size_t from = 0, to = lines.size();
  if (rule.scope != FinishWordRule::Anywhere) {
    from = lines.size();
    for (std::size_t k = 0; k < lines.size() && from == lines.size(); ++k)
      if (Contains(lines[k], "<attfinisher>")) from = k;
    if (rule.scope == FinishWordRule::FinisherLine) to = std::min(to, from + 1);
  }
  for (std::size_t k = from; k < to; ++k) {
    if (rule.scope == FinishWordRule::FromFinisherLine && k > from && HoldsWords(lines[k], kAnotherMove.c_str())) break;
    if (HoldsWords(lines[k], rule.pattern)) return lines[k];
  }
  return "";
}

bool RuleHolds(const FinishWordRule& rule, const FinishMatch& m) {
  switch (rule.when) {
    case FinishWordRule::Always: return true;
    case FinishWordRule::SubmissionFinisher: return m.finisher == 's';
    case FinishWordRule::ImpactOrTopRope: return m.finisher == 'p' || m.finisher == 't';
    case FinishWordRule::ImpactOrSubmission: return m.finisher == 'p' || m.finisher == 's';
    case FinishWordRule::NoPin: return m.waysKnown && !m.pin;
    case FinishWordRule::NoSubmission: return m.waysKnown && !m.submission;
    case FinishWordRule::OneWinner: return m.winners == 1;
    case FinishWordRule::TwoWinners: return m.winners == 2;
    case FinishWordRule::LoserAlone: return m.loserAlone;
  }
  return false;
}

std::vector<std::string> FinishTextFaults(const std::vector<std::string>& lines, const FinishMatch& m) {
  std::vector<std::string> out;
  for (const FinishWordRule& rule : kRules)
    if (RuleHolds(rule, m))
      if (const std::string line = OffendingLine(rule, lines); !line.empty()) out.push_back(std::string(rule.kind) + ": " + line);
  return out;
}

std::vector<std::string> FinishScriptCheck::All() const {
  std::vector<std::string> out;
  for (const auto& [kind, lines] : byKind) out.insert(out.end(), lines.begin(), lines.end());
  return out;
}

FinishScriptCheck CheckFinishScripts(const fs::path& data, const fs::path& source) {
  using namespace stipulations;
  FinishScriptCheck check;
  auto add = [&](const std::string& kind, const std::string& line) { check.byKind[kind].push_back(line); };
  std::vector<std::string> problems;
  const List stips = ReadRecords(data / "stipulations.tb1", kStride, problems);
  const List records = ReadRecords(data / scripts::kNormalFile, scripts::kNormalHead + scripts::kTextLines, problems);
  for (const std::string& p : problems) add(kFilesRead, p);
  problems.clear();
  const std::vector<FinishEnding> endings = ReadFinishEndings(source, problems);
  for (const std::string& p : problems) add(kEndingsTable, p);

  // Every stipulation has its row, and every row names a stipulation or a match type of the table.
  std::set<std::string> names, types;
  for (std::size_t r = 0; r < stips.size(); r += kStride) names.insert(stips[r + Name]), types.insert(stips[r + MatchType]);
  for (const std::string& name : names)
    if (std::none_of(endings.begin(), endings.end(), [&](const FinishEnding& e) { return e.by == "stipulation" && e.name == name; }))
      add(kEndingsTable, "stipulations.tb1: \"" + name + "\" has no FINISH_ENDINGS row");
  for (const FinishEnding& e : endings)
    if (!(e.by == "stipulation" ? names : types).count(e.name))
      add(kEndingsTable, "FINISH_ENDINGS: the " + e.by + " \"" + e.name + "\" is none of stipulations.tb1");

  // Every shape of match the stipulations allow.
  std::vector<FinishMatch> matches;
  std::map<std::string, std::vector<std::pair<int, bool>>> shapesOf;
  for (std::size_t r = 0; r < stips.size(); r += kStride) {
    const std::string& type = stips[r + MatchType];
    const MatchTypeInfo* info = FindMatchType(type);
    if (!info) {
      add(kFilesRead, "stipulations.tb1: \"" + type + "\" is no match type");
      continue;
    }
    // The last row of a pair counts (FindStipulation).
    if (FindStipulation(stips, type, stips[r + Name]) != r) continue;
    if (!shapesOf.count(type)) shapesOf[type] = SideShapes(*info);
    std::vector<TitleAtStake> titles = {TitleAtStake::None};
    if (!info->titleKindTag.empty()) titles.insert(titles.end(), {TitleAtStake::Changed, TitleAtStake::Kept, TitleAtStake::LostByDq});
    // A stipulation only offered with a title at stake.
    if (stips[r + TitleOnly] == "Yes") titles.erase(titles.begin());
    for (const char* winType : {"Normal", "DQ"}) {
      if (std::string(winType) == "DQ" && stips[r + DqAllowed] != "Yes") continue;
      for (TitleAtStake title : titles) {
        // A disqualification settles no title; a clean win over the champion takes it.
        if ((title == TitleAtStake::Changed && std::string(winType) == "DQ") ||
            (title == TitleAtStake::LostByDq && std::string(winType) != "DQ"))
          continue;
        for (const auto& [winners, alone] : shapesOf[type])
          for (char finisher : {'p', 's', 't'}) {
            FinishMatch m;
            m.type = type, m.stipulation = stips[r + Name], m.winType = winType;
            m.genericReports = stips[r + GenericReports], m.dqAllowed = stips[r + DqAllowed];
            m.title = title, m.finisher = finisher, m.winners = winners, m.loserAlone = alone;
            ApplyEnding(endings, m);
            matches.push_back(m);
          }
      }
    }
  }

  // Each record against every match it can be picked for (managers and stables as any match has them).
  const std::size_t stride = scripts::kNormalHead + scripts::kTextLines;
  for (std::size_t r = 0; r < records.size(); r += stride) {
    const std::string* l = records.data() + r;
    std::vector<std::string> text;
    for (std::size_t k = 0; k < scripts::kTextLines; ++k)
      if (l[scripts::kNormalHead + k] != scripts::kBlank) text.push_back(l[scripts::kNormalHead + k]);
    const std::string record = "record " + Str(static_cast<long long>(r / stride));
    for (const FinishWordRule& rule : kRules) {
      const std::string line = OffendingLine(rule, text);
      if (line.empty()) continue;
      for (const FinishMatch& m : matches) {
        if (!RuleHolds(rule, m) || !FitOf(l, m)) continue;
        add(rule.kind, record + " \"" + line + "\": " + rule.kind + " (" + m.Describe() + ")");
        break;
      }
    }
  }

  // From here on the records are read by the game's own test, as views of the lines read.
  const std::vector<std::string_view> lines(records.begin(), records.end());
  auto eachRecord = [&](auto visit) {
    for (std::size_t r = 0; r < lines.size(); r += stride) visit(lines.data() + r);
  };

  // Every match, with and without a manager and a stable on each side, finds a finish that fits it
  // whoever wrestles; the finisher kinds that find none are named together.
  std::map<std::string, std::string> unfit;  // the match but its finisher -> the kinds
  std::vector<std::string> order;
  for (FinishMatch m : matches)
    for (int with = 0; with < 16; ++with) {
      m.winnerManager = with & 1, m.winnerStable = with & 2, m.loserManager = with & 4, m.loserStable = with & 8;
      const WhoeverWrestles test(m);
      bool found = false;
      for (std::size_t r = 0; r < lines.size() && !found; r += stride) found = test.Fits(lines.data() + r);
      if (found) continue;
      FinishMatch shape = m;
      shape.finisher = ' ';
      std::string key = shape.Describe();
      key.pop_back();
      if (!unfit.count(key)) order.push_back(key);
      unfit[key] += (unfit[key].empty() ? "" : ", ") + std::string(1, m.finisher);
    }
  for (const std::string& key : order) add(kNoFinishFits, "no finish fits " + key + unfit[key]);

  // The different finishes each common match finds whoever wrestles.
  for (const CommonMatch& common : kCommonMatches)
    for (char finisher : {'p', 's', 't'}) {
      FinishMatch want;
      want.type = common.type, want.stipulation = "None", want.winType = common.winType, want.title = common.title;
      want.winners = common.winners, want.finisher = finisher;
      want.winnerManager = common.winnerManager, want.winnerStable = common.winnerStable;
      bool offered = false;
      for (FinishMatch m : matches) {
        if (m.type != want.type || m.stipulation != want.stipulation || m.winType != want.winType || m.title != want.title ||
            m.winners != want.winners || m.finisher != finisher)
          continue;
        offered = true;
        m.winnerManager = want.winnerManager, m.winnerStable = want.winnerStable;
        const WhoeverWrestles test(m);
        std::set<std::vector<std::string_view>> told;
        eachRecord([&](const std::string_view* l) {
          if (test.Fits(l)) told.emplace(l + scripts::kNormalHead, l + stride);
        });
        const std::string figure = m.Describe() + ": " + Str(static_cast<long long>(told.size())) + " different finishes, at least " +
                                   Str(common.fewest);
        check.counts.push_back(figure);
        if (static_cast<int>(told.size()) < common.fewest) add(kFewFinishes, figure);
      }
      if (!offered) add(kFewFinishes, want.Describe() + ": no such match in stipulations.tb1");
    }

  // Each ending of its own, in every match won normally with no manager or stable: at least as many
  // records of its own as catch-alls (told for any stipulation) that fit the match, counting those
  // of its own that fit whoever wrestles and the catch-alls that fit someone.
  struct Share {
    long long matches = 0, wanting = 0, own = -1, catchAlls = 0;
    std::string worst;
  };
  std::map<std::string, Share> shares;
  std::vector<std::string> shareOrder;
  for (const FinishMatch& m : matches) {
    if (!m.ownEnding || m.winType != "Normal") continue;
    const WhoeverWrestles test(m);
    long long own = 0, catchAlls = 0;
    eachRecord([&](const std::string_view* l) {
      const bool ofItsOwn = m.endedByType ? l[normreports::Type] == m.type || l[normreports::Type] == "<" + m.type + ">"
                                          : l[normreports::Stipulation] == m.stipulation;
      if (ofItsOwn) own += test.Fits(l);
      else if (l[normreports::Stipulation] == "Any") catchAlls += test.FitsSomeone(l);
    });
    const std::string key = m.endedByType ? m.type + " (" + m.stipulation + ")" : m.stipulation;
    if (!shares.count(key)) shareOrder.push_back(key);
    Share& share = shares[key];
    ++share.matches;
    // The match where its own finishes stand worst against the catch-alls.
    if (share.own < 0 || own - catchAlls < share.own - share.catchAlls)
      share.own = own, share.catchAlls = catchAlls, share.worst = m.Describe();
    if (own >= catchAlls) continue;
    ++share.wanting;
    add(kFewOwnFinishes, m.Describe() + ": " + Str(own) + " of its own, " + Str(catchAlls) + " catch-alls");
  }
  for (const std::string& key : shareOrder) {
    const Share& share = shares[key];
    check.counts.push_back(key + ": at worst " + Str(share.own) + " of its own to " + Str(share.catchAlls) + " catch-alls (" +
                           share.worst + "); " + Str(share.wanting) + " of " + Str(share.matches) + " matches short");
  }
  return check;
}

}  // namespace tb::test
