/*
 * Lets the player pick a data pack from a list, see its name, author, description and preview
 * picture, and apply it. The PackChooser model holds the pack list and the selection, and the list
 * widget only mirrors them. RefreshList rescans and refills the list, and a row change selects
 * that pack in the model. ShowSelected redraws the details and the Use button from the model after
 * either step. ClickUse applies the pack, restyles the screens and returns to the start screen
 * with its pack line updated.
 */
#include "ui/screens/pack_chooser_screen.h"

#include <QDesktopServices>
#include <QSignalBlocker>
#include <QUrl>

#include "session/start_model.h"
#include "ui/app/screen_manager.h"
#include "ui/screens/start_screen.h"
#include "ui/style/styler.h"

namespace tb {

PackChooserScreen::PackChooserScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kDataPackChooser) {
  QLabel* heading = MakeText(this, "Label1", "Change Data Pack", 20.25, 885, 220, 13455, 630, true, Qt::AlignLeft | Qt::AlignTop);
  // The centred alignment replaces the one MakeText was given.
  heading->setAlignment(Qt::AlignCenter);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setFont(Verdana(12));
  list_->setCursor(Qt::PointingHandCursor);
  PlaceTw(list_, 885, 960, 4920, 4080);
  refresh_ = MakeButton(this, "RefreshButton", "Refresh List", 15.75, 885, 5160, 4920, 435);
  MakeText(this, "DownloadMoreLabel", "Download more Data Packs for free:", 15.75, 885, 6240, 4815, 825, true, Qt::AlignLeft | Qt::AlignTop);
  forum_ = MakeButton(this, "Image2", "Turnbrawl Forum", 15.75, 885, 7320, 4920, 2130);
  image_ = MakeLabel(this, "Image1");
  image_->setScaledContents(true);
  image_->setFrameShape(QFrame::Box);
  PlaceTw(image_, 6000, 960, 8340, 4890);
  QLabel* frame = MakeLabel(this, "Label3");
  frame->setFrameShape(QFrame::Box);
  PlaceTw(frame, 6000, 5850, 8340, 4215);
  name_ = MakeText(this, "DataPackNameLabel", "No Data Packs Found", 15.75, 6120, 6000, 8175, 465, true, Qt::AlignLeft | Qt::AlignTop);
  author_ = MakeText(this, "AuthorLabel", "", 14.25, 6120, 6400, 8175, 465, true, Qt::AlignLeft | Qt::AlignTop);
  desc_ = MakeText(this, "DescLabel", QString::fromLatin1(kNoPacksText), 11.25, 6120, 6840, 8055, 3105, true, Qt::AlignLeft | Qt::AlignTop);
  QLabel* side = MakeText(this, "SideLabel", QString::fromLatin1(kChooserSideText), 12, 15292, 1800, 3705, 3015, true, Qt::AlignLeft | Qt::AlignTop);
  side->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  use_ = MakeColumnButton(this, "UseButton", "Use This Data Pack", 14.25, 8968);
  cancel_ = MakeColumnButton(this, "CancelButton", "Cancel", 14.25, 9838);

  // A row change from the user drives the model's selection. RefreshList blocks these signals
  // while it refills.
  connect(list_, &QListWidget::currentRowChanged, this, &PackChooserScreen::SelectPack);
  connect(refresh_, &ClickLabel::clicked, this, &PackChooserScreen::RefreshList);
  connect(use_, &ClickLabel::clicked, this, &PackChooserScreen::ClickUse);
  connect(cancel_, &ClickLabel::clicked, this, &PackChooserScreen::ClickCancel);
  // The forum button is wired only when the named web link is found; otherwise clicking it does
  // nothing.
  if (const WebLink* link = FindWebLink("TBArenaPic")) {
    const QUrl url(QString::fromLatin1(link->address));
    connect(forum_, &ClickLabel::clicked, this, [url] { QDesktopServices::openUrl(url); });
  }
}

void PackChooserScreen::RefreshList() {
  model_.Refresh(ctx_.folder, ctx_.game.scenario);
  // Blocked so that clearing the list, refilling it and setting the current row do not call
  // SelectPack. The selection the model chose in Refresh stays, and ShowSelected reads it
  // directly.
  QSignalBlocker block(list_);
  list_->clear();
  for (const auto& p : model_.Packs()) list_->addItem(Qs(p));
  // With no selection in the model, the list has no current row.
  if (model_.Selected()) list_->setCurrentRow(static_cast<int>(*model_.Selected()));
  ShowSelected();
}

void PackChooserScreen::SelectPack(int row) {
  // -1 arrives when the list has no current row, so there is nothing to select.
  if (row < 0) return;
  model_.Select(ctx_.folder, static_cast<std::size_t>(row));
  ShowSelected();
}

void PackChooserScreen::ShowSelected() {
  name_->setText(Qs(model_.NameText()));
  author_->setText(Qs(model_.AuthorText()));
  desc_->setText(Qs(model_.DescText()));
  // The old picture is cleared first. With no packs the area stays blank, and a pack whose preview
  // cannot be shown gets a text in its place.
  image_->clear();
  if (!model_.Packs().empty() && !ShowPicture(image_, model_.Preview())) image_->setText("No preview picture");
  image_->setAlignment(Qt::AlignCenter);
  use_->setEnabled(model_.UseEnabled());
}

void PackChooserScreen::ClickUse() {
  // Clicks are ignored while the model keeps Use disabled.
  if (!use_->isEnabled()) return;
  setCursor(Qt::WaitCursor);
  const bool used = model_.Use(ctx_.game, ctx_.folder, ctx_.prompter);
  unsetCursor();
  // When Use fails, the chooser stays as it is.
  if (!used) return;
  // The new pack's colour scheme and backgrounds are applied before the start screen is shown. Its
  // pack line is updated first if that screen exists.
  SetColourScheme(ctx_, screens_);
  SetBackgroundPics(ctx_, screens_);
  if (auto* title = screens_.Get<StartScreen>(screen_id::kStart)) title->PackChanged(Qs(model_.TitlePackLine()));
  screens_.ShowScreen(screen_id::kStart);
}

void PackChooserScreen::ClickCancel() { screens_.ShowScreen(screen_id::kStart); }

}  // namespace tb
