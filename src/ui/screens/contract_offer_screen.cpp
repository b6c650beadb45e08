/*
 * Drives the contract offer screen as a view over the negotiation model held in the app context.
 * Each button and control forwards to that model, and Refresh copies the model's state back into
 * the widgets. Refresh shows or hides the heading facts, the offer amount row and the term combos
 * by the model's flags. OpenContractOfferScreen starts a talk by passing the sign click to the
 * same model. By the outcome, it shows the search screen or opens this screen through a prepared
 * callback that refreshes it, so the screen displays what the sign click set up.
 */
#include "ui/screens/contract_offer_screen.h"

#include <QComboBox>
#include <QScrollBar>

#include "data/roster.h"
#include "people/contract_model.h"
#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

// model_ binds to ctx.negotiation, the same object SignClick works on in OpenContractOfferScreen,
// so the screen keeps no negotiation state of its own and must Refresh after any model call to
// stay in step.
ContractOfferScreen::ContractOfferScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kContractOffer), model_(ctx.negotiation) {
  name_ = MakeTitleBar(this, QStringLiteral("wrestlername"));

  // Builds a word-wrapped label across the form width; plain text format keeps any angle brackets
  // in the model's messages from being read as rich-text markup.
  auto text = [this](const char* name, int top, int height) {
    auto* l = MakeLabel(this, QString::fromLatin1(name));
    l->setFont(Verdana(12, false));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTw(l, 885, top, 13455, height);
    return l;
  };
  desc_ = text("contractdesc", 1000, 435);
  facts_[0] = MakeFormCaption(this, "Label2", QStringLiteral("Current Wages"), 1600);
  facts_[1] = MakeFormCaption(this, "Label4", QStringLiteral("Current Role"), 2150);
  facts_[2] = MakeFormCaption(this, "Label20", QStringLiteral("Your Balance"), 2700);
  currwages_ = MakeFormField(this, "currwages", 1600);
  currrole_ = MakeFormField(this, "currrole", 2150);
  balance_ = MakeFormField(this, "balance", 2700);
  message_ = text("Label7", 3350, 1900);

  amountCaption_ = MakeFormCaption(this, "Label9", QStringLiteral("Your Offer"), 5450);
  offwages_ = MakeFormField(this, "offwages", 5450, 3200);
  // The bar's range is not set here; Refresh takes it from BarMin and BarMax every time, since the
  // model supplies the limits.
  bar_ = new QScrollBar(Qt::Horizontal, this);
  bar_->setObjectName(QStringLiteral("HScroll1"));
  bar_->setSingleStep(1);
  bar_->setPageStep(10);
  PlaceTw(bar_, 7600, 5450, 6740, 435);
  // Only a player's move reaches the model. Refresh sets range and value with filling_ raised, and
  // both calls can emit valueChanged, which would otherwise feed the programmatic position back
  // into MoveBar.
  connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
    if (filling_) return;
    model_.MoveBar(value);
    offwages_->setText(Qs(model_.OfferedText()));
  });
  terms_[0] = MakeFormCaption(this, "Label11", QStringLiteral("Offered Role"), 6000);
  terms_[1] = MakeFormCaption(this, "Label13", QStringLiteral("Contract Length"), 6550);
  terms_[2] = MakeFormCaption(this, "Label17", QStringLiteral("Character"), 7100);
  // The three term combos start hidden; Refresh shows them with their captions only when
  // TermsShown is true.
  auto combo = [this](const char* name, int top) {
    QComboBox* c = MakeFormCombo(this, name, top);
    c->hide();
    return c;
  };
  roleCombo_ = combo("RoleCombo", 6000);
  for (const char* word : kRoleWords) roleCombo_->addItem(QString::fromLatin1(word));
  // activated fires only on the player's choice, not on the setCurrentIndex calls in Refresh, so
  // the combos need no filling_ guard.
  connect(roleCombo_, &QComboBox::activated, this, [this](int i) { model_.ChooseRole(i); });
  lengthCombo_ = combo("LengthCombo", 6550);
  connect(lengthCombo_, &QComboBox::activated, this, [this](int i) { model_.ChooseLength(i); });
  faceHeelCombo_ = combo("FaceHeelCombo", 7100);
  faceHeelCombo_->addItems({QStringLiteral("Face"), QStringLiteral("Heel")});
  // Index 1 is the second item added above, Heel; any other index counts as Face.
  connect(faceHeelCombo_, &QComboBox::activated, this, [this](int i) { model_.ChooseHeel(i == 1); });

  side_ = MakeLabel(this, QStringLiteral("SideLabel"));
  QFont sideFont = Verdana(12);
  sideFont.setItalic(true);
  side_->setFont(sideFont);
  side_->setWordWrap(true);
  side_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTw(side_, 15292, 1800, 3710, 3015);

  // Confirm and Continue share the top position 8008; which of them shows is decided in Refresh by
  // whether the model gives each a caption.
  auto button = [this](const char* name, int top) { return MakeColumnButton(this, name, QString(), 12, top); };
  confirm_ = button("Label21", 8008);
  cancel_ = button("Label22", 8488);
  continue_ = button("Label18", 8008);
  connect(confirm_, &ClickLabel::clicked, this, &ContractOfferScreen::Confirm);
  connect(cancel_, &ClickLabel::clicked, this, &ContractOfferScreen::Cancel);
  connect(continue_, &ClickLabel::clicked, this, &ContractOfferScreen::Continue);
  Refresh();
}

void ContractOfferScreen::Confirm() {
  model_.Confirm(ctx_.game, ctx_.prompter, ctx_.rng);
  Refresh();
}

void ContractOfferScreen::Continue() {
  // Refresh runs before any switch so the screen is current when shown again; only a Search exit
  // moves to the search screen.
  const ContractOfferExit exit = model_.Continue(ctx_.game);
  Refresh();
  if (exit == ContractOfferExit::Search) screens_.ShowScreen(screen_id::kOtherWrestlers);
}

void ContractOfferScreen::Cancel() {
  if (model_.Cancel() == ContractOfferExit::Search) screens_.ShowScreen(screen_id::kOtherWrestlers);
}

void ContractOfferScreen::Refresh() {
  // filling_ stays raised for the whole fill so the bar's valueChanged signals from setRange and
  // setValue are ignored.
  filling_ = true;
  const bool heading = model_.HeadingShown();
  name_->setText(Qs(model_.WrestlerName()));
  desc_->setText(Qs(model_.ContractDesc()));
  currwages_->setText(Qs(model_.CurrentWages()));
  currrole_->setText(Qs(model_.CurrentRole()));
  balance_->setText(Qs(model_.Balance()));
  for (QWidget* w : std::initializer_list<QWidget*>{name_, desc_, currwages_, currrole_, balance_, facts_[0], facts_[1],
                                                    facts_[2]})
    w->setVisible(heading);
  message_->setText(QsLines(model_.Message()));
  side_->setText(Qs(model_.SideText()));
  const bool amount = model_.AmountShown();
  amountCaption_->setText(Qs(model_.AmountCaption()));
  // Range before value, since setValue clamps to the range in force: a position of 250 set while
  // the old maximum is 100 would be stored as 100.
  bar_->setRange(model_.BarMin(), model_.BarMax());
  bar_->setValue(model_.BarPosition());
  offwages_->setText(Qs(model_.OfferedText()));
  for (QWidget* w : std::initializer_list<QWidget*>{amountCaption_, offwages_, bar_}) w->setVisible(amount);
  const bool terms = model_.TermsShown();
  roleCombo_->setCurrentIndex(model_.RoleIndex());
  // Rebuilt from the model's list on each refresh; clear drops the selection, which LengthIndex
  // then restores.
  lengthCombo_->clear();
  for (const std::string& l : model_.Lengths()) lengthCombo_->addItem(Qs(l));
  lengthCombo_->setCurrentIndex(model_.LengthIndex());
  faceHeelCombo_->setCurrentIndex(model_.Heel() ? 1 : 0);
  for (QWidget* w : std::initializer_list<QWidget*>{terms_[0], terms_[1], terms_[2], roleCombo_, lengthCombo_,
                                                    faceHeelCombo_})
    w->setVisible(terms);
  // An empty caption hides its button, so the model alone decides which of the three buttons
  // appear.
  auto button = [](ClickLabel* b, const std::string& caption) {
    b->setText(Qs(caption));
    b->setVisible(!caption.empty());
  };
  button(confirm_, model_.ConfirmCaption());
  button(cancel_, model_.CancelCaption());
  button(continue_, model_.ContinueCaption());
  filling_ = false;
}

SignOutcome OpenContractOfferScreen(ScreenManager& screens, AppContext& ctx, SignAction action,
                                    const std::string& worker) {
  // Any outcome other than Search or ContractOffer leaves the current screen shown; the outcome is
  // returned either way.
  const SignOutcome outcome = ctx.negotiation.SignClick(ctx.game, ctx.prompter, action, worker);
  if (outcome == SignOutcome::Search) screens.ShowScreen(screen_id::kOtherWrestlers);
  if (outcome == SignOutcome::ContractOffer)
    screens.OpenScreen(screen_id::kContractOffer, OpenOptions::Prepared([](Screen& s) {
      // Refreshes from the state SignClick just set up and returns true whether or not the cast
      // succeeds.
      if (auto* n = qobject_cast<ContractOfferScreen*>(&s)) n->Refresh();
      return true;
    }));
  return outcome;
}

}  // namespace tb
