#pragma once
// The champions screen (Form4) in its list view: one promotion's titles as tiles, eight to a
// page, with filters and page buttons. Opened from the home menu, or from the booking screen
// (requested mode "Booking") with "Back To Booking" on its bottom button.
#include <array>

#include "ui/app/screen_manager.h"
#include "world/champions_model.h"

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

 private:
  void Draw();
  void HomeClicked();

  ChampionsMode mode_ = ChampionsMode::Home;
  TitleFilters filters_;
  TitleLists lists_;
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
};

}  // namespace tb
