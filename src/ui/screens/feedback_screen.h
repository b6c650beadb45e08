#pragma once
// The feedback screen (Form23): the owner's report, rebuilt each time "Feedback" is chosen on the
// home menu; "HOME" goes back.
#include "ui/app/screen.h"
#include "world/feedback_model.h"

namespace tb {

class FeedbackScreen : public Screen {
  Q_OBJECT
 public:
  FeedbackScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  const FeedbackModel& Model() const { return model_; }

 private:
  FeedbackModel model_;
  QLabel* report_;
};

}  // namespace tb
