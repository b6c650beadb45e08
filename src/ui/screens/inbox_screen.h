#pragma once
// The inbox screen (Form13): the messages newest first, the open message with its answers, and
// deleting. Opened (and rebuilt) by the home screen's inbox button; the trainee screen that
// "Show Me" opens shows it again without a rebuild.
#include "ui/app/screen.h"
#include "world/inbox_model.h"

class QPlainTextEdit;

namespace tb {

class ClickLabel;
class WheelGrid;

class InboxScreen : public Screen {
  Q_OBJECT
 public:
  InboxScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;
  void OnShown() override;

  const InboxModel& Model() const { return model_; }

 private:
  void Draw();
  void Answer(int button);

  InboxModel model_;
  WheelGrid* grid_;
  QLabel *empty_, *picture_, *underPicture_, *from_, *date_, *subject_;
  QLabel *captions_[3];
  QPlainTextEdit* body_;
  ClickLabel *deleteAll_, *deleteOne_, *home_, *answer2_, *answer3_, *square2_, *square3_;
};

}  // namespace tb
