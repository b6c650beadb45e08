/*
 * Shows wrestlers in a five-column grid under clickable heading labels, and in the grid's place a
 * search panel of a name field, choice lists and min/max ranges. The screen keeps no data of its
 * own. Each control passes its input to the context's OtherWrestlersModel and then calls Refresh,
 * which redraws the heading, side text, panel controls, buttons and grid from the model's state.
 * While Refresh fills the controls, filling_ is set, so the handlers that test it do not write the
 * model's own values back into it. The Build steps must run before the first Refresh, because it
 * reads every widget they create.
 */
#include "ui/screens/other_wrestlers_screen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidgetItem>

#include "people/wrestler_info_model.h"
#include "ui/app/screen_manager.h"
#include "ui/app/wheel_grid.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// Text colour of the name cell in rows the model marks with an offer (see DrawGrid).
const QColor kOfferBlue(0, 0, 255);

// Each heading's left edge is the previous one's left plus its width (885 + 6088 = 6973, 6973 +
// 1600 = 8573, and so on), so the five labels abut. BuildList gives the grid's columns the same
// widths, so the cells line up under them.
struct HeaderSpec { const char* name; const char* caption; const char* tip; int left, width; };
// The tool tip of the last heading says "sort", as the others do.
constexpr HeaderSpec kHeaders[] = {{"GridHeader1", "Name", "Click to sort by Name", 885, 6088},
                                   {"GridHeader2", "Draw", "Click to sort by Draw", 6973, 1600},
                                   {"GridHeader3", "Ability", "Click to sort by Ability", 8573, 1600},
                                   {"GridHeader4", "Hardcore", "Click to sort by Hardcore", 10173, 1600},
                                   {"GridHeader5", "Promotion", "Click to sort by Promotion", 11773, 2567}};

// The panel's lists by criterion (in the criteria file's order): control, caption label,
// caption, row top, right-hand column, wide.
struct ChoiceSpec { const char *combo, *label, *caption; int top; bool right, wide; };
// The position is cast to SearchChoice both when a list reports a pick and when PanelToControls
// fills a list, so the entries must keep the enum's order. Left-column controls start at 4650 and
// right-column ones at 10650. Wide ones span 8655 instead of 2655.
constexpr ChoiceSpec kChoices[kSearchChoices] = {
    {"Combo6", "Label10", "Promotion", 1950, false, false}, {"Combo7", "Label11", "Based In", 1950, true, false},
    {"Combo1", "Label5", "Gender", 2615, false, false},     {"Combo2", "Label6", "Disposition", 2615, true, false},
    {"Combo3", "Label7", "Ring Style", 4610, false, true},  {"Combo4", "Label8", "Weight", 3280, false, false},
    {"Combo5", "Label9", "Indie Bookings?", 3280, true, false}, {"Combo8", "Label15", "Favourites", 5275, false, true},
    {"Combo9", "Label18", "Retired", 3960, false, false},   {"Combo10", "Label26", "Available To Work", 3960, true, false}};

// The ranges in the criteria file's order: caption, its label, the minimum and maximum boxes,
// their arrows and their "Min" / "Max" labels.
struct RangeSpec { const char *label, *caption, *minBox, *maxBox, *minBar, *maxBar, *minLabel, *maxLabel; };
// Range r owns bound slot 2r (minimum) and 2r + 1 (maximum) in boxes_, bars_ and the model's
// bounds. Mic Skills, r = 2, uses slots 4 and 5.
constexpr RangeSpec kRanges[kSearchRanges] = {
    {"Label12", "Draw Value", "drawmin", "drawmax", "VScroll1", "VScroll2", "Label14", "Label16"},
    {"Label17", "In-Ring Ability", "abilitymin", "abilitymax", "VScroll3", "VScroll4", "Label19", "Label21"},
    {"Label22", "Mic Skills", "micmin", "micmax", "VScroll7", "VScroll8", "Label23", "Label24"},
    {"Label25", "Charisma", "charismamin", "charismamax", "VScroll5", "VScroll6", "Label27", "Label29"},
    {"Label32", "Hardcore Ability", "hcmin", "hcmax", "VScroll9", "VScroll10", "Label34", "Label36"}};
// Row tops for the ranges, 575 apart, matched to kRanges by index.
constexpr int kRangeTops[kSearchRanges] = {5945, 6520, 7095, 7670, 8245};

// A right-aligned caption whose right edge ends 100 units left of rightEdgeTw, the left edge of
// the control it labels. With 4650 and the default width 3600, it spans 950 to 4550.
QLabel* Caption(QWidget* parent, const char* name, const char* text, int rightEdgeTw, int top, int widthTw = 3600) {
  QLabel* l = MakeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text));
  l->setFont(Verdana(12));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PlaceTw(l, rightEdgeTw - 100 - widthTw, top, widthTw, 435);
  return l;
}

}  // namespace

// model_ refers to the context's model rather than owning one, so the searched and sorted state
// lives as long as the context does.
OtherWrestlersScreen::OtherWrestlersScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kOtherWrestlers), model_(ctx.otherWrestlers) {
  BuildList();
  BuildSideColumn();
  BuildSearchChoices();
  BuildSearchRanges();
  BuildSearchButtons();
  Refresh();
}

void OtherWrestlersScreen::BuildList() {
  heading_ = MakeTitleBar(this, QStringLiteral("Label1"), QStringLiteral("Other Wrestlers"));

  // A click on heading c passes c to the model, which decides the sort.
  for (int c = 0; c < 5; ++c) {
    const HeaderSpec& h = kHeaders[c];
    auto* label =
        MakeButton(this, QString::fromLatin1(h.name), QString::fromLatin1(h.caption), 14.25, h.left, 1200, h.width, 420);
    label->setToolTip(QString::fromLatin1(h.tip));
    connect(label, &ClickLabel::clicked, this, [this, c] { ClickHeading(c); });
    headers_[static_cast<std::size_t>(c)] = label;
  }
  // The heading labels above stand in for the grid's own horizontal header, which is hidden.
  grid_ = new WheelGrid(QStringLiteral("MSFlexGrid1"), 5, this);
  grid_->horizontalHeader()->hide();
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the headings above do not scroll
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setFont(Verdana(14.25));
  grid_->verticalHeader()->setDefaultSectionSize(Tw(420));
  PlaceTw(grid_, 885, 1620, 13455, 8355);
  for (int c = 0; c < 5; ++c) grid_->setColumnWidth(c, Tw(kHeaders[c].width));
  // Only the row matters: any cell of a row opens that wrestler.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { ClickRow(row); });
}

void OtherWrestlersScreen::BuildSideColumn() {
  side_ = MakeSideHelp(this, QStringLiteral("SideLabel"), QString());
  side_->setTextFormat(Qt::PlainText);
  save_ = MakeColumnButton(this, "Label20", QStringLiteral("Save Criteria"), 14.25, 8488);
  advanced_ = MakeColumnButton(this, "Label3", QStringLiteral("Advanced Search"), 14.25, 8968);
  home_ = MakeColumnButton(this, "Label2", QStringLiteral("HOME"), 14.25, 9838);
  connect(save_, &ClickLabel::clicked, this, [this] {
    model_.SaveCriteria(ctx_.game, ctx_.folder, ctx_.prompter);
    Refresh();
  });
  connect(advanced_, &ClickLabel::clicked, this, [this] {
    // Clicks are ignored while the model keeps the button disabled.
    if (!advanced_->isEnabled()) return;
    model_.AdvancedSearchButton(ctx_.game, ctx_.folder, ctx_.prompter);
    Refresh();
  });
  connect(home_, &ClickLabel::clicked, this, [this] {
    model_.Home();
    Refresh();
    screens_.ReturnToHomeScreen();
  });
}

// The search panel: every control goes into panel_, shown and hidden together.
void OtherWrestlersScreen::BuildSearchChoices() {
  panel_ << Caption(this, "Label4", "Name", 4650, 1255);
  // The field writes to the model on textEdited, which Qt fires only for typing and not for
  // setText. A refresh therefore cannot echo the model's name back into it.
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("Text1"));
  name_->setFont(Verdana(12, false));
  PlaceTw(name_, 4650, 1255, 8655, 435);
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.SetName(Stored(t)); });
  panel_ << name_;
  for (std::size_t c = 0; c < kSearchChoices; ++c) {
    const ChoiceSpec& s = kChoices[c];
    const int left = s.right ? 10650 : 4650;
    panel_ << Caption(this, s.label, s.caption, left, s.top, s.right ? 2900 : 3600);
    QComboBox* combo = MakeChoiceList(this, QString::fromLatin1(s.combo), Verdana(12, false));
    combo->setCursor(Qt::PointingHandCursor);
    PlaceTw(combo, left, s.top, s.wide ? 8655 : 2655, 435);
    // The model gets the entry's text, not its index.
    connect(combo, &QComboBox::activated, this, [this, c, combo](int) {
      if (!filling_) model_.Choose(static_cast<SearchChoice>(c), Stored(combo->currentText()));
    });
    combos_[c] = combo;
    panel_ << combo;
  }
}

void OtherWrestlersScreen::BuildSearchRanges() {
  for (std::size_t r = 0; r < kSearchRanges; ++r) {
    const RangeSpec& s = kRanges[r];
    const int top = kRangeTops[r];
    panel_ << Caption(this, s.label, s.caption, 4650, top);
    for (int m = 0; m < 2; ++m) {
      const bool max = m == 1;
      auto* word = MakeLabel(this, QString::fromLatin1(max ? s.maxLabel : s.minLabel),
                             max ? QStringLiteral("Max") : QStringLiteral("Min"));
      word->setFont(Verdana(12));
      PlaceTw(word, max ? 7665 : 4855, top, 850, 435);
      auto* box = MakeLabel(this, QString::fromLatin1(max ? s.maxBox : s.minBox), QStringLiteral("0"));
      box->setFont(Verdana(12, false));
      box->setFrameShape(QFrame::Box);
      box->setAlignment(Qt::AlignCenter);
      PlaceTw(box, max ? 8560 : 5755, top, 1035, 435);
      // Arrows only: the upper one raises the bound, so the bar runs from -100 (top) to 0.
      auto* bar = new QScrollBar(Qt::Vertical, this);
      bar->setObjectName(QString::fromLatin1(max ? s.maxBar : s.minBar));
      // For example, a bar at -40 holds a bound of 40. The upper arrow steps it to -41, and the
      // model receives 41.
      bar->setRange(-100, 0);
      bar->setSingleStep(1);
      bar->setPageStep(1);
      PlaceTw(bar, max ? 9595 : 6790, top, 255, 435);
      const std::size_t b = 2 * r + (max ? 1 : 0);
      // valueChanged also fires on PanelToControls' setValue, which is why filling_ is tested
      // first. The box then shows the model's text for the bound after SetBar, not the raw bar
      // value.
      connect(bar, &QScrollBar::valueChanged, this, [this, r, max, b](int value) {
        if (filling_) return;
        model_.SetBar(static_cast<SearchRange>(r), max, -value);
        boxes_[b]->setText(Qs(model_.Criteria().bounds[b].box));
      });
      boxes_[b] = box;
      bars_[b] = bar;
      panel_ << word << box << bar;
    }
  }
}

void OtherWrestlersScreen::BuildSearchButtons() {
  // All three panel buttons share the top 9170 and the size 3300 by 435. Only their left edge
  // differs.
  auto panelButton = [this](const char* name, const char* caption, int left) {
    ClickLabel* b =
        MakeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), 14.25, left, 9170, 3300, 435);
    panel_ << b;
    return b;
  };
  ok_ = panelButton("Label38", "OK", 1920);
  reset_ = panelButton("Label13", "Reset", 5815);
  cancel_ = panelButton("Label37", "Cancel", 9510);
  // OK runs the search. The list is scrolled to the top only if the grid came back into view; a
  // search that found nobody leaves the panel up (see Refresh).
  connect(ok_, &ClickLabel::clicked, this, [this] {
    model_.Ok(ctx_.game, ctx_.prompter);
    Refresh();
    if (grid_->isVisible()) grid_->SetTopRow(0);
  });
  connect(reset_, &ClickLabel::clicked, this, [this] {
    model_.Reset();
    Refresh();
  });
  // Cancel always scrolls the list back to its first row after the model's step.
  connect(cancel_, &ClickLabel::clicked, this, [this] {
    model_.Cancel(ctx_.game, ctx_.prompter);
    Refresh();
    grid_->SetTopRow(0);
  });
}

// Each opening asks the model for the full list, redraws and scrolls to the top, so an earlier
// scroll position is not kept.
bool OtherWrestlersScreen::OnOpen() {
  model_.OpenFromHome(ctx_.game, ctx_.prompter);
  Refresh();
  grid_->SetTopRow(0);
  return true;
}

void OtherWrestlersScreen::OnShown() {
  // The grid is redrawn only when RemarkOffers reports a change. Otherwise the list stays exactly
  // as it was.
  if (model_.RemarkOffers(ctx_.game)) DrawGrid();
}

void OtherWrestlersScreen::ShowAll() {
  model_.ShowOtherWrestlers(ctx_.game, ctx_.prompter, true);
  Refresh();
}

void OtherWrestlersScreen::ClickHeading(int column) {
  model_.ClickHeading(column);
  // Hidden while it is redrawn, so that it is drawn once.
  grid_->hide();
  DrawGrid();
  grid_->show();
}

void OtherWrestlersScreen::ClickRow(int row) {
  // NameAt gives nothing for a row without a wrestler. In that case, or when the information
  // screen cannot load the wrestler, the click does nothing.
  const auto name = model_.NameAt(row);
  if (!name || !ctx_.wrestlerInfo.Open(ctx_.game, ctx_.folder, *name)) return;
  screens_.OpenScreen(screen_id::kWrestlerInfo);
}

void OtherWrestlersScreen::ShowPanel(bool shown) {
  // The panel and the grid with its headings are never shown together.
  for (QWidget* w : panel_) w->setVisible(shown);
  grid_->setVisible(!shown);
  for (ClickLabel* h : headers_) h->setVisible(!shown);
}

void OtherWrestlersScreen::PanelToControls() {
  const SearchCriteria& c = model_.Criteria();
  // setText moves the caret to the end and clears undo, so a name that already matches is left
  // alone.
  if (name_->text() != Qs(c.name)) name_->setText(Qs(c.name));
  for (std::size_t k = 0; k < kSearchChoices; ++k) {
    QComboBox* combo = combos_[k];
    QStringList entries;
    for (const std::string& e : model_.Entries(static_cast<SearchChoice>(k))) entries << Qs(e);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    // The items are rebuilt only when the model's entries differ from those shown.
    if (shown != entries) {
      combo->clear();
      combo->addItems(entries);
    }
    // indexOf gives -1 when the stored choice is not among the entries, which leaves the list with
    // no current item.
    combo->setCurrentIndex(static_cast<int>(entries.indexOf(Qs(c.choices[k]))));
  }
  for (std::size_t b = 0; b < c.bounds.size(); ++b) {
    // Bars run negated (see BuildSearchRanges), so a bound of 30 is set as -30. filling_ keeps the
    // resulting valueChanged from calling SetBar.
    bars_[b]->setValue(-c.bounds[b].bar);
    boxes_[b]->setText(Qs(c.bounds[b].box));
  }
}

void OtherWrestlersScreen::Refresh() {
  // The flag stays raised for the whole refill so that bar signals caused by PanelToControls are
  // ignored. It must be lowered at the end, or every later bar change would be dropped.
  filling_ = true;
  heading_->setText(Qs(model_.Heading()));
  side_->setText(QsLines(model_.SideText()));
  const bool panel = model_.Mode() == OtherWrestlersMode::Panel;
  ShowPanel(panel);
  // A search that found nobody leaves the panel with an empty, hidden grid.
  if (panel) grid_->hide();
  PanelToControls();
  save_->setVisible(model_.SaveShown());
  advanced_->setText(Qs(model_.AdvancedCaption()));
  advanced_->setEnabled(model_.AdvancedEnabled());
  home_->setVisible(model_.HomeShown());
  // The grid is refilled even in panel mode, where it stays hidden.
  DrawGrid();
  filling_ = false;
}

void OtherWrestlersScreen::DrawGrid() {
  const auto& rows = model_.Rows();
  // Painting is held off while every item is rebuilt and is enabled once at the end.
  grid_->setUpdatesEnabled(false);
  // clearContents drops the items but keeps the column widths. setRowCount then fits the model's
  // row count.
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const OtherWrestlerRow& row = rows[static_cast<std::size_t>(r)];
    // One shade per row, taken from the role colours through GridRowShade and applied to all five
    // cells.
    const QColor shade = RoleColour(ctx_.roles, GridRowShade(r));
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(Qs(row.cells[static_cast<std::size_t>(c)]));
      // Columns 1 to 3 (Draw, Ability, Hardcore) sit on the cell's bottom edge. Name and Promotion
      // are centred vertically.
      item->setTextAlignment(Qt::AlignLeft | (c >= 1 && c <= 3 ? Qt::AlignBottom : Qt::AlignVCenter));
      item->setBackground(shade);
      if (c == 0 && row.offer) item->setForeground(kOfferBlue);
      grid_->setItem(r, c, item);
    }
  }
  grid_->setUpdatesEnabled(true);
}

}  // namespace tb
