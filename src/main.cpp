#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Turnbrawl: Zenthar Edition"));
  window.setFixedSize(1274, 691);
  window.show();
  return app.exec();
}
