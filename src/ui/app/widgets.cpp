/*
 * Builds and places the widgets the screens share, and converts text between its stored
 * Windows-1252 form and Qt strings. Positions are given in twips and pass through Tw into pixels.
 * Fonts come from Verdana, which is bold unless told otherwise. ChoiceList works out its popup
 * size each time it opens, and its cut-down field text each time it paints or is asked for a
 * tooltip, both through FieldText.
 */
#include "ui/app/widgets.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

#include "data/text.h"
#include "data/typed_name.h"

namespace tb {

// Each value is rounded to the nearest pixel: 885, 220, 13455 and 635 twips become 59, 15, 897 and
// 42 pixels.
void PlaceTw(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}

void MoveTw(QWidget* w, int left, int top) { w->move(Tw(left), Tw(top)); }

// The point size may be fractional, as 14.25 and 20.25 are; the text is bold unless `bold` is
// false.
QFont Verdana(double points, bool bold) {
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// The stored bytes are turned into UTF-8 first, so QString reads them as UTF-8 rather than as
// Windows-1252.
QString Qs(const std::string& stored) { return QString::fromStdString(Cp1252ToUtf8(stored)); }
// What the player typed or chose, as the rules store it; a character the files cannot hold
// arrives marked, so the names' check can name it.
std::string Stored(const QString& shown) { return TypedFromUtf8(shown.toStdString()); }

// Only CR LF pairs are changed; a lone CR or LF passes through as it is.
QString QsLines(const std::string& stored) { return Qs(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QLabel* MakeTitleBar(QWidget* parent, const QString& objectName, const QString& text) {
  QLabel* l = MakeLabel(parent, objectName, text);
  l->setFont(Verdana(20.25));
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  PlaceTw(l, 885, 220, 13455, 635);
  return l;
}

QLabel* MakeSideHelp(QWidget* parent, const QString& objectName, const QString& text, int heightTw) {
  auto* side = MakeLabel(parent, objectName, text);
  QFont font = Verdana(12);
  font.setItalic(true);
  side->setFont(font);
  side->setWordWrap(true);
  side->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTw(side, 15292, 1800, 3710, heightTw);
  return side;
}

ClickLabel* MakeButton(QWidget* parent, const QString& objectName, const QString& text, double points,
                       Qt::Alignment align) {
  auto* b = new ClickLabel(objectName, text, parent);
  b->setFont(Verdana(points));
  b->setFrameShape(QFrame::Box);
  b->setAlignment(align);
  return b;
}

ClickLabel* MakeButton(QWidget* parent, const QString& objectName, const QString& text, double points, int left, int top,
                       int width, int height, Qt::Alignment align) {
  ClickLabel* b = MakeButton(parent, objectName, text, points, align);
  PlaceTw(b, left, top, width, height);
  return b;
}

ClickLabel* MakeColumnButton(QWidget* parent, const char* objectName, const QString& text, double points, int topTw) {
  return MakeButton(parent, QString::fromLatin1(objectName), text, points, 15240, topTw, 3810, 435);
}

QLabel* MakeFormCaption(QWidget* parent, const char* objectName, const QString& text, int topTw) {
  auto* l = MakeLabel(parent, QString::fromLatin1(objectName), text);
  l->setFont(Verdana(12));
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  PlaceTw(l, 885, topTw, 3300, 435);
  return l;
}

QLabel* MakeFormField(QWidget* parent, const char* objectName, int topTw, int widthTw) {
  auto* l = MakeLabel(parent, QString::fromLatin1(objectName));
  l->setFont(Verdana(12, false));
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setIndent(6);
  PlaceTw(l, 4300, topTw, widthTw, 435);
  return l;
}

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {}

void ChoiceList::showPopup() {
  const int rows = count();
  // An empty list still gets one row. Seven entries give seven rows and no bar, and 35 entries
  // give 20 rows and a bar.
  setMaxVisibleItems(std::clamp(rows, 1, kWholeListRows));
  QAbstractItemView* list = view();
  // The list may have been made while the platform's style laid lists over their field, which
  // turns the bar off for good; the sheet's lists drop below the field and scroll by the bar.
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const int bar = rows > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
  // The width of the widest entry in the shown column, plus both frames, plus the bar when there
  // is one.
  list->setMinimumWidth(list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth() + bar);
  QComboBox::showPopup();
}

QString ChoiceList::FieldText() const { return FieldText(currentText()); }

QString ChoiceList::FieldText(const QString& entry) const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The styles draw the text a pixel in from each side of the field.
  return fontMetrics().elidedText(entry, Qt::ElideMiddle, field.width() - 2);
}

void FitOnOneLine(QLabel* label, const QString& text, double points, double floor) {
  // The room is the label's contents width less its margin on each side.
  const int room = label->contentsRect().width() - 2 * label->margin();
  QFont font = label->font();
  // Steps of three quarters of a point: a pixel at a time on the screens' 96 dots an inch.
  for (double size = points;; size -= 0.75) {
    font.setPointSizeF(std::max(size, floor));
    if (size <= floor || QFontMetrics(font).horizontalAdvance(text) <= room) break;
  }
  label->setFont(font);
  // Text that fits is left whole, and the tooltip is then cleared, so a tip left by an earlier,
  // longer text does not stay.
  const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
  label->setText(shown);
  label->setToolTip(shown == text ? QString() : text);
}

// The style draws the frame and the arrow from the usual options; only the label is drawn again,
// with the cut-down text in place of the whole entry.
void ChoiceList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = FieldText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool ChoiceList::event(QEvent* e) {
  // A tip of the list's own stands.
  if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    // The event is consumed either way, so the base class never shows a tip here; the whole entry
    // shows only when the field has cut it.
    const QString whole = currentText();
    if (FieldText() != whole) QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), whole, this);
    else QToolTip::hideText();
    return true;
  }
  return QComboBox::event(e);
}

QComboBox* MakeChoiceList(QWidget* parent, const QString& objectName, const QFont& font) {
  auto* c = new ChoiceList(parent);
  c->setObjectName(objectName);
  c->setFont(font);
  return c;
}

QComboBox* MakeFormCombo(QWidget* parent, const char* objectName, int topTw) {
  QComboBox* c = MakeChoiceList(parent, QString::fromLatin1(objectName), Verdana(12, false));
  c->setCursor(Qt::PointingHandCursor);
  PlaceTw(c, 4300, topTw, 4400, 435);
  return c;
}

ClickLabel::ClickLabel(const QString& objectName, const QString& text, QWidget* parent) : QLabel(text, parent) {
  setObjectName(objectName);
  // Tracking gives move events even with no button held, so hovered fires as the pointer passes
  // over the label.
  setMouseTracking(true);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
  // Presses, releases and moves stop here instead of reaching the screen underneath.
  setAttribute(Qt::WA_NoMousePropagation);
  setTextFormat(Qt::PlainText);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  // A press that started on the label clicks nothing if the button is released away from it; a
  // disabled label never clicks.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled()) emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* e) {
  // Every move while enabled emits hovered again, not only the first move over the label; the move
  // is accepted even when the label is disabled.
  if (isEnabled()) emit hovered();
  e->accept();
}


QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(objectName);
  l->setTextFormat(Qt::PlainText);
  l->setAttribute(Qt::WA_NoMousePropagation);
  return l;
}

QLabel* MakeText(QWidget* parent, const QString& objectName, const QString& text, double points, int left, int top,
                 int width, int height, bool wrap, std::optional<Qt::Alignment> align) {
  QLabel* l = MakeLabel(parent, objectName, text);
  l->setFont(Verdana(points));
  if (wrap) l->setWordWrap(true);
  if (align) l->setAlignment(*align);
  PlaceTw(l, left, top, width, height);
  return l;
}

bool ShowPicture(QLabel* label, const std::optional<std::filesystem::path>& file) {
  label->setScaledContents(true);
  std::error_code ec;
  // The error_code form stops a path that cannot be read from throwing; such a path then just
  // counts as missing.
  if (file && std::filesystem::is_regular_file(*file, ec)) {
    QPixmap pic;
    if (pic.load(QString::fromStdU16String(file->u16string()))) {
      label->setPixmap(pic);
      return true;
    }
  }
  // Any failure clears the earlier picture, so the label never keeps showing the last one.
  label->setPixmap(QPixmap());
  return false;
}

}  // namespace tb
