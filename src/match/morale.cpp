/*
 * Adjusts workers' morale, momentum and sometimes popularity after a show, from each booked
 * match's result and its place on the card. moralewinlose walks the card, skips empty slots and
 * disqualifications, and hands each match to a handler chosen by its type; card placement is then
 * judged for the same match. Handlers change roster morale text through MoraleGain and MoraleLoss,
 * and change momentum through ChangeWorkerMomentum or directly on the win/loss momentum list.
 * Singles and Intergender results can also file a Road Agent complaint. All state is the Game's
 * roster, match list, show and promotion records, matched by worker name.
 */
#include "match/morale.h"

#include <functional>
#include <optional>
#include <vector>

#include "data/battle_royal_slot.h"
#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/winloss.h"

namespace tb {

namespace {

// Singles puts this ring style in place of the popularity, as a marker that keeps such a match
// from changing anyone.
constexpr const char* kNonWorker = "Non-Worker";


// Applies `change` to the morale of every roster row and the momentum of every win/loss row of
// that name.
void ForMorale(Game& g, const std::string& name, const std::function<void(std::string&)>& change) {
  // Every roster row carrying the name is changed, so duplicated names each move.
  for (std::size_t r = 0; r < g.roster.size(); ++r)
    if (g.roster.names[r] == name) change(g.roster.morale[r]);
}
// Morale is capped at 100 with no floor, and momentum likewise rises toward a ceiling of 100.
void Gain(Game& g, const std::string& name, long long n) {
  ForMorale(g, name, [n](std::string& v) { MoraleGain(v, n); });
  ChangeWorkerMomentum(g, name, n, kNoFloor, 100);
}
// Mirror of Gain: both values fall toward a floor of 0 with no ceiling.
void Loss(Game& g, const std::string& name, long long n) {
  ForMorale(g, name, [n](std::string& v) { MoraleLoss(v, n); });
  ChangeWorkerMomentum(g, name, -n, 0, kNoCeiling);
}

void Complain(Game& g, std::string text) {
  Email mail;
  mail.FromText = "Road Agent";
  mail.DateSent = g.fulldate;
  mail.SubjectText = "Wrestler Complaint";
  mail.MsgPart1 = std::move(text);
  FileInboxRecord(g, mail);
}

// This is the player's promotion minimum draw, used by Intergender and CardPlacement as the
// popularity line for their bands; it is 0 when there is no player record.
long long UpperCard(const Game& g) {
  const auto p = PlayerRecord(g);
  return p ? IntVal(At(g.promotions, *p + prom::MinDraw)) : 0;
}

// The last roster row of that name, if any.
std::optional<std::size_t> Row(const Game& g, const std::string& name) {
  // The loop keeps overwriting, so the last matching row wins.
  std::optional<std::size_t> found;
  for (std::size_t r = 0; r < g.roster.size(); ++r)
    if (g.roster.names[r] == name) found = r;
  return found;
}

void Singles(Game& g, std::size_t m) {
  const std::string& p1 = MatchParticipant(g, m, 1);
  const std::string& p2 = MatchParticipant(g, m, 2);
  const std::string& w = At(g.matches, m + card::Winner);
  // Returns the popularity of the last roster row of that name. It returns kNonWorker if that
  // row's ring style is non-worker, and an empty string if the name is absent.
  auto popOf = [&](const std::string& name) {
    std::string pop;
    for (std::size_t r = 0; r < g.roster.size(); ++r)
      if (g.roster.names[r] == name) pop = g.roster.ringstyle[r] == kNonWorker ? kNonWorker : g.roster.pop[r];
    return pop;
  };
  const std::string pop1 = popOf(p1), pop2 = popOf(p2);
  long long c1 = 0, c2 = 0;
  int popMove = 0;  // +1: p1 gains a point of popularity and p2 loses one; -1 the other way
  std::string complaint;
  const bool workers = pop1 != kNonWorker && pop2 != kNonWorker;
  const bool first = w == p1, second = !first && w == p2;
  if (workers && (first || second)) {
    const std::string& winner = first ? p1 : p2;
    const std::string& loser = first ? p2 : p1;
    // d is the loser's popularity minus the winner's, so it is positive for an upset. For example,
    // a winner at 60 beating a loser at 78 gives d = 18: +8 and -12 morale, and a "very unhappy"
    // complaint.
    const double d = Val(first ? pop2 : pop1) - Val(first ? pop1 : pop2);
    long long win, lose;
    std::string how;
    if (d <= 0) win = 2, lose = 1;
    else if (d <= 5) win = 2, lose = 2;
    else if (d <= 10) win = 4, lose = 4;
    else if (d <= 15) win = 6, lose = 8, how = " was unhappy about losing to ";
    else if (d <= 20) win = 8, lose = 12, how = " was very unhappy about losing to ";
    else win = 10, lose = 16, how = " was extremely unhappy about losing to ";
    if (!how.empty()) complaint = loser + how + winner + " at " + g.show.nextshowname + " yesterday.";
    // Only past 20 does a point of popularity pass from loser to winner. The pair is applied with
    // opposite signs.
    if (d > 20) popMove = first ? 1 : -1;
    // When the winner is neither participant, both changes stay 0 and nobody moves.
    c1 = first ? win : -lose;
    c2 = first ? -lose : win;
  }
  auto apply = [&](const std::string& name, long long change, int pop) {
    for (std::size_t r = 0; r < g.roster.size(); ++r) {
      if (g.roster.names[r] != name) continue;
      std::string& morale = g.roster.morale[r];
      // Unlike MoraleGain and MoraleLoss, this holds morale within 0..100 in both directions.
      MoveWithin(morale, change, 0, 100);
      if (pop != 0) g.roster.pop[r] = Str(IntVal(g.roster.pop[r]) + pop);
    }
  };
  apply(p1, c1, popMove);
  apply(p2, c2, -popMove);
  for (auto [name, change] : {std::pair{&p1, c1}, std::pair{&p2, c2}})
    ChangeWorkerMomentum(g, *name, change, 0, 100);
  if (!complaint.empty()) Complain(g, complaint);
}

// The sides of a team or multi-way kind as runs of participants, each with its name.
struct Side {
  // first is the 1-based participant place where the side starts, and size is how many places it
  // takes.
  int first = 1, size = 0;
  std::string name;
};
// Sides are consecutive runs of places. For example, sizes {2, 2} give places 1-2 and 3-4. A side
// is named by its team name field when the type has side names, otherwise by its first
// participant.
std::vector<Side> Sides(const Game& g, std::size_t m, const MatchTypeInfo& info) {
  std::vector<Side> sides;
  int first = 1;
  for (int s = 0; s < info.SideCount(); ++s) {
    Side side{first, info.sides[static_cast<std::size_t>(s)], {}};
    side.name = info.sideNames > 0 ? At(g.matches, m + card::TeamName(s + 1)) : MatchParticipant(g, m, first);
    sides.push_back(side);
    first += side.size;
  }
  return sides;
}
bool OnSide(const Game& g, std::size_t m, const Side& s, const std::string& name) {
  for (int k = 0; k < s.size; ++k)
    if (MatchParticipant(g, m, s.first + k) == name) return true;
  return false;
}

// Winners +2, losers -1. Two sides meet head to head; three or more (teams or single
// wrestlers) lose whenever their name is not the winner's.
void TeamsAndMultiWay(Game& g, std::size_t m, const MatchTypeInfo& info) {
  const std::vector<Side> sides = Sides(g, m, info);
  const std::string& w = At(g.matches, m + card::Winner);
  // Head to head only for exactly two named sides; every other layout uses the win/lose flags
  // below.
  const bool headToHead = info.sideNames > 0 && sides.size() == 2;
  auto pass = [&](const std::string& name, std::string& value) {
    if (headToHead) {
      if (OnSide(g, m, sides[0], name) && sides[0].name == w) MoraleGain(value, 2);
      if (OnSide(g, m, sides[1], name) && sides[1].name == w) MoraleGain(value, 2);
      if (OnSide(g, m, sides[0], name) && sides[1].name == w) MoraleLoss(value, 1);
      if (OnSide(g, m, sides[1], name) && sides[0].name == w) MoraleLoss(value, 1);
      return;
    }
    // A name on the winning side gains 2 and a name on any losing side loses 1. A name on no side
    // is untouched.
    bool won = false, lost = false;
    for (const Side& s : sides) {
      if (!OnSide(g, m, s, name)) continue;
      (s.name == w ? won : lost) = true;
    }
    if (won) MoraleGain(value, 2);
    if (lost) MoraleLoss(value, 1);
  };
  for (std::size_t r = 0; r < g.roster.size(); ++r) pass(g.roster.names[r], g.roster.morale[r]);
  // Morale and win/loss momentum get the same pass. The momentum loop stops at the shorter of
  // WLNames and momentum.
  for (std::size_t w2 = 0; w2 < g.WLNames.size() && w2 < g.momentum.size(); ++w2) pass(g.WLNames[w2], g.momentum[w2]);
}

void BattleRoyal(Game& g, std::size_t m, int slot) {
  const BattleRoyalSlot& s = g.battleroyals.royals[static_cast<std::size_t>(slot)];
  const int n = s.numberchosen;
  const std::string w = At(g.matches, m + card::Winner);
  const std::string runner = s.runner;
  // Rewards grow with the number of entrants: for example, 12 entrants give the winner 5 and the
  // runner-up 2. A runner-up who is also the winner gets both.
  const long long win = n <= 4 ? 3 : n <= 9 ? 4 : n <= 19 ? 5 : n <= 29 ? 6 : 8;
  const long long second = n <= 4 ? 1 : n <= 9 ? 2 : n <= 19 ? 2 : n <= 29 ? 3 : 4;
  for (std::size_t r = 0; r < g.roster.size(); ++r) {
    const std::string name = g.roster.names[r];
    if (name == w) {
      MoraleGain(g.roster.morale[r], win);
      ChangeWorkerMomentum(g, w, win, kNoFloor, 100);
    }
    if (name == runner) {
      MoraleGain(g.roster.morale[r], second);
      ChangeWorkerMomentum(g, runner, second, kNoFloor, 100);
    }
  }
}

void Intergender(Game& g, std::size_t m) {
  const std::string man = MatchParticipant(g, m, 1), woman = MatchParticipant(g, m, 2);
  // Place 1 winning gives the ordinary +2 and -1. Any other result, including no winner, goes to
  // the banded loss below.
  if (At(g.matches, m + card::Winner) == man) {
    Gain(g, man, 2);
    Loss(g, woman, 1);
    return;
  }
  const auto row = Row(g, man);
  // A man who is nobody on the roster has no place on the card to judge the loss by.
  if (!row) return;
  const long long x = UpperCard(g);
  const long long p = IntVal(g.roster.pop[*row]);
  long long morale, pop, womanGain;
  std::string how;
  // Measured against UpperCard. For example, with the line at 70, place 1 at 65 loses 10 morale
  // and 1 popularity, and place 2 gains 8.
  if (p >= x) morale = 18, pop = 3, womanGain = 10, how = " was furious at having to lose to ";
  else if (p >= x - 10) morale = 10, pop = 1, womanGain = 8, how = " was very unhappy at having to lose to ";
  else morale = 6, pop = 0, womanGain = 6, how = " was unhappy at having to lose to ";
  for (std::size_t r = 0; r < g.roster.size(); ++r) {
    if (g.roster.names[r] != man) continue;
    MoraleLoss(g.roster.morale[r], morale);
    g.roster.pop[r] = Str(IntVal(g.roster.pop[r]) - pop);
  }
  ChangeWorkerMomentum(g, man, -morale, 0, kNoCeiling);
  Gain(g, woman, womanGain);
  Complain(g, man + how + woman + " at " + g.show.nextshowname + ".");
}

void Handicap(Game& g, std::size_t m) {
  const std::string a = MatchParticipant(g, m, 1), b = MatchParticipant(g, m, 2);
  const std::string single = MatchParticipant(g, m, 3);
  long long singleChange, pairChange;
  // Places 1 and 2 are the pair, under team name 1. Place 3 is the single.
  if (At(g.matches, m + card::Winner) == At(g.matches, m + card::TeamName(1))) {
    singleChange = -1, pairChange = 2;
  } else {
    auto pop = [&](const std::string& n) { const auto r = Row(g, n); return r ? IntVal(g.roster.pop[*r]) : 0LL; };
    // The pair's combined popularity less the single's, with absent names counted as 0. For
    // example, 40 + 35 - 50 = 25 gives the single +3 and the pair -1.
    const long long d = pop(a) + pop(b) - pop(single);
    long long gain, loss;
    if (d <= 40) gain = 3, loss = 1;
    else if (d <= 50) gain = 4, loss = 2;
    else if (d <= 60) gain = 5, loss = 3;
    else if (d <= 70) gain = 6, loss = 5;
    else gain = 8, loss = 8;
    singleChange = gain, pairChange = -loss;
  }
  // Turns a signed change into MoraleGain or MoraleLoss, so the same bounds apply to morale and to
  // momentum.
  auto change = [](long long c) {
    return [c](std::string& v) { c >= 0 ? MoraleGain(v, c) : MoraleLoss(v, -c); };
  };
  for (std::size_t r = 0; r < g.roster.size(); ++r) {
    const std::string& name = g.roster.names[r];
    if (name == single) change(singleChange)(g.roster.morale[r]);
    if (name == a || name == b) change(pairChange)(g.roster.morale[r]);
  }
  for (std::size_t w = 0; w < g.WLNames.size() && w < g.momentum.size(); ++w) {
    const std::string& name = g.WLNames[w];
    if (name == single) change(singleChange)(g.momentum[w]);
    if (name == a || name == b) change(pairChange)(g.momentum[w]);
  }
}

void CardPlacement(Game& g, std::size_t m) {
  const std::string& type = g.show.nextshowtype;
  const bool primary = type == kPrimaryShow, big = type == kBigShow;
  if (!primary && !big) return;
  const std::string& number = At(g.matches, m + card::Number);
  // Only Primary and Big shows count. Match 2, and match 3 on a Big show, are early; the last
  // match by numofmatches is the main one. A two-match card makes match 2 both.
  const bool early = number == "2" || (big && number == "3");
  const bool main = IntVal(number) == g.show.numofmatches;
  if (!early && !main) return;
  const long long x = UpperCard(g);
  for (std::size_t r = 0; r < g.roster.size(); ++r) {
    const std::string& name = g.roster.names[r];
    if (name.empty()) continue;
    bool placed = false;
    for (int k = 1; k <= 10 && !placed; ++k) placed = MatchParticipant(g, m, k) == name;
    if (!placed) continue;
    const long long pop = IntVal(g.roster.pop[r]);
    // On an early match, only workers at or above the line lose morale.
    if (early && pop >= x) MoraleLoss(g.roster.morale[r], big ? 2 : 1);
    if (!main) continue;
    // Band 0 is at or above UpperCard, band 1 is within 10 below it, and band 2 is further down.
    // For example, at 62 against 70, a Big show gives +5 morale and +3 momentum.
    const int band = pop >= x ? 0 : pop >= x - 10 ? 1 : 2;
    static constexpr long long kPrimary[] = {1, 2, 4}, kBig[] = {3, 5, 8}, kBigMomentum[] = {1, 3, 5};
    MoraleGain(g.roster.morale[r], big ? kBig[band] : kPrimary[band]);
    if (big) {
      const long long gain = kBigMomentum[band];
      ChangeWorkerMomentum(g, name, gain, kNoFloor, 100);
    }
  }
}

}  // namespace

// Capped at 100, no floor.
void MoraleGain(std::string& value, long long amount) { MoveWithin(value, amount, kNoFloor, 100); }

// Floored at 0, no ceiling.
void MoraleLoss(std::string& value, long long amount) { MoveWithin(value, -amount, 0, kNoCeiling); }

void moralewinlose(Game& g) {
  for (int n = 1; n <= card::kMatchCount; ++n) {
    const std::size_t m = card::MatchBase(n);
    // A disqualification skips the match entirely, card placement included.
    if (At(g.matches, m + card::WinType) == "DQ" || At(g.matches, m + card::Number).empty()) continue;
    const std::string& type = At(g.matches, m + card::Type);
    if (type == "Singles" || type == "Women's Match") {
      Singles(g, m);
    } else if (type == "Battle Royal") {
      const int slot = BattleRoyalSlotOfBase(g, m);
      if (slot >= 0) BattleRoyal(g, m, slot);
    } else if (type == "Intergender Match") {
      Intergender(g, m);
    } else if (type == "2 on 1 Handicap Match") {
      Handicap(g, m);
    } else if (const MatchTypeInfo* info = FindMatchType(type); info && info->SideCount() >= 2) {
      TeamsAndMultiWay(g, m, *info);
    }
    CardPlacement(g, m);
  }
}

}  // namespace tb
