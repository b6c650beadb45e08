#pragma once
// Signing a worker from outside the promotion: the sign button of the information screen (call-up,
// acquisition or the approach) and the contract offer screen that follows it: buy-out talks with his
// employer, then the contract offer to the worker, one operation of people/contract_offer.h per click.
#include <string>
#include <vector>

#include "people/contract_offer.h"
#include "people/indie_bookings.h"

namespace tb {

struct Game;
class Prompter;
class Rng;

// Where the information screen goes after its sign button.
enum class SignOutcome {
  Stay,         // refused, answered "No" or no such worker: nothing changed
  Search,       // the worker joined the roster: back to the search screen, its list rebuilt
  ContractOffer,  // the contract offer screen opens
};

// The contract offer screen's states. Buy-out talks: Offer, Back, Negotiate, BeginTalks; the
// contract offer: Contract, then End after it was made (or blocked).
enum class ContractOfferMode { BuyOut, Back, Negotiate, BeginTalks, Contract, End };

// Where the contract offer screen goes after a click.
enum class ContractOfferExit { Stay, Search };

class ContractOfferModel {
 public:
  // The sign button, by what it does (the worker's standing: people/indie_bookings.h).
  SignOutcome SignClick(Game& g, Prompter& prompter, SignAction action, const std::string& worker);

  // The amount bar moved (kept within its range).
  void MoveBar(int position);
  // "Confirm Offer" (buy-out talks) or "Offer Contract" (the contract offer).
  void Confirm(Game& g, Prompter& prompter, Rng& rng);
  // The button beside the message: "Back" / "Negotiate" reopen the offer, "Begin Talks" starts
  // the contract offer, "OK" returns to the search screen.
  ContractOfferExit Continue(const Game& g);
  // "Cancel Interest" / "Cancel Negotiations": back to the search screen, nothing stored.
  ContractOfferExit Cancel();
  void ChooseRole(int index);    // 0..3 as the role words
  void ChooseLength(int index);  // within Lengths()
  void ChooseHeel(bool heel);

  // What the screen shows.
  ContractOfferMode Mode() const { return mode_; }
  const std::string& WrestlerName() const { return wrestlername_; }
  const std::string& ContractDesc() const { return contractdesc_; }
  const std::string& CurrentWages() const { return currwages_; }
  const std::string& CurrentRole() const { return currrole_; }
  const std::string& Balance() const { return balance_; }
  const std::string& Message() const { return message_; }
  const std::string& SideText() const { return side_; }
  const std::string& OfferedText() const { return offwages_; }
  std::string AmountCaption() const { return mode_ == ContractOfferMode::Contract ? "Offered Wages" : "Your Offer"; }
  bool HeadingShown() const { return mode_ != ContractOfferMode::End; }
  bool AmountShown() const { return mode_ == ContractOfferMode::BuyOut || mode_ == ContractOfferMode::Contract; }
  bool TermsShown() const { return mode_ == ContractOfferMode::Contract; }
  // The three buttons: captions, "" when hidden.
  std::string ConfirmCaption() const;
  std::string CancelCaption() const;
  std::string ContinueCaption() const;
  int BarMin() const { return 1; }
  int BarMax() const { return barMax_; }
  int BarPosition() const { return position_; }
  int RoleIndex() const { return roleIndex_; }
  const std::vector<std::string>& Lengths() const { return lengths_; }
  int LengthIndex() const { return lengthIndex_; }
  bool Heel() const { return heel_; }

  // The negotiation state.
  long long offeredwages = 0;
  long long ScrollMultiple = 100;
  long long valueagreed = 0;
  ContractOfferFigures figures;

 private:
  void Approach(const Game& g, std::size_t i);
  void ConfirmBuyOut(Game& g, Prompter& prompter);
  void OfferContract(Game& g, Rng& rng);
  void BeginTalks(const Game& g);
  void ShowAmount();

  ContractOfferMode mode_ = ContractOfferMode::BuyOut;
  std::string wrestlername_, contractdesc_, currwages_, currrole_, balance_, message_, side_, offwages_;
  int barMax_ = 5000;
  int position_ = 1;
  int roleIndex_ = 1;
  std::vector<std::string> lengths_{"1 Year"};
  int lengthIndex_ = 0;
  bool heel_ = false;
};

}  // namespace tb
