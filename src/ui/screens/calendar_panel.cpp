#include "ui/screens/calendar_panel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"

namespace tb {

namespace {
constexpr int kLeft = 2740, kTop = 3240, kWidth = 9195, kHeight = 3800, kHelpRise = 400, kCloseWidth = 735;
// The help line is one line of 12-point bold text, longer than the grid is wide: it runs on past
// the close button, and the panel with it.
constexpr int kHelpWidth = 11000;
}

CalendarPanel::CalendarPanel(AppContext& ctx, QWidget* home) : HomePanel(home), ctx_(ctx) {
  setObjectName(QStringLiteral("CalendarPanel"));
  PlaceTw(this, kLeft, kTop - kHelpRise, std::max(kWidth + kCloseWidth, kHelpWidth), kHeight + kHelpRise);
  auto* help = MakeLabel(this, QStringLiteral("CurrentSaveFile"),
                         QStringLiteral("Click on a date to book a house show or see details and booked wrestlers"));
  help->setFont(Verdana(12));
  PlaceTw(help, 0, 0, kHelpWidth, kHelpRise);
  grid_ = new WheelGrid(QStringLiteral("MSFlexGrid1"), 2, this);
  grid_->setFont(Verdana(12, false));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Event")});
  QFont bold = grid_->horizontalHeader()->font();
  bold.setBold(true);
  grid_->horizontalHeader()->setFont(bold);
  grid_->setColumnWidth(0, Tw(4500));
  grid_->setColumnWidth(1, Tw(4690) - 4);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { ClickRow(row); });

  close_ = MakeButton(this, QStringLiteral("CalClose"), QStringLiteral("X"), 14.25, kWidth, kHelpRise, kCloseWidth, 420);
  connect(close_, &ClickLabel::clicked, this, &HomePanel::closeRequested);
  PlaceGrid();
}

// The two columns fill the grid's width; the grid is wider by its vertical bar, the close button
// beside it. A grid only as wide as its columns also showed a horizontal bar, and a click on an
// event scrolled the dates out of view.
void CalendarPanel::PlaceGrid() {
  const int bar = grid_->verticalScrollBar()->sizeHint().width();
  grid_->setGeometry(0, Tw(kHelpRise), Tw(kWidth) + bar, Tw(kHeight));
  close_->move(grid_->geometry().right() + 1, Tw(kHelpRise));
}

bool CalendarPanel::Opened() {
  PlaceGrid();  // the bar as the scheme's sheet draws it
  rows_ = CalendarRows(ctx_.game);
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    grid_->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Qs(rows_[r].date)));
    grid_->setItem(static_cast<int>(r), 1, new QTableWidgetItem(Qs(rows_[r].event)));
  }
  // The heading is row 0, so the first day (row 1) takes GridShade2.
  ShadeGridRows(grid_, ctx_.roles, 1);
  grid_->SetTopRow(0);
  grid_->setFocus();
  return true;
}

void CalendarPanel::ClickRow(int row) {
  if (row < 0) return;
  CalendarClick(ctx_.game, rows_, static_cast<std::size_t>(row), ctx_.prompter);
  if (static_cast<std::size_t>(row) < rows_.size())
    if (auto* item = grid_->item(row, 1)) item->setText(Qs(rows_[static_cast<std::size_t>(row)].event));
}

}  // namespace tb
