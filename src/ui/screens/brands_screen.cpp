/*
 * Runs the brands screen: the two brands, the logo picker, the draft settings and the draft
 * itself. The constructor builds every control once; after that, each click calls one BrandsModel
 * method and then Draw. Draw hides all controls, and the drawing function for the model's current
 * view shows only its own. While Draw repaints, filling_ is set, so signals fired by that repaint
 * never reach the model. The single-shot timer is started only by Continue when the model reports
 * it running; each Tick stops it, advances the model and redraws.
 */
#include "ui/screens/brands_screen.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include "ui/app/screen_manager.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/roster_screen.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// Delay between a Continue that leaves the model's timer running and the single Tick it causes;
// Tick never restarts the timer, so the next tick needs another Continue.
constexpr int kDraftTickMs = 2000;
// Both grids give a row Tw(300) + 2 pixels, and FitGrid multiplies that row height by the rows to
// show.
constexpr int kRowTw = 300;  // a grid row
const QColor kGold(255, 255, 0);
const QColor kRed(255, 0, 0);
// The board's four columns are ordinal, brand 1 pick, ordinal, brand 2 pick; they sum to 13454,
// one short of the strip's 13455 width.
constexpr int kBoardWidths[4] = {1200, 5527, 1200, 5527};
// The header buttons sit left to right at these widths from kLogoLeft1; the first eight sum to
// 12302.
constexpr int kCandidateWidths[kDraftGridColumns] = {4782, 1455, 1153, 1153, 1153, 1153, 1153, 1453};
// The index of a heading is the column index that its button passes to the model's SortBy.
const char* const kHeadings[kDraftGridColumns] = {"Name", "Prom", "Pos", "Draw", "Ability", "HC", "Ch", "Mic"};
const char* const kHeadingTips[kDraftGridColumns] = {
    "Click to sort by Name",      "Click to sort by Promotion", "Click to sort by Card Position",
    "Click to sort by Draw Value", "Click to sort by Ability",   "Click to sort by Hardcore",
    "Click to sort by Charisma",  "Click to sort by Mic Skills"};

// The draft strip: the logos at its ends, the announcement between them.
constexpr int kStripTop = 1200, kStripHeight = 2640;
// Brand 2's logo ends at 10965 + 3375 = 14340, which is 885 + 13455, the right edge of the strip.
constexpr int kLogoLeft1 = 885, kLogoLeft2 = 10965, kLogoWidth = 3375, kLogoTop = 1680, kLogoHeight = 2040;
// The picture's width; beside brand 1 it starts at 885 + 3375 = 4260, and beside brand 2 it starts
// at 10965 - 2430 = 8535.
constexpr int kPictureWidth = 2430;
// The board and the candidate headers start 120 below the strip, whose bottom is 1200 + 2640 =
// 3840.
constexpr int kBoardTop = 3960;

QListWidget* MakeList(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(Verdana(12, false));
  PlaceTw(l, left, top, width, height);
  return l;
}

QComboBox* Combo(QWidget* parent, const char* name) {
  return MakeChoiceList(parent, QString::fromLatin1(name), Verdana(12, false));
}

// The items are rebuilt only when their count or text differs, so a redraw with the same list
// leaves the combo alone. findText gives -1 when current is not among the items, and
// setCurrentIndex(-1) then leaves no item chosen.
void Fill(QComboBox* combo, const QStringList& items, const QString& current) {
  if (combo->count() != items.size() ||
      [&] {
        for (int i = 0; i < items.size(); ++i)
          if (combo->itemText(i) != items[i]) return true;
        return false;
      }()) {
    combo->clear();
    combo->addItems(items);
  }
  combo->setCurrentIndex(combo->findText(current));
}

// Clearing the list drops its selection; callers that need a current row must set it again after
// filling.
void FillList(QListWidget* list, const std::vector<std::string>& names) {
  list->clear();
  for (const std::string& n : names) list->addItem(Qs(n));
}

// A grid as tall as `rows` rows (at least one) and as wide as its shown columns, with room for
// its scroll bar.
void FitGrid(QTableWidget* grid, int leftTw, int topTw, int rows) {
  // The width is the frames, the vertical bar and every column not hidden; hidden columns 8 and 9
  // of the candidates add nothing.
  int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < grid->columnCount(); ++c)
    if (!grid->isColumnHidden(c)) width += grid->columnWidth(c);
  const int rowHeight = grid->verticalHeader()->defaultSectionSize();
  // No header height is added because both grids hide their horizontal header. Zero rows still
  // gives one row's height.
  grid->setGeometry(Tw(leftTw), Tw(topTw), width, std::max(rows, 1) * rowHeight + 2 * grid->frameWidth());
}

// The item has no owner until setItem hands it to the table.
QTableWidgetItem* Cell(const std::string& text, const QColor& back, const QColor& fore) {
  auto* item = new QTableWidgetItem(Qs(text));
  item->setBackground(back);
  item->setForeground(fore);
  return item;
}

}  // namespace

// The build order matters: stackUnder needs heading_ from BuildBrands and boxBg_ from BuildPicker.
// The closing Draw sets the initial visibility from the model's starting view.
BrandsScreen::BrandsScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kBrandSplit) {
  BuildBrands();
  BuildPicker();
  BuildSettings();
  BuildDraft();
  boxBg_->stackUnder(heading_);  // above the background picture, below every control
  Draw();
}

// The heading, the texts, the two brands and the button column.
void BrandsScreen::BuildBrands() {
  heading_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Brands"));
  heading_->setFont(Verdana(24));
  heading_->setAlignment(Qt::AlignCenter);
  PlaceTw(heading_, 885, 220, 13455, 635);
  general_ = MakeText(this, "GeneralTextLbl", {}, 15.75, 885, 1320, 13455, 700, true, Qt::AlignCenter);
  status_ = MakeText(this, "GeneralTextLbl2", {}, 14.25, 885, 6000, 13455, 1500, true, Qt::AlignCenter);
  side_ = MakeSideHelp(this, QStringLiteral("SideLabel"), QString(), 4500);

  // The brands: logos above their names; a click on a logo opens the picker.
  logo1_ = new ClickLabel(QStringLiteral("Image1"), QString(), this);
  logo2_ = new ClickLabel(QStringLiteral("Image2"), QString(), this);
  logo1_->setToolTip(QStringLiteral("Brand 1 Logo"));
  logo2_->setToolTip(QStringLiteral("Brand 2 Logo"));
  for (QLabel* logo : {logo1_, logo2_}) {
    logo->setScaledContents(true);
    logo->setFrameShape(QFrame::Box);
  }
  connect(static_cast<ClickLabel*>(logo1_), &ClickLabel::clicked, this, [this] { LogoClicked(1); });
  connect(static_cast<ClickLabel*>(logo2_), &ClickLabel::clicked, this, [this] { LogoClicked(2); });
  name1_ = MakeText(this, "Brand1Name", {}, 15.75, 3045, 5360, 4230, 500, true, Qt::AlignCenter);
  name2_ = MakeText(this, "Brand2Name", {}, 15.75, 7965, 5360, 4230, 500, true, Qt::AlignCenter);

  // The column buttons stand 480 apart, with Back set lower at 9838.
  edit_ = MakeColumnButton(this, "Label5", QStringLiteral("Create Brands"), 14.25, 7528);
  draft_ = MakeColumnButton(this, "Label4", QStringLiteral("Hold Draft"), 14.25, 8008);
  split_ = MakeColumnButton(this, "Label3", QStringLiteral("Instant Split"), 14.25, 8488);
  back_ = MakeColumnButton(this, "Label2", QStringLiteral("Back"), 14.25, 9838);
  connect(edit_, &ClickLabel::clicked, this, [this] {
    model_.NameBrands(ctx_.game, ctx_.folder, ctx_.prompter, ctx_.roster);
    Draw();
  });
  // The same button cancels a draft while the draft view is up and holds one otherwise; it does
  // nothing while the model reports it disabled.
  connect(draft_, &ClickLabel::clicked, this, [this] {
    if (!model_.DraftButtonEnabled()) return;
    if (model_.DraftView()) model_.CancelDraft(ctx_.game, ctx_.folder);
    else model_.HoldDraft(ctx_.game, ctx_.prompter);
    Draw();
  });
  connect(split_, &ClickLabel::clicked, this, [this] {
    model_.SplitButton(ctx_.game, ctx_.folder, ctx_.rng, ctx_.prompter, ctx_.roster);
    Draw();
  });
  connect(back_, &ClickLabel::clicked, this, &BrandsScreen::BackClicked);
}

// The logo picker box.
void BrandsScreen::BuildPicker() {
  // boxBg_ is shared: it frames the logo picker in DrawBrands and backs the draft strip in
  // DrawDraft, each placing it again.
  boxBg_ = MakeLabel(this, QStringLiteral("BoxBG"));
  boxBg_->setFrameShape(QFrame::Box);
  boxHeader_ = MakeText(this, "BoxHeader", {}, 15.75, 2550, 1440, 10155, 500, true, Qt::AlignCenter);
  preview_ = MakeLabel(this, QStringLiteral("Image3"));
  preview_->setScaledContents(true);
  preview_->setFrameShape(QFrame::Box);
  PlaceTw(preview_, 2550, 2160, 4230, 3045);
  files_ = MakeList(this, "File1", 7200, 2160, 5505, 4440);
  boxLabel_ = MakeText(this, "BoxLabel", {}, 12, 2550, 6840, 10155, 435, true, Qt::AlignCenter);
  boxCancel_ = MakeButton(this, "BoxButton1", QStringLiteral("Cancel"), 14.25, 2550, 7560, 4935, 555);
  boxConfirm_ = MakeButton(this, "BoxButton2", QStringLiteral("Confirm"), 14.25, 7770, 7560, 4935, 555);
  // currentRow is the clicked row by the time itemClicked fires, so the model gets the index of
  // the clicked file.
  connect(files_, &QListWidget::itemClicked, this, [this] {
    model_.ChoosePickerFile(files_->currentRow());
    Draw();
  });
  connect(boxCancel_, &ClickLabel::clicked, this, [this] {
    model_.CancelLogo();
    Draw();
  });
  connect(boxConfirm_, &ClickLabel::clicked, this, [this] {
    if (!model_.PickerConfirmEnabled()) return;
    model_.ConfirmLogo(ctx_.game, ctx_.prompter);
    Draw();
  });
}

// The draft's settings: picks, eligibility, pickers, partners and exclusions.
void BrandsScreen::BuildSettings() {
  // The two combos serve two views: in PickerChoice they hold You/Auto for each brand, in Settings
  // they hold the picks and the eligibility. Each handler branches on the model's view.
  combo1_ = Combo(this, "Combo1");
  combo2_ = Combo(this, "Combo2");
  // activated fires only on a user's choice, not on Fill's setCurrentIndex, so these handlers need
  // no filling_ guard.
  connect(combo1_, &QComboBox::activated, this, [this] {
    const std::string text = Stored(combo1_->currentText());
    // Any text other than "Auto" counts as You.
    if (model_.View() == BrandsView::PickerChoice) model_.SetPicker(1, text == "Auto" ? Picker::Auto : Picker::You);
    else model_.ChoosePicks(text);
    Draw();
  });
  connect(combo2_, &QComboBox::activated, this, [this] {
    const std::string text = Stored(combo2_->currentText());
    if (model_.View() == BrandsView::PickerChoice) model_.SetPicker(2, text == "Auto" ? Picker::Auto : Picker::You);
    else model_.ChooseEligibility(ctx_.game, text == "Whole Roster");
    Draw();
  });
  confirmChoices_ = MakeButton(this, "MainConfirmButton", QStringLiteral("Confirm Choices"), 14.25, 5505, 7200, 4230, 555);
  connect(confirmChoices_, &ClickLabel::clicked, this, [this] {
    model_.ConfirmChoices(ctx_.game);
    Draw();
  });
  settings1_ = MakeText(this, "SettingsLabel1", {}, 14.25, 2280, 1800, 6600, 465, true, Qt::AlignCenter);
  settings2_ = MakeText(this, "SettingsLabel2", {}, 14.25, 2280, 2520, 6600, 465, true, Qt::AlignCenter);
  settings1_->setText(QStringLiteral("How many picks will each Brand have?"));
  settings2_->setText(QStringLiteral("Who is eligible to be Drafted?"));
  advanced_ = MakeButton(this, "AdvancedButton", QStringLiteral("Advanced"), 14.25, 2550, 3480, 4935, 555);
  exclusions_ = MakeButton(this, "ExclusionsButton", QStringLiteral("Set Exclusions (0)"), 14.25, 7770, 3480, 4935, 555);
  lottery_ = new QCheckBox(QStringLiteral("Add all remaining roster to a Supplemental Draft Lottery"), this);
  lottery_->setObjectName(QStringLiteral("Check1"));
  lottery_->setFont(Verdana(12));
  PlaceTw(lottery_, 2550, 4440, 10155, 465);
  startDraft_ = MakeButton(this, "StartDraftButton", QStringLiteral("Start Draft"), 14.25, 5505, 5400, 4230, 555);
  checkList_ = MakeList(this, "CheckList", 4260, 2640, 6705, 3600);
  checkListOk_ = MakeButton(this, "CheckListOKButton", QStringLiteral("OK"), 14.25, 5505, 6600, 4230, 555);
  listHeader1_ = MakeText(this, "ListHeader1", {}, 14.25, 2550, 2400, 4935, 465, true, Qt::AlignCenter);
  listHeader2_ = MakeText(this, "ListHeader2", {}, 14.25, 7770, 2400, 4935, 465, true, Qt::AlignCenter);
  listHeader1_->setText(QStringLiteral("Eligible For Draft"));
  listHeader2_->setText(QStringLiteral("Excluded From Draft"));
  list1_ = MakeList(this, "List1", 2550, 2880, 4935, 4560);
  list2_ = MakeList(this, "List2", 7770, 2880, 4935, 4560);
  exclusionsConfirm_ =
      MakeButton(this, "ExclusionsConfirmButton", QStringLiteral("Confirm Exclusions"), 14.25, 5505, 7680, 4230, 555);
  connect(advanced_, &ClickLabel::clicked, this, [this] {
    model_.Advanced();
    Draw();
  });
  connect(exclusions_, &ClickLabel::clicked, this, [this] {
    model_.SetExclusions();
    Draw();
  });
  // toggled also fires when DrawSettings calls setChecked, and filling_ keeps that echo from
  // calling SetLottery.
  connect(lottery_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) model_.SetLottery(on);
  });
  connect(startDraft_, &ClickLabel::clicked, this, [this] {
    // The redraw happens only when StartDraft reports success; otherwise the settings stay as
    // drawn.
    if (model_.StartDraft(ctx_.game, ctx_.folder, ctx_.rng)) Draw();
  });
  // DrawSettings creates items and sets their check states, which fires itemChanged, and filling_
  // drops those signals. The row is the index into the model's Partners.
  connect(checkList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!filling_) model_.CheckPartner(static_cast<std::size_t>(checkList_->row(item)), item->checkState() == Qt::Checked);
  });
  connect(checkListOk_, &ClickLabel::clicked, this, [this] {
    model_.PartnersOK(ctx_.game);
    Draw();
  });
  // A click on an eligible name excludes it by its row, and a click in list2_ includes it back;
  // Draw then refills both lists from the model.
  connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.Exclude(static_cast<std::size_t>(list1_->row(item)));
    Draw();
  });
  connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.Include(static_cast<std::size_t>(list2_->row(item)));
    Draw();
  });
  connect(exclusionsConfirm_, &ClickLabel::clicked, this, [this] {
    model_.ConfirmExclusions(ctx_.game, ctx_.prompter);
    Draw();
  });
}

// The draft under way: the coin toss, the board and the candidates.
void BrandsScreen::BuildDraft() {
  draftHeader_ = MakeText(this, "DraftHeader", {}, 14.25, kLogoLeft1, 1230, 13455, 420, true, Qt::AlignCenter);
  draftLabel_ = MakeText(this, "DraftLabel", {}, 14.25, 4260, 1680, 6705, 1500, true, Qt::AlignCenter);
  picture_ = MakeLabel(this, QStringLiteral("WrestlerPic"));
  picture_->setScaledContents(true);
  heads_ = MakeButton(this, "HeadsButton", QStringLiteral("Heads"), 12, 4800, 3300, 2680, 450);
  tails_ = MakeButton(this, "TailsButton", QStringLiteral("Tails"), 12, 7740, 3300, 2680, 450);
  connect(heads_, &ClickLabel::clicked, this, &BrandsScreen::HeadsClicked);
  connect(tails_, &ClickLabel::clicked, this, &BrandsScreen::TailsClicked);
  // The board hides its header and takes no selection, because it only shows the picks made so
  // far.
  board_ = new WheelGrid(QStringLiteral("MSFlexGrid1"), 4, this);
  board_->horizontalHeader()->hide();
  board_->setSelectionMode(QAbstractItemView::NoSelection);
  board_->setFont(Verdana(11, false));
  board_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  board_->verticalHeader()->setDefaultSectionSize(Tw(kRowTw) + 2);
  for (int c = 0; c < 4; ++c) board_->setColumnWidth(c, Tw(kBoardWidths[c]));
  candidates_ = new WheelGrid(QStringLiteral("MSFlexGrid2"), 10, this);
  candidates_->horizontalHeader()->hide();
  candidates_->setSelectionBehavior(QAbstractItemView::SelectRows);
  candidates_->setFont(Verdana(11, false));
  candidates_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  candidates_->verticalHeader()->setDefaultSectionSize(Tw(kRowTw) + 2);
  // The grid's own header is hidden, so each column gets a button placed at the running left edge:
  // header 1 at 885, header 2 at 885 + 4782 = 5667, and so on.
  int left = kLogoLeft1;
  for (int c = 0; c < kDraftGridColumns; ++c) {
    candidates_->setColumnWidth(c, Tw(kCandidateWidths[c]));
    gridHeaders_[c] = MakeButton(this, ("GridHeader" + std::to_string(c + 1)).c_str(), QString::fromLatin1(kHeadings[c]),
                                 11, left, kBoardTop, kCandidateWidths[c], 330);
    gridHeaders_[c]->setToolTip(QString::fromLatin1(kHeadingTips[c]));
    connect(gridHeaders_[c], &ClickLabel::clicked, this, [this, c] {
      model_.SortBy(c);
      Draw();
    });
    left += kCandidateWidths[c];
  }
  // Columns 8 and 9 exist in the ten-column grid but are never shown, and FitGrid leaves them out
  // of the width.
  candidates_->setColumnHidden(8, true);
  candidates_->setColumnHidden(9, true);
  // The grid starts under the 330-high header buttons and is sized for 13 rows; more rows scroll.
  FitGrid(candidates_, kLogoLeft1, kBoardTop + 330, 13);
  connect(candidates_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
    if (!filling_) model_.ScrollGrid(top);  // a repaint moves the bar too; only the player's scrolling counts
  });
  // The lambda takes only the row, so a click anywhere in a row picks that candidate.
  connect(candidates_, &QTableWidget::cellClicked, this, [this](int row) {
    model_.ClickCandidate(static_cast<std::size_t>(row), ctx_.game, ctx_.folder);
    Draw();
  });
  // Continue's place here is a start; DrawBoard moves it under the board each time the board is
  // drawn.
  continue_ = MakeButton(this, "DraftButton", QStringLiteral("Continue"), 14.25, kLogoLeft1, 8760, 3810, 555);
  connect(continue_, &ClickLabel::clicked, this, &BrandsScreen::ContinueClicked);
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setInterval(kDraftTickMs);
  connect(timer_, &QTimer::timeout, this, &BrandsScreen::Tick);
}

bool BrandsScreen::OnOpen() {
  model_.Open(ctx_.roster.brandsOpening);
  Draw();
  return true;
}

// Redraws only when the model opened the picker for that brand.
void BrandsScreen::LogoClicked(int brand) {
  if (model_.OpenLogoPicker(brand, ctx_.game, ctx_.folder, ctx_.prompter)) Draw();
}

// Before handing over to the roster screen's BackFromBrands, the home screen refreshes its unread
// count. Either step is skipped when that screen is not registered.
void BrandsScreen::BackClicked() {
  if (!model_.BackEnabled()) return;
  // The verdict of a shake-up may have filed a message: the home screen's inbox count follows.
  if (auto* home = screens_.Get<HomeScreen>(screen_id::kHome)) home->RefreshUnreadCount();
  if (auto* roster = screens_.Get<RosterScreen>(screen_id::kRoster)) roster->BackFromBrands();
}

// The model decides whether its timer runs after Continue, so the first Tick comes 2000 ms after
// this click.
void BrandsScreen::ContinueClicked() {
  if (!model_.ContinueEnabled()) return;
  model_.Continue(ctx_.game, ctx_.folder, ctx_.rng, ctx_.prompter, ctx_.roster);
  if (model_.TimerRunning()) timer_->start();
  Draw();
}

void BrandsScreen::Tick() {
  // Stopping first means a direct call while a tick is pending, as from a test, leaves no second
  // tick queued.
  timer_->stop();
  model_.tick(ctx_.game, ctx_.folder, ctx_.rng);
  Draw();
}

// Heads has two roles: while the toss is shown it calls heads, and in the candidate grid it is the
// "Confirm Pick" button.
void BrandsScreen::HeadsClicked() {
  if (model_.TossShown()) model_.CallToss(true, ctx_.rng);
  else if (model_.ConfirmPickShown()) model_.ConfirmPick(ctx_.game, ctx_.folder);
  Draw();
}

void BrandsScreen::TailsClicked() {
  // Tails likewise calls tails during the toss, or acts as "Back" out of the candidate grid.
  if (model_.TossShown()) model_.CallToss(false, ctx_.rng);
  else if (model_.GridShown()) model_.BackFromPick();
  Draw();
}

void BrandsScreen::Draw() {
  // filling_ stays set for the whole repaint, covering every setter below that echoes a signal.
  filling_ = true;
  const BrandsView view = model_.View();
  heading_->setText(Qs(model_.Heading()));
  general_->setText(Qs(model_.GeneralText()));
  general_->setVisible(!model_.GeneralText().empty());
  side_->setText(Qs(model_.SideText()));
  edit_->setText(Qs(model_.EditCaption()));
  edit_->setEnabled(model_.EditEnabled());
  draft_->setText(Qs(model_.DraftCaption()));
  draft_->setEnabled(model_.DraftButtonEnabled());
  split_->setText(Qs(model_.SplitCaption()));
  split_->setEnabled(model_.SplitEnabled());
  back_->setEnabled(model_.BackEnabled());
  // Everything of the other views hides first; each view shows its own.
  for (QWidget* w : std::initializer_list<QWidget*>{
           status_, logo1_, logo2_, name1_, name2_, boxBg_, boxHeader_, preview_, files_, boxLabel_, boxCancel_,
           boxConfirm_, combo1_, combo2_, confirmChoices_, settings1_, settings2_, advanced_, exclusions_, lottery_,
           startDraft_, checkList_, checkListOk_, listHeader1_, listHeader2_, list1_, list2_, exclusionsConfirm_,
           draftHeader_, draftLabel_, picture_, heads_, tails_, board_, candidates_, continue_})
    w->hide();
  for (ClickLabel* h : gridHeaders_) h->hide();
  // Views other than Draft and the three brand views go to DrawSettings; one it does not handle
  // shows only the common controls.
  if (view == BrandsView::Draft) DrawDraft();
  else if (view == BrandsView::Brands || view == BrandsView::LogoPicker || view == BrandsView::PickerChoice) DrawBrands();
  else DrawSettings();
  filling_ = false;
}

void BrandsScreen::DrawBrands() {
  const BrandsView view = model_.View();
  // The picker replaces the brand view: only its box is shown, and the function returns before the
  // logos are drawn.
  if (view == BrandsView::LogoPicker) {
    for (QWidget* w : std::initializer_list<QWidget*>{boxBg_, boxHeader_, preview_, files_, boxLabel_, boxCancel_,
                                                       boxConfirm_})
      w->show();
    PlaceTw(boxBg_, 2280, 1320, 10695, 7095);
    boxHeader_->setText(Qs(model_.PickerHeading()));
    boxLabel_->setText(Qs(model_.PickerLocation()));
    FillList(files_, model_.PickerFiles());
    // Row -1 from the model leaves no current row, and clearSelection removes any highlight still
    // left.
    files_->setCurrentRow(model_.PickerSelected());
    if (model_.PickerSelected() < 0) files_->clearSelection();
    // A picture that fails to load clears the label rather than keeping the previous image.
    if (!ShowPicture(preview_, model_.PickerPreview())) preview_->clear();
    boxConfirm_->setEnabled(model_.PickerConfirmEnabled());
    return;
  }
  // The status line is set even when the brands are not shown, and the early return below keeps it
  // alone on screen.
  status_->setVisible(model_.StatusShown());
  status_->setText(Qs(model_.Face().statusText));
  if (!model_.BrandsShown()) return;
  // The logos and names are placed again because DrawDraft moves them to the ends of the strip.
  PlaceTw(logo1_, 3045, 2080, 4230, 3045);
  PlaceTw(logo2_, 7965, 2080, 4230, 3045);
  PlaceTw(name1_, 3045, 5360, 4230, 500);
  PlaceTw(name2_, 7965, 5360, 4230, 500);
  for (int b = 1; b <= 2; ++b) {
    QLabel* logo = b == 1 ? logo1_ : logo2_;
    if (!ShowPicture(logo, model_.Logo(b))) logo->clear();
    // The cursor only hints at a click; LogoClicked still asks the model before opening the
    // picker.
    logo->setCursor(model_.LogosClickable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    logo->show();
  }
  name1_->setText(Qs(model_.Face().brand1Name));
  name2_->setText(Qs(model_.Face().brand2Name));
  name1_->show();
  name2_->show();
  if (view == BrandsView::PickerChoice) {
    const QStringList who{QStringLiteral("You"), QStringLiteral("Auto")};
    Fill(combo1_, who, model_.PickerOf(1) == Picker::You ? who[0] : who[1]);
    Fill(combo2_, who, model_.PickerOf(2) == Picker::You ? who[0] : who[1]);
    // In PickerChoice the combos go under the brand names; DrawSettings places them at the right
    // of the settings texts.
    PlaceTw(combo1_, 3045, 5940, 4230, 465);
    PlaceTw(combo2_, 7965, 5940, 4230, 465);
    combo1_->show();
    combo2_->show();
    confirmChoices_->show();
  }
}

void BrandsScreen::DrawSettings() {
  switch (model_.View()) {
    case BrandsView::Settings: {
      QStringList picks;
      for (const auto& p : model_.PickChoices()) picks << Qs(p);
      // A pick count not among the choices leaves combo1_ with nothing chosen, since findText
      // gives -1.
      Fill(combo1_, picks, Qs(model_.Picks()));
      const QStringList who{QStringLiteral("Whole Roster"), QStringLiteral("Wrestlers Only")};
      Fill(combo2_, who, model_.WholeRoster() ? who[0] : who[1]);
      PlaceTw(combo1_, 9000, 1800, 3705, 465);
      PlaceTw(combo2_, 9000, 2520, 3705, 465);
      advanced_->setText(Qs(model_.AdvancedCaption()));
      exclusions_->setText(Qs(model_.ExclusionsCaption()));
      lottery_->setChecked(model_.Lottery());
      startDraft_->setEnabled(model_.CanStartDraft());
      for (QWidget* w : std::initializer_list<QWidget*>{settings1_, settings2_, combo1_, combo2_, advanced_,
                                                         exclusions_, lottery_, startDraft_})
        w->show();
      break;
    }
    case BrandsView::Promotions:
      // The check list is rebuilt on every draw. PartnerChecks is read at the same indexes as
      // Partners, so it must be at least as long.
      checkList_->clear();
      for (std::size_t i = 0; i < model_.Partners().size(); ++i) {
        auto* item = new QListWidgetItem(Qs(model_.Partners()[i]), checkList_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(model_.PartnerChecks()[i] ? Qt::Checked : Qt::Unchecked);
      }
      // With no partners only the OK button shows.
      checkList_->setVisible(!model_.Partners().empty());
      checkListOk_->show();
      break;
    case BrandsView::Exclusions:
      FillList(list1_, model_.Eligible());
      FillList(list2_, model_.Excluded());
      for (QWidget* w : std::initializer_list<QWidget*>{listHeader1_, listHeader2_, list1_, list2_, exclusionsConfirm_})
        w->show();
      break;
    default: break;
  }
}

// The strip background always shows. The rest is either the candidate grid with Back and Confirm
// Pick, or the board with logos or names, the toss and Continue.
void BrandsScreen::DrawDraft() {
  boxBg_->show();
  PlaceTw(boxBg_, kLogoLeft1, kStripTop, 13455, kStripHeight);
  draftHeader_->setText(Qs(model_.DraftHeader()));
  draftHeader_->setVisible(!model_.DraftHeader().empty());
  draftLabel_->setText(Qs(model_.DraftLabel()));
  draftLabel_->show();
  if (model_.GridShown()) {
    DrawCandidates();
    tails_->setText(QStringLiteral("Back"));
    // In the grid view Back sits at the right, ending at 14240, and Confirm Pick to its left at
    // 8700; Confirm Pick shows only when the model says so.
    PlaceTw(tails_, 11560, 3300, 2680, 450);
    tails_->show();
    heads_->setText(QStringLiteral("Confirm Pick"));
    PlaceTw(heads_, 8700, 3300, 2680, 450);
    heads_->setVisible(model_.ConfirmPickShown());
  } else {
    DrawBoard();
    const bool logos = model_.DraftShowsLogos();
    // The model chooses logos or names for the strip ends; names take a 500-high box at the same
    // place.
    PlaceTw(logos ? logo1_ : name1_, kLogoLeft1, kLogoTop, kLogoWidth, logos ? kLogoHeight : 500);
    PlaceTw(logos ? logo2_ : name2_, kLogoLeft2, kLogoTop, kLogoWidth, logos ? kLogoHeight : 500);
    if (logos) {
      ShowPicture(logo1_, model_.Logo(1));
      ShowPicture(logo2_, model_.Logo(2));
      // Logos in the draft get the arrow cursor, because the pointing hand set in DrawBrands would
      // suggest a picker that this view does not open.
      logo1_->setCursor(Qt::ArrowCursor);
      logo2_->setCursor(Qt::ArrowCursor);
    }
    (logos ? logo1_ : name1_)->show();
    (logos ? logo2_ : name2_)->show();
    if (model_.TossShown()) {
      heads_->setText(QStringLiteral("Heads"));
      tails_->setText(QStringLiteral("Tails"));
      PlaceTw(heads_, 4800, 3300, 2680, 450);
      PlaceTw(tails_, 7740, 3300, 2680, 450);
      heads_->show();
      tails_->show();
    }
    // Its caption and enabled state come from the model, and ContinueClicked checks
    // ContinueEnabled again on click.
    continue_->setText(Qs(model_.ContinueCaption()));
    continue_->setEnabled(model_.ContinueEnabled());
    continue_->show();
  }
  // This runs last because it places draftLabel_ around the picture, over the positions set above.
  PlaceDraftPicture();
}

void BrandsScreen::PlaceDraftPicture() {
  const DraftPicturePlace place = model_.PicturePlace();
  // The picture counts as shown only when its place is not Hidden and ShowPicture loads it.
  const bool shown = place != DraftPicturePlace::Hidden && ShowPicture(picture_, model_.Picture());
  picture_->setVisible(shown);
  constexpr int labelTop = 1680;
  if (!shown) {
    // Without a picture the label spans the whole strip in the grid or Candidate case. Otherwise
    // it fills the gap between the logos, 4260 to 4260 + 6705 = 10965.
    if (place == DraftPicturePlace::Candidate || model_.GridShown()) PlaceTw(draftLabel_, kLogoLeft1, labelTop, 13455, 1500);
    else PlaceTw(draftLabel_, 4260, labelTop, 6705, 1500);
    return;
  }
  switch (place) {
    case DraftPicturePlace::BesideBrand1:
      // Beside brand 1 the picture spans 4260 to 6690, and the label takes 6690 to 6690 + 4275 =
      // 10965.
      PlaceTw(picture_, kLogoLeft1 + kLogoWidth, kLogoTop, kPictureWidth, kLogoHeight);
      PlaceTw(draftLabel_, 6690, labelTop, 4275, 1500);
      break;
    case DraftPicturePlace::BesideBrand2:
      // Beside brand 2 the picture spans 8535 to 10965, and the label takes 4260 to 8535.
      PlaceTw(picture_, kLogoLeft2 - kPictureWidth, kLogoTop, kPictureWidth, kLogoHeight);
      PlaceTw(draftLabel_, 4260, labelTop, 4275, 1500);
      break;
    default:
      // Any other place puts the picture at the strip's left, at 945. The label starts at 885 +
      // 2430 + 120 = 3435 and is 10905 wide, ending at 14340.
      PlaceTw(picture_, kLogoLeft1 + 60, kLogoTop, kPictureWidth, kLogoHeight);
      PlaceTw(draftLabel_, kLogoLeft1 + kPictureWidth + 120, labelTop, 13455 - kPictureWidth - 120, 1500);
      break;
  }
}

void BrandsScreen::DrawBoard() {
  const auto& rows = model_.Board();
  // The ordinal columns take the first role colours and the pick columns the second.
  const QColor bg1 = RoleColour(ctx_.roles, ColourRole::BGCol1), text1 = RoleColour(ctx_.roles, ColourRole::TextCol1);
  const QColor bg2 = RoleColour(ctx_.roles, ColourRole::BGCol2), text2 = RoleColour(ctx_.roles, ColourRole::TextCol2);
  board_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const DraftBoardRow& row = rows[static_cast<std::size_t>(r)];
    board_->setItem(r, 0, Cell(row.ordinal, bg1, text1));
    board_->setItem(r, 1, Cell(row.pick1, bg2, text2));
    board_->setItem(r, 2, Cell(row.ordinal, bg1, text1));
    board_->setItem(r, 3, Cell(row.pick2, bg2, text2));
  }
  // The board grows with its rows up to 15; beyond that it scrolls.
  FitGrid(board_, kLogoLeft1, kBoardTop, std::min<int>(15, static_cast<int>(rows.size())));
  board_->show();
  // This must follow FitGrid, because Continue is placed 180 below the board's new bottom.
  continue_->move(board_->x(), board_->y() + board_->height() + Tw(180));
}

void BrandsScreen::DrawCandidates() {
  const auto& grid = model_.Candidates();
  const QColor bg2 = RoleColour(ctx_.roles, ColourRole::BGCol2), text2 = RoleColour(ctx_.roles, ColourRole::TextCol2);
  candidates_->setRowCount(static_cast<int>(grid.size()));
  for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
    const DraftCandidate& c = grid[static_cast<std::size_t>(r)];
    // The marks are facts of the row: gold for a title holder, red for the unavailable.
    candidates_->setItem(r, 0, Cell(c.name, c.titleHolder ? kGold : bg2, c.unavailable ? kRed : text2));
    // Only the name cell carries the gold or red marks; every other shown column takes the second
    // role colours.
    for (int col = 1; col < kDraftGridColumns; ++col) candidates_->setItem(r, col, Cell(c.Column(col), bg2, text2));
  }
  const int selected = model_.SelectedCandidate();
  // A negative index from the model clears any selection left from the last draw.
  if (selected >= 0) candidates_->selectRow(selected);
  else candidates_->clearSelection();
  candidates_->show();
  // The top row is set after show while filling_ is still set, so the scroll bar's valueChanged
  // does not reach ScrollGrid.
  candidates_->SetTopRow(model_.GridTopRow());
  for (ClickLabel* h : gridHeaders_) h->show();
}

}  // namespace tb
