/*
 * Shows the one-off booking date page from a BookingDateModel that lives in the context.
 * Construction, every open, each date choice and each confirm rebuild all texts and the date list
 * from that model through Refresh. Confirm hands the prompter and random source to the model and
 * leaves for the wrestler information screen only when the model answers BackToInfo. Cancel goes
 * there without touching the model.
 */
#include "ui/screens/booking_date_screen.h"

#include <QComboBox>

#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

namespace {


// A boxed, centred caption 3000 twips wide. Its text is fixed, so the pointer is not kept.
QLabel* Heading(QWidget* parent, const char* name, const char* text, int left, int top) {
  QLabel* l = MakeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text));
  l->setFont(Verdana(12));
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  PlaceTw(l, left, top, 3000, 435);
  return l;
}

// A boxed value cell filled later by Refresh. Plain text keeps model strings from being read as
// markup, and the indent keeps the text off the box edge.
QLabel* Value(QWidget* parent, const char* name, int left, int top, int width) {
  QLabel* l = MakeLabel(parent, QString::fromLatin1(name));
  l->setFont(Verdana(12, false));
  l->setFrameShape(QFrame::Box);
  l->setIndent(6);
  l->setTextFormat(Qt::PlainText);
  PlaceTw(l, left, top, width, 435);
  return l;
}

}  // namespace

BookingDateScreen::BookingDateScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kOneOffBooking), model_(ctx.bookingDate) {
  heading_ = MakeTitleBar(this, QStringLiteral("Label1"));

  Heading(this, "Label6", "Your Balance", 1882, 1560);
  balance_ = Value(this, "balance", 5032, 1560, 8310);
  Heading(this, "Label2", "Flight Cost", 1882, 2130);
  flight_ = Value(this, "flight", 5032, 2130, 2400);
  Heading(this, "Label4", "Booking Fee", 7612, 2130);
  fee_ = Value(this, "bookingfee", 10762, 2130, 2580);

  question_ = MakeLabel(this, QStringLiteral("Label7"));
  question_->setFont(Verdana(14.25));
  question_->setWordWrap(true);
  question_->setTextFormat(Qt::PlainText);
  question_->setAlignment(Qt::AlignCenter);
  PlaceTw(question_, 885, 3000, 13455, 900);

  dates_ = MakeChoiceList(this, QStringLiteral("Combo1"), Verdana(15.75));
  dates_->setCursor(Qt::PointingHandCursor);
  PlaceTw(dates_, 2685, 4080, 9855, 495);
  connect(dates_, &QComboBox::activated, this, &BookingDateScreen::ChooseDate);

  confirm_ = MakeButton(this, QStringLiteral("Label8"), QStringLiteral("Confirm"), 14.25, 2685, 4675, 4877, 435);
  cancel_ = MakeButton(this, QStringLiteral("Label9"), QStringLiteral("Cancel"), 14.25, 7663, 4675, 4877, 435);
  connect(confirm_, &ClickLabel::clicked, this, &BookingDateScreen::ConfirmClicked);
  connect(cancel_, &ClickLabel::clicked, this, &BookingDateScreen::CancelClicked);

  summary_ = MakeLabel(this, QStringLiteral("OtherShowsThatDay"));
  summary_->setFont(Verdana(12));
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTw(summary_, 885, 5400, 13455, 4965);

  MakeSideHelp(this, QStringLiteral("SideLabel"), QString::fromLatin1(kBookingDateHelp));
  // Filled at construction so the page has content even before its first open.
  Refresh();
}

bool BookingDateScreen::OnOpen() {
  Refresh();
  return true;
}

void BookingDateScreen::ChooseDate(int index) {
  // Ignores any activation that arrives while Refresh is clearing and refilling the list.
  if (filling_) return;
  model_.ChooseDate(ctx_.game, index);
  Refresh();
}

void BookingDateScreen::ConfirmClicked() {
  // Confirm runs only while the model has the button enabled.
  if (!confirm_->isEnabled()) return;
  const ConfirmOutcome outcome = model_.Confirm(ctx_.game, ctx_.prompter, ctx_.rng);
  // Refreshes before any screen change so the page matches the outcome whether it stays or is
  // shown again.
  Refresh();
  if (outcome == ConfirmOutcome::BackToInfo) screens_.ShowScreen(screen_id::kWrestlerInfo);
}

void BookingDateScreen::CancelClicked() { screens_.ShowScreen(screen_id::kWrestlerInfo); }

void BookingDateScreen::Refresh() {
  // Raises the guard for the whole rebuild, because the date list is cleared and reselected below.
  filling_ = true;
  heading_->setText(Qs(model_.Heading()));
  balance_->setText(Qs(model_.Balance()));
  flight_->setText(Qs(model_.FlightText()));
  fee_->setText(Qs(model_.FeeText()));
  question_->setText(Qs(model_.Question()));
  dates_->clear();
  for (const std::string& d : model_.Dates()) dates_->addItem(Qs(d));
  // The selection is set after the refill, since clear drops it.
  dates_->setCurrentIndex(model_.Selected());
  confirm_->setEnabled(model_.ConfirmEnabled());
  summary_->setText(QsLines(model_.Summary()));
  filling_ = false;
}

}  // namespace tb
