// A choice list opened as the player opens it: where its entries stand and what shows of them.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "ui/app/widgets.h"

namespace tb::test {

struct OpenList {
  std::vector<QRect> places;  // each entry's place on the screen
  QStringList cut;            // entries shown narrower than their text, drawn elided
  QStringList hidden;         // entries out of the list's view until it scrolls
  bool bar = false;           // the scroll bar shows
};

inline OpenList Open(QComboBox* choice) {
  OpenList out;
  choice->showPopup();
  QAbstractItemView* view = choice->view();
  const QRect shown = view->viewport()->rect();
  for (int row = 0; row < choice->count(); ++row) {
    const QModelIndex index = choice->model()->index(row, choice->modelColumn());
    const QRect r = view->visualRect(index);
    out.places.push_back(QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size()));
    if (r.top() < shown.top() || r.bottom() > shown.bottom()) out.hidden << choice->itemText(row);
    const int across = std::min(r.right(), shown.right()) - std::max(r.left(), shown.left()) + 1;
    if (across < view->sizeHintForIndex(index).width()) out.cut << choice->itemText(row);
  }
  out.bar = view->verticalScrollBar()->isVisible();
  choice->hidePopup();
  return out;
}

// What is wrong with a list as it opens: an entry cut, a short list not shown whole, a long one
// without its bar.
inline QStringList OpenListFaults(QComboBox* choice) {
  const OpenList open = Open(choice);
  QStringList faults;
  const QString name = choice->objectName();
  if (!open.cut.isEmpty()) faults << name + QStringLiteral(" cuts ") + open.cut.join(QStringLiteral(", "));
  if (choice->count() <= ChoiceList::kWholeListRows && !open.hidden.isEmpty())
    faults << name + QStringLiteral(" hides ") + open.hidden.join(QStringLiteral(", "));
  if (choice->count() > ChoiceList::kWholeListRows && !open.bar) faults << name + QStringLiteral(" shows no scroll bar");
  return faults;
}

// The window with the list open: the list is a window of its own, drawn where it lies.
inline QImage OpenShot(QWidget* window, QComboBox* choice) {
  choice->showPopup();
  QWidget* list = choice->view()->window();
  QImage shot = window->grab().toImage();
  QPainter(&shot).drawPixmap(list->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), list->grab());
  choice->hidePopup();
  return shot;
}

}  // namespace tb::test
