#pragma once
// The brands screen (Form31): the two brands' names and logos, the instant split and its end,
// and the draft from its settings to its completion. Opened by the roster screen's "Brands"; its
// "Back" returns there. Everything it shows comes from its BrandsModel; the draft's 2000 ms
// timer only calls the model's tick().
#include "ui/app/screen.h"
#include "world/brands_model.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QTimer;

namespace tb {

class ClickLabel;
class WheelGrid;

class BrandsScreen : public Screen {
  Q_OBJECT
 public:
  BrandsScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;
  void OnShown() override { Draw(); }

  BrandsModel& Model() { return model_; }
  QTimer* Timer() const { return timer_; }
  // The timer's tick, also for tests that do not wait the two seconds.
  void Tick();

 private:
  void BuildBrands();
  void BuildPicker();
  void BuildSettings();
  void BuildDraft();
  void Draw();
  void DrawBrands();
  void DrawSettings();
  void DrawDraft();
  void DrawBoard();
  void DrawCandidates();
  void PlaceDraftPicture();
  void LogoClicked(int brand);
  void BackClicked();
  void ContinueClicked();
  void HeadsClicked();
  void TailsClicked();

  BrandsModel model_;
  QLabel *heading_, *general_, *status_, *side_, *logo1_, *logo2_, *name1_, *name2_;
  ClickLabel *edit_, *draft_, *split_, *back_;
  // The logo picker.
  QLabel *boxBg_, *boxHeader_, *preview_, *boxLabel_;
  QListWidget* files_;
  ClickLabel *boxCancel_, *boxConfirm_;
  // The settings.
  QComboBox *combo1_, *combo2_;
  QLabel *settings1_, *settings2_, *listHeader1_, *listHeader2_;
  ClickLabel *confirmChoices_, *advanced_, *exclusions_, *startDraft_, *checkListOk_, *exclusionsConfirm_;
  QCheckBox* lottery_;
  QListWidget *checkList_, *list1_, *list2_;
  // The draft.
  QLabel *draftHeader_, *draftLabel_, *picture_;
  ClickLabel *continue_, *heads_, *tails_;
  WheelGrid *board_, *candidates_;
  ClickLabel* gridHeaders_[kDraftGridColumns];
  QTimer* timer_;
  bool filling_ = false;
};

}  // namespace tb
