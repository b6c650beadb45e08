/*
 * Shows the recorded changes of one figure in a four-column grid, opened either from home on a
 * chosen figure or from a title's panel on that title's value. Both entry points build view_ with
 * OpenChangeHistory, which fixes where the back button leads. Choosing a figure updates view_
 * through ChooseChangeHistoryFigure. Refresh then rebuilds the combo, the count, the button
 * caption and the whole grid from view_.
 */
#include "ui/screens/change_history_screen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>

#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"

namespace tb {

ChangeHistoryScreen::ChangeHistoryScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kChangeHistory) {
  MakeTitleBar(this, QStringLiteral("Label1"), QStringLiteral("Change History"));
  MakeText(this, QStringLiteral("FigureHeader"), QStringLiteral("Figure"), 12, 885, 1080, 1200, 375, false);
  figure_ = MakeChoiceList(this, QStringLiteral("FigureCombo"), Verdana(12));
  PlaceTw(figure_, 2100, 1020, 6000, 435);
  count_ = MakeText(this, QStringLiteral("CountLabel"), {}, 11.25, 8300, 1040, 6040, 395, false,
                    Qt::AlignRight | Qt::AlignVCenter);

  // The last column stretches and the horizontal scrollbar is off, so long causes wrap inside the
  // Cause column instead of widening the grid.
  grid_ = new WheelGrid(QStringLiteral("MSFlexGrid1"), 4, this);
  grid_->setHorizontalHeaderLabels(
      {QStringLiteral("Date"), QStringLiteral("Before"), QStringLiteral("After"), QStringLiteral("Cause")});
  grid_->setColumnWidth(0, Tw(3700));
  grid_->setColumnWidth(1, Tw(1000));
  grid_->setColumnWidth(2, Tw(1000));
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(true);
  PlaceTw(grid_, 885, 1620, 13455, 8100);

  MakeSideHelp(this, QStringLiteral("SideLabel"),
               QStringLiteral("Every change of your rating, your momentum and your titles' values, with its cause. "
                              "A change made of several parts lists them beneath it; they add up to the change. "
                              "Choose a figure to see its changes, the newest first."));
  back_ = MakeColumnButton(this, "Label2", QStringLiteral("HOME"), 15.75, 9240);

  connect(figure_, &QComboBox::activated, this, &ChangeHistoryScreen::Choose);
  connect(back_, &ClickLabel::clicked, this, &ChangeHistoryScreen::BackClicked);
}

bool ChangeHistoryScreen::OpenFromHome(std::size_t choice) {
  view_ = OpenChangeHistory(ctx_.game, ChangeHistoryBack::Home);
  // The view is opened first and then moved to the requested figure, so choice is applied as if
  // picked from the list.
  ChooseChangeHistoryFigure(ctx_.game, view_, choice);
  Refresh();
  return true;
}

// No figure is chosen here. The title given to OpenChangeHistory decides what is shown.
bool ChangeHistoryScreen::OpenOnTitle(const std::string& title) {
  view_ = OpenChangeHistory(ctx_.game, ChangeHistoryBack::TitlePanel, title);
  Refresh();
  return true;
}

void ChangeHistoryScreen::Choose(int index) {
  // An index of -1, from an empty list, changes nothing.
  if (index < 0) return;
  ChooseChangeHistoryFigure(ctx_.game, view_, static_cast<std::size_t>(index));
  Refresh();
}

void ChangeHistoryScreen::Refresh() {
  {
    // The combo's signals are blocked while it is cleared, refilled and set to view_.chosen, and
    // the blocker ends at the closing brace.
    const QSignalBlocker block(figure_);
    figure_->clear();
    for (const std::string& c : view_.choices) figure_->addItem(Qs(c));
    figure_->setCurrentIndex(static_cast<int>(view_.chosen));
  }
  count_->setText(Qs(view_.count));
  back_->setText(Qs(ChangeHistoryBackCaption(view_.back)));

  // The grid is emptied and resized to the row count, so it never keeps rows from a previous
  // figure.
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(view_.rows.size()));
  for (std::size_t r = 0; r < view_.rows.size(); ++r) {
    const ChangeHistoryRow& row = view_.rows[r];
    // A sum's parts stand beneath its cause, one a line, indented.
    const std::string cause = [&row] {
      std::string text = row.cause;
      // For example a cause "Match" with parts "+2" and "+1" becomes "Match", then "    +2", then
      // "    +1", each on its own line.
      for (const std::string& part : row.parts) text += "\n    " + part;
      return text;
    }();
    int c = 0;
    for (const std::string* text : {&row.date, &row.before, &row.after, &cause}) {
      auto* item = new QTableWidgetItem(Qs(*text));
      // The Before and After columns (1 and 2) are centred, and all cells align to the top so that
      // wrapped causes read down from their date.
      item->setTextAlignment((c == 1 || c == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
      grid_->setItem(static_cast<int>(r), c++, item);
    }
  }
  // The heading is row 0, so the first line (row 1) takes GridShade2, as the title history's.
  ShadeGridRows(grid_, ctx_.roles, 1);
  // Rows are sized after the shading so that multi-line causes get their full height, and the view
  // then scrolls back to the top row.
  grid_->resizeRowsToContents();
  grid_->SetTopRow(0);
}

void ChangeHistoryScreen::BackClicked() {
  // Back to the title's panel as it was left: nothing moves while this screen is open.
  if (view_.back == ChangeHistoryBack::TitlePanel) screens_.ShowScreen(screen_id::kChampionships);
  else screens_.ReturnToHomeScreen(HomeReturn::ResumeOnly);
}

}  // namespace tb
