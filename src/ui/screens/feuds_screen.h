#pragma once
// The feuds screen (Form11): the player's feuds five to a page with heat bars and pictures, and
// its panels for starting a feud, a feud's details and the review of an ended feud. Opened from
// the home menu, or from the booking screen (requested mode "Booking") with "Back To Booking".
#include <array>

#include "ui/app/screen.h"
#include "world/feuds_model.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace tb {

class ClickLabel;

class FeudsScreen : public Screen {
  Q_OBJECT
 public:
  FeudsScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  const FeudsModel& Model() const { return model_; }
  const FeudsView& View() const { return view_; }

 private:
  void Draw();
  void AddClicked();
  void KindChanged();
  void PickClicked(QListWidgetItem* item);
  void ConfirmClicked();
  void CancelClicked();
  void RowClicked(int row);
  void BackClicked();

  FeudsModel model_;
  FeudsView view_;
  struct Row {
    ClickLabel* heading;
    QLabel *frame, *bar;
    std::array<QLabel*, 4> pics;
  };
  std::array<Row, kFeudRows> rows_;
  QLabel *pageLabel_, *help_, *box_, *panelHeading_, *panelText_, *typeCaption_, *genderCaption_;
  ClickLabel *add_, *page_, *back_, *confirm_, *cancel_;
  QComboBox *type_, *gender_;
  QListWidget* picks_;
  bool filling_ = false;
};

}  // namespace tb
