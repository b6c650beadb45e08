#pragma once
// The choose/edit promotions screen without its widgets. In choose mode the pack's taking-part
// promotions are shown as tiles, eight to a page, filtered by country and level; a tile selects
// the promotion to take over and fills the information panel. In edit mode two sorted lists
// ("Not Included" / "Included") decide which promotions take part. "Confirm" switches back from
// edit mode or builds the starting world.
#include <optional>
#include <string>
#include <vector>

#include "session/game_builder.h"
#include "session/new_game.h"

namespace tb {

enum class ChooserMode { Choose, Edit };
enum class ConfirmResult {
  Refused,       // a message was shown; nothing changed
  BackToChoose,  // edit mode opened from choose mode returned to choosing
  Built,         // the starting world is in the session's game
};

class PromotionChooser {
 public:
  static constexpr std::size_t kTilesPerPage = 8;
  static const std::vector<std::string>& CountryFilterEntries();  // "All Countries", "USA", ...
  static const std::vector<std::string>& LevelFilterEntries();    // "All Levels", "Small Independents", ...

  // The screen as the reading of the pack opens it: choose mode for a take-over, edit mode for a
  // founding (where "Confirm" builds at once).
  PromotionChooser(NewGameSession& session, const GameFolder& folder);

  ChooserMode Mode() const { return mode_; }
  std::string Heading() const { return mode_ == ChooserMode::Choose ? "Choose Your Promotion" : "Edit Promotions"; }
  std::string SideText() const;
  const std::string& CountCaption() const { return countCaption_; }  // "Using 5 / 7 Promotions"

  std::size_t CountryFilter() const { return country_; }
  std::size_t LevelFilter() const { return level_; }
  // Changing a filter refreshes the mode on show.
  void SetCountryFilter(std::size_t index);
  void SetLevelFilter(std::size_t index);

  // Choose mode.
  struct Tile {
    std::string initials;
    std::optional<fs::path> logo;  // nullopt: the key is shown on the tile's background
  };
  std::vector<Tile> PageTiles() const;
  std::size_t CurrentPage() const { return page_; }  // 0 when nothing is shown
  std::size_t TotalPages() const { return pages_; }
  std::string PageCaption() const;                   // "Page 1 of 2"
  bool PrevEnabled() const { return !display_.empty() && displayPos_ != 0; }
  bool NextEnabled() const { return !display_.empty() && display_.size() >= displayPos_ + kTilesPerPage + 1; }
  void NextPage();
  void PrevPage();
  std::optional<std::size_t> SelectedTile() const;  // 0..7 on the page, nullopt when nothing is shown
  void SelectTile(std::size_t k);
  struct Info {
    std::string name, level, funds, description, country, roster, tv, ppv;
  };
  const Info& SelectedInfo() const { return info_; }
  bool ConfirmEnabled() const { return mode_ == ChooserMode::Edit || !display_.empty(); }
  void EditPromotions();  // "Edit Promotions": to edit mode, "Confirm" then comes back

  // Edit mode: the keys that pass the filters, sorted.
  List NotIncluded() const;
  List Included() const;
  // A click on a key in one of the lists moves that promotion to the other list.
  void Move(const std::string& initials, bool fromIncluded);

  // "Confirm". When the world is built, the session's game is the new game and Built() says
  // whether a recap comes first.
  ConfirmResult Confirm(Prompter& prompter, Rng& rng);
  const std::optional<BuiltGame>& Built() const { return built_; }

 private:
  bool Passes(std::size_t i) const;
  void UpdateDisplayLists();
  void ShowInfo();
  void ChooseSetup();

  NewGameSession& s_;
  GameFolder folder_;
  ChooserMode mode_;
  bool backToChoose_ = false;  // "Confirm" in edit mode returns to choosing
  std::size_t country_ = 0, level_ = 0;
  std::vector<std::size_t> display_;  // indices into the pack lists of the promotions shown
  std::size_t displayPos_ = 0, page_ = 0, pages_ = 0, selected_ = 0;
  Info info_;
  std::string countCaption_;
  std::optional<BuiltGame> built_;
};

}  // namespace tb
