/*
 * Builds the venue screen and switches it between two layouts. One is a grid of hireable venues
 * under four clickable sorting headings. The other, for a special event, shows the event's venue
 * line, a note, a painted picture and a Proceed button. The venue data lives in ctx_.shows.venues:
 * OnOpen has the venues model prepare it according to the requested mode, then fills the heading
 * lines, redraws the rows and picks the layout. Heading clicks re-sort through VenueHeadingClicked
 * and redraw. A row click or Proceed goes through the model and opens the booking screen on
 * success. The Back button's enabled state is reread from venues.backEnabled after each of these
 * steps.
 */
#include "ui/screens/venue_screen.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <string_view>
#include <tuple>
#include <utility>

#include "shows/show_day.h"
#include "shows/special_venues.h"
#include "shows/venues_model.h"
#include "ui/app/screen_manager.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// The heading row at kHeadingTop is 420 high, so it ends at 3180, just above the grid at kGridTop.
// The special layout reuses kHeadingTop for its event line.
constexpr int kListLeft = 885, kHeadingTop = 2760, kGridTop = 3200, kGridHeight = 5900;
// The widths sum to 5539 + 4626 + 1270 + 2020 = 13455, the same width as the heading and the event
// lines.
constexpr int kColumnWidths[4] = {5539, 4626, 1270, 2020};
constexpr const char* kColumnNames[4] = {"Label5", "Label6", "Label7", "Label8"};
// kColumnNames, kColumnWidths and kColumns are indexed together by column position, so the three
// arrays must stay in the same order.
constexpr VenueColumn kColumns[4] = {VenueColumn::Venue, VenueColumn::Location, VenueColumn::Capacity,
                                     VenueColumn::HireCost};
// Both pictures are painted at 660 by 330 pixels and scaled into labels of 9900 by 4950. That
// keeps the 2:1 shape.
constexpr int kPicWidth = 660, kPicHeight = 330;

// The special events' venues, drawn here: an open stadium with two towers over its gates,
// and a covered arena.
QPixmap DrawStadium() {
  // Painted back to front: sky, ground strip, two towers with pointed caps, the grey stands, the
  // pitch inside them and its white markings. The pitch spans x 150 to 510, so the halfway line
  // and centre circle sit at x = 150 + 360 / 2 = 330.
  QPixmap pic(kPicWidth, kPicHeight);
  pic.fill(QColor(120, 170, 220));
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 130, 60));
  p.drawRect(0, 250, kPicWidth, 80);
  p.setBrush(QColor(184, 115, 51));  // the copper towers
  p.drawRect(170, 40, 36, 170);
  p.drawRect(454, 40, 36, 170);
  p.drawPolygon(QPolygon({QPoint(170, 40), QPoint(188, 10), QPoint(206, 40)}));
  p.drawPolygon(QPolygon({QPoint(454, 40), QPoint(472, 10), QPoint(490, 40)}));
  p.setBrush(QColor(200, 200, 205));
  p.drawEllipse(QRect(60, 120, 540, 170));
  p.setBrush(QColor(60, 150, 70));
  p.drawEllipse(QRect(150, 160, 360, 95));
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(330, 162, 330, 253);
  p.drawEllipse(QPoint(330, 207), 22, 14);
  return pic;
}

// The roof runs as a cubic curve from (90, 270) to (570, 270), and closeSubpath closes it with a
// straight base along the top of the ground strip. The window loop draws at x = 140, 180, … 500,
// which makes ten windows.
QPixmap DrawArena() {
  QPixmap pic(kPicWidth, kPicHeight);
  pic.fill(QColor(30, 30, 60));
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 70, 80));
  p.drawRect(0, 270, kPicWidth, 60);
  QPainterPath roof;
  roof.moveTo(90, 270);
  roof.cubicTo(140, 60, 520, 60, 570, 270);
  roof.closeSubpath();
  p.setBrush(QColor(150, 160, 175));
  p.drawPath(roof);
  p.setBrush(QColor(250, 210, 90));  // lit windows
  for (int x = 140; x < 520; x += 40) p.drawRect(x, 220, 22, 30);
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(250, 140, 160, 34);
  return pic;
}

// The caller supplies only the horizontal alignment; vertical centring is always added. The new
// item passes to the table through setItem.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(Qs(text));
  item->setTextAlignment(align | Qt::AlignVCenter);
  return item;
}

}  // namespace

// The closing ShowLayout sets the first visibility of the two layouts from the venues state as it
// stands.
VenueScreen::VenueScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kVenue) {
  heading_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Choose Venue"));
  heading_->setFont(Verdana(20.25));
  heading_->setAlignment(Qt::AlignCenter);
  PlaceTw(heading_, 885, 220, 13455, 635);

  // Three lines, each a heading and its value: the show, its last attendance, the bank balance.
  const auto pair = [this](const char* headName, const QString& headText, const char* valueName, int top) {
    QLabel* head = MakeLabel(this, QString::fromLatin1(headName), headText);
    head->setFont(Verdana(12));
    head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTw(head, 885, top, 4800, 420);
    QLabel* value = MakeLabel(this, QString::fromLatin1(valueName));
    value->setFont(Verdana(12));
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTw(value, 5805, top, 8535, 420);
    return std::pair{head, value};
  };
  // pair returns the heading and value labels. Only the second line keeps its heading (header2_),
  // because that heading has no fixed text and FillHeadings sets it; the other two headings are
  // fixed.
  showName_ = pair("VenueScreenHeader1", QStringLiteral("Booking For:"), "VenueScreenShowName", 1080).second;
  std::tie(header2_, lastAtt_) = pair("VenueScreenHeader2", {}, "VenueScreenLastAtt", 1540);
  balance_ = pair("VenueScreenHeader3", QStringLiteral("Current Bank Balance:"), "VenueScreenBalance", 2000).second;

  // The list: four clickable headings straight above a grid without a header row.
  int left = kListLeft;
  // left advances by each width, so each heading starts where the one before it ends. After the
  // loop it is 885 + 13455 = 14340, which sets the width of the grid and the sorting label. The
  // column is copied before the lambda so that the lambda holds the enum and not the loop index.
  for (int c = 0; c < 4; ++c) {
    columns_[c] = new ClickLabel(QString::fromLatin1(kColumnNames[c]), QString::fromLatin1(VenueColumnCaption(kColumns[c])), this);
    columns_[c]->setFont(Verdana(11.25));
    columns_[c]->setFrameShape(QFrame::Box);
    columns_[c]->setAlignment(Qt::AlignCenter);
    PlaceTw(columns_[c], left, kHeadingTop, kColumnWidths[c], 420);
    left += kColumnWidths[c];
    const VenueColumn column = kColumns[c];
    connect(columns_[c], &ClickLabel::clicked, this, [this, column] { HeadingClicked(column); });
  }
  // The grid has no header row because the ClickLabels above stand in for it. Its columns use the
  // same widths as the headings, and its width gets 300 extra for the vertical scroll bar, which
  // is always on.
  grid_ = new WheelGrid(QStringLiteral("MSFlexGrid1"), 4, this);
  grid_->setFont(Verdana(11.25, false));
  grid_->horizontalHeader()->hide();
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (int c = 0; c < 4; ++c) grid_->setColumnWidth(c, Tw(kColumnWidths[c]));
  PlaceTw(grid_, kListLeft, kGridTop, left - kListLeft + 300, kGridHeight);
  // Only the row matters; a click in any column chooses that row's venue.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { RowClicked(row); });

  // Shown in place of the hidden grid while a sort runs, 2500 below the grid's top.
  sorting_ = MakeLabel(this, QStringLiteral("SortingVenuesLabel"), QStringLiteral("Sorting..."));
  sorting_->setFont(Verdana(14.25));
  sorting_->setAlignment(Qt::AlignCenter);
  PlaceTw(sorting_, kListLeft, kGridTop + 2500, left - kListLeft, 600);
  sorting_->hide();

  // The special layout: the event's venue line, its note and its picture over the list's place.
  eventLine_ = MakeLabel(this, QStringLiteral("BonusLabel1"));
  eventLine_->setFont(Verdana(15.75));
  eventLine_->setAlignment(Qt::AlignCenter);
  PlaceTw(eventLine_, kListLeft, kHeadingTop, 13455, 500);
  eventNote_ = MakeLabel(this, QStringLiteral("BonusLabel2"), QStringLiteral("(Venue Automatically Selected)"));
  eventNote_->setFont(Verdana(11.25, false));
  eventNote_->setAlignment(Qt::AlignCenter);
  PlaceTw(eventNote_, kListLeft, kHeadingTop + 520, 13455, 380);
  // Both pictures are painted once and share one place; ShowLayout shows at most one of them.
  const QPixmap pictures[2] = {DrawStadium(), DrawArena()};
  for (int k = 0; k < 2; ++k) {
    eventPics_[k] = MakeLabel(this, QStringLiteral("SpecialVenuePic%1").arg(k + 1));
    eventPics_[k]->setScaledContents(true);
    eventPics_[k]->setPixmap(pictures[k]);
    PlaceTw(eventPics_[k], 2660, 3780, 9900, 4950);
    eventPics_[k]->hide();
  }

  // The side text is the sort hint in the list layout and the event's own text in the special
  // layout.
  side_ = MakeLabel(this, QStringLiteral("Label19"), QString::fromLatin1(kVenueSortHint));
  side_->setFont(Verdana(11.25, false));
  side_->setWordWrap(true);
  side_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(side_, 14900, kGridTop, 3900, 4400);

  const auto button = [this](const char* name, const QString& text, int top) {
    return MakeButton(this, QString::fromLatin1(name), text, 15.75, 15240, top, 3495, 540);
  };
  proceed_ = button("ProceedLabel", QStringLiteral("Proceed"), 8520);
  back_ = button("Label4", QStringLiteral("Back"), 9240);
  connect(proceed_, &ClickLabel::clicked, this, &VenueScreen::ProceedClicked);
  connect(back_, &ClickLabel::clicked, this, [this] { screens_.ReturnToHomeScreen(HomeReturn::Standard); });
  ShowLayout();
}

// An empty mode prepares a fresh list for the show; any other mode goes through
// SpecialEventLayout. Only the after-eliminations mode keeps the show name, the second heading and
// the last attendance as they were. Then the first row is selected, or none (-1) when the list is
// empty, and the grid is scrolled to the top. The method always returns true.
bool VenueScreen::OnOpen() {
  const QString mode = RequestedMode();
  if (mode.isEmpty()) OpenVenueScreenForShow(ctx_.game, ctx_.shows, ctx_.folder);
  else SpecialEventLayout(ctx_.game, ctx_.shows);
  FillHeadings(mode != QLatin1String(kVenueModeAfterEliminations));
  DrawRows();
  ShowLayout();
  grid_->setCurrentCell(grid_->rowCount() > 0 ? 0 : -1, 0);
  grid_->SetTopRow(0);
  return true;
}

// Back is reread because an opener may change backEnabled before the screen is shown.
void VenueScreen::OnShown() {
  back_->setEnabled(ctx_.shows.venues.backEnabled);
  ShadeRows();  // the scheme may have changed while the screen was hidden
}

// The heading and the balance are always refreshed; the other three lines only when all is true.
void VenueScreen::FillHeadings(bool all) {
  const VenueHeading h = VenueScreenHeading(ctx_.game);
  heading_->setText(Qs(h.heading));
  balance_->setText(Qs(h.balance));
  if (!all) return;
  showName_->setText(Qs(h.showName));
  header2_->setText(Qs(h.header2));
  lastAtt_->setText(Qs(h.lastAttendance));
}

// specialEvent is a 1-based index into SpecialEvents(); 0 or any value past the end selects the
// list layout. For example, event 2 shows eventPics_[1] (the arena) and takes its line and text
// from events[1]. Only events 1 and 2 have a picture.
void VenueScreen::ShowLayout() {
  const std::size_t event = ctx_.shows.venues.specialEvent;
  const auto& events = SpecialEvents();
  const bool special = event >= 1 && event <= events.size();
  eventLine_->setVisible(special);
  eventNote_->setVisible(special);
  proceed_->setVisible(special);
  for (int k = 0; k < 2; ++k) eventPics_[k]->setVisible(special && event == static_cast<std::size_t>(k + 1));
  grid_->setVisible(!special);
  for (ClickLabel* c : columns_) c->setVisible(!special);
  if (special) {
    eventLine_->setText(Qs(events[event - 1].venueLine));
    side_->setText(Qs(events[event - 1].text));
  } else {
    side_->setText(QString::fromLatin1(kVenueSortHint));
  }
  back_->setEnabled(ctx_.shows.venues.backEnabled);
}

// clearContents keeps the row count, so setRowCount then grows or shrinks the grid to the model's
// row count, and every row is refilled. Shading follows because the new rows need their colours.
void VenueScreen::DrawRows() {
  const auto& rows = ctx_.shows.venues.rows;
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int i = static_cast<int>(r);
    grid_->setItem(i, 0, Cell(rows[r].name, Qt::AlignLeft));
    grid_->setItem(i, 1, Cell(rows[r].location, Qt::AlignLeft));
    grid_->setItem(i, 2, Cell(rows[r].CapacityText(), Qt::AlignRight));
    grid_->setItem(i, 3, Cell(rows[r].HireCostText(), Qt::AlignRight));
  }
  ShadeRows();
}

void VenueScreen::ShadeRows() { ShadeGridRows(grid_, ctx_.roles, 0); }  // the venue grid has no heading row

// The current row is read before the model re-sorts, and it is kept as a row index, not as a
// venue. For example, after a text sort row 5 stays selected even if another venue now stands
// there. Each setOverrideCursor is paired with restoreOverrideCursor on the single path through.
void VenueScreen::HeadingClicked(VenueColumn column) {
  sorting_->show();
  grid_->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int current = grid_->currentRow();
  const bool refilled = VenueHeadingClicked(ctx_.game, ctx_.shows, ctx_.folder, column);
  DrawRows();
  // A refill (Capacity, Hire Cost) starts again at the first row; a text sort keeps the place.
  const int row = refilled ? 0 : current;
  if (row >= 0 && row < grid_->rowCount()) grid_->setCurrentCell(row, 0);
  QApplication::restoreOverrideCursor();
  grid_->show();
  sorting_->hide();
}

// A negative row is ignored. ChooseVenue may prompt the player and may change backEnabled, so Back
// is reread. Booking opens only on VenueChoice::Confirmed.
void VenueScreen::RowClicked(int row) {
  if (row < 0) return;
  const VenueChoice choice = ChooseVenue(ctx_.game, ctx_.shows, ctx_.prompter, static_cast<std::size_t>(row));
  back_->setEnabled(ctx_.shows.venues.backEnabled);
  if (choice == VenueChoice::Confirmed) screens_.OpenScreen(screen_id::kBooking);
}

// Booking opens only when the model reports the special venue hired; Back is reread either way.
void VenueScreen::ProceedClicked() {
  const bool hired = ProceedWithSpecialVenue(ctx_.game, ctx_.shows);
  back_->setEnabled(ctx_.shows.venues.backEnabled);
  if (hired) screens_.OpenScreen(screen_id::kBooking);
}

}  // namespace tb
