#pragma once
// The roster screen (Form6): the player's roster in a grid, one view at a time from the list
// above it; "Analyse" puts the written analysis in the grid's place, "Output" writes the
// promotion report, "Brands" leads to the brand split screen, and a name opens its profile.
// Everything it shows comes from the roster model in the application context.
#include "people/roster_model.h"
#include "ui/app/screen.h"

class QComboBox;

namespace tb {

class ClickLabel;
class WheelGrid;

class RosterScreen : public Screen {
  Q_OBJECT
 public:
  RosterScreen(AppContext& ctx, ScreenManager& screens);
  // Opened in the booking mode when the opener asks for "Booking", otherwise as it stands.
  bool OnOpen() override;

  // The player chose an entry of the list.
  void ChooseView(int index);
  // A click on a grid row (0 = the header row).
  void ClickRow(int row);
  // The profile's "Back to Roster" (and a release): the remembered view, scrolled back.
  void BackFromProfile();
  // The brand split screen's "Back": the roster as the brands left it.
  void BackFromBrands();

  void Refresh();

 private:
  void DrawGrid();
  void LastButtonClicked();
  void AnalyseClicked();
  void BrandsClicked();
  void OutputClicked();

  RosterModel& model_;
  QLabel *filterHeader_, *analyse_;
  QComboBox* combo_;
  WheelGrid* grid_;
  ClickLabel *analyseButton_, *brands_, *output_, *last_;
  bool filling_ = false;
};

}  // namespace tb
