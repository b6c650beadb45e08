/*
 * Turns the first queued news item into what the message screen shows, and handles that item's
 * button. ShowFirstNews reads FirstNewsItem, takes its side text from NewsSideText and finds its
 * pictures under the game's images folder. DismissNews either ends the game on a dismissal
 * heading, or drops the item and reports whether more items wait.
 */
#include "calendar/message_model.h"

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/text.h"
#include "world/fired.h"

namespace tb {

namespace {

// An empty name gives no picture. The path is the images folder text followed by the name, and it
// is kept only when it resolves and names a file, so a missing picture leaves the view without
// one.
std::optional<fs::path> Picture(const GameFolder& folder, const Game& g, const std::string& name) {
  if (name.empty()) return std::nullopt;
  auto p = folder.Resolve(At(g.maindata, md::ImagesFolder) + name);
  return p && IsFile(*p) ? p : std::nullopt;
}

}  // namespace

std::string NewsBatchSideText(NewsBatch batch) { return batch == NewsBatch::Show ? kShowSideText : kNewsSideText; }

std::string NewsSideText(NewsBatch batch, const std::string& current, const NewsItem& item) {
  if (batch == NewsBatch::Show) return kShowSideText;
  const std::string& layout = item.ScreenLayout;
  // "Monthly Incomes" is left out here so it reaches its own side text below, even when it uses
  // one of these layouts.
  if ((layout == "1 Button" || layout == "WrestlerPic1Button" || layout == "OtherFedSigns") &&
      item.Header != "Monthly Incomes")
    return kNewsSideText;
  if (layout == "Weekly Review")
    return "A regular assessment of how things are looking.\n\nRefer to the Feedback screen from the Home menu or "
           "the Analyse button on the Roster screen for more information at any time.";
  if (item.Header == "Monthly Incomes")
    return "An overview of your Sponsorships, Television Money and Merchandise sales for the month.";
  return current;
}

NewsView ShowFirstNews(const Game& g, const GameFolder& folder, NewsBatch batch, const std::string& currentSide) {
  const NewsItem item = FirstNewsItem(g);
  NewsView v;
  v.side = NewsSideText(batch, currentSide, item);
  v.heading = item.Header;
  v.text = item.TextLine[0];
  // Text lines are joined with a blank line between them. For example, lines "A" and "B" give
  // "A\n\nB".
  for (std::size_t i = 1; i < item.TextLine.size(); ++i) v.text += "\n\n" + item.TextLine[i];
  // An item of a layout the screen does not know still gets its button, so it can be dismissed.
  v.button = item.ButtonCaption1.empty() ? "OK" : item.ButtonCaption1;
  if (item.ScreenLayout == "OtherFedSigns") {
    v.showLogo = v.showProfile = true;
    v.promLogo = Picture(folder, g, item.Spare1);
    // For this layout Spare1 holds the promotion logo name and Spare2 the person's picture name
    // under "People\".
    v.profilePic = Picture(folder, g, "People\\" + item.Spare2);
  } else if (item.ScreenLayout == "WrestlerPic1Button" && !item.Spare1.empty()) {
    v.showProfile = true;
    v.profilePic = Picture(folder, g, "People\\" + item.Spare1);
  }
  return v;
}

NewsNext DismissNews(Game& g) {
  // The count check keeps FirstNewsItem off an empty queue. The dismissal heading is tested before
  // dismissal, so that item stays queued when the game ends.
  if (NewsItemCount(g) > 0 && IsFiredHeading(g, FirstNewsItem(g).Header)) return NewsNext::EndGame;
  DismissFirstNewsItem(g);
  // The count is read again after the item leaves, so dismissing the last item leads home.
  return NewsItemCount(g) > 0 ? NewsNext::NextItem : NewsNext::Home;
}

}  // namespace tb
