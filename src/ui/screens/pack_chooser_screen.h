#pragma once
// The data pack chooser (Form22): the packs, the selected one's details, and "Use This Data Pack".
#include <QLabel>
#include <QListWidget>

#include "session/pack_chooser_model.h"
#include "ui/app/screen.h"
#include "ui/app/widgets.h"

namespace tb {

class PackChooserScreen : public Screen {
  Q_OBJECT
 public:
  PackChooserScreen(AppContext& ctx, ScreenManager& screens);

  // Lists the packs afresh (the start screen's "Change" and "Refresh List").
  void RefreshList();
  void SelectPack(int row);
  void ClickUse();
  void ClickCancel();
  const PackChooser& Model() const { return model_; }

 private:
  void ShowSelected();

  PackChooser model_;
  QListWidget* list_;
  QLabel *image_, *name_, *author_, *desc_;
  ClickLabel *use_, *cancel_, *refresh_, *forum_;
};

}  // namespace tb
