/*
 * Keeps the planned turns as six-entry records in the flat list Game::turns, and prices a turn.
 * PlanTurn snapshots a worker's side, card position, team and brand through AppendTurnPlan, and
 * FindTurnPlan reads records back. At show time, TurnInterest caps a position's weight by the
 * freshness pool, TurnResponse turns that interest into a message and bonus, and RewardTurn spends
 * the bonus and drains the pool. FlipAlignment swaps a roster side by name.
 */
#include "people/turns.h"

#include <algorithm>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/show_context.h"

namespace tb {

void AppendTurnPlan(List& t, const TurnPlan& plan) {
  const std::size_t b = t.size();
  // The new record starts at the old size b: with two records (12 entries), its fields land in
  // 12..17.
  t.resize(b + turns::kStride);
  t[b + turns::Worker] = plan.worker;
  t[b + turns::OldDisposition] = plan.oldDisposition;
  t[b + turns::NewDisposition] = plan.newDisposition;
  t[b + turns::CardPosition] = plan.cardPosition;
  t[b + turns::TagTeam] = plan.tagTeam;
  t[b + turns::Brand] = plan.brand;
}

std::optional<TurnPlan> FindTurnPlan(const Game& g, const std::string& worker) {
  std::optional<TurnPlan> found;
  if (worker.empty()) return found;  // "" marks a record without a plan
  const List& t = g.turns;
  // The bound skips a trailing partial record; each later match overwrites found, so the last plan
  // naming the worker wins.
  for (std::size_t b = 0; b + turns::kStride <= t.size(); b += turns::kStride)
    if (t[b + turns::Worker] == worker)
      found = TurnPlan{t[b + turns::Worker],       t[b + turns::OldDisposition], t[b + turns::NewDisposition],
                       t[b + turns::CardPosition], t[b + turns::TagTeam],        t[b + turns::Brand]};
  return found;
}

bool PlanTurn(Game& g, const std::string& worker) {
  const auto i = g.roster.Find(worker);
  // Refuses unknown workers and workers who already have a plan, so this path adds at most one
  // plan per worker.
  if (!i || FindTurnPlan(g, worker)) return false;
  const Roster& r = g.roster;
  const auto pb = PlayerRecord(g);
  // Without a player promotion the minimum is 0, so any draw of 0 or more counts as "Upper".
  const double minDraw = pb ? Val(g.promotions[*pb + prom::MinDraw]) : 0;
  const bool split = pb && g.promotions[*pb + prom::RosterSplit] == "Yes";
  const std::string& now = At(r.faceheel, *i);
  AppendTurnPlan(g.turns, {.worker = worker,
                           .oldDisposition = now,
                           .newDisposition = now == "Face" ? "Heel" : "Face",
                           .cardPosition = CardPosition(Val(At(r.pop, *i)), minDraw),
                           .tagTeam = At(r.tagteam, *i),
                           .brand = split ? At(r.brand, *i) : "All"});
  return true;
}

std::string CardPosition(double pop, double minDraw) {
  // With minDraw 70: pop 70 is "Upper", 65 and 60 are "Mid", 59.5 is "Lower".
  return pop >= minDraw ? "Upper" : pop >= minDraw - 10 ? "Mid" : "Lower";
}

long long TurnInterest(const Game& g, const std::string& position) {
  long long v = position == "Upper" ? 60 : position == "Mid" ? 30 : position == "Lower" ? 10 : 0;
  const long long freshness = IntVal(At(g.maindata, md::TurnFreshness));
  // With freshness 25, an "Upper" turn yields 25 rather than 60; an unknown position yields 0.
  return freshness < v ? freshness : v;
}

TurnReaction TurnResponse(long long v, const std::string& who, bool team) {
  // Bands are checked in rising order. For example, interest 45 gives 7 for a team and 5 for a
  // single wrestler. Below 30 the team flag is ignored, and the 20..24 and 25..29 bands share a
  // message but pay 3 and 4.
  if (v < 10) return {"Fans didn't care about " + who + "'s turn.", 0};
  if (v < 15) return {"Fans showed very little interest in " + who + "'s turn.", 1};
  if (v < 20) return {"Fans' response to " + who + "'s turn has been minimal.", 2};
  if (v < 25) return {"Fans showed slight interest in " + who + "'s turn.", 3};
  if (v < 30) return {"Fans showed slight interest in " + who + "'s turn.", 4};
  if (v < 40) return {who + "'s turn has created some interest in our promotion", team ? 5 : 4};
  if (v < 50) return {"Fans have responded well to " + who + "'s turn.", team ? 7 : 5};
  if (v < 55) return {who + "'s turn has had a very good effect on business.", team ? 9 : 6};
  if (v < 60) return {who + "'s turn has had a very good effect on business.", team ? 10 : 6};
  return {who + "'s turn has had an excellent effect on business.", team ? 12 : 8};
}

void RewardTurn(Game& g, long long gain, long long interest) {
  if (const auto p = PlayerRecord(g)) {
    // Momentum is capped at 100 by min; no lower bound is applied here.
    SetMomentum(g, *p, Str(std::min(100LL, IntVal(g.promotions[*p + prom::Momentum]) + gain)),
                ShowCause(g.show, "a heel or face turn the fans took to"));
    const std::string& type = g.show.nextshowtype;
    // The primary show uses slots 1 and 2 and the secondary uses 3 and 4; any other type gives 0,
    // and the `first &&` test then skips the loop.
    const std::size_t first = type == kPrimaryShow ? 1 : type == kSecondaryShow ? 3 : 0;
    for (std::size_t k = first; first && k < first + 2; ++k)
      if (g.promotions[*p + prom::SlotDay(k)] == g.date.day) {
        std::string& q = g.promotions[*p + prom::SlotQuality(k)];
        q = Str(IntVal(q) + gain);
      }
    // Every weekly slot is clamped, including those not raised above.
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      std::string& q = g.promotions[*p + prom::SlotQuality(k)];
      if (IntVal(q) > 100) q = "100";
    }
  }
  const long long freshness = IntVal(At(g.maindata, md::TurnFreshness));
  // Example: freshness 20 with interest 60 leaves the pool at 1, not -40.
  Set(g.maindata, md::TurnFreshness, Str(std::max(1LL, freshness - interest)));
}

void FlipAlignment(Game& g, const std::string& name) {
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.names[i] == name) g.roster.faceheel[i] = g.roster.faceheel[i] == "Face" ? "Heel" : "Face";
}

}  // namespace tb
