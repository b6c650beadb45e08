#pragma once
// The contract offer screen (Form14): buy-out talks with a worker's employer, then the contract offer
// to the worker. Opened by the information screen's sign button through OpenContractOfferScreen;
// it returns to the search screen (Form28).
#include <string>

#include "people/contract_offer_model.h"
#include "ui/app/screen.h"

class QComboBox;
class QScrollBar;

namespace tb {

class ClickLabel;
class ScreenManager;

class ContractOfferScreen : public Screen {
  Q_OBJECT
 public:
  ContractOfferScreen(AppContext& ctx, ScreenManager& screens);

  void Confirm();   // Label21
  void Continue();  // Label18
  void Cancel();    // Label22
  // Shows the model's state.
  void Refresh();

 private:
  ContractOfferModel& model_;
  QLabel *name_, *desc_, *currwages_, *currrole_, *balance_, *message_, *side_, *amountCaption_, *offwages_;
  QLabel *facts_[3], *terms_[3];
  QScrollBar* bar_;
  QComboBox *roleCombo_, *lengthCombo_, *faceHeelCombo_;
  ClickLabel *confirm_, *cancel_, *continue_;
  bool filling_ = false;
};

// The sign button of the information screen, by what it does: a call-up or an acquisition goes
// to the search screen, an approach opens the contract offer screen; a refusal stays.
SignOutcome OpenContractOfferScreen(ScreenManager& screens, AppContext& ctx, SignAction action,
                                    const std::string& worker);

}  // namespace tb
