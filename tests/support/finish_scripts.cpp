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

// A line the game fills from the worker who wrestles: some worker fits any line, every worker
// fits only its wildcards.
FinishFit OpenLine(const std::string& line, std::initializer_list<std::string_view> wild) { return {true, OneOf(line, wild)}; }
FinishFit FixedLine(bool fits) { return {fits, fits}; }
// A manager or stable line (finishes.cpp: "Any" only while there is one).
FinishFit PresenceLine(const std::string& line, bool none) { return none ? FixedLine(line == "None" || line == "N/A") : OpenLine(line, {"N/A"}); }
// A manager's gender or activity: "N/A" with no manager.
FinishFit ManagerDetailLine(const std::string& line, bool none) { return none ? FixedLine(OneOf(line, {"Any", "N/A"})) : OpenLine(line, {"Any", "N/A"}); }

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
}

std::string FinishMatch::Describe() const {
  return type + " / " + stipulation + ", " + winType + ", " + TitleText(title) + ", " + (winners == 1 ? "one winner" : "two winners") +
         (loserAlone ? "" : ", the loser on a team") + ", finisher " + std::string(1, finisher);
}

FinishFit FitOf(const std::string* l, const FinishMatch& m) {
  const bool titled = m.title != TitleAtStake::None, changed = m.title == TitleAtStake::Changed;
  const std::string kind(1, m.finisher);
  const std::string winnerChampion = m.title == TitleAtStake::Kept ? "Yes" : "No";
  // Who lost a changed title, or kept it losing by DQ, depends on the match; otherwise he holds none.
  const bool loserOpen = m.title == TitleAtStake::Changed || m.title == TitleAtStake::LostByDq;
  // The winners line takes anyone's name but "Any"; a pair only where two win.
  const bool anyWinner = WinnersLineFits(l[6], "\x01", m.winners == 2 ? "\x02" : "");
  const FinishFit lines[] = {
      FixedLine(MatchTypeLineFits(l[0], m.type)),
      FixedLine(l[1] == m.stipulation || (l[1] == "Any" && m.genericReports == "Yes")),
      FixedLine(l[2] == (titled ? "Yes" : "No") || l[2] == "N/A"),
      FixedLine(l[3] == "N/A" || (l[3] == "No" && !changed) || (l[3] == "Yes" && changed)),
      FixedLine(l[4] == m.winType),
      FixedLine(l[5] == m.dqAllowed || l[5] == "N/A"),
      {anyWinner || m.winners == 2 || !Contains(l[6], ","), anyWinner},
      OpenLine(l[7], {"Any"}), OpenLine(l[8], {"Any"}), OpenLine(l[9], {"Any"}),
      FixedLine(l[10] == winnerChampion || l[10] == "N/A"),
      PresenceLine(l[11], m.noManagers), ManagerDetailLine(l[12], m.noManagers), ManagerDetailLine(l[13], m.noManagers),
      FixedLine(l[14] == kind || l[14] == "Any"),
      PresenceLine(l[15], m.noManagers),
      OpenLine(l[16], {"Any"}), OpenLine(l[17], {"Any"}), OpenLine(l[18], {"Any"}), OpenLine(l[19], {"Any"}),
      loserOpen ? FinishFit{OneOf(l[20], {"Yes", "No", "N/A"}), l[20] == "N/A"} : FixedLine(l[20] == "No" || l[20] == "N/A"),
      PresenceLine(l[21], m.noManagers), ManagerDetailLine(l[22], m.noManagers), ManagerDetailLine(l[23], m.noManagers),
      OpenLine(l[24], {"Any"}),
      PresenceLine(l[25], m.noManagers),
  };
  FinishFit fit{true, true};
  for (const FinishFit& f : lines) fit = {fit.some && f.some, fit.every && f.every};
  return fit;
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
      for (FinishMatch m : matches) {
        m.noManagers = false;
        if (!RuleHolds(rule, m) || !FitOf(l, m).some) continue;
        add(rule.kind, record + " \"" + line + "\": " + rule.kind + " (" + m.Describe() + ")");
        break;
      }
    }
  }

  // Every match with no manager and no stable on either side finds a finish that fits it whoever
  // wrestles; the finisher kinds that find none are named together.
  std::map<std::string, std::string> unfit;  // the match but its finisher -> the kinds
  std::vector<std::string> order;
  for (const FinishMatch& m : matches) {
    bool found = false;
    for (std::size_t r = 0; r < records.size() && !found; r += stride) found = FitOf(records.data() + r, m).every;
    if (found) continue;
    FinishMatch shape = m;
    shape.finisher = ' ';
    std::string key = shape.Describe();
    key.pop_back();
    if (!unfit.count(key)) order.push_back(key);
    unfit[key] += (unfit[key].empty() ? "" : ", ") + std::string(1, m.finisher);
  }
  for (const std::string& key : order) add(kNoFinishFits, "no finish fits " + key + unfit[key]);
  return check;
}

}  // namespace tb::test
