#pragma once
// The calendar view over the home screen: the next 42 days; a click on a free day books a house
// show, a click on a day with a show tells what it is.
#include <vector>

#include "ui/app/app_context.h"
#include "ui/screens/home_panel.h"
#include "home/calendar_panel_model.h"

namespace tb {

class ClickLabel;
class WheelGrid;

class CalendarPanel : public HomePanel {
  Q_OBJECT
 public:
  CalendarPanel(AppContext& ctx, QWidget* home);
  bool Opened() override;
  QRect Backdrop() const override { return {}; }  // the calendar has no backdrop
  WheelGrid* Grid() const { return grid_; }
  void ClickRow(int row);

 private:
  void PlaceGrid();

  AppContext& ctx_;
  WheelGrid* grid_;
  ClickLabel* close_;
  std::vector<CalendarRow> rows_;
};

}  // namespace tb
