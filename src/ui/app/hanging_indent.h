#pragma once
// A word-wrapped list's entry painter with a hanging indent: an entry's first line starts at its
// left edge and each line after it stands in by two average characters, so that a wrapped line
// reads as part of its entry, not as an entry of its own. Only the text is laid out here: the
// row's background, the selection and the focus frame are the style's (and so the scheme's).
//
//   list->setWordWrap(true);
//   list->setItemDelegate(new HangingIndentDelegate(list));
#include <QStyledItemDelegate>

class QTextLayout;

namespace tb {

class HangingIndentDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The style's size, its text's height that of the lines as indented here.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // How far the lines after an entry's first stand in, in pixels of `font`.
  static int Indent(const QFont& font);
};

}  // namespace tb
