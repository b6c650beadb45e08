#include "ui/screens/venue_screen.h"

#include "shows/show_day.h"
#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

VenueScreen::VenueScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kVenue) {
  const auto line = [this](const char* name, int top, double points, Qt::Alignment align) {
    QLabel* l = MakeLabel(this, QString::fromLatin1(name));
    l->setFont(Verdana(points));
    l->setAlignment(align);
    PlaceTw(l, 600, top, 17910, 480);
    return l;
  };
  heading_ = line("Label1", 240, 20.25, Qt::AlignCenter);
  showName_ = line("VenueScreenShowName", 960, 14.25, Qt::AlignCenter);
  header2_ = line("VenueScreenHeader2", 1560, 12, Qt::AlignCenter);
  lastAtt_ = line("VenueScreenLastAtt", 1980, 12, Qt::AlignCenter);
  balance_ = line("VenueScreenBalance", 2520, 12, Qt::AlignCenter);

  back_ = new ClickLabel(QStringLiteral("Label4"), QStringLiteral("Back"), this);
  back_->setFont(Verdana(15.75));
  back_->setFrameShape(QFrame::Box);
  back_->setAlignment(Qt::AlignCenter);
  PlaceTw(back_, 15240, 9240, 3495, 540);
  connect(back_, &ClickLabel::clicked, this, [this] { screens_.ReturnToHomeScreen(HomeReturn::Standard); });
}

bool VenueScreen::OnOpen() {
  const VenueHeading h = VenueScreenHeading(ctx_.game);
  heading_->setText(Qs(h.heading));
  showName_->setText(Qs(h.showName));
  header2_->setText(Qs(h.header2));
  lastAtt_->setText(Qs(h.lastAttendance));
  balance_->setText(Qs(h.balance));
  return true;
}

}  // namespace tb
