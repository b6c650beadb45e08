/*
 * Turns a played card into its results: each match's result line, the win/loss tallies and feud
 * results it records, the match of the night, the results grid rows and the show's history block.
 * makeresultsscreen walks the card slots in order and calls RecordMatchResult for each known match
 * type. That call hands battle royals to BattleRoyalResult. For other types it builds the sides
 * with SidesOf, tallies the winners against every other side and, for singles and tag kinds, finds
 * and records a feud through FindMatchFeud and RecordFeudResult. Because recording changes the
 * win/loss table and the feud slots in maindata, each call of makeresultsscreen tallies the show
 * again.
 */
#include "match/results.h"

#include <cmath>
#include <fstream>
#include <vector>

#include "data/battle_royal_slot.h"
#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/winloss.h"
#include "match/match_stats.h"

namespace tb {

namespace {

// Field f of the match record whose first field is at base m; bases step by card::kRecordSize.
const std::string& F(const Game& g, std::size_t m, std::size_t f) { return At(g.matches, m + f); }

struct Side {
  std::string name;
  std::vector<std::string> members;
};

// Splits the participants into sides by the sizes in info.sides, numbering participants from 1
// across the sides: with sizes {2, 2}, participants 1-2 form side 1 and participants 3-4 form side
// 2. A one-wrestler side is named by that wrestler; a bigger side takes the card's team name for
// its position.
std::vector<Side> SidesOf(const Game& g, std::size_t m, const MatchTypeInfo& info) {
  std::vector<Side> sides;
  int first = 1;
  for (int s = 0; s < info.SideCount(); ++s) {
    const int size = info.sides[static_cast<std::size_t>(s)];
    Side side;
    for (int k = 0; k < size; ++k) side.members.push_back(MatchParticipant(g, m, first + k));
    side.name = size == 1 ? side.members[0] : F(g, m, card::TeamName(s + 1));
    sides.push_back(std::move(side));
    first += size;
  }
  return sides;
}

// Puts commas between the names and "and" before the last one: {A} gives "A", {A, B} gives "A and
// B", {A, B, C} gives "A, B and C". An empty list gives an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}


// The feud a match between two feuding sides settles.
struct FeudHit {
  std::size_t slot = 0;  // 0: none
  int side = 0;          // the feud side that won: 1 or 2
};

// True when {a, b} and {x, y} are the same pair, in either order.
bool SameTeam(const std::string& a, const std::string& b, const std::string& x, const std::string& y) {
  return (a == x && b == y) || (a == y && b == x);
}

void Append(Game& g, std::size_t pos, const std::string& marker) { Set(g.maindata, pos, At(g.maindata, pos) + marker); }

// Finds the feud slots the match settles and marks each with how the match was fought; the last
// slot found gets the result.
FeudHit FindMatchFeud(Game& g, std::size_t m, bool singles, int winningSide) {
  FeudHit hit;
  const List& d = g.maindata;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    const std::string& w1 = At(d, md::FeudWrestler1(k));
    const std::string& w2 = At(d, md::FeudWrestler2(k));
    int side = 0;
    // A singles feud fits when its two wrestlers are participants 1 and 2, in either order; side
    // then says which feud wrestler is the participant numbered winningSide.
    if (singles) {
      if (At(d, md::FeudType(k)) != "Singles") continue;
      if (!SameTeam(w1, w2, MatchParticipant(g, m, 1), MatchParticipant(g, m, 2))) continue;
      const std::string& w = MatchParticipant(g, m, winningSide);
      if (w1 == w) side = 1;
      if (w2 == w) side = 2;
    } else {
      // A tag feud fits only when each feud team (wrestlers 1-2 and 3-4) equals one of the match's
      // teams, participants 1-2 (a) or 3-4 (b), in either order. The feud side is the feud team
      // matching the winning team; it stays 0 when neither does.
      if (At(d, md::FeudType(k)) != "Tag Team") continue;
      const std::string& w3 = At(d, md::FeudWrestler3(k));
      const std::string& w4 = At(d, md::FeudWrestler4(k));
      const std::string &a1 = MatchParticipant(g, m, 1), &a2 = MatchParticipant(g, m, 2);
      const std::string &b1 = MatchParticipant(g, m, 3), &b2 = MatchParticipant(g, m, 4);
      const bool s1a = SameTeam(w1, w2, a1, a2), s1b = SameTeam(w1, w2, b1, b2);
      const bool s2a = SameTeam(w3, w4, a1, a2), s2b = SameTeam(w3, w4, b1, b2);
      if (!(s1a || s1b) || !(s2a || s2b)) continue;
      const bool aWon = winningSide == 1;
      if (aWon ? s1a : s1b) side = 1;
      if (aWon ? s2a : s2b) side = 2;
    }
    hit = {k, side};
    // Each fitting slot is tagged: at heat "100", when the feud is cold, and when it is cold with
    // heat under 20. A cold feud at heat 15 gets both <COLDMAT> and <COLD20>.
    const std::string& heat = At(d, md::FeudHeat(k));
    const bool cold = At(d, md::FeudState(k)) == "Cold";
    if (heat == "100") Append(g, md::FeudTags(k), "<100MAT>");
    if (cold) Append(g, md::FeudTags(k), "<COLDMAT>");
    if (cold && Val(heat) < 20) Append(g, md::FeudTags(k), "<COLD20>");
  }
  return hit;
}

void RecordFeudResult(Game& g, std::size_t m, const FeudHit& hit) {
  // A fitting slot with side 0 skips the win counts but still gets the gap tags and the rating.
  if (hit.slot == 0) return;
  const std::size_t k = hit.slot;
  List& d = g.maindata;
  // A win count of "-" is left uncounted and leaves the last winner as it was.
  if (hit.side == 1 && At(d, md::FeudSide1Wins(k)) != "-") {
    Set(d, md::FeudSide1Wins(k), Str(IntVal(At(d, md::FeudSide1Wins(k))) + 1));
    Set(d, md::FeudLastWinner(k), "1");
  }
  if (hit.side == 2 && At(d, md::FeudSide2Wins(k)) != "-") {
    Set(d, md::FeudSide2Wins(k), Str(IntVal(At(d, md::FeudSide2Wins(k))) + 1));
    Set(d, md::FeudLastWinner(k), "2");
  }
  // A lead of three wins or more tags the trailing side: side 1 on 2 wins and side 2 on 5 gives
  // <S1DOWN>.
  const double one = Val(At(d, md::FeudSide1Wins(k))), two = Val(At(d, md::FeudSide2Wins(k)));
  if (two - one >= 3) Append(g, md::FeudTags(k), "<S1DOWN>");
  if (one - two >= 3) Append(g, md::FeudTags(k), "<S2DOWN>");
  // matchrating is indexed by slot, so the base is divided by the record size.
  const std::string& rating = g.show.matchrating[m / card::kRecordSize];
  Set(d, md::FeudRatingSum(k), StrNum(Val(At(d, md::FeudRatingSum(k))) + Val(rating)));
}

std::string BattleRoyalName(const std::string& stipulation) {
  if (stipulation == kTimedEntryVariant) return kTimedEntryVariant;
  if (stipulation == kExactCountVariant) return kExactCountVariant;
  return "Battle Royal";
}

// With an empty win/loss name table nothing is tallied. Otherwise the winner gets a win, and each
// entrant of the linked battle royal slot other than the winner gets a loss. With no linked slot,
// only the win is counted.
std::string BattleRoyalResult(Game& g, std::size_t m) {
  const std::string& w = F(g, m, card::Winner);
  const std::string line = w + " won the " + BattleRoyalName(F(g, m, card::Stipulation));
  if (g.WLNames.empty()) return line;
  TallyWinLoss(g, {w}, {});
  // The losers are this battle royal's own entrants, not the other slot's.
  const int slot = BattleRoyalSlotOfBase(g, m);
  if (slot < 0) return line;
  for (const EntrantRow& e : g.battleroyals.royals[static_cast<std::size_t>(slot)].entrants) {
    const std::string& name = e[entrant::Name];
    if (name == w) continue;
    TallyWinLoss(g, {}, {name});
  }
  return line;
}

}  // namespace

std::string MatchOfTheNight(const Game& g) {
  // The scan runs from slot 9 down to 0 and replaces the best only on a strictly higher rating, so
  // ratings of 80 at slots 2 and 5 pick slot 5.
  std::size_t best = 9;
  for (std::size_t s = 9; s-- > 0;)
    if (Val(g.show.matchrating[best]) < Val(g.show.matchrating[s])) best = s;
  const std::size_t m = best * card::kRecordSize;
  const std::string& type = F(g, m, card::Type);
  const MatchTypeInfo* info = FindMatchType(type);
  const std::string opening = "The match of the night was ";
  std::string who;
  if (type == "Battle Royal") {
    who = F(g, m, card::Winner) + " winning the " + BattleRoyalName(F(g, m, card::Stipulation));
  } else if (info) {
    std::vector<std::string> names;
    for (const Side& s : SidesOf(g, m, *info)) names.push_back(s.name);
    // The single wrestler of a handicap match is named before the pair.
    if (type == "2 on 1 Handicap Match") std::swap(names[0], names[1]);
    // Side names are joined with " vs ", as in "A vs B vs C".
    for (std::size_t i = 0; i < names.size(); ++i) who += (i ? " vs " : "") + names[i];
  }
  // An unknown type that is not a battle royal gives only the opening words, with no names and no
  // rating.
  if (who.empty() && !info) return opening;
  return opening + who + " with a match rating of " + g.show.matchrating[best] + "%.";
}

std::string RecordMatchResult(Game& g, std::size_t m) {
  const std::string& type = F(g, m, card::Type);
  if (type == "Battle Royal") return BattleRoyalResult(g, m);
  const MatchTypeInfo* info = FindMatchType(type);
  // An unknown type gives an empty line and records nothing.
  if (!info) return "";
  const std::vector<Side> sides = SidesOf(g, m, *info);
  const std::string& w = F(g, m, card::Winner);
  const bool singles = SinglesKind(type), tag = TagKind(type);
  FeudHit hit;
  bool searched = false;
  std::string line;
  // Every side whose name equals the winner is taken as the winning side, and the members of all
  // other sides are its losers. When no side matches, the line stays empty and nothing is tallied.
  for (std::size_t s = 0; s < sides.size(); ++s) {
    if (sides[s].name != w) continue;
    std::vector<std::string> others, winners = sides[s].members, losers;
    for (std::size_t o = 0; o < sides.size(); ++o) {
      if (o == s) continue;
      others.push_back(sides[o].name);
      losers.insert(losers.end(), sides[o].members.begin(), sides[o].members.end());
    }
    line = w + " defeated " + JoinNames(others);
    // With an empty win/loss name table, neither tallies nor feuds are recorded, but the line is
    // still built.
    if (g.WLNames.empty()) continue;
    TallyWinLoss(g, winners, losers);
    // The feud is searched for once, from the first winning side that finds one; after a miss,
    // searched stays false and a later side with the same name searches again.
    if ((singles || tag) && !searched) {
      hit = FindMatchFeud(g, m, singles, static_cast<int>(s) + 1);
      searched = hit.slot != 0;
    }
  }
  if (singles || tag) RecordFeudResult(g, m, hit);
  // The DQ suffix is added only for two-sided matches.
  if (sides.size() == 2 && F(g, m, card::WinType) == "DQ") line += " by DQ";
  return line;
}

void makeresultsscreen(Game& g) {
  ShowRun& r = g.run;
  const std::string& show = g.show.nextshowname;
  r.resultsHeading = show + " Results";
  // The history starts with the INFO line, so entry 1 holds the first match's heading or result
  // line; the first-show step at the end depends on this.
  r.ResultsHistory = {"<INFO> " + show + " (" + g.fulldate + ")"};
  r.results.assign(1, ResultsRow{});
  g.show.BestMatchEmailText = MatchOfTheNight(g);
  using Role = ResultsRow::Role;
  for (int n = 1; n <= card::kMatchCount; ++n) {
    const std::size_t m = card::MatchBase(n);
    const std::string& number = F(g, m, card::Number);
    // Slots with no number, or numbered above the show's match count, are left out of both the
    // grid and the history.
    if (number.empty() || IntVal(number) > g.show.numofmatches) continue;
    r.results.push_back({"- Match " + number + " -", Role::Plain, false});
    if (std::string heading = MatchTitleLine(g, m); !heading.empty()) {
      r.ResultsHistory.push_back("<HEADING> " + heading);
      r.results.push_back({heading, Role::Heading, true, 0, true});
    }
    ResultsRow result;
    result.fitted = true;
    // Only a known type records its result; an unknown one leaves an empty fitted row and no
    // history line.
    if (FindMatchType(F(g, m, card::Type))) {
      result.text = RecordMatchResult(g, m);
      r.ResultsHistory.push_back(result.text);
    }
    r.results.push_back(result);
    // Ratings are indexed by slot n - 1, not by the match's number text.
    const std::string rating = "Match Rating: " + g.show.matchrating[static_cast<std::size_t>(n - 1)] + "%";
    r.ResultsHistory.push_back(rating);
    r.results.push_back({rating, Role::Heading, false});
    r.results.push_back({});
  }
  r.ResultsHistory.push_back("<END>");
  // The stored overall rating is capped in place before it is shown.
  if (Val(r.OverallShowRating) > 100) r.OverallShowRating = "100";
  const std::string overall = "Overall Show Rating: " + RatingText(Val(r.OverallShowRating)) + "%";
  r.ResultsHistory.push_back(overall);
  r.results.push_back({overall, Role::Plain, true, 16});
  r.results.push_back({});
  // While the first show is pending ("N"), its first result line is kept: entry 2 when entry 1 is
  // a heading, otherwise entry 1. With no heading and an unknown type, entry 1 is the rating line.
  if (At(g.maindata, md::FirstShowPending) == "N") {
    const bool headed = At(r.ResultsHistory, 1).rfind("<HEADING>", 0) == 0;
    Set(g.maindata, md::FirstShowResult, At(r.ResultsHistory, headed ? 2 : 1));
  }
}

std::vector<int> ResultsRowLines(const std::vector<ResultsRow>& rows, TextMeasure& measure, double column) {
  std::vector<int> lines;
  lines.reserve(rows.size());
  for (const ResultsRow& row : rows)
    lines.push_back(row.fitted ? FittedLineCount(measure.TextWidthTwips(row.text), column) : 1);
  return lines;
}

// A column of zero or less gives one line. Both widths are rounded to whole twips. In a 13400
// column, width 5000 gives 0 + 1 = 1 line, 20100 gives 2 (1.5 rounded to even) + 1 = 3, 26800
// gives exactly 2, and width 0 gives 0.
int FittedLineCount(double width, double column) {
  if (column <= 0) return 1;
  const long long w = std::llround(width);
  const long long c = std::llround(column);
  long long lines = RoundEven(static_cast<double>(w) / static_cast<double>(c));
  if (w % c != 0) ++lines;
  return static_cast<int>(lines);
}

bool AppendResultsHistory(const GameFolder& folder, const List& block) {
  // The file is opened for appending in binary mode, so earlier blocks stay and each line ends
  // exactly with the CRLF written below.
  std::ofstream out(folder.Root() / kResultsHistoryFile, std::ios::binary | std::ios::app);
  if (!out) return false;
  for (const std::string& line : block) out << line << "\r\n";
  out.flush();
  // Any failed write shows in the stream state after the flush.
  return static_cast<bool>(out);
}

}  // namespace tb
