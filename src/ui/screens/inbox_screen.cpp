/*
 * Shows the inbox model as a screen: a four-column message grid (or an empty-inbox label), two
 * delete buttons, the open message's fields, body and picture, and two answer buttons with
 * coloured squares. Each player action goes to InboxModel first and then calls Draw. Draw rebuilds
 * the grid from the model's rows and places the whole panel from the model's state, so the model
 * is the only state that matters between calls. OnOpen prepares the model with SetFedOwner and
 * then showinbox, and OnShown redraws from it. Answering can move on to the trainee screen, and
 * HOME leaves only when the model allows it.
 */
#include "ui/screens/inbox_screen.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidgetItem>

#include "data/maindata.h"
#include "ui/app/screen_manager.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/screens/trainee_screen.h"

namespace tb {

namespace {

// The header and every grid row are this many twips high; the grid's height, and so every control
// below it, is derived from it.
constexpr int kRowTw = 300;  // one grid row
// Draw stacks the buttons and the message panel below kGridTopTw plus the grid's height.
constexpr int kGridTopTw = 1320;

}  // namespace

InboxScreen::InboxScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kInbox) {
  auto* title = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Inbox"));
  title->setFont(Verdana(24));
  title->setAlignment(Qt::AlignCenter);
  title->setFrameShape(QFrame::Box);
  PlaceTw(title, 885, 220, 13455, 635);
  MakeSideHelp(this, QStringLiteral("SideLabel"), QString::fromLatin1(InboxModel::kSideText));

  grid_ = new WheelGrid(QStringLiteral("MSFlexGrid1"), 4, this);
  grid_->horizontalHeader()->setSectionsClickable(false);
  grid_->horizontalHeader()->setHighlightSections(false);
  // The header matches the row height, so each grid line, the header included, takes exactly
  // kRowTw.
  grid_->horizontalHeader()->setFixedHeight(Tw(kRowTw));
  grid_->verticalHeader()->setDefaultSectionSize(Tw(kRowTw));
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The last (Status) column absorbs any width the fixed column widths leave over.
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setHorizontalHeaderLabels({QStringLiteral("From"), QStringLiteral("Subject"), QStringLiteral("Received"),
                                    QStringLiteral("Status")});
  // Twip widths that add up to 13455 (2598 + 5569 + 3922 + 1366), the grid's width as Draw places
  // it.
  const int widths[4] = {2598, 5569, 3922, 1366};
  for (int c = 0; c < 4; ++c) grid_->setColumnWidth(c, Tw(widths[c]));
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    // The model counts rows from 1, so grid row 0 is passed as 1; the screen redraws only when
    // OpenCell reports that something changed.
    if (model_.OpenCell(ctx_.game, ctx_.folder, row + 1, column)) Draw();
  });

  empty_ = MakeLabel(this, QStringLiteral("EmailInfoLabel"), QString::fromLatin1(InboxModel::kEmptyText));
  empty_->setFont(Verdana(15.75));
  empty_->setAlignment(Qt::AlignCenter);
  PlaceTw(empty_, 885, 4000, 13455, 600);

  // Both delete buttons are created at top 0 because Draw moves them under the grid on every
  // redraw.
  deleteAll_ = MakeButton(this, "Label3", QStringLiteral("Delete All Read"), 14.25, 885, 0, 6675, 525);
  deleteOne_ = MakeButton(this, "action1", QStringLiteral("Delete Message"), 14.25, 7662, 0, 6675, 525);
  connect(deleteAll_, &ClickLabel::clicked, this, [this] {
    model_.DeleteAllRead(ctx_.game, ctx_.prompter, ctx_.folder);
    Draw();
  });
  connect(deleteOne_, &ClickLabel::clicked, this, [this] {
    model_.DeleteMessage(ctx_.game, ctx_.folder);
    Draw();
  });

  // The three arrays are parallel, in From, Date, Subject order; Draw relies on this order when it
  // pairs captions_[k] with from_, date_ and subject_.
  const char* captionNames[3] = {"Label10", "Label4", "Label6"};
  const char* captionTexts[3] = {"From", "Date", "Subject"};
  const char* valueNames[3] = {"mailfrom", "maildate", "mailsubject"};
  QLabel* values[3];
  for (int k = 0; k < 3; ++k) {
    captions_[k] = MakeLabel(this, QString::fromLatin1(captionNames[k]), QString::fromLatin1(captionTexts[k]));
    captions_[k]->setFont(Verdana(12));
    captions_[k]->setFrameShape(QFrame::Box);
    values[k] = MakeLabel(this, QString::fromLatin1(valueNames[k]));
    values[k]->setFont(Verdana(12, false));
    values[k]->setFrameShape(QFrame::Box);
  }
  from_ = values[0], date_ = values[1], subject_ = values[2];
  body_ = new QPlainTextEdit(this);
  body_->setObjectName(QStringLiteral("Text1"));
  body_->setReadOnly(true);
  body_->setFont(Verdana(12, false));
  body_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  picture_ = MakeLabel(this, QStringLiteral("ProfilePic"));
  picture_->setScaledContents(true);
  underPicture_ = MakeLabel(this, QStringLiteral("UnderPicLabel"));

  // Each square and its answer button call Answer with the same number, so clicking either one is
  // the same answer.
  square2_ = new ClickLabel(QStringLiteral("Action2Col"), QString(), this);
  square3_ = new ClickLabel(QStringLiteral("Action3Col"), QString(), this);
  // The answer squares stay green and red in every scheme.
  square2_->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(0, 192, 0); border: 1px solid black; }"));
  square3_->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255, 0, 0); border: 1px solid black; }"));
  answer2_ = MakeButton(this, "action2", QString(), 14.25, 1260, 0, 6302, 525);
  answer3_ = MakeButton(this, "action3", QString(), 14.25, 8037, 0, 6303, 525);
  connect(answer2_, &ClickLabel::clicked, this, [this] { Answer(2); });
  connect(square2_, &ClickLabel::clicked, this, [this] { Answer(2); });
  connect(answer3_, &ClickLabel::clicked, this, [this] { Answer(3); });
  connect(square3_, &ClickLabel::clicked, this, [this] { Answer(3); });

  home_ = MakeColumnButton(this, "Label2", QStringLiteral("HOME"), 14.25, 9838);
  connect(home_, &ClickLabel::clicked, this, [this] {
    // The click checks HomeEnabled again instead of relying only on the enabled state that Draw
    // last set.
    if (model_.HomeEnabled()) screens_.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  });
  Draw();  // laid out as an empty inbox until it opens
}

bool InboxScreen::OnOpen() {
  // SetFedOwner runs before showinbox, and the open is never refused.
  model_.SetFedOwner(ctx_.game, ctx_.folder);
  model_.showinbox(ctx_.game, ctx_.folder);
  return true;
}

void InboxScreen::OnShown() { Draw(); }

void InboxScreen::Answer(int button) {
  // Draw runs before any screen change, so the inbox already reflects the answer when the trainee
  // screen opens from it.
  const InboxExit exit = model_.Answer(ctx_.game, ctx_.prompter, ctx_.rng, ctx_.folder, button);
  Draw();
  if (exit == InboxExit::Trainee) OpenTraineeScreen(screens_);
}

// Every call builds new items for every cell; setItem hands each item to the table, which replaces
// the previous one.
void InboxScreen::Draw() {
  const auto& rows = model_.Rows();
  // Repaints are suspended while the rows are rebuilt, so the grid repaints once instead of once
  // per cell.
  grid_->setUpdatesEnabled(false);
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const InboxRow& row = rows[static_cast<std::size_t>(r)];
    const std::string* cells[4] = {&row.from, &row.subject, &row.received, &row.status};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(Qs(*cells[c]));
      // A bold row is bold in all four of its cells.
      QFont f = Verdana(9.75, row.bold);
      item->setFont(f);
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  }
  grid_->setUpdatesEnabled(true);

  const InboxState state = model_.State();
  const bool any = state != InboxState::Empty;
  const bool answering = state == InboxState::Answering;
  // The height follows VisibleRows, not the row count: for example, 5 visible rows give 300 * 5 +
  // 60 = 1560 twips.
  const int gridHeight = kRowTw * model_.VisibleRows() + 60;  // and the frame
  PlaceTw(grid_, 885, kGridTopTw, 13455, gridHeight);
  grid_->setVisible(any);
  grid_->setEnabled(!answering);
  // CurrentRow is 1-based, with 0 meaning no row; model row 3 selects grid row 2.
  if (model_.CurrentRow() > 0) grid_->selectRow(model_.CurrentRow() - 1);
  empty_->setVisible(!any);

  // The panel follows the grid's height.
  const int buttonsTop = kGridTopTw + gridHeight + 100;
  MoveTw(deleteAll_, 885, buttonsTop);
  MoveTw(deleteOne_, 7662, buttonsTop);
  deleteAll_->setVisible(any && !answering);
  deleteOne_->setVisible(any && !answering);
  // With a 1560-twip grid, buttonsTop is 2980, so the caption rows sit at 3705, 4125 and 4545, and
  // top ends at 4965.
  int top = buttonsTop + 525 + 200;
  QLabel* values[3] = {from_, date_, subject_};
  const std::string* texts[3] = {&model_.From(), &model_.Date(), &model_.Subject()};
  for (int k = 0; k < 3; ++k) {
    PlaceTw(captions_[k], 885, top, 2475, 420);
    PlaceTw(values[k], 3360, top, 10980, 420);
    values[k]->setText(Qs(*texts[k]));
    captions_[k]->setVisible(any);
    values[k]->setVisible(any);
    top += 420;
  }
  // Short-circuiting means ShowPicture is tried only when the inbox has messages and the model
  // names a picture; the picture shows only if that call succeeds.
  const bool picture = any && !model_.Picture().empty() &&
                       ShowPicture(picture_, ctx_.folder.Resolve(At(ctx_.game.maindata, md::ImagesFolder) +
                                                                 "People\\" + model_.Picture()));
  PlaceTw(picture_, 885, top, 2475, 2475);
  PlaceTw(underPicture_, 885, top + 2475, 2475, 540);
  picture_->setVisible(picture);
  underPicture_->setVisible(picture);
  // The answers keep one place at the foot of the panel, whatever the grid's height, so that a
  // player answering one request after another never finds the list's shrinking under the mouse;
  // the body takes the room between the subject and the answers.
  const int answersTop = kWindowHeight * 15 - 30 - 525;
  // The body takes the space from top down to 100 twips above the answer row.
  const int bodyHeight = answersTop - 100 - top;
  // With a picture, the body starts right of it (885 + 2475 = 3360) and is narrowed by the same
  // amount, so its right edge stays at 14340 either way.
  PlaceTw(body_, picture ? 3360 : 885, top, picture ? 10980 : 13455, bodyHeight);
  body_->setPlainText(Qs(model_.Body()));
  body_->setVisible(any);
  PlaceTw(square2_, 885, answersTop, 375, 525);
  PlaceTw(square3_, 7662, answersTop, 375, 525);
  MoveTw(answer2_, 1260, answersTop);
  MoveTw(answer3_, 8037, answersTop);
  answer2_->setText(Qs(model_.Answer2()));
  answer3_->setText(Qs(model_.Answer3()));
  // The answers and their squares show only while the model is answering, which is also when the
  // grid is disabled and the delete buttons are hidden.
  for (QWidget* w : {static_cast<QWidget*>(answer2_), static_cast<QWidget*>(answer3_), static_cast<QWidget*>(square2_),
                     static_cast<QWidget*>(square3_)})
    w->setVisible(answering);
  // HOME's enabled state is refreshed on every draw, so an answer that blocks or frees leaving
  // takes effect at once.
  home_->setEnabled(model_.HomeEnabled());
}

}  // namespace tb
