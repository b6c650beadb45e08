/*
 * A save-slot panel laid over the home screen: a slot list, a message, a current-save line, and
 * Save, New, Delete and close buttons, all driven by SavePanelModel. Each action calls the model
 * and then Refresh. Refresh redraws from the model, or hides the panel and emits closed once the
 * model reports it is no longer open. Save and New go through Busy, which disables all four
 * buttons and shows a wait cursor while the action runs. Refresh then restores the enabled states.
 */
#include "ui/screens/save_panel.h"

#include <QApplication>

#include "ui/app/widgets.h"

namespace tb {

namespace {
// The panel covers the home screen's middle; its controls are placed by the home screen's twips,
// less the backdrop's own corner.
constexpr int kLeft = 3180, kTop = 2920;
void Place(QWidget* w, int left, int top, int width, int height) {
  // Positions are given in home-screen twips and made relative to the panel, so the list at 3480,
  // 3420 lands at 300, 500.
  PlaceTw(w, left - kLeft, top - kTop, width, height);
}
}  // namespace

SavePanel::SavePanel(AppContext& ctx, QWidget* parent, SaveFileSystem& files)
    : QWidget(parent), model_(ctx.game, ctx.folder, ctx.prompter, ctx.clock, files) {
  setObjectName(QStringLiteral("SavePanel"));
  PlaceTw(this, kLeft, kTop, 9400, 4285);
  backdrop_ = new QFrame(this);
  backdrop_->setObjectName(QStringLiteral("BlackBG"));
  // Its fill comes from the colour scheme (BGBoxCol).
  backdrop_->setAttribute(Qt::WA_StyledBackground);
  // Placed at the panel's own corner, the backdrop lands at 0, 0 and covers the whole panel.
  Place(backdrop_, kLeft, kTop, 9400, 4285);

  currentSave_ = MakeLabel(this, QStringLiteral("CurrentSaveFile"));
  currentSave_->setFont(Verdana(9.75));
  Place(currentSave_, 3480, 3060, 8175, 300);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  Place(list_, 3480, 3420, 8175, 1920);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // refreshing_ hides the row changes that Refresh's own refill causes, and row -1 (no current
    // row) is ignored.
    if (refreshing_ || row < 0) return;
    model_.Select(static_cast<std::size_t>(row));
    Refresh();
  });

  message_ = MakeLabel(this, QStringLiteral("Label30"));
  message_->setFont(Verdana(9.75));
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignCenter);
  Place(message_, 3480, 5460, 8175, 975);

  const auto button = [this](const char* name, const char* text, int left, int width) {
    // Placed as Place places: by the home screen's twips, less the backdrop's corner.
    return MakeButton(this, QString::fromLatin1(name), QString::fromLatin1(text), 12, left - kLeft, 6540 - kTop,
                      width, 420);
  };
  save_ = button("Label25", "Save", 3480, 3495);
  new_ = button("Label28", "New", 7080, 2295);
  delete_ = button("Label29", "Delete", 9480, 2175);
  close_ = button("CalClose", "X", 11640, 420);
  // The button is first made on the bottom row, then moved to the top-right corner at height 300,
  // which is 8460, 140 within the panel.
  Place(close_, 11640, 3060, 420, 300);

  connect(save_, &ClickLabel::clicked, this, [this] { Busy(save_, &SavePanelModel::Save); });
  connect(new_, &ClickLabel::clicked, this, [this] { Busy(new_, &SavePanelModel::New); });
  connect(delete_, &ClickLabel::clicked, this, [this] {
    // Delete does not go through Busy, so it checks the enabled state itself.
    if (!delete_->isEnabled()) return;
    model_.Delete();
    Refresh();
  });
  connect(close_, &ClickLabel::clicked, this, [this] {
    model_.Close();
    Refresh();
  });
  hide();
}

void SavePanel::Open() {
  model_.Open();
  Refresh();
}

void SavePanel::Busy(ClickLabel* pressed, void (SavePanelModel::*action)()) {
  if (!pressed->isEnabled()) return;
  // All four buttons stay disabled during the action. Only Refresh enables them again: Save and
  // Delete as the model says, New and close always.
  for (QWidget* b : {static_cast<QWidget*>(save_), static_cast<QWidget*>(new_), static_cast<QWidget*>(delete_),
                     static_cast<QWidget*>(close_)})
    b->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  (model_.*action)();
  QApplication::restoreOverrideCursor();
  Refresh();
}

void SavePanel::Refresh() {
  if (!model_.IsOpen()) {
    // The panel counts as shown if it is visible or simply not hidden, so closed is emitted once
    // on the way out. A later Refresh on the hidden panel emits nothing.
    const bool wasVisible = isVisible() || !isHidden();
    hide();
    if (wasVisible) emit closed();
    return;
  }
  refreshing_ = true;
  list_->clear();
  for (const std::string& s : model_.Slots()) list_->addItem(Qs(s));
  // When the model highlights no slot, no row is made current.
  if (model_.Highlighted()) list_->setCurrentRow(static_cast<int>(*model_.Highlighted()));
  refreshing_ = false;
  message_->setText(Qs(model_.MessageText()));
  currentSave_->setText(Qs(model_.CurrentSaveLine()));
  save_->setEnabled(model_.SaveEnabled());
  delete_->setEnabled(model_.DeleteEnabled());
  new_->setEnabled(true);
  close_->setEnabled(true);
  show();
  // raise keeps the panel above the home screen's other widgets.
  raise();
}

}  // namespace tb
