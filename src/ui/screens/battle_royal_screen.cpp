/*
 * Runs the battle royal screen from the model in ctx_.shows.battleRoyal. Every click hands its
 * event to a model function, then Refresh redraws all the widgets from the model's fields. The
 * model's stage decides what shows: the two name lists in the Lists stage, the result lists in
 * ResultChoices, and the male and female buttons, OK and one details grid in Eliminations. The
 * option and confirm buttons show whenever their captions are not empty. filling_ is set while
 * Refresh refills the result lists, so their change signals are not taken as choices.
 */
#include "ui/screens/battle_royal_screen.h"

#include "shows/after_show.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <optional>

#include "calendar/message_model.h"
#include "data/maindata.h"
#include "match/results.h"
#include "shows/battle_royal_model.h"
#include "shows/continuation_model.h"
#include "ui/app/show_end.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/platform/qt_text_measure.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/venue_screen.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// Both details grids share this place; Refresh shows at most one of them.
constexpr int kGridLeft = 885, kGridTop = 1080, kGridWidth = 13455, kGridHeight = 8640;
// The details grids' own font size.
constexpr double kDetailsPoints = 14.25;

}  // namespace

// Builds every widget once; the Refresh at the end decides which ones are visible and what they
// say.
BattleRoyalScreen::BattleRoyalScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kBattleRoyal) {
  heading_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Battle Royal Setup"));
  heading_->setFont(Verdana(20.25));
  heading_->setAlignment(Qt::AlignCenter);
  PlaceTw(heading_, 885, 220, 13455, 635);

  side_ = MakeLabel(this, QStringLiteral("SideLabel"));
  side_->setFont(Verdana(12, false));
  side_->setWordWrap(true);
  side_->setAlignment(Qt::AlignCenter);
  PlaceTw(side_, 15292, 1800, 3705, 3975);

  label3_ = MakeLabel(this, QStringLiteral("Label3"));
  label3_->setFont(Verdana(14.25));
  label3_->setWordWrap(true);
  PlaceTw(label3_, 885, 1200, 13455, 840);

  const char* optionNames[] = {"option1", "option2", "option3"};
  for (int k = 0; k < 3; ++k) {
    // The lefts are 885, 5415 and 9945 twips and each button is 4200 wide, so the three sit side
    // by side with 330 twips between them; the 12-point font is then replaced by 18.
    options_[static_cast<std::size_t>(k)] = MakeButton(this, optionNames[k], {}, 12, 885 + 4530 * k, 2400, 4200, 1275);
    options_[static_cast<std::size_t>(k)]->setFont(Verdana(18));
    connect(options_[static_cast<std::size_t>(k)], &ClickLabel::clicked, this, [this, k] { Option(k); });
  }

  label4_ = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Available To Add"));
  label5_ = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Added To Match"));
  list1_ = new QListWidget(this);
  list2_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list2_->setObjectName(QStringLiteral("List2"));
  int left = 885;
  // The heading and list pairs go at 885 and 7200 twips from the left, each 5895 wide.
  for (auto [head, list] : {std::pair{label4_, list1_}, std::pair{label5_, list2_}}) {
    head->setFont(Verdana(12));
    head->setAlignment(Qt::AlignCenter);
    PlaceTw(head, left, 2200, 5895, 420);
    list->setFont(Verdana(12));
    list->setCursor(Qt::PointingHandCursor);
    PlaceTw(list, left, 2700, 5895, 6240);
    left += 6315;
  }
  connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The item's screen text is turned back into its stored form before the model looks it up;
    // Refresh then rebuilds both lists.
    AvailableClicked(ctx_.game, ctx_.shows, Stored(item->text()));
    Refresh();
  });
  connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    AddedClicked(ctx_.game, ctx_.shows, Stored(item->text()));
    Refresh();
  });
  label2_ = MakeLabel(this, QStringLiteral("Label2"));
  label2_->setFont(Verdana(12));
  PlaceTw(label2_, 885, 9100, 12105, 420);

  const char* choiceNames[] = {"BRChoicesLabel1", "BRChoicesLabel2", "BRChoicesLabel3"};
  const char* comboNames[] = {"BRChoicesCombo1", "BRChoicesCombo2", "BRChoicesCombo3"};
  const QString questions[] = {QStringLiteral("Who would you like to win the Battle Royal?"),
                               QStringLiteral("Who would you like to be the runner up?"),
                               QStringLiteral("Who would you like to be the final entrant?")};
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    choiceLabels_[i] = MakeLabel(this, QString::fromLatin1(choiceNames[k]), questions[k]);
    choiceLabels_[i]->setFont(Verdana(12));
    PlaceTw(choiceLabels_[i], 885, 2400 + 1500 * k, 7000, 420);
    combos_[i] = MakeChoiceList(this, QString::fromLatin1(comboNames[k]), Verdana(12, false));
    PlaceTw(combos_[i], 885, 2880 + 1500 * k, 5895, 390);
    connect(combos_[i], &QComboBox::currentTextChanged, this, [this, k](const QString& text) {
      // Refresh's clear, addItem and setCurrentText also emit this signal; filling_ keeps those
      // from being reported as the player's choice.
      if (!filling_) ResultChosen(ctx_.shows, k, Stored(text));
    });
  }

  confirm_ = MakeButton(this, "ConfirmLabel", {}, 12, 15240, 8488, 3810, 450);
  cancel_ = MakeButton(this, "CancelLabel", QStringLiteral("Cancel Match"), 12, 15240, 8968, 3810, 450);
  connect(confirm_, &ClickLabel::clicked, this, &BattleRoyalScreen::Confirm);
  connect(cancel_, &ClickLabel::clicked, this, &BattleRoyalScreen::Cancel);

  const char* gridNames[] = {"MSFlexGrid2", "MSFlexGrid2a"};
  for (std::size_t k = 0; k < 2; ++k) {
    grids_[k] = new WheelGrid(QString::fromLatin1(gridNames[k]), 1, this);
    grids_[k]->setFont(Verdana(kDetailsPoints));
    grids_[k]->horizontalHeader()->hide();
    grids_[k]->verticalHeader()->hide();
    grids_[k]->horizontalHeader()->setStretchLastSection(true);
    grids_[k]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PlaceTw(grids_[k], kGridLeft, kGridTop, kGridWidth, kGridHeight);
  }
  male_ = MakeButton(this, "MaleButton", QStringLiteral("Male"), 12, 15240, 6568, 1860, 450);
  female_ = MakeButton(this, "FemaleButton", QStringLiteral("Female"), 12, 17190, 6568, 1860, 450);
  ok_ = MakeButton(this, "Label14", QStringLiteral("OK"), 12, 15240, 9838, 3810, 450);
  connect(male_, &ClickLabel::clicked, this, [this] {
    GenderButtonClicked(ctx_.game, ctx_.shows, "Male");
    Refresh();
  });
  connect(female_, &ClickLabel::clicked, this, [this] {
    GenderButtonClicked(ctx_.game, ctx_.shows, "Female");
    Refresh();
  });
  connect(ok_, &ClickLabel::clicked, this, &BattleRoyalScreen::Ok);
  Refresh();
}

bool BattleRoyalScreen::OnOpen() {
  Refresh();
  return true;
}

void BattleRoyalScreen::OnShown() { Refresh(); }

// Reads only the model, so it can be called after any change. Here setup means every stage except
// Eliminations and Closed.
void BattleRoyalScreen::Refresh() {
  const BattleRoyalScreenModel& s = ctx_.shows.battleRoyal;
  const BattleRoyalStage stage = s.stage;
  const bool setup = stage != BattleRoyalStage::Eliminations && stage != BattleRoyalStage::Closed;
  const bool lists = stage == BattleRoyalStage::Lists;
  const bool choices = stage == BattleRoyalStage::ResultChoices;

  heading_->setText(Qs(s.label1));
  side_->setText(Qs(s.SideLabel));
  label3_->setText(Qs(s.Label3));
  label3_->setVisible(setup && !choices);
  const std::string captions[] = {Option1Caption(s), Option2Caption(s), Option3Caption(s)};
  for (std::size_t k = 0; k < 3; ++k) {
    options_[k]->setText(Qs(captions[k]));
    options_[k]->setVisible(!captions[k].empty());
  }

  for (auto* w : {static_cast<QWidget*>(list1_), static_cast<QWidget*>(list2_), static_cast<QWidget*>(label2_),
                  static_cast<QWidget*>(label4_), static_cast<QWidget*>(label5_)})
    w->setVisible(lists);
  const auto fill = [](QListWidget* list, const std::vector<std::string>& names) {
    // Both lists are emptied and rebuilt from the model on every call, so neither keeps a
    // selection.
    list->clear();
    for (const auto& n : names) list->addItem(Qs(n));
  };
  fill(list1_, s.List1);
  fill(list2_, s.List2);
  label2_->setText(Qs(s.Label2));

  filling_ = true;
  const std::string* chosen[] = {&s.winnerChoice, &s.runnerChoice, &s.jokerChoice};
  for (std::size_t k = 0; k < 3; ++k) {
    // The first two result lists show in the choices stage; the third shows only when the model
    // has jokerShown.
    const bool shown = choices && (k < 2 || s.jokerShown);
    choiceLabels_[k]->setVisible(shown);
    combos_[k]->setVisible(shown);
    // Every result list is cleared in every stage, so a list shown later never holds entries from
    // an earlier round.
    combos_[k]->clear();
    if (!choices) continue;
    for (const auto& c : s.choices) combos_[k]->addItem(Qs(c));
    // Adding to the empty list made its first entry current, so a stored choice that is not among
    // the entries leaves that first entry shown.
    combos_[k]->setCurrentText(Qs(*chosen[k]));
  }
  filling_ = false;

  const std::string confirm = ConfirmCaption(s);
  confirm_->setText(Qs(confirm));
  confirm_->setVisible(!confirm.empty());
  // Cancel shows only while names are being added or results chosen.
  cancel_->setVisible(lists || choices);

  const bool elims = stage == BattleRoyalStage::Eliminations;
  for (auto* b : {male_, female_, ok_}) b->setVisible(elims);
  male_->setText(Qs(s.maleCaption));
  female_->setText(Qs(s.femaleCaption));
  male_->setEnabled(s.maleEnabled);
  female_->setEnabled(s.femaleEnabled);
  // SetActive gets true for at most one of the two buttons: only in the eliminations stage, and
  // only for the one the model's highlighted names.
  SetActive(male_, elims && s.highlighted == "Male");
  SetActive(female_, elims && s.highlighted == "Female");
  for (int k = 0; k < 2; ++k) {
    // shownSlot counts from 1: a value of 1 shows grids_[0] with slot 0's details and 2 shows
    // grids_[1]; any other value hides both grids.
    const bool shown = elims && s.shownSlot == k + 1;
    grids_[static_cast<std::size_t>(k)]->setVisible(shown);
    if (shown) FillEliminations(grids_[static_cast<std::size_t>(k)], k);
  }
}

void BattleRoyalScreen::FillEliminations(WheelGrid* grid, int slot) {
  const std::vector<ResultsRow>& rows = ctx_.game.battleroyals.royals[static_cast<std::size_t>(slot)].details;
  // clearContents drops the old items before the row count is set to the new rows.
  grid->clearContents();
  grid->setRowCount(static_cast<int>(rows.size()));
  const QColor heading = RoleColour(ctx_.roles, ColourRole::BasicHeadingCol);
  // Two schemes give these grids a background of their own, black or orange, in place of BGCol1,
  // so the red eliminations stay readable.
  const std::string& scheme = At(ctx_.game.maindata, md::ColourScheme);
  std::optional<QColor> back;
  if (scheme == "TB Red") back = QColor(0, 0, 0);
  else if (scheme == "Bumblebee") back = QColor(255, 128, 0);
  // Schemes with no background of their own get an empty sheet, which drops any background a
  // previous fill set.
  grid->setStyleSheet(back ? QStringLiteral("QTableView { background-color: %1; }").arg(back->name()) : QString());
  // A suit's row wraps to as many lines as its text needs in the column, measured in the grid's
  // own font so that every name shows.
  QtTextMeasure measure(Verdana(kDetailsPoints));
  // Gives one count per row, used below as that row's number of lines.
  const std::vector<int> lines = ResultsRowLines(rows, measure, kDetailsColumnTwips);
  const int lineHeight = grid->verticalHeader()->defaultSectionSize();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ResultsRow& row = rows[r];
    auto* item = new QTableWidgetItem(Qs(row.text));
    item->setTextAlignment(Qt::AlignCenter);
    if (back) item->setBackground(*back);
    // A row takes a font of its own when it is not bold, is italic or has its own size; otherwise
    // it keeps the grid's bold 14.25 points.
    if (!row.bold || row.italic || row.pointSize) {
      QFont f = Verdana(row.pointSize ? row.pointSize : kDetailsPoints, row.bold);
      f.setItalic(row.italic);
      item->setFont(f);
    }
    if (row.role == ResultsRow::Role::Heading) item->setForeground(heading);
    else if (row.role == ResultsRow::Role::Red) item->setForeground(QColor(255, 0, 0));
    grid->setItem(static_cast<int>(r), 0, item);
    // A row's own height replaces the line height before the line count multiplies it: 300 twips
    // is Tw(300) = 20 pixels, so two lines give 40.
    const int height = row.heightTwips ? Tw(row.heightTwips) : lineHeight;
    grid->setRowHeight(static_cast<int>(r), height * lines[r]);
  }
  // WheelGrid starts with wrapping off; turning it on lets the taller rows show their text on
  // several lines.
  grid->setWordWrap(true);
  grid->SetTopRow(0);
}

void BattleRoyalScreen::Option(int k) {
  if (k == 0) Option1Clicked(ctx_.game, ctx_.shows);
  else if (k == 1) Option2Clicked(ctx_.game, ctx_.shows);
  else Option3Clicked(ctx_.game, ctx_.shows);
  Refresh();
}

void BattleRoyalScreen::Confirm() {
  const BattleRoyalNext next = ConfirmClicked(ctx_.game, ctx_.shows, ctx_.prompter);
  Refresh();
  if (next == BattleRoyalNext::Booking) BackToBooking();
}

void BattleRoyalScreen::Cancel() {
  // When Cancel leads to booking, the screen is left without a Refresh.
  if (CancelClicked(ctx_.game, ctx_.shows, ctx_.prompter) == BattleRoyalNext::Booking) BackToBooking();
  else Refresh();
}

void BattleRoyalScreen::BackToBooking() { screens_.ShowScreen(screen_id::kBooking); }

void BattleRoyalScreen::Ok() {
  // A click outside the eliminations stage does nothing.
  if (ctx_.shows.battleRoyal.stage != BattleRoyalStage::Eliminations) return;
  const Continuation c = ContinueAfterBattleRoyalShow(ctx_.game, ctx_.shows, AnyOtherTurns);
  // The screen is redrawn from the model before the next screen is chosen from the continuation.
  Refresh();
  GoOnAfterShow(screens_, c);
}

}  // namespace tb
