/*
 * Checks and stores the player's edits to promotion information: brand names, four power figure
 * posts, two talk show segments, and the training camp's name and investment. InfoEditRefusals
 * gathers the refusals for an edit. StoreInfoEdit sends brand names to NameBrand; for other kinds
 * it runs the refusals again and writes only when there are none, into g.promotions at the
 * player's record offset or into maindata. kPosts and InfoSegmentOf map each edit kind to its
 * field offsets, which both storing and GiveUpInfoPost use.
 */
#include "world/general_info.h"

#include <algorithm>
#include <array>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/typed_name.h"
#include "world/brand_split.h"

namespace tb {

std::optional<std::string> TrainingCampRefusal(const Game& g) {
  const auto b = PlayerRecord(g);
  // Only the exact level "1" is refused; any other level text, even one out of range, may have a
  // camp.
  if (!b || At(g.promotions, *b + prom::Level) != "1") return std::nullopt;
  return "You must be at least a Level 2 Promotion to open a Training Camp.";
}

std::optional<std::string> TalkShowRefusal(const Game& g) {
  const auto b = PlayerRecord(g);
  if (!b) return std::nullopt;
  // Only slots 1 and 2 are checked, and either one being "TV" or "PPV" is enough.
  for (std::size_t k : {1, 2}) {
    const std::string& type = At(g.promotions, *b + prom::SlotType(k));
    if (type == "TV" || type == "PPV") return std::nullopt;
  }
  return "You need a primary television show before you can have a Talk Show Segment!";
}

namespace {

using K = InfoEditKind;

// Entry i belongs to the kind that InfoPostIndex maps to i, so PowerFigure3 and PowerFigure4 are
// brand 2's posts.
constexpr std::array<InfoPost, kInfoPosts> kPosts{{
    {prom::Brand1PowerFigure1, prom::Brand1PowerFigure1Title, 1, 1},
    {prom::Brand1PowerFigure2, prom::Brand1PowerFigure2Title, 1, 2},
    {prom::Brand2PowerFigure1, prom::Brand2PowerFigure1Title, 2, 1},
    {prom::Brand2PowerFigure2, prom::Brand2PowerFigure2Title, 2, 2},
}};

constexpr const char* kNobody = "You haven't got anybody under contract to give this role to!";

bool IsBrandKind(InfoEditKind k) { return k == K::Brand1 || k == K::Brand2; }

// The typed text as it is stored; empty is refused with each kind's own words.
TypedName TypedInfoText(const InfoEdit& e) {
  // The chosen word names the field in CheckTypedName's refusal. allowEmpty lets blank text
  // through, so each kind gives its own blank message below.
  const char* what = IsBrandKind(e.kind)      ? "brand name"
                     : InfoPostIndex(e.kind)  ? "Job Title"
                     : InfoSegmentOf(e.kind)  ? "Talk Show Segment name"
                                              : "Training Camp name";
  return CheckTypedName(e.text, {.what = what, .limit = e.limit, .allowEmpty = true});
}

}  // namespace

std::string TrainingCampNameOf(const Game& g) {
  const std::string& camp = At(g.maindata, md::TrainingCampName);
  return camp.empty() || camp == "-" ? "Training Camp" : camp;
}

std::optional<std::size_t> InfoPostIndex(InfoEditKind kind) {
  switch (kind) {
    case K::PowerFigure1: return 0;
    case K::PowerFigure2: return 1;
    case K::PowerFigure3: return 2;
    case K::PowerFigure4: return 3;
    default: return std::nullopt;
  }
}

const InfoPost& InfoPostAt(std::size_t index) { return kPosts.at(index); }

std::optional<InfoSegment> InfoSegmentOf(InfoEditKind kind) {
  if (kind == K::TalkShow1) return InfoSegment{prom::TalkShow1Segment, prom::TalkShow1Host, prom::TalkShow1Show, 1};
  if (kind == K::TalkShow2) return InfoSegment{prom::TalkShow2Segment, prom::TalkShow2Host, prom::TalkShow2Show, 2};
  return std::nullopt;
}

std::vector<std::string> InfoEditRefusals(const Game& g, const InfoEdit& e) {
  const auto b = PlayerRecord(g);
  // Without a player record there is one empty refusal, so callers see a refusal that has no
  // words.
  if (!b) return {""};
  const TypedName typed = TypedInfoText(e);
  const std::string& text = typed.text;
  if (IsBrandKind(e.kind)) {
    const int brand = e.kind == K::Brand1 ? 1 : 2;
    const std::string& other = At(g.promotions, *b + (brand == 1 ? prom::Brand2Name : prom::Brand1Name));
    // Brand kinds return only CheckBrandName's refusals, checked against the other brand's stored
    // name; the typed-text refusal is not added for them.
    return CheckBrandName(brand, text, other, BrandNaming::OneEdited).refusals;
  }
  std::vector<std::string> out;
  // Refusals are pushed in the order the checks are called, which is the order they are shown.
  auto check = [&](bool failed, const char* refusal) {
    if (failed) out.push_back(refusal);
  };
  if (InfoPostIndex(e.kind)) {
    check(text.empty(), "Job Title cannot be blank!");
    check(e.choice1.empty(), kNobody);
  } else if (InfoSegmentOf(e.kind)) {
    check(text.empty(), "Talk Show Segment name cannot be blank!");
    check(e.choice2.empty(), kNobody);
    check(e.choice1.empty(), "You haven't got a show to put this Talk Show Segment on!");
  } else if (e.kind == K::TrainingCampName) {
    check(text.empty(), "Name of Training Camp cannot be blank!");
    // The text is lowercased first, so any capitalisation of a leading "the" is treated the same.
    check(Like(ToLower(text), "the *"), "Name of Training Camp shouldn't start with 'the'.");
  } else if (e.kind != K::TrainingCampInvestment) {
    // None and the tag team and stable kinds belong to no information row; each gets one empty
    // refusal.
    return {""};
  }
  // The investment has no typed text, so only the other kinds get the typed-text refusal, which is
  // added after the kind's own refusals.
  if (e.kind != K::TrainingCampInvestment && !typed.ok()) out.push_back(typed.refusal);
  return out;
}

std::vector<std::string> StoreInfoEdit(Game& g, const InfoEdit& e) {
  const auto found = PlayerRecord(g);
  if (!found) return {""};
  // The stored text is the checked and trimmed result, not e.text as typed.
  const std::string text = TypedInfoText(e).text;
  if (IsBrandKind(e.kind)) {
    // Brand names skip InfoEditRefusals; NameBrand both checks and stores them, and a change is
    // counted only when it succeeds.
    const BrandNameCheck named = NameBrand(g, e.kind == K::Brand1 ? 1 : 2, text, BrandNaming::OneEdited);
    if (named.ok()) CountUnsavedChange(g);
    return named.refusals;
  }
  // The check runs again here so that nothing is written when there is a refusal.
  std::vector<std::string> refusals = InfoEditRefusals(g, e);
  if (!refusals.empty()) return refusals;

  List& p = g.promotions;
  const std::size_t b = *found;
  // Every stored kind except the investment counts one unsaved change, and the count happens
  // before the write.
  if (e.kind != K::TrainingCampInvestment) CountUnsavedChange(g);
  if (auto post = InfoPostIndex(e.kind)) {
    Set(p, b + kPosts[*post].holder, e.choice1);
    Set(p, b + kPosts[*post].title, text);
  } else if (auto seg = InfoSegmentOf(e.kind)) {
    Set(p, b + seg->segment, text);
    Set(p, b + seg->host, e.choice2);
    Set(p, b + seg->show, e.choice1);
  } else if (e.kind == K::TrainingCampName) {
    Set(g.maindata, md::TrainingCampName, text);
  } else {
    // A negative investment is stored as "0", so -2 becomes "0".
    Set(g.maindata, md::TrainingCampLevel, Str(std::max(0, e.investment)));
  }
  return {};
}

void GiveUpInfoPost(Game& g, InfoEditKind kind) {
  const auto found = PlayerRecord(g);
  if (!found) return;
  List& p = g.promotions;
  if (auto post = InfoPostIndex(kind)) {
    Set(p, *found + kPosts[*post].holder, "");
    Set(p, *found + kPosts[*post].title, "");
  } else if (auto seg = InfoSegmentOf(kind)) {
    // "NA" is the value the information rows show as "None" for the segment and "N/A" for its
    // details.
    Set(p, *found + seg->segment, "NA");
    Set(p, *found + seg->host, "");
    Set(p, *found + seg->show, "");
  }
}

bool SetPromotionLogo(Game& g, const std::string& file) {
  const auto b = PlayerRecord(g);
  if (!b) return false;
  // The file name is stored as given, with no check here.
  Set(g.promotions, *b + prom::LogoFile, file);
  CountUnsavedChange(g);
  return true;
}

}  // namespace tb
