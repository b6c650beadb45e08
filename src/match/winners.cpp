/*
 * Picks winners for the card's matches whose winner is "Auto". choosewinner scores each
 * participant with ScoreParticipants, groups the scores by the kind of match and ranks the sides
 * best first with RankSides. It then draws the winning row with TwoSidedWinnerRow or
 * MultiWayWinnerRow, whose odds favour the top side more as the score gap grows. Handicap and
 * intergender matches use fixed thresholds, and battle royals draw among their most popular
 * eligible entrants. Every draw comes from the one Rng passed in, so the order of the matches
 * decides which draw each match gets.
 */
#include "match/winners.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/battle_royal_slot.h"
#include "data/card.h"
#include "data/game.h"
#include "world/championship.h"

namespace tb {

namespace {

namespace ch = championships;

// Rows' cumulative upper draws per band (gaps 0-4, 5-9, 10-14, 15-19, 20+); the last is N.
constexpr std::array<std::array<int, 6>, 5> kThreeSides{{{1, 2, 3}, {3, 5, 6}, {6, 9, 10}, {10, 15, 16}, {25, 37, 38}}};
// Rows are 6 wide, but only the first `sides` entries are read. In band 0 every row is equally
// likely: with 4 sides, draws 1, 2, 3 and 4 give rows 0 to 3.
constexpr std::array<std::array<int, 6>, 5> kFourSides{
    {{1, 2, 3, 4}, {4, 7, 9, 10}, {6, 10, 12, 13}, {10, 17, 21, 22}, {25, 43, 51, 52}}};
constexpr std::array<std::array<int, 6>, 5> kSixSides{{{1, 2, 3, 4, 5, 6},
                                                       {6, 11, 15, 18, 20, 21},
                                                       {12, 22, 30, 36, 39, 40},
                                                       {20, 37, 50, 59, 64, 65},
                                                       {30, 55, 75, 90, 98, 99}}};

// Any gap below 5, including a negative one, is band 0; a gap of 20 or more is band 4.
int Band(int gap) { return gap < 5 ? 0 : gap < 10 ? 1 : gap < 15 ? 2 : gap < 20 ? 3 : 4; }

// Rounds toward minus infinity: a sum of 7 over 2 gives 3, and a sum of -3 over 2 gives -2.
int FloorAverage(int sum, int m) { return static_cast<int>(std::floor(static_cast<double>(sum) / m)); }

// Sides of m wrestlers for two-sided kinds; 0 for a kind decided elsewhere.
int SideSize(const std::string& type) {
  if (SameGenderSingles(type)) return 1;
  if (TagKind(type)) return 2;
  if (type == "6 Man Tag" || type == "Women's 6 Person Tag" || type == "Intergender 6 Person Tag") return 3;
  if (type == "8 Man Tag" || type == "Women's 8 Person Tag") return 4;
  if (type == "10 Man Tag" || type == "Women's 10 Person Tag") return 5;
  return 0;
}

// Multi-way kinds: number of sides and whether a side is a pair.
struct MultiWay {
  int sides = 0;
  bool pairs = false;
};
MultiWay MultiWayOf(const std::string& type) {
  if (type == "Triple Threat" || type == "Women's Triple Threat") return {3, false};
  if (type == "3 Way Tag Team" || type == "Women's 3 Way Tag Team") return {3, true};
  if (type == "4 Way" || type == "Women's 4 Way") return {4, false};
  if (type == "4 Way Tag Team" || type == "Women's 4 Way Tag Team") return {4, true};
  if (type == "6 Way" || type == "Women's 6 Way") return {6, false};
  return {};
}

const std::string& M(const Game& g, std::size_t b, std::size_t f) { return At(g.matches, b + f); }

}  // namespace

// Highest score first; the sort is stable, so tied sides keep card order and the earlier one takes
// the favoured row.
void RankSides(std::vector<RankedSide>& sides) {
  std::stable_sort(sides.begin(), sides.end(), [](const RankedSide& a, const RankedSide& b) { return a.score > b.score; });
}

// Row 0, the higher score, wins unless the draw equals n. n grows with the band, from 2 for gaps
// under 5 to 26 for gaps of 20 or more.
int TwoSidedWinnerRow(int gap, Rng& rng) {
  static constexpr std::array<int, 5> kDraws{2, 4, 7, 11, 26};
  const int n = kDraws[static_cast<std::size_t>(Band(gap))];
  return rng.Draw(n) < n ? 0 : 1;
}

// The first row whose cumulative bound r does not exceed wins. In the three-side top band, draws
// up to 25 give row 0, 26 to 37 give row 1 and 38 gives row 2.
int MultiWayWinnerRow(int sides, int gap, Rng& rng) {
  const auto& table = sides == 3 ? kThreeSides : sides == 4 ? kFourSides : kSixSides;
  const auto& runs = table[static_cast<std::size_t>(Band(gap))];
  const int r = rng.Draw(runs[static_cast<std::size_t>(sides - 1)]);
  for (int row = 0; row < sides; ++row)
    if (r <= runs[static_cast<std::size_t>(row)]) return row;
  return sides - 1;
}

// Scores by participant slot 1-10: the wrestler's roster popularity, minus 10 for a Non-Worker,
// plus 5 for each record of the title at stake that the wrestler holds under its TYP tag. Slots
// naming no roster wrestler stay 0.
std::array<int, 10> ScoreParticipants(const Game& g, std::size_t b) {
  std::array<int, 10> score{};
  const std::string& title = M(g, b, card::Title);
  const List& names = g.roster.names;
  for (std::size_t w = 0; w < names.size(); ++w) {
    bool named = false;
    for (int k = 1; k <= 10 && !named; ++k) named = !names[w].empty() && M(g, b, card::Participant(k)) == names[w];
    if (!named) continue;
    int s = static_cast<int>(IntVal(At(g.roster.pop, w)));
    if (At(g.roster.ringstyle, w) == "Non-Worker") s -= 10;
    if (title != "None") {
      const List& ts = g.Championships;
      for (std::size_t c = 0; c + ch::kStride <= ts.size(); c += ch::kStride) {
        if (ts[c + ch::Name] != title) continue;
        const std::string& tags = ts[c + ch::Tags];
        const auto holds = [&](std::size_t f) { return ts[c + f] == names[w]; };
        bool holder = false;
        if (Contains(tags, "<TYP=SING>")) holder = holds(ch::Holder);
        else if (Contains(tags, "<TYP=TAG>")) holder = holds(ch::HolderMember1) || holds(ch::HolderMember2);
        else if (Contains(tags, "<TYP=TRIO>"))
          holder = holds(ch::HolderMember1) || holds(ch::HolderMember2) || holds(ch::HolderMember3);
        if (holder) s += 5;
      }
    }
    for (int k = 1; k <= 10; ++k)
      if (M(g, b, card::Participant(k)) == names[w]) score[static_cast<std::size_t>(k - 1)] = s;
  }
  return score;
}

// Sorts the slot's stored entrants by popularity, highest first, in place. The winner is drawn
// from the first N pool entries. N comes from a threshold lowered from 90 in steps of 5 and is
// capped at the pool size; once the threshold drops below the lowest candidate's popularity, the
// whole pool is eligible.
std::string BattleRoyalAutoWinner(Game& g, int slot, Rng& rng) {
  auto& rows = g.battleroyals.royals[static_cast<std::size_t>(slot)].entrants;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const EntrantRow& a, const EntrantRow& b) { return Val(a[entrant::Pop]) > Val(b[entrant::Pop]); });
  // The named runner-up cannot also win; the pool is counted among those who can.
  const std::vector<std::size_t> pool = AutoWinnerCandidates(g, slot);
  if (pool.empty()) return "";
  const int count = static_cast<int>(pool.size());
  double lowest = Val(rows[pool.back()][entrant::Pop]);
  int N = 0;
  double T = 90;
  while (N < 4 && N < count) {
    if (T < lowest) {
      N = count;
      break;
    }
    for (std::size_t i : pool)
      if (Val(rows[i][entrant::Pop]) >= T) ++N;
    if (N < 4) T -= 5;
  }
  N = std::min(N, count);
  return rows[pool[static_cast<std::size_t>(rng.Draw(N) - 1)]][entrant::Name];
}

void choosewinner(Game& g, Rng& rng) {
  for (int n = 1; n <= card::kMatchCount; ++n) {
    const std::size_t b = card::MatchBase(n);
    if (M(g, b, card::Number).empty()) continue;
    // A win type of "Auto" becomes "Normal" in every numbered match, even one whose winner is
    // already set.
    if (M(g, b, card::WinType) == "Auto") Set(g.matches, b + card::WinType, "Normal");
    // If no kind below yields a name, the winner stays "Auto" while the win type is already
    // "Normal".
    if (M(g, b, card::Winner) != "Auto") continue;
    Set(g.matches, b + card::WinType, "Normal");

    std::array<int, 10> s = ScoreParticipants(g, b);
    const auto P = [&](int k) { return M(g, b, card::Participant(k)); };
    const auto score = [&](int k) { return s[static_cast<std::size_t>(k - 1)]; };
    const std::string type = M(g, b, card::Type);
    std::string winner;

    if (const int m = SideSize(type); m > 0) {
      int s1 = 0, s2 = 0;
      // Side 1 is participants 1..m and side 2 is m+1..2m, each scored by its floored average.
      // Singles scores of 70 and 58 give a gap of 12, which is band 2, so the first wrestler wins
      // unless the draw is 7.
      for (int k = 1; k <= m; ++k) s1 += score(k), s2 += score(m + k);
      std::vector<RankedSide> sides{{m == 1 ? P(1) : M(g, b, card::TeamName(1)), FloorAverage(s1, m)},
                                    {m == 1 ? P(2) : M(g, b, card::TeamName(2)), FloorAverage(s2, m)}};
      RankSides(sides);
      winner = sides[static_cast<std::size_t>(TwoSidedWinnerRow(sides[0].score - sides[1].score, rng))].name;
    } else if (const MultiWay mw = MultiWayOf(type); mw.sides > 0) {
      std::vector<RankedSide> sides;
      // Pairs are participants 2k-1 and 2k under team name k. The gap is best minus worst, not
      // best minus second.
      for (int k = 1; k <= mw.sides; ++k)
        sides.push_back(mw.pairs ? RankedSide{M(g, b, card::TeamName(k)), FloorAverage(score(2 * k - 1) + score(2 * k), 2)}
                                 : RankedSide{P(k), score(k)});
      RankSides(sides);
      const int gap = sides.front().score - sides.back().score;
      winner = sides[static_cast<std::size_t>(MultiWayWinnerRow(mw.sides, gap, rng))].name;
    } else if (type == "2 on 1 Handicap Match") {
      // d is the pair's total less the single wrestler's score; the pair's chance rises with d
      // across the thresholds 60, 70 and 80.
      const int d = score(1) + score(2) - score(3);
      bool pair;
      if (d <= 60) pair = rng.Draw(10) >= 8;
      else if (d <= 70) pair = rng.Draw(10) >= 5;
      else if (d <= 80) pair = rng.Draw(10) >= 3;
      else pair = rng.Draw(21) >= 2;
      winner = pair ? M(g, b, card::TeamName(1)) : P(3);
    } else if (type == "Intergender Match") {
      const int d = score(1) - score(2);
      bool first;
      // A lead of 10 or more for the first-listed wrestler always wins; smaller leads and deficits
      // are drawn.
      if (d >= 10) first = true;
      else if (d >= 0) first = rng.Draw(10) >= 2;
      else first = rng.Draw(10) >= 4;
      winner = first ? P(1) : P(2);
    } else if (type == "Battle Royal") {
      // A battle royal is linked to its slot by the text of its record base, stored in
      // BattleRoyalNum1 or BattleRoyalNum2.
      const std::string key = Str(static_cast<long long>(b));
      if (g.show.BattleRoyalNum1 == key) winner = BattleRoyalAutoWinner(g, 0, rng);
      if (g.show.BattleRoyalNum2 == key) winner = BattleRoyalAutoWinner(g, 1, rng);
    }
    if (!winner.empty()) Set(g.matches, b + card::Winner, winner);
  }
}

}  // namespace tb
