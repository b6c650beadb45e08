/*
 * Shows a contract of one of the player's own workers through a ContractModel the screen owns, in
 * two modes. Details mode holds the current terms and the offer-new and release buttons. Offer
 * mode holds the wage bar and the role and length combos. Each button handler checks the model's
 * mode, calls the model, and then Refresh redraws both modes' widgets, showing or greying them by
 * mode. OpenContractScreen fills the details through ViewContract inside the open callback, so a
 * refused or unknown worker keeps the screen from opening.
 */
#include "ui/screens/contract_screen.h"

#include <QComboBox>
#include <QScrollBar>

#include "data/roster.h"
#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"
#include "ui/screens/roster_screen.h"

namespace tb {

ContractScreen::ContractScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kContract) {
  heading_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Contract Details"));
  heading_->setFont(Verdana(20.25));
  heading_->setAlignment(Qt::AlignCenter);
  heading_->setFrameShape(QFrame::Box);
  PlaceTw(heading_, 885, 220, 13455, 635);

  name_ = MakeLabel(this, QStringLiteral("wrestlername"));
  name_->setFont(Verdana(15.75));
  name_->setAlignment(Qt::AlignCenter);
  PlaceTw(name_, 885, 960, 13455, 465);

  currentCaptions_[0] = MakeFormCaption(this, "Label2", QStringLiteral("Current Wages"), 1600);
  currentCaptions_[1] = MakeFormCaption(this, "Label4", QStringLiteral("Current Role"), 2150);
  currentCaptions_[2] = MakeFormCaption(this, "Label6", QStringLiteral("Contract Expires"), 2700);
  wages_ = MakeFormField(this, "wages", 1600);
  role_ = MakeFormField(this, "role", 2150);
  expire_ = MakeFormField(this, "expire", 2700);

  career_ = MakeLabel(this, QStringLiteral("career"));
  career_->setFont(Verdana(12, false));
  career_->setWordWrap(true);
  career_->setTextFormat(Qt::PlainText);
  career_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(career_, 885, 3400, 13455, 1900);

  offerCaptions_[0] = MakeFormCaption(this, "Label3", QStringLiteral("Offered Wages"), 5500);
  offerCaptions_[1] = MakeFormCaption(this, "Label5", QStringLiteral("Offered Role"), 6050);
  offerCaptions_[2] = MakeFormCaption(this, "Label7", QStringLiteral("Offered Length"), 6600);
  offwages_ = MakeFormField(this, "offwages", 5500, 3200);
  bar_ = new QScrollBar(Qt::Horizontal, this);
  bar_->setObjectName(QStringLiteral("HScroll1"));
  // The range is fixed once at 0..ContractModel::kBarMax; the BarPosition that Refresh sets is
  // read on this scale.
  bar_->setRange(0, ContractModel::kBarMax);
  bar_->setSingleStep(1);
  bar_->setPageStep(10);
  PlaceTw(bar_, 7600, 5500, 6740, 435);
  // Refresh sets the value with filling_ raised. Without this check, that programmatic setValue
  // would emit valueChanged and go back to MoveBar as if the player had moved the bar.
  connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
    if (filling_) return;
    model_.MoveBar(value);
    offwages_->setText(Qs(model_.OfferedWagesText()));
  });
  roleCombo_ = MakeFormCombo(this, "RoleCombo", 6050);
  for (const char* word : kRoleWords) roleCombo_->addItem(QString::fromLatin1(word));
  // activated only reports the player's choices, so Refresh's setCurrentIndex calls never reach
  // ChooseRole or ChooseLength.
  connect(roleCombo_, &QComboBox::activated, this, [this](int i) { model_.ChooseRole(i); });
  lengthCombo_ = MakeFormCombo(this, "LengthCombo", 6600);
  connect(lengthCombo_, &QComboBox::activated, this, [this](int i) { model_.ChooseLength(i); });

  MakeSideHelp(this, QStringLiteral("SideLabel"),
               QStringLiteral("Here you can view the details of the wrestler's contract, offer them a new deal or "
                              "release them from their contract."));
  offerNew_ = MakeColumnButton(this, "Label10", QStringLiteral("Offer New Contract"), 12, 8008);
  release_ = MakeColumnButton(this, "Label13", QStringLiteral("Give Release"), 12, 8488);
  // The offer buttons take the same tops as Offer New Contract and Give Release (8008 and 8488);
  // Refresh shows one pair or the other by mode.
  makeOffer_ = MakeColumnButton(this, "Label11", QStringLiteral("Make Offer"), 12, 8008);
  cancel_ = MakeColumnButton(this, "Label12", QStringLiteral("Cancel Negotiations"), 12, 8488);
  back_ = MakeColumnButton(this, "Label24", QStringLiteral("Back to Profile"), 12, 9838);
  connect(offerNew_, &ClickLabel::clicked, this, &ContractScreen::OfferNewContract);
  connect(release_, &ClickLabel::clicked, this, &ContractScreen::GiveRelease);
  connect(makeOffer_, &ClickLabel::clicked, this, &ContractScreen::MakeOffer);
  connect(cancel_, &ClickLabel::clicked, this, &ContractScreen::CancelNegotiations);
  connect(back_, &ClickLabel::clicked, this, &ContractScreen::BackToProfile);
  Refresh();
}

bool ContractScreen::ViewContract(const std::string& worker) {
  // On a false result the widgets are left unrefreshed; true comes only after the details are
  // filled and drawn.
  if (!model_.ViewContract(ctx_.game, ctx_.prompter, worker)) return false;
  Refresh();
  return true;
}

void ContractScreen::OfferNewContract() {
  // Only acts in details mode; a false result from the model leaves the widgets as they were.
  if (model_.Mode() != ContractMode::Details || !model_.OfferNewContract(ctx_.game, ctx_.prompter)) return;
  Refresh();
}

void ContractScreen::MakeOffer() {
  if (model_.Mode() != ContractMode::Offer) return;
  model_.MakeOffer(ctx_.game, ctx_.prompter, ctx_.rng);
  Refresh();
  // BackToProfile checks the mode itself, so the profile returns only if the model has left offer
  // mode after the offer.
  BackToProfile();
}

void ContractScreen::CancelNegotiations() {
  if (model_.Mode() != ContractMode::Offer) return;
  model_.CancelNegotiations();
  Refresh();
}

void ContractScreen::GiveRelease() {
  // Only a Roster exit moves on, by having the roster screen come back from the profile; any other
  // exit stays here.
  if (model_.GiveRelease(ctx_.game, ctx_.prompter) != ContractExit::Roster) return;
  if (auto* roster = screens_.Get<RosterScreen>(screen_id::kRoster)) roster->BackFromProfile();
}

void ContractScreen::BackToProfile() {
  // Ignored during an offer, in line with Refresh greying the back button in that mode.
  if (model_.Mode() != ContractMode::Details) return;
  screens_.ShowScreen(screen_id::kProfile);
}

void ContractScreen::Refresh() {
  filling_ = true;
  const bool offer = model_.Mode() == ContractMode::Offer;
  // An empty heading from the model falls back to the title the constructor sets.
  heading_->setText(Qs(model_.Heading().empty() ? std::string("Contract Details") : model_.Heading()));
  name_->setText(Qs(model_.WrestlerName()));
  wages_->setText(Qs(model_.WagesText()));
  role_->setText(Qs(model_.RoleText()));
  expire_->setText(Qs(model_.ExpireText()));
  career_->setText(QsLines(model_.Career()));
  // In offer mode the current terms stay visible but greyed, next to the offer controls below.
  for (QLabel* l : currentCaptions_) l->setEnabled(!offer);
  for (QLabel* l : {wages_, role_, expire_}) l->setEnabled(!offer);
  back_->setEnabled(!offer);
  offerNew_->setVisible(!offer);
  release_->setVisible(!offer);
  for (QLabel* l : offerCaptions_) l->setVisible(offer);
  offwages_->setText(Qs(model_.OfferedWagesText()));
  bar_->setValue(model_.BarPosition());
  roleCombo_->setCurrentIndex(model_.RoleIndex());
  lengthCombo_->clear();
  for (const std::string& l : model_.Lengths()) lengthCombo_->addItem(Qs(l));
  lengthCombo_->setCurrentIndex(model_.LengthIndex());
  for (QWidget* w : std::initializer_list<QWidget*>{offwages_, bar_, roleCombo_, lengthCombo_, makeOffer_, cancel_})
    w->setVisible(offer);
  filling_ = false;
}

bool OpenContractScreen(ScreenManager& screens, const std::string& worker) {
  // worker is captured by reference, so the callback must run while the caller's string lives. The
  // open succeeds only when the screen is a ContractScreen and ViewContract accepts the worker.
  return screens.OpenScreen(screen_id::kContract, OpenOptions::Prepared([&worker](Screen& s) {
    auto* contract = qobject_cast<ContractScreen*>(&s);
    return contract && contract->ViewContract(worker);
  }));
}

}  // namespace tb
