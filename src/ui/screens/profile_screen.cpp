/*
 * Shows one worker's profile: name, title line, picture, description, win/loss record and eighteen
 * caption/value rows. It adds choice lists for role, brand and manager, x buttons that clear a tag
 * team or stable, an information editor and alter-ego buttons. ProfileModel holds every value and
 * the view state: which choice list is open, whether the editor is up and what may be changed.
 * Each handler calls a model method and then Draw, which rebuilds text, visibility and enabled
 * state from the model. ReadEditor copies the editor's fields into model_.edit before any model
 * call that uses them, DrawEditor fills them back, and a timer cycles the title line while the
 * model asks for it.
 */
#include "ui/screens/profile_screen.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <algorithm>

#include "data/maindata.h"
#include "data/roster.h"
#include "ui/style/stylesheet.h"
#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"
#include "ui/screens/contract_screen.h"
#include "ui/screens/roster_screen.h"

namespace tb {

namespace {

// Rows step 520 down from 4000 with cells 435 high, leaving 85 between them.
constexpr int kRowsTop = 4000, kRowStep = 520, kRowHeight = 435;
constexpr int kCaptionWidth = 1950, kValueWidth = 2400;
// Row k of BuildRows goes to column k / 6 and line k % 6.
constexpr int kColumnLefts[3] = {885, 5435, 9985};
// The value cells' text; a choice list opened over a cell keeps it, so that an entry the cell
// shows whole ("Lower Card Worker") shows whole in the list's field too.
constexpr double kValuePoints = 9.75;

QLabel* Framed(QLabel* l, double points, bool bold = true) {
  l->setFont(Verdana(points, bold));
  l->setFrameShape(QFrame::Box);
  return l;
}

// Choice lists start hidden. Draw shows the one the model has open, and the editor's lists while
// the editor is up.
QComboBox* Combo(QWidget* parent, const char* name, double points = 11.25) {
  QComboBox* c = MakeChoiceList(parent, QString::fromLatin1(name), Verdana(points, false));
  c->hide();
  return c;
}

// Joins the maindata images folder, the People subfolder and the file name. Callers pass the
// result through ctx_.folder.Resolve before loading it.
std::string PicturePath(const Game& g, const std::string& file) {
  return At(g.maindata, md::ImagesFolder) + "People\\" + file;
}

}  // namespace

// Mouse tracking lets mouseMoveEvent see plain moves over the screen, which hide the x buttons.
// BuildChoices must follow BuildRows, because it reads the cells BuildRows creates and places.
ProfileScreen::ProfileScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kProfile) {
  setMouseTracking(true);
  BuildHeading();
  BuildRows();
  BuildChoices();
  BuildButtons();
  BuildEditor();
  // Every 2500 ms TickTitles advances the model's title line. The timer starts only in OnOpen, and
  // only when the model asks for it.
  timer_.setInterval(2500);
  connect(&timer_, &QTimer::timeout, this, &ProfileScreen::TickTitles);
  Draw();
}

// The name, the title line, the picture, the description and the win/loss record.
void ProfileScreen::BuildHeading() {
  heading_ = MakeLabel(this, QStringLiteral("wrestlername"));
  heading_->setFont(Verdana(20.25));
  heading_->setAlignment(Qt::AlignCenter);
  heading_->setFrameShape(QFrame::Box);
  PlaceTw(heading_, 885, 220, 13455, 635);
  titleLine_ = MakeLabel(this, QStringLiteral("titleholding"));
  titleLine_->setFont(Verdana(12));
  titleLine_->setAlignment(Qt::AlignCenter);
  PlaceTw(titleLine_, 885, 900, 13455, 400);
  picture_ = MakeLabel(this, QStringLiteral("ProfilePic"));
  picture_->setScaledContents(true);
  picture_->setFrameShape(QFrame::Box);
  PlaceTw(picture_, 885, 1380, 2475, 2475);
  description_ = new QPlainTextEdit(this);
  description_->setObjectName(QStringLiteral("DescriptionText"));
  description_->setReadOnly(true);
  description_->setTextInteractionFlags(Qt::NoTextInteraction);  // no caret in the read-only box
  description_->setFont(Verdana(11.25, false));
  auto header = [this](const char* name, const QString& text, int left) {
    QLabel* l = MakeLabel(this, QString::fromLatin1(name), text);
    l->setFont(Verdana(12));
    l->setAlignment(Qt::AlignCenter);
    PlaceTw(l, left, 3330, 1500, 435);
    return l;
  };
  header("winsheader", QStringLiteral("Wins"), 3480);
  wins_ = MakeLabel(this, QStringLiteral("wins"));
  wins_->setFont(Verdana(12));
  PlaceTw(wins_, 5040, 3330, 1000, 435);
  header("lossesheader", QStringLiteral("Losses"), 6200);
  losses_ = MakeLabel(this, QStringLiteral("losses"));
  losses_->setFont(Verdana(12));
  PlaceTw(losses_, 7760, 3330, 1000, 435);
}

// The eighteen caption/value rows, three columns of six.
void ProfileScreen::BuildRows() {
  // field points at the model string that Draw shows in that value cell. click marks the rows
  // whose value cell becomes a ClickLabel.
  struct Spec { const char* caption; const char* captionText; const char* value; std::string ProfileModel::*field; bool click; };
  const Spec specs[18] = {
      {"Label1", "Draw Value", "pop", &ProfileModel::pop, false},
      {"Label3", "In-Ring Ability", "ent", &ProfileModel::ent, false},
      {"Label5", "Mic Skills", "micskills", &ProfileModel::micskills, false},
      {"Label7", "Charisma", "charisma", &ProfileModel::charisma, false},
      {"Label4", "Hardcore", "hardcore", &ProfileModel::hardcore, false},
      {"Label2", "Condition", "cond", &ProfileModel::cond, false},
      {"Label14", "Face/Heel", "faceheel", &ProfileModel::faceheel, false},
      {"Label8", "Weight", "weight", &ProfileModel::weight, false},
      {"Label9", "Gender", "gender", &ProfileModel::gender, false},
      {"Label11", "Ring Style", "ringstyle", &ProfileModel::ringstyle, false},
      {"Label20", "Morale", "morale", &ProfileModel::morale, false},
      {"Label21", "Momentum", "momentum", &ProfileModel::momentum, false},
      {"Label12", "Role", "role", &ProfileModel::role, true},
      {"Label16", "Tag Team", "tagteam", &ProfileModel::tagteam, true},
      {"Label10", "Stable", "faction", &ProfileModel::stable, true},
      {"Label18", "Manager", "manager", &ProfileModel::manager, true},
      {"Label13", "Brand", "brand", &ProfileModel::brand, true},
      {"Label15", "Status", "status", &ProfileModel::status, false},
  };
  for (int k = 0; k < 18; ++k) {
    const Spec& s = specs[k];
    const int left = kColumnLefts[k / 6], top = kRowsTop + kRowStep * (k % 6);
    QLabel* caption = Framed(MakeLabel(this, QString::fromLatin1(s.caption), QString::fromLatin1(s.captionText)), 11.25);
    PlaceTw(caption, left, top, kCaptionWidth, kRowHeight);
    QLabel* value = s.click ? new ClickLabel(QString::fromLatin1(s.value), QString(), this)
                            : MakeLabel(this, QString::fromLatin1(s.value));
    Framed(value, kValuePoints, false);
    PlaceTw(value, left + kCaptionWidth, top, kValueWidth, kRowHeight);
    rows_.push_back({caption, value, s.field});
  }
  // The clickable cells are found again by object name, so each value name above must stay unique.
  // The stable's cell is named faction.
  auto clickable = [this](const char* name) { return findChild<ClickLabel*>(QString::fromLatin1(name)); };
  role_ = clickable("role"), tagteam_ = clickable("tagteam"), stable_ = clickable("faction");
  manager_ = clickable("manager"), brand_ = clickable("brand");
  status_ = findChild<QLabel*>(QStringLiteral("status"));
  // Status may wrap, and Draw grows its height to fit.
  status_->setWordWrap(true);
}

// The choices over the clickable rows: role, brand and manager lists, and the "x" that clears a
// tag team or a stable.
void ProfileScreen::BuildChoices() {
  roleCombo_ = Combo(this, "Combo1", kValuePoints);
  for (const char* w : kRoleWords) roleCombo_->addItem(QString::fromLatin1(w));
  managerCombo_ = Combo(this, "managercombo", kValuePoints);
  brandCombo_ = Combo(this, "brandcombo", kValuePoints);
  // Each list sits exactly over its cell: x() and y() are in pixels, and multiplying by 15 gives
  // them back in PlaceTw's units.
  PlaceTw(roleCombo_, role_->x() * 15, role_->y() * 15, kValueWidth, kRowHeight);
  PlaceTw(managerCombo_, manager_->x() * 15, manager_->y() * 15, kValueWidth, kRowHeight);
  PlaceTw(brandCombo_, brand_->x() * 15, brand_->y() * 15, kValueWidth, kRowHeight);
  connect(role_, &ClickLabel::clicked, this, [this] {
    // When the model will not open the choice, nothing changes. Otherwise the list is set to the
    // model's current role before Draw swaps the cell for it.
    if (!model_.OpenRoleChoice()) return;
    filling_ = true;
    roleCombo_->setCurrentIndex(model_.RoleSelection());
    filling_ = false;
    Draw();
  });
  connect(roleCombo_, &QComboBox::activated, this, [this](int index) {
    model_.ChooseRole(ctx_.game, index);
    Draw();
  });
  connect(brand_, &ClickLabel::clicked, this, [this] {
    if (!model_.OpenBrandChoice()) return;
    filling_ = true;
    brandCombo_->clear();
    for (const auto& e : model_.BrandEntries()) brandCombo_->addItem(Qs(e));
    brandCombo_->setCurrentIndex(model_.BrandSelection());
    filling_ = false;
    Draw();
  });
  // An index outside the model's entries chooses nothing, but the redraw still runs.
  connect(brandCombo_, &QComboBox::activated, this, [this](int index) {
    const auto& entries = model_.BrandEntries();
    if (index >= 0 && index < static_cast<int>(entries.size())) model_.ChooseBrand(ctx_.game, entries[static_cast<std::size_t>(index)]);
    Draw();
  });
  connect(manager_, &ClickLabel::clicked, this, [this] {
    if (!model_.OpenManagerChoice(ctx_.game)) return;
    filling_ = true;
    managerCombo_->clear();
    for (const auto& e : model_.ManagerEntries()) managerCombo_->addItem(Qs(e));
    // The manager list always opens on its first entry.
    managerCombo_->setCurrentIndex(0);
    filling_ = false;
    Draw();
  });
  connect(managerCombo_, &QComboBox::activated, this, [this](int index) {
    const auto& entries = model_.ManagerEntries();
    // An index outside the entries passes an empty name to the model.
    model_.ChooseManager(ctx_.game, index >= 0 && index < static_cast<int>(entries.size())
                                        ? entries[static_cast<std::size_t>(index)] : std::string());
    Draw();
  });
  connect(tagteam_, &ClickLabel::clicked, this, [this] { OpenTeams(false); });
  connect(stable_, &ClickLabel::clicked, this, [this] { OpenTeams(true); });

  // The x sits inside the right end of its cell. Its left edge is the cell's left + 2400 - 300 and
  // its width is 270, so it stops 30 short of the cell's right edge; it is also inset 30 from the
  // top and the bottom.
  auto x = [this](const char* name, ClickLabel* row, const QString& tip) {
    auto* l = new ClickLabel(QString::fromLatin1(name), QStringLiteral("x"), this);
    l->setFont(Verdana(11.25));
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    l->setAlignment(Qt::AlignCenter);
    PlaceTw(l, row->x() * 15 + kValueWidth - 300, row->y() * 15 + 30, 270, kRowHeight - 60);
    l->hide();
    connect(row, &ClickLabel::hovered, this, [this, l, row] {
      // It appears on hover only when the row names a team or stable and changes are allowed. The
      // screen's mouseMoveEvent, OpenTeams and the editor hide it again.
      if (row->text() != QLatin1String("None") && model_.ChangesEnabled()) l->show();
    });
    return l;
  };
  tagX_ = x("TagTeamX", tagteam_, QStringLiteral("Change Tag Team to 'None'"));
  stableX_ = x("StableX", stable_, QStringLiteral("Change Stable to 'None'"));
  // Clearing goes through the prompter, and the redraw shows whatever the model decided.
  connect(tagX_, &ClickLabel::clicked, this, [this] {
    model_.ClearTagTeam(ctx_.game, ctx_.prompter);
    Draw();
  });
  connect(stableX_, &ClickLabel::clicked, this, [this] {
    model_.ClearStable(ctx_.game, ctx_.prompter);
    Draw();
  });
}

// The side help and the button column.
void ProfileScreen::BuildButtons() {
  help_ = MakeSideHelp(this, QStringLiteral("Label19"), QString());
  edit_ = MakeColumnButton(this, "Label6", QStringLiteral("Edit Info"), 14.25, 7528);
  turn_ = MakeColumnButton(this, "Label17", QStringLiteral("Turn"), 14.25, 8008);
  contract_ = MakeColumnButton(this, "Label23", QStringLiteral("View Contract"), 14.25, 8488);
  back_ = MakeColumnButton(this, "Label24", QStringLiteral("Back to Roster"), 14.25, 9838);
  connect(turn_, &ClickLabel::clicked, this, [this] {
    model_.PlanTurn(ctx_.game, ctx_.prompter);
    Draw();
  });
  connect(contract_, &ClickLabel::clicked, this, [this] {
    // The contract screen opens on this worker only while changes are allowed.
    if (model_.ChangesEnabled()) OpenContractScreen(screens_, model_.name);
  });
  connect(back_, &ClickLabel::clicked, this, &ProfileScreen::BackToRoster);
  connect(edit_, &ClickLabel::clicked, this, [this] {
    // If the model will not open the editor, nothing else happens. chosenEgo_ = -1 makes
    // DrawEditor highlight the ego matching the current name. The fields are filled before Draw
    // shows them.
    if (!model_.OpenEditor(ctx_.game, ctx_.folder)) return;
    chosenEgo_ = -1;
    DrawEditor();
    Draw();
    longName_->setFocus();
    longName_->selectAll();
  });
}

// The editor, over the rows.
void ProfileScreen::BuildEditor() {
  editBg_ = MakeLabel(this, QStringLiteral("EditInfoBG"));
  editBg_->setFrameShape(QFrame::Box);
  PlaceTw(editBg_, 885, 3900, 13455, 5700);
  editWidgets_.push_back(editBg_);
  // A limit of 0 leaves the field with no maximum length, as for Description.
  struct Field { const char* header; const char* text; const char* name; int limit; };
  const Field fields[5] = {{"EditLongNameHeader", "Long Name", "EditLongNameText", 70},
                           {"EditFullNameHeader", "Normal Name", "EditFullNameText", 50},
                           {"EditShortNameHeader", "Short Name", "EditShortNameText", 15},
                           {"EditDescHeader", "Description", "EditDescText", 0},
                           {"EditFinisherHeader", "Finisher Name", "EditFinisherText", 50}};
  QLineEdit* edits[5];
  auto editHeader = [this](const char* name, const char* text, int top) {
    QLabel* h = MakeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text));
    h->setFont(Verdana(11.25));
    PlaceTw(h, 1100, top, 2500, kRowHeight);
    editWidgets_.push_back(h);
  };
  for (int k = 0; k < 5; ++k) {
    const int top = 4080 + 560 * k;
    editHeader(fields[k].header, fields[k].text, top);
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(fields[k].name));
    e->setFont(Verdana(11.25, false));
    if (fields[k].limit > 0) e->setMaxLength(fields[k].limit);
    PlaceTw(e, 3700, top, 6400, kRowHeight);
    editWidgets_.push_back(e);
    edits[k] = e;
  }
  longName_ = edits[0], ringName_ = edits[1], shortName_ = edits[2], desc_ = edits[3], finisher_ = edits[4];
  // These fields select all their text on focus through eventFilter. The long name is selected
  // directly when the editor opens.
  for (QLineEdit* e : {ringName_, shortName_, desc_, finisher_}) e->installEventFilter(this);
  editHeader("EditFinisherTypeHeader", "Finisher Type", 4080 + 560 * 5);
  finisherType_ = Combo(this, "EditFinisherTypeCombo");
  finisherType_->addItems({QStringLiteral("Pin"), QStringLiteral("Submission"), QStringLiteral("Top Rope")});
  PlaceTw(finisherType_, 3700, 4080 + 560 * 5, 6400, kRowHeight);
  editWidgets_.push_back(finisherType_);
  editHeader("EditProfilePicHeader", "Profile Picture", 4080 + 560 * 6);
  pictureCombo_ = Combo(this, "EditProfilePicCombo");
  PlaceTw(pictureCombo_, 3700, 4080 + 560 * 6, 6400, kRowHeight);
  editWidgets_.push_back(pictureCombo_);
  // Picking a picture previews it at once. None, or a file that cannot be shown, empties the
  // preview.
  connect(pictureCombo_, &QComboBox::activated, this, [this] {
    const std::string file = Stored(pictureCombo_->currentText());
    if (file == "None" || !ShowPicture(preview_, ctx_.folder.Resolve(PicturePath(ctx_.game, file)))) preview_->clear();
  });
  preview_ = MakeLabel(this, QStringLiteral("ProfilePicEDIT"));
  preview_->setScaledContents(true);
  preview_->setFrameShape(QFrame::Box);
  PlaceTw(preview_, 10700, 4700, 2475, 2475);
  editWidgets_.push_back(preview_);
  egosHeader_ = MakeLabel(this, QStringLiteral("AlterEgosHeader"), QStringLiteral("Alter Egos"));
  egosHeader_->setFont(Verdana(11.25));
  egosHeader_->setAlignment(Qt::AlignCenter);
  PlaceTw(egosHeader_, 10700, 4080, 2475, kRowHeight);
  for (int k = 0; k < 4; ++k) {
    // Buttons 1 to 4 sit 620 apart from 10700, each 560 wide.
    auto* b = MakeButton(this, QStringLiteral("AlterEgo%1").arg(k + 1), QString::number(k + 1), 11.25, 10700 + 620 * k,
                         7300, 560, kRowHeight);
    connect(b, &ClickLabel::clicked, this, [this, k] {
      // The typed text is read into the model first, because DrawEditor refills every field from
      // model_.edit. Only the ring name is then taken from the chosen ego, and chosenEgo_ keeps
      // that button highlighted.
      ReadEditor();
      model_.ChooseAlterEgo(k);
      chosenEgo_ = k;
      ringName_->setText(Qs(model_.edit.ringName));
      DrawEditor();
    });
    egos_[static_cast<std::size_t>(k)] = b;
  }
  confirm_ =
      MakeButton(this, QStringLiteral("EditConfirm"), QStringLiteral("Confirm Changes"), 12, 1100, 8200, 4400, 525);
  cancel_ = MakeButton(this, QStringLiteral("EditCancel"), QStringLiteral("Cancel Changes"), 12, 5700, 8200, 4400, 525);
  editWidgets_.push_back(confirm_);
  editWidgets_.push_back(cancel_);
  connect(confirm_, &ClickLabel::clicked, this, [this] {
    ReadEditor();
    // When ConfirmEditor refuses, the screen is left as it is, with the typed text.
    if (!model_.ConfirmEditor(ctx_.game, ctx_.prompter)) return;
    ctx_.roster.profileName = model_.name;  // the screens that come back to the profile follow the new name
    Draw();
  });
  connect(cancel_, &ClickLabel::clicked, this, [this] {
    // Draw runs only when the model agrees to leave the editor.
    if (model_.CancelEditor(ctx_.prompter)) Draw();
  });
}

bool ProfileScreen::OnOpen() {
  // Returns false when the model cannot open the worker named in the roster's profileName.
  if (!model_.Open(ctx_.game, ctx_.folder, ctx_.roster, ctx_.roster.profileName)) return false;
  if (model_.timerRunning) timer_.start();
  // Any x left over from an earlier visit is hidden.
  tagX_->hide();
  stableX_->hide();
  Draw();
  return true;
}

void ProfileScreen::TickTitles() {
  model_.tick();
  titleLine_->setText(Qs(model_.titleLine));
}

void ProfileScreen::OnShown() {
  // Back from the teams screen: its changes show; nothing else is refilled.
  model_.RefreshTeams(ctx_.game);
  Draw();
}

bool ProfileScreen::eventFilter(QObject* watched, QEvent* event) {
  // Only focus arrivals on line edits act here, and every event still goes on to
  // Screen::eventFilter. The deferred call has the edit as its context, so Qt drops it if the edit
  // is destroyed first.
  if (event->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });  // after the click has placed the caret
  return Screen::eventFilter(watched, event);
}

void ProfileScreen::mouseMoveEvent(QMouseEvent* e) {
  // A move over the screen itself, outside its child widgets, hides both x buttons. This needs the
  // mouse tracking set in the constructor.
  tagX_->hide();
  stableX_->hide();
  Screen::mouseMoveEvent(e);
}

void ProfileScreen::OpenTeams(bool stables) {
  // Does nothing while changes are not allowed. The x buttons are hidden before the teams screen
  // opens.
  if (!model_.ChangesEnabled()) return;
  tagX_->hide();
  stableX_->hide();
  // The teams view opens on the wrestler's own tag team or stable.
  screens_.OpenScreen(screen_id::kGeneralInfo,
                      OpenOptions::Mode(stables ? QStringLiteral("ProfileStables") : QStringLiteral("ProfileTeams")));
}

void ProfileScreen::BackToRoster() {
  // Ignored while navigation is locked. The title timer stops before the roster screen takes over.
  if (!model_.NavigationEnabled()) return;
  timer_.stop();
  if (auto* roster = screens_.Get<RosterScreen>(screen_id::kRoster)) roster->BackFromProfile();
}

void ProfileScreen::ReadEditor() {
  WorkerEdit& e = model_.edit;
  e.longName = Stored(longName_->text());
  e.ringName = Stored(ringName_->text());
  e.shortName = Stored(shortName_->text());
  e.desc = Stored(desc_->text());
  e.finisher = Stored(finisher_->text());
  // With no current item, the finisher type becomes empty and the picture becomes None.
  e.finisherType = finisherType_->currentIndex() < 0 ? "" : Stored(finisherType_->currentText());
  e.picture = pictureCombo_->currentIndex() < 0 ? "None" : Stored(pictureCombo_->currentText());
}

void ProfileScreen::DrawEditor() {
  const WorkerEdit& e = model_.edit;
  filling_ = true;
  longName_->setText(Qs(e.longName));
  ringName_->setText(Qs(e.ringName));
  shortName_->setText(Qs(e.shortName));
  desc_->setText(Qs(e.desc));
  finisher_->setText(Qs(e.finisher));
  // findText gives -1 for a type not in the list, which leaves the list blank.
  finisherType_->setCurrentIndex(finisherType_->findText(Qs(e.finisherType)));
  pictureCombo_->clear();
  for (const auto& p : model_.pictures) pictureCombo_->addItem(Qs(p));
  // The match is exact and case-sensitive. A picture not in the list falls back to the first
  // entry.
  pictureCombo_->setCurrentIndex(std::max(0, pictureCombo_->findText(Qs(e.picture), Qt::MatchFixedString | Qt::MatchCaseSensitive)));
  filling_ = false;
  // The preview starts as the current profile picture, but only while that picture is shown.
  // Otherwise it is empty.
  if (!picture_->isVisible() || !ShowPicture(preview_, ctx_.folder.Resolve(PicturePath(ctx_.game, model_.picture))))
    preview_->clear();
  for (int k = 0; k < 4; ++k) {
    ClickLabel* b = egos_[static_cast<std::size_t>(k)];
    const std::string& ego = model_.alterEgos[static_cast<std::size_t>(k)];
    // An ego of "-" disables its button.
    b->setEnabled(ego != "-");
    // The highlighted ego is the one clicked, if any, and otherwise the ego equal to the worker's
    // current name.
    const bool chosen = chosenEgo_ >= 0 ? chosenEgo_ == k : ego == model_.name;
    b->setProperty(kHighlightedProperty, chosen);
    // Unpolishing and polishing make the style sheet read the changed property again.
    b->style()->unpolish(b);
    b->style()->polish(b);
  }
}

void ProfileScreen::Draw() {
  const ProfileModel& m = model_;
  heading_->setText(Qs(m.name));
  titleLine_->setText(Qs(m.titleLine));
  titleLine_->setVisible(!m.titleLine.empty());
  wins_->setText(Qs(m.wins));
  losses_->setText(Qs(m.losses));
  // Each row reads its model string through the field pointer stored in BuildRows.
  for (const Row& r : rows_) r.value->setText(Qs(m.*(r.field)));
  // A few pixels above and below the wrapped lines, as a one-line cell has.
  status_->resize(status_->width(), std::max(Tw(kRowHeight), status_->heightForWidth(status_->width()) + 6));
  // The picture shows only when the model names one and it loads.
  const bool pic = !m.picture.empty() &&
                   ShowPicture(picture_, ctx_.folder.Resolve(PicturePath(ctx_.game, m.picture)));
  picture_->setVisible(pic);
  // Beside a picture, the description starts at 3480 and is 10860 wide. It then ends at 14340, the
  // same right edge as the full-width 885 + 13455.
  PlaceTw(description_, pic ? 3480 : 885, 1380, pic ? 10860 : 13455, 1860);
  description_->setPlainText(Qs(m.description));
  help_->setText(Qs(m.help));

  const bool editor = m.View() == ProfileView::Editor;
  const ProfileChoice choice = m.Choice();
  help_->setVisible(!m.readOnly && !editor);
  role_->setVisible(choice != ProfileChoice::Role);
  roleCombo_->setVisible(choice == ProfileChoice::Role);
  manager_->setVisible(choice != ProfileChoice::Manager);
  managerCombo_->setVisible(choice == ProfileChoice::Manager);
  brand_->setVisible(choice != ProfileChoice::Brand);
  brandCombo_->setVisible(choice == ProfileChoice::Brand);
  // The open list takes the keys: the arrows choose, Escape leaves it (keyPressEvent).
  QWidget* open = choice == ProfileChoice::Role      ? roleCombo_
                  : choice == ProfileChoice::Manager ? managerCombo_
                  : choice == ProfileChoice::Brand   ? brandCombo_
                                                     : nullptr;
  if (open && isVisible()) open->setFocus();
  // Row cells take clicks only when no choice list and no editor is open. readOnly changes only
  // their cursor.
  const bool rowsFree = !m.Choosing() && !editor;
  for (ClickLabel* l : {role_, tagteam_, stable_, manager_}) {
    l->setEnabled(rowsFree);
    l->setCursor(m.readOnly ? Qt::ArrowCursor : Qt::PointingHandCursor);
  }
  // Brand also needs the model's brandEnabled.
  brand_->setEnabled(rowsFree && m.brandEnabled);
  brand_->setCursor(m.readOnly ? Qt::ArrowCursor : Qt::PointingHandCursor);
  edit_->setEnabled(m.ChangesEnabled());
  contract_->setEnabled(m.ChangesEnabled());
  turn_->setEnabled(m.TurnEnabled());
  back_->setEnabled(m.NavigationEnabled());
  for (QWidget* w : editWidgets_) w->setVisible(editor);
  finisherType_->setVisible(editor);
  pictureCombo_->setVisible(editor);
  const bool egos = editor && m.AlterEgosShown();
  egosHeader_->setVisible(egos);
  for (ClickLabel* b : egos_) b->setVisible(egos);
  // The editor's widgets are raised above the rows they cover, background first, so the editor
  // lies on top.
  if (editor) {
    for (QLabel* x : {static_cast<QLabel*>(tagX_), static_cast<QLabel*>(stableX_)}) x->hide();
    editBg_->raise();
    for (QWidget* w : editWidgets_) w->raise();
    egosHeader_->raise();
    for (ClickLabel* b : egos_) b->raise();
  }
}

void ProfileScreen::keyPressEvent(QKeyEvent* e) {
  // Escape closes an open choice list as if nothing had been chosen.
  if (e->key() == Qt::Key_Escape && model_.Choosing()) {
    model_.LeaveChoice();
    Draw();
    return;
  }
  // Every other key goes on to Screen.
  Screen::keyPressEvent(e);
}

}  // namespace tb
