#pragma once
// The choose-promotion screen (Form2) and its edit mode: tiles of the pack's promotions with an
// information panel, or the two lists that decide which promotions take part; "Confirm" builds
// the starting world and goes on to the recap or home.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <array>
#include <optional>

#include "session/choose_promotion_model.h"
#include "ui/app/screen.h"
#include "ui/app/widgets.h"

namespace tb {

class ChoosePromotionScreen : public Screen {
  Q_OBJECT
 public:
  ChoosePromotionScreen(AppContext& ctx, ScreenManager& screens);

  // Takes over the set-up read from the pack and shows the mode it opens in.
  void Begin(NewGameSession session);
  PromotionChooser* Chooser() { return chooser_ ? &*chooser_ : nullptr; }

  void ClickTile(std::size_t k);
  void ClickConfirm();

 private:
  void Refresh();
  void RefreshFilters();

  std::optional<NewGameSession> session_;
  std::optional<PromotionChooser> chooser_;
  QLabel *heading_, *side_, *count_, *pageOf_, *frame_;
  QLabel *fedname_, *desc_, *fedtype_, *funds_, *country_, *roster_, *tv_, *ppv_;
  std::array<QLabel*, 6> captions_{};
  QComboBox *countryFilter_, *levelFilter_;
  ClickLabel *prev_, *next_, *edit_, *confirm_;
  std::array<QLabel*, 8> logos_{}, keyBgs_{}, keys_{};
  QLabel *notHeader_, *inHeader_;
  QListWidget *notList_, *inList_;
};

}  // namespace tb
