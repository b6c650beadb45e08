/*
 * Holds today's shows for the rival promotions and turns them into results. OtherFedsShows indexes
 * the roster by employer once. For each rival other than the player's, it picks today's weekly
 * slot or, at level 1 on weekends, a random house show. It scores the show from the roster or at
 * random, lists an attendance or rating in weeklytop10, and feeds the score back into momentum and
 * the slot's quality. Scoring also moves each worker's morale, so holding a show changes the
 * roster.
 */
#include "world/rival_shows.h"

#include <cmath>
#include <cstdio>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/text.h"

namespace tb {

RosterByEmployer IndexRosterByEmployer(const Game& g) {
  RosterByEmployer byEmployer;
  const Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) byEmployer[At(r.promotion, i)].push_back(i);
  return byEmployer;
}

std::string PlainDecimal(double value) {
  if (!std::isfinite(value)) return "0";
  const double a = std::fabs(value);
  // Counts the digits before the point so the figure keeps 15 significant digits: 1234.5 is
  // printed with 11 decimals, then trailing zeros and a bare point are trimmed to "1234.5".
  const int whole = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
  const int decimals = whole >= 15 ? 0 : 15 - whole;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

namespace {

struct Band { int atLeast, points; };

// Bands run from the highest threshold down; the first one reached gives the points, and none
// gives 0.
int Points(int value, std::initializer_list<Band> bands) {
  for (const Band& b : bands)
    if (value >= b.atLeast) return b.points;
  return 0;
}

int AverageBand(int avg) {
  // An average of 73 reaches the 70 band for 14 points; anything under 40 earns nothing.
  return Points(avg, {{90, 20}, {80, 18}, {75, 16}, {70, 14}, {60, 12}, {50, 10}, {40, 8}});
}

// The change of momentum and quality by score, for an A-Show, a B-Show and a house show.
int ScoreChange(int score, bool bShow) {
  static const int kA[] = {5, 4, 2, 0, -2, -4, -5};
  static const int kB[] = {3, 2, 1, 0, -1, -2, -3};
  // A score of 77 falls in band 2: +2 for an A-Show or house show, +1 for a B-Show.
  const int band = score >= 90 ? 0 : score >= 80 ? 1 : score >= 75 ? 2 : score >= 70 ? 3 : score >= 60 ? 4 : score >= 50 ? 5 : 6;
  return bShow ? kB[band] : kA[band];
}

// The weekly show's score from the roster; each worker's morale drifts on the way.
int RosterScore(Game& g, const std::vector<std::size_t>& workers, double minDraw, Rng& rng, int& rosterCount) {
  Roster& r = g.roster;
  int upper = 0, near = 0;
  long long abilitySum = 0, moraleSum = 0;
  rosterCount = 0;
  for (std::size_t i : workers) {
    ++rosterCount;
    const double pop = Val(At(r.pop, i));
    if (pop >= minDraw) ++upper;
    else if (pop >= minDraw - 15) ++near;
    abilitySum += IntVal(At(r.ent, i));
    const long long morale = IntVal(At(r.morale, i));
    moraleSum += morale;
    // The averages use each morale before its drift; the draw of 1 to 6 picks a change from -3 to
    // +3, clamped to 1..100.
    static const int kDrift[] = {-3, -1, -1, 1, 1, 3};
    Set(r.morale, i, Str(Clamp<long long>(morale + kDrift[rng.Draw(6) - 1], 1, 100)));
  }
  const int avgAbility = rosterCount ? static_cast<int>(abilitySum / rosterCount) : 0;
  const int avgMorale = rosterCount ? static_cast<int>(moraleSum / rosterCount) : 0;
  return RivalRosterPoints(rosterCount, upper, near, avgAbility, avgMorale);
}

void AddResult(Game& g, const std::string& category, const std::string& label, const std::string& value) {
  g.weeklytop10.push_back(category);
  g.weeklytop10.push_back(label);
  g.weeklytop10.push_back(value);
}

bool ListedThisWeek(const Game& g, const std::string& initials) {
  // Compared as plain text: initials holding pattern characters match only themselves.
  const std::string ending = ", " + initials + ")";
  for (const std::string& e : g.weeklytop10)
    if (e.size() >= ending.size() && e.compare(e.size() - ending.size(), ending.size(), ending) == 0) return true;
  return false;
}

}  // namespace

int RivalRosterPoints(int rosterCount, int upperCard, int nearCard, int averageAbility, int averageMorale) {
  // Example: 22 workers give 6, 5 upper-card workers 20, 9 near-card workers 14, average ability
  // 73 gives 14 and morale 55 gives 10, 64 in all.
  return Points(rosterCount, {{31, 10}, {26, 8}, {21, 6}, {16, 4}, {11, 2}, {6, 1}}) +
         Points(upperCard, {{8, 25}, {6, 23}, {5, 20}, {4, 15}, {3, 12}, {2, 8}, {1, 4}}) +
         Points(nearCard, {{16, 20}, {13, 18}, {10, 16}, {8, 14}, {6, 12}, {4, 10}, {2, 8}}) +
         AverageBand(averageAbility) + AverageBand(averageMorale);
}

void OtherFedsShows(Game& g, Rng& rng) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const std::string& today = g.date.day;
  const bool oldRatings = Val(g.date.year) < 2014;
  const RosterByEmployer byEmployer = IndexRosterByEmployer(g);
  static const std::vector<std::size_t> kNobody;
  List& p = g.promotions;
  for (std::size_t b = 0; b + kPromotionStride <= p.size(); b += kPromotionStride) {
    const std::string initials = p[b + prom::Initials];
    if (initials.empty() || initials == own) continue;
    const std::string level = p[b + prom::Level];

    std::size_t slot = 0;  // 0 = no weekly show
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
      if (p[b + prom::SlotDay(k)] == today && !p[b + prom::SlotName(k)].empty()) slot = k;
    bool houseShow = false;
    if (level == "1" && (today == "Friday" || today == "Saturday" || today == "Sunday"))
      houseShow = rng.Draw(6) == 6;
    // A level-1 rival already listed this week holds nothing more, after the house-show draw has
    // been made.
    if (level == "1" && ListedThisWeek(g, initials)) continue;
    if (houseShow) slot = 0;
    if (!houseShow && slot == 0) continue;

    auto found = byEmployer.find(initials);
    const std::vector<std::size_t>& workers = found == byEmployer.end() ? kNobody : found->second;
    int rosterCount = 0;
    // A house show scores 65 to 94 at random, and its rosterCount stays 0.
    int score = houseShow ? 64 + rng.Draw(31)
                          : RosterScore(g, workers, Val(p[b + prom::MinDraw]), rng, rosterCount);
    const int nudge = rng.Draw(10);
    // Draws 1 to 5 subtract 1 to 5; draws 6 to 10 add 1 to 5.
    score += nudge <= 5 ? -nudge : nudge - 5;
    score = Clamp(score, 10, 95);
    const double share = score / 100.0;

    const bool level1to3 = level == "1" || level == "2" || level == "3";
    if (houseShow) {
      // A promotion without workers has nobody to send on the road.
      if (level1to3 && !workers.empty())
        AddResult(g, "Attendance", "House Show (" + today + ", " + initials + ")",
                  Str(static_cast<long long>(std::floor(share * Val(p[b + prom::HouseAttendance]))) + 50));
    } else {
      const std::string& type = p[b + prom::SlotType(slot)];
      const std::string label = p[b + prom::SlotName(slot)] + " (" + today + ", " + initials + ")";
      // PPV slots and shows with no roster list nothing, but their score still changes momentum
      // and quality below.
      if (type != "PPV" && rosterCount > 0) {
        if (level1to3) {
          // Attendance is the score's share of the base: a score of 50 on a base of 1000 lists 650
          // (500 plus 150).
          const double base = Val(p[b + (type == "House" ? prom::HouseAttendance : prom::TVAttendance)]);
          if (type == "House" || type == "TV")
            AddResult(g, "Attendance", label, Str(static_cast<long long>(std::floor(share * base)) + 150));
        } else if (type == "TV" && p[b + prom::TVDeal] == "National") {
          const double viewers = Val(p[b + prom::SlotViewers(slot)]);
          AddResult(g, "TV Rating", label,
                    oldRatings ? StrNum(std::floor(share * viewers) / 100.0) : PlainDecimal(share * viewers * 10000));
        }
      }
    }

    // Slots 3 and 4 use the B-Show table; slots 1 and 2 and house shows (slot 0) use the A-Show
    // table.
    const int change = ScoreChange(score, slot >= 3);
    ChangeMomentum(g, b, change, "The weekly show's score");
    if (!houseShow) {
      const std::size_t q = b + prom::SlotQuality(slot);
      Set(p, q, Str(Clamp<long long>(IntVal(p[q]) + change, 1, 100)));
    }
  }
}

}  // namespace tb
