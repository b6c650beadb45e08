#pragma once
#include <QFont>

#include "data/ports.h"

namespace tb {

// Text widths in one font, as the screen would draw the text (96 dots per inch: 15 twips a pixel).
class QtTextMeasure final : public TextMeasure {
 public:
  explicit QtTextMeasure(QFont font) : font_(std::move(font)) {}
  double TextWidthTwips(std::string_view text) override;

 private:
  QFont font_;
};

}  // namespace tb
