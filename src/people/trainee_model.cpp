/*
 * Drives the trainee screen as a two-step state machine on view_. ShowProspect fills the heading
 * and the prospect's values from maindata. MainButton first moves from the prospect view to the
 * offer panel with fresh defaults, then checks and signs the offer. The captions, the note and the
 * main button's action all follow view_.
 */
#include "people/trainee_model.h"

#include "data/game.h"
#include "data/maindata.h"
#include "data/text.h"

namespace tb {

void TraineeModel::ShowProspect(const Game& g) {
  view_ = TraineeView::Prospect;
  heading_ = "Latest Prospect Of " + WithThe("The", At(g.maindata, md::TrainingCampName));
  // Copies nine consecutive maindata entries from TraineeName on; Value maps back by subtracting
  // TraineeName.
  for (std::size_t e = 0; e < 9; ++e) values_[e] = At(g.maindata, md::TraineeName + e);
}

const std::string& TraineeModel::Value(std::size_t entry) const {
  static const std::string kNone;
  // Any entry outside TraineeName..TraineeCharisma gets a static empty string, so the returned
  // reference stays valid.
  return entry >= md::TraineeName && entry <= md::TraineeCharisma ? values_[entry - md::TraineeName] : kNone;
}

std::string TraineeModel::Note() const {
  if (view_ == TraineeView::Prospect)
    return "Check out your latest training prospect and decide whether to give them a contract.";
  return "Enter the details of your contract offer for this trainee.\r\n\r\nTrainee contracts are one year in length, "
         "allowing you to review the terms based on their first year performance.";
}

bool TraineeModel::MainButton(Game& g, Prompter& prompter, Rng& rng) {
  if (view_ == TraineeView::Prospect) {
    if (!TraineeWaiting(g, prompter)) return false;
    offer = defaulttraineeoffer(g, rng);
    view_ = TraineeView::Offer;
    // Returns false so the screen stays up, now showing the offer panel.
    return false;
  }
  if (!checktraineeoffer(g, prompter, offer)) return false;
  // A failed check keeps the panel open with the typed offer intact; only a signing returns to the
  // inbox.
  return signtrainee(g, prompter, offer);
}

}  // namespace tb
