#include "match/match_stats.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "data/card.h"
#include "data/championship.h"
#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/stipulations.h"
#include "match/injuries.h"
#include "world/championship.h"

namespace tb {

namespace {

namespace ch = championships;
constexpr const char* kBattleRoyal = "Battle Royal";

// The roster workers named by the match's participant places, in roster order, each once.
std::vector<std::size_t> Participants(const Game& g, std::size_t b) {
  std::vector<std::string_view> wanted;
  for (int k = 1; k <= 10; ++k)
    if (const std::string& p = At(g.matches, b + card::Participant(k)); !p.empty()) wanted.push_back(p);
  std::vector<std::size_t> found;
  if (wanted.empty()) return found;
  const List& names = g.roster.names;
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::string_view p : wanted)
      if (names[i] == p) {
        found.push_back(i);
        break;
      }
  return found;
}

// The heat of every feud slot the match continues, in slot order.
void FeudHeat(const Game& g, std::size_t b, int& matchHeat, CardTotals& t) {
  const std::string& type = At(g.matches, b + card::Type);
  const bool singles = type == "Singles" || type == "Women's Match";
  const bool tag = type == "Tag Team" || type == "Women's Tag Team";
  if (!singles && !tag) return;
  std::array<std::string, 4> p;
  for (int k = 1; k <= 4; ++k) p[static_cast<std::size_t>(k - 1)] = At(g.matches, b + card::Participant(k));
  const List& m = g.maindata;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    const std::string& w1 = At(m, md::FeudWrestler1(k));
    const std::string& w2 = At(m, md::FeudWrestler2(k));
    bool continued = false;
    if (singles) {
      continued = (w1 == p[0] && w2 == p[1]) || (w1 == p[1] && w2 == p[0] && At(m, md::FeudType(k)) == "Singles");
    } else if (At(m, md::FeudType(k)) == "Tag Team") {
      continued = true;
      for (std::size_t f : {md::FeudWrestler1(k), md::FeudWrestler2(k), md::FeudWrestler3(k), md::FeudWrestler4(k)})
        continued = continued && std::find(p.begin(), p.end(), At(m, f)) != p.end();
    }
    if (!continued) continue;
    const double heat = Val(At(m, md::FeudHeat(k)));
    matchHeat = static_cast<int>(RoundEven(heat));
    t.TotalFeudHeat = static_cast<int>(RoundEven(t.TotalFeudHeat + heat));
  }
}

// 1-3: the participants' averages (sums for a battle royal, whose entrants count instead) and
// their star power.
MatchAverages ParticipantAverages(const Game& g, const std::vector<std::size_t>& who, bool battleRoyal, int M,
                                  CardTotals& t) {
  const Roster& ros = g.roster;
  MatchAverages a;
  for (std::size_t w : who) {
    const double pop = Val(At(ros.pop, w));
    a.ent += Val(At(ros.ent, w));
    a.morale += Val(At(ros.morale, w));
    a.cond += Val(At(ros.cond, w));
    a.charisma += Val(At(ros.charisma, w));
    a.hardcore += Val(At(ros.hardcore, w));
    a.pop += pop;
    if (pop > M - 5) t.StarPower += 20;
    else if (pop >= M - 12) t.StarPower += 5;
  }
  if (!battleRoyal && !who.empty()) {
    const double c = static_cast<double>(who.size());
    a = {a.pop / c, a.ent / c, a.morale / c, a.cond / c, a.charisma / c, a.hardcore / c};
    t.TotalMatchAvgPop += a.pop;
  }
  return a;
}

// 4: a battle royal's averages from its entrants as booked, and their star power.
MatchAverages BattleRoyalAverages(const Game& g, std::size_t b, int M, CardTotals& t) {
  double P = 0, E = 0;
  const std::string key = Str(static_cast<long long>(b));
  for (int s = 0; s < 2; ++s) {
    if ((s == 0 ? g.show.BattleRoyalNum1 : g.show.BattleRoyalNum2) != key) continue;
    const auto& rows = g.battleroyals.royals[static_cast<std::size_t>(s)].entrants;
    for (const EntrantRow& row : rows) {
      const double p = Val(row[entrant::Pop]);
      if (p >= M) t.StarPower += 10;
      else if (p >= M - 10) t.StarPower += 3;
      P += p;
      E += Val(row[entrant::Ent]);
    }
    if (!rows.empty()) {
      P = std::floor(P / static_cast<double>(rows.size()));
      E = std::floor(E / static_cast<double>(rows.size()));
    }
  }
  t.TotalMatchAvgPop += P;
  return {P, E, 75, 75, 75, 75};
}

// What the match's last stipulation row gives the rating and the draw bonus.
struct StipulationFigures {
  int draw = 0, bonus = 0;
};

// 5: every stipulation row of the match, worn as it is used: its appeal, the skills it rules
// out, and the condition it costs the participants, with the injuries it may bring.
StipulationFigures PlayStipulations(Game& g, Rng& rng, std::size_t b, const std::string& type,
                                    const std::vector<std::size_t>& who, MatchAverages& a, CardTotals& t) {
  StipulationFigures f;
  Roster& ros = g.roster;
  const std::string& stip = At(g.matches, b + card::Stipulation);
  List& st = g.stipulations;
  for (std::size_t r = 0; r + stipulations::kStride <= st.size(); r += stipulations::kStride) {
    if (st[r + stipulations::MatchType].empty() || st[r + stipulations::MatchType] != type ||
        st[r + stipulations::Name] != stip)
      continue;
    const double draw = Val(st[r + stipulations::Draw]);
    const double bonus = Val(st[r + stipulations::RatingBonus]);
    t.TotalStipDraw += draw;
    f.draw = static_cast<int>(RoundEven(draw));
    f.bonus = static_cast<int>(RoundEven(bonus));
    t.TotalStipRatingBonus = static_cast<int>(RoundEven(t.TotalStipRatingBonus + bonus));
    const std::string& rule = st[r + stipulations::SkillRule];
    if (rule == "Yes") a.ent = 0;
    else if (rule == "No") a.hardcore = 0;
    else if (rule == "Both") a.ent /= 2, a.hardcore /= 2;
    WearStipulation(st, r);

    const double D = Val(st[r + stipulations::Danger]);
    for (std::size_t w : who) {
      const double Y = Val(At(ros.retire, w));
      double loss = std::floor(D / 2 * (35 - Y) / 9);
      if (loss > 12) loss = 12;
      // Kept within the ranged field's 10..100 whichever way the loss goes.
      const double c = Clamp(Val(At(ros.cond, w)) - loss, 10.0, 100.0);
      Set(ros.cond, w, StrNum(c));
      double odds = 140 - D - (30 - Y) - (85 - c);
      if (odds < 2) odds = 2;
      if (rng.Draw(static_cast<int>(odds)) == 1) createinjury(g, rng, w);
    }
  }
  return f;
}

// 9: the title at stake gains or loses prestige by the rating and counts a defence; its value
// before the change, nullopt when no title record is at stake.
std::optional<double> PlayTitleAtStake(Game& g, std::size_t b, double R, CardTotals& t) {
  std::optional<double> V;
  const std::string& title = At(g.matches, b + card::Title);
  if (title == "None") return V;
  ++t.TitleMatchCount;
  List& ts = g.Championships;
  for (std::size_t c = 0; c + ch::kStride <= ts.size(); c += ch::kStride) {
    if (ts[c + ch::Name] != title) continue;
    const double v = Val(ts[c + ch::Value]);
    V = v;
    t.TotalTitleValue += v;
    if (ts[c + ch::Holder] != "Vacant") ts[c + ch::Defences] = Str(IntVal(ts[c + ch::Defences]) + 1);
    // Any title match keeps the value within 1-100: a title at 0 comes back to 1.
    FigureParts parts(ShowCause(g.show, "title match"));
    if (R >= 90) parts.Add(2, "title match rated 90 or more");
    if (R < 70) parts.Add(-2, "title match rated under 70");
    AddToTitleValue(g, c, v, parts);
  }
  return V;
}

int BandOf(double x, std::initializer_list<std::pair<double, int>> bands) {
  for (const auto& [from, value] : bands)
    if (x >= from) return value;
  return 0;
}

}  // namespace

long long RoundEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

int AverageBonus(double a) {
  if (a < 50) return 0;
  return Clamp(static_cast<int>(std::floor((a - 50) / 5)) + 1, 1, 10);
}

double MatchRating(const MatchAverages& a, int stipRatingBonus, int feudHeat, bool dq, Rng& rng) {
  double r = 0.65 * (a.ent + a.hardcore);
  r += stipRatingBonus / 10.0;
  r += feudHeat / 10.0;
  r += a.charisma / 10.0;
  r += AverageBonus(a.morale);
  r += a.cond < 50 ? -(60 - a.cond) : AverageBonus(a.cond);
  if (dq) r -= 8;
  if (r < 1) r = 1;
  if (r > 100) r = rng.Draw(4) == 1 ? 100 : 99;
  return r;
}

int DrawBonus(bool mainTable, double A, int M, const double* V, int S) {
  int bonus;
  if (mainTable) {
    bonus = BandOf(A, {{M + 5, 17}, {M, 15}, {M - 5, 13}, {M - 10, 8}, {M - 15, 2}, {M - 20, 1}});
    if (V) bonus += BandOf(*V, {{90, 5}, {85, 3}, {80, 1}});
    bonus += BandOf(S, {{90, 5}, {80, 4}, {70, 3}, {60, 2}, {50, 1}});
  } else {
    bonus = BandOf(A, {{M - 5, 17}, {M - 10, 15}, {M - 15, 13}, {M - 20, 10}, {M - 25, 5}, {M - 30, 2}});
    if (V) bonus += BandOf(*V, {{85, 5}, {80, 3}, {75, 1}});
    bonus += BandOf(S, {{70, 5}, {60, 3}, {50, 1}});
  }
  return bonus > 17 ? 17 : bonus;
}

CardTotals matchstats(Game& g, Rng& rng) {
  CardTotals t;
  std::string level;
  if (auto r = PlayerRecord(g)) {
    t.PromMinDraw = static_cast<int>(RoundEven(Val(At(g.promotions, *r + prom::MinDraw))));
    level = At(g.promotions, *r + prom::Level);
  }
  const int M = t.PromMinDraw;
  const std::string& showType = g.show.nextshowtype;
  const bool mainTable = showType == kBigShow || showType == kPrimaryShow || (showType == kHouseShow && level == "1");

  for (int n = 1; n <= card::kMatchCount; ++n) {
    const std::size_t b = card::MatchBase(n);
    if (At(g.matches, b + card::Number).empty()) continue;
    const std::string type = At(g.matches, b + card::Type);
    const bool battleRoyal = type == kBattleRoyal;

    // 1-3: participants, star power and averages.
    const std::vector<std::size_t> who = Participants(g, b);
    MatchAverages a = ParticipantAverages(g, who, battleRoyal, M, t);
    // 4: a battle royal is judged by its entrants as booked.
    if (battleRoyal) a = BattleRoyalAverages(g, b, M, t);
    // 5: every stipulation row of the match, worn as it is used.
    const StipulationFigures stip = PlayStipulations(g, rng, b, type, who, a, t);

    // 6-8: feud heat, star power cap, the rating.
    int feudHeat = 0;
    FeudHeat(g, b, feudHeat, t);
    if (t.StarPower > 100) t.StarPower = 100;
    const double R = MatchRating(a, stip.bonus, feudHeat, At(g.matches, b + card::WinType) == "DQ", rng);

    // 9: the title at stake gains or loses prestige and counts a defence.
    const std::optional<double> V = PlayTitleAtStake(g, b, R, t);

    // 10-11: the draw bonus (the last match's stays) and the stored rating.
    t.MainEventDrawBonus = DrawBonus(mainTable, a.pop, M, V ? &*V : nullptr, stip.draw);
    if (!battleRoyal) g.show.matchrating[static_cast<std::size_t>(n - 1)] = Str(static_cast<long long>(std::floor(R)));
  }
  return t;
}

}  // namespace tb
