/*
 * A panel over the home screen that lists the logo files from OpenLogoChooser's result, previews
 * the selected one and confirms it through ConfirmLogo. Opened rebuilds the list on every open and
 * refuses when there is nothing to choose. Preview follows the list's current row, and Confirm
 * emits logoChanged and then closeRequested only when ConfirmLogo accepts; Cancel only requests
 * the close.
 */
#include "ui/screens/logo_chooser_panel.h"

#include <QListWidget>

#include "ui/app/widgets.h"

namespace tb {

namespace {
// The panel spans the backdrop's place; children are placed from its top-left corner.
constexpr int kLeft = 3120, kTop = 3480, kWidth = 8895, kHeight = 3495;
// Converts a window-absolute twip place into the panel's own coordinates: a heading at 3480, 3600
// lands at 360, 120.
void PlaceIn(QWidget* w, int left, int top, int width, int height) {
  PlaceTw(w, left - kLeft, top - kTop, width, height);
}
}  // namespace

LogoChooserPanel::LogoChooserPanel(AppContext& ctx, QWidget* home) : HomePanel(home), ctx_(ctx) {
  setObjectName(QStringLiteral("LogoChooser"));
  PlaceTw(this, kLeft, kTop, kWidth, kHeight);
  auto* heading = MakeLabel(this, QStringLiteral("CurrentSaveFile"), QStringLiteral("Choose the logo for your promotion"));
  heading->setFont(Verdana(12));
  PlaceIn(heading, 3480, 3600, 8400, 400);
  files_ = new QListWidget(this);
  files_->setObjectName(QStringLiteral("File1"));
  PlaceIn(files_, 3480, 4080, 4815, 1920);
  preview_ = MakeLabel(this, QStringLiteral("LogoPreview"));
  preview_->setFrameShape(QFrame::Box);
  PlaceIn(preview_, 8400, 4080, 3255, 1875);
  auto* confirm = MakeButton(this, QStringLiteral("Label25"), QStringLiteral("Confirm"), 15.75);
  auto* cancel = MakeButton(this, QStringLiteral("Label28"), QStringLiteral("Cancel"), 15.75);
  PlaceIn(confirm, 3480, 6240, 4815, 500);
  PlaceIn(cancel, 8400, 6240, 3255, 500);
  connect(files_, &QListWidget::currentRowChanged, this, [this] { Preview(); });
  connect(confirm, &ClickLabel::clicked, this, &LogoChooserPanel::Confirm);
  connect(cancel, &ClickLabel::clicked, this, &HomePanel::closeRequested);
}

QRect LogoChooserPanel::Backdrop() const { return geometry(); }

bool LogoChooserPanel::Opened() {
  // The choice is reloaded on every open, so a changed picture pack shows up the next time the
  // panel opens.
  choice_ = OpenLogoChooser(ctx_.game, ctx_.folder, ctx_.prompter);
  if (!choice_) return false;
  // Signals are blocked while the list is refilled, so clear and setCurrentRow do not preview a
  // half-built list; Preview runs once at the end instead.
  files_->blockSignals(true);
  files_->clear();
  for (const auto& f : choice_->files) files_->addItem(Qs(f));
  files_->setCurrentRow(choice_->selected);
  files_->blockSignals(false);
  Preview();
  return true;
}

void LogoChooserPanel::Preview() {
  const int row = files_->currentRow();
  // With no choice, no row, or a row past the file list, the preview is cleared.
  if (!choice_ || row < 0 || static_cast<std::size_t>(row) >= choice_->files.size()) {
    ShowPicture(preview_, std::nullopt);
    return;
  }
  ShowPicture(preview_, choice_->folder / choice_->files[static_cast<std::size_t>(row)]);
}

void LogoChooserPanel::Confirm() {
  const int row = files_->currentRow();
  // Without a valid row, an empty file name goes to ConfirmLogo, which decides the outcome.
  std::string file;
  if (choice_ && row >= 0 && static_cast<std::size_t>(row) < choice_->files.size())
    file = choice_->files[static_cast<std::size_t>(row)];
  // A refusal keeps the panel open with its current selection.
  if (!ConfirmLogo(ctx_.game, file, ctx_.prompter)) return;
  emit logoChanged();
  emit closeRequested();
}

}  // namespace tb
