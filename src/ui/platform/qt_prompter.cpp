/*
 * Shows the game's modal message, yes/no and text input boxes through Qt, each titled with kTitle
 * and parented to parent_. Stored Windows-1252 text is converted to UTF-8 for the boxes, and typed
 * text goes back through TypedFromUtf8.
 */
#include "ui/platform/qt_prompter.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "data/text.h"
#include "data/typed_name.h"

namespace tb {

namespace {
QString ToQt(const std::string& s) { return QString::fromUtf8(Cp1252ToUtf8(s)); }
const QString kTitle = QStringLiteral("Turnbrawl");

QMessageBox::Icon ToIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Critical: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::None: return QMessageBox::NoIcon;
    // Any icon value not named above shows the information icon.
    default: return QMessageBox::Information;
  }
}
}  // namespace

void QtPrompter::Message(const std::string& text, BoxIcon icon) {
  QMessageBox box(ToIcon(icon), kTitle, ToQt(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtPrompter::Ask(const std::string& text, BoxIcon icon) {
  QMessageBox box(ToIcon(icon), kTitle, ToQt(text), QMessageBox::Yes | QMessageBox::No, parent_);
  // Any result other than Yes gives false.
  return box.exec() == QMessageBox::Yes;
}

std::unique_ptr<QInputDialog> MakeInputBox(QWidget* parent, const std::string& prompt, const std::string& initial,
                                           std::size_t maxLength) {
  auto box = std::make_unique<QInputDialog>(parent);
  box->setWindowTitle(kTitle);
  box->setInputMode(QInputDialog::TextInput);
  box->setLabelText(ToQt(prompt));
  box->setTextValue(ToQt(initial));
  // Typing and pasting stop at the limit, as in the screens' own name boxes.
  if (maxLength > 0)
    if (auto* edit = box->findChild<QLineEdit*>()) edit->setMaxLength(static_cast<int>(maxLength));
  return box;
}

std::optional<std::string> QtPrompter::Input(const std::string& prompt, const std::string& initial) {
  // A limit of 0 lets the text run to any length.
  return InputUpTo(prompt, initial, 0);
}

std::optional<std::string> QtPrompter::InputUpTo(const std::string& prompt, const std::string& initial,
                                                 std::size_t maxLength) {
  const auto box = MakeInputBox(parent_, prompt, initial, maxLength);
  // Cancelling gives no value, which is distinct from an accepted empty text; the unique_ptr
  // destroys the box on return.
  if (box->exec() != QDialog::Accepted) return std::nullopt;
  return TypedFromUtf8(box->textValue().toStdString());
}

}  // namespace tb
