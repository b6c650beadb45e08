#pragma once
// A grid that the mouse wheel scrolls by whole rows: one row per notch, a page while Ctrl is
// held. Every grid the player sees uses it.
#include <QTableWidget>

namespace tb {

// The new top row after one wheel step. `up` for a turn away from the player. A page is the
// rows of the heading row's height that fit in the grid's height, less three (at least one).
int WheelTopRow(int topRow, int rowCount, bool up, bool page, int gridHeight, int rowHeight);

class WheelGrid : public QTableWidget {
  Q_OBJECT
 public:
  WheelGrid(const QString& objectName, int columns, QWidget* parent = nullptr);
  int TopRow() const;
  void SetTopRow(int row);

 protected:
  void wheelEvent(QWheelEvent* e) override;

 private:
  int pending_ = 0;  // wheel distance not yet turned into a step (high-resolution wheels)
};

// The one-column results grid of the line-up and results history screens: no headers, no grid
// lines, no selection, wrapped text; 885 twips from the left, its column 13400 twips wide.
WheelGrid* MakeResultsGrid(QWidget* parent, int topTw, int heightTw);
// A centred results cell; it takes a font of its own when it is not bold or has its own size, and
// the given text colour when there is one.
QTableWidgetItem* ResultsCell(const QString& text, bool bold, int pointSize, const QColor* colour);

}  // namespace tb
