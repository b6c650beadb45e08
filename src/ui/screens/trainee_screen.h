#pragma once
// The trainee screen (Form8): the training camp's latest prospect and the contract offer that
// signs him. Opened by the inbox's "Show Me"; every way out returns to the inbox.
#include <vector>

#include "people/trainee_model.h"
#include "ui/app/screen.h"

class QComboBox;
class QLineEdit;

namespace tb {

class ClickLabel;
class ScreenManager;

class TraineeScreen : public Screen {
  Q_OBJECT
 public:
  TraineeScreen(AppContext& ctx, ScreenManager& screens);

  // The prospect view of the pending trainee.
  void ShowProspect();
  // "Offer Contract" / "Confirm Offer".
  void MainButton();
  // "Not Interested" / "Cancel".
  void SecondButton();

  const TraineeModel& Model() const { return model_; }

 protected:
  // A name box that gets the focus has its text selected, ready to be typed over.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  void BackToInbox();

  TraineeModel model_;
  QLabel *heading_, *note_;
  std::vector<std::pair<QLabel*, std::size_t>> values_;  // value label, maindata entry
  std::vector<QWidget*> offerRows_;
  QLineEdit *ringName_, *longName_, *shortName_, *finisher_;
  QComboBox *finisherType_, *faceHeel_, *role_;
  ClickLabel *main_, *second_;
};

// The inbox's "Show Me" on a trainee message: the trainee screen in its prospect view.
bool OpenTraineeScreen(ScreenManager& screens);

}  // namespace tb
