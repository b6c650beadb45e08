/*
 * Builds the general-info screen as a Qt form. Its three tabbed views, information, records and
 * rankings, share sixteen heading/value label pairs and a rankings grid. A separate teams view
 * handles tag teams and stables through teams_, and RefreshTeams repaints it after every action.
 * OnOpen reads the requested mode to pick the view. One set of edit-panel widgets serves two
 * purposes: in the information view, EditClicked fills panel_ and PanelOk commits it; in the teams
 * view, the same widgets become the naming panel, which is why PanelOk and PanelCancel branch on
 * view_. filling_ stops list signals from feeding back while RefreshTeams refills the lists.
 */
#include "ui/screens/general_info_screen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "data/promotion.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"
#include "world/rankings.h"

namespace tb {

namespace {

// Top of 1-based row k, 500 apart: RowTop(1) = 1620 and RowTop(3) = 2620.
constexpr int RowTop(int k) { return 1620 + 500 * (k - 1); }
// Height of one rankings row and of the grid's header, so the visible height is a whole number of
// rows.
constexpr int kRankRowTw = 300;
// The teams view: the member list's rectangle, where the candidates and the naming panel stand.
constexpr int kMembersLeft = 5600, kMembersTop = 2200, kMembersWidth = 4400, kMembersHeight = 6000;

// Replaces the entries and then selects index; an index of -1 leaves nothing chosen.
void Fill(QComboBox* combo, const std::vector<std::string>& entries, int index) {
  combo->clear();
  for (const auto& e : entries) combo->addItem(Qs(e));
  combo->setCurrentIndex(index);
}

}  // namespace

// The edit panel is built before HidePanel runs, since HidePanel hides its widgets. The teams
// widgets start hidden and appear only through SetupTeamsScreen.
GeneralInfoScreen::GeneralInfoScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kGeneralInfo) {
  BuildTabs();
  BuildInfoRows();
  BuildRankings();
  BuildEditPanel();
  BuildTeams();
  HidePanel();
  for (QWidget* w : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(teamnames_),
                     static_cast<QWidget*>(members_), static_cast<QWidget*>(addMembers_)})
    w->hide();
  for (auto* b : teamButtons_) b->hide();
}

// The title, the side text, the three tabs and the back button.
void GeneralInfoScreen::BuildTabs() {
  title_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("General Info"));
  title_->setFont(Verdana(24));
  title_->setAlignment(Qt::AlignCenter);
  PlaceTw(title_, 885, 220, 13455, 635);
  side_ = MakeLabel(this, QStringLiteral("SideLabel"));
  side_->setWordWrap(true);
  side_->setFont(Verdana(11.25));
  PlaceTw(side_, 15240, 1620, 3600, 3000);

  infoTab_ = MakeButton(this, QStringLiteral("Label3"), QStringLiteral("Information"), 12, 885, 1020, 4400, 480);
  rankingsTab_ = MakeButton(this, QStringLiteral("Label5"), QStringLiteral("Rankings"), 12, 5410, 1020, 4400, 480);
  recordsTab_ = MakeButton(this, QStringLiteral("Label6"), QStringLiteral("Records"), 12, 9935, 1020, 4400, 480);
  backButton_ = MakeButton(this, QStringLiteral("Label2"), QStringLiteral("HOME"), 12, 15240, 9240, 3600, 540);
  connect(infoTab_, &ClickLabel::clicked, this, [this] { ShowInformation(); });
  connect(rankingsTab_, &ClickLabel::clicked, this, [this] { ShowRankings(); });
  connect(recordsTab_, &ClickLabel::clicked, this, [this] { ShowRecords(); });
  connect(backButton_, &ClickLabel::clicked, this, &GeneralInfoScreen::BackClicked);
}

// The sixteen heading/value rows of the information and records views, and their edit buttons.
void GeneralInfoScreen::BuildInfoRows() {
  for (int k = 0; k < 16; ++k) {
    const auto i = static_cast<std::size_t>(k);
    headings_[i] = MakeLabel(this, QStringLiteral("heading%1").arg(k + 1));
    headings_[i]->setFont(Verdana(12));
    values_[i] = MakeLabel(this, QStringLiteral("info%1").arg(k + 1));
    values_[i]->setFont(Verdana(12));
    // Placed and shown by the tabs; until then they would sit in the top corner.
    headings_[i]->hide();
    values_[i]->hide();
  }
  // The ten edit buttons start at top 0; ShowInformation moves each one to its row. The lambda
  // passes a 1-based edit number.
  for (int e = 0; e < 10; ++e) {
    edits_[static_cast<std::size_t>(e)] =
        MakeButton(this, QStringLiteral("edit%1").arg(e + 1), QStringLiteral("Edit"), 12, 13605, 0, 735, 400);
    connect(edits_[static_cast<std::size_t>(e)], &ClickLabel::clicked, this, [this, e] { EditClicked(e + 1); });
  }
}

// The rankings grid.
void GeneralInfoScreen::BuildRankings() {
  // The grid is placed at its maximum height here; ShowRankings shrinks it to the rows it shows.
  grid_ = new WheelGrid(QStringLiteral("MSFlexGrid2"), 2, this);
  grid_->setHorizontalHeaderLabels({QStringLiteral("Pos"), QStringLiteral("Promotion")});
  grid_->horizontalHeader()->setFixedHeight(Tw(kRankRowTw));
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->verticalHeader()->setDefaultSectionSize(Tw(kRankRowTw));
  grid_->setColumnWidth(0, Tw(1500));
  grid_->setFont(Verdana(10, false));
  PlaceTw(grid_, 885, 1620, 13455, kRankRowTw * kRankingGridMaxRows);
  grid_->hide();
}

// The edit panel: over the information rows, or over the member list when it names a team.
void GeneralInfoScreen::BuildEditPanel() {
  editBg_ = MakeLabel(this, QStringLiteral("EditInfoBG"));
  // Filling the background lets the panel cover the rows beneath it rather than show through.
  editBg_->setAutoFillBackground(true);
  infoLabel1_ = MakeLabel(this, QStringLiteral("InfoLabel1"));
  infoLabel2_ = MakeLabel(this, QStringLiteral("infolabel2"));
  infoLabel3_ = MakeLabel(this, QStringLiteral("infolabel3"));
  for (QLabel* l : {infoLabel1_, infoLabel2_, infoLabel3_}) {
    l->setFont(Verdana(12));
    l->setWordWrap(true);
  }
  infoText1_ = new QLineEdit(this);
  infoText1_->setObjectName(QStringLiteral("InfoText1"));
  infoText1_->setFont(Verdana(11.25, false));
  infoCombo1_ = MakeChoiceList(this, QStringLiteral("InfoCombo1"), Verdana(11.25, false));
  infoCombo2_ = MakeChoiceList(this, QStringLiteral("InfoCombo2"), Verdana(11.25, false));
  infoOk_ = MakeButton(this, QStringLiteral("InfoButton1"), QStringLiteral("OK"), 12, 2985, 7070, 4575, 450);
  infoCancel_ = MakeButton(this, QStringLiteral("InfoButton2"), QStringLiteral("Cancel"), 12, 7663, 7070, 4575, 450);
  // This caption is replaced from the panel's thirdButton text whenever ShowPanel runs.
  infoThird_ =
      MakeButton(this, QStringLiteral("InfoButton3"), QString::fromLatin1(kNoPowerFigure), 12, 2985, 7720, 9250, 450);
  connect(infoOk_, &ClickLabel::clicked, this, &GeneralInfoScreen::PanelOk);
  connect(infoCancel_, &ClickLabel::clicked, this, &GeneralInfoScreen::PanelCancel);
  connect(infoThird_, &ClickLabel::clicked, this, &GeneralInfoScreen::PanelThird);
  // Pressing Enter in the text box counts as OK, in both the edit and the naming uses.
  connect(infoText1_, &QLineEdit::returnPressed, this, &GeneralInfoScreen::PanelOk);
}

// The tag teams and stables view: the kind, the teams, their members and the team buttons.
void GeneralInfoScreen::BuildTeams() {
  combo1_ = MakeChoiceList(this, QStringLiteral("Combo1"), font());
  combo1_->addItems({QStringLiteral("Show Tag Teams"), QStringLiteral("Show Stables")});
  PlaceTw(combo1_, 885, 1620, 4400, 420);
  connect(combo1_, &QComboBox::activated, this, [this] { Combo1Click(); });
  teamnames_ = new QListWidget(this);
  teamnames_->setObjectName(QStringLiteral("teamnames"));
  PlaceTw(teamnames_, 885, kMembersTop, 4400, kMembersHeight);
  // clear() and setCurrentRow in RefreshTeams emit currentRowChanged. The filling_ check stops
  // those emissions from choosing a team and re-entering RefreshTeams.
  connect(teamnames_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    teams_.ChooseTeam(ctx_.game, row);
    RefreshTeams();
  });
  members_ = new QListWidget(this);
  members_->setObjectName(QStringLiteral("TeamMembersList"));
  addMembers_ = new QListWidget(this);
  addMembers_->setObjectName(QStringLiteral("AddMembersList"));
  // Both lists share the member rectangle, and RefreshTeams shows at most one of them depending on
  // the teams state.
  for (QListWidget* l : {members_, addMembers_}) PlaceTw(l, kMembersLeft, kMembersTop, kMembersWidth, kMembersHeight);
  connect(members_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    teams_.ChooseMember(row);
    RefreshTeams();
  });
  connect(addMembers_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    teams_.ChooseCandidate(ctx_.game, addMembers_->row(item));
    RefreshTeams();
  });
  const char* names[] = {"button1", "button2", "button3", "button4"};
  const QString captions[] = {QStringLiteral("Add New Member"), QStringLiteral("Remove Member"),
                              QStringLiteral("Delete Tag Team"), QStringLiteral("Rename Tag Team")};
  // The team buttons stack 600 apart at tops 2200, 2800, 3400 and 4000.
  for (int b = 0; b < 4; ++b)
    teamButtons_[static_cast<std::size_t>(b)] =
        MakeButton(this, QString::fromLatin1(names[b]), captions[b], 12, 10300, 2200 + 600 * b, 4040, 480);
  connect(teamButtons_[0], &ClickLabel::clicked, this, [this] {
    teams_.AddNewMember(ctx_.game, ctx_.prompter);
    RefreshTeams();
  });
  connect(teamButtons_[1], &ClickLabel::clicked, this, [this] {
    teams_.RemoveMember(ctx_.game, ctx_.prompter);
    RefreshTeams();
  });
  connect(teamButtons_[2], &ClickLabel::clicked, this, [this] {
    teams_.DeleteChosenTeam(ctx_.game, ctx_.prompter);
    RefreshTeams();
  });
  connect(teamButtons_[3], &ClickLabel::clicked, this, [this] {
    teams_.StartRename();
    RefreshTeams();
  });
}

// A teams mode builds the teams view and returns early. Any other mode sets the title and opens
// the requested tab, with Information as the fallback.
bool GeneralInfoScreen::OnOpen() {
  const GeneralInfoMode mode = GeneralInfoModeOf(Stored(RequestedMode()));
  if (mode.view == InfoView::Teams) {
    SetupTeamsScreen();
    const TeamKind kind = mode.stables ? TeamKind::Stable : TeamKind::TagTeam;
    // The profile opens on its wrestler's own team.
    std::string team;
    // If the profile's wrestler is in the roster, that wrestler's team of this kind is
    // preselected; otherwise Open receives an empty name.
    if (auto w = ctx_.game.roster.Find(ctx_.roster.profileName)) team = At(TeamField(ctx_.game.roster, kind), *w);
    teams_.Open(ctx_.game, mode.back, kind, team);
    RefreshTeams();
    SetSideText(Qs(InfoSideText(InfoView::Teams, mode.back)));
    return true;
  }
  if (auto b = PlayerRecord(ctx_.game)) title_->setText(Qs(At(ctx_.game.promotions, *b + prom::Name)));
  if (mode.view == InfoView::Records) ShowRecords();
  else if (mode.view == InfoView::Rankings) ShowRankings();
  else ShowInformation();
  return true;
}

// Resets the screen to its tabbed face: marks the active tab, re-enables and shows the tabs and
// Back, and hides the panel, the teams widgets, the edit buttons and the grid. Each Show* method
// then shows its own widgets.
void GeneralInfoScreen::ShowTabs(ClickLabel* active) {
  SetActive(infoTab_, active == infoTab_);
  SetActive(rankingsTab_, active == rankingsTab_);
  SetActive(recordsTab_, active == recordsTab_);
  for (auto* t : {infoTab_, rankingsTab_, recordsTab_, backButton_}) {
    t->setEnabled(true);
    t->show();
  }
  // The general face always leads home.
  backButton_->setText(Qs(InfoReturnCaption(InfoReturn::Home)));
  HidePanel();
  combo1_->hide();
  teamnames_->hide();
  members_->hide();
  addMembers_->hide();
  for (auto* b : teamButtons_) b->hide();
  for (auto* e : edits_) e->hide();
  grid_->hide();
}

void GeneralInfoScreen::HideInfoRows() {
  for (auto* l : headings_) l->hide();
  for (auto* l : values_) l->hide();
}

// The row positions come from the model's r.top, and an edit button is shown only when the record
// was found and that edit is allowed.
void GeneralInfoScreen::ShowInformation() {
  view_ = InfoView::Information;
  ShowTabs(infoTab_);
  info_ = tb::showgeneralinfo(ctx_.game);
  for (std::size_t k = 0; k < 16; ++k) {
    const InfoRow& r = info_.rows[k];
    headings_[k]->setText(Qs(r.heading));
    values_[k]->setText(Qs(r.value));
    // The font is restored because ShowRecords sets some value labels to italic.
    values_[k]->setFont(Verdana(12));
    PlaceTw(headings_[k], 885, r.top, 4455, 420);
    PlaceTw(values_[k], 5503, r.top, 7555, 420);
    headings_[k]->setVisible(r.shown);
    values_[k]->setVisible(r.shown);
  }
  for (std::size_t e = 0; e < 10; ++e) {
    MoveTw(edits_[e], 13605, info_.editTops[e]);
    edits_[e]->setVisible(info_.found && info_.edits[e]);
  }
  SetSideText(Qs(InfoSideText(InfoView::Information, InfoReturn::Home)));
}

// Each record uses two label slots. Slot 2r holds its heading and value at RowTop(2r+1), and slot
// 2r+1's value label holds the italic details 500 below, with that slot's heading hidden. For
// example, record 1 uses slots 2 and 3 at tops 2620 and 3120.
void GeneralInfoScreen::ShowRecords() {
  view_ = InfoView::Records;
  ShowTabs(recordsTab_);
  const auto lines = RecordLines(ctx_.game);
  QFont details = Verdana(12, false);
  details.setItalic(true);
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const std::size_t odd = 2 * r, even = 2 * r + 1;
    const int top = RowTop(static_cast<int>(odd) + 1);
    headings_[odd]->setText(Qs(lines[r].heading));
    values_[odd]->setText(Qs(lines[r].value));
    values_[odd]->setFont(Verdana(12));
    PlaceTw(headings_[odd], 885, top, 4455, 420);
    PlaceTw(values_[odd], 5503, top, 7555, 420);
    values_[even]->setText(Qs(lines[r].details));
    values_[even]->setFont(details);
    PlaceTw(values_[even], 885, top + 500, 13455, 420);
    headings_[odd]->show();
    values_[odd]->show();
    values_[even]->show();
    headings_[even]->hide();
  }
  SetSideText(Qs(InfoSideText(InfoView::Records, InfoReturn::Home)));
}

void GeneralInfoScreen::ShowRankings() {
  view_ = InfoView::Rankings;
  ShowTabs(rankingsTab_);
  HideInfoRows();
  std::string player;
  // The player's promotion name is passed so RankingRows can mark that row, which is highlighted
  // below.
  if (auto b = PlayerRecord(ctx_.game)) player = At(ctx_.game.promotions, *b + prom::Name);
  const auto rows = RankingRows(ctx_.game, player);
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(rows.size()));
  const QColor highlight = RoleColour(ctx_.roles, ColourRole::HighlightCol);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QString texts[] = {Qs(rows[r].position), Qs(rows[r].name)};
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      // The player's row stands out; the others take the grid's own cell colour.
      if (rows[r].player) item->setBackground(highlight);
      grid_->setItem(static_cast<int>(r), c, item);
    }
  }
  const int shown = RankingGridVisibleRows(rows.size());
  // The name column takes the rest of the panel, less the scroll bar of a list that scrolls.
  const bool scrolls = static_cast<int>(rows.size()) + 1 > shown;
  grid_->setColumnWidth(1, Tw(13455) - Tw(1500) - 2 * grid_->frameWidth() -
                               (scrolls ? grid_->verticalScrollBar()->sizeHint().width() : 0));
  PlaceTw(grid_, 885, 1620, 13455, kRankRowTw * shown);
  // The fixed height adds the frame on both edges so the shown rows fit exactly.
  grid_->setFixedHeight(Tw(kRankRowTw) * shown + 2 * grid_->frameWidth());
  grid_->SetTopRow(0);
  grid_->show();
  SetSideText(Qs(InfoSideText(InfoView::Rankings, InfoReturn::Home)));
}

// Edits are ignored outside the information view or while a panel is open. When OpenInfoEdit
// yields no panel, nothing is shown.
void GeneralInfoScreen::EditClicked(int edit) {
  if (view_ != InfoView::Information || panel_) return;
  panel_ = OpenInfoEdit(ctx_.game, info_, edit, ctx_.prompter);
  if (panel_) ShowPanel();
}

// Disables the tabs and Back while the panel is up, then lays out every panel widget. The first
// combo box moves up into the text box's place when combo1InTextPlace is set.
void GeneralInfoScreen::ShowPanel() {
  const InfoEditPanel& p = *panel_;
  for (auto* t : {infoTab_, rankingsTab_, recordsTab_, backButton_}) t->setEnabled(false);
  PlaceTw(editBg_, 885, 1620, 13455, 8460);
  PlaceTw(infoLabel1_, 1785, 2280, 11655, 465);
  PlaceTw(infoText1_, 2985, 2945, 9255, 495);
  PlaceTw(infoLabel2_, 1785, 3810, 11655, 465);
  PlaceTw(infoCombo1_, 2985, p.combo1InTextPlace ? 2945 : 4475, 9255, 465);
  PlaceTw(infoLabel3_, 1785, 5340, 11655, 465);
  PlaceTw(infoCombo2_, 2985, 6005, 9255, 465);
  PlaceTw(infoOk_, 2985, 7070, 4575, 450);
  PlaceTw(infoCancel_, 7663, 7070, 4575, 450);
  PlaceTw(infoThird_, 2985, 7720, 9250, 450);
  infoLabel1_->setText(Qs(p.question1));
  infoLabel2_->setText(Qs(p.question2));
  infoLabel3_->setText(Qs(p.question3));
  infoText1_->setMaxLength(static_cast<int>(p.limit));
  infoText1_->setText(Qs(p.text));
  // Selecting the whole text makes typing replace the current value.
  infoText1_->selectAll();
  Fill(infoCombo1_, p.combo1, p.combo1Index);
  Fill(infoCombo2_, p.combo2, p.combo2Index);
  infoThird_->setText(Qs(p.thirdButton));
  editBg_->show();
  // Raising after showing puts the panel above the info rows and edit buttons created earlier.
  editBg_->raise();
  for (QWidget* w : {static_cast<QWidget*>(infoLabel1_), static_cast<QWidget*>(infoOk_),
                     static_cast<QWidget*>(infoCancel_)}) {
    w->show();
    w->raise();
  }
  // Widgets that depend on the panel: the second question label needs both its combo box and a
  // non-empty question, and the third button needs a caption.
  const std::pair<QWidget*, bool> optional[] = {{infoText1_, p.textShown},          {infoLabel2_, p.combo1Shown && !p.question2.empty()},
                                                {infoCombo1_, p.combo1Shown},       {infoLabel3_, p.combo2Shown},
                                                {infoCombo2_, p.combo2Shown},       {infoThird_, !p.thirdButton.empty()}};
  for (auto [w, shown] : optional) {
    w->setVisible(shown);
    w->raise();
  }
  if (p.textShown) infoText1_->setFocus();
}

// Clearing panel_ here lets EditClicked open a new panel, and it makes PanelOk and PanelThird
// ignore clicks in the information view.
void GeneralInfoScreen::HidePanel() {
  panel_.reset();
  for (QWidget* w : {static_cast<QWidget*>(editBg_), static_cast<QWidget*>(infoLabel1_),
                     static_cast<QWidget*>(infoLabel2_), static_cast<QWidget*>(infoLabel3_),
                     static_cast<QWidget*>(infoText1_), static_cast<QWidget*>(infoCombo1_),
                     static_cast<QWidget*>(infoCombo2_), static_cast<QWidget*>(infoOk_),
                     static_cast<QWidget*>(infoCancel_), static_cast<QWidget*>(infoThird_)})
    w->hide();
}

// In the teams view, only the typed name is used. Otherwise the widget values are copied into
// panel_ before the commit. A successful commit reruns ShowInformation, whose ShowTabs closes the
// panel; a failed one leaves the panel open for another try.
void GeneralInfoScreen::PanelOk() {
  if (view_ == InfoView::Teams) {
    teams_.NamingOk(ctx_.game, ctx_.prompter, Stored(infoText1_->text()));
    RefreshTeams();
    return;
  }
  if (!panel_) return;
  panel_->text = Stored(infoText1_->text());
  panel_->combo1Index = infoCombo1_->currentIndex();
  panel_->combo2Index = infoCombo2_->currentIndex();
  if (CommitInfoEdit(ctx_.game, ctx_.prompter, *panel_)) ShowInformation();
}

// Outside the teams view, Cancel only closes the panel and re-enables the tabs and Back; nothing
// is written.
void GeneralInfoScreen::PanelCancel() {
  if (view_ == InfoView::Teams) {
    teams_.NamingCancel(ctx_.game);
    RefreshTeams();
    return;
  }
  HidePanel();
  for (auto* t : {infoTab_, rankingsTab_, recordsTab_, backButton_}) t->setEnabled(true);
}

// Gives up the post that the open panel is about, then redraws the information, which also closes
// the panel.
void GeneralInfoScreen::PanelThird() {
  if (!panel_ || view_ != InfoView::Information) return;
  GiveUpInfoPost(ctx_.game, panel_->kind);
  ShowInformation();
}

// Puts the screen into its teams face. The tabs are hidden, and Back stays as the only way out,
// with its caption set by RefreshTeams.
void GeneralInfoScreen::SetupTeamsScreen() {
  view_ = InfoView::Teams;
  title_->setText(QStringLiteral("Tag Teams & Stables"));
  HidePanel();
  for (QWidget* w : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(teamnames_), static_cast<QWidget*>(members_),
                     static_cast<QWidget*>(backButton_)})
    w->show();
  for (auto* b : teamButtons_) b->show();
  HideInfoRows();
  for (auto* e : edits_) e->hide();
  for (auto* t : {infoTab_, rankingsTab_, recordsTab_}) t->hide();
  grid_->hide();
}

// Index 1 of the kind box is "Show Stables".
void GeneralInfoScreen::Combo1Click() {
  teams_.ChooseKind(ctx_.game, combo1_->currentIndex() == 1 ? TeamKind::Stable : TeamKind::TagTeam);
  RefreshTeams();
}

// Works in two steps. It refills the lists under filling_, then sets visibility and enabled states
// from teams_. A chosen row of -1 leaves a list with no selection.
void GeneralInfoScreen::RefreshTeams() {
  filling_ = true;
  const bool stables = teams_.Kind() == TeamKind::Stable;
  combo1_->setCurrentIndex(stables ? 1 : 0);
  teamButtons_[2]->setText(Qs(teams_.DeleteCaption()));
  teamButtons_[3]->setText(Qs(teams_.RenameCaption()));
  teamnames_->clear();
  for (const auto& e : teams_.TeamList()) teamnames_->addItem(Qs(e));
  teamnames_->setCurrentRow(teams_.ChosenTeam());
  members_->clear();
  for (const auto& m : teams_.Members()) members_->addItem(Qs(m));
  members_->setCurrentRow(teams_.ChosenMember());
  addMembers_->clear();
  for (const auto& c : teams_.Candidates()) addMembers_->addItem(Qs(c));
  filling_ = false;

  const TeamsState state = teams_.State();
  members_->setVisible(state == TeamsState::Browsing);
  addMembers_->setVisible(state == TeamsState::ChoosingMember);
  for (std::size_t b = 0; b < 4; ++b) teamButtons_[b]->setEnabled(teams_.Buttons()[b]);
  const bool lists = teams_.ListsEnabled();
  combo1_->setEnabled(lists);
  teamnames_->setEnabled(lists);
  backButton_->setEnabled(lists);
  // The caption names where Back leads (home, booking or the profile), as teams_ decides.
  backButton_->setText(Qs(InfoReturnCaption(teams_.Back())));

  // The naming panel over the member list.
  const bool naming = state == TeamsState::Naming;
  // The naming panel is laid out and its text cleared only on entering the naming state. While it
  // stays visible, later refreshes keep the typed text.
  if (naming && !editBg_->isVisible()) {
    PlaceTw(editBg_, kMembersLeft, kMembersTop, kMembersWidth, kMembersHeight);
    PlaceTw(infoLabel1_, kMembersLeft + 200, kMembersTop + 200, kMembersWidth - 400, 900);
    PlaceTw(infoText1_, kMembersLeft + 200, kMembersTop + 1200, kMembersWidth - 400, 495);
    PlaceTw(infoOk_, kMembersLeft + 200, kMembersTop + 1900, kMembersWidth - 400, 450);
    PlaceTw(infoCancel_, kMembersLeft + 200, kMembersTop + 2450, kMembersWidth - 400, 450);
    infoText1_->setMaxLength(static_cast<int>(kTeamNameLimit));
    infoText1_->clear();
    for (QWidget* w : {static_cast<QWidget*>(editBg_), static_cast<QWidget*>(infoLabel1_),
                       static_cast<QWidget*>(infoText1_), static_cast<QWidget*>(infoOk_),
                       static_cast<QWidget*>(infoCancel_)}) {
      w->show();
      w->raise();
    }
    infoText1_->setFocus();
  } else if (!naming) {
    HidePanel();
  }
  infoLabel1_->setText(Qs(teams_.NamingQuestion()));
}

// In the tabbed views, Back goes home unless an edit panel is open. In the teams view, it works
// only while teams_ allows the lists, and it leads wherever teams_.Back() says.
void GeneralInfoScreen::BackClicked() {
  if (view_ != InfoView::Teams) {
    if (!panel_) screens_.ReturnToHomeScreen(HomeReturn::Standard);
    return;
  }
  if (!teams_.ListsEnabled()) return;
  switch (teams_.Back()) {
    case InfoReturn::Home: screens_.ReturnToHomeScreen(HomeReturn::Standard); return;
    case InfoReturn::Booking: screens_.ShowScreen(screen_id::kBooking); return;
    // The profile reads the wrestler's teams again when it is shown.
    case InfoReturn::Profile: screens_.ShowScreen(screen_id::kProfile); return;
  }
}

}  // namespace tb
