#pragma once
// The line-up screen (Form15): as the booking screen's "Card" view the matches booked so far,
// read-only, with "Back To Booking"; after "Confirm Show" the show's results with "OK" or the
// battle royals' details caption. The button acts by the mode kept in Game::run.
#include "shows/line_up_model.h"
#include "ui/app/screen_manager.h"

class QLabel;

namespace tb {

class ClickLabel;
class WheelGrid;

class LineUpScreen : public Screen {
  Q_OBJECT
 public:
  LineUpScreen(AppContext& ctx, ScreenManager& screens);
  // Mode "Booking": the card booked so far; mode "Results": the played show's results.
  bool OnOpen() override;

 private:
  void ShowLineUp();
  void ShowResults();
  void ButtonClicked();

  QLabel *heading_, *side_;
  ClickLabel* button_;
  WheelGrid* grid_;
};

}  // namespace tb
