#include "ui/app/wheel_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "ui/app/widgets.h"

namespace tb {

int WheelTopRow(int topRow, int rowCount, bool up, bool page, int gridHeight, int rowHeight) {
  int step = 1;
  if (page && rowHeight > 0) step = std::max(1, gridHeight / rowHeight - 3);
  const int last = std::max(0, rowCount - 1);
  return up ? std::max(0, topRow - step) : std::min(last, topRow + step);
}

WheelGrid::WheelGrid(const QString& objectName, int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
  setObjectName(objectName);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  setWordWrap(false);
}

int WheelGrid::TopRow() const { return verticalScrollBar()->value(); }

void WheelGrid::SetTopRow(int row) {
  // Rows just written have not yet given the scroll bar its range.
  executeDelayedItemsLayout();
  updateGeometries();
  verticalScrollBar()->setValue(row);
}

void WheelGrid::wheelEvent(QWheelEvent* e) {
  const int dy = e->angleDelta().y();
  if (dy == 0) {
    e->ignore();
    return;
  }
  // One step per notch (120); a bigger turn in one event still moves one step, and the small
  // deltas of precise wheels add up to a notch first.
  pending_ += dy;
  if (std::abs(pending_) < 120 && std::abs(dy) < 120) {
    e->accept();
    return;
  }
  const bool up = pending_ > 0;
  pending_ = 0;
  // A page counts rows of the heading row's height in the whole grid's height, heading and
  // frame included (not only the part that shows cells).
  const int unit = horizontalHeader()->isVisible() ? horizontalHeader()->height() : rowHeight(0);
  const bool page = e->modifiers() & Qt::ControlModifier;
  SetTopRow(WheelTopRow(TopRow(), rowCount(), up, page, height(), unit));
  e->accept();
}

WheelGrid* MakeResultsGrid(QWidget* parent, int topTw, int heightTw) {
  auto* grid = new WheelGrid(QStringLiteral("MSFlexGrid1"), 1, parent);
  grid->setFont(Verdana(14.25));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setShowGrid(false);
  grid->setWordWrap(true);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  PlaceTw(grid, 885, topTw, 13455, heightTw);
  grid->setColumnWidth(0, Tw(13400));
  return grid;
}

QTableWidgetItem* ResultsCell(const QString& text, bool bold, int pointSize, const QColor* colour) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  if (!bold || pointSize) item->setFont(Verdana(pointSize ? pointSize : 14.25, bold));
  if (colour) item->setForeground(*colour);
  return item;
}

}  // namespace tb
