#include "ui/screens/champions_screen.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>

#include "data/maindata.h"
#include "ui/app/widgets.h"

namespace tb {

namespace {

// The screen's own artwork: a plain belt and the outline of a person without a picture.
QPixmap DrawDefaultBelt() {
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

const char* const kTitleLines[] = {"Label2", "Label4", "Label6", "Label8", "Label10", "Label12", "titlename7", "titlename8"};
const char* const kHolderLines[] = {"Label3", "Label5", "Label7", "Label9", "Label11", "Label13", "champion7", "champion8"};

}  // namespace

ChampionsScreen::ChampionsScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kChampionships) {
  auto* heading = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Current Title Holders"));
  heading->setFont(Verdana(24));
  heading->setAlignment(Qt::AlignCenter);
  PlaceTw(heading, 885, 220, 13455, 635);

  defaultBelt_ = MakeLabel(this, QStringLiteral("DefaultBeltPic"));
  defaultBelt_->setPixmap(DrawDefaultBelt());
  defaultBelt_->hide();
  unfound_ = MakeLabel(this, QStringLiteral("UnfoundPic"));
  unfound_->setPixmap(DrawUnfound());
  unfound_->hide();

  for (int k = 0; k < kTilesPerPage; ++k) {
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
    for (int j = 0; j < 3; ++j) {
      QLabel* slot = MakeLabel(this, QStringLiteral("ChampPic%1%2").arg(n).arg(QChar('A' + j)));
      slot->setScaledContents(true);
      slot->setFrameShape(QFrame::Box);
      PlaceTw(slot, 11000 + 930 * j, top, 880, 960);
      t.pics[static_cast<std::size_t>(j)] = slot;
    }
  }

  auto* filterCaption = MakeLabel(this, QStringLiteral("FilterCaption"), QStringLiteral("Filter Options"));
  filterCaption->setFont(Verdana(12));
  PlaceTw(filterCaption, 14200, 1100, 4500, 400);
  auto combo = [this](const char* name, int top) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->setFont(Verdana(11.25, false));
    PlaceTw(c, 14200, top, 4500, 420);
    connect(c, &QComboBox::activated, this, [this] { FilterChanged(); });
    return c;
  };
  promotion_ = combo("PromotionCombo", 1560);
  brand_ = combo("brandcombo", 2100);
  cardLevel_ = combo("CardLevelCombo", 2640);
  gender_ = combo("GenderCombo", 3180);
  for (const auto& item : CardLevelItems()) cardLevel_->addItem(Qs(item));
  for (const auto& item : GenderItems()) gender_->addItem(Qs(item));

  auto button = [this](const char* name, const QString& text, int left, int top, int width) {
    auto* b = new ClickLabel(QString::fromLatin1(name), text, this);
    b->setFont(Verdana(14.25));
    b->setFrameShape(QFrame::Box);
    PlaceTw(b, left, top, width, 480);
    return b;
  };
  pageLine_ = MakeLabel(this, QStringLiteral("PageXofY"));
  pageLine_->setFont(Verdana(12));
  pageLine_->setAlignment(Qt::AlignCenter);
  PlaceTw(pageLine_, 14200, 4200, 4500, 400);
  prev_ = button("PrevPageButton", QStringLiteral("< Prev"), 14200, 4700, 2180);
  next_ = button("NextPageButton", QStringLiteral("Next >"), 16520, 4700, 2180);
  add_ = button("Label16", QStringLiteral("Add Championship"), 14200, 5500, 4500);
  help_ = MakeLabel(this, QStringLiteral("Label15"), QStringLiteral("Click on a Championship for more information and options."));
  help_->setWordWrap(true);
  help_->setFont(Verdana(11.25, false));
  PlaceTw(help_, 14200, 6200, 4500, 1200);
  home_ = button("Label14", QStringLiteral("HOME"), 14200, 9200, 4500);
  connect(prev_, &ClickLabel::clicked, this, &ChampionsScreen::PrevPage);
  connect(next_, &ClickLabel::clicked, this, &ChampionsScreen::NextPage);
  connect(add_, &ClickLabel::clicked, this, [this] { screens_.OpenScreen(screen_id::kEditChampionship); });
  connect(home_, &ClickLabel::clicked, this, &ChampionsScreen::HomeClicked);
}

bool ChampionsScreen::OnOpen() {
  mode_ = RequestedMode() == QLatin1String("Booking") ? ChampionsMode::Booking : ChampionsMode::Home;
  filters_ = FillTitleCombos(ctx_.game);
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
  page_ = {};
  lists_ = FillTempLists(ctx_.game, ctx_.folder, filters_);
  Draw();
  return true;
}

void ChampionsScreen::FilterChanged() {
  if (filling_) return;
  filters_.promotion = Stored(promotion_->currentText());
  filters_.brand = std::max(0, brand_->currentIndex());
  filters_.cardLevel = std::max(0, cardLevel_->currentIndex());
  filters_.gender = std::max(0, gender_->currentIndex());
  page_ = {};
  lists_ = FillTempLists(ctx_.game, ctx_.folder, filters_);
  Draw();
}

void ChampionsScreen::NextPage() {
  if (NextChampionsPage(page_, lists_)) Draw();
}

void ChampionsScreen::PrevPage() {
  if (PrevChampionsPage(page_)) Draw();
}

void ChampionsScreen::Draw() {
  view_ = showchampionsscreen(ctx_.game, ctx_.folder, lists_, page_, Stored(promotion_->currentText()), mode_);
  home_->setText(Qs(view_.backCaption));
  for (std::size_t k = 0; k < tiles_.size(); ++k) {
    const ChampionTile& v = view_.tiles[k];
    Tile& t = tiles_[k];
    for (QLabel* l : {t.title, t.holder, t.bar1, t.bar2, t.belt}) l->setVisible(v.shown);
    t.title->setText(Qs(v.title));
    t.holder->setText(Qs(v.holder));
    if (!ShowPicture(t.belt, v.belt)) t.belt->setPixmap(defaultBelt_->pixmap());
    for (std::size_t j = 0; j < 3; ++j) {
      QLabel* slot = t.pics[j];
      slot->setVisible(v.shown && v.people[j].shown);
      if (v.people[j].shown && !ShowPicture(slot, v.people[j].picture)) slot->setPixmap(unfound_->pixmap());
    }
  }
  promotion_->setEnabled(true);
  cardLevel_->setEnabled(true);
  gender_->setEnabled(true);
  if (filters_.brandEnabled) brand_->setEnabled(true);
  pageLine_->setText(Qs(view_.pageLine));
  prev_->setEnabled(view_.prevEnabled);
  next_->setEnabled(view_.nextEnabled);
  help_->setVisible(view_.helpShown);
  add_->setEnabled(view_.addEnabled);
}

void ChampionsScreen::HomeClicked() {
  if (mode_ == ChampionsMode::Home) {
    screens_.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
    return;
  }
  // Left for the booking: the screen is back in its home mode for the next visit.
  mode_ = ChampionsMode::Home;
  home_->setText(Qs(ChampionsBackCaption(mode_)));
  help_->show();
  add_->setEnabled(Stored(promotion_->currentText()) == At(ctx_.game.maindata, md::OwnPromotion));
  screens_.ShowScreen(screen_id::kBooking);
}

}  // namespace tb
