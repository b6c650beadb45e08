#pragma once
// The one-off booking date screen (Form20): the dates a wrestler can be booked or used for, the
// chosen date's shows and bookings, the fee and flight, "Confirm" and "Cancel". Prepared by the
// information screen's book button through the model in the context.
#include "people/booking_date_model.h"
#include "ui/app/screen.h"

class QComboBox;

namespace tb {

class ClickLabel;

class BookingDateScreen : public Screen {
  Q_OBJECT
 public:
  BookingDateScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  void ChooseDate(int index);
  void ConfirmClicked();  // Label8
  void CancelClicked();   // Label9
  void Refresh();

 private:
  BookingDateModel& model_;
  QLabel *heading_, *balance_, *flight_, *fee_, *question_, *summary_;
  QComboBox* dates_;
  ClickLabel *confirm_, *cancel_;
  bool filling_ = false;
};

}  // namespace tb
