/*
 * Shows one promotion's titles as tiles, eight to a page, with filters, page buttons and a details
 * panel that replaces the page while it is open. OnOpen reads the filter choices, the People
 * folder's pictures and the title lists, then Draw asks showchampionsscreen for a view of the
 * current page and copies it into the widgets. Clicking a tile fills panel_ with the title's
 * details, and Draw hides the tiles and disables every control outside the panel. The panel's
 * actions either rebuild the lists through Rebuild or open the edit or change history screen with
 * a prepared call. mode_ decides whether tiles open the panel and where the bottom button leads.
 */
#include "ui/screens/champions_screen.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include "data/maindata.h"
#include "people/profile_pic.h"
#include "ui/app/widgets.h"
#include "ui/screens/change_history_screen.h"
#include "ui/screens/edit_championship_screen.h"
#include "world/championship.h"

namespace tb {

namespace {

// The screen's own artwork: a plain belt and the outline of a person without a picture.
QPixmap DrawDefaultBelt() {
  // A 140 by 90 transparent pixmap with a dark strap, a gold plate and a lighter centre, drawn
  // with the painter's default pen. It is used wherever a belt picture cannot be shown.
  QPixmap pic(140, 90);
  pic.fill(Qt::transparent);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(60, 40, 20));
  p.drawRoundedRect(2, 30, 136, 30, 8, 8);
  p.setBrush(QColor(212, 175, 55));
  p.drawEllipse(QPoint(70, 45), 34, 28);
  p.setBrush(QColor(240, 215, 120));
  p.drawEllipse(QPoint(70, 45), 18, 14);
  return pic;
}

QPixmap DrawUnfound() {
  // An 84 by 90 grey block with a lighter head and shoulders and no outline. It fills a person's
  // slot when that person has no picture that can be shown.
  QPixmap pic(84, 90);
  pic.fill(QColor(70, 70, 70));
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 150, 150));
  p.drawEllipse(QPoint(42, 30), 16, 18);
  p.drawRoundedRect(14, 52, 56, 40, 16, 16);
  return pic;
}

// Makes the belt and the two lines of a tile clickable without changing what they are.
class TileClick : public QObject {
  Q_OBJECT
 public:
  // The filter is parented to the label, so Qt deletes it with the label, and one label can take
  // several filters without subclassing it.
  explicit TileClick(QLabel* part) : QObject(part) {
    part->installEventFilter(this);
    part->setCursor(Qt::PointingHandCursor);
  }
 signals:
  void clicked();
 protected:
  // Returning false lets the label still handle the release itself. A release emits clicked
  // wherever the press began.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) emit clicked();
    return false;
  }
};

// Object names for each tile's title line and holder line, indexed by tile number. The last two
// follow a different naming pattern from the first six.
const char* const kTitleLines[] = {"Label2", "Label4", "Label6", "Label8", "Label10", "Label12", "titlename7", "titlename8"};
const char* const kHolderLines[] = {"Label3", "Label5", "Label7", "Label9", "Label11", "Label13", "champion7", "champion8"};

}  // namespace

// The widgets are built first and ShowPanel then runs with panel_ empty, so the details panel
// starts hidden.
ChampionsScreen::ChampionsScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kChampionships) {
  BuildHeading();
  BuildTiles();
  BuildFilters();
  BuildSideColumn();
  BuildPanel();
  ShowPanel();
}

void ChampionsScreen::BuildHeading() {
  auto* heading = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Current Title Holders"));
  heading->setFont(Verdana(24));
  heading->setAlignment(Qt::AlignCenter);
  PlaceTw(heading, 885, 220, 13455, 635);
}

void ChampionsScreen::BuildTiles() {
  // These two labels are never shown. They only hold the fallback pixmaps that Draw and ShowPanel
  // copy from.
  defaultBelt_ = MakeLabel(this, QStringLiteral("DefaultBeltPic"));
  defaultBelt_->setPixmap(DrawDefaultBelt());
  defaultBelt_->hide();
  unfound_ = MakeLabel(this, QStringLiteral("UnfoundPic"));
  unfound_->setPixmap(DrawUnfound());
  unfound_->hide();

  for (int k = 0; k < kTilesPerPage; ++k) {
    // Tiles stack every 1080 twips from 1100, so tile 3 (k = 2) starts at 3260.
    const int top = 1100 + 1080 * k;
    const QString n = QString::number(k + 1);
    Tile& t = tiles_[static_cast<std::size_t>(k)];
    t.belt = MakeLabel(this, QStringLiteral("BeltPic") + n);
    t.belt->setScaledContents(true);
    PlaceTw(t.belt, 360, top, 1500, 960);
    t.bar1 = MakeLabel(this, QStringLiteral("Title%1BG1").arg(n));
    PlaceTw(t.bar1, 1980, top + 40, 8900, 420);
    t.bar2 = MakeLabel(this, QStringLiteral("Title%1BG2").arg(n));
    PlaceTw(t.bar2, 1980, top + 500, 8900, 420);
    t.title = MakeLabel(this, QString::fromLatin1(kTitleLines[k]));
    t.title->setFont(Verdana(12));
    PlaceTw(t.title, 2080, top + 40, 8700, 420);
    t.holder = MakeLabel(this, QString::fromLatin1(kHolderLines[k]));
    t.holder->setFont(Verdana(12, false));
    PlaceTw(t.holder, 2080, top + 500, 8700, 420);
    // The belt, title and holder each report the same tile index. The bars and the people's
    // pictures do not react to clicks.
    for (QLabel* part : {t.belt, t.title, t.holder}) {
      auto* click = new TileClick(part);
      connect(click, &TileClick::clicked, this, [this, k] { TileClicked(k); });
    }
    for (int j = 0; j < 3; ++j) {
      // The three people slots are named by tile number and letter, for example "ChampPic1A" to
      // "ChampPic1C". They sit at 11000, 11930 and 12860 twips from the left.
      QLabel* slot = MakeLabel(this, QStringLiteral("ChampPic%1%2").arg(n).arg(QChar('A' + j)));
      slot->setScaledContents(true);
      slot->setFrameShape(QFrame::Box);
      PlaceTw(slot, 11000 + 930 * j, top, 880, 960);
      t.pics[static_cast<std::size_t>(j)] = slot;
    }
  }
}

void ChampionsScreen::BuildFilters() {
  auto* filterCaption = MakeLabel(this, QStringLiteral("FilterLabel"), QStringLiteral("Filter Options"));
  filterCaption->setFont(Verdana(12));
  PlaceTw(filterCaption, 14200, 1100, 4500, 400);
  // All four filters share the same left edge and size. Each one reacts only to activated, which
  // fires on a user's choice and not on programmatic changes.
  auto combo = [this](const char* name, int top) {
    QComboBox* c = MakeChoiceList(this, QString::fromLatin1(name), Verdana(11.25, false));
    PlaceTw(c, 14200, top, 4500, 420);
    connect(c, &QComboBox::activated, this, [this] { FilterChanged(); });
    return c;
  };
  promotion_ = combo("PromotionCombo", 1560);
  brand_ = combo("brandcombo", 2100);
  cardLevel_ = combo("CardLevelCombo", 2640);
  gender_ = combo("GenderCombo", 3180);
  // Card level and gender get fixed entries here, once. Promotion and brand are refilled on each
  // OnOpen.
  for (const auto& item : CardLevelItems()) cardLevel_->addItem(Qs(item));
  for (const auto& item : GenderItems()) gender_->addItem(Qs(item));
}

void ChampionsScreen::BuildSideColumn() {
  pageLine_ = MakeLabel(this, QStringLiteral("PageXofY"));
  pageLine_->setFont(Verdana(12));
  pageLine_->setAlignment(Qt::AlignCenter);
  PlaceTw(pageLine_, 14200, 4200, 4500, 400);
  prev_ = MakeButton(this, "PrevPageButton", QStringLiteral("< Prev"), 14.25, 14200, 4700, 2180, 480);
  next_ = MakeButton(this, "NextPageButton", QStringLiteral("Next >"), 14.25, 16520, 4700, 2180, 480);
  add_ = MakeButton(this, "Label16", QStringLiteral("Add Championship"), 14.25, 14200, 5500, 4500, 480);
  help_ = MakeLabel(this, QStringLiteral("Label15"), QStringLiteral("Click on a Championship for more information and options."));
  help_->setWordWrap(true);
  help_->setFont(Verdana(11.25, false));
  PlaceTw(help_, 14200, 6200, 4500, 1200);
  home_ = MakeButton(this, "Label14", QStringLiteral("HOME"), 14.25, 14200, 9200, 4500, 480);
  connect(prev_, &ClickLabel::clicked, this, &ChampionsScreen::PrevPage);
  connect(next_, &ClickLabel::clicked, this, &ChampionsScreen::NextPage);
  connect(add_, &ClickLabel::clicked, this, &ChampionsScreen::OpenAdd);
  connect(home_, &ClickLabel::clicked, this, &ChampionsScreen::HomeClicked);
}

// The two boxes and every label and button here overlap the tile area. Visibility is switched in
// ShowPanel.
void ChampionsScreen::BuildPanel() {
  // The details panel, hidden until a tile is clicked.
  shape3_ = MakeLabel(this, QStringLiteral("Shape3"));
  shape3_->setFrameShape(QFrame::Box);
  PlaceTw(shape3_, 885, 1540, 13455, 735);
  shape2_ = MakeLabel(this, QStringLiteral("Shape2"));
  shape2_->setFrameShape(QFrame::Box);
  PlaceTw(shape2_, 885, 2275, 13455, 6535);
  panelHeading_ = MakeLabel(this, QStringLiteral("Label17"));
  panelHeading_->setFont(Verdana(18));
  panelHeading_->setAlignment(Qt::AlignCenter);
  PlaceTw(panelHeading_, 960, 1660, 12375, 555);
  close_ = MakeButton(this, QStringLiteral("Label18"), QStringLiteral("X"), 14.25, 13315, 1660, 825, 495);
  mainBelt_ = MakeLabel(this, QStringLiteral("MainBeltPic"));
  mainBelt_->setScaledContents(true);
  PlaceTw(mainBelt_, 1085, 2500, 4380, 2925);
  beltInfo_ = MakeLabel(this, QStringLiteral("beltinfo"));
  beltInfo_->setFont(Verdana(11.25));
  beltInfo_->setWordWrap(true);
  beltInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(beltInfo_, 5661, 2500, 8400, 5000);
  // Each action button is placed again at 495 twips tall, so the 480 passed to MakeButton does not
  // last.
  auto action = [&](const char* name, const QString& text, int left, int top, int width) {
    auto* b = MakeButton(this, name, text, 14.25, left, top, width, 480);
    PlaceTw(b, left, top, width, 495);
    b->setAlignment(Qt::AlignCenter);
    return b;
  };
  interim_ = action("InterimButton", QStringLiteral("Create Interim Title"), 4398, 7585, 6435);
  valueHistory_ = action("ValueHistoryButton", QStringLiteral("Value History"), 11026, 7585, 3120);
  history_ = action("InfoButton1", QStringLiteral("Title History"), 1085, 8180, 3120);
  edit_ = action("InfoButton2", QStringLiteral("Edit"), 4398, 8180, 3120);
  vacate_ = action("InfoButton3", QStringLiteral("Vacate"), 7712, 8180, 3120);
  retire_ = action("InfoButton4", QStringLiteral("Retire"), 11026, 8180, 3120);
  connect(close_, &ClickLabel::clicked, this, &ChampionsScreen::ClosePanel);
  connect(history_, &ClickLabel::clicked, this, &ChampionsScreen::OpenHistory);
  connect(edit_, &ClickLabel::clicked, this, &ChampionsScreen::OpenEdit);
  connect(vacate_, &ClickLabel::clicked, this, &ChampionsScreen::Vacate);
  connect(retire_, &ClickLabel::clicked, this, &ChampionsScreen::Retire);
  connect(interim_, &ClickLabel::clicked, this, &ChampionsScreen::CreateInterim);
  connect(valueHistory_, &ClickLabel::clicked, this, &ChampionsScreen::OpenValueHistory);
}

bool ChampionsScreen::OnOpen() {
  // Any requested mode other than "Booking" opens the screen in home mode.
  mode_ = RequestedMode() == QLatin1String("Booking") ? ChampionsMode::Booking : ChampionsMode::Home;
  filters_ = FillTitleCombos(ctx_.game);
  // filling_ makes FilterChanged return early while the promotion and brand lists are cleared and
  // refilled.
  filling_ = true;
  promotion_->clear();
  for (const auto& p : filters_.promotions) promotion_->addItem(Qs(p));
  promotion_->setCurrentText(Qs(filters_.promotion));
  brand_->clear();
  for (const auto& b : filters_.brands) brand_->addItem(Qs(b));
  brand_->setEnabled(filters_.brandEnabled);
  cardLevel_->setCurrentIndex(0);
  gender_->setCurrentIndex(0);
  filling_ = false;
  // Each opening starts on the first page with the panel closed. The pictures are read once here
  // and reused by every later list rebuild.
  page_ = {};
  peoplePictures_ = PeoplePictures(ctx_.game, ctx_.folder);
  lists_ = FillTempLists(ctx_.game, ctx_.folder, filters_, peoplePictures_);
  panel_.reset();
  Draw();
  return true;
}

void ChampionsScreen::TileClicked(int tile) {
  // Tile clicks are ignored in booking mode, while a panel is open, and for an index outside the
  // page. A tile whose view has shown false is ignored as well.
  if (mode_ != ChampionsMode::Home || panel_ || tile < 0 || tile >= kTilesPerPage) return;
  const ChampionTile& t = view_.tiles[static_cast<std::size_t>(tile)];
  if (!t.shown) return;
  // The tile's title text is kept so that Vacate, Retire, OpenHistory and OpenEdit can act on it
  // after the panel opens.
  selected_ = t.title;
  panel_ = ShowTitleDetails(ctx_.game, ctx_.folder, filters_.promotion, selected_);
  Draw();
}

void ChampionsScreen::ClosePanel() {
  panel_.reset();
  Draw();
}

void ChampionsScreen::Rebuild() {
  lists_ = FillTempLists(ctx_.game, ctx_.folder, filters_, peoplePictures_);
  // The lists may now be shorter, so the page is brought back within them rather than reset to the
  // first page.
  KeepPageInList(page_, lists_);
  panel_.reset();
  Draw();
}

void ChampionsScreen::Vacate() {
  // The action may ask the user through the prompter. Only a true result, meaning the titles
  // changed, triggers a rebuild.
  if (VacateTitleAction(ctx_.game, ctx_.prompter, filters_.promotion, selected_)) Rebuild();
}

void ChampionsScreen::Retire() {
  if (RetireTitleAction(ctx_.game, ctx_.prompter, filters_.promotion, selected_)) Rebuild();
}

void ChampionsScreen::CreateInterim() {
  // The interim title is named from the panel's heading, not from selected_. It needs an open
  // panel.
  if (panel_ && CreateInterimTitle(ctx_.game, ctx_.prompter, panel_->heading)) Rebuild();
}

void ChampionsScreen::OpenHistory() {
  // The strings are copied into the lambda because it runs later, when the edit screen is
  // prepared. The cast relies on kEditChampionship being an EditChampionshipScreen.
  const std::string promotion = filters_.promotion, title = selected_;
  screens_.OpenScreen(screen_id::kEditChampionship, OpenOptions::Prepared([promotion, title](Screen& s) {
                        return static_cast<EditChampionshipScreen&>(s).OpenHistory(promotion, title);
                      }));
}

// The change history on this title's value; its button comes back to this panel as it was.
void ChampionsScreen::OpenValueHistory() {
  // The value history is keyed by the panel's heading, so it does nothing without a panel.
  if (!panel_) return;
  const std::string title = panel_->heading;
  screens_.OpenScreen(screen_id::kChangeHistory, OpenOptions::Prepared([title](Screen& s) {
                        return static_cast<ChangeHistoryScreen&>(s).OpenOnTitle(title);
                      }));
}

void ChampionsScreen::OpenEdit() {
  const std::string promotion = filters_.promotion, title = selected_;
  screens_.OpenScreen(screen_id::kEditChampionship, OpenOptions::Prepared([promotion, title](Screen& s) {
                        return static_cast<EditChampionshipScreen&>(s).OpenEdit(promotion, title);
                      }));
}

void ChampionsScreen::OpenAdd() {
  const std::string promotion = filters_.promotion;
  // Adding needs only the current promotion, not a selected title.
  screens_.OpenScreen(screen_id::kEditChampionship, OpenOptions::Prepared([promotion](Screen& s) {
                        return static_cast<EditChampionshipScreen&>(s).OpenAdd(promotion);
                      }));
}

void ChampionsScreen::ReturnFromEditor(bool changed) {
  // The list is refilled only when the editor reports a change. The page is still clamped and the
  // panel closed either way, before this screen is shown again.
  if (changed) lists_ = FillTempLists(ctx_.game, ctx_.folder, filters_, peoplePictures_);
  KeepPageInList(page_, lists_);
  panel_.reset();
  Draw();
  screens_.ShowScreen(screen_id::kChampionships);
}

void ChampionsScreen::ShowPanel() {
  const bool open = panel_.has_value();
  for (QLabel* l : {shape3_, shape2_, panelHeading_, mainBelt_, beltInfo_}) l->setVisible(open);
  close_->setVisible(open);
  // The && tests open first, so panel_ is never dereferenced while it is empty.
  for (ClickLabel* b : {history_, edit_, vacate_, retire_}) b->setVisible(open && panel_->actionsShown);
  interim_->setVisible(open && panel_->interimOffered);
  valueHistory_->setVisible(open && panel_->valueShown);
  // The panel's text, picture and button states are filled only when it is open. A closed panel
  // keeps its old contents, hidden.
  if (!open) return;
  panelHeading_->setText(Qs(panel_->heading));
  beltInfo_->setText(Qs(panel_->text));
  // When the belt picture cannot be shown, the default belt's pixmap is used instead.
  if (!ShowPicture(mainBelt_, panel_->belt)) mainBelt_->setPixmap(defaultBelt_->pixmap());
  vacate_->setEnabled(panel_->vacateEnabled);
  retire_->setEnabled(panel_->retireEnabled);
}

void ChampionsScreen::FilterChanged() {
  if (filling_) return;
  filters_.promotion = Stored(promotion_->currentText());
  // currentIndex is -1 for an empty combo, so each stored choice is clamped to 0.
  filters_.brand = std::max(0, brand_->currentIndex());
  filters_.cardLevel = std::max(0, cardLevel_->currentIndex());
  filters_.gender = std::max(0, gender_->currentIndex());
  // Any filter change goes back to the first page of the new list.
  page_ = {};
  lists_ = FillTempLists(ctx_.game, ctx_.folder, filters_, peoplePictures_);
  Draw();
}

void ChampionsScreen::NextPage() {
  // Draw runs only when the page actually moved, for example not on the last page.
  if (NextChampionsPage(page_, lists_)) Draw();
}

void ChampionsScreen::PrevPage() {
  if (PrevChampionsPage(page_)) Draw();
}

void ChampionsScreen::Draw() {
  // The view is built from the promotion combo's current text, which can differ from
  // filters_.promotion until FilterChanged stores it.
  view_ = showchampionsscreen(ctx_.game, ctx_.folder, lists_, page_, Stored(promotion_->currentText()), mode_);
  home_->setText(Qs(view_.backCaption));
  const bool open = panel_.has_value();
  for (std::size_t k = 0; k < tiles_.size(); ++k) {
    const ChampionTile& v = view_.tiles[k];
    Tile& t = tiles_[k];
    // An open panel hides every tile, even the ones the view marks as shown.
    for (QLabel* l : {t.title, t.holder, t.bar1, t.bar2, t.belt}) l->setVisible(v.shown && !open);
    t.title->setText(Qs(v.title));
    t.holder->setText(Qs(v.holder));
    if (!ShowPicture(t.belt, v.belt)) t.belt->setPixmap(defaultBelt_->pixmap());
    for (std::size_t j = 0; j < 3; ++j) {
      QLabel* slot = t.pics[j];
      slot->setVisible(v.shown && v.people[j].shown && !open);
      // A person slot that is shown but whose picture cannot be displayed gets the blank outline
      // instead.
      if (v.people[j].shown && !ShowPicture(slot, v.people[j].picture)) slot->setPixmap(unfound_->pixmap());
    }
  }
  // While the panel is open it is left only by its close button or one of its actions.
  promotion_->setEnabled(!open);
  cardLevel_->setEnabled(!open);
  gender_->setEnabled(!open);
  // Brand stays disabled whenever filters_ reports it unavailable, with or without the panel.
  brand_->setEnabled(filters_.brandEnabled && !open);
  pageLine_->setText(Qs(view_.pageLine));
  prev_->setEnabled(view_.prevEnabled && !open);
  next_->setEnabled(view_.nextEnabled && !open);
  // The help line is not tied to the panel and follows the view alone.
  help_->setVisible(view_.helpShown);
  add_->setEnabled(view_.addEnabled && !open);
  home_->setEnabled(!open);
  ShowPanel();
}

void ChampionsScreen::HomeClicked() {
  // In home mode the button returns to the home screen and asks it to recount the unread items.
  if (mode_ == ChampionsMode::Home) {
    screens_.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
    return;
  }
  // Left for the booking: the screen is back in its home mode for the next visit.
  mode_ = ChampionsMode::Home;
  home_->setText(Qs(ChampionsBackCaption(mode_)));
  help_->show();
  // Add is enabled only when the chosen promotion equals the player's own promotion from maindata.
  // This restores the home mode's state without a full Draw.
  add_->setEnabled(Stored(promotion_->currentText()) == At(ctx_.game.maindata, md::OwnPromotion));
  screens_.ShowScreen(screen_id::kBooking);
}

}  // namespace tb

#include "champions_screen.moc"
