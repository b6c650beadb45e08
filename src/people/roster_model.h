#pragma once
// The roster screen: the list of views of the player's roster, the grid each view fills, the
// screen's modes (home or booking, roster or analysis), the way back from a profile, and the
// opening state of the brand split screen. The screen only shows what this holds.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

// The grid layouts: "A" name, draw, ability; "B" and "C" name and one value column.
enum class RosterLayout { A, B, C };

struct RosterCell {
  std::string text;
  bool red = false;     // text colour red: the name of an injured worker
  bool yellow = false;  // background yellow: a current title holder of the player's promotion
};

struct RosterColumn {
  int width = 0;        // twips
  bool bottom = false;  // aligned at the bottom of the cell (else vertically centred)
};

// What the grid shows: a header row and one row per listed worker; column 0 is the name.
struct RosterGrid {
  RosterLayout layout = RosterLayout::A;
  std::vector<RosterColumn> columns;
  std::vector<RosterCell> header;
  std::vector<std::vector<RosterCell>> rows;
};

// The views of the drop-down list.
enum class RosterView {
  All, Unavailable, Available, TitleHolders, UpperCard, MidCard, LowerCard, NonWrestling, Faces, Heels,
  Brand1, Brand2, BothBrands, Heavyweights, Lightweights, Males, Females,
  ByAbility, ByCharisma, ByCondition, ByContractExpiry, ByDraw, ByHardcore,
  ByLosses, ByLossesFemale, ByLossesMale, ByMicSkills, ByMomentum, ByMorale, ByWages,
  ByWins, ByWinsFemale, ByWinsMale, ByWinsLosses, ByWinsLossesFemale, ByWinsLossesMale,
};

// The word for a morale or momentum value: "Very Low" below 30 ... "Excellent" from 90.
std::string RatingBand(std::string_view value);

// The view a list entry stands for, judged against the brand names as they are now; nullopt
// for a text no view answers to (an entry built from brand names since changed).
std::optional<RosterView> ViewOfEntry(std::string_view text, std::string_view brandname1, std::string_view brandname2);

// The grid of one view over the current tables.
RosterGrid BuildRosterView(const Game& g, RosterView view);

// Colours the name cells of the player's current title holders (header row included).
void MarkTitleHolders(const Game& g, RosterGrid& grid);

// Home: the last button reads "HOME". Booking: it reads "Back To Booking", "Brands" is shut
// and a profile opened from the grid is read-only.
enum class RosterMode { Home, Booking };
// The grid and its list, or the written analysis in their place.
enum class RosterPane { Roster, Analysis };

// Where the last button leads.
enum class RosterExit { None, Home, Booking };

inline constexpr char kRosterHelp[] =
    "Click on a wrestler's name to view their full profile.\n\nYou can also do more with your roster by "
    "using the buttons below.";
inline constexpr char kAnalysisHelp[] = "This is a quick-view analysis of your whole roster.";

// The brand split screen as the roster's "Brands" button prepares it.
struct BrandSplitOpening {
  bool promotionFound = false;  // false: only the captions below are set
  bool hasBrands = false;
  std::string brand1LogoFile, brand2LogoFile;  // "" unless the logo file was found
  std::optional<std::filesystem::path> logo1, logo2;  // nullopt: an empty picture
  std::string brand1Name, brand2Name;
  bool logosAndNamesShown = false;
  std::string generalText;  // the no-brands line
  bool generalTextShown = false;
  std::string statusText;   // split on or off, and the days since
  bool statusTextShown = false;
  std::string sideText;
  std::string editBrandsCaption;  // "Create Brands" / "Edit Brands"
  bool splitActive = false;       // the split button ends the split rather than makes one
  std::string splitCaption;       // "Instant Split" / "End Split", by splitActive
  bool splitEnabled = false, draftEnabled = false;
  std::string draftCaption = "Hold Draft";
  std::string heading = "Brands";
};
BrandSplitOpening PrepareBrandSplitScreen(const Game& g, const GameFolder& folder);

class RosterModel {
 public:
  // The screen's public values, read and written by the profile, contract and brand screens.
  std::string rostersplityesno, brandname1, brandname2;
  std::string combotext;  // the entry shown when a profile was opened from the grid
  int gridrow = 0;        // the grid's top row then
  std::string profileName;  // the worker whose profile the grid opened last
  BrandSplitOpening brandsOpening;  // the brand split screen as "Brands" prepared it

  // Rebuilds the entries from the player's promotion record and selects the first.
  void FillRosterCombo(const Game& g);
  const std::vector<std::string>& Entries() const { return entries_; }
  int Selected() const { return selected_; }
  const std::string& Text() const;
  // Selects an entry by position or by text; false (nothing changes) when there is none.
  bool SelectIndex(int index);
  bool Select(std::string_view text);
  // Refills the grid for the selected entry. An entry no view answers to keeps the grid and
  // only marks the title holders again.
  void comboclick(const Game& g);
  const RosterGrid& Grid() const { return grid_; }

  // The openers: the entries, the first view; the booking screen's also sets the booking mode.
  void OpenFromHome(const Game& g);
  void OpenFromBooking(const Game& g);

  // A click on a grid row (0 = the header row) while the grid's top row is `topRow`: the name
  // whose profile opens, after remembering the entry and the top row; nullopt for the header.
  std::optional<std::string> ClickRow(int row, int topRow);
  // Back from the profile or after a release: the remembered view when the list still has it,
  // else the first. Returns the grid's new top row.
  int RestoreRosterView(const Game& g);

  RosterMode Mode() const { return mode_; }
  RosterPane Pane() const { return pane_; }
  bool ProfileReadOnly() const { return mode_ == RosterMode::Booking; }

  // The buttons as the mode and pane want them.
  std::string LastButtonCaption() const;   // "HOME" / "Back To Booking"
  std::string AnalyseCaption() const;      // "Analyse" / "Back"
  bool LastButtonEnabled() const { return pane_ == RosterPane::Roster; }
  bool OutputEnabled() const { return pane_ == RosterPane::Roster; }
  bool BrandsEnabled() const { return pane_ == RosterPane::Roster && mode_ == RosterMode::Home; }

  // The last button: leaving the booking mode returns to booking and to the home mode.
  RosterExit LastButton();
  // "Analyse": the analysis in place of the grid (a level 1 promotion is refused with a
  // message); "Back": the grid again, as it was. False when nothing changed.
  bool AnalyseButton(const Game& g, Prompter& prompter);
  const std::string& AnalysisText() const { return analysis_; }

 private:
  std::vector<std::string> entries_;
  int selected_ = 0;
  RosterGrid grid_;
  RosterMode mode_ = RosterMode::Home;
  RosterPane pane_ = RosterPane::Roster;
  std::string analysis_;
};

}  // namespace tb
