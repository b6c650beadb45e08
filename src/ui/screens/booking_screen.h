#pragma once
// The booking screen: the number of matches, the ten match slots, the match booking wizard's
// choice list with the title picker's promotion chooser, the booked match's details, and the
// buttons to the side views and "Confirm Show". Everything it shows comes from
// ShowScreens::booking (shows/booking_model.h) and the card; every click is forwarded to that
// model and the page refreshed from it. The view places the controls the model's layout moves.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <array>

#include "ui/app/screen.h"

namespace tb {

class ClickLabel;

// Places of the controls that move with the wizard's list, in twips of the 19110 x 10365 window.
inline constexpr int kListTop = 2720;             // List1 with its full height
inline constexpr int kListTopWithChooser = 3220;  // List1 under the title picker's chooser
inline constexpr int kListHeight = 6240;
inline constexpr int kChooserHeight = 500;        // room the chooser takes above the list
inline constexpr int kClearButtonsTop = 2200;     // "Clear Match"/"Clear Show" with no list shown
inline constexpr int kClearButtonsUnderList = 9240;

class BookingScreen : public Screen {
  Q_OBJECT
 public:
  BookingScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;
  void OnShown() override;
  // Shows the model's state.
  void Refresh();

  // The buttons other screens wire up (clearing, side views, confirmation).
  ClickLabel* ClearMatchButton() const { return clearMatch_; }
  ClickLabel* ClearShowButton() const { return clearShow_; }
  ClickLabel* ConfirmShowButton() const { return confirm_; }

 private:
  QLabel* showName_;                      // Label1
  std::array<ClickLabel*, 10> slots_{};   // match1..match10
  QLabel* matchnum_;
  QLabel* numberHeading_;                 // Label2
  std::array<ClickLabel*, 4> options_{};  // option1..option4
  QLabel* step_;                          // Label13
  QListWidget* list_;                     // List1
  QComboBox* chooser_;                    // PromotionCombo
  std::array<QLabel*, 5> headings_{};     // Label21, Label22, Label23, Label25, Label27
  QLabel *matchtype_, *titlename_, *stipulation_, *lineUp_, *winners_, *wintype_;
  ClickLabel *clearMatch_, *clearShow_;   // Label3, Label4
  std::array<ClickLabel*, 6> sideButtons_{};  // Roster, Teams, Feuds, Champions, History, Card
  ClickLabel* confirm_;                   // Label19
};

}  // namespace tb
