/*
 * Sizes each page to the window and gives it a background label beneath every child and a hidden
 * heading label; the help text is set by finding a child label by name.
 */
#include "ui/app/screen.h"


namespace tb {

Screen::Screen(AppContext& ctx, ScreenManager& screens, const QString& id, QWidget* parent)
    : QWidget(parent), ctx_(ctx), screens_(screens) {
  setObjectName(id);
  setFixedSize(kWindowWidth, kWindowHeight);
  setAttribute(Qt::WA_StyledBackground);
  background_ = new QLabel(this);
  background_->setObjectName(QStringLiteral("BackgroundPic"));
  background_->setGeometry(0, 0, kWindowWidth, kWindowHeight);
  background_->setScaledContents(true);
  background_->lower();
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("HeadingPic"));
  heading_->setScaledContents(true);
  heading_->hide();
}

void Screen::SetSideText(const QString& text) {
  // A page without a SideLabel child ignores the text.
  if (auto* side = findChild<QLabel*>(QStringLiteral("SideLabel"))) side->setText(text);
}

}  // namespace tb
