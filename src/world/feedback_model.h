#pragma once
// The feedback screen: the owner's opinion, rebuilt from the tables at every opening. The
// opening verdicts on the rating, the momentum and the money are always written; after them at
// most eight findings, the most pressing first.
#include <string>
#include <vector>

namespace tb {

struct Game;

// A finding: one sentence and its priority, "3" (shown first), "2" or "1".
struct Finding {
  std::string sentence;
  std::string priority;
};

struct FeedbackReport {
  std::string opening;            // the standing verdicts, paragraphs apart by CR LF CR LF
  std::vector<Finding> findings;  // every finding, in the order it was filed
};

inline constexpr std::size_t kFeedbackShown = 8;
inline constexpr char kFeedbackSideText[] =
    "See feedback on various areas, letting you know what you're doing right and what you could improve.";

// Builds the report from the game as it stands. Refreshes the expected production levels (the
// one value it writes, which no save holds); no table changes.
FeedbackReport BuildFeedbackReport(Game& g);

// The report's text: the opening, then the findings of priority "3", "2" and "1" in that order,
// each group in filing order, at most kFeedbackShown of them, each a paragraph of its own.
std::string FeedbackText(const FeedbackReport& report);

// The screen's state: what the report label shows.
class FeedbackModel {
 public:
  void Open(Game& g) { text_ = FeedbackText(BuildFeedbackReport(g)); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_ = "---------";
};

}  // namespace tb
