/*
 * Runs the contract offer screen as a small state machine over mode_. SignClick finishes a call-up
 * or acquisition at once, or runs Approach, which fills the texts and the bar for buy-out talks
 * (employed worker) or a direct contract offer (free agent). In buy-out talks, Confirm passes the
 * bar's amount to JudgeBuyOut and moves to Back, Negotiate or BeginTalks; Continue then reopens
 * the offer or, through BeginTalks, switches to the contract offer with the agreed sum kept in
 * valueagreed. Confirm in Contract mode files the offer and ends in End, whose Continue returns to
 * the search screen.
 */
#include "people/contract_offer_model.h"

#include <algorithm>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "people/contracts.h"

namespace tb {

namespace {

std::string Dollars(long long v) { return "$" + Thousands(static_cast<double>(v)); }

// Any group other than mid, upper and NW, "lower" among them, gets the plain wrestling phrase.
const char* RolePhrase(const std::string& group) {
  if (group == "mid") return "at least a mid card role";
  if (group == "upper") return "at least an upper card role";
  if (group == "NW") return "a non-wrestling role";
  return "at least a wrestling role";
}

// "<name> wants at least $<wage> per week and <phrase> if he were to sign with <promotion>.\r\n\r\n
// Please put together your contract offer for <name> below."
std::string Demands(const Game& g, const std::string& name, const std::string& gender, const ContractOfferFigures& f) {
  // With no player record the sentence names an empty promotion. The wage is read back from the
  // text in figures.expwage, so that text must be filled before this call: by WorkOutFigures at
  // the approach, or by DemandedWage in BeginTalks.
  const auto own = PlayerRecord(g);
  const std::string ownName = own ? g.promotions[*own + prom::Name] : "";
  return name + " wants at least $" + TwoDigitThousands(Val(f.expwage)) + " per week and " + RolePhrase(f.wrgroup) +
         " if " + (gender == "Female" ? "she" : "he") + " were to sign with " + ownName +
         ".\r\n\r\nPlease put together your contract offer for " + name + " below.";
}

}  // namespace

// Confirm and Cancel show only while an amount can be entered; in Back, Negotiate, BeginTalks and
// End, ContinueCaption gives the one live button.
std::string ContractOfferModel::ConfirmCaption() const {
  if (mode_ == ContractOfferMode::BuyOut) return "Confirm Offer";
  if (mode_ == ContractOfferMode::Contract) return "Offer Contract";
  return "";
}

std::string ContractOfferModel::CancelCaption() const {
  if (mode_ == ContractOfferMode::BuyOut) return "Cancel Interest";
  if (mode_ == ContractOfferMode::Contract) return "Cancel Negotiations";
  return "";
}

std::string ContractOfferModel::ContinueCaption() const {
  switch (mode_) {
    case ContractOfferMode::Back: return "Back";
    case ContractOfferMode::Negotiate: return "Negotiate";
    case ContractOfferMode::BeginTalks: return "Begin Talks";
    case ContractOfferMode::End: return "OK";
    default: return "";
  }
}

// A "No" to the call-up question leaves everything as it was, while an acquisition runs without
// asking. Both return Search whatever their own result, because the worker was already found here.
// Each approach refusal gets its own box, and Approach fills the screen only when there are none.
SignOutcome ContractOfferModel::SignClick(Game& g, Prompter& prompter, SignAction action, const std::string& worker) {
  const auto found = g.roster.Find(worker);
  if (!found) return SignOutcome::Stay;
  if (action == SignAction::CallUp) {
    const std::string& own = At(g.maindata, md::OwnPromotion);
    if (!prompter.Ask("Bring " + worker + " out of this developmental and give them a " + own + " contract?",
                      BoxIcon::None))
      return SignOutcome::Stay;
    CallUp(g, prompter, worker);
    return SignOutcome::Search;
  }
  if (action == SignAction::Acquire) {
    AcquireContract(g, prompter, worker);
    return SignOutcome::Search;
  }
  const std::vector<std::string> refusals = ApproachRefusals(g, worker);
  for (const std::string& refusal : refusals) prompter.Message(refusal, BoxIcon::None);
  if (!refusals.empty()) return SignOutcome::Stay;
  Approach(g, *found);
  return SignOutcome::ContractOffer;
}

void ContractOfferModel::Approach(const Game& g, std::size_t i) {
  const Roster& r = g.roster;
  const std::string& name = r.names[i];
  const std::string& employer = At(r.promotion, i);
  const std::string& gender = At(r.gender, i);
  const std::string& faceheel = At(r.faceheel, i);
  wrestlername_ = name;
  // The message is cleared first because the sentences below are written only for "Male" and
  // "Female", so any other gender leaves it empty rather than showing the previous worker's text.
  message_.clear();
  figures = WorkOutFigures(g, i);
  balance_ = Dollars(g.balance);
  currrole_ = RoleWord(At(r.roles, i));
  // Any employer other than "Free Agent", whether in the table or not, means buy-out talks: 10000
  // steps of 1000 let the offer run from $1,000 to $10,000,000.
  if (employer != "Free Agent") {
    contractdesc_ = "Currently under contract to " + employer + " until " + At(r.expires, i) + ". Works as a " +
                    faceheel + ".";
    currwages_ = Dollars(IntVal(At(r.wages, i))) + " Per Week";
    mode_ = ContractOfferMode::BuyOut;
    barMax_ = 10000;
    ScrollMultiple = 1000;
    // A valuation beyond the bar's ends starts it at the nearest end; the offer keeps the valuation.
    position_ = static_cast<int>(std::clamp<long long>(StepsHalfEven(figures.valuation, 1000), 1, barMax_));
    offeredwages = figures.valuation;
    offwages_ = Dollars(offeredwages);
    const std::string v = Thousands(static_cast<double>(figures.valuation));
    const char* him = gender == "Female" ? "her" : "him";
    if (gender == "Male" || gender == "Female") {
      // An employer in the table is named first by its record's Name field and then by the text
      // stored on the worker; an employer outside the table is named only by that text.
      if (const auto rec = FindPromotion(g.promotions, employer)) {
        message_ = name + " is currently under contract to " + g.promotions[*rec + prom::Name] + ". " + employer +
                   " value " + him + " at $" + v + ". How much will you offer " + employer + " to speak to " + name +
                   "?";
      } else {
        message_ = name + " is currently under contract to " + employer + ", who value " + him + " at $" + v +
                   ". How much will you offer " + employer + " to speak to " + name + "?";
      }
    }
    side_ = "When a wrestler is under contract to a promotion, you must first offer that promotion money to gain "
            "permission to negotiate with the wrestler.";
    return;
  }
  // A free agent starts at the first step, $100 a week, with role index 1, the shortest length and
  // his current side. A worker with role "0" keeps the role word worked out above instead of "Free
  // Agent".
  contractdesc_ = "Currently not under contract to a promotion. Works as a " + faceheel + ".";
  currwages_ = "N/A";
  if (At(r.roles, i) != "0") currrole_ = "Free Agent";
  mode_ = ContractOfferMode::Contract;
  barMax_ = 5000;
  position_ = 1;
  ScrollMultiple = 100;
  offeredwages = 100;
  offwages_ = Dollars(offeredwages) + " Per Week";
  roleIndex_ = 1;
  lengths_ = ContractLengths(figures.yourlevel);
  lengthIndex_ = 0;
  heel_ = faceheel == "Heel";
  std::string first;
  if (gender == "Male" || gender == "Female")
    first = "As " + name + " is not contracted to any promotion, you are able to negotiate directly with " +
            (gender == "Female" ? "her." : "him.");
  message_ = first + "\r\n\r\n" + Demands(g, name, gender, figures);
  side_ = "When a wrestler is not under contract to a promotion, you can negotiate a deal with them directly, "
          "straight away.";
}

void ContractOfferModel::ShowAmount() {
  offwages_ = Dollars(offeredwages);
  if (mode_ == ContractOfferMode::Contract) offwages_ += " Per Week";
}

// Ignored in Back, Negotiate, BeginTalks and End. The amount is always a whole number of steps:
// position 26 in buy-out talks gives $26,000, and position 15 in a contract offer gives $1,500 a
// week. The exact valuation or wage set at the start is therefore lost once the bar moves.
void ContractOfferModel::MoveBar(int position) {
  if (!AmountShown()) return;
  position_ = std::clamp(position, 1, barMax_);
  offeredwages = ScrollMultiple * position_;
  ShowAmount();
}

void ContractOfferModel::Confirm(Game& g, Prompter& prompter, Rng& rng) {
  if (mode_ == ContractOfferMode::BuyOut) ConfirmBuyOut(g, prompter);
  else if (mode_ == ContractOfferMode::Contract) OfferContract(g, rng);
}

// A board refusal shows a warning box and leaves the message as it was. Every other verdict
// replaces the message and picks the next button: Back for a red balance, Negotiate for no
// interest or too low a price, Begin Talks on agreement. NotFound changes nothing, not even the
// mode.
void ContractOfferModel::ConfirmBuyOut(Game& g, Prompter& prompter) {
  BuyOutVerdict v = JudgeBuyOut(g, figures, wrestlername_, offeredwages);
  switch (v.result) {
    case BuyOutResult::NotFound: return;
    case BuyOutResult::BoardRefused:
      prompter.Message(v.message, BoxIcon::Warning);
      mode_ = ContractOfferMode::Back;
      return;
    case BuyOutResult::InTheRed: mode_ = ContractOfferMode::Back; break;
    case BuyOutResult::NotInterested:
    case BuyOutResult::Rejected: mode_ = ContractOfferMode::Negotiate; break;
    case BuyOutResult::Agreed: mode_ = ContractOfferMode::BeginTalks; break;
  }
  message_ = std::move(v.message);
}

// Back and Negotiate both return to buy-out talks with the bar where it was; only Negotiate
// replaces the message. In BuyOut and Contract there is no continue button, so the screen stays.
ContractOfferExit ContractOfferModel::Continue(const Game& g) {
  switch (mode_) {
    case ContractOfferMode::Back:
      mode_ = ContractOfferMode::BuyOut;
      return ContractOfferExit::Stay;
    case ContractOfferMode::Negotiate:
      mode_ = ContractOfferMode::BuyOut;
      message_ = "Either improve your offer for " + wrestlername_ + ", or cancel negotiations.";
      return ContractOfferExit::Stay;
    case ContractOfferMode::BeginTalks:
      BeginTalks(g);
      return ContractOfferExit::Stay;
    case ContractOfferMode::End:
      return ContractOfferExit::Search;
    default:
      return ContractOfferExit::Stay;
  }
}

void ContractOfferModel::BeginTalks(const Game& g) {
  // valueagreed takes the bar's amount before offeredwages is overwritten with the current wage
  // that seeds the contract bar. If the worker has gone, the offer becomes $0 and the heel choice
  // and the message stay as they were.
  valueagreed = offeredwages;
  mode_ = ContractOfferMode::Contract;
  const auto i = g.roster.Find(wrestlername_);
  const Roster& r = g.roster;
  const long long wages = i ? IntVal(At(r.wages, *i)) : 0;
  barMax_ = 5000;
  ScrollMultiple = 100;
  // The bar stays within its range; the offer keeps the exact current wage until the bar moves.
  position_ = static_cast<int>(std::clamp<long long>(StepsHalfEven(wages, 100), 1, barMax_));
  offeredwages = wages;
  ShowAmount();
  // The role index comes from the role word shown; a code below 0 becomes 0.
  const int role = std::max(RoleCodeOf(currrole_), 0);
  roleIndex_ = role;
  // The lengths follow the player's level now, not what an earlier approach left in the list.
  lengths_ = ContractLengths(figures.yourlevel);
  lengthIndex_ = 0;
  if (!i) return;
  heel_ = At(r.faceheel, *i) == "Heel";
  figures.expwage = DemandedWage(At(r.pop, *i), figures.wrgroup);
  message_ = Demands(g, wrestlername_, At(r.gender, *i), figures);
}

void ContractOfferModel::OfferContract(Game& g, Rng& rng) {
  // The mode turns to End first, so a blocked or lost offer also leaves only OK. The level is read
  // again from the player's record (0 without one). Years are the list index plus one. A filed
  // offer replaces valueagreed with the sum actually filed, which is 0 for a free agent.
  mode_ = ContractOfferMode::End;
  const auto own = PlayerRecord(g);
  figures.yourlevel = own ? IntVal(g.promotions[*own + prom::Level]) : 0;
  const ContractOfferOutcome out = tb::OfferContract(
      g, rng, figures, {wrestlername_, offeredwages, roleIndex_, lengthIndex_ + 1, heel_, valueagreed});
  if (out.result == ContractOfferResult::NotFound) return;
  if (out.result == ContractOfferResult::Filed) valueagreed = out.buyOut;
  message_ = out.message;
}

ContractOfferExit ContractOfferModel::Cancel() {
  // Outside BuyOut and Contract there is no cancel button, so a click here stays.
  if (mode_ != ContractOfferMode::BuyOut && mode_ != ContractOfferMode::Contract) return ContractOfferExit::Stay;
  return ContractOfferExit::Search;
}

void ContractOfferModel::ChooseRole(int index) { roleIndex_ = std::clamp(index, 0, 3); }

void ContractOfferModel::ChooseLength(int index) {
  lengthIndex_ = std::clamp(index, 0, static_cast<int>(lengths_.size()) - 1);
}

void ContractOfferModel::ChooseHeel(bool heel) { heel_ = heel; }

}  // namespace tb
