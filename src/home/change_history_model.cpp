#include "home/change_history_model.h"

#include <algorithm>

#include "data/figure_history.h"

namespace tb {

namespace fh = figurehistory;

namespace {

constexpr std::size_t kFirstTitle = kChangeHistoryMomentum + 1;

// A stored value as the game shows its figures: "45%". A line whose value is not a number is
// shown as it stands.
std::string Shown(const std::string& value) {
  const bool number = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
  return number ? value + "%" : value;
}

void Fill(const Game& g, ChangeHistoryView& v) {
  v.rows.clear();
  const List& h = g.figurehistory;
  const std::size_t lines = h.size() / fh::kStride;
  const bool title = v.chosen >= kFirstTitle;
  const std::string_view kind = v.chosen == kChangeHistoryRating     ? fh::kRating
                                : v.chosen == kChangeHistoryMomentum ? fh::kMomentum
                                                                     : fh::kTitle;
  // The record is kept in the order the moves happened: read backwards, newest first, each
  // move's parts (the lines after it) gathered on the way. Dates are not parsed, so moves of one
  // day keep their order.
  std::vector<std::string> parts;
  for (std::size_t n = lines; n-- > 0;) {
    const std::size_t i = n * fh::kStride;
    if (IsFigurePart(h, i)) {
      parts.insert(parts.begin(), h[i + fh::Amount] + " " + h[i + fh::Cause]);
      continue;
    }
    if (h[i + fh::Figure] == kind && (!title || h[i + fh::Title] == v.choices[v.chosen]))
      v.rows.push_back({h[i + fh::Date], Shown(h[i + fh::Before]), Shown(h[i + fh::After]), h[i + fh::Cause], std::move(parts)});
    parts.clear();
  }
  const std::size_t n = v.rows.size();
  v.count = n == 0 ? "No changes recorded yet."
                   : std::to_string(n) + (n == 1 ? " change" : " changes") + " recorded, the newest first.";
}

}  // namespace

std::string ChangeHistoryBackCaption(ChangeHistoryBack back) {
  return back == ChangeHistoryBack::Home ? "HOME" : "Back To Titles";
}

ChangeHistoryView OpenChangeHistory(const Game& g, ChangeHistoryBack back, std::string_view title) {
  ChangeHistoryView v;
  v.back = back;
  v.choices = {"Promoter Rating", "Momentum"};
  std::vector<std::string> titles;
  const List& h = g.figurehistory;
  for (std::size_t i = 0; i + fh::kStride <= h.size(); i += fh::kStride)
    if (!IsFigurePart(h, i) && h[i + fh::Figure] == fh::kTitle && !h[i + fh::Title].empty()) titles.push_back(h[i + fh::Title]);
  if (!title.empty()) titles.emplace_back(title);
  std::sort(titles.begin(), titles.end());
  titles.erase(std::unique(titles.begin(), titles.end()), titles.end());
  v.choices.insert(v.choices.end(), titles.begin(), titles.end());
  if (!title.empty())
    v.chosen = static_cast<std::size_t>(std::find(v.choices.begin() + kFirstTitle, v.choices.end(), title) -
                                        v.choices.begin());
  Fill(g, v);
  return v;
}

void ChooseChangeHistoryFigure(const Game& g, ChangeHistoryView& view, std::size_t index) {
  if (index >= view.choices.size()) return;
  view.chosen = index;
  Fill(g, view);
}

}  // namespace tb
