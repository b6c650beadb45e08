/*
 * Drives the brands screen: naming the two brands, choosing their logos, the instant split and its
 * end, and a draft from its settings to its completion. The field view_ picks the stage on show,
 * and every handler checks view_ (and during the draft phase_) first, doing nothing when called
 * from the wrong stage. A draft runs HoldDraft, ConfirmChoices, the optional Advanced and
 * SetExclusions detours, then StartDraft; Continue, tick, ClickCandidate and ConfirmPick then move
 * it through its phases until Complete writes the result to the game. After each change to the
 * game, face_ is rebuilt from it so the captions and texts follow.
 */
#include "world/brands_model.h"

#include <algorithm>

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/picture_files.h"
#include "data/promotion.h"
#include "people/profile_pic.h"
#include "world/brand_split.h"

namespace tb {

namespace {

constexpr char kPickerChoiceText[] = "Who will make the Draft picks for each Brand?";

// Refills the roster's list, selects its first entry and runs that entry's click handler, so the
// roster shows the brands just written; run after a split, its end and a completed draft.
void RefreshRoster(const Game& g, RosterModel& roster) {
  roster.FillRosterCombo(g);
  roster.SelectIndex(0);
  roster.comboclick(g);
}

}  // namespace

// Always returns to the brands view; the general text is kept as "" when the opening marks it
// hidden, since "" is what the screen treats as hidden.
void BrandsModel::Open(const BrandSplitOpening& opening) {
  face_ = opening;
  view_ = BrandsView::Brands;
  logoFile1_ = opening.brand1LogoFile;
  logoFile2_ = opening.brand2LogoFile;
  logo1_ = opening.logo1;
  logo2_ = opening.logo2;
  general_ = opening.generalTextShown ? opening.generalText : "";
  side_ = opening.sideText;
}

// Only the face and its two texts are rebuilt; the logo paths and files held here stay as they
// are.
void BrandsModel::RefreshFace(const Game& g, const GameFolder& folder) {
  face_ = PrepareBrandSplitScreen(g, folder);
  general_ = face_.generalTextShown ? face_.generalText : "";
  side_ = face_.sideText;
}

bool BrandsModel::BrandsShown() const {
  // The brands also stay on show while the pickers are chosen, the one draft stage drawn over the
  // brands view.
  return face_.hasBrands && (view_ == BrandsView::Brands || view_ == BrandsView::PickerChoice);
}

// During the draft, "Cancel Draft" is greyed while an automatic pick waits or the player is
// choosing, so a pick is never left half made; the settings stages fall to the default and always
// allow it.
bool BrandsModel::DraftButtonEnabled() const {
  switch (view_) {
    case BrandsView::Brands: return face_.hasBrands;
    case BrandsView::LogoPicker: return false;
    case BrandsView::Draft:
      return phase_ != DraftPhase::AutoPending && phase_ != DraftPhase::PlayerPick &&
             phase_ != DraftPhase::CandidateShown;
    default: return true;
  }
}

// Works only from the brands view with a player's promotion record; create is true when no brands
// exist yet.
bool BrandsModel::NameBrands(Game& g, const GameFolder& folder, Prompter& prompter, RosterModel& roster) {
  const auto b = PlayerRecord(g);
  if (view_ != BrandsView::Brands || !b) return false;
  const bool create = !face_.hasBrands;
  // One question, asked again after every refusal (one at a time); nullopt when left empty or
  // cancelled.
  auto ask = [&](int brand, const std::string& prompt, const std::string& initial,
                 const std::string& first) -> std::optional<std::string> {
    // An empty or cancelled answer ends the question; a refused one shows only the first refusal
    // and asks again with the same starting text.
    for (;;) {
      const auto answer = prompter.Input(prompt + "\n\nMax: 15 characters", initial);
      if (!answer) return std::nullopt;
      // Brand 1 is checked against "", so only brand 2 is held against the other name, brand 1's
      // new one.
      const BrandNameCheck checked = CheckBrandName(brand, *answer, first, BrandNaming::BothInTurn);
      if (checked.name.empty()) return std::nullopt;
      if (checked.ok()) return checked.name;
      prompter.Message(checked.refusals.front(), BoxIcon::Warning);
    }
  };
  // When editing, each question starts from the name the roster holds now.
  const auto name1 = ask(1, create ? "Enter a name for Brand 1 of 2." : "Confirm the name for Brand 1.",
                         create ? "" : roster.brandname1, "");
  if (!name1) return false;
  const auto name2 = ask(2, create ? "Enter a name for Brand 2 of 2." : "Confirm the name for Brand 2.",
                         create ? "" : roster.brandname2, *name1);
  if (!name2) return false;
  // NameBothBrands checks both names again and stores them only if both pass; a refusal there ends
  // quietly with the roster's names unchanged.
  if (!NameBothBrands(g, *name1, *name2).empty()) return false;
  roster.brandname1 = *name1;
  roster.brandname2 = *name2;
  // New brands start without logos, so any paths left from before are dropped.
  if (create) {
    logo1_.reset();
    logo2_.reset();
  }
  RefreshFace(g, folder);
  return true;
}

// The Images folder saved with the game is resolved against the game folder; when it is missing or
// not a folder, a warning is shown and the picker stays shut.
bool BrandsModel::OpenLogoPicker(int brand, const Game& g, const GameFolder& folder, Prompter& prompter) {
  if (!LogosClickable()) return false;
  const std::string& stored = At(g.maindata, md::ImagesFolder);
  const auto dir = folder.Resolve(stored);
  if (!dir || !IsFolder(*dir)) {
    prompter.Message("The Images location '" + folder.Root().string() + "/" + stored +
                         "' cannot be found.\n\nIt is recommended that you have the Data Pack which is linked to this "
                         "saved game within your Data Packs folder.",
                     BoxIcon::Warning);
    return false;
  }
  // Any brand number other than 1 is treated as brand 2.
  pickerBrand_ = brand == 1 ? 1 : 2;
  pickerFolder_ = *dir;
  pickerHeading_ = "Select Image File For Brand " + std::to_string(pickerBrand_) + " Logo";
  pickerLocation_ = "Location: 'Images' folder of the '" + At(g.maindata, md::DataPackName) + "' Data Pack";
  pickerFiles_ = PictureFilesIn(*dir);
  // The brand's current logo file is preselected when it is in the folder's list, else nothing is
  // (-1); the preview starts on the current logo.
  const auto it = std::find(pickerFiles_.begin(), pickerFiles_.end(), LogoFile(pickerBrand_));
  pickerSelected_ = it == pickerFiles_.end() ? -1 : static_cast<int>(it - pickerFiles_.begin());
  pickerPreview_ = Logo(pickerBrand_);
  view_ = BrandsView::LogoPicker;
  return true;
}

void BrandsModel::ChoosePickerFile(int index) {
  // Indexes outside the file list are ignored.
  if (view_ != BrandsView::LogoPicker || index < 0 || static_cast<std::size_t>(index) >= pickerFiles_.size()) return;
  pickerSelected_ = index;
  pickerPreview_ = pickerFolder_ / pickerFiles_[static_cast<std::size_t>(index)];
}

bool BrandsModel::ConfirmLogo(Game& g, Prompter& prompter) {
  if (view_ != BrandsView::LogoPicker) return false;
  // With no file selected, the warning is shown and the picker stays open.
  if (pickerSelected_ < 0) {
    prompter.Message(kNoLogoChosen, BoxIcon::Warning);
    return false;
  }
  // The chosen file is kept here both as a name and as a full path, then stored in the game for
  // the brand.
  const std::string& file = pickerFiles_[static_cast<std::size_t>(pickerSelected_)];
  (pickerBrand_ == 1 ? logoFile1_ : logoFile2_) = file;
  (pickerBrand_ == 1 ? logo1_ : logo2_) = pickerFolder_ / file;
  SetBrandLogo(g, pickerBrand_, file);
  view_ = BrandsView::Brands;
  return true;
}

// face_.splitActive picks between the instant split and its end; the roster is refreshed even when
// either one is refused.
void BrandsModel::SplitButton(Game& g, const GameFolder& folder, Rng& rng, Prompter& prompter, RosterModel& roster) {
  if (!SplitEnabled()) return;
  if (!face_.splitActive) {
    if (InstantSplit(g, rng, prompter)) {
      RefreshFace(g, folder);
      prompter.Message(kSplitDone, BoxIcon::None);
    }
  } else if (EndSplit(g, prompter)) {
    RefreshFace(g, folder);
  }
  RefreshRoster(g, roster);
}

// ----- the draft's settings -----

bool BrandsModel::HoldDraft(const Game& g, Prompter& prompter) {
  // Needs brands and, through SplitSizeRefusal, enough active wrestlers; a refusal is shown and
  // nothing changes.
  if (view_ != BrandsView::Brands || !face_.hasBrands) return false;
  if (const auto refusal = SplitSizeRefusal(g, SplitWay::Draft)) {
    prompter.Message(*refusal, BoxIcon::None);
    return false;
  }
  // Each draft starts afresh: an empty field, the partner promotions read again with none checked,
  // and both brands picked by the player.
  field_ = {};
  partners_ = DraftPartnerPromotions(g);
  checks_.assign(partners_.size(), false);
  picker1_ = picker2_ = Picker::You;
  view_ = BrandsView::PickerChoice;
  general_ = kPickerChoiceText;
  side_ = "You can set one or both Brands to make their picks automatically, or you can make all the picks yourself.";
  return true;
}

// Empties the draft's lists, board and grid but keeps the pickers, partner checks and chosen
// number of picks.
void BrandsModel::ToBrandsView(const Game& g, const GameFolder& folder) {
  view_ = BrandsView::Brands;
  field_.eligible.clear();
  field_.excluded.clear();
  board_.clear();
  grid_.clear();
  header_.clear();
  label_.clear();
  picturePlace_ = DraftPicturePlace::Hidden;
  picture_.reset();
  RefreshFace(g, folder);
}

void BrandsModel::CancelDraft(const Game& g, const GameFolder& folder) {
  // Cancelling works only from a draft stage whose button is enabled.
  if (!DraftView() || !DraftButtonEnabled()) return;
  ToBrandsView(g, folder);
}

// Entering the settings resets eligibility to wrestlers only, turns the lottery on and zeroes the
// exclusion count shown.
void BrandsModel::ConfirmChoices(const Game& g) {
  if (view_ != BrandsView::PickerChoice) return;
  view_ = BrandsView::Settings;
  general_.clear();
  side_ =
      "You can customise the Draft to work just the way you want it to.\n\nClick Advanced to include Developmental "
      "or Owned promotions in the Draft field.\n\nSet Exclusions lets you exclude specific wrestlers from the Draft "
      "field.";
  wholeRoster_ = false;
  lottery_ = true;
  excludedShown_ = 0;
  RefillField(g);
}

// The current exclusions and chosen picks are passed in, so a refill keeps them; checks_ has one
// entry per partner, set in HoldDraft.
void BrandsModel::RefillField(const Game& g) {
  DraftFieldInputs in{.wholeRoster = wholeRoster_, .checked = {}, .excluded = field_.excluded, .picks = field_.picks};
  for (std::size_t i = 0; i < partners_.size(); ++i)
    if (checks_[i]) in.checked.push_back(partners_[i]);
  field_ = FillDraftFieldLists(g, in);
}

void BrandsModel::ChooseEligibility(const Game& g, bool wholeRoster) {
  if (view_ != BrandsView::Settings) return;
  wholeRoster_ = wholeRoster;
  RefillField(g);
}

// Only a value offered in pickChoices is taken; anything else is ignored.
void BrandsModel::ChoosePicks(const std::string& picks) {
  if (std::find(field_.pickChoices.begin(), field_.pickChoices.end(), picks) != field_.pickChoices.end())
    field_.picks = picks;
}

std::string BrandsModel::AdvancedCaption() const {
  // Counts the checked partners: two checked gives "Advanced (+2)".
  const auto n = std::count(checks_.begin(), checks_.end(), true);
  return n == 0 ? "Advanced" : "Advanced (+" + std::to_string(n) + ")";
}

void BrandsModel::Advanced() {
  if (view_ != BrandsView::Settings) return;
  view_ = BrandsView::Promotions;
  general_ = partners_.empty() ? "Your promotion does not own any other promotions, or have any developmentals that "
                                 "can be included in the Draft field."
                               : "Select any other promotions you wish to include in the Draft field.\n(Will not be "
                                 "included in the Supplemental Draft Lottery)";
}

void BrandsModel::CheckPartner(std::size_t index, bool checked) {
  // Indexes outside the partner list are ignored.
  if (view_ == BrandsView::Promotions && index < checks_.size()) checks_[index] = checked;
}

// Returning to the settings refills the field with the partners as now checked.
void BrandsModel::PartnersOK(const Game& g) {
  if (view_ != BrandsView::Promotions) return;
  view_ = BrandsView::Settings;
  general_.clear();
  RefillField(g);
}

void BrandsModel::SetExclusions() {
  if (view_ != BrandsView::Settings) return;
  view_ = BrandsView::Exclusions;
  general_ = "Click on a name to move it between lists.\nExcluded wrestlers will retain their existing Brand status.";
}

// The name is inserted into the excluded list in name order before it is erased from the eligible
// list, while the index still points to it.
void BrandsModel::Exclude(std::size_t index) {
  if (view_ != BrandsView::Exclusions || index >= field_.eligible.size()) return;
  InsertByName(field_.excluded, field_.eligible[index]);
  field_.eligible.erase(field_.eligible.begin() + static_cast<long>(index));
}

void BrandsModel::Include(std::size_t index) {
  if (view_ != BrandsView::Exclusions || index >= field_.excluded.size()) return;
  InsertByName(field_.eligible, field_.excluded[index]);
  field_.excluded.erase(field_.excluded.begin() + static_cast<long>(index));
}

// DraftFieldRefusal may refuse the field as split; the warning is shown and the exclusions stay
// open.
bool BrandsModel::ConfirmExclusions(const Game& g, Prompter& prompter) {
  if (view_ != BrandsView::Exclusions) return false;
  if (const auto no = DraftFieldRefusal(field_)) {
    prompter.Message(*no, BoxIcon::Warning);
    return false;
  }
  // The count in "Set Exclusions (n)" changes only once the exclusions are confirmed.
  excludedShown_ = static_cast<int>(field_.excluded.size());
  view_ = BrandsView::Settings;
  general_.clear();
  RefillField(g);
  return true;
}

// With 5 picks the text reads "There will be 5 picks by each Brand, taking it in turns.", plus the
// lottery line when it is on.
std::string BrandsModel::SideForPicks() const {
  std::string text = "There will be " + std::to_string(picks_) + " picks by each Brand, taking it in turns.";
  if (lottery_) text += "\n\nThe remaining contracted wrestlers will be assigned a Brand via the Supplemental Draft Lottery.";
  return text;
}

bool BrandsModel::StartDraft(const Game& g, const GameFolder& folder, Rng& rng) {
  if (!CanStartDraft()) return false;
  // The chosen number of picks is a string from the list, turned into a number here; the board
  // gets one row per pick number.
  picks_ = static_cast<int>(IntVal(field_.picks));
  board_ = EmptyBoard(picks_);
  grid_ = BuildCandidates(g, field_.eligible);
  sort_.column = 0;
  sort_.order[0] = 1;
  const auto b = PlayerRecord(g);
  const std::string tags = b ? At(g.promotions, *b + prom::Tags) : "";
  // The automatic picks' memory starts from the promotion's tags: "<FEM>" gives "Female", else
  // "<MEN>" gives "Male", else "All".
  memory_ = {Like(tags, "*<FEM>*") ? "Female" : Like(tags, "*<MEN>*") ? "Male" : "All", "", ""};
  static constexpr std::size_t kFigureFields[4][2] = {{prom::Brand1PowerFigure1, prom::Brand1PowerFigure1Title},
                                                      {prom::Brand1PowerFigure2, prom::Brand1PowerFigure2Title},
                                                      {prom::Brand2PowerFigure1, prom::Brand2PowerFigure1Title},
                                                      {prom::Brand2PowerFigure2, prom::Brand2PowerFigure2Title}};
  // The four figure slots are brand 1's first and second, then brand 2's first and second;
  // Continue relies on this order, and a slot without a name stays empty.
  for (std::size_t k = 0; k < 4; ++k) {
    figures_[k] = {};
    const std::string name = b ? At(g.promotions, *b + kFigureFields[k][0]) : "";
    if (name.empty()) continue;
    figures_[k] = {name, At(g.promotions, *b + kFigureFields[k][1]), FindProfilePic(g, folder, name)};
  }
  view_ = BrandsView::Draft;
  general_.clear();
  header_.clear();
  picturePlace_ = DraftPicturePlace::Hidden;
  picture_.reset();
  order_.clear();
  announcer1_.clear();
  announcer2_.clear();
  shownName_.clear();
  pickNumber_ = 1;
  // When TossIsCalled says so, the player calls the coin; otherwise the toss is made at once and
  // the pick order set.
  if (TossIsCalled(picker1_, picker2_)) {
    phase_ = DraftPhase::AwaitingCall;
    label_ = "A coin toss will decide which Brand picks first.";
  } else {
    const int first = FirstPickByToss(rng);
    label_ = "A coin toss has determined that the " + BrandName(first) + " Brand will pick first.";
    order_ = PickOrder(first, picks_);
    phase_ = DraftPhase::OrderDecided;
  }
  side_ = SideForPicks();
  return true;
}

// ----- the draft under way -----

void BrandsModel::CallToss(bool heads, Rng& rng) {
  // Works only while the toss waits for the player's call.
  if (view_ != BrandsView::Draft || phase_ != DraftPhase::AwaitingCall) return;
  const CalledToss toss = FirstPickByCalledToss(heads, picker1_, rng);
  label_ = std::string(toss.heads ? "It's Heads!" : "It's Tails!") + "\n\nThe coin toss has determined that the " +
           BrandName(toss.firstBrand) + " Brand will pick first.";
  order_ = PickOrder(toss.firstBrand, picks_);
  phase_ = DraftPhase::OrderDecided;
}

// Without a profile picture file for the name there is no picture; otherwise the file is looked up
// under the pack's People folder.
std::optional<std::filesystem::path> BrandsModel::PeoplePicture(const Game& g, const GameFolder& folder,
                                                                const std::string& name) const {
  const std::string file = FindProfilePic(g, folder, name);
  if (file.empty()) return std::nullopt;
  return PackPicture(g, folder, "People\\" + file);
}

void BrandsModel::Continue(Game& g, const GameFolder& folder, Rng& rng, Prompter& prompter, RosterModel& roster) {
  if (view_ != BrandsView::Draft || !ContinueEnabled()) return;
  // With every pick made, "Continue" completes the draft instead.
  if (order_.empty()) {
    Complete(g, folder, rng, prompter, roster);
    return;
  }
  const int brand = order_.front();
  header_ = "Pick " + std::to_string(pickNumber_) + "/" + std::to_string(picks_) + " for the " + BrandName(brand) +
            " Brand";
  picturePlace_ = DraftPicturePlace::Hidden;
  picture_.reset();
  // A player's pick opens the grid at its first row with no candidate shown.
  if (PickerOf(brand) == Picker::You) {
    phase_ = DraftPhase::PlayerPick;
    shownName_.clear();
    gridTop_ = 0;
    label_ = "Select your pick for the " + BrandName(brand) + " Brand.";
    side_ =
        "Click on a row to see more information before you confirm the pick.\n\nNames highlighted gold are currently "
        "holding a title.\n\nNames in red are currently unavailable to work.\n\nClick the column headings to sort by "
        "that field.";
    return;
  }
  phase_ = DraftPhase::AutoPending;
  // Each brand's figures take turns announcing its picks, the first figure first.
  const std::size_t f1 = brand == 1 ? 0 : 2, f2 = f1 + 1;
  std::string& announcer = brand == 1 ? announcer1_ : announcer2_;
  const bool has1 = !figures_[f1].name.empty(), has2 = !figures_[f2].name.empty();
  if (!has1 && !has2) {
    label_ = "The " + BrandName(brand) + " Brand picks...";
    return;
  }
  // With both figures, they alternate: an empty announcer or the first figure gives way to the
  // second, and the second to the first, so picks go figure 1, figure 2, figure 1.
  if (has1 && has2) announcer = !announcer.empty() && announcer != figures_[f2].name ? figures_[f2].name : figures_[f1].name;
  else announcer = has1 ? figures_[f1].name : figures_[f2].name;
  // Picks the figure that announces, falling back to the second when the first has no name.
  const Figure& fig = announcer == figures_[f1].name && has1 ? figures_[f1] : figures_[f2];
  // The figure's picture shows beside its brand only when the pack holds the file.
  if (!fig.picture.empty()) {
    picture_ = PackPicture(g, folder, "People\\" + fig.picture);
    if (picture_) picturePlace_ = brand == 1 ? DraftPicturePlace::BesideBrand1 : DraftPicturePlace::BesideBrand2;
  }
  label_ = fig.title + " " + fig.name + " picks...";
}

// The candidate is copied, since its grid row is erased below.
void BrandsModel::PlacePick(const Game& g, const GameFolder& folder, std::size_t row, int brand, bool automatic) {
  const DraftCandidate picked = grid_[row];
  const std::vector<TitleHeld> titles = TitlesHeldBy(g, picked);
  // Row r is the current pick number minus 1; the number rises only when both brands have filled
  // that row, so at pick 3 with brand 2 first, it stays 3 after brand 2's pick and becomes 4 after
  // brand 1's.
  const std::size_t r = static_cast<std::size_t>(pickNumber_ - 1);
  if (r < board_.size()) {
    (brand == 1 ? board_[r].pick1 : board_[r].pick2) = picked.name;
    if (!(brand == 1 ? board_[r].pick2 : board_[r].pick1).empty()) ++pickNumber_;
  }
  picture_ = PeoplePicture(g, folder, picked.name);
  picturePlace_ = !picture_ ? DraftPicturePlace::Hidden
                  : brand == 1 ? DraftPicturePlace::BesideBrand1
                               : DraftPicturePlace::BesideBrand2;
  // An automatic pick drops the "The X Brand picks" prefix, since the announcer's line already led
  // in.
  label_ = (automatic ? "" : "The " + BrandName(brand) + " Brand picks ") + PickAnnouncement(g, picked, titles);
  grid_.erase(grid_.begin() + static_cast<long>(row));
  order_.erase(order_.begin());
  // A player's pick puts back the side text that the candidate grid replaced.
  if (!automatic) side_ = SideForPicks();
  phase_ = DraftPhase::PickAnnounced;
}

void BrandsModel::tick(const Game& g, const GameFolder& folder, Rng& rng) {
  // Acts only while an automatic pick waits.
  if (view_ != BrandsView::Draft || phase_ != DraftPhase::AutoPending) return;
  if (order_.empty() || grid_.empty()) {
    // Nobody left to pick (the settings keep the field at twice the picks): the draft can end.
    order_.clear();
    phase_ = DraftPhase::PickAnnounced;
    return;
  }
  const int brand = order_.front();
  // ChooseAutomaticPick returns the grid row to take for this brand and pick number.
  const std::size_t row = ChooseAutomaticPick(g, grid_, pickNumber_, brand, picker1_, picker2_, memory_, rng);
  PlacePick(g, folder, row, brand, true);
}

// The shown candidate is found by name, so it keeps its row after a re-sort; -1 outside the shown
// phase or when the name has left the grid.
int BrandsModel::SelectedCandidate() const {
  if (phase_ != DraftPhase::CandidateShown) return -1;
  for (std::size_t i = 0; i < grid_.size(); ++i)
    if (grid_[i].name == shownName_) return static_cast<int>(i);
  return -1;
}

void BrandsModel::ClickCandidate(std::size_t row, const Game& g, const GameFolder& folder) {
  // Clicks count only while the grid is on show.
  if (!GridShown() || row >= grid_.size()) return;
  const DraftCandidate& c = grid_[row];
  shownName_ = c.name;
  label_ = CandidateText(g, c, TitlesHeldBy(g, c));
  picture_ = PeoplePicture(g, folder, c.name);
  picturePlace_ = picture_ ? DraftPicturePlace::Candidate : DraftPicturePlace::Hidden;
  phase_ = DraftPhase::CandidateShown;
}

void BrandsModel::SortBy(int column) {
  // Sorting works only in the draft view.
  if (view_ == BrandsView::Draft) SortCandidates(grid_, sort_, column);
}

void BrandsModel::ConfirmPick(const Game& g, const GameFolder& folder) {
  const int row = SelectedCandidate();
  // The pick goes to the brand at the head of the pick order, and only once a candidate is shown.
  if (row < 0 || order_.empty()) return;
  PlacePick(g, folder, static_cast<std::size_t>(row), order_.front(), false);
}

// The pick order is left as it is, so "Continue" returns to the same brand's pick.
void BrandsModel::BackFromPick() {
  if (!GridShown() || order_.empty()) return;
  phase_ = DraftPhase::PickPaused;
  picturePlace_ = DraftPicturePlace::Hidden;
  picture_.reset();
  label_ = "Awaiting the " + BrandName(order_.front()) + " Brand's pick...";
  side_ = "Click on Continue to return to choosing your pick.";
}

void BrandsModel::Complete(Game& g, const GameFolder& folder, Rng& rng, Prompter& prompter, RosterModel& roster) {
  // The picks on the board and the candidates left in the grid go to CompleteDraft, with the
  // lottery setting; the roster is then refreshed before the screen returns to the brands view and
  // the closing message is shown.
  CompleteDraft(g, board_, grid_, lottery_, rng);
  RefreshRoster(g, roster);
  ToBrandsView(g, folder);
  prompter.Message(lottery_ ? kDraftDoneWithLottery : kDraftDone, BoxIcon::None);
}

}  // namespace tb
