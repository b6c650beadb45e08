#pragma once
// The show intro screen (Form16): after "Confirm Show" the show's name, date, venue, attendance
// and opening paragraph, with the show's picture when it has one; "See Highlights" plays the
// show back, "Straight To Results" goes on to the results.
#include "shows/show_intro_model.h"
#include "ui/app/screen_manager.h"

class QFrame;
class QLabel;

namespace tb {

class ClickLabel;

class ShowIntroScreen : public Screen {
  Q_OBJECT
 public:
  ShowIntroScreen(AppContext& ctx, ScreenManager& screens);
  // Writes the model's texts and lays the screen out with or without the picture (a picture
  // that cannot be read gives the layout without).
  void Fill(ShowIntroModel model);

 private:
  QLabel *name_, *date_, *live_, *attendanceHeading_, *attendance_, *intro_, *image_, *side_;
  QFrame *line_, *shape_;
  ClickLabel *highlights_, *results_;
};

}  // namespace tb
