/*
 * Builds the roster screen's widgets, passes every player action to the shared RosterModel, and
 * redraws from it. Refresh is the single redraw path. It brings the choice list in line with the
 * model's entries, shows either the filter, list and grid or the analysis text depending on the
 * model's pane, sets the captions and enabled states of the buttons, and ends with DrawGrid. The
 * profile and brand split screens return through BackFromProfile and BackFromBrands, which redraw
 * before showing the roster again.
 */
#include "ui/screens/roster_screen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <algorithm>

#include "people/roster_report.h"
#include "ui/app/screen_manager.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"

namespace tb {

namespace {

// These paint cells the model flags: red marks the text and yellow fills the background.
const QColor kInjuredRed(255, 0, 0);
const QColor kHolderYellow(255, 255, 0);

Qt::Alignment AlignmentOf(const RosterColumn& c) {
  // Cells are always left-aligned. Columns marked bottom sit on the cell's lower edge, and all
  // other columns are centred vertically.
  return Qt::AlignLeft | (c.bottom ? Qt::AlignBottom : Qt::AlignVCenter);
}

}  // namespace

RosterScreen::RosterScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kRoster), model_(ctx.roster) {
  auto* heading = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Roster "));
  heading->setFont(Verdana(20.25));
  heading->setAlignment(Qt::AlignCenter);
  heading->setFrameShape(QFrame::Box);
  PlaceTw(heading, 885, 220, 13455, 635);

  filterHeader_ = MakeLabel(this, QStringLiteral("FilterHeader"), QStringLiteral("Filter Roster: "));
  filterHeader_->setFont(Verdana(18));
  PlaceTw(filterHeader_, 885, 1320, 2775, 465);

  combo_ = MakeChoiceList(this, QStringLiteral("Combo1"), Verdana(15.75));
  combo_->setCursor(Qt::PointingHandCursor);
  PlaceTw(combo_, 3720, 1320, 10605, 465);
  connect(combo_, &QComboBox::activated, this, &RosterScreen::ChooseView);

  grid_ = new WheelGrid(QStringLiteral("MSFlexGrid1"), 3, this);
  grid_->horizontalHeader()->setSectionsClickable(false);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  PlaceTw(grid_, 885, 2040, 13455, 7615);
  // cellClicked reports body rows from 0. Adding 1 gives the model's counting, where the header is
  // 0, so the first worker row 0 becomes 1.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { ClickRow(row + 1); });

  analyse_ = MakeLabel(this, QStringLiteral("AnalyseLabel"));
  analyse_->setFont(Verdana(14.25));
  analyse_->setWordWrap(true);
  analyse_->setTextFormat(Qt::PlainText);
  analyse_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The analysis label covers the same area as the filter header, list and grid, and Refresh shows
  // it only in their place.
  PlaceTw(analyse_, 885, 1320, 13455, 8535);
  analyse_->hide();

  MakeSideHelp(this, QStringLiteral("SideLabel"), QStringLiteral("Click on a wrestler's name to view their full profile."));
  analyseButton_ = MakeColumnButton(this, "Label5", QStringLiteral("Analyse"), 14.25, 8008);
  brands_ = MakeColumnButton(this, "Label3", QStringLiteral("Brands"), 14.25, 8488);
  output_ = MakeColumnButton(this, "Label4", QStringLiteral("Output"), 14.25, 8968);
  last_ = MakeColumnButton(this, "Label2", QStringLiteral("HOME"), 14.25, 9838);
  connect(analyseButton_, &ClickLabel::clicked, this, &RosterScreen::AnalyseClicked);
  connect(brands_, &ClickLabel::clicked, this, &RosterScreen::BrandsClicked);
  connect(output_, &ClickLabel::clicked, this, &RosterScreen::OutputClicked);
  connect(last_, &ClickLabel::clicked, this, &RosterScreen::LastButtonClicked);
}

bool RosterScreen::OnOpen() {
  if (RequestedMode() == QLatin1String("Booking")) model_.OpenFromBooking(ctx_.game);
  else model_.OpenFromHome(ctx_.game);
  Refresh();
  grid_->SetTopRow(0);
  return true;
}

void RosterScreen::ChooseView(int index) {
  // A refill in progress, or an index the model refuses, leaves everything unchanged.
  if (filling_ || !model_.SelectIndex(index)) return;
  model_.comboclick(ctx_.game);
  Refresh();
  if (grid_->isVisible()) grid_->setFocus();
}

void RosterScreen::ClickRow(int row) {
  // The model counts rows as the grid's header row 0 and the workers from 1.
  if (!model_.ClickRow(row, grid_->TopRow() + 1)) return;
  // The profile opens in the "ReadOnly" mode when the model asks for it, and with an empty mode
  // otherwise.
  screens_.OpenScreen(screen_id::kProfile,
                      OpenOptions::Mode(model_.ProfileReadOnly() ? QStringLiteral("ReadOnly") : QString()));
}

void RosterScreen::BackFromProfile() {
  const int top = model_.RestoreRosterView(ctx_.game);
  Refresh();
  screens_.ShowScreen(screen_id::kRoster);
  // The model gives back the remembered top row in its header-is-0 counting. Subtracting 1 turns
  // it into the grid's row, clamped at 0, so a remembered 1 scrolls to row 0.
  grid_->SetTopRow(std::max(0, top - 1));
}

void RosterScreen::BackFromBrands() {
  // A split, its end or a draft rebuilt the roster's views; the screen shows them.
  Refresh();
  screens_.ShowScreen(screen_id::kRoster);
}

void RosterScreen::Refresh() {
  filling_ = true;
  QStringList entries;
  for (const auto& e : model_.Entries()) entries << Qs(e);
  QStringList shown;
  for (int i = 0; i < combo_->count(); ++i) shown << combo_->itemText(i);
  // The list is rebuilt only when its items differ from the model's entries. The chosen index is
  // then set from the model in either case.
  if (shown != entries) {
    combo_->clear();
    combo_->addItems(entries);
  }
  combo_->setCurrentIndex(model_.Selected());
  filling_ = false;

  // Exactly one of the two views is visible: the filter header, list and grid for the roster pane,
  // or the analysis label otherwise.
  const bool roster = model_.Pane() == RosterPane::Roster;
  filterHeader_->setVisible(roster);
  combo_->setVisible(roster);
  grid_->setVisible(roster);
  analyse_->setVisible(!roster);
  analyse_->setText(Qs(model_.AnalysisText()));
  analyseButton_->setText(Qs(model_.AnalyseCaption()));
  last_->setText(Qs(model_.LastButtonCaption()));
  last_->setEnabled(model_.LastButtonEnabled());
  brands_->setEnabled(model_.BrandsEnabled());
  output_->setEnabled(model_.OutputEnabled());
  DrawGrid();
}

void RosterScreen::DrawGrid() {
  const RosterGrid& g = model_.Grid();
  // Painting is suspended while every item and header item is replaced, and turned back on at the
  // end.
  grid_->setUpdatesEnabled(false);
  grid_->clear();
  grid_->setColumnCount(static_cast<int>(g.columns.size()));
  grid_->setRowCount(static_cast<int>(g.rows.size()));
  auto paint = [](QTableWidgetItem* item, const RosterCell& cell) {
    if (cell.red) item->setForeground(kInjuredRed);
    if (cell.yellow) item->setBackground(kHolderYellow);
  };
  for (int c = 0; c < static_cast<int>(g.columns.size()); ++c) {
    const std::size_t col = static_cast<std::size_t>(c);
    // The header may have fewer entries than there are columns. The missing headings get empty
    // text and no colour.
    auto* head = new QTableWidgetItem(Qs(col < g.header.size() ? g.header[col].text : std::string()));
    head->setTextAlignment(AlignmentOf(g.columns[col]));
    if (col < g.header.size()) paint(head, g.header[col]);
    grid_->setHorizontalHeaderItem(c, head);
    grid_->setColumnWidth(c, Tw(g.columns[col].width));
  }
  for (int r = 0; r < static_cast<int>(g.rows.size()); ++r) {
    const auto& row = g.rows[static_cast<std::size_t>(r)];
    // Row cells beyond the column count are dropped. A shorter row leaves its remaining cells
    // empty.
    for (int c = 0; c < static_cast<int>(row.size()) && c < grid_->columnCount(); ++c) {
      const RosterCell& cell = row[static_cast<std::size_t>(c)];
      auto* item = new QTableWidgetItem(Qs(cell.text));
      item->setTextAlignment(AlignmentOf(g.columns[static_cast<std::size_t>(c)]));
      paint(item, cell);
      grid_->setItem(r, c, item);
    }
  }
  grid_->setUpdatesEnabled(true);
}

void RosterScreen::LastButtonClicked() {
  switch (model_.LastButton()) {
    case RosterExit::Home: screens_.ReturnToHomeScreen(HomeReturn::WithUnreadRecount); break;
    case RosterExit::Booking:
      Refresh();
      screens_.ShowScreen(screen_id::kBooking);
      break;
    case RosterExit::None: break;
  }
}

void RosterScreen::AnalyseClicked() {
  // When the model refuses, the side help and display stay unchanged. Otherwise the side help
  // follows the pane that is now shown.
  if (!model_.AnalyseButton(ctx_.game, ctx_.prompter)) return;
  SetSideText(QString::fromLatin1(model_.Pane() == RosterPane::Analysis ? kAnalysisHelp : kRosterHelp));
  Refresh();
}

void RosterScreen::BrandsClicked() {
  if (!model_.BrandsEnabled()) return;
  // The brand split's opening state is stored on the model before that screen opens.
  model_.brandsOpening = PrepareBrandSplitScreen(ctx_.game, ctx_.folder);
  screens_.OpenScreen(screen_id::kBrandSplit);
}

void RosterScreen::OutputClicked() {
  if (!model_.OutputEnabled()) return;
  // The report is given the model's split flag and both brand names.
  printtoafile(ctx_.game, ctx_.folder, ctx_.clock, ctx_.prompter, model_.rostersplityesno, model_.brandname1,
               model_.brandname2);
}

}  // namespace tb
