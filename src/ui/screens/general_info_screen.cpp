#include "ui/screens/general_info_screen.h"

#include <QComboBox>
#include <QListWidget>

#include "data/promotion.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"

namespace tb {

GeneralInfoScreen::GeneralInfoScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kGeneralInfo) {
  title_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("General Info"));
  title_->setFont(Verdana(24));
  title_->setAlignment(Qt::AlignCenter);
  PlaceTw(title_, 885, 220, 13455, 635);
  side_ = MakeLabel(this, QStringLiteral("SideLabel"));
  side_->setWordWrap(true);
  side_->setFont(Verdana(11.25));
  PlaceTw(side_, 15240, 1620, 3600, 3000);

  auto button = [this](const char* name, const QString& text, int left, int top, int width, int height) {
    auto* b = new ClickLabel(QString::fromLatin1(name), text, this);
    b->setFont(Verdana(12));
    b->setFrameShape(QFrame::Box);
    PlaceTw(b, left, top, width, height);
    return b;
  };
  infoTab_ = button("Label3", QStringLiteral("Information"), 885, 1020, 4400, 480);
  rankingsTab_ = button("Label5", QStringLiteral("Rankings"), 5410, 1020, 4400, 480);
  recordsTab_ = button("Label6", QStringLiteral("Records"), 9935, 1020, 4400, 480);
  backButton_ = button("Label2", QStringLiteral("HOME"), 15240, 9240, 3600, 540);
  tabNote_ = MakeLabel(this, QStringLiteral("TabNote"));
  tabNote_->setAlignment(Qt::AlignCenter);
  tabNote_->setWordWrap(true);
  tabNote_->setFont(Verdana(12));
  PlaceTw(tabNote_, 885, 3000, 13455, 1500);
  tabNote_->hide();
  connect(infoTab_, &ClickLabel::clicked, this, [this] { showgeneralinfo(); });
  connect(rankingsTab_, &ClickLabel::clicked, this, [this] { ShowTab(rankingsTab_); });
  connect(recordsTab_, &ClickLabel::clicked, this, [this] { ShowTab(recordsTab_); });
  connect(backButton_, &ClickLabel::clicked, this, &GeneralInfoScreen::BackClicked);

  for (int k = 0; k < 16; ++k) {
    const auto i = static_cast<std::size_t>(k);
    headings_[i] = MakeLabel(this, QStringLiteral("heading%1").arg(k + 1));
    headings_[i]->setFont(Verdana(12));
    values_[i] = MakeLabel(this, QStringLiteral("info%1").arg(k + 1));
    values_[i]->setFont(Verdana(12));
    // Placed and shown by the information tab; until then they would sit in the top corner.
    headings_[i]->hide();
    values_[i]->hide();
  }
  for (int e = 0; e < 10; ++e) {
    edits_[static_cast<std::size_t>(e)] = button(QStringLiteral("edit%1").arg(e + 1).toLatin1().constData(),
                                                 QStringLiteral("Edit"), 13605, 0, 735, 400);
  }

  combo1_ = new QComboBox(this);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->addItems({QStringLiteral("Show Tag Teams"), QStringLiteral("Show Stables")});
  PlaceTw(combo1_, 885, 1620, 4400, 420);
  connect(combo1_, &QComboBox::activated, this, [this] { Combo1Click(); });
  teams_ = new QListWidget(this);
  teams_->setObjectName(QStringLiteral("teamnames"));
  PlaceTw(teams_, 885, 2200, 4400, 6000);
  connect(teams_, &QListWidget::currentRowChanged, this, [this] { ShowMembers(); });
  members_ = new QListWidget(this);
  members_->setObjectName(QStringLiteral("TeamMembersList"));
  PlaceTw(members_, 5600, 2200, 4400, 6000);
  const char* names[] = {"button1", "button2", "button3", "button4"};
  const QString captions[] = {QStringLiteral("Add New Member"), QStringLiteral("Remove Member"),
                              QStringLiteral("Delete Tag Team"), QStringLiteral("Rename Tag Team")};
  for (int b = 0; b < 4; ++b) {
    teamButtons_[static_cast<std::size_t>(b)] = button(names[b], captions[b], 10300, 2200 + 600 * b, 4040, 480);
    // Team changes are made on this screen's own actions, which are not part of this view yet.
    teamButtons_[static_cast<std::size_t>(b)]->setEnabled(false);
  }
}

bool GeneralInfoScreen::OnOpen() {
  const GeneralInfoMode mode = GeneralInfoModeOf(Stored(RequestedMode()));
  if (mode.view == InfoView::Teams) {
    SetReturn(mode.back);
    SetupTeamsScreen();
    combo1_->setCurrentIndex(0);
    Combo1Click();
    if (teams_->count() > FirstTeamRow(back_)) teams_->setCurrentRow(FirstTeamRow(back_));
    return true;
  }
  if (auto b = PlayerRecord(ctx_.game)) title_->setText(Qs(At(ctx_.game.promotions, *b + prom::Name)));
  showgeneralinfo();
  if (mode.view == InfoView::Records) ShowTab(recordsTab_);
  else if (mode.view == InfoView::Rankings) ShowTab(rankingsTab_);
  return true;
}

void GeneralInfoScreen::showgeneralinfo() {
  SetActive(infoTab_, true);
  SetActive(rankingsTab_, false);
  SetActive(recordsTab_, false);
  for (auto* t : {infoTab_, rankingsTab_, recordsTab_, backButton_}) {
    t->setEnabled(true);
    t->show();
  }
  SetReturn(InfoReturn::Home);
  tabNote_->hide();
  combo1_->hide();
  teams_->hide();
  members_->hide();
  for (auto* b : teamButtons_) b->hide();

  const GeneralInfo info = tb::showgeneralinfo(ctx_.game);
  for (std::size_t k = 0; k < 16; ++k) {
    const InfoRow& r = info.rows[k];
    headings_[k]->setText(Qs(r.heading));
    values_[k]->setText(Qs(r.value));
    PlaceTw(headings_[k], 885, r.top, 4455, 420);
    PlaceTw(values_[k], 5503, r.top, 9555 - 2000, 420);
    headings_[k]->setVisible(r.shown);
    values_[k]->setVisible(r.shown);
  }
  for (std::size_t e = 0; e < 10; ++e) {
    MoveTw(edits_[e], 13605, info.editTops[e]);
    edits_[e]->setVisible(info.found && info.edits[e]);
  }
}

void GeneralInfoScreen::ShowTab(ClickLabel* tab) {
  SetActive(infoTab_, tab == infoTab_);
  SetActive(rankingsTab_, tab == rankingsTab_);
  SetActive(recordsTab_, tab == recordsTab_);
  for (auto* l : headings_) l->hide();
  for (auto* l : values_) l->hide();
  for (auto* e : edits_) e->hide();
  tabNote_->setText(QStringLiteral("No Data Available Yet"));
  tabNote_->show();
}

void GeneralInfoScreen::SetupTeamsScreen() {
  title_->setText(QStringLiteral("Tag Teams & Stables"));
  for (QWidget* w : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(teams_), static_cast<QWidget*>(members_),
                     static_cast<QWidget*>(backButton_)})
    w->show();
  for (auto* b : teamButtons_) b->show();
  for (auto* l : headings_) l->hide();
  for (auto* l : values_) l->hide();
  for (auto* e : edits_) e->hide();
  for (auto* t : {infoTab_, rankingsTab_, recordsTab_}) t->hide();
  tabNote_->hide();
}

void GeneralInfoScreen::Combo1Click() {
  const bool stables = combo1_->currentIndex() == 1;
  teamButtons_[2]->setText(stables ? QStringLiteral("Delete Stable") : QStringLiteral("Delete Tag Team"));
  teamButtons_[3]->setText(stables ? QStringLiteral("Rename Stable") : QStringLiteral("Rename Tag Team"));
  teams_->blockSignals(true);
  teams_->clear();
  for (const auto& e : TeamListEntries(ctx_.game, stables, back_)) teams_->addItem(Qs(e));
  // While booking the first team is shown at once.
  const int first = FirstTeamRow(back_);
  teams_->setCurrentRow(back_ == InfoReturn::Booking && teams_->count() > first ? first : 0);
  teams_->blockSignals(false);
  ShowMembers();
}

void GeneralInfoScreen::SetReturn(InfoReturn back) {
  back_ = back;
  backButton_->setText(Qs(InfoReturnCaption(back)));
}

void GeneralInfoScreen::ShowMembers() {
  members_->clear();
  if (teams_->currentRow() < FirstTeamRow(back_) || !teams_->currentItem()) return;
  const bool stables = combo1_->currentIndex() == 1;
  for (const auto& m : TeamMembers(ctx_.game, stables, Stored(teams_->currentItem()->text()))) members_->addItem(Qs(m));
}

void GeneralInfoScreen::BackClicked() {
  switch (back_) {
    case InfoReturn::Home: screens_.ReturnToHomeScreen(HomeReturn::Standard); return;
    case InfoReturn::Booking: screens_.ShowScreen(screen_id::kBooking); return;
    case InfoReturn::Profile: screens_.ShowScreen(screen_id::kProfile); return;
  }
}

}  // namespace tb
