// Where the screen tests leave their pictures. Every call makes the folder, so no test relies on
// another having run before it (CTest runs them in a random order).
#pragma once

#include <QDir>
#include <QString>

inline QString ScreenshotDir() {
  const QString dir = QStringLiteral(TB_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  return dir;
}

inline QString ScreenshotFile(const QString& name) { return ScreenshotDir() + QLatin1Char('/') + name; }
