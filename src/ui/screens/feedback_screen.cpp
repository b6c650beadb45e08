/*
 * Shows the model's feedback report in one large word-wrapped label, with a HOME button back to
 * the home screen. The label is filled at construction and again on every open, after Open has
 * rebuilt the report from the current game.
 */
#include "ui/screens/feedback_screen.h"

#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

FeedbackScreen::FeedbackScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kFeedback) {
  auto* title = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Feedback"));
  title->setFont(Verdana(24));
  title->setAlignment(Qt::AlignCenter);
  PlaceTw(title, 885, 220, 13455, 635);

  report_ = MakeLabel(this, QStringLiteral("FeedbackLabel"), Qs(model_.Text()));
  report_->setFont(Verdana(14.25));
  report_->setWordWrap(true);
  report_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(report_, 885, 1080, 13455, 8775);

  MakeSideHelp(this, QStringLiteral("SideLabel"), QString::fromLatin1(kFeedbackSideText));

  auto* home = MakeColumnButton(this, "Label2", QStringLiteral("HOME"), 14.25, 9240);
  connect(home, &ClickLabel::clicked, this, [this] { screens_.ReturnToHomeScreen(HomeReturn::Standard); });
}

bool FeedbackScreen::OnOpen() {
  // The report is rebuilt from the game on each open, so it reflects the game at the time the
  // screen is shown.
  model_.Open(ctx_.game);
  // The report breaks its paragraphs with CR LF; a label breaks lines at LF.
  report_->setText(QsLines(model_.Text()));
  return true;
}

}  // namespace tb
