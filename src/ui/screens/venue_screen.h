#pragma once
// The venue screen: the show's heading lines, the list of venues the promotion may hire with
// its four sorting headings, or on a special event's day the event's own venue with "Proceed";
// a confirmed venue opens the booking screen, "Back" returns home.
//
// Openers pick what is refilled through OpenOptions::Mode:
//   ""                         "Go To Show": a fresh list by name and every heading line
//   kVenueModeSecondShow       the results of a show lead into the day's Big Show: the list
//                              stays as it was left, every heading line is set again
//   kVenueModeAfterEliminations  the same from the battle royal eliminations: only the heading
//                              and the balance are set again
// The opener of a second show greys "Back" first with ShowScreens::venues.backEnabled = false.
#include <QLabel>

#include "shows/venues_model.h"
#include "ui/app/screen.h"

namespace tb {

class ClickLabel;
class WheelGrid;

inline constexpr char kVenueModeSecondShow[] = "SecondShow";
inline constexpr char kVenueModeAfterEliminations[] = "AfterEliminations";

class VenueScreen : public Screen {
  Q_OBJECT
 public:
  VenueScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;
  void OnShown() override;

 private:
  void FillHeadings(bool all);
  void ShowLayout();
  void DrawRows();
  void ShadeRows();
  void HeadingClicked(VenueColumn column);
  void RowClicked(int row);
  void ProceedClicked();

  QLabel* heading_;      // Label1
  QLabel* showName_;     // VenueScreenShowName
  QLabel* header2_;      // VenueScreenHeader2
  QLabel* lastAtt_;      // VenueScreenLastAtt
  QLabel* balance_;      // VenueScreenBalance
  ClickLabel* back_;     // Label4, "Back"
  ClickLabel* columns_[4];  // Label5 .. Label8: "Venue", "Location", "Capacity", "Hire Cost"
  WheelGrid* grid_;      // MSFlexGrid1
  QLabel* sorting_;      // SortingVenuesLabel
  QLabel* side_;         // Label19
  QLabel* eventLine_;    // BonusLabel1
  QLabel* eventNote_;    // BonusLabel2
  QLabel* eventPics_[2]; // the special events' pictures
  ClickLabel* proceed_;  // ProceedLabel
};

}  // namespace tb
