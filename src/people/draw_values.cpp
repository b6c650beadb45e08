#include "people/draw_values.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

namespace {

// Rule A: a worker outside the player's promotion drifts with his morale. A morale of exactly
// 90 counts as high.
long long MoraleDrift(const Roster& r, std::size_t i, long long pop) {
  const std::string& gender = At(r.gender, i);
  const bool male = gender == "Male";
  if (!male && gender != "Female") return pop;
  const std::string& retire = At(r.retire, i);
  if (At(r.ringstyle, i) == "Non-Worker" || retire == "D" || retire == "R") return pop;
  const long long ceiling = male ? 97 : 84;
  if (pop >= ceiling) return pop;
  const double morale = Val(At(r.morale, i));
  if (morale > 80 && morale < 90) ++pop;
  if (morale >= 90) {
    // Each band tests what the bands before it left.
    if (pop < 60) pop += 4;
    if (pop >= 60 && pop < 70) pop += 3;
    if (pop >= 70 && pop < 80) pop += 2;
    if (male) {
      if (pop >= 80 && pop < 90) pop += 1;
      if (pop >= 90 && IntVal(At(r.charisma, i)) >= 80 && IntVal(At(r.micskills, i)) >= 80) pop += 1;
    } else if (pop >= 80 && pop < 84) {
      pop += 1;
    }
  }
  if (morale < 40 && pop > 20) --pop;
  return pop;
}

// "2", "1" or 0 (no grade): the worker's own talking, else his manager's mic skills.
int TalkingGrade(const Roster& r, std::size_t i, const NameIndex& names) {
  const double charisma = Val(At(r.charisma, i)), mic = Val(At(r.micskills, i));
  const auto fair = [](double v) { return v > 80 && v <= 90; };
  if (fair(charisma) || fair(mic)) return 1;
  if (charisma > 90 || mic > 90) return 2;
  const std::string& manager = At(r.manager, i);
  if (manager == "no") return 0;
  auto m = names.Find(manager);
  if (!m) return 0;
  const double managerMic = Val(At(r.micskills, *m));
  return managerMic > 90 ? 2 : (managerMic > 80 ? 1 : 0);
}

// Rule B: one win/loss row's momentum moves a worker of the player's promotion.
long long MomentumDrift(long long pop, double momentum, int grade, long long ceiling, long long floor, Rng& rng) {
  const auto chance = [&](int n) { return rng.Draw(n) == 1 ? 1 : 0; };
  if (momentum >= 80 && momentum < 90 && pop < ceiling) {
    pop += grade == 2 ? 1 : chance(grade == 1 ? 2 : 5);
  } else if (momentum >= 90 && pop < ceiling) {
    static constexpr int kStep[3][3] = {{2, 3, 4}, {1, 2, 3}, {0, 1, 2}};  // [band][grade]; 0: a chance
    const int band = pop < 60 ? 0 : (pop < 80 ? 1 : (pop < 90 ? 2 : 3));
    if (band < 3 && kStep[band][grade] > 0) pop += kStep[band][grade];
    else if (band == 2) pop += chance(3);                                  // no grade, 80..89
    else pop += grade == 2 ? 1 : chance(grade == 1 ? 3 : 6);               // 90 or more
  } else if (momentum < 40 && pop > floor) {
    --pop;
  }
  return pop > 99 ? 99 : pop;
}

}  // namespace

void changedrawvalues(Game& g, Rng& rng) {
  Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  // The player's level sets the ceiling and floor of rule B; a level outside "1".."6" moves
  // nobody of the player's (only the upper bound of 99 applies).
  static constexpr long long kCeiling[] = {75, 80, 85, 90, 95, 99}, kFloor[] = {10, 15, 20, 25, 30, 35};
  long long ceiling = 0, floor = -1;
  bool knownLevel = false;
  if (auto b = PlayerRecord(g)) {
    const std::string& level = g.promotions[*b + prom::Level];
    if (level.size() == 1 && level[0] >= '1' && level[0] <= '6') {
      ceiling = kCeiling[level[0] - '1'];
      floor = kFloor[level[0] - '1'];
      knownLevel = true;
    }
  }
  const NameIndex names(r);
  std::unordered_map<std::string_view, std::vector<std::size_t>> rows;
  for (std::size_t k = 0; k < g.WLNames.size(); ++k) rows[g.WLNames[k]].push_back(k);

  for (std::size_t i = 0; i < r.size(); ++i) {
    const long long before = IntVal(At(r.pop, i));
    long long pop = before;
    if (At(r.promotion, i) != own) {
      pop = Clamp(MoraleDrift(r, i, pop), 10LL, 99LL);
    } else {
      auto it = rows.find(std::string_view(r.names[i]));
      if (it == rows.end()) continue;  // no win/loss row: left as stored
      const int grade = TalkingGrade(r, i, names);
      for (std::size_t k : it->second) {
        const double momentum = Val(At(g.momentum, k));
        pop = knownLevel ? MomentumDrift(pop, momentum, grade, ceiling, floor, rng) : std::min(pop, 99LL);
      }
    }
    if (pop != before) Set(r.pop, i, Str(pop));
  }
}

}  // namespace tb
