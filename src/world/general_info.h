#pragma once
// The kinds of the promotion information view's edits, and the checks of those that hang on the
// promotion itself: a training camp needs a promotion above level 1, a talk show segment a
// televised A-Show.
#include <optional>
#include <string>

namespace tb {

struct Game;

// What an "Edit" button opens: the information rows' edits (brand names, power figures, talk show
// segments, the training camp) and the names of the tag team and stable views.
enum class InfoEditKind {
  None,
  Brand1,
  Brand2,
  PowerFigure1,
  PowerFigure2,
  PowerFigure3,
  PowerFigure4,
  TalkShow1,
  TalkShow2,
  TrainingCampName,
  TrainingCampInvestment,
  NewTagTeam,
  NewStable,
  RenameTagTeam,
  RenameStable,
};

// Why the player may not name or fund a training camp: a level-1 promotion has none. nullopt
// when he may (or has no promotion record, where nothing is edited anyway).
std::optional<std::string> TrainingCampRefusal(const Game& g);
// Why the player may not set up a talk show segment: it needs an A-Show on TV or pay-per-view.
std::optional<std::string> TalkShowRefusal(const Game& g);

}  // namespace tb
