#include "people/contract_offer_model.h"

#include <algorithm>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/winloss.h"
#include "people/contract_model.h"
#include "people/pending_offers.h"

namespace tb {

namespace {

namespace neg = negotiation;

std::string Dollars(long long v) { return "$" + Thousands(static_cast<double>(v)); }

const char* RolePhrase(const std::string& group) {
  if (group == "mid") return "at least a mid card role";
  if (group == "upper") return "at least an upper card role";
  if (group == "NW") return "a non-wrestling role";
  return "at least a wrestling role";
}

// "<name> wants at least $<wage> per week and <phrase> if he were to sign with <promotion>.\r\n\r\n
// Please put together your contract offer for <name> below."
std::string Demands(const Game& g, const std::string& name, const std::string& gender, const ContractOfferFigures& f) {
  const auto own = PlayerRecord(g);
  const std::string ownName = own ? g.promotions[*own + prom::Name] : "";
  return name + " wants at least $" + TwoDigitThousands(Val(f.expwage)) + " per week and " + RolePhrase(f.wrgroup) +
         " if " + (gender == "Female" ? "she" : "he") + " were to sign with " + ownName +
         ".\r\n\r\nPlease put together your contract offer for " + name + " below.";
}

bool Willing(const ContractOfferFigures& f) {
  if (f.theirlevel == 6 && f.yourlevel >= 4 && f.yourlevel <= 6)
    return !(f.wrgroup == "mid" || f.wrgroup == "upper" || f.numingroup <= 10);
  return f.wrgroup == "upper" ? f.numingroup >= 6 : f.numingroup >= 11;
}

}  // namespace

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

SignOutcome ContractOfferModel::SignClick(Game& g, Prompter& prompter, const std::string& caption,
                                        const std::string& worker) {
  const auto found = g.roster.Find(worker);
  if (!found) return SignOutcome::Stay;
  const std::size_t i = *found;
  if (caption == "Call Up") {
    const std::string& own = At(g.maindata, md::OwnPromotion);
    if (!prompter.Ask("Bring " + worker + " out of this developmental and give them a " + own + " contract?",
                      BoxIcon::None))
      return SignOutcome::Stay;
    CallUp(g, prompter, i);
    return SignOutcome::Search;
  }
  if (caption == "Acquire Contract") {
    Acquire(g, prompter, i);
    return SignOutcome::Search;
  }
  const auto own = PlayerRecord(g);
  if (!own || IntVal(g.promotions[*own + prom::Level]) == 1) {
    prompter.Message("You must be at least a Level 2 Promotion to offer contracts.", BoxIcon::None);
    return SignOutcome::Stay;
  }
  if (Like(At(g.roster.codeline, i), "*<CELEB>*")) {
    prompter.Message("Due to their celebrity status and other commitments, " + worker +
                         " cannot commit to a contract with any wrestling promotion, but is available for one-off "
                         "bookings.",
                     BoxIcon::None);
    return SignOutcome::Stay;
  }
  bool pending = false;
  for (std::size_t b = 0; b + neg::kStride <= g.negotiations.size(); b += neg::kStride)
    if (g.negotiations[b + neg::WorkerName] == worker) {
      prompter.Message("You are already waiting on a reply from " + worker + ".", BoxIcon::None);
      pending = true;
    }
  if (pending) return SignOutcome::Stay;
  Approach(g, i);
  return SignOutcome::ContractOffer;
}

void ContractOfferModel::Acquire(Game& g, Prompter& prompter, std::size_t i) {
  Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  Set(r.promotion, i, own);
  // Without a win/loss row the worker never shows in the win/loss views and his draw never drifts.
  if (FindWinLossRow(g, r.names[i]).empty()) AppendWinLossRow(g, r.names[i], At(r.gender, i), "80");
  prompter.Message(r.names[i] + "'s contract has now been transferred to " + own + ".", BoxIcon::None);
}

void ContractOfferModel::CallUp(Game& g, Prompter& prompter, std::size_t i) {
  Roster& r = g.roster;
  const std::string name = r.names[i];
  const std::string own = At(g.maindata, md::OwnPromotion);
  const std::string developmental = At(r.promotion, i);
  long long morale = IntVal(At(r.morale, i)) + 20;
  if (FindWinLossRow(g, name).empty()) AppendWinLossRow(g, name, At(r.gender, i), "80");
  Set(r.morale, i, Str(std::min(morale, 100LL)));
  const double ent = Val(At(r.ent, i));
  if (ent >= 80) {
    const long long step = ent >= 90 ? 8 : 4;
    if (const auto p = PlayerRecord(g))
      g.promotions[*p + prom::Momentum] = Str(std::min(IntVal(g.promotions[*p + prom::Momentum]) + step, 100LL));
    ChangePromoterRating(g, ent >= 90 ? 1 : 2);
    if (const auto d = FindPromotion(g.promotions, developmental))
      g.promotions[*d + prom::Momentum] = Str(std::max(IntVal(g.promotions[*d + prom::Momentum]) - step, 0LL));
  }
  Set(r.promotion, i, own);
  Set(r.brand, i, "All");
  Set(r.wages, i, Str(IntVal(At(r.wages, i)) + 500));
  Set(r.expires, i, g.date.month + " " + Str(IntVal(g.date.year) + 1));
  prompter.Message(name + " is now under contract to " + own + ".", BoxIcon::None);
}

void ContractOfferModel::Approach(const Game& g, std::size_t i) {
  const Roster& r = g.roster;
  const std::string& name = r.names[i];
  const std::string& employer = At(r.promotion, i);
  const std::string& gender = At(r.gender, i);
  const std::string& faceheel = At(r.faceheel, i);
  wrestlername_ = name;
  message_.clear();
  figures = WorkOutFigures(g, i);
  balance_ = Dollars(g.balance);
  currrole_ = RoleWord(At(r.roles, i));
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

void ContractOfferModel::MoveBar(int position) {
  if (!AmountShown()) return;
  position_ = std::clamp(position, 1, barMax_);
  offeredwages = ScrollMultiple * position_;
  ShowAmount();
}

void ContractOfferModel::Confirm(Game& g, Prompter& prompter, Rng& rng) {
  if (mode_ == ContractOfferMode::BuyOut) JudgeBuyOut(g, prompter);
  else if (mode_ == ContractOfferMode::Contract) OfferContract(g, rng);
}

void ContractOfferModel::JudgeBuyOut(Game& g, Prompter& prompter) {
  CountUnsavedChange(g);
  const auto i = g.roster.Find(wrestlername_);
  if (!i) return;
  const std::string& employer = At(g.roster.promotion, *i);
  if (figures.undercont == "Yes") {
    const bool willing = Willing(figures);
    // The money first: a player who cannot pay never hears whether the employer would talk.
    if (g.balance < 0) {
      message_ = "Your bank balance is in the red, you can't afford to pay this money.";
      mode_ = ContractOfferMode::Back;
      return;
    }
    if (g.balance < offeredwages * 5) {  // 0.2 x balance < offer, in whole numbers
      prompter.Message("The Board of Directors have refused to allow you to spend that much of our funds on buying "
                       "out this contract.",
                       BoxIcon::Warning);
      mode_ = ContractOfferMode::Back;
      return;
    }
    if (!willing) {
      const auto rec = FindPromotion(g.promotions, employer);
      message_ = (rec ? g.promotions[*rec + prom::Name] : employer) + " are not interested in negotiating with you over " +
                 wrestlername_ + "'s contract.";
      mode_ = ContractOfferMode::Negotiate;
      return;
    }
  }
  const auto rec = FindPromotion(g.promotions, employer);
  const std::string e = rec ? g.promotions[*rec + prom::Name] : employer;
  if (offeredwages < figures.expvalue) {
    message_ = e + " have rejected your offer to speak to " + wrestlername_ + ".";
    mode_ = ContractOfferMode::Negotiate;
    return;
  }
  const bool female = At(g.roster.gender, *i) == "Female";
  message_ = e + " will let you speak with " + wrestlername_ + " on the understanding that, should " +
             (female ? "she" : "he") + " decide to sign a contract with your promotion, you will be required to pay " +
             e + " the sum of " + Dollars(offeredwages) + ".";
  mode_ = ContractOfferMode::BeginTalks;
}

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
  if (mode_ != ContractOfferMode::BuyOut && mode_ != ContractOfferMode::Contract) return ContractOfferExit::Stay;
  return ContractOfferExit::Search;
}

void ContractOfferModel::ChooseRole(int index) { roleIndex_ = std::clamp(index, 0, 3); }

void ContractOfferModel::ChooseLength(int index) {
  lengthIndex_ = std::clamp(index, 0, static_cast<int>(lengths_.size()) - 1);
}

void ContractOfferModel::ChooseHeel(bool heel) { heel_ = heel; }

}  // namespace tb
