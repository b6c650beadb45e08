/*
 * Drives the new-game promotion choice through a PromotionChooser that Begin builds on the session
 * it takes. The screen has two modes: Choose, with a page of eight tiles and the selected
 * promotion's details, and an editing mode with Not Included and Included lists. Every click is
 * passed to the chooser and then Refresh redraws all widgets from the chooser's state. On a
 * completed Confirm, the session's game becomes ctx_.game, and the screen shows a recap message
 * when there is one, otherwise the home screen.
 */
#include "ui/screens/choose_promotion_screen.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/app/screen_manager.h"
#include "ui/screens/message_screen.h"

namespace tb {

namespace {

// The filters' widths in twips: the level's field holds "Medium Independents" whole, with room
// to spare for a wider face of the font.
constexpr int kCountryFilterWidth = 2760, kLevelFilterWidth = 3600;

// Both filters sit on the same row, 1320 twips from the top, and differ only in left edge and
// width.
QComboBox* Filter(QWidget* parent, const QString& name, const std::vector<std::string>& entries, int l, int width) {
  QComboBox* c = MakeChoiceList(parent, name, Verdana(11));
  for (const auto& e : entries) c->addItem(Qs(e));
  PlaceTw(c, l, 1320, width, 400);
  return c;
}

// A tile's picture or key: a click selects the tile.
class TileLabel : public QLabel {
 public:
  TileLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // Any mouse button's release selects the tile, with no check that the press started on it.
  void mouseReleaseEvent(QMouseEvent*) override { onClick_(); }

 private:
  std::function<void()> onClick_;
};

}  // namespace

ChoosePromotionScreen::ChoosePromotionScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kChoosePromotion) {
  heading_ = MakeText(this, "Label1", "Choose Your Promotion", 20.25, 885, 220, 13455, 635, true);
  heading_->setAlignment(Qt::AlignCenter);
  side_ = MakeText(this, "SideLabel", "", 12, 15292, 1800, 3705, 4000, true);
  side_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  count_ = MakeText(this, "PromCountLbl", "", 12, 15240, 8520, 3810, 435, true);
  count_->setAlignment(Qt::AlignCenter);
  countryFilter_ = Filter(this, "CountryFilter", PromotionChooser::CountryFilterEntries(), 1103, kCountryFilterWidth);
  levelFilter_ = Filter(this, "LevelFilter", PromotionChooser::LevelFilterEntries(), 3978, kLevelFilterWidth);
  frame_ = MakeLabel(this, "Shape2");
  frame_->setFrameShape(QFrame::Box);
  frame_->setLineWidth(3);
  // Tiles form 4 columns by 2 rows. For k = 5 the tile starts at 4403 twips from the left and 4300
  // from the top.
  for (std::size_t k = 0; k < 8; ++k) {
    const int l = 1103 + static_cast<int>(k % 4) * 3300, t = 2000 + static_cast<int>(k / 4) * 2300;
    const QString n = QString::number(k + 1);
    auto select = [this, k] { ClickTile(k); };
    // The background, key text and logo labels share one rectangle. Refresh shows either the logo
    // or the background with the key, so only one is ever visible.
    keyBgs_[k] = new TileLabel(this, select);
    keyBgs_[k]->setObjectName("NoLogoBG" + n);
    keyBgs_[k]->setAutoFillBackground(true);
    PlaceTw(keyBgs_[k], l, t, 3000, 2000);
    keys_[k] = new TileLabel(this, select);
    keys_[k]->setObjectName("NoLogoText" + n);
    keys_[k]->setFont(Verdana(18));
    keys_[k]->setAlignment(Qt::AlignCenter);
    PlaceTw(keys_[k], l, t, 3000, 2000);
    logos_[k] = new TileLabel(this, select);
    logos_[k]->setObjectName("FedLogo" + n);
    logos_[k]->setScaledContents(true);
    PlaceTw(logos_[k], l, t, 3000, 2000);
  }
  prev_ = MakeButton(this, "PrevButton", "<", 14.25, 1103, 6700, 700, 435);
  pageOf_ = MakeText(this, "PageXofY", "", 12, 1900, 6700, 3000, 435, true);
  pageOf_->setAlignment(Qt::AlignCenter);
  next_ = MakeButton(this, "NextButton", ">", 14.25, 5000, 6700, 700, 435);
  fedname_ = MakeText(this, "fedname", "", 15.75, 1103, 7250, 13000, 465, true);
  desc_ = MakeText(this, "Label5", "", 10, 1103, 7750, 6500, 2300, true);
  // A value may take two lines ("Lv3 - Large Independent"): each box of the table has the height
  // of two, short of the next row, and the first line starts level with its caption's.
  const auto cell = [this](const char* name, const char* text, int l, int t, int w) {
    QLabel* v = MakeText(this, name, text, 10, l, t, w, 660, true);
    v->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    v->setContentsMargins(0, std::max(0, (Tw(400) - QFontMetrics(v->font()).height()) / 2), 0, 0);
    return v;
  };
  const char* capNames[] = {"Label3", "Label6", "Label8", "RosterHeader", "TVHeader", "PPVHeader"};
  const char* capTexts[] = {"Level", "Funds", "Country", "Roster", "TV", "PPV"};
  // Captions fill two columns of three. For i = 4 ("TV") the caption sits at 11100 from the left
  // and 8450 from the top.
  for (int i = 0; i < 6; ++i)
    captions_[static_cast<std::size_t>(i)] = cell(capNames[i], capTexts[i], 7800 + (i / 3) * 3300, 7750 + (i % 3) * 700, 1200);
  fedtype_ = cell("fedtype", "", 9000, 7750, 2000);
  funds_ = cell("funds", "", 9000, 8450, 2000);
  country_ = cell("CountryLabel", "", 9000, 9150, 2000);
  roster_ = cell("RosterLabel", "", 12300, 7750, 2000);
  tv_ = cell("TVLabel", "", 12300, 8450, 2000);
  ppv_ = cell("PPVLabel", "", 12300, 9150, 2000);
  edit_ = MakeColumnButton(this, "Label2", "Edit Promotions", 14.25, 9000);
  confirm_ = MakeColumnButton(this, "Label10", "Confirm", 14.25, 9838);
  notHeader_ = MakeText(this, "NotIncludedHeader", "Not Included", 15.75, 1485, 2005, 5895, 500, true);
  inHeader_ = MakeText(this, "IncludedHeader", "Included", 15.75, 7845, 2005, 5895, 500, true);
  notList_ = new QListWidget(this);
  notList_->setObjectName("NotIncludedList");
  PlaceTw(notList_, 1485, 2640, 5895, 6030);
  inList_ = new QListWidget(this);
  inList_->setObjectName("IncludedList");
  PlaceTw(inList_, 7845, 2640, 5895, 6030);
  for (QListWidget* l : {notList_, inList_}) l->setFont(Verdana(12));

  // These slots call Refresh even without a chooser, and Refresh then returns at once.
  connect(countryFilter_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (chooser_ && i >= 0) chooser_->SetCountryFilter(static_cast<std::size_t>(i));
    Refresh();
  });
  connect(levelFilter_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (chooser_ && i >= 0) chooser_->SetLevelFilter(static_cast<std::size_t>(i));
    Refresh();
  });
  connect(prev_, &ClickLabel::clicked, this, [this] {
    if (chooser_ && chooser_->PrevEnabled()) chooser_->PrevPage();
    Refresh();
  });
  connect(next_, &ClickLabel::clicked, this, [this] {
    if (chooser_ && chooser_->NextEnabled()) chooser_->NextPage();
    Refresh();
  });
  connect(edit_, &ClickLabel::clicked, this, [this] {
    // Edit Promotions only acts in Choose mode. Afterwards the filters are re-read from the
    // chooser before the redraw.
    if (!chooser_ || chooser_->Mode() != ChooserMode::Choose) return;
    chooser_->EditPromotions();
    RefreshFilters();
    Refresh();
  });
  connect(confirm_, &ClickLabel::clicked, this, &ChoosePromotionScreen::ClickConfirm);
  auto move = [this](QListWidgetItem* item, bool fromIncluded) {
    if (!chooser_ || !item) return;
    // The clicked item's text is the promotion passed to Move. fromIncluded tells the chooser
    // which list it came from.
    chooser_->Move(Stored(item->text()), fromIncluded);
    Refresh();
  };
  connect(notList_, &QListWidget::itemClicked, this, [move](QListWidgetItem* i) { move(i, false); });
  connect(inList_, &QListWidget::itemClicked, this, [move](QListWidgetItem* i) { move(i, true); });
}

void ChoosePromotionScreen::Begin(NewGameSession session) {
  // chooser_ is constructed from *session_, so the old chooser is dropped before the session it
  // was built on is replaced.
  chooser_.reset();
  session_.emplace(std::move(session));
  chooser_.emplace(*session_, ctx_.folder);
  RefreshFilters();
  Refresh();
}

void ChoosePromotionScreen::RefreshFilters() {
  if (!chooser_) return;
  // Signals are blocked so that setting the indexes from the chooser does not run the filter slots
  // and write the same values back.
  QSignalBlocker a(countryFilter_), b(levelFilter_);
  countryFilter_->setCurrentIndex(static_cast<int>(chooser_->CountryFilter()));
  levelFilter_->setCurrentIndex(static_cast<int>(chooser_->LevelFilter()));
}

void ChoosePromotionScreen::ClickTile(std::size_t k) {
  // Clicks are ignored outside Choose mode and on tile slots past the end of a short last page.
  if (!chooser_ || chooser_->Mode() != ChooserMode::Choose || k >= chooser_->PageTiles().size()) return;
  chooser_->SelectTile(k);
  Refresh();
}

void ChoosePromotionScreen::Refresh() {
  if (!chooser_) return;
  const PromotionChooser& c = *chooser_;
  const bool choose = c.Mode() == ChooserMode::Choose;
  heading_->setText(Qs(c.Heading()));
  side_->setText(Qs(c.SideText()));
  count_->setText(Qs(c.CountCaption()));
  // Outside Choose mode the count moves down and the filters move right, to make room for the two
  // lists.
  MoveTw(count_, 15240, choose ? 8520 : 9360);
  MoveTw(countryFilter_, choose ? 1103 : 3915, 1320);
  MoveTw(levelFilter_, choose ? 3978 : 6790, 1320);
  // Outside Choose mode the tile list is empty, so all eight tiles are hidden.
  const auto tiles = choose ? c.PageTiles() : std::vector<PromotionChooser::Tile>{};
  for (std::size_t k = 0; k < 8; ++k) {
    const bool shown = k < tiles.size();
    bool logo = false;
    // A tile falls back to its initials when it has no logo or when ShowPicture fails.
    if (shown && tiles[k].logo) logo = ShowPicture(logos_[k], tiles[k].logo);
    logos_[k]->setVisible(shown && logo);
    keyBgs_[k]->setVisible(shown && !logo);
    keys_[k]->setVisible(shown && !logo);
    if (shown) keys_[k]->setText(Qs(tiles[k].initials));
  }
  const auto sel = choose ? c.SelectedTile() : std::nullopt;
  frame_->setVisible(sel.has_value());
  if (sel) {
    const QRect r = keyBgs_[*sel]->geometry();
    // The frame is 4 pixels larger than the selected tile on each side and is raised above the
    // tile's labels so that it stays visible.
    frame_->setGeometry(r.adjusted(-4, -4, 4, 4));
    frame_->raise();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{pageOf_, prev_, next_, fedname_, desc_, fedtype_, funds_, country_,
                                                    roster_, tv_, ppv_, edit_})
    w->setVisible(choose);
  for (QLabel* l : captions_) l->setVisible(choose);
  for (QWidget* w : std::initializer_list<QWidget*>{notHeader_, inHeader_, notList_, inList_}) w->setVisible(!choose);
  if (choose) {
    pageOf_->setText(Qs(c.PageCaption()));
    prev_->setEnabled(c.PrevEnabled());
    next_->setEnabled(c.NextEnabled());
    const auto& info = c.SelectedInfo();
    fedname_->setText(Qs(info.name));
    desc_->setText(Qs(info.description));
    fedtype_->setText(Qs(info.level));
    funds_->setText(Qs(info.funds));
    country_->setText(Qs(info.country));
    roster_->setText(Qs(info.roster));
    tv_->setText(Qs(info.tv));
    ppv_->setText(Qs(info.ppv));
  } else {
    notList_->clear();
    inList_->clear();
    for (const auto& k : c.NotIncluded()) notList_->addItem(Qs(k));
    for (const auto& k : c.Included()) inList_->addItem(Qs(k));
  }
  confirm_->setEnabled(c.ConfirmEnabled());
}

void ChoosePromotionScreen::ClickConfirm() {
  // The isEnabled check ignores clicks made while confirm is disabled. The button is disabled and
  // the wait cursor shown while Confirm runs.
  if (!chooser_ || !confirm_->isEnabled()) return;
  confirm_->setEnabled(false);
  setCursor(Qt::WaitCursor);
  const ConfirmResult r = chooser_->Confirm(ctx_.prompter, ctx_.rng);
  unsetCursor();
  confirm_->setEnabled(true);
  // Refused leaves everything as it was. BackToChoose re-reads the filters and redraws.
  if (r == ConfirmResult::Refused) return;
  if (r == ConfirmResult::BackToChoose) {
    RefreshFilters();
    Refresh();
    return;
  }
  // The starting world replaces the template the start screen held.
  auto recap = chooser_->Built() ? chooser_->Built()->recap : std::nullopt;
  // The session's game is moved into the context before the session is dropped.
  ctx_.game = std::move(session_->game);
  chooser_.reset();
  session_.reset();
  // A recap that is empty or absent skips the message screen and returns straight home.
  if (recap && !recap->empty()) {
    auto* message = screens_.Get<MessageScreen>(screen_id::kMessage);
    message->StartRecap(std::move(*recap));
    screens_.ShowScreen(screen_id::kMessage);
    return;
  }
  screens_.ReturnToHomeScreen(HomeReturn::TickerShownOrHidden);
}

}  // namespace tb
