#pragma once
// The promotion information screen (Form24): the information view filled from the player's
// promotion, and the tag teams and stables view. Modes: "Information", "Records", "Rankings",
// "Teams" (from the home menu), "BookingTeams" and "ProfileTeams" (from the booking and
// profile screens, with their own way back).
#include <array>

#include "ui/app/screen_manager.h"
#include "world/general_info_model.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace tb {

class ClickLabel;

class GeneralInfoScreen : public Screen {
  Q_OBJECT
 public:
  GeneralInfoScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  // Lays out and fills the information view.
  void showgeneralinfo();
  // Switches the screen to its tag teams and stables view.
  void SetupTeamsScreen();
  // "Show Tag Teams" / "Show Stables" chosen: the list of teams.
  void Combo1Click();

 private:
  void ShowMembers();
  void SetReturn(InfoReturn back);
  void BackClicked();
  void ShowTab(ClickLabel* tab);

  QLabel *title_, *side_, *tabNote_;
  InfoReturn back_ = InfoReturn::Home;
  ClickLabel *backButton_, *infoTab_, *rankingsTab_, *recordsTab_;
  std::array<QLabel*, 16> headings_{}, values_{};
  std::array<ClickLabel*, 10> edits_{};
  QComboBox* combo1_;
  QListWidget *teams_, *members_;
  std::array<ClickLabel*, 4> teamButtons_{};
};

}  // namespace tb
