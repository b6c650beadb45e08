#pragma once
// The kinds of the promotion information view's edits, and the checks of those that hang on the
// promotion itself: a training camp needs a promotion above level 1, a talk show segment a
// televised A-Show.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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

// The promotion's logo becomes `file` (a picture of the Images folder) and one unsaved change is
// counted. False, nothing changed, without a player's promotion record.
bool SetPromotionLogo(Game& g, const std::string& file);

// The training camp's name; a game that never named it (empty or "-") reads "Training Camp".
std::string TrainingCampNameOf(const Game& g);

// A power figure post: its holder and title fields, the brand it belongs to (1 or 2) and its
// number within the brand.
struct InfoPost {
  std::size_t holder, title;
  int brand, number;
};
inline constexpr std::size_t kInfoPosts = 4;
// The post of a power figure kind (0..3), nullopt for other kinds; the posts by number.
std::optional<std::size_t> InfoPostIndex(InfoEditKind kind);
const InfoPost& InfoPostAt(std::size_t index);

// A talk show segment: its name, host and show fields, and its brand.
struct InfoSegment {
  std::size_t segment, host, show;
  int brand;
};
std::optional<InfoSegment> InfoSegmentOf(InfoEditKind kind);

// An information edit's answers: the typed text as typed, its limit, the first list's choice
// (the post's holder, the segment's show), the second's (the segment's host) and, for the camp's
// investment, the level chosen (0 = none).
struct InfoEdit {
  InfoEditKind kind = InfoEditKind::None;
  std::string text;
  std::size_t limit = 0;
  std::string choice1, choice2;
  int investment = 0;
};
// Every refusal of the edit, in the order they are told; empty when it may be stored. The team
// kinds are not the information view's: refused without words (one empty refusal).
std::vector<std::string> InfoEditRefusals(const Game& g, const InfoEdit& edit);
// Checks the edit, then stores it in the player's promotion (the text less line breaks, cut to
// its limit) and counts one unsaved change (not for the investment). Returns the refusals;
// nothing changes on one, nor without a player's promotion record (refused without words).
std::vector<std::string> StoreInfoEdit(Game& g, const InfoEdit& edit);
// Gives a post or segment up: empties the power figure post, or sets the talk show segment to
// "NA" with no host and no show. No unsaved change is counted; other kinds change nothing.
void GiveUpInfoPost(Game& g, InfoEditKind kind);

}  // namespace tb
