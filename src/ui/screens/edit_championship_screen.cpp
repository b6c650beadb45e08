/*
 * Runs the championship editor in three modes held in form_: add, edit and history. The Open
 * methods load form_, from the world model or, for history, a title history view. ShowForm shows
 * the widgets for the mode and fills them from form_. Choices reads the widgets back over a copy
 * of the stored choices, and Confirm passes that to ConfirmChampionship. Every way out goes
 * through Leave, which hands control to the champions screen and says whether anything was saved.
 */
#include "ui/screens/edit_championship_screen.h"

#include <QComboBox>
#include <QEvent>
#include <QTimer>
#include <QHeaderView>
#include <QLineEdit>

#include "data/championship.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/screens/champions_screen.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// Selects the item equal to chosen, case included; when nothing matches, findText gives -1, which
// leaves the combo with no selection rather than on its first item.
void Fill(QComboBox* c, const std::vector<std::string>& items, const std::string& chosen) {
  c->clear();
  for (const auto& i : items) c->addItem(Qs(i));
  c->setCurrentIndex(c->findText(Qs(chosen), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

EditChampionshipScreen::EditChampionshipScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kEditChampionship) {
  heading_ = MakeLabel(this, QStringLiteral("Label1"));
  heading_->setFont(Verdana(24));
  heading_->setAlignment(Qt::AlignCenter);
  PlaceTw(heading_, 885, 220, 13455, 635);

  recordCaption_ = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Record Reign:"));
  recordCaption_->setFont(Verdana(14.25));
  PlaceTw(recordCaption_, 885, 1080, 3100, 495);
  record_ = MakeLabel(this, QStringLiteral("recordreign"));
  record_->setFont(Verdana(14.25));
  PlaceTw(record_, 4050, 1080, 10290, 495);
  // The column widths 5600 + 7855 add up to the 13455-twip width the grid is placed at; the last
  // column stretches over any rounding left over.
  grid_ = new WheelGrid(QStringLiteral("MSFlexGrid1"), 2, this);
  grid_->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Champions")});
  grid_->setColumnWidth(0, Tw(5600));
  grid_->setColumnWidth(1, Tw(7855));
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PlaceTw(grid_, 885, 2235, 13455, 6885);

  auto caption = [this](const char* name, const QString& text, int row) {
    QLabel* l = MakeLabel(this, QString::fromLatin1(name), text);
    l->setFont(Verdana(12));
    // Rows are 780 twips apart from 1300: row 0 sits at 1300 and row 8, the belt, at 1300 + 6240 =
    // 7540.
    PlaceTw(l, 885, 1300 + 780 * row, 4400, 420);
    return l;
  };
  auto combo = [this](const char* name, int row) {
    QComboBox* c = MakeChoiceList(this, QString::fromLatin1(name), Verdana(11.25, false));
    PlaceTw(c, 5400, 1300 + 780 * row, 6000, 420);
    return c;
  };
  auto text = [this](const char* name, int row) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setFont(Verdana(11.25, false));
    t->setMaxLength(50);
    // Routes the box's events through eventFilter, where gaining focus selects its text.
    t->installEventFilter(this);
    PlaceTw(t, 5400, 1300 + 780 * row, 8900, 420);
    return t;
  };
  nameCaption_ = caption("EditLabel8", QStringLiteral("Name of Championship"), 0);
  name_ = text("Text1", 0);
  addressCaption_ = caption("EditLabel9", QStringLiteral("Holder Referred To As"), 1);
  address_ = text("Text2", 1);
  brandCaption_ = caption("EditLabel3", QStringLiteral("Brand"), 2);
  brand_ = combo("EditCombo2", 2);
  typeCaption_ = caption("EditLabel2", QStringLiteral("Type"), 3);
  typeOrLevel_ = combo("EditCombo3", 3);
  levelCaption_ = caption("EditLabel4", QStringLiteral("Level"), 4);
  level_ = combo("EditCombo4", 4);
  genderCaption_ = caption("EditLabel5", QStringLiteral("Gender"), 5);
  gender_ = combo("EditCombo5", 5);
  weightCaption_ = caption("EditLabel6", QStringLiteral("Weight Class"), 6);
  weight_ = combo("EditCombo6", 6);
  hardcoreCaption_ = caption("EditLabel7", QStringLiteral("Hardcore"), 7);
  hardcore_ = combo("EditCombo7", 7);
  beltCaption_ = caption("EditLabel10", QStringLiteral("Belt Image"), 8);
  belt_ = combo("EditCombo10", 8);
  for (const TitleGender& g : kTitleGenders)
    gender_->addItem(QString::fromLatin1(g.name.data(), qsizetype(g.name.size())));
  for (const char* w : {"Light", "Heavy", "All"}) weight_->addItem(QString::fromLatin1(w));
  for (const char* h : {"Yes", "No"}) hardcore_->addItem(QString::fromLatin1(h));
  preview_ = MakeLabel(this, QStringLiteral("BeltPicPreview"));
  preview_->setScaledContents(true);
  PlaceTw(preview_, 11600, 6000, 2740, 1840);
  // Any change of belt choice redraws the preview, including the changes Fill causes by clearing
  // and refilling the list.
  connect(belt_, &QComboBox::currentIndexChanged, this, [this] { ShowBelt(); });

  auto button = [this](const char* name, const QString& text, int top) {
    return MakeButton(this, QString::fromLatin1(name), text, 14.25, 14700, top, 4000, 480);
  };
  confirm_ = button("Label3", QStringLiteral("Confirm"), 8600);
  back_ = button("Label2", QStringLiteral("Cancel"), 9200);
  auto* side = MakeLabel(this, QStringLiteral("SideLabel"));
  side->setWordWrap(true);
  side->setFont(Verdana(11.25, false));
  side->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(side, 14700, 1300, 4000, 4000);
  connect(confirm_, &ClickLabel::clicked, this, &EditChampionshipScreen::Confirm);
  connect(back_, &ClickLabel::clicked, this, &EditChampionshipScreen::CancelOrBack);
}

bool EditChampionshipScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      // After the click that gave the focus has placed the caret.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
  return Screen::eventFilter(watched, event);
}

bool EditChampionshipScreen::OpenAdd(const std::string& promotion) {
  // Adding always opens, so this returns true.
  form_ = OpenAddChampionship(ctx_.game, ctx_.folder, promotion);
  ShowForm();
  return true;
}

bool EditChampionshipScreen::OpenEdit(const std::string& promotion, const std::string& championTitle) {
  auto f = OpenEditChampionship(ctx_.game, ctx_.folder, promotion, championTitle);
  // With no form from the model, form_ keeps whatever it held and the caller is told the screen
  // did not open.
  if (!f) return false;
  form_ = std::move(*f);
  ShowForm();
  return true;
}

bool EditChampionshipScreen::OpenHistory(const std::string& promotion, const std::string& championTitle) {
  // form_ is reset so no choices from an earlier add or edit carry over; only the mode and
  // promotion are set for history.
  form_ = {};
  form_.mode = EditMode::History;
  form_.promotion = promotion;
  const TitleHistoryView v = historyof(ctx_.game, ctx_.folder, promotion, championTitle);
  heading_->setText(Qs(v.heading));
  record_->setText(Qs(v.record));
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(v.rows.size()));
  for (std::size_t r = 0; r < v.rows.size(); ++r)
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(Qs(v.rows[r][static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      grid_->setItem(static_cast<int>(r), c, item);
    }
  // The heading is row 0, so the first event (row 1) takes GridShade2.
  ShadeGridRows(grid_, ctx_.roles, 1);
  grid_->SetTopRow(0);
  // As high as its rows, up to the frame's height; more rows scroll.
  int height = grid_->horizontalHeader()->sizeHint().height() + 2 * grid_->frameWidth();
  for (int r = 0; r < grid_->rowCount(); ++r) height += grid_->rowHeight(r);
  // Placing at full size first makes the shrink start from the frame's height each time. For
  // example, a 25-pixel header, a 1-pixel frame and three 30-pixel rows give 25 + 2 + 90 = 117
  // pixels, so the grid is that tall.
  PlaceTw(grid_, 885, 2235, 13455, 6885);
  grid_->resize(grid_->width(), std::min(grid_->height(), height));
  ShowForm();
  return true;
}

void EditChampionshipScreen::ShowForm() {
  // History hides every edit control and Confirm; the level, gender, weight and hardcore rows show
  // only when adding.
  const bool history = form_.mode == EditMode::History, add = form_.mode == EditMode::Add;
  recordCaption_->setVisible(history);
  record_->setVisible(history);
  grid_->setVisible(history);
  confirm_->setVisible(!history);
  back_->setText(history ? QStringLiteral("Back") : QStringLiteral("Cancel"));
  for (QWidget* w : std::initializer_list<QWidget*>{nameCaption_, name_, addressCaption_, address_, brandCaption_, brand_,
                                                    typeCaption_, typeOrLevel_, beltCaption_, belt_, preview_})
    w->setVisible(!history);
  for (QWidget* w : std::initializer_list<QWidget*>{levelCaption_, level_, genderCaption_, gender_, weightCaption_,
                                                    weight_, hardcoreCaption_, hardcore_})
    w->setVisible(add);
  if (history) {
    SetSideText(QStringLiteral("This screen shows you the history of this Championship, since your game began."));
    return;
  }
  const ChampionshipChoices& c = form_.choices;
  heading_->setText(Qs(form_.heading));
  // Typing stops at 50 characters; a longer stored name still shows whole.
  for (auto [box, value] : {std::pair{name_, &c.name}, {address_, &c.address}}) {
    // Example: a stored 60-character name raises the limit to 60, because setText would otherwise
    // cut it to the limit.
    box->setMaxLength(std::max<int>(50, static_cast<int>(value->size())));
    box->setText(Qs(*value));
  }
  Fill(brand_, form_.brands, c.brand);
  brand_->setEnabled(form_.brandEnabled);
  typeCaption_->setText(Qs(form_.typeOrLevelCaption));
  // The shared third combo holds the type when adding and the level when editing, matching how
  // Choices reads it back.
  Fill(typeOrLevel_, form_.typeOrLevel, add ? c.type : c.level);
  Fill(level_, CardLevelChoices(), c.level);
  // setCurrentText picks the matching entry of the fixed lists the constructor filled.
  gender_->setCurrentText(Qs(c.gender));
  weight_->setCurrentText(Qs(c.weight));
  hardcore_->setCurrentText(Qs(c.hardcore));
  Fill(belt_, form_.belts, c.belt);
  ShowBelt();
  SetSideText(Qs(form_.sideText));
}

void EditChampionshipScreen::ShowBelt() {
  const std::string choice = Stored(belt_->currentText());
  auto* champions = screens_.Find(screen_id::kChampionships);
  auto* fallback = champions ? champions->findChild<QLabel*>(QStringLiteral("DefaultBeltPic")) : nullptr;
  // The literal choice Default asks for no picture file. Whenever ShowPicture reports false, the
  // champions screen's DefaultBeltPic pixmap is copied in, if that screen and label exist.
  if (!ShowPicture(preview_, choice == "Default" ? std::nullopt : BeltPicturePath(ctx_.game, ctx_.folder, choice)) &&
      fallback)
    preview_->setPixmap(fallback->pixmap());
}

ChampionshipChoices EditChampionshipScreen::Choices() const {
  // Starts from the stored choices so fields without a widget keep their loaded values; the
  // widgets overwrite the rest.
  ChampionshipChoices c = form_.choices;
  c.name = Stored(name_->text());
  c.address = Stored(address_->text());
  c.brand = Stored(brand_->currentText());
  // Adding reads type and level from separate combos; editing reads the level from the shared
  // combo and keeps the stored type.
  if (form_.mode == EditMode::Add) {
    c.type = Stored(typeOrLevel_->currentText());
    c.level = Stored(level_->currentText());
  } else {
    c.level = Stored(typeOrLevel_->currentText());
  }
  c.gender = Stored(gender_->currentText());
  c.weight = Stored(weight_->currentText());
  c.hardcore = Stored(hardcore_->currentText());
  c.belt = Stored(belt_->currentText());
  return c;
}

void EditChampionshipScreen::Confirm() {
  if (form_.mode == EditMode::History) return;
  // Works on a copy, so a refused confirmation leaves form_ as it was; the screen leaves only when
  // ConfirmChampionship succeeds.
  EditChampionshipForm f = form_;
  f.choices = Choices();
  if (ConfirmChampionship(ctx_.game, ctx_.prompter, f)) Leave(true);
}

void EditChampionshipScreen::CancelOrBack() {
  // History has nothing to lose and leaves without asking; in the other modes a No answer keeps
  // the player here.
  if (form_.mode != EditMode::History &&
      !ctx_.prompter.Ask("Are you sure you want to lose any changes you've made?", BoxIcon::None))
    return;
  Leave(false);
}

void EditChampionshipScreen::Leave(bool changed) {
  // Does nothing when no champions screen is found.
  if (auto* champions = screens_.Get<ChampionsScreen>(screen_id::kChampionships)) champions->ReturnFromEditor(changed);
}

}  // namespace tb
