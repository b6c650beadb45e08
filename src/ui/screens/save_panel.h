#pragma once
// The save panel the home screen shows over itself: the slot list, the chosen slot's header and
// "Save", "New", "Delete" and "X". Behaviour is the SavePanelModel's; this only shows it and
// forwards the clicks. The home screen disables itself while the panel is open and listens to
// `closed` to enable itself again and refresh.
#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "session/save_panel_model.h"
#include "ui/app/app_context.h"

namespace tb {

class ClickLabel;

class SavePanel : public QWidget {
  Q_OBJECT
 public:
  explicit SavePanel(AppContext& ctx, QWidget* parent = nullptr,
                     SaveFileSystem& files = DefaultSaveFiles());

  // The home screen's "Save" button.
  void Open();
  SavePanelModel& Model() { return model_; }

 signals:
  void closed();

 private:
  void Refresh();
  // Runs a click that may save (hourglass, buttons off meanwhile).
  void Busy(ClickLabel* pressed, void (SavePanelModel::*action)());

  SavePanelModel model_;
  QFrame* backdrop_;        // BlackBG
  QListWidget* list_;       // List1
  QLabel* message_;         // Label30
  ClickLabel* save_;        // Label25
  ClickLabel* new_;         // Label28
  ClickLabel* delete_;      // Label29
  ClickLabel* close_;       // CalClose
  QLabel* currentSave_;     // CurrentSaveFile
  bool refreshing_ = false;
};

}  // namespace tb
