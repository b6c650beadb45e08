/*
 * Fills one read-only grid in one of two modes, chosen by the requested mode on open: the card
 * booked so far, which BuildCardLineUp builds from the game, or the played show's results kept in
 * ctx_.game.run. Both modes set the heading, the side text and the button caption from the game,
 * clear and refill the grid, and scroll it back to the top. The button passes control to
 * ResultsButtonClicked, which acts on the run's state, not on the mode this screen was opened in.
 */
#include "ui/screens/line_up_screen.h"

#include <QHeaderView>

#include "match/results.h"
#include "shows/results_model.h"
#include "ui/app/show_end.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/platform/qt_text_measure.h"
#include "ui/style/styler.h"

namespace tb {

LineUpScreen::LineUpScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kLineUp) {
  heading_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Match Line Up"));
  heading_->setFont(Verdana(20.25));
  heading_->setAlignment(Qt::AlignCenter);
  PlaceTw(heading_, 885, 220, 13455, 635);

  grid_ = MakeResultsGrid(this, 1080, 8640);

  side_ = MakeLabel(this, QStringLiteral("SideLabel"));
  side_->setFont(Verdana(12, false));
  side_->setWordWrap(true);
  side_->setAlignment(Qt::AlignCenter);
  PlaceTw(side_, 15292, 1800, 3705, 3975);

  button_ = MakeButton(this, QStringLiteral("Label2"), QStringLiteral("OK"), 15.75, 15240, 9240, 3810, 540);
  connect(button_, &ClickLabel::clicked, this, &LineUpScreen::ButtonClicked);
}

bool LineUpScreen::OnOpen() {
  // Any other mode leaves the screen as it was last drawn and still accepts the open.
  if (RequestedMode() == QLatin1String(kLineUpModeResults)) ShowResults();
  else if (RequestedMode() == QLatin1String("Booking")) {
    // Booking mode first stores the results line-up state in the game, then draws the card from
    // the game.
    SetResultsLineUp(ctx_.game);
    ShowLineUp();
  }
  return true;
}

void LineUpScreen::ShowLineUp() {
  const CardLineUp view = BuildCardLineUp(ctx_.game);
  heading_->setText(Qs(view.heading));
  button_->setText(Qs(ResultsButtonCaption(ctx_.game.run)));
  side_->setText(Qs(view.side));

  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(view.rows.size()));
  const QColor headingColour = RoleColour(ctx_.roles, ColourRole::BasicHeadingCol);
  for (std::size_t r = 0; r < view.rows.size(); ++r) {
    const LineUpRow& row = view.rows[r];
    auto* item = new QTableWidgetItem(Qs(row.text));
    item->setTextAlignment(Qt::AlignCenter);
    // Heading rows get a larger non-bold font and title lines get the scheme's heading colour;
    // other rows keep the grid's default font.
    if (row.style == LineUpRow::Style::Heading) item->setFont(Verdana(14.25, false));
    if (row.style == LineUpRow::Style::TitleLine) item->setForeground(headingColour);
    grid_->setItem(static_cast<int>(r), 0, item);
  }
  // A long title line wraps; its row grows to show all of it.
  grid_->resizeRowsToContents();
  grid_->SetTopRow(0);
}

void LineUpScreen::ShowResults() {
  const ShowRun& run = ctx_.game.run;
  heading_->setText(Qs(run.resultsHeading));
  button_->setText(Qs(ResultsButtonCaption(run)));
  side_->setText(QStringLiteral("Overview of the results from this show, with quality ratings for the matches and the show overall."));

  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(run.results.size()));
  const QColor headingColour = RoleColour(ctx_.roles, ColourRole::BasicHeadingCol);
  // Rows are fitted to their text as the booking screen's font measures it.
  QtTextMeasure measure(Verdana(8.25, false));
  const std::vector<int> lines = ResultsRowLines(run.results, measure);
  const int lineHeight = grid_->verticalHeader()->defaultSectionSize();
  for (std::size_t r = 0; r < run.results.size(); ++r) {
    const ResultsRow& row = run.results[r];
    const bool heading = row.role == ResultsRow::Role::Heading;
    grid_->setItem(static_cast<int>(r), 0, ResultsCell(Qs(row.text), row.bold, row.pointSize, heading ? &headingColour : nullptr));
    grid_->setRowHeight(static_cast<int>(r), lineHeight * lines[r]);
  }
  // Both views return to the first row, whatever the scroll position was before.
  grid_->SetTopRow(0);
}

void LineUpScreen::ButtonClicked() { ResultsButtonClicked(ctx_, screens_); }

}  // namespace tb
