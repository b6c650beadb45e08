#include "ui/screens/venue_screen.h"

#include <tuple>
#include <utility>

#include "shows/show_day.h"
#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

VenueScreen::VenueScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kVenue) {
  heading_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Choose Venue"));
  heading_->setFont(Verdana(20.25));
  heading_->setAlignment(Qt::AlignCenter);
  PlaceTw(heading_, 885, 220, 13455, 635);

  // Three lines, each a heading and its value: the show, its last attendance, the bank balance.
  const auto pair = [this](const char* headName, const QString& headText, const char* valueName, int top) {
    QLabel* head = MakeLabel(this, QString::fromLatin1(headName), headText);
    head->setFont(Verdana(12));
    head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTw(head, 885, top, 4800, 420);
    QLabel* value = MakeLabel(this, QString::fromLatin1(valueName));
    value->setFont(Verdana(12));
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTw(value, 5805, top, 8535, 420);
    return std::pair{head, value};
  };
  showName_ = pair("VenueScreenHeader1", QStringLiteral("Booking For:"), "VenueScreenShowName", 1200).second;
  std::tie(header2_, lastAtt_) = pair("VenueScreenHeader2", {}, "VenueScreenLastAtt", 1700);
  balance_ = pair("VenueScreenHeader3", QStringLiteral("Current Bank Balance:"), "VenueScreenBalance", 2200).second;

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
