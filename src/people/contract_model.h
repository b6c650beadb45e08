#pragma once
// The contract screen of one of the player's own workers: his contract in details mode, and the
// offer of a new contract (demands, wage bar, role and length) with the worker's judgement of it
// (the rules of people/contracts.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "people/contracts.h"

namespace tb {

struct Game;
class Prompter;
class Rng;

// "<name> expects at least $<wage> per week and at least <role phrase>"
std::string DemandsText(const std::string& name, const ContractDemands& d);

// The text of the details mode about a worker's remaining career and his mood.
std::string CareerText(const Game& g, std::size_t worker);

enum class ContractMode { Details, Offer };
// Where the screen goes after a click.
enum class ContractExit { Stay, Profile, Roster };

class ContractModel {
 public:
  static constexpr int kBarMax = 5000;

  // "View Contract": fills the details mode for the worker. The owner is refused with a
  // message; an unknown name fills nothing. False when the screen must not open.
  bool ViewContract(const Game& g, Prompter& prompter, const std::string& worker);

  // "Offer New Contract": refused with a message while an offer for him is pending.
  bool OfferNewContract(const Game& g, Prompter& prompter);
  // The wage bar was moved to `position` (0..kBarMax). Nothing happens when it stands there.
  void MoveBar(int position);
  // "Cancel Negotiations": back to details mode; the offered wage is kept.
  void CancelNegotiations();
  // "Make Offer": judges the offer, back to details mode, then to the profile.
  ResigningVerdict MakeOffer(Game& g, Prompter& prompter, Rng& rng);
  // "Give Release": the release; the roster when the worker went, else the screen stays.
  ContractExit GiveRelease(Game& g, Prompter& prompter);

  // Choices of the two lists (clamped to their items).
  void ChooseRole(int index);
  void ChooseLength(int index);

  ContractMode Mode() const { return mode_; }
  const std::string& WrestlerName() const { return wrestlername_; }
  const std::string& Heading() const { return heading_; }
  const std::string& WagesText() const { return wagesText_; }
  const std::string& RoleText() const { return roleText_; }
  const std::string& ExpireText() const { return expireText_; }
  const std::string& Career() const { return career_; }
  const std::string& OfferedWagesText() const { return offwages_; }
  long long NumWages() const { return numwages_; }
  int BarPosition() const { return position_; }
  int RoleIndex() const { return roleIndex_; }
  const std::vector<std::string>& Lengths() const { return lengths_; }
  int LengthIndex() const { return lengthIndex_; }
  const ContractDemands& Demands() const { return demands_; }

 private:
  void BarChanged();

  ContractMode mode_ = ContractMode::Details;
  std::string wrestlername_, heading_, wagesText_, roleText_, expireText_, career_, savedcareer_, offwages_;
  long long numwages_ = 0;
  long long wagestep_ = 100;
  int position_ = 0;
  int roleIndex_ = 0;
  std::vector<std::string> lengths_;
  int lengthIndex_ = 0;
  ContractDemands demands_;
};

}  // namespace tb
