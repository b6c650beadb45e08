/*
 * Shows the results of earlier shows, picked through a year list and a show list, in a grid of
 * result lines with a single back button. OnOpen builds a fresh ResultsHistoryModel and keeps it
 * only if it opens. Each choice in a list hands the chosen text to the model, and Refresh then
 * redraws both lists, the button caption and the grid from the model's fields. Every model call
 * that rebuilds rows is given a Verdana 8.25 text measure.
 */
#include "ui/screens/results_history_screen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>

#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/platform/qt_text_measure.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// A new measure is built on each call, always in the same font, and handed to the model whenever
// its rows are rebuilt.
QtTextMeasure RowMeasure() { return QtTextMeasure(Verdana(8.25, false)); }

void Fill(QComboBox* box, const std::vector<std::string>& entries, const std::string& current) {
  // The blocker keeps the box's own signals quiet while it is cleared and refilled.
  const QSignalBlocker block(box);
  box->clear();
  for (const std::string& e : entries) box->addItem(Qs(e));
  // If current is not among the entries, findText returns -1, and setting index -1 leaves nothing
  // chosen.
  box->setCurrentIndex(box->findText(Qs(current)));
}

}  // namespace

ResultsHistoryScreen::ResultsHistoryScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kResultsHistory) {
  QLabel* heading = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Results History"));
  heading->setFont(Verdana(20.25));
  heading->setAlignment(Qt::AlignCenter);
  PlaceTw(heading, 885, 220, 13455, 635);

  QLabel* yearHeader = MakeLabel(this, QStringLiteral("YearHeader"), QStringLiteral("Year"));
  yearHeader->setFont(Verdana(12));
  PlaceTw(yearHeader, 885, 1080, 900, 375);
  years_ = MakeChoiceList(this, QStringLiteral("Combo1"), Verdana(12));
  PlaceTw(years_, 1800, 1020, 1500, 435);
  shows_ = MakeChoiceList(this, QStringLiteral("Combo2"), Verdana(12));
  PlaceTw(shows_, 3480, 1020, 10860, 435);

  grid_ = MakeResultsGrid(this, 1620, 8100);

  MakeSideHelp(this, QStringLiteral("SideLabel"),
               QStringLiteral("See the results of any show you've ever booked for this promotion."));
  back_ = MakeColumnButton(this, "Label2", QStringLiteral("HOME"), 15.75, 9240);

  connect(years_, &QComboBox::activated, this, [this](int index) {
    auto measure = RowMeasure();
    // The shown text goes back through Stored before the model gets it; the folder is passed along
    // with the year.
    model_.ChooseYear(ctx_.folder, Stored(years_->itemText(index)), measure);
    Refresh();
  });
  connect(shows_, &QComboBox::activated, this, [this](int index) {
    auto measure = RowMeasure();
    model_.ChooseShow(Stored(shows_->itemText(index)), measure);
    Refresh();
  });
  connect(back_, &ClickLabel::clicked, this, &ResultsHistoryScreen::BackClicked);
}

bool ResultsHistoryScreen::OnOpen() {
  // Only the exact mode "Booking" sends the back button to the booking screen; any other mode,
  // including none, means Home.
  const HistoryBack from = RequestedMode() == QLatin1String("Booking") ? HistoryBack::Booking : HistoryBack::Home;
  auto measure = RowMeasure();
  ResultsHistoryModel opened;
  // The model opens into a local first, so a refused open returns false and leaves model_ and the
  // screen as they were.
  if (!opened.Open(ctx_.folder, ctx_.prompter, from, measure)) return false;
  model_ = std::move(opened);
  Refresh();
  return true;
}

void ResultsHistoryScreen::Refresh() {
  Fill(years_, model_.years, model_.year);
  Fill(shows_, model_.shows, model_.show);
  back_->setText(Qs(HistoryBackCaption(model_.back)));

  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(model_.rows.size()));
  const QColor headingColour = RoleColour(ctx_.roles, ColourRole::BasicHeadingCol);
  const int lineHeight = grid_->verticalHeader()->defaultSectionSize();
  for (std::size_t r = 0; r < model_.rows.size(); ++r) {
    const HistoryRow& row = model_.rows[r];
    grid_->setItem(static_cast<int>(r), 0,
                   ResultsCell(Qs(row.text), row.bold, row.pointSize, row.headingColour ? &headingColour : nullptr));
    // Each row's height is the grid's default line height scaled by heightFactor and rounded to
    // the nearest pixel, e.g. 16 × 1.5 + 0.5 = 24.5, which becomes 24.
    grid_->setRowHeight(static_cast<int>(r), static_cast<int>(lineHeight * row.heightFactor + 0.5));
  }
  grid_->SetTopRow(0);
}

void ResultsHistoryScreen::BackClicked() {
  // This matches the back mode chosen in OnOpen.
  if (model_.back == HistoryBack::Home) screens_.ReturnToHomeScreen(HomeReturn::ResumeOnly);
  else screens_.ShowScreen(screen_id::kBooking);
}

}  // namespace tb
