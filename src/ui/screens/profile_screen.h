#pragma once
// The wrestler profile screen (Form7): one worker of the roster, the changes made from it, and
// its editor. Filled only by a click on the roster grid; the contract and teams screens show it
// again without a refill.
#include <QTimer>
#include <array>
#include <vector>

#include "people/profile_model.h"
#include "ui/app/screen.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tb {

class ClickLabel;

class ProfileScreen : public Screen {
  Q_OBJECT
 public:
  ProfileScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;
  void OnShown() override;

  const ProfileModel& Model() const { return model_; }
  QTimer& TitleTimer() { return timer_; }
  // One step of the held-lines rotation (the timer's tick).
  void TickTitles();

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // A name box that gets the focus has its text selected, ready to be typed over.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildHeading();
  void BuildRows();
  void BuildChoices();
  void BuildButtons();
  void BuildEditor();
  void Draw();
  void DrawEditor();
  void ReadEditor();
  void BackToRoster();
  void OpenTeams(bool stables);  // the tag team row, or the stable row

  ProfileModel model_;
  QTimer timer_;
  QLabel *heading_, *titleLine_, *picture_, *help_, *wins_, *losses_;
  QPlainTextEdit* description_;
  struct Row {
    QLabel* caption;
    QLabel* value;
    std::string ProfileModel::*field;
  };
  std::vector<Row> rows_;
  ClickLabel *role_, *tagteam_, *stable_, *manager_, *brand_, *tagX_, *stableX_;
  // The status, the last of its column: its lines wrap and it grows downward to hold them.
  QLabel* status_;
  QComboBox *roleCombo_, *managerCombo_, *brandCombo_;
  ClickLabel *edit_, *turn_, *contract_, *back_;
  // The editor.
  QLabel *editBg_, *preview_, *egosHeader_;
  std::vector<QWidget*> editWidgets_;
  QLineEdit *longName_, *ringName_, *shortName_, *desc_, *finisher_;
  QComboBox *finisherType_, *pictureCombo_;
  std::array<ClickLabel*, 4> egos_{};
  ClickLabel *confirm_, *cancel_;
  int chosenEgo_ = -1;
  bool filling_ = false;
};

}  // namespace tb
