#pragma once
// The other wrestlers screen: every wrestler outside the player's promotion in a sortable list,
// the advanced search panel that narrows it, and the search criteria kept in a file per game.
// The screen only shows what this holds.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

struct Game;
class GameFolder;
class Prompter;

// The choice lists of the search panel, in the order of their lines in the criteria file
// (lines 2 to 10, then line 21).
enum class SearchChoice { Promotion, BasedIn, Gender, Disposition, RingStyle, Weight, IndieBookings, Favourites,
                          Retired, Available };
inline constexpr std::size_t kSearchChoices = 10;
// The value ranges, in the order of their lines in the criteria file (lines 11 to 20).
enum class SearchRange { Draw, Ability, MicSkills, Charisma, Hardcore };
inline constexpr std::size_t kSearchRanges = 5;

// One bound of a range: the text its box shows (what the search reads) and its arrows' value.
struct SearchBound {
  std::string box = "0";
  int bar = 0;
  bool operator==(const SearchBound&) const = default;
};

// Every criterion of the panel, as its controls show it.
struct SearchCriteria {
  std::string name = "Unused";  // "Unused" marks a panel never reset since the program started
  std::array<std::string, kSearchChoices> choices{"Any", "Any", "Any", "Any", "Any",
                                                  "Any", "Any", "Any", "Any", "Any"};
  std::array<SearchBound, 2 * kSearchRanges> bounds{};  // minimum, maximum of each range

  std::string& Choice(SearchChoice c) { return choices[static_cast<std::size_t>(c)]; }
  const std::string& Choice(SearchChoice c) const { return choices[static_cast<std::size_t>(c)]; }
  SearchBound& Bound(SearchRange r, bool max) { return bounds[2 * static_cast<std::size_t>(r) + (max ? 1 : 0)]; }
  const SearchBound& Bound(SearchRange r, bool max) const {
    return bounds[2 * static_cast<std::size_t>(r) + (max ? 1 : 0)];
  }
  bool operator==(const SearchCriteria&) const = default;
};

// One listed wrestler: name, draw, ability, hardcore, employer, as the roster stores them.
struct OtherWrestlerRow {
  std::array<std::string, 5> cells;
  bool offer = false;  // a contract offer to him is pending: his name shows in blue
};

enum class OtherWrestlersMode { List, Panel };
// The advanced search button: "Advanced Search" opens the criteria panel, which turns it into
// "Use Saved Criteria".
enum class AdvancedAction { OpenPanel, UseSavedCriteria };

inline constexpr char kOtherWrestlersHelp[] =
    "Here you'll find all other wrestlers in the game. Offer them a contract with your promotion, offer them a "
    "one-show deal or favourite them for later.\r\n\r\nClick on the column headings to sort by that column.";
inline constexpr char kSearchHelp[] = "Enter the criteria of the wrestler you're looking for, then click OK to search.";
inline constexpr char kNoMatches[] = "Your search criteria resulted in 0 matches.";
inline constexpr char kCriteriaSaved[] = "Criteria saved successfully.";
inline constexpr char kNoSavedCriteria[] = "No saved criteria was found.";
inline constexpr char kCriteriaNotSaved[] = "The search criteria could not be saved.";

// The criteria file of the current game: the program folder's temporary file while the game has
// never been saved, the slot's file afterwards; nullopt when the save name is no plain slot name.
std::optional<std::filesystem::path> CriteriaFilePath(const Game& g, const GameFolder& folder);

class OtherWrestlersModel {
 public:
  // The home menu's "Other Wrestlers": sorted by name ascending, every other wrestler listed.
  void OpenFromHome(const Game& g, Prompter& prompter);
  // Fills the list: everybody outside the player's promotion (`all`), or those meeting every
  // criterion. True when somebody was listed; a search that finds nobody says so and keeps the
  // panel open.
  bool ShowOtherWrestlers(const Game& g, Prompter& prompter, bool all);
  // A click on heading 0..4: a new column sorts ascending, the same one alternates.
  void ClickHeading(int column);
  // Marks the names that have a pending offer again (an offer made since the fill); true when a
  // mark was added.
  bool RemarkOffers(const Game& g);
  // The name of row `row` for the information screen; nullopt for no row or an empty name.
  std::optional<std::string> NameAt(int row) const;

  // "Advanced Search" opens the panel; "Use Saved Criteria" loads the saved criteria.
  void AdvancedSearchButton(const Game& g, const GameFolder& folder, Prompter& prompter);
  void OpenPanel(const Game& g, const GameFolder& folder);
  void Reset();
  void Ok(const Game& g, Prompter& prompter) { ShowOtherWrestlers(g, prompter, false); }
  void Cancel(const Game& g, Prompter& prompter);
  // "HOME": the criteria go back to their defaults; the list and its order stay.
  void Home() { Reset(); }
  void SaveCriteria(const Game& g, const GameFolder& folder, Prompter& prompter);
  void UseSavedCriteria(const Game& g, const GameFolder& folder, Prompter& prompter);

  // The panel's controls.
  void SetName(std::string text) { criteria_.name = std::move(text); }
  // Selects an entry of a list; false (nothing changes) for a text that is not one.
  bool Choose(SearchChoice c, std::string_view entry);
  // The arrows of a bound (value change of its scroll bar), kept within 0..100.
  void SetBar(SearchRange r, bool max, int value);

  const SearchCriteria& Criteria() const { return criteria_; }
  const std::vector<std::string>& Entries(SearchChoice c) const;
  const std::vector<OtherWrestlerRow>& Rows() const { return rows_; }
  OtherWrestlersMode Mode() const { return mode_; }
  int SortColumn() const { return sortCol_; }
  int SortDirection(int column) const { return sortDir_[static_cast<std::size_t>(column)]; }
  const std::string& Heading() const { return heading_; }
  const std::string& SideText() const { return side_; }
  // What the advanced search button does now, and its caption.
  AdvancedAction Advanced() const { return label3Action_; }
  std::string AdvancedCaption() const {
    return label3Action_ == AdvancedAction::OpenPanel ? "Advanced Search" : "Use Saved Criteria";
  }
  bool AdvancedEnabled() const { return label3Enabled_; }
  bool SaveShown() const { return mode_ == OtherWrestlersMode::Panel && label20Shown_; }
  bool HomeShown() const { return mode_ == OtherWrestlersMode::List; }

 private:
  bool Matches(const Game& g, std::size_t i) const;
  void Sort();
  void ToListView();

  SearchCriteria criteria_;
  std::vector<std::string> promotions_{"Any"};
  std::vector<OtherWrestlerRow> rows_;
  OtherWrestlersMode mode_ = OtherWrestlersMode::List;
  int sortCol_ = 0;
  std::array<int, 5> sortDir_{1, 0, 0, 0, 0};  // 1 ascending, 2 descending, 0 not chosen
  std::string heading_ = "Other Wrestlers";
  std::string side_ = kOtherWrestlersHelp;
  AdvancedAction label3Action_ = AdvancedAction::OpenPanel;
  bool label3Enabled_ = true;
  bool label20Shown_ = false;
};

}  // namespace tb
