/*
 * Writes the commentary for each match's finish and for the feud segments between a show's
 * matches. createending gathers a FinishContext from the card, roster, championships and
 * stipulations. It then tries a turn finish, then a feud finish, then a normal one; each scans a
 * script file for records whose condition lines fit the context, picks one at random and appends
 * it as a "-MATCH-" block with its placeholders filled. interview picks an unused feud and tells
 * it as a talk show or an interview inside a "-SEGMENT-" block. WriteNextMatch and
 * WriteRemainingSegments drive these per match through g.show.thismatchnum. They share
 * g.commentary, g.turns, the feud heat in g.maindata and the per-show flags in g.run.
 */
#include "match/finishes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "data/battle_royal_slot.h"
#include "data/card.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/show_context.h"
#include "data/stipulations.h"
#include "match/title_check.h"
#include "people/turns.h"
#include "world/championship.h"

namespace tb {

namespace {

using L = const std::string_view*;  // a record's lines

// Field f of the match record that starts at offset base in g.matches.
const std::string& F(const Game& g, std::size_t base, std::size_t f) { return At(g.matches, base + f); }
// Team name k of the match (1 or 2, up to 4 for multi-team tags), read through card::TeamName.
const std::string& Side(const Game& g, std::size_t base, int k) { return F(g, base, card::TeamName(k)); }

// Equal, or one of the wildcards the line allows.
bool Is(std::string_view line, std::string_view value, std::initializer_list<std::string_view> wild = {}) {
  // Without wildcards this is plain equality. So a line fits only its exact value unless the
  // caller names "Any" or "N/A" as allowed.
  return line == value || OneOf(line, wild);
}
// Manager and stable lines: "Any" only while there is one.
bool IsPresent(std::string_view line, std::string_view value) {
  // "N/A" fits every value, and "Any" fits every value except "None". GatherFinishContext writes
  // "None" when there is no manager or no usable stable, so a record line "Any" never fits a side
  // that has none.
  return line == value || line == "N/A" || (line == "Any" && value != "None");
}
// Scales rng.Next() by n and truncates; for example, n = 3 and 0.7 gives 2. The clamp keeps the
// index below n even if the product reaches n. With n = 0 it returns 0, so callers must check for
// emptiness first.
std::size_t Pick(Rng& rng, std::size_t n) {
  const auto k = static_cast<std::size_t>(static_cast<double>(n) * rng.Next());
  return k < n ? k : (n ? n - 1 : 0);
}
std::string PickFrom(Rng& rng, const std::vector<std::string>& list) {
  // An empty list yields "" instead of indexing.
  return list.empty() ? std::string() : list[Pick(rng, list.size())];
}

bool IsParticipant(const Game& g, std::size_t base, const std::string& name) {
  // Checks all ten participant slots. An empty name also matches any empty slot.
  for (int k = 1; k <= 10; ++k)
    if (MatchParticipant(g, base, k) == name) return true;
  return false;
}

// ---- The common lines of the three finish files --------------------------------------------

FinishMatchFields FieldsOf(const Game& g, std::size_t base, const FinishContext& c) {
  // Bundles what FinishRecordTest compares. The show's titlechange is read at this call, so the
  // caller must already have run the title check for this match.
  return {F(g, base, card::Type), F(g, base, card::Stipulation), F(g, base, card::WinType), g.show.titlechange, c};
}

bool TurnLinesFit(const FinishContext& c, L l) {
  const auto& s = c.ParticipantTurnStatus;
  return Is(l[7], c.WinnerRingStyle, {"Any"}) && Is(l[8], c.WinnerGender, {"Any"}) &&
         Is(l[9], c.WinnerIsChampion, {"N/A"}) && Is(l[10], c.WinnerFinisherType, {"Any"}) &&
         Is(l[11], c.Loser1, {"Any"}) && Is(l[12], c.LoserRingStyle, {"Any"}) && Is(l[13], c.LoserGender, {"Any"}) &&
         Is(l[14], c.LoserIsChampion, {"N/A"}) && Is(l[15], c.LoserFinisherType, {"Any"}) &&
         Is(l[16], s[0], {"Any", "N/A"}) && Is(l[17], s[1], {"Any", "N/A"}) && Is(l[18], s[2], {"Any", "N/A"}) &&
         Is(l[19], s[3], {"Any", "N/A"}) && l[20] == c.TurningSide && Is(l[21], c.TurnerIsWinner, {"Any", "N/A"}) &&
         Is(l[22], c.TurnerIsLoser, {"Any", "N/A"});
}

// Lines 26 to 32 of the feud file, the feud's names joined once.
class FeudLines {
 public:
  // Builds the joined feud names once per scan instead of per record. type_ refers into g.matches,
  // so the object must not outlive a change to that list.
  FeudLines(const Game& g, std::size_t base, const FinishContext& c)
      : type_(F(g, base, card::Type)), c_(c), parties_(c.FeudName1, c.FeudName2) {}
  bool Fit(L l) const {
    const bool kind = (l[27] == "Singles" && (type_ == "Singles" || type_ == "Women's Match")) ||
                      (l[27] == "Tag Team" && (type_ == "Tag Team" || type_ == "Women's Tag Team"));
    // Fits "Any", the single rival of a singles feud, or both tag rivals joined in either order,
    // with or without a space after the comma.
    const bool parties = l[28] == "Any" || l[28] == c_.FeudName1 || parties_.Joins(l[28]);
    return Is(l[26], c_.Televised, {"N/A"}) && kind && parties && Is(l[29], c_.FeudWrestlerAlignment, {"Any"}) &&
           Is(l[30], c_.FeudWrestlerRingStyle, {"Any"}) && Is(l[31], c_.FeudWrestlerFinisherType, {"Any"}) &&
           l[32] == c_.FeudSide;
  }

 private:
  const std::string& type_;
  const FinishContext& c_;
  JoinedNames parties_;
};

// ---- Placeholders and the block ----------------------------------------------------------------

std::string FillFinish(std::string line, const Game& g, std::size_t base, const FinishContext& c, bool turn) {
  // Replaced in table order. A value that itself contains a later token would have that token
  // replaced too. Rows with nullptr always erase their token.
  const std::pair<const char*, const std::string*> rows[] = {
      {"<att1fullname>", &c.Winner1},           {"<att1shortname>", &c.Winner1ShortName},
      {"<att2fullname>", &c.Winner2},           {"<att2shortname>", &c.Winner2ShortName},
      {"<recfullname>", &c.Loser1},             {"<recshortname>", &c.Loser1ShortName},
      {"<attmanager>", &c.WinnerManager},       {"<recmanager>", &c.LoserManager},
      {"<attstable>", &c.WinnerStable},         {"<recstable>", &c.LoserStable},
      {"<attstablemem1>", &c.WinnerStableMember1}, {"<attstablemem2>", &c.WinnerStableMember2},
      {"<recstablemem1>", &c.LoserStableMember1},  {"<recstablemem2>", &c.LoserStableMember2},
      {"<atttagpartner>", nullptr},             {"<rectagpartner>", nullptr},
      {"<attfinisher>", &c.WinnerFinisher},     {"<recfinisher>", &c.LoserFinisher},
      {"<titlename>", &c.TitleName},            {"<titleholder>", &c.TitleHolderTitle},
      {"<powerfig1>", &c.PowerFigure1},         {"<powerfig1title>", &c.PowerFigure1Title},
      {"<powerfig2>", &c.PowerFigure2},         {"<powerfig2title>", &c.PowerFigure2Title},
      {"<thisbrand>", &c.ThisBrand},            {"<otherbrand>", &c.OtherBrand},
      {"<feudname1>", &c.FeudName1},            {"<feudname2>", &c.FeudName2},
      {"<feudteam>", &c.FeudTeam},              {"<feudfinisher>", &c.FeudFinisher},
      {"<feudpftitle>", nullptr},
  };
  // Replacement text for the nullptr rows; a function-local static, so the reference stays valid
  // for every call.
  static const std::string kEmpty;
  for (const auto& [token, value] : rows) line = ReplaceAll(std::move(line), token, value ? *value : kEmpty);
  // Only turn finishes fill the card's own slots: wrestlers 1 to 4 and the two team names.
  if (turn) {
    const std::pair<const char*, const std::string*> own[] = {
        {"<wrestler1>", &MatchParticipant(g, base, 1)}, {"<wrestler2>", &MatchParticipant(g, base, 2)},
        {"<wrestler3>", &MatchParticipant(g, base, 3)}, {"<wrestler4>", &MatchParticipant(g, base, 4)},
        {"<tagteam1>", &Side(g, base, 1)},              {"<tagteam2>", &Side(g, base, 2)},
    };
    for (const auto& [token, value] : own) line = ReplaceAll(std::move(line), token, *value);
  }
  return line;
}

// Appends the finish block of the record whose text lines start at `text`. The first line is kept
// whatever it holds except in turn finishes; "-BLANK-" is never written.
// A battle royal's block tells the run of its slot first, whichever finish follows (or none).
void WriteFinishBlock(Game& g, std::size_t base, const FinishContext& c, L text, bool turn) {
  List& out = g.commentary;
  // The block reads "-MATCH-", the match's base offset as a number, the battle royal run if any,
  // the script's text lines, then "-ENDMATCH-".
  out.push_back("-MATCH-");
  out.push_back(Str(static_cast<long long>(base)));
  // A negative slot means this match is no battle royal. Otherwise the run's lines, written
  // earlier by createbattleroyal, go before any finish text.
  if (const int slot = BattleRoyalSlotOfBase(g, base); slot >= 0) {
    const List& royal = g.battleroyals.royals[static_cast<std::size_t>(slot)].commentary;
    out.insert(out.end(), royal.begin(), royal.end());
  }
  // A null text writes no script lines, which gives the empty block createending falls back to.
  for (std::size_t k = 0; text && k < scripts::kTextLines; ++k)
    if (text[k] != scripts::kBlank) out.push_back(FillFinish(std::string(text[k]), g, base, c, turn));
  out.push_back("-ENDMATCH-");
}

// ---- Turns ---------------------------------------------------------------------------------------

bool Turning(const FinishContext& c, int k) { return Like(c.ParticipantTurnStatus[static_cast<std::size_t>(k - 1)], "Turning*"); }

// Statuses start from the roster's face/heel value, and a turn plan then overrides it with
// "Turning " plus the plan's new disposition. Later plans for the same worker override earlier
// ones.
void TurnStatuses(const Game& g, std::size_t base, FinishContext& c) {
  c.ParticipantTurnStatus = {};
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    for (int k = 1; k <= 4; ++k)
      if (!MatchParticipant(g, base, k).empty() && MatchParticipant(g, base, k) == g.roster.names[i])
        c.ParticipantTurnStatus[static_cast<std::size_t>(k - 1)] = At(g.roster.faceheel, i);
  for (std::size_t t = 0; t + turns::kStride <= g.turns.size(); t += turns::kStride)
    for (int k = 1; k <= 4; ++k)
      if (!MatchParticipant(g, base, k).empty() && MatchParticipant(g, base, k) == g.turns[t + turns::Worker])
        c.ParticipantTurnStatus[static_cast<std::size_t>(k - 1)] = "Turning " + g.turns[t + turns::NewDisposition];
  const std::string& type = F(g, base, card::Type);
  const std::string& w = F(g, base, card::Winner);
  const bool t1 = Turning(c, 1), t2 = Turning(c, 2), t3 = Turning(c, 3), t4 = Turning(c, 4);
  // In singles only TurningSide is set, and only when exactly one of the two is turning. The side
  // follows whether that wrestler won. When both or neither turn, it keeps its gathered value.
  if (SameGenderSingles(type)) {
    if (t1 != t2) c.TurningSide = MatchParticipant(g, base, t1 ? 1 : 2) == w ? "Winning Side" : "Losing Side";
    return;
  }
  const int count = t1 + t2 + t3 + t4;
  auto sideOf = [&](int side) { return Side(g, base, side) == w ? "Winning Side" : "Losing Side"; };
  // One turner: slots 1 and 2 are side 1 and slots 3 and 4 are side 2. For example, a turner in
  // slot 3 on the team that won gives "Winning Side".
  if (count == 1) {
    const int k = t1 ? 1 : t2 ? 2 : t3 ? 3 : 4;
    c.TurnerIsWinner = MatchParticipant(g, base, k) == c.Winner1 ? "Yes" : "No";
    c.TurnerIsLoser = MatchParticipant(g, base, k) == c.Loser1 ? "Yes" : "No";
    c.TurningSide = sideOf(k <= 2 ? 1 : 2);
  } else if (count == 2 && ((t1 && t2) || (t3 && t4))) {
    c.TurnerIsWinner = c.TurnerIsLoser = "N/A";
    c.TurningSide = sideOf(t1 ? 1 : 2);
  }
}

// Returns the offset of the last plan naming who, or g.turns.size() when there is none. An empty
// name never matches.
std::size_t PlanOf(const Game& g, const std::string& who) {
  std::size_t found = g.turns.size();
  for (std::size_t t = 0; t + turns::kStride <= g.turns.size(); t += turns::kStride)
    if (!who.empty() && g.turns[t + turns::Worker] == who) found = t;
  return found;
}

void TurnEffects(Game& g, std::size_t base, const FinishContext& c) {
  const std::string& type = F(g, base, card::Type);
  const bool t1 = Turning(c, 1), t2 = Turning(c, 2), t3 = Turning(c, 3), t4 = Turning(c, 4);
  const int count = t1 + t2 + t3 + t4;
  // Effects come only from a lone turner or from both partners of one team in a same-gender tag
  // match. Any other combination only has its plans used up below.
  const bool team = SameGenderTag(type) && count == 2 && ((t1 && t2) || (t3 && t4));
  if (count == 1 || team) {
    std::string name;
    std::vector<std::string> turners;
    if (team) {
      name = Side(g, base, t1 ? 1 : 2);
      turners = {MatchParticipant(g, base, t1 ? 1 : 3), MatchParticipant(g, base, t1 ? 2 : 4)};
    } else {
      name = MatchParticipant(g, base, t1 ? 1 : t2 ? 2 : t3 ? 3 : 4);
      turners = {name};
    }
    // The plan that comes later in the table speaks for a team.
    std::size_t plan = g.turns.size();
    for (const std::string& who : turners) {
      const std::size_t t = PlanOf(g, who);
      // Takes the largest offset among the turners' plans, so the team's reward follows the plan
      // found later.
      if (t != g.turns.size() && (plan == g.turns.size() || t > plan)) plan = t;
    }
    // When no plan is found, interest is computed from an empty card position.
    const long long interest = TurnInterest(g, plan < g.turns.size() ? g.turns[plan + turns::CardPosition] : "");
    const TurnReaction reaction = TurnResponse(interest, name, team);
    // The reward, the front-office mail and the alignment flips all happen once for the whole
    // team. The flips run last, after the mail's text is built.
    RewardTurn(g, reaction.bonus, interest);
    Email mail;
    mail.FromText = "Front Office";
    mail.DateSent = g.fulldate;
    mail.SubjectText = name + "'s Turn";
    mail.MsgPart1 = reaction.message;
    FileInboxRecord(g, mail);
    for (const std::string& who : turners) FlipAlignment(g, who);
  }
  // Every plan of the match's wrestlers is used up, told or not.
  List kept;
  // Copies the plans of everyone outside slots 1 to 4 in their order. This keeps the table's
  // stride intact while dropping the used plans.
  for (std::size_t t = 0; t + turns::kStride <= g.turns.size(); t += turns::kStride) {
    const std::string& who = g.turns[t + turns::Worker];
    bool used = false;
    for (int k = 1; k <= 4; ++k) {
      const std::string& p = MatchParticipant(g, base, k);
      used = used || (!p.empty() && who == p);
    }
    if (!used) kept.insert(kept.end(), g.turns.begin() + static_cast<long>(t), g.turns.begin() + static_cast<long>(t + turns::kStride));
  }
  g.turns = std::move(kept);
}

// Statuses must be set before the scan, because TurnLinesFit reads them. When nothing fits, it
// returns false before TurnEffects, so the plans survive for the feud or normal finish that
// follows.
bool TurnFinish(Game& g, Rng& rng, const std::filesystem::path& data, std::size_t base, FinishContext& c) {
  TurnStatuses(g, base, c);
  const ScriptFile file(data, scripts::kTurnFile);
  const FinishRecordTest test(FieldsOf(g, base, c));
  const auto found = file.Scan(scripts::kTurnHead, [&](L l) { return test.CommonLinesFit(l, false) && TurnLinesFit(c, l); });
  if (found.empty()) return false;
  // The record's text lines start right after its kTurnHead condition lines.
  const ScriptFile::Record lines = file.RecordAt(found[ChooseRecord(rng, found.size())], scripts::kTurnHead);
  WriteFinishBlock(g, base, c, lines.data() + scripts::kTurnHead, true);
  TurnEffects(g, base, c);
  return true;
}

// ---- Feuds ---------------------------------------------------------------------------------------

bool FeudFinish(Game& g, Rng& rng, const std::filesystem::path& data, std::size_t base, FinishContext& c) {
  // Without a feud, or with an empty rival name, no feud finish is tried.
  FindFinishFeud(g, base, c);
  if (c.FeudName1.empty()) return false;
  // The rival's finisher and attributes fill the feud lines and placeholders. If the roster holds
  // the name twice, the last row wins.
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.names[i] == c.FeudName1) {
      c.FeudFinisher = At(g.roster.finisher, i);
      c.FeudWrestlerFinisherType = At(g.roster.FinisherType, i);
      c.FeudWrestlerAlignment = At(g.roster.faceheel, i);
      c.FeudWrestlerRingStyle = At(g.roster.ringstyle, i);
    }
  const ScriptFile file(data, scripts::kFeudFile);
  const FinishRecordTest test(FieldsOf(g, base, c));
  const FeudLines feud(g, base, c);
  const auto found = file.Scan(scripts::kFeudHead, [&](L l) {
    return test.CommonLinesFit(l, true) && test.SideLinesFit(l) && feud.Fit(l);
  });
  if (found.empty()) return false;
  const ScriptFile::Record lines = file.RecordAt(found[ChooseRecord(rng, found.size())], scripts::kFeudHead);
  // The heat bonus is the chosen record's own line. Marking the slot used keeps later finishes and
  // segments of this show off the same feud. feudSlot is at least 1 here, because a named rival
  // always comes with its slot.
  AddFeudHeat(g, c.feudSlot, lines[scripts::kFeudHeatBonus]);
  g.run.FeudUsedThisShow[c.feudSlot - 1] = true;
  WriteFinishBlock(g, base, c, lines.data() + scripts::kFeudHead, false);
  return true;
}

bool NormalFinish(Game& g, Rng& rng, const std::filesystem::path& data, std::size_t base, FinishContext& c) {
  const ScriptFile file(data, scripts::kNormalFile);
  const FinishRecordTest test(FieldsOf(g, base, c));
  const auto found = file.Scan(scripts::kNormalHead, [&](L l) { return test.NormalRecordFits(l); });
  if (found.empty()) return false;
  const ScriptFile::Record lines = file.RecordAt(found[ChooseRecord(rng, found.size())], scripts::kNormalHead);
  WriteFinishBlock(g, base, c, lines.data() + scripts::kNormalHead, false);
  return true;
}

}  // namespace

// ---- Script files --------------------------------------------------------------------------------

ScriptFile::ScriptFile(const std::filesystem::path& data, const char* file) {
  // With an empty data path nothing is read and bytes_ stays empty.
  if (!data.empty()) ReadWholeFile(data / file, bytes_);
}

// Reads at most head plus kTextLines lines, capped at kMostLines. A start beyond the end clamps to
// an empty view, and slots not reached stay default-constructed. The returned views point into
// bytes_, so they live only as long as this ScriptFile.
ScriptFile::Record ScriptFile::RecordAt(std::size_t start, std::size_t head) const {
  Record lines;
  const std::size_t stride = std::min(head + scripts::kTextLines, kMostLines);
  std::size_t at = 0;
  // A record starts just after a whole line end, so its lines read from there as from the top.
  ForEachListEntry(std::string_view(bytes_).substr(std::min(start, bytes_.size())), [&](std::string_view line) {
    lines[at] = line;
    return ++at < stride;
  });
  return lines;
}

// Uniform over the n fitting records. The callers only call it with a non-empty list.
std::size_t ChooseRecord(Rng& rng, std::size_t n) { return Pick(rng, n); }

namespace {

bool TypeLineFits(std::string_view line, std::string_view type, std::string_view listed) {
  // A type line fits the exact type, "Any", or a list holding "<type>". For example, "Singles"
  // fits "<Singles><Tag Team>". An empty type fits only an exact or "Any" line.
  return line == type || line == "Any" || (!type.empty() && Contains(line, listed));
}
bool WinnersFit(std::string_view line, std::string_view w1, const JoinedNames& both) {
  // The winners line fits "Any", the first winner alone, or both winners joined as JoinedNames
  // allows.
  return line == "Any" || line == w1 || both.Joins(line);
}

}  // namespace

bool MatchTypeLineFits(std::string_view line, std::string_view type) {
  return TypeLineFits(line, type, "<" + std::string(type) + ">");
}

// For a and b this gives "a, b", "b, a", "a,b" and "b,a". Joins only accepts a whole line equal to
// one of them.
JoinedNames::JoinedNames(std::string_view a, std::string_view b) {
  const std::string x(a), y(b);
  forms_ = {x + ", " + y, y + ", " + x, x + "," + y, y + "," + x};
}

bool JoinedNames::Joins(std::string_view line) const {
  return std::find(forms_.begin(), forms_.end(), line) != forms_.end();
}

// Precomputes the "<type>" list token and the joined winner names once, so each scanned record
// only compares strings.
FinishRecordTest::FinishRecordTest(const FinishMatchFields& m)
    : m_(m), typeListed_("<" + std::string(m.type) + ">"), winners_(m.c.Winner1, m.c.Winner2) {}

bool FinishRecordTest::CommonLinesFit(const std::string_view* l, bool feud) const {
  using namespace normreports;
  const FinishContext& c = m_.c;
  const std::string_view tc = m_.titleChange;
  // The title-match line fits its exact value or "N/A". In a feud search it also needs the match
  // to have a title.
  const bool titleMatch = (l[TitleMatch] == c.TitleMatch && (!feud || !c.TitleName.empty())) || l[TitleMatch] == "N/A";
  // A "Yes" change line also needs a title name. "No" fits only when the title did not change.
  const bool titleChange = l[TitleChange] == "N/A" || (l[TitleChange] == "No" && tc == "No") ||
                           (l[TitleChange] == "Yes" && tc == "Yes" && !c.TitleName.empty());
  // A stipulation line of "Any" fits only when the stipulation allows generic reports. The
  // win-type line has no wildcard.
  return TypeLineFits(l[Type], m_.type, typeListed_) &&
         (l[Stipulation] == m_.stipulation || (l[Stipulation] == "Any" && c.GenericReports == "Yes")) && titleMatch &&
         titleChange && l[WinType] == m_.winType && Is(l[DqAllowed], c.DqAllowed, {"N/A"}) &&
         WinnersFit(l[Winners], c.Winner1, winners_);
}

bool FinishRecordTest::SideLinesFit(const std::string_view* l) const {
  using namespace normreports;
  const FinishContext& c = m_.c;
  // The winner and loser attribute lines. Manager and stable lines go through IsPresent, so "Any"
  // requires a real manager or stable.
  return Is(l[WinnerAlignment], c.WinnerAlignment, {"Any"}) && Is(l[WinnerRingStyle], c.WinnerRingStyle, {"Any"}) &&
         Is(l[WinnerGender], c.WinnerGender, {"Any"}) && Is(l[WinnerIsChampion], c.WinnerIsChampion, {"N/A"}) &&
         IsPresent(l[WinnerManager], c.WinnerManager) && Is(l[WinnerManagerGender], c.WinnerManagerGender, {"Any", "N/A"}) &&
         Is(l[WinnerManagerActive], c.WinnerManagerActive, {"Any", "N/A"}) &&
         Is(l[WinnerFinisherType], c.WinnerFinisherType, {"Any"}) && IsPresent(l[WinnerStable], c.WinnerStable) &&
         Is(l[Loser], c.Loser1, {"Any"}) && Is(l[LoserAlignment], c.LoserAlignment, {"Any"}) &&
         Is(l[LoserRingStyle], c.LoserRingStyle, {"Any"}) && Is(l[LoserGender], c.LoserGender, {"Any"}) &&
         Is(l[LoserIsChampion], c.LoserIsChampion, {"N/A"}) && IsPresent(l[LoserManager], c.LoserManager) &&
         Is(l[LoserManagerGender], c.LoserManagerGender, {"Any", "N/A"}) &&
         Is(l[LoserManagerActive], c.LoserManagerActive, {"Any", "N/A"}) &&
         Is(l[LoserFinisherType], c.LoserFinisherType, {"Any"}) && IsPresent(l[LoserStable], c.LoserStable);
}

// ---- Sides ---------------------------------------------------------------------------------------

void findmatchsides(const Game& g, Rng& rng, std::size_t b, FinishContext& c) {
  const std::string& type = F(g, b, card::Type);
  const std::string& W = F(g, b, card::Winner);
  auto members = [&](int first, int count) {
    std::vector<std::string> m;
    for (int k = first; k < first + count; ++k) m.push_back(MatchParticipant(g, b, k));
    return m;
  };
  auto coin = [&] { return rng.Draw(2); };
  // Cleared first, because not every branch sets all three fields. An unlisted type leaves them
  // empty.
  c.Winner1 = c.Winner2 = c.Loser1 = "";
  if (OneOf(type, {"Singles", "Women's Match", "Intergender Match"})) {
    c.Winner1 = W;
    // The loser is whichever of slots 1 and 2 is not the winner.
    c.Loser1 = MatchParticipant(g, b, 1) == W ? MatchParticipant(g, b, 2) : MatchParticipant(g, b, 1);
  } else if (OneOf(type, {"Triple Threat", "Women's Triple Threat", "4 Way", "Women's 4 Way", "6 Way", "Women's 6 Way"})) {
    // Multi-ways fill slots 1 to n. The loser is drawn from everyone except the winner.
    const int n = Contains(type, "Triple") ? 3 : Contains(type, "4 Way") ? 4 : 6;
    std::vector<std::string> others;
    for (int k = 1; k <= n; ++k)
      if (MatchParticipant(g, b, k) != W) others.push_back(MatchParticipant(g, b, k));
    c.Winner1 = W;
    c.Loser1 = PickFrom(rng, others);
  } else if (OneOf(type, {"Tag Team", "Women's Tag Team", "Intergender Tag Team"})) {
    // The winning team is found by comparing the winner with team 1's name; slots 1 and 2 are team
    // 1 and slots 3 and 4 are team 2. coin() must give 1 or 2, or the indexes below run out of
    // range.
    const int win = W == Side(g, b, 1) ? 1 : 2;
    const auto winners = members(win == 1 ? 1 : 3, 2), losers = members(win == 1 ? 3 : 1, 2);
    const int cc = coin();
    c.Winner1 = winners[static_cast<std::size_t>(cc - 1)];
    c.Winner2 = winners[static_cast<std::size_t>(2 - cc)];
    // Intergender tags reuse the winner's coin, so Winner1 and Loser1 hold the same position on
    // their teams. For example, cc = 2 picks the second winner and the second loser.
    const int d = type == "Intergender Tag Team" ? cc : coin();
    c.Loser1 = losers[static_cast<std::size_t>(d - 1)];
  } else if (OneOf(type, {"3 Way Tag Team", "Women's 3 Way Tag Team", "4 Way Tag Team", "Women's 4 Way Tag Team"})) {
    const int sides = Contains(type, "3 Way") ? 3 : 4;
    std::vector<std::string> winners, losers;
    for (int s = 1; s <= sides; ++s) {
      // Side s holds slots 2s−1 and 2s. Every side named the winner goes to winners, and only the
      // first two names are used.
      auto& to = Side(g, b, s) == W ? winners : losers;
      to.push_back(MatchParticipant(g, b, 2 * s - 1));
      to.push_back(MatchParticipant(g, b, 2 * s));
    }
    const int cc = coin();
    const std::string first = winners.empty() ? "" : winners[0];
    const std::string second = winners.size() < 2 ? "" : winners[1];
    c.Winner1 = cc == 1 ? first : second;
    c.Winner2 = cc == 1 ? second : first;
    c.Loser1 = PickFrom(rng, losers);
  } else if (OneOf(type, {"6 Man Tag", "Women's 6 Person Tag", "8 Man Tag", "Women's 8 Person Tag", "10 Man Tag",
                          "Women's 10 Person Tag"})) {
    // Teams have n members each: team 1 fills slots 1 to n and team 2 slots n+1 to 2n. "10 Man
    // Tag" contains neither "6 " nor "8 ", so it gets 5.
    const int n = Contains(type, "6 ") ? 3 : Contains(type, "8 ") ? 4 : 5;
    const bool first = W == Side(g, b, 1);
    auto winners = members(first ? 1 : n + 1, n);
    const auto losers = members(first ? n + 1 : 1, n);
    // Winner1 is drawn and removed, so Winner2 is always a different partner.
    const std::size_t k = Pick(rng, winners.size());
    c.Winner1 = winners[k];
    winners.erase(winners.begin() + static_cast<long>(k));
    c.Winner2 = PickFrom(rng, winners);
    c.Loser1 = PickFrom(rng, losers);
  } else if (type == "2 on 1 Handicap Match") {
    const int cc = coin();
    // Side 1 is the pair in slots 1 and 2, and slot 3 is alone. When slot 3 wins, Winner2 stays
    // empty and the loser is drawn from the pair.
    if (W == Side(g, b, 1)) {
      c.Winner1 = MatchParticipant(g, b, cc);
      c.Winner2 = MatchParticipant(g, b, 3 - cc);
      c.Loser1 = MatchParticipant(g, b, 3);
    } else {
      c.Winner1 = MatchParticipant(g, b, 3);
      c.Loser1 = MatchParticipant(g, b, cc);
    }
  } else if (type == "Intergender 6 Person Tag") {
    const bool first = W == Side(g, b, 1);
    const auto winners = members(first ? 1 : 4, 3), losers = members(first ? 4 : 1, 3);
    // Half the time the finish involves the first two members of each trio, with an independent
    // coin for the loser. Otherwise it is the third members.
    if (coin() == 1) {
      const int cc = coin();
      c.Winner1 = winners[static_cast<std::size_t>(cc - 1)];
      c.Winner2 = winners[static_cast<std::size_t>(2 - cc)];
      c.Loser1 = losers[static_cast<std::size_t>(coin() - 1)];
    } else {
      c.Winner1 = winners[2];
      c.Loser1 = losers[2];
    }
  } else if (type == "Battle Royal") {
    c.Winner1 = W;
    const std::string base = Str(static_cast<long long>(b));
    // The loser is the runner-up that slot's run stored. The match is matched to its slot by its
    // base offset written as a number.
    if (g.show.BattleRoyalNum1 == base) c.Loser1 = g.battleroyals.royals[0].runner;
    else if (g.show.BattleRoyalNum2 == base) c.Loser1 = g.battleroyals.royals[1].runner;
  }
}

// ---- The context -------------------------------------------------------------------------------

namespace {

void Merge(std::string& field, const std::string& value) {
  // The first value is taken and an equal one keeps it; a different one gives "Any". For example,
  // a Face and a Heel winner give WinnerAlignment "Any".
  field = field.empty() || field == value ? value : "Any";
}

// Two stable-mates free to appear (not in the match, not managing it), or none at all.
void StableMates(Rng& rng, const std::vector<std::string>& mates, const Game& g, std::size_t base,
                 const FinishContext& c, std::initializer_list<const std::string*> taken, std::string& stable,
                 std::string& first, std::string& second) {
  // A mate is excluded when they are in the match, manage either side, or are already named in
  // taken. Taken keeps the loser's two mates apart from the winner's.
  std::vector<std::string> free;
  for (const std::string& m : mates) {
    bool out = IsParticipant(g, base, m) || m == c.WinnerManager || m == c.LoserManager;
    for (const std::string* t : taken) out = out || (!t->empty() && m == *t);
    if (!out) free.push_back(m);
  }
  first = second = "";
  // With fewer than two free mates the stable itself reads "None", so records that ask for a
  // stable no longer fit.
  if (free.size() < 2) {
    stable = "None";
    return;
  }
  // The first mate is removed before the second is drawn, so the two always differ.
  const std::size_t k = Pick(rng, free.size());
  first = free[k];
  free.erase(free.begin() + static_cast<long>(k));
  second = free[Pick(rng, free.size())];
}

void AuthorityFigures(const Game& g, std::size_t base, FinishContext& c) {
  const ShowContext& s = g.show;
  const bool one = !s.powerfigure1.empty(), two = !s.powerfigure2.empty();
  auto aligned = [](const std::string& a) { return a == "Face" || a == "Heel"; };
  auto put = [&](int slot, const std::string& who, const std::string& title) {
    (slot == 1 ? c.PowerFigure1 : c.PowerFigure2) = who;
    (slot == 1 ? c.PowerFigure1Title : c.PowerFigure2Title) = title;
  };
  // With both figures present, a heel first and a face second are swapped so the face comes first.
  // Any other pair of Face or Heel values keeps its order. If either has another alignment,
  // neither figure is set.
  if (one && two) {
    if (s.pf1faceheel == "Heel" && s.pf2faceheel == "Face") {
      put(1, s.powerfigure2, s.pf2title), put(2, s.powerfigure1, s.pf1title);
    } else if (aligned(s.pf1faceheel) && aligned(s.pf2faceheel)) {
      put(1, s.powerfigure1, s.pf1title), put(2, s.powerfigure2, s.pf2title);
    }
  } else if (one && aligned(s.pf1faceheel)) {
    put(1, s.powerfigure1, s.pf1title);
  } else if (two && aligned(s.pf2faceheel)) {
    put(1, s.powerfigure2, s.pf2title);
  }
  auto involved = [&](const std::string& who) {
    return IsParticipant(g, base, who) || who == c.WinnerManager || who == c.LoserManager ||
           who == c.WinnerStableMember1 || who == c.WinnerStableMember2 || who == c.LoserStableMember1 ||
           who == c.LoserStableMember2;
  };
  // Runs after the managers and stable-mates are settled. If either figure is in the match,
  // manages it or was picked as a stable-mate, both figures are set to "N/A".
  for (const std::string* figure : {&c.PowerFigure1, &c.PowerFigure2})
    if (*figure != "N/A" && involved(*figure)) {
      c.PowerFigure1 = c.PowerFigure1Title = c.PowerFigure2 = c.PowerFigure2Title = "N/A";
      break;
    }
}

}  // namespace

FinishContext GatherFinishContext(Game& g, Rng& rng, std::size_t b) {
  FinishContext c;
  c.ThisBrand = g.run.ShowBrandName.empty() ? "N/A" : g.run.ShowBrandName;
  c.OtherBrand = g.run.OtherBrandName.empty() ? "N/A" : g.run.OtherBrandName;
  // The sides come first, because the champion tests and roster lookups below compare against
  // Winner1 and Loser1.
  findmatchsides(g, rng, b, c);
  const std::string& type = F(g, b, card::Type);
  const std::string& title = F(g, b, card::Title);

  // The stipulation's switches: the last row of the pair counts.
  if (const auto row = FindStipulation(g.stipulations, type, F(g, b, card::Stipulation))) {
    c.GenericReports = At(g.stipulations, *row + stipulations::GenericReports);
    c.FeudReports = At(g.stipulations, *row + stipulations::FeudReports);
    c.DqAllowed = At(g.stipulations, *row + stipulations::DqAllowed);
  }

  // The holders going into the match, before the title is settled.
  using namespace championships;
  // Only titles named like the match's title are used, and a later matching row overwrites an
  // earlier one. Tags without a known type give no holders, so both sides read "No".
  for (std::size_t t = 0; t + kStride <= g.Championships.size(); t += kStride) {
    const List& ch = g.Championships;
    if (ch[t + Name] != title) continue;
    const std::string& tags = ch[t + Tags];
    std::vector<std::string> holders;
    if (Like(tags, "*<TYP=SING>*")) holders = {ch[t + Holder]};
    else if (Like(tags, "*<TYP=TAG>*")) holders = {ch[t + HolderMember1], ch[t + HolderMember2]};
    else if (Like(tags, "*<TYP=TRIO>*")) holders = {ch[t + HolderMember1], ch[t + HolderMember2], ch[t + HolderMember3]};
    c.WinnerIsChampion = std::find(holders.begin(), holders.end(), c.Winner1) != holders.end() ? "Yes" : "No";
    c.LoserIsChampion = std::find(holders.begin(), holders.end(), c.Loser1) != holders.end() ? "Yes" : "No";
    c.TitleName = ch[t + Name];
    c.TitleHolderTitle = ch[t + ChampionTitle];
  }

  // Marks this slot's title check as done when the slot falls within the list.
  const int n = card::SlotOfBase(b);
  if (static_cast<std::size_t>(n) <= g.run.titlechecks.size()) g.run.titlechecks[static_cast<std::size_t>(n - 1)] = "Y";
  // Reset before the check. A DQ win skips titlecheck, so the title never changes hands that way.
  g.show.titlechange = "No";
  if (F(g, b, card::WinType) != "DQ") titlecheck(g, b);

  // The sides' attributes.
  const Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  // The roster's "no" for manager or stable becomes "None", the value IsPresent treats as absent.
  auto noneIfNo = [](const std::string& v) { return v == "no" ? std::string("None") : v; };
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string& name = r.names[i];
    if (name == c.Winner1) {
      Merge(c.WinnerAlignment, At(r.faceheel, i));
      Merge(c.WinnerRingStyle, At(r.ringstyle, i));
      Merge(c.WinnerGender, At(r.gender, i));
      c.WinnerManager = noneIfNo(At(r.manager, i));
      c.WinnerStable = noneIfNo(At(r.stable, i));
      c.WinnerFinisherType = At(r.FinisherType, i);
      c.Winner1ShortName = At(r.shortname, i);
      c.WinnerFinisher = At(r.finisher, i);
    }
    // The second winner only merges alignment, ring style and gender, plus its short name. The
    // manager, stable and finisher stay the first winner's.
    if (!c.Winner2.empty() && name == c.Winner2) {
      Merge(c.WinnerAlignment, At(r.faceheel, i));
      Merge(c.WinnerRingStyle, At(r.ringstyle, i));
      Merge(c.WinnerGender, At(r.gender, i));
      c.Winner2ShortName = At(r.shortname, i);
    }
    if (name == c.Loser1) {
      c.LoserAlignment = At(r.faceheel, i);
      c.LoserRingStyle = At(r.ringstyle, i);
      c.LoserGender = At(r.gender, i);
      c.LoserFinisherType = At(r.FinisherType, i);
      c.Loser1ShortName = At(r.shortname, i);
      c.LoserFinisher = At(r.finisher, i);
      c.LoserManager = noneIfNo(At(r.manager, i));
      c.LoserStable = noneIfNo(At(r.stable, i));
    }
  }
  c.TitleMatch = title != "None" ? "Yes" : "No";
  c.Televised = g.show.televised == "House" ? "No" : "Yes";

  // Managers, and the stable-mates on the player's roster who are fit.
  std::vector<std::string> winnerMates, loserMates;
  // Copies are taken because the loop may set a manager to "None" when injured. The copies still
  // find that manager's roster row, and the other side's.
  const std::string winnerManager = c.WinnerManager, loserManager = c.LoserManager;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string& name = r.names[i];
    // A worker is fit when the injury field is "0". A manager counts as active unless retired or a
    // non-worker.
    const bool fit = At(r.injury, i) == "0";
    const bool active = At(r.retire, i) != "R" && At(r.ringstyle, i) != "Non-Worker";
    if (name == winnerManager) {
      c.WinnerManagerGender = At(r.gender, i);
      c.WinnerManagerActive = active ? "Yes" : "No";
      if (!fit) c.WinnerManager = "None";
    }
    if (name == loserManager) {
      c.LoserManagerGender = At(r.gender, i);
      c.LoserManagerActive = active ? "Yes" : "No";
      if (!fit) c.LoserManager = "None";
    }
    const std::string& stable = At(r.stable, i);
    // Candidates are fit members of the player's own promotion whose stable matches the winner's
    // or the loser's stable.
    if (At(r.promotion, i) == own && fit && stable != "no") {
      if (stable == c.WinnerStable) winnerMates.push_back(name);
      if (stable == c.LoserStable) loserMates.push_back(name);
    }
  }
  // A manager who also wrestles in the match keeps the name, but gender and activity become "N/A".
  if (c.WinnerManager != "None" && IsParticipant(g, b, c.WinnerManager))
    c.WinnerManagerGender = c.WinnerManagerActive = "N/A";
  // When both sides have the same manager, neither keeps one.
  if (c.LoserManager != "None") {
    if (c.LoserManager != c.WinnerManager) {
      if (IsParticipant(g, b, c.LoserManager)) c.LoserManagerGender = c.LoserManagerActive = "N/A";
    } else {
      c.WinnerManager = c.LoserManager = "None";
      c.WinnerManagerGender = c.WinnerManagerActive = "N/A";
    }
  }
  // The winner's mates are picked first, and their names are passed as taken so the loser's pair
  // differs.
  StableMates(rng, winnerMates, g, b, c, {}, c.WinnerStable, c.WinnerStableMember1, c.WinnerStableMember2);
  StableMates(rng, loserMates, g, b, c, {&c.WinnerStableMember1, &c.WinnerStableMember2}, c.LoserStable,
              c.LoserStableMember1, c.LoserStableMember2);
  AuthorityFigures(g, b, c);
  // Identical short names would make the commentary ambiguous, so both sides fall back to full
  // names.
  if (c.Winner1ShortName == c.Loser1ShortName) {
    c.Winner1ShortName = c.Winner1;
    c.Loser1ShortName = c.Loser1;
  }
  return c;
}

// ---- Feuds ---------------------------------------------------------------------------------------

void FindFinishFeud(const Game& g, std::size_t b, FinishContext& c) {
  // The search only looks at same-gender singles and tag matches. Every usable slot is checked,
  // and a later slot's hit overwrites an earlier one, so the last fitting feud wins.
  c.FeudName1 = c.FeudName2 = c.FeudTeam = "";
  c.feudSlot = 0;
  const std::string& type = F(g, b, card::Type);
  const bool singles = SameGenderSingles(type), tag = SameGenderTag(type);
  if (!singles && !tag) return;
  const List& d = g.maindata;
  const std::string& W = F(g, b, card::Winner);
  const std::string &p1 = MatchParticipant(g, b, 1), &p2 = MatchParticipant(g, b, 2);
  const std::string &p3 = MatchParticipant(g, b, 3), &p4 = MatchParticipant(g, b, 4);
  auto pair = [](const std::string& a, const std::string& b2, const std::string& x, const std::string& y) {
    return (a == x && b2 == y) || (a == y && b2 == x);
  };
  auto neither = [](const std::string& a, const std::string& b2, const std::string& x, const std::string& y) {
    return a != x && a != y && b2 != x && b2 != y;
  };
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    if (g.run.FeudUsedThisShow[k - 1] || At(d, md::FeudType(k)).empty()) continue;
    // Each search keeps to its own kind of feud.
    if (At(d, md::FeudType(k)) != (singles ? "Singles" : "Tag Team")) continue;
    const std::string &w1 = At(d, md::FeudWrestler1(k)), &w2 = At(d, md::FeudWrestler2(k));
    const std::string &w3 = At(d, md::FeudWrestler3(k)), &w4 = At(d, md::FeudWrestler4(k));
    auto hit = [&](const std::string& n1, const std::string& n2, const std::string& team, bool won) {
      c.FeudName1 = n1, c.FeudName2 = n2, c.FeudTeam = team;
      c.FeudSide = won ? "Winners" : "Losers";
      c.feudSlot = k;
    };
    if (singles) {
      // Fits a feud wrestler whose opponent here is not the rival. FeudName1 becomes the absent
      // rival, and the side follows whether the feud wrestler in the match won.
      if (p1 == w1 && p2 != w2) hit(w2, "", "", W == p1);
      if (p2 == w1 && p1 != w2) hit(w2, "", "", W == p2);
      if (p1 == w2 && p2 != w1) hit(w1, "", "", W == p1);
      if (p2 == w2 && p1 != w1) hit(w1, "", "", W == p2);
    } else {
      const std::string &t1 = At(d, md::FeudTeam1Name(k)), &t2 = At(d, md::FeudTeam2Name(k));
      const std::string &s1 = Side(g, b, 1), &s2 = Side(g, b, 2);
      // One side is a feud pair in either order, and the other side holds neither rival. FeudName1
      // and FeudName2 are then the absent rivals and FeudTeam their team name. The side is judged
      // by whether the pair's team won.
      if (pair(p1, p2, w1, w2) && neither(p3, p4, w3, w4)) hit(w3, w4, t2, W == s1);
      if (pair(p1, p2, w3, w4) && neither(p3, p4, w1, w2)) hit(w1, w2, t1, W == s1);
      if (pair(p3, p4, w1, w2) && neither(p1, p2, w3, w4)) hit(w3, w4, t2, W == s2);
      if (pair(p3, p4, w3, w4) && neither(p1, p2, w1, w2)) hit(w1, w2, t1, W == s2);
    }
  }
  // A hit with an empty rival name leaves FeudName1 empty, so the slot is reset too.
  if (c.FeudName1.empty()) c.feudSlot = 0;
}

void AddFeudHeat(Game& g, std::size_t k, std::string_view bonus) {
  // Only a slot numbered 1 to kFeudSlots whose feud is "Hot" gains heat.
  if (k < 1 || k > md::kFeudSlots || At(g.maindata, md::FeudState(k)) != "Hot") return;
  // Heat is whole: a fraction in a script's bonus is dropped.
  const long long heat = std::min(100LL, IntVal(At(g.maindata, md::FeudHeat(k))) + IntVal(bonus));
  Set(g.maindata, md::FeudHeat(k), Str(heat));
  // Heat is capped at 100; for example, 95 plus a bonus of 10 stores 100. Only a result of exactly
  // 100 adds the tag and raises the promoter rating by 2.
  if (heat != 100) return;
  Set(g.maindata, md::FeudTags(k), At(g.maindata, md::FeudTags(k)) + "<100>");
  ChangePromoterRating(g, 2, ShowCause(g.show, "a feud reached boiling point"));
}

// ---- The finish of one match -------------------------------------------------------------------

bool chooseending(Game& g, Rng& rng, const std::filesystem::path& data, std::size_t base, FinishContext& c) {
  // Any other kind writes nothing.
  if (c.StoryKind == "Turn") return TurnFinish(g, rng, data, base, c);
  if (c.StoryKind == "Feud") return FeudFinish(g, rng, data, base, c);
  if (c.StoryKind == "Normal") return NormalFinish(g, rng, data, base, c);
  return false;
}

void createending(Game& g, Rng& rng, const std::filesystem::path& data) {
  const int n = g.show.thismatchnum;
  // A thismatchnum outside 1 to kMatchCount writes no block at all.
  if (n < 1 || n > card::kMatchCount) return;
  const std::size_t b = card::MatchBase(n);
  FinishContext c = GatherFinishContext(g, rng, b);
  const std::string& type = F(g, b, card::Type);
  bool written = false;
  // A turn finish is tried only for same-gender singles or tag matches in which some participant
  // in slots 1 to 4 has a turn plan.
  if (SameGenderSingles(type) || SameGenderTag(type)) {
    bool planned = false;
    for (std::size_t t = 0; t + turns::kStride <= g.turns.size(); t += turns::kStride)
      for (int k = 1; k <= 4; ++k)
        planned =
            planned || (!g.turns[t + turns::Worker].empty() && g.turns[t + turns::Worker] == MatchParticipant(g, b, k));
    if (planned) {
      c.StoryKind = "Turn";
      written = chooseending(g, rng, data, b, c);
    }
  }
  // Feud finishes need the stipulation's FeudReports switch to read "Yes".
  if (!written && c.FeudReports == "Yes") {
    c.StoryKind = "Feud";
    written = chooseending(g, rng, data, b, c);
  }
  if (!written) {
    c.StoryKind = "Normal";
    written = chooseending(g, rng, data, b, c);
  }
  // No script fits: the match still gets its (empty) block, so the playback goes on.
  if (!written) WriteFinishBlock(g, b, c, nullptr, false);
  // The context is kept in g.run.finish, including the story kind that wrote the block.
  g.run.finish = c;
}

// ---- Segments between matches ------------------------------------------------------------------

namespace {

bool TalkShowFits(const Game& g, const SegmentContext& s, L l) {
  return Is(l[0], g.show.hostoftalkshow, {"Any"}) && Is(l[1], s.HostAlignment, {"Any"}) &&
         Is(l[2], g.show.talkshowsegment, {"Any"}) && Is(l[3], s.Wrestler[0], {"Any"}) &&
         Is(l[4], s.Side1Alignment, {"Any"}) && Is(l[5], s.Wrestler[1], {"Any"}) &&
         Is(l[6], s.Side2Alignment, {"Any"}) && Is(l[7], s.FeudGender, {"Any"});
}

// The interview file's lines against the segment's parties, their names joined once.
class InterviewLines {
 public:
  // kind_ is the segment feud's type, read by reference from g.maindata, so the object must not
  // outlive a change to it.
  InterviewLines(const Game& g, const SegmentContext& s, const std::string& televised)
      : kind_(At(g.maindata, md::FeudType(s.feudSlot))), s_(s), televised_(televised), side1_(s.Wrestler[0], s.Wrestler[1]),
        side2_(s.Wrestler[2], s.Wrestler[3]) {}
  bool Fit(L l) const {
    const auto& w = s_.Wrestler;
    return l[0] == kind_ && (OneOf(l[1], {"No", "Any", "N/A"}) || (l[1] == "Yes" && !s_.Interviewer.empty())) &&
           Is(l[2], televised_, {"Any", "N/A"}) && Is(l[3], s_.Side1Alignment, {"Any"}) &&
           Is(l[4], s_.Side2Alignment, {"Any"}) && (l[5] == "Any" || l[5] == w[0] || side1_.Joins(l[5])) &&
           (l[6] == "Any" || l[6] == w[1] || side2_.Joins(l[6])) && Is(l[7], s_.FeudGender, {"Any"});
  }

 private:
  const std::string& kind_;
  const SegmentContext& s_;
  const std::string& televised_;
  JoinedNames side1_, side2_;
};

std::string FillSegment(std::string line, const Game& g, const SegmentContext& s, bool talkShow) {
  std::vector<std::pair<std::string, std::string>> rows;
  if (talkShow) {
    rows = {{"<hostname>", g.show.hostoftalkshow},   {"<guest1longname>", s.Wrestler[0]},
            {"<guest1shortname>", s.WrestlerShort[0]}, {"<guest2longname>", s.Wrestler[1]},
            {"<guest2shortname>", s.WrestlerShort[1]}, {"<talkshowname>", g.show.talkshowsegment}};
  } else {
    // Interview placeholders are numbered 1 to 4, matching the four Wrestler slots.
    for (int k = 1; k <= 4; ++k) rows.emplace_back("<wrestler" + Str(k) + "longname>", s.Wrestler[static_cast<std::size_t>(k - 1)]);
    for (int k = 1; k <= 4; ++k) rows.emplace_back("<wrestler" + Str(k) + "shortname>", s.WrestlerShort[static_cast<std::size_t>(k - 1)]);
    rows.insert(rows.end(), {{"<tagteam1>", s.Team1}, {"<tagteam2>", s.Team2}, {"<interviewer>", s.Interviewer},
                             {"<town>", g.show.townname}});
  }
  for (const auto& [token, value] : rows) line = ReplaceAll(std::move(line), token, value);
  return line;
}

// Writes the segment from one of the fitting records; false when none fits.
bool WriteSegment(Game& g, Rng& rng, const ScriptFile& file, const std::vector<std::size_t>& found, const SegmentContext& s,
                  bool talkShow) {
  if (found.empty()) return false;
  const ScriptFile::Record lines = file.RecordAt(found[ChooseRecord(rng, found.size())], scripts::kSegmentHead);
  // Heat and the used-feud flag change only once a record is actually chosen. feudSlot is at least
  // 1 whenever a segment is written.
  AddFeudHeat(g, s.feudSlot, lines[scripts::kSegmentHeatBonus]);
  g.run.FeudUsedThisShow[s.feudSlot - 1] = true;
  g.commentary.push_back("-SEGMENT-");
  // The first line is kept like a finish's, but "-BLANK-" is never told.
  for (std::size_t k = 0; k < scripts::kTextLines; ++k) {
    const std::string_view text = lines[scripts::kSegmentHead + k];
    // The first line is kept like a finish's, but "-BLANK-" is never told.
    if (text != scripts::kBlank) g.commentary.push_back(FillSegment(std::string(text), g, s, talkShow));
  }
  g.commentary.push_back("-ENDSEGMENT-");
  return true;
}

}  // namespace

void interview(Game& g, Rng& rng, const std::filesystem::path& data) {
  ShowRun& run = g.run;
  const int n = g.show.thismatchnum;
  // Match 1 has no segment before it. Marking "Y" keeps WriteRemainingSegments from writing this
  // match's segment again.
  if (n >= 2 && n <= card::kMatchCount && static_cast<std::size_t>(n - 1) < run.intchecks.size())
    run.intchecks[static_cast<std::size_t>(n - 1)] = "Y";
  SegmentContext s;  // every segment starts afresh
  std::vector<std::size_t> candidates;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    if (!run.FeudUsedThisShow[k - 1] && !At(g.maindata, md::FeudType(k)).empty()) candidates.push_back(k);
  // With no unused feud, an empty segment is stored and nothing is written.
  if (candidates.empty()) {
    run.segment = s;
    return;
  }
  const std::size_t k = candidates[Pick(rng, candidates.size())];
  s.feudSlot = k;
  const List& d = g.maindata;
  const std::string& kind = At(d, md::FeudType(k));
  const std::string slot[4] = {At(d, md::FeudWrestler1(k)), At(d, md::FeudWrestler2(k)), At(d, md::FeudWrestler3(k)),
                               At(d, md::FeudWrestler4(k))};
  const ShowContext& show = g.show;
  const Roster& r = g.roster;
  bool unavailable = false;
  // Fills the parties from the roster. Side 1's alignment and the feud's gender come from the
  // first wrestler. Side 2's alignment comes from the second in singles or the third in tags. A
  // party missing from the roster stays empty and does not make the segment unavailable.
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string& name = r.names[i];
    if (!show.hostoftalkshow.empty() && name == show.hostoftalkshow) s.HostAlignment = At(r.faceheel, i);
    bool party = false;
    for (std::size_t p = 0; p < 4; ++p) {
      if (slot[p].empty() || name != slot[p]) continue;
      party = true;
      s.Wrestler[p] = name;
      s.WrestlerShort[p] = At(r.shortname, i);
      if (p == 0) s.Side1Alignment = At(r.faceheel, i), s.FeudGender = At(r.gender, i);
      if ((p == 1 && kind == "Singles") || p == 2) s.Side2Alignment = At(r.faceheel, i);
    }
    if (!party) continue;
    const std::string& brand = At(r.brand, i);
    // A party booked on another brand of a split roster, or an injured party, cancels the segment.
    if (show.rostersplit == "Yes" && show.brand != "All" && brand != show.brand && brand != "All") unavailable = true;
    else if (At(r.injury, i) != "0") unavailable = true;
  }
  // Each pair of equal short names falls back to full names for both.
  static constexpr std::pair<std::size_t, std::size_t> kClashes[] = {{1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {3, 2}};
  for (auto [a, b] : kClashes)
    if (s.WrestlerShort[a] == s.WrestlerShort[b]) s.WrestlerShort[a] = s.Wrestler[a], s.WrestlerShort[b] = s.Wrestler[b];
  s.Team1 = At(d, md::FeudTeam1Name(k));
  s.Team2 = At(d, md::FeudTeam2Name(k));
  const bool i1 = !show.interviewer1.empty(), i2 = !show.interviewer2.empty();
  if (i1 && i2) s.Interviewer = rng.Draw(2) == 1 ? show.interviewer1 : show.interviewer2;
  else s.Interviewer = i1 ? show.interviewer1 : i2 ? show.interviewer2 : "";
  // Stored before the availability check, so a cancelled segment still leaves its parties in
  // run.segment.
  run.segment = s;
  if (unavailable) return;
  // A coin swaps which side speaks first, together with the sides' alignments. Tags swap whole
  // teams. FeudGender stays that of the original first wrestler.
  if (rng.Draw(2) == 1) {
    if (kind == "Singles") {
      std::swap(s.Wrestler[0], s.Wrestler[1]);
      std::swap(s.WrestlerShort[0], s.WrestlerShort[1]);
    } else {
      std::swap(s.Team1, s.Team2);
      std::swap(s.Wrestler[0], s.Wrestler[2]), std::swap(s.Wrestler[1], s.Wrestler[3]);
      std::swap(s.WrestlerShort[0], s.WrestlerShort[2]), std::swap(s.WrestlerShort[1], s.WrestlerShort[3]);
    }
    std::swap(s.Side1Alignment, s.Side2Alignment);
  }
  bool hostInFeud = false;
  for (const std::string& w : s.Wrestler) hostInFeud = hostInFeud || (!w.empty() && w == show.hostoftalkshow);
  // A talk show needs an unused talk show this show, a host outside the feud, a singles feud and a
  // segment name other than "NA". Even then it happens only when Draw(3) gives more than 1.
  s.talkShow = !run.TalkShowUsedThisShow && !hostInFeud && kind == "Singles" && show.talkshowsegment != "NA" &&
               rng.Draw(3) > 1;
  run.segment = s;
  // The last match's finish told whether the show is televised; a segment reads the show itself.
  const std::string televised = show.televised == "House" ? "No" : "Yes";
  if (s.talkShow) {
    const ScriptFile file(data, scripts::kTalkShowFile);
    const auto found = file.Scan(scripts::kSegmentHead, [&](L l) { return TalkShowFits(g, s, l); });
    // When no talk-show record fits, the interview file is tried instead.
    if (WriteSegment(g, rng, file, found, s, true)) {
      run.TalkShowUsedThisShow = true;
      return;
    }
  }
  const ScriptFile file(data, scripts::kInterviewFile);
  const InterviewLines fits(g, s, televised);
  const auto found = file.Scan(scripts::kSegmentHead, [&](L l) { return fits.Fit(l); });
  // When no interview fits either, nothing is written, though the match's intcheck is already "Y".
  WriteSegment(g, rng, file, found, s, false);
}

void WriteNextMatch(Game& g, Rng& rng, const std::filesystem::path& data, long long shown) {
  // Stops once shown reaches the card's match count or the last playable match is already written.
  if (shown == g.show.numofmatches || g.show.thismatchnum >= std::min(g.show.numofmatches, card::kMatchCount)) return;
  ++g.show.thismatchnum;
  // On the primary show the segment is written before the match it precedes, so the commentary
  // keeps playback order.
  if (g.show.nextshowtype == kPrimaryShow) interview(g, rng, data);
  createending(g, rng, data);
}

void WriteRemainingSegments(Game& g, Rng& rng, const std::filesystem::path& data) {
  if (g.show.nextshowtype != kPrimaryShow) return;
  const int last = std::min(g.show.numofmatches, card::kMatchCount);
  // Writes the segment of every match from 2 onward whose check is still "N". thismatchnum is left
  // at the last match handled this way.
  for (int n = 2; n <= last; ++n) {
    if (At(g.run.intchecks, static_cast<std::size_t>(n - 1)) != "N") continue;
    g.show.thismatchnum = n;
    interview(g, rng, data);
  }
}

}  // namespace tb
