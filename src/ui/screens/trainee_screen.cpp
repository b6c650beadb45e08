/*
 * Builds the training camp screen: a heading, captioned value labels for the prospect's fixed
 * values, and an offer panel of line edits and combo boxes that is visible only in the offer view.
 * All state lives in the TraineeModel. Edits and combo picks write straight into model_.offer
 * through member pointers, and Refresh copies the whole model back into every widget after each
 * change of view. The two column buttons hand the decision to the model and return to the inbox
 * when it reports the screen is done. OpenTraineeScreen puts the screen in its prospect view as it
 * opens.
 */
#include "ui/screens/trainee_screen.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "data/maindata.h"
#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

// Widgets are placed with left, top, width and height in the same units as the layout constants
// below. The final Refresh gives the empty value labels, the button captions and the panel's
// visibility their first state from the model.
TraineeScreen::TraineeScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kTrainee) {
  heading_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Training Camp"));
  heading_->setFont(Verdana(20.25));
  heading_->setAlignment(Qt::AlignCenter);
  heading_->setFrameShape(QFrame::Box);
  PlaceTw(heading_, 885, 220, 13455, 635);

  auto caption = [this](const char* name, const char* text, int left, int top) {
    auto* l = MakeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text));
    l->setFont(Verdana(12));
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    PlaceTw(l, left, top, 2900, 435);
    return l;
  };
  // Value labels get no fixed text: each is recorded in values_ with its maindata entry, and
  // Refresh reloads it from model_.Value(entry).
  auto value = [this](const char* name, std::size_t entry, int left, int top, int width) {
    auto* l = MakeLabel(this, QString::fromLatin1(name));
    l->setFont(Verdana(12, false));
    l->setFrameShape(QFrame::Box);
    l->setIndent(6);
    PlaceTw(l, left, top, width, 435);
    values_.emplace_back(l, entry);
  };
  // The prospect's fixed values: one or two pairs a row.
  constexpr int kLeft = 885, kValue = 3900, kRight = 7700, kRightValue = 10700;
  // Rows step 550 down from 1100; the left pair uses kLeft and kValue, the right pair kRight and
  // kRightValue, and the name value spans both columns with width 10440.
  caption("Label10", "Name", kLeft, 1100);
  value("wrestlername", md::TraineeName, kValue, 1100, 10440);
  caption("Label3", "Ring Style", kLeft, 1650);
  value("ringstyle", md::TraineeRingStyle, kValue, 1650, 3640);
  caption("Label23", "Gender", kLeft, 2200);
  value("gender", md::TraineeGender, kValue, 2200, 3640);
  caption("Label25", "Weight Class", kRight, 2200);
  value("weight", md::TraineeWeight, kRightValue, 2200, 3640);
  caption("Label4", "In Ring Ability", kLeft, 2750);
  value("ent", md::TraineeEnt, kValue, 2750, 3640);
  caption("Label17", "Hardcore", kRight, 2750);
  value("hardcore", md::TraineeHardcore, kRightValue, 2750, 3640);
  caption("Label19", "Mic Skills", kLeft, 3300);
  value("micskills", md::TraineeMicSkills, kValue, 3300, 3640);
  caption("Label21", "Charisma", kRight, 3300);
  value("charisma", md::TraineeCharisma, kRightValue, 3300, 3640);

  // The offer panel.
  auto* prepare = MakeLabel(this, QStringLiteral("PrepareYourOffer"), QStringLiteral("Prepare your contract offer below:"));
  prepare->setFont(Verdana(14.25));
  PlaceTw(prepare, kLeft, 4100, 13455, 465);
  // The prompt joins offerRows_ so that it hides with the rest of the panel in the prospect view.
  offerRows_.push_back(prepare);
  // A limit of zero or less leaves the box without a length cap, as the finisher name does.
  // textEdited fires only on the user's typing and not on setText, so Refresh writing the model
  // back never loops into the model again. The event filter gives each box select-on-focus.
  auto edit = [this](const char* name, int left, int top, int width, int limit, std::string TraineeOffer::*field) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(Verdana(12, false));
    if (limit > 0) e->setMaxLength(limit);
    PlaceTw(e, left, top, width, 435);
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, field](const QString& text) { model_.offer.*field = Stored(text); });
    offerRows_.push_back(e);
    return e;
  };
  // activated fires only on the user's pick and not on setCurrentText, so Refresh can set the
  // choice from the model without writing it back.
  auto choice = [this](const char* name, int left, int top, QStringList items, std::string TraineeOffer::*field) {
    QComboBox* c = MakeChoiceList(this, QString::fromLatin1(name), Verdana(12, false));
    c->setCursor(Qt::PointingHandCursor);
    c->addItems(items);
    PlaceTw(c, left, top, 3640, 435);
    connect(c, &QComboBox::activated, this, [this, c, field] { model_.offer.*field = Stored(c->currentText()); });
    offerRows_.push_back(c);
    return c;
  };
  // Each caption is also added to offerRows_ so that it shares the panel's visibility.
  offerRows_.push_back(caption("Label7", "Ring Name", kLeft, 4700));
  ringName_ = edit("Text1", kValue, 4700, 10440, kRingNameLimit, &TraineeOffer::ringName);
  offerRows_.push_back(caption("Label8", "Long Name", kLeft, 5250));
  longName_ = edit("Text4", kValue, 5250, 10440, kLongNameLimit, &TraineeOffer::longName);
  offerRows_.push_back(caption("Label18", "Short Name", kLeft, 5800));
  shortName_ = edit("Text3", kValue, 5800, 3640, kShortNameLimit, &TraineeOffer::shortName);
  offerRows_.push_back(caption("Label9", "Finisher Name", kLeft, 6350));
  finisher_ = edit("Text2", kValue, 6350, 10440, 0, &TraineeOffer::finisher);
  offerRows_.push_back(caption("Label22", "Finisher Type", kLeft, 6900));
  finisherType_ = choice("FinisherType", kValue, 6900, {QStringLiteral("Pin"), QStringLiteral("Submission"),
                                                        QStringLiteral("Top Rope")}, &TraineeOffer::finisherType);
  offerRows_.push_back(caption("Label11", "Face/Heel", kRight, 6900));
  faceHeel_ = choice("faceheel", kRightValue, 6900, {QStringLiteral("Face"), QStringLiteral("Heel")},
                     &TraineeOffer::faceHeel);
  offerRows_.push_back(caption("Label2", "Role", kLeft, 7450));
  role_ = choice("RoleCombo", kValue, 7450, {QStringLiteral("Wrestling"), QStringLiteral("Non-Wrestling")},
                 &TraineeOffer::role);

  // Plain text, so the model's note is never read as rich text markup.
  note_ = MakeSideHelp(this, QStringLiteral("ContractLengthNote"), {}, 4500);
  note_->setTextFormat(Qt::PlainText);
  // Both buttons start without text; Refresh sets their captions from the model's current view.
  main_ = MakeColumnButton(this, "Label15", {}, 14.25, 8968);
  second_ = MakeColumnButton(this, "Label16", {}, 14.25, 9838);
  connect(main_, &ClickLabel::clicked, this, &TraineeScreen::MainButton);
  connect(second_, &ClickLabel::clicked, this, &TraineeScreen::SecondButton);
  Refresh();
}

void TraineeScreen::ShowProspect() {
  model_.ShowProspect(ctx_.game);
  Refresh();
}

// The view is read before the model acts so that the ring name box gets the focus only on the step
// from prospect to offer. Refresh runs first, so the box is already visible and holds the model's
// text when it is focused and selected.
void TraineeScreen::MainButton() {
  const bool wasProspect = model_.View() == TraineeView::Prospect;
  const bool done = model_.MainButton(ctx_.game, ctx_.prompter, ctx_.rng);
  Refresh();
  if (done) BackToInbox();
  else if (wasProspect && model_.View() == TraineeView::Offer) {
    ringName_->setFocus();
    ringName_->selectAll();
  }
}

// Returns to the inbox only when the model reports the screen is done.
void TraineeScreen::SecondButton() {
  if (model_.SecondButton()) BackToInbox();
}

// Only the four name boxes install this filter. It never consumes an event: every event, focus or
// not, still goes on to Screen::eventFilter.
bool TraineeScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);  // after the click places the cursor
  return Screen::eventFilter(watched, event);
}

void TraineeScreen::BackToInbox() { screens_.ShowScreen(screen_id::kInbox); }

// Every widget is rewritten from the model, including offer fields that are hidden in the prospect
// view. On these non-editable combos, a text that matches no item leaves the current item as it
// was.
void TraineeScreen::Refresh() {
  heading_->setText(Qs(model_.Heading()));
  for (auto [label, entry] : values_) label->setText(Qs(model_.Value(entry)));
  const bool offer = model_.View() == TraineeView::Offer;
  for (QWidget* w : offerRows_) w->setVisible(offer);
  const TraineeOffer& o = model_.offer;
  ringName_->setText(Qs(o.ringName));
  longName_->setText(Qs(o.longName));
  shortName_->setText(Qs(o.shortName));
  finisher_->setText(Qs(o.finisher));
  finisherType_->setCurrentText(Qs(o.finisherType));
  faceHeel_->setCurrentText(Qs(o.faceHeel));
  role_->setCurrentText(Qs(o.role));
  main_->setText(Qs(model_.MainCaption()));
  second_->setText(Qs(model_.SecondCaption()));
  note_->setText(QsLines(model_.Note()));
}

// Returns what OpenScreen returns. The prepared callback calls ShowProspect only when the screen
// with this id is a TraineeScreen, and it reports false otherwise.
bool OpenTraineeScreen(ScreenManager& screens) {
  return screens.OpenScreen(screen_id::kTrainee, OpenOptions::Prepared([](Screen& s) {
    auto* trainee = qobject_cast<TraineeScreen*>(&s);
    if (trainee) trainee->ShowProspect();
    return trainee != nullptr;
  }));
}

}  // namespace tb
