/*
 * Measures stored Windows-1252 text in one font and returns its width in twips, 15 to a pixel.
 */
#include "ui/platform/qt_text_measure.h"

#include <QFontMetricsF>

#include "ui/app/widgets.h"

namespace tb {

double QtTextMeasure::TextWidthTwips(std::string_view text) {
  return QFontMetricsF(font_).horizontalAdvance(Qs(std::string(text))) * 15.0;
}

}  // namespace tb
