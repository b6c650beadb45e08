/*
 * Builds a page with a centred, word-wrapped help label and one back button. The short constructor
 * names that button HomeButton, captions it HOME and gives it no action of its own.
 */
#include "ui/app/placeholder_screen.h"

#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

PlaceholderScreen::PlaceholderScreen(AppContext& ctx, ScreenManager& screens, const QString& id)
    : PlaceholderScreen(ctx, screens, id, QStringLiteral("HomeButton"), QStringLiteral("HOME"), {}) {}

PlaceholderScreen::PlaceholderScreen(AppContext& ctx, ScreenManager& screens, const QString& id,
                                     const QString& backName, const QString& backCaption, std::function<void()> back)
    : Screen(ctx, screens, id) {
  auto* side = MakeLabel(this, QStringLiteral("SideLabel"));
  side->setWordWrap(true);
  side->setAlignment(Qt::AlignCenter);
  side->setFont(Verdana(12));
  PlaceTw(side, 3000, 3000, 13110, 2000);
  auto* home = MakeButton(this, backName, backCaption, 15.75, 15240, 9240, 3495, 540);
  // The action is moved into the lambda. With none, a running game goes home with an unread
  // recount, and before any game the start screen is shown instead.
  connect(home, &ClickLabel::clicked, this, [this, back = std::move(back)] {
    if (back) back();
    else if (screens_.GameRunning()) screens_.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
    else screens_.ShowScreen(screen_id::kStart);
  });
}

}  // namespace tb
