// Where the screen tests leave their pictures. Every call makes the folder, so no test relies on
// another having run before it (CTest runs them in a random order).
#pragma once

#include <QDir>
#include <QString>
#include <string>
#include <string_view>

inline QString ScreenshotDir() {
  const QString dir = QStringLiteral(TB_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  return dir;
}

inline QString ScreenshotFile(const QString& name) { return ScreenshotDir() + QLatin1Char('/') + name; }
// A view's picture in a colour scheme: "<view>-<scheme>.png", the scheme's blanks as dashes.
inline QString SchemeShotFile(const QString& view, std::string_view scheme) {
  return ScreenshotFile(view + QLatin1Char('-') +
                        QString::fromStdString(std::string(scheme)).replace(QLatin1Char(' '), QLatin1Char('-')) +
                        QStringLiteral(".png"));
}
