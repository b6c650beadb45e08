/*
 * Runs the roster's periodic upkeep over the parallel roster lists, all indexed together by i, and
 * the maindata entries for the camp and the turn pool. The date-bound functions check g.date
 * themselves and return with no effect on other days. Values stay as text and are converted around
 * each change.
 */
#include "people/upkeep.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "data/promotion.h"

namespace tb {

namespace {

// "D" and "R" mark a retiring career; these are kept out of the year count-down and the skill
// drift.
bool Retiring(const std::string& retire) { return retire == "D" || retire == "R"; }

// Raises a value by `delta` and brings it back within lo..hi.
void Bump(List& list, std::size_t i, long long delta, long long lo, long long hi) {
  Set(list, i, Str(Clamp(IntVal(At(list, i)) + delta, lo, hi)));
}

}  // namespace

void conditionrecovery(Game& g) {
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (At(r.injury, i) != "0") continue;
    const double y = Val(At(r.retire, i));
    // Years left map to the daily gain: 3 gives 1, 8 gives 2, 15 gives 3, 25 gives 4.
    const long long gain = y <= 5 ? 1 : (y <= 10 ? 2 : (y <= 20 ? 3 : 4));
    Bump(r.cond, i, gain, 0, 100);
  }
}

bool trainingcamp(Game& g, Rng& rng) {
  const std::string& invest = At(g.maindata, md::TrainingCampLevel);
  if (g.date.day != "Wednesday" || invest == "0") return false;
  static constexpr long long kCost[6][3] = {{500, 1000, 1500},     {2000, 2500, 3000},    {4000, 5000, 6000},
                                            {7000, 8000, 9000},    {12000, 14000, 16000}, {20000, 25000, 30000}};
  auto b = PlayerRecord(g);
  const std::string level = b ? g.promotions[*b + prom::Level] : "";
  const bool known = invest.size() == 1 && invest[0] >= '1' && invest[0] <= '3';
  // The week's cost is charged before the pending-trainee check, so it is paid even when no
  // prospect can come. Example: level "3" with investment "2" costs 5000.
  if (known && level.size() == 1 && level[0] >= '1' && level[0] <= '6')
    g.balance -= kCost[level[0] - '1'][invest[0] - '1'];
  if (!known) return false;
  const List& in = g.newslist;
  for (std::size_t m = 0; m + inbox::kStride <= in.size(); m += inbox::kStride)
    if (in[m + inbox::MsgType] == "TRAINEE" && !Like(in[m + inbox::SubjectText], "* (Expired)")) return false;
  static constexpr int kOneIn[] = {5, 3, 1};
  // Investment 1, 2 and 3 need a 1 from Draw(5), Draw(3) and Draw(1).
  return rng.Draw(kOneIn[invest[0] - '1']) == 1;
}

void turnfreshnessloss(Game& g) {
  const std::string& pool = At(g.maindata, md::TurnFreshness);
  // While the pool is 5 or less, this costs one momentum point every day; the advice comes only
  // when the text is exactly "0".
  if (Val(pool) > 5) return;
  if (auto b = PlayerRecord(g)) ChangeMomentum(g, *b, -1, "Too many heel and face turns");
  if (pool == "0")
    FrontOfficeMessage(g, "Turns",
                       "We would recommend that you don't do anymore heel or face turns for a few months. If done "
                       "too frequently, they will lose effect.");
}

void turnfreshnessregain(Game& g) {
  if (g.date.day != "Monday" && g.date.day != "Wednesday") return;
  // Two points a week at most, capped at 100.
  Set(g.maindata, md::TurnFreshness, Str(std::min(IntVal(At(g.maindata, md::TurnFreshness)) + 1, 100LL)));
}

void retirementcountdown(Game& g) {
  if (g.date.number != "1" || g.date.month != "January") return;
  List& retire = g.roster.retire;
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    const std::string& y = At(retire, i);
    // Example: "3" becomes "2"; a count already at 0 stays.
    if (!Retiring(y) && Val(y) > 0) Set(retire, i, StrNum(Val(y) - 1));
  }
}

void skilldrift(Game& g, Rng& rng) {
  if (g.date.number != "2") return;
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (Retiring(At(r.retire, i))) continue;
    const double y = Val(At(r.retire, i));
    // Only careers with under 4 years left (decline) or 15 or more (growth) drift.
    if (y >= 4 && y < 15) continue;
    const int draw = rng.Draw(10);
    const bool young = y >= 15;
    // Only the bound on the side the career drifts to applies.
    const auto drift = [&](List& skill, bool moves) {
      const long long old = IntVal(At(skill, i));
      long long v = old + (moves ? (young ? 1 : -1) : 0);
      // Each draw of 1 or 6 moves entertainment and each 3 moves hardcore. The clamp still applies
      // when nothing moves, so a young skill above 99 drops to 99. The v != old test skips writes
      // that change nothing.
      v = young ? std::min(v, 99LL) : std::max(v, 5LL);
      if (v != old) Set(skill, i, Str(v));
    };
    drift(r.ent, draw == 1 || draw == 6);
    drift(r.hardcore, draw == 3);
  }
}

namespace {

Email RoadAgent(const Game& g, std::string subject, std::string part1, std::string part2 = "") {
  Email mail;
  mail.FromText = "Road Agent";
  mail.DateSent = g.fulldate;
  mail.SubjectText = std::move(subject);
  mail.MsgPart1 = std::move(part1);
  mail.MsgPart2 = std::move(part2);
  return mail;
}

}  // namespace

void injurychange(Game& g) {
  Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  std::vector<std::string> back;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const double days = Val(At(r.injury, i));
    if (days <= 0) continue;
    Set(r.injury, i, StrNum(days - 1));
    // Only a count reaching exactly 0 today frees the worker; other counts just fall by one.
    if (days - 1 != 0) continue;
    Set(r.status, i, "");
    if (At(r.cond, i) == "Inj") Set(r.cond, i, "85");
    // Names are collected first and mailed after the loop, one message each.
    if (At(r.promotion, i) == own) back.push_back(r.names[i]);
  }
  for (const std::string& name : back) FileInboxRecord(g, RoadAgent(g, name + " Returns", name + " is now available again."));

  std::vector<std::string> soon;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own && Val(At(r.injury, i)) == 3) soon.push_back(r.names[i]);
  if (soon.empty()) return;
  std::string list;
  for (std::size_t k = 0; k < soon.size(); ++k) list += (k ? ", " : "") + soon[k];
  // One name makes a single sentence; several go into part 2, joined by commas and ending in a
  // period.
  if (soon.size() == 1)
    FileInboxRecord(g, RoadAgent(g, "Upcoming Returns", list + " will return to action in a few days."));
  else
    FileInboxRecord(g, RoadAgent(g, "Upcoming Returns", "The following will be returning to action in the next few days:", list + "."));
}

}  // namespace tb
