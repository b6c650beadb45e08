/*
 * Builds and commits the promotion information view's edit panel. OpenInfoEdit finds the kind for
 * an Edit button through the row table. It lets the training camp and talk show refusals end the
 * click before anything is built. Otherwise it fills the questions, the text box and the lists
 * from the player's promotion record, using one branch per group of kinds. Choice1 and Choice2
 * turn the panel's list indices back into names. CommitInfoEdit passes those names, the typed text
 * and the investment index to StoreInfoEdit, and turns each refusal it returns into a warning.
 */
#include "world/info_edit_panel_model.h"

#include <algorithm>
#include <array>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"
#include "data/typed_name.h"
#include "world/brand_split.h"
#include "world/general_info.h"

namespace tb {

namespace {

using K = InfoEditKind;

// The investment list always starts with this entry at index 0, so levels 1..3 sit at indices
// 1..3. The stored camp level can then be used directly as the index, and the chosen index is
// stored as the level.
constexpr const char* kInvestmentNone = "- None -";

// Maps Edit button 1..10 to the 1-based row of the view that carries it. Rows not in the table
// cannot be reached by any button. For example, button 5 reads row 10, which is info.rows[9].
constexpr std::array<int, 10> kEditRowNumber{5, 6, 7, 8, 10, 11, 12, 13, 15, 16};

// With the roster not split, every brand passes. With it split, only "All" or the exact "Brand N"
// text matches: wanted 2 accepts "All" and "Brand 2" but not "Brand 1".
bool BrandPasses(bool split, const std::string& brand, int wanted) {
  return !split || brand == "All" || brand == "Brand " + std::to_string(wanted);
}

// A list that holds a stored value: the value when it is listed (and not ""), else the first
// entry; nothing on an empty list.
int Preselect(const std::vector<std::string>& list, const std::string& stored) {
  // -1 marks the empty list; Choice1 and Choice2 turn it into an empty choice.
  if (list.empty()) return -1;
  if (!stored.empty()) {
    auto it = std::find(list.begin(), list.end(), stored);
    if (it != list.end()) return static_cast<int>(it - list.begin());
  }
  // A stored value that is empty or not found in the list falls back to the first entry, never to
  // nothing, as long as the list has entries.
  return 0;
}

// Workers of the player's promotion who pass the brand filter, minus the names in `leftOut`,
// sorted ignoring case. The power figure list leaves out the holders of the other posts; the talk
// show host list leaves out nobody.
std::vector<std::string> OwnWorkers(const Game& g, bool split, int brand, const std::vector<std::string>& leftOut) {
  std::vector<std::string> out;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t w = 0; w < g.roster.size(); ++w) {
    const std::string& name = g.roster.names[w];
    if (At(g.roster.promotion, w) != own || !BrandPasses(split, At(g.roster.brand, w), brand)) continue;
    if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) continue;
    out.push_back(name);
  }
  SortIgnoringCase(out);
  return out;
}

const std::array<std::array<const char*, 3>, 6> kInvestments{{
    {"Level 1 - $500 per week", "Level 2 - $1,000 per week", "Level 3 - $1,500 per week"},
    {"Level 1 - $2,000 per week", "Level 2 - $2,500 per week", "Level 3 - $3,000 per week"},
    {"Level 1 - $4,000 per week", "Level 2 - $5,000 per week", "Level 3 - $6,000 per week"},
    {"Level 1 - $7,000 per week", "Level 2 - $8,000 per week", "Level 3 - $9,000 per week"},
    {"Level 1 - $12,000 per week", "Level 2 - $14,000 per week", "Level 3 - $16,000 per week"},
    {"Level 1 - $20,000 per week", "Level 2 - $25,000 per week", "Level 3 - $30,000 per week"},
}};

}  // namespace

// Each enumerator has its own case; the return after the switch is reached only by a value outside
// them.
std::string InfoEditKey(InfoEditKind kind) {
  switch (kind) {
    case K::None: return "";
    case K::Brand1: return "Brand 1";
    case K::Brand2: return "Brand 2";
    case K::PowerFigure1: return "Power Figure 1";
    case K::PowerFigure2: return "Power Figure 2";
    case K::PowerFigure3: return "Power Figure 3";
    case K::PowerFigure4: return "Power Figure 4";
    case K::TalkShow1: return "Talk Show 1";
    case K::TalkShow2: return "Talk Show 2";
    case K::TrainingCampName: return "Training Camp Name";
    case K::TrainingCampInvestment: return "Training Camp Investment";
    case K::NewTagTeam: return "New Tag Team";
    case K::NewStable: return "New Stable";
    case K::RenameTagTeam: return "Rename Tag Team";
    case K::RenameStable: return "Rename Stable";
  }
  return "";
}

// Gives "" for index -1 (an empty list) or for any index past the end of the list, so a stale
// index never reads out of range.
std::string InfoEditPanel::Choice1() const {
  return combo1Index >= 0 && combo1Index < static_cast<int>(combo1.size()) ? combo1[static_cast<std::size_t>(combo1Index)]
                                                                           : "";
}
std::string InfoEditPanel::Choice2() const {
  return combo2Index >= 0 && combo2Index < static_cast<int>(combo2.size()) ? combo2[static_cast<std::size_t>(combo2Index)]
                                                                           : "";
}

// Buttons outside 1..10 give None before the table is indexed, which keeps both lookups in range.
InfoEditKind InfoEditKindOf(const GeneralInfo& info, int edit) {
  if (edit < 1 || edit > 10) return K::None;
  const int row = kEditRowNumber[static_cast<std::size_t>(edit - 1)];
  return info.rows[static_cast<std::size_t>(row - 1)].edit;
}

// A None kind, or a game with no player record, gives nullopt without any message; only the
// refusals below speak to the player.
std::optional<InfoEditPanel> OpenInfoEdit(const Game& g, const GeneralInfo& info, int edit, Prompter& prompter) {
  const InfoEditKind kind = InfoEditKindOf(info, edit);
  const auto found = PlayerRecord(g);
  if (kind == K::None || !found) return std::nullopt;
  const List& p = g.promotions;
  const std::size_t b = *found;
  // Computed once for every branch. It decides the wording of the power figure question and
  // whether the worker and show lists are filtered by brand.
  const bool split = At(p, b + prom::RosterSplit) == "Yes";

  std::optional<std::string> refusal;
  // Only the camp and talk show kinds can be refused. The check runs before the panel is built, so
  // a refused click fills nothing.
  if (kind == K::TrainingCampName || kind == K::TrainingCampInvestment) refusal = TrainingCampRefusal(g);
  else if (kind == K::TalkShow1 || kind == K::TalkShow2) refusal = TalkShowRefusal(g);
  if (refusal) {
    prompter.Message(*refusal, BoxIcon::None);
    return std::nullopt;
  }

  InfoEditPanel panel;
  panel.kind = kind;
  if (kind == K::Brand1 || kind == K::Brand2) {
    const bool first = kind == K::Brand1;
    panel.question1 = std::string("What name will you give to Brand ") + (first ? "1" : "2") + "?";
    panel.textShown = true;
    panel.limit = kBrandNameMax;
    panel.text = At(p, b + (first ? prom::Brand1Name : prom::Brand2Name));
  } else if (auto post = InfoPostIndex(kind)) {
    const InfoPost& ps = InfoPostAt(*post);
    const std::string number = std::to_string(ps.number);
    panel.question1 = split ? "What will be the Job Title of " +
                                  At(p, b + (ps.brand == 1 ? prom::Brand1Name : prom::Brand2Name)) +
                                  "'s Power Figure " + number + "?"
                            : "What will be the Job Title of Power Figure " + number + "?";
    panel.textShown = true;
    panel.limit = 30;
    panel.text = At(p, b + ps.title);
    panel.question2 = "Who will you appoint in this role?";
    panel.combo1Shown = true;
    // Collects the holders of every other post and leaves them out of the list, so a worker who
    // already holds another post cannot be picked here. The post's own holder stays in the list
    // and is preselected.
    std::vector<std::string> others;
    for (std::size_t k = 0; k < kInfoPosts; ++k)
      if (k != *post && !At(p, b + InfoPostAt(k).holder).empty()) others.push_back(At(p, b + InfoPostAt(k).holder));
    panel.combo1 = OwnWorkers(g, split, ps.brand, others);
    panel.combo1Index = Preselect(panel.combo1, At(p, b + ps.holder));
    panel.thirdButton = kNoPowerFigure;
  } else if (auto seg = InfoSegmentOf(kind)) {
    panel.question1 = "What will this Talk Show Segment be called?";
    panel.textShown = true;
    panel.limit = 40;
    const std::string& stored = At(p, b + seg->segment);
    // A stored "NA" opens as an empty box.
    panel.text = stored == "NA" ? "" : stored;
    panel.question2 = "Which show will this Talk Show Segment be on?";
    panel.combo1Shown = true;
    // Only weekly slots 1 and 2 are offered, and only when they are named, are not House shows and
    // their brand passes the segment's brand.
    for (std::size_t k : {1, 2}) {
      const std::string& name = At(p, b + prom::SlotName(k));
      if (!name.empty() && At(p, b + prom::SlotType(k)) != "House" &&
          BrandPasses(split, At(p, b + prom::SlotBrand(k)), seg->brand))
        panel.combo1.push_back(name);
    }
    SortIgnoringCase(panel.combo1);
    panel.combo1Index = Preselect(panel.combo1, At(p, b + seg->show));
    panel.question3 = "Who will be the host of this Talk Show Segment?";
    panel.combo2Shown = true;
    panel.combo2 = OwnWorkers(g, split, seg->brand, {});
    panel.combo2Index = Preselect(panel.combo2, At(p, b + seg->host));
    panel.thirdButton = kNoTalkShow;
  } else if (kind == K::TrainingCampName) {
    panel.question1 = "What name will you give your Training Camp?";
    panel.textShown = true;
    panel.limit = 30;
    // The camp name is read from the view's fifteenth row (rows[14]), not from the promotion
    // record.
    panel.text = info.rows[14].value;
  } else if (kind == K::TrainingCampInvestment) {
    panel.question1 = "How much investment will you give " + WithThe("the", TrainingCampNameOf(g)) + "?";
    panel.combo1Shown = true;
    panel.combo1InTextPlace = true;
    panel.combo1 = {kInvestmentNone};
    // A single-digit level 1..6 selects a row of kInvestments; any other level leaves only "- None
    // -". For example, level "3" adds the $4,000, $5,000 and $6,000 tiers.
    const long long level = IntVal(At(p, b + prom::Level));
    const std::string& levelText = At(p, b + prom::Level);
    if (levelText.size() == 1 && level >= 1 && level <= 6)
      for (const char* e : kInvestments[static_cast<std::size_t>(level - 1)]) panel.combo1.push_back(e);
    // The stored camp level becomes the index when it is one character and within the list;
    // otherwise 0 ("- None -") is chosen. With no tiers listed, only 0 fits.
    const std::string& camp = At(g.maindata, md::TrainingCampLevel);
    const long long c = IntVal(camp);
    panel.combo1Index =
        camp.size() == 1 && c >= 0 && c < static_cast<long long>(panel.combo1.size()) ? static_cast<int>(c) : 0;
  }
  return panel;
}

// The investment is passed as combo1Index. That index equals the chosen level because "- None -"
// sits at 0.
bool CommitInfoEdit(Game& g, Prompter& prompter, const InfoEditPanel& panel) {
  const auto refusals = StoreInfoEdit(
      g, {.kind = panel.kind, .text = panel.text, .limit = panel.limit, .choice1 = panel.Choice1(),
          .choice2 = panel.Choice2(), .investment = panel.combo1Index});
  // Empty refusal strings raise no message but still count: any entry in the list makes the result
  // false and keeps the panel open.
  for (const auto& r : refusals)
    if (!r.empty()) prompter.Message(r, BoxIcon::Warning);
  return refusals.empty();
}

}  // namespace tb
