#pragma once
// The brands screen: naming the two brands, their logos, the instant split and its end, and the
// draft from its settings to its completion. The draft is a state machine whose automatic picks
// run in tick(), which the screen's 2000 ms timer only calls. The screen shows what this holds.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"
#include "people/roster_model.h"
#include "world/brand_split.h"
#include "world/draft.h"

namespace tb {

// What the screen shows: the brands (with the logo picker over them) or a stage of the draft.
enum class BrandsView { Brands, LogoPicker, PickerChoice, Settings, Promotions, Exclusions, Draft };

// The phases of a draft under way.
enum class DraftPhase {
  AwaitingCall,    // the player calls the coin toss
  OrderDecided,    // the toss is done; "Continue" starts the first pick
  AutoPending,     // an automatic pick waits for the timer's tick
  PlayerPick,      // the candidate grid, nobody chosen
  CandidateShown,  // a candidate is shown with "Confirm Pick"
  PickPaused,      // back on the board before the player's pick
  PickAnnounced,   // a pick stands on the board
};

// Where the draft's picture stands.
enum class DraftPicturePlace { Hidden, BesideBrand1, BesideBrand2, Candidate };

inline constexpr char kNoLogoChosen[] = "No image file selected!";

class BrandsModel {
 public:
  // The roster's "Brands" button: the screen as it prepared it (logos found on disk included).
  void Open(const BrandSplitOpening& opening);

  BrandsView View() const { return view_; }
  DraftPhase Phase() const { return phase_; }
  bool DraftView() const { return view_ != BrandsView::Brands && view_ != BrandsView::LogoPicker; }

  // The brands view's texts (state line, days line, help) and captions.
  const BrandSplitOpening& Face() const { return face_; }
  std::string Heading() const { return DraftView() ? "Draft" : "Brands"; }
  const std::string& GeneralText() const { return general_; }  // "" when hidden
  const std::string& SideText() const { return side_; }
  std::string EditCaption() const { return face_.editBrandsCaption; }
  std::string DraftCaption() const { return DraftView() ? "Cancel Draft" : "Hold Draft"; }
  std::string SplitCaption() const { return face_.splitCaption; }
  bool EditEnabled() const { return view_ == BrandsView::Brands; }
  bool SplitEnabled() const { return view_ == BrandsView::Brands && face_.hasBrands; }
  bool BackEnabled() const { return view_ == BrandsView::Brands; }
  bool DraftButtonEnabled() const;  // "Hold Draft" / "Cancel Draft"
  bool StatusShown() const { return view_ == BrandsView::Brands && face_.hasBrands; }
  // The logos and names of the brands view (also shown while the pickers are chosen).
  bool BrandsShown() const;
  bool LogosClickable() const { return view_ == BrandsView::Brands && face_.hasBrands; }
  const std::optional<std::filesystem::path>& Logo(int brand) const { return brand == 1 ? logo1_ : logo2_; }
  const std::string& LogoFile(int brand) const { return brand == 1 ? logoFile1_ : logoFile2_; }

  // "Create Brands" / "Edit Brands": the two names asked in turn; stored only when both pass.
  bool NameBrands(Game& g, const GameFolder& folder, Prompter& prompter, RosterModel& roster);

  // The logo picker of brand 1 or 2.
  bool OpenLogoPicker(int brand, const Game& g, const GameFolder& folder, Prompter& prompter);
  const std::string& PickerHeading() const { return pickerHeading_; }
  const std::string& PickerLocation() const { return pickerLocation_; }
  const std::vector<std::string>& PickerFiles() const { return pickerFiles_; }
  int PickerSelected() const { return pickerSelected_; }  // -1 for none
  bool PickerConfirmEnabled() const { return !pickerFiles_.empty(); }
  const std::optional<std::filesystem::path>& PickerPreview() const { return pickerPreview_; }
  void ChoosePickerFile(int index);
  bool ConfirmLogo(Game& g, Prompter& prompter);
  void CancelLogo() { view_ = BrandsView::Brands; }

  // "Instant Split" / "End Split", with the roster refreshed on every path.
  void SplitButton(Game& g, const GameFolder& folder, Rng& rng, Prompter& prompter, RosterModel& roster);

  // ----- the draft's settings -----
  bool HoldDraft(const Game& g, Prompter& prompter);
  void CancelDraft(const Game& g, const GameFolder& folder);
  void SetPicker(int brand, Picker picker) { (brand == 1 ? picker1_ : picker2_) = picker; }
  Picker PickerOf(int brand) const { return brand == 1 ? picker1_ : picker2_; }
  void ConfirmChoices(const Game& g);
  // "Whole Roster" (true) or "Wrestlers Only".
  void ChooseEligibility(const Game& g, bool wholeRoster);
  bool WholeRoster() const { return wholeRoster_; }
  // The number of picks chosen in the list (one of PickChoices()).
  void ChoosePicks(const std::string& picks);
  const std::vector<std::string>& PickChoices() const { return field_.pickChoices; }
  const std::string& Picks() const { return field_.picks; }
  std::string AdvancedCaption() const;
  std::string ExclusionsCaption() const { return "Set Exclusions (" + std::to_string(excludedShown_) + ")"; }
  void Advanced();
  const std::vector<std::string>& Partners() const { return partners_; }
  const std::vector<bool>& PartnerChecks() const { return checks_; }
  void CheckPartner(std::size_t index, bool checked);
  void PartnersOK(const Game& g);
  void SetExclusions();
  const std::vector<std::string>& Eligible() const { return field_.eligible; }
  const std::vector<std::string>& Excluded() const { return field_.excluded; }
  void Exclude(std::size_t index);
  void Include(std::size_t index);
  bool ConfirmExclusions(const Game& g, Prompter& prompter);
  void SetLottery(bool on) { lottery_ = on; }
  bool Lottery() const { return lottery_; }
  // "Start Draft" is greyed while no number of picks is offered.
  bool CanStartDraft() const { return view_ == BrandsView::Settings && !field_.picks.empty(); }
  bool StartDraft(const Game& g, const GameFolder& folder, Rng& rng);

  // ----- the draft under way -----
  const std::vector<DraftBoardRow>& Board() const { return board_; }
  const std::vector<DraftCandidate>& Candidates() const { return grid_; }
  const std::vector<int>& PickOrderList() const { return order_; }
  int PickNumber() const { return pickNumber_; }
  int PickCount() const { return picks_; }
  const AutoPickMemory& Memory() const { return memory_; }
  const std::string& DraftHeader() const { return header_; }  // "" while hidden
  const std::string& DraftLabel() const { return label_; }
  bool TossShown() const { return phase_ == DraftPhase::AwaitingCall; }
  bool GridShown() const { return phase_ == DraftPhase::PlayerPick || phase_ == DraftPhase::CandidateShown; }
  bool ConfirmPickShown() const { return phase_ == DraftPhase::CandidateShown; }
  std::string ContinueCaption() const { return order_.empty() ? "Complete The Draft" : "Continue"; }
  bool ContinueEnabled() const { return phase_ == DraftPhase::OrderDecided || phase_ == DraftPhase::PickPaused ||
                                        phase_ == DraftPhase::PickAnnounced; }
  // The brand logos stand in the draft strip only when both are set; else the names do.
  bool DraftShowsLogos() const { return !logoFile1_.empty() && !logoFile2_.empty(); }
  DraftPicturePlace PicturePlace() const { return picturePlace_; }
  const std::optional<std::filesystem::path>& Picture() const { return picture_; }
  const DraftSort& Sort() const { return sort_; }
  int SelectedCandidate() const;  // the row of the candidate shown, -1 for none
  // The candidate grid's top row: every pick of the player opens the grid at its first row; the
  // screen reports the player's own scrolling so a repaint keeps it.
  int GridTopRow() const { return gridTop_; }
  void ScrollGrid(int topRow) { gridTop_ = topRow < 0 ? 0 : topRow; }

  void CallToss(bool heads, Rng& rng);
  // "Continue": the next pick, or the completion once every pick is made.
  void Continue(Game& g, const GameFolder& folder, Rng& rng, Prompter& prompter, RosterModel& roster);
  bool TimerRunning() const { return phase_ == DraftPhase::AutoPending; }
  // The timer's tick: the automatic pick.
  void tick(const Game& g, const GameFolder& folder, Rng& rng);
  void ClickCandidate(std::size_t row, const Game& g, const GameFolder& folder);
  void SortBy(int column);
  void ConfirmPick(const Game& g, const GameFolder& folder);
  void BackFromPick();

 private:
  void RefreshFace(const Game& g, const GameFolder& folder);
  void RefillField(const Game& g);
  void ToBrandsView(const Game& g, const GameFolder& folder);
  std::string BrandName(int brand) const { return brand == 1 ? face_.brand1Name : face_.brand2Name; }
  std::string SideForPicks() const;
  void PlacePick(const Game& g, const GameFolder& folder, std::size_t row, int brand, bool automatic);
  std::optional<std::filesystem::path> PeoplePicture(const Game& g, const GameFolder& folder,
                                                     const std::string& name) const;
  void Complete(Game& g, const GameFolder& folder, Rng& rng, Prompter& prompter, RosterModel& roster);

  BrandsView view_ = BrandsView::Brands;
  DraftPhase phase_ = DraftPhase::OrderDecided;
  BrandSplitOpening face_;
  std::string general_, side_;
  std::string logoFile1_, logoFile2_;
  std::optional<std::filesystem::path> logo1_, logo2_;

  int pickerBrand_ = 1;
  std::string pickerHeading_, pickerLocation_;
  std::vector<std::string> pickerFiles_;
  int pickerSelected_ = -1;
  std::filesystem::path pickerFolder_;
  std::optional<std::filesystem::path> pickerPreview_;

  Picker picker1_ = Picker::You, picker2_ = Picker::You;
  bool wholeRoster_ = false;
  std::vector<std::string> partners_;
  std::vector<bool> checks_;
  DraftField field_;
  int excludedShown_ = 0;
  bool lottery_ = true;

  int picks_ = 0;
  std::vector<DraftBoardRow> board_;
  std::vector<DraftCandidate> grid_;
  std::vector<int> order_;
  int pickNumber_ = 1;
  AutoPickMemory memory_;
  DraftSort sort_;
  int gridTop_ = 0;
  struct Figure {
    std::string name, title, picture;
  };
  Figure figures_[4];
  std::string announcer1_, announcer2_;
  std::string shownName_;  // the candidate shown (DraftPickedName of the player's pick)
  std::string header_, label_;
  DraftPicturePlace picturePlace_ = DraftPicturePlace::Hidden;
  std::optional<std::filesystem::path> picture_;
};

}  // namespace tb
