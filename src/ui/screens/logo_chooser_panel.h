#pragma once
// The promotion logo chooser over the home screen: the pack's pictures, a preview, "Confirm"
// and "Cancel".
#include <optional>

#include "ui/app/app_context.h"
#include "ui/screens/home_panel.h"
#include "home/logo_chooser_panel_model.h"

class QListWidget;
class QLabel;

namespace tb {

class LogoChooserPanel : public HomePanel {
  Q_OBJECT
 public:
  LogoChooserPanel(AppContext& ctx, QWidget* home);
  bool Opened() override;
  QRect Backdrop() const override;
  QListWidget* Files() const { return files_; }
  void Confirm();

 signals:
  // A logo was confirmed: the home screen shows it.
  void logoChanged();

 private:
  void Preview();

  AppContext& ctx_;
  QListWidget* files_;
  QLabel* preview_;
  std::optional<LogoChoice> choice_;
};

}  // namespace tb
