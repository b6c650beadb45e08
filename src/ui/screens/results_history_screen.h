#pragma once
// The results history screen (Form26): any earlier show's results, chosen by year and show. Its
// button leads home ("HOME", from the home menu) or back to the booking ("Back To Booking").
#include "shows/results_history_model.h"
#include "ui/app/screen_manager.h"

class QComboBox;
class QLabel;

namespace tb {

class ClickLabel;
class WheelGrid;

class ResultsHistoryScreen : public Screen {
  Q_OBJECT
 public:
  ResultsHistoryScreen(AppContext& ctx, ScreenManager& screens);
  // Mode "Booking": opened from the booking screen; otherwise from the home menu. Refused, after
  // the message, while the game has no history.
  bool OnOpen() override;

  const ResultsHistoryModel& Model() const { return model_; }

 private:
  void Refresh();
  void BackClicked();

  ResultsHistoryModel model_;
  QComboBox *years_, *shows_;
  WheelGrid* grid_;
  ClickLabel* back_;
};

}  // namespace tb
