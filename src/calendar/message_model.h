#pragma once
// The shared message screen without its widgets: the news queue shown one item at a time (its
// heading, text, button, pictures and side text) and what its button leads to.
#include <optional>
#include <string>

#include "data/game.h"
#include "data/news.h"
#include "data/ports.h"

namespace tb {

inline constexpr const char* kNewsSideText = "Keeping you informed of the latest news.";
inline constexpr const char* kShowSideText =
    "An overview of the financials, TV viewers and Pay-Per-View buys for this event.";
inline constexpr const char* kRecapSideText = "Click anywhere to advance.";

// The item on screen.
struct NewsView {
  std::string heading, text, button, side;
  std::optional<fs::path> promLogo;    // "OtherFedSigns"
  std::optional<fs::path> profilePic;  // "OtherFedSigns", "WrestlerPic1Button" with a name
  bool showProfile = false, showLogo = false;
};

// Which news the screen is going through: the day's, or the items that follow a show.
enum class NewsBatch { Daily, Show };

// What the screen is doing. The loading pause and the recap are passing stages: each ends in
// None, the one stage in which the day's end opens the news.
enum class MessageMode { None, Loading, Recap, News };

class MessageStage {
 public:
  MessageMode Mode() const { return mode_; }
  void BeginLoading() { mode_ = MessageMode::Loading; }
  // The pause is over as its set-up starts: the chooser, the start screen or home follows, and
  // none of them comes back through this screen's own end, so the stage ends here.
  void EndLoading() {
    if (mode_ == MessageMode::Loading) mode_ = MessageMode::None;
  }
  void BeginRecap() { mode_ = MessageMode::Recap; }
  void BeginNews() { mode_ = MessageMode::News; }
  // Home follows the recap or the last item.
  void GoHome() { mode_ = MessageMode::None; }
  // The screen shown by the day's end opens the day's news.
  bool OpensDailyNews(const Game& g) const { return mode_ == MessageMode::None && NewsItemCount(g) > 0; }

 private:
  MessageMode mode_ = MessageMode::None;
};
// The side text a batch opens with.
std::string NewsBatchSideText(NewsBatch batch);
// The side text for an item: a show's batch keeps its own text; otherwise the item's kind
// decides, and an item of no listed kind keeps `current`, the text on show before it.
std::string NewsSideText(NewsBatch batch, const std::string& current, const NewsItem& item);
// The first queued item as the screen shows it.
NewsView ShowFirstNews(const Game& g, const GameFolder& folder, NewsBatch batch, const std::string& currentSide);

enum class NewsNext { NextItem, Home, EndGame };
// The item's button: the dismissal item ends the game; otherwise the item leaves the queue
// and the next one shows, or home follows. A damaged queue never holds the player: whatever
// cannot be shown as an item is dropped.
NewsNext DismissNews(Game& g);

}  // namespace tb
