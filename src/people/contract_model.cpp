#include "people/contract_model.h"

#include <algorithm>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "people/contracts.h"
#include "people/negotiations.h"
#include "people/turns.h"
#include "people/wages.h"

namespace tb {

namespace {

namespace neg = negotiation;

bool Female(const Game& g, std::size_t i) { return At(g.roster.gender, i) == "Female"; }

// A chance of 1 in n.
bool Chance(Rng& rng, int n) { return rng.Draw(n) == 1; }

// floor(a / b) for b > 0.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0 && a < 0) ? 1 : 0); }

bool RoleVerdict(Rng& rng, int offered, const std::string& group, const std::string& current, long long retire,
                 long long& bonus) {
  const bool nonWrestling = group == "Non-Wrestling";
  switch (offered) {
    case 0:
      if (nonWrestling || retire < 2) return true;
      return retire < 4 && Chance(rng, 3);
    case 1:
      if (group != "Lower") return false;
      if (current == "3") return false;
      if (current == "2") return Chance(rng, 4);
      return true;
    case 2:
      if (nonWrestling) return false;
      if (group == "Upper") return current != "3" && current != "2" && Chance(rng, 3);
      if (current == "3") return Chance(rng, 3);
      if (current != "2") bonus += group == "Lower" ? 10 : 5;
      return true;
    default: {
      if (nonWrestling) return false;
      const int row = group == "Lower" ? 0 : group == "Mid" ? 1 : 2;
      static constexpr long long kBonus[3][3] = {{25, 15, 5}, {15, 10, 5}, {10, 5, 0}};
      const int col = current == "1" ? 0 : current == "2" ? 1 : current == "3" ? 2 : -1;
      if (col >= 0) bonus += kBonus[row][col];
      return true;
    }
  }
}

bool LengthVerdict(long long pop, long long minDraw, long long momentum, int years) {
  if (pop < minDraw - 5) return true;
  if (momentum < 60) return years <= 1;
  if (momentum < 70) return years <= 2;
  if (momentum < 80) return years <= 4;
  return true;
}

// Morale bands as lower bounds of "yes for certain", with the chances of the bands below.
struct WageBand {
  long long lowest;          // below it: "no"
  long long bounds[4];       // the next bands' lower bounds (0 = none)
  int chances[5];            // 1 in n for [lowest, b0), [b0, b1), ...; 1 = certain
};

bool ChanceByMorale(Rng& rng, long long morale, const WageBand& b) {
  if (morale < b.lowest) return false;
  int band = 0;
  while (band < 4 && b.bounds[band] != 0 && morale >= b.bounds[band]) ++band;
  const int n = b.chances[band];
  return n <= 1 || Chance(rng, n);
}

bool WageVerdict(Rng& rng, long long expected, long long offered, long long morale, long long& bonus) {
  if (offered == expected) return ChanceByMorale(rng, morale, {70, {80}, {2, 1}});
  if (expected <= 0) {  // a damaged table: an offer above nothing is plenty
    bonus += 30;
    return true;
  }
  const long long p = FloorDiv((offered - expected) * 100, expected);
  if (p > 50) return bonus += 30, true;
  if (p >= 41) return bonus += 25, true;
  if (p >= 31) return bonus += 20, true;
  if (p >= 21) return ChanceByMorale(rng, morale, {30, {40}, {2, 1}});
  if (p >= 11) return ChanceByMorale(rng, morale, {40, {50}, {2, 1}});
  if (p >= 6) return ChanceByMorale(rng, morale, {50, {60}, {2, 1}});
  if (p >= 1) return ChanceByMorale(rng, morale, {60, {70}, {3, 1}});
  if (p == 0) return true;  // less than 1% above what he expects
  if (p >= -5) return ChanceByMorale(rng, morale, {70, {80, 85}, {4, 3, 2}});
  if (p >= -10) return ChanceByMorale(rng, morale, {70, {80, 85, 90}, {6, 4, 3, 2}});
  if (p >= -15) return ChanceByMorale(rng, morale, {80, {85, 90}, {6, 4, 3}});
  if (p >= -20) return ChanceByMorale(rng, morale, {85, {90, 95}, {6, 4, 3}});
  return false;
}

std::string Reply(bool wage, bool role, bool length, bool female) {
  const char* he = female ? "She" : "He";
  const char* him = female ? "her" : "him";
  const std::string He = he;
  if (wage && role && length) return " has accepted your offer of a new contract.";
  if (!wage && !role && !length)
    return " has rejected your contract offer for the following reasons: 1) " + He +
           " expects higher wages than you offered, 2) " + He + " is not happy with the role you have offered, and 3) " +
           He + " is not willing to agree to long term contract with the current state of the company.";
  if (!wage && !role)
    return " has rejected your offer of a new contract. " + He +
           " did not feel that you offered fair wages and was not happy with the role you offered " + him + ".";
  if (!wage && !length)
    return " has rejected your offer of a new contract. " + He +
           " expects higher wages and does not want to commit to a long term contract at this time.";
  if (!role && !length)
    return " has rejected your offer of a new contract. " + He + " is not happy with the role you offered " + him +
           " and does not want to commit to a long term contract at this time.";
  if (!wage) return " has rejected your offer of a new contract. " + He + " is not happy with the wages you offered.";
  if (!role) return " has rejected your offer of a new contract. " + He + " is not happy with the role you offered.";
  return " has rejected your offer of a new contract. " + He + " does not want to commit to a long term contract.";
}

}  // namespace

std::vector<std::string> ContractLengths(long long level) {
  std::vector<std::string> out{"1 Year"};
  if (level >= 3) out.push_back("2 Years");
  if (level >= 4) out.push_back("3 Years");
  if (level >= 5) out.push_back("4 Years");
  if (level >= 6) out.push_back("5 Years");
  return out;
}

ContractDemands WorkerDemands(const Game& g, std::size_t i, long long minDraw) {
  const Roster& r = g.roster;
  const long long pop = IntVal(At(r.pop, i));
  ContractDemands d;
  if (At(r.roles, i) != "0" && At(r.ringstyle, i) != "Non-Worker" && At(r.retire, i) != "R")
    d.cardgroup = CardPosition(static_cast<double>(pop), static_cast<double>(minDraw));
  else
    d.cardgroup = "Non-Wrestling";
  d.expectedwage = ExpectedWage(At(r.pop, i), d.cardgroup == "Non-Wrestling");
  if (Val(At(r.wages, i)) > Val(d.expectedwage)) d.expectedwage = At(r.wages, i);
  return d;
}

std::string DemandsText(const std::string& name, const ContractDemands& d) {
  const char* phrase = d.cardgroup == "Non-Wrestling" ? "a non-wrestling role."
                       : d.cardgroup == "Lower"       ? "a wrestling role."
                       : d.cardgroup == "Mid"         ? "a mid-card role."
                                                      : "an upper card role.";
  return name + " expects at least $" + TwoDigitThousands(Val(d.expectedwage)) + " per week and at least " + phrase;
}

std::string CareerText(const Game& g, std::size_t i) {
  const Roster& r = g.roster;
  const bool female = Female(g, i);
  const std::string& retire = At(r.retire, i);
  const long long y = IntVal(retire);
  std::string text = At(r.names, i);
  if (retire == "R") text += " is retired as an active worker.";
  else if (retire == "D") text += female ? " has announced her retirement as an active worker." : " has announced his retirement as an active worker.";
  else if (y < 2) text += " may have less than a year left as an active worker.";
  else if (y < 4) text += female ? " is approaching the end of her career as an active worker." : " is approaching the end of his career as an active worker.";
  else if (y < 6) text += " has about 5 years left as an active worker.";
  else if (y < 11) text += " has 5-10 years left as an active worker.";
  else text += " has at least a decade left as an active worker.";

  const double m = Val(At(r.morale, i));
  if (m > 100) return text;
  const char* mood;
  if (m <= 30) mood = female ? "She is very unhappy here and would like to leave." : "He is very unhappy here and would like to leave.";
  else if (m <= 40) mood = female ? "She is considering asking for a contract release." : "He is considering asking for a contract release.";
  else if (m <= 50) mood = female ? "She is unhappy here and is unlikely to sign a new contract." : "He is unhappy here and is unlikely to sign a new contract.";
  else if (m <= 60) mood = female ? "She is not happy with the way she's been used here." : "He is not happy with the way he's been used here.";
  else if (m <= 70) mood = female ? "She is disappointed with how she has been used." : "He is disappointed with how he has been used.";
  else if (m <= 80) mood = female ? "She is satisfied with her position here." : "He is satisfied with his position here.";
  else if (m <= 90) mood = female ? "She is pleased to work for this promotion." : "He is pleased to work for this promotion.";
  else mood = female ? "She is very happy working here." : "He is very happy working here.";
  return text + "\r\n\r\n" + mood;
}

ResigningVerdict JudgeResigning(Game& g, Prompter& prompter, Rng& rng, const ResigningOffer& offer) {
  ResigningVerdict v;
  CountUnsavedChange(g);
  // The board allows at most 0.75% of the balance a week, in whole numbers.
  if (g.balance * 75 < offer.wages * 10000) {
    prompter.Message("The Board of Directors have blocked this contract offer due to the offered wages being too high "
                     "for our current financial situation.",
                     BoxIcon::Warning);
    v.result = ResigningResult::Blocked;
    return v;
  }
  const auto rec = PlayerRecord(g);
  const auto found = g.roster.Find(offer.worker);
  const std::string& name = offer.worker;
  auto consider = [&] { prompter.Message(name + " will consider your offer and come back to you shortly.", BoxIcon::None); };
  if (!rec || !found) {
    consider();
    return v;
  }
  const std::size_t i = *found;
  Roster& r = g.roster;
  const List& p = g.promotions;
  const long long minDraw = IntVal(p[*rec + prom::MinDraw]);
  const long long momentum = IntVal(p[*rec + prom::Momentum]);
  const long long pop = IntVal(At(r.pop, i));
  const long long morale = IntVal(At(r.morale, i));
  const bool female = Female(g, i);
  const int years = std::clamp(offer.years, 1, 5);
  v.weeksLeft = WeeksLeft(g.date, At(r.expires, i));
  auto refuse = [&](const char* rest) {
    v.refusedOutright = true;
    v.reply = name + " has rejected your contract offer. " + (female ? "She" : "He") + rest;
  };

  if (v.weeksLeft > 100 && morale > 75 && years == 1) {
    refuse(female ? " would prefer to stay on her current contract rather than sign a shorter deal."
                  : " would prefer to stay on his current contract rather than sign a shorter deal.");
  } else {
    v.role = RoleVerdict(rng, std::clamp(offer.role, 0, 3), offer.demands.cardgroup, At(r.roles, i),
                         IntVal(At(r.retire, i)), v.moraleBonus);
    v.length = LengthVerdict(pop, minDraw, momentum, years);
    v.wage = WageVerdict(rng, IntVal(offer.demands.expectedwage), offer.wages, morale, v.moraleBonus);
    if (pop > minDraw && momentum < 60 && morale < 70 && Chance(rng, 3)) {
      refuse(" does not want to agree another contract with the company in its current state.");
    } else {
      v.reply = name + Reply(v.wage, v.role, v.length, female);
    }
  }

  const bool accepted = !v.refusedOutright && v.wage && v.role && v.length;
  const std::string expires = g.date.month + " " + Str(IntVal(g.date.year) + years);
  if (v.weeksLeft >= 2) {
    const List record = v.refusedOutright
                            ? List{name, At(g.maindata, md::OwnPromotion), "", "", "", "", "3", "0", "0", v.reply}
                            : List{name, At(g.maindata, md::OwnPromotion), Str(offer.wages), Str(std::clamp(offer.role, 0, 3)),
                                   expires, "Yes", accepted ? "4" : "3", "0", Str(v.moraleBonus), v.reply};
    static_assert(neg::kStride == 10);
    g.negotiations.insert(g.negotiations.end(), record.begin(), record.end());
    v.result = ResigningResult::Filed;
  } else {
    FrontOfficeMessage(g, "Your Contract Offer For " + name, v.reply);
    if (accepted) {
      Set(r.wages, i, Str(offer.wages));
      Set(r.roles, i, Str(std::clamp(offer.role, 0, 3)));
      Set(r.expires, i, expires);
      Set(r.morale, i, Str(std::min(morale + v.moraleBonus, 100LL)));
    }
    v.result = ResigningResult::Answered;
  }
  consider();
  return v;
}

bool ContractModel::ViewContract(const Game& g, Prompter& prompter, const std::string& worker) {
  const auto i = g.roster.Find(worker);
  if (!i) return false;
  if (Contains(At(g.roster.codeline, *i), "<OWNER>")) {
    prompter.Message("The boss's contract is off-limits!", BoxIcon::Information);
    return false;
  }
  const Roster& r = g.roster;
  wrestlername_ = worker;
  wagesText_ = "$" + Thousands(Val(At(r.wages, *i))) + " Per Week";
  numwages_ = IntVal(At(r.wages, *i));
  if (std::string word = RoleWord(At(r.roles, *i)); !word.empty()) roleText_ = std::move(word);
  expireText_ = At(r.expires, *i);
  career_ = CareerText(g, *i);
  heading_ = "Contract Details";
  mode_ = ContractMode::Details;
  return true;
}

bool ContractModel::OfferNewContract(const Game& g, Prompter& prompter) {
  if (HasNegotiation(g.negotiations, wrestlername_)) {
    prompter.Message(wrestlername_ + " is already considering a contract offer from you.", BoxIcon::None);
    return false;
  }
  mode_ = ContractMode::Offer;
  offwages_ = "$" + Thousands(static_cast<double>(numwages_));
  wagestep_ = 100;
  // The bar reports only a real move; a wage beyond its ends starts the offer at the end.
  const long long wanted = StepsHalfEven(numwages_, wagestep_);
  const int pos = static_cast<int>(std::clamp<long long>(wanted, 0, kBarMax));
  if (pos != position_ || pos != wanted) {
    position_ = pos;
    BarChanged();
  }
  const int role = RoleCodeOf(roleText_);
  roleIndex_ = role > 0 ? role : 0;
  savedcareer_ = career_;
  const auto rec = PlayerRecord(g);
  const long long minDraw = rec ? IntVal(g.promotions[*rec + prom::MinDraw]) : 0;
  const long long level = rec ? IntVal(g.promotions[*rec + prom::Level]) : 0;
  demands_ = {};
  if (const auto i = g.roster.Find(wrestlername_)) {
    demands_ = WorkerDemands(g, *i, minDraw);
    career_ = DemandsText(wrestlername_, demands_);
  }
  career_ += "\r\n\r\nPlease put together your contract offer below.";
  lengths_ = ContractLengths(level);
  lengthIndex_ = 0;
  return true;
}

void ContractModel::MoveBar(int position) {
  position = std::clamp(position, 0, kBarMax);
  if (position == position_) return;
  position_ = position;
  BarChanged();
}

void ContractModel::BarChanged() {
  numwages_ = wagestep_ * position_;
  offwages_ = "$" + Thousands(static_cast<double>(numwages_)) + " Per Week";
}

void ContractModel::CancelNegotiations() {
  mode_ = ContractMode::Details;
  career_ = savedcareer_;
}

ResigningVerdict ContractModel::MakeOffer(Game& g, Prompter& prompter, Rng& rng) {
  ResigningOffer offer{wrestlername_, numwages_, roleIndex_, lengthIndex_ + 1, demands_};
  if (lengthIndex_ >= 0 && lengthIndex_ < static_cast<int>(lengths_.size()))
    offer.years = static_cast<int>(IntVal(lengths_[static_cast<std::size_t>(lengthIndex_)]));
  ResigningVerdict v = JudgeResigning(g, prompter, rng, offer);
  CancelNegotiations();
  return v;
}

ContractExit ContractModel::GiveRelease(Game& g, Prompter& prompter) {
  if (mode_ != ContractMode::Details) return ContractExit::Stay;
  return tb::GiveRelease(g, prompter, wrestlername_) ? ContractExit::Roster : ContractExit::Stay;
}

void ContractModel::ChooseRole(int index) { roleIndex_ = std::clamp(index, 0, 3); }

void ContractModel::ChooseLength(int index) {
  lengthIndex_ = lengths_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(lengths_.size()) - 1);
}

}  // namespace tb
