#include "ui/screens/booking_side_views.h"

#include <QListWidget>
#include <functional>

#include "shows/battle_royal_model.h"
#include "shows/card_clearing_model.h"
#include "ui/app/screen_manager.h"
#include "ui/app/show_end.h"
#include "ui/app/widgets.h"
#include "ui/screens/booking_screen.h"
#include "world/general_info_model.h"

namespace tb {

namespace {

// The mode every side view is opened in; its return button then reads "Back To Booking".
const QString kBookingMode = QStringLiteral("Booking");

}  // namespace

void WireBookingScreen(BookingScreen& booking, AppContext& ctx, ScreenManager& screens) {
  const auto side = [&](const char* button, const char* target, std::function<bool()> allowed, OpenOptions options) {
    auto* b = booking.findChild<ClickLabel*>(QString::fromLatin1(button));
    if (!b) return;
    const QString id = QString::fromLatin1(target);
    b->setEnabled(screens.IsRegistered(id));
    QObject::connect(b, &ClickLabel::clicked, &booking, [&screens, id, allowed, options] {
      if (!screens.IsRegistered(id) || (allowed && !allowed())) return;
      screens.OpenScreen(id, options);
    });
  };
  side("Label14", screen_id::kRoster, {}, OpenOptions::Mode(kBookingMode, {}, QStringLiteral("MSFlexGrid1")));
  side("Label6", screen_id::kGeneralInfo, {},
       OpenOptions::Mode(QStringLiteral("BookingTeams"), QString::fromLatin1(kBookingTeamsSideText)));
  side("Label16", screen_id::kFeuds, [&ctx] { return FeudsViewAllowed(ctx.game, ctx.prompter); },
       OpenOptions::Mode(kBookingMode, QString::fromLatin1(kBookingFeudsSideText)));
  side("Label17", screen_id::kChampionships, {}, OpenOptions::Mode(kBookingMode));
  side("Label5", screen_id::kResultsHistory,
       [&ctx] { return PrepareHistoryView(ctx.folder, ctx.prompter).has_value(); }, OpenOptions::Mode(kBookingMode));
  side("Label18", screen_id::kLineUp, {}, OpenOptions::Mode(kBookingMode));

  QObject::connect(booking.ClearMatchButton(), &ClickLabel::clicked, &booking, [&booking, &ctx] {
    if (ClearMatch(ctx.game, ctx.shows, ctx.prompter)) booking.Refresh();
  });
  QObject::connect(booking.ClearShowButton(), &ClickLabel::clicked, &booking, [&booking, &ctx] {
    if (ClearShow(ctx.game, ctx.shows, ctx.prompter)) booking.Refresh();
  });

  // "Confirm Show" plays the card once; the booking screen is left for what follows the show and
  // the button stays greyed until the next card is complete.
  QObject::connect(booking.ConfirmShowButton(), &ClickLabel::clicked, &booking, [&booking, &ctx, &screens] {
    booking.ConfirmShowButton()->setEnabled(false);
    ConfirmShowClicked(ctx, screens);
    booking.Refresh();
  });

  // A battle royal's stipulation hands the booking to the set-up screen, which the model has
  // already prepared; this runs after the booking screen's own handling of the click.
  if (auto* list = booking.findChild<QListWidget*>(QStringLiteral("List1"))) {
    QObject::connect(list, &QListWidget::itemClicked, &booking, [&ctx, &screens] {
      const BattleRoyalStage stage = ctx.shows.battleRoyal.stage;
      if (stage != BattleRoyalStage::Closed && stage != BattleRoyalStage::Eliminations)
        screens.OpenScreen(screen_id::kBattleRoyal);
    });
  }
}

}  // namespace tb
