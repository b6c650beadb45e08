#pragma once
// The change history screen: the recorded moves of the promoter rating, the momentum or one
// title's value (Game::figurehistory), newest first, each with its date, the value before and
// after, its cause and, for a sum applied in one write, its parts as signed amounts that add up
// to the move. Opened from the home screen's figures or from a title's panel.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"

namespace tb {

// The choices the screen always offers first.
inline constexpr std::size_t kChangeHistoryRating = 0;
inline constexpr std::size_t kChangeHistoryMomentum = 1;

// Where the screen's bottom button leads.
enum class ChangeHistoryBack { Home, TitlePanel };
std::string ChangeHistoryBackCaption(ChangeHistoryBack back);

struct ChangeHistoryRow {
  std::string date, before, after, cause;
  std::vector<std::string> parts;  // a sum's parts, "+1 the locker room is happy", in order
};

struct ChangeHistoryView {
  // "Promoter Rating", "Momentum", then every title the record names (a retired or renamed one
  // too) and the title the screen was opened on.
  std::vector<std::string> choices;
  std::size_t chosen = 0;
  std::vector<ChangeHistoryRow> rows;  // newest first
  std::string count;                   // the line above the list: the moves shown
  ChangeHistoryBack back = ChangeHistoryBack::Home;
};

// The view opened on the rating, or on the title called `title` when one is given.
ChangeHistoryView OpenChangeHistory(const Game& g, ChangeHistoryBack back, std::string_view title = {});
// The same view showing the choice at `index`; an index out of range leaves it as it was.
void ChooseChangeHistoryFigure(const Game& g, ChangeHistoryView& view, std::size_t index);

}  // namespace tb
