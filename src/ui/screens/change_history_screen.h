#pragma once
// The change history screen (Form32): the recorded moves of the promoter rating, the momentum or
// one of the player's titles' value, newest first, with their causes. Opened from the home
// screen's rating and momentum figures (and a key there), or from a title's panel on the
// champions screen, to which its button leads back.
#include <string>

#include "home/change_history_model.h"
#include "ui/app/screen_manager.h"

class QComboBox;
class QLabel;

namespace tb {

class ClickLabel;
class WheelGrid;

class ChangeHistoryScreen : public Screen {
  Q_OBJECT
 public:
  ChangeHistoryScreen(AppContext& ctx, ScreenManager& screens);
  // The screen opened on the choice at `choice` (0 the rating, 1 the momentum) from home.
  bool OpenFromHome(std::size_t choice);
  // The screen opened on a title's value, from its panel.
  bool OpenOnTitle(const std::string& title);
  // The figure list's choice at `index`.
  void Choose(int index);

  const ChangeHistoryView& View() const { return view_; }

 private:
  void Refresh();
  void BackClicked();

  ChangeHistoryView view_;
  QComboBox* figure_;
  QLabel* count_;
  WheelGrid* grid_;
  ClickLabel* back_;
};

}  // namespace tb
