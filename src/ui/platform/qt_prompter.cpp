#include "ui/platform/qt_prompter.h"

#include <QInputDialog>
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
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPrompter::Input(const std::string& prompt, const std::string& initial) {
  bool ok = false;
  QString s = QInputDialog::getText(parent_, kTitle, ToQt(prompt), QLineEdit::Normal, ToQt(initial), &ok);
  if (!ok) return std::nullopt;
  return TypedFromUtf8(s.toStdString());
}

}  // namespace tb
