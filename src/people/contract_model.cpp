/*
 * Keeps the state of the contract screen for one worker. ViewContract fills the details texts and
 * numwages_, which OfferNewContract then uses to place the wage bar. OfferNewContract saves the
 * career text and replaces it with the demands. MoveBar and BarChanged keep numwages_ equal to
 * wagestep_ times position_. MakeOffer turns the choices into a ResigningOffer for JudgeResigning
 * and then returns to details mode through CancelNegotiations, which restores the saved text.
 */
#include "people/contract_model.h"

#include <algorithm>

#include "data/game.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "people/contracts.h"
#include "people/pending_offers.h"

namespace tb {

namespace {

// Any gender text other than "Female" gets the male wording.
bool Female(const Game& g, std::size_t i) { return At(g.roster.gender, i) == "Female"; }

}  // namespace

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
  // "R" and "D" are checked before the number. Otherwise IntVal gives the years: "3" reads as
  // approaching the end, "7" as 5-10 years.
  if (retire == "R") text += " is retired as an active worker.";
  else if (retire == "D") text += female ? " has announced her retirement as an active worker." : " has announced his retirement as an active worker.";
  else if (y < 2) text += " may have less than a year left as an active worker.";
  else if (y < 4) text += female ? " is approaching the end of her career as an active worker." : " is approaching the end of his career as an active worker.";
  else if (y < 6) text += " has about 5 years left as an active worker.";
  else if (y < 11) text += " has 5-10 years left as an active worker.";
  else text += " has at least a decade left as an active worker.";

  const double m = Val(At(r.morale, i));
  // A morale over 100 gets no mood sentence.
  if (m > 100) return text;
  const char* mood;
  // The bands are closed above: morale 30 is very unhappy, 30.5 is considering a release.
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

bool ContractModel::ViewContract(const Game& g, Prompter& prompter, const std::string& worker) {
  const auto i = g.roster.Find(worker);
  if (!i) return false;
  if (const auto refusal = ResigningRefusal(g, worker, ResigningStep::View)) {
    prompter.Message(*refusal, BoxIcon::Information);
    return false;
  }
  const Roster& r = g.roster;
  wrestlername_ = worker;
  wagesText_ = "$" + Thousands(Val(At(r.wages, *i))) + " Per Week";
  numwages_ = IntVal(At(r.wages, *i));
  // An empty RoleWord keeps the role text from an earlier view.
  if (std::string word = RoleWord(At(r.roles, *i)); !word.empty()) roleText_ = std::move(word);
  expireText_ = At(r.expires, *i);
  career_ = CareerText(g, *i);
  heading_ = "Contract Details";
  mode_ = ContractMode::Details;
  return true;
}

bool ContractModel::OfferNewContract(const Game& g, Prompter& prompter) {
  if (const auto refusal = ResigningRefusal(g, wrestlername_, ResigningStep::Open)) {
    prompter.Message(*refusal, BoxIcon::None);
    return false;
  }
  mode_ = ContractMode::Offer;
  offwages_ = "$" + Thousands(static_cast<double>(numwages_));
  // Each bar step is $100, so positions 0..5000 cover $0 to $500,000.
  wagestep_ = 100;
  // The bar reports only a real move; a wage beyond its ends starts the offer at the end.
  const long long wanted = StepsHalfEven(numwages_, wagestep_);
  const int pos = static_cast<int>(std::clamp<long long>(wanted, 0, kBarMax));
  // BarChanged runs when the position moves, or when the wage lay beyond the bar's ends. Otherwise
  // offwages_ keeps the text above, which has no "Per Week".
  if (pos != position_ || pos != wanted) {
    position_ = pos;
    BarChanged();
  }
  const int role = RoleCodeOf(roleText_);
  // A role code of zero or less becomes index 0.
  roleIndex_ = role > 0 ? role : 0;
  savedcareer_ = career_;
  const auto rec = PlayerRecord(g);
  // Without a player record, the minimum draw and the level are both 0.
  const long long minDraw = rec ? IntVal(g.promotions[*rec + prom::MinDraw]) : 0;
  const long long level = rec ? IntVal(g.promotions[*rec + prom::Level]) : 0;
  // Reset first, so an unknown name leaves default demands and the old career text.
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
  // The position is clamped before comparing, so repeated moves past an end change nothing.
  position = std::clamp(position, 0, kBarMax);
  if (position == position_) return;
  position_ = position;
  BarChanged();
}

void ContractModel::BarChanged() {
  // Example: position 35 gives 3,500.
  numwages_ = wagestep_ * position_;
  offwages_ = "$" + Thousands(static_cast<double>(numwages_)) + " Per Week";
}

void ContractModel::CancelNegotiations() {
  mode_ = ContractMode::Details;
  career_ = savedcareer_;
}

ResigningVerdict ContractModel::MakeOffer(Game& g, Prompter& prompter, Rng& rng) {
  // Years default to lengthIndex_ + 1 and are replaced by the parsed text of a valid list entry.
  ResigningOffer offer{wrestlername_, numwages_, roleIndex_, lengthIndex_ + 1, demands_};
  if (lengthIndex_ >= 0 && lengthIndex_ < static_cast<int>(lengths_.size()))
    offer.years = static_cast<int>(IntVal(lengths_[static_cast<std::size_t>(lengthIndex_)]));
  ResigningVerdict v = JudgeResigning(g, prompter, rng, offer);
  // Details mode comes back whatever the verdict.
  CancelNegotiations();
  return v;
}

ContractExit ContractModel::GiveRelease(Game& g, Prompter& prompter) {
  if (mode_ != ContractMode::Details) return ContractExit::Stay;
  // tb:: calls the free function of that name, not this member.
  return tb::GiveRelease(g, prompter, wrestlername_) ? ContractExit::Roster : ContractExit::Stay;
}

void ContractModel::ChooseRole(int index) { roleIndex_ = std::clamp(index, 0, 3); }

void ContractModel::ChooseLength(int index) {
  // With an empty list the index stays 0.
  lengthIndex_ = lengths_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(lengths_.size()) - 1);
}

}  // namespace tb
