#pragma once
// The battle royal screen (Form21): the set-up of a battle royal booked on the card (gender,
// entrants, results) and, after the show, the eliminations view whose OK carries the day on.
// Shows ShowScreens::battleRoyal with the card's Game::battleroyals and forwards clicks to
// shows/battle_royal_model.h.
#include <array>

#include "ui/app/screen_manager.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace tb {

class ClickLabel;
class WheelGrid;

class BattleRoyalScreen : public Screen {
  Q_OBJECT
 public:
  BattleRoyalScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;
  void OnShown() override;

  // Shows the model's state.
  void Refresh();

 private:
  void Option(int k);
  void Confirm();
  void Cancel();
  void BackToBooking();
  void Ok();
  void FillEliminations(WheelGrid* grid, int slot);

  QLabel *heading_, *side_, *label3_, *label2_, *label4_, *label5_;
  std::array<ClickLabel*, 3> options_{};
  QListWidget *list1_, *list2_;
  ClickLabel *confirm_, *cancel_, *male_, *female_, *ok_;
  std::array<QLabel*, 3> choiceLabels_{};
  std::array<QComboBox*, 3> combos_{};
  std::array<WheelGrid*, 2> grids_{};
  bool filling_ = false;
};

}  // namespace tb
