// The start screen in the real window: its pictures, the pictures of its menu, the intro's check
// box and the new game box's hover help.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "data/maindata.h"
#include "screenshots.h"
#include "ui/app/main_window.h"
#include "ui/screens/start_screen.h"
#include "ui/style/styler.h"
#include "ui_world.h"

namespace tb {
namespace {

struct TitleWorld : test::UiWorld {
  std::optional<MainWindow> window;
  StartScreen* title = nullptr;

  TitleWorld() {
    game.maindata.assign(md::kCurrentLength, "");
    Set(game.maindata, md::ImagesFolder, "Images\\");
    Set(game.maindata, md::ColourScheme, "TB Blue");
    fs::create_directories(scratch.path() / "Images" / "Screens");
    window.emplace(ctx);
    title = window->Screens().Get<StartScreen>(screen_id::kStart);
    window->show();
  }
  void Picture(const char* name, QColor colour) {
    QImage im(200, 100, QImage::Format_RGB32);
    im.fill(colour);
    ASSERT_TRUE(im.save(QString::fromStdString((scratch.path() / "Images" / "Screens" / name).string()), "JPG"));
  }
  void Scheme(std::string_view name) {
    Set(game.maindata, md::ColourScheme, std::string(name));
    SetColourScheme(ctx, window->Screens());
  }
  // The colour of the screen's picture at its top-left corner; invalid without a picture.
  QColor PictureColour() const {
    const QPixmap pic = title->BackgroundPicture()->pixmap();
    return pic.isNull() ? QColor() : QColor(pic.toImage().pixel(10, 10));
  }
  template <typename T = QWidget>
  T* Child(const char* name) { return title->findChild<T*>(QString::fromLatin1(name)); }
  // Runs the intro's fade one step, as its timer does.
  void FadeTick() { QMetaObject::invokeMethod(&title->FadeTimer(), "timeout"); }
};

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

// The share of a control's place, as the screen draws it, that differs from the bare screen.
double Showing(QWidget* screen, QWidget* w, QColor bare) {
  const QImage im = screen->grab(w->geometry()).toImage();
  int differ = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) differ += !Near(QColor(im.pixel(x, y)), bare);
  return im.isNull() ? 0.0 : double(differ) / (im.width() * im.height());
}

// "titlebg.jpg" of the program's pictures behind the prompt, else the built-in one; the pack's
// background picture 1 once the menu opens, or none.
TEST(StartScreen, ShowsItsTitlePictureThenTheMenusBackground) {
  TitleWorld w;
  const QColor builtIn(QImage(QStringLiteral(":/pictures/title_default.jpg")).pixel(10, 10));
  ASSERT_TRUE(builtIn.isValid());
  w.Picture("titlebg.jpg", Qt::red);
  w.Picture("bg_one.jpg", Qt::blue);
  Set(w.game.maindata, md::BackgroundImage1, "bg_one.jpg");
  Set(w.game.maindata, md::BackgroundImage2, "bg_one.jpg");

  w.title->StartIntro(false);
  EXPECT_TRUE(Near(w.PictureColour(), Qt::red));
  EXPECT_TRUE(w.Child("ClickToPlay")->isVisible());
  SetBackgroundPics(w.ctx, w.window->Screens(), /*startup=*/true);  // start-up leaves it in place
  EXPECT_TRUE(Near(w.PictureColour(), Qt::red));
  w.title->ClickScreen();
  EXPECT_TRUE(Near(w.PictureColour(), Qt::blue));

  fs::remove(w.scratch.path() / "Images" / "Screens" / "titlebg.jpg");
  Set(w.game.maindata, md::BackgroundImage1, "");
  w.title->StartIntro(false);
  EXPECT_EQ(w.PictureColour(), builtIn);
  w.title->ClickScreen();
  EXPECT_FALSE(w.PictureColour().isValid());

  // With the intro, the disclaimer fades in on the bare screen; the picture comes with the prompt.
  w.Picture("titlebg.jpg", Qt::red);
  w.title->StartIntro(true);
  EXPECT_FALSE(w.PictureColour().isValid());
  for (int i = 0; i < 11 && !w.Child("ClickToPlay")->isVisible(); ++i) w.FadeTick();
  EXPECT_TRUE(w.Child("ClickToPlay")->isVisible());
  EXPECT_TRUE(Near(w.PictureColour(), Qt::red));

  w.title->grab().save(ScreenshotFile(QStringLiteral("title-prompt.png")));
}

// The link strip and pictures the tips point to, the About box's logo and the intro's check box
// show in every scheme.
TEST(StartScreen, LinksLogoAndCheckBoxShowInEveryScheme) {
  TitleWorld w;
  for (const ColourScheme& scheme : ColourSchemes()) {
    SCOPED_TRACE(std::string(scheme.name));
    w.Scheme(scheme.name);
    const QColor bare = RoleColour(w.ctx.roles, ColourRole::FormCol);

    w.title->StartIntro(true);
    for (int i = 0; i < 3; ++i) w.FadeTick();  // the bright phase: the check box shows
    auto* check = w.Child<QCheckBox>("Check1");
    ASSERT_TRUE(check->isVisible());
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    const QImage drawn = check->grab(box).toImage();
    int light = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) light += QColor(drawn.pixel(x, y)).lightness() > 150;
    EXPECT_GT(light, box.width()) << "the check box's box does not show";
    // Its caption shows whole, in the scheme's sheet as in its own.
    EXPECT_GE(check->width(), check->sizeHint().width()) << "\"Don't show this again\" is cut";

    w.title->StartIntro(false);
    w.title->ClickScreen();
    w.title->ShowAboutBox();
    for (const char* name : {"SocialsHeader", "TBShopPic", "TBArenaPic", "AboutLogo"}) {
      QWidget* control = w.Child(name);
      ASSERT_NE(control, nullptr) << name;
      EXPECT_TRUE(control->isVisible()) << name;
      EXPECT_GT(Showing(w.title, control, bare), 0.5) << name;
    }
    for (const char* link : {"SocialLink1", "SocialLink2", "SocialLink5"})
      EXPECT_TRUE(w.Child(link)->geometry().intersects(w.Child("SocialsHeader")->geometry())) << link;
    if (scheme.name == "TB Blue" || scheme.name == "TB White")
      w.title->grab().save(ScreenshotFile(QStringLiteral("title-about-")) +
                           QString::fromLatin1(scheme.name.data(), scheme.name.size()).replace(' ', '-') + ".png");
  }
}

// The hover help of the new game box: each button's help while the pointer is on it; the area
// round the buttons clears it, so moving from one button to the other shows the second help.
TEST(StartScreen, NewGameHoverHelpClearsWhenThePointerLeavesTheButtons) {
  TitleWorld w;
  w.game.scenario = "Pack";  // the buttons are enabled only with a pack in use
  w.title->ClickScreen();
  w.title->ShowNewGameBox();
  auto* help = w.Child<QLabel>("BoxLabel4");
  QWidget* control = w.Child("BoxButton2");
  QWidget* indie = w.Child("BoxButton3");
  QWidget* around = w.Child("BoxButtonsBG");
  ASSERT_NE(around, nullptr);
  ASSERT_TRUE(around->isVisible());
  auto moveTo = [&](QWidget* target, QPoint at) { QTest::mouseMove(w.title, target->geometry().topLeft() + at); };
  const QString controlHelp = "Choose to control one of the existing promotions in this Data Pack.";
  const QString indieHelp = "Start a brand new independent promotion and work your way up from the bottom.";

  moveTo(control, {20, 10});
  EXPECT_EQ(help->text(), controlHelp);
  moveTo(around, {3, 3});  // off the buttons, still inside the box
  EXPECT_EQ(help->text(), "");
  moveTo(control, {20, 10});
  moveTo(control, {20, control->height() + 4});  // the gap between the buttons
  moveTo(indie, {20, 10});
  EXPECT_EQ(help->text(), indieHelp);
  moveTo(around, {around->width() - 3, around->height() - 3});
  EXPECT_EQ(help->text(), "");
  // Another box leaves the area hidden.
  w.title->ShowExitBox();
  EXPECT_FALSE(around->isVisible());
}

}  // namespace
}  // namespace tb
