/*
 * Drives the choose/edit promotions screen from the session's pack lists. In choose mode, display_
 * holds the pack indices that are included and pass the filters; displayPos_, page_ and selected_
 * walk it in pages of kTilesPerPage. ShowInfo, called after every change of page or selection,
 * writes the selected file and initials back into the session for the build to use. Edit mode
 * computes its two lists on demand and flips FedIncluded flags directly. Confirm either returns to
 * choosing or calls BuildNewGame.
 */
#include "session/choose_promotion_model.h"

#include <algorithm>

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

namespace {

// Formats the count caption, e.g. 5 of 7 gives "Using 5 / 7 Promotions".
std::string UsingCaption(std::size_t used, std::size_t all) {
  return "Using " + Str(static_cast<long long>(used)) + " / " + Str(static_cast<long long>(all)) + " Promotions";
}

}  // namespace

const std::vector<std::string>& PromotionChooser::CountryFilterEntries() {
  static const std::vector<std::string> e = {"All Countries", "USA", "UK", "Japan", "Other"};
  return e;
}

const std::vector<std::string>& PromotionChooser::LevelFilterEntries() {
  static const std::vector<std::string> e = {"All Levels",      "Small Independents", "Medium Independents",
                                             "Large Independents", "Small Nationals", "Medium Nationals",
                                             "Large Nationals"};
  return e;
}

// A founding session opens in edit mode, with the caption showing the included count on both sides
// because filters start at 0. A take-over opens in choose mode with the display already built.
PromotionChooser::PromotionChooser(NewGameSession& session, const GameFolder& folder)
    : s_(session), folder_(folder), mode_(session.founding ? ChooserMode::Edit : ChooserMode::Choose) {
  if (mode_ == ChooserMode::Choose) {
    ChooseSetup();
    countCaption_ = UsingCaption(s_.feds.IncludedCount(), s_.feds.size());
  } else {
    const std::size_t n = Included().size();
    countCaption_ = UsingCaption(n, n);
  }
}

std::string PromotionChooser::SideText() const {
  if (mode_ == ChooserMode::Choose)
    return "Click Confirm to take control of the selected promotion.\r\n\r\n"
           "Click Edit Promotions to change how many promotions are part of the game.";
  return "Click on a promotion to move it between lists.\r\n\r\n"
         "There is no limit on how many promotions you can include.\r\n\r\n"
         "When you're happy with the selection, click Confirm.";
}

// Index 0 of each filter means no filtering. Country compares the entry's text with the pack's
// country string. Level compares the numeric level with the filter index, so index 3 ("Large
// Independents") passes a promotion whose level is "3".
bool PromotionChooser::Passes(std::size_t i) const {
  const PackPromotions& f = s_.feds;
  if (country_ != 0 && At(f.FedCountries, i) != CountryFilterEntries()[country_]) return false;
  if (level_ != 0 && Val(At(f.FedLevels, i)) != static_cast<double>(level_)) return false;
  return true;
}

// Out-of-range indices are clamped to the last entry. Only choose mode rebuilds the display,
// because edit mode reads the filters when its lists are asked for.
void PromotionChooser::SetCountryFilter(std::size_t index) {
  country_ = std::min(index, CountryFilterEntries().size() - 1);
  if (mode_ == ChooserMode::Choose) UpdateDisplayLists();
}

void PromotionChooser::SetLevelFilter(std::size_t index) {
  level_ = std::min(index, LevelFilterEntries().size() - 1);
  if (mode_ == ChooserMode::Choose) UpdateDisplayLists();
}

// Rebuilds from scratch and returns to the first tile of the first page. Pages round up, e.g. 17
// shown gives 3 pages, and an empty display gives page 0 of 0.
void PromotionChooser::UpdateDisplayLists() {
  display_.clear();
  for (std::size_t i = 0; i < s_.feds.size(); ++i)
    if (At(s_.feds.FedIncluded, i) == "Y" && Passes(i)) display_.push_back(i);
  displayPos_ = 0;
  page_ = display_.empty() ? 0 : 1;
  pages_ = (display_.size() + kTilesPerPage - 1) / kTilesPerPage;
  selected_ = 0;
  ShowInfo();
}

// Covers at most one page from displayPos_. A "-" logo entry yields no path, so the tile shows its
// initials instead.
std::vector<PromotionChooser::Tile> PromotionChooser::PageTiles() const {
  std::vector<Tile> tiles;
  for (std::size_t p = displayPos_; p < display_.size() && p < displayPos_ + kTilesPerPage; ++p) {
    const std::size_t i = display_[p];
    const std::string& logo = At(s_.feds.FedLogoFile, i);
    tiles.push_back({At(s_.feds.FedInitials, i),
                     logo == "-" ? std::nullopt : PicturePath(folder_, s_.game.maindata, logo)});
  }
  return tiles;
}

std::string PromotionChooser::PageCaption() const {
  return "Page " + Str(static_cast<long long>(page_)) + " of " + Str(static_cast<long long>(pages_));
}

void PromotionChooser::NextPage() {
  if (!NextEnabled()) return;
  displayPos_ += kTilesPerPage;
  ++page_;
  selected_ = 0;
  ShowInfo();
}

void PromotionChooser::PrevPage() {
  if (!PrevEnabled()) return;
  displayPos_ -= kTilesPerPage;
  --page_;
  selected_ = 0;
  ShowInfo();
}

std::optional<std::size_t> PromotionChooser::SelectedTile() const {
  if (display_.empty()) return std::nullopt;
  return selected_;
}

// Ignores a tile past the page size or beyond the last shown promotion, e.g. tile 5 on a final
// page holding three.
void PromotionChooser::SelectTile(std::size_t k) {
  if (displayPos_ + k >= display_.size() || k >= kTilesPerPage) return;
  selected_ = k;
  ShowInfo();
}

// With nothing shown, the panel is reset to a single notice and the session's selection is left as
// it was. Otherwise the selected promotion's own file is read from the pack; a missing pack or
// non-plain file name leaves lines empty.
void PromotionChooser::ShowInfo() {
  if (display_.empty()) {
    info_ = {};
    info_.name = "No Promotions Found Meeting This Criteria";
    return;
  }
  const std::size_t i = display_[displayPos_ + selected_];
  s_.SelectedFedFile = At(s_.feds.FedFilenames, i);
  s_.SelectedFedInitials = At(s_.feds.FedInitials, i);

  List lines;
  if (auto pack = PackFolder(folder_, s_.game.scenario); pack && GameFolder::IsPlainName(s_.SelectedFedFile))
    ReadListFile(*pack / s_.SelectedFedFile, lines);
  static const char* kLevels[] = {"Lv1 - Small Independent", "Lv2 - Medium Independent", "Lv3 - Large Independent",
                                  "Lv4 - Small National",    "Lv5 - Medium National",    "Lv6 - Large National"};
  const std::string& level = At(lines, prom::Level);
  // Only a single digit 1 to 6 is mapped, e.g. "4" gives "Lv4 - Small National".
  if (level.size() == 1 && level[0] >= '1' && level[0] <= '6') info_.level = kLevels[level[0] - '1'];
  info_.name = At(lines, prom::Name);
  info_.funds = MoneyText(Val(At(lines, prom::Balance), kLargestMoney));
  info_.description = At(lines, prom::Description);
  info_.ppv = At(lines, prom::PPVDeal);
  info_.country = At(lines, prom::Region);
  info_.tv = At(lines, prom::TVDeal);
  // From 2015 on, the older TV deal names are shown under their streaming equivalents.
  if (IntVal(At(s_.game.maindata, md::DateYear)) >= 2015) {
    if (info_.tv == "Local") info_.tv = "Basic Streaming";
    else if (info_.tv == "Regional") info_.tv = "Premium Streaming";
  }
  const Roster& r = s_.game.roster;
  long long roster = 0;
  // The roster count includes the promotion's own workers plus free agents whose multi-promotion
  // entry names it.
  for (std::size_t w = 0; w < r.size(); ++w) {
    const std::string& employer = At(r.promotion, w);
    if (employer == s_.SelectedFedInitials ||
        (employer == "Free Agent" && NamesPromotion(At(r.multiproms, w), s_.SelectedFedInitials)))
      ++roster;
  }
  info_.roster = Str(roster);
}

void PromotionChooser::ChooseSetup() {
  mode_ = ChooserMode::Choose;
  country_ = level_ = 0;
  UpdateDisplayLists();
}

// Only reachable from choose mode. It remembers to come back and clears the filters but leaves
// display_ as it was, since edit mode does not use it.
void PromotionChooser::EditPromotions() {
  if (mode_ != ChooserMode::Choose) return;
  backToChoose_ = true;
  mode_ = ChooserMode::Edit;
  country_ = level_ = 0;
}

List PromotionChooser::NotIncluded() const {
  List out;
  for (std::size_t i = 0; i < s_.feds.size(); ++i)
    if (At(s_.feds.FedIncluded, i) != "Y" && Passes(i)) out.push_back(At(s_.feds.FedInitials, i));
  std::sort(out.begin(), out.end());
  return out;
}

List PromotionChooser::Included() const {
  List out;
  for (std::size_t i = 0; i < s_.feds.size(); ++i)
    if (At(s_.feds.FedIncluded, i) == "Y" && Passes(i)) out.push_back(At(s_.feds.FedInitials, i));
  std::sort(out.begin(), out.end());
  return out;
}

// Flips every pack entry with those initials. The caption is recounted over the whole pack,
// ignoring the filters.
void PromotionChooser::Move(const std::string& initials, bool fromIncluded) {
  if (mode_ != ChooserMode::Edit) return;
  for (std::size_t i = 0; i < s_.feds.size(); ++i)
    if (s_.feds.FedInitials[i] == initials) s_.feds.FedIncluded[i] = fromIncluded ? "N" : "Y";
  countCaption_ = UsingCaption(s_.feds.IncludedCount(), s_.feds.FedInitials.size());
}

// Refuses once a game has been built, so a second click cannot build twice. The two-promotion
// check comes before the return to choose mode, so an edit session cannot go back with fewer than
// two included.
ConfirmResult PromotionChooser::Confirm(Prompter& prompter, Rng& rng) {
  if (!ConfirmEnabled() || built_) return ConfirmResult::Refused;
  if (s_.feds.IncludedCount() < 2) {
    prompter.Message(kTwoPromotionsNeeded, BoxIcon::Warning);
    return ConfirmResult::Refused;
  }
  if (mode_ == ChooserMode::Edit && backToChoose_) {
    backToChoose_ = false;
    ChooseSetup();
    return ConfirmResult::BackToChoose;
  }
  built_ = BuildNewGame(s_, folder_, prompter, rng);
  return built_ ? ConfirmResult::Built : ConfirmResult::Refused;
}

}  // namespace tb
