/*
 * Builds the weekly shows screen, whose views share one set of widgets: the front tiles, the day
 * selector, a show's panel with its rename and logo boxes, the announce team, production, the
 * presentation refresh and the rankings. Every view widget is registered through TrackView. Each
 * handler calls a free function that changes the WeeklyShowsModel and then calls Draw, which hides
 * every tracked widget and shows, places and fills only those of model_.view. Several widgets
 * serve more than one view at different places, among them frame_, headings_, infos_, people_,
 * spendText_, dayQuestion_, balanceLine_ and the refresh confirm and cancel pair, so each draw
 * sets their geometry and text again. The filling_ flag is raised while lists and combos are
 * refilled, so that their change signals do not reach the model.
 */
#include "ui/screens/weekly_shows_screen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QHash>
#include <QPixmap>

#include "ui/app/screen_manager.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "world/progression.h"
#include "data/maindata.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// Each picture is loaded once from the ":/pictures/" resources and kept in a cache for later
// calls. A name that fails to load is cached too, as a null pixmap.
const QPixmap& BuiltIn(const char* name) {
  static QHash<QString, QPixmap> cache;
  const QString key = QString::fromLatin1(name);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.insert(key, QPixmap(QStringLiteral(":/pictures/") + key));
  return *it;
}

// The tiles form a 2 by 2 grid, with the A-shows in the top row (1120) and the B-shows in the
// bottom row (4080). Index k is slot k + 1 for ClickSlot.
constexpr int kTileLeft[4] = {2940, 7860, 2940, 7860};
constexpr int kTileTop[4] = {1120, 1120, 4080, 4080};
constexpr int kTileWidth = 4425, kTileHeight = 2550;
// The width of the deal and goal values and of the bar's frame, so the full width of the progress
// bar. bar_ itself starts at width 0.
constexpr int kBarFrameTw = 10005;
const char* const kTileNames[4] = {"AShow1", "AShow2", "BShow1", "BShow2"};

}  // namespace

// Build order sets the stacking, because later siblings lie above earlier ones. All tracked
// widgets start hidden, so nothing of the views shows until OnOpen draws one.
WeeklyShowsScreen::WeeklyShowsScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kWeeklyShows) {
  BuildHeading();
  BuildFront();
  BuildDaySelector();
  BuildPanel();
  BuildSmallBox();
  BuildAnnounceTeam();
  BuildProduction();
  BuildRefreshBox();
  BuildRankings();
  BuildSideColumn();
}

// The title is not tracked, so it stays visible in every view.
void WeeklyShowsScreen::BuildHeading() {
  auto* title = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Weekly Shows"));
  title->setFont(Verdana(24));
  title->setAlignment(Qt::AlignCenter);
  PlaceTw(title, 885, 220, 13455, 635);

  // The shared frame behind the goal panel, the day selector, the refresh box and the announce
  // team: created first so that it lies under every control.
  frame_ = ViewLabel("DaySelectorBG", 12);
  frame_->setFrameShape(QFrame::Box);
}

// Each tile stacks four labels in one place. All four send the same 1-based slot to ClickSlot, so
// a click lands whichever of them is visible. The day strip starts 120 above the tile's bottom
// edge and hangs 195 below it.
void WeeklyShowsScreen::BuildFront() {
  // The front view's tiles: the picture, or the box with the name on it, and the day along the foot.
  for (int k = 0; k < 4; ++k) {
    const QString base = QString::fromLatin1(kTileNames[k]);
    Tile& t = tiles_[static_cast<std::size_t>(k)];
    t.box = new ClickLabel(base + QStringLiteral("BG"), QString(), this);
    t.box->setFrameShape(QFrame::Box);
    PlaceTw(t.box, kTileLeft[k], kTileTop[k], kTileWidth, kTileHeight);
    t.logo = new ClickLabel(base + QStringLiteral("Logo"), QString(), this);
    t.logo->setScaledContents(true);
    t.logo->setFrameShape(QFrame::Box);
    PlaceTw(t.logo, kTileLeft[k], kTileTop[k], kTileWidth, kTileHeight);
    t.name = new ClickLabel(base + QStringLiteral("NameTxt"), QString(), this);
    t.name->setFont(Verdana(18));
    t.name->setAlignment(Qt::AlignCenter);
    t.name->setWordWrap(true);
    PlaceTw(t.name, kTileLeft[k] + 120, kTileTop[k] + 600, kTileWidth - 240, 1500);
    SetTransparent(t.name, true);
    t.day = new ClickLabel(base + QStringLiteral("DayTxt"), QString(), this);
    t.day->setFont(Verdana(12));
    t.day->setAlignment(Qt::AlignCenter);
    // White on black in every scheme.
    t.day->setStyleSheet(QStringLiteral("QLabel { background-color: black; color: white; }"));
    PlaceTw(t.day, kTileLeft[k], kTileTop[k] + 2430, kTileWidth, 315);
    for (ClickLabel* w : {t.box, t.logo, t.name, t.day}) {
      TrackView(w);
      connect(w, &ClickLabel::clicked, this, [this, k] {
        ClickSlot(model_, ctx_.game, ctx_.folder, ctx_.prompter, static_cast<std::size_t>(k + 1));
        Draw();
      });
    }
  }
  // The three bar rows sit at 7230, 7850 and 8470, 620 apart. Headers are 3300 wide from 1000, and
  // values start at 4300.
  dealHeader_ = ViewLabel("CurrentTVDealHeader", 12);
  dealHeader_->setText(QStringLiteral("Current Television Deal:"));
  dealHeader_->setWordWrap(false);
  PlaceTw(dealHeader_, 1000, 7230, 3300, 420);
  deal_ = ViewLabel("CurrentTVDealLbl", 12);
  PlaceTw(deal_, 4300, 7230, kBarFrameTw, 420);
  goalHeader_ = ViewLabel("NextGoalHeader", 12);
  goalHeader_->setText(QStringLiteral("Next Goal:"));
  goalHeader_->setWordWrap(false);
  PlaceTw(goalHeader_, 1000, 7850, 3300, 420);
  // The goal panel (NextGoalLbl, ProgressBarImg, HowToProgressLbl) is the progression's to fill.
  goal_ = ViewLabel("NextGoalLbl", 12);
  PlaceTw(goal_, 4300, 7850, kBarFrameTw, 420);
  progressHeader_ = ViewLabel("ProgressHeader", 12);
  progressHeader_->setText(QStringLiteral("Progress:"));
  progressHeader_->setWordWrap(false);
  PlaceTw(progressHeader_, 1000, 8470, 3300, 420);
  barFrame_ = ViewLabel("ProgressBarBG", 12);
  barFrame_->setStyleSheet(QStringLiteral("QLabel { background-color: black; border: 1px solid white; }"));
  PlaceTw(barFrame_, 4300, 8470, kBarFrameTw, 420);
  // The bar lies over its black frame at zero width until DrawFront widens it to the goal's
  // barWidth.
  bar_ = ViewPicture(QStringLiteral("ProgressBarImg"));
  bar_->setFrameShape(QFrame::NoFrame);
  bar_->setPixmap(BuiltIn("FeudWarm.png"));
  PlaceTw(bar_, 4300, 8470, 0, 420);
  howTo_ = ViewLabel("HowToProgressLbl", 12);
  PlaceTw(howTo_, 1000, 9090, 13240, 840);
}

// Both widgets are placed in Draw. Clicks are ignored while Draw refills the list.
void WeeklyShowsScreen::BuildDaySelector() {
  dayQuestion_ = ViewLabel("DaySelectorLbl", 15.75, Qt::AlignCenter);
  days_ = new QListWidget(this);
  days_->setObjectName(QStringLiteral("DaySelectorList"));
  days_->setFont(Verdana(14.25));
  days_->setCursor(Qt::PointingHandCursor);
  TrackView(days_);
  connect(days_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (filling_ || !item) return;
    ChooseDay(model_, ctx_.game, Stored(item->text()));
    Draw();
  });
}

// The eight heading and info pairs get no place here: DrawPanel uses pairs 0, 1, 3, 4 and 5, while
// DrawProduction uses headings 0, 1, 3, 6 and 7 and infos 4 to 7, each at its own place.
void WeeklyShowsScreen::BuildPanel() {
  // A show's panel.
  nameOfShow_ = ViewLabel("nameofshow", 15.75, Qt::AlignCenter);
  nameOfShow_->setFrameShape(QFrame::Box);
  PlaceTw(nameOfShow_, 885, 2040, 13455, 525);
  details_ = ViewLabel("showdetails", 12, Qt::AlignCenter);
  details_->setFrameShape(QFrame::Box);
  PlaceTw(details_, 885, 2565, 13455, 420);
  for (int i = 0; i < 8; ++i) {
    const QByteArray h = "heading" + QByteArray::number(i + 1), v = "info" + QByteArray::number(i + 1);
    headings_[static_cast<std::size_t>(i)] = ViewLabel(h.constData(), 12, Qt::AlignCenter);
    headings_[static_cast<std::size_t>(i)]->setFrameShape(QFrame::Box);
    infos_[static_cast<std::size_t>(i)] = ViewLabel(v.constData(), 12, Qt::AlignCenter);
    infos_[static_cast<std::size_t>(i)]->setFrameShape(QFrame::Box);
  }
  showLogo_ = ViewPicture(QStringLiteral("ShowLogo"));
  PlaceTw(showLogo_, 885, 5685, 4425, 2549);
  rename_ = ViewButton("Label13", QStringLiteral("Rename This Show"), 14.25);
  PlaceTw(rename_, 5400, 5685, 8925, 525);
  logoButton_ = ViewButton("Label7", QStringLiteral("Change Show Logo"), 14.25);
  PlaceTw(logoButton_, 5400, 6360, 8925, 525);
  brand_ = ViewButton("Label11", QStringLiteral("Change Brand"), 14.25);
  PlaceTw(brand_, 5400, 7035, 8925, 525);
  announceButton_ = ViewButton("Label2", QStringLiteral("Change Announce Team"), 14.25);
  PlaceTw(announceButton_, 5400, 7709, 8925, 525);
  allShows_ = ViewButton("AllShowsButton", QStringLiteral("Back To All Shows"), 14.25);
  PlaceTw(allShows_, 885, 8760, 13455, 525);
  connect(rename_, &ClickLabel::clicked, this, [this] {
    OpenRename(model_);
    Draw();
  });
  connect(logoButton_, &ClickLabel::clicked, this, [this] {
    OpenShowLogoChooser(model_, ctx_.game, ctx_.folder, ctx_.prompter);
    Draw();
  });
  connect(brand_, &ClickLabel::clicked, this, [this] {
    ChangeBrand(model_, ctx_.game, ctx_.prompter);
    Draw();
  });
  connect(announceButton_, &ClickLabel::clicked, this, [this] {
    OpenAnnounceTeam(model_, ctx_.game);
    Draw();
  });
  connect(allShows_, &ClickLabel::clicked, this, [this] {
    DisplayShowsFrontScreen(model_);
    Draw();
  });
}

// The small box covers the place of the four panel buttons, from 5685 down to 8220. The rename
// view uses smallLabel_ and smallText_, capped at 30 characters, and the logo view uses logoList_.
void WeeklyShowsScreen::BuildSmallBox() {
  // The small box: the rename and the logo chooser.
  smallBg_ = ViewLabel("SmallBG", 12);
  smallBg_->setFrameShape(QFrame::Box);
  PlaceTw(smallBg_, 5400, 5685, 8925, 2535);
  smallLabel_ = ViewLabel("SmallLabel", 15.75);
  smallLabel_->setText(QStringLiteral("Enter the new name for this show"));
  PlaceTw(smallLabel_, 5500, 5860, 8725, 465);
  smallText_ = new QLineEdit(this);
  smallText_->setObjectName(QStringLiteral("SmallTextBox"));
  smallText_->setFont(Verdana(14.25));
  smallText_->setMaxLength(30);
  PlaceTw(smallText_, 5500, 6425, 8725, 525);
  TrackView(smallText_);
  logoList_ = new QListWidget(this);
  logoList_->setObjectName(QStringLiteral("List1"));
  logoList_->setFont(Verdana(12));
  logoList_->setCursor(Qt::PointingHandCursor);
  PlaceTw(logoList_, 5500, 5785, 8655, 1680);
  TrackView(logoList_);
  // Previews the logo as the selection moves. Signals fired while the list refills, or the -1 row
  // of a cleared list, are ignored. The built-in default logo shows when the file cannot be shown.
  connect(logoList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    model_.logoSelected = row;
    const auto pic = LogoPreview(ctx_.game, ctx_.folder, Stored(logoList_->item(row)->text()));
    if (!ShowPicture(showLogo_, pic)) showLogo_->setPixmap(BuiltIn("DefaultLogo.png"));
  });
  smallConfirm_ = ViewButton("SmallConfirm", QStringLiteral("Confirm"), 14.25);
  PlaceTw(smallConfirm_, 5500, 7664, 4312, 420);
  smallCancel_ = ViewButton("SmallCancel", QStringLiteral("Cancel"), 14.25);
  PlaceTw(smallCancel_, 9913, 7664, 4312, 420);
  connect(smallConfirm_, &ClickLabel::clicked, this, &WeeklyShowsScreen::SmallConfirmClicked);
  connect(smallCancel_, &ClickLabel::clicked, this, [this] {
    CancelSmallBox(model_);
    Draw();
  });
}

// Four announcer rows, each with a Change button carrying its 1-based position. people_ holds four
// pictures, and the production view reuses the first two for the interviewers.
void WeeklyShowsScreen::BuildAnnounceTeam() {
  for (int i = 0; i < 4; ++i) {
    const QByteArray n = QByteArray::number(i + 1);
    announcers_[static_cast<std::size_t>(i)] = ViewLabel(("Announcer" + n).constData(), 12, Qt::AlignCenter);
    announcers_[static_cast<std::size_t>(i)]->setFrameShape(QFrame::Box);
    commChange_[static_cast<std::size_t>(i)] = ViewButton(("CommChange" + n).constData(), QStringLiteral("Change"), 12);
    people_[static_cast<std::size_t>(i)] = ViewPicture(QStringLiteral("person") + QString::number(i + 1) + QStringLiteral("pic"));
    connect(commChange_[static_cast<std::size_t>(i)], &ClickLabel::clicked, this, [this, i] {
      OpenAnnouncerList(model_, i + 1);
      Draw();
    });
  }
  commCombo_ = ViewCombo("CommCombo");
  connect(commCombo_, &QComboBox::activated, this, [this](int index) {
    if (filling_ || index < 0) return;
    ChooseAnnouncer(model_, ctx_.game, Stored(commCombo_->itemText(index)));
    Draw();
  });
  balanceLine_ = ViewLabel("CurrentBalanceLbl", 12);
  refreshCancel_ = ViewButton("RefreshCancel", QStringLiteral("Cancel"), 14.25);
  refreshConfirm_ = ViewButton("RefreshConfirm", QStringLiteral("Confirm"), 14.25);
  // The confirm and cancel pair serves both the announce team and the refresh box, so each press
  // acts on model_.view. Only a refresh confirm passes the chosen spend index.
  connect(refreshConfirm_, &ClickLabel::clicked, this, [this] {
    if (model_.view == ShowsView::AnnounceTeam) ConfirmAnnounceTeam(model_, ctx_.game, ctx_.prompter);
    else ConfirmRefresh(model_, ctx_.game, ctx_.prompter, spend_->currentIndex());
    Draw();
  });
  connect(refreshCancel_, &ClickLabel::clicked, this, [this] {
    if (model_.view == ShowsView::AnnounceTeam) CancelAnnounceTeam(model_);
    else CancelRefresh(model_, ctx_.game);
    Draw();
  });
}

// Each level combo is filled once with kProductionLevels entries, so index 0 is level 1. The four
// rows run 515 apart from 1755. A pick redraws only the production widgets through DrawProduction,
// not the whole screen.
void WeeklyShowsScreen::BuildProduction() {
  // Production, presentation and interviewers.
  prodHeader_ = ViewLabel("Label4", 14.25, Qt::AlignCenter);
  prodHeader_->setText(QStringLiteral("Production Values"));
  PlaceTw(prodHeader_, 5085, 1080, 5055, 375);
  for (int row = 0; row < 4; ++row) {
    const QByteArray n = QByteArray::number(row + 1);
    QComboBox* c = ViewCombo(("ProdValuesCombo" + n).constData());
    for (int l = 1; l <= kProductionLevels; ++l) c->addItem(Qs(ProductionLevelEntry(l)));
    PlaceTw(c, 4450, 1755 + 515 * row, 6325, 465);
    // A level applies only on the player's pick, never while the view fills the list.
    connect(c, &QComboBox::activated, this, [this, row](int index) {
      ChooseProductionLevel(ctx_.game, row, index);
      DrawProduction();
    });
    levels_[static_cast<std::size_t>(row)] = c;
    QLabel* v = ViewLabel(("ProdVal" + n + "Expected").constData(), 12);
    PlaceTw(v, 10965, 1755 + 515 * row, 3735, 465);
    verdicts_[static_cast<std::size_t>(row)] = v;
  }
  presHeader_ = ViewLabel("PresHeaderLabel", 14.25, Qt::AlignCenter);
  presHeader_->setText(QStringLiteral("Television Presentation"));
  PlaceTw(presHeader_, 5085, 4250, 5055, 375);
  refreshButton_ = ViewButton("RefreshPresButton", QStringLiteral("Refresh Presentation"), 14.25);
  PlaceTw(refreshButton_, 2780, 6150, 9665, 525);
  // The click is ignored while the button is disabled. Emptying spend_ makes DrawRefresh start the
  // new box at index 0 instead of the last pick.
  connect(refreshButton_, &ClickLabel::clicked, this, [this] {
    if (!refreshButton_->isEnabled()) return;
    OpenRefresh(model_);
    spend_->clear();  // the box opens on Basic
    Draw();
  });
  intHeader_ = ViewLabel("IntHeader", 14.25, Qt::AlignCenter);
  intHeader_->setText(QStringLiteral("Interviewers"));
  PlaceTw(intHeader_, 5085, 7415, 5055, 375);
  // The two interviewer buttons sit at 8465 and 8990, each carrying its 1-based position.
  for (int i = 0; i < 2; ++i) {
    ClickLabel* b = ViewButton(i == 0 ? "IntChange1" : "IntChange2", QStringLiteral("Change"), 12);
    PlaceTw(b, 10702, 8465 + 525 * i, 1425, 420);
    connect(b, &ClickLabel::clicked, this, [this, i] {
      OpenInterviewerList(model_, i + 1);
      Draw();
    });
    intChange_[static_cast<std::size_t>(i)] = b;
  }
  intCombo_ = ViewCombo("IntCombo");
  connect(intCombo_, &QComboBox::activated, this, [this](int index) {
    if (filling_ || index < 0) return;
    ChooseInterviewer(model_, ctx_.game, Stored(intCombo_->itemText(index)));
    Draw();
  });
}

// spendText_ and balanceLine_ are placed per view in Draw, because the rankings and the announce
// team reuse them.
void WeeklyShowsScreen::BuildRefreshBox() {
  refreshHeader_ = ViewLabel("RefreshTVBoxHeader", 15.75);
  refreshHeader_->setText(QStringLiteral("Refresh Television Presentation"));
  PlaceTw(refreshHeader_, 3080, 2570, 9060, 420);
  spendText_ = ViewLabel("HowMuchSpendLbl", 12);
  spend_ = ViewCombo("RefreshSpendCombo");
  PlaceTw(spend_, 3080, 5470, 9060, 465);
}

// The chart's three columns get their headers, widths and rows in DrawRankings; the chart is
// read-only and its headers are not clickable.
void WeeklyShowsScreen::BuildRankings() {
  attendancesTab_ = ViewButton("Label10", QStringLiteral("Attendances"), 14.25);
  PlaceTw(attendancesTab_, 885, 1620, 6727, 420);
  viewersTab_ = ViewButton("Label9", QStringLiteral("Viewership"), 14.25);
  PlaceTw(viewersTab_, 7612, 1620, 6728, 420);
  connect(attendancesTab_, &ClickLabel::clicked, this, [this] {
    ShowChart(model_, ctx_.game, ctx_.prompter, ShowsChart::Attendances);
    Draw();
  });
  connect(viewersTab_, &ClickLabel::clicked, this, [this] {
    ShowChart(model_, ctx_.game, ctx_.prompter, ShowsChart::Viewership);
    Draw();
  });
  chart_ = new WheelGrid(QStringLiteral("MSFlexGrid2"), 3, this);
  chart_->horizontalHeader()->setSectionsClickable(false);
  chart_->horizontalHeader()->setHighlightSections(false);
  chart_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PlaceTw(chart_, 885, 3255, 13455, 5295);
  TrackView(chart_);
}

// The side help label is not tracked, so it stays through every view. Each side button does
// nothing unless its flag in model_.side allows it.
void WeeklyShowsScreen::BuildSideColumn() {
  MakeSideHelp(this, QStringLiteral("SideLabel"), QString());
  showsButton_ = MakeColumnButton(this, "Label3", QStringLiteral("Shows"), 14.25, 8008);
  productionButton_ = MakeColumnButton(this, "Label8", QStringLiteral("Production"), 14.25, 8488);
  rankingsButton_ = MakeColumnButton(this, "Label6", QStringLiteral("Weekly Rankings"), 14.25, 8968);
  homeButton_ = MakeColumnButton(this, "Label20", QStringLiteral("HOME"), 14.25, 9838);
  connect(showsButton_, &ClickLabel::clicked, this, [this] {
    if (!model_.side.shows) return;
    DisplayShowsFrontScreen(model_);
    Draw();
  });
  connect(productionButton_, &ClickLabel::clicked, this, [this] {
    if (!model_.side.production) return;
    OpenProduction(model_, ctx_.game);
    Draw();
  });
  connect(rankingsButton_, &ClickLabel::clicked, this, [this] {
    if (!model_.side.rankings) return;
    OpenRankings(model_, ctx_.game, ctx_.prompter);
    Draw();
  });
  connect(homeButton_, &ClickLabel::clicked, this, &WeeklyShowsScreen::HomeClicked);
}

// Every control a view shows starts hidden; Draw hides them all again before each view.
QWidget* WeeklyShowsScreen::TrackView(QWidget* w) {
  // The widget is returned so the View helpers can pass it straight back.
  viewWidgets_.push_back(w);
  w->hide();
  return w;
}

// Word wrap is on by default; one-line headers turn it off after the call.
QLabel* WeeklyShowsScreen::ViewLabel(const char* name, double pt, Qt::Alignment align) {
  QLabel* l = MakeLabel(this, QString::fromLatin1(name));
  l->setFont(Verdana(pt));
  l->setAlignment(align);
  l->setWordWrap(true);
  TrackView(l);
  return l;
}

ClickLabel* WeeklyShowsScreen::ViewButton(const char* name, const QString& text, double pt) {
  ClickLabel* b = MakeButton(this, QString::fromLatin1(name), text, pt);
  TrackView(b);
  return b;
}

QComboBox* WeeklyShowsScreen::ViewCombo(const char* name) {
  QComboBox* c = MakeChoiceList(this, QString::fromLatin1(name), Verdana(12, false));
  TrackView(c);
  return c;
}

QLabel* WeeklyShowsScreen::ViewPicture(const QString& name) {
  QLabel* p = MakeLabel(this, name);
  p->setScaledContents(true);
  p->setFrameShape(QFrame::Box);
  TrackView(p);
  return p;
}

// Each open starts from a fresh model. shownSideText_ is reset so that the first Draw compares the
// model's help text against nothing. The modes "Viewers", "Attendances" and "Production" open
// those views; any other mode opens the front tiles.
bool WeeklyShowsScreen::OnOpen() {
  const QString mode = RequestedMode();
  model_ = WeeklyShowsModel{};
  shownSideText_.reset();
  if (mode == QLatin1String("Viewers")) OpenRankings(model_, ctx_.game, ctx_.prompter, ShowsChart::Viewership);
  else if (mode == QLatin1String("Attendances")) OpenRankings(model_, ctx_.game, ctx_.prompter);
  else if (mode == QLatin1String("Production")) OpenProduction(model_, ctx_.game);
  else DisplayShowsFrontScreen(model_);
  Draw();
  return true;
}

// The four panel buttons are enabled again on each draw, so a brand_ that DrawPanel disabled does
// not stay disabled in other views. The side buttons follow model_.side after the view is drawn.
void WeeklyShowsScreen::Draw() {
  // Every view starts from a bare screen.
  for (QWidget* w : viewWidgets_) w->hide();
  for (ClickLabel* b : {rename_, logoButton_, brand_, announceButton_}) b->setEnabled(true);
  // The help text follows the model only when the model changes it, so a text the opener put
  // in place (the home menu's "Production") stays while the view is redrawn.
  if (model_.sideText != shownSideText_) {
    shownSideText_ = model_.sideText;
    SetSideText(QsLines(*shownSideText_));
  }
  switch (model_.view) {
    case ShowsView::Front: DrawFront(); break;
    case ShowsView::DaySelector: {
      // The frame, question and list are placed here because the rankings reuse dayQuestion_ and
      // other views reuse frame_ at other places.
      PlaceTw(frame_, 2805, 2640, 9615, 4815);
      PlaceTw(dayQuestion_, 2805, 3000, 9570, 600);
      PlaceTw(days_, 4605, 3800, 6015, 3135);
      dayQuestion_->setText(Qs(model_.dayQuestion));
      filling_ = true;
      days_->clear();
      for (const auto& d : model_.days) days_->addItem(Qs(d));
      filling_ = false;
      for (QWidget* w : std::initializer_list<QWidget*>{frame_, dayQuestion_, days_}) w->show();
      break;
    }
    case ShowsView::Panel:
    case ShowsView::Rename:
    case ShowsView::LogoChooser: DrawPanel(); break;
    case ShowsView::AnnounceTeam: DrawAnnounceTeam(); break;
    case ShowsView::Production: DrawProduction(); break;
    case ShowsView::Refresh: DrawRefresh(); break;
    case ShowsView::Rankings: DrawRankings(); break;
  }
  const ShowsSideButtons& s = model_.side;
  showsButton_->setEnabled(s.shows);
  productionButton_->setEnabled(s.production);
  rankingsButton_->setEnabled(s.rankings);
  homeButton_->setEnabled(s.home);
}

// A logo tile shows only if its picture can be shown; otherwise only its day strip, if any,
// remains. A name tile shows its box and name. Add and Locked tiles use built-in pictures. Only
// the logo label's cursor follows clickable, and an empty day text hides the strip.
void WeeklyShowsScreen::DrawFront() {
  const FrontView v = FrontViewOf(ctx_.game, ctx_.folder);
  for (std::size_t k = 0; k < 4; ++k) {
    const SlotTile& s = v.tiles[k];
    Tile& t = tiles_[k];
    switch (s.kind) {
      case TileKind::Logo: t.logo->setVisible(ShowPicture(t.logo, s.logo)); break;
      case TileKind::Name:
        t.name->setText(Qs(s.name));
        t.box->show();
        t.name->show();
        break;
      case TileKind::Add: t.logo->setPixmap(BuiltIn(s.aShow ? "AddAShowPic.png" : "AddBShowPic.png")); t.logo->show(); break;
      case TileKind::Locked: t.logo->setPixmap(BuiltIn("LockedPic.png")); t.logo->show(); break;
    }
    t.logo->setCursor(s.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    t.day->setText(Qs(s.dayText));
    t.day->setVisible(!s.dayText.empty());
  }
  PlaceTw(frame_, 885, 7080, 13455, 3135);
  deal_->setText(Qs(v.dealLine));
  // The next goal of the promotion's climb; with no record or no goal the panel keeps what it showed.
  if (const auto goal = ProgressYourPromotion(ctx_.game, false)) {
    goal_->setText(Qs(goal->nextGoal));
    howTo_->setText(Qs(goal->howTo));
    PlaceTw(bar_, 4300, 8470, goal->barWidth, 420);
  }
  // Shown also once no goal remains: the way then reads "N/A" over an empty bar.
  for (QWidget* w : std::initializer_list<QWidget*>{frame_, dealHeader_, deal_, goalHeader_, goal_, progressHeader_,
                                                    barFrame_, bar_, howTo_})
    w->show();
}

// box is true for the rename and logo views, where the small box takes the place of the four
// buttons. In the logo view the panel's logo is not drawn, because the preview of the selected
// file replaces it below.
void WeeklyShowsScreen::DrawPanel() {
  const PanelView v = PanelOf(ctx_.game, ctx_.folder, model_.slot);
  const bool box = model_.view != ShowsView::Panel;
  nameOfShow_->setText(Qs(v.name));
  details_->setText(Qs(v.details));
  // Info slot 2 is unused here. Slot 4's heading is a nullptr, so it takes its text from
  // v.figureHeading.
  const struct { std::size_t i; const char* heading; const std::string* value; int top; } rows[] = {
      {0, "Quality", &v.quality, 3085},          {1, "Brand", &v.brand, 3605},
      {3, "Last Show", &v.lastShow, 4125},       {4, nullptr, &v.figure, 4650},
      {5, "Last Attendance", &v.attendance, 5165}};
  for (const auto& r : rows) {
    QLabel* h = headings_[r.i];
    QLabel* i = infos_[r.i];
    PlaceTw(h, 885, r.top, 4418, 420);
    PlaceTw(i, 5310, r.top, 9030, 420);
    h->setText(r.heading ? QString::fromLatin1(r.heading) : Qs(v.figureHeading));
    i->setText(Qs(*r.value));
    h->show();
    i->show();
  }
  if (!(model_.view == ShowsView::LogoChooser)) {
    if (!ShowPicture(showLogo_, v.logo)) {
      if (model_.panelDefaultLogo) showLogo_->setPixmap(BuiltIn("DefaultLogo.png"));
      else showLogo_->clear();
    }
  }
  for (QWidget* w : std::initializer_list<QWidget*>{nameOfShow_, details_, showLogo_, allShows_}) w->show();
  brand_->setEnabled(v.brandEnabled);
  if (!box) {
    for (ClickLabel* b : {rename_, logoButton_, brand_, announceButton_}) b->show();
    return;
  }
  smallBg_->show();
  smallConfirm_->show();
  smallCancel_->show();
  if (model_.view == ShowsView::Rename) {
    smallLabel_->show();
    // The box starts from the shown name, selected and focused so that typing replaces it.
    smallText_->setText(nameOfShow_->text());
    smallText_->show();
    smallText_->selectAll();
    smallText_->setFocus();
  } else {
    // The list refills under filling_. The setCurrentRow that follows runs with filling_ down, so
    // it also fires the preview handler. logoSelected indexes logoFiles without a check, so the
    // model must keep it inside the list.
    filling_ = true;
    logoList_->clear();
    for (const auto& f : model_.logoFiles) logoList_->addItem(Qs(f));
    filling_ = false;
    logoList_->show();
    logoList_->setCurrentRow(model_.logoSelected);
    const auto pic = LogoPreview(ctx_.game, ctx_.folder, model_.logoFiles[static_cast<std::size_t>(model_.logoSelected)]);
    if (!ShowPicture(showLogo_, pic)) showLogo_->setPixmap(BuiltIn("DefaultLogo.png"));
  }
}

// A refused rename returns without a Draw, so the box stays open with the typed text. In the logo
// view, with no current item, the logo is confirmed as kNoImage.
void WeeklyShowsScreen::SmallConfirmClicked() {
  if (model_.view == ShowsView::Rename) {
    if (!ConfirmRename(model_, ctx_.game, ctx_.prompter, Stored(smallText_->text()))) return;
  } else if (model_.view == ShowsView::LogoChooser) {
    QListWidgetItem* item = logoList_->currentItem();
    ConfirmShowLogo(model_, ctx_.game, item ? Stored(item->text()) : std::string(kNoImage));
  }
  Draw();
}

// The list refills and takes its selection under filling_, then is raised over the row it covers.
// The popup opens at once, but only if the combo is actually visible.
void WeeklyShowsScreen::ShowStaffList(QComboBox* combo, const StaffList& list) {
  filling_ = true;
  combo->clear();
  for (const auto& item : list.items) combo->addItem(Qs(item));
  combo->setCurrentIndex(list.selected);
  filling_ = false;
  combo->show();
  combo->raise();
  if (combo->isVisible()) combo->showPopup();
}

void WeeklyShowsScreen::DrawAnnounceTeam() {
  const Game& g = ctx_.game;
  PanelView v = PanelOf(g, ctx_.folder, model_.slot);
  nameOfShow_->setText(Qs(v.name));
  details_->setText(QStringLiteral("Announce Team"));
  const auto pics = AnnounceTeamPictures(g, ctx_.folder, model_.announcers);
  const bool withPics = !pics.empty();
  // Row n of kLefts holds the lefts for n pictures, 2345 apart and centred. For example, two
  // pictures sit at 5442 and 7787. pics.size() selects the row, so it must not exceed four.
  static constexpr int kLefts[5][4] = {{0}, {6614}, {5442, 7787}, {4269, 6614, 8959}, {3097, 5442, 7787, 10132}};
  for (std::size_t i = 0; i < pics.size(); ++i) {
    PlaceTw(people_[i], kLefts[pics.size()][i], 3285, 1995, 1995);
    people_[i]->setVisible(ShowPicture(people_[i], pics[i]));
  }
  // With pictures, every row below moves down 1500, and the frame grows by the same amount, from
  // 4875 to 6375.
  const int drop = withPics ? 1500 : 0;
  for (std::size_t i = 0; i < 4; ++i) {
    PlaceTw(announcers_[i], 3097, 4080 + 525 * static_cast<int>(i) + drop, 7605, 420);
    PlaceTw(commChange_[i], 10702, 4080 + 525 * static_cast<int>(i) + drop, 1425, 420);
    announcers_[i]->setText(Qs(model_.announcers[i]));
    announcers_[i]->show();
    commChange_[i]->show();
    commChange_[i]->setEnabled(model_.openPosition == 0);
  }
  PlaceTw(balanceLine_, 3097, 6375 + drop, 9030, 420);
  balanceLine_->setAlignment(Qt::AlignCenter);
  balanceLine_->setText(QStringLiteral("Announce Team Rating: %1%").arg(AnnounceTeamRating(g, model_.announcers)));
  PlaceTw(refreshCancel_, 3097, 7140 + drop, 4430, 420);
  PlaceTw(refreshConfirm_, 7697, 7140 + drop, 4430, 420);
  PlaceTw(frame_, 885, 2985, 13455, withPics ? 6375 : 4875);
  for (QWidget* w : std::initializer_list<QWidget*>{frame_, nameOfShow_, details_, balanceLine_, refreshCancel_,
                                                     refreshConfirm_})
    w->show();
  refreshCancel_->setEnabled(model_.openPosition == 0);
  refreshConfirm_->setEnabled(model_.openPosition == 0);
  // openPosition is 1-based, with 0 meaning none open. While a position is open, every Change
  // button and the confirm and cancel pair are disabled, and the combo covers that row's name and
  // button, 7605 + 1425 wide.
  if (model_.openPosition != 0) {
    const QLabel* over = announcers_[static_cast<std::size_t>(model_.openPosition - 1)];
    commCombo_->setGeometry(over->x(), over->y(), Tw(7605 + 1425), over->height());
    ShowStaffList(commCombo_, AnnouncerCandidates(model_, g, model_.openPosition));
  }
}

// openInterviewer is 1-based, with 0 meaning none open. While one is open, the level combos, the
// refresh button and both Change buttons are disabled. The open row's name and button hide under
// the combo.
void WeeklyShowsScreen::DrawProduction() {
  const ProductionView v = ProductionOf(ctx_.game, ctx_.folder);
  const bool choosing = model_.openInterviewer != 0;
  const char* captions[4] = {"A-Shows", "B-Shows", "Big Shows", "House Shows"};
  // Production's four rows reuse headings 0, 1, 3 and 7, which leaves heading 6 for "Current
  // Freshness".
  const std::size_t headingOf[4] = {0, 1, 3, 7};
  filling_ = true;
  for (std::size_t row = 0; row < 4; ++row) {
    QLabel* h = headings_[headingOf[row]];
    PlaceTw(h, 1480, 1755 + 515 * static_cast<int>(row), 2970, 420);
    h->setText(QString::fromLatin1(captions[row]));
    h->show();
    levels_[row]->setCurrentIndex(v.selected[row]);
    levels_[row]->setEnabled(!choosing);
    levels_[row]->show();
    verdicts_[row]->setText(Qs(v.verdicts[row]));
    verdicts_[row]->show();
  }
  filling_ = false;
  QLabel* fresh = headings_[6];
  PlaceTw(fresh, 2780, 4925, 7660, 420);
  fresh->setText(QStringLiteral("Current Freshness"));
  PlaceTw(infos_[6], 10445, 4925, 2000, 420);
  infos_[6]->setText(Qs(v.freshness));
  PlaceTw(infos_[7], 2780, 5450, 9665, 420);
  infos_[7]->setText(Qs(v.refreshLine));
  refreshButton_->setText(Qs(v.refreshCaption));
  refreshButton_->setEnabled(v.refreshEnabled && !choosing);
  for (std::size_t i = 0; i < 2; ++i) {
    QLabel* name = infos_[4 + i];
    PlaceTw(name, 3097, 8465 + 525 * static_cast<int>(i), 7605, 420);
    name->setText(Qs(v.interviewers[i]));
    name->setVisible(model_.openInterviewer != static_cast<int>(i + 1));
    intChange_[i]->setVisible(model_.openInterviewer != static_cast<int>(i + 1));
    intChange_[i]->setEnabled(!choosing);
    // The interviewer pictures reuse people_[0] and people_[1], at the left edge (885) and the
    // right edge (12345).
    PlaceTw(people_[i], i == 0 ? 885 : 12345, 7415, 1995, 1995);
    people_[i]->setVisible(ShowPicture(people_[i], v.pictures[i]));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{prodHeader_, presHeader_, fresh, infos_[6], infos_[7],
                                                     refreshButton_, intHeader_})
    w->show();
  if (choosing) {
    const QLabel* over = infos_[static_cast<std::size_t>(4 + model_.openInterviewer - 1)];
    intCombo_->setGeometry(over->geometry());
    ShowStaffList(intCombo_, InterviewerCandidates(ctx_.game, model_.openInterviewer));
  }
}

void WeeklyShowsScreen::DrawRefresh() {
  PlaceTw(frame_, 2780, 2270, 9665, 5355);
  PlaceTw(spendText_, 3080, 3070, 9060, 2200);
  spendText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  spendText_->setText(QStringLiteral(
      "This will freshen up your TV shows with a new set, new on-screen graphics and a new intro, boosting your "
      "Promotion Momentum and improving your Show Quality.\n\nHow much would you like to spend?"));
  // The spend choice survives redraws of the box. An empty combo starts at 0, and a kept index
  // past the new entries falls back to 0: for example, 3 with only two entries becomes 0.
  const int keep = spend_->count() ? spend_->currentIndex() : 0;
  filling_ = true;
  spend_->clear();
  for (const auto& e : RefreshEntries(ctx_.game)) spend_->addItem(Qs(e));
  spend_->setCurrentIndex(keep < spend_->count() ? keep : 0);
  filling_ = false;
  PlaceTw(balanceLine_, 3080, 6170, 9060, 420);
  balanceLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  balanceLine_->setText(QStringLiteral("Current Balance: $") + Qs(Thousands(static_cast<double>(ctx_.game.balance))));
  PlaceTw(refreshCancel_, 3080, 6870, 4430, 420);
  PlaceTw(refreshConfirm_, 7715, 6870, 4430, 420);
  refreshCancel_->setEnabled(true);
  refreshConfirm_->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{frame_, refreshHeader_, spendText_, spend_, balanceLine_,
                                                     refreshCancel_, refreshConfirm_})
    w->show();
}

// Before the week is completed, only the no-rankings text shows. After it, the tabs and the
// last-week line show. With ShowsChart::None, nothing more is drawn.
void WeeklyShowsScreen::DrawRankings() {
  const Game& g = ctx_.game;
  if (!model_.weekCompleted) {
    PlaceTw(spendText_, 885, 2040, 13455, 1200);
    spendText_->setAlignment(Qt::AlignCenter);
    spendText_->setText(QsLines(kNoRankingsText));
    spendText_->show();
    return;
  }
  viewersTab_->setText(Qs(ViewershipCaption(g)));
  PlaceTw(dayQuestion_, 885, 2700, 13455, 420);
  dayQuestion_->setText(Qs(At(g.maindata, md::LastWeekLabel)));
  SetActive(attendancesTab_, model_.chart != ShowsChart::Viewership);
  SetActive(viewersTab_, model_.chart == ShowsChart::Viewership);
  for (QWidget* w : std::initializer_list<QWidget*>{attendancesTab_, viewersTab_, dayQuestion_}) w->show();
  if (model_.chart == ShowsChart::None) return;
  const ChartTable t = ChartOf(g, model_.chart);
  nameOfShow_->setText(Qs(t.title));
  nameOfShow_->show();
  // clear also drops the header items, so headers, widths and cells are all rebuilt on every draw.
  chart_->clear();
  chart_->setRowCount(static_cast<int>(t.rows.size()));
  const bool tv = model_.chart == ShowsChart::Viewership;
  // Both layouts total 12850 across: 1205 + 9145 + 2500 for attendances, or 1205 + 8645 + 3000 for
  // viewership.
  const int widths[3] = {1205, tv ? 8645 : 9145, tv ? 3000 : 2500};
  for (int c = 0; c < 3; ++c) {
    chart_->setHorizontalHeaderItem(c, new QTableWidgetItem(Qs(t.headers[static_cast<std::size_t>(c)])));
    chart_->setColumnWidth(c, Tw(widths[c]) - 1);
  }
  for (std::size_t r = 0; r < t.rows.size(); ++r)
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(Qs(t.rows[r][static_cast<std::size_t>(c)]));
      item->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
      chart_->setItem(static_cast<int>(r), c, item);
    }
  chart_->verticalHeader()->hide();
  const int rowHeight = chart_->verticalHeader()->defaultSectionSize();
  // The chart shrinks to fit its header and rows plus a 2-pixel margin, but never grows past its
  // 5295 height; longer charts scroll instead.
  const int height = chart_->horizontalHeader()->height() + rowHeight * static_cast<int>(t.rows.size()) + 2;
  chart_->setGeometry(Tw(885), Tw(3255), Tw(13455), std::min(height, Tw(5295)));
  chart_->show();
}

// When HomeRefusal gives a reason, it shows as a warning and the screen stays open.
void WeeklyShowsScreen::HomeClicked() {
  if (!model_.side.home) return;
  if (auto refusal = HomeRefusal(ctx_.game)) {
    ctx_.prompter.Message(*refusal, BoxIcon::Warning);
    return;
  }
  screens_.ReturnToHomeScreen(HomeReturn::Standard);
}

}  // namespace tb
