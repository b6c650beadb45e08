#pragma once
// How well two colours stand apart, as the eye reads text on a background.
#include <QColor>
#include <algorithm>
#include <cmath>

namespace tb::test {

// The contrast ratio of two colours: 1 when alike, 21 for black on white.
inline double Contrast(QColor a, QColor b) {
  auto luminance = [](QColor c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace tb::test
