#include "world/info_edit_panel_model.h"

#include <algorithm>
#include <array>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/typed_name.h"
#include "world/brand_split.h"
#include "world/general_info.h"

namespace tb {

namespace {

using K = InfoEditKind;

constexpr const char* kNobody = "You haven't got anybody under contract to give this role to!";
constexpr const char* kInvestmentNone = "- None -";

constexpr std::array<int, 10> kEditRowNumber{5, 6, 7, 8, 10, 11, 12, 13, 15, 16};

// A power figure post: its holder and title fields, the brand it belongs to (1 or 2) and its
// number within the brand.
struct Post {
  std::size_t holder, title;
  int brand, number;
};
constexpr std::array<Post, 4> kPosts{{
    {prom::Brand1PowerFigure1, prom::Brand1PowerFigure1Title, 1, 1},
    {prom::Brand1PowerFigure2, prom::Brand1PowerFigure2Title, 1, 2},
    {prom::Brand2PowerFigure1, prom::Brand2PowerFigure1Title, 2, 1},
    {prom::Brand2PowerFigure2, prom::Brand2PowerFigure2Title, 2, 2},
}};
std::optional<std::size_t> PostIndex(InfoEditKind k) {
  switch (k) {
    case K::PowerFigure1: return 0;
    case K::PowerFigure2: return 1;
    case K::PowerFigure3: return 2;
    case K::PowerFigure4: return 3;
    default: return std::nullopt;
  }
}

// A talk show segment: its name, host and show fields, and its brand.
struct Segment {
  std::size_t segment, host, show;
  int brand;
};
std::optional<Segment> SegmentOf(InfoEditKind k) {
  if (k == K::TalkShow1) return Segment{prom::TalkShow1Segment, prom::TalkShow1Host, prom::TalkShow1Show, 1};
  if (k == K::TalkShow2) return Segment{prom::TalkShow2Segment, prom::TalkShow2Host, prom::TalkShow2Show, 2};
  return std::nullopt;
}

bool BrandPasses(bool split, const std::string& brand, int wanted) {
  return !split || brand == "All" || brand == "Brand " + std::to_string(wanted);
}

// A list that holds a stored value: the value when it is listed (and not ""), else the first
// entry; nothing on an empty list.
int Preselect(const std::vector<std::string>& list, const std::string& stored) {
  if (list.empty()) return -1;
  if (!stored.empty()) {
    auto it = std::find(list.begin(), list.end(), stored);
    if (it != list.end()) return static_cast<int>(it - list.begin());
  }
  return 0;
}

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

std::string InfoEditPanel::Choice1() const {
  return combo1Index >= 0 && combo1Index < static_cast<int>(combo1.size()) ? combo1[static_cast<std::size_t>(combo1Index)]
                                                                           : "";
}
std::string InfoEditPanel::Choice2() const {
  return combo2Index >= 0 && combo2Index < static_cast<int>(combo2.size()) ? combo2[static_cast<std::size_t>(combo2Index)]
                                                                           : "";
}

InfoEditKind InfoEditKindOf(const GeneralInfo& info, int edit) {
  if (edit < 1 || edit > 10) return K::None;
  const int row = kEditRowNumber[static_cast<std::size_t>(edit - 1)];
  return info.rows[static_cast<std::size_t>(row - 1)].edit;
}

std::optional<InfoEditPanel> OpenInfoEdit(const Game& g, const GeneralInfo& info, int edit, Prompter& prompter) {
  const InfoEditKind kind = InfoEditKindOf(info, edit);
  const auto found = PlayerRecord(g);
  if (kind == K::None || !found) return std::nullopt;
  const List& p = g.promotions;
  const std::size_t b = *found;
  const bool split = At(p, b + prom::RosterSplit) == "Yes";

  std::optional<std::string> refusal;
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
  } else if (auto post = PostIndex(kind)) {
    const Post& ps = kPosts[*post];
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
    std::vector<std::string> others;
    for (std::size_t k = 0; k < kPosts.size(); ++k)
      if (k != *post && !At(p, b + kPosts[k].holder).empty()) others.push_back(At(p, b + kPosts[k].holder));
    panel.combo1 = OwnWorkers(g, split, ps.brand, others);
    panel.combo1Index = Preselect(panel.combo1, At(p, b + ps.holder));
    panel.thirdButton = kNoPowerFigure;
  } else if (auto seg = SegmentOf(kind)) {
    panel.question1 = "What will this Talk Show Segment be called?";
    panel.textShown = true;
    panel.limit = 40;
    const std::string& stored = At(p, b + seg->segment);
    panel.text = stored == "NA" ? "" : stored;
    panel.question2 = "Which show will this Talk Show Segment be on?";
    panel.combo1Shown = true;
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
    panel.text = info.rows[14].value;
  } else if (kind == K::TrainingCampInvestment) {
    panel.question1 = "How much investment will you give the " + At(g.maindata, md::TrainingCampName) + "?";
    panel.combo1Shown = true;
    panel.combo1InTextPlace = true;
    panel.combo1 = {kInvestmentNone};
    const long long level = IntVal(At(p, b + prom::Level));
    const std::string& levelText = At(p, b + prom::Level);
    if (levelText.size() == 1 && level >= 1 && level <= 6)
      for (const char* e : kInvestments[static_cast<std::size_t>(level - 1)]) panel.combo1.push_back(e);
    const std::string& camp = At(g.maindata, md::TrainingCampLevel);
    const long long c = IntVal(camp);
    panel.combo1Index =
        camp.size() == 1 && c >= 0 && c < static_cast<long long>(panel.combo1.size()) ? static_cast<int>(c) : 0;
  }
  return panel;
}

bool CommitInfoEdit(Game& g, Prompter& prompter, const InfoEditPanel& panel) {
  const auto found = PlayerRecord(g);
  if (!found) return false;
  List& p = g.promotions;
  const std::size_t b = *found;
  const InfoEditKind kind = panel.kind;
  const char* what = kind == K::Brand1 || kind == K::Brand2 ? "brand name"
                     : PostIndex(kind)                      ? "Job Title"
                     : SegmentOf(kind)                      ? "Talk Show Segment name"
                                                            : "Training Camp name";
  // Empty is refused below with each box's own words.
  const TypedName typed = CheckTypedName(panel.text, {.what = what, .limit = panel.limit, .allowEmpty = true});
  const std::string& text = typed.text;
  if (kind == K::Brand1 || kind == K::Brand2) {
    const BrandNameCheck named = NameBrand(g, kind == K::Brand1 ? 1 : 2, text, BrandNaming::OneEdited);
    for (const auto& w : named.refusals) prompter.Message(w, BoxIcon::Warning);
    if (named.ok()) CountUnsavedChange(g);
    return named.ok();
  }
  std::vector<std::string> warnings;
  auto check = [&](bool failed, const char* warning) {
    if (failed) warnings.push_back(warning);
  };
  if (PostIndex(kind)) {
    check(text.empty(), "Job Title cannot be blank!");
    check(panel.Choice1().empty(), kNobody);
  } else if (SegmentOf(kind)) {
    check(text.empty(), "Talk Show Segment name cannot be blank!");
    check(panel.Choice2().empty(), kNobody);
    check(panel.Choice1().empty(), "You haven't got a show to put this Talk Show Segment on!");
  } else if (kind == K::TrainingCampName) {
    check(text.empty(), "Name of Training Camp cannot be blank!");
    check(Like(ToLower(text), "the *"), "Name of Training Camp shouldn't start with 'the'.");
  } else if (kind != K::TrainingCampInvestment) {
    return false;  // the team kinds are the teams view's
  }
  if (kind != K::TrainingCampInvestment && !typed.ok()) warnings.push_back(typed.refusal);
  for (const auto& w : warnings) prompter.Message(w, BoxIcon::Warning);
  if (!warnings.empty()) return false;

  if (kind != K::TrainingCampInvestment) CountUnsavedChange(g);
  if (auto post = PostIndex(kind)) {
    Set(p, b + kPosts[*post].holder, panel.Choice1());
    Set(p, b + kPosts[*post].title, text);
  } else if (auto seg = SegmentOf(kind)) {
    Set(p, b + seg->segment, text);
    Set(p, b + seg->host, panel.Choice2());
    Set(p, b + seg->show, panel.Choice1());
  } else if (kind == K::TrainingCampName) {
    Set(g.maindata, md::TrainingCampName, text);
  } else {
    Set(g.maindata, md::TrainingCampLevel, Str(std::max(0, panel.combo1Index)));
  }
  return true;
}

void GiveUpInfoPost(Game& g, InfoEditKind kind) {
  const auto found = PlayerRecord(g);
  if (!found) return;
  List& p = g.promotions;
  if (auto post = PostIndex(kind)) {
    Set(p, *found + kPosts[*post].holder, "");
    Set(p, *found + kPosts[*post].title, "");
  } else if (auto seg = SegmentOf(kind)) {
    Set(p, *found + seg->segment, "NA");
    Set(p, *found + seg->host, "");
    Set(p, *found + seg->show, "");
  }
}

}  // namespace tb
