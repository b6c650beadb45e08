#include "ui/app/hanging_indent.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tb {

namespace {

QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

// The room the style keeps on each side of an entry's text.
int TextMargin(const QStyleOptionViewItem& option) {
  return StyleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
}

// Lays `layout` out in `width` pixels, wrapped by `mode`, the lines after the first `indent`
// pixels in; returns the height of its lines.
qreal LayOut(QTextLayout& layout, qreal width, qreal indent, QTextOption::WrapMode mode) {
  QTextOption wrap;
  wrap.setWrapMode(mode);
  layout.setTextOption(wrap);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    const qreal in = line.lineNumber() == 0 ? 0 : std::min(indent, width / 2);
    line.setLineWidth(width - in);
    line.setPosition(QPointF(in, height));
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// Words stay whole where they fit a line; a longer one breaks rather than run past the row.
constexpr QTextOption::WrapMode kWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;

}  // namespace

int HangingIndentDelegate::Indent(const QFont& font) { return 2 * QFontMetrics(font).averageCharWidth(); }

void HangingIndentDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  if (!(opt.features & QStyleOptionViewItem::WrapText)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyle* style = StyleOf(opt);
  // The style finds the text's place with the text in the option, and draws the row without it.
  const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget)
                             .adjusted(TextMargin(opt), 0, -TextMargin(opt), 0);
  const QString text = opt.text;
  opt.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

  QTextLayout layout(text, opt.font, painter->device());
  const qreal height = LayOut(layout, textRect.width(), Indent(opt.font), kWrap);
  const QRect at = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                       QSize(textRect.width(), static_cast<int>(std::ceil(height))), textRect);
  // The pen the style gives an entry's text: the selection's on a chosen entry, fainter out of use.
  QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
  const bool chosen = opt.state & QStyle::State_Selected;
  painter->save();
  painter->setPen(opt.palette.color(group, chosen ? QPalette::HighlightedText : QPalette::Text));
  painter->setClipRect(textRect, Qt::IntersectClip);
  layout.draw(painter, at.topLeft());
  painter->restore();
}

QSize HangingIndentDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  if (!(opt.features & QStyleOptionViewItem::WrapText) || !opt.rect.isValid() || opt.text.isEmpty()) return size;
  // The style wraps the text at its words in the row less its margins, its lines unindented: the
  // row grows by the height the indent adds.
  const qreal width = opt.rect.width() - 2 * TextMargin(opt);
  QTextLayout plain(opt.text, opt.font), indented(opt.text, opt.font);
  const qreal grows = LayOut(indented, width, Indent(opt.font), kWrap) - LayOut(plain, width, 0, QTextOption::WordWrap);
  size.rheight() += static_cast<int>(std::ceil(grows));
  return size;
}

}  // namespace tb
