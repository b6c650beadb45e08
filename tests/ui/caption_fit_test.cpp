// Every caption fits its control at the window's size: walks over the built screens in their
// states, under every colour scheme, comparing each shown label's text, each list's entries and
// each choice field's entries with the room they have, and each caption out of use with its look
// in use.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <tuple>

#include "data/card.h"
#include "data/championship.h"
#include "data/figure_history.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promrel.h"
#include "data/promotion.h"
#include "data/roster_file.h"
#include "match/injuries.h"
#include "people/indie_bookings.h"
#include "people/roster_fixture.h"
#include "open_list.h"
#include "screenshots.h"
#include "session/new_game.h"
#include "session/startup.h"
#include "ui/app/main_window.h"
#include "ui/app/show_end.h"
#include "ui/booking_window.h"
#include "ui/sample_show_day.h"
#include "ui/screens/choose_promotion_screen.h"
#include "ui/screens/contract_screen.h"
#include "ui/screens/feuds_screen.h"
#include "ui/screens/highlights_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/other_wrestlers_screen.h"
#include "ui/screens/pack_chooser_screen.h"
#include "ui/screens/start_screen.h"
#include "ui/screens/trainee_screen.h"
#include "ui/screens/weekly_shows_screen.h"
#include "ui/screens/wrestler_info_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"
#include "world/brand_split.h"

namespace tb {
namespace {

// The shown labels of a screen whose caption needs more room than the label gives it: wider
// than its width, or, wrapped, taller than its height.
QStringList ClippedCaptions(QWidget* screen) {
  QStringList clipped;
  for (QLabel* l : screen->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(screen) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm(l->font());
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // Blanks at the end of a caption take no room that shows.
    QString text = l->text();
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    const QRect need = fm.boundingRect(QRect(0, 0, l->wordWrap() ? room.width() : 100000, 100000), flags, text);
    const bool tooWide = need.width() > room.width() + 1;
    // Unwrapped text may touch the label's edges; a wrapped caption must keep all its lines.
    const bool tooTall = l->wordWrap() && need.height() > room.height() + fm.descent();
    if (tooWide || tooTall)
      clipped << QStringLiteral("%1.%2 \"%3\" needs %4x%5, has %6x%7")
                     .arg(screen->objectName(), l->objectName(), l->text().left(60))
                     .arg(need.width())
                     .arg(need.height())
                     .arg(room.width())
                     .arg(room.height());
  }
  return clipped;
}

// The room across a list's entry for its text, within the list's shown part.
int EntryTextRoom(const QListWidget* list, const QListWidgetItem* item) {
  const QRect shown = list->viewport()->rect();
  // The item painter keeps this margin on each side of the text.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const QRect r = list->visualItemRect(item);
  int room = std::min(r.right(), shown.right()) - std::max(r.left(), shown.left()) + 1 - 2 * margin;
  if (!item->icon().isNull()) room -= list->iconSize().width() + 2 * margin;
  return room;
}

QFont EntryFont(const QListWidget* list, const QListWidgetItem* item) {
  const QVariant font = item->data(Qt::FontRole);
  return font.isValid() ? font.value<QFont>() : list->font();
}

// The room a list's entry needs for its text, wrapped in `room` where the list wraps, its lines
// unindented.
QRect EntryTextNeed(const QListWidget* list, const QListWidgetItem* item, int room) {
  const QFontMetrics fm(EntryFont(list, item));
  const int flags = list->wordWrap() ? int(Qt::TextWordWrap) : 0;
  return fm.boundingRect(QRect(0, 0, list->wordWrap() ? room : 100000, 100000), flags, item->text());
}

// The entries of the shown lists of a screen that do not show whole across: wider than their
// row, so cut or behind a sideways bar, or wrapped into more lines than their row holds.
QStringList CutListEntries(QWidget* screen) {
  QStringList cut;
  for (QListWidget* list : screen->findChildren<QListWidget*>()) {
    if (!list->isVisibleTo(screen) || list->count() == 0) continue;
    const QString name = screen->objectName() + QLatin1Char('.') + list->objectName();
    if (list->horizontalScrollBar()->isVisible()) cut << name + QStringLiteral(" shows a sideways bar");
    for (int row = 0; row < list->count(); ++row) {
      const QListWidgetItem* item = list->item(row);
      if (item->isHidden() || item->text().isEmpty()) continue;
      const QRect r = list->visualItemRect(item);
      const int room = EntryTextRoom(list, item);
      const QRect need = EntryTextNeed(list, item, room);
      if (need.width() > room || need.height() > r.height())
        cut << QStringLiteral("%1 cuts \"%2\": needs %3x%4, has %5x%6")
                   .arg(name, item->text())
                   .arg(need.width())
                   .arg(need.height())
                   .arg(room)
                   .arg(r.height());
    }
  }
  return cut;
}

// Where text is drawn in `area` of `shot`, row by row from the top: the leftmost pixel of the row
// that stands out from the area's most common colour (its background) by more than half the
// farthest one does, or -1 where none does.
QList<int> InkRows(const QImage& shot, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
  if (counts.isEmpty()) return {};
  const QColor back(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; })
                        ->first);
  const auto distance = [&back](QRgb p) {
    const QColor c(p);
    return std::hypot(c.red() - back.red(), c.green() - back.green(), c.blue() - back.blue());
  };
  double farthest = 0;
  for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it) farthest = std::max(farthest, distance(*it));
  QList<int> rows;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    int left = -1;
    for (int x = area.left(); x <= area.right() && left < 0; ++x)
      if (distance(shot.pixel(x, y)) > farthest / 2) left = x;
    rows << left;
  }
  return rows;
}

// The lines of text drawn in `area` of `shot`, top to bottom, as where each starts from the left
// (in the picture's pixels): each run of rows with text a line.
QList<int> DrawnLineStarts(const QImage& shot, const QRect& area) {
  QList<int> starts;
  bool inLine = false;
  for (int left : InkRows(shot, area)) {
    if (left >= 0 && !inLine) starts << left;
    else if (left >= 0) starts.back() = std::min(starts.back(), left);
    inLine = left >= 0;
  }
  return starts;
}

// How many rows of a label's inside its text spans as drawn, from its first row with text to its
// last, in the picture's pixels.
int DrawnTextRows(QLabel* label) {
  const QImage shot = label->grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  // A pixel in from the frame, which a fractional scale may smear into the inside.
  const QRect inside = label->contentsRect().adjusted(1, 1, -1, -1);
  const QRect area =
      QRect((QPointF(inside.topLeft()) * ratio).toPoint(), (QSizeF(inside.size()) * ratio).toSize()) & shot.rect();
  const QList<int> rows = InkRows(shot, area);
  const auto first = std::find_if(rows.begin(), rows.end(), [](int left) { return left >= 0; });
  if (first == rows.end()) return 0;
  const auto last = std::find_if(rows.rbegin(), rows.rend(), [](int left) { return left >= 0; });
  return static_cast<int>(std::distance(first, last.base()));
}

// A wrapped label that draws less of its text than it would with all the room it could want
// below, as the player sees it: a line or part of one cut off at the top or the bottom. The
// label is stretched for the comparison and given back its size.
QString CutWrappedText(QLabel* label) {
  const int shown = DrawnTextRows(label);
  const QSize size = label->size();
  label->resize(size.width(), size.height() + 10 * label->fontMetrics().lineSpacing());
  const int whole = DrawnTextRows(label);
  label->resize(size);
  if (shown >= whole) return {};
  return QStringLiteral("%1 \"%2\" shows %3 of the %4 rows its text is drawn in (%5 px high)")
      .arg(label->objectName(), label->text())
      .arg(shown)
      .arg(whole)
      .arg(size.height());
}

// The entries of the shown word-wrapped lists of a screen whose wrapped lines start where an
// entry starts, so that one reads as an entry of its own: as drawn, each line after an entry's
// first must start to the right of every entry's first line by half a character at least. An
// entry drawn in fewer lines than its text needs unindented is named too: its lines run into
// each other, or are cut, and the walk cannot tell where they start.
QStringList WrappedLinesAtEntryStart(QWidget* screen) {
  QStringList found;
  for (QListWidget* list : screen->findChildren<QListWidget*>()) {
    if (!list->isVisibleTo(screen) || !list->wordWrap() || list->count() == 0) continue;
    const QString name = screen->objectName() + QLatin1Char('.') + list->objectName();
    const QImage shot = list->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    // Each entry's lines as drawn, within its row less a pixel all round (where a focus frame goes).
    std::vector<std::pair<const QListWidgetItem*, QList<int>>> drawn;
    int firstLines = -1;  // where the entries' first lines start, the rightmost of them
    for (int row = 0; row < list->count(); ++row) {
      const QListWidgetItem* item = list->item(row);
      if (item->isHidden() || item->text().isEmpty()) continue;
      const QRect r = list->visualItemRect(item).adjusted(1, 1, -1, -1);
      const QRect area =
          QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize()) & shot.rect();
      QList<int> starts = DrawnLineStarts(shot, area);
      if (starts.isEmpty()) continue;
      const int pitch = QFontMetrics(EntryFont(list, item)).lineSpacing();
      const int lines = qRound(EntryTextNeed(list, item, EntryTextRoom(list, item)).height() / double(pitch));
      if (starts.size() < lines)
        found << QStringLiteral("%1's \"%2\" shows %3 of the %4 lines its text needs")
                     .arg(name, item->text())
                     .arg(starts.size())
                     .arg(lines);
      for (int& x : starts) x = qRound(x / ratio);
      firstLines = std::max(firstLines, starts.front());
      drawn.emplace_back(item, starts);
    }
    const int indent = (QFontMetrics(list->font()).averageCharWidth() + 1) / 2;
    for (const auto& [item, starts] : drawn)
      for (int k = 1; k < starts.size(); ++k)
        if (starts[k] < firstLines + indent) {
          found << QStringLiteral("%1's \"%2\" wraps a line to where an entry starts (its line %3 at %4 px, the "
                                  "entries' first lines up to %5 px)")
                       .arg(name, item->text())
                       .arg(k + 1)
                       .arg(starts[k])
                       .arg(firstLines);
          break;
        }
  }
  return found;
}

// The entries a shown choice field would cut were they chosen, but those the walk cuts on
// purpose.
QStringList CutFieldEntries(QWidget* screen, const QStringList& onPurpose) {
  QStringList cut;
  for (auto* choice : screen->findChildren<ChoiceList*>()) {
    if (!choice->isVisibleTo(screen)) continue;
    QStringList entries;
    for (int k = 0; k < choice->count(); ++k) {
      const QString entry = choice->itemText(k);
      if (choice->FieldText(entry) != entry && !onPurpose.contains(entry)) entries << entry;
    }
    if (!entries.isEmpty())
      cut << screen->objectName() + QLatin1Char('.') + choice->objectName() + QStringLiteral("'s field cuts ") +
                 entries.join(QStringLiteral(", "));
  }
  return cut;
}

// The shown captions out of use whose letters look as they do in use: drawn enabled beside
// disabled, no pixel of the caption moves by more than a faint shade. The shade is a distance
// of colours, not a contrast of lightness: a hue of its own sets a greyed caption apart too.
QStringList CaptionsLookingInUse(QWidget* screen) {
  constexpr double kUnlike = 64;  // of the 441 between black and white
  QStringList alike;
  for (QLabel* l : screen->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(screen) || l->isEnabled() || !l->parentWidget()->isEnabled() || l->text().isEmpty() ||
        !l->pixmap().isNull())
      continue;
    const QImage off = l->grab().toImage();
    l->setEnabled(true);
    const QImage on = l->grab().toImage();
    l->setEnabled(false);
    double most = 0;
    for (int y = 0; y < off.height() && y < on.height(); ++y)
      for (int x = 0; x < off.width() && x < on.width(); ++x) {
        const QColor a(off.pixel(x, y)), b(on.pixel(x, y));
        most = std::max(most, std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue()));
      }
    if (most < kUnlike)
      alike << QStringLiteral("%1.%2 \"%3\" looks in use though it is not (its letters move by %4)")
                   .arg(screen->objectName(), l->objectName(), l->text().left(60))
                   .arg(most, 0, 'f', 0);
  }
  return alike;
}

// The clipped captions found over a walk, each with the scheme and state it was found in.
struct Findings {
  QStringList clipped;
  std::string scheme;
  QStringList cutOnPurpose;  // entries a state shows cut in the middle, both ends kept
  void Check(QWidget* screen, const std::string& state) {
    ASSERT_NE(screen, nullptr) << state;
    // A screen checked without being opened is first given the style it shows when it opens.
    if (auto* page = qobject_cast<Screen*>(screen)) page->Screens().BringStyleUpToDate(page);
    const QString where = QString::fromStdString(scheme + ", " + state + ": ");
    for (const QStringList& found : {ClippedCaptions(screen), CutListEntries(screen), WrappedLinesAtEntryStart(screen),
                                     CutFieldEntries(screen, cutOnPurpose), CaptionsLookingInUse(screen)})
      for (const QString& c : found) clipped << where + c;
    // Every choice list on show, opened: its entries whole and all shown, or its bar.
    for (QComboBox* choice : screen->findChildren<QComboBox*>())
      if (choice->isVisibleTo(screen) && choice->count() > 0)
        for (const QString& c : test::OpenListFaults(choice))
          clipped << where + screen->objectName() + '.' + c;
  }
  void CheckCurrent(ScreenManager& screens, const char* expectedId, const std::string& state) {
    ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(expectedId)) << scheme << ", " << state;
    Check(screens.Current(), state);
  }
  std::string Report() const { return clipped.join(QLatin1Char('\n')).toStdString(); }
  // A picture of the window for the eye, named by the view and the scheme; then, named by the
  // view and the list, each choice list on show opened, with what lies around it.
  void Shot(QWidget* window, const char* view) {
    const QString file = SchemeShotFile(QString::fromLatin1(view), scheme);
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    for (QComboBox* choice : window->findChildren<QComboBox*>()) {
      if (!choice->isVisibleTo(window) || choice->count() == 0) continue;
      const QString open = SchemeShotFile(QString::fromLatin1(view) + QLatin1Char('-') + choice->objectName(), scheme);
      const QImage shot = test::OpenShot(window, choice);
      const QRect field(choice->mapTo(window, QPoint()), choice->size());
      const QWidget* list = choice->view()->window();
      const QRect around = field.united(QRect(list->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), list->size()));
      EXPECT_TRUE(shot.copy(around.adjusted(-80, -80, 80, 80) & shot.rect()).save(open)) << open.toStdString();
    }
  }
};

void Restyle(AppContext& ctx, ScreenManager& screens, Game& g, std::string_view scheme) {
  Set(g.maindata, md::ColourScheme, std::string(scheme));
  SetColourScheme(ctx, screens);
  SetBackgroundPics(ctx, screens);
}

// The start screen's boxes, the data pack chooser, every tile of the promotion chooser, and the
// recap of the world it builds.
TEST(CaptionsFit, StartUpScreensInEveryScheme) {
  test::UiWorld w;
  w.scratch.CopyAssets();
  w.scratch.WriteList("Data/lastdatapack.tb1", {"Zenthar Circuit"});
  w.scratch.WriteList("Data/yourname.tb1", {"Ada Brawler"});
  ASSERT_TRUE(RunStartup(w.game, w.folder, w.prompter, w.scratch.path().string()).ok);
  w.prompter.lenient = true;
  MainWindow window(w.ctx);
  window.show();
  ScreenManager& screens = window.Screens();
  auto* title = screens.Get<StartScreen>(screen_id::kStart);
  title->ClickScreen();
  auto session = StartNewGame(w.game, w.folder, w.prompter, w.rng, "Ada Brawler");
  ASSERT_TRUE(session);
  auto* choose = screens.Get<ChoosePromotionScreen>(screen_id::kChoosePromotion);
  choose->Begin(std::move(*session));
  const std::size_t tiles = choose->Chooser()->PageTiles().size();
  ASSERT_GE(tiles, 2u);

  Findings f;
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    title->ShowNewGameBox();
    f.Check(title, "new game box");
    f.Shot(&window, "start-new-game");
    title->ShowLoadGameBox();
    f.Check(title, "load box");
    title->ShowOptionsBox();
    f.Check(title, "options box");
    title->ShowAboutBox();
    f.Check(title, "about box");
    title->ShowExitBox();
    f.Check(title, "exit box");
    screens.Get<PackChooserScreen>(screen_id::kDataPackChooser)->RefreshList();
    f.Check(screens.Find(screen_id::kDataPackChooser), "data pack chooser");
    for (std::size_t k = 0; k < tiles; ++k) {
      choose->ClickTile(k);
      f.Check(choose, "promotion " + std::to_string(k + 1));
      if (k == 0) f.Shot(choose, "captions-choose");
    }
    // The level field with its longest entry chosen, as the player reads it.
    auto* level = choose->findChild<QComboBox*>(QStringLiteral("LevelFilter"));
    level->setCurrentText(QStringLiteral("Medium Independents"));
    ASSERT_EQ(level->currentText(), QStringLiteral("Medium Independents"));
    f.Check(choose, "medium independents");
    f.Shot(choose, "captions-choose-level");
    level->setCurrentIndex(0);
    // "Edit Promotions": the two lists under the filters; "Confirm" goes back to the tiles.
    emit choose->findChild<ClickLabel*>(QStringLiteral("Label2"))->clicked();
    ASSERT_EQ(choose->Chooser()->Mode(), ChooserMode::Edit);
    f.Check(choose, "edit promotions");
    f.Shot(choose, "captions-choose-edit");
    emit choose->findChild<ClickLabel*>(QStringLiteral("Label10"))->clicked();
    ASSERT_EQ(choose->Chooser()->Mode(), ChooserMode::Choose);
  }

  // "Confirm": the new world's recap, slide by slide, then home.
  screens.ShowScreen(screen_id::kChoosePromotion);
  test::ClickShown(screens, "Label10");
  ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kMessage)) << "the sample world has a recap";
  auto* message = screens.Get<MessageScreen>(screen_id::kMessage);
  for (int slide = 1; slide <= 30 && screens.CurrentId() == QLatin1String(screen_id::kMessage); ++slide) {
    ASSERT_EQ(message->CurrentMode(), MessageScreen::Mode::Recap);
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, screens, w.game, scheme.name);
      f.Check(message, "recap slide " + std::to_string(slide));
    }
    QTest::mouseClick(message, Qt::LeftButton);
  }
  EXPECT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kHome));
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// A new game on the sample pack: the home screen with its panels, the screens of its menu, a
// day's news, and on the first show day the venue screen.
TEST(CaptionsFit, HomeAndItsScreensInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.prompter.lenient = true;
  w.window.show();
  ScreenManager& screens = w.screens;
  auto& home = *screens.Get<HomeScreen>(screen_id::kHome);
  // Moves as play records them, sums with their parts among them, so that the change history
  // shows a list.
  const auto sum = [](const char* cause, std::initializer_list<FigurePart> parts) {
    FigureParts out(cause);
    for (const FigurePart& p : parts) out.Add(p.amount, p.cause);
    return out;
  };
  RecordFigureSum(w.game, RatingFigure(), {"30", 30, "33", kRatingBounds},
                  sum("Friday Fury", {{1, "the show's standing"}, {2, "one record beaten"}}));
  RecordFigureChange(w.game, RatingFigure(), "33", "35", "Signed Tobin Tarnery");
  RecordFigureSum(w.game, RatingFigure(), {"35", 35, "34", kRatingBounds},
                  sum("Winter Reckoning",
                      {{1, "the show's standing"}, {2, "one record beaten"}, {-4, "the venue was too small"}}));
  RecordFigureSum(w.game, MomentumFigure(), {"50", 50, "46", kMomentumBounds},
                  sum("Friday Fury", {{2, "the show's standing"}, {-6, "too many empty seats"}}));
  const List& titles = w.game.Championships;
  for (std::size_t b = 0; b + championships::kStride <= titles.size(); b += championships::kStride)
    if (titles[b + championships::Promotion] == w.game.maindata[md::OwnPromotion])
      RecordFigureSum(w.game, TitleFigure(titles[b + championships::Name]), {"70", 70, "68", kTitleBounds},
                      sum("Title upkeep", {{-2, "the champion draws less than the title asks"}}));
  // A retired title's moves, under the name that sets them apart: longer than the list's field.
  const std::string retired = "Harbourlight Mixed Tag Championship";
  RecordFigureChange(w.game, TitleFigure(retired), "60", "58", "Title upkeep");
  SetRetiredTitleApart(w.game, retired);
  Findings f;
  f.cutOnPurpose << QString::fromStdString(retired + " (retired)");
  const auto fromMenu = [&](const char* item, const char* id, const std::string& state, const char* shot = nullptr) {
    home.ClickItem(QString::fromLatin1(item));
    f.CheckCurrent(screens, id, state);
    if (shot) f.Shot(&w.window, shot);
    screens.ReturnToHomeScreen();
  };
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    screens.ReturnToHomeScreen();
    f.CheckCurrent(screens, screen_id::kHome, "home");
    for (const char* panel : {"Calendar", "Logo"}) {
      ASSERT_TRUE(home.OpenPanel(QString::fromLatin1(panel)));
      f.Check(&home, std::string(panel) + " panel");
      if (panel == std::string("Calendar")) f.Shot(&w.window, "captions-calendar");
      emit home.OpenedPanel()->closeRequested();
    }
    test::ClickShown(screens, "Label2");  // "Save"
    f.Check(&home, "save panel");
    for (auto* close : home.findChildren<ClickLabel*>(QStringLiteral("CalClose")))
      if (close->isVisible()) QTest::mouseClick(close, Qt::LeftButton);
    // The change history from the rating figure.
    QTest::mouseClick(test::ShownChild<QLabel>(screens, "ratingpluspercent"), Qt::LeftButton);
    f.CheckCurrent(screens, screen_id::kChangeHistory, "change history");
    f.Shot(&w.window, "change-history");
    // The retired title chosen: its field keeps "(retired)", cut in the middle.
    auto* figure = test::ShownChild<ChoiceList>(screens, "FigureCombo");
    const int retiredIndex = figure->findText(QString::fromStdString(retired + " (retired)"));
    ASSERT_GE(retiredIndex, 0);
    figure->setCurrentIndex(retiredIndex);
    emit figure->activated(retiredIndex);
    f.CheckCurrent(screens, screen_id::kChangeHistory, "retired title's history");
    EXPECT_TRUE(figure->FieldText().endsWith(QStringLiteral("(retired)"))) << figure->FieldText().toStdString();
    f.Shot(&w.window, "change-history-retired");
    screens.ReturnToHomeScreen();
    fromMenu("DropDown1", screen_id::kRoster, "roster", "roster");
    fromMenu("DropDown2", screen_id::kChampionships, "champions", "champions");
    // A title's panel, its history and the add form.
    home.ClickItem(QStringLiteral("DropDown2"));
    QTest::mouseClick(test::ShownChild<QLabel>(screens, "Label2"), Qt::LeftButton);
    f.CheckCurrent(screens, screen_id::kChampionships, "title panel");
    f.Shot(&w.window, "champions-panel");
    test::ClickShown(screens, "ValueHistoryButton");
    f.CheckCurrent(screens, screen_id::kChangeHistory, "value history");
    f.Shot(&w.window, "change-history-title");
    test::ClickShown(screens, "Label2");  // "Back To Titles"
    f.CheckCurrent(screens, screen_id::kChampionships, "title panel again");
    test::ClickShown(screens, "InfoButton1");
    f.CheckCurrent(screens, screen_id::kEditChampionship, "title history");
    f.Shot(&w.window, "champions-history");
    test::ClickShown(screens, "Label2");  // "Back"
    test::ClickShown(screens, "Label16");  // "Add Championship"
    f.CheckCurrent(screens, screen_id::kEditChampionship, "add championship");
    f.Shot(&w.window, "champions-add");
    screens.ReturnToHomeScreen();
    fromMenu("DropDown8", screen_id::kGeneralInfo, "general info");
    // The information edit panel: a talk show's (the longest captions) or, without a televised
    // show, a power figure's.
    home.ClickItem(QStringLiteral("DropDown8"));
    const bool split = test::ShownChild<QLabel>(screens, "heading5")->text() == QStringLiteral("Brand 1 Name");
    test::ClickShown(screens, split ? "edit4" : "edit3");
    if (!test::ShownChild<QWidget>(screens, "EditInfoBG")->isVisible()) test::ClickShown(screens, split ? "edit2" : "edit1");
    f.CheckCurrent(screens, screen_id::kGeneralInfo, "info edit panel");
    f.Shot(&w.window, "info-edit");
    test::ClickShown(screens, "InfoButton2");
    screens.ReturnToHomeScreen();
    fromMenu("DropDown9", screen_id::kGeneralInfo, "records");
    fromMenu("DropDown10", screen_id::kGeneralInfo, "rankings");
    fromMenu("DropDown7", screen_id::kFeuds, "feuds");
    fromMenu("DropDown3", screen_id::kWeeklyShows, "weekly shows");
    fromMenu("DropDown4", screen_id::kWeeklyShows, "weekly viewers");
    fromMenu("DropDown5", screen_id::kWeeklyShows, "weekly attendances");
    fromMenu("DropDown6", screen_id::kWeeklyShows, "production");
    fromMenu("Label10", screen_id::kGeneralInfo, "teams");
    // The naming panel of a new team.
    home.ClickItem(QStringLiteral("Label10"));
    if (auto* teams = test::ShownChild<QListWidget>(screens, "teamnames")) teams->setCurrentRow(1);
    f.CheckCurrent(screens, screen_id::kGeneralInfo, "team naming panel");
    f.Shot(&w.window, "teams-naming");
    test::ClickShown(screens, "InfoButton2");
    screens.ReturnToHomeScreen();
    home.ClickItem(QStringLiteral("Label11"));
    f.CheckCurrent(screens, screen_id::kFeedback, "feedback");
    f.Shot(&w.window, "feedback");
    screens.ReturnToHomeScreen();
    // The Big Shows screen: its main view, the announcement form and the schedule.
    home.ClickItem(QStringLiteral("Label18"));
    f.CheckCurrent(screens, screen_id::kBigShows, "big shows");
    f.Shot(&w.window, "bigshows");
    if (test::ShownChild<QLabel>(screens, "Label2")->text() == QStringLiteral("Announce Show")) {
      test::ClickShown(screens, "Label2");
      f.CheckCurrent(screens, screen_id::kBigShows, "big show form");
      f.Shot(&w.window, "bigshows-form");
      test::ClickShown(screens, "BigShowButton3");  // "Cancel"
    }
    test::ClickShown(screens, "Label3");
    f.CheckCurrent(screens, screen_id::kBigShows, "big show schedule");
    f.Shot(&w.window, "bigshows-schedule");
    test::ClickShown(screens, "Label3");  // "Back"
    screens.ReturnToHomeScreen();
    test::ClickShown(screens, "Label16");
    f.CheckCurrent(screens, screen_id::kOptions, "options");
    f.Shot(&w.window, "captions-options");
  }

  // A day's news, as the day's steps queue it.
  NewsItem item;
  item.Header = "Monthly Incomes";
  item.TextLine[0] = "The month's television and merchandise money has been paid into the bank.";
  AddToNewsList(w.game, item);
  screens.ShowScreen(screen_id::kMessage);
  screens.Get<MessageScreen>(screen_id::kMessage)->OpenNewsScreen(NewsBatch::Daily);
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    f.CheckCurrent(screens, screen_id::kMessage, "news");
  }

  ASSERT_TRUE(w.ReachFirstShowDay());
  test::ClickShown(screens, "GoToShow");
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    f.CheckCurrent(screens, screen_id::kVenue, "venues");
  }
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The feuds screen on a new sample game, by clicks: "Manage" lists the pack's starting feuds, a
// singles feud is started and listed, its details open, "End Feud" shows its review, "Back"
// returns to the list; each view in every scheme.
TEST(CaptionsFit, FeudsScreenInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  ScreenManager& screens = w.screens;
  auto& home = *screens.Get<HomeScreen>(screen_id::kHome);
  auto* feuds = screens.Get<FeudsScreen>(screen_id::kFeuds);
  ASSERT_NE(feuds, nullptr);
  const auto text = [feuds](const char* name) { return feuds->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  Findings f;
  const auto everyScheme = [&](const std::string& state, const char* shot) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, screens, w.game, scheme.name);
      f.CheckCurrent(screens, screen_id::kFeuds, state);
      f.Shot(&w.window, shot);
    }
  };

  home.ClickItem(QStringLiteral("DropDown7"));
  ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kFeuds));
  const std::size_t starting = feuds->Model().feuds.size();
  ASSERT_GE(starting, 1u) << "the sample pack gives the player's promotion starting feuds";
  ASSERT_LE(starting, 4u);
  EXPECT_EQ(text("feudheading1"), Qs(feuds->Model().feuds[0].name));
  EXPECT_EQ(text("Label33"), QStringLiteral("HOME"));
  everyScheme("feud list", "feuds-list");

  test::ClickShown(screens, "Label2");  // "Add Feud"
  EXPECT_EQ(text("FeudMenuHeading"), QStringLiteral("START NEW FEUD"));
  auto* picks = feuds->findChild<QListWidget*>(QStringLiteral("List3"));
  ASSERT_GE(picks->count(), 2);
  QStringList picked;
  for (int i = 0; i < 2; ++i) {
    QListWidgetItem* item = picks->item(i);  // a picked name keeps its row, greyed
    picked << item->text();
    QTest::mouseClick(picks->viewport(), Qt::LeftButton, {}, picks->visualItemRect(item).center());
  }
  EXPECT_EQ(text("FeudWrestlersLabel"), picked[0] + QStringLiteral("\n\nvs\n\n") + picked[1]);
  EXPECT_FALSE(picks->isEnabled());
  everyScheme("start a feud", "feuds-start");
  test::ClickShown(screens, "Label5");  // "Confirm"
  ASSERT_EQ(feuds->Model().feuds.size(), starting + 1);
  const QString name = picked[0] + QStringLiteral(" vs ") + picked[1];
  const std::string row = "feudheading" + std::to_string(starting + 1);
  EXPECT_EQ(text(row.c_str()), name);

  test::ClickShown(screens, row.c_str());
  EXPECT_EQ(text("FeudMenuHeading"), QStringLiteral("FEUD DETAILS"));
  EXPECT_TRUE(text("FeudWrestlersLabel").startsWith(name + QStringLiteral("\n\nFeud Started: ")));
  EXPECT_TRUE(text("FeudWrestlersLabel").contains(QStringLiteral("Last Win: No matches yet")));
  everyScheme("feud details", "feuds-details");

  w.prompter.ExpectAsk(true);  // "Are you sure you want to end this feud?"
  test::ClickShown(screens, "Label5");
  EXPECT_EQ(text("FeudMenuHeading"), QStringLiteral("FEUD REVIEW"));
  EXPECT_TRUE(text("FeudWrestlersLabel").contains(QStringLiteral("FAILED TO DELIVER")));
  EXPECT_TRUE(text("FeudWrestlersLabel").endsWith(QStringLiteral("Feud Score: 0%")));
  everyScheme("feud review", "feuds-review");
  test::ClickShown(screens, "Label6");  // "Back"
  EXPECT_EQ(feuds->Model().feuds.size(), starting);
  EXPECT_TRUE(feuds->findChild<QLabel*>(QStringLiteral("pagenumberlab"))->isVisible());
  EXPECT_TRUE(w.prompter.AllAnswered());

  test::ClickShown(screens, "Label33");  // "HOME"
  EXPECT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kHome));
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The weekly shows screen on a new sample game, by clicks: "Weekly" shows the slots, the A-Show's
// panel opens, the show is renamed and given an announcer; "Production" takes a level the
// balance cannot carry, so "HOME" is refused until it is lowered; "Weekly Rankings" has no week
// yet. Each view in every scheme.
TEST(CaptionsFit, WeeklyShowsScreenInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  ScreenManager& screens = w.screens;
  auto& home = *screens.Get<HomeScreen>(screen_id::kHome);
  auto* shows = screens.Get<WeeklyShowsScreen>(screen_id::kWeeklyShows);
  ASSERT_NE(shows, nullptr);
  const auto label = [shows](const char* name) { return shows->findChild<QLabel*>(QString::fromLatin1(name)); };
  Findings f;
  const auto everyScheme = [&](const std::string& state, const char* shot) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, screens, w.game, scheme.name);
      f.CheckCurrent(screens, screen_id::kWeeklyShows, state);
      f.Shot(&w.window, shot);
    }
  };
  const auto player = PlayerRecord(w.game);
  ASSERT_TRUE(player);
  const std::string show = At(w.game.promotions, *player + prom::Slot1Name);
  ASSERT_FALSE(show.empty()) << "the sample pack's promotion has an A-Show";

  home.ClickItem(QStringLiteral("DropDown3"));  // "Weekly"
  ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kWeeklyShows));
  EXPECT_EQ(shows->Model().view, ShowsView::Front);
  EXPECT_TRUE(label("AShow1DayTxt")->isVisible());
  EXPECT_TRUE(label("CurrentTVDealLbl")->isVisible());
  EXPECT_FALSE(label("Label3")->isEnabled());
  everyScheme("front", "weekly-front");

  test::ClickShown(screens, "AShow1DayTxt");
  EXPECT_EQ(shows->Model().view, ShowsView::Panel);
  EXPECT_EQ(label("nameofshow")->text(), Qs(show));
  EXPECT_TRUE(label("showdetails")->text().startsWith(QStringLiteral("Every ")));
  everyScheme("show panel", "weekly-panel");

  test::ClickShown(screens, "Label13");  // "Rename This Show"
  auto* name = shows->findChild<QLineEdit*>(QStringLiteral("SmallTextBox"));
  ASSERT_TRUE(name->isVisible());
  EXPECT_EQ(name->text(), Qs(show));
  EXPECT_EQ(name->maxLength(), 30);
  EXPECT_FALSE(label("Label20")->isEnabled());
  everyScheme("rename box", "weekly-rename");
  name->setText(QStringLiteral("Thunder Nights"));
  test::ClickShown(screens, "SmallConfirm");
  EXPECT_EQ(At(w.game.promotions, *player + prom::Slot1Name), "Thunder Nights");
  EXPECT_EQ(label("nameofshow")->text(), QStringLiteral("Thunder Nights"));
  EXPECT_TRUE(label("Label20")->isEnabled());

  test::ClickShown(screens, "Label2");  // "Change Announce Team"
  EXPECT_EQ(label("showdetails")->text(), QStringLiteral("Announce Team"));
  EXPECT_TRUE(label("CurrentBalanceLbl")->text().startsWith(QStringLiteral("Announce Team Rating: ")));
  everyScheme("announce team", "weekly-announce");
  test::ClickShown(screens, "CommChange1");
  auto* list = shows->findChild<QComboBox*>(QStringLiteral("CommCombo"));
  ASSERT_TRUE(list->isVisible());
  ASSERT_GE(list->count(), 3);
  EXPECT_EQ(list->itemText(0), QStringLiteral("None"));
  EXPECT_EQ(list->itemText(1), QStringLiteral("Cancel"));
  list->hidePopup();
  const QString pick = list->itemText(2);
  emit list->activated(2);
  EXPECT_TRUE(pick.startsWith(label("Announcer1")->text() + QStringLiteral(" (Mic: ")));
  test::ClickShown(screens, "RefreshConfirm");
  EXPECT_EQ(shows->Model().view, ShowsView::Panel);
  EXPECT_EQ(Qs(At(w.game.promotions, *player + prom::SlotAnnouncer(1, 1))) + QStringLiteral(" (Mic: "),
            pick.left(pick.indexOf(QStringLiteral(" (Mic: ")) + 7));

  const std::string changes = At(w.game.maindata, md::UnsavedChanges);
  test::ClickShown(screens, "Label8");  // "Production"
  EXPECT_EQ(shows->Model().view, ShowsView::Production);
  EXPECT_EQ(At(w.game.maindata, md::UnsavedChanges), changes);  // filling the lists applies nothing
  everyScheme("production", "weekly-production");
  auto* aLevel = shows->findChild<QComboBox*>(QStringLiteral("ProdValuesCombo1"));
  const int was = aLevel->currentIndex();
  // The promotion's highest level: Big Shows at level 7, where the board expects them.
  ASSERT_EQ(At(w.game.promotions, *player + prom::BigShowProduction), "7");
  w.game.balance = 1000000;
  aLevel->setCurrentIndex(19);
  emit aLevel->activated(19);  // "Level 20 - $1,250,000 Per Show"
  EXPECT_EQ(At(w.game.promotions, *player + prom::AShowProduction), "20");
  test::ClickShown(screens, "Label20");  // "HOME": refused
  EXPECT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kWeeklyShows));
  ASSERT_FALSE(w.prompter.Messages().empty());
  EXPECT_EQ(w.prompter.Messages().back().substr(0, 34), "The Board of Directors has refused");

  test::ClickShown(screens, "Label6");  // "Weekly Rankings"
  EXPECT_EQ(shows->Model().view, ShowsView::Rankings);
  EXPECT_TRUE(label("HowMuchSpendLbl")->text().startsWith(QStringLiteral("No Data Available Yet")));
  everyScheme("weekly rankings", "weekly-rankings");

  test::ClickShown(screens, "Label8");
  aLevel->setCurrentIndex(was);
  emit aLevel->activated(was);
  test::ClickShown(screens, "Label20");
  EXPECT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kHome));

  // The home menu's "Production" keeps its own help text through the interviewer chooser.
  home.ClickItem(QStringLiteral("DropDown6"));
  const QString help = label("SideLabel")->text();
  EXPECT_TRUE(help.endsWith(QStringLiteral("You can also choose your interviewers."))) << help.toStdString();
  test::ClickShown(screens, "IntChange1");
  auto* interviewers = shows->findChild<QComboBox*>(QStringLiteral("IntCombo"));
  ASSERT_TRUE(interviewers->isVisible());
  interviewers->hidePopup();
  emit interviewers->activated(1);  // "Cancel"
  EXPECT_FALSE(interviewers->isVisible());
  EXPECT_EQ(label("SideLabel")->text(), help);
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The weekly shows screen's other dialogs on a new sample game, by clicks: a second A-Show on a
// free weekday, its logo chosen in the chooser, a presentation refresh ordered, and the weekly
// rankings of a completed week with both charts; each in every scheme.
TEST(CaptionsFit, WeeklyShowsDialogsInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  ScreenManager& screens = w.screens;
  auto& home = *screens.Get<HomeScreen>(screen_id::kHome);
  auto* shows = screens.Get<WeeklyShowsScreen>(screen_id::kWeeklyShows);
  const auto label = [shows](const char* name) { return shows->findChild<QLabel*>(QString::fromLatin1(name)); };
  Findings f;
  const auto everyScheme = [&](const std::string& state, const char* shot) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, screens, w.game, scheme.name);
      f.CheckCurrent(screens, screen_id::kWeeklyShows, state);
      f.Shot(&w.window, shot);
    }
  };
  const auto player = PlayerRecord(w.game);
  ASSERT_TRUE(player);
  const std::string initials = At(w.game.promotions, *player + prom::Initials);
  Set(w.game.promotions, *player + prom::Tags, At(w.game.promotions, *player + prom::Tags) + "<UNLPS2>");
  const std::string aShowDay = At(w.game.promotions, *player + prom::Slot1Day);

  home.ClickItem(QStringLiteral("DropDown3"));
  test::ClickShown(screens, "AShow2Logo");
  ASSERT_EQ(shows->Model().view, ShowsView::DaySelector);
  EXPECT_EQ(label("DaySelectorLbl")->text(), QStringLiteral("What day will the new A-Show air on?"));
  auto* days = shows->findChild<QListWidget*>(QStringLiteral("DaySelectorList"));
  ASSERT_EQ(days->count(), 7);  // six free weekdays and "- Back -"
  EXPECT_TRUE(days->findItems(Qs(aShowDay), Qt::MatchExactly).isEmpty());
  everyScheme("day selector", "weekly-days");
  const QString day = days->item(0)->text();
  QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualItemRect(days->item(0)).center());
  ASSERT_EQ(shows->Model().view, ShowsView::Panel);
  EXPECT_EQ(label("nameofshow")->text(), day + QStringLiteral(" Night ") + Qs(initials));

  test::ClickShown(screens, "Label7");  // "Change Show Logo"
  ASSERT_EQ(shows->Model().view, ShowsView::LogoChooser);
  auto* logos = shows->findChild<QListWidget*>(QStringLiteral("List1"));
  ASSERT_GE(logos->count(), 2);
  EXPECT_EQ(logos->currentItem()->text(), QStringLiteral("No Image"));
  logos->setCurrentRow(1);
  everyScheme("logo chooser", "weekly-logo");
  test::ClickShown(screens, "SmallConfirm");
  EXPECT_EQ(Qs(At(w.game.promotions, *player + prom::Slot2Logo)), logos->item(1)->text());

  test::ClickShown(screens, "Label8");  // "Production"
  test::ClickShown(screens, "RefreshPresButton");
  ASSERT_EQ(shows->Model().view, ShowsView::Refresh);
  auto* spend = shows->findChild<QComboBox*>(QStringLiteral("RefreshSpendCombo"));
  ASSERT_EQ(spend->count(), 3);
  EXPECT_EQ(spend->currentIndex(), 0);
  everyScheme("refresh", "weekly-refresh");
  w.game.balance = 10000000;
  test::ClickShown(screens, "RefreshConfirm");
  EXPECT_EQ(shows->Model().view, ShowsView::Production);
  EXPECT_EQ(At(w.game.maindata, md::NewLookDaysLeft), "14");
  auto* refresh = shows->findChild<QLabel*>(QStringLiteral("RefreshPresButton"));
  EXPECT_EQ(refresh->text(), QStringLiteral("Refresh In Progress (14 days until ready)"));
  EXPECT_FALSE(refresh->isEnabled());

  Set(w.game.maindata, md::LastWeekLabel, "W/C " + w.game.fulldate);
  for (std::size_t n = 1; n <= 10; ++n) {
    Set(w.game.maindata, md::TvTopShow(n), "Weekly Show " + std::to_string(n) + " (Monday, " + initials + ")");
    Set(w.game.maindata, md::TvTopFigure(n), std::to_string(1200 - 100 * n) + ",000");
  }
  Set(w.game.maindata, md::AttendanceTopShow(1), "House Show (Friday, " + initials + ")");
  Set(w.game.maindata, md::AttendanceTopFigure(1), "1450");
  test::ClickShown(screens, "Label6");  // "Weekly Rankings"
  EXPECT_EQ(shows->Model().chart, ShowsChart::Attendances);
  auto* grid = shows->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid2"));
  ASSERT_TRUE(grid->isVisible());
  EXPECT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("1,450"));
  everyScheme("attendances", "weekly-attendances");
  test::ClickShown(screens, "Label9");
  EXPECT_EQ(shows->Model().chart, ShowsChart::Viewership);
  EXPECT_EQ(grid->rowCount(), 10);
  EXPECT_EQ(grid->item(9, 0)->text(), QStringLiteral("10th"));
  everyScheme("viewership", "weekly-viewership");
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The booking screen of an eight-match card, its two last slots out of use, through a battle
// royal's title list (a long title among them) and set-up, and the card's line-up.
TEST(CaptionsFit, BookingScreensInEveryScheme) {
  test::BookingWindow w;
  w.g.show.nextshowname = "Tuesday Thunder";
  for (const char* n : {"Ann", "Bea", "Cy", "Dot", "Eve"}) w.Worker(n, "Female");
  w.Title("ZWA", "Hoshikaze Junior Heavyweight Championship", "<TYP=SING><GEN=F>");
  w.Title("ZWA", "Zenthar Women's Championship", "<TYP=SING><GEN=F>");
  PrepareBookingScreen(w.g, w.shows);
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kBooking));
  w.window.show();
  Findings f;
  const auto everyScheme = [&](const char* id, const std::string& state, const char* shot = nullptr) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, w.screens, w.g, scheme.name);
      f.CheckCurrent(w.screens, id, state);
      if (shot) f.Shot(&w.window, shot);
    }
  };
  everyScheme(screen_id::kBooking, "number of matches");
  w.ClickOn("option4");
  ASSERT_EQ(w.g.show.numofmatches, 8);
  ASSERT_FALSE(w.Child("match9")->isEnabled());
  everyScheme(screen_id::kBooking, "card", "booking-card");
  w.ClickOn("match2");
  everyScheme(screen_id::kBooking, "match types");
  w.ClickEntry(QStringLiteral("Battle Royal"));
  ASSERT_TRUE(w.Entries().contains(QStringLiteral("Hoshikaze Junior Heavyweight Championship")));
  everyScheme(screen_id::kBooking, "titles", "booking-titles");
  w.ClickEntry(QStringLiteral("None"));
  w.ClickEntry(QStringLiteral("None"));
  everyScheme(screen_id::kBattleRoyal, "battle royal", "battle-royal");
  w.screens.ShowScreen(screen_id::kBooking);
  w.ClickOn("Label18");
  everyScheme(screen_id::kLineUp, "line-up");
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The highlights' card and reveal of a ten-man tag match with long names, and the results
// history of a show with a long heading.
TEST(CaptionsFit, HighlightsAndResultsHistoryInEveryScheme) {
  test::BookingWindow w;
  w.g.run.highlightsHeading = "The Grand Midsummer Spectacular Of Zenthar";
  MatchEntry e;
  e.type = "10 Man Tag";
  e.title = "Zenthar Six Man Heavyweight Tag Team Championship";
  e.winner = "The Extraordinarily Long Named Second Team";
  e.wintype = "Normal";
  WriteMatch(w.g.matches, 1, e);
  Set(w.g.matches, card::MatchBase(1) + card::TeamName(1), "The Extraordinarily Long Named First Team");
  Set(w.g.matches, card::MatchBase(1) + card::TeamName(2), e.winner);
  w.g.run.ChampionText[0] = "And NEW Zenthar Six Man Heavyweight Tag Team Champions";
  w.g.show.numofmatches = 1;
  w.g.show.thismatchnum = 1;
  w.window.show();
  Findings f;
  const auto everyScheme = [&](const char* id, const std::string& state, const char* shot) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, w.screens, w.g, scheme.name);
      if (auto* h = w.screens.Get<HighlightsScreen>(screen_id::kHighlights)) h->Sync();
      f.CheckCurrent(w.screens, id, state);
      f.Shot(&w.window, shot);
    }
  };
  w.g.commentary = {"-MATCH-", "0",
                    "Both teams brawl around the ringside area while the referee tries in vain to restore order "
                    "before the bell has even rung.",
                    "-ENDMATCH-"};
  Set(w.g.maindata, md::CommentarySpeed, "5");
  SeeHighlightsClicked(w.ctx, w.screens);
  auto* screen = w.screens.Get<HighlightsScreen>(screen_id::kHighlights);
  ASSERT_NE(screen, nullptr);
  screen->TimerFired();  // the card
  everyScheme(screen_id::kHighlights, "highlights card", "highlights-card");
  screen->TimerFired();
  screen->TimerFired();  // the first line under the small header
  everyScheme(screen_id::kHighlights, "highlights line", "highlights-line");
  for (int k = 0; k < 4; ++k) screen->TimerFired();  // the reveal up to the winner's name
  everyScheme(screen_id::kHighlights, "highlights reveal", "highlights-reveal");

  w.scratch.WriteList("temphistory.tb1",
                      {"<INFO> The Grand Midsummer Spectacular Of Zenthar (Wednesday 23rd September 2026)",
                       "<HEADING> Steel Cage Elimination Match For The Zenthar Six Man Heavyweight Tag Team Championship",
                       "The Extraordinarily Long Named Second Team defeated The Extraordinarily Long Named First Team "
                       "after a brutal and memorable contest",
                       "Match Rating: 87%", "<END>", "Overall Show Rating: 87.00%"});
  // A name longer than the longest a Big Show takes, with its date: the show field cuts its
  // middle and keeps the date.
  f.cutOnPurpose << QStringLiteral("The Grand Midsummer Spectacular Of Zenthar (Wednesday 23rd September 2026)");
  ASSERT_TRUE(w.screens.OpenScreen(screen_id::kResultsHistory));
  everyScheme(screen_id::kResultsHistory, "results history", "results-history");
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// An own worker's contract in both modes and the trainee screen in both views.
TEST(CaptionsFit, ContractAndTraineeScreensInEveryScheme) {
  test::HomeWindowWorld w;
  w.game.promotions[test::OwnBase(w.game) + prom::Level] = "6";
  test::AddToRoster(w.game, {.name = "Wilhelmina Ashcroft-Delacroix", .gender = "Female", .retire = "3", .morale = "25",
                             .wages = "188000", .expires = "September 2027"});
  List& m = w.game.maindata;
  m[md::TraineeName] = "Bartholomew Kingsley-Vantross";
  m[md::TraineeShortName] = "Vantross";
  m[md::TraineeGender] = "Male";
  m[md::TraineeRingStyle] = "Basic Wrestler";
  m[md::TraineeWeight] = "Heavyweight";
  m[md::TrainingCampName] = "Northern Iron Academy";
  w.prompter.lenient = true;
  w.window.show();
  ScreenManager& screens = w.screens;
  Findings f;
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, screens, w.game, scheme.name);
    ASSERT_TRUE(OpenContractScreen(screens, "Wilhelmina Ashcroft-Delacroix"));
    f.CheckCurrent(screens, screen_id::kContract, "contract details");
    test::ClickShown(screens, "Label10");
    f.CheckCurrent(screens, screen_id::kContract, "contract offer");
    f.Shot(&w.window, "contract-offer");
    test::ClickShown(screens, "Label12");
    ASSERT_TRUE(OpenTraineeScreen(screens));
    f.CheckCurrent(screens, screen_id::kTrainee, "trainee prospect");
    test::ClickShown(screens, "Label15");
    f.CheckCurrent(screens, screen_id::kTrainee, "trainee offer");
    f.Shot(&w.window, "trainee-offer");
  }
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The profile of a worker with long texts, and its editor.
// Every status an injury writes: each injury and each of its lengths, from every day of a year.
std::vector<std::string> InjuryStatuses(Game g, std::size_t w) {
  std::set<std::string> statuses;
  test::ScriptedRng rng;
  g.date = {"Wednesday", "1", "January", "2025"};
  const GameDate first = g.date;
  for (int n = 1; n <= 151; ++n) {
    const InjuryKind kind = InjuryOfDraw(n);
    if (n > 1 && std::string_view(kind.text) == InjuryOfDraw(n - 1).text) continue;  // a row spans several draws
    std::set<int> lengths;
    for (int s = 1; s <= kind.secondDraw; ++s) {
      const int days = InjuryDays(n, s);
      if (!lengths.insert(days).second) continue;
      std::set<std::string> periods;
      g.date = first;
      for (int day = 0; day < 366; ++day, g.date = DaysLater(g.date, 1)) {
        if (!periods.insert(ReturnPeriod(g.date, days)).second) continue;
        rng.QueueDraw(n, 151);
        rng.QueueDraw(s, kind.secondDraw);
        createinjury(g, rng, w);
        statuses.insert(At(g.roster.status, w));
      }
    }
  }
  return {statuses.begin(), statuses.end()};
}

// The statuses the shipped pack gives its workers.
std::vector<std::string> PackStatuses() {
  Roster pack;
  const auto file = std::filesystem::path(TB_ASSETS_DIR) / "Data Packs" / test::kSamplePack / "wrestlers.tb1";
  EXPECT_EQ(ReadRosterFile(file, "1.5", pack), RosterRead::Ok);
  std::set<std::string> statuses(pack.status.begin(), pack.status.end());
  statuses.erase("");
  return {statuses.begin(), statuses.end()};
}

// The profile of a wrestler with a long name, a team and a low morale, with each status the
// shipped pack gives (the one that needs the most lines first), then the status that needs the
// most lines of all an injury writes, then none: the status cell, the last of its column, grows
// down to show every line whole, within the window and over nothing else, and is a row high again
// without a status.
TEST(CaptionsFit, ProfileInEveryScheme) {
  test::HomeWindowWorld w;
  test::SplitBrands(w.game, "Northern Iron", "Southern Steel");
  test::AddToRoster(w.game, {.name = "Wilhelmina Ashcroft-Delacroix", .gender = "Female", .roles = "3",
                             .ringstyle = "High Flyer", .morale = "25", .wages = "188000"});
  w.game.roster.tagteam.back() = "The Northern Lights";
  w.ctx.roster.OpenFromHome(w.game);
  w.ctx.roster.profileName = "Wilhelmina Ashcroft-Delacroix";
  w.prompter.lenient = true;
  w.window.show();
  QWidget* profile = w.screens.Find(screen_id::kProfile);
  auto* status = profile->findChild<QLabel*>(QStringLiteral("status"));
  const auto lines = [status](const std::string& text) {
    const QRect need = status->fontMetrics().boundingRect(QRect(0, 0, status->contentsRect().width(), 100000),
                                                          Qt::TextWordWrap, Qs(text));
    return std::tuple(need.height(), need.width(), text.size());
  };
  const auto longestFirst = [&lines](const auto& a, const auto& b) { return lines(a) > lines(b); };
  std::vector<std::string> shown = PackStatuses();
  ASSERT_FALSE(shown.empty());
  std::sort(shown.begin(), shown.end(), longestFirst);
  const std::vector<std::string> injuries = InjuryStatuses(w.game, w.game.roster.names.size() - 1);
  ASSERT_GT(injuries.size(), 100u);
  shown.push_back(*std::min_element(injuries.begin(), injuries.end(), longestFirst));
  shown.push_back("");
  const int rowHeight = profile->findChild<QLabel*>(QStringLiteral("Label15"))->height();
  Findings f;
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, w.screens, w.game, scheme.name);
    for (const std::string& text : shown) {
      w.game.roster.status.back() = text;
      ASSERT_TRUE(w.screens.OpenScreen(screen_id::kProfile));
      const std::string state = "profile, status \"" + text + "\"";
      f.CheckCurrent(w.screens, screen_id::kProfile, state);
      const QString cut = CutWrappedText(status);
      if (!cut.isEmpty()) f.clipped << QString::fromStdString(f.scheme + ", " + state + ": ") + cut;
      EXPECT_LE(status->geometry().bottom(), profile->height()) << scheme.name << ", " << state;
      for (QWidget* other : profile->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != status && other->isVisible() && other->geometry() != profile->rect()) {
          EXPECT_FALSE(other->geometry().intersects(status->geometry()))
              << scheme.name << ", " << state << ": the status runs over " << other->objectName().toStdString();
        }
      }
      if (text.empty()) {
        EXPECT_EQ(status->height(), rowHeight) << scheme.name << ": the cell without a status";
      }
    }
    // The longest again, for the picture, the choices and the editor.
    w.game.roster.status.back() = shown.front();
    ASSERT_TRUE(w.screens.OpenScreen(screen_id::kProfile));
    f.Shot(&w.window, "captions-profile");
    // Each cell's choice list as it opens over the cell, the role's showing "Lower Card Worker";
    // Escape leaves it unchanged.
    for (const auto& [cell, list] : {std::pair{"role", "Combo1"}, {"manager", "managercombo"}, {"brand", "brandcombo"}}) {
      test::ClickShown(w.screens, cell);
      auto* choice = profile->findChild<QComboBox*>(QString::fromLatin1(list));
      ASSERT_TRUE(choice->isVisible()) << scheme.name << ", " << cell;
      if (cell == std::string("role")) choice->setCurrentText(QStringLiteral("Lower Card Worker"));
      f.CheckCurrent(w.screens, screen_id::kProfile, std::string(cell) + " choice");
      f.Shot(&w.window, (std::string("captions-profile-") + cell).c_str());
      QTest::keyClick(w.window.focusWidget(), Qt::Key_Escape);
      ASSERT_FALSE(choice->isVisible()) << scheme.name << ", " << cell;
    }
    test::ClickShown(w.screens, "Label6");
    f.CheckCurrent(w.screens, screen_id::kProfile, "profile editor");
    f.Shot(&w.window, "captions-profile-editor");
  }
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The inbox while answering a request with long texts, and while reading.
TEST(CaptionsFit, InboxInEveryScheme) {
  test::HomeWindowWorld w;
  FrontOfficeMessage(w.game, "Older News", "Something happened.");
  FileInboxRecord(w.game, {.FromText = "Board Of Directors", .DateSent = w.game.fulldate,
                           .SubjectText = "Northern Iron Academy Talent Wishes To Leave",
                           .MsgPart1 = "Wilhelmina Ashcroft-Delacroix would like to be released.", .MsgType = "TRAINEE",
                           .ExpireDays = "5", .EmailInfo1 = "Show Me", .EmailInfo2 = "Not Interested"});
  w.prompter.lenient = true;
  w.window.show();
  Findings f;
  for (const ColourScheme& scheme : ColourSchemes()) {
    f.scheme = scheme.name;
    Restyle(w.ctx, w.screens, w.game, scheme.name);
    ASSERT_TRUE(w.screens.OpenScreen(screen_id::kInbox));
    f.CheckCurrent(w.screens, screen_id::kInbox, "inbox answering");
    f.Shot(&w.window, "inbox");
  }
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The other wrestlers list and its search panel, a free agent's information screen and his
// booking date screen, on a new sample game.
TEST(CaptionsFit, OtherWrestlersScreensInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.prompter.lenient = true;
  w.window.show();
  ScreenManager& screens = w.screens;
  Findings f;
  const auto everyScheme = [&](const char* id, const std::string& state, const char* shot = nullptr) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, screens, w.game, scheme.name);
      f.CheckCurrent(screens, id, state);
      if (shot) f.Shot(&w.window, shot);
    }
  };
  screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("Label14"));
  everyScheme(screen_id::kOtherWrestlers, "other wrestlers");
  test::ClickShown(screens, "Label3");
  everyScheme(screen_id::kOtherWrestlers, "search panel", "others-search");
  test::ClickShown(screens, "Label37");  // Cancel
  // The longest captions: a wrestler under contract, the longest career sentence of a worker of a
  // promotion tied to ours, then a free agent's booking.
  const auto& rows = w.ctx.otherWrestlers.Rows();
  const auto rowOf = [&](const std::string& who) {
    int row = -1;
    std::size_t longest = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::string& promotion = rows[r].cells[4];
      if ((promotion == "Free Agent") != (who == "free agent")) continue;
      if (who != "related") return static_cast<int>(r);
      if (StandingOf(w.game, promotion).relation == "None" ||
          !w.ctx.wrestlerInfo.Open(w.game, w.folder, rows[r].cells[0]))
        continue;
      if (const std::size_t length = w.ctx.wrestlerInfo.Info().careerStatus.size(); length > longest) {
        longest = length;
        row = static_cast<int>(r);
      }
    }
    return row;
  };
  for (const std::string who : {"contracted", "related", "free agent"}) {
    const int row = rowOf(who);
    ASSERT_GE(row, 0) << who;
    screens.Get<OtherWrestlersScreen>(screen_id::kOtherWrestlers)->ClickRow(row);
    everyScheme(screen_id::kWrestlerInfo, "information, " + who, who == "related" ? "wrestler-info-related" : nullptr);
    if (who == "free agent") {
      test::ClickShown(screens, "Label4");  // Approach To Book
      everyScheme(screen_id::kOneOffBooking, "booking date", "booking-date");
      test::ClickShown(screens, "Label9");  // Cancel
    }
    test::ClickShown(screens, "Label24");  // Back
  }
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

// The longest career sentence the pack can give (a developmental's worker of the widest initials,
// under contract until September) stands whole on one line of its label in every scheme, and a
// short one has the full size again on the next refresh.
TEST(CaptionsFit, CareerSentenceOnOneLineInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  Game& g = w.game;
  const std::string own = g.maindata[md::OwnPromotion];
  const QFontMetrics styled(Verdana(12));
  std::string widest;
  for (std::size_t p = 0; p < PromotionCount(g.promotions); ++p) {
    const std::string& initials = g.promotions[p * kPromotionStride + prom::Initials];
    if (initials != own && styled.horizontalAdvance(Qs(initials)) > styled.horizontalAdvance(Qs(widest)))
      widest = initials;
  }
  ASSERT_FALSE(widest.empty());
  const std::string name = g.roster.names.at(0);
  g.roster.promotion[0] = widest;
  g.roster.expires[0] = "September " + std::to_string(IntVal(g.date.year) + 1);
  // We have his promotion as a developmental that we do not own.
  List tie(promrel::kStride, "-");
  for (std::size_t count : {promrel::MonthCount1, promrel::MonthCount2, promrel::BWorkersUsedCount,
                            promrel::AWorkersUsedCount})
    tie[count] = "0";
  tie[promrel::PromotionA] = own;
  tie[promrel::PromotionB] = widest;
  tie[promrel::AToB] = "DEV";
  g.promrel.insert(g.promrel.end(), tie.begin(), tie.end());
  const auto open = [&](const std::string& name) {
    ASSERT_TRUE(w.ctx.wrestlerInfo.Open(g, w.folder, name));
    ASSERT_TRUE(w.screens.OpenScreen(screen_id::kWrestlerInfo));
  };
  w.window.show();
  auto* career = w.screens.Find(screen_id::kWrestlerInfo)->findChild<QLabel*>(QStringLiteral("careerstatus"));
  ASSERT_NE(career, nullptr);
  for (const ColourScheme& scheme : ColourSchemes()) {
    Restyle(w.ctx, w.screens, g, scheme.name);
    open(name);
    const QString sentence = Qs(w.ctx.wrestlerInfo.Info().careerStatus);
    ASSERT_TRUE(sentence.endsWith(QStringLiteral("September %1. We have a developmental relationship with this promotion.")
                                      .arg(IntVal(g.date.year) + 1)))
        << sentence.toStdString();
    EXPECT_TRUE(w.window.grab().save(SchemeShotFile(QStringLiteral("wrestler-info-developmental"), scheme.name)));
    // As drawn: one line, the whole sentence, within the label.
    const QImage drawn = career->grab().toImage();
    const qreal size = career->font().pointSizeF();
    EXPECT_EQ(career->text().toStdString(), sentence.toStdString()) << scheme.name;
    EXPECT_TRUE(career->toolTip().isEmpty()) << scheme.name;
    EXPECT_LE(QFontMetrics(career->font()).horizontalAdvance(sentence), career->contentsRect().width()) << scheme.name;
    EXPECT_EQ(DrawnLineStarts(drawn, drawn.rect()).size(), 1) << scheme.name << " at " << size << " pt";
    EXPECT_TRUE(size < 12 && size >= 9) << scheme.name << " at " << size << " pt";
  }
  // A free agent's sentence is short.
  const auto freeAgent = std::find(g.roster.promotion.begin(), g.roster.promotion.end(), "Free Agent");
  ASSERT_NE(freeAgent, g.roster.promotion.end());
  open(g.roster.names.at(static_cast<std::size_t>(freeAgent - g.roster.promotion.begin())));
  EXPECT_EQ(career->font().pointSizeF(), 12);
  EXPECT_EQ(career->text().toStdString(), Qs(w.ctx.wrestlerInfo.Info().careerStatus).toStdString());
}

// Below its floor a text is cut at the end and its whole is the tooltip, until a text that fits
// comes.
TEST(CaptionsFit, OneLineTextBelowItsFloorIsCut) {
  QLabel label;
  label.setFont(Verdana(12));
  label.resize(120, 20);
  const QString whole = QStringLiteral("Currently under contract with HKP until September 2027");
  FitOnOneLine(&label, whole, 12, 9);
  EXPECT_EQ(label.font().pointSizeF(), 9);
  EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
  EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.contentsRect().width());
  EXPECT_EQ(label.toolTip().toStdString(), whole.toStdString());
  FitOnOneLine(&label, QStringLiteral("Free Agent"), 12, 9);
  EXPECT_EQ(label.font().pointSizeF(), 12);
  EXPECT_EQ(label.text().toStdString(), "Free Agent");
  EXPECT_TRUE(label.toolTip().isEmpty());
}

// The brands screen on the sample pack: the brands view, the draft's settings, the board and the
// candidate grid, each in every scheme.
TEST(CaptionsFit, BrandsScreenInEveryScheme) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.prompter.lenient = true;
  Game& g = w.game;
  const std::string own = g.maindata[md::OwnPromotion];
  for (std::size_t i = 0; i < g.roster.size() && ActiveWrestlerCount(g) < 44; ++i)
    if (g.roster.promotion[i] != own && g.roster.roles[i] != "0" && g.roster.retire[i] != "R") g.roster.promotion[i] = own;
  const std::size_t base = *PlayerRecord(g);
  g.promotions[base + prom::Brand1Name] = "Northern Storm";
  g.promotions[base + prom::Brand2Name] = "Southern Cross";
  w.window.show();
  ScreenManager& screens = w.screens;
  screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown1"));
  test::ClickShown(screens, "Label3");
  Findings f;
  const auto everyScheme = [&](const std::string& state, const char* shot) {
    for (const ColourScheme& scheme : ColourSchemes()) {
      f.scheme = scheme.name;
      Restyle(w.ctx, screens, g, scheme.name);
      f.CheckCurrent(screens, screen_id::kBrandSplit, state);
      if (shot) f.Shot(&w.window, shot);
    }
  };
  everyScheme("brands", "brands");
  test::ClickShown(screens, "Image2");  // the logo picker
  everyScheme("logo picker", "brands-logo-picker");
  test::ClickShown(screens, "BoxButton1");  // "Cancel"
  test::ClickShown(screens, "Label4");  // "Hold Draft"
  everyScheme("draft pickers", nullptr);
  test::ClickShown(screens, "MainConfirmButton");
  everyScheme("draft settings", "brands-settings");
  test::ClickShown(screens, "StartDraftButton");
  test::ClickShown(screens, "DraftButton");  // both the player's: the first pick opens the grid
  everyScheme("candidate grid", nullptr);
  test::ClickShown(screens, "TailsButton");  // "Back": the board
  everyScheme("draft board", nullptr);
  EXPECT_TRUE(f.clipped.isEmpty()) << f.Report();
}

}  // namespace
}  // namespace tb
