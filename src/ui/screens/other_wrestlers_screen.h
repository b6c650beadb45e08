#pragma once
// The other wrestlers screen (Form28): everybody outside the player's promotion in a grid sorted
// by its heading labels, and the advanced search panel in the grid's place. A row opens the
// wrestler information screen. Everything it shows comes from the model in the context.
#include <array>

#include "people/other_wrestlers_model.h"
#include "ui/app/screen.h"

class QComboBox;
class QLineEdit;
class QScrollBar;

namespace tb {

class ClickLabel;
class WheelGrid;

class OtherWrestlersScreen : public Screen {
  Q_OBJECT
 public:
  OtherWrestlersScreen(AppContext& ctx, ScreenManager& screens);
  // The home menu's "Other Wrestlers": the full list sorted by name.
  bool OnOpen() override;
  // Back from the information or contract offer screen: the list as it was, offers marked anew.
  void OnShown() override;

  void ClickHeading(int column);
  // A click on grid row `row` (0 = the first wrestler).
  void ClickRow(int row);
  // Fills the list again with everybody (after a wrestler joined the player's roster).
  void ShowAll();
  void Refresh();

 private:
  void BuildList();
  void BuildSideColumn();
  void BuildSearchChoices();
  void BuildSearchRanges();
  void BuildSearchButtons();
  void DrawGrid();
  void ShowPanel(bool shown);
  void PanelToControls();

  OtherWrestlersModel& model_;
  QLabel* heading_;
  QLabel* side_;
  std::array<ClickLabel*, 5> headers_{};
  WheelGrid* grid_;
  ClickLabel *home_, *advanced_, *save_, *ok_, *reset_, *cancel_;
  QLineEdit* name_;
  std::array<QComboBox*, kSearchChoices> combos_{};
  std::array<QLabel*, 2 * kSearchRanges> boxes_{};
  std::array<QScrollBar*, 2 * kSearchRanges> bars_{};
  QList<QWidget*> panel_;  // every control of the search panel
  bool filling_ = false;
};

}  // namespace tb
