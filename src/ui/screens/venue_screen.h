#pragma once
// The venue screen, where a show day continues after "Go To Show": the heading, the show's line,
// its last attendance and the bank balance, and "Back" to the home screen. The venue list and
// the choice of a venue belong to the booking screens and are added with them.
#include <QLabel>

#include "ui/app/screen.h"

namespace tb {

class ClickLabel;

class VenueScreen : public Screen {
  Q_OBJECT
 public:
  VenueScreen(AppContext& ctx, ScreenManager& screens);
  // Fills the captions for the show that the show context describes.
  bool OnOpen() override;

 private:
  QLabel* heading_;      // Label1
  QLabel* showName_;     // VenueScreenShowName
  QLabel* header2_;      // VenueScreenHeader2
  QLabel* lastAtt_;      // VenueScreenLastAtt
  QLabel* balance_;      // VenueScreenBalance
  ClickLabel* back_;     // Label4, "Back"
};

}  // namespace tb
