/*
 * Builds the booking page's fixed widgets once and repaints them all in Refresh from
 * ctx_.shows.booking and the game. Slot, option, list and chooser clicks call the booking
 * functions with the game and show state, then call Refresh. The clear, side and confirm buttons
 * get no handlers here and are exposed for wiring elsewhere. Refresh sets contents and visibility
 * only from the model's flags, and it moves the list and clear buttons by the model's list layout.
 */
#include "ui/screens/booking_screen.h"

#include <QSignalBlocker>

#include "data/card.h"
#include "data/game.h"
#include "shows/booking_model.h"
#include "shows/confirm_show.h"
#include "shows/show_screens_model.h"
#include "ui/app/hanging_indent.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// The detail column has headings at 7200 and values at 9240. Values are 4995 wide, so they end at
// 14235.
constexpr int kDetailHeadLeft = 7200, kDetailValueLeft = 9240, kDetailValueWidth = 4995;
// The chooser box is 390 high within the 500 twips that kChooserHeight reserves above the list.
constexpr int kChooserLeft = 885, kChooserWidth = 5895, kChooserBoxHeight = 390;

}  // namespace

BookingScreen::BookingScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kBooking) {
  showName_ = MakeText(this, "Label1", {}, 20.25, 885, 220, 13455, 635, false, Qt::AlignCenter);

  // Ten slots sit 1350 apart and are 1300 wide: slot 1 is at 888 and slot 10 at 888 + 9 * 1350 =
  // 13038. The handler passes the slot 1-based.
  for (int i = 0; i < 10; ++i) {
    const QString name = QStringLiteral("match%1").arg(i + 1);
    ClickLabel* slot = MakeButton(this, name, QString::number(i + 1), 15.75, 888 + 1350 * i, 1080, 1300, 420);
    connect(slot, &ClickLabel::clicked, this, [this, i] {
      SlotClicked(ctx_.game, ctx_.shows, i + 1);
      Refresh();
    });
    slots_[static_cast<std::size_t>(i)] = slot;
  }
  matchnum_ = MakeText(this, "matchnum", {}, 18, 884, 1680, 1875, 420, false, Qt::AlignLeft | Qt::AlignVCenter);
  numberHeading_ = MakeText(this, "Label2", QStringLiteral("Number of Matches"), 14.25, 4986, 1680, 5250, 420, false, Qt::AlignCenter);
  // A 2 x 2 grid of large buttons. The handler passes the option 0-based, unlike the slots.
  const std::array<std::array<int, 2>, 4> optionAt = {{{4986, 2280}, {7636, 2280}, {4986, 3605}, {7635, 3605}}};
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("option%1").arg(i + 1);
    const auto at = optionAt[static_cast<std::size_t>(i)];
    ClickLabel* option = MakeButton(this, name, {}, 48, at[0], at[1], 2600, 1275);
    connect(option, &ClickLabel::clicked, this, [this, i] {
      ChooseNumberOfMatches(ctx_.game, ctx_.shows, i);
      Refresh();
    });
    options_[static_cast<std::size_t>(i)] = option;
  }

  step_ = MakeText(this, "Label13", {}, 14.25, 885, 2205, 10515, 420, false, Qt::AlignLeft | Qt::AlignVCenter);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setFont(Verdana(12));
  list_->setCursor(Qt::PointingHandCursor);
  // The list keeps its place and size: a long entry (a title's name) wraps within it, its lines
  // after the first indented, so that none reads as an entry of its own.
  list_->setWordWrap(true);
  list_->setItemDelegate(new HangingIndentDelegate(list_));
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A little room between entries, more than between the lines of one.
  list_->setSpacing(2);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The model gets the clicked entry's text, not its row.
    ListClicked(ctx_.game, ctx_.shows, ctx_.prompter, Stored(item->text()));
    Refresh();
  });
  chooser_ = MakeChoiceList(this, QStringLiteral("PromotionCombo"), Verdana(10, false));
  // Sits where the full-height list starts. With the chooser shown, the list drops to 3220 = 2720
  // + 500.
  PlaceTw(chooser_, kChooserLeft, kListTop, kChooserWidth, kChooserBoxHeight);
  connect(chooser_, &QComboBox::activated, this, [this](int index) {
    // The chosen entry's text is passed, not its index.
    PromotionComboClicked(ctx_.game, ctx_.shows, Stored(chooser_->itemText(index)));
    Refresh();
  });

  const std::array<std::pair<const char*, const char*>, 5> heads = {
      {{"Label21", "Match Type"}, {"Label22", "Title"}, {"Label23", "Stipulation"}, {"Label25", "Winner(s)"},
       {"Label27", "Win Type"}}};
  // These tops match the value labels on the same rows, with the stipulation value 5 twips higher
  // at 3075.
  const std::array<int, 5> headTops = {1680, 2200, 3080, 8160, 9600};
  for (std::size_t i = 0; i < heads.size(); ++i)
    headings_[i] = MakeText(this, heads[i].first, QString::fromLatin1(heads[i].second), 11, kDetailHeadLeft, headTops[i], 1980, 420, false, Qt::AlignLeft | Qt::AlignVCenter);
  matchtype_ = MakeText(this, "matchtype", {}, 11, kDetailValueLeft, 1680, kDetailValueWidth, 420, false, Qt::AlignLeft | Qt::AlignVCenter);
  titlename_ = MakeText(this, "titlename", {}, 11, kDetailValueLeft, 2200, kDetailValueWidth, 840, false, Qt::AlignLeft | Qt::AlignTop);
  titlename_->setWordWrap(true);
  stipulation_ = MakeText(this, "stipulation", {}, 11, kDetailValueLeft, 3075, kDetailValueWidth, 420, false, Qt::AlignLeft | Qt::AlignVCenter);
  // The line-up spans both columns from 7200 with width 7035, so it ends at 14235, the same right
  // edge as the values.
  lineUp_ = MakeText(this, "Label20", {}, 11, kDetailHeadLeft, 3960, 7035, 3900, false, Qt::AlignHCenter | Qt::AlignTop);
  lineUp_->setWordWrap(true);
  winners_ = MakeText(this, "winners", {}, 11, kDetailValueLeft, 8160, kDetailValueWidth, 1380, false, Qt::AlignLeft | Qt::AlignTop);
  winners_->setWordWrap(true);
  wintype_ = MakeText(this, "wintype", {}, 11, kDetailValueLeft, 9600, kDetailValueWidth, 420, false, Qt::AlignLeft | Qt::AlignVCenter);

  clearMatch_ = MakeButton(this, "Label3", QStringLiteral("Clear Match"), 12, 885, kClearButtonsTop, 2923, 450);
  clearShow_ = MakeButton(this, "Label4", QStringLiteral("Clear Show"), 12, 3858, kClearButtonsTop, 2922, 450);

  // Italic, not bold, to set the side text apart from the buttons.
  QLabel* side = MakeText(this, "SideLabel", {}, 10, 15292, 1800, 3705, 3975, false, Qt::AlignCenter);
  QFont italic = side->font();
  italic.setItalic(true);
  italic.setBold(false);
  side->setFont(italic);
  side->setWordWrap(true);

  const std::array<std::pair<const char*, const char*>, 6> sideButtons = {
      {{"Label14", "Roster"}, {"Label6", "Teams"}, {"Label16", "Feuds"}, {"Label17", "Champions"},
       {"Label5", "History"}, {"Label18", "Card"}}};
  // Six buttons 480 apart from 6568, so the last is at 8968 and Confirm Show stands below at 9838.
  for (std::size_t i = 0; i < sideButtons.size(); ++i)
    sideButtons_[i] = MakeColumnButton(this, sideButtons[i].first, QString::fromLatin1(sideButtons[i].second), 12,
                                       6568 + 480 * static_cast<int>(i));
  // Running the show belongs to the show's confirmation; until then the button only shows
  // whether the card is complete.
  confirm_ = MakeColumnButton(this, "Label19", QStringLiteral("Confirm Show"), 12, 9838);
  Refresh();
}

bool BookingScreen::OnOpen() {
  Refresh();
  return true;
}

void BookingScreen::OnShown() { Refresh(); }

void BookingScreen::Refresh() {
  const Game& g = ctx_.game;
  const BookingModel& b = ctx_.shows.booking;
  showName_->setText(Qs(g.show.nextshowname));

  numberHeading_->setVisible(b.optionsVisible);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    // Each option's caption is the match count the model offers for it.
    options_[i]->setText(QString::number(b.optionCounts[i]));
    options_[i]->setVisible(b.optionsVisible);
  }
  SetSideText(QsLines(b.SideLabel));

  // A slot booked by the wizard is the chosen one: the scheme shows it in the highlight.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i]->setVisible(b.slotsVisible);
    slots_[i]->setEnabled(b.slotEnabled[i]);
    // The highlight marks the slot the model currently treats as chosen.
    SetActive(slots_[i], b.slotHighlighted[i]);
  }
  matchnum_->setText(Qs(b.matchnum));
  matchnum_->setVisible(b.matchnumVisible);

  step_->setText(Qs(Label13Text(b)));
  step_->setVisible(b.Label13Visible);

  {
    // Keeps the list's signals silent while it is cleared and refilled.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& entry : b.List1) list_->addItem(Qs(entry));
  }
  const ListLayout layout = b.Layout();
  // The list's foot stays fixed: under the chooser it runs from 3220 for 6240 - 500 = 5740 twips,
  // so it ends at 8960, just like 2720 + 6240.
  if (layout == ListLayout::UnderChooser) PlaceTw(list_, 885, kListTopWithChooser, 5895, kListHeight - kChooserHeight);
  else PlaceTw(list_, 885, kListTop, 5895, kListHeight);
  list_->setVisible(layout != ListLayout::Hidden);

  {
    // Keeps the chooser's signals silent while it is refilled and its current text set.
    const QSignalBlocker block(chooser_);
    chooser_->clear();
    for (const std::string& key : b.PromotionComboEntries) chooser_->addItem(Qs(key));
    chooser_->setCurrentText(Qs(b.PromotionCombo));
  }
  chooser_->setEnabled(b.PromotionComboEnabled);
  chooser_->setVisible(b.ChooserShown());

  for (QLabel* head : headings_) head->setVisible(b.detailsVisible);
  const std::array<std::pair<QLabel*, const std::string*>, 6> details = {{{matchtype_, &b.matchtype},
                                                                          {titlename_, &b.titlename},
                                                                          {stipulation_, &b.stipulation},
                                                                          {lineUp_, &b.Label20},
                                                                          {winners_, &b.winners},
                                                                          {wintype_, &b.wintype}}};
  for (const auto& [label, text] : details) {
    label->setText(QsLines(*text));
    label->setVisible(b.detailsVisible);
  }

  // With no list the clear buttons rise to 2200. Under a list they go to 9240, just below its foot
  // at 8960.
  const int clearTop = layout == ListLayout::Hidden ? kClearButtonsTop : kClearButtonsUnderList;
  MoveTw(clearMatch_, 885, clearTop);
  MoveTw(clearShow_, 3858, clearTop);
  clearMatch_->setVisible(b.clearButtonsVisible);
  clearShow_->setVisible(b.clearButtonsVisible);
  for (ClickLabel* button : sideButtons_) button->setVisible(b.sideButtonsVisible);
  confirm_->setVisible(b.ConfirmShowVisible);
  // Enabled only by whether the card can be confirmed, apart from the model's visibility flag.
  confirm_->setEnabled(CanConfirmShow(g));
}

}  // namespace tb
