#pragma once
// The contract screen (Form27) of one of the player's own workers: his contract, the offer of a
// new one, and his release. Opened by the profile's "View Contract"; "Back to Profile" and
// "Make Offer" return to the profile, "Give Release" to the roster.
#include <string>

#include "people/contract_model.h"
#include "ui/app/screen.h"

class QComboBox;
class QScrollBar;

namespace tb {

class ClickLabel;
class ScreenManager;

class ContractScreen : public Screen {
  Q_OBJECT
 public:
  ContractScreen(AppContext& ctx, ScreenManager& screens);

  // "View Contract" for the worker: fills the details mode. False (after a message for the
  // owner) when the screen does not open.
  bool ViewContract(const std::string& worker);

  void OfferNewContract();
  void MakeOffer();
  void CancelNegotiations();
  void GiveRelease();
  void BackToProfile();

  const ContractModel& Model() const { return model_; }

 private:
  void Refresh();

  ContractModel model_;
  QLabel *heading_, *name_, *wages_, *role_, *expire_, *career_, *offwages_;
  QLabel *currentCaptions_[3], *offerCaptions_[3];
  QScrollBar* bar_;
  QComboBox *roleCombo_, *lengthCombo_;
  ClickLabel *offerNew_, *release_, *makeOffer_, *cancel_, *back_;
  bool filling_ = false;
};

// The profile's "View Contract": opens the contract screen for the worker in the profile's
// place. False when refused (the owner) or not found.
bool OpenContractScreen(ScreenManager& screens, const std::string& worker);

}  // namespace tb
