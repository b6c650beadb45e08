// A word-wrapped list with the hanging indent: the lines after an entry's first stand in, and the
// entry's row holds all its lines, the one the indent may add among them.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QStyle>

#include "ui/app/hanging_indent.h"
#include "ui/app/widgets.h"

namespace tb {
namespace {

// A list as the booking wizard's, its text `room` pixels wide, showing `entry`.
struct WrappedList {
  QListWidget list;
  WrappedList(int room, const QString& entry) {
    list.setFont(Verdana(12));
    list.setWordWrap(true);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    list.resize(room + 2 * margin + 2 * list.frameWidth(), 300);
    list.addItem(entry);
    list.show();
  }
  int RowHeight() {
    list.doItemsLayout();
    return list.visualItemRect(list.item(0)).height();
  }
};

TEST(HangingIndent, TheRowHoldsTheLineTheIndentAdds) {
  const QString title = QStringLiteral("Hoshikaze Junior Heavyweight Championship");
  const QFontMetrics fm(Verdana(12));
  // "Heavyweight Championship" just fits a line unindented: the entry takes two lines as the
  // style lays it out, three with the second line indented.
  const int room = fm.horizontalAdvance(QStringLiteral("Heavyweight Championship")) + 2;
  ASSERT_GT(fm.horizontalAdvance(QStringLiteral("Hoshikaze Junior Heavyweight")), room);
  const int indent = HangingIndentDelegate::Indent(Verdana(12));
  ASSERT_GT(fm.horizontalAdvance(QStringLiteral("Heavyweight Championship")) + indent, room);
  WrappedList plain(room, title);
  ASSERT_EQ(plain.RowHeight(), 2 * fm.lineSpacing());

  WrappedList indented(room, title);
  indented.list.setItemDelegate(new HangingIndentDelegate(&indented.list));
  EXPECT_EQ(indented.RowHeight(), 3 * fm.lineSpacing());
  EXPECT_EQ(indented.list.item(0)->text(), title);
}

// An entry that fits its line keeps the style's row.
TEST(HangingIndent, AnEntryOnOneLineKeepsItsRow) {
  const QFontMetrics fm(Verdana(12));
  WrappedList plain(300, QStringLiteral("None"));
  WrappedList indented(300, QStringLiteral("None"));
  indented.list.setItemDelegate(new HangingIndentDelegate(&indented.list));
  EXPECT_EQ(indented.RowHeight(), plain.RowHeight());
}

}  // namespace
}  // namespace tb
