#include "calendar/end_of_day.h"

#include <string>
#include <unordered_map>

#include "calendar/calendar.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "world/fired.h"
#include "world/monthly_money.h"

namespace tb {

namespace {

// Members of each group (tag team or stable) on the player's roster; "no" is no group.
void DissolveSmallGroups(Game& g, List& groupOf, std::size_t minimum) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& promotion = g.roster.promotion;
  std::unordered_map<std::string, std::size_t> members;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (At(promotion, i) == own && At(groupOf, i) != "no") ++members[At(groupOf, i)];
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (At(promotion, i) == own && At(groupOf, i) != "no" && members[At(groupOf, i)] < minimum) Set(groupOf, i, "no");
}

constexpr std::size_t kPromrelStride = 12;
constexpr std::size_t kMonthCount1 = 6, kMonthCount2 = 7, kBUsedCount = 8, kBUsedNames = 9, kAUsedCount = 10,
                      kAUsedNames = 11;

// The level's debt limit.
struct LevelFigures { long long debtLimit; };
constexpr LevelFigures kLevels[] = {{-50000}, {-100000}, {-250000}, {-500000}, {-1000000}, {-2000000}};

const LevelFigures* FiguresOf(const std::string& level) {
  if (level.size() != 1 || level[0] < '1' || level[0] > '6') return nullptr;
  return &kLevels[level[0] - '1'];
}

}  // namespace

void tagteamcleanup(Game& g) { DissolveSmallGroups(g, g.roster.tagteam, 2); }
void stablecleanup(Game& g) { DissolveSmallGroups(g, g.roster.stable, 3); }

void promrelreset(Game& g) {
  List& p = g.promrel;
  for (std::size_t b = 0; b + kPromrelStride <= p.size(); b += kPromrelStride) {
    p[b + kBUsedCount] = "0";
    p[b + kBUsedNames] = "-";
    p[b + kAUsedCount] = "0";
    p[b + kAUsedNames] = "-";
    p[b + kMonthCount1] = Str(IntVal(p[b + kMonthCount1]) + 1);
    p[b + kMonthCount2] = Str(IntVal(p[b + kMonthCount2]) + 1);
  }
}

void brandsplitdays(Game& g) {
  Set(g.maindata, md::DaysSinceBrandSplit, Str(IntVal(At(g.maindata, md::DaysSinceBrandSplit)) + 1));
}

void newyearresets(Game& g) {
  if (At(g.maindata, md::ResetWinsLosses) == "1") {
    for (auto& w : g.WLWins) w = "0";
    for (auto& l : g.WLLosses) l = "0";
  }
  for (std::size_t pos : {md::BigEventBonus1Used, md::BigEventBonus2Used, md::BigEventBonus3Used}) Set(g.maindata, pos, "N");
  Set(g.maindata, md::AShowTVMoney, "0");
  Set(g.maindata, md::BShowTVMoney, "0");
  if (auto b = PlayerRecord(g)) SetWeeklyShowTvMoney(g, *b, TvMoneyWhen::Later);
}

void monthstartbalance(Game& g) { Set(g.maindata, md::MonthStartBalance, Str(g.balance)); }

void dismissalcheck(Game& g) {
  if (At(g.maindata, md::EvaluationStatus) == "x") return;
  auto b = PlayerRecord(g);
  const LevelFigures* f = b ? FiguresOf(g.promotions[*b + prom::Level]) : nullptr;
  // A level outside 1..6 has no debt limit: only the rating can end the career then.
  const bool broke = f && g.balance < f->debtLimit;
  if (!broke && At(g.maindata, md::PromoterRating) != "1") return;
  Set(g.maindata, md::EvaluationStatus, "x");
  GetFired(g, broke ? "Due to our dire financial state, an emergency meeting was called last night and it was "
                      "decided that your contract should be terminated with immediate effect."
                    : "Due to your abysmal performance, an emergency meeting was called last night and it was "
                      "decided that your contract should be terminated with immediate effect.");
}

}  // namespace tb
