// The start-up recap's caption reads in every colour scheme: under the caption's whole label, at
// the slide's position, each shipped recap picture is one even band of a mid grey, which the
// caption's colour in every scheme (white or black) stands apart from by at least 3:1, the
// contrast large bold text needs. Read from the pictures' pixels, with no font.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "contrast.h"
#include "session/recap.h"
#include "session/schemes.h"
#include "ui/app/main_window.h"
#include "ui/screens/message_screen.h"
#include "ui_world.h"

namespace tb {
namespace {

constexpr char kPack[] = "Zenthar Circuit";
// How far a pixel of the band may stray from its colour, in any channel: the JPEG noise of a
// flat area, not a pattern.
constexpr int kEvenness = 6;

QString Rgb(QColor c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// The caption's colour (the message screen's text takes BasicTextCol) in each scheme, with the
// schemes that use it.
std::map<QRgb, QStringList> CaptionColours() {
  std::map<QRgb, QStringList> colours;
  for (const ColourScheme& s : ColourSchemes()) {
    const QRgb opaque = 0xFF000000u | BgrToRgb(s.colours[static_cast<std::size_t>(ColourRole::BasicTextCol)]);
    colours[opaque] << QString::fromLatin1(s.name.data(), static_cast<qsizetype>(s.name.size()));
  }
  return colours;
}

// What is wrong with the picture under the caption's rectangle: "" when it is an even band that
// every caption colour reads on.
std::string BandFaults(const QImage& picture, const QRect& caption) {
  QStringList faults;
  std::vector<int> channel[3];
  for (int y = caption.top(); y <= caption.bottom(); ++y)
    for (int x = caption.left(); x <= caption.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      channel[0].push_back(c.red());
      channel[1].push_back(c.green());
      channel[2].push_back(c.blue());
    }
  const std::size_t count = channel[0].size();
  for (auto& v : channel) std::nth_element(v.begin(), v.begin() + static_cast<long>(count / 2), v.end());
  const QColor band(channel[0][count / 2], channel[1][count / 2], channel[2][count / 2]);

  for (const auto& [rgb, schemes] : CaptionColours()) {
    const QColor text = QColor::fromRgb(rgb);
    int under = 0;
    double worst = 21;
    QPoint at;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
      for (int x = caption.left(); x <= caption.right(); ++x) {
        const double contrast = test::Contrast(picture.pixelColor(x, y), text);
        if (contrast >= 3.0) continue;
        ++under;
        if (contrast < worst) worst = contrast, at = {x, y};
      }
    if (under)
      faults << QStringLiteral("%1 pixels under 3:1 with %2 text (%3), the worst %4 at (%5,%6), %7:1")
                    .arg(under)
                    .arg(Rgb(text), schemes.join(QStringLiteral(", ")), Rgb(picture.pixelColor(at)))
                    .arg(at.x())
                    .arg(at.y())
                    .arg(worst, 0, 'f', 2);
  }
  int stray = 0;
  for (int y = caption.top(); y <= caption.bottom(); ++y)
    for (int x = caption.left(); x <= caption.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (std::max({std::abs(c.red() - band.red()), std::abs(c.green() - band.green()),
                    std::abs(c.blue() - band.blue())}) > kEvenness)
        ++stray;
    }
  if (stray) faults << QStringLiteral("%1 pixels stray more than %2 from the band's %3").arg(stray).arg(kEvenness).arg(Rgb(band));
  return faults.join(QStringLiteral("; ")).toStdString();
}

TEST(RecapBand, EveryShippedCaptionSitsOnAnEvenBandThatWhiteAndBlackTextReadOn) {
  test::UiWorld w;
  w.scratch.CopyAssets();
  w.game.scenario = kPack;
  MainWindow window(w.ctx);
  auto* screen = window.Screens().Get<MessageScreen>(screen_id::kMessage);
  auto* caption = screen->findChild<QLabel*>(QStringLiteral("RecapText"));
  ASSERT_NE(caption, nullptr);

  std::set<fs::path> recaps;
  for (const auto& entry : fs::directory_iterator(w.folder.DataPacks() / kPack))
    if (entry.path().extension() == ".recap") recaps.insert(entry.path());
  ASSERT_FALSE(recaps.empty());
  for (const fs::path& recap : recaps) {
    const std::string fed = recap.stem().string() + ".fed";
    const std::optional<std::vector<RecapSlide>> read = LoadRecap(w.folder, kPack, fed);
    ASSERT_TRUE(read) << recap.filename();
    for (const RecapSlide& slide : *read) {
      screen->StartRecap({slide});
      const QPixmap shown = screen->BackgroundPicture()->pixmap();
      ASSERT_FALSE(shown.isNull()) << slide.picture;
      // The picture as the window shows it, stretched to the background's size.
      const QImage picture = shown.toImage().scaled(screen->BackgroundPicture()->size());
      const QRect under = caption->geometry();
      const std::string faults = BandFaults(picture, under);
      if (!faults.empty())
        ADD_FAILURE() << slide.picture << " (" << recap.filename().string() << ", " << (slide.top ? "top" : "bottom")
                      << ", x " << under.left() << "-" << under.right() << ", y " << under.top() << "-"
                      << under.bottom() << "): " << faults;
    }
  }
}

}  // namespace
}  // namespace tb
