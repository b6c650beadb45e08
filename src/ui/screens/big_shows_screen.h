#pragma once
// The Big Shows screen (Form25): the announced Big Show as a poster, the form that announces one,
// the schedule of monthly default events with its editor, and the logo list. A thin view over
// BigShowsModel: every click goes to the model and the page is redrawn from it.
#include <array>

#include "shows/big_shows_model.h"
#include "ui/app/screen.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace tb {

class ClickLabel;

class BigShowsScreen : public Screen {
  Q_OBJECT
 public:
  BigShowsScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  const BigShowsModel& Model() const { return model_; }

 private:
  void Draw();
  void HideEverything();
  void DrawPoster();
  void DrawForm();
  void DrawSchedule();
  void DrawLogoList();

  BigShowsModel model_;
  QLabel *intro_, *fedname_, *showName_, *date_, *details_, *image_;
  ClickLabel *logoButton_, *announce_, *schedule_, *home_;
  std::array<QLabel*, 5> captions_{};
  QComboBox *dates_, *brands_, *levels_;
  QLineEdit* name_;
  std::array<ClickLabel*, 3> formButtons_{};
  QListWidget* logos_;
  std::array<ClickLabel*, 12> months_{};
  std::array<ClickLabel*, 12> monthNames_{};
};

}  // namespace tb
