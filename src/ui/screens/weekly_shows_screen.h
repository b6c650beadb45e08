#pragma once
// The weekly shows screen (Form12): the four weekly show slots with the television deal and the
// goal panel, a show's panel with its rename box, logo chooser and announce team, the
// production view with the interviewers and the presentation refresh, and the weekly rankings.
// Opened from the home menu in the modes "Front", "Viewers", "Attendances" and "Production".
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shows/weekly_shows_model.h"
#include "ui/app/screen.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace tb {

class ClickLabel;
class WheelGrid;

class WeeklyShowsScreen : public Screen {
  Q_OBJECT
 public:
  WeeklyShowsScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  const WeeklyShowsModel& Model() const { return model_; }

 private:
  void BuildHeading();
  void BuildFront();
  void BuildDaySelector();
  void BuildPanel();
  void BuildSmallBox();
  void BuildAnnounceTeam();
  void BuildProduction();
  void BuildRefreshBox();
  void BuildRankings();
  void BuildSideColumn();
  // The makers of the controls the views show, each tracked in viewWidgets_ and hidden.
  QWidget* TrackView(QWidget* w);
  QLabel* ViewLabel(const char* name, double pt, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
  ClickLabel* ViewButton(const char* name, const QString& text, double pt);
  QComboBox* ViewCombo(const char* name);
  QLabel* ViewPicture(const QString& name);
  void Draw();
  void DrawFront();
  void DrawPanel();
  void DrawAnnounceTeam();
  void DrawProduction();
  void DrawRefresh();
  void DrawRankings();
  void SmallConfirmClicked();
  void HomeClicked();
  void ShowStaffList(QComboBox* combo, const StaffList& list);

  WeeklyShowsModel model_;
  std::vector<QWidget*> viewWidgets_;  // every control a view shows; hidden before each view

  struct Tile {
    ClickLabel *logo, *box, *name, *day;
  };
  std::array<Tile, 4> tiles_;
  QLabel *dealHeader_, *deal_, *goalHeader_, *goal_, *progressHeader_, *howTo_, *barFrame_, *bar_, *frame_;
  QLabel *dayQuestion_;
  QListWidget* days_;
  QLabel *nameOfShow_, *details_, *showLogo_;
  std::array<QLabel*, 8> headings_;  // heading1 .. heading8 (index = number - 1)
  std::array<QLabel*, 8> infos_;     // info1 .. info8
  ClickLabel *rename_, *logoButton_, *brand_, *announceButton_, *allShows_;
  QLabel *smallBg_, *smallLabel_;
  QLineEdit* smallText_;
  QListWidget* logoList_;
  ClickLabel *smallConfirm_, *smallCancel_;
  std::array<QLabel*, 4> announcers_;
  std::array<ClickLabel*, 4> commChange_;
  std::array<QLabel*, 4> people_;
  QComboBox* commCombo_;
  QLabel *balanceLine_;
  ClickLabel *refreshCancel_, *refreshConfirm_;
  QLabel *prodHeader_, *presHeader_, *intHeader_;
  std::array<QComboBox*, 4> levels_;
  std::array<QLabel*, 4> verdicts_;
  ClickLabel* refreshButton_;
  std::array<ClickLabel*, 2> intChange_;
  QComboBox* intCombo_;
  QLabel *refreshHeader_, *spendText_;
  QComboBox* spend_;
  ClickLabel *attendancesTab_, *viewersTab_;
  WheelGrid* chart_;
  ClickLabel *showsButton_, *productionButton_, *rankingsButton_, *homeButton_;
  std::optional<std::string> shownSideText_;  // the model's help text last put in place
  bool filling_ = false;
};

}  // namespace tb
