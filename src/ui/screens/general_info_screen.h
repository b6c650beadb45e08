#pragma once
// The promotion information screen (Form24). Its general face has three tabs over one panel:
// the information view (with the edit panel), the rankings grid and the records. Its second face
// is the tag teams and stables view. Modes: "Information", "Records", "Rankings", "Teams" (from
// the home menu), "BookingTeams" (view only) and "ProfileTeams" / "ProfileStables" (from the
// profile's tag team and stable rows, on the profile's wrestler's team); each face's way back
// follows from the mode.
#include <array>
#include <optional>

#include "ui/app/screen_manager.h"
#include "world/general_info_model.h"
#include "world/info_edit_panel_model.h"
#include "world/teams_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tb {

class ClickLabel;
class WheelGrid;

class GeneralInfoScreen : public Screen {
  Q_OBJECT
 public:
  GeneralInfoScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  // The "Information" tab: lays out and fills the information view, closes the edit panel.
  void ShowInformation();
  // The "Rankings" tab.
  void ShowRankings();
  // The "Records" tab.
  void ShowRecords();
  // Switches the screen to its tag teams and stables view.
  void SetupTeamsScreen();
  // A kind chosen in Combo1 ("Show Tag Teams" / "Show Stables"): the list of teams.
  void Combo1Click();

  InfoView View() const { return view_; }
  const TeamsModel& Teams() const { return teams_; }
  const std::optional<InfoEditPanel>& Panel() const { return panel_; }

 private:
  void BuildTabs();
  void BuildInfoRows();
  void BuildRankings();
  void BuildEditPanel();
  void BuildTeams();
  void ShowTabs(ClickLabel* active);
  void HideInfoRows();
  void EditClicked(int edit);
  void ShowPanel();
  void HidePanel();
  void PanelOk();
  void PanelCancel();
  void PanelThird();
  void RefreshTeams();
  void BackClicked();

  InfoView view_ = InfoView::Information;
  GeneralInfo info_;
  std::optional<InfoEditPanel> panel_;
  TeamsModel teams_;
  bool filling_ = false;

  QLabel *title_, *side_;
  ClickLabel *backButton_, *infoTab_, *rankingsTab_, *recordsTab_;
  std::array<QLabel*, 16> headings_{}, values_{};
  std::array<ClickLabel*, 10> edits_{};
  WheelGrid* grid_;
  // The edit panel, also the naming panel of the teams view.
  QLabel *editBg_, *infoLabel1_, *infoLabel2_, *infoLabel3_;
  QLineEdit* infoText1_;
  QComboBox *infoCombo1_, *infoCombo2_;
  ClickLabel *infoOk_, *infoCancel_, *infoThird_;
  // The teams view.
  QComboBox* combo1_;
  QListWidget *teamnames_, *members_, *addMembers_;
  std::array<ClickLabel*, 4> teamButtons_{};
};

}  // namespace tb
