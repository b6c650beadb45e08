#pragma once
// The options screen: automatic profile pictures, ticker, commentary speed, yearly reset of wins
// and losses, the heading and background pictures and the colour scheme, with a live sample.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <string_view>

#include "session/options_model.h"
#include "ui/app/screen.h"

namespace tb {

class ClickLabel;

class OptionsScreen : public Screen {
  Q_OBJECT
 public:
  OptionsScreen(AppContext& ctx, ScreenManager& screens);

  // Filled anew at every opening. Opened with no word of where from, a running game means the
  // home screen opened it, otherwise the start screen.
  bool OnOpen() override;
  // Fills every control from maindata.
  void ShowOptions();
  void SetWhereFrom(WhereFrom whereFrom) { model_.whereFrom = whereFrom; }
  const OptionsModel& Model() const { return model_; }

 private:
  void Refresh();
  void PaintSample();
  void PlaceImageButton();
  void OnImageButton();
  void OnConfirm();
  void OnCancel();

  OptionsModel model_;
  QComboBox *autoPic_, *ticker_, *commSpeed_, *resetWL_, *slot_, *scheme_;
  QLabel *image1_, *image2_;
  ClickLabel *imageButton_, *sampleButton_, *confirm_, *cancel_;
  QListWidget* chooser_;
  QWidget* sampleShape_;
  QLabel *sampleHeading_, *sampleText_;
  QLineEdit* sampleField_;
};

// Opens the options screen from the start screen (WhereFrom::StartScreen) or from the home screen
// (WhereFrom::MainMenu); the home screen's ticker keeps running behind it.
void OpenOptionsScreen(ScreenManager& screens, WhereFrom whereFrom);

}  // namespace tb
