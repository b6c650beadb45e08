#pragma once
// The line-up screen (Form15) as the booking screen's "Card" view: the matches booked so far,
// read-only, with "Back To Booking".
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
  // Mode "Booking": the card booked so far.
  bool OnOpen() override;

 private:
  void ButtonClicked();

  LineUpReturn back_ = LineUpReturn::None;
  QLabel *heading_, *side_;
  ClickLabel* button_;
  WheelGrid* grid_;
};

}  // namespace tb
