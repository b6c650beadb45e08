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

}  // namespace tb
