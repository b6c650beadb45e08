// Heading and background pictures on the real screens.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>

#include "contrast.h"
#include "data/maindata.h"
#include "data/news.h"
#include "screenshots.h"
#include "session/screen_pictures.h"
#include "ui/app/main_window.h"
#include "ui/app/placeholder_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"

namespace tb {
namespace {

struct PicturesWorld : test::UiWorld {
  MainWindow window{ctx};
  ScreenManager& screens = window.Screens();
  fs::path dir = scratch.path() / "Images" / "Screens";

  PicturesWorld() {
    game.maindata.assign(md::kCurrentLength, "");
    Set(game.maindata, md::ImagesFolder, "Images\\");
    Set(game.maindata, md::ColourScheme, "TB Blue");
    fs::create_directories(dir);
    Picture("header_red.bmp", Qt::red, 2000, 60);  // wider than the heading: cut to it
    Picture("bg_green.bmp", Qt::green, 120, 90);
    Picture("bg_blue.bmp", Qt::blue, 120, 90);
    scratch.WriteList("Images/Screens/header_broken.bmp", {"not a picture"});
    screens.Find(screen_id::kStart);  // the start screen's page exists from the start
  }
  void Picture(const char* name, QColor colour, int w, int h) {
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(colour);
    ASSERT_TRUE(im.save(QString::fromStdString((dir / name).string()), "BMP"));
  }
  void Names(const char* heading, const char* bg1, const char* bg2) {
    Set(game.maindata, md::HeaderImage, heading);
    Set(game.maindata, md::BackgroundImage1, bg1);
    Set(game.maindata, md::BackgroundImage2, bg2);
  }
  void Apply(bool startup = false) {
    SetColourScheme(ctx, screens);
    SetBackgroundPics(ctx, screens, startup);
  }
  // A screen in the style it shows when it is next opened.
  Screen* Styled(const char* screen) {
    Screen* s = screens.Find(screen);
    screens.BringStyleUpToDate(s);
    return s;
  }
  // The colour the screen shows at a point, everything drawn.
  QColor At(const char* screen, QPoint p) { return QColor(Styled(screen)->grab().toImage().pixel(p)); }
  QColor BackgroundOf(const char* screen) {
    const QPixmap pic = screens.Find(screen)->BackgroundPicture()->pixmap();
    return pic.isNull() ? QColor() : QColor(pic.toImage().pixel(0, 0));
  }
};

// How many of a label's letter pixels (those of its text colour) have, within two pixels, one
// that stands well off that colour: of all of them, nearly all when the text reads.
struct Legibility {
  int letters = 0, setOff = 0;
  bool Reads() const { return letters > 20 && setOff >= letters * 9 / 10; }
};
Legibility LegibilityOf(QWidget* screen, QLabel* label, QColor text) {
  const QRect box = label->geometry().adjusted(3, 3, -3, -3);
  const QImage shot = screen->grab().toImage();
  auto near = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
  };
  Legibility l;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      if (!near(QColor(shot.pixel(x, y)), text)) continue;
      ++l.letters;
      double best = 1;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) best = std::max(best, test::Contrast(text, QColor(shot.pixel(x + dx, y + dy))));
      if (best >= 3) ++l.setOff;
    }
  return l;
}

// Titles over the heading picture and text over the background pictures we ship read in every
// scheme, though the pictures are the same in all of them.
TEST(ScreenPictures, TextReadsOverTheShippedPicturesInEveryScheme) {
  PicturesWorld w;
  w.scratch.CopyAssets();
  w.Names("header_standard.jpg", "bg_normal1.jpg", "bg_normal2.jpg");
  for (const ColourScheme& scheme : ColourSchemes()) {
    Set(w.game.maindata, md::ColourScheme, std::string(scheme.name));
    w.Apply();
    Screen* s = w.Styled(screen_id::kOptions);
    auto* title = s->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_TRUE(title->property(kTransparentProperty).toBool());
    ASSERT_FALSE(s->BackgroundPicture()->pixmap().isNull());
    const Legibility heading = LegibilityOf(s, title, RoleColour(w.ctx.roles, ColourRole::HeaderTextCol));
    EXPECT_TRUE(heading.Reads()) << scheme.name << ", title: " << heading.setOff << " of " << heading.letters;
    const Legibility text = LegibilityOf(s, s->findChild<QLabel*>(QStringLiteral("OptionsLabel1")),
                                         RoleColour(w.ctx.roles, ColourRole::BasicTextCol));
    EXPECT_TRUE(text.Reads()) << scheme.name << ", text: " << text.setOff << " of " << text.letters;
  }
  for (const char* scheme : {"TB White", "Turnbrawl 1.0"}) {
    Set(w.game.maindata, md::ColourScheme, scheme);
    w.Apply();
    EXPECT_TRUE(w.Styled(screen_id::kOptions)
                    ->grab()
                    .save(ScreenshotFile(QStringLiteral("pictures-")) +
                          QString::fromLatin1(scheme).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".png")));
  }
  // On the plain screen colour text keeps the scheme's own look.
  w.Names("", "", "");
  w.Apply();
  EXPECT_EQ(w.screens.Find(screen_id::kOptions)->findChild<QLabel*>(QStringLiteral("OptionsLabel1"))->graphicsEffect(), nullptr);
}

TEST(ScreenHeadings, APictureShowsBehindTheTitleOtherwiseAnOpaqueBar) {
  PicturesWorld w;
  struct Case { const char* name; bool shown; };
  const Case cases[] = {{"header_red.bmp", true}, {"", false}, {"header_gone.bmp", false},
                        {"header_broken.bmp", false}, {"..\\..\\header_red.bmp", false}};
  for (const Case& c : cases) {
    w.Names(c.name, "", "");
    w.Apply();
    w.Apply();  // twice is the same as once
    SCOPED_TRACE(c.name);
    for (const char* id : {screen_id::kOptions, screen_id::kVenue}) {
      Screen* s = w.screens.Find(id);
      auto* title = s->findChild<QLabel*>(QStringLiteral("Label1"));
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(s->HeadingPicture()->isVisibleTo(s), c.shown) << id;
      EXPECT_EQ(title->property(kTransparentProperty).toBool(), c.shown) << id;
      const QPoint inside = title->geometry().topLeft() + QPoint(4, 4);
      // Without a picture the bar shows the heading colour once the screen has its role table.
      if (c.shown) {
        EXPECT_EQ(w.At(id, inside), QColor(Qt::red)) << id;
      } else if (FindRoleTable(id)) {
        EXPECT_EQ(w.At(id, inside), RoleColour(w.ctx.roles, ColourRole::HeaderBGCol)) << id;
      }
      // Nothing of the picture reaches below the heading.
      EXPECT_NE(w.At(id, title->geometry().bottomLeft() + QPoint(4, 6)), QColor(Qt::red)) << id;
    }
  }
}

// A heading label that the picture or role tables name but the screen spells otherwise would
// leave that screen's heading without its picture and colours.
TEST(ScreenHeadings, EveryHeadingLabelTheTablesNameExistsOnItsScreen) {
  PicturesWorld w;
  int checked = 0;
  for (const ScreenPictureSlots& slot : ScreenPictureTable()) {
    const QString id = QString::fromUtf8(slot.screen.data(), static_cast<qsizetype>(slot.screen.size()));
    Screen* s = w.screens.IsRegistered(id) ? w.screens.Find(id) : nullptr;
    if (!s || qobject_cast<PlaceholderScreen*>(s)) continue;
    ++checked;
    EXPECT_NE(s->BackgroundPicture(), nullptr) << slot.screen;
    if (!slot.headingLabel.empty()) {
      EXPECT_NE(s->findChild<QLabel*>(QString::fromUtf8(slot.headingLabel.data())), nullptr)
          << slot.screen << " has no " << slot.headingLabel;
    }
    const ScreenRoleTable* table = FindRoleTable(slot.screen);
    for (const RoleRow& row : table ? table->rows : std::vector<RoleRow>{}) {
      if (row.style != style::kTitleBar) continue;
      for (std::string_view name : row.controls)
        EXPECT_EQ(name, slot.headingLabel) << slot.screen << ": the role table's heading is not the picture's";
    }
  }
  EXPECT_GE(checked, 10);
}

// The day's news shows the heading picture behind its heading, as every other heading does.
TEST(ScreenHeadings, TheNewsScreenShowsTheHeadingPicture) {
  PicturesWorld w;
  w.Names("header_red.bmp", "", "");
  w.Apply();
  NewsItem item;
  item.Header = "Monthly Incomes";
  item.TextLine[0] = "The month's money is in.";
  AddToNewsList(w.game, item);
  auto* news = w.screens.Get<MessageScreen>(screen_id::kMessage);
  w.screens.ShowScreen(screen_id::kMessage);
  news->OpenNewsScreen(NewsBatch::Daily);
  auto* heading = news->findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text(), QStringLiteral("Monthly Incomes"));
  EXPECT_TRUE(news->HeadingPicture()->isVisibleTo(news));
  EXPECT_EQ(w.At(screen_id::kMessage, heading->geometry().topLeft() + QPoint(4, 4)), QColor(Qt::red));
  news->grab().save(ScreenshotFile(QStringLiteral("news-heading.png")));
  // The loading pause hides the heading with its picture.
  news->PrepareLoading(std::nullopt, [] {});
  EXPECT_FALSE(news->HeadingPicture()->isVisibleTo(news));
  news->LoadingTimer().stop();
}

TEST(ScreenBackgrounds, AMissingPictureIsReplacedByTheOther) {
  PicturesWorld w;
  const QColor green(Qt::green), blue(Qt::blue), none;
  struct Case { const char* bg1; const char* bg2; QColor one, two; };
  const Case cases[] = {
      {"bg_green.bmp", "bg_blue.bmp", green, blue},
      {"bg_green.bmp", "", green, green},
      {"bg_missing.bmp", "bg_blue.bmp", blue, blue},
      {"", "bg_gone.bmp", none, none},
  };
  for (const Case& c : cases) {
    w.Names("", c.bg1, c.bg2);
    w.Apply();
    SCOPED_TRACE(std::string(c.bg1) + " / " + c.bg2);
    EXPECT_EQ(w.BackgroundOf(screen_id::kOptions), c.one);  // a picture-1 screen
    EXPECT_EQ(w.BackgroundOf(screen_id::kVenue), c.two);    // a picture-2 screen
    EXPECT_EQ(w.BackgroundOf(screen_id::kStart), c.two);
  }
  // Drawn at its own size from the top-left corner; the screen's colour shows beyond it.
  w.Names("", "bg_green.bmp", "bg_blue.bmp");
  w.Apply();
  EXPECT_EQ(w.At(screen_id::kOptions, QPoint(5, 5)), green);
  EXPECT_EQ(w.At(screen_id::kOptions, QPoint(5, 200)), RoleColour(w.ctx.roles, ColourRole::FormCol));
}

TEST(ScreenBackgrounds, StartUpLeavesTheTitlePictureInPlace) {
  PicturesWorld w;
  QPixmap title(10, 10);
  title.fill(Qt::yellow);
  w.screens.Find(screen_id::kStart)->BackgroundPicture()->setPixmap(title);
  w.Names("", "bg_green.bmp", "bg_blue.bmp");
  w.Apply(/*startup=*/true);
  EXPECT_EQ(w.BackgroundOf(screen_id::kStart), QColor(Qt::yellow));
  EXPECT_EQ(w.BackgroundOf(screen_id::kVenue), QColor(Qt::blue));
  w.Apply();
  EXPECT_EQ(w.BackgroundOf(screen_id::kStart), QColor(Qt::blue));
}

}  // namespace
}  // namespace tb
