#pragma once
// The shared message screen (Form19): the loading pause before a new game is set up, the
// scenario recap, and the day's news, one item per screen.
#include <QLabel>
#include <QTimer>
#include <functional>
#include <optional>

#include "calendar/message_model.h"
#include "session/recap.h"
#include "ui/app/screen.h"
#include "ui/app/widgets.h"

namespace tb {

class MessageScreen : public Screen {
  Q_OBJECT
 public:
  using Mode = MessageMode;
  static constexpr int kLoadingMs = 3000;

  MessageScreen(AppContext& ctx, ScreenManager& screens);

  // The loading pause: shows the picture, and after kLoadingMs runs `setUp` once.
  void PrepareLoading(const std::optional<fs::path>& picture, std::function<void()> setUp);
  // The recap's first slide; each click shows the next, the last one (or "Skip") goes home.
  void StartRecap(std::vector<RecapSlide> slides);
  // News mode on the first queued item of the batch.
  void OpenNewsScreen(NewsBatch batch);

  Mode CurrentMode() const { return stage_.Mode(); }
  NewsBatch Batch() const { return batch_; }
  QTimer& LoadingTimer() { return timer_; }

  void OnShown() override;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void ShowNews();
  void ShowSlide();
  void NextRecapSlide();
  void NewsButton();
  void GoHome();
  void HideAll();
  void ShowHeading(bool on);

  MessageStage stage_;
  NewsBatch batch_ = NewsBatch::Daily;
  std::string newsSide_;  // the side text of the item on show
  QTimer timer_;
  std::function<void()> setUp_;
  std::optional<RecapPlayer> recap_;
  QLabel *picture_, *label1_, *news_, *side_, *recapText_, *counter_, *promLogo_, *profile_;
  ClickLabel *button_, *skip_;
};

}  // namespace tb
