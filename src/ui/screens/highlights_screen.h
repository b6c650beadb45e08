#pragma once
// The highlights screen (Form17): the played show's commentary line by line, each match's intro
// card and winner reveal, the speed buttons and "Skip To Results". The playback is the model in
// ShowScreens; the one QTimer only forwards its ticks and is set from the model after each event.
#include <array>

#include <QTimer>

#include "ui/app/screen_manager.h"

class QFrame;
class QLabel;

namespace tb {

class ClickLabel;

class HighlightsScreen : public Screen {
  Q_OBJECT
 public:
  HighlightsScreen(AppContext& ctx, ScreenManager& screens);
  void OnHidden() override;

  // Repaints from the model and sets the timer to the one the model runs.
  void Sync();
  // The running timer's tick (tests call it instead of waiting).
  void TimerFired();
  const QTimer& Timer() const { return timer_; }

 private:
  void SkipClicked();
  // The playback is over: the results take over.
  void ToResults();

  QTimer timer_;
  QLabel *heading_, *number_, *header_, *details_, *commentary_, *bigHeader_, *bigParticipants_, *level_;
  QFrame* line_;
  std::array<QLabel*, 5> pictures_{};
  ClickLabel *slower_, *faster_, *skip_;
};

}  // namespace tb
