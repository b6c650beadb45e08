#pragma once
// The wrestler information screen (Form29): one wrestler from the other wrestlers list, with the
// sign, book, favourite and back buttons. Filled by the list's row click through the model in
// the context; the booking date screen comes back to it as it was.
#include <map>

#include "people/wrestler_info_model.h"
#include "ui/app/screen.h"

class QPlainTextEdit;

namespace tb {

class ClickLabel;

class WrestlerInfoScreen : public Screen {
  Q_OBJECT
 public:
  WrestlerInfoScreen(AppContext& ctx, ScreenManager& screens);
  bool OnOpen() override;

  void SignClicked();       // Label2
  void BookClicked();       // Label4
  void FavouriteClicked();  // Label17
  void BackClicked();       // Label24
  void Refresh();

 private:
  WrestlerInfoModel& model_;
  QLabel *name_, *picture_, *career_;
  QPlainTextEdit* desc_;
  std::map<std::string, QLabel*> fields_;
  ClickLabel *sign_, *book_, *favourite_, *back_;
};

}  // namespace tb
