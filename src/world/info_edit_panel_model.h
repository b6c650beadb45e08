#pragma once
// The edit panel of the promotion information view: each "Edit" button opens it in one of ten
// kinds (brand names, power figures, talk show segments, the training camp), with one to three
// questions prefilled from the stored values; "OK" checks and stores, "Cancel" closes, and the
// third button gives a post or segment up. The tag team and stable views use the same panel for
// their names (world/teams_model.h).
#include <optional>
#include <string>
#include <vector>

#include "data/ports.h"
#include "world/general_info_model.h"

namespace tb {

struct Game;

// The kind's key as the game names it ("Brand 1", "Power Figure 3", "Training Camp Investment",
// "Rename Stable", ...); "" for None.
std::string InfoEditKey(InfoEditKind kind);

// The third button's captions.
inline constexpr const char* kNoPowerFigure = "I don't want a Power Figure here";
inline constexpr const char* kNoTalkShow = "I don't want a Talk Show Segment here";

struct InfoEditPanel {
  InfoEditKind kind = InfoEditKind::None;
  std::string question1{}, question2{}, question3{};
  bool textShown = false;
  std::string text;  // the answer typed so far (prefilled on opening)
  std::size_t limit = 0;
  bool combo1Shown = false, combo2Shown = false;
  bool combo1InTextPlace = false;  // the investment list stands where the text box would
  std::vector<std::string> combo1{}, combo2{};  // alphabetical, ignoring case
  int combo1Index = -1, combo2Index = -1;   // -1: nothing chosen (an empty list)
  std::string thirdButton{};                // "" when the kind has none

  std::string Choice1() const;
  std::string Choice2() const;
};

// The kind an Edit button (1..10) opens: the kind its row carries on the view as drawn; None
// for a row without one.
InfoEditKind InfoEditKindOf(const GeneralInfo& info, int edit);

// A click on Edit button `edit`: the refusals (a level-1 camp, a talk show without a televised
// A-Show: world/general_info.h) are told through the prompter and give nullopt; otherwise the
// panel, filled.
std::optional<InfoEditPanel> OpenInfoEdit(const Game& g, const GeneralInfo& info, int edit, Prompter& prompter);

// "OK" for the ten information kinds: stores the answers through StoreInfoEdit
// (world/general_info.h); every refusal warns, in order, and gives false (the panel stays open).
// True when stored: the view draws again, which closes the panel.
bool CommitInfoEdit(Game& g, Prompter& prompter, const InfoEditPanel& panel);

// The third button is GiveUpInfoPost (world/general_info.h).

}  // namespace tb
