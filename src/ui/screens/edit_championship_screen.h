#pragma once
// The start screen (Form5): adding a championship, editing one, or reading a title's history.
// The champions screen opens it in one of the three modes and takes the player back.
#include <array>
#include <string>

#include "ui/app/screen_manager.h"
#include "world/edit_championship_model.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tb {

class ClickLabel;
class WheelGrid;

class EditChampionshipScreen : public Screen {
  Q_OBJECT
 public:
  EditChampionshipScreen(AppContext& ctx, ScreenManager& screens);

  bool OpenAdd(const std::string& promotion);
  bool OpenEdit(const std::string& promotion, const std::string& championTitle);
  bool OpenHistory(const std::string& promotion, const std::string& championTitle);
  EditMode Mode() const { return form_.mode; }

  void Confirm();
  // "Cancel" (asks first) or "Back".
  void CancelOrBack();

 protected:
  // A name box getting the focus selects its whole text, ready to be typed over.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowForm();
  void ShowBelt();
  ChampionshipChoices Choices() const;
  void Leave(bool changed);

  EditChampionshipForm form_;
  QLabel *heading_, *recordCaption_, *record_, *preview_;
  WheelGrid* grid_;
  ClickLabel *back_, *confirm_;
  QLineEdit *name_, *address_;
  // EditCombo2 .. EditCombo7, then EditCombo10; and their captions EditLabel3, 2, 4 .. 7, 10.
  QComboBox *brand_, *typeOrLevel_, *level_, *gender_, *weight_, *hardcore_, *belt_;
  QLabel *brandCaption_, *typeCaption_, *levelCaption_, *genderCaption_, *weightCaption_, *hardcoreCaption_,
      *nameCaption_, *addressCaption_, *beltCaption_;
};

}  // namespace tb
