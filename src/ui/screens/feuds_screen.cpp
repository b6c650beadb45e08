/*
 * Builds the feuds screen as a Qt form. The list shows rows of a heading, a heat bar and four
 * pictures, and one panel at a time can cover it: starting a feud, a feud's details, or a review.
 * All state lives in model_. Each click handler calls a feuds-model function and then Draw, which
 * repaints every widget from model_.panel and, on the list, from a freshly built view_. OnOpen
 * resets the model through OpenFeuds before the first Draw. filling_ is raised while Draw refills
 * the choice widgets so that handlers ignore events arriving during the refill.
 */
#include "ui/screens/feuds_screen.h"

#include <QComboBox>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>

#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

namespace {

// Vertical distance between rows, in the units PlaceTw takes. Row r sits kRowStep * r below row 0,
// so row index 3's heading top is 1320 + 4200 = 5520.
constexpr int kRowStep = 1400;

// Each pixmap is loaded from the Qt resources on the first call and then shared by every row. Any
// bar value other than Hot or Cold gets the warm picture.
const QPixmap& BarPicture(FeudBar bar) {
  static const QPixmap hot(QStringLiteral(":/pictures/FeudHot.png"));
  static const QPixmap cold(QStringLiteral(":/pictures/FeudCold.png"));
  static const QPixmap warm(QStringLiteral(":/pictures/FeudWarm.png"));
  return bar == FeudBar::Hot ? hot : bar == FeudBar::Cold ? cold : warm;
}

}  // namespace

FeudsScreen::FeudsScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kFeuds) {
  auto* title = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Feuds "));
  title->setFont(Verdana(24));
  title->setAlignment(Qt::AlignCenter);
  PlaceTw(title, 885, 220, 13455, 635);

  // Each row gets a clickable heading, a fixed frame at full bar width, a bar over that frame
  // whose width Draw sets, and four pictures that stay hidden until Draw shows them.
  for (int r = 0; r < kFeudRows; ++r) {
    const int dy = kRowStep * r;
    const QString n = QString::number(r + 1);
    Row& row = rows_[static_cast<std::size_t>(r)];
    row.heading = new ClickLabel(QStringLiteral("feudheading") + n, QString(), this);
    row.heading->setFont(Verdana(14.25));
    row.heading->setAlignment(Qt::AlignCenter);
    PlaceTw(row.heading, 15, 1320 + dy, 15100, 420);
    // r is captured by value and passed on 1-based, so OpenFeudDetails receives 1..kFeudRows.
    connect(row.heading, &ClickLabel::clicked, this, [this, r] { RowClicked(r + 1); });
    // The bar's full scale: fixed colours, whatever the scheme.
    row.frame = MakeLabel(this, QStringLiteral("Shape%1").arg(r + 2));
    row.frame->setStyleSheet(QStringLiteral("QLabel { background-color: black; border: 1px solid white; }"));
    PlaceTw(row.frame, 2550, 1920 + dy, kFeudBarTwips, 540);
    // The bar takes the frame's exact rectangle. Because it is created after the frame, Qt stacks
    // it on top, so the frame shows only where the bar is shorter than full scale.
    row.bar = MakeLabel(this, QStringLiteral("heatimg") + n);
    row.bar->setScaledContents(true);
    PlaceTw(row.bar, 2550, 1920 + dy, kFeudBarTwips, 540);
    // Left edges of the four pictures: two before the bar, which starts at 2550, and two after it,
    // all within the heading's 15100 width.
    const int lefts[4] = {120, 1200, 12960, 14040};
    for (int j = 0; j < 4; ++j) {
      QLabel* pic = MakeLabel(this, QStringLiteral("Feud%1%2Pic").arg(n).arg(QChar('A' + j)));
      pic->setScaledContents(true);
      pic->setFrameShape(QFrame::Box);
      PlaceTw(pic, lefts[j], 1787 + dy, 1005, 1005);
      pic->hide();
      row.pics[static_cast<std::size_t>(j)] = pic;
    }
  }

  pageLabel_ = MakeLabel(this, QStringLiteral("pagenumberlab"));
  pageLabel_->setFont(Verdana(15.75));
  pageLabel_->setAlignment(Qt::AlignCenter);
  PlaceTw(pageLabel_, 885, 9200, 13455, 420);
  help_ = MakeLabel(this, QStringLiteral("Label3"));
  QFont helpFont = Verdana(12);
  helpFont.setItalic(true);
  help_->setFont(helpFont);
  help_->setAlignment(Qt::AlignCenter);
  help_->setWordWrap(true);
  PlaceTw(help_, 15292, 1800, 3705, 2940);
  // Reorders the arguments into MakeButton's order, with the point size before the geometry.
  auto button = [this](const char* name, const QString& text, int left, int top, int width, int height, double pt) {
    return MakeButton(this, QString::fromLatin1(name), text, pt, left, top, width, height);
  };
  add_ = button("Label2", QStringLiteral("Add Feud"), 15240, 8488, 3810, 435, 14.25);
  page_ = button("Label31", QStringLiteral("Next Page"), 15240, 8968, 3810, 435, 14.25);
  back_ = button("Label33", QStringLiteral("HOME"), 15240, 9838, 3810, 435, 14.25);
  connect(add_, &ClickLabel::clicked, this, &FeudsScreen::AddClicked);
  // Page turning only redraws. Draw rebuilds view_ from the turned page because the button is
  // enabled only on the list.
  connect(page_, &ClickLabel::clicked, this, [this] {
    TurnFeudsPage(model_, ctx_.game, ctx_.folder);
    Draw();
  });
  connect(back_, &ClickLabel::clicked, this, &FeudsScreen::BackClicked);

  // The panels, over the list.
  box_ = MakeLabel(this, QStringLiteral("Label4"));
  box_->setFrameShape(QFrame::Box);
  PlaceTw(box_, 2280, 1560, 10695, 7215);
  panelHeading_ = MakeLabel(this, QStringLiteral("FeudMenuHeading"));
  panelHeading_->setFont(Verdana(15.75));
  PlaceTw(panelHeading_, 2550, 1800, 9735, 540);
  typeCaption_ = MakeLabel(this, QStringLiteral("FeudMenuLabel1"), QStringLiteral("Type of feud"));
  typeCaption_->setFont(Verdana(14.25));
  PlaceTw(typeCaption_, 2550, 2540, 4935, 465);
  genderCaption_ = MakeLabel(this, QStringLiteral("FeudMenuLabel2"), QStringLiteral("Gender of feud"));
  genderCaption_->setFont(Verdana(14.25));
  PlaceTw(genderCaption_, 2550, 3105, 4935, 465);
  // Both combo boxes go to KindChanged, so a change to either one sends the current values of
  // both.
  auto combo = [this](const char* name, int top, QStringList items) {
    QComboBox* c = MakeChoiceList(this, QString::fromLatin1(name), Verdana(12, false));
    c->addItems(items);
    PlaceTw(c, 5760, top, 4875, 465);
    connect(c, &QComboBox::activated, this, &FeudsScreen::KindChanged);
    return c;
  };
  type_ = combo("FeudMenuCombo1", 2540, {QStringLiteral("Singles"), QStringLiteral("Tag Team")});
  gender_ = combo("FeudMenuCombo2", 3105, {QStringLiteral("Male"), QStringLiteral("Female")});
  // Sorting reorders the names as they are added, so rows need not match FeudPickRows' order.
  // PickClicked therefore goes by the item's text, not its row.
  picks_ = new QListWidget(this);
  picks_->setObjectName(QStringLiteral("List3"));
  picks_->setFont(Verdana(12, false));
  picks_->setSortingEnabled(true);
  PlaceTw(picks_, 2550, 3770, 4935, 4080);
  connect(picks_, &QListWidget::itemClicked, this, &FeudsScreen::PickClicked);
  panelText_ = MakeLabel(this, QStringLiteral("FeudWrestlersLabel"));
  panelText_->setFont(Verdana(14.25));
  panelText_->setWordWrap(true);
  confirm_ = button("Label5", QStringLiteral("Confirm"), 2550, 7950, 5013, 555, 20.25);
  cancel_ = button("Label6", QStringLiteral("Cancel"), 7663, 7950, 5012, 555, 20.25);
  connect(confirm_, &ClickLabel::clicked, this, &FeudsScreen::ConfirmClicked);
  connect(cancel_, &ClickLabel::clicked, this, &FeudsScreen::CancelClicked);
}

// Only the mode "Booking" sends Back to the booking screen; any other mode, including an empty
// one, leads home.
bool FeudsScreen::OnOpen() {
  const bool booking = RequestedMode() == QLatin1String("Booking");
  OpenFeuds(model_, ctx_.game, ctx_.folder, booking ? FeudsReturn::Booking : FeudsReturn::Home);
  Draw();
  return true;
}

// On the list panel, Draw rebuilds view_ and lays out the rows. On the other panels, it hides the
// list widgets and fills the shared box from the model.
void FeudsScreen::Draw() {
  const FeudPanel panel = model_.panel;
  const bool list = panel == FeudPanel::List;
  // With a panel open, view_ keeps the last list's values; the captions below are still set from
  // it, but the list widgets stay hidden.
  if (list) view_ = FeudsListView(model_, ctx_.game, ctx_.folder);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const FeudRowView& v = view_.rows[r];
    Row& row = rows_[r];
    const bool shown = list && v.shown;
    // The heading, frame and bar disappear when a panel is open or when the view leaves the row
    // empty.
    for (QLabel* l : {static_cast<QLabel*>(row.heading), row.frame, row.bar}) l->setVisible(shown);
    // The pictures stay as they are beside an open panel.
    if (!list) continue;
    row.heading->setText(Qs(v.heading));
    row.bar->setPixmap(BarPicture(v.bar));
    PlaceTw(row.bar, 2550, 1920 + kRowStep * static_cast<int>(r), v.barTwips, 540);
    row.bar->setVisible(shown && v.barTwips > 0);
    for (std::size_t j = 0; j < 4; ++j) {
      QLabel* pic = row.pics[j];
      // Because of short-circuiting, ShowPicture is called only for shown rows with the flag set;
      // a picture that fails to load stays hidden.
      const bool picShown = v.shown && v.picShown[j] && ShowPicture(pic, v.pictures[j]);
      pic->setVisible(picShown);
    }
  }
  pageLabel_->setText(Qs(view_.pageLabel));
  pageLabel_->setVisible(list);
  help_->setText(QsLines(view_.help));
  help_->setVisible(list);
  page_->setText(Qs(view_.pageCaption));
  back_->setText(Qs(view_.backCaption));
  add_->setEnabled(list && view_.addEnabled);
  page_->setEnabled(list && view_.pageEnabled);
  // Back works only on the list; BackClicked repeats this check.
  back_->setEnabled(list);

  const bool start = panel == FeudPanel::Start;
  for (QWidget* w : std::initializer_list<QWidget*>{typeCaption_, genderCaption_, type_, gender_, picks_})
    w->setVisible(start);
  // The box, heading, text and Cancel appear on every panel. Confirm appears only on Start and
  // Details, so a review offers just Back.
  for (QWidget* w : std::initializer_list<QWidget*>{box_, panelHeading_, panelText_, cancel_}) w->setVisible(!list);
  confirm_->setVisible(start || panel == FeudPanel::Details);
  switch (panel) {
    case FeudPanel::List: break;
    case FeudPanel::Start: {
      panelHeading_->setText(QStringLiteral("START NEW FEUD"));
      panelText_->setAlignment(Qt::AlignCenter);
      PlaceTw(panelText_, 7800, 3770, 4875, 4185);
      panelText_->setText(QsLines(FeudPickCaption(model_)));
      filling_ = true;
      type_->setCurrentIndex(model_.choice.tagTeam ? 1 : 0);
      gender_->setCurrentText(Qs(model_.choice.gender));
      // A picked name stays in its row, greyed, and the list keeps its scroll: the names under the
      // mouse do not move between two clicks.
      const int scroll = picks_->verticalScrollBar()->value();
      picks_->clear();
      for (const FeudPickRow& row : FeudPickRows(model_)) {
        auto* item = new QListWidgetItem(Qs(row.name), picks_);
        // Picked names lose ItemIsEnabled, and PickClicked rejects exactly such items, so a name
        // cannot be picked twice.
        if (row.picked) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
      }
      picks_->verticalScrollBar()->setValue(scroll);
      filling_ = false;
      picks_->setEnabled(FeudPickListEnabled(model_));
      confirm_->setText(QStringLiteral("Confirm"));
      confirm_->setEnabled(FeudPicksComplete(model_.choice));
      cancel_->setText(QStringLiteral("Cancel"));
      // The Start panel restores Cancel's half width because the review widens it.
      PlaceTw(cancel_, 7663, 7950, 5012, 555);
      break;
    }
    case FeudPanel::Details:
    case FeudPanel::Review: {
      const bool review = panel == FeudPanel::Review;
      panelHeading_->setText(review ? QStringLiteral("FEUD REVIEW") : QStringLiteral("FEUD DETAILS"));
      panelText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      PlaceTw(panelText_, 2550, 2280, 10125, 5505);
      panelText_->setText(QsLines(model_.panelText));
      confirm_->setText(QStringLiteral("End Feud"));
      confirm_->setEnabled(true);
      cancel_->setText(QStringLiteral("Back"));
      // The review's only button spans the panel.
      if (review) PlaceTw(cancel_, 2550, 7950, 10125, 555);
      else PlaceTw(cancel_, 7663, 7950, 5012, 555);
      break;
    }
  }
}

// The guard repeats the button's enabled state, in case a click arrives after the panel has
// changed.
void FeudsScreen::AddClicked() {
  if (model_.panel != FeudPanel::List || !view_.addEnabled) return;
  OpenFeudStart(model_, ctx_.game);
  Draw();
}

// Index 1 of the type box is "Tag Team". The gender is passed as the box's current text.
void FeudsScreen::KindChanged() {
  if (filling_ || model_.panel != FeudPanel::Start) return;
  ChangeFeudKind(model_, ctx_.game, type_->currentIndex() == 1, Stored(gender_->currentText()));
  Draw();
}

void FeudsScreen::PickClicked(QListWidgetItem* item) {
  if (filling_ || !item || !(item->flags() & Qt::ItemIsEnabled)) return;
  if (PickFeudWrestler(model_, Stored(item->text()))) Draw();
}

// Confirm does nothing on the list or the review. On Details, ending the feud always redraws,
// while a Start confirm redraws only when the model accepts it.
void FeudsScreen::ConfirmClicked() {
  if (model_.panel == FeudPanel::Start) {
    if (ConfirmFeudStart(model_, ctx_.game, ctx_.folder)) Draw();
  } else if (model_.panel == FeudPanel::Details) {
    EndShownFeud(model_, ctx_.game, ctx_.folder, ctx_.prompter);
    Draw();
  }
}

void FeudsScreen::CancelClicked() {
  if (CloseFeudPanel(model_, ctx_.game, ctx_.folder, ctx_.prompter)) Draw();
}

void FeudsScreen::RowClicked(int row) {
  if (OpenFeudDetails(model_, ctx_.game, row)) Draw();
}

// From booking, the return target is put back to Home and the caption refreshed before the switch,
// so the next visit that is not from booking leads home.
void FeudsScreen::BackClicked() {
  if (model_.panel != FeudPanel::List) return;
  if (model_.returnTo == FeudsReturn::Home) {
    screens_.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
    return;
  }
  model_.returnTo = FeudsReturn::Home;
  back_->setText(Qs(FeudsBackCaption(model_.returnTo)));
  screens_.ShowScreen(screen_id::kBooking);
}

}  // namespace tb
