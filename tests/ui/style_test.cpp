// The colour schemes on real widgets, offscreen: the role tables and style classes that paint
// the screens are the same data that checks them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <cctype>
#include <utility>
#include <vector>

#include "contrast.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/app/placeholder_screen.h"
#include "ui/app/widgets.h"
#include "ui/screens/options_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"

namespace tb {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Renders the one pixel only: a whole screen's picture for each control it checks filled and
// paged in megabytes, which a busy machine slowed many times over.
QColor Pixel(QWidget* w, int x, int y) {
  const QPoint at(std::clamp(x, 0, std::max(0, w->width() - 1)), std::clamp(y, 0, std::max(0, w->height() - 1)));
  const QImage im = w->grab(QRect(at, QSize(1, 1))).toImage();
  return QColor(im.pixel(0, 0));
}

// What is wrong with a control's colours under its style, or "" when nothing is.
std::string PaintFaults(QWidget* w, const StyleClass& c, const ColourRoles& roles) {
  std::string faults;
  auto expect = [&](const char* what, QColor got, ColourRole role) {
    const QColor want = RoleColour(roles, role);
    if (got != want)
      faults += std::string(" ") + what + " " + got.name().toStdString() + " instead of " +
                want.name().toStdString() + " (" + std::string(RoleName(role)) + ")";
  };
  const QPalette pal = w->palette();
  if (auto* view = qobject_cast<QAbstractItemView*>(w); view && c.IsGrid()) {
    expect("cell text", pal.color(QPalette::Text), *c.RoleOf(Paint::CellText));
    expect("selected", pal.color(QPalette::Highlight), *c.RoleOf(Paint::Selected));
    expect("selected text", pal.color(QPalette::HighlightedText), *c.RoleOf(Paint::SelectedText));
    QWidget* port = view->viewport();
    const QPoint corner(port->width() - 3, port->height() - 3);
    if (!view->indexAt(corner).isValid()) expect("empty area", Pixel(port, corner.x(), corner.y()), *c.RoleOf(Paint::Empty));
    auto* model = view->model();
    for (int r = 0; model && r < model->rowCount(); ++r) {
      const QModelIndex i = model->index(r, 0);
      if (model->data(i, Qt::BackgroundRole).isValid() || view->selectionModel()->isSelected(i)) continue;
      const QRect cell = view->visualRect(i);
      if (!cell.isEmpty()) expect("cell", Pixel(port, cell.right() - 2, cell.bottom() - 2), *c.RoleOf(Paint::Cells));
      break;
    }
    if (auto* table = qobject_cast<QTableView*>(view); table && !table->horizontalHeader()->isHidden())
      expect("header", Pixel(table->horizontalHeader(), 3, 3), *c.RoleOf(Paint::Fixed));
    return faults;
  }
  // A control that cannot be clicked greys its text, whatever its style's text colour.
  if (const ColourRole* fore = c.RoleOf(Paint::Fore); fore && w->isEnabled()) {
    expect("text", pal.color(QPalette::WindowText), *fore);
    expect("field text", pal.color(QPalette::Text), *fore);
  }
  if (const ColourRole* back = c.RoleOf(Paint::Back); back && !w->property(kTransparentProperty).toBool())
    expect("background", Pixel(w, 3, 3),
           IsActive(w) || w->property(kHighlightedProperty).toBool() ? ColourRole::HighlightCol : *back);
  if (const ColourRole* border = c.RoleOf(Paint::Border)) expect("border", Pixel(w, 0, 0), *border);
  return faults;
}

// Checks every control a role table names on a screen.
void ExpectTablePainted(QWidget* screen, const ScreenRoleTable& table, const ColourRoles& roles) {
  for (const RoleRow& row : table.rows) {
    const StyleClass* cls = FindStyleClass(row.style);
    ASSERT_NE(cls, nullptr) << row.style;
    for (std::string_view name : row.controls) {
      QList<QWidget*> found = screen->objectName() == Q(name) ? QList<QWidget*>{screen}
                                                              : screen->findChildren<QWidget*>(Q(name));
      for (QWidget* w : found) {
        const std::string faults = PaintFaults(w, *cls, roles);
        EXPECT_EQ(faults, "") << roles.Scheme() << ": " << table.screen << '.' << name << " (" << row.style << ")";
      }
    }
  }
}

// Paints `host` from `table` in every scheme in turn, checking it after each.
template <typename Check>
// The roles outlive the host: its grids' cell painters keep referring to them.
void InEveryScheme(QWidget& host, const ScreenRoleTable& table, ColourRoles& roles, Check check) {
  EXPECT_TRUE(AssignStyles(&host, table, roles).isEmpty());
  for (const ColourScheme& scheme : ColourSchemes()) {
    roles.ColourSchemeNames(scheme.name);
    host.setStyleSheet(QString::fromStdString(SchemeStyleSheet(roles)));
    check(roles);
  }
}

struct World : test::UiWorld {
  World() {
    game.maindata.assign(md::kCurrentLength, "");
    Set(game.maindata, md::ImagesFolder, "Images\\");
    Set(game.maindata, md::ColourScheme, "TB Blue");
  }
  void Scheme(std::string_view name) { Set(game.maindata, md::ColourScheme, std::string(name)); }
};

// A control out of use reads fainter than the same control in use, yet never vanishes into
// what it stands on: its own background, the screen's colour, or the highlight when active.
TEST(Styling, DisabledTextIsFainterThanInUseYetVisibleInEveryScheme) {
  ColourRoles schemeRoles;
  QWidget host;
  host.setObjectName(QStringLiteral("Host"));
  host.resize(400, 560);
  ScreenRoleTable table{"Host", {{style::kScreen, {"Host"}}}};
  std::vector<std::string> names;
  names.reserve(2 * StyleClasses().size());
  struct Off { QLabel* label; const StyleClass* style; bool active; };
  std::vector<Off> controls;
  int y = 0;
  for (const StyleClass& c : StyleClasses()) {
    if (c.IsGrid() || !c.RoleOf(Paint::Fore)) continue;
    RoleRow row{c.name, {}};
    for (bool active : {false, true}) {
      if (active && !c.RoleOf(Paint::Back)) continue;
      names.push_back(std::string(c.name) + (active ? "Active" : "Off"));
      auto* l = new QLabel(QStringLiteral("MW"), &host);
      l->setObjectName(Q(names.back()));
      QFont big = l->font();
      big.setPixelSize(30);
      big.setBold(true);
      l->setFont(big);
      l->setGeometry((y / 560) * 100, y % 560, 90, 40);
      y += 40;
      l->setEnabled(false);
      SetActive(l, active);
      row.controls.push_back(names.back());
      controls.push_back({l, &c, active});
    }
    table.rows.push_back(row);
  }
  InEveryScheme(host, table, schemeRoles, [&](const ColourRoles& roles) {
    for (const Off& o : controls) {
      const ColourRole* back = o.style->RoleOf(Paint::Back);
      const QColor text = RoleColour(roles, *o.style->RoleOf(Paint::Fore));
      const QColor under = RoleColour(roles, o.active ? ColourRole::HighlightCol : back ? *back : ColourRole::FormCol);
      // The letters' colour: the painted pixel farthest from what they stand on.
      const QImage im = host.grab(o.label->geometry()).toImage();
      QColor off = under;
      auto distance = [&](QColor c) {
        return std::abs(c.red() - under.red()) + std::abs(c.green() - under.green()) + std::abs(c.blue() - under.blue());
      };
      for (int py = 0; py < im.height(); ++py)
        for (int px = 0; px < im.width(); ++px)
          if (const QColor c(im.pixel(px, py)); distance(c) > distance(off)) off = c;
      if (text == under) continue;  // the scheme's own colours leave nothing to read
      SCOPED_TRACE(roles.Scheme() + ": " + o.label->objectName().toStdString() + " " +
                   off.name().toStdString() + " on " + under.name().toStdString() + ", in use " + text.name().toStdString());
      EXPECT_NE(off, under);
      EXPECT_LT(test::Contrast(off, under), test::Contrast(text, under));
    }
  });
}

TEST(RoleTables, NameKnownStylesAndStartWithTheScreen) {
  for (const ScreenRoleTable& t : RoleTables()) {
    ASSERT_FALSE(t.rows.empty());
    EXPECT_EQ(t.rows[0].style, style::kScreen);
    EXPECT_EQ(t.rows[0].controls, std::vector<std::string_view>{t.screen});
    for (const RoleRow& row : t.rows) EXPECT_NE(FindStyleClass(row.style), nullptr) << t.screen << ' ' << row.style;
  }
}

// Every style on every kind of control the screens use, in every scheme; marked controls show
// the highlight whatever the scheme (the home screen's active day button among them).
TEST(Styling, EveryKindOfControlTakesItsStylesColours) {
  ColourRoles schemeRoles;
  QWidget host;
  host.setObjectName(QStringLiteral("Host"));
  host.resize(900, 700);
  ScreenRoleTable table{"Host", {{style::kScreen, {"Host"}}}};
  std::vector<std::string> names;  // keeps the names the table points at
  names.reserve(200);
  int y = 0;
  for (const StyleClass& c : StyleClasses()) {
    if (c.name == style::kScreen) continue;
    RoleRow row{c.name, {}};
    auto add = [&](QWidget* w, const std::string& name, int height) {
      w->setObjectName(QString::fromStdString(name));
      w->setGeometry(10 + (y / 600) * 220, y % 600, 200, height);
      y += height + 2;
      names.push_back(name);
      row.controls.push_back(names.back());
    };
    const std::string base(c.name);
    if (c.IsGrid()) {
      auto* grid = new QTableWidget(2, 2, &host);
      grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
      grid->setItem(1, 0, new QTableWidgetItem(QStringLiteral("shaded")));
      grid->item(1, 0)->setBackground(Qt::magenta);  // a model colour stays the model's
      add(grid, base + "Grid", 150);
    } else {
      auto* label = new QLabel(QStringLiteral("Label"), &host);
      add(label, base + "Label", 24);
      auto* marked = new QLabel(QStringLiteral("Next Day"), &host);
      add(marked, base + "Marked", 24);
      SetActive(marked, c.RoleOf(Paint::Back) != nullptr);
      auto* combo = new QComboBox(&host);
      combo->addItem(QStringLiteral("On"));
      add(combo, base + "Combo", 24);
      auto* hovered = new QLabel(QStringLiteral("Your Roster"), &host);  // a menu item under the pointer
      hovered->setProperty(kHighlightedProperty, c.RoleOf(Paint::Back) != nullptr);
      add(hovered, base + "Hovered", 24);
      add(new QLineEdit(QStringLiteral("text"), &host), base + "Text", 24);
      auto* list = new QListWidget(&host);
      list->addItem(QStringLiteral("item"));
      add(list, base + "List", 40);
      add(new QCheckBox(QStringLiteral("check"), &host), base + "Check", 24);
      add(new QFrame(&host), base + "Shape", 30);
      add(new QFrame(&host), base + "Line", 1);
    }
    table.rows.push_back(row);
  }
  InEveryScheme(host, table, schemeRoles, [&](const ColourRoles& roles) { ExpectTablePainted(&host, table, roles); });
  auto* shaded = host.findChild<QTableWidget*>(QStringLiteral("GridStyleGrid"));
  const QRect cell = shaded->visualItemRect(shaded->item(1, 0));
  EXPECT_EQ(Pixel(shaded->viewport(), cell.right() - 2, cell.bottom() - 2), QColor(Qt::magenta));
}

// A choice list opens below its field in every scheme, its entries where they were the last time
// it opened whichever entry is chosen (a list laid over the field puts the chosen entry under the
// pointer and moves the others with it).
TEST(Styling, AChoiceListOpensBelowItsFieldWithItsEntriesInPlace) {
  ColourRoles roles;
  QWidget host;
  host.resize(400, 300);
  auto* choice = new QComboBox(&host);
  choice->setGeometry(20, 40, 200, 24);
  for (const char* entry : {"Promoter Rating", "Momentum", "Crown Title", "Tag Team Title", "Women's Title"})
    choice->addItem(QString::fromLatin1(entry));
  host.show();
  const auto entryTops = [choice] {
    std::vector<int> tops;
    for (int row = 0; row < choice->count(); ++row) {
      const QRect r = choice->view()->visualRect(choice->model()->index(row, 0));
      tops.push_back(choice->view()->viewport()->mapToGlobal(r.topLeft()).y());
    }
    return tops;
  };
  for (const ColourScheme& scheme : ColourSchemes()) {
    roles.ColourSchemeNames(scheme.name);
    host.setStyleSheet(QString::fromStdString(SchemeStyleSheet(roles)));
    std::vector<int> first;
    for (int chosen : {0, 3, 4, 1}) {
      choice->setCurrentIndex(chosen);
      choice->showPopup();
      const int listTop = choice->view()->window()->mapToGlobal(QPoint()).y();
      EXPECT_GE(listTop, choice->mapToGlobal(choice->rect().bottomLeft()).y()) << scheme.name << ", entry " << chosen;
      const std::vector<int> tops = entryTops();
      choice->hidePopup();
      if (first.empty()) first = tops;
      EXPECT_EQ(tops, first) << scheme.name << ", entry " << chosen;
    }
  }
}

// Every built screen in one scheme, one test per scheme so that a failure names it. The scheme
// comes after another, as a player changes it on the options screen: every screen is shown in the
// scheme before it in the list first. Applying the scheme again then changes nothing.
class EveryBuiltScreen : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryBuiltScreen, TakesTheSchemeAndApplyingItTwiceChangesNothing) {
  const std::size_t count = ColourSchemes().size();
  const ColourScheme& scheme = ColourSchemes()[GetParam()];
  World w;
  MainWindow window(w.ctx);
  ScreenManager& screens = window.Screens();
  std::vector<std::pair<const ScreenRoleTable*, Screen*>> built;
  for (const ScreenRoleTable& t : RoleTables()) {
    const QString id = Q(t.screen);
    if (screens.IsRegistered(id) && !qobject_cast<PlaceholderScreen*>(screens.Find(id)))
      built.emplace_back(&t, screens.Find(id));
  }
  ASSERT_GE(built.size(), 1u);

  w.Scheme(ColourSchemes()[(GetParam() + count - 1) % count].name);
  SetColourScheme(w.ctx, screens);
  for (const auto& [table, screen] : built) screens.BringStyleUpToDate(screen);

  w.Scheme(scheme.name);
  SetColourScheme(w.ctx, screens);
  EXPECT_EQ(w.ctx.roles.Scheme(), scheme.name);
  for (const auto& [table, screen] : built) {
    // Every control the table names exists on the real screen.
    const QStringList missing = AssignStyles(screen, *table, w.ctx.roles);
    EXPECT_TRUE(missing.isEmpty()) << table->screen << " lacks " << missing.join(", ").toStdString();
    screen->BackgroundPicture()->clear();  // the screen's colour, where no picture covers it
    screens.BringStyleUpToDate(screen);    // as it is shown
    ExpectTablePainted(screen, *table, w.ctx.roles);
    // The sheet's rule reaches every choice list: each drops below its field.
    for (QComboBox* choice : screen->findChildren<QComboBox*>()) {
      QStyleOptionComboBox option;
      option.initFrom(choice);
      EXPECT_FALSE(choice->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, choice))
          << table->screen << '.' << choice->objectName().toStdString() << " opens over its field";
      // Every list is made by the one helper, which opens short lists whole and long ones with their bar.
      EXPECT_NE(qobject_cast<ChoiceList*>(choice), nullptr)
          << table->screen << '.' << choice->objectName().toStdString() << " is not a ChoiceList";
    }
  }

  Screen* options = screens.Find(screen_id::kOptions);
  const QImage once = options->grab().toImage();
  SetColourScheme(w.ctx, screens);
  EXPECT_EQ(options->grab().toImage(), once);
  // The colour sample is no part of the table: the screen paints it from the scheme it previews.
  EXPECT_FALSE(options->findChild<QWidget*>(QStringLiteral("Label12"))->property(kStyleProperty).isValid());
}

INSTANTIATE_TEST_SUITE_P(Styling, EveryBuiltScreen, ::testing::Range<std::size_t>(0, ColourSchemes().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name;  // the scheme's name in letters and digits: "TBBlue"
                           for (char c : ColourSchemes()[info.param].name)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// Counts the style changes that reach each screen's widgets (the screen's own included).
class StyleChanges : public QObject {
 public:
  StyleChanges() { qApp->installEventFilter(this); }
  ~StyleChanges() override { qApp->removeEventFilter(this); }
  int On(const Screen* screen) const { return counts_.value(screen); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::StyleChange || !o->isWidgetType()) return false;
    for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget())
      if (auto* screen = qobject_cast<Screen*>(w)) {
        ++counts_[screen];
        break;
      }
    return false;
  }

 private:
  QHash<const Screen*, int> counts_;
};

// A change of scheme restyles the screen on show alone; every other screen takes the new scheme
// when it is next shown, never keeping the one it was last shown in.
TEST(Styling, ASchemeChangeRestylesTheShownScreenAndTheOthersAsTheyAreShown) {
  World w;
  MainWindow window(w.ctx);
  ScreenManager& screens = window.Screens();
  SetColourScheme(w.ctx, screens);
  Screen* title = screens.Find(screen_id::kStart);
  Screen* options = screens.Find(screen_id::kOptions);
  for (Screen* s : {title, options}) s->BackgroundPicture()->clear();  // the screen's colour shows
  screens.ShowScreen(screen_id::kOptions);  // shown once in the first scheme
  screens.ShowScreen(screen_id::kStart);
  const QImage before = options->grab().toImage();

  StyleChanges changes;
  w.Scheme("Death Valley");
  SetColourScheme(w.ctx, screens);
  ASSERT_EQ(w.ctx.roles.Scheme(), "Death Valley");
  EXPECT_GT(changes.On(title), 0);
  for (const ScreenRoleTable& t : RoleTables()) {
    const QString id = Q(t.screen);
    if (id != QLatin1String(screen_id::kStart) && screens.IsRegistered(id)) {
      EXPECT_EQ(changes.On(screens.Find(id)), 0) << t.screen << " was restyled while hidden";
    }
  }
  ExpectTablePainted(title, *FindRoleTable(screen_id::kStart), w.ctx.roles);

  screens.ShowScreen(screen_id::kOptions);
  EXPECT_GT(changes.On(options), 0);
  EXPECT_NE(options->grab().toImage(), before);
  ExpectTablePainted(options, *FindRoleTable(screen_id::kOptions), w.ctx.roles);
}

// The ids of every registered screen but the empty pages standing in for screens not built.
std::vector<QString> BuiltScreens(MainWindow& window) {
  std::vector<QString> ids;
  for (Screen* s : window.findChildren<Screen*>()) {
    const QString id = s->objectName();
    if (window.Screens().IsRegistered(id) && window.Screens().Find(id) == s && !qobject_cast<PlaceholderScreen*>(s))
      ids.push_back(id);
  }
  EXPECT_GT(ids.size(), 30u);  // a walk that found no screens would pass
  return ids;
}

// A built screen without a role table keeps the toolkit's colours: dark text on the scheme's
// dark background where the screen stands over the main window.
TEST(RoleTables, EveryBuiltScreenHasOne) {
  World w;
  MainWindow window(w.ctx);
  for (const QString& id : BuiltScreens(window)) {
    const auto& tables = RoleTables();
    EXPECT_TRUE(std::any_of(tables.begin(), tables.end(), [&](const ScreenRoleTable& t) { return Q(t.screen) == id; }))
        << id.toStdString() << " has no role table";
  }
}

// A button with a caption of its own but no style would show the toolkit's dark text on the
// scheme's dark screen: every captioned button of every built screen takes a style.
TEST(RoleTables, EveryCaptionedButtonTakesAStyle) {
  World w;
  MainWindow window(w.ctx);
  ScreenManager& screens = window.Screens();
  SetColourScheme(w.ctx, screens);
  for (const QString& id : BuiltScreens(window)) {
    for (ClickLabel* b : screens.Find(id)->findChildren<ClickLabel*>()) {
      // The options screen's sample button paints itself from the scheme it previews.
      if (b->text().isEmpty() || !b->styleSheet().isEmpty() || (id == "Form10" && b->objectName() == "Label11"))
        continue;
      EXPECT_TRUE(b->property(kStyleProperty).isValid())
          << id.toStdString() << '.' << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
    }
  }
}

TEST(Styling, AnUnknownStoredSchemePaintsTheDefault) {
  World w;
  MainWindow window(w.ctx);
  w.Scheme("Magenta");
  SetColourScheme(w.ctx, window.Screens());
  w.Scheme("tb green");
  SetColourScheme(w.ctx, window.Screens());
  EXPECT_EQ(w.ctx.roles.Scheme(), "TB Blue");
  Screen* options = window.Screens().Find(screen_id::kOptions);
  window.Screens().BringStyleUpToDate(options);  // as it is shown
  auto* confirm = options->findChild<QWidget*>(QStringLiteral("Label31"));
  EXPECT_EQ(Pixel(confirm, 3, 3), QColor(0x00, 0x00, 0x80));
}

}  // namespace
}  // namespace tb
