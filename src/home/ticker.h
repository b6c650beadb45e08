#pragma once
// The home screen's news ticker: the text (CreateTicker) and its scroll, one character per tick.
// The screen measures the drawn width and drives Tick from a 150 ms timer.
#include <functional>
#include <string>
#include <string_view>

namespace tb {

struct Game;

// The ticker text from the tables and the hour of the day (0..23): greeting, champions,
// momentum, last Big Show, attendance record, hottest feud and the weekly schedule.
std::string CreateTicker(const Game& g, int hour);

// The scroll over one text. Restart() (after CreateTicker) begins again from the first
// character; ticks without a restart continue where the scroll stood.
class TickerScroller {
 public:
  enum class Mode { Idle, Start, Single, Mixed };

  // Takes a new text and starts again from its first character at the next tick.
  void Restart(std::string text);
  // One step; returns the window to show. `wideEnough` tells whether a window fills the strip
  // (drawn width of 21500 twips or more); it is asked only while the text enters.
  const std::string& Tick(const std::function<bool(std::string_view)>& wideEnough);

  const std::string& Text() const { return text_; }
  const std::string& Window() const { return window_; }
  Mode CurrentMode() const { return mode_; }

 private:
  void Show(std::string window) { window_ = std::move(window); }
  void MixedStep();

  std::string text_, window_;
  Mode mode_ = Mode::Idle;
  bool restart_ = false;
  int start_ = 0, wrapStart_ = 0, length_ = 0, wrapLength_ = 0;
};

}  // namespace tb
