#pragma once
// The champions screen (Form4) in its list view: one promotion's titles as tiles, eight to a
// page, with filters and page buttons. Opened from the home menu, or from the booking screen
// (requested mode "Booking") with "Back To Booking" on its bottom button.
#include <array>
#include <optional>
#include <string>

#include "ui/app/screen_manager.h"
#include "world/champions_model.h"
#include "world/title_panel_model.h"

class QComboBox;
class QLabel;

namespace tb {

class ClickLabel;

class ChampionsScreen : public Screen {
  Q_OBJECT
 public:
  ChampionsScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  void NextPage();
  void PrevPage();
  // A choice in one of the four filters: back to page 1 of the new list.
  void FilterChanged();
  const ChampionsView& View() const { return view_; }
  ChampionsMode Mode() const { return mode_; }

  // A tile (0..7) clicked: the details panel in place of the page (nothing from the booking).
  void TileClicked(int tile);
  // The panel's "X": back to the current page.
  void ClosePanel();
  bool PanelOpen() const { return panel_.has_value(); }
  const std::optional<TitleDetails>& Panel() const { return panel_; }
  // Back from the start screen (Form5): a change rebuilds the list on the current page.
  void ReturnFromEditor(bool changed);

 private:
  void BuildHeading();
  void BuildTiles();
  void BuildFilters();
  void BuildSideColumn();
  void BuildPanel();
  void Draw();
  void HomeClicked();
  void ShowPanel();
  // After an action changed the titles: the list rebuilt, the page kept within it, the panel gone.
  void Rebuild();
  void Vacate();
  void Retire();
  void CreateInterim();
  void OpenHistory();
  void OpenValueHistory();
  void OpenEdit();
  void OpenAdd();

  ChampionsMode mode_ = ChampionsMode::Home;
  TitleFilters filters_;
  TitleLists lists_;
  std::vector<std::string> peoplePictures_;  // the People folder, read as the screen opens
  ChampionsPage page_;
  ChampionsView view_;
  QComboBox *promotion_, *brand_, *cardLevel_, *gender_;
  ClickLabel *home_, *prev_, *next_, *add_;
  QLabel *pageLine_, *help_, *defaultBelt_, *unfound_;
  struct Tile {
    QLabel *title, *holder, *bar1, *bar2, *belt;
    std::array<QLabel*, 3> pics;
  };
  std::array<Tile, kTilesPerPage> tiles_;
  bool filling_ = false;
  // The open panel and the tile's title text it shows; nullopt while the page is shown.
  std::optional<TitleDetails> panel_;
  std::string selected_;
  QLabel *shape3_, *shape2_, *panelHeading_, *mainBelt_, *beltInfo_;
  ClickLabel *close_, *history_, *edit_, *vacate_, *retire_, *interim_, *valueHistory_;
};

}  // namespace tb
