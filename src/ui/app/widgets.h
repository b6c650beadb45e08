#pragma once
// Small building blocks shared by every screen: twips placement, clickable labels, pictures,
// and the Windows-1252 <-> UTF-8 boundary.
#include <QComboBox>
#include <QLabel>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace tb {

// The screens were laid out in twips; 15 twips make one pixel.
constexpr int Tw(int twips) { return (twips + 7) / 15; }
// Places a widget by twips (left, top, width, height).
void PlaceTw(QWidget* w, int left, int top, int width, int height);
void MoveTw(QWidget* w, int left, int top);

QFont Verdana(double points, bool bold = true);

// Text of the tables (Windows-1252) to the screen and back.
QString Qs(const std::string& stored);
std::string Stored(const QString& shown);

// A label that the player clicks and points at, as the game's buttons and menu items are.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(const QString& objectName, const QString& text = {}, QWidget* parent = nullptr);
 signals:
  void clicked();
  void hovered();  // the pointer moved over the label
 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

// A choice list. A list of kWholeListRows entries or fewer opens whole, so every entry stands at
// the same place each time it opens; a longer one shows that many rows and its scroll bar. The
// open list is at least as wide as its longest entry. A field too narrow for the chosen entry
// cuts it in the middle, keeping both ends, and gives the whole entry as its tooltip. All of this
// is worked out as the list opens or is drawn, so it holds for a list filled or refilled later.
class ChoiceList : public QComboBox {
  Q_OBJECT
 public:
  static constexpr int kWholeListRows = 20;
  explicit ChoiceList(QWidget* parent = nullptr);
  void showPopup() override;
  // The chosen entry as the field draws it.
  QString FieldText() const;
  // Any entry as the field would draw it, were it chosen.
  QString FieldText(const QString& entry) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;
};

// Shows `text` whole on the one line of an unwrapped label: at `points`, or, where it is too wide
// for the label, at the largest size down to `floor` at which it fits. Below the floor it is cut
// at its end and the whole text is the label's tooltip. Called on each change of the text, so a
// short text takes `points` again.
void FitOnOneLine(QLabel* label, const QString& text, double points, double floor);

// Every choice list of the game is made here: a ChoiceList with the given objectName and font.
QComboBox* MakeChoiceList(QWidget* parent, const QString& objectName, const QFont& font);

// Stored text whose line breaks are CR LF, with the screen's line breaks.
QString QsLines(const std::string& stored);

// The framed heading across the top of a screen (885, 220, 13455 x 635 twips, 20.25 points).
QLabel* MakeTitleBar(QWidget* parent, const QString& objectName, const QString& text = {});

// A plain label with the given objectName and text; it does not pass pointer movements on to
// the screen behind it (only the bare background closes the home menu).
QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text = {});
// A screen's text: a MakeLabel in Verdana at `points`, placed by twips (left, top, width,
// height), its lines wrapped when `wrap`, and aligned by `align` when one is given.
QLabel* MakeText(QWidget* parent, const QString& objectName, const QString& text, double points, int left, int top,
                 int width, int height, bool wrap, std::optional<Qt::Alignment> align = std::nullopt);

// The help text in the right-hand column of a screen (italic, wrapped, centred), as the
// "SideLabel" of most screens, `heightTw` twips tall.
QLabel* MakeSideHelp(QWidget* parent, const QString& objectName, const QString& text, int heightTw = 3015);
// A framed button in Verdana at `points`, its text aligned by `align` (centred, as every
// ClickLabel's, unless told otherwise); the caller places it.
ClickLabel* MakeButton(QWidget* parent, const QString& objectName, const QString& text, double points,
                       Qt::Alignment align = Qt::AlignCenter);
// The same, placed by twips (left, top, width, height).
ClickLabel* MakeButton(QWidget* parent, const QString& objectName, const QString& text, double points, int left, int top,
                       int width, int height, Qt::Alignment align = Qt::AlignCenter);
// A framed button of the right-hand column (15240 twips from the left, 3810 wide, 435 tall).
ClickLabel* MakeColumnButton(QWidget* parent, const char* objectName, const QString& text, double points, int topTw);

// The rows of a contract form: a framed caption (885 twips from the left, 3300 wide), its
// framed value beside it (4300 from the left, `widthTw` wide) and a choice list in the value's
// place; each 435 twips tall at 12 points.
QLabel* MakeFormCaption(QWidget* parent, const char* objectName, const QString& text, int topTw);
QLabel* MakeFormField(QWidget* parent, const char* objectName, int topTw, int widthTw = 4400);
QComboBox* MakeFormCombo(QWidget* parent, const char* objectName, int topTw);

// Shows a picture stretched to the label. A missing path, a missing file or one that is not a
// picture shows nothing and returns false.
bool ShowPicture(QLabel* label, const std::optional<std::filesystem::path>& file);

}  // namespace tb
